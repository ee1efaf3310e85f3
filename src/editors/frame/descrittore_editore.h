// What one object editor gives the frame: its code, constants, fields, checks, texts and the hooks of its own behaviour.
#pragma once

#include "base/esito.h"
#include "base/servizi.h"
#include "db/archivio.h"
#include "editors/frame/posti_controlli.h"
#include "editors/frame/voci_menu.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace editors {

class ControlloValore;
class FinestraEditore;

// A plain editor joins with a descriptor and one registration, for example:
//
//     DescrittoreEditore d;
//     d.codice = 105;                      // key, table, window name and title come from the code table
//     d.scarto_vista = d.scarto_arrotondamento = 0;
//     d.intestazione = "Rallentamenti";    // the heading Label4
//     d.etichetta_posizione_oggetto = "Inizio rallentamento";
//     d.campi = {{"var_1", "Velocità", "in Km/h", "0"}};
//     d.controlli = {{[](const ValoriCampi& v) { return v.numero("var_1") > 200; }, "- velocità (max 200)"}};
//     registra_editor(105, [d](Contesto& c) { return new FinestraEditore(c, d); });
//
// An editor that departs from it sets one group or one hook per difference, and nothing else:
//
//     d.archivio.tabella = "tensione_linea";          // storage: its own table, key, position and code columns,
//     d.archivio.chiave = "id_tensione_linea";        //   grid headers; filtra_codice = false writes no code
//     d.archivio.posizione = "a";
//     d.archivio.filtra_codice = false;
//     d.collocazione.al_metro = true;                 // placement to the metre, copies not rounded
//     d.collocazione.spostamento = true;              // the move group Frame1 / UpDown1 / Command3
//     d.anteprima.opzioni = 7;                        // preview switches; prepara_dopo_modifica, cammino
//     d.campi = {{.nome = "Frame1", .etichetta = "Colore nebbia", .predefinito = "200,200,200",
//                 .tipo = TipoCampo::colore, .parti = {"Text1", "Text2", "Text3"},
//                 .colonne_parti = {"var_2", "var_3", "var_4"}},
//                {.nome = "Combo1", .colonna = "var_3", .tipo = TipoCampo::elenco, .elenco = "colore_disco"},
//                {.nome = "var_4", .filtro = FiltroTasti::cifre_e_meno, .minimo = -50, .massimo = 50}};
//     d.controlli_uscita = {uscita_oltre("scatti", 3, "Valori ammessi 0,1,2,3", "Inserimento scatti")};  // on leaving a box
//     d.colonne_riportate = {{"var_3"}};              // a value no box shows: copies carry it, a new object has 0
//     d.modi.modi = {{"Option1", "Modalità 1", "Tensione linea modalità 1", {{"b", "Tensione (volts)", "In volts", "3500"}}},
//                    {"Option2", "Modalità 2", "Tensione linea modalità 2", {{"b", "Variazioni", "Valori da 0 a 7", "4"}},
//                     {{"e", "100"}}}};                // modes: captions, defaults, boxes shown, hidden marks, checks
//     d.modi.della_riga = [](const db::Riga& r) { return r.numero(u"e") == 100 ? 1u : 0u; };
//     d.normalizza = [](FinestraEditore& f) { /* a value brought into its step before the checks */ };
//     d.domanda_elimina = "Con questa procedura si elimina ...";
//     d.icona_elimina = base::IconaMessaggio::avviso;
//     d.righe_compagne = [](FinestraEditore& f, const EventoRiga& e) { /* segnali_uc rows */ return base::Esito::ok(); };
//     d.posizione_occupata = [](FinestraEditore& f, double p, OperazioneRiga o) { return f.contesto().archivio.interroga(...); };
//     d.righe_proprie.cerca = ...;                    // the object near the view; .scrivi: rows with rules of their own
//     d.prepara = [](FinestraEditore& f) { aggiungi_visualizzazione(f, "vel_max", "Label6", "Km/h"); };  // own controls

