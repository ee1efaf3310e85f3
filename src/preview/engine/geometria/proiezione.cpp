// The observer (where the eye stands and looks) and the projections of track, junction and plan points onto the frame.
#include "preview/engine/geometria/proiezione.h"

#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

// The eye's offset in a station by its layout family and route: the full offset, the
// length over which it is reached and whether the area is widened by 50 m.
struct ScostamentoFamiglia {
    int famiglia;
    double deviato;   // full offset on a diverted route, m
    double d_deviato;
    double d_dritto;  // the straight route's offset is -2.5 m (0 without gruppo_scambi_basso)
    bool allargata;
};
constexpr ScostamentoFamiglia scostamenti_famiglia[] = {
    {1, -6.8, 50, 80, false},
    {2, -6.8, 120, 160, true},
    {3, -10.0, 65, 80, false},
    {4, -10.0, 160, 160, true},
};

const ScostamentoFamiglia* famiglia_di(int gruppo) {
    for (const auto& f : scostamenti_famiglia)
        if (f.famiglia == gruppo) return &f;
    return nullptr;
}

// t^(2 - 2t): from 0 at the area's end to 1 at the transition length.
double rampa(double t) { return std::pow(t, 2 - 2 * t); }

// The eye's lateral offset for the reference metre m and the distances a (from the
// area start) and b (to the area end); leaves a and b in the state when the metre
// lies in the station's range.
double scostamento_stazione(StatoAnteprima& s, long long m, double a, double b) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st) return 0;
    const double e = (st->gruppo_scambi == 2 || st->gruppo_scambi == 4) ? 50 : 0;
    if (!(st->inizio_stazione - e < m && m < st->fine_stazione + e)) return 0;
    double risultato = 0;
    if (const ScostamentoFamiglia* f = famiglia_di(st->gruppo_scambi)) {
        const bool deviato = st->percorso_in_stazione != 0;
        double d = 0;
        if (deviato) {
            risultato = f->deviato;
            d = f->d_deviato;
        } else {
            risultato = st->gruppo_scambi_basso == 0 ? 0.0 : -2.5;
            d = f->d_dritto;
        }
        if (f->allargata) {
            a += 50;
            b += 50;
        }
        if (a < d) risultato *= rampa(a / d);
        if (b < d) risultato *= rampa(b / d);
    }
    s.distanza_inizio_stazione = a;
    s.distanza_fine_stazione = b;
    return risultato;
}

struct Proiezione {
    double x;
    double y;
};

// The projection core; tangente selects 1.2 tan r over 1.2 r, coseno divides the
// vertical term by cos r.
inline Proiezione proietta(const StatoAnteprima& s, double qx, double qy, double h, double epsilon, bool tangente) {
    const double px = qx - s.osservatore_x;
    const double py = qy - s.osservatore_y;
    const double c = s.direzione_coseno;
    const double sn = s.direzione_seno;
    const double laterale = c * px - sn * py;
    const double avanti = c * py + sn * px + epsilon;
    const double r = laterale / avanti;
    const double orizzontale = tangente ? 1.2 * std::tan(r) : 1.2 * r;
    const double distanza = std::sqrt(px * px + py * py);
    const double verticale = 1.2 * (3.0 - h) / (distanza * std::cos(r));
    return {(s.centro_schermo_x + orizzontale) * s.scala_schermo_x, (s.centro_schermo_y + verticale) * s.scala_schermo_y};
}

void scrivi_risultati(StatoAnteprima& s, Proiezione a, Proiezione b, double larghezza) {
    s.punto_schermo_x = a.x;
    s.punto_schermo_y = a.y;
    s.punto_schermo_alto_x = b.x;
    s.punto_schermo_alto_y = b.y;
    s.larghezza_proiettata = b.x - a.x;
    if (larghezza < 0) s.larghezza_proiettata = -s.larghezza_proiettata;
    s.altezza_proiettata = b.y - a.y;
    s.altezza_proiettata_ridotta = s.altezza_proiettata / 1.35;
}

}  // namespace

