// The gradient arithmetic of the gradient profile window, free of widgets: the height and gradient at a view position and the smoothing points.
#pragma once

#include <QChar>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace base {
class LetturaPercorso;
}
namespace scenario {
class ModelloPercorso;
}

namespace editors {

// The gradients of the compiled 50 m cells as these calculations read them.
struct ProfiloPendenze {
    int ultima_cella = -1;                     // -1: no route model compiled yet
    std::function<int(int cella)> pendenza;    // signed per mille of a cell 0..ultima_cella
};

// The cells of a route model (the cell byte holds the gradient plus 100).
ProfiloPendenze profilo_da_modello(const scenario::ModelloPercorso& modello);
// The cells as the editors' position displays read them (the gradient already signed).
ProfiloPendenze profilo_da_lettura(const base::LetturaPercorso* lettura);

// What the window shows at the view position.
struct AltezzaPosizione {
    double altezza = 0;              // metres above sea level
    std::optional<int> pendenza;     // per mille in force; none without a route model
};

// The start height plus 0.05 m per per mille of every whole cell before the cell of
// the view; the gradient of the cell nearest the view 4 m further back. Cell indexes
// are kept inside the model: a view beyond its end counts the cells it has.
AltezzaPosizione calcola_altezza(double altezza_inizio, double posizione, const ProfiloPendenze& profilo);

// The height as "###0.0": one decimal, a half away from zero, with the given decimal sign.
QString testo_altezza(double altezza, QChar separatore_decimale);

struct PuntoPendenza {
    int posizione = 0;  // metres
    int pendenza = 0;   // signed per mille
};

// The points that soften the change to the gradient just stored at `posizione`: one
// every 50 m before it, 2 per mille apart, when the change from the gradient in force
// before it exceeds 3 per mille. None when any of their positions already holds a
// point (`esiste`), and none before the start of the line.
std::vector<PuntoPendenza> punti_smorzamento(int posizione, int pendenza_nuova, const ProfiloPendenze& profilo,
                                             const std::function<bool(int posizione)>& esiste);

}  // namespace editors
