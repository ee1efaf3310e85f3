// The protection signal editor of level crossings (104): two sides on segnali_pl, a delay with its activation
// distance in one column, and the signal's SCMT settings in its row of segnali_uc.
#include "base/numeri.h"
#include "editors/frame/contesto.h"
#include "editors/frame/controlli_campo.h"
#include "editors/frame/finestra_editore.h"
#include "editors/level_crossings/colore_disco.h"
#include "editors/level_crossings/descrittori.h"
#include "editors/signals/modello/scmt_segnale.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace editors {
namespace {

// The delay's activation choices, as the buttons' ids.
enum class Attivazione : std::uint8_t {
    nessuna = 0,  // Option3: no delay
    a_700 = 1,    // Option1: stored as seconds / 1000, below 1
    a_300 = 2,    // Option2: stored as the seconds, 1 or more
};

constexpr double ritardo_massimo_700 = 980;
constexpr double ritardo_massimo_300 = 400;
constexpr int lato_passaggio_livello = segnali::lato_scmt_passaggio_livello;

const char* const nomi_scmt[3] = {"Segnale non attrezzato SCMT", "Segnale con INFILL", "Approccio a velocità ridotta"};

// The controls of the signal that are not boxes of the row: the delay's options, the SCMT group.
struct ControlliSegnale {
    QGroupBox* frame1 = nullptr;
    QButtonGroup* opzioni = nullptr;
    QRadioButton* option[3] = {};  // by Attivazione
    QLabel* label7 = nullptr;
    QGroupBox* frame5 = nullptr;
    QCheckBox* check1[3] = {};
    QLineEdit* text1 = nullptr;
    QLineEdit* ritardo = nullptr;