namespace {
// The centre-line point f of the way from metre m to m + 1, moved sideways along its normal.
PuntoPiano punto_interpolato(const StatoAnteprima& s, long long m, double f, double scostamento) {
    const auto& p = punto_tracciato(s, m);
    const auto& q = punto_tracciato(s, m + 1);
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    return {p.x + dx * f + dy * scostamento, p.y + dy * f - dx * scostamento};
}
}  // namespace

const scenario::PuntoTracciato& punto_tracciato(const StatoAnteprima& s, long long i) {
    static const scenario::PuntoTracciato origine{};
    const auto& punti = s.modello->punti_tracciato;
    if (punti.empty()) return origine;
    return punti[static_cast<std::size_t>(std::clamp<long long>(i, 0, static_cast<long long>(punti.size()) - 1))];
}

PuntoPiano punto_bivio(const StatoAnteprima& s, int bivio, long long k) {
    const auto& record = s.modello->bivi_calcolati[std::clamp(bivio, 0, scenario::numero_bivi_calcolati - 1)];
    // The branch keeps its points from index 1: point k of the branch is element k + 1.
    const long long indice = std::clamp<long long>(k + 1, 1, scenario::numero_punti_ramo);
    const auto& p = record.punti_ramo[static_cast<std::size_t>(indice)];
    return {p.x, p.y};
}

const scenario::StazioneScenario* stazione_attuale(const StatoAnteprima& s) {
    if (!s.modello || s.stazione_corrente <= 0 || s.stazione_corrente >= scenario::numero_stazioni_scenario)
        return nullptr;
    return &s.modello->dati_scenario.elenco_stazioni[static_cast<std::size_t>(s.stazione_corrente)];
}

void aggiorna_dati_stazione_corrente(StatoAnteprima& s) {
    s.metro_corrente = static_cast<std::int32_t>(std::floor(s.posizione_treno));
    s.frazione_metro = s.posizione_treno - s.metro_corrente;
    const scenario::StazioneScenario* st = stazione_attuale(s);
    const double inizio = st ? st->inizio_stazione : 0;
    const double fine = st ? st->fine_stazione : 0;
    const double f = s.frazione_metro;

    const double scostamento =
        scostamento_stazione(s, s.metro_corrente, s.posizione_treno - inizio, fine - s.posizione_treno);
    s.scostamento_osservatore = scostamento;
    const PuntoPiano occhio = punto_interpolato(s, s.metro_corrente, f, scostamento);
    s.osservatore_x = occhio.x;
    s.osservatore_y = occhio.y;

    const double l = s.distanza_punto_direzione;
    s.metro_direzione = static_cast<std::int32_t>(std::max(arrotonda(s.metro_corrente - l), 0L));
    const double scostamento_dietro =
        scostamento_stazione(s, s.metro_direzione, s.posizione_treno - inizio - l, fine - s.posizione_treno + l);
    const PuntoPiano dietro = punto_interpolato(s, s.metro_direzione, f, scostamento_dietro);
    s.punto_direzione_x = dietro.x;
    s.punto_direzione_y = dietro.y;

    s.direzione_seno = s.osservatore_x - s.punto_direzione_x + 0.0000000001;
    s.direzione_coseno = s.osservatore_y - s.punto_direzione_y;
    s.coefficiente_angolare_vista = s.direzione_coseno / s.direzione_seno;
    s.angolo_vista = std::atan(s.coefficiente_angolare_vista);
    if (s.direzione_seno < 0) s.angolo_vista += 3.1415;
}

void proietta_punto_binario(StatoAnteprima& s, std::int32_t metro, double scostamento, double altezza,
                            double larghezza) {
    const auto& p = punto_tracciato(s, metro);
    const auto& q = punto_tracciato(s, static_cast<long long>(metro) + 1);
    const double nx = q.y - p.y;
    const double ny = -(q.x - p.x);
    const double esterno = scostamento + larghezza;
    const Proiezione a = proietta(s, p.x + scostamento * nx, p.y + scostamento * ny, altezza, 0.0000000000001, true);
    const Proiezione b = proietta(s, p.x + esterno * nx, p.y + esterno * ny, altezza - 1, 0.000000000001, true);
    scrivi_risultati(s, a, b, larghezza);
}