// The kind of control a field shows.
enum class TipoCampo : std::uint8_t {
    casella,  // a text box: a number or a text, by `numero`
    spunta,   // a check box: 1 when ticked, 0 when not
    opzioni,  // option buttons (`voci`): the chosen one's value, stored as one number
    elenco,   // a list of the lookup table `elenco`: the item's key is stored, never its place in the list
    colore,   // three boxes R, G, B (`parti`, stored in `colonne_parti`), a sample and "Colori predefiniti"
};

// Which typed characters reach a box; keys that type nothing (Delete, arrows, selection) always do.
enum class FiltroTasti : std::uint8_t {
    secondo_tipo,  // digits for a number box, anything for a text box
    solo_cifre,    // the digits only
    cifre_e_meno,  // the digits and "-"
    nessuno,       // anything
};

// One option button of an option group.
struct VoceCampo {
    QString nome;   // the button's name
    QString testo;  // its caption
    int valore = 0; // what the field stores when it is chosen
};

// The whole numbers the simulator's readers take (a 32-bit Long): a box beyond them is refused before it is stored.
inline constexpr double minimo_campo = -2147483648.0;
inline constexpr double massimo_campo = 2147483647.0;

// One value box of the kind, with its label. The first six members read as a brace list; the
// others are named where they are set (designated initialisers).
struct CampoEditore {
    QString nome;               // the box's name: "var_1", "testo_1"
    QString etichetta;          // caption of its label
    QString suggerimento;       // tool tip of the box
    QString predefinito;        // text of the box after pulisci_campi
    bool numero = true;         // digits only (solo_cifre), "0" when not a number before the checks
    QString nome_etichetta;     // the label's name when it is not "Lab_" + nome
    QString colonna;            // the stored column when it is not named as the box ("a" under "Text1")
    double minimo = minimo_campo;  // a number outside minimo..massimo is refused, naming the field
    double massimo = massimo_campo;
    QString se_non_numero = QStringLiteral("0");  // what a number box gets before the checks when it holds no number
    TipoCampo tipo = TipoCampo::casella;
    FiltroTasti filtro = FiltroTasti::secondo_tipo;
    std::vector<VoceCampo> voci;  // an option group's buttons
    QString elenco;               // a list's lookup table: key id_<elenco>, caption <elenco>
    QStringList parti;            // a colour group's red, green and blue boxes; `predefinito` is "r,g,b"
    QStringList colonne_parti;    // and the columns they are stored in
    bool conserva = false;        // pulisci_campi leaves it as it stands: a new object starts from what was last shown
    bool affianca = false;  // the box stands beside the previous field's, on its row, under the second heading; no label
    // What a screen reader calls the box whose caption the box beside it shares (that one `affianca`), the caption
    // staying as it is: the caption and its side, as the other box is named with its own.
    QString nome_accessibile;
    // A whole-number box whose fraction a check of the window refuses in its own words; otherwise the frame refuses a
    // fraction ("12,5") with a line naming the box, rather than store 12 or 12.5.
    bool frazione_propria = false;
    // A box that stands for a whole number whatever its key filter lets in (one without the digit filter): the frame
    // reads it by the one whole-number rule, as it reads its digit-only boxes.
    bool intero = false;
    // A control of the editor's own kind, built in place of the one `tipo` names; the frame shows, empties, loads,
    // checks and stores it as any other.
    std::function<std::unique_ptr<ControlloValore>(QWidget*, const CampoEditore&, db::Archivio&)> proprio;
    QString colonna_o_nome() const { return colonna.isEmpty() ? nome : colonna; }
};

// A text box with its label, tool tip and text after pulisci_campi; the other members keep their defaults.
inline CampoEditore casella_campo(const char* nome, const char* etichetta, const char* suggerimento = "", const char* predefinito = "")
{
    CampoEditore c;
    c.nome = QString::fromUtf8(nome);
    c.etichetta = QString::fromUtf8(etichetta);
    c.suggerimento = QString::fromUtf8(suggerimento);
    c.predefinito = QString::fromUtf8(predefinito);
    return c;
}

