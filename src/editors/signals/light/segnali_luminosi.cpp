// The light-signal window on the frame: its own controls from the tables of campi_luminosi, their leave and change rules,
// and the rows of segnali and segnali_uc through the headless model.
#include "editors/signals/light/segnali_luminosi.h"

#include "base/numeri.h"
#include "editors/frame/contesto.h"
#include "editors/frame/controlli_campo.h"
#include "editors/frame/dimensione_finestra.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/generale.h"
#include "editors/signals/light/campi_luminosi.h"
#include "editors/signals/modello/archivio_segnali.h"
#include "editors/signals/modello/codifiche.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace editors {
namespace {

constexpr int altezza_minima_segnale = 200;  // pixels of the signal's boxes in sight where the screen is short

using segnali::TestiCaselle;
using namespace luminosi;

const QString zero = QStringLiteral("0");
constexpr int lunghezza_massima = 3;
constexpr int larghezza_etichette = 200;   // the middle column of the line captions
constexpr int larghezza_numero = 60;       // a number box of a side
constexpr int caratteri_elenco = 11;       // the characters a lamp or board list shows

// A lookup list and the code of its choice: the id of the chosen row, or -1.
struct Elenco {
    QComboBox* box = nullptr;
    QString nome_codice;
    const ElencoSegnale* regola = nullptr;
    int lato = 0;
    int codice = segnali::nessuna_scelta;
};

// The controls of the window and what its rules remember between events.
struct StatoLuminoso : QObject {
    QWidget* area = nullptr;  // the whole signal area, hidden where there is no signal
    QHash<QString, QWidget*> controlli;
    std::vector<Elenco> elenchi;
    QRadioButton* opzioni[3] = {};  // Option1 700 m, Option2 300 m, Option3 none
    QLabel* label7 = nullptr;
    QLineEdit* text1 = nullptr;
    QCheckBox* check1[3] = {};
    segnali::TestiElenchi testi_elenchi;
    segnali::SegnaleLuminoso letto;
    QString posizione_caricata;
    FinestraEditore* finestra = nullptr;
    // The area's three parts: side by side where the screen has room, one under the other where it has not.
    QGridLayout* colonne = nullptr;
    QWidget* scmt = nullptr;     // Frame5
    QWidget* linee = nullptr;    // the lines of the two signals
    QWidget* ritardo = nullptr;  // Frame1 and Label7

    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    Elenco* elenco(QWidget* w)
    {
        for (auto& e : elenchi)
            if (e.box == w) return &e;
        return nullptr;
    }
    Elenco* elenco(const QString& nome)
    {
        for (auto& e : elenchi)
            if (e.box->objectName() == nome) return &e;
        return nullptr;
    }
    QLineEdit* casella(const QString& nome) const { return qobject_cast<QLineEdit*>(controlli.value(nome)); }
};

base::ServizioDialoghi& dialoghi(StatoLuminoso& st) { return st.finestra->contesto().dialoghi; }

// --- The box texts of the whole area, read and written by name ---

TestiCaselle leggi(StatoLuminoso& st)
{
    TestiCaselle t;
    for (auto it = st.controlli.cbegin(); it != st.controlli.cend(); ++it) {
        if (auto* l = qobject_cast<QLineEdit*>(it.value())) t.insert(it.key(), l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(it.value())) t.insert(it.key(), b->isChecked() ? QStringLiteral("1") : zero);
    }
    for (const auto& e : st.elenchi) {
        t.insert(e.box->objectName(), e.box->currentText());
        t.insert(e.nome_codice, QString::number(e.codice));
    }
    t.insert(QStringLiteral("posizione_sg"), st.finestra->casella(QStringLiteral("posizione_oggetto"))->text());
    t.insert(QStringLiteral("id_sg"), st.finestra->casella(QStringLiteral("id_oggetto"))->text());
    return t;
}

void scegli_testo(QComboBox* box, const QString& testo)
{
    const int i = box->findText(testo, Qt::MatchExactly);
    box->setCurrentIndex(i);
    box->setEditText(testo);
}

void scrivi(StatoLuminoso& st, const TestiCaselle& t)
{
    for (auto it = t.cbegin(); it != t.cend(); ++it) {
        QWidget* w = st.controlli.value(it.key());
        if (auto* l = qobject_cast<QLineEdit*>(w)) l->setText(it.value());
        else if (auto* b = qobject_cast<QCheckBox*>(w)) b->setChecked(it.value() == QLatin1String("1"));
    }
    for (auto& e : st.elenchi) {
        if (t.contains(e.box->objectName())) scegli_testo(e.box, t.value(e.box->objectName()));
        if (t.contains(e.nome_codice)) e.codice = static_cast<int>(base::val(t.value(e.nome_codice)));
    }
    // The options after the delay box, whose own rule would otherwise choose for them.
    for (auto* o : st.opzioni)
        if (t.value(o->objectName()) == QLatin1String("1")) o->setChecked(true);
    st.text1->setEnabled(st.check1[2]->isChecked());
}

// --- Rules of the boxes ---

QString valori_ammessi(const RegolaCodice& r)
{
    return QStringLiteral("I valori ammessi sono:\r") + QString::fromUtf8(r.righe).replace(QLatin1Char('|'), QLatin1Char('\r'));
}

// A code box's text read as the store reads it ("1.500" is 1500): "1,5" or "-" is none of the allowed values, which
// start at 0. The empty left type stays empty until the store reads it as 0.
bool fuori_codici(const QString& testo, int massimo)
{
    return uscita_errata(testo, [massimo](double n) { return n < 0 || n > massimo; });
}

void limita_lunghezza(StatoLuminoso& st, QLineEdit* box, const RegolaLunghezza& r)
{
    if (box->text().size() <= lunghezza_massima) return;
    dialoghi(st).messaggio(QStringLiteral("In questo campo sono consentiti max 3 caratteri"), QString::fromUtf8(r.titolo),
                           base::IconaMessaggio::avviso);
    box->setText(box->text().left(lunghezza_massima));
}

void zeri_iniziali(QLineEdit* box)
{
    if (box->text().isEmpty()) box->setText(zero);
    if (box->text().size() < lunghezza_massima) box->setText(box->text().rightJustified(lunghezza_massima, QLatin1Char('0')));
}

// The lamp, permissive, inverted-V and board lists: only a chosen entry gives a code.
int codice_scelto(const QComboBox& box)
{
    const int i = box.currentIndex();
    return i >= 0 && box.itemText(i) == box.currentText() ? box.itemData(i).toInt() : segnali::nessuna_scelta;
}

// A typed text is refused; a table without rows refuses even the empty box.
bool elenco_rifiutato(const QComboBox& box)
{
    return box.count() == 0 || (!box.currentText().isEmpty() && codice_scelto(box) == segnali::nessuna_scelta);
}

void avvisa_elenco(StatoLuminoso& st, const Elenco& e)
{
    dialoghi(st).messaggio(QString::fromUtf8(e.regola->messaggi[e.lato]), QStringLiteral("Editor"), base::IconaMessaggio::avviso);
}

// The lamp lists keep the focus through the frame's leave checks. The others tell the author and let the focus go,
// also when a store leaves them: the store goes on with the code -1, which stores no choice.
void esci_da_elenco(StatoLuminoso& st, Elenco& e)
{
    e.codice = codice_scelto(*e.box);
    if (!e.regola->trattiene && elenco_rifiutato(*e.box)) avvisa_elenco(st, e);
}

// A permissive letter resets the same side's inverted V to "Assente", an inverted V the permissive to "No Permissivo".
void accoppia(StatoLuminoso& st, Elenco& scelto)
{
    const bool permissivo = scelto.regola->tabella == QLatin1String("permissivo") && scelto.regola->fuori;
    const bool v = scelto.regola->tabella == QLatin1String("permissivo") && !scelto.regola->fuori;
    if (!permissivo && !v) return;
    const int nessuno = permissivo ? segnali::v_assente : segnali::permissivo_nessuno;
    const QString testo_nessuno = st.testi_elenchi.permissivi.value(permissivo ? segnali::permissivo_nessuno : segnali::v_assente);
    if (scelto.box->currentText() == testo_nessuno) return;
    for (auto& altro : st.elenchi)
        if (altro.lato == scelto.lato && altro.regola->tabella == QLatin1String("permissivo") && altro.regola->fuori != scelto.regola->fuori) {
            const int i = altro.box->findData(nessuno);
            altro.box->setCurrentIndex(i);
            altro.codice = nessuno;
        }
}

// The delay box keeps its options and the warning in step with it.
void regola_ritardo(StatoLuminoso& st)
{
    QLineEdit* box = st.casella(QStringLiteral("ritardo_sg"));
    if (box->text().isEmpty()) return box->setText(zero);  // runs this rule again
    const double v = base::val(box->text());
    if (v == 0) {
        st.opzioni[2]->setChecked(true);
        st.opzioni[0]->setEnabled(false);
        st.opzioni[1]->setEnabled(false);
    } else if (st.opzioni[2]->isChecked()) {
        st.opzioni[1]->setChecked(true);
    }
    if (v > 0) {
        st.label7->show();
        st.opzioni[0]->setEnabled(true);
        st.opzioni[1]->setEnabled(true);
    } else {
        st.label7->hide();
    }
}

// The rules of a box the author leaves that keep no focus: codes of the lists, lengths, leading zeros, the delay.
// The leaving a store gives runs them as any other: a number cut to its length is told, and stored as cut.
void esci_da(StatoLuminoso& st, QWidget* w)
{
    if (Elenco* e = st.elenco(w)) {
        esci_da_elenco(st, *e);
        return;
    }
    auto* box = qobject_cast<QLineEdit*>(w);
    if (!box) return;
    const QString nome = box->objectName();
    for (int i = 0; i < numero_regole_lunghezza; ++i)
        for (const char* c : regole_lunghezza[i].caselle)
            if (nome == QLatin1String(c)) {
                if (regole_lunghezza[i].a_ogni_cambio) zeri_iniziali(box);
                else limita_lunghezza(st, box, regole_lunghezza[i]);
            }
    if (nome == QLatin1String("ritardo_sg") && box->text().isEmpty()) box->setText(zero);
}

bool StatoLuminoso::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (lascia_il_controllo(*evento, *finestra))
        if (auto* w = qobject_cast<QWidget*>(oggetto)) esci_da(*this, w);
    return QObject::eventFilter(oggetto, evento);
}

