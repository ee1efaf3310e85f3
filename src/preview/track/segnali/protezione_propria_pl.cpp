// The own protection signal of a level crossing: a panel with three red or yellow lamps in a row, two green ones above, and a board with the number of crossings.
#include "preview/track/segnali/segnale_linea.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/scenery/parti_segnale.h"
#include "preview/track/aiuti_disegno.h"

#include <algorithm>

namespace preview::binario {

namespace {

constexpr int rosso = 2;
constexpr int giallo = 3;
constexpr int verde = 4;

// The frame shows only nearer than this; nearer still it turns from the face's colour
// to its own.
constexpr double cornice_visibile = 130;

}  // namespace

void disegna_segnale_protezione_propria_pl(StatoAnteprima& s, StatoTraccia& t, std::int32_t posizione, bool galleria,
                                           int colore_luce, int tipo, int lato, int numero_pl) {
    const int g = galleria ? 1 : 0;
    const TabellaColori& k = s.colori;
    SuperficieDisegno& f = *s.superficie;
    const double d = s.distanza_in_esame - 40;
    proietta_punto_binario(s, posizione, lato == 0 ? 2.0 : 1.85, 4.2 - g / 3.0, -1);
    const double L = s.larghezza_proiettata, Ar = s.altezza_proiettata_ridotta;
    // In a tunnel the head stands half a metre further left on both sides.
    s.punto_schermo_x += lato == 0 ? -(5.75 + g / 2.0) * L : (5.75 - g / 2.0) * L;
    const double X = s.punto_schermo_x, Y = s.punto_schermo_y;
    auto sfumato = [&](std::int32_t colore, long nero = 0) { return colore_con_distanza(s, colore, d, nero, 1.0); };
    if (!galleria) {
        f.imposta_riempimento(colore_con_distanza(s, k.colore_segnale_protezione_propria_pl_palo.esterno.colore_attuale, d, 0, 2));
        f.imposta_penna(colore_con_distanza(s, k.colore_segnale_protezione_propria_pl_palo_bordo.esterno.colore_attuale, d, 0, 2));
        scenografia::disegna_palo_segnale(s, X - std::floor(0.1 * L), Y, 0.2 * L, 5.75 * Ar, false, 0);
    }
    Rettangolo& q = s.rettangolo_figura;
    q = {r(X - 0.6 * L), r(Y), r(X + 0.6 * L), r(Y + 1.3 * Ar)};
    // A warning signal's panel has a narrow top with sloping shoulders, a main signal's is square.
    const bool principale = tipo == 2;
    PuntoGdi* p = s.punti_poligono.data();
    p[0] = {r(X - 0.2 * L), r(Y)};
    p[1] = {r(X + 0.2 * L), r(Y)};
    p[2] = {r(X + 0.6 * L), r(Y + 0.75 * Ar)};
    p[3] = {p[2].x, r(Y + 1.2 * Ar)};
    p[4] = {r(X - 0.6 * L), p[3].y};
    p[5] = {p[4].x, p[2].y};
    auto squadra = [&] {
        if (!principale) return;
        p[2].y = p[1].y;
        p[5].y = p[0].y;
    };
    squadra();
    p[6] = p[0];
    const ColoreScena& fondo = k.colore_segnale_protezione_propria_pl_vela_fondo;
    const ColoreScena& cornice = k.colore_segnale_protezione_propria_pl_vela_cornice;
    const std::int32_t faccia = sfumato((galleria ? fondo.galleria : fondo.esterno).colore_attuale, g);
    if (s.distanza_in_esame < cornice_visibile) {
        const std::int32_t misto = miscela_colori((galleria ? fondo.galleria : fondo.esterno).colore_attuale,
                                                  (galleria ? cornice.galleria : cornice.esterno).colore_attuale,
                                                  (cornice_visibile - s.distanza_in_esame) * 0.02);
        colore_pieno(f, sfumato(misto, g));
        s.esito_api = f.polygon(p, 7);
    }
    const double dx = std::max(1.0, 0.05 * L), dy = std::max(1.0, 0.05 * Ar);
    p[0] = {r(p[0].x + dx), r(p[0].y + dy)};
    p[1] = {r(p[1].x - dx), p[0].y};
    p[2] = {r(p[2].x - dx), r(p[2].y + dy)};
    p[3] = {p[2].x, r(p[3].y - dy)};
    p[4] = {r(p[4].x + dx), p[3].y};
    p[5] = {p[4].x, r(p[5].y + dy)};
    squadra();
    p[6] = p[0];
    colore_pieno(f, faccia);
    s.esito_api = f.polygon(p, 7);
    // A lamp: lit in its own colour (only fog dims it), else dark with its rim.
    auto colori_lampada = [&](bool accesa, const ColoreScena& luce) {
        if (accesa) {
            colore_pieno(f, colore_con_nebbia(s, luce.esterno.colore_attuale, arrotonda(d)));
        } else if (galleria) {
            colore_pieno(f, sfumato(k.colore_segnale_protezione_propria_pl_luce_spenta.galleria.colore_attuale, g));
        } else {
            f.imposta_riempimento(sfumato(k.colore_segnale_protezione_propria_pl_luce_spenta.esterno.colore_attuale));
            f.imposta_penna(sfumato(k.colore_segnale_protezione_propria_pl_luce_spenta_bordo.esterno.colore_attuale));
        }
    };
    // A lamp one pixel wide is two pixels on its upper edge, where it is drawn at all.
    auto lampada = [&](std::int32_t left, std::int32_t y1, std::int32_t right, std::int32_t y2, bool punti) {
        if (right - left != 1) {
            s.esito_api = f.ellipse(left, y1, right, y2);
            return;
        }
        if (!punti) return;
        const std::int32_t top = std::min(y1, y2);
        f.set_pixel(left + 1, top, f.riempimento());
        f.set_pixel(left, top, f.riempimento());
    };
    const bool rossa = colore_luce == rosso, gialla = colore_luce == giallo;
    for (int j = 0; j < 3; ++j) {
        colori_lampada(rossa || gialla, rossa ? k.colore_segnale_protezione_propria_pl_luce_rossa
                                              : k.colore_segnale_protezione_propria_pl_luce_gialla);
        const std::int32_t left = r(q.left + 0.15 * L + 0.33 * j * L);
        const std::int32_t bottom = r(q.bottom - 0.2 * Ar);
        lampada(left, r(bottom - 0.25 * Ar), r(left + 0.25 * L), bottom, true);
    }
    const bool verdi = colore_luce == verde;
    for (int j = 0; j < 2; ++j) {
        colori_lampada(verdi, k.colore_segnale_protezione_propria_pl_luce_verde);
        const std::int32_t left = r(q.left + 0.48 * L);
        const std::int32_t y1 = r(q.bottom - 0.52 * Ar - 0.33 * j * L);
        lampada(left, y1, r(left + 0.25 * L), r(y1 - 0.25 * Ar), verdi);
    }
    s.punto_schermo_y += 1.4 * L;
    if (numero_pl > 1) {
        q = {r(X - 0.58 * L), r(s.punto_schermo_y), r(X + 0.58 * L), 0};
        q.bottom = r(q.top + 0.47 * Ar);
        const ColoreScena& bordo = k.colore_segnale_pl_tabella_indicazione_pl_bordo;
        const ColoreScena& sfondo = k.colore_segnale_pl_tabella_indicazione_pl_fondo;
        const ColoreScena& scritta = k.colore_segnale_pl_tabella_indicazione_pl_scritta;
        f.imposta_penna(sfumato((galleria ? bordo.galleria : bordo.esterno).colore_attuale, g));
        f.imposta_riempimento(sfumato((galleria ? sfondo.galleria : sfondo.esterno).colore_attuale, g));
        s.esito_api = f.rectangle(std::max(2, q.left), std::max(2, q.top), q.right, q.bottom);
        f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(std::max(1, r(L / 2.8))), true});
        f.imposta_penna(sfumato((galleria ? scritta.galleria : scritta.esterno).colore_attuale, g));
        t.testo_caratteristiche.setNum(numero_pl);
        t.testo_caratteristiche += QStringLiteral("PL");
        s.esito_api = f.draw_text(t.testo_caratteristiche, q, testo_centrato);
        s.punto_schermo_y += 0.5 * Ar;
    }
}

}  // namespace preview::binario
