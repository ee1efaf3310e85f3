// The sky effects of the track renderers: the distant fog bank with its soft edges, and the star field drawn into the background panorama.
#include "preview/track/ambiente/cielo.h"

#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/geometria/proiezione.h"

#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {

long clng(double v) { return arrotonda(v); }

// Blends the rows of the frame between prima and prima + numero − 1 (screen rows) toward
// the fog colour by the share that quota(row index, column) gives.
template <typename Quota>
void sfuma_righe(SuperficieDisegno& f, int prima_riga, int numero, const int nebbia[3], Quota quota) {
    for (int i = 0; i < numero; ++i) {
        const int y = prima_riga + i;
        std::uint32_t* riga = f.riga(y);
        if (!riga) continue;
        const int w = std::min(600, f.larghezza());
        for (int x = 0; x < w; ++x) {
            const double t = quota(i, x);
            std::uint32_t px = riga[x];
            std::uint32_t nuovo = px & 0xFF000000u;
            // Channels of the pixel: blue in the low byte, red at bit 16; the fog's likewise.
            for (int c = 0; c < 3; ++c) {
                const double v = (px >> (8 * c)) & 0xFFu;
                const long b = std::clamp<long>(clng(v * (1 - t) + nebbia[c] * t), 0, 255);
                nuovo |= static_cast<std::uint32_t>(b) << (8 * c);
            }
            riga[x] = nuovo;
        }
    }
}

}  // namespace

void disegna_nebbia_lontana(StatoAnteprima& s) {
    SuperficieDisegno& f = *s.superficie;
    const double banco = s.meteo.posizione_banco_nebbia;
    proietta_segmento_binario(s, static_cast<std::int32_t>(std::floor(banco + 250)), 2.0, 4.2, -1);
    const double h = s.altezza_proiettata_ridotta;
    const int bassa = static_cast<int>(std::min<long>(clng(h * 61), 110));
    const int alta = static_cast<int>(std::max<long>(16, clng(h * 90)));
    const double vis = s.meteo.visibilita_banco_nebbia;
    const double d = banco - s.posizione_treno;
    double v = vis;
    if (d > 30) {
        const double e = d - 30;
        v = vis <= 200 ? std::max(vis, static_cast<double>(clng(std::min(205.0, e))))
                       : std::min(vis, static_cast<double>(clng(std::max(205.0, 550 - e))));
    }
    // Below 20 m of visibility the band stands where it does at 20 m.
    const std::int32_t riga = static_cast<std::int32_t>(
        clng(h * 5.75 + s.punto_schermo_y - std::pow(std::max(v - 20, 0.0), 0.3) / 0.064 + 74.2));
    s.meteo.riga_nebbia = riga;
    const std::int32_t colore = s.colori.colore_nebbia.esterno.colore_attuale;
    Rettangolo& q = s.rettangolo_figura;
    q = {0, static_cast<std::int32_t>(clng(s.punto_schermo_y - h * 200 + 59)), 600, riga};
    f.imposta_penna(colore);
    f.imposta_riempimento(colore);
    s.esito_api = f.rectangle(std::max(0, q.left), std::max(0, q.top), 600, riga);
    const int nebbia[3] = {(colore >> 16) & 0xFF, (colore >> 8) & 0xFF, colore & 0xFF};  // blue, green, red
    // The lower edge, deeper in the middle of the view.
    const long wb = clng(bassa * 80 / 110.0);
    if (bassa > 0 && wb > 0)
        sfuma_righe(f, riga, bassa, nebbia, [&](int i, int x) {
            const int r0 = bassa - 1 - i;  // 0 = the lowest row of the band
            const double sx = std::clamp(r0 - s.profilo_nebbia[static_cast<std::size_t>(x)] * bassa / 110.0, 0.0,
                                         static_cast<double>(wb));
            return sx / static_cast<double>(wb);
        });
    // The upper edge, wavy with the view direction.
    if (q.top > 1) {
        const long wa = clng(alta * 0.7);
        const int righe = std::min(alta - 1, q.top) + 1;
        if (wa > 0)
            sfuma_righe(f, q.top - righe, righe, nebbia, [&](int i, int x) {
                const int r0 = righe - 1 - i;  // 0 = just above the top
                const long k = ((s.sfondo.scostamento_sfondo + 3300 + x) % 3300 + 3300) % 3300;
                const double sx = std::clamp((wa - r0) + s.onda_nebbia[static_cast<std::size_t>(k)] * alta / 110.0, 0.0,
                                             static_cast<double>(wa));
                return sx / static_cast<double>(wa);
            });
    }
}

