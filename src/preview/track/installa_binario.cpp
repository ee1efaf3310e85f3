// The track and lineside renderers put into the preview: their one installer and the state they keep.
#include "preview/track/installa_binario.h"

#include "preview/track/primitive_binario.h"

namespace preview::binario {

void RenderBinario::installa(StatoAnteprima& s, PassiAnteprima&, DisegnatoriLinea& linea) {
    s.riempi_segmenti_linee = [](StatoAnteprima& st, const PuntoGdi* q, int n) { riempi_quadrilateri(st, q, n); };
    s.riempi_rotaie_polilinea = [](StatoAnteprima& st, int m, const PuntoGdi* p, int n, int inizio) {
        riempi_contorni(st, m, p, n, inizio);
    };
    linea.disegna_oggetto = [this](StatoAnteprima& st, std::int32_t cella) { disegna_oggetto(st, stato_, oggetti_, cella); };
}

}  // namespace preview::binario