// --- Building the area ---

QWidget* crea_controllo(StatoLuminoso& st, QWidget* genitore, const char* nome, Genere genere, const QString& accessibile,
                        std::function<QString()> riga_oltre = {})
{
    const QString n = QLatin1String(nome);
    QWidget* w = nullptr;
    if (genere == Genere::spunta) {
        w = new QCheckBox(genitore);
        st.controlli.insert(n, w);
    } else if (genere == Genere::elenco) {
        auto* box = new QComboBox(genitore);
        box->setEditable(true);
        // Wide enough for most entries at any width of the area; the open list shows every entry whole.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(caratteri_elenco);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        w = box;
    } else {
        auto* box = new QLineEdit(genitore);
        box->setMaximumWidth(larghezza_numero);
        FiltroSoloCifre::installa(*box);
        st.controlli.insert(n, box);
        // A drop or an assistive tool sets a text the filter never sees: the store reads it as every whole number.
        st.finestra->aggiungi_casella_intera(*box, accessibile, std::move(riga_oltre));
        w = box;
    }
    w->setObjectName(n);
    w->setAccessibleName(accessibile);
    w->installEventFilter(&st);
    return w;
}

void riempi_elenchi(StatoLuminoso& st, db::Archivio& archivio)
{
    for (int i = 0; i < numero_elenchi_segnale; ++i) {
        const ElencoSegnale& r = elenchi_segnale[i];
        const QString tabella = QLatin1String(r.tabella);
        auto righe = archivio.interroga(QStringLiteral("SELECT id_%1, %1 FROM %1 ORDER BY id_%1").arg(tabella));
        for (int lato = 0; lato < 2; ++lato) {
            Elenco* e = st.elenco(QLatin1String(r.caselle[lato]));
            e->regola = &r;
            e->lato = lato;
            e->nome_codice = QLatin1String(r.codici[lato]);
            if (!righe) continue;
            for (const auto& riga : *righe) {
                const int id = static_cast<int>(riga.valore(0).toLongLong());
                if (offerto(r, id)) e->box->addItem(riga.valore(1).toString(), id);
            }
            e->box->setCurrentIndex(-1);
        }
    }
}

