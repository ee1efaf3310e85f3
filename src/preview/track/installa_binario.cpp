// The track and lineside renderers put into the preview: their one installer and the state they keep.
#include "preview/track/installa_binario.h"

#include "preview/track/paloni_parti.h"
#include "preview/track/primitive_binario.h"

namespace preview::binario {

void RenderBinario::installa(StatoAnteprima& s, PassiAnteprima&, DisegnatoriLinea& linea) {
    s.riempi_segmenti_linee = [](StatoAnteprima& st, const PuntoGdi* q, int n) { riempi_quadrilateri(st, q, n); };
    s.riempi_rotaie_polilinea = [](StatoAnteprima& st, int m, const PuntoGdi* p, int n, int inizio) {
        riempi_contorni(st, m, p, n, inizio);
    };
    linea.bivio_no_paloneb = binario::bivio_no_paloneb;
    linea.palone1_isolatore_alto = palone1_isolatore_alto;
    linea.palone1_linea_inclinata = palone1_linea_inclinata;
    linea.palone1_poligolazione = palone1_poligolazione;
    linea.palone1_palone_lontanoa = palone1_palone_lontanoa;
    linea.palone1_palone_lontanob = palone1_palone_lontanob;
    linea.binari_paloni = binari_paloni;
    linea.binari_linea_aerea = binari_linea_aerea;
    linea.disegna_oggetto = [this](StatoAnteprima& st, std::int32_t cella) { disegna_oggetto(st, stato_, oggetti_, cella); };
}

}  // namespace preview::binario
