// Scenario pictures beside the line: loaded once into a cache of 20 slots with their masks, recoloured for light, tunnel and fog at every drawing.
#pragma once

#include "preview/engine/motore/stato_anteprima.h"
#include "preview/engine/superficie/superficie_immagine.h"

#include <QSet>
#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace preview::binario {

// The cache of loaded pictures: slot k (1..20) keeps the picture drawn (recoloured in
// place), its mask and its source pixels; the missing files already reported.
struct CacheImmagini {
    static constexpr int numero_caselle = 20;
    std::array<std::shared_ptr<SuperficieImmagine>, numero_caselle + 1> immagini;
    std::array<std::shared_ptr<SuperficieImmagine>, numero_caselle + 1> maschere;
    std::array<QImage, numero_caselle + 1> pixel_immagini;  // the source pixels, 32 bits a pixel
    QSet<QString> mancanti_segnalati;
};

// The picture whose picture slot is posto of cella.
void disegna_immagine(StatoAnteprima& s, CacheImmagini& c, std::int32_t cella, int posto);
// Cache upkeep of slot casella: modo 0 keeps the source pixels of the picture just loaded,
// 1 recolours it for drawing, 2 releases the pixels; other values do nothing.
void disegna_immagine_aggiorna(StatoAnteprima& s, CacheImmagini& c, int modo, int casella, int luminosita = 0,
                               int rifrangenza = 0, std::int32_t posizione = 0, std::int32_t distanza = 0);

// The text shown, once, for a missing picture file.
QString testo_immagine_mancante();

}  // namespace preview::binario
