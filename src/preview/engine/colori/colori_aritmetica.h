// Colour arithmetic of the renderers: fading with distance into haze, darkness and fog, blending and scaling.
#pragma once

#include "preview/engine/colori/colori_celle.h"

#include <cstdint>

namespace preview {

// The scene values the fading reads. The preview state is one (its base): the observer,
// the slice metre and the overpass stretch are the state's own fields, written as the
// frame is drawn; the route, the fog and the daylight are refreshed into it per frame.
// A test may fill one on its own.
struct QuadroColori {
    const scenario::ModelloPercorso* percorso = nullptr;  // tunnel marks of the route
    double posizione_treno = 0;         // observer, metres along the route
    std::int32_t metro_in_esame = 0;    // route metre of the slice or object being drawn
    double luce_diurna = 0;             // daylight 0..1
    double visibilita_nebbia = 0;       // effective fog visibility in metres, 0 = no fog
    long riga_nebbia = 0;               // frame row the fog band reaches down to
    std::int32_t colore_nebbia = 0;     // lit fog colour
    std::int32_t inizio_cavalcavia = 0;  // overpass stretch last set up, both 0 when none
    std::int32_t fine_cavalcavia = 0;
    std::int32_t colore_cavalcavia_cemento = 0;  // lit outside colour of the overpass concrete
};

// The last step of every fade: A toward F by d over the base distance b.
std::int32_t dissolvenza(std::int32_t a, std::int32_t f, double d, long b);

std::int32_t colore_con_distanza(const QuadroColori& q, std::int32_t colore, double distanza, long in_galleria,
                                 double fattore);
std::int32_t colore_oggetto_con_distanza(const QuadroColori& q, std::int32_t colore);
std::int32_t colore_foschia(const QuadroColori& q, std::int32_t colore);
std::int32_t colore_con_nebbia(const QuadroColori& q, std::int32_t colore, long distanza);

// Metres of open air between the observer and a position, looking at most 800 m ahead.
double nebbia_alla_posizione(const QuadroColori& q, double posizione);

// a toward b by t, t limited to 0..1.
std::int32_t miscela_colori(std::int32_t a, std::int32_t b, double t);

// A colour scaled by the daylight.
std::int32_t rgb_con_luminosita(double r, double g, double b, double luce_diurna);

}  // namespace preview