// The texts of the boxes at the moment of a check, by field name.
class ValoriCampi {
public:
    explicit ValoriCampi(QHash<QString, QString> testi) : testi_(std::move(testi)) {}
    QString testo(const QString& nome) const
    {
        letti_.insert(nome);
        return testi_.value(nome);
    }
    double numero(const QString& nome) const;  // the leading number of the text
    // The boxes read since the last call: a check that refuses names them, and the frame names them no more.
    QSet<QString> prendi_letti() const { return std::exchange(letti_, {}); }
private:
    QHash<QString, QString> testi_;
    mutable QSet<QString> letti_;
};

// A column no box shows that a row still carries (a value the import or another writer put there): modify, copy and
// move write the loaded row's value, a new object `predefinito`.
struct ColonnaRiportata {
    QString colonna;
    QVariant predefinito = 0;
};

// The columns var_<primo> .. var_<ultimo> that none of `campi` stores, each carried with the default 0.
std::vector<ColonnaRiportata> colonne_var_riportate(const std::vector<CampoEditore>& campi, int primo, int ultimo);

// Which change of a row the companion rows follow.
enum class OperazioneRiga : std::uint8_t {
    salva,     // a new row
    modifica,  // the loaded row rewritten
    copia,     // a new row at the copy position
    elimina,   // the loaded row removed
    sposta,    // the loaded row moved from posizione_precedente to posizione, as a new row under a new key
};

// What a save or a modify refused for a taken position does with the position box.
enum class PosizioneNonAccettata : std::uint8_t {
    resta,               // the box keeps the position refused
    svuotata,            // emptied; the focus stays where it was, the box taking no typing
    svuotata_col_fuoco,  // emptied and given the focus, for the author to type another
};

// One check: when `errato` holds, `riga` ("- ...") joins the list of invalid fields.
struct ControlloCampo {
    std::function<bool(const ValoriCampi&)> errato;
    QString riga;
    std::vector<OperazioneRiga> solo_in;  // the operations it runs in; empty: every one
    // Set: the line is built from the values, for a bound that other boxes move; `riga` is then unused.
    std::function<QString(const ValoriCampi&)> riga_dai_valori;
    bool vale_in(OperazioneRiga o) const { return solo_in.empty() || std::find(solo_in.begin(), solo_in.end(), o) != solo_in.end(); }
    QString testo(const ValoriCampi& v) const { return riga_dai_valori ? riga_dai_valori(v) : riga; }
};

// A check made when the author leaves a box, and again before every command of the window: Qt cannot keep
// the focus in a box that is being left, so a refusal shows its message and gives the focus back.
struct ControlloUscita {
    QString casella;                         // objectName of the box: a value box or a control of the editor's own
    QString se_vuota = QStringLiteral("0");  // what an empty box gets before the test; empty: an empty box passes as it is
    std::function<bool(FinestraEditore&, const QString& testo)> errato;  // on the box's text
    QString messaggio;                       // the refusal's message box
    QString titolo;
    base::IconaMessaggio icona = base::IconaMessaggio::critico;
    bool svuota = true;                      // a refused box is emptied
    bool anche_nascosta = false;             // a store reads it while a panel round it is hidden: checked before a store all the same
};

// Where a kind's rows lie. A plain editor keeps the defaults: tabella_oggetti, filtered and written with its code.
struct ArchivioEditore {
    QString tabella = QStringLiteral("tabella_oggetti");
    QString chiave = QStringLiteral("id_oggetto");            // the key the database gives a new row
    QString posizione = QStringLiteral("posizione_oggetto");  // the object's position in metres
    QString codice = QStringLiteral("numero_oggetto");        // the kind's code column
    bool filtra_codice = true;  // false: the table holds one kind only; no code is read or written
    // A condition of its own on the code, with one "?" for valore_codice ("substr(parola_chiave, 1, 5) = ?");
    // the code then comes from a field and the frame does not write it.
    QString condizione_codice;
    QVariant valore_codice;     // unset: the window's object code
    QStringList intestazioni{QStringLiteral("id_oggetto"), QStringLiteral("Posizione  ")};  // the grid's headers
    bool caselle_come_colonne = false;  // the key and position boxes are named as their columns ("id_sg", "posizione_sg")
    bool scrive_codice() const { return filtra_codice && condizione_codice.isEmpty(); }
};

