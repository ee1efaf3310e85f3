// The speed recorder of a driving run: the samples file, the sampler every two seconds and the chart drawn over a template picture.
#pragma once

#include "base/esito.h"
#include "preview/engine/guida/stato_guida.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <QImage>
#include <QIODevice>
#include <span>
#include <vector>

namespace preview::guida {

inline constexpr int byte_campione_zona = 6;

// The scale of one chart template: where the speed and distance pens stand at zero.
struct ScalaZona {
    const char16_t* modello;    // template picture in the folder "bmp"
    int base_velocita;          // y of 0 km/h
    double pixel_per_kmh;
    int velocita_massima;       // km/h drawn at most
    int base_distanza;          // y of the distance pen at 0
};

// The scale of a traction unit type (in capitals), or nullptr when it has no chart.
const ScalaZona* scala_zona(const QString& tipo_mezzo_trazione);

// The 6 bytes of a sample, little-endian, no padding, and back.
QByteArray codifica_campione(const CampioneZona& c);
CampioneZona decodifica_campione(QByteArrayView byte);
// Every whole sample of the bytes of a samples file (trailing bytes of a cut sample ignored).
std::vector<CampioneZona> leggi_campioni(QByteArrayView byte);

// One sample when two seconds of the scene clock have passed, appended to the open
// samples file.
void zona_memorizza(const StatoAnteprima& s, StatoGuida& g, QIODevice& file_campioni);

// Puts every turn of the distance pen's triangle wave on 500 or 0 exactly.
void correggi_svolte(std::vector<CampioneZona>& campioni);

// The chart strip: the template widened by a fresh copy whenever the traces near its
// right edge, with the speed, distance, hour and indication traces of the samples.
QImage disegna_zona(const ScalaZona& scala, const QImage& modello, std::span<const CampioneZona> campioni,
                    std::int32_t colore_pennino, std::int32_t colore_orologio);

// Builds the chart of the run from "Scenari/zona.tmp" (correcting its turns in the
// file) and saves it as "Zone/temp/temp.bmp" of the program folder. A traction unit
// type without a template builds nothing and succeeds.
base::Esito zona_crea_immagine(const StatoAnteprima& s, StatoGuida& g);

// Saves the fresh chart under a name the driver gives, asking before a file of that
// name is replaced.
void zona_salva_grafico(StatoAnteprima& s, StatoGuida& g);

}  // namespace preview::guida
