// The line catalogue window: its boxes and grid, the checks and the save, modify and delete of a line.
#include "editors/line/linea_finestra.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "db/catalogo_scenari.h"
#include "db/stato_corrente.h"
#include "editors/frame/annunci_accessibili.h"
#include "editors/frame/catena_tab.h"
#include "editors/frame/contesto.h"
#include "editors/frame/generale.h"
#include "editors/frame/griglia.h"
#include "editors/frame/navigazione.h"
#include "editors/frame/posti_controlli.h"
#include "editors/line/linea_archivio.h"
#include "editors/line/linea_comuni.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <iterator>

namespace editors {
namespace {

constexpr int larghezza_finestra_linea = 317;  // 4755 by 6280 twips
constexpr int altezza_finestra_linea = 419;
const QString titolo_tabella = QStringLiteral("Tabella Linea");
const QString titolo_elimina = QStringLiteral("Elimina record");

// The buttons' places across the window, in twips from its left edge; all in one row, in the focus order.
struct PostoPulsante {
    const char* nome;
    const char* testo;
    int sinistra;
};
constexpr PostoPulsante posti_pulsanti[] = {
    {"Command1", "Salva", 450}, {"Command2", "Modifica", 450}, {"Command3", "Elimina", 1650}, {"Command4", "Uscita", 2850}};
constexpr int larghezza_pulsante = 1065;
constexpr int altezza_pulsante = 465;
constexpr int margine_finestra = 9;  // pixels

// The menus that lead to the line's editors: available only while a line is shown.
constexpr const char* menu_di_linea[] = {"menu_linea", "menu_oggetti"};

QPushButton* pulsante(QWidget* genitore, const char* nome, const char* testo)
{
    auto* p = new QPushButton(QString::fromUtf8(testo), genitore);
    p->setObjectName(QLatin1String(nome));
    return p;
}

QLineEdit* casella(QWidget* genitore, QGridLayout* griglia, int riga, const char* nome, const char* nome_etichetta,
                   const char* etichetta)
{
    auto* box = casella_linea(genitore, nome);
    griglia->addWidget(etichetta_linea_di(genitore, nome_etichetta, etichetta, box), riga, 0);
    griglia->addWidget(box, riga + 1, 0);
    return box;
}

}  // namespace

FinestraLinea::FinestraLinea(Contesto& contesto, QWidget* genitore) : FinestraDati(contesto, genitore)
{
    setObjectName(QStringLiteral("Form_linea"));
    setWindowTitle(titolo_tabella);
    auto* principale = new QVBoxLayout(this);
    auto* barra = new QMenuBar(this);
    principale->setMenuBar(barra);
    installa_barra(*barra);
    // "Treno" has nothing to do in this window.
    if (QAction* treno = azione_menu(QStringLiteral("menu_treno"))) treno->setEnabled(false);
    // The five command carriers can never be chosen; in this narrow window they would push the entries
    // the author does use behind the bar's overflow button.
    for (const char* nome : {"menu_nuovo", "menu_salva", "menu_modifica", "menu_elimina", "menu_copia"})
        if (QAction* portatore = azione_menu(QLatin1String(nome))) portatore->setVisible(false);

    auto* griglia = new Griglia(this);
    griglia_ = griglia;
    griglia_->setObjectName(QStringLiteral("DBGrid1"));
    griglia_->setAccessibleName(QStringLiteral("Linee"));
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
    griglia_->verticalHeader()->hide();
    modello_ = new QStandardItemModel(0, 4, this);
    modello_->setObjectName(QStringLiteral("Data1"));
    modello_->setHorizontalHeaderLabels({QStringLiteral("idlinea"), QStringLiteral("Da"), QStringLiteral("A"), QStringLiteral("lunghezza")});
    griglia_->setModel(modello_);
    // Columns as wide as their header and values, so that the narrow window shows all four.
    griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    griglia_->horizontalHeader()->setStretchLastSection(true);
    principale->addWidget(griglia_, 1);

    auto* campi = new QGridLayout;
    linea_da_ = casella(this, campi, 0, "linea_da", "Lab_linea_da", "Da");
    linea_a_ = casella(this, campi, 2, "linea_a", "Lab_linea_a", "A (opzionale)");
    lunghezza_ = casella(this, campi, 4, "lunghezza", "Lab_lungh", "Lunghezza linea (metri)");
    id_linea_ = new QLineEdit(this);
    id_linea_->setObjectName(QStringLiteral("id_linea"));
    id_linea_->setAccessibleName(QStringLiteral("id_linea"));
    id_linea_->hide();
    principale->addLayout(campi);

    // The buttons stand each at its own place whichever are shown: the one the author aims at is never elsewhere.
    // "Modifica" stands where "Salva" stands: the two are never shown together.
    auto* comandi = new QWidget(this);
    comandi->setObjectName(QStringLiteral("comandi_linea"));
    comandi->setFixedHeight(altezza_pulsante / twips_per_pixel);
    // The window's margins stated, not the style's: the buttons' places count from the window's edge.
    principale->setContentsMargins(margine_finestra, margine_finestra, margine_finestra, margine_finestra);
    QPushButton* pulsanti[std::size(posti_pulsanti)] = {};
    for (std::size_t i = 0; i < std::size(posti_pulsanti); ++i) {
        const PostoPulsante& posto = posti_pulsanti[i];
        pulsanti[i] = pulsante(comandi, posto.nome, posto.testo);
        pulsanti[i]->setGeometry(posto.sinistra / twips_per_pixel - margine_finestra, 0, larghezza_pulsante / twips_per_pixel,
                                 altezza_pulsante / twips_per_pixel);
    }
    salva_ = pulsanti[0];
    modifica_ = pulsanti[1];
    elimina_ = pulsanti[2];
    uscita_ = pulsanti[3];
    principale->addWidget(comandi);
    // The design's keyboard order: the boxes, the grid, then the buttons, whatever stands above.
    tab_in_lettura(*this);
    tab_nell_ordine_dato(*this, {linea_da_, linea_a_, lunghezza_, griglia_, salva_, modifica_, elimina_, uscita_});

    for (QLineEdit* box : {linea_da_, linea_a_, lunghezza_})
        connect(box, &QLineEdit::textChanged, this, [this] { dati_modificati_ = true; });
    connect(id_linea_, &QLineEdit::textChanged, this, [this](const QString& testo) {
        for (const char* nome : menu_di_linea)
            if (QAction* a = azione_menu(QLatin1String(nome))) a->setEnabled(!testo.isEmpty());
    });
    connect(griglia_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!riempimento_) mostra_riga();
    });
    // A refill makes the first row current without showing it (after Salva, the new line): a click on that row,
    // or Enter on the grid, raises no change of row, and shows it here.
    connect(griglia_, &QAbstractItemView::clicked, this, [this] { mostra_riga_se_nuova(); });
    connect(griglia_, &QAbstractItemView::activated, this, [this] { mostra_riga_se_nuova(); });
    griglia->invio_carica(*linea_da_, [this] {
        mostra_riga_se_nuova();
        return salva_->isHidden() && !id_linea_->text().isEmpty();
    });
    // The boxes emptied and refilled are heard once, with what was stored, at the end.
    connect(salva_, &QPushButton::clicked, this, [this] {
        PausaAnnunci pausa;
        menu_salva();
    });
    connect(modifica_, &QPushButton::clicked, this, [this] {
        PausaAnnunci pausa;
        menu_modifica();
    });
    connect(elimina_, &QPushButton::clicked, this, [this] { menu_elimina(); });
    connect(uscita_, &QPushButton::clicked, this, [this] { menu_uscita(); });

    // Load.
    resize(larghezza_finestra_linea, altezza_finestra_linea);
    centra_alla_prima_apparizione(*this);
    modifica_->hide();
    elimina_->hide();
    aggiornagriglia();
    dati_modificati_ = false;
    if (contesto_.stato.nuova_linea) {
        menu_nuovo();
        for (const char* nome : menu_di_linea)
            if (QAction* a = azione_menu(QLatin1String(nome))) a->setEnabled(false);
    } else {
        torna_alla_prima();
        salva_->hide();
    }
    linea_da_->setFocus();
}

