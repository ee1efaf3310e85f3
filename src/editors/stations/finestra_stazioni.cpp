// The station window on the editor frame: the station view (kind, type, departure and dwarf-signal options), the per-track signal panel with the SCMT frame, and the hooks that load and store through the station rules.
#include "editors/stations/finestra_stazioni.h"

#include "base/numeri.h"
#include "editors/frame/avviso_accessibile.h"
#include "editors/frame/catena_tab.h"
#include "editors/frame/contesto.h"
#include "editors/frame/dimensione_finestra.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/generale.h"
#include "editors/frame/posti_controlli.h"
#include "editors/stations/archivio_stazioni.h"
#include "editors/stations/codifiche.h"
#include "editors/stations/controlli_stazione.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <span>

namespace editors {
namespace {

using namespace stazioni;

const QString a_capo = QStringLiteral("\r\n");
constexpr int opzioni_vista_stazione = 15;   // every caption and label
constexpr int opzioni_vista_pannello = 31;   // and the departure signals' extras

// The boxes of the station row that the frame shows and loads as they are stored.
struct CasellaStazione {
    const char* nome;
    const char* etichetta;
    const char* suggerimento;
    FiltroTasti filtro;
};
const char* const suggerimento_orario =
    "orario di partenza ore minuti e secondi, si deve impostare solo per le stazioni con fermata e nella prima e ultima stazione";
constexpr FiltroTasti cifre = FiltroTasti::solo_cifre;
constexpr FiltroTasti libero = FiltroTasti::nessuno;
const CasellaStazione caselle_stazione[] = {
    {"var_1", "Lunghezza", "", cifre},
    {"var_2", "Percorso in stazione", "0= corretto tracciato, 1= primo binario", cifre},
    {"var_3", "Tabelle", "0= no tabelle, 1= si tabelle (solo per stazioni di lunghezza maggiore di 600 metri)", cifre},
    {"var_4", "Punto di fermata", "se>0 stabilisce il punto di fermata", cifre},
    {"var_5", "Fine marciapiede", "se=0 segnale vicino al marciapiede, se=1 segnale 70 m. oltre la fine del marciapiede", cifre},
    {"var_8", "Fermata segnale aperto", "1= fermata (se prevista), con segnale aperto", cifre},
    {"var_9", "Tempo causale min", "tempo casule minimo fra l'apertura del segnale e l'ordine di partenza", cifre},
    {"var_10", "Tempo causale max", "tempo casule massimo fra l'apertura del segnale e l'ordine di partenza", libero},
    {"var_11", "Orario ore, minuti, secondi", suggerimento_orario, libero},
    {"var_12", "Orario minuti", suggerimento_orario, libero},
    // Its label stays hidden: "Tipo stazione" (Lab_var_13) names the type list.
    {"var_13", "", suggerimento_orario, libero},
    {"var_14", "Tavole distanz. tipo",
     "0= non disegna le tavole, 1= disegna tavole non distanziometriche, 2= disegna tavole distanziometriche, 3= disegna "
     "tavole non distanziometriche con striscia gialla, 4= disegna tavole distanziometriche con striscia gialla",
     libero},
    {"var_15", "Numero fabbricati viaggiatori", "", libero},
    {"var_16", "Lato apertura porte",
     "impostazione del lato di apertura delle porte. Sono possibili nove impostazioni diverse. Valori ammessi da 0 a 8. ", libero},
};

// The three choices that narrow the catalogue: their frames and buttons.
struct GruppoScelta {
    const char* nome;
    const char* titolo;
    int prima, ultima;  // Option<prima> .. Option<ultima>
};
constexpr GruppoScelta gruppi_scelta[] = {{"Frame1", "Tipologia", 1, 3}, {"frame2", "Tipologia scambi", 4, 5}, {"Frame3", "Fabbricato Viaggiatori", 6, 7}};
constexpr const char* testi_opzioni[] = {nullptr, "Stazione", "Fermata", "Posto di comunicazione", "30 Km/h", "60 Km/h", "Con FV", "Senza FV"};

struct OpzioneModo {
    const char* nome;
    const char* testo;
    int modo;
};
const OpzioneModo opzioni_partenza[] = {
    {"Option13", "Imposta la fermata, inserire il tempo in secondi della sosta", static_cast<int>(ModoPartenza::fermata)},
    {"Option12", "Prima stazione. La prima stazione dello scenario (solo la prima) deve avere questa impostazione.",
     static_cast<int>(ModoPartenza::prima_stazione)},
    {"Option11", "Imposta il transito, se c'è il segnale di partenza visualizza l'aspetto del segnale come è memorizzato. ",
     static_cast<int>(ModoPartenza::transito)},
    {"Option9", "Apertura ritardata con attivazione all'inizio della stazione", static_cast<int>(ModoPartenza::inizio)},
    {"Option8", "Apertura ritardata con attivazione all'asse della stazione", static_cast<int>(ModoPartenza::asse)},
};
const OpzioneModo opzioni_marmotta[] = {
    {"Option16", "Manovre e treni: visualizza l'aspetto memorizzato", static_cast<int>(ModoMarmotta::memorizzato)},
    {"Option18", "Manovre: apertura ritardata con attivazione all'asse della stazione", static_cast<int>(ModoMarmotta::asse)},
    {"Option19", "Manovre : apertura ritardata con attivazione all'inizio della stazione", static_cast<int>(ModoMarmotta::inizio)},
    {"Option17", "Treni: apertura marmotta abbinata al segnale.\r\nManovra: impostare per la prima stazione o deposito.",
     static_cast<int>(ModoMarmotta::abbinata)},
};

const QString testo_fermata = QStringLiteral(
    "Fermata in stazione: inserire il tempo in secondi in cui il segnale rimane a via impedita a partire dal momento "
    "dell'arresto del treno.");
// The station view as the switch of the views tells it, and the view where no station covers the position.
const QString testo_vista_stazione = QStringLiteral("Impostazioni stazione");
const QString testo_nessuna_stazione = QStringLiteral("Nessuna stazione in questa posizione");
const QString testo_ritardo = QStringLiteral("Apertura ritardata: ritardo apertura segnale.");
const QString testo_nota = QStringLiteral(
    "I segnali di partenza e le marmotte sono visualizzati con l'aspetto memorizzato solo quando è selezionata "
    "l'opzione 'visualizza come è memorizzato', negli altri casi i segnali sono disegnati a via impedita.");
constexpr const char* testi_scmt[] = {"Stazione non attrezzata con SCMT", "Binari con INFILL", "Approccio a velocità ridotta"};

// The rows of the panel from the top: a list, a box, or the two chainage boxes; each with its controls' width in twips.
struct RigaPannello {
    int scelta;      // a SceltaBinario, or -1
    int casella;     // a CasellaBinario, or -1
    int larghezza;   // of each control of the row
};
constexpr int disco = 915;
constexpr int casella = 840;
constexpr RigaPannello righe_pannello[] = {
    {0, -1, disco}, {1, -1, disco}, {2, -1, disco}, {-1, 0, casella}, {-1, 1, casella}, {-1, 2, casella},
    {-1, 3, casella}, {-1, 4, casella}, {3, -1, 1515}, {4, -1, 1365}, {-1, 5, casella}, {-1, 6, casella},
    {-1, 7, casella}, {-1, 8, casella}, {5, -1, 1365}, {-1, 9, 465}, {-1, 11, casella}, {-1, 12, casella},
};
// Across, the panel's places in twips: the columns 1500 apart from 80, the kilometre's metres 480 right of it, the row
// titles in a column of their own at 7730, right of the fifth track's.
constexpr int sinistra_colonne = 80;
constexpr int passo_colonne = 1500;
constexpr int scarto_metri = 480;
constexpr int sinistra_titoli = 7730;
constexpr int larghezza_lab_binario = 1140;
// Down, the rows close together, the controls 315 twips high or as high as their style needs: under the main window's
// band the track titles and the eighteen rows stand whole in the panel's room at 768 pixels of screen, on a 1024-pixel
// screen too.
constexpr int altezza_controlli = 315;

// The long option captions break between words at this width, so that the option frames fit beside the frame's boxes;
// narrower where the frames stand between the views and the frame's column of the grid and the boxes.
constexpr int larghezza_didascalie = 380;
constexpr int larghezza_didascalie_strette = 260;

// How many columns the station view stands in: the views with the station's kind and type, the option frames, the
// frame's column of the position and the grid, the boxes (under the grid in three, beside it in four).
enum class Colonne { una, tre, quattro };

// The text with its lines broken between words wherever a line would grow wider than `larghezza`.
QString a_capo_entro(const QString& testo, const QFontMetrics& metrica, int larghezza)
{
    QStringList righe;
    for (const QString& riga : testo.split(QLatin1Char('\n'))) {
        QString corrente;
        for (const QString& parola : riga.split(QLatin1Char(' '))) {
            const QString prova = corrente.isEmpty() ? parola : corrente + QLatin1Char(' ') + parola;
            if (!corrente.isEmpty() && metrica.horizontalAdvance(prova) > larghezza) {
                righe << corrente;
                corrente = parola;
            } else {
                corrente = prova;
            }
        }
        righe << corrente;
    }
    return righe.join(QLatin1Char('\n'));
}

QString nome_elemento(const char* nome, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(nome)).arg(i); }

QLabel* etichetta(QWidget* genitore, const QString& nome, const QString& testo, QWidget* compagno = nullptr)
{
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    if (compagno) l->setBuddy(compagno);
    return l;
}

// A closed list narrower than its entry gives it whole in its tool tip, which follows the entry; its open list is as
// wide as its entries.
void voce_nel_suggerimento(QComboBox& c)
{
    QStyleOptionComboBox o;
    o.initFrom(&c);
    o.editable = c.isEditable();
    const QRect campo = c.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &c);
    // The pixels the edit field keeps free round its text, and two more.
    constexpr int margini = 6;
    const QString voce = c.currentText();
    c.setToolTip(c.fontMetrics().horizontalAdvance(voce) > campo.width() - margini ? voce : QString());
    // Its field shows the entry from its start, not from where the edit's cursor last stood, unless the author types.
    if (c.lineEdit() && !c.lineEdit()->hasFocus()) c.lineEdit()->setCursorPosition(0);
}

