// The one installer of the track and lineside renderers: every drawer of this library into the preview engine.
#include "preview/track/installa_binario.h"

#include "preview/engine/scena/scena_celle.h"
#include "preview/track/binario/bivio.h"
#include "preview/track/cartelli/cartelli.h"
#include "preview/track/cartelli/cartelli_linea.h"
#include "preview/track/ambiente/cielo.h"
#include "preview/track/ambiente/immagini.h"
#include "preview/track/segnali/marmotta.h"
#include "preview/track/oggetti_cella.h"
#include "preview/track/segnali/passaggio_livello.h"
#include "preview/track/binario/paloni_parti.h"
#include "preview/track/binario/primitive_binario.h"
#include "preview/track/segnali/segnale_linea.h"
#include "preview/track/strutture/strutture.h"
#include "preview/track/stato_traccia.h"
#include "preview/track/segnali/tavole_segnale.h"

namespace preview::binario {

namespace {
const scenario::OggettoCella* oggetto_di(const StatoAnteprima& s, const ChiamataOggetto& c) {
    const scenario::CellaPercorso* cella = scena::cella(s, c.cella);
    return cella ? &cella->oggetti[static_cast<std::size_t>(c.posto)] : nullptr;
}
}  // namespace

void installa_binario(Installazione& in) {
    StatoAnteprima& s = in.stato;
    // The junction drawers fill and free the route's junction cache.
    scenario::ModelloPercorso& modello = in.modello;
    s.binari.prendi();
    s.riempi_segmenti_linee = [](StatoAnteprima& st, const PuntoGdi* q, int n) { riempi_quadrilateri(st, q, n); };
    s.riempi_rotaie_polilinea = [](StatoAnteprima& st, int m, const PuntoGdi* p, int n, int inizio) {
        riempi_contorni(st, m, p, n, inizio);
    };
    DisegnatoriLinea& linea = in.disegnatori;
    linea.bivio_no_paloneb = binario::bivio_no_paloneb;
    linea.palone1_isolatore_alto = palone1_isolatore_alto;
    linea.palone1_linea_inclinata = palone1_linea_inclinata;
    linea.palone1_poligolazione = palone1_poligolazione;
    linea.palone1_palone_lontanoa = palone1_palone_lontanoa;
    linea.palone1_palone_lontanob = palone1_palone_lontanob;
    linea.binari_paloni = binari_paloni;
    linea.palone2 = palone2;
    linea.binari_linea_aerea = binari_linea_aerea;
    linea.disegna_bivio_paloni = disegna_bivio_paloni;
    linea.disegna_tavola = disegna_tavola;
    linea.disegna_cartello_tratto_neutro = disegna_cartello_tratto_neutro;
    s.disegna_stelle = [](StatoAnteprima& st) { disegna_stelle(st, st.binari.prendi().stelle); };
    s.posizione_immagine = disegna_immagine_calcola_posizione;
    s.disegna_nebbia_lontana = disegna_nebbia_lontana;
    PezziLetto& pezzi = s.pezzi_letto;
    pezzi.bivio_massicciata = [&modello](StatoAnteprima& st) {
        disegna_bivio_m_t_r_massicciata(st, st.binari.prendi(), modello);
    };
    pezzi.bivio_traversine = [](StatoAnteprima& st) { disegna_bivio_m_t_r_traversine(st, st.binari.prendi()); };
    pezzi.bivio_rotaie = [](StatoAnteprima& st) { disegna_bivio_m_t_r_rotaie(st, st.binari.prendi()); };
    pezzi.bivio_galleria_rotaie = [](StatoAnteprima& st) { disegna_bivio_galleria_rotaie(st, st.binari.prendi()); };
    pezzi.ponte = [](StatoAnteprima& st) { disegna_ponte_m_t_r(st, st.binari.prendi()); };
    pezzi.fiume_strada_ferrovia = [](StatoAnteprima& st) { disegna_fiume_strada_ferrovia_mtr(st, st.binari.prendi()); };
    linea.cavalcavia_ridisegna_rotaie_sopra = [](StatoAnteprima& st) {
        cavalcavia_ridisegna_rotaie_sopra(st, st.binari.prendi());
    };
    // The structure lists: cleared and filled by the scene preparation, kept up each frame,
    // published and rebuilt on every preview request.
    CollegamentiScena& scena = in.collegamenti;
    scena.azzera_memorie_ponti = [](StatoAnteprima& st) { azzera_memorie_ponti(st.binari.prendi()); };
    scena.disegna_ponte_memorizza_dati = [](StatoAnteprima& st, int cella, int posto) {
        disegna_ponte_memorizza_dati(st, st.binari.prendi(), cella, posto);
    };
    scena.disegna_fiume_strada_ferrovia_memorizza_dati = [](StatoAnteprima& st, int cella, int posto) {
        disegna_fiume_strada_ferrovia_memorizza_dati(st, st.binari.prendi(), cella, posto);
    };
    scena.ponte_fiume_strada_ferrovia_varie = [](StatoAnteprima& st) { ponte_fiume_strada_ferrovia_varie(st, st.binari.prendi()); };
    scena.disegna_immagine_aggiorna = [](StatoAnteprima& st, int modo, int casella) {
        disegna_immagine_aggiorna(st, st.binari.prendi().immagini, modo, casella);
    };
    scena.stabilizza_strutture_per_editor.aggiungi([](StatoAnteprima& st) {
        StatoTraccia& t = st.binari.prendi();
        disegna_cavalcavia_memorizza_dati_per_editor(t, st, -1, -1);
        scenario_stabilizza_ponti_per_editor(st, t);
    });
    pezzi.passaggio_livello = [](StatoAnteprima& st) { disegna_pl_mtr(st, st.binari.prendi()); };
    linea.disegna_cippo = [](StatoAnteprima& st, std::int32_t metro, std::int32_t lato) {
        disegna_cippo(st, st.binari.prendi(), metro, lato);
    };
    // The drawers of every kind the dispatcher calls, filled here and kept by it.
    DisegnatoriOggetti oggetti;
    oggetti[Disegno::bivio] = [&modello](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_bivio(st, st.binari.prendi(), modello, c);
    };
    oggetti[Disegno::segnale] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        const scenario::OggettoCella* o = oggetto_di(st, c);
        if (o)
            disegna_segnale(st, st.binari.prendi(), static_cast<std::int32_t>(c.posizione), st.segnali.aspetto_lampada_1,
                            st.segnali.aspetto_lampada_2, st.segnali.aspetto_lampada_3, o->valore_4);
    };
    oggetti[Disegno::cartello_indicatore] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        const scenario::OggettoCella* o = oggetto_di(st, c);
        if (!o || !st.modello) return;
        const auto& testi = st.modello->dati_scenario.testi_cartelli;
        // A text number outside the table shows no board.
        if (o->valore_1 < 0 || o->valore_1 >= static_cast<int>(testi.size())) return;
        disegna_cartello_indicatore(st, st.binari.prendi(), c.cella, testi[static_cast<std::size_t>(o->valore_1)]);
    };
    oggetti[Disegno::cartello_rs] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_cartello_rs(st, st.binari.prendi(), c.cella, c.posto);
    };
    oggetti[Disegno::garitta] = [](StatoAnteprima& st, const ChiamataOggetto& c) { disegna_garitta(st, c.cella); };
    oggetti[Disegno::marmotta_linea] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_marmotta_linea(st, c.cella, c.lato == 1 ? st.segnali.marmotta_linea_sinistra : st.segnali.marmotta_linea_destra, c.lato);
    };
    oggetti[Disegno::passaggio_livello] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_pl(st, st.binari.prendi(), c.cella, c.posto);
    };
    oggetti[Disegno::cartello_giallo_pl] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_cartello_giallo_pl(st, c.cella, c.posto);
    };
    oggetti[Disegno::cartello_progressiva_pl] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_cartello_progressiva_pl(st, st.binari.prendi(), c.cella, c.posto);
    };
    oggetti[Disegno::indicatori_vmax] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_indicatori_vmax(st, st.binari.prendi(), c.cella, c.lato, c.posto);
    };
    oggetti[Disegno::rallentamento_fine] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_rallentamento_fine(st, c.cella, c.lato);
    };
    oggetti[Disegno::rallentamento_inizio] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_rallentamento_inizio(st, c.cella, c.lato);
    };
    oggetti[Disegno::rallentamento_avviso] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_rallentamento_avviso(st, st.binari.prendi(), c.cella, c.lato, c.posto);
    };
    oggetti[Disegno::tavole_rallentamento] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_tavole_rallentamento(st, c.cella, c.lato, c.posto);
    };
    oggetti.memorizza_ponte = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_ponte_memorizza_dati(st, st.binari.prendi(), c.cella, c.posto);
    };
    oggetti.memorizza_fiume = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_fiume_strada_ferrovia_memorizza_dati(st, st.binari.prendi(), c.cella, c.posto);
    };
    oggetti[Disegno::ponte_ringhiera] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_ponte_ringhiera(st, c.cella, c.posto);
    };
    oggetti[Disegno::cavalcavia] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_cavalcavia(st, st.binari.prendi(), c.cella, c.posto);
    };
    oggetti[Disegno::immagine] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_immagine(st, st.binari.prendi().immagini, c.cella, c.posto);
    };
    oggetti[Disegno::aggancio] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_aggancio(st, st.binari.prendi().aggancio, c.cella, c.posto);
    };
    oggetti[Disegno::aggancio_pareti] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_aggancio_pareti(st, st.binari.prendi().aggancio, c.cella, c.posto);
    };
    in.passi.disegna_aggancio_estensione_disegno = [](StatoAnteprima& st) {
        disegna_aggancio_estensione_disegno(st, st.binari.prendi().aggancio);
    };
    scena.azzera_aggancio = [](StatoAnteprima& st) { st.binari.prendi().aggancio.sequenza_interrotta = false; };
    scena.aggancio_aggiungi_rotabili = [](StatoAnteprima& st) {
        aggancio_aggiungi_rotabili(st, st.binari.prendi().aggancio);
    };
    scena.interrompi_aggancio = [](StatoAnteprima& st) { aggancio_interrotto(st, st.binari.prendi().aggancio); };
    oggetti[Disegno::cartello_cfs] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_cartello_cfs(st, st.binari.prendi(), c.cella, c.lato, c.posto);
    };
    oggetti[Disegno::cartello_tip] = [](StatoAnteprima& st, const ChiamataOggetto& c) { disegna_cartello_tip(st, c.cella); };
    oggetti[Disegno::tabella_fermata] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_tabella_fermata(st, c.cella, c.lato, c.posto);
    };
    oggetti[Disegno::abbassamento_archetti] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_abbassamento_archetti(st, c.cella, c.posto);
    };
    oggetti[Disegno::protezione_pl_senza_barriere] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_segnale_protezione_pl_senza_barriere(st, st.binari.prendi(), c.cella, c.posto);
    };
    oggetti[Disegno::attenzione_pl_senza_barriere] = [](StatoAnteprima& st, const ChiamataOggetto& c) {
        disegna_segnale_attenzione_pl_senza_barriere(st, st.binari.prendi(), c.cella, c.posto);
    };
    oggetti[Disegno::boe] = [](StatoAnteprima& st, const ChiamataOggetto& c) { disegna_boe_oggetto(st, c.cella, c.posto); };
    linea.disegna_oggetto = [oggetti](StatoAnteprima& st, std::int32_t cella) {
        disegna_oggetto(st, st.binari.prendi(), oggetti, cella);
    };
}

}  // namespace preview::binario
