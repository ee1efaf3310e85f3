// The train settings window: its controls, the load, the selection of a train, the presets, the follow-on
// scenario, the save and the exit; the settings themselves come from the one table of the model.
#include "editors/settings_import/finestra_impostazioni.h"

#include "base/nomi_file.h"
#include "db/archivio.h"
#include "db/stato_corrente.h"
#include "editors/frame/annunci_accessibili.h"
#include "editors/frame/caselle_mostrate.h"
#include "editors/frame/contesto.h"
#include "editors/frame/dimensione_finestra.h"
#include "editors/frame/generale.h"
#include "editors/frame/griglia.h"
#include "editors/frame/navigazione.h"
#include "editors/frame/riga_letta.h"
#include "editors/settings_import/scelta_file.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cstring>

namespace editors {
namespace {

constexpr int twip = 15;  // twips per pixel
const QString a_capo = QStringLiteral("\r\n");
const QString titolo_finestra = QStringLiteral("Impostazioni");
const QString tabella_impostazioni = QStringLiteral("impostazioni");
// The most columns of boxes tried: beyond them a caption has no room for a word.
constexpr int colonne_massime = 8;
constexpr int stacco_dalla_casella = 2;  // pixels, besides the grid's spacing, between a caption's text and its box

// Hidden (a train without a row, a command not yet usable), a control keeps its room: nothing moves.
void tieni_posto(QWidget& w)
{
    QSizePolicy politica = w.sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    w.setSizePolicy(politica);
}

QVariant id(std::int64_t valore) { return QVariant(static_cast<qint64>(valore)); }

QPushButton* pulsante(QWidget* genitore, const QString& nome, const QString& testo)
{
    auto* p = new QPushButton(testo, genitore);
    p->setObjectName(nome);
    return p;
}

}  // namespace

FinestraImpostazioni::FinestraImpostazioni(Contesto& contesto, QWidget* genitore) : FinestraDati(contesto, genitore)
{
    setObjectName(QStringLiteral("Form_impostazioni"));
    setWindowTitle(titolo_finestra);
    costruisci();
    costruisci_barra();

    // Load. The size is taken at the first show, in the room the window stands in: at least the design size.
    resize(10950 / twip, 9435 / twip);
    modificato_ = false;
    for (int k = 0; k < numero_impostazioni; ++k) visibili_[static_cast<std::size_t>(k)] = impostazioni_treno()[k].visibile;
    aggiornagriglia();
    etichette_impostazioni();
    // The window opens on the first train of its grid, whatever train was current before.
    if (modello_->rowCount() > 0) seleziona_treno(modello_->item(0, 0)->text().toLongLong());
    // The first focus is the first setting; the commands stand just before it, a Shift+Tab or two away.
    if (!casella(0)->isHidden()) casella(0)->setFocus(Qt::OtherFocusReason);
}

void FinestraImpostazioni::costruisci()
{
    auto* principale = new QVBoxLayout(this);
    // Narrow margins: the height goes to the boxes.
    principale->setContentsMargins(6, 2, 6, 2);
    principale->setSpacing(2);

    griglia_ = new Griglia(this);
    griglia_->setObjectName(QStringLiteral("DBGrid1"));
    griglia_->setAccessibleName(QStringLiteral("Treni"));
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
    griglia_->verticalHeader()->hide();
    griglia_->setFixedHeight(1950 / twip);
    modello_ = new QStandardItemModel(0, 5, this);
    modello_->setObjectName(QStringLiteral("Data1"));
    modello_->setHorizontalHeaderLabels({QStringLiteral("idtreno"), QStringLiteral("Treno"), QStringLiteral("Da"), QStringLiteral("A"),
                                         QStringLiteral("Mezzo di Trazione")});
    griglia_->setModel(modello_);
    griglia_->horizontalHeader()->setStretchLastSection(true);
    connect(griglia_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection& scelte) {
        if (riempimento_ || scelte.indexes().isEmpty()) return;
        seleziona_treno(modello_->item(scelte.indexes().front().row(), 0)->text().toLongLong());
    });
    // The follow-on scenario and the commands beside the grid, in this order ahead of the hundred boxes in the Tab
    // order too: the author reaches them without going through every box, and the boxes have the window's height.
    auto* cima = new QHBoxLayout;
    cima->addWidget(griglia_, 1);
    frame1_ = costruisci_seguito();
    cima->addWidget(frame1_, 0, Qt::AlignTop);
    cima->addLayout(costruisci_comandi());
    principale->addLayout(cima);
    cima_ = cima;