// The region of the tracks' columns: as wide as they are where the panel has room, whatever the font's size.
class AreaColonne : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override { return widget() ? QSize(widget()->maximumWidth(), height()) : QScrollArea::sizeHint(); }
};

// The panel's region, with a strip over its view that its rows scroll under.
class AreaConTestata : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    void testata_alta(int altezza) { setViewportMargins(0, altezza, 0, 0); }
};

// A stored key that no item of the list carries (an imported row), kept on the list while the author leaves it empty.
constexpr const char* chiave_fuori_elenco = "chiave_fuori_elenco";

// A list whose items carry their lookup keys; what the author typed chooses the item of that text, or none.
QString chiave_di(const QComboBox& c)
{
    const int i = c.findText(c.currentText(), Qt::MatchExactly);
    // A list the author left as it loaded keeps the key it loaded, even one the list does not offer.
    if (c.currentText().isEmpty() && c.property(chiave_fuori_elenco).isValid()) return c.property(chiave_fuori_elenco).toString();
    return i < 0 || c.currentText().isEmpty() ? nessuna_chiave : db::testo_valore(c.itemData(i));
}
void scegli_chiave(QComboBox& c, const QString& chiave)
{
    int trovata = -1;
    for (int i = 0; i < c.count() && trovata < 0; ++i)
        if (db::testo_valore(c.itemData(i)) == chiave) trovata = i;
    c.setCurrentIndex(trovata);
    if (trovata < 0) c.setEditText({});
    c.setProperty(chiave_fuori_elenco, trovata < 0 && chiave != nessuna_chiave && !chiave.isEmpty() ? QVariant(chiave) : QVariant());
}
QComboBox* elenco(QWidget* genitore, const QString& nome)
{
    auto* c = new QComboBox(genitore);
    c->setObjectName(nome);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setAccessibleName(nome);
    return c;
}

// A list of a track's column: its field as wide as its place, whatever its entries, and as high as a box (it shows no
// icons).
QComboBox* elenco_di_binario(QWidget* genitore, const QString& nome)
{
    QComboBox* c = elenco(genitore, nome);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setIconSize(QSize(0, 0));
    return c;
}

// Every control of the window that the frame does not own, and the state the station Parts share.
struct Stazioni : QObject {
    FinestraEditore* f = nullptr;
    QWidget* vista = nullptr;  // the station view's own groups: kind and type
    QWidget* modi = nullptr;   // the departure-signal and dwarf-signal frames with the note
    QGroupBox* gruppi[3] = {};
    QRadioButton* opzioni[numero_opzioni + 1] = {};
    QComboBox* combostazione = nullptr;
    QLabel* lab_var_13 = nullptr;
    QLineEdit* var_17 = nullptr;
    QGroupBox* frame4[2] = {};
    QButtonGroup* partenza = nullptr;
    QButtonGroup* marmotta = nullptr;
    QLineEdit* var_6 = nullptr;
    QLineEdit* var_7 = nullptr;
    QLabel* label6 = nullptr;
    QLabel* label5 = nullptr;
    QLabel* label7 = nullptr;
    QGridLayout* scelte_tipo = nullptr;  // the kind's and type's groups
    QPushButton* command3 = nullptr;
    // The view the switch has just shown, told as it shows: the switch's caption and name are the view it leads to,
    // the other one, and its name change reaches a screen reader without the text anyway.
    std::unique_ptr<Avviso> avviso_command3;

    QWidget* pannello = nullptr;
    QWidget* colonne_binari = nullptr;      // the tracks' columns, at their places
    QScrollArea* area_colonne = nullptr;    // which scroll across where the panel is too narrow for them
    QWidget* testata_binari = nullptr;      // the tracks' titles, at the columns' places
    QWidget* area_testata = nullptr;        // over the panel's rows, showing the titles of the columns shown
    void colloca_testata();
    QPointer<QScrollArea> regione_ferma;    // the boxes' region, held still under the panel
    void ferma_regione_campi(bool ferma);
    int stanza_barra_ferma = 0;             // the room its hidden bar keeps
    QLabel* lab_binario[numero_binari + 1] = {};
    QLineEdit* caselle[numero_binari + 1][numero_caselle_binario] = {};
    QComboBox* scelte[numero_binari + 1][numero_scelte_binario] = {};
    std::vector<QLabel*> titoli;
    QGroupBox* frame5 = nullptr;
    QCheckBox* check1[3] = {};
    QLineEdit* text1 = nullptr;

    bool vista_stazione = true;
    // The panel view ended by a step of the position or a command, which the load that follows tells.
    bool pannello_lasciato = false;
    int numero_binari_tipo = 0;
    bool binario_unico_stazione = false;
    QString posizione_memorizzata = QStringLiteral("0");
    CampiStazione caricata;  // what the last lookup found, waiting for the frame to fill its boxes
    // Where the screen has room the window stands in four columns: the views with the station's kind and type, the
    // two option frames, the grid, the station's boxes. Elsewhere one under the other.
    Colonne colonne = Colonne::una;
    int larghezza_didascalie_data = 0;  // the width the option captions are broken at
    QBoxLayout* destra = nullptr;       // the frame's column of the position, the grid and the boxes
    QGridLayout* campi = nullptr;       // the frame's grid of the station's boxes
    int indice_campi = -1;              // its place in `destra`
    QBoxLayout* accanto = nullptr;      // wide: the grid's column and the boxes' column side by side
    QBoxLayout* colonna_campi = nullptr;
    QBoxLayout* con_pannello = nullptr;  // wide: `accanto` over the panel
    QBoxLayout* colonna_modi = nullptr;  // three columns: the option frames over the switch of the views

    Contesto& c() { return f->contesto(); }
    QLineEdit* box(const char* nome) { return f->casella(QLatin1String(nome)); }

    void costruisci();
    void disponi(Colonne volute);
    void didascalie_entro(int larghezza);
    void gruppi_affiancati(bool affiancati);
    // The panel view hides what it does not show, each keeping its room, and lays the panel over the room of the
    // option frames, the grid and the boxes: nothing it shows with the station view moves. The two pictures take
    // the panel view's places, out of their layout, each leaving its room to a stand-in.
    QScrollArea* area_pannello = nullptr;  // the panel, where it scrolls when its room is too small
    struct ImmagineSpostata {
        QPointer<QWidget> immagine;
        QPointer<QWidget> segnaposto;
        QSize minima, massima;
    };
    ImmagineSpostata immagini_spostate[2];
    void disponi_immagini(bool pannello_mostrato);
    void colloca_pannello();
    void tab_del_pannello();
    void disponi_come(int i);
    int larghezza_disposizione(int i);
    void costruisci_pannello();
    void riempi_elenchi();
    void ricarica_tipi();
    void scegli_tipo();
    void opzione_scelta(int n);
    void abilita_frame_scambi();
    void assegna_fabbricato_viaggiatori();
    void sistema_frame4();
    void aggiorna_text1();
    void mostra_campi(bool visibili);
    void caselle_frame(bool visibili);
    void cambia_vista();
    void mostra_pannello();
    void nascondi_pannello();
    CampiStazione leggi();
    void applica(const CampiStazione& c, bool tutto);
    void rimetti_numeri(const CampiStazione& c);
    EsitoRiga scrivi(OperazioneRiga operazione, const QString& risposta);
    void mostra_esito(const EsitoStazione& e);
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};