// How a view position becomes an object position, and the move add-on.
struct CollocazioneEditore {
    bool al_metro = false;  // object = view + 17 - K and copies keep the metre; otherwise the 50 m grid
    double posizione_minima = 0;  // a lower position is refused (-50 where the compile raises it to the first cell)
    bool segue_copia = false;  // after a copy the window shows the copy (its key and position) and walks to it
    double tolleranza = 0;  // > 0: the object shown is the first less than this many metres from the box, not at it
    // The author may type the object position (digits only); otherwise the window alone writes it and the box is
    // read-only and out of the Tab order, so no object lands where the window would never load it again.
    bool posizione_digitabile = false;
    // The position typed, or the copy's, is stored as given: off the 50 m grid (the view never arrives at it; its grid
    // row shows it) and beyond the line. Only what the simulator's readers hold bounds it.
    bool posizione_libera = false;
    // The move group "Spostamento oggetto" (Frame1, UpDown1, Text1, Label4, Command3), enabled in "modifica" only.
    bool spostamento = false;
    // Text of its Label4: every window with the group tells the same.
    QString istruzione_spostamento = QStringLiteral(
        "Questo oggetto può essere posizionato con la precisione di un metro.\r\n"
        "Utilizzare la casella con le frecce per stabilire la distanza in metri e la direzione "
        "dello spostamento (numeri positivi spostamento in avanti, numeri negativi indietro). "
        "Premere il pulsante 'Conferma spostamento' per eseguire lo spostamento. ");
};

// The help every editor that places its objects to the metre gives beside its move group (its Label4).
inline QString istruzione_spostamento_al_metro()
{
    return QStringLiteral(
        "Questo oggetto può essere posizionato con la precisione di un metro.\r\n"
        "Utilizzare la casella con le frecce per stabilire la distanza in metri e la direzione "
        "dello spostamento (numeri positivi spostamento in avanti, numeri negativi indietro). "
        "Premere il pulsante 'Conferma spostamento' per eseguire lo spostamento. ");
}

// What one field shows in one mode; an empty text leaves the field's own.
struct CampoModo {
    QString nome;          // the field
    QString etichetta;     // caption of its label in this mode
    QString suggerimento;  // its tool tip in this mode
    QString predefinito;   // what the author's choice of this mode puts into it; empty: the box keeps its text
};

// One mode of an editor whose boxes mean different things by mode: the fields it shows and what they say,
// the texts it gives the fields it hides, its checks and the window's caption.
struct ModoEditore {
    QString nome;   // its option button: "Option1"
    QString testo;  // the button's caption: "Modalità 1"
    QString titolo; // the window's caption while this mode is chosen; empty: the window's own
    std::vector<CampoModo> campi;  // the fields shown, in their order; every other field is hidden
    // Hidden fields and the text each gets whenever this mode is shown (the stored mark of the mode).
    std::vector<std::pair<QString, QString>> nascosti;
    std::vector<ControlloCampo> controlli;  // after the window's own checks
};

// The modes of an editor: a group of option buttons, hidden and shown with the fields. The mode is the window's
// state: the author's click chooses it (with its defaults), a loaded row selects its own (the row's values
// stay), New selects `al_nuovo`; moving the view changes nothing.
struct ModiEditore {
    QString nome = QStringLiteral("Frame1");  // the group's name
    std::vector<ModoEditore> modi;
    std::size_t al_nuovo = 0;  // the mode of a new object, and of the window when it opens
    std::function<std::size_t(const db::Riga&)> della_riga;  // the mode of a stored row (the mode column's meaning)
    std::function<void(FinestraEditore&, std::size_t)> cambiato;  // after every change of mode (a flag of the working state)
    bool attivi() const { return !modi.empty(); }
};