    // The boxes' region: it scrolls only where the screen is too short for every box in its columns.
    area_ = nuova_regione_campi(*this, QStringLiteral("area_impostazioni"), QStringLiteral("Impostazioni"), 0);
    auto* pannello = new QWidget(area_);
    caselle_disposte_ = new QGridLayout(pannello);
    caselle_disposte_->setContentsMargins(0, 0, 0, 0);
    // Rows close together: at 768 pixels of screen every box stands in sight.
    caselle_disposte_->setVerticalSpacing(1);
    caselle_disposte_->setHorizontalSpacing(4);
    for (int k = 0; k < numero_impostazioni; ++k) {
        const Impostazione& i = impostazioni_treno()[k];
        const auto n = static_cast<std::size_t>(k);
        auto* box = new QLineEdit(pannello);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(k));
        box->setAccessibleName(nome_casella(k));
        const QString spiegazione = i.spiegazione ? QString::fromUtf8(i.spiegazione) : QString();
        box->setAccessibleDescription(spiegazione);
        box->setToolTip(spiegazione);
        box->setFixedWidth(900 / twip);
        FiltroCifreE::installa(*box, {{QLatin1Char('.'), QLatin1Char(',')}, {QLatin1Char(','), QLatin1Char(',')},
                                      {QLatin1Char('-'), QLatin1Char('-')}});
        connect(box, &QLineEdit::textChanged, this, [this] { modificato_ = true; });
        auto* etichetta = new QLabel(pannello);
        etichetta->setObjectName(QStringLiteral("Label1(%1)").arg(k));
        etichetta->setWordWrap(true);
        // A caption broken at its room never reaches a box: a few pixels stay between them.
        etichetta->setContentsMargins(0, 0, stacco_dalla_casella, 0);
        etichetta->setBuddy(box);
        etichetta->setToolTip(spiegazione);
        tieni_posto(*box);
        tieni_posto(*etichetta);
        box->setVisible(i.visibile);
        etichetta->setVisible(i.visibile);
        caselle_[n] = box;
        etichette_[n] = etichetta;
    }
    disponi_caselle(2);
    int primo = 0;
    while (primo + 1 < numero_impostazioni && !impostazioni_treno()[primo].visibile) ++primo;
    // Enter on the row goes on in its first box shown; a row the arrows loaded already is not loaded again, for the
    // question about unsaved changes would come again and the author's edits go.
    griglia_->invio_carica(*casella(primo), [this] {
        const std::int64_t idtreno = modello_->item(griglia_->currentIndex().row(), 0)->text().toLongLong();
        if (idtreno != selezionato_) seleziona_treno(idtreno);
        return !id_treno_->text().isEmpty();
    }, QStringLiteral("Nessuna impostazione per questo treno"));
    area_->setWidget(pannello);
    segui_il_fuoco(*area_);
    principale->addWidget(area_, 1);

}

void FinestraImpostazioni::disponi_caselle(int colonne)
{
    for (int k = 0; k < numero_impostazioni; ++k) {
        caselle_disposte_->removeWidget(casella(k));
        caselle_disposte_->removeWidget(etichetta(k));
    }
    // Each column of boxes is a label and its box; the grid's spacing and the captions' margins part it from the next.
    for (int c = 0; c < 2 * colonne_massime; ++c) {
        caselle_disposte_->setColumnStretch(c, 0);
        caselle_disposte_->setColumnMinimumWidth(c, 0);
    }
    int mostrate = 0;
    for (int k = 0; k < numero_impostazioni; ++k) mostrate += impostazioni_treno()[k].visibile;
    const int righe = (mostrate + colonne - 1) / colonne;
    // The boxes never shown take no room; the others fill each column top down, in their order.
    int posto = 0;
    for (int k = 0; k < numero_impostazioni; ++k) {
        if (!impostazioni_treno()[k].visibile) continue;
        const int colonna = 2 * (posto / righe);
        caselle_disposte_->addWidget(etichetta(k), posto % righe, colonna);
        caselle_disposte_->addWidget(casella(k), posto % righe, colonna + 1);
        ++posto;
    }
    for (int c = 0; c < colonne; ++c) caselle_disposte_->setColumnStretch(2 * c, 1);
    caselle_disposte_->setRowStretch(righe, 1);
    caselle_disposte_->invalidate();
}

