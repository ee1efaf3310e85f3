// What guards a station before it is stored: the number boxes normalised, every field checked with its line, and the values of a new station.
#pragma once

#include "editors/stations/stazione.h"

#include <functional>

namespace editors::stazioni {

inline const QString titolo_campi = QStringLiteral("Inserire correttamente i seguenti dati:");
inline const QString titolo_stazione_lunga = QStringLiteral("Avviso per stazione molto lunga");
inline const QString domanda_stazione_lunga = QStringLiteral(
    "Si è impostato un valore di lunghezza della stazione molto elevato. Si desidera memorizzare ugualmente la stazione?");

// Narrows `minimo` and `massimo` (what the simulator's readers hold) to the least and the largest value of the
// station box var_<var> that its checks let through: the bounds a refusal of a number beyond those readers names.
void limita_casella(int var, double& minimo, double& massimo);

// Every number box (var_1 to var_17, then the thirteen boxes of each track) that holds no number becomes "0".
void normalizza_valori(CampiStazione& c);

// The lines of the invalid fields, each ended by CR LF, in the order of the checks; empty when all pass.
// `conferma_lunga` is asked (Yes keeps the length) when the length is above 1000 m; `posizione_vista` is
// the view's position text, which a terminus head must lie beyond.
QString controlla_dati(const CampiStazione& c, const QString& posizione_vista, const std::function<bool()>& conferma_lunga);

// The window cleared for a new station: empty boxes, default lamps and signs, no type, SCMT clear. The
// position, the layout code and every option stay as they are.
void pulisci_campi(CampiStazione& c);

}  // namespace editors::stazioni
