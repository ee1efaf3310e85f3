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

// What a recolouring left in its picture: the channel tables it used over which source
// pixels, and the picture's key after it. The same tables over the same pixels into a
// picture nobody touched since leave it as it is.
struct UltimoRicolore {
    bool valido = false;
    qint64 sorgente = 0, destinazione = 0;  // QImage::cacheKey of both
    std::array<std::uint32_t, 3 * 256> tabelle{};
    std::uint64_t modifiche = 0;  // of the picture's surface after it, which its drawing calls move on
};

// The cache of loaded pictures: slot k (1..20) keeps the picture drawn (recoloured in
// place), its mask and its source pixels; the missing files already reported.
struct CacheImmagini {
    static constexpr int numero_caselle = 20;
    std::array<std::shared_ptr<SuperficieImmagine>, numero_caselle + 1> immagini;
    std::array<std::shared_ptr<SuperficieImmagine>, numero_caselle + 1> maschere;
    std::array<QImage, numero_caselle + 1> pixel_immagini;  // the source pixels, 32 bits a pixel
    std::array<UltimoRicolore, numero_caselle + 1> ricolori;
    QSet<QString> mancanti_segnalati;
};

// How a point beside the track is placed in each station case (0 open line or a layout
// of the third or fourth group on the straight track, 2 that group on a diverging route,
// 3 and 4 a one-to-four-track station on the straight or a diverging route; 1 unused):
// the lateral offset in metres (plus the station's reference offset when asked) and
// how many projected widths the point moves left.
struct CasoPuntoATerra {
    double scostamento;
    bool con_riferimento;
    double fattore;
};
using CasiPuntoATerra = std::array<CasoPuntoATerra, 5>;
// Projects the point of posizione 8 m up by its station case, moves it left and down by
// abbassamento reduced heights: leaves punto_schermo_x/_y, larghezza_proiettata and
// altezza_proiettata_ridotta.
void punto_a_terra_per_caso(StatoAnteprima& s, std::int32_t posizione, const CasiPuntoATerra& casi, double abbassamento);

// The screen point of the foot of a picture (or an event) at a route metre: leaves
// punto_schermo_x/_y, larghezza_proiettata and altezza_proiettata_ridotta.
void disegna_immagine_calcola_posizione(StatoAnteprima& s, std::int32_t posizione);

// The picture whose picture slot is posto of cella.
void disegna_immagine(StatoAnteprima& s, CacheImmagini& c, std::int32_t cella, int posto);
// Cache upkeep of slot casella: modo 0 keeps the source pixels of the picture just loaded,
// 1 recolours it for drawing, 2 releases the pixels; other values do nothing.
void disegna_immagine_aggiorna(StatoAnteprima& s, CacheImmagini& c, int modo, int casella, int luminosita = 0,
                               int rifrangenza = 0, std::int32_t posizione = 0, std::int32_t distanza = 0);

// The picture of file percorso in 32 bits a pixel, checked first: null when it is
// missing, unreadable or empty.
QImage leggi_immagine(const QString& percorso);
// A loaded picture into its own surface and its mask (black where it is not near-white).
void carica_con_maschera(const QImage& q, std::shared_ptr<SuperficieImmagine>& immagine,
                         std::shared_ptr<SuperficieImmagine>& maschera);

// Recolours the source pixels into destinazione for a picture standing at posizione:
// every channel scaled by fattore and blended toward the far colour (the grey of the
// daylight, black in a tunnel, the fog colour in fog) by the distance over distanza, or
// by the fog distance over the visibility; pure white is copied. Green and blue are
// rounded after scaling, red too when rosso_arrotondato. With ultimo, a recolouring that
// would write what the last one wrote leaves the picture alone.
void ricolora_immagine(const StatoAnteprima& s, const QImage& sorgente, QImage& destinazione, double fattore,
                       std::int32_t posizione, double distanza, bool rosso_arrotondato,
                       UltimoRicolore* ultimo = nullptr);

// A picture with a transparent ground stretched onto the frame box (x, y, w, h): first
// its mask, then the picture itself.
void posa_con_maschera(StatoAnteprima& s, int x, int y, int w, int h, const SuperficieImmagine& immagine,
                       const SuperficieImmagine& maschera);

// The text shown, once, for a missing picture file.
QString testo_immagine_mancante();

}  // namespace preview::binario