void FinestraImpostazioni::showEvent(QShowEvent* evento)
{
    FinestraDati::showEvent(evento);
    if (dimensionata_) return;
    dimensionata_ = true;
    dimensiona();
    centra_form(*this);
}

int FinestraImpostazioni::larghezza_griglia() const
{
    // Every column whole, its header too, and the scroll bar that many trains bring.
    int larghezza = 2 * griglia_->frameWidth() + griglia_->verticalScrollBar()->sizeHint().width();
    // The view's measure is public where it is declared.
    const QAbstractItemView& vista = *griglia_;
    for (int c = 0; c < modello_->columnCount(); ++c)
        larghezza += std::max(vista.sizeHintForColumn(c), griglia_->horizontalHeader()->sectionSizeHint(c));
    return larghezza;
}

void FinestraImpostazioni::dimensiona()
{
    for (QWidget* w : findChildren<QWidget*>()) w->ensurePolished();
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget& ospite = sub ? static_cast<QWidget&>(*sub) : *this;
    // The sub-window's title bar and borders.
    const QSize cornice = sub ? (sub->sizeHint() - sizeHint()).expandedTo(QSize(0, 0)) : QSize(0, 0);
    const QSize stanza = dimensione_massima(*this) - cornice;
    // The follow-on scenario stands beside the grid where the grid keeps its columns whole, else under the boxes,
    // after them in the Tab order too.
    cima_->activate();
    const QMargins margini = layout()->contentsMargins();
    const int accanto = stanza.width() - margini.left() - margini.right() - (cima_->sizeHint().width() - griglia_->sizeHint().width());
    if (accanto < larghezza_griglia()) {
        cima_->removeWidget(frame1_);
        layout()->addWidget(frame1_);
        setTabOrder(casella(numero_impostazioni - 1), check1_);
        setTabOrder(check1_, scenario_);
        setTabOrder(scenario_, frame1_->findChild<QPushButton*>(QStringLiteral("Command_44")));
    }
    QWidget& pannello = *area_->widget();
    // What stands round the boxes' region: the menu bar, the grid with the commands, the follow-on frame, margins.
    const auto intorno = [&] {
        layout()->invalidate();
        layout()->activate();
        const QMargins m = layout()->contentsMargins();
        return QSize(m.left() + m.right(), layout()->totalSizeHint().height() - area_->sizeHint().height());
    };
    // The fewest columns that let every box stand in the room; failing that, the ones that need the least height.
    const auto scegli_colonne = [&] {
        int scelta = 0;
        int altezza_scelta = 0;
        for (int colonne = 1; colonne <= colonne_massime; ++colonne) {
            disponi_caselle(colonne);
            pannello.layout()->activate();
            const QSize fuori = intorno();
            const int larghezza = stanza.width() - fuori.width();
            if (pannello.minimumSizeHint().width() > larghezza) break;
            const int altezza = pannello.heightForWidth(larghezza);
            if (scelta == 0 || altezza < altezza_scelta) {
                scelta = colonne;
                altezza_scelta = altezza;
            }
            if (altezza + fuori.height() <= stanza.height()) break;
        }
        disponi_caselle(std::max(1, scelta));
        pannello.layout()->activate();
        return altezza_scelta;
    };
    int altezza_scelta = scegli_colonne();
    // Where the boxes would scroll the grid gives up its height first, down to the rows of two trains under its
    // header, and takes back what the boxes leave over.
    const int altezza_disegno = griglia_->height();
    if (intorno().height() + altezza_scelta > stanza.height()) {
        const int minima = 2 * griglia_->frameWidth() + griglia_->horizontalHeader()->sizeHint().height() +
                           2 * griglia_->verticalHeader()->defaultSectionSize();
        griglia_->setFixedHeight(std::min(altezza_disegno, minima));
        altezza_scelta = scegli_colonne();
        const int avanzo = stanza.height() - intorno().height() - altezza_scelta;
        if (avanzo > 0) griglia_->setFixedHeight(std::min(altezza_disegno, griglia_->height() + avanzo));
    }
    const QSize fuori = intorno();
    QSize voluta(stanza.width(), std::min(stanza.height(), fuori.height() + altezza_scelta));
    voluta = voluta.expandedTo(size()).boundedTo(stanza);
    ospite.resize(voluta + cornice);
    layout()->activate();
    // A scroll bar shown at the design size would stay, and narrow the boxes into more lines: it is decided again.
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QWidget* FinestraImpostazioni::costruisci_seguito()
{
    id_treno_ = new QLineEdit(this);
    id_treno_->setObjectName(QStringLiteral("id_treno"));
    id_treno_->setAccessibleName(QStringLiteral("id_treno"));
    id_treno_->hide();
    connect(id_treno_, &QLineEdit::textChanged, this, [this] { id_treno_cambiato(); });

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* seguito = new QGridLayout(frame1);
    check1_ = new QCheckBox(QStringLiteral("Al termine dello scenario, esegue quello indicato qui sotto:"), frame1);
    check1_->setObjectName(QStringLiteral("Check1"));
    connect(check1_, &QCheckBox::toggled, this, [this] { modificato_ = true; });
    scenario_ = new QLineEdit(frame1);
    scenario_->setObjectName(QStringLiteral("scenario"));
    scenario_->setAccessibleName(QStringLiteral("Scenario a seguito"));
    connect(scenario_, &QLineEdit::textChanged, this, [this] { modificato_ = true; });
    auto* trova = pulsante(frame1, QStringLiteral("Command_44"), QStringLiteral("Trova scenario"));
    connect(trova, &QPushButton::clicked, this, [this] { trova_scenario(); });
    // As wide as its text: a click beside it, on nothing, ticks nothing.
    seguito->addWidget(check1_, 0, 0, 1, 2, Qt::AlignLeft);
    seguito->addWidget(scenario_, 1, 0);
    seguito->addWidget(trova, 1, 1);
    return frame1;
}

QLayout* FinestraImpostazioni::costruisci_comandi()
{
    auto* pulsanti = new QVBoxLayout;
    const QString testi_preimpostazioni[] = {QStringLiteral("Impostazioni per mezzo di trazione 'alzato'"),
                                             QStringLiteral("Impostazioni per mezzo di trazione stazionato")};
    for (int i = 0; i < 2; ++i) {
        preimpostazioni_[static_cast<std::size_t>(i)] =
            pulsante(this, QStringLiteral("Command_11(%1)").arg(i), testi_preimpostazioni[i]);
        connect(preimpostazioni_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { preimposta(i); });
        tieni_posto(*preimpostazioni_[static_cast<std::size_t>(i)]);
        pulsanti->addWidget(preimpostazioni_[static_cast<std::size_t>(i)]);
    }
    auto* comandi = new QHBoxLayout;
    command2_ = pulsante(this, QStringLiteral("Command2"), QStringLiteral("Modifica"));
    auto* command4 = pulsante(this, QStringLiteral("Command4"), QStringLiteral("Uscita"));
    // Shown once a train's settings are loaded; Uscita stays where it is either way.
    tieni_posto(*command2_);
    connect(command2_, &QPushButton::clicked, this, [this] {
        // The settings reloaded are heard once, with what was stored, at the end.
        PausaAnnunci pausa;
        menu_modifica();
    });
    connect(command4, &QPushButton::clicked, this, [this] { menu_uscita(); });
    comandi->addWidget(command2_);
    comandi->addWidget(command4);
    pulsanti->addLayout(comandi);
    pulsanti->addStretch(1);
    return pulsanti;
}

QString FinestraImpostazioni::nome_casella(int k)
{
    const char* testo = impostazioni_treno()[k].etichetta;
    if (!testo) return campo_impostazione(k);
    // Boxes under one caption (three "Carrelli esclusi dal freno continuo") are told apart by their order.
    int prima = 0;
    int tutte = 0;
    for (int j = 0; j < numero_impostazioni; ++j)
        if (const char* altro = impostazioni_treno()[j].etichetta; altro && std::strcmp(altro, testo) == 0) {
            ++tutte;
            if (j < k) ++prima;
        }
    const QString nome = QString::fromUtf8(testo).trimmed();
    return tutte < 2 ? nome : QStringLiteral("%1, %2 di %3").arg(nome).arg(prima + 1).arg(tutte);
}

void FinestraImpostazioni::costruisci_barra()
{
    auto* barra = new QMenuBar(this);
    layout()->setMenuBar(barra);
    // Every entry closes this window first, so the editors reached from here go through a chooser;
    // "Treno" is off for good (installa_barra switches it off under this rule).
    installa_barra(*barra);
}

bool FinestraImpostazioni::aggiornagriglia()
{
    auto righe = contesto_.archivio.interroga(QStringLiteral(
        "SELECT Treno.idtreno, Treno.n_treno, treno.mezzo_di_trazione, Linea.linea_da, Linea.linea_a "
        "FROM Linea INNER JOIN Treno ON Linea.idlinea = Treno.idlinea ORDER BY Linea.linea_da"));
    if (!righe) {
        errore_archivio(righe.messaggio());
        return true;
    }
    // A refill is no selection: the row of the selected train stays selected, and the boxes stay as they are.
    riempimento_ = true;
    modello_->removeRows(0, modello_->rowCount());
    aggiungi_righe(*modello_, *righe, {u"idtreno", u"n_treno", u"linea_da", u"linea_a", u"mezzo_di_trazione"});
    for (int riga = 0; riga < modello_->rowCount(); ++riga)
        if (modello_->item(riga, 0)->text().toLongLong() == selezionato_) griglia_->selectRow(riga);
    // The last column keeps the room the others leave it: measured to its contents it would shrink.
    for (int c = 0; c + 1 < modello_->columnCount(); ++c) griglia_->resizeColumnToContents(c);
    riempimento_ = false;
    return true;
}

void FinestraImpostazioni::etichette_impostazioni()
{
    for (int k = 0; k < numero_impostazioni; ++k)
        if (const char* testo = impostazioni_treno()[k].etichetta) etichetta(k)->setText(QString::fromUtf8(testo));
}

void FinestraImpostazioni::seleziona_treno(std::int64_t idtreno)
{
    // The question still speaks of the train in the boxes: the working state describes it until step 2.
    chiedi_salvataggio();
    selezionato_ = idtreno;
    riempimento_ = true;
    for (int riga = 0; riga < modello_->rowCount(); ++riga)
        if (modello_->item(riga, 0)->text().toLongLong() == idtreno) griglia_->selectRow(riga);
    riempimento_ = false;

    // The train selected becomes current whole, with its line and its length.
    if (auto letto = db::rendi_corrente_treno(contesto_.archivio, contesto_.stato, idtreno); !letto) return errore_archivio(letto.messaggio());
    pulisci_impostazioni();
    carica_impostazioni(idtreno);
    modificato_ = false;
}

FinestraDati::DomandaSalvataggio FinestraImpostazioni::domanda_salvataggio() const
{
    const auto& s = contesto_.stato;
    return {QStringLiteral("Salvare le modifiche apportate alle impostazioni?"),
            QStringLiteral("Treno ") + s.treno + QLatin1Char(' ') + s.da + QLatin1Char('-') + s.a};
}

void FinestraImpostazioni::pulisci_impostazioni()
{
    id_treno_->clear();
    for (QLineEdit* box : caselle_) box->clear();
}

void FinestraImpostazioni::carica_impostazioni(std::int64_t idtreno)
{
    auto riga = leggi_impostazioni(contesto_.archivio, idtreno);
    if (!riga) return errore_archivio(riga.messaggio());
    ricorda_riga(idtreno);
    // A train without its row has nothing to edit: the settings go out of sight, the boxes keep what they hold.
    if (!riga->has_value()) return mostra_impostazioni(false);
    const RigaImpostazioni& r = **riga;
    id_treno_->setText(QString::number(r.id_treno));
    for (int k = 0; k < numero_impostazioni; ++k) casella(k)->setText(r.valori[static_cast<std::size_t>(k)]);
    scenario_->setText(r.scenario);
    check1_->setChecked(r.check1);
    mostra_impostazioni(true);
}

void FinestraImpostazioni::ricorda_riga(std::int64_t idtreno)
{
    riga_letta_.reset();
    if (auto letta = leggi_riga(contesto_.archivio, tabella_impostazioni, QStringLiteral("id_treno"), id(idtreno)); letta && *letta)
        riga_letta_ = **letta;
}

void FinestraImpostazioni::mostra_impostazioni(bool visibili)
{
    for (int k = 0; k < numero_impostazioni; ++k) {
        const bool v = visibili && visibili_[static_cast<std::size_t>(k)];
        casella(k)->setVisible(v);
        etichetta(k)->setVisible(v);
    }
    for (QPushButton* p : preimpostazioni_) p->setVisible(visibili);
}

void FinestraImpostazioni::id_treno_cambiato()
{
    const bool caricato = !id_treno_->text().isEmpty();
    command2_->setVisible(caricato);
    for (const char* menu : {"menu_linea", "menu_oggetti"})
        if (QAction* a = azione_menu(QLatin1String(menu))) a->setEnabled(caricato);
}

CaselleImpostazioni FinestraImpostazioni::testi_caselle() const
{
    CaselleImpostazioni testi;
    for (int k = 0; k < numero_impostazioni; ++k) testi[static_cast<std::size_t>(k)] = casella(k)->text();
    return testi;
}

void FinestraImpostazioni::preimposta(int indice)
{
    const auto quale = indice == 1 ? Preimpostazione::stazionato : Preimpostazione::alzato;
    for (int k = 0; k < numero_impostazioni; ++k)
        if (auto valore = valore_preimpostato(quale, k)) casella(k)->setText(*valore);
}

void FinestraImpostazioni::trova_scenario()
{
    // No folder of its own: the process's current folder.
    const QString percorso = scegli_file_testo(contesto_, this, QDir::currentPath());
    if (percorso.isEmpty()) return;
    const auto nome = scenario_da_percorso(percorso);
    if (!nome) {
        contesto_.dialoghi.messaggio(QStringLiteral("Il file scelto non è un file di un treno") + a_capo +
                                         QStringLiteral("Effettuare nuovamente la ricerca."),
                                     QStringLiteral("Carica scenario"), base::IconaMessaggio::critico);
        return;
    }
    scenario_->setText(*nome);
    modificato_ = true;
}

void FinestraImpostazioni::menu_modifica()
{
    const CaselleMostrate prima(*this, {});
    for (int k = 0; k < numero_impostazioni; ++k) {
        const QString normale = normalizza_impostazione(casella(k)->text());
        if (normale != casella(k)->text()) casella(k)->setText(normale);
    }
    QString errori = controlla_impostazioni(testi_caselle());
    // The name is written into the train's source file as the item after "carica scenario, ".
    if (const auto difetto = base::difetto_voce(scenario_->text()); difetto != base::DifettoVoce::nessuno)
        errori += QStringLiteral("- Scenario a seguito: ") + base::motivo_difetto_voce(difetto) + a_capo;
    if (!errori.isEmpty()) {
        contesto_.dialoghi.messaggio(QStringLiteral("Inserire correttamente i seguenti dati:") + a_capo + errori,
                                     QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        return;
    }
    RigaImpostazioni riga;
    // The row named by the loaded id, never the grid's current row.
    riga.id_treno = id_treno_->text().toLongLong();
    riga.valori = testi_caselle();
    riga.scenario = scenario_->text();
    riga.check1 = check1_->isChecked();
    // Held open until the compile's result: a refusal takes the row back inside the database.
    const base::ModificaTrattenuta modifica(contesto_.esportazione);
    {
        // Another editor on the same folder may have saved this train's settings since they were read: its change stays.
        db::Archivio::Transazione transazione(contesto_.archivio);
        base::Esito e = riga_letta_ ? riga_come_letta(contesto_.archivio, tabella_impostazioni, QStringLiteral("id_treno"),
                                                      id(riga.id_treno), *riga_letta_)
                                    : base::Esito::ok();
        if (e) e = scrivi_impostazioni(contesto_.archivio, riga);
        if (e) e = transazione.conferma();
        if (!e) return errore_archivio(e.messaggio);
    }
    ricorda_riga(riga.id_treno);
    for (QPushButton* p : preimpostazioni_) p->show();
    modificato_ = false;
    if (!contesto_.esportazione.crea_linea_txt()) {
        // The checkpoint undid the save: the boxes show the row as it is stored again.
        pulisci_impostazioni();
        carica_impostazioni(riga.id_treno);
        modificato_ = false;
        return;
    }
    di_a_fine_comando(prima.con_le_cambiate(QStringLiteral("Impostazioni salvate per la ") +
                                            testo_della_riga(*griglia_, QString::number(riga.id_treno))));
}

void FinestraImpostazioni::errore_archivio(const QString& messaggio)
{
    contesto_.dialoghi.messaggio(messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
}

}  // namespace editors