void Stazioni::costruisci()
{
    auto* finestra = f;
    // The frame's help text has no role here; the dwarf-signal caption bears its name.
    if (auto* aiuto = finestra->findChild<QLabel*>(QStringLiteral("Label5"))) {
        aiuto->setObjectName(QStringLiteral("Label5_cornice"));
        aiuto->hide();
    }
    for (const char* nome : {"var_12", "var_13"})
        box(nome)->setAccessibleName(QString::fromLatin1(nome) == QLatin1String("var_12") ? QStringLiteral("Orario minuti")
                                                                                          : QStringLiteral("Orario secondi"));
    // The key of the shown station is the window's, not the author's.
    box("id_oggetto")->hide();
    vista = new QWidget(finestra);
    vista->setObjectName(QStringLiteral("vista_stazione"));
    auto* colonna = new QVBoxLayout(vista);
    colonna->setContentsMargins(0, 0, 0, 0);

    // The kind beside the two narrower choices one over the other: the column stays as narrow as the views.
    scelte_tipo = new QGridLayout;
    for (int g = 0; g < 3; ++g) {
        gruppi[g] = new QGroupBox(QString::fromUtf8(gruppi_scelta[g].titolo), vista);
        gruppi[g]->setObjectName(QLatin1String(gruppi_scelta[g].nome));
        auto* l = new QVBoxLayout(gruppi[g]);
        // Close lines, as in the option frames: under the main window's band the views' column stands within the
        // height of a 768-pixel screen.
        l->setSpacing(2);
        const QMargins m = l->contentsMargins();
        l->setContentsMargins(m.left(), 4, m.right(), 4);
        auto* esclusivi = new QButtonGroup(gruppi[g]);
        for (int n = gruppi_scelta[g].prima; n <= gruppi_scelta[g].ultima; ++n) {
            opzioni[n] = new QRadioButton(QString::fromUtf8(testi_opzioni[n]), gruppi[g]);
            opzioni[n]->setObjectName(QStringLiteral("Option%1").arg(n));
            esclusivi->addButton(opzioni[n]);
            l->addWidget(opzioni[n]);
            QObject::connect(opzioni[n], &QRadioButton::toggled, this, [this, n](bool on) {
                if (on) opzione_scelta(n);
            });
        }
    }
    gruppi_affiancati(true);
    auto* tipo = new QVBoxLayout;
    combostazione = elenco(vista, QStringLiteral("Combostazione"));
    combostazione->setMinimumWidth(280);
    lab_var_13 = etichetta(vista, QStringLiteral("Lab_var_13"), QStringLiteral("Tipo stazione"), combostazione);
    combostazione->setAccessibleName(QString());
    tipo->addWidget(lab_var_13);
    tipo->addWidget(combostazione);
    // The type list under the three choices, and the two option frames one above the other: side by side they
    // would make the window wider than a 1024-pixel screen.
    scelte_tipo->setColumnStretch(2, 1);
    colonna->addLayout(scelte_tipo);
    colonna->addLayout(tipo);
    var_17 = new QLineEdit(vista);
    var_17->setObjectName(QStringLiteral("var_17"));
    var_17->setAccessibleName(QStringLiteral("Codice schema"));
    var_17->hide();
    command3 = new QPushButton(QStringLiteral("Impostazioni\nsegnali"), vista);
    command3->setObjectName(QStringLiteral("Command3"));
    command3->setAccessibleName(QStringLiteral("Impostazioni segnali"));
    // As wide as the wider of its two captions: the switch stays as it is under the pointer in either view.
    command3->setText(QStringLiteral("Impostazioni\nstazione"));
    const QSize in_pannello = command3->sizeHint();
    command3->setText(QStringLiteral("Impostazioni\nsegnali"));
    command3->setMinimumSize(command3->sizeHint().expandedTo(in_pannello));
    avviso_command3 = std::make_unique<Avviso>(*command3);
    QObject::connect(command3, &QPushButton::clicked, this, [this] {
        cambia_vista();
        avviso_command3->di(vista_stazione ? testo_vista_stazione : area_pannello->accessibleName());
    });
    colonna->addWidget(command3, 0, Qt::AlignLeft);
    colonna->addStretch(1);
    QObject::connect(combostazione, &QComboBox::activated, this, [this] { scegli_tipo(); });
    combostazione->installEventFilter(this);
    combostazione->lineEdit()->installEventFilter(this);

    // The two option frames, each with its delay box, and the note about them.
    modi = new QWidget(finestra);
    modi->setObjectName(QStringLiteral("modi_stazione"));
    auto* cornici_modi = new QVBoxLayout(modi);
    cornici_modi->setContentsMargins(0, 0, 0, 0);
    const char* titoli_modi[2] = {"Impostazione segnale di partenza e fermata", "Impostazione marmotta "};
    for (int g = 0; g < 2; ++g) {
        frame4[g] = new QGroupBox(QString::fromUtf8(titoli_modi[g]), modi);
        frame4[g]->setObjectName(nome_elemento("Frame4", g));
        auto* l = new QVBoxLayout(frame4[g]);
        // Close lines: the frames keep room for their delay boxes.
        l->setSpacing(2);
        auto*& gruppo = g == 0 ? partenza : marmotta;
        gruppo = new QButtonGroup(frame4[g]);
        for (const OpzioneModo& o : g == 0 ? std::span<const OpzioneModo>(opzioni_partenza) : std::span<const OpzioneModo>(opzioni_marmotta)) {
            auto* b = new QRadioButton(frame4[g]);
            b->setObjectName(QLatin1String(o.nome));
            gruppo->addButton(b, o.modo);
            l->addWidget(b);
            QObject::connect(b, &QRadioButton::toggled, this, [this](bool on) {
                if (on) sistema_frame4();
            });
        }
        auto*& casella = g == 0 ? var_6 : var_7;
        casella = new QLineEdit(frame4[g]);
        casella->setObjectName(g == 0 ? QStringLiteral("var_6") : QStringLiteral("var_7"));
        FiltroSoloCifre::installa(*casella);
        auto*& didascalia = g == 0 ? label6 : label5;
        didascalia = etichetta(frame4[g], g == 0 ? QStringLiteral("Label6") : QStringLiteral("Label5"),
                               g == 0 ? QString() : QStringLiteral("Apertura ritardata: ritardo apertura marmotta"), casella);
        didascalia->setWordWrap(true);
        // The stop's caption and the delay's take turns in it: it keeps the height of the taller.
        if (g == 0) tieni_altezza_dei_testi(*didascalia, {testo_fermata, testo_ritardo});
        l->addWidget(didascalia);
        l->addWidget(casella);
        // An emptied delay box reads 0 at once.
        QObject::connect(casella, &QLineEdit::textChanged, this, [casella](const QString& t) {
            if (t.isEmpty()) casella->setText(QStringLiteral("0"));
        });
        cornici_modi->addWidget(frame4[g]);
    }
    var_6->setAccessibleName(QStringLiteral("Tempo di sosta o ritardo apertura segnale"));
    // The delays are whole seconds: the frame reads them by the one rule, naming them as the author finds them.
    f->aggiungi_casella_intera(*var_6, var_6->accessibleName());
    f->aggiungi_casella_intera(*var_7, QStringLiteral("Ritardo apertura marmotta"));
    label7 = etichetta(modi, QStringLiteral("Label7"), testo_nota);
    label7->setWordWrap(true);
    cornici_modi->addWidget(label7);
    cornici_modi->addStretch(1);
    didascalie_entro(larghezza_didascalie);

    // One under the other, as the window opens: the station's groups under the views; the panel below everything,
    // across the whole window, scrolling with it where the screen is too small.
    // "Orario ore, minuti, secondi" names all three boxes; the two captions after it never show.
    for (const char* nome : {"Lab_var_12", "Lab_secondi"})
        if (auto* l = finestra->findChild<QLabel*>(QLatin1String(nome))) mai_mostrato(*l);
    finestra->zona_propria()->addWidget(vista, 0, 0);
    finestra->zona_propria()->addWidget(modi, 1, 0);
    costruisci_pannello();
    static_cast<QBoxLayout*>(finestra->layout())->addWidget(var_17);

    // The frame's column of the grid and the boxes, and the boxes' grid in it.
    QBoxLayout& corpo = *finestra->corpo();
    for (int i = 0; i < corpo.count() && !destra; ++i)
        if (auto* l = qobject_cast<QBoxLayout*>(corpo.itemAt(i)->layout()); l && l->indexOf(finestra->griglia()) >= 0) destra = l;
    for (int i = 0; destra && i < destra->count() && !campi; ++i)
        if (auto* l = qobject_cast<QGridLayout*>(destra->itemAt(i)->layout()); l && l->indexOf(box("posizione_oggetto")) >= 0) {
            campi = l;
            indice_campi = i;
        }
    // Where the grid is hidden (the panel view) the room it leaves stays under the controls, not between them.
    if (destra) destra->addStretch(0);
}

// A layout taken out of the one that holds it, free to go into another.
void stacca_da(QLayout& contenitore, QLayout& l)
{
    contenitore.removeItem(&l);
    l.setParent(nullptr);
}

void Stazioni::disponi(Colonne volute)
{
    if (!destra || !campi || volute == colonne) return;
    QBoxLayout& corpo = *f->corpo();
    // Every layout is built from the one under the other, to which the current one goes back first.
    if (colonne == Colonne::quattro) {
        stacca_da(*colonna_campi, *campi);
        colonna_campi->removeWidget(command3);
        auto* colonna_vista = static_cast<QBoxLayout*>(vista->layout());
        colonna_vista->insertWidget(colonna_vista->count() - 1, command3, 0, Qt::AlignLeft);
        stacca_da(*accanto, *destra);
        stacca_da(corpo, *con_pannello);
        delete con_pannello;  // with `accanto` and the boxes' column in it
        accanto = colonna_campi = con_pannello = nullptr;
        corpo.addLayout(destra, 1);
        destra->insertLayout(indice_campi, campi);
    }
    if (colonne == Colonne::tre) {
        gruppi_affiancati(true);
        colonna_modi->removeWidget(modi);
        colonna_modi->removeWidget(command3);
        stacca_da(corpo, *colonna_modi);
        delete colonna_modi;
        colonna_modi = nullptr;
        destra->removeWidget(label7);
        auto* colonna_vista = static_cast<QBoxLayout*>(vista->layout());
        colonna_vista->insertWidget(colonna_vista->count() - 1, command3, 0, Qt::AlignLeft);
        static_cast<QBoxLayout*>(modi->layout())->insertWidget(modi->layout()->count() - 1, label7);
        f->campi_in_colonne(false);
        f->zona_propria()->addWidget(modi, 1, 0);
    }
    if (colonne == Colonne::quattro) {
        corpo.removeWidget(modi);
        f->zona_propria()->addWidget(modi, 1, 0);
    }
    colonne = volute;
    // The option frames beside the frame's column of the grid and the boxes take the room left between it and the
    // views: their captions break narrower there.
    didascalie_entro(volute == Colonne::tre ? larghezza_didascalie_strette : larghezza_didascalie);
    if (volute == Colonne::una) return;
    f->zona_propria()->removeWidget(modi);
    if (volute == Colonne::tre) {
        // The kind over the two narrower choices: the views' column stays as narrow as the pictures. Beside it the
        // option frames with the switch of the views under them; the boxes in two columns under the grid, the note
        // about the frames under the boxes. Each column then stands within the height of a 768-pixel screen.
        gruppi_affiancati(false);
        f->campi_in_colonne(true);
        vista->layout()->removeWidget(command3);
        modi->layout()->removeWidget(label7);
        // The switch stays in sight when the per-track panel takes the frames' place.
        colonna_modi = new QVBoxLayout;
        colonna_modi->addWidget(modi);
        colonna_modi->addWidget(command3, 0, Qt::AlignLeft);
        colonna_modi->addStretch(1);
        corpo.insertLayout(corpo.indexOf(destra), colonna_modi);
        destra->insertWidget(destra->indexOf(campi) + 1, label7);
        return;
    }
    stacca_da(*destra, *campi);
    stacca_da(corpo, *destra);
    colonna_campi = new QVBoxLayout;
    colonna_campi->addLayout(campi);
    // The switch of the views under the boxes: the views' column keeps the height of the screen.
    vista->layout()->removeWidget(command3);
    colonna_campi->addWidget(command3, 0, Qt::AlignLeft);
    colonna_campi->addStretch(1);
    accanto = new QHBoxLayout;
    accanto->addLayout(destra, 1);
    accanto->addLayout(colonna_campi);
    con_pannello = new QVBoxLayout;
    con_pannello->addLayout(accanto, 1);
    corpo.addWidget(modi);
    corpo.addLayout(con_pannello, 1);
}

