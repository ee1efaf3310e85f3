// The lineside object dispatcher: for the 50 m cell of a slice, which object of each slot is drawn, on which side, between which distances.
#include "preview/track/oggetti_cella.h"

#include "preview/engine/meteo/meteo.h"
#include "preview/engine/paloni/paloni_tipi.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/engine/scena/scena_posizione.h"
#include "preview/engine/scena/scena_segnali.h"

#include <cmath>
#include <limits>

namespace preview::binario {

namespace {

constexpr double senza_limite = std::numeric_limits<double>::infinity();

// What a slot does before, and whatever, its distance tests say.
enum class Prima : std::uint8_t {
    nessuna,
    aspetto_segnale,
    aspetto_marmotta,
    memorizza_ponte,
    memorizza_fiume,
    nebbia,
    numero_binari,
    paloni,
};

// How a side's near test reads: B − K > P, B − K ≥ P, the picture's own position, or none.
enum class Vicino : std::uint8_t { stretto, largo, immagine, nessuno };

// The condition a side needs on the slot's values.
enum class Condizione : std::uint8_t {
    sempre,
    valore_2_non_zero,
    valore_1_almeno_100,
    valore_1_non_multiplo_100,
    valore_2_0_o_2,
    valore_2_1_o_2,
    marmotta_sinistra,
    marmotta_destra,
};

struct Lato {
    Vicino vicino = Vicino::nessuno;
    double k = 0;
    Condizione condizione = Condizione::sempre;
    int lato = 0;
};

struct RigaTipo {
    int tipo;
    double lontano;  // skipped when B − P ≥ this
    Prima prima;
    Disegno disegno;
    int lati;  // 0: the kind draws nothing
    Lato primo;
    Lato secondo;
};

constexpr Lato vicino(double k, Condizione c = Condizione::sempre, int lato = 0) { return {Vicino::stretto, k, c, lato}; }
constexpr Lato senza_vicino{Vicino::nessuno, 0, Condizione::sempre, 0};
constexpr Lato nessun_lato{};

using C = Condizione;
using D = Disegno;

// Far and near limits of every kind with a picture or a store.
constexpr RigaTipo tabella_tipi[] = {
    {1, 600, Prima::aspetto_segnale, D::segnale, 1, vicino(45), nessun_lato},
    {2, 300, Prima::nessuna, D::rallentamento_fine, 2, vicino(51), vicino(56, C::valore_2_non_zero, 1)},
    {3, 300, Prima::nessuna, D::rallentamento_inizio, 2, vicino(54), vicino(59, C::valore_2_non_zero, 1)},
    {4, 270, Prima::nessuna, D::rallentamento_avviso, 2, vicino(47), vicino(51, C::valore_2_non_zero, 1)},
    {5, 300, Prima::nessuna, D::tavole_rallentamento, 2, vicino(47), vicino(53, C::valore_2_non_zero, 1)},
    {6, 400, Prima::nessuna, D::indicatori_vmax, 2, vicino(46, C::valore_1_almeno_100), vicino(51, C::valore_1_non_multiplo_100, 1)},
    {11, 150, Prima::nessuna, D::garitta, 1, vicino(58), nessun_lato},
    {14, 400, Prima::nessuna, D::cartello_indicatore, 1, senza_vicino, nessun_lato},
    {33, 150, Prima::nessuna, D::abbassamento_archetti, 1, vicino(10), nessun_lato},
    {47, 150, Prima::nessuna, D::numero, 0, nessun_lato, nessun_lato},  // background noise: nothing to see
    {55, 300, Prima::nessuna, D::protezione_pl_senza_barriere, 1, vicino(45), nessun_lato},
    {56, 300, Prima::nessuna, D::attenzione_pl_senza_barriere, 1, vicino(44), nessun_lato},
    {57, 700, Prima::nessuna, D::passaggio_livello, 1, vicino(20), nessun_lato},
    {58, 300, Prima::nessuna, D::cartello_giallo_pl, 1, vicino(10), nessun_lato},
    {59, 300, Prima::nessuna, D::cartello_progressiva_pl, 1, vicino(10), nessun_lato},
    {60, 300, Prima::nessuna, D::cartello_cfs, 2, vicino(42, C::valore_2_0_o_2), vicino(48, C::valore_2_1_o_2, 1)},
    {61, 300, Prima::nessuna, D::cartello_rs, 1, vicino(45), nessun_lato},
    {62, 300, Prima::nessuna, D::cartello_tip, 1, vicino(6), nessun_lato},
    {63, 300, Prima::nessuna, D::tabella_fermata, 2, vicino(38, C::valore_2_0_o_2), vicino(43, C::valore_2_1_o_2, 1)},
    {70, 0, Prima::nessuna, D::immagine, 1, {Vicino::immagine, 51, C::sempre, 0}, nessun_lato},
    {75, 600, Prima::nessuna, D::aggancio, 1, {Vicino::largo, 6, C::sempre, 0}, nessun_lato},
    {76, 600, Prima::nessuna, D::aggancio_pareti, 1, senza_vicino, nessun_lato},
    {80, senza_limite, Prima::nebbia, D::numero, 0, nessun_lato, nessun_lato},
    {86, 700, Prima::memorizza_ponte, D::ponte_ringhiera, 1, vicino(46), nessun_lato},
    {87, senza_limite, Prima::memorizza_fiume, D::numero, 0, nessun_lato, nessun_lato},
    {88, 800, Prima::nessuna, D::cavalcavia, 1, senza_vicino, nessun_lato},
    {95, 1000, Prima::nessuna, D::bivio, 1, senza_vicino, nessun_lato},
    {104, senza_limite, Prima::aspetto_marmotta, D::marmotta_linea, 2, vicino(7, C::marmotta_sinistra, 1),
     vicino(7, C::marmotta_destra, 0)},
    {120, senza_limite, Prima::numero_binari, D::numero, 0, nessun_lato, nessun_lato},
    {130, senza_limite, Prima::paloni, D::numero, 0, nessun_lato, nessun_lato},
    {135, senza_limite, Prima::nessuna, D::boe, 1, senza_vicino, nessun_lato},
};

// The rows by kind code, looked up once.
struct IndiceTipi {
    std::array<const RigaTipo*, 256> righe{};
    constexpr IndiceTipi() {
        for (const auto& r : tabella_tipi) righe[static_cast<std::size_t>(r.tipo)] = &r;
    }
};
constexpr IndiceTipi indice_tipi;

bool condizione_vale(const StatoAnteprima& s, const scenario::OggettoCella& o, Condizione c) {
    switch (c) {
    case C::sempre: return true;
    case C::valore_2_non_zero: return o.valore_2 != 0;
    case C::valore_1_almeno_100: return o.valore_1 >= 100;
    case C::valore_1_non_multiplo_100: return o.valore_1 % 100 != 0;
    case C::valore_2_0_o_2: return o.valore_2 == 0 || o.valore_2 == 2;
    case C::valore_2_1_o_2: return o.valore_2 == 1 || o.valore_2 == 2;
    case C::marmotta_sinistra: return s.segnali.marmotta_linea_sinistra > 0;
    case C::marmotta_destra: return s.segnali.marmotta_linea_destra > 0;
    }
    return false;
}

bool vicino_vale(const scenario::OggettoCella& o, const Lato& l, double b, double p) {
    switch (l.vicino) {
    case Vicino::stretto: return b - l.k > p;
    case Vicino::largo: return b - l.k >= p;
    case Vicino::immagine: return (b - l.k) + std::floor(o.valore_1 / 500.0) > p;
    case Vicino::nessuno: return true;
    }
    return false;
}

double lontano_di(const RigaTipo& r, const scenario::OggettoCella& o) {
    // A picture carries its own view distance, in hundreds of metres.
    return r.tipo == 70 ? (o.valore_5 % 20) * 100.0 : r.lontano;
}

// The nearest fog bank more than 23 m ahead, as the slices come nearer.
void memorizza_nebbia(StatoAnteprima& s, const scenario::OggettoCella& o, double b) {
    if (b - 23 <= s.posizione_treno) return;
    s.nebbia_trovata = 1;
    if (s.meteo.visibilita_nebbia_attuale != 0) return;
    s.meteo.posizione_banco_nebbia = b;
    s.meteo.visibilita_banco_nebbia = o.valore_1;
    if (o.valore_1 > 0 && s.meteo.residuo_nebbia == 0)
        imposta_colore_nebbia(s.colori.colore_nebbia, o, s.luce);
    else
        s.meteo.posizione_banco_nebbia = 0;
}

}  // namespace

void disegna_oggetto(StatoAnteprima& s, StatoTraccia& t, const DisegnatoriOggetti& d, std::int32_t cella) {
    t.segnale_schermo_y = 0;
    s.cavalcavia_in_disegno = 0;
    s.inizio_cavalcavia = 0;
    s.fine_cavalcavia = 0;
    const scenario::CellaPercorso* c = scena::cella(s, cella);
    if (c) {
        const double b = 50.0 * cella;
        const double p = s.posizione_treno;
        for (int posto = 0; posto < scenario::numero_posti_cella; ++posto) {
            const scenario::OggettoCella& o = c->oggetti[static_cast<std::size_t>(posto)];
            const RigaTipo* r = indice_tipi.righe[o.codice];
            if (o.codice == 0 || !r) continue;
            ChiamataOggetto chiamata{cella, posto, 0, 0};
            switch (r->prima) {
            case Prima::nessuna: break;
            case Prima::aspetto_segnale: mt_aspetto_segnale_linea(s, cella, posto); break;
            case Prima::aspetto_marmotta: mt_aspetto_marmotta_linea_editor(s, cella, posto); break;
            case Prima::memorizza_ponte:
                if (d.memorizza_ponte) d.memorizza_ponte(s, chiamata);
                break;
            case Prima::memorizza_fiume:
                if (d.memorizza_fiume) d.memorizza_fiume(s, chiamata);
                break;
            case Prima::nebbia: memorizza_nebbia(s, o, b); break;
            case Prima::numero_binari: binari_numero(s, cella, o.valore_1, o.valore_2); break;
            case Prima::paloni: memorizza_paloni(s, static_cast<std::int32_t>(b), o.valore_1); break;
            }
            if (r->lati == 0 || b - p >= lontano_di(*r, o)) continue;
            // Slow-down boards of an odd mark belong to a slow-down that shows none.
            if (r->tipo == 5 && o.valore_5 % 2 != 0) continue;
            const FunzioneOggetto& f = d[r->disegno];
            if (r->tipo == 1) chiamata.posizione = b - 40;
            const Lato* lati[2] = {&r->primo, &r->secondo};
            for (int i = 0; i < r->lati; ++i) {
                const Lato& l = *lati[i];
                if (!vicino_vale(o, l, b, p) || !condizione_vale(s, o, l.condizione)) continue;
                chiamata.lato = l.lato;
                if (f) f(s, chiamata);
            }
        }
    }
    if (s.nebbia_trovata == 0) s.meteo.posizione_banco_nebbia = 0;
}

}  // namespace preview::binario
