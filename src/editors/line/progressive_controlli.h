// The kilometre-post rows free of widgets: reading a kilometre text, the six checks of the thirty rows, the display form.
#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>
#include <span>

namespace editors {

inline constexpr int righe_progressive = 30;
inline constexpr const char* parola_chiave_progressive = "progressiva chilometrica tratto";

// The two boxes of one stretch as the author left them.
struct RigaProgressiva {
    QString inizio;
    QString fine;
};

// The number of "," in the text.
int conta_punti(QStringView testo);
// The text without its thousands points ("1.234,500" gives "1234,500").
QString elimina_punti(QStringView testo);
// Kilometres in Italian notation: digits with at most one decimal comma, points
// grouping the kilometres before it. The empty text is no number.
bool legge_come_km(QStringView testo);
// The value stored for a box text (kilometres).
double km_da_testo(QStringView testo);
// How a stored value shows in its box: "#,###0.000" for a number; other text as it is.
QString testo_km(const QVariant& valore);

// The checks of the rows in their order; the first check that finds anything gives
// the one line shown (its last finding), ended by CR LF. Empty when the rows pass.
QString controlla_progressive(std::span<const RigaProgressiva> righe);

}  // namespace editors