void proietta_punto_bivio(StatoAnteprima& s, std::int32_t metro, double scostamento, double altezza,
                          double larghezza, std::int32_t bivio) {
    const int j = std::clamp(bivio, 0, scenario::numero_bivi_calcolati - 1);
    const auto& record = s.modello->bivi_calcolati[j];
    // A junction whose branch lies behind it indexes its points backwards.
    const bool indietro = record.calcio != 0;
    const long long k = indietro ? static_cast<long long>(record.posizione) - metro
                                 : static_cast<long long>(metro) - record.posizione;
    const PuntoPiano b0 = punto_bivio(s, j, k);
    const PuntoPiano b1 = punto_bivio(s, j, indietro ? k - 1 : k + 1);
    const double nx = b1.y - b0.y;
    const double ny = -(b1.x - b0.x);
    const double esterno = scostamento + larghezza;
    const Proiezione a = proietta(s, b0.x + scostamento * nx, b0.y + scostamento * ny, altezza, 0.0000000000001, false);
    const Proiezione b = proietta(s, b0.x + esterno * nx, b0.y + esterno * ny, altezza - 1, 0.000000000001, false);
    scrivi_risultati(s, a, b, larghezza);
    const auto& m = punto_tracciato(s, s.metro_in_esame);
    const double g = std::hypot(m.x - b0.x, m.y - b0.y);
    if (record.calcio == 1)
        s.punto_schermo_x += s.larghezza_proiettata * g * s.correzione_bivio[static_cast<std::size_t>(j)] * 0.0006;
}

void proietta_segmento_binario(StatoAnteprima& s, std::int32_t metro, double scostamento, double altezza,
                               double larghezza) {
    const auto& p = punto_tracciato(s, metro);
    const auto& q = punto_tracciato(s, static_cast<long long>(metro) + 1);
    const double nx = q.y - p.y;
    const double ny = -(q.x - p.x);
    auto riga = [&](double offset, double h) {
        const double px = p.x + offset * nx - s.osservatore_x;
        const double py = p.y + offset * ny - s.osservatore_y;
        const double distanza = std::sqrt(px * px + py * py);
        return (s.centro_schermo_y + 1.2 * (3.0 - h) / distanza) * s.scala_schermo_y;
    };
    s.punto_schermo_y = riga(scostamento, altezza);
    s.punto_schermo_alto_y = riga(scostamento + larghezza, altezza - 1);
    s.larghezza_proiettata = 0;
    s.altezza_proiettata = s.punto_schermo_alto_y - s.punto_schermo_y;
    s.altezza_proiettata_ridotta = s.altezza_proiettata / 1.35;
}

namespace {
void trasforma(const StatoAnteprima& s, double& u, double& v, double x, double y, double altezza, bool tangente) {
    const double px = x - s.osservatore_x;
    const double py = y - s.osservatore_y;
    const double laterale = s.direzione_coseno * px - s.direzione_seno * py;
    const double avanti = s.direzione_coseno * py + s.direzione_seno * px + 0.000001;
    const double r = laterale / avanti;
    u = tangente ? 1.2 * std::tan(r) : 1.2 * r;
    v = 1.2 * (3.0 - altezza) / (std::sqrt(px * px + py * py) * std::cos(r));
}
}  // namespace

void trasforma_coordinate(const StatoAnteprima& s, double& u, double& v, double x, double y, double altezza) {
    trasforma(s, u, v, x, y, altezza, true);
}

void trasforma_coordinate2(const StatoAnteprima& s, double& u, double& v, double x, double y, double altezza) {
    trasforma(s, u, v, x, y, altezza, false);
}

void intersezione_rette(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double& x, double& y) {
    const double m1 = (x2 - x1) == 0 ? (y2 - y1) / 0.000001 : (y2 - y1) / (x2 - x1);
    const double m2 = (x4 - x3) == 0 ? (y4 - y3) / 0.000001 : (y4 - y3) / (x4 - x3);
    x = (x1 * m1 - y1 - x3 * m2 + y3) / (m1 - m2);
    y = (y3 * m1 - y1 * m2 + m1 * m2 * (x1 - x3)) / (m1 - m2);
}

}  // namespace preview
