// Kilometre posts: a white post with blue bands near its foot and the kilometre written on it, one digit above the other.
#include "preview/track/segnali/passaggio_livello.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/track/aiuti_disegno.h"

#include <algorithm>
#include <cstdlib>

namespace preview::binario {

namespace {

// The upper edges of the four bands above the post's foot, in the order they are laid.
constexpr double fasce_cippo[4] = {0.55, 0.8, 0.3, 1.05};

}  // namespace

void disegna_cippo(StatoAnteprima& s, StatoTraccia& t, std::int32_t posizione, std::int32_t lato) {
    if (s.cavalcavia_in_disegno != 0) return;
    const bool decrescente = s.progressiva_decrescente == 1;
    const bool unico = s.binari_al_metro == 1;
    // A single track has one post, on the side the kilometres are read from.
    if (unico && (decrescente ? lato != 1 : lato != 0)) return;
    if (lato == 0) {
        proietta_punto_binario(s, posizione - 48, 1.5, 8.0, -1);
        s.punto_schermo_x -= 6.05 * s.larghezza_proiettata;
    } else if (!unico) {
        proietta_punto_binario(s, posizione - 48, 2.35, 8.0, 1);
        s.punto_schermo_x += 3.9 * s.larghezza_proiettata;
    } else {
        proietta_punto_binario(s, posizione - 48, 1.5, 7.5, -1);
        s.punto_schermo_x += 2.5 * s.larghezza_proiettata;
    }
    const double l = s.larghezza_proiettata, a = s.altezza_proiettata;
    double x = s.punto_schermo_x;
    const double y = s.punto_schermo_y;
    t.chilometro_cippo = static_cast<std::int32_t>(arrotonda(s.progressiva_chilometrica / 1000.0)) * 1000;
    const std::int32_t k = t.chilometro_cippo;
    // Before the line's zero the post keeps the digits of the kilometre and shows its sign.
    const std::int32_t assoluto = std::abs(k);
    const bool galleria = scena::in_galleria(s, posizione / 50 - 1);
    // A slow-down board in the same cell: far off the post is left out, near it gives way.
    if (scena::ha(s, posizione / 50, scena::tipo::inizio_rallentamento)) {
        if (posizione - s.metro_corrente > 174) return;
        if (!galleria) x += lato == 0 ? 0.7 * l : -0.7 * l;
    }
    Rettangolo& q = s.rettangolo_figura;
    const double h = assoluto < 10000 ? 6.4 : assoluto < 100000 ? 5.9 : 5.5;
    q = {r(x + l - 1), r(y + h * a), r(x + 1.5 * l), r(y + 8.0 * a)};
    if (galleria) {
        q.bottom = r(y + 5.9 * a);
        q.top = r(q.top - a);
    }
    const double distanza = s.distanza_in_esame - 48;
    const TabellaColori& c = s.colori;
    SuperficieDisegno& f = *s.superficie;
    f.imposta_riempimento(colore_sfumato(s, c.colore_cippo_chilometrico_fondo, distanza, galleria));
    f.imposta_penna(colore_sfumato(s, c.colore_cippo_chilometrico_bordo, distanza, galleria));
    s.esito_api = f.rectangle(std::max(2, q.left), std::max(2, q.top), q.right, q.bottom);
    if (a <= 8) return;
    if (!galleria) {
        PuntoGdi* p = s.punti_poligono.data();
        strisce_orizzontali(p, q.left, q.right, q.bottom, a, fasce_cippo, 4, 0.12);
        f.imposta_riempimento(colore_sfumato(s, c.colore_cippo_chilometrico_striscia_blu_fondo, distanza, false));
        f.imposta_penna(colore_sfumato(s, c.colore_cippo_chilometrico_striscia_blu_bordo, distanza, false));
        s.esito_api = f.poly_polygon(p, s.vertici_quadrilateri.data(), 4);
    }
    f.imposta_penna(colore_sfumato(s, c.colore_cippo_chilometrico_scritta, distanza, galleria));
    // Units at the foot, then tens and hundreds above them: read downward, the kilometre.
    Rettangolo cella_cifra{q.left, 0, q.right, galleria ? q.bottom : r(q.bottom - 1.05 * a)};
    cella_cifra.top = r(cella_cifra.bottom - 0.56 * a);
    // The sign is written with the highest digit, in its cell.
    const std::int32_t piu_alta = assoluto >= 100000 ? 100000 : assoluto >= 10000 ? 10000 : 1000;
    auto scrivi_cifra = [&](std::int32_t divisore) {
        t.cifra_cippo[0] = QChar(u'0' + (assoluto / divisore) % 10);
        s.rettangolo_figura = cella_cifra;
        if (k < 0 && divisore == piu_alta)
            s.esito_api = f.draw_text(QStringLiteral("-") + t.cifra_cippo, s.rettangolo_figura, testo_centrato);
        else
            s.esito_api = f.draw_text(t.cifra_cippo, s.rettangolo_figura, testo_centrato);
    };
    f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(std::max(1, r(a / 3.1))), false});
    scrivi_cifra(1000);
    for (std::int32_t divisore : {10000, 100000}) {
        if (assoluto < divisore) break;
        cella_cifra.bottom = cella_cifra.top;
        cella_cifra.top = r(cella_cifra.top - 0.4 * a);
        f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(std::max(1, r(a / 4.3))), false});
        scrivi_cifra(divisore);
    }
}

}  // namespace preview::binario
