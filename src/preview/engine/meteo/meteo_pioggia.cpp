// Rain drops, the arcing flash and the random stop time.
#include "preview/engine/meteo/meteo_pioggia.h"

#include "preview/engine/colori/colori_rgb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace preview {

void disegna_pioggia(SuperficieDisegno& fotogramma, StatoMeteo& meteo, std::int32_t colore_pioggia,
                     std::uint32_t millisecondi, Casuale& casuale, double velocita_treno, int classe_curva,
                     const LimitiPioggia& limiti)
{
    if (20 * meteo.pioggia_attuale - 1 < 1)
        return;
    const std::int64_t trascorsi = static_cast<std::int64_t>(millisecondi) - meteo.ultimo_calcolo_pioggia;
    if (std::llabs(trascorsi) > 100) {
        meteo.ultimo_calcolo_pioggia = millisecondi;
        const long n = std::min(1999L, arrotonda(20 * meteo.pioggia_attuale - 1));
        meteo.numero_gocce = static_cast<std::int32_t>(n);
        // At a standstill the vanishing point lies far above the frame and the drops fall
        // straight; the faster the train, the more they fan out from the point ahead.
        const double vy = static_cast<double>(arrotonda(176 - 5094 / (std::abs(velocita_treno) + 0.0001)));
        const double vx = 300 + classe_curva;
        const double h = std::min<double>(80, std::max(limiti.distanza_uscita_galleria, limiti.limite_pioggia_cavalcavia));
        const RiquadroCavalcavia& r = limiti.riquadro_cavalcavia;
        for (long k = 0; k <= n; ++k) {
            double x = static_cast<double>(arrotonda(casuale.rnd() * 600));
            double y = static_cast<double>(arrotonda(casuale.rnd() * 378));
            if (x < r.sinistra || x > r.destra || y < r.alto || y > r.basso) {
                x = 800;  // off the frame: under an overpass only its opening shows rain
                y = 500;
            }
            const double d = std::sqrt((x - vx) * (x - vx) + (y - vy) * (y - vy)) + 0.0001;
            const double caso = casuale.rnd();
            const double l = std::min({15 * caso * caso, (115 - h) / 6, d / 10 + 1});
            PuntoGdi& a = meteo.punti_pioggia[static_cast<std::size_t>(2 * k)];
            PuntoGdi& b = meteo.punti_pioggia[static_cast<std::size_t>(2 * k + 1)];
            a = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
            b = {static_cast<std::int32_t>(arrotonda((x - vx) * l / d + x)),
                 static_cast<std::int32_t>(arrotonda((y - vy) * l / d + y))};
        }
    }
    fotogramma.imposta_penna(colore_pioggia);
    fotogramma.poly_polyline(meteo.punti_pioggia.data(), meteo.vertici_gocce.data(), meteo.numero_gocce);
}

void disegna_arco(SuperficieDisegno& fotogramma, StatoArco& arco, std::int32_t colore_arco, double luce_diurna,
                  bool in_galleria, int servizio_viaggiatori, double passo_tempo_scena)
{
    if (arco.intensita > 0.01) {
        fotogramma.imposta_riempimento(colore_arco);
        fotogramma.imposta_penna(colore_arco);
        fotogramma.rectangle(0, 0, 600, 378);
    }
    if (arco.intensita_precedente == 0 && arco.intensita > 0.0001) {
        arco.contatori[0] += arco.pendente_1;
        arco.contatori[1] += arco.pendente_1;
        if (servizio_viaggiatori == 2) {
            // the flash weighs more the darker the scene
            const double k = in_galleria ? 1 : std::max(0.0, (0.7 - luce_diurna) * 1.42857);
            arco.contatori[2] += arco.pendente_2 * k;
        }
        arco.pendente_1 = arco.pendente_2 = 0;
    }
    arco.intensita = std::max(0.0, arco.intensita - 10 * passo_tempo_scena);
    arco.intensita_precedente = arco.intensita;
}

double tempo_sosta_casuale(StatoSosta& stato, std::int32_t stazione_corrente, int sosta_minima, int sosta_massima,
                           int treno_o_manovra, Casuale& casuale)
{
    if (stazione_corrente > 0) {
        stato.sosta_minima = sosta_minima;
        stato.sosta_massima = sosta_massima;
    }
    const double t = stato.sosta_minima + (stato.sosta_massima - stato.sosta_minima) * casuale.rnd();
    return std::max(t, treno_o_manovra == 0 ? 2.0 : 1.0);
}

}  // namespace preview