void Stazioni::gruppi_affiancati(bool affiancati)
{
    for (QGroupBox* g : gruppi) scelte_tipo->removeWidget(g);
    if (affiancati) {
        scelte_tipo->addWidget(gruppi[0], 0, 0, 2, 1);
        scelte_tipo->addWidget(gruppi[1], 0, 1);
        scelte_tipo->addWidget(gruppi[2], 1, 1);
    } else {
        scelte_tipo->addWidget(gruppi[0], 0, 0, 1, 2);
        scelte_tipo->addWidget(gruppi[1], 1, 0);
        scelte_tipo->addWidget(gruppi[2], 1, 1);
    }
    // Measured again now: the layout is chosen by its size.
    vista->layout()->invalidate();
    vista->updateGeometry();
}

void Stazioni::didascalie_entro(int larghezza)
{
    if (larghezza == larghezza_didascalie_data) return;
    larghezza_didascalie_data = larghezza;
    for (const std::span<const OpzioneModo> opzioni_modo : {std::span<const OpzioneModo>(opzioni_partenza), std::span<const OpzioneModo>(opzioni_marmotta)})
        for (const OpzioneModo& o : opzioni_modo)
            if (auto* b = modi->findChild<QRadioButton*>(QLatin1String(o.nome)))
                b->setText(a_capo_entro(QString::fromUtf8(o.testo).replace(a_capo, QStringLiteral("\n")), b->fontMetrics(), larghezza));
    // The frames' sizes are measured again now, not at the event loop's next turn: the layout is chosen by them.
    for (QGroupBox* g : frame4) g->updateGeometry();
    modi->layout()->invalidate();
    modi->updateGeometry();
}

// The layouts from the widest: four columns, three (the option frames narrower, the boxes under the grid), one
// under the other.
constexpr int numero_disposizioni = 3;

void Stazioni::disponi_come(int i)
{
    disponi(i == 0 ? Colonne::quattro : i == 1 ? Colonne::tre : Colonne::una);
}

// The panel lies over the room of what it hides: the window is as wide as the station view.
int Stazioni::larghezza_disposizione(int)
{
    auto* area = f->findChild<QScrollArea*>(QStringLiteral("area_finestra"));
    return area && area->widget() ? area->widget()->minimumSizeHint().width() : 0;
}