// How the window drives its preview; the walk and the refresh after a change are `cammino` and
// `prepara_dopo_modifica` of the descriptor.
struct AnteprimaEditore {
    bool prepara_al_caricamento = true;  // the load asks the preview to prepare its scene afresh
    // Every copy whose answer was a number prepares the next preview afresh, a refused one too: its export has
    // rewritten the scenario files the preview reads.
    bool prepara_dopo_copia = false;
    int opzioni = 15;                    // the preview's drawing switches: every caption and label
    // The zoom and orientation bars run from their highest value at the left end to their lowest at the right.
    bool barre_decrescenti = false;
};

// What the companion-row hook is told: it runs inside the row's own transaction.
struct EventoRiga {
    OperazioneRiga operazione = OperazioneRiga::salva;
    std::int64_t id = 0;              // the row's key (the new key after salva, copia and sposta)
    double posizione = 0;             // where the row stands now (where it stood, for elimina)
    double posizione_precedente = 0;  // where it stood before modifica and sposta
    std::int64_t id_precedente = 0;   // the key the row had before sposta, which gives it a new one
};

// An editor whose rows follow rules of their own (derived columns, a lookup near the view, overlap
// tests of its own): the frame still runs the window, the grid, the buttons, the export and the
// walk, and asks these hooks for the row at the view and for every change.
struct EsitoRiga {
    bool scritta = false;  // false: nothing changed, and the hook has told the author why
    double posizione = 0;  // the position of the written row (the walk's target comes from it)
    std::int64_t id = 0;   // its key (shown in id_oggetto after a save)
};
struct RigheProprie {
    // The row shown at the view, its fields named as `archivio` and the boxes' columns say.
    std::function<base::Risultato<std::optional<db::Riga>>(FinestraEditore&)> cerca;
    // A copy's answer has passed the frame's number test; the other operations get an empty text.
    std::function<EsitoRiga(FinestraEditore&, OperazioneRiga, const QString& risposta_copia)> scrivi;
    bool attive() const { return static_cast<bool>(scrivi); }
};

// Where the frame puts the object's boxes.
enum class Disposizione : std::uint8_t {
    immagini_a_sinistra,  // the pictures at the left; position, grid, boxes and help in the column beside them
    campi_a_sinistra,     // the boxes in the left half; preview, grid, stepping, commands and plan view in the right half
};

// An editor's own layouts of its controls, from the widest to the narrowest. The frame lays the window out in the
// first whose body fits across the room of its screen (the last however wide it is), measured with the pictures at
// their least, when the window is shown and, until it is chosen, whenever its boxes appear: the layout follows the
// screen, not what the window opens on.
struct DisposizioniProprie {
    int quante = 0;
    std::function<void(FinestraEditore&, int)> disponi;  // lays out the i-th
    // The width of body the i-th needs, once laid out; unset: the body's least width (a view not shown counts too).
    std::function<int(FinestraEditore&, int)> larghezza;
};

// The names of the frame's own captions, where a window's design gives them others than the usual ones.
struct NomiEtichetteFrame {
    QString posizione = QStringLiteral("Label3");     // "Posizione", beside the view box
    QString zoom = QStringLiteral("Label1");          // "Zoom"
    QString orientamento = QStringLiteral("Label2");  // "Orientamento"
};
// The windows whose title is Label1: the view box's caption is Label5, the zoom's Label3.
inline NomiEtichetteFrame etichette_con_titolo_label1()
{
    return {QStringLiteral("Label5"), QStringLiteral("Label3"), QStringLiteral("Label2")};
}

