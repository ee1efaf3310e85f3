// The structure lists: bridges and crossings under them entered from the route's cells, overpasses collected in a frame and published for the next.
#include "preview/track/strutture/strutture.h"

#include "preview/engine/scena/scena_celle.h"

#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {

constexpr int voci = ListeStrutture::numero_voci;

template <typename Libera>
int prima_libera(Libera libera) {
    for (int i = 0; i < voci; ++i)
        if (libera(static_cast<std::size_t>(i))) return i;
    return -1;
}

bool presente(const std::array<std::int32_t, ListeStrutture::numero_voci>& a, std::int32_t v) {
    return std::find(a.begin(), a.end(), v) != a.end();
}

// Offers every bridge and crossing slot of cell c to the lists.
void offri_cella(StatoAnteprima& s, StatoTraccia& t, long long c) {
    const scenario::CellaPercorso* cp = scena::cella(s, c);
    if (!cp) return;
    for (int i = 0; i < scenario::numero_posti_cella; ++i) {
        const int codice = cp->oggetti[static_cast<std::size_t>(i)].codice;
        if (codice == scena::tipo::ponte) disegna_ponte_memorizza_dati(s, t, static_cast<std::int32_t>(c), i);
        if (codice == scena::tipo::fiume_strada) disegna_fiume_strada_ferrovia_memorizza_dati(s, t, static_cast<std::int32_t>(c), i);
    }
}

}  // namespace

void disegna_ponte_memorizza_dati(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    if (o.valore_5 != 1) return;
    ListeStrutture& l = t.strutture;
    const std::int32_t inizio = 50 * cella - (o.valore_2 == 0 ? 90 : 97);
    if (presente(l.ponti_inizio, inizio)) return;
    const double p = s.posizione_treno;
    const int i = prima_libera([&](std::size_t k) {
        return l.ponti_inizio[k] == 0 || l.ponti_inizio[k] > p + 700 || l.ponti_fine[k] < p - 200;
    });
    if (i < 0) return;
    const auto k = static_cast<std::size_t>(i);
    l.ponti_inizio[k] = inizio;
    l.ponti_fine[k] = o.valore_2 == 0 ? inizio + o.valore_1 : inizio + 44 + 50 * (o.valore_1 / 50);
}

void disegna_fiume_strada_ferrovia_memorizza_dati(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    ListeStrutture& l = t.strutture;
    const std::int32_t inizio = 50 * (cella - 2) + o.valore_5;
    if (presente(l.fiumi_inizio, inizio)) return;
    const double p = s.posizione_treno;
    const int i = prima_libera([&](std::size_t k) {
        return l.fiumi_inizio[k] == 0 || l.fiumi_inizio[k] > p + 800 || l.fiumi_inizio[k] + l.fiumi_larghezza[k] < p - 300;
    });
    if (i < 0) return;
    const auto k = static_cast<std::size_t>(i);
    l.fiumi_inizio[k] = inizio;
    l.fiumi_larghezza[k] = o.valore_1;
    l.fiumi_inclinazione[k] = o.valore_2;
    l.fiumi_tipo_fiume[k] = o.valore_3;
    l.fiumi_tipo_strada_ferrovia[k] = o.valore_4;
}

void disegna_cavalcavia_memorizza_dati_per_editor(StatoTraccia& t, const StatoAnteprima& s, std::int32_t inizio,
                                                  std::int32_t fine) {
    ListeStrutture& l = t.strutture;
    if (inizio == -1 && fine == -1) {
        l.cavalcavia_visti_inizio = l.cavalcavia_raccolti_inizio;
        l.cavalcavia_visti_fine = l.cavalcavia_raccolti_fine;
        l.cavalcavia_raccolti_inizio.fill(0);
        l.cavalcavia_raccolti_fine.fill(0);
        return;
    }
    if (presente(l.cavalcavia_raccolti_inizio, inizio)) return;
    const double p = s.posizione_treno;
    const int i = prima_libera([&](std::size_t k) {
        return l.cavalcavia_raccolti_inizio[k] == 0 || l.cavalcavia_raccolti_inizio[k] > p + 600 ||
               l.cavalcavia_raccolti_fine[k] < p - 50;
    });
    if (i < 0) return;
    l.cavalcavia_raccolti_inizio[static_cast<std::size_t>(i)] = inizio;
    l.cavalcavia_raccolti_fine[static_cast<std::size_t>(i)] = fine;
}

void azzera_memorie_ponti(StatoTraccia& t) {
    t.strutture.ponti_inizio.fill(0);
    t.strutture.ponti_fine.fill(0);
    t.strutture.fiumi_inizio.fill(0);
}

void scenario_stabilizza_ponti_per_editor(StatoAnteprima& s, StatoTraccia& t) {
    ListeStrutture& l = t.strutture;
    l.ponti_inizio.fill(0);
    l.ponti_fine.fill(0);
    l.fiumi_inizio.fill(0);
    l.fiumi_larghezza.fill(0);
    const double p = s.posizione_treno;
    for (double d = p + 1000; d >= p - 10000; d -= 50)
        if (d > 100) offri_cella(s, t, scena::cella_di(d));
}

void ponte_fiume_strada_ferrovia_varie(StatoAnteprima& s, StatoTraccia& t) {
    ListeStrutture& l = t.strutture;
    if (++l.indice_ordinamento_fiumi >= voci - 1) l.indice_ordinamento_fiumi = 0;
    const auto k = static_cast<std::size_t>(l.indice_ordinamento_fiumi);
    // The farthest crossing first, empty entries last, one swap a frame.
    if (l.fiumi_inizio[k] < l.fiumi_inizio[k + 1]) {
        for (auto* a : {&l.fiumi_inizio, &l.fiumi_larghezza, &l.fiumi_inclinazione, &l.fiumi_tipo_fiume,
                        &l.fiumi_tipo_strada_ferrovia})
            std::swap((*a)[k], (*a)[k + 1]);
    }
    const double p = s.posizione_treno;
    if (p <= 100) return;
    const double w = std::max(p - 6000, 100.0);
    const std::int32_t prima = static_cast<std::int32_t>(scena::cella_di(w));
    for (int volta = 0; volta < 7; ++volta) {
        ++l.cella_ricerca_strutture;
        // Past the viewer, or left below the window after the viewer moved on: back to its start.
        if (50.0 * l.cella_ricerca_strutture > p || l.cella_ricerca_strutture < prima) l.cella_ricerca_strutture = prima;
        offri_cella(s, t, l.cella_ricerca_strutture);
    }
}

}  // namespace preview::binario