void Stazioni::costruisci_pannello()
{
    pannello = new QWidget(f);
    pannello->setObjectName(QStringLiteral("pannello_binari"));
    // The columns at their places in a region of their own, which scrolls across where the panel's room is too
    // narrow for them; the row titles beside it stay in sight, each beside its row, whatever the columns show.
    colonne_binari = new QWidget;
    colonne_binari->setObjectName(QStringLiteral("colonne_binari"));
    auto* titoli_righe = new QWidget(pannello);
    titoli_righe->setObjectName(QStringLiteral("titoli_binari"));
    const auto px = [](int twips) { return twips / twips_per_pixel; };
    const auto sinistra = [&px](int t) { return px(sinistra_colonne + passo_colonne * (t - 1)); };
    const std::unique_ptr<QComboBox> campione(elenco_di_binario(nullptr, {}));
    const int altezza_riga = std::max({px(altezza_controlli), QLineEdit().minimumSizeHint().height(), campione->minimumSizeHint().height()});
    // The tracks' titles over the columns, in a strip of the panel's own that the rows scroll under: in sight
    // whatever row is, across with the columns.
    const int altezza_titoli = QLabel(QStringLiteral("BINARIO")).minimumSizeHint().height();
    testata_binari = new QWidget;
    testata_binari->setObjectName(QStringLiteral("testata_binari"));
    testata_binari->setFixedSize(px(sinistra_titoli), altezza_titoli);
    for (int t = 1; t <= numero_binari; ++t) {
        lab_binario[t] = etichetta(testata_binari, nome_elemento("Lab_binario", t), QStringLiteral("BINARIO %1").arg(t));
        lab_binario[t]->setGeometry(sinistra(t), 0, px(larghezza_lab_binario), altezza_titoli);
    }
    int cima = 0;
    int larghezza_titoli = 0;
    for (const RigaPannello& r : righe_pannello) {
        const bool lista = r.scelta >= 0;
        const char* nome_titolo = lista ? dati_scelta(static_cast<SceltaBinario>(r.scelta)).nome_titolo
                                        : dati_casella(static_cast<CasellaBinario>(r.casella)).nome_titolo;
        const char* titolo = lista ? dati_scelta(static_cast<SceltaBinario>(r.scelta)).titolo
                                   : dati_casella(static_cast<CasellaBinario>(r.casella)).titolo;
        auto* l = etichetta(titoli_righe, QLatin1String(nome_titolo), QString::fromUtf8(titolo));
        l->setGeometry(0, cima, l->sizeHint().width(), altezza_riga);
        larghezza_titoli = std::max(larghezza_titoli, l->width());
        titoli.push_back(l);
        for (int t = 1; t <= numero_binari; ++t) {
            if (lista) {
                auto* c = elenco_di_binario(colonne_binari, nome_elemento(dati_scelta(static_cast<SceltaBinario>(r.scelta)).nome, t));
                c->setGeometry(sinistra(t), cima, px(r.larghezza), altezza_riga);
                c->setAccessibleName(QString::fromUtf8(titolo) + QStringLiteral(" binario %1").arg(t));
                QObject::connect(c, &QComboBox::currentTextChanged, c, [c] { voce_nel_suggerimento(*c); });
                // An entry chosen shows from its start, under the focus too.
                QObject::connect(c, &QComboBox::currentIndexChanged, c, [c] { c->lineEdit()->setCursorPosition(0); });
                c->installEventFilter(this);
                c->lineEdit()->installEventFilter(this);
                scelte[t][r.scelta] = c;
                continue;
            }
            auto crea = [&](int k, int x) {
                const DatiCasellaBinario& d = caselle_binario()[static_cast<std::size_t>(k)];
                auto* b = new QLineEdit(colonne_binari);
                b->setObjectName(nome_elemento(d.nome, t));
                b->setGeometry(x, cima, px(r.larghezza), altezza_riga);
                b->setToolTip(QString::fromUtf8(d.suggerimento));
                b->setAccessibleName(QString::fromUtf8(d.riga + 2).trimmed() + QLatin1Char(' ') + QString::number(t));
                // Every value of a track is stored as a whole number, whatever put its text there.
                f->aggiungi_casella_intera(*b, b->accessibleName());
                caselle[t][k] = b;
            };
            crea(r.casella, sinistra(t));
            if (r.casella == static_cast<int>(CasellaBinario::prog_km))
                crea(static_cast<int>(CasellaBinario::prog_m), sinistra(t) + px(scarto_metri));
        }
        cima += altezza_riga;
    }
    // As wide as the room up to the titles' place, never narrower than the columns shown (set with them).
    colonne_binari->setFixedHeight(cima);
    colonne_binari->setMaximumWidth(px(sinistra_titoli));
    titoli_righe->setFixedSize(larghezza_titoli, cima);
    area_colonne = new AreaColonne(pannello);
    area_colonne->setObjectName(QStringLiteral("area_colonne"));
    area_colonne->setAccessibleName(QStringLiteral("Binari"));
    area_colonne->setFrameShape(QFrame::NoFrame);
    area_colonne->setFocusPolicy(Qt::NoFocus);
    area_colonne->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_colonne->setWidgetResizable(true);
    area_colonne->setWidget(colonne_binari);
    segui_il_fuoco(*area_colonne);
    // Never wider than the columns, so that the titles stand at their place; narrower where the room is.
    area_colonne->setMaximumWidth(colonne_binari->maximumWidth());
    area_colonne->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* griglia = new QGridLayout(pannello);
    // No margins of their own but a few pixels that keep the titles off a scroll bar at its right.
    griglia->setContentsMargins(0, 0, 4, 0);
    griglia->setHorizontalSpacing(0);
    griglia->setVerticalSpacing(3);
    griglia->addWidget(area_colonne, 0, 0, Qt::AlignTop);
    griglia->addWidget(titoli_righe, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    griglia->setColumnStretch(2, 1);
    int riga = 1;
    // The permissive sign and the inverted V of a track exclude each other.
    for (int t = 1; t <= numero_binari; ++t) {
        QComboBox* p = scelte[t][static_cast<int>(SceltaBinario::permissivo)];
        QComboBox* v = scelte[t][static_cast<int>(SceltaBinario::v)];
        QObject::connect(p, &QComboBox::activated, this, [p, v] {
            if (p->currentText() != QLatin1String("No Permissivo")) scegli_chiave(*v, QString::number(v_assente));
        });
        QObject::connect(v, &QComboBox::activated, this, [p, v] {
            if (v->currentText() != QLatin1String("Assente")) scegli_chiave(*p, QString::number(permissivo_nessuno));
        });
    }
    frame5 = new QGroupBox(QStringLiteral("Impostazioni SCMT (valgono per tutti i binari della stazione)"), pannello);
    frame5->setObjectName(QStringLiteral("Frame5"));
    // Two rows: the frame stays as narrow as the five columns and their titles.
    auto* scmt = new QGridLayout(frame5);
    // Close round its two rows, as the panel's rows are.
    const QMargins m = scmt->contentsMargins();
    scmt->setContentsMargins(m.left(), 4, m.right(), 4);
    for (int i = 0; i < 3; ++i) {
        check1[i] = new QCheckBox(QString::fromUtf8(testi_scmt[i]), frame5);
        check1[i]->setObjectName(nome_elemento("Check1", i));
        scmt->addWidget(check1[i], i / 2, i % 2);
        QObject::connect(check1[i], &QCheckBox::toggled, this, [this] { aggiorna_text1(); });
    }
    text1 = new QLineEdit(frame5);
    text1->setObjectName(QStringLiteral("Text1"));
    text1->setToolTip(QStringLiteral(" Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)"));
    text1->setEnabled(false);
    auto* distanza = new QHBoxLayout;
    distanza->addWidget(etichetta(frame5, QStringLiteral("Label8"), QStringLiteral("Distanza dal segnale in metri"), text1));
    f->aggiungi_casella_intera(*text1, QStringLiteral("Distanza dal segnale in metri"));
    distanza->addWidget(text1);
    scmt->addLayout(distanza, 1, 1);
    griglia->addWidget(frame5, riga, 0, 1, 3);
    griglia->setRowStretch(riga + 1, 1);
    // What the panel holds keeps no room while hidden: the columns of the tracks a type lacks keep their places.
    for (QWidget* w : pannello->findChildren<QWidget*>()) w->setProperty(senza_posto_nascosto, true);
    // As tall as the columns, and their bar below them when they scroll.
    area_colonne->setFixedHeight(colonne_binari->height());
    area_colonne->horizontalScrollBar()->installEventFilter(this);
    // Out of every layout: the panel view lays it over the room it frees. The window opens as tall as its room for it.
    auto* area = f->findChild<QScrollArea*>(QStringLiteral("area_finestra"));
    auto* regione_pannello = new AreaConTestata(area && area->widget() ? area->widget() : static_cast<QWidget*>(f));
    area_pannello = regione_pannello;
    area_pannello->setObjectName(QStringLiteral("area_pannello"));
    area_pannello->setAccessibleName(QStringLiteral("Impostazioni segnali"));
    area_pannello->setFrameShape(QFrame::NoFrame);
    area_pannello->setWidgetResizable(true);
    area_pannello->setFocusPolicy(Qt::NoFocus);
    area_pannello->setProperty(seconda_vista, true);
    segui_il_fuoco(*area_pannello);
    area_pannello->setWidget(pannello);
    area_testata = new QWidget(area_pannello);
    area_testata->setObjectName(QStringLiteral("area_testata"));
    testata_binari->setParent(area_testata);
    regione_pannello->testata_alta(testata_binari->height());
    QObject::connect(area_colonne->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { colloca_testata(); });
    QObject::connect(area_pannello->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { colloca_testata(); });
    for (QWidget* w : {static_cast<QWidget*>(area_pannello), static_cast<QWidget*>(area_colonne)}) w->installEventFilter(this);
    area_pannello->hide();
}

// The titles' strip over the columns' region, as wide as it shows them and scrolled across as far.
void Stazioni::colloca_testata()
{
    if (!area_testata) return;
    const int x = area_colonne->mapTo(area_pannello, QPoint(0, 0)).x();
    const int sinistra = std::max(0, x);
    area_testata->setGeometry(sinistra, 0, std::max(0, std::min(area_colonne->width() + x - sinistra, area_pannello->viewport()->width() - sinistra)),
                              testata_binari->height());
    testata_binari->move(x - sinistra - area_colonne->horizontalScrollBar()->value(), 0);
}

void Stazioni::riempi_elenchi()
{
    auto& archivio = c().archivio;
    auto colori = archivio.interroga(QStringLiteral("SELECT id_colore_disco, colore_disco FROM colore_disco"));
    auto permissivi = archivio.interroga(QStringLiteral("SELECT id_permissivo, permissivo FROM permissivo ORDER BY id_permissivo"));
    auto tabelle = archivio.interroga(QStringLiteral("SELECT id_tabella_descrittiva, tabella_descrittiva FROM tabella_descrittiva"));
    for (int t = 1; t <= numero_binari; ++t) {
        auto voce = [](QComboBox* c, const db::Riga& r) { c->addItem(db::testo_valore(r.valore(1)), r.valore(0)); };
        if (colori)
            for (const db::Riga& r : *colori) {
                // The first lamp is never unlit: only the keys 0, 2, 3, 4 and 5.
                const auto k = r.intero(u"id_colore_disco");
                if (k == 0 || (k >= 2 && k <= 5)) voce(scelte[t][0], r);
                voce(scelte[t][1], r);
                voce(scelte[t][2], r);
            }
        if (permissivi)
            for (const db::Riga& r : *permissivi)
                voce(scelte[t][chiave_v(r.numero(u"id_permissivo")) ? static_cast<int>(SceltaBinario::v) : static_cast<int>(SceltaBinario::permissivo)], r);
        if (tabelle)
            for (const db::Riga& r : *tabelle) voce(scelte[t][static_cast<int>(SceltaBinario::tabella)], r);
        for (QComboBox* c : scelte[t]) {
            c->setCurrentIndex(-1);
            // Its open list as wide as its entries: a closed one is narrower than its longest.
            c->view()->setMinimumWidth(c->view()->sizeHintForColumn(0) + c->view()->frameWidth() * 2);
        }
    }
}

void Stazioni::ricarica_tipi()
{
    combostazione->clear();
    var_17->clear();
    std::array<bool, numero_opzioni + 1> scelte_tipo{};
    for (int n = 1; n <= numero_opzioni; ++n) scelte_tipo[static_cast<std::size_t>(n)] = opzioni[n]->isChecked();
    auto tipi = tipi_stazione(c().archivio, scelte_tipo);
    if (!tipi) return c().dialoghi.messaggio(tipi.messaggio(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
    if (tipi->empty()) return c().dialoghi.messaggio(testo_archivio_vuoto, QStringLiteral("Editor"), base::IconaMessaggio::critico);
    for (const TipoStazione& t : *tipi) combostazione->addItem(t.nome, t.id);
    combostazione->setCurrentIndex(-1);
    var_17->setText(nessuna_chiave);
}

void Stazioni::scegli_tipo()
{
    const QString chiave = chiave_di(*combostazione);
    auto tipo = tipo_stazione(c().archivio, chiave);
    if (tipo && *tipo) var_17->setText(QString::number((*tipo)->codice_schema));
}

void Stazioni::opzione_scelta(int n)
{
    ricarica_tipi();
    combostazione->setEditText({});
    if (n <= 3) abilita_frame_scambi();
    if (n >= 6) assegna_fabbricato_viaggiatori();
}

void Stazioni::abilita_frame_scambi()
{
    const bool stazione = !(opzioni[2]->isChecked() || opzioni[3]->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(gruppi[1]), static_cast<QWidget*>(opzioni[4]), static_cast<QWidget*>(opzioni[5]),
                       static_cast<QWidget*>(command3)})
        w->setEnabled(stazione);
}

void Stazioni::assegna_fabbricato_viaggiatori()
{
    QLineEdit* var_15 = box("var_15");
    const bool con = opzioni[6]->isChecked();
    var_15->setEnabled(con);
    if (auto* l = f->findChild<QLabel*>(QStringLiteral("Lab_var_15"))) l->setEnabled(con);
    if (!con) var_15->setText(QStringLiteral("0"));
    else if (base::val(var_15->text()) == 0) var_15->setText(QStringLiteral("1"));
}

void Stazioni::sistema_frame4()
{
    if (!vista_stazione) return;
    frame4[0]->show();
    frame4[1]->show();
    label7->show();
    const auto p = static_cast<ModoPartenza>(partenza->checkedId());
    const bool sosta = partenza->checkedId() >= 0 && p == ModoPartenza::fermata;
    const bool ritardo = partenza->checkedId() >= 0 && (p == ModoPartenza::asse || p == ModoPartenza::inizio);
    label6->setText(sosta ? testo_fermata : ritardo ? testo_ritardo : QString());
    var_6->setVisible(sosta || ritardo);
    label6->setVisible(sosta || ritardo);
    const auto m = static_cast<ModoMarmotta>(marmotta->checkedId());
    const bool ritardo_marmotta = marmotta->checkedId() >= 0 && (m == ModoMarmotta::asse || m == ModoMarmotta::inizio);
    var_7->setVisible(ritardo_marmotta);
    label5->setVisible(ritardo_marmotta);
}

void Stazioni::aggiorna_text1()
{
    text1->setEnabled(check1[2]->isChecked());
    if (!check1[2]->isChecked()) text1->clear();
}

void Stazioni::caselle_frame(bool visibili)
{
    box("posizione_oggetto")->setVisible(visibili);
    for (const CasellaStazione& s : caselle_stazione) box(s.nome)->setVisible(visibili);
    box("testo_1")->setVisible(visibili);
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("Lab_var_")) || l->objectName() == QLatin1String("Lab_testo_1") ||
            l->objectName() == QLatin1String("Lab_posizione_oggetto"))
            if (!pannello->isAncestorOf(l) && !vista->isAncestorOf(l)) l->setVisible(visibili);
    // "Orario ore, minuti, secondi" names all three boxes; the two captions after it stay hidden.
    for (const char* nome : {"Lab_var_12", "Lab_secondi"})
        if (auto* l = f->findChild<QLabel*>(QLatin1String(nome)); l && !pannello->isAncestorOf(l)) mai_mostrato(*l);
}