bool FinestraLinea::aggiornagriglia()
{
    auto righe = contesto_.archivio.interroga(
        QStringLiteral("SELECT idlinea, linea_da, linea_a, lunghezza FROM Linea ORDER BY linea_da"));
    if (!righe) {
        contesto_.dialoghi.messaggio(righe.messaggio(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return true;
    }
    riempimento_ = true;
    modello_->setRowCount(0);
    aggiungi_righe(*modello_, *righe, {u"idlinea", u"linea_da", u"linea_a", u"lunghezza"});
    // The header sizes its sections to the rows it had when it was laid out; new values need room too.
    griglia_->resizeColumnsToContents();
    // As a refreshed data control: the first row is the current one.
    if (modello_->rowCount() > 0) griglia_->setCurrentIndex(modello_->index(0, 0));
    riempimento_ = false;
    return true;
}

void FinestraLinea::menu_nuovo()
{
    salva_->show();
    modifica_->hide();
    elimina_->hide();
    svuota_caselle();
}

void FinestraLinea::svuota_caselle()
{
    linea_da_->clear();
    linea_a_->clear();
    lunghezza_->clear();
}

void FinestraLinea::mostra_riga()
{
    chiedi_salvataggio();
    const int riga = griglia_->currentIndex().row();
    if (riga < 0 || modello_->item(riga, 0)->text().isEmpty()) return;
    salva_->hide();
    modifica_->show();
    elimina_->show();
    id_linea_->setText(modello_->item(riga, 0)->text());
    linea_da_->setText(modello_->item(riga, 1)->text());
    linea_a_->setText(modello_->item(riga, 2)->text());
    lunghezza_->setText(modello_->item(riga, 3)->text());
    dati_modificati_ = false;
}

void FinestraLinea::mostra_riga_se_nuova()
{
    const int riga = griglia_->currentIndex().row();
    if (riga < 0) return;
    // The line the boxes show stays as the author is editing it.
    const bool mostrata = salva_->isHidden() && id_linea_->text() == modello_->item(riga, 0)->text();
    if (!mostrata) mostra_riga();
}

void FinestraLinea::torna_alla_prima()
{
    if (modello_->rowCount() > 0 && !modello_->item(0, 0)->text().isEmpty()) {
        riempimento_ = true;
        griglia_->setCurrentIndex(modello_->index(0, 0));
        riempimento_ = false;
        mostra_riga();
    }
}

bool FinestraLinea::valida(int& lunghezza)
{
    const auto esito = controlla_linea(linea_da_->text(), linea_a_->text(), lunghezza_->text());
    if (esito.record_vuoto) {
        contesto_.dialoghi.messaggio(QStringLiteral("Non è possibile inserire un record vuoto !"), titolo_tabella,
                                     base::IconaMessaggio::informazione);
        return false;
    }
    if (!esito.errori.isEmpty()) {
        contesto_.dialoghi.messaggio(QStringLiteral("Inserire correttamente i seguenti dati:\r\n") + esito.errori,
                                     QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        return false;
    }
    lunghezza = esito.lunghezza;
    return true;
}

bool FinestraLinea::file_accettati(std::int64_t idlinea, const QString& da, const QString& a)
{
    const base::Esito file = db::verifica_file_linea(contesto_.archivio, idlinea, da, a);
    if (!file) contesto_.dialoghi.messaggio(file.messaggio, titolo_tabella, base::IconaMessaggio::avviso);
    return file.riuscito;
}

void FinestraLinea::menu_salva()
{
    int lunghezza = 0;
    if (!valida(lunghezza)) return;
    const QString da = linea_da_->text(), a = linea_a_->text();
    auto presente = linea_presente(contesto_.archivio, da, a);
    if (!presente) {
        contesto_.dialoghi.messaggio(presente.messaggio(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    if (*presente) {
        contesto_.dialoghi.messaggio(QStringLiteral("Attenzione linea già presente in Archivio !"), titolo_tabella,
                                     base::IconaMessaggio::critico);
        svuota_caselle();
        linea_da_->setFocus();
        return;
    }
    if (!file_accettati(0, da, a)) return;
    // Held open until the compile's result: a refusal takes the new line back inside the database.
    const base::ModificaTrattenuta modifica(contesto_.esportazione);
    auto nuova = inserisci_linea(contesto_.archivio, da, a, lunghezza);
    if (!nuova) {
        contesto_.dialoghi.messaggio(nuova.messaggio(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    // The new line becomes the current one with no train: the export writes its line
    // file only, never another line's train under the new prefix.
    auto& stato = contesto_.stato;
    stato.nessun_treno();
    stato.linea_corrente(*nuova, da, a, lunghezza);
    if (!contesto_.esportazione.crea_linea_txt()) {
        // The checkpoint took the line back out: the author's boxes stay, to be corrected, and no line is current.
        stato.nessuna_linea();
        aggiornagriglia();
        return;
    }
    aggiornagriglia();
    // The boxes stay empty for the next new line.
    griglia_sulla_linea(*nuova);
    svuota_caselle();
    linea_da_->setFocus();
    dati_modificati_ = false;
    di_a_fine_comando(QStringLiteral("Salvato nella ") + testo_della_riga(*griglia_, QString::number(*nuova)));
}

void FinestraLinea::griglia_sulla_linea(std::int64_t idlinea)
{
    for (int r = 0; r < modello_->rowCount(); ++r)
        if (modello_->item(r, 0)->text() == QString::number(idlinea)) {
            riempimento_ = true;
            griglia_->setCurrentIndex(modello_->index(r, 0));
            riempimento_ = false;
        }
}

void FinestraLinea::menu_modifica()
{
    // Pressed, the command hides as the boxes are emptied and shows again with the first line: the focus goes back.
    const bool dal_pulsante = modifica_->hasFocus();
    int lunghezza = 0;
    if (!valida(lunghezza)) return;
    const auto idlinea = static_cast<std::int64_t>(base::val(id_linea_->text()));
    if (!file_accettati(idlinea, linea_da_->text(), linea_a_->text())) return;
    auto& stato = contesto_.stato;
    // The train whose file is compiled with the line: the current one when it runs on this line, else the line's first.
    auto treni = contesto_.archivio.interroga(
        QStringLiteral("SELECT idtreno, n_treno FROM Treno WHERE idlinea = ? ORDER BY idtreno = ? DESC, idtreno LIMIT 1"),
        {QVariant(static_cast<qint64>(idlinea)), QVariant(static_cast<qint64>(stato.idtreno))});
    if (!treni) {
        contesto_.dialoghi.messaggio(treni.messaggio(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    // Held open until the compile's result, as a new line is: a length the compiler refuses (a
    // station beyond the new end) is taken back inside the database like any other change.
    const base::ModificaTrattenuta modifica(contesto_.esportazione);
    auto esito = modifica_linea(contesto_.archivio, idlinea, linea_da_->text(), linea_a_->text(), lunghezza);
    if (!esito) {
        contesto_.dialoghi.messaggio(esito.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    // A change no compile accepted would lock every later compile: the line as now stored becomes the
    // current one, with one of its trains, and is exported as after Salva; the compile checks the
    // train's objects against the new length.
    if (treni->empty()) {
        stato.nessun_treno();
        stato.linea_corrente(idlinea, linea_da_->text(), linea_a_->text(), lunghezza);
    } else {
        stato.treno_corrente(treni->front().intero(u"idtreno"), treni->front().testo(u"n_treno"), idlinea, linea_da_->text(),
                             linea_a_->text(), lunghezza);
    }
    const QString chiave = QString::number(idlinea);
    if (!contesto_.esportazione.crea_linea_txt()) {
        // The checkpoint took the change back: the working state names the line as it is stored again. As a
        // refusal of the checks, the boxes keep the author's text for the line being changed, to be corrected and
        // stored into it; the grid, refilled as stored, marks that line.
        db::rendi_corrente_linea(contesto_.archivio, stato, idlinea);
        aggiornagriglia();
        griglia_sulla_linea(idlinea);
        dati_modificati_ = true;
        const QString riga = testo_della_riga(*griglia_, chiave);
        di_a_fine_comando(dalla_domanda() ? QStringLiteral("Modifica non salvata della ") + riga
                                      : QStringLiteral("Modifica non salvata: le caselle tengono i dati inseriti per la ") + riga);
        return;
    }
    riparti(false);
    if (dal_pulsante && modifica_->isVisible()) modifica_->setFocus(Qt::OtherFocusReason);
    // The line the boxes now show is the one the next Modifica or Elimina acts on: told too, where it is another.
    QString detto = QStringLiteral("Salvato nella ") + testo_della_riga(*griglia_, chiave);
    if (const QString mostrata = id_linea_->text(); salva_->isHidden() && !mostrata.isEmpty() && mostrata != chiave)
        detto += QStringLiteral(". Ora mostrata la ") + testo_della_riga(*griglia_, mostrata);
    di_a_fine_comando(detto);
}

void FinestraLinea::menu_elimina()
{
    // The line shown in the boxes, whatever row the grid has.
    if (id_linea_->text().isEmpty()) return;
    const auto idlinea = static_cast<std::int64_t>(base::val(id_linea_->text()));
    // The row as the grid showed it, told once it is gone; nothing when the line stays.
    QString eliminato;
    auto treni = linea_con_treni(contesto_.archivio, idlinea);
    if (!treni) {
        contesto_.dialoghi.messaggio(treni.messaggio(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    if (*treni) {
        contesto_.dialoghi.messaggio(QStringLiteral("Non è possibile eliminare questo record !\rCi sono treni associati a questa linea "),
                                     titolo_elimina, base::IconaMessaggio::critico);
    } else {
        auto riga = contesto_.archivio.interroga(QStringLiteral("SELECT linea_da, linea_a FROM Linea WHERE idlinea = ?"),
                                                 {QVariant(static_cast<qint64>(idlinea))});
        if (!riga || riga->empty()) return;
        const QString da = riga->front().testo(u"linea_da"), a = riga->front().testo(u"linea_a");
        const QString nome = a.isEmpty() ? da : da + QStringLiteral(" - ") + a;
        if (!contesto_.dialoghi.domanda_si_no(QStringLiteral("Sei sicuro di voler eliminare la linea ") + nome + QStringLiteral(" ?"),
                                              titolo_elimina))
            return;
        const QString mostrata = testo_della_riga(*griglia_, QString::number(idlinea));
        auto esito = elimina_linea(contesto_.archivio, idlinea);
        if (!esito) {
            contesto_.dialoghi.messaggio(esito.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
            return;
        }
        // A line deleted is current no longer: its ends would name files that no rows fill.
        if (contesto_.stato.idlinea == idlinea) contesto_.stato.nessuna_linea();
        contesto_.ripristino.conferma_modifica();
        if (!mostrata.isEmpty()) eliminato = QStringLiteral("Eliminato dalla ") + mostrata;
    }
    riparti(true);
    if (!eliminato.isEmpty()) di_a_fine_comando(eliminato);
}

void FinestraLinea::riparti(bool svuota_id)
{
    menu_nuovo();
    if (svuota_id) id_linea_->clear();
    aggiornagriglia();
    dati_modificati_ = false;
    torna_alla_prima();
}

bool FinestraLinea::da_salvare() const
{
    return !id_linea_->text().isEmpty() && dati_modificati_;
}

FinestraDati::DomandaSalvataggio FinestraLinea::domanda_salvataggio() const
{
    return {QStringLiteral("Salvare le modifiche apportate ai dati della linea?"), QStringLiteral("Dati Linea")};
}

}  // namespace editors
