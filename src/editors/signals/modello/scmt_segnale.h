// The SCMT settings of a signal as one segnali_uc row, shared by the light signals (sx_dx 3) and the level-crossing protection signals (sx_dx 2).
#pragma once

#include "base/esito.h"
#include "db/archivio.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace segnali {

// The row of a kind of signal is told apart from the side rows by its sx_dx.
inline constexpr int lato_scmt_segnale = 3;           // a light signal of segnali
inline constexpr int lato_scmt_passaggio_livello = 2;  // a level-crossing protection signal of segnali_pl

// The three boxes and the distance; the row reuses four side fields for them.
struct ImpostazioniScmt {
    int non_attrezzato = 0;  // numero_sg: "Segnale non attrezzato SCMT"
    int infill = 0;          // scritta_d_sg: "Segnale con INFILL"
    int approccio = 0;       // lettera_p_sg: "Approccio a velocità ridotta"
    int distanza = 0;        // itinerario_sg: metres from the signal of the reduced-speed approach, 0 when not set
    bool richieste() const { return non_attrezzato != 0 || infill != 0 || approccio != 0; }
    bool operator==(const ImpostazioniScmt&) const = default;
};

// The distance the reduced-speed approach accepts, both ends included.
inline constexpr int distanza_scmt_minima = 10;
inline constexpr int distanza_scmt_massima = 200;
bool distanza_scmt_ammessa(double metri);
// The one line of the refusal, shown alone in a plain box.
QString messaggio_distanza_scmt();

ImpostazioniScmt scmt_da_riga(const db::Riga& riga);

// The row of a train at a position, the first when there are several; none when there is no row.
base::Risultato<std::optional<ImpostazioniScmt>> leggi_scmt(db::Archivio& archivio, std::int64_t id_treno, double posizione, int sx_dx);
// Rewrites the first row of that train, position and sx_dx, or adds it when there is none; other fields are left alone.
base::Esito scrivi_scmt(db::Archivio& archivio, std::int64_t id_treno, double posizione, int sx_dx, const ImpostazioniScmt& scmt);
// A signal that no longer asks for settings keeps its row with the four fields at 0.
base::Esito azzera_scmt(db::Archivio& archivio, std::int64_t id_treno, double posizione, int sx_dx);
// The rows follow a moved signal, and go with a deleted one.
base::Esito sposta_scmt(db::Archivio& archivio, std::int64_t id_treno, double da, double a, int sx_dx);
base::Esito elimina_scmt(db::Archivio& archivio, std::int64_t id_treno, double posizione, int sx_dx);

}  // namespace segnali
