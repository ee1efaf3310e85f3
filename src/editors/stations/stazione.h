// The station and its five tracks as the station window holds them: box texts, option choices and list keys, and the tables that name each per-track value.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace editors::stazioni {

inline constexpr int codice_stazione = 200;  // numero_oggetto of the tabella_stazioni rows
inline constexpr int codice_binario = 201;   // numero_oggetto of the station-track rows in tabella_oggetti
inline constexpr int numero_binari = 5;
inline constexpr int numero_opzioni = 7;     // option_1 .. option_7
inline const QString nessuna_chiave = QStringLiteral("-1");  // a list without a choice

// The departure-signal group (var_6): which option is chosen.
enum class ModoPartenza : std::uint8_t {
    nessuno,         // no option chosen
    prima_stazione,  // Option12: stored 1
    transito,        // Option11: stored 0
    fermata,         // Option13: the stop in seconds, as typed
    asse,            // Option8: 10000 + the delay, opening from the station's axis
    inizio,          // Option9: 20000 + the delay, opening from the start of the station
};

// The dwarf-signal group (var_7).
enum class ModoMarmotta : std::uint8_t {
    nessuno,      // no option chosen
    memorizzato,  // Option16: stored 0
    abbinata,     // Option17: stored 1
    asse,         // Option18: 1000 + the delay
    inizio,       // Option19: 2000 + the delay
};

// The text boxes of one track column, in the order the normalisation visits them.
enum class CasellaBinario : std::uint8_t {
    rappel,
    dx,
    marmotta,
    prova_freno,
    numero,
    itinerario,
    triangolo,
    avanzamento,
    avvio,
    prog_km,
    prog_m,
    pl_prot,
    scritta_bis_ter,
};
inline constexpr int numero_caselle_binario = 13;

// The lists of one track column; each holds a lookup key, "-1" for none.
enum class SceltaBinario : std::uint8_t {
    disco_1,
    disco_2,
    disco_3,
    permissivo,  // permissivo keys outside 11..14; 15 "No Permissivo"
    v,           // permissivo keys 11..14; 14 "Assente"
    tabella,     // tabella_descrittiva key
};
inline constexpr int numero_scelte_binario = 6;

// One text box of a track column: its names, where it is stored and its allowed values.
struct DatiCasellaBinario {
    const char* nome;          // control array name: "rappel"
    const char* colonna;       // the stored column; "%1" stands for the track in the station row's columns
    bool nella_stazione;       // true: a column of the station row; false: of the track row
    int massimo;               // the largest allowed value; -1 when the range is not checked
    const char* riga;          // the first text of the line of an invalid value
    const char* ammessi;       // its second text
    const char* nome_titolo;   // the row title's label and caption
    const char* titolo;
    const char* suggerimento;  // tool tip of every box of the row
};
std::span<const DatiCasellaBinario> caselle_binario();
const DatiCasellaBinario& dati_casella(CasellaBinario c);

// One list of a track column.
struct DatiSceltaBinario {
    const char* nome;          // the visible list: "Combo_1"
    const char* tabella;       // lookup table: key id_<tabella>, caption <tabella>
    const char* messaggio;     // a typed text that is no entry; nullptr: taken as no choice without a word
    const char* nome_titolo;
    const char* titolo;
};
std::span<const DatiSceltaBinario> scelte_binario();
const DatiSceltaBinario& dati_scelta(SceltaBinario s);

// The values of one track column as texts.
struct PannelloBinario {
    std::array<QString, numero_caselle_binario> caselle;
    std::array<QString, numero_scelte_binario> scelte;
    QString& casella(CasellaBinario c) { return caselle[static_cast<std::size_t>(c)]; }
    const QString& casella(CasellaBinario c) const { return caselle[static_cast<std::size_t>(c)]; }
    QString& scelta(SceltaBinario s) { return scelte[static_cast<std::size_t>(s)]; }
    const QString& scelta(SceltaBinario s) const { return scelte[static_cast<std::size_t>(s)]; }
};

// The SCMT settings that hold for every track of the station.
struct ImpostazioniScmt {
    bool non_attrezzata = false;  // Check1(0) "Stazione non attrezzata con SCMT"
    bool infill = false;          // Check1(1) "Binari con INFILL"
    bool approccio = false;       // Check1(2) "Approccio a velocità ridotta"
    QString distanza;             // Text1: metres from the signal, while approccio is ticked
};

// Everything of one station the window shows; number boxes hold their texts as typed.
struct CampiStazione {
    QString id_oggetto;
    QString posizione_oggetto;
    std::array<QString, 18> var;  // var[1] .. var[17]; var[17] the layout code of the chosen type
    QString testo_1;              // the station's name
    std::array<bool, numero_opzioni + 1> opzioni{};  // opzioni[1] .. opzioni[7]: Option1 .. Option7
    ModoPartenza partenza = ModoPartenza::nessuno;
    ModoMarmotta marmotta = ModoMarmotta::nessuno;
    QString codice_stazione = nessuna_chiave;  // id_stazione of the chosen type
    QString nome_tipo;                         // the type's name as the list shows it
    std::array<PannelloBinario, numero_binari + 1> binari;  // binari[1] .. binari[5]
    ImpostazioniScmt scmt;
};

// The view position's 50-m cell: Int(x / 50) * 50 of the text's leading number.
double arrotonda_posizione(QStringView testo);

}  // namespace editors::stazioni
