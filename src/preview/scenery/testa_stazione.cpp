// The head of a terminus: the ground and platform edge where the tracks end, the covered head building with its portal and doors, the buffer stops.
#include "preview/scenery/testa_stazione.h"

#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/meteo/meteo.h"
#include "preview/scenery/stato_paesaggio.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <span>
#include <vector>

namespace preview::paesaggio {

namespace {

struct Cornice {
    double x, y, w, h;
    PuntoGdi operator()(double a, double b) const { return {r(x + a * w), r(y + b * h)}; }
};

// What the seven-track and the two-track heads differ in. The seven-track head anchors
// a wire at each of the preview's head insulator places (misure_testa_stazione).
struct FormaTesta {
    double destra_esterna, destra_interna;
    bool sette_binari;
    std::array<std::array<double, 2>, 7> linguette;  // x range of each wire tab of the two-track head (equal: no width)
    double campione_pavimento;                       // metres right of the frame where the floor is sampled in fog
    std::array<double, 2> isolatori;                 // of the two-track head
    std::vector<std::array<double, 2>> tronchini;    // left and right edge of each buffer stop
};

const FormaTesta sette{51.5, 50, true, {}, 10, {},
                       {{-0.38, 1.07}, {3.65, 5.10}, {12.26, 13.66}, {16.26, 17.56}, {27.3, 28.4}, {30.4, 31.5}, {43.2, 44.2}}};
const FormaTesta due{21.5, 20, false,
                     {{{20, 20}, {4.43, 4.65}, {8.39, 8.61}, {20, 20}, {20, 20}, {20, 20}, {20, 20}}},
                     12, {4.54, 8.5}, {{7.85, 9.30}, {3.65, 5.10}}};

StatoPaesaggio& stato(StatoAnteprima& s) { return s.paesaggio.prendi(); }

// The frame of a reference at a route metre of the station end (metre 0 at the route's start).
Cornice cornice_fine(StatoAnteprima& s, std::int32_t metro, double scostamento, double corretto) {
    proietta_punto_binario(s, std::max(metro, 0), scostamento / 1000 + 1.5, 7.0, -1);
    const double w = s.larghezza_proiettata;
    s.punto_schermo_x = s.punto_schermo_x - 6 * w - (scostamento / 1000) * w + (corretto / 1000) * w;
    return {s.punto_schermo_x, s.punto_schermo_y, w, s.altezza_proiettata};
}

void rettangolo(StatoAnteprima& s, PuntoGdi a, PuntoGdi b) {
    s.esito_api = s.superficie->rectangle(std::max(0, a.x), std::max(0, a.y), b.x, b.y);
}
void colori(StatoAnteprima& s, std::int32_t penna, std::int32_t riempimento) {
    s.superficie->imposta_penna(penna);
    s.superficie->imposta_riempimento(riempimento);
}

double fine_marciapiede(StatoAnteprima& s, const ScostamentiTesta& o, bool sette) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st || !s.superficie) return 0;
    StatoPaesaggio& t = stato(s);
    const double sb = st->percorso_in_stazione != 0 ? o.primo_binario : o.corretto_tracciato;
    const Cornice vicino = cornice_fine(s, st->fine_stazione - 157, sb, o.corretto_tracciato);
    t.riferimento_testa_vicino = {vicino.x, vicino.y, vicino.w, vicino.h};
    const std::int32_t massicciata = s.colori.colore_massicciata.esterno.colore_attuale;
    colori(s, massicciata, massicciata);
    if (sette) {
        rettangolo(s, vicino(-1.7, 4.4), vicino(33, 7));
    } else {
        const PuntoGdi q[4] = {vicino(3.16, 7), vicino(3.92, 4.4), vicino(5.77, 4.4), vicino(9.9, 7)};
        std::copy(std::begin(q), std::end(q), s.punti_poligono.begin());
        s.esito_api = s.superficie->polygon(s.punti_poligono.data(), 4);
    }
    const Cornice bordo = cornice_fine(s, st->fine_stazione - 150, sb, o.corretto_tracciato);
    const std::int32_t marciapiede = s.colori.colore_stazione_marciapiede_bordo.esterno.colore_attuale;
    colori(s, marciapiede, marciapiede);
    if (sette)
        rettangolo(s, bordo(-1.7, 6.7), bordo(51.7, 7.1));
    else
        rettangolo(s, bordo(2.8, 6.7), bordo(10.6, 7.1));
    const Cornice lontano = cornice_fine(s, st->fine_stazione - 159, sb, o.corretto_tracciato);
    t.riferimento_testa_lontano = {lontano.x, lontano.y, lontano.w, lontano.h};
    t.testa_preparata = -1;
    return sb;
}

