// Failures of the preview and its small shared helpers: fatal data errors, message boxes, pauses, time difference, picture mask.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"

#include <QImage>

namespace preview {

// A data file the preview needs is missing or damaged: the frame being drawn is given
// up and the message (lead-in text 6, then testo; title text 0) is shown once; the
// editor goes on with its last picture. The caller returns at once after the call.
void errore_fatale(StatoAnteprima& s, const QString& testo);
// The same for a failure of the scene logic (" Errore n. " and the text).
void errore_e_termina(StatoAnteprima& s, const QString& testo);
// An information box; returns after the author closes it.
void messaggio_informazione(StatoAnteprima& s, const QString& testo);
// A pause that does not block: the preview keeps its last picture until it runs out.
void attesa_millisecondi(StatoAnteprima& s, std::int32_t millisecondi);
// How many seconds ora_a is later than ora_b (seconds of the day, across midnight), or 0.
std::int32_t differenza_orari(std::int32_t ora_a, std::int32_t ora_b);
// The copy of a picture turned into a mask: black wherever the source is not near-white
// (all three channels at least 248).
void copia_immagine(const QImage& sorgente, QImage& destinazione);
// Occurrences of parola in testo, overlapping ones included.
int conta_occorrenze(const QString& testo, const QString& parola);
void azzera_treno_avanti(StatoAnteprima& s);

}  // namespace preview
