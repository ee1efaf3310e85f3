// Catenary masts: the table of mast-type change points near the observer, the type in force, and the bars of a first-type mast.
#include "preview/engine/paloni/paloni_tipi.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/paloni/paloni_disegnatori.h"
#include "preview/engine/scena/scena_celle.h"

#include <cmath>

namespace preview {

namespace {

// One compare-and-swap step of the table's running sort; free entries (0) gather low.
void passo_ordinamento(StatoAnteprima& s, std::int32_t& cursore) {
    if (cursore >= 8) cursore = 0;
    ++cursore;
    auto& p = s.linea_aerea.posizioni_paloni;
    auto& t = s.linea_aerea.tipi_paloni;
    const auto i = static_cast<std::size_t>(cursore);
    if (p[i - 1] > p[i]) {
        std::swap(p[i - 1], p[i]);
        std::swap(t[i - 1], t[i]);
    }
}

void memorizza_cella(StatoAnteprima& s, long long c) {
    if (const auto* o = scena::oggetto(s, c, scena::tipo::paloni))
        memorizza_paloni(s, static_cast<std::int32_t>(c * 50), o->valore_1);
}

// The sections of a mast by the lower section's width w: widths and left-edge shifts.
struct Sezioni {
    int larghezza_minima;  // this row applies from this width up
    int media_meno, cima_meno;  // width less these (or fixed values when fissa)
    bool fissa;
    int spostamento_medio, spostamento_cima;
};
constexpr Sezioni sezioni[] = {
    {14, 4, 8, false, 2, 4}, {12, 4, 7, false, 2, 4}, {11, 8, 4, true, 2, 4}, {10, 7, 4, true, 2, 3},
    {8, 2, 5, false, 1, 2},  {6, 2, 4, false, 1, 2},  {5, 3, 2, true, 1, 1},  {4, 2, 2, true, 1, 1},
    {3, 2, 2, true, 0, 0},
};

// struttura(k, f): the lit key "palone1 struttura" (k = 0) or its shade k, faded.
std::int32_t struttura(const StatoAnteprima& s, int k, double fattore) {
    const ColoreScena* chiavi[] = {&s.colori.colore_palone1_struttura,           &s.colori.colore_palone1_struttura_sfumatura1,
                                   &s.colori.colore_palone1_struttura_sfumatura2, &s.colori.colore_palone1_struttura_sfumatura3,
                                   &s.colori.colore_palone1_struttura_sfumatura4, &s.colori.colore_palone1_struttura_sfumatura5};
    return colore_con_distanza(s, chiavi[k]->esterno.colore_attuale, s.distanza_in_esame, 0, fattore);
}

void colori(StatoAnteprima& s, std::int32_t riempimento, std::int32_t linea) {
    s.superficie->imposta_riempimento(riempimento);
    s.superficie->imposta_penna(linea);
}

}  // namespace

void memorizza_paloni(StatoAnteprima& s, std::int32_t posizione, std::int32_t tipo) {
    for (int k = 0; k < 8; ++k) passo_ordinamento(s, s.scena.cursore_memorizza_paloni);
    for (auto p : s.linea_aerea.posizioni_paloni)
        if (p == posizione) return;
    for (std::size_t i = 0; i < s.linea_aerea.posizioni_paloni.size(); ++i) {
        if (s.linea_aerea.posizioni_paloni[i] == 0 || s.linea_aerea.posizioni_paloni[i] > s.posizione_treno + 2000) {
            s.linea_aerea.posizioni_paloni[i] = posizione;
            s.linea_aerea.tipi_paloni[i] = tipo;
            return;
        }
    }
    // Full: the point is dropped; entry 1 is freed for a later one once it lies behind.
    if (s.linea_aerea.posizioni_paloni[1] < s.posizione_treno - 100) {
        s.linea_aerea.posizioni_paloni[1] = 0;
        s.linea_aerea.tipi_paloni[1] = 0;
    }
}

void svuota_paloni(StatoAnteprima& s) {
    s.linea_aerea.posizioni_paloni = {};
    s.linea_aerea.tipi_paloni = {};
}

void scenario_stabilizza_paloni_per_editor(StatoAnteprima& s) {
    if (!s.modello) return;
    const long long da = cella_arrotondata(s.posizione_treno / 50 - 3);
    const long long a = cella_arrotondata(s.posizione_treno / 50 + 1);
    for (long long c = da; c <= a; ++c)
        if (c > 0) memorizza_cella(s, c);
    const double ora = s.orologio ? s.orologio->adesso().time().msecsSinceStartOfDay() / 1000.0 : 0.0;
    if (std::abs(ora - s.scena.ora_scansione_paloni) > 3) {
        const double limite = std::min((s.posizione_treno + 1500) / 50 + 1, static_cast<double>(s.modello->ultima_cella() - 1));
        const long long fine = cella_arrotondata(limite);
        for (long long c = 2; c <= fine; ++c) memorizza_cella(s, c);
        s.scena.ora_scansione_paloni = ora;
    }
    for (int k = 0; k < 9; ++k) passo_ordinamento(s, s.scena.cursore_stabilizza_paloni);
}

std::int32_t tipo_paloni(const StatoAnteprima& s, std::int32_t posizione) {
    const std::int32_t p = std::max(posizione, 50);
    // The nearest stored change point at or before p, whatever the table's order: the
    // running sort leaves it out of order for a while after an insertion.
    std::int32_t tipo = 0;
    std::int32_t migliore = 0;
    for (std::size_t i = 0; i < s.linea_aerea.posizioni_paloni.size(); ++i) {
        const auto pos = s.linea_aerea.posizioni_paloni[i];
        if (pos > 0 && p >= pos && pos > migliore) {
            migliore = pos;
            tipo = s.linea_aerea.tipi_paloni[i];
        }
    }
    // A merging second track is carried by first-type brackets.
    if (s.binari_per_fusione == 1 && tipo == 2) tipo = 1;
    // Station areas (except the layouts with their own masts) have first-type masts.
    if (const auto* st = scena::stazione(s, s.stazione_corrente)) {
        const int codice = st->tipo_stazione;
        const bool propri = (codice >= 21 && codice <= 28) || codice == 61 || codice == 62;
        if (!propri && s.metro_in_esame >= st->inizio_stazione - 39 && s.metro_in_esame <= st->fine_stazione + 39 &&
            tipo > 1)
            tipo = 1;
    }
    return tipo;
}

void tre_sezioni_palo(std::int32_t x_base, std::int32_t& x_medio, std::int32_t& x_cima, std::int32_t larghezza_base,
                      std::int32_t& larghezza_media, std::int32_t& larghezza_cima) {
    const int w = larghezza_base;
    for (const auto& z : sezioni) {
        if (w < z.larghezza_minima) continue;
        larghezza_media = z.fissa ? z.media_meno : w - z.media_meno;
        larghezza_cima = z.fissa ? z.cima_meno : w - z.cima_meno;
        x_medio = x_base + z.spostamento_medio;
        x_cima = x_base + z.spostamento_cima;
        return;
    }
    larghezza_media = larghezza_cima = w;
    x_medio = x_cima = x_base;
}

bool bivio_no_paloneb(const StatoAnteprima& s, std::int32_t metro) {
    const auto* d = s.scena.disegnatori;
    return d && d->bivio_no_paloneb && d->bivio_no_paloneb(s, metro);
}

void palone1_barra_verticale(StatoAnteprima& s, std::int32_t x, double y, std::int32_t w, double h) {
    if (s.cavalcavia_in_disegno != 0 || bivio_no_paloneb(s, s.metro_in_esame) || s.tipo_palo != 1) return;
    auto* f = s.superficie;
    colori(s, struttura(s, 1, 2.0), struttura(s, 0, 2.0));
    s.esito_api = f->rectangle(x, r(y), x + w, r(y + h));
    // The nested rectangles give a lattice mast its lighter core.
    if (w > 5) {
        colori(s, struttura(s, 3, 1.0), struttura(s, 2, 1.0));
        s.esito_api = f->rectangle(x + 3, r(y + 1), x + w - 3, r(y + h - 1));
    }
    if (w > 9) {
        colori(s, struttura(s, 5, 1.0), struttura(s, 4, 1.0));
        s.esito_api = f->rectangle(x + 6, r(y + 2), x + w - 6, r(y + h - 2));
    }
}

void palone1_barra_orizzontale(StatoAnteprima& s, double x, double y, double w, double h) {
    if (bivio_no_paloneb(s, s.metro_in_esame) || s.tipo_palo != 1) return;
    auto* f = s.superficie;
    if (s.cavalcavia_in_disegno != 0) {
        // Under an overpass: its tunnel colour at the overpass ends, black from 50 m inside.
        const double d = std::min(std::abs(s.metro_in_esame - s.fine_cavalcavia), std::abs(s.metro_in_esame - s.inizio_cavalcavia));
        std::int32_t c = miscela_colori(s.colori.colore_palone1_sostegno_poligonazione.galleria.colore_attuale, 0, d / 50.0);
        c = colore_con_distanza(s, c, s.metro_in_esame - s.posizione_treno, 0, 3.0);
        colori(s, c, c);
    } else {
        colori(s, struttura(s, 1, 2.0), struttura(s, 0, 2.0));
    }
    s.esito_api = f->rectangle(r(x), r(y), r(x + w), r(r(y) + h));
    if (h > 5) {
        if (s.cavalcavia_in_disegno == 0) colori(s, struttura(s, 3, 1.0), struttura(s, 2, 1.0));
        s.esito_api = f->rectangle(r(x), r(y + 2), r(x + w), r(r(y) + h - 2));
    }
}

void palone1_sostegno_segnali(StatoAnteprima& s, std::int32_t x, double y, std::int32_t w, double h) {
    colori(s, struttura(s, 1, 2.0), struttura(s, 0, 2.0));
    s.esito_api = s.superficie->rectangle(x, r(y), x + w, r(y + h));
}

void binari_paloni_in_stazione_calcola(StatoAnteprima& s) {
    s.linea_aerea.in_zona_stazione_larga = 1;
    s.linea_aerea.in_zona_stazione_stretta = 1;
    if (s.metri_da_inizio_stazione < -175 || s.metri_a_fine_stazione < -75) s.linea_aerea.in_zona_stazione_larga = 0;
    if (s.metri_da_inizio_stazione < -125 || s.metri_a_fine_stazione < -25) s.linea_aerea.in_zona_stazione_stretta = 0;
}

}  // namespace preview