void disegna_stelle(StatoAnteprima& s, StelleCielo& c) {
    StatoLuce& luce = s.luce;
    const double sereno = s.meteo.luminosita_meteo;
    if (luce.luce_diurna == 10) {
        luce.luce_diurna = 9;
        c.indice_stella = 0;
        c.soglia_stelle = sereno < 0.999 ? 15 : 0;
    }
    c.soglia_stelle = std::clamp(c.soglia_stelle + (sereno < 0.999 ? 0.2 : -0.2) * s.passo_tempo_scena, 0.0, 15.0);
    const double luce_sfondo = s.sfondo.luce_sfondo_applicata;
    if (c.soglia_stelle > 0 && c.soglia_stelle < 15 && std::abs(luce.luce_diurna - luce_sfondo) <= 0.004)
        luminosita_sfondo_varia(s.sfondo, luce.luce_diurna);
    if (luce.luce_diurna < 8 && luce_sfondo > 0.8) return;
    auto& riempita = c.lista_a_attiva ? c.punti_a : c.punti_b;
    int& conta = c.lista_a_attiva ? c.conteggio_a : c.conteggio_b;
    if (c.indice_stella == 0) {
        const long centro = (s.sfondo.scostamento_sfondo + 10200) % 3300;
        c.inizio_finestra = centro - 350;
        c.fine_finestra = centro + 350;
        c.soglia_attuale = luce_sfondo * 17 + c.soglia_stelle;
        conta = 0;
    }
    const long a = c.inizio_finestra, b = c.fine_finestra;
    const auto& stelle = s.sfondo.stelle;
    const long ultima = std::min<long>(s.sfondo.numero_stelle - 1, static_cast<long>(stelle.size()) - 1);
    for (int volta = 0; volta < 200; ++volta) {
        if (c.indice_stella > ultima) {
            c.indice_stella = 0;
            c.lista_a_attiva = !c.lista_a_attiva;
            break;
        }
        const Stella& st = stelle[static_cast<std::size_t>(c.indice_stella++)];
        const long x = st.x;
        const bool dentro = (a >= 0 && b <= 3300 && a < x && x < b) || (a >= 0 && b > 3300 && (x > a || x < b - 3300)) ||
                            (a < 0 && (x > a + 3300 || x < b));
        if (!dentro) continue;
        const long l = clng(st.luminosita - c.soglia_attuale);
        if (l < 0 || conta + 4 > StelleCielo::capienza) continue;
        const std::int32_t fine = l >= 9 ? x + 3 : l >= 5 ? x + 2 : x + 1 + l / 3;
        riempita[static_cast<std::size_t>(conta++)] = {static_cast<std::int32_t>(x), st.y};
        riempita[static_cast<std::size_t>(conta++)] = {fine, st.y};
        if (l >= 5) {
            const std::int32_t sopra = l >= 9 ? x + 3 : l >= 7 ? x + 2 : x + 1;
            riempita[static_cast<std::size_t>(conta++)] = {static_cast<std::int32_t>(x), st.y - 1};
            riempita[static_cast<std::size_t>(conta++)] = {sopra, st.y - 1};
        }
    }
    if (luce_sfondo < 0.75 && s.sfondo.immagine_mostrata) {
        const auto& pronta = c.lista_a_attiva ? c.punti_b : c.punti_a;
        const int n = c.lista_a_attiva ? c.conteggio_b : c.conteggio_a;
        SuperficieDisegno& sf = *s.sfondo.immagine_mostrata;
        sf.imposta_penna(0xFFFFFF);
        if (n >= 2) s.esito_api = sf.poly_polyline(pronta.data(), s.vertici_segmenti.data(), n / 2);
    }
}

}  // namespace preview::binario