void Stazioni::mostra_campi(bool visibili)
{
    if (!visibili) {
        // Hiding the station view hides the panel too (the station's boxes and its signals both go).
        vista->hide();
        modi->hide();
        // The note goes with the option frames, also where the layout puts it apart from them (after this, as the
        // window opens): hidden itself, it stays hidden wherever it goes.
        label7->hide();
        // And the switch to the panel: with no station shown there is none to show it for.
        command3->hide();
        if (area_pannello && !area_pannello->isHidden()) pannello_lasciato = true;
        nascondi_pannello();
        return;
    }
    vista->show();
    modi->show();
    label7->show();
    for (QWidget* w : {static_cast<QWidget*>(gruppi[0]), static_cast<QWidget*>(gruppi[1]), static_cast<QWidget*>(gruppi[2]),
                       static_cast<QWidget*>(combostazione), static_cast<QWidget*>(lab_var_13), static_cast<QWidget*>(command3)})
        w->show();
    caselle_frame(true);
    f->griglia()->show();
    sistema_frame4();
    assegna_fabbricato_viaggiatori();
}

namespace {

// The layout that holds `w`, if any.
QLayout* strato_di(QWidget& finestra, const QWidget& w)
{
    for (QLayout* l : finestra.findChildren<QLayout*>())
        if (l->indexOf(&w) >= 0) return l;
    return nullptr;
}

// The pictures' places in the panel view, from their places in the station view (pixels, at twips_per_pixel): the
// preview 2700 twips high and 350 wider, its right edge kept (its left no further than the window's edge); the plan
// view 6000 wide, its height in proportion.
QRect posto_nel_pannello(int immagine, const QRect& prima)
{
    if (immagine == 0) {
        const int sinistra = std::max(0, prima.left() - 350 / twips_per_pixel);
        return {sinistra, prima.top(), prima.right() + 1 - sinistra, 2700 / twips_per_pixel};
    }
    const int larghezza = 6000 / twips_per_pixel;
    return {prima.left(), prima.top(), larghezza, prima.width() > 0 ? prima.height() * larghezza / prima.width() : prima.height()};
}

constexpr int spazio_pannello = 4;  // pixels between the panel and what stands round it

}  // namespace

void Stazioni::disponi_immagini(bool pannello_mostrato)
{
    const char* nomi[2] = {"Picture1", "Picture2"};
    for (int i = 0; i < 2; ++i) {
        ImmagineSpostata& s = immagini_spostate[i];
        QWidget* immagine = f->findChild<QWidget*>(QLatin1String(nomi[i]));
        if (!immagine) continue;
        if (pannello_mostrato && !s.segnaposto) {
            QLayout* strato = strato_di(*f, *immagine);
            if (!strato) continue;
            // The stand-in keeps the picture's room: nothing round it moves.
            auto* segnaposto = new QWidget(immagine->parentWidget());
            segnaposto->setFixedSize(immagine->size());
            const QRect prima = immagine->geometry();
            delete strato->replaceWidget(immagine, segnaposto);
            s = {immagine, segnaposto, immagine->minimumSize(), immagine->maximumSize()};
            const QRect dopo = posto_nel_pannello(i, prima);
            immagine->setFixedSize(dopo.size());
            immagine->setGeometry(dopo);
            immagine->raise();
        } else if (!pannello_mostrato && s.segnaposto) {
            immagine->setMinimumSize(s.minima);
            immagine->setMaximumSize(s.massima);
            if (QLayout* strato = strato_di(*f, *s.segnaposto)) delete strato->replaceWidget(s.segnaposto, immagine);
            delete s.segnaposto.data();
            s = {};
        }
    }
    if (auto* area = f->findChild<QScrollArea*>(QStringLiteral("area_finestra")); area && area->widget() && area->widget()->layout())
        area->widget()->layout()->activate();
}

