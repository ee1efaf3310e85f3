// The plan view: the track around the position as dots, the curve under it, tunnels, junctions, stations and a marker, zoomed and turned.
#pragma once

#include "preview/engine/colori/colori_rgb.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace scenario {
class ModelloPercorso;
}

namespace preview {

// A curve element of the line's track plan: from posizione_inizio (included) to
// posizione_fine (excluded).
struct CurvaPlanimetria {
    std::int32_t posizione_inizio = 0;
    std::int32_t posizione_fine = 0;
};

// One mark of the plan view in plan metres (y up), as a picture box draws it.
struct SegnoPlanimetria {
    enum class Tipo : std::uint8_t {
        punto,    // a dot of the line width
        linea,    // from (x1, y1) to (x2, y2)
        cerchio,  // centre (x1, y1), radius r
    };
    Tipo tipo = Tipo::punto;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, r = 0;
    std::int32_t colore = 0;
    int spessore = 1;
};

struct Planimetria {
    double sinistra = 0, destra = 0, alto = 0, basso = 0;  // the window in plan metres
    std::vector<SegnoPlanimetria> segni;
};

inline const std::int32_t colore_curva_planimetria = rgb(255, 0, 255);
inline const std::int32_t colore_galleria_planimetria = rgb(187, 102, 0);

// The start and end of the curve covering a position; both the position when none does.
void cerca_curva_alla_posizione(const std::vector<CurvaPlanimetria>& curve, std::int32_t posizione,
                                std::int32_t& inizio, std::int32_t& fine);
// Turns (px, py) about (cx, cy) counter-clockwise by angolo radians.
void ruota_punto(double angolo, double cx, double cy, double px, double py, double& rx, double& ry);

// The marks of the plan view for a position text, zoom (clamped to 0..10 and written
// back) and orientation, for a picture of the given size. Empty when the text is
// longer than 10 characters or there is no centre line.
Planimetria calcola_planimetria(const scenario::ModelloPercorso& modello, const std::vector<CurvaPlanimetria>& curve,
                                const QString& testo_posizione, int& zoom, int orientamento, int larghezza_immagine,
                                int altezza_immagine);

// Clears the picture (white) and draws the marks on it.
void disegna_planimetria_su_immagine(const Planimetria& pianta, QImage& immagine);

}  // namespace preview