QRadioButton* opzione(QWidget* genitore, const char* nome, const char* testo)
{
    auto* b = new QRadioButton(QString::fromUtf8(testo), genitore);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Side by side: the SCMT settings over the opening delay at the left, the lines at the right. One under the
// other, as a column reads: SCMT, the lines, the delay. Tab follows the parts as they read.
void disponi_colonne(StatoLuminoso& st, bool affiancate)
{
    QGridLayout& g = *st.colonne;
    for (QWidget* w : {st.scmt, st.linee, st.ritardo}) g.removeWidget(w);
    for (int i = 0; i < 4; ++i) g.setRowStretch(i, 0);
    std::vector<QWidget*> ordine;
    if (affiancate) {
        g.addWidget(st.scmt, 0, 0);
        g.addWidget(st.ritardo, 1, 0);
        g.addWidget(st.linee, 0, 1, 3, 1);
        g.setRowStretch(2, 1);
        g.setColumnStretch(1, 1);
        ordine = {st.scmt, st.ritardo, st.linee};
    } else {
        g.addWidget(st.scmt, 0, 0);
        g.addWidget(st.linee, 1, 0);
        g.addWidget(st.ritardo, 2, 0);
        // The height the area takes is the lines' need at its width (wrapped captions): it goes to them.
        g.setRowStretch(1, 1);
        g.setColumnStretch(1, 0);
        ordine = {st.scmt, st.linee, st.ritardo};
    }
    // Beside the lines the settings keep the width of the SCMT frame: the texts wrap within it.
    const int larghezza = affiancate ? std::max(st.scmt->sizeHint().width(), st.ritardo->minimumSizeHint().width()) : QWIDGETSIZE_MAX;
    st.scmt->setMaximumWidth(larghezza);
    st.ritardo->setMaximumWidth(larghezza);
    // The area shows its parts whole: the window scrolls, where it must, round it.
    if (auto* area = qobject_cast<QScrollArea*>(st.area); area && area->widget()) {
        QWidget& parti = *area->widget();
        parti.layout()->activate();
        // As narrow as its parts allow (a list as wide as its least contents), and as tall as they then need.
        const int larghezza_parti = parti.minimumSizeHint().width();
        const int altezza_parti = parti.hasHeightForWidth() ? parti.heightForWidth(larghezza_parti) : parti.sizeHint().height();
        area->setMinimumSize(QSize(larghezza_parti, std::max(altezza_parti, parti.sizeHint().height())) + QSize(2, 2) * area->frameWidth());
    }
    if (st.finestra) tab_nell_ordine(*st.finestra, {ordine[0], ordine[1], ordine[2]});
}

void costruisci(FinestraEditore& f, const std::shared_ptr<StatoLuminoso>& st)
{
    st->finestra = &f;
    // The area scrolls: its two columns are taller than a laptop's screen beside the preview.
    auto* scorrimento = new QScrollArea(&f);
    scorrimento->setObjectName(QStringLiteral("area_segnale"));
    scorrimento->setAccessibleName(QStringLiteral("Segnale"));
    scorrimento->setWidgetResizable(true);
    scorrimento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    segui_il_fuoco(*scorrimento);
    // Where the screen is too short for the signal beside the views, only the signal scrolls: the preview, the
    // position, the steps and the commands stay in sight.
    marca_regione_campi(*scorrimento, altezza_minima_segnale);
    st->area = scorrimento;
    auto* contenuto = new QWidget(scorrimento);
    // Two columns side by side, so that the signal stands whole beside the views on a laptop's screen: the
    // settings of the whole position (SCMT, the opening delay) at the left, the lines of the two signals at the right.
    st->colonne = new QGridLayout(contenuto);
    st->colonne->setContentsMargins(4, 4, 4, 4);
    st->linee = new QWidget(contenuto);
    st->linee->setObjectName(QStringLiteral("righe_segnale"));
    st->ritardo = new QWidget(contenuto);
    st->ritardo->setObjectName(QStringLiteral("ritardo_segnale"));
    auto* sotto_ritardo = new QVBoxLayout(st->ritardo);
    sotto_ritardo->setContentsMargins(0, 0, 0, 0);
    auto* griglia = new QGridLayout(st->linee);
    griglia->setContentsMargins(0, 0, 0, 0);
    griglia->setVerticalSpacing(2);
    griglia->setColumnMinimumWidth(1, larghezza_etichette);
    griglia->setColumnStretch(1, 1);

    // The SCMT settings of the whole position.
    auto* frame5 = new QGroupBox(QStringLiteral("Impostazioni SCMT"), contenuto);
    frame5->setObjectName(QStringLiteral("Frame5"));
    auto* scmt = new QGridLayout(frame5);
    const char* testi_scmt[3] = {"Segnale non attrezzato SCMT", "Segnale con INFILL", "Approccio a velocità ridotta"};
    for (int i = 0; i < 3; ++i) {
        st->check1[i] = new QCheckBox(QString::fromUtf8(testi_scmt[i]), frame5);
        st->check1[i]->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        st->controlli.insert(st->check1[i]->objectName(), st->check1[i]);
        scmt->addWidget(st->check1[i], i, 0, 1, 2);
        QObject::connect(st->check1[i], &QCheckBox::clicked, st.get(), [s = st.get()] {
            s->text1->setEnabled(s->check1[2]->isChecked());
            if (!s->check1[2]->isChecked()) s->text1->clear();
        });
    }
    st->text1 = new QLineEdit(frame5);
    st->text1->setObjectName(QStringLiteral("Text1"));
    st->text1->setMaximumWidth(larghezza_numero);
    st->controlli.insert(QStringLiteral("Text1"), st->text1);
    auto* label8 = new QLabel(QStringLiteral("Distanza dal segnale in metri "), frame5);
    label8->setObjectName(QStringLiteral("Label8"));
    label8->setBuddy(st->text1);
    // The distance under its caption: the column stays as narrow as its check boxes.
    scmt->addWidget(label8, 3, 0, 1, 2);
    scmt->addWidget(st->text1, 4, 0);
    st->scmt = frame5;

    // The opening delay of the position, which belongs to the left signal; made before the lines, so that Tab
    // reaches it as the column it stands in reads.
    auto* frame1 = new QGroupBox(st->ritardo);
    frame1->setObjectName(QStringLiteral("Frame1"));
    // No name of its own: the caption of its box, read as the focus enters the frame, begins with the same words,
    // and a screen reader would say them twice.
    auto* ritardo = new QGridLayout(frame1);
    // A delay beyond any number is refused by the delay's own bound, which the store would tell for a smaller one.
    auto* box = static_cast<QLineEdit*>(crea_controllo(*st, frame1, "ritardo_sg", Genere::casella, QStringLiteral("Ritardo apertura segnale"),
                                                       [st = st.get()] { return segnali::riga_ritardo_massimo(leggi(*st)); }));
    auto* lab_ritardo = new QLabel(QStringLiteral("Ritardo apertura segnale. Inserire un valore in secondi, se=0 nessun ritardo"), frame1);
    lab_ritardo->setObjectName(QStringLiteral("Lab_ritardo_sg"));
    lab_ritardo->setWordWrap(true);
    lab_ritardo->setBuddy(box);
    box->setAccessibleName({});
    st->opzioni[0] = opzione(frame1, "Option1", "Distanza di attivazione 700 metri");
    st->opzioni[1] = opzione(frame1, "Option2", "Distanza di attivazione 300 metri");
    st->opzioni[2] = opzione(frame1, "Option3", "nessu ritardo");
    ritardo->addWidget(lab_ritardo, 0, 0, 1, 2);
    ritardo->addWidget(box, 1, 0);
    ritardo->addWidget(st->opzioni[1], 2, 0, 1, 2);
    ritardo->addWidget(st->opzioni[0], 3, 0, 1, 2);
    ritardo->addWidget(st->opzioni[2], 4, 0, 1, 2);
    for (auto* o : st->opzioni) st->controlli.insert(o->objectName(), o);
    sotto_ritardo->addWidget(frame1);
    st->label7 = new QLabel(QStringLiteral("Il segnale sx è sempre visualizzato a via impedita se si imposta il ritardo di apertura"), st->ritardo);
    st->label7->setObjectName(QStringLiteral("Label7"));
    st->label7->setWordWrap(true);
    sotto_ritardo->addWidget(st->label7);
    sotto_ritardo->addStretch(1);

    auto* label1 = new QLabel(QStringLiteral("SEGNALE SX"), st->linee);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(QStringLiteral("SEGNALE DX"), st->linee);
    label2->setObjectName(QStringLiteral("Label2"));
    griglia->addWidget(label1, 0, 0);
    griglia->addWidget(label2, 0, 2);

    int r = 1;
    for (int i = 0; i < numero_righe_segnale; ++i, ++r) {
        const RigaSegnale& riga = righe_segnale[i];
        const QString testo = QString::fromUtf8(riga.testo);
        auto* etichetta = new QLabel(testo, st->linee);
        etichetta->setObjectName(QLatin1String(riga.etichetta));
        etichetta->setAlignment(Qt::AlignCenter);
        etichetta->setWordWrap(true);
        // The lines its caption takes in the narrowest column: a nested grid does not ask a wrapped text again.
        etichetta->setMinimumHeight(etichetta->heightForWidth(larghezza_etichette));
        griglia->addWidget(etichetta, r, 1);
        const char* nomi[2] = {riga.sx, riga.dx};
        for (int lato = 0; lato < 2; ++lato) {
            if (!nomi[lato]) continue;
            const QString lato_testo = lato == 0 ? QStringLiteral(" sx") : QStringLiteral(" dx");
            if (riga.genere == Genere::progressiva) {
                // The kilometre box and the metre box side by side.
                auto* coppia = new QWidget(st->linee);
                auto* h = new QHBoxLayout(coppia);
                h->setContentsMargins(0, 0, 0, 0);
                h->addWidget(crea_controllo(*st, coppia, nomi[lato], Genere::casella, testo + QStringLiteral(" Km") + lato_testo));
                h->addWidget(crea_controllo(*st, coppia, lato == 0 ? "prog_m_sg_sx" : "prog_m_sg_dx", Genere::casella,
                                            testo + QStringLiteral(" metri") + lato_testo));
                griglia->addWidget(coppia, r, lato * 2);
                continue;
            }
            QWidget* w = crea_controllo(*st, st->linee, nomi[lato], riga.genere, testo + lato_testo);
            if (riga.genere == Genere::elenco) st->elenchi.push_back(Elenco{.box = static_cast<QComboBox*>(w)});
            griglia->addWidget(w, r, lato * 2);
        }
    }
    griglia->setRowStretch(r, 1);
    disponi_colonne(*st, true);

    scorrimento->setWidget(contenuto);
    for (int i = 0; i < numero_suggerimenti; ++i)
        if (QWidget* w = st->area->findChild<QWidget*>(QLatin1String(suggerimenti[i].casella)))
            w->setToolTip(QString::fromUtf8(suggerimenti[i].testo));

    riempi_elenchi(*st, f.contesto().archivio);
    if (auto t = segnali::leggi_elenchi(f.contesto().archivio)) st->testi_elenchi = *t;

    for (auto& e : st->elenchi)
        QObject::connect(e.box, &QComboBox::activated, st.get(), [s = st.get(), box = e.box] {
            if (Elenco* scelto = s->elenco(box)) accoppia(*s, *scelto);
        });
    QObject::connect(box, &QLineEdit::textChanged, st.get(), [s = st.get()] { regola_ritardo(*s); });
    for (int i = 0; i < numero_regole_lunghezza; ++i)
        if (regole_lunghezza[i].a_ogni_cambio)
            for (const char* c : regole_lunghezza[i].caselle) {
                QLineEdit* b = st->casella(QLatin1String(c));
                QObject::connect(b, &QLineEdit::textChanged, st.get(),
                                 [s = st.get(), b, r = &regole_lunghezza[i]] { limita_lunghezza(*s, b, *r); });
            }
    st->opzioni[0]->setChecked(true);
    // The two columns show whole beside the views; the window scrolls only where the screen is too small.
    scorrimento->setMinimumSize(contenuto->sizeHint() + QSize(2, 2) * scorrimento->frameWidth());
    f.zona_propria()->addWidget(st->area, 0, 0, 1, 2);
}

// --- Reading and writing the signal ---

base::Risultato<std::optional<db::Riga>> cerca(FinestraEditore& f, StatoLuminoso& st)
{
    using R = base::Risultato<std::optional<db::Riga>>;
    auto& c = f.contesto();
    auto letto = segnali::leggi_segnale(c.archivio, c.stato.idtreno, base::val(f.casella(QStringLiteral("posizione_oggetto"))->text()));
    if (!letto) return R::errore(letto.messaggio());
    if (!*letto) return std::optional<db::Riga>{};
    st.letto = **letto;
    static const auto nomi = std::make_shared<const std::vector<QString>>(std::vector<QString>{QStringLiteral("id_sg"), QStringLiteral("posizione_sg")});
    return std::optional<db::Riga>{db::Riga(nomi, {QVariant(static_cast<qint64>(st.letto.id)), QVariant(st.letto.posizione)})};
}

EsitoRiga scrivi_segnale(FinestraEditore& f, StatoLuminoso& st, OperazioneRiga op, const QString& risposta)
{
    auto& c = f.contesto();
    QLineEdit* posizione = f.casella(QStringLiteral("posizione_oggetto"));
    QLineEdit* id = f.casella(QStringLiteral("id_oggetto"));
    auto errore = [&](const QString& m) {
        c.dialoghi.messaggio(m, QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return EsitoRiga{};
    };
    if (op == OperazioneRiga::elimina) {
        const auto e = segnali::elimina_segnale(c.archivio, c.stato.idtreno, static_cast<std::int64_t>(base::val(id->text())),
                                                base::val(st.posizione_caricata), f.riga_letta());
        return e ? EsitoRiga{true, base::val(st.posizione_caricata), 0} : errore(e.messaggio);
    }
    // The box being edited has been left, and its checks run, by the frame before the command.
    const bool copia = op == OperazioneRiga::copia;
    if (!f.caselle_accettate(!copia)) return {};
    const QString prima = posizione->text();
    TestiCaselle t = leggi(st);
    if (copia) t.insert(QStringLiteral("posizione_sg"), risposta);
    // A copy is a stored signal like a saved one: the SCMT distance holds for it too.
    const segnali::EsitoControllo esito = segnali::controlla_segnale(t, true);
    t.remove(QStringLiteral("posizione_sg"));
    t.remove(QStringLiteral("id_sg"));
    scrivi(st, t);
    using Rif = segnali::EsitoControllo::Rifiuto;
    if (!esito) {
        const auto icona = esito.rifiuto == Rif::distanza_scmt ? base::IconaMessaggio::nessuna : base::IconaMessaggio::avviso;
        c.dialoghi.messaggio(esito.messaggio, QStringLiteral("Editor"), icona);
        if (QWidget* w = st.controlli.value(esito.fuoco)) w->setFocus();
        return {};
    }
    // A copy lands on the nearest multiple of 50, an exact half to the even one.
    const double p = copia ? base::arrotonda(base::numero_digitato(risposta).value_or(0) / 50) * 50 : base::val(prima);
    if (op != OperazioneRiga::modifica || prima != st.posizione_caricata) {
        const auto occupata = segnali::posizione_occupata(c.archivio, c.stato.idtreno, p);
        if (!occupata) return errore(occupata.messaggio());
        if (*occupata) {
            c.dialoghi.messaggio(QStringLiteral("La posizione del segnale non può essere accettata !"), QStringLiteral("Inserimento dati"),
                                 base::IconaMessaggio::critico);
            if (!copia) {
                posizione->clear();
                posizione->setFocus();
            }
            return {};
        }
    }
    t.insert(QStringLiteral("posizione_sg"), base::testo_numero(p));
    t.insert(QStringLiteral("id_sg"), id->text());
    segnali::SegnaleLuminoso s = segnali::segnale_da_caselle(t);
    if (op == OperazioneRiga::modifica) {
        const auto e = segnali::modifica_segnale(c.archivio, c.stato.idtreno, base::val(st.posizione_caricata), s, f.riga_letta());
        if (!e) return errore(e.messaggio);
        st.posizione_caricata = prima;
        return {true, p, s.id};
    }
    const auto nuovo = segnali::inserisci_segnale(c.archivio, c.stato.idtreno, s);
    if (!nuovo) return errore(nuovo.messaggio());
    // After a copy the box shows again the position it showed.
    if (!copia) st.posizione_caricata = prima;
    return {true, p, *nuovo};
}

}  // namespace

DescrittoreEditore descrittore_segnali_luminosi()
{
    auto st = std::make_shared<StatoLuminoso>();
    DescrittoreEditore d;
    d.codice = segnali::codice_segnale_luminoso;
    d.barra.comandi_nascosti = true;  // the bar carries only the switching entries
    d.collocazione.posizione_digitabile = true;  // the author may type another position before saving
    d.collocazione.posizione_libera = true;      // stored as typed; a copy, rounded, is compared neither with 0 nor the line
    d.titolo = d.intestazione = QStringLiteral("Segnali luminosi");
    d.disposizione = Disposizione::campi_a_sinistra;
    // The signal of a view x is Int((x + 16) / 50) * 50 and is viewed from 8 m before it.
    d.scarto_vista = 9;
    d.scarto_arrotondamento = 9;
    // The load draws from the scene the preview has prepared: sudden closings and consents keep their state.
    d.anteprima.prepara_al_caricamento = false;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione segnale");
    d.riga_posizione_vuota = QStringLiteral("- posizione segnale");
    d.archivio.tabella = QStringLiteral("segnali");
    d.archivio.chiave = QStringLiteral("id_sg");
    d.archivio.posizione = QStringLiteral("posizione_sg");
    d.archivio.filtra_codice = false;
    d.archivio.intestazioni = {QStringLiteral("id_sg"), QStringLiteral("Posizione  ")};
    d.archivio.caselle_come_colonne = true;
    d.domanda_elimina = QStringLiteral("Sei sicuro di voler eliminare questo segnale?");
    d.fuoco_nuovo = QStringLiteral("tipo_sx_sg");
    // The window's own controls live as long as it: the descriptor copy it keeps holds them.
    d.prepara = [st](FinestraEditore& f) { costruisci(f, st); };
    d.righe_proprie.cerca = [st](FinestraEditore& f) { return cerca(f, *st); };
    d.righe_proprie.scrivi = [st](FinestraEditore& f, OperazioneRiga op, const QString& risposta) {
        return scrivi_segnale(f, *st, op, risposta);
    };
    d.carica_riga = [st](FinestraEditore& f, const db::Riga&) {
        TestiCaselle t = segnali::caselle_da_segnale(st->letto, st->testi_elenchi);
        t.remove(QStringLiteral("posizione_sg"));
        t.remove(QStringLiteral("id_sg"));
        scrivi(*st, t);
        st->posizione_caricata = f.casella(QStringLiteral("posizione_oggetto"))->text();
    };
    d.dopo_pulisci = [st](FinestraEditore&) {
        if (!st->area) return;
        TestiCaselle t = segnali::caselle_vuote();
        t.remove(QStringLiteral("posizione_sg"));
        t.remove(QStringLiteral("id_sg"));
        scrivi(*st, t);
        st->posizione_caricata.clear();
    };
    // The boxes of a small range, and the lamp lists, refuse what the author leaves in them and keep the focus.
    for (int i = 0; i < numero_regole_codice; ++i) {
        const RegolaCodice& r = regole_codice[i];
        for (const char* c : r.caselle) {
            if (!c) continue;
            // The left type may stay empty: the store then reads it as 0.
            const bool tipo_sinistro = QLatin1String(c) == QLatin1String("tipo_sx_sg");
            d.controlli_uscita.push_back({.casella = QLatin1String(c),
                                          .se_vuota = tipo_sinistro ? QString() : zero,
                                          .errato = [m = r.massimo](FinestraEditore&, const QString& t) { return fuori_codici(t, m); },
                                          .messaggio = valori_ammessi(r),
                                          .titolo = QString::fromUtf8(r.titolo)});
        }
    }
    for (int i = 0; i < numero_elenchi_segnale; ++i) {
        const ElencoSegnale& e = elenchi_segnale[i];
        if (!e.trattiene) continue;
        for (int lato = 0; lato < 2; ++lato)
            d.controlli_uscita.push_back({.casella = QLatin1String(e.caselle[lato]),
                                          .se_vuota = {},
                                          .errato = [nome = QString::fromLatin1(e.caselle[lato])](FinestraEditore& f, const QString&) {
                                              auto* box = f.findChild<QComboBox*>(nome);
                                              return box && elenco_rifiutato(*box);
                                          },
                                          .messaggio = QString::fromUtf8(e.messaggi[lato]),
                                          .titolo = QStringLiteral("Editor"),
                                          .icona = base::IconaMessaggio::avviso,
                                          .svuota = false});
    }
    d.mostra_propri = [st](FinestraEditore&, bool visibili) {
        if (!st->area) return;
        st->area->setVisible(visibili);
    };
    // The parts side by side only where the window, so laid out, fits the room its screen gives it.
    d.disposizioni = {.quante = 2, .disponi = [st](FinestraEditore&, int i) { disponi_colonne(*st, i == 0); }};
    return d;
}

}  // namespace editors