// The panel over the room the station view's option frames, grid and boxes leave: from the frames' left (right of
// the plan view) to the grid's right, from the grid's top down to the first control shown under it.
void Stazioni::colloca_pannello()
{
    auto* area = f->findChild<QScrollArea*>(QStringLiteral("area_finestra"));
    QWidget* corpo = area ? area->widget() : nullptr;
    QTableView* griglia = f->griglia();
    if (!corpo || !griglia) return;
    // Where the screen is short it scrolls as the boxes' region does; marked only now, once the window has taken its
    // size from the station's own region.
    if (!regione_campi(*area_pannello)) marca_regione_campi(*area_pannello, 0);
    const auto posto = [corpo](const QWidget& w) { return QRect(w.mapTo(corpo, QPoint(0, 0)), w.size()); };
    const QRect g = posto(*griglia);
    int sinistra = std::min(posto(*modi).left(), g.left());
    const int destra = g.right();
    const int cima = g.top();
    if (QWidget* planimetria = f->findChild<QWidget*>(QStringLiteral("Picture2")); planimetria && posto(*planimetria).bottom() >= cima)
        sinistra = std::max(sinistra, posto(*planimetria).right() + 1 + spazio_pannello);
    int fondo = corpo->height();
    for (QWidget* w : corpo->findChildren<QWidget*>()) {
        const bool controllo = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                               qobject_cast<QComboBox*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QScrollBar*>(w);
        if (!controllo || !w->isVisible() || area_pannello->isAncestorOf(w)) continue;
        // A scrolling region's own bar stands beside boxes the panel view hides: it bounds nothing the panel covers.
        if (qobject_cast<QScrollBar*>(w) && qobject_cast<QAbstractScrollArea*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            continue;
        const QRect r = posto(*w);
        if (r.right() >= sinistra && r.left() <= destra && r.top() >= cima) fondo = std::min(fondo, r.top() - spazio_pannello);
    }
    area_pannello->setGeometry(sinistra, cima, destra + 1 - sinistra, std::max(0, fondo - cima));
    area_pannello->raise();
    area_pannello->show();
    colloca_testata();
}

// The boxes' region, where the screen is short, beside or under the panel: its bar and its scrolling would stand by
// the panel's own. Held, it shows the station's name, at whose top the panel ends.
void Stazioni::ferma_regione_campi(bool ferma)
{
    if (!regione_ferma) regione_ferma = f->findChild<QScrollArea*>(QStringLiteral("area_campi"));
    if (!regione_ferma) return;
    regione_ferma->viewport()->removeEventFilter(this);
    // The room of its bar stays, kept by what it holds: nothing in it moves.
    QLayout* interno = regione_ferma->widget() ? regione_ferma->widget()->layout() : nullptr;
    const int barra = ferma && regione_ferma->verticalScrollBar()->isVisible() ? regione_ferma->verticalScrollBar()->width() : 0;
    if (interno && (barra > 0 || !ferma)) {
        QMargins m = interno->contentsMargins();
        m.setRight(m.right() - std::exchange(stanza_barra_ferma, barra) + barra);
        interno->setContentsMargins(m);
    }
    barra_decisa_altrove(*regione_ferma, ferma);
    regione_ferma->setVerticalScrollBarPolicy(ferma ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (!ferma) return;
    regione_ferma->viewport()->installEventFilter(this);
    if (QWidget* nome = box("testo_1"); nome && regione_ferma->widget() && regione_ferma->widget()->isAncestorOf(nome))
        regione_ferma->ensureWidgetVisible(nome, 0, 0);
}

void Stazioni::nascondi_pannello()
{
    if (area_pannello) area_pannello->hide();
    ferma_regione_campi(false);
    disponi_immagini(false);
    for (QWidget* w : {static_cast<QWidget*>(gruppi[0]), static_cast<QWidget*>(gruppi[1]), static_cast<QWidget*>(gruppi[2]),
                       static_cast<QWidget*>(combostazione), static_cast<QWidget*>(box("testo_1"))})
        w->setEnabled(true);
    for (int n = 1; n <= numero_opzioni; ++n) opzioni[n]->setEnabled(true);
    for (int t = 1; t <= numero_binari; ++t) lab_binario[t]->setText(QStringLiteral("BINARIO %1").arg(t));
    for (const char* nome : {"HScroll1", "HScroll4", "Label1", "Label2"})
        if (auto* w = f->findChild<QWidget*>(QLatin1String(nome))) w->show();
    f->imposta_opzioni_anteprima(opzioni_vista_stazione);
}

void Stazioni::mostra_pannello()
{
    pannello_lasciato = false;
    // Name, type and kind stay in sight but cannot change.
    caselle_frame(false);
    modi->hide();
    if (!modi->isAncestorOf(label7)) label7->hide();
    box("testo_1")->show();
    if (auto* l = f->findChild<QLabel*>(QStringLiteral("Lab_testo_1"))) l->show();
    for (QWidget* w : {static_cast<QWidget*>(gruppi[0]), static_cast<QWidget*>(gruppi[1]), static_cast<QWidget*>(gruppi[2]),
                       static_cast<QWidget*>(combostazione), static_cast<QWidget*>(box("testo_1"))})
        w->setEnabled(false);
    for (int n = 1; n <= numero_opzioni; ++n) opzioni[n]->setEnabled(false);
    // Which columns stand for the type's tracks: a two-track type uses the middle two, a single track the second.
    auto colonne = [this](int t) {
        if (numero_binari_tipo == 2 && !binario_unico_stazione) return t == 2 || t == 3;
        if (numero_binari_tipo == 1 && binario_unico_stazione) return t == 2;
        if (numero_binari_tipo < 1 || numero_binari_tipo > numero_binari) return true;
        return t <= numero_binari_tipo;
    };
    if (numero_binari_tipo == 2 && !binario_unico_stazione) {
        lab_binario[2]->setText(QStringLiteral("BINARIO 1"));
        lab_binario[3]->setText(QStringLiteral("BINARIO 2"));
    } else if (numero_binari_tipo == 1 && binario_unico_stazione) {
        lab_binario[2]->setText(QStringLiteral("BINARIO 1"));
    }
    for (int t = 1; t <= numero_binari; ++t) {
        const bool visibile = colonne(t);
        lab_binario[t]->setVisible(visibile);
        for (QLineEdit* b : caselle[t]) b->setVisible(visibile);
        for (QComboBox* s : scelte[t]) s->setVisible(visibile);
    }
    // The columns scroll across only where those shown do not stand whole in the room.
    int fine_colonne = 0;
    for (QWidget* w : colonne_binari->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) fine_colonne = std::max(fine_colonne, w->geometry().right() + 1);
    colonne_binari->setMinimumWidth(fine_colonne);
    // The grid and the plan view's bars keep their room, which the panel and the plan view take.
    for (const char* nome : {"HScroll1", "HScroll4", "Label1", "Label2"})
        if (auto* w = f->findChild<QWidget*>(QLatin1String(nome))) w->hide();
    f->griglia()->hide();
    // Placed by where the station view's controls stand once laid out, not by a layout still pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ferma_regione_campi(true);
    disponi_immagini(true);
    colloca_pannello();
    f->imposta_opzioni_anteprima(opzioni_vista_pannello);
}

void Stazioni::cambia_vista()
{
    if (auto tipo = tipo_stazione(c().archivio, chiave_di(*combostazione)); tipo && *tipo) {
        numero_binari_tipo = (*tipo)->binari;
        binario_unico_stazione = (*tipo)->binario_unico;
    }
    if (vista_stazione) {
        vista_stazione = false;
        mostra_pannello();
        command3->setText(QStringLiteral("Impostazioni\nstazione"));
        command3->setAccessibleName(QStringLiteral("Impostazioni stazione"));
    } else {
        vista_stazione = true;
        nascondi_pannello();
        mostra_campi(true);
        command3->setText(QStringLiteral("Impostazioni\nsegnali"));
        command3->setAccessibleName(QStringLiteral("Impostazioni segnali"));
    }
    if (vista_stazione) {
        tab_in_lettura(*f);
        return;
    }
    tab_del_pannello();
    // The layouts the switch changed settle at the event loop's next turn: the panel's place and its Tab order are
    // taken again from where everything then stands.
    QTimer::singleShot(0, this, [this] {
        if (vista_stazione) return;
        colloca_pannello();
        tab_del_pannello();
    });
}

// Tab reads the view as it is laid out; the panel, out of every layout, reads where it lies among the rest.
void Stazioni::tab_del_pannello()
{
    tab_in_lettura(*f);
    // Where a control stands as laid out, whatever the scroll areas round it are scrolled to.
    const auto disposto = [this](const QWidget& c) {
        QPoint p;
        for (const QWidget* x = &c; x && x != f; x = x->parentWidget()) {
            const auto* area = x->parentWidget() ? qobject_cast<const QScrollArea*>(x->parentWidget()->parentWidget()) : nullptr;
            if (!(area && area->widget() == x)) p += x->pos();
        }
        return QRect(p, c.size());
    };
    const QRect zona = disposto(*area_pannello);
    const auto letto_prima = [](const QRect& a, const QRect& b) {
        const bool colonna = a.left() <= b.right() && b.left() <= a.right();
        const bool riga = a.top() <= b.bottom() && b.top() <= a.bottom();
        return (colonna && a.bottom() < b.top()) || (riga && a.right() < b.left());
    };
    // The stops as laid out, the panel's as one block where the panel lies; each read once everything that stands
    // above it in its column or at its left on its line is read, in the layout's order otherwise. A control inside a
    // scroll area the other is not in stands, beside that other, where the area does.
    struct Blocco {
        std::vector<QWidget*> fermate;
        QRect posto;
        std::vector<std::pair<const QWidget*, QRect>> aree;  // the scroll areas round it, the outermost first
    };
    const auto blocco = [this, &disposto](std::vector<QWidget*> fermate, QWidget& w, const QRect& posto) {
        Blocco b{std::move(fermate), posto, {}};
        for (QWidget* x = w.parentWidget(); x && x != f; x = x->parentWidget())
            if (auto* a = qobject_cast<QScrollArea*>(x); a && a->widget()) b.aree.insert(b.aree.begin(), {a, disposto(*a)});
        return b;
    };
    const auto visto_accanto = [](const Blocco& a, const Blocco& b) {
        std::size_t i = 0;
        while (i < a.aree.size() && i < b.aree.size() && a.aree[i].first == b.aree[i].first) ++i;
        return i < a.aree.size() ? a.aree[i].second : a.posto;
    };
    std::vector<Blocco> resto;
    std::vector<QWidget*> nascoste;  // hidden, they stay in the chain after the rest: Tab passes them by
    for (QWidget* w : fermate_in_lettura(*f)) {
        if (pannello->isAncestorOf(w)) continue;
        if (w->isVisibleTo(f)) resto.push_back(blocco({w}, *w, disposto(*w)));
        else nascoste.push_back(w);
    }
    resto.push_back(blocco(fermate_in_lettura(*pannello), *pannello, zona));
    std::vector<QWidget*> ordine;
    while (!resto.empty()) {
        std::size_t scelto = 0;
        for (std::size_t i = 0; i < resto.size(); ++i)
            if (std::none_of(resto.begin(), resto.end(), [&](const Blocco& b) {
                    return letto_prima(visto_accanto(b, resto[i]), visto_accanto(resto[i], b));
                })) {
                scelto = i;
                break;
            }
        ordine.insert(ordine.end(), resto[scelto].fermate.begin(), resto[scelto].fermate.end());
        resto.erase(resto.begin() + static_cast<std::ptrdiff_t>(scelto));
    }
    ordine.insert(ordine.end(), nascoste.begin(), nascoste.end());
    for (std::size_t i = 1; i < ordine.size(); ++i) QWidget::setTabOrder(ordine[i - 1], ordine[i]);
}

bool Stazioni::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The columns' region keeps room for its bar while the bar is shown, and none otherwise.
    if (QScrollBar* barra = area_colonne ? area_colonne->horizontalScrollBar() : nullptr;
        barra && oggetto == barra && (evento->type() == QEvent::Show || evento->type() == QEvent::Hide))
        area_colonne->setFixedHeight(colonne_binari->height() + (barra->isVisibleTo(area_colonne) ? barra->sizeHint().height() : 0));
    if ((oggetto == area_pannello || oggetto == area_colonne) && (evento->type() == QEvent::Resize || evento->type() == QEvent::Move))
        colloca_testata();
    // While the panel lies over the boxes' region, that region does not scroll: the station's name stays where the
    // panel ends.
    if (evento->type() == QEvent::Wheel && !vista_stazione && regione_ferma && oggetto == regione_ferma->viewport()) return true;
    if (evento->type() == QEvent::FocusOut && fuoco_lascia_elenco(*f, *combostazione, oggetto, evento)) scegli_tipo();
    return QObject::eventFilter(oggetto, evento);
}

CampiStazione Stazioni::leggi()
{
    CampiStazione s;
    s.id_oggetto = box("id_oggetto")->text();
    s.posizione_oggetto = box("posizione_oggetto")->text();
    for (const CasellaStazione& k : caselle_stazione) s.var[static_cast<std::size_t>(QString::fromLatin1(k.nome).mid(4).toInt())] = box(k.nome)->text();
    s.var[6] = var_6->text();
    s.var[7] = var_7->text();
    // The pending choice of the type list is taken up first.
    scegli_tipo();
    s.var[17] = var_17->text();
    s.testo_1 = box("testo_1")->text();
    for (int n = 1; n <= numero_opzioni; ++n) s.opzioni[static_cast<std::size_t>(n)] = opzioni[n]->isChecked();
    s.partenza = partenza->checkedId() < 0 ? ModoPartenza::nessuno : static_cast<ModoPartenza>(partenza->checkedId());
    s.marmotta = marmotta->checkedId() < 0 ? ModoMarmotta::nessuno : static_cast<ModoMarmotta>(marmotta->checkedId());
    s.codice_stazione = chiave_di(*combostazione);
    s.nome_tipo = combostazione->currentText();
    for (int t = 1; t <= numero_binari; ++t) {
        for (int k = 0; k < numero_caselle_binario; ++k) s.binari[static_cast<std::size_t>(t)].caselle[static_cast<std::size_t>(k)] = caselle[t][k]->text();
        for (int k = 0; k < numero_scelte_binario; ++k) s.binari[static_cast<std::size_t>(t)].scelte[static_cast<std::size_t>(k)] = chiave_di(*scelte[t][k]);
    }
    s.scmt = {check1[0]->isChecked(), check1[1]->isChecked(), check1[2]->isChecked(), text1->text()};
    return s;
}

void scegli_modo(QButtonGroup& gruppo, int modo)
{
    if (QAbstractButton* b = gruppo.button(modo)) b->setChecked(true);
}

// The window's own controls from the fields. `tutto`: a loaded station (options, modes, type, lists);
// otherwise the values that clearing the window sets.
void Stazioni::applica(const CampiStazione& s, bool tutto)
{
    var_6->setText(s.var[6]);
    var_7->setText(s.var[7]);
    if (tutto) {
        if (s.partenza != ModoPartenza::nessuno) scegli_modo(*partenza, static_cast<int>(s.partenza));
        if (s.marmotta != ModoMarmotta::nessuno) scegli_modo(*marmotta, static_cast<int>(s.marmotta));
        // Each option re-lists the types; the type is set after all of them so that it stays.
        for (int n = 1; n <= numero_opzioni; ++n)
            if (s.opzioni[static_cast<std::size_t>(n)]) opzioni[n]->setChecked(true);
        const bool fermata_o_posto = opzioni[2]->isChecked() || opzioni[3]->isChecked();
        for (QWidget* w : {static_cast<QWidget*>(gruppi[1]), static_cast<QWidget*>(opzioni[4]), static_cast<QWidget*>(opzioni[5])})
            w->setEnabled(!fermata_o_posto);
        command3->setEnabled(!opzioni[3]->isChecked());
    }
    scegli_chiave(*combostazione, s.codice_stazione);
    if (tutto) var_17->setText(s.var[17]);
    for (int t = 1; t <= numero_binari; ++t) {
        const PannelloBinario& b = s.binari[static_cast<std::size_t>(t)];
        for (int k = 0; k < numero_caselle_binario; ++k) caselle[t][k]->setText(b.caselle[static_cast<std::size_t>(k)]);
        for (int k = 0; k < numero_scelte_binario; ++k) scegli_chiave(*scelte[t][k], b.scelte[static_cast<std::size_t>(k)]);
    }
    check1[0]->setChecked(s.scmt.non_attrezzata);
    check1[1]->setChecked(s.scmt.infill);
    text1->setText(s.scmt.distanza);
    check1[2]->setChecked(s.scmt.approccio);
    aggiorna_text1();
    if (s.scmt.approccio) text1->setText(s.scmt.distanza);
}

// What the normalisation and a confirmed move left in the fields is what the author sees.
void Stazioni::rimetti_numeri(const CampiStazione& s)
{
    box("posizione_oggetto")->setText(s.posizione_oggetto);
    for (const CasellaStazione& k : caselle_stazione) box(k.nome)->setText(s.var[static_cast<std::size_t>(QString::fromLatin1(k.nome).mid(4).toInt())]);
    var_6->setText(s.var[6]);
    var_7->setText(s.var[7]);
    for (int t = 1; t <= numero_binari; ++t)
        for (int k = 0; k < numero_caselle_binario; ++k) caselle[t][k]->setText(s.binari[static_cast<std::size_t>(t)].caselle[static_cast<std::size_t>(k)]);
}

void Stazioni::mostra_esito(const EsitoStazione& e)
{
    auto& dialoghi = c().dialoghi;
    switch (e.riuscita) {
    case Riuscita::memorizzato: return;
    case Riuscita::campi_errati: return dialoghi.messaggio(e.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::avviso);
    case Riuscita::rifiutato: return dialoghi.messaggio(e.messaggio, QStringLiteral("Inserimento dati"), base::IconaMessaggio::critico);
    // A row gone or changed elsewhere is told as every editor window tells it.
    case Riuscita::riga_mancante:
    case Riuscita::errore_archivio: return dialoghi.messaggio(e.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
    }
}

EsitoRiga Stazioni::scrivi(OperazioneRiga operazione, const QString& risposta)
{
    auto& contesto = c();
    if (operazione == OperazioneRiga::elimina) {
        const EsitoStazione e =
            elimina_stazione(contesto.archivio, contesto.stato.idtreno, box("id_oggetto")->text().toLongLong(), f->riga_letta());
        mostra_esito(e);
        if (e.riuscita == Riuscita::memorizzato) vista_stazione = true;
        return {e.riuscita == Riuscita::memorizzato, 0, e.id};
    }
    if (!f->caselle_accettate(operazione != OperazioneRiga::copia)) return {};
    CampiStazione campi = leggi();
    const Domande domande{
        [&contesto] { return contesto.dialoghi.domanda_si_no_predefinito_no(domanda_stazione_lunga, titolo_stazione_lunga); },
        [&contesto] { return contesto.dialoghi.domanda_si_no_predefinito_no(domanda_cambia_posizione, titolo_cambia_posizione); },
    };
    Richiesta r{contesto.stato.idtreno, campi, box("posizione")->text(), domande};
    EsitoStazione e;
    if (operazione == OperazioneRiga::copia) e = copia_stazione(contesto.archivio, r, risposta);
    else if (operazione == OperazioneRiga::modifica) e = modifica_stazione(contesto.archivio, r, posizione_memorizzata, f->riga_letta());
    else e = salva_stazione(contesto.archivio, r);
    rimetti_numeri(campi);
    mostra_esito(e);
    if (e.riuscita != Riuscita::memorizzato) return {};
    if (operazione == OperazioneRiga::copia) return {true, e.posizione, e.id};

    // The view moves to the stored station (a terminus head 100 m before it); the reload shows what was stored.
    box("id_oggetto")->setText(QString::number(e.id));
    posizione_memorizzata = campi.posizione_oggetto;
    const double vista_p = e.posizione - (vista_anticipata(var_17->text().toInt()) ? 100 : 0);
    box("posizione")->setText(base::testo_numero(vista_p));
    return {true, e.posizione, e.id};
}

}  // namespace

DescrittoreEditore descrittore_stazioni()
{
    auto s = std::make_shared<Stazioni>();
    DescrittoreEditore d;
    d.codice = codice_stazione;
    d.scarto_vista = 25;           // object position Int(x / 50) * 50
    d.scarto_arrotondamento = 25;
    d.cammino = false;             // the timer never walks the view to the stored station
    d.apre_a_zero = true;          // a station at the line's start is seen from 0
    // The heading stays when the station view is hidden: it is the frame's, not the view's.
    d.intestazione = QStringLiteral("Stazioni, fermate, posti di comunicazione");
    d.anteprima.prepara_al_caricamento = false;  // the load draws the departure signals as the preview left them
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione stazione");
    // A new station starts from its kind, the first of its controls as the window reads: Tab then goes through the
    // type, the option frames and the boxes before the commands.
    d.fuoco_nuovo = QStringLiteral("Frame1");
    // Enter on a row brings the focus there too: the kind tells not which station came, its name and type do.
    d.detto_della_riga = [s](FinestraEditore& f) {
        // Each under its label, as a grid's row is told.
        const auto* nome = f.findChild<QLabel*>(QStringLiteral("Lab_testo_1"));
        QString detto = (nome ? nome->text() + QLatin1Char(' ') : QString()) + f.casella(QStringLiteral("testo_1"))->text();
        if (!s->combostazione->currentText().isEmpty())
            detto += QStringLiteral(", ") + s->lab_var_13->text() + QLatin1Char(' ') + s->combostazione->currentText();
        return detto;
    };
    d.archivio.tabella = QStringLiteral("tabella_stazioni");
    for (const CasellaStazione& k : caselle_stazione) {
        CampoEditore campo;
        campo.nome = QString::fromLatin1(k.nome);
        campo.etichetta = QString::fromUtf8(k.etichetta);
        campo.suggerimento = QString::fromUtf8(k.suggerimento);
        campo.filtro = k.filtro;
        // The boxes without a key filter hold whole numbers all the same: the station stores no fraction.
        campo.intero = true;
        stazioni::limita_casella(campo.nome.mid(4).toInt(), campo.minimo, campo.massimo);
        if (campo.nome == QLatin1String("var_13")) campo.nome_etichetta = QStringLiteral("Lab_secondi");
        d.campi.push_back(campo);
    }
    CampoEditore nome;
    nome.nome = QStringLiteral("testo_1");
    nome.etichetta = QStringLiteral("Nome stazione");
    nome.numero = false;
    d.campi.push_back(nome);

    d.prepara = [s](FinestraEditore& f) {
        s->f = &f;
        s->costruisci();
        s->riempi_elenchi();
        // Station, 30 km/h and with a building, in this order, each re-listing the types.
        for (int n : {1, 4, 6}) s->opzioni[n]->setChecked(true);
    };
    d.righe_proprie.cerca = [s](FinestraEditore& f) -> base::Risultato<std::optional<db::Riga>> {
        CampiStazione campi = s->leggi();
        auto trovata = carica_stazione(f.contesto().archivio, f.contesto().stato.idtreno, base::val(f.vista_oggetto()), campi);
        if (trovata && trovata->has_value()) s->caricata = campi;
        // Where the panel view was shown the author hears what the reload shows in its place, as the switch tells it.
        if (std::exchange(s->pannello_lasciato, false) && trovata)
            f.di_cambio_di_vista(trovata->has_value() ? testo_vista_stazione : testo_nessuna_stazione);
        // Loading returns to the station view whether or not a station is found.
        s->vista_stazione = true;
        s->command3->setText(QStringLiteral("Impostazioni\nsegnali"));
        s->command3->setAccessibleName(QStringLiteral("Impostazioni segnali"));
        return trovata;
    };
    d.righe_proprie.scrivi = [s](FinestraEditore&, OperazioneRiga o, const QString& risposta) { return s->scrivi(o, risposta); };
    d.carica_riga = [s](FinestraEditore&, const db::Riga&) {
        s->applica(s->caricata, true);
        s->posizione_memorizzata = s->caricata.posizione_oggetto;
    };
    d.dopo_pulisci = [s](FinestraEditore&) {
        CampiStazione campi = s->leggi();
        pulisci_campi(campi);
        campi.var[6].clear();
        campi.var[7].clear();
        s->applica(campi, false);
        s->posizione_memorizzata.clear();
    };
    d.mostra_propri = [s](FinestraEditore&, bool visibili) { s->mostra_campi(visibili); };
    // A typed text that no entry of a lamp, permissive or inverted-V list has is refused as the author leaves the
    // list, and again before a store reads it.
    for (int t = 1; t <= numero_binari; ++t)
        for (int k = 0; k < numero_scelte_binario; ++k) {
            const DatiSceltaBinario& scelta = dati_scelta(static_cast<SceltaBinario>(k));
            if (!scelta.messaggio) continue;
            const QString nome = nome_elemento(scelta.nome, t);
            d.controlli_uscita.push_back({.casella = nome,
                                          .se_vuota = {},
                                          .errato = [nome](FinestraEditore& f, const QString& testo) {
                                              auto* l = f.findChild<QComboBox*>(nome);
                                              return l && !testo.isEmpty() && chiave_di(*l) == nessuna_chiave;
                                          },
                                          .messaggio = QString::fromUtf8(scelta.messaggio),
                                          .titolo = QStringLiteral("Editor"),
                                          .icona = base::IconaMessaggio::avviso,
                                          .svuota = false,
                                          .anche_nascosta = true});
        }
    d.disposizioni = {.quante = numero_disposizioni,
                      .disponi = [s](FinestraEditore&, int i) { s->disponi_come(i); },
                      .larghezza = [s](FinestraEditore&, int i) { return s->larghezza_disposizione(i); }};
    d.vista_griglia = [s](FinestraEditore& f, double p) {
        // The row's station is loaded first: its type decides whether the view stands 100 m before it.
        f.casella(QStringLiteral("posizione"))->setText(base::testo_numero(p));
        return p - (vista_anticipata(s->var_17->text().toInt()) ? 100 : 0);
    };
    return d;
}

}  // namespace editors