// A door on a side wall between depth fractions t1 and t2 (0 the portal, 1 the back
// wall): from its foot at t1 up, across and down to its foot at t2, 60 % of the wall high.
void porta_laterale(PuntoGdi* p, PuntoGdi piede, PuntoGdi fondo, PuntoGdi piede_basso, PuntoGdi piede_alto,
                    double altezza_fondo, double t1, double t2) {
    const double d = (piede_alto.y - piede_basso.y) + altezza_fondo;
    auto a = [&](double t, PuntoGdi* q, PuntoGdi* alto) {
        const double x = piede.x + t * (fondo.x - piede.x), y = piede.y + t * (fondo.y - piede.y);
        *q = {r(x), r(y)};
        *alto = {r(x), r(y - 0.6 * ((piede_basso.y - piede_alto.y) + t * d))};
    };
    a(t1, &p[0], &p[1]);
    a(t2, &p[3], &p[2]);
}

void testa(StatoAnteprima& s, const FormaTesta& forma, const std::array<PuntoGdi, 2>* bordo) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st || !s.superficie) return;
    SuperficieDisegno& f = *s.superficie;
    StatoPaesaggio& t = stato(s);
    const Cornice c{s.punto_schermo_x, s.punto_schermo_y, s.larghezza_proiettata, s.altezza_proiettata};
    const Rettangolo rf = s.rettangolo_figura;
    const double distanza = s.distanza_in_esame;
    const TabellaColori& k = s.colori;
    auto sfuma = [&](const ColoreScena& e, double fattore) {
        return colore_con_distanza(s, e.esterno.colore_attuale, distanza, 0, fattore);
    };
    const double de = forma.destra_esterna, di = forma.destra_interna;
    PuntoGdi* p = s.punti_poligono.data();

    // 1. Back wall.
    const std::int32_t fondo = sfuma(k.colore_stazione_di_testa_parete_fondo, 2.0);
    colori(s, fondo, fondo);
    s.esito_api = f.rectangle(std::max(0, rf.left), std::max(0, rf.top), rf.right, rf.bottom);

    // 2. The portal outline: a frame with an opening whose top edge carries the wire tabs.
    std::array<PuntoGdi, 36> portale{};
    portale[0] = c(-15.8, 7.7);
    portale[1] = c(-15.8, 0);
    portale[2] = c(de, 0);
    portale[3] = c(de, 7.7);
    portale[4] = c(di, 7.7);
    portale[5] = c(di, 1.8);
    const double giu = s.tipo_palo != 0 ? 2.6 : 1.8;
    for (std::size_t j = 0; j < 7; ++j) {
        const double q = s.misure_testa_stazione[j];
        const auto [da, a] = forma.sette_binari ? std::array<double, 2>{q - 0.11, q + 0.11} : forma.linguette[j];
        portale[6 + 4 * j] = c(da, 1.8);
        portale[7 + 4 * j] = c(da, giu);
        portale[8 + 4 * j] = c(a, giu);
        portale[9 + 4 * j] = c(a, 1.8);
    }
    portale[34] = c(-14.3, 1.8);
    portale[35] = c(-14.3, 7.7);

    // 3. Floor: in fog the colour already on the picture, so that it fades with the scene.
    std::int32_t pavimento = k.colore_stazione_marciapiede.esterno.colore_attuale;
    if (s.meteo.visibilita_nebbia > 0) pavimento = f.get_pixel(r(c.x + forma.campione_pavimento * c.w), portale[35].y);
    if (pavimento == colore_non_valido)
        pavimento = t.ultimo_colore_pavimento;
    else
        t.ultimo_colore_pavimento = pavimento;
    colori(s, pavimento, pavimento);
    const PuntoGdi fondo_sx{rf.left, rf.bottom}, fondo_dx{rf.right, rf.bottom};
    const PuntoGdi alto_sx{rf.left, rf.top}, alto_dx{rf.right, rf.top};
    auto poligono = [&](std::initializer_list<PuntoGdi> q) {
        std::copy(q.begin(), q.end(), p);
        s.esito_api = f.polygon(p, static_cast<int>(q.size()));
    };
    poligono({portale[35], fondo_sx, fondo_dx, c(di, 7.7)});
    // 4. Ceiling.
    const std::int32_t soffitto = sfuma(k.colore_stazione_di_testa_soffitto, 2.0);
    colori(s, soffitto, soffitto);
    poligono({c(di, 1.8), alto_dx, alto_sx, c(-14.3, 1.8)});
    // 5. Side walls.
    colori(s, sfuma(k.colore_stazione_di_testa_parete_laterale_bordo, 2.0),
           sfuma(k.colore_stazione_di_testa_parete_laterale_fondo, 2.0));
    {
        const PuntoGdi q[8] = {c(-14.3, 1.8), c(-14.3, 7.7), fondo_sx, alto_sx, fondo_dx, c(di, 7.7), c(di, 1.8), alto_dx};
        std::copy(std::begin(q), std::end(q), p);
        s.esito_api = f.poly_polygon(p, s.vertici_quadrilateri.data(), 2);
    }
    // 6. Portal.
    colori(s, sfuma(k.colore_stazione_di_testa_ingresso_bordo, 2.0), sfuma(k.colore_stazione_di_testa_ingresso_fondo, 2.0));
    std::copy(portale.begin(), portale.end(), p);
    s.esito_api = f.polygon(p, 36);
    // 7. The insulators where the wires are anchored.
    if (s.tipo_palo > 0) {
        colori(s, sfuma(k.colore_stazione_di_testa_isolatore_alto_bordo, 1.0),
               sfuma(k.colore_stazione_di_testa_isolatore_alto_fondo, 1.0));
        const double raggio = 0.35 * c.w;
        const std::span<const double> posti = forma.sette_binari ? std::span<const double>(s.misure_testa_stazione)
                                                                 : std::span<const double>(forma.isolatori);
        for (double q : posti) {
            const double cx = c.x + q * c.w, cy = c.y + 2.19 * c.h;
            s.esito_api = f.ellipse(r(cx - raggio), r(cy - raggio), r(cx + raggio), r(cy + raggio));
        }
    }
    // 8. Doors, as open outlines.
    f.imposta_penna(sfuma(k.colore_stazione_di_testa_porte, 1.0));
    const double hp = rf.bottom - rf.top, rw = rf.right - rf.left;
    const PuntoGdi l0 = portale[35], l1 = portale[34], r0 = c(di, 7.7), r1 = c(di, 1.8);
    auto porta_fondo = [&](PuntoGdi* q, double da, double larghezza, double alto) {
        const std::int32_t sx = r(rf.left + da * rw), dx = r(rf.left + da * rw + larghezza * rw);
        const std::int32_t y = r(rf.bottom - alto * hp);
        q[0] = {sx, rf.bottom};
        q[1] = {sx, y};
        q[2] = {dx, y};
        q[3] = {dx, rf.bottom};
    };
    PuntoGdi* q = p;
    porta_laterale(q, l0, fondo_sx, l0, l1, hp, 0.8, 0.95);
    q[4] = alto_sx;
    q[5] = alto_dx;
    q[6] = fondo_dx;
    q[7] = fondo_sx;
    porta_fondo(q + 8, 0.1, 0.1, 0.8);
    if (forma.sette_binari) {
        porta_fondo(q + 12, 0.8, 0.13, 0.6);
        porta_fondo(q + 16, 0.7, 0.13, 0.6);
        porta_fondo(q + 20, 0.4, 0.2, 0.7);
        porta_laterale(q + 24, r0, fondo_dx, r0, r1, hp, 0.55, 0.65);
        s.esito_api = f.poly_polyline(q, s.vertici_quadrilateri.data(), 7);
    } else {
        s.esito_api = f.poly_polyline(q, s.vertici_quadrilateri.data(), 3);
        porta_fondo(q + 12, 0.4, 0.2, 0.7);
        porta_laterale(q + 16, r0, fondo_dx, r0, r1, hp, 0.55, 0.65);
        s.esito_api = f.poly_polyline(q + 12, s.vertici_quadrilateri.data(), 2);
    }

    // The fog band of the next frame follows the head (nothing is drawn for it, so it may
    // come before the buffer stops, which not every frame draws).
    if (s.meteo.visibilita_nebbia > 0) sposta_banda_nebbia_testa(s.meteo, distanza);

    // 9. Buffer stops, from the frames the track bed kept in this frame.
    const std::int32_t dp = s.distanza_in_esame_intera;
    if (!(14 < dp && dp < 525) || t.testa_preparata != -1) return;
    const RiferimentoTesta& rv = t.riferimento_testa_vicino;
    const RiferimentoTesta& rl = t.riferimento_testa_lontano;
    const Cornice v{rv.x, rv.y, rv.larghezza, rv.altezza}, l{rl.x, rl.y, rl.larghezza, rl.altezza};
    const bool deviato = st->percorso_in_stazione != 0;
    const std::size_t binari = forma.tronchini.size();
    for (std::size_t j = 0; j < binari; ++j) {
        double a = forma.tronchini[j][0], b = forma.tronchini[j][1];
        const double cima = j < 2 ? 5.6 : 5.6 + 0.005 * a;
        if (j < 2) {
            if (deviato) {
                a -= 0.28;
                b -= 0.23;
            }
        } else {
            const double spinta = deviato ? 0.01 * (dp - 10) : 0.008 * dp;
            a += spinta;
            b += spinta;
        }
        PuntoGdi* z = p + 16 * j;
        z[0] = l(a + 0.04, 7.05);
        z[1] = l(a + 0.04, cima);
        z[2] = l(b + 0.21, cima);
        z[3] = l(b + 0.21, 7.05);
        z[4] = l(b, 7.05);
        z[5] = l(b, cima + 0.21);
        z[6] = l(a + 0.25, cima + 0.21);
        z[7] = l(a + 0.25, 7.05);
        z[8] = l(b + 0.21, cima);
        z[9] = v(b + 0.21, 7.05);
        z[10] = v(b, 7.05);
        z[11] = l(b, cima);
        z[12] = l(a + 0.25, cima);
        z[13] = v(a + 0.21, 7.05);
        z[14] = v(a, 7.05);
        z[15] = l(a + 0.04, cima);
        // The third track's feet that would show in front of the first platform are cut back.
        if (j == 2 && bordo) {
            const PuntoGdi k1 = (*bordo)[0], k2 = (*bordo)[1];
            for (auto [ia, ib] : {std::pair{14, 15}, std::pair{13, 12}, std::pair{0, 1}, std::pair{7, 6}}) {
                PuntoGdi& pa = z[ia];
                const PuntoGdi pb = z[ib];
                // Parallel lines do not cross: the foot stays.
                const double det = static_cast<double>(k2.x - k1.x) * (pb.y - pa.y) -
                                   static_cast<double>(k2.y - k1.y) * (pb.x - pa.x);
                if (det == 0) continue;
                double x = 0, y = 0;
                intersezione_rette(k1.x, k1.y, k2.x, k2.y, pa.x, pa.y, pb.x, pb.y, x, y);
                if (pa.x <= x && pa.y >= y) pa = {r(x + 0.2), r(y - 0.5)};
            }
        }
    }
    const std::int32_t tronchino = sfuma(k.colore_stazione_di_testa_tronchino, 1.0);
    colori(s, tronchino, tronchino);
    s.esito_api = f.poly_polygon(p, s.vertici_testa_stazione.data(), static_cast<int>(3 * binari));
    colori(s, sfuma(k.colore_stazione_di_testa_respingenti_bordo, 1.0), sfuma(k.colore_stazione_di_testa_respingenti_fondo, 1.0));
    const double raggio = 0.27 * l.w;
    for (std::size_t j = 0; j < binari; ++j) {
        const PuntoGdi* z = p + 16 * j;
        for (const auto& [cx, cy] : {std::pair{z[1].x + 0.05 * l.w, z[1].y + 0.25 * l.h},
                                     std::pair{z[2].x - 0.05 * l.w, z[2].y + 0.25 * l.h}})
            s.esito_api = f.ellipse(r(cx - raggio - 1), r(cy - raggio - 1), r(cx + raggio + 1), r(cy + raggio + 1));
    }
}

}  // namespace

double testa_stazione_fine_marciapiede(StatoAnteprima& s, const ScostamentiTesta& o) { return fine_marciapiede(s, o, true); }
double testa_stazione_fine_marciapiede_2binari(StatoAnteprima& s, const ScostamentiTesta& o) {
    return fine_marciapiede(s, o, false);
}
void testa_stazione(StatoAnteprima& s, const std::array<PuntoGdi, 2>& bordo_marciapiede) {
    testa(s, sette, &bordo_marciapiede);
}
void testa_stazione_2binari(StatoAnteprima& s) { testa(s, due, nullptr); }

}  // namespace preview::paesaggio
