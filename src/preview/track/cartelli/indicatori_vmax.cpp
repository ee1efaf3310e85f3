// Maximum-speed boards of the line: for one track a stack of up to four boards on two legs (speeds of ranks A, B, C and a stripe board).
#include "preview/track/cartelli/cartelli_linea.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/track/aiuti_disegno.h"

#include <algorithm>

namespace preview::binario {

void disegna_indicatori_vmax(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int lato, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    const bool galleria = scena::in_galleria(s, cella - 1);
    const bool destra = lato == 1;
    if (!destra) {
        proietta_punto_binario(s, 50 * cella - 42, 1.5, 8.0, -1);
        s.punto_schermo_x += (galleria ? -5.5 : -6.0) * s.larghezza_proiettata;
    } else {
        proietta_punto_binario(s, 50 * cella - 42, 2.35, 8.0, 1);
        s.punto_schermo_x += (galleria ? 4.7 : 5.2) * s.larghezza_proiettata;
    }
    const double l = s.larghezza_proiettata, a = s.altezza_proiettata;
    const double x = s.punto_schermo_x, y8 = s.punto_schermo_y;
    auto del_lato = [destra](std::int32_t v) { return destra ? v % 100 : v / 100; };
    const int velocita[3] = {del_lato(o.valore_1) * 5, del_lato(o.valore_2) * 5, del_lato(o.valore_3) * 5};
    const int tipo = destra ? o.valore_4 % 10 : o.valore_4 / 10;
    const int n = 1 + (tipo != 0) + (velocita[1] != 0) + (velocita[2] != 0);
    const double base = y8 + (n / 3.0 + 6) * a;
    const double gamba = (2 - n / 3.0) * a;
    const double y1 = base + 0.1 * a;
    const double x2 = x + 1.3 * l;
    const double d = s.distanza_in_esame - 40;
    const TabellaColori& k = s.colori;
    auto sfuma = [&](const ColoreScena& c) { return colore_sfumato(s, c, d, false); };
    SuperficieDisegno& f = *s.superficie;
    if (!galleria) {
        f.imposta_riempimento(sfuma(k.colore_cartelli_indicatori_vmax_palo_fondo));
        f.imposta_penna(sfuma(k.colore_cartelli_indicatori_vmax_palo_bordo));
        s.esito_api = f.rectangle(std::max(0, r(x + 0.1 * l)), std::max(0, r(base)), r(x + 0.25 * l), r(base + gamba));
        s.esito_api = f.rectangle(std::max(0, r(x2 - 0.25 * l)), std::max(0, r(base)), r(x2 - 0.1 * l), r(base + gamba));
    }
    // Rows from the bottom (1) to the top (n): 0.58 m boards 0.02 m apart, the top one 0.15 m taller.
    std::array<double, 5> alto{}, basso{};
    for (int i = 1; i <= n; ++i) {
        alto[static_cast<std::size_t>(i)] = y1 - 0.6 * i * a;
        basso[static_cast<std::size_t>(i)] = i == 1 ? y1 - 0.02 * a : alto[static_cast<std::size_t>(i - 1)] - 0.02 * a;
    }
    alto[static_cast<std::size_t>(n)] -= 0.15 * a;
    const std::int32_t xl = r(x), xr = r(x2);
    PuntoGdi* p = s.punti_poligono.data();
    auto fascia = [&](PuntoGdi* q, double sopra, double sotto) {
        q[0] = {xl, r(sotto)};
        q[1] = {xr, r(sotto)};
        q[2] = {xr, r(sopra)};
        q[3] = {xl, r(sopra)};
    };
    for (int i = 1; i <= n; ++i) fascia(p + 4 * (i - 1), alto[static_cast<std::size_t>(i)], basso[static_cast<std::size_t>(i)]);
    if (galleria) {
        colore_pieno(f, colore_con_distanza(s, k.colore_cartelli_indicatori_vmax_fondo.galleria.colore_attuale, d, 0, 1));
    } else {
        f.imposta_riempimento(sfuma(k.colore_cartelli_indicatori_vmax_fondo));
        f.imposta_penna(sfuma(k.colore_cartelli_indicatori_vmax_bordo));
    }
    s.esito_api = f.poly_polygon(p, s.vertici_quadrilateri.data(), n);
    if (!galleria && n >= 2) {
        for (int i = 1; i < n; ++i)
            fascia(p + 4 * (i - 1), basso[static_cast<std::size_t>(i + 1)], alto[static_cast<std::size_t>(i)]);
        colore_pieno(f, sfuma(k.colore_cartelli_indicatori_vmax_riga_divisione_cartelli));
        s.esito_api = f.poly_polygon(p, s.vertici_quadrilateri.data(), n - 1);
    }
    const long metri = arrotonda(d);
    if (tipo != 0) {
        colore_pieno(f, galleria ? colore_con_nebbia(s, k.colore_cartelli_indicatori_vmax_riga_bianca.galleria.colore_attuale, metri)
                                 : sfuma(k.colore_cartelli_indicatori_vmax_riga_bianca));
        strisce_diagonali(s, xl, r(alto[1]), xr, r(basso[1]), tipo == 1);
    }
    f.imposta_penna(galleria ? colore_con_nebbia(s, k.colore_cartelli_indicatori_vmax_scritte.galleria.colore_attuale, metri)
                             : sfuma(k.colore_cartelli_indicatori_vmax_scritte));
    // A on the top board, then B and C on the boards below, leaving out a rank of 0.
    int riga = n;
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && velocita[i] == 0) continue;
        f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(std::max(1, r(a / (i == 0 ? 2.9 : 3.9)))), false});
        s.rettangolo_figura = {xl, r(alto[static_cast<std::size_t>(riga)]), xr, r(basso[static_cast<std::size_t>(riga)])};
        t.testo_velocita.setNum(velocita[i]);
        s.esito_api = f.draw_text(t.testo_velocita, s.rettangolo_figura, testo_centrato);
        --riga;
    }
}

}  // namespace preview::binario