struct DescrittoreEditore {
    int codice = 0;                 // the object code: rows, queries, cosa_apro
    QString nome_finestra;          // the window's name; empty: the code table's (a second window of the same code)
    QString titolo;                 // the window's title; empty: the code table's
    QString intestazione;           // the heading at the top of the right column; empty: none
    QString nome_intestazione = QStringLiteral("Label4");
    bool intestazione_in_grassetto = false;
    NomiEtichetteFrame etichette_frame;
    Disposizione disposizione = Disposizione::immagini_a_sinistra;
    DisposizioniProprie disposizioni;
    // A design that places every control itself, in twips: the frame then lays the window out by it alone.
    PostiControlli posti;
    // Where the screen has room, as the layouts above are chosen: the boxes in two columns rather than one (a
    // window of many tall boxes, none beside another), the editor's own zone in a column of its own beside the
    // pictures rather than under them.
    bool campi_in_due_colonne = false;
    bool zona_propria_accanto = false;
    int scarto_vista = 13;          // an object at p is viewed from p + scarto_vista - 17
    bool apre_a_zero = false;       // a carried position of 0 or less opens the view at 0 rather than at 1
    int scarto_arrotondamento = 13; // object position Int((x + 25 - scarto_arrotondamento) / 50) * 50
    QString etichetta_posizione_oggetto;                   // caption of Lab_posizione_oggetto
    QString riga_posizione_vuota = QStringLiteral("- posizione oggetto");  // the first check's line
    std::vector<CampoEditore> campi;
    std::vector<ColonnaRiportata> colonne_riportate;  // written with the fields, never shown
    std::vector<ControlloCampo> controlli;  // in their order, after the empty-position check
    std::vector<ControlloUscita> controlli_uscita;  // the checks of single boxes as the author leaves them
    // Headings (name, caption) over the column of the boxes and over the column of the `affianca` boxes.
    std::vector<std::pair<QString, QString>> intestazioni_campi;
    // The refusal of a taken position, and what a refused save or modify leaves in the position box.
    QString posizione_non_accettata = QStringLiteral("La posizione dell' oggetto non può essere accettata !");
    PosizioneNonAccettata dopo_posizione_non_accettata = PosizioneNonAccettata::resta;
    QString aiuto;                          // text of the help label
    QString nome_aiuto = QStringLiteral("Label5");  // the help label's name
    bool aiuto_con_i_campi = false;  // the help label is seen only while the object's boxes are
    QString nota;  // Label7: seen only while they are not (where the author finds no object at the view)
    OpzioniBarra barra;                     // how this window's bar departs from the common one

    // The groups of options an editor sets only when it departs from a plain one.
    ArchivioEditore archivio;        // storage other than tabella_oggetti
    CollocazioneEditore collocazione;  // placement to the metre, the move add-on
    AnteprimaEditore anteprima;        // preview control
    ModiEditore modi;                  // an editor whose mode changes captions, defaults, boxes and checks

    RigheProprie righe_proprie;  // set only by an editor whose rows are not tabella_oggetti's
    QString domanda_elimina = QStringLiteral("Sei sicuro di voler eliminare questo oggetto?");  // title "Elimina record"
    base::IconaMessaggio icona_elimina = base::IconaMessaggio::domanda;  // the icon beside that question
    bool cammino = true;  // false: the timer never walks; a target this window set is cleared at its next tick
    bool si_centra = true;  // false: the window opens at the top left corner of the main window's area
    // The view box's text that is no number becomes "0" on Enter only; otherwise before every key.
    bool vista_azzerata_solo_con_invio = false;
    std::optional<int> scarto_griglia;  // a grid row at p shows the view p + this; unset: scarto_vista - 17
    // The view a grid row at p shows when it depends on the row itself (a station seen from before its
    // position); unset: p + scarto_griglia.
    std::function<double(FinestraEditore&, double posizione)> vista_griglia;
    bool prepara_dopo_modifica = false;  // the tick after a save, modify or delete prepares the preview afresh
    bool apertura_propria = false;  // the load does not write its code into cosa_apro

