// The coupling scene: the vehicles standing on the track ahead, their front picture and side walls, and the coupling sequence their drawing advances.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "preview/engine/superficie/superficie_immagine.h"

#include <QImage>
#include <QSet>
#include <QString>
#include <memory>

namespace preview::binario {

// What the coupling scene keeps between its drawings and frames.
struct ScenaAggancio {
    // The wall heights of the coupling record drawn last (0 before the first one).
    double altezza_parete_alta = 0;
    double altezza_parete_bassa = 0;
    // The front picture loaded (its number, 0 = none yet), recoloured in place at every
    // drawing from its kept source pixels, and its mask.
    std::int32_t immagine_aggancio_corrente = 0;
    std::shared_ptr<SuperficieImmagine> aggancio;
    std::shared_ptr<SuperficieImmagine> agganciom;
    QImage pixel_aggancio;
    std::int32_t larghezza_immagine_aggancio = 0;
    std::int32_t altezza_immagine_aggancio = 0;
    // The numbers of the front pictures already reported missing or unreadable.
    QSet<std::int32_t> mancanti_segnalati;
    // The cell the drawing after the frame looks at.
    std::int32_t cella_aggancio = 0;
    // 1 when a wall record of this frame carries passengers.
    std::int32_t viaggiatori_agganciati = 0;
    // The observer at the end of the previous step with an automatic coupler.
    double posizione_treno_precedente = 0;
    // Metres of vehicles the coupled train takes on: their number × 25.
    double lunghezza_rotabili_aggiunti = 0;
    // A coupling that failed (made too fast) stops the sequence until the scene is
    // prepared again.
    bool sequenza_interrotta = false;
};

// One colour channel of a coupling record: the wall and the outline component.
struct CanaleAggancio {
    int parete = 0;
    int bordo = 0;
};
// A colour value of a coupling or wall record (outline × 100 + wall / 2, rounded) read
// back into its two components, each 0..255.
CanaleAggancio decodifica_canale_aggancio(std::int32_t valore);

// The screen point of metre posizione of the vehicles, by the station case: leaves
// punto_schermo_x/_y, larghezza_proiettata and altezza_proiettata_ridotta.
void disegna_aggancio_calcola_posizione(StatoAnteprima& s, std::int32_t posizione);

// The first vehicle of the coupling record in slot posto of cella: its walls and front
// picture, after a step of the coupling sequence.
void disegna_aggancio(StatoAnteprima& s, ScenaAggancio& a, std::int32_t cella, int posto);
// The walls of the vehicles of a wall record.
void disegna_aggancio_pareti(StatoAnteprima& s, ScenaAggancio& a, std::int32_t cella, int posto);
// After the frame's objects: the first vehicle again while the observer stands at the
// coupling point, where the object pass no longer draws it.
void disegna_aggancio_estensione_disegno(StatoAnteprima& s, ScenaAggancio& a);

// The loaded front picture's source pixels kept for recolouring.
void disegna_aggancio_memorizza_immagine(ScenaAggancio& a);
// The front picture recoloured for vehicles at metre posizione.
void disegna_aggancio_aggiorna_immagine(StatoAnteprima& s, ScenaAggancio& a, std::int32_t posizione);

// One step of the coupling sequence for the coupling record in slot posto of cella.
void disegna_aggancio_sequenza(StatoAnteprima& s, ScenaAggancio& a, std::int32_t cella, int posto);
// Counts the vehicles to add from the wall records ahead and marks them added.
void aggancio_aggiungi_rotabili(StatoAnteprima& s, ScenaAggancio& a);
// A failed coupling: the sequence stops and its timers are cancelled.
void aggancio_interrotto(StatoAnteprima& s, ScenaAggancio& a);

// The text shown, once, for a front picture that cannot be read.
QString testo_immagine_aggancio_mancante(const QString& nome_file);

}  // namespace preview::binario
