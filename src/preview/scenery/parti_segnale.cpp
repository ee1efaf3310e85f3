// The furniture of light signals: a light unit with its plate, the arrow indicator, the rappel board and the post with its striped board.
#include "preview/scenery/parti_segnale.h"

#include "preview/engine/colori/colori_aritmetica.h"

#include <QTime>
#include <algorithm>
#include <cmath>

namespace preview::scenografia {

namespace {

void colori(StatoAnteprima& s, std::int32_t penna, std::int32_t riempimento) {
    s.superficie->imposta_penna(penna);
    s.superficie->imposta_riempimento(riempimento);
}

// In a tunnel the key's own colour fades toward black: these keys have no tunnel twin.
std::int32_t sfumato(const StatoAnteprima& s, const ColoreScena& c, bool galleria, double fattore) {
    return colore_con_distanza(s, c.esterno.colore_attuale, s.distanza_oggetto, galleria ? 1 : 0, fattore);
}
std::int32_t acceso(const StatoAnteprima& s, const ColoreScena& c) {
    return colore_con_nebbia(s, c.esterno.colore_attuale, r(s.distanza_oggetto));
}

// The arrow's eight points as offsets from the plate's left and bottom edges, by the
// plate's half side: the rows from the largest down.
struct FormaFreccia {
    double oltre;
    std::array<PuntoGdi, 7> punti;
};
constexpr FormaFreccia forme_freccia[] = {
    {12.1, {{{3, -4}, {3, -14}, {6, -11}, {17, -22}, {21, -18}, {10, -7}, {13, -4}}}},
    {11.2, {{{3, -4}, {3, -13}, {6, -10}, {16, -20}, {19, -17}, {9, -7}, {12, -4}}}},
    {10.0, {{{2, -3}, {2, -11}, {5, -8}, {14, -17}, {16, -15}, {7, -6}, {10, -3}}}},
    {8.8, {{{2, -3}, {2, -9}, {4, -7}, {12, -15}, {14, -13}, {6, -5}, {8, -3}}}},
    {7.8, {{{2, -3}, {2, -8}, {4, -6}, {11, -13}, {12, -12}, {5, -5}, {7, -3}}}},
    {6.8, {{{2, -3}, {2, -6}, {3, -5}, {9, -11}, {10, -10}, {4, -4}, {5, -3}}}},
    {5.8, {{{2, -3}, {2, -6}, {3, -5}, {8, -10}, {9, -9}, {4, -4}, {5, -3}}}},
    {4.8, {{{1, -2}, {1, -5}, {2, -4}, {7, -9}, {7, -8}, {3, -4}, {4, -2}}}},
    {4.1, {{{1, -2}, {1, -4}, {2, -3}, {6, -7}, {6, -7}, {2, -3}, {3, -2}}}},
    {3.8, {{{1, -2}, {1, -4}, {2, -3}, {5, -6}, {5, -6}, {2, -3}, {3, -2}}}},
};

}  // namespace

bool fase_lampeggio(const StatoAnteprima& s) {
    const double secondi = s.orologio ? s.orologio->adesso().time().msecsSinceStartOfDay() / 1000.0 : 0.0;
    return static_cast<long long>(std::floor(secondi * 10)) % 16 > 8;
}

void disegna_disco(StatoAnteprima& s, double x, double y, double scala, int lampada, bool galleria, bool quadrata) {
    if (lampada == 0) return;
    SuperficieDisegno& f = *s.superficie;
    const int raggio = r(0.525 * scala);
    const double e = raggio < 12 ? 0 : (0.525 * scala - 12) / 10;
    const int left = r(x - raggio + e), top = r(y - raggio), right = r(raggio + x - e), bottom = r(raggio + y);
    const int a = raggio < 8 ? 1 : r(0.15 * raggio);
    const int b = raggio == 4 ? 2 : raggio == 3 ? 1 : raggio < 3 ? 0 : r(0.58 * raggio);
    const std::int32_t bianco = sfumato(s, s.colori.colore_segnale_vela_parte_bianca, galleria, 1);
    const std::int32_t nero = sfumato(s, s.colori.colore_segnale_vela_parte_nera, galleria, 1);
    auto piastra = [&](int l, int t, int rr, int bb, bool quadro) {
        s.esito_api = quadro ? f.rectangle(std::max(l, 0), std::max(t, 0), rr, bb) : f.ellipse(l, t, rr, bb);
    };
    if (!galleria && raggio >= 9) {
        colori(s, bianco, bianco);
        piastra(left, top, right, bottom, quadrata);
        colori(s, nero, nero);
        piastra(left + a, top + a, right - a, bottom - a, quadrata);
    } else if (!galleria && raggio >= 3) {
        colori(s, bianco, nero);
        piastra(left, top, right, bottom, quadrata);
    } else if (galleria && raggio >= 4) {
        colori(s, nero, nero);
        piastra(left + a, top + a, right - a, bottom - a, false);
    }
    const bool fase = fase_lampeggio(s);
    std::int32_t luce = nero;
    switch (lampada) {
    case 2: luce = acceso(s, s.colori.colore_segnale_luce_rossa); break;
    case 3: luce = acceso(s, s.colori.colore_segnale_luce_gialla); break;
    case 4: luce = acceso(s, s.colori.colore_segnale_luce_verde); break;
    case 5: luce = fase ? acceso(s, s.colori.colore_segnale_luce_gialla) : nero; break;
    case 6: luce = fase ? acceso(s, s.colori.colore_segnale_luce_verde) : nero; break;
    case 7: luce = fase ? nero : acceso(s, s.colori.colore_segnale_luce_verde); break;
    default: break;
    }
    colori(s, luce, luce);
    const int l = left + b, t = top + b, rr = right - b, bb = bottom - b;
    if (std::abs(rr - l) <= 3) {
        // A tiny lamp: an open outline of three sides.
        int x1 = l, y1 = t;
        if (scala < 1.04284 && l != rr) {
            ++x1;
            ++y1;
        }
        PuntoGdi* p = s.punti_poligono.data();
        p[0] = {x1, y1};
        p[1] = {rr, y1};
        p[2] = {rr, bb};
        p[3] = {x1, bb};
        s.esito_api = f.polyline(p, 4);
    } else {
        s.esito_api = f.ellipse(l, t, rr, bb);
    }
}

void disegna_freccia(StatoAnteprima& s, double x, double y, double scala, bool accesa) {
    SuperficieDisegno& f = *s.superficie;
    const double h = 0.525 * scala;
    const int left = r(x - h), top = r(y - h), right = r(h + x), bottom = r(h + y);
    const std::int32_t piastra = sfumato(s, s.colori.colore_segnale_vela_parte_nera, false, 1);
    colori(s, piastra, piastra);
    s.esito_api = f.rectangle(std::max(0, left), std::max(0, top), right, bottom);
    if (h < 2) return;
    PuntoGdi* p = s.punti_poligono.data();
    const FormaFreccia* forma = nullptr;
    for (const auto& fr : forme_freccia)
        if (h > fr.oltre) {
            forma = &fr;
            break;
        }
    if (forma) {
        for (int i = 0; i < 7; ++i) p[i] = {left + forma->punti[static_cast<std::size_t>(i)].x, bottom + forma->punti[static_cast<std::size_t>(i)].y};
        p[7] = p[0];
    } else {
        for (int i = 0; i < 7; ++i) p[i] = {left + 1, bottom - 2};
        p[7] = {r(left + 1 + h), r(bottom - 2 - h)};
    }
    const std::int32_t colore = accesa ? acceso(s, s.colori.colore_segnale_freccia_accesa)
                                       : sfumato(s, s.colori.colore_segnale_freccia_spenta, false, 1);
    colori(s, colore, colore);
    s.esito_api = f.polygon(p, 8);
}

void disegna_rappel(StatoAnteprima& s, double x, double y, double scala, int codice, bool galleria) {
    SuperficieDisegno& f = *s.superficie;
    const double h = 0.4 * scala;
    const double e = h <= 11 ? 0 : (0.525 * scala - 12) / 7;
    const int left = r(x - h + e), top = r(y - h), right = r(h + x - e), bottom = r(h + y);
    if (!galleria) {
        colori(s, sfumato(s, s.colori.colore_segnale_rappel_bordo, false, 1),
               sfumato(s, s.colori.colore_segnale_rappel_fondo, false, 1));
    } else {
        const std::int32_t c = colore_con_distanza(s, s.colori.colore_segnale_rappel_fondo.galleria.colore_attuale,
                                                   s.distanza_oggetto, 0, 1);
        colori(s, c, c);
    }
    s.esito_api = f.rectangle(std::max(0, left), std::max(0, top), right, bottom);
    if ((codice != 1 && codice != 2) || scala < 1.5) return;
    const std::int32_t luce = acceso(s, s.colori.colore_segnale_rappel_luce);
    colori(s, luce, luce);
    const int x0 = r(std::max(0.0, left + 0.2 * h));
    const int x1 = r(right - 0.2 * h);
    // Bars by their centres in half-heights of the board: one in the middle, or two.
    auto barra = [&](double da, double a) {
        s.esito_api = f.rectangle(x0, r(std::max(0.0, top + da * h - 0.3)), x1, r(top + a * h + 0.3));
    };
    if (codice == 1) {
        barra(0.8, 1.2);
    } else {
        barra(0.3, 0.7);
        barra(1.3, 1.7);
    }
}

void disegna_palo_segnale(StatoAnteprima& s, double x, double y, double larghezza, double altezza, bool galleria,
                          int tavole) {
    SuperficieDisegno& f = *s.superficie;
    const int p = r(x);
    if (!galleria) s.esito_api = f.rectangle(p, r(y), r(p + larghezza), r(y + altezza));
    if (tavole != 1) return;
    const double t0 = y + 0.15 * altezza;
    const double striscia = 0.6 * altezza / 8 / 2;
    const std::int32_t nero = sfumato(s, s.colori.colore_segnale_tavole_nero, false, 2);
    colori(s, nero, nero);
    s.esito_api = f.rectangle(p, r(t0 + 0.04 * altezza), r(p + larghezza), r(t0 + 0.66 * altezza));
    const ColoreScena& chiave = s.colori.colore_segnale_tavole_bianco;
    // The tunnel's white is the tunnel key's own colour, faded like the daylight one.
    const std::int32_t bianco = colore_con_distanza(
        s, galleria ? chiave.galleria.colore_attuale : chiave.esterno.colore_attuale, s.distanza_oggetto, 0, 2);
    colori(s, bianco, bianco);
    for (int i = 0; i <= 8; ++i) {
        const int yi = r(t0 + (2 * i + 1) * striscia);
        s.esito_api = f.rectangle(p, yi, r(p + larghezza), r(yi + striscia));
    }
}

}  // namespace preview::scenografia
