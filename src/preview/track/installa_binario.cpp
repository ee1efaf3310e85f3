// The track and lineside renderers put into the preview: their one installer and the state they keep.
#include "preview/track/installa_binario.h"

#include "preview/track/bivio.h"
#include "preview/track/paloni_parti.h"
#include "preview/track/primitive_binario.h"
#include "preview/track/segnale_linea.h"
#include "preview/engine/scena_celle.h"

namespace preview::binario {

namespace {
const scenario::OggettoCella* oggetto_di(const StatoAnteprima& s, const ChiamataOggetto& c) {
    const scenario::CellaPercorso* cella = scena::cella(s, c.cella);
    return cella ? &cella->oggetti[static_cast<std::size_t>(c.posto)] : nullptr;
}
}  // namespace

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
    linea.disegna_bivio_paloni = disegna_bivio_paloni;
    pezzi_.bivio_massicciata = [this](StatoAnteprima& st) { disegna_bivio_m_t_r_massicciata(st, stato_, modello_); };
    pezzi_.bivio_traversine = [this](StatoAnteprima& st) { disegna_bivio_m_t_r_traversine(st, stato_); };
    pezzi_.bivio_rotaie = [this](StatoAnteprima& st) { disegna_bivio_m_t_r_rotaie(st, stato_); };
    oggetti_[Disegno::bivio] = [this](StatoAnteprima& st, const ChiamataOggetto& c) { disegna_bivio(st, stato_, modello_, c); };
    oggetti_[Disegno::segnale] = [this](StatoAnteprima& st, const ChiamataOggetto& c) {
        const scenario::OggettoCella* o = oggetto_di(st, c);
        if (o)
            disegna_segnale(st, stato_, static_cast<std::int32_t>(c.posizione), st.aspetto_lampada_1, st.aspetto_lampada_2,
                            st.aspetto_lampada_3, o->valore_4);
    };
    oggetti_[Disegno::boe] = [](StatoAnteprima& st, const ChiamataOggetto& c) { disegna_boe_oggetto(st, c.cella, c.posto); };
    linea.disegna_oggetto = [this](StatoAnteprima& st, std::int32_t cella) { disegna_oggetto(st, stato_, oggetti_, cella); };
}

}  // namespace preview::binario
