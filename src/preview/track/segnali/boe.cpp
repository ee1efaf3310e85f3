// SCMT balises: boxes with a diamond on the near sleepers, from a balise record or as the pair before a signal.
#include "preview/track/segnali/segnale_linea.h"

#include "preview/engine/geometria/binario_vicino.h"
#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"

#include <algorithm>

namespace preview::binario {

namespace {

constexpr int tipo_boe = 135;

// The layouts whose track places come from the station sleeper procedure.
bool famiglia_23(int schema) {
    return schema == 75 || schema == 76 || schema == 85 || schema == 86 || schema == 91 || schema == 92 ||
           schema == 101 || schema == 102 || (schema >= 111 && schema <= 128);
}

// The four track places of a record's four tracks, by the current station's layout.
std::array<std::int32_t, 5> ordina(const StatoAnteprima& s, const std::array<std::int32_t, 5>& t) {
    const auto* st = stazione_attuale(s);
    if (st) {
        const std::int32_t m = std::max({t[1], t[2], t[3], t[4]});
        if (m == 0) return t;
        if (st->inizio_stazione - 50 < m && m < st->fine_stazione + 50) {
            const int c = st->tipo_stazione;
            if (c == 22 || c == 25 || c == 28) return {0, t[1], 0, t[2], 0};
            if (c >= 75 && c <= 86) return {0, t[1], t[2], t[3], 0};
            if (c >= 91 && c <= 102) return {0, t[1], t[2], 0, 0};
            if (c >= 111 && c <= 128) return {0, 0, t[1], 0, 0};
            return t;
        }
    }
    return {0, 0, t[1], s.binari_per_fusione == 1 ? 0 : t[2], 0};
}

// Far left, far right, near right, near left.
struct Angoli {
    std::array<double, 4> x{}, y{};
};

void angoli_riga(StatoAnteprima& s, std::int32_t metro, int posto, bool famiglia, double& sinistra, double& destra,
                 double& y) {
    if (famiglia)
        traversine_vicine23(s, metro);
    else
        traversine_vicine(s, metro);
    const double l = s.larghezza_proiettata;
    auto X = [&](double u) { return u * l + s.punto_schermo_x; };
    const double a = s.scostamento_binario_proprio, b = s.scostamento_altro_binario, t = s.scostamento_aggiuntivo;
    const double p1 = s.inclinazione_traversina, p2 = s.inclinazione_altro_binario;
    const double k1 = famiglia ? s.correzione_traversina : 0, k2 = famiglia ? s.correzione_traversina_2 : 0;
    const double f = s.fattore_fusione;
    y = s.punto_schermo_y;
    switch (posto) {
    case 2:
        sinistra = X(a - 370 - 100 * p1 + k1);
        destra = X(a + 370 - 100 * p1 + k1);
        break;
    case 3:
        if (!famiglia) {
            sinistra = X(3930 - a);
            destra = X(4700 - a);
        } else {
            sinistra = X(k2 + 3930) - f * l * (100 * p2 + 2 * k2 + 4270 - t);
            destra = X(k2 + 4700) - f * l * (150 * p2 + 2 * k2 + 4360 - t);
        }
        break;
    case 1:
        sinistra = X(t + b - 370 - 100 * p2 + k2);
        destra = X(t + b + 370 - 150 * p2 + k2);
        break;
    default:
        if (!famiglia) {
            sinistra = X(3900 - b) - f * l * (100 * p2 + 4270 - 2 * b - t);
            destra = X(4730 - b) - f * l * (150 * p2 + 4360 - 2 * b - t);
        } else {
            sinistra = X(k2 + 3900) - f * l * (100 * p2 + 2 * k2 + 4270 - t);
            destra = X(k2 + 4730) - f * l * (150 * p2 + 2 * k2 + 4360 - t);
        }
        break;
    }
}

void disegna_boa(StatoAnteprima& s, std::int32_t q, int posto, bool famiglia, const std::array<std::int32_t, 4>& colori) {
    if (q <= 0 || !(q - 150 < s.posizione_treno && s.posizione_treno < q - 9)) return;
    Angoli c;
    angoli_riga(s, q, posto, famiglia, c.x[0], c.x[1], c.y[0]);
    c.y[1] = c.y[0];
    angoli_riga(s, q - 1, posto, famiglia, c.x[3], c.x[2], c.y[2]);
    c.y[3] = c.y[2];
    PuntoGdi* p = s.punti_poligono.data();
    for (int i = 0; i < 4; ++i) p[i] = {r(c.x[static_cast<std::size_t>(i)]), r(c.y[static_cast<std::size_t>(i)])};
    SuperficieDisegno& f = *s.superficie;
    f.imposta_riempimento(colori[0]);
    f.imposta_penna(colori[1]);
    s.esito_api = f.polygon(p, 4);
    const auto& X = c.x;
    const auto& Y = c.y;
    p[0] = {r((X[0] + X[1]) / 2 - (X[1] - X[2]) * 0.24), r(Y[0] + (Y[2] - Y[0]) * 0.27)};
    p[1] = {r((X[1] + X[2]) / 2 - (X[1] - X[0]) * 0.12), r(Y[1] - (Y[0] - Y[2]) / 2)};
    p[2] = {r((X[2] + X[3]) / 2 + (X[1] - X[2]) * 0.24), r(Y[2] - (Y[2] - Y[0]) * 0.27)};
    p[3] = {r((X[0] + X[3]) / 2 + (X[2] - X[3]) * 0.12), r(Y[3] - (Y[2] - Y[0]) / 2)};
    f.imposta_riempimento(colori[2]);
    f.imposta_penna(colori[3]);
    s.esito_api = f.polygon(p, 4);
}

// Places 2, 3, 1, 4 in this order; each place one or two balise positions.
void disegna_posti(StatoAnteprima& s, const std::array<std::array<std::int32_t, 2>, 5>& posti, double posizione) {
    const auto* st = stazione_attuale(s);
    const bool famiglia = st && famiglia_23(st->tipo_stazione);
    const double d = posizione - s.posizione_treno;
    auto colore = [&](const ColoreScena& k) { return colore_con_distanza(s, k.esterno.colore_attuale, d, 0, 1); };
    const std::array<std::int32_t, 4> colori{colore(s.colori.colore_boa), colore(s.colori.colore_boa_bordo),
                                             colore(s.colori.colore_boa_rombo), colore(s.colori.colore_boa_rombo_bordo)};
    // The near-sleeper computations leave their results in the shared state: the
    // balises put back what the slice had.
    const double salvati[] = {s.punto_schermo_x, s.punto_schermo_y, s.larghezza_proiettata, s.fattore_fusione};
    for (int posto : {2, 3, 1, 4})
        for (std::int32_t q : posti[static_cast<std::size_t>(posto)]) disegna_boa(s, q, posto, famiglia, colori);
    s.punto_schermo_x = salvati[0];
    s.punto_schermo_y = salvati[1];
    s.larghezza_proiettata = salvati[2];
    s.fattore_fusione = salvati[3];
}

}  // namespace

void disegna_boe_oggetto(StatoAnteprima& s, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* c = scena::cella(s, cella);
    if (!c) return;
    const scenario::OggettoCella& o = c->oggetti[static_cast<std::size_t>(posto)];
    const std::int32_t p = (cella - 1) * 50 + o.valore_5;
    if (scena::in_galleria(s, scena::cella_di(p - 10)) || scena::in_galleria(s, scena::cella_di(p - 17))) return;
    const std::array<std::int32_t, 5> binari{0, o.valore_1 > 0 ? p : 0, o.valore_2 > 0 ? p : 0, o.valore_3 > 0 ? p : 0,
                                             o.valore_4 > 0 ? p : 0};
    const auto posti = ordina(s, binari);
    std::array<std::array<std::int32_t, 2>, 5> doppi{};
    for (int i = 1; i <= 4; ++i) doppi[static_cast<std::size_t>(i)] = {posti[static_cast<std::size_t>(i)], 0};
    disegna_posti(s, doppi, p);
}

void disegna_boe_segnale(StatoAnteprima& s, std::int32_t posizione, const std::array<int, 4>& flag) {
    const long long c = scena::cella_di(posizione);
    if (scena::ha(s, c, tipo_boe) || scena::ha(s, c + 1, tipo_boe)) return;
    if (scena::in_galleria(s, scena::cella_di(posizione))) return;
    std::array<std::array<std::int32_t, 2>, 5> posti{};
    for (int i = 0; i < 4; ++i)
        if (flag[static_cast<std::size_t>(i)] == 1) posti[static_cast<std::size_t>(i + 1)] = {posizione - 2, posizione + 1};
    disegna_posti(s, posti, posizione);
}

}  // namespace preview::binario