    // Hooks, only for behaviour of the editor's own.
    std::function<void(FinestraEditore&)> prepara;  // extra controls, once, before the load step
    std::function<void(FinestraEditore&)> mostra_posizione;  // the position display after every position change

    // Companion rows (a signal's segnali_uc row): written in the row's own transaction; a failure undoes both.
    std::function<base::Esito(FinestraEditore&, const EventoRiga&)> righe_compagne;
    // The rows that make a position taken (overlapping stretches rather than the same position); the frame
    // refuses when any is found. Unset: a row of the kind at that position. (The object at the view: righe_proprie.cerca.)
    std::function<base::Risultato<db::Righe>(FinestraEditore&, double posizione, OperazioneRiga)> posizione_occupata;
    // A condition of the kind on the position (a crossing needs a bridge over it), run before the test of a taken
    // position on save, modify, copy and move; false, after telling the author why, refuses. Both tests always run.
    std::function<bool(FinestraEditore&, double posizione)> posizione_consentita;

    // Checks of the editor's own after the boxes are normalised and before the list of invalid fields, each with
    // its own message box; false stops the operation.
    std::function<bool(FinestraEditore&, OperazioneRiga)> prima_dei_controlli;
    // The stored values once gathered, column by column, for values that depend on other boxes (0 for the parts
    // of an absent side); runs for save, modify, copy and move.
    std::function<void(const FinestraEditore&, const QStringList& colonne, std::vector<QVariant>& valori)> valori_riga;

    // Boxes that stand for a value in another form (a sign chosen apart from the magnitude).
    std::function<void(FinestraEditore&, const db::Riga&)> carica_riga;  // after the boxes are filled from a row
    std::function<void(FinestraEditore&)> dopo_pulisci;                  // after pulisci_campi
    std::function<void(FinestraEditore&)> normalizza;  // after the frame's own normalising, before the checks
    // A refusal that stands above the list of invalid fields: after the checks, true drops the list and ends the
    // save, modify, copy or move with nothing shown but what the hook told the author.
    std::function<bool(FinestraEditore&, const ValoriCampi&)> rifiuto_proprio;
    std::function<void(FinestraEditore&, bool)> mostra_propri;           // the editor's controls, hidden and shown with the boxes
    std::function<QVariant(const CampoEditore&, const QString&)> valore_campo;  // what a box writes; unset: its number or text
    QString fuoco_nuovo;  // objectName of the control New gives the focus to (a frame: its Tab stop); empty: the first value box
    // The keyboard order the window's design gives, by objectName: Tab goes round these first, in this order, then
    // round the others as laid out, and the window opens on the first of them it shows enabled (none: on the view
    // position). Empty: the window is read as laid out.
    std::vector<QString> ordine_tab;
    bool nuovo_lascia_fuoco = false;  // New leaves the focus where it was (unless fuoco_nuovo names a control)
    // What Enter on a grid's row tells of the row it loaded where the box the focus comes to, a choice, does not tell
    // it by its value: read with that focus as its description. Unset: the box's value alone.
    std::function<QString(FinestraEditore&)> detto_della_riga;
    // After a row is stored by save, modify or copy (at that position), before the grid and the export.
    std::function<void(FinestraEditore&, double posizione)> dopo_memorizzazione;

    // A window without grid or object at the view: the position only moves the views,
    // `carica_righe` replaces the object lookup after each position change and `salva`
    // replaces the save; the only command button is Salva.
    std::function<void(FinestraEditore&)> carica_righe;
    std::function<void(FinestraEditore&)> salva;
    // The edit entries of the window's bar (menu_nuovo ... menu_copia), on and handled by the editor; unset: off.
    std::function<void(FinestraEditore&, QStringView voce)> voce_propria;
    bool senza_oggetti() const { return static_cast<bool>(carica_righe); }
};

}  // namespace editors
