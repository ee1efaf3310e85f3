// The texts of the train window's boxes, the traction classes and the checks of a train before it is stored.
#pragma once

#include <QString>
#include <array>

namespace editors {

inline constexpr int righe_composizione = 4;
// Key of a towed row whose vehicle the author describes in place of a catalogue type.
inline constexpr int chiave_rotabile_utente = 100;
inline constexpr const char* testo_rotabile_utente = "rotabile definito dall' utente";

// The texts of one towed row, as the boxes hold them.
struct CaselleRiga {
    QString tipo;                           // the type combo's text
    QString id_tipo = QStringLiteral("-1"); // the type key: "-1" none, "100" user-defined
    QString nome;                           // the name of a user-defined vehicle
    QString numero, massa, massa_frenata, lunghezza, velocita, rango, freno_escluso, viaggiatori, parametro_freno,
        dischi_ceppi;

    bool con_tipo() const;  // the key, read as a number, is not -1
    bool utente() const;    // the key, read as a number, is 100
};

struct CaselleTreno {
    QString treno;                            // the train number, part of the file names
    QString id_linea = QStringLiteral("-1");  // idlinea of the chosen line
    QString mezzo;                            // the traction unit's name as Treno stores it
    QString id_mezzo = QStringLiteral("-1");
    std::array<CaselleRiga, righe_composizione> righe;
};

// "TAF" and "642", compared exactly, are multiple units: row 1 holds their composition.
bool unita_multipla(const QString& mezzo);

// Whether changing a stored traction unit into another moves the train between the
// classes whose towed rows mean different things (the two fixed lists of names).
bool cambio_classe(const QString& memorizzato, const QString& nuovo);

// Nothing typed: no number and no line.
bool record_vuoto(const CaselleTreno& caselle);

// The rows that are stored for these boxes, in window order: every row with a type,
// only row 1 for a multiple unit.
std::array<bool, righe_composizione> righe_da_scrivere(const CaselleTreno& caselle);

// Normalises the boxes as the author then sees them (no type: key -1; brake-excluded
// count a number and not above "Numero"; measures that are no number become "0") and
// returns one "- ..." line, ended by CR LF, per invalid field; empty when valid.
QString controlla_dati_treno(CaselleTreno& caselle);

}  // namespace editors
