// The outer station wires' turns toward fixed points of the frame: each window of distances at its edges, and the points.
#include "../track/banco_prova.h"
#include "../track/costanti_prova.h"
#include "preview/engine/geometria/fette.h"
#include "preview/scenery/fili_stazione.h"

#include <gtest/gtest.h>

using namespace preview;

namespace {

TEST(CostantiFili, FinestreVersoIPuntiFissi) {
    struct Caso {
        std::int32_t sezione;  // station 1000..2000: 100 m past the start, 100 m and 50 m before the end
        int da, a;             // the section draws the turn while da < d < a (d its distance)
        PuntoGdi fine;         // where a turned wire then ends (track 5's; 100 m before the end, track 6's)
    };
    const Caso casi[] = {{1100, 41, 56, {700, 113}}, {1900, 39, 56, {700, 148}}, {1950, 23, 56, {900, 105}}};
    for (const Caso& c : casi)
        for (int d : {c.da, c.da + 1, c.a - 1, c.a}) {
            prova_binario::BancoRegistrato b(c.sezione - d);
            auto& st = b.m->dati_scenario.elenco_stazioni[1];
            st.tipo_stazione = 1;
            st.inizio_stazione = 1000;
            st.fine_stazione = 2000;
            st.posizione_stazione = 1500;
            b.s.stazione_corrente = 1;
            b.s.tipo_palo = 1;
            aggiorna_dati_stazione_corrente(b.s);
            entra_fetta(b.s, c.sezione + 50);
            b.s.linea_aerea.punti_filo[8].x = 10000;
            paesaggio::fili567(b.s, {{200, 100}, {210, 120}});
            entra_fetta(b.s, c.sezione);
            b.r.azzera();
            paesaggio::fili567(b.s, {{190, 100}, {200, 120}});
            const bool verso = c.da < d && d < c.a;
            bool visto = false;
            for (const auto& k : b.r.chiamate())
                if (k.nome == QLatin1String("Polyline") || k.nome == QLatin1String("PolyPolyline"))
                    for (const PuntoGdi& q : prova_costanti::punti(k)) visto = visto || q == c.fine;
            EXPECT_EQ(visto, verso) << c.sezione << " seen from " << d << " m";
        }
}

}  // namespace