    Attivazione attivazione() const { return static_cast<Attivazione>(std::max(0, opzioni->checkedId())); }
    void scegli(Attivazione a) { option[static_cast<int>(a)]->setChecked(true); }
    // The settings as the boxes hold them; the distance counts only with its box ticked, a text that is no number as 0.
    segnali::ImpostazioniScmt scmt() const
    {
        const bool numero = base::is_numeric(text1->text());
        return {check1[0]->isChecked() ? 1 : 0, check1[1]->isChecked() ? 1 : 0, check1[2]->isChecked() ? 1 : 0,
                numero ? static_cast<int>(base::val(text1->text())) : 0};
    }
};
using Controlli = std::shared_ptr<ControlliSegnale>;

// Takes a box of the frame's grid out of whichever of the window's layouts holds it, to stand in a group of its own.
bool togli_da(QLayout* layout, QWidget* w)
{
    if (!layout) return false;
    if (layout->indexOf(w) >= 0) {
        layout->removeWidget(w);
        return true;
    }
    for (int i = 0; i < layout->count(); ++i)
        if (togli_da(layout->itemAt(i)->layout(), w)) return true;
    return false;
}

QLineEdit* box(const FinestraEditore& f, const char* nome) { return f.casella(QLatin1String(nome)); }
double numero(const FinestraEditore& f, const char* nome) { return base::val(box(f, nome)->text()); }

// The rules the delay box keeps on every change of its text, typed or set by the window.
void segui_ritardo(const Controlli& c)
{
    if (c->ritardo->text().isEmpty()) return c->ritardo->setText(QStringLiteral("0"));  // runs this again
    const double n = base::val(c->ritardo->text());
    if (n == 0) {
        c->scegli(Attivazione::nessuna);
    } else if (c->attivazione() == Attivazione::nessuna) {
        c->scegli(Attivazione::a_300);
    }
    c->option[1]->setEnabled(n > 0);
    c->option[2]->setEnabled(n > 0);
    // The warning stands only beside the signal's boxes.
    c->label7->setVisible(n > 0 && !c->frame1->isHidden());
}

void segui_approccio(const Controlli& c)
{
    const bool approccio = c->check1[2]->isChecked();
    c->text1->setEnabled(approccio);
    if (!approccio) c->text1->clear();
}

void prepara(FinestraEditore& f, const Controlli& c)
{
    c->ritardo = box(f, "ritardo_sg");
    auto* zona = f.zona_propria();

    c->frame1 = new QGroupBox(&f);
    c->frame1->setObjectName(QStringLiteral("Frame1"));
    auto* colonna = new QVBoxLayout(c->frame1);
    // The delay box and its caption stand inside the frame of its options.
    if (QLabel* label8 = f.findChild<QLabel*>(QStringLiteral("Label8"))) {
        togli_da(f.corpo(), label8);
        label8->setWordWrap(true);
        colonna->addWidget(label8);
    }
    togli_da(f.corpo(), c->ritardo);
    colonna->addWidget(c->ritardo);
    c->opzioni = new QButtonGroup(c->frame1);
    const char* nomi[3] = {"Option3", "Option1", "Option2"};
    const char* testi[3] = {"nessu ritardo", "Distanza di attivazione 700 metri", "Distanza di attivazione 300 metri"};
    for (int i = 0; i < 3; ++i) {
        c->option[i] = new QRadioButton(QLatin1String(testi[i]), c->frame1);
        c->option[i]->setObjectName(QLatin1String(nomi[i]));
        c->opzioni->addButton(c->option[i], i);
        colonna->addWidget(c->option[i]);
    }
    c->scegli(Attivazione::a_700);
    zona->addWidget(c->frame1, 0, 0);

    c->label7 = new QLabel(QStringLiteral("Il segnale sx è sempre visualizzato a via impedita se si imposta il ritardo di apertura"), &f);
    c->label7->setObjectName(QStringLiteral("Label7"));
    c->label7->setWordWrap(true);
    zona->addWidget(c->label7, 1, 0, 1, 2);

    c->frame5 = new QGroupBox(QStringLiteral("Impostazioni SCMT"), &f);
    c->frame5->setObjectName(QStringLiteral("Frame5"));
    auto* scmt = new QVBoxLayout(c->frame5);
    for (int i = 0; i < 3; ++i) {
        c->check1[i] = new QCheckBox(QString::fromUtf8(nomi_scmt[i]), c->frame5);
        // One control array: the name, with the index beside it.
        c->check1[i]->setObjectName(QStringLiteral("Check1"));
        c->check1[i]->setProperty("Index", i);
        scmt->addWidget(c->check1[i]);
        QObject::connect(c->check1[i], &QCheckBox::toggled, c->frame5, [c] { segui_approccio(c); });
    }
    c->text1 = new QLineEdit(c->frame5);
    c->text1->setObjectName(QStringLiteral("Text1"));
    c->text1->setToolTip(QStringLiteral(" Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)"));
    auto* label9 = new QLabel(QStringLiteral("Distanza dal segnale in metri"), c->frame5);
    label9->setObjectName(QStringLiteral("Label9"));
    label9->setBuddy(c->text1);
    // A drop or an assistive tool sets a text the store would read as some other number: the frame reads it first.
    f.aggiungi_casella_intera(*c->text1, label9->text());
    scmt->addWidget(label9);
    scmt->addWidget(c->text1);
    zona->addWidget(c->frame5, 0, 1);

    QObject::connect(c->ritardo, &QLineEdit::textChanged, c->frame1, [c] { segui_ritardo(c); });
    segui_approccio(c);
}

void pulisci(const Controlli& c)
{
    for (auto* check : c->check1) check->setChecked(false);
    c->text1->clear();
    c->text1->setEnabled(false);
}

void mostra(const Controlli& c, bool visibili)
{
    c->frame1->setVisible(visibili);
    c->frame5->setVisible(visibili);
    segui_ritardo(c);
}

void carica(FinestraEditore& f, const Controlli& c, const db::Riga& r)
{
    // The delay shows in seconds; the stored form tells the activation distance.
    const double d = r.numero(u"ritardo_sg");
    if (d == 0) {
        c->ritardo->setText(QStringLiteral("0"));
        c->scegli(Attivazione::a_700);
        c->scegli(Attivazione::nessuna);
    } else if (d < 1) {
        c->ritardo->setText(base::testo_numero(base::arrotonda(d * 1000)));
        c->scegli(Attivazione::a_700);
    } else {
        c->ritardo->setText(base::testo_numero(d));
        c->scegli(Attivazione::a_300);
    }
    segui_ritardo(c);
    auto scmt = segnali::leggi_scmt(f.contesto().archivio, f.contesto().stato.idtreno, r.numero(u"posizione_sg"), lato_passaggio_livello);
    if (!scmt || !*scmt) return;  // no settings: the boxes keep what they hold
    const auto& s = **scmt;
    c->check1[0]->setChecked(s.non_attrezzato != 0);
    c->check1[1]->setChecked(s.infill != 0);
    c->check1[2]->setChecked(s.approccio != 0);
    c->text1->setText(QString::number(s.distanza));
}

// The checks with a message box of their own, before the list of invalid fields.
bool controlli_propri(FinestraEditore& f, const Controlli& c, OperazioneRiga operazione)
{
    auto& dialoghi = f.contesto().dialoghi;
    if (operazione != OperazioneRiga::copia && c->check1[2]->isChecked()) {
        if (!segnali::distanza_scmt_ammessa(base::val(c->text1->text()))) {
            dialoghi.messaggio(segnali::messaggio_distanza_scmt());
            c->text1->clear();
            c->text1->setFocus();
            return false;
        }
    }
    if (numero(f, "tipo_sx_sg") == 0 && numero(f, "tipo_dx_sg") == 0) {
        dialoghi.messaggio(QStringLiteral("Almeno un segnale deve essere presente"), QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        box(f, "tipo_sx_sg")->clear();
        box(f, "tipo_sx_sg")->setFocus();
        return false;
    }
    // An absent side needs no colour: its id reads "no lamp", stored as 0.
    for (auto [tipo, codice] : {std::pair{"tipo_sx_sg", "Combocodice_colore_sx_1"}, std::pair{"tipo_dx_sg", "Combocodice_colore_dx_1"}})
        if (numero(f, tipo) == 0)
            if (auto* lista = f.findChild<QComboBox*>(QLatin1String(codice))) lista->setEditText(QStringLiteral("8"));
    return true;
}

std::vector<ControlloCampo> controlli_campi(const Controlli& c)
{
    const auto attivazione = [c](Attivazione a) { return c->attivazione() == a; };
    const std::vector<OperazioneRiga> salva_modifica{OperazioneRiga::salva, OperazioneRiga::modifica};
    const std::vector<OperazioneRiga> copia{OperazioneRiga::copia};
    return {
        // The types are 0, 1 and 2: a 3 stored by an import or older data, which no leaving of the box has refused,
        // is refused here, under the window's own wording of the line.
        {[](const ValoriCampi& v) { return v.numero(QStringLiteral("tipo_sx_sg")) > 2; },
         QStringLiteral("- tipo di segnale (valori ammessi 0,1,2,3)")},
        {[](const ValoriCampi& v) {
             return v.numero(QStringLiteral("tipo_sx_sg")) != 0 && v.numero(QStringLiteral("Combocodice_colore_sx_1")) == -1;
         },
         QStringLiteral("- colore disco 1 sx")},
        {[](const ValoriCampi& v) {
             return v.numero(QStringLiteral("tipo_dx_sg")) != 0 && v.numero(QStringLiteral("Combocodice_colore_dx_1")) == -1;
         },
         QStringLiteral("- colore disco 1 dx")},
        {[attivazione](const ValoriCampi& v) {
             return attivazione(Attivazione::a_700) && v.numero(QStringLiteral("ritardo_sg")) > ritardo_massimo_700;
         },
         QStringLiteral("- ritardo segnale (massimo 980s con attivazione a 700 metri)"), salva_modifica},
        {[attivazione](const ValoriCampi& v) {
             return attivazione(Attivazione::a_300) && v.numero(QStringLiteral("ritardo_sg")) > ritardo_massimo_300;
         },
         QStringLiteral("- ritardo segnale (massimo 400s con attivazione a 300 metri)"), salva_modifica},
        {[attivazione](const ValoriCampi& v) {
             return attivazione(Attivazione::a_700) && v.numero(QStringLiteral("ritardo_sg")) > ritardo_massimo_700;
         },
         QStringLiteral("- ritardo segnale"), copia},
        {[attivazione](const ValoriCampi& v) {
             const double n = v.numero(QStringLiteral("ritardo_sg"));
             return !attivazione(Attivazione::a_700) && (n == 1 || n > ritardo_massimo_300);
         },
         QStringLiteral("- ritardo segnale (valori ammessi da 2 a 400)"), copia},
        // Stored in thousandths at 700 m and read as a fraction below 1 s: only whole seconds keep their meaning.
        {[](const ValoriCampi& v) {
             const double n = base::numero_da_casella(v.testo(QStringLiteral("ritardo_sg")));
             return n != std::floor(n);
         },
         QStringLiteral("- ritardo segnale (solo secondi interi)")},
        {[](const ValoriCampi& v) { return v.numero(QStringLiteral("pl_prot_sx")) > 4; },
         QStringLiteral("- passaggi a livello protetti (valori ammessi 0,1,2,3,4)")},
    };
}

// The parts of an absent side are 0; the delay is stored in the form its activation distance tells.
void valori_riga(const FinestraEditore& f, const Controlli& c, const QStringList& colonne, std::vector<QVariant>& valori)
{
    const auto metti = [&](const char* colonna, QVariant v) {
        const auto i = colonne.indexOf(QLatin1String(colonna));
        if (i >= 0) valori[static_cast<std::size_t>(i)] = std::move(v);
    };
    if (numero(f, "tipo_sx_sg") == 0) {
        for (const char* colonna : {"disco1_sx_sg", "tavole_sx_sg", "ritardo_sg"}) metti(colonna, 0);
    } else {
        const double ritardo = base::val(c->ritardo->text());
        if (ritardo == 0) metti("ritardo_sg", 0);
        else if (c->attivazione() == Attivazione::a_700) metti("ritardo_sg", ritardo / 1000);
        else metti("ritardo_sg", valore_numerico(ritardo));
    }
    if (numero(f, "tipo_dx_sg") == 0)
        for (const char* colonna : {"disco1_dx_sg", "tavole_dx_sg"}) metti(colonna, 0);
}

// The signal's SCMT row follows the signal: added with it, moved with it, removed with it.
base::Esito righe_scmt_compagne(FinestraEditore& f, const Controlli& c, const EventoRiga& e)
{
    auto& archivio = f.contesto().archivio;
    const std::int64_t treno = f.contesto().stato.idtreno;
    const segnali::ImpostazioniScmt scmt = c->scmt();
    switch (e.operazione) {
    case OperazioneRiga::salva:
    case OperazioneRiga::copia:
        return scmt.richieste() ? segnali::scrivi_scmt(archivio, treno, e.posizione, lato_passaggio_livello, scmt) : base::Esito::ok();
    case OperazioneRiga::elimina:
        // The loaded signal's own row, whatever the boxes or the position box show now.
        return segnali::elimina_scmt(archivio, treno, e.posizione, lato_passaggio_livello);
    case OperazioneRiga::modifica:
    case OperazioneRiga::sposta:
        break;
    }
    if (auto esito = segnali::sposta_scmt(archivio, treno, e.posizione_precedente, e.posizione, lato_passaggio_livello); !esito)
        return esito;
    // Cleared settings keep the row, with zeros.
    if (scmt.richieste()) return segnali::scrivi_scmt(archivio, treno, e.posizione, lato_passaggio_livello, scmt);
    return segnali::azzera_scmt(archivio, treno, e.posizione, lato_passaggio_livello);
}

// The prompt of a refused box: its allowed values, each on a line of its own (a carriage return alone).
QString valori_ammessi(std::initializer_list<const char*> righe)
{
    QString t = QStringLiteral("I valori ammessi sono:");
    for (const char* r : righe) t += QLatin1Char('\r') + QString::fromUtf8(r);
    return t;
}

// The checks of single boxes as the author leaves them; the save's checks come again at the save.
std::vector<ControlloUscita> controlli_uscita()
{
    const QString tipo = QStringLiteral("Inserimento tipo segnale");
    const QString tavole = QStringLiteral("Inserimento tavole distanziometriche");
    const QString righe_tavole = valori_ammessi({"- 0 assente", "- 1 tavole distanziometriche", "- 2 tavole non distanziometriche"});
    std::vector<ControlloUscita> c = {
        uscita_fuori_elenco(QStringLiteral("tipo_sx_sg"), {0, 1, 2}, valori_ammessi({"- 0 nessun segnale", "- 1 avviso", "- 2 prima categoria"}),
                            tipo),
        uscita_oltre(QStringLiteral("tipo_dx_sg"), 2, valori_ammessi({"- 0 assente", "- 1 avviso", "- 2 prima categoria"}), tipo),
        uscita_oltre(QStringLiteral("tavole_sx_sg"), 2, righe_tavole, tavole),
        uscita_oltre(QStringLiteral("tavole_dx_sg"), 2, righe_tavole, tavole),
        uscita_oltre(QStringLiteral("pl_prot_sx"), 4,
                     valori_ammessi({"- 0 scritta PL assente", "- 1 scritta PL", "- 2 scritta PL2", "- 3 scritta PL3", "- 4 scritta PL4"}),
                     QStringLiteral("Inserimento scritta PL")),
        // Leaving the delay empty writes "0"; nothing is refused.
        {.casella = QStringLiteral("ritardo_sg")},
    };
    // An empty left type stays empty: the save judges it.
    c[0].se_vuota.clear();
    for (auto [lista, lato] : {std::pair{"Combo_colore_sx_1", "sx"}, std::pair{"Combo_colore_dx_1", "dx"}}) {
        // A text of the author's own names no colour; an empty one passes for the save to judge.
        c.push_back({.casella = QLatin1String(lista),
                     .se_vuota = {},
                     .errato = [codice = QStringLiteral("Combocodice") + QLatin1String(lista).mid(5)](FinestraEditore& f, const QString&) {
                         auto* l = f.findChild<QComboBox*>(codice);
                         return l && l->currentText() == QLatin1String("-1");
                     },
                     .messaggio = QStringLiteral("Inserire o selezionare un colore valido per il disco 1 ") + QLatin1String(lato),
                     .titolo = QStringLiteral("Editor"),
                     .icona = base::IconaMessaggio::avviso,
                     .svuota = false});
    }
    return c;
}

CampoEditore casella(const char* nome, const char* etichetta, const char* nome_etichetta, const char* suggerimento = "")
{
    CampoEditore c{QLatin1String(nome), QString::fromUtf8(etichetta), QString::fromUtf8(suggerimento), {}};
    c.nome_etichetta = QLatin1String(nome_etichetta);
    return c;
}

CampoEditore colore(const char* nome, const char* codice, const char* colonna, bool destra)
{
    CampoEditore c{QLatin1String(nome), destra ? QStringLiteral("Disco 1 dx") : QStringLiteral("Disco 1"), {}, QStringLiteral("-1")};
    c.nome_etichetta = QStringLiteral("Lab_disco_1");
    c.colonna = QLatin1String(colonna);
    c.numero = false;
    c.affianca = destra;
    c.proprio = [codice = QLatin1String(codice)](QWidget* genitore, const CampoEditore& campo, db::Archivio& archivio) {
        return std::make_unique<CoppiaColoreDisco>(genitore, campo, archivio, codice);
    };
    return c;
}

}  // namespace

DescrittoreEditore descrittore_segnale_pl()
{
    auto c = std::make_shared<ControlliSegnale>();
    DescrittoreEditore d;
    d.codice = 104;
    d.collocazione.posizione_digitabile = true;  // the author may type another position before saving
    d.intestazione = QStringLiteral("Segnali per passaggi a livello");
    d.scarto_vista = d.scarto_arrotondamento = 10;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione segnale");
    d.riga_posizione_vuota = QStringLiteral("- posizione segnale");
    d.archivio.tabella = QStringLiteral("segnali_pl");
    d.archivio.chiave = QStringLiteral("id_sg");
    d.archivio.posizione = QStringLiteral("posizione_sg");
    d.archivio.filtra_codice = false;
    d.archivio.intestazioni = {QStringLiteral("id_sg"), QStringLiteral("Posizione  ")};
    d.archivio.caselle_come_colonne = true;
    d.anteprima.prepara_al_caricamento = false;
    d.intestazioni_campi = {{QStringLiteral("Label1"), QStringLiteral("SEGNALE SX")}, {QStringLiteral("Label2"), QStringLiteral("SEGNALE DX")}};

    const char* tipo = "0=assente, 1=avviso, 2=protezione";
    const char* tavole = "0=no tav, 1=tav distanz, 2=tav non distanz";
    d.campi = {
        casella("tipo_sx_sg", "Tipo di segnale", "Lab_tipo_sg", tipo),
        casella("tipo_dx_sg", "Tipo di segnale dx", "Lab_tipo_dx_sg", tipo),
        colore("Combo_colore_sx_1", "Combocodice_colore_sx_1", "disco1_sx_sg", false),
        colore("Combo_colore_dx_1", "Combocodice_colore_dx_1", "disco1_dx_sg", true),
        casella("tavole_sx_sg", "tavole di orientamento", "Lab_tavole_sg", tavole),
        casella("tavole_dx_sg", "tavole di orientamento dx", "Lab_tavole_dx_sg", tavole),
        casella("pl_prot_sx", "Passaggi a livello protetti", "Lab_pl_prot", " 1 2 3 oppure 4"),
        casella("ritardo_sg", "Ritardo apertura segnale. Inserire un valore in secondi, se=0 nessun ritardo", "Label8"),
    };
    d.campi[1].affianca = d.campi[5].affianca = true;
    // The left boxes share their captions with the right ones, which a screen reader hears with "dx".
    for (const auto& [campo, nome] : {std::pair{0, "Tipo di segnale sx"}, {2, "Disco 1 sx"}, {4, "tavole di orientamento sx"}})
        d.campi[std::size_t(campo)].nome_accessibile = QLatin1String(nome);
    // Letters can be typed into the right type: the checks read its number, a whole one as every type's.
    d.campi[1].filtro = FiltroTasti::nessuno;
    d.campi[1].intero = true;
    d.campi[6].colonna = QStringLiteral("pl_protetti_sg");
    d.campi[7].predefinito = QStringLiteral("0");
    d.campi[7].frazione_propria = true;  // "- ritardo segnale (solo secondi interi)"
    d.controlli = controlli_campi(c);
    d.controlli_uscita = controlli_uscita();
    d.posizione_non_accettata = QStringLiteral("La posizione del segnale non può essere accettata !");
    d.dopo_posizione_non_accettata = PosizioneNonAccettata::svuotata_col_fuoco;
    d.domanda_elimina = QStringLiteral("Sei sicuro di voler eliminare questo segnale?");

    d.prepara = [c](FinestraEditore& f) { prepara(f, c); };
    d.dopo_pulisci = [c](FinestraEditore&) { pulisci(c); };
    d.mostra_propri = [c](FinestraEditore&, bool visibili) { mostra(c, visibili); };
    d.carica_riga = [c](FinestraEditore& f, const db::Riga& r) { carica(f, c, r); };
    d.prima_dei_controlli = [c](FinestraEditore& f, OperazioneRiga o) { return controlli_propri(f, c, o); };
    d.valori_riga = [c](const FinestraEditore& f, const QStringList& colonne, std::vector<QVariant>& v) { valori_riga(f, c, colonne, v); };
    d.righe_compagne = [c](FinestraEditore& f, const EventoRiga& e) { return righe_scmt_compagne(f, c, e); };
    return d;
}

}  // namespace editors
