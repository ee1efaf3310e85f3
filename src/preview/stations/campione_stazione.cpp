// The sample rows inside a station area: each layout's own tracks parted around its platforms, written into the track bed's buffers.
#include "preview/stations/campione_stazione.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/stations/stato_stazioni.h"
#include "preview/track/binario/primitive_binario.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace preview::stazioni {

// The values an edge of a sample is made of (mm): the shifts of the station tracks, the
// crossover shifts of track 3, the platform corrections and widths.
enum Valore : std::uint8_t {
    zero,
    s1,  // through-track pair
    s2,  // first-track pair
    t5, t6, t7,  // the tracks right of the through tracks (seven-track stations)
    e0, e1, e2, e3,  // crossover of a halt's track 3
    c,   // parallax allowance of the observer on the first track
    cs,  // curve correction of the right platform's inner edge
    cd,  // curve correction of the left platform's inner edge
    c2,  // inner shift of the left platform
    so,  // the observer's own offset (m)
    ls, ld,  // far edges of a halt's left and right platforms
    numero_valori
};
using Valori = std::array<double, numero_valori>;

namespace {

struct Termine {
    double k = 0;
    Valore v = zero;
};
// An edge at l + Σ k·value millimetres from the route centre line.
struct Offset {
    double l = 0;
    Termine a{}, b{}, c{};
    double di(const Valori& v) const { return l + a.k * v[a.v] + b.k * v[b.v] + c.k * v[c.v]; }
};
struct Coppia {
    Offset sinistro, destro;
};

// The edges of the station tracks: the first 8 rails, tops and 4 sleeper bands serve the
// four-track layouts, all 14 and 7 the seven-track ones; a halt's crossover lies in e.
constexpr Coppia rotaie_sette[14] = {
    {{-860, {1, s1}}, {-670, {1, s1}}},         {{670, {1, s1}}, {860, {1, s1}}},
    {{3500, {-1, s1}}, {3740, {-1, s1}}},       {{5030, {-1, s1}}, {5320, {-1, s1}}},
    {{-860, {1, s2}, {1, e2}}, {-670, {1, s2}, {1, e3}}}, {{670, {1, s2}, {1, e2}}, {860, {1, s2}, {1, e1}}},
    {{3500, {-1, s2}}, {3740, {-1, s2}}},       {{5030, {-1, s2}}, {5320, {-1, s2}}},
    {{3500, {-1, t5}}, {3740, {-1, t5}}},       {{5030, {-1, t5}}, {5320, {-1, t5}}},
    {{3500, {-1, t6}}, {3740, {-1, t6}}},       {{5030, {-1, t6}}, {5320, {-1, t6}}},
    {{3500, {-1, t7}}, {3740, {-1, t7}}},       {{5030, {-1, t7}}, {5320, {-1, t7}}},
};
// Rail tops of the lines; the far points swap the two tops of track 3.
constexpr Offset linee_sette[14] = {
    {780, {1, s1}}, {-780, {1, s1}}, {3660, {-1, s1}}, {5240, {-1, s1}}, {780, {1, s2}, {1, e1}}, {-780, {1, s2}, {1, e0}},
    {3660, {-1, s2}}, {5240, {-1, s2}}, {3660, {-1, t5}}, {5240, {-1, t5}}, {3660, {-1, t6}}, {5240, {-1, t6}},
    {3660, {-1, t7}}, {5240, {-1, t7}}};
constexpr Offset lontani_sette[14] = {
    {780, {1, s1}}, {-780, {1, s1}}, {3660, {-1, s1}}, {5240, {-1, s1}}, {-780, {1, s2}, {1, e1}}, {780, {1, s2}, {1, e0}},
    {3660, {-1, s2}}, {5240, {-1, s2}}, {3660, {-1, t5}}, {5240, {-1, t5}}, {3660, {-1, t6}}, {5240, {-1, t6}},
    {3660, {-1, t7}}, {5240, {-1, t7}}};
constexpr Coppia traversine_sette[7] = {
    {{-1290, {1, s1}}, {1290, {1, s1}}}, {{2980, {-1, s1}}, {5700, {-1, s1}}}, {{-1290, {1, s2}, {1, e0}}, {1290, {1, s2}, {1, e0}}},
    {{2980, {-1, s2}}, {5700, {-1, s2}}}, {{2980, {-1, t5}}, {5700, {-1, t5}}}, {{2980, {-1, t6}}, {5700, {-1, t6}}},
    {{2980, {-1, t7}}, {5700, {-1, t7}}}};

// Layouts 23 and 2360: two through tracks on the line, the first track at s2.
constexpr Coppia rotaie_23[8] = {
    {{-860}, {-670}}, {{670}, {860}}, {{3500}, {3740}}, {{5030}, {5320}},
    {{-860, {1, s2}}, {-670, {1, s2}}}, {{670, {1, s2}}, {860, {1, s2}}}, {{3500}, {3740}}, {{5030}, {5320}}};
constexpr Offset linee_23[8] = {{780}, {-780}, {3660}, {5240}, {780, {1, s2}}, {-780, {1, s2}}, {3660}, {5240}};
constexpr Offset lontani_23[8] = {{780}, {-780}, {3660}, {5240}, {-780, {1, s2}}, {780, {1, s2}}, {3660}, {5240}};
constexpr Coppia traversine_23[4] = {{{-1290}, {1290}}, {{2980}, {5700}}, {{-1290, {1, s2}}, {1290, {1, s2}}}, {{2980}, {5700}}};

// bu2 and bu260: the through track and the passing track at s2, which tracks 2 and 4 repeat.
constexpr Coppia binario_passante[2] = {{{-860, {1, s2}}, {-670, {1, s2}}}, {{670, {1, s2}}, {860, {1, s2}}}};
constexpr Coppia rotaie_bu2[8] = {{{-860}, {-670}}, {{670}, {860}}, binario_passante[0], binario_passante[1],
                                  binario_passante[0], binario_passante[1], binario_passante[0], binario_passante[1]};
constexpr Offset linee_bu2[8] = {{780}, {-780}, {-780, {1, s2}}, {780, {1, s2}}, {780, {1, s2}}, {-780, {1, s2}}, {-780, {1, s2}}, {780, {1, s2}}};
// Far points: only those of tracks 1 and 3 are drawn.
constexpr Offset lontani_bu2[8] = {{780}, {-780}, {-780, {1, s2}}, {780, {1, s2}}, {-780, {1, s2}}, {780, {1, s2}}, {-780, {1, s2}}, {780, {1, s2}}};
constexpr Coppia traversine_bu2[4] = {{{-1290}, {1290}}, {{-1290}, {1290}}, {{-1290, {1, s2}}, {1290, {1, s2}}}, {{-1290}, {1290}}};

// bu1: one track, every other one lying on it.
constexpr Coppia rotaie_bu1[8] = {{{-860}, {-670}}, {{670}, {860}}, {{-860}, {-670}}, {{670}, {860}},
                                  {{-860}, {-670}}, {{670}, {860}}, {{-860}, {-670}}, {{670}, {860}}};
constexpr Offset linee_bu1[8] = {{780}, {-780}, {780}, {-780}, {780}, {-780}, {780}, {-780}};
constexpr Coppia traversine_bu1[4] = {{{-1290}, {1290}}, {{-1290}, {1290}}, {{-1290}, {1290}}, {{-1290}, {1290}}};

struct Binari {
    std::span<const Coppia> rotaie;
    std::span<const Offset> linee, lontani;
    std::span<const Coppia> traversine;
    Coppia massicciata, suolo, ponte;
    Offset ponte_unico;  // the right edge of the bridge deck where one track is in force
};

constexpr Binari binari_24{std::span(rotaie_sette).first(8), std::span(linee_sette).first(8), std::span(lontani_sette).first(8),
                           std::span(traversine_sette).first(4), {{-1930, {1, s2}}, {6580, {-1, s2}}},
                           {{-31930, {1, s2}}, {25580, {-1, s2}}}, {{-24530, {1, s2}}, {18180, {-1, s2}}}, {14580, {-1, s2}}};
constexpr Binari binari_7{rotaie_sette, linee_sette, lontani_sette, traversine_sette, {{-1930, {1, s2}}, {6580, {-1, t7}}},
                          {{-23930, {1, s2}}, {17580, {-1, t7}}}, {{-16530, {1, s2}}, {10180, {-1, t7}}}, {6580, {-1, t7}}};
constexpr Binari binari_23{rotaie_23, linee_23, lontani_23, traversine_23, {{-1930, {1, s2}}, {6580}},
                           {{-31930, {1, s2}}, {25580}}, {{-24530, {1, s2}}, {18180}}, {14580}};
constexpr Binari binari_bu2{rotaie_bu2, linee_bu2, lontani_bu2, traversine_bu2, {{-1930, {1, s2}}, {1980}},
                            {{-31930, {1, s2}}, {25580}}, {{-24530, {1, s2}}, {10180}}, {6580}};
constexpr Binari binari_bu260{rotaie_bu2, linee_bu2, lontani_bu2, traversine_bu2, {{-1930, {1, s2}}, {1980}},
                              {{-31930, {1, s2}}, {25580}}, {{-24530, {1, s2}}, {18180}}, {6580}};
constexpr Binari binari_bu1{rotaie_bu1, linee_bu1, linee_bu1, traversine_bu1, {{-1930}, {1980}},
                            {{-12930}, {17580}}, {{-5530}, {10180}}, {6580}};

// A shift of `pieno` mm ramped over `lunghezza` m from both ends, the ramp begun
// `anticipo` m outside the station area.
struct Rampa {
    double pieno, lunghezza, anticipo;
};

// How a near platform end closes: the end wall's depth and how the last top pair moves.
enum class Chiusura : std::uint8_t {
    parete,            // outer x back 5·dy; wall below the inner and the outer corner
    parete_minima,     // as parete, the outer wall at the smaller outer x of the last two pairs
    parete_rientrata,  // as parete, the inner x back 2·dy and the inner wall dy further right
};

// The right-hand platform (platform 1).
struct Marciapiede1 {
    Offset esterno, interno, piede;
    double margine_lontano;   // the far end this far before fine_stazione (plus A)
    double fattore_apertura;  // the far end's outer x moves this many times dy
    bool faccia_da_vicino;    // a face only within 80 m of the start or with the observer left
    std::int32_t alzata;      // face rows this many pixels below the top's
    double riduzione_c;       // the foot's narrowing height is 500 mm less this times c
    bool piede_abbassato;     // the narrowed foot also drops 300 mm below the corner
};

// The left-hand platform (platform 2).
enum class Rientro : std::uint8_t { isola, fisso, ampio, nessuno };
struct Marciapiede2 {
    Offset esterno, interno, piede;
    Rientro rientro;       // how its inner edge follows the observer (c2)
    bool pieno_lontano;    // s2 full (-6800) from a far end on the five farthest samples
    bool pieno_campione;   // s2 full on every open sample past the third
    double margine_vicino; // the near end this far after inizio_stazione
    bool f_vicino_doppio;  // near-end row factor 2 on every sample (else 2 only from k = 12)
    Chiusura chiusura;
    double profondita;
};

// A raised platform: a box right of the tracks with its far and near ends.
struct Rialzato {
    double soglia_fine;       // built while fine_stazione - the observer's metre exceeds this
    double lontano;           // far end at b > this
    bool con_arretramento;    // both limits also move back by A
    double f_lontano, f_vicino;
    double x, dx_lontano, dx_vicino, larghezza;
    double vicino, dentro, oltre;  // near end at a < vicino, or the observer's distance + oltre once past dentro
};
constexpr Rialzato rialzato_1{108, 87, true, 1, 1.8, 13500, 6, 4, 5000, 82, 63, 15};
constexpr Rialzato rialzato_2{169, 125, false, 2, 1, 28000, 7, 9, 4500, 115, 77, 35};
constexpr Rialzato rialzato_2_460{107, 63, false, 2, 1, 28000, 7, 9, 4500, 115, 77, 35};

using Arrotonda = std::int32_t (*)(double);
std::int32_t tondo(double v) { return static_cast<std::int32_t>(arrotonda(v)); }
std::int32_t intero(double v) { return static_cast<std::int32_t>(std::floor(v)); }

}  // namespace

struct ProfiloCampione {
    double margine;
    Rampa rampa_s1, rampa_s2;
    bool primo_tiene_zero;      // the first station sample of a frame keeps s2 (and t5..t7) at 0
    bool binari_destri;         // tracks 5, 6, 7 right of the through tracks
    bool primo_distanze_lunghe; // a and b of the first sample stay 50 m longer for its ends
    bool incrocio_fermata;      // a halt's crossover between the through tracks (codes 25, 26)
    bool con_percorso;          // the train may take the first track
    Valore riferimento_percorso, riferimento;  // the shift the reference follows, with and without
    double fattore_riferimento;
    const Binari* binari;
    Marciapiede1 m1;
    Marciapiede2 m2;
    const Rialzato* rialzati[2];
    Arrotonda arrotonda_x;
};

namespace {

constexpr Rampa nessuna{0, 1, 0};

constexpr Marciapiede1 isola{{2400, {-1, s1}, {-300, so}}, {2110, {1, s1}, {1, c}, {-1, cs}}, {1900, {1, s1}},
                             45, 3, true, 1, 0.1, false};
constexpr Marciapiede1 laterale_24{{21000}, {7180, {-1, cs}}, {6580}, 47, 2, false, 1, 0, false};
constexpr Marciapiede1 laterale_23{{21000}, {7180, {-1, cs}, {1, c}}, {6580}, 47, 2, false, 0, 0, true};
constexpr Marciapiede1 laterale_bu2{{21000}, {2280, {-1, cs}, {1, c}}, {1980}, 47, 2, false, 0, 0, true};
constexpr Marciapiede1 laterale_bu1{{0, {1, ld}}, {2280, {-1, cs}}, {1980}, 47, 2, false, 0, 0, true};

constexpr Offset esterno_largo{-19000, {1, s2}};
constexpr Offset interno_largo{-2980, {1, s2}, {-1, c2}, {1, cd}};
constexpr Offset piede_largo{-1900, {1, s2}};
constexpr Marciapiede2 largo_24{esterno_largo, interno_largo, piede_largo, Rientro::isola, true, true, 55, false, Chiusura::parete, 550};
constexpr Marciapiede2 fermata_24{{-27000, {1, s2}}, interno_largo, piede_largo, Rientro::fisso, false, false, 48, false, Chiusura::parete, 550};
constexpr Marciapiede2 largo_7{esterno_largo, interno_largo, piede_largo, Rientro::isola, true, true, 55, true, Chiusura::parete_rientrata, 550};
constexpr Marciapiede2 largo_760{esterno_largo, interno_largo, piede_largo, Rientro::isola, true, false, 55, true, Chiusura::parete_rientrata, 550};
constexpr Marciapiede2 centrale_23{{2000, {1, s2}}, {-2980, {-1, c2}, {1, cd}}, {-1900}, Rientro::ampio, false, false, 60, false, Chiusura::parete_minima, 450};
constexpr Marciapiede2 sinistro_bu1{{0, {-1, ls}}, {-2130, {1, cd}}, {-1900}, Rientro::nessuno, false, false, 60, false, Chiusura::parete_minima, 450};

constexpr ProfiloCampione isola_24{0, {-2500, 80, 0}, {-6800, 50, 0}, true, false, false, false, true, s2, s1, 1,
                                   &binari_24, isola, largo_24, {nullptr, nullptr}, tondo};
constexpr ProfiloCampione fermata{0, nessuna, nessuna, false, false, false, true, false, s2, s1, 1,
                                  &binari_24, laterale_24, fermata_24, {nullptr, nullptr}, tondo};
constexpr ProfiloCampione stazione23{0, nessuna, {-10000, 65, 0}, true, false, false, false, true, s2, zero, 1.08,
                                     &binari_23, laterale_23, centrale_23, {nullptr, nullptr}, tondo};
constexpr ProfiloCampione stazione2360{50, nessuna, {-10000, 160, 50}, true, false, false, false, true, s2, zero, 1.08,
                                       &binari_23, laterale_23, centrale_23, {nullptr, nullptr}, tondo};
constexpr ProfiloCampione stazionebu2{0, nessuna, {-10000, 65, 0}, true, false, false, false, true, s2, zero, 1.08,
                                      &binari_bu2, laterale_bu2, centrale_23, {nullptr, nullptr}, tondo};
constexpr ProfiloCampione stazionebu260{50, nessuna, {-10000, 160, 50}, true, false, false, false, true, s2, zero, 1.08,
                                        &binari_bu260, laterale_bu2, centrale_23, {nullptr, nullptr}, tondo};
constexpr ProfiloCampione stazionebu1{0, nessuna, nessuna, false, false, false, false, false, zero, zero, 1,
                                      &binari_bu1, laterale_bu1, sinistro_bu1, {nullptr, nullptr}, tondo};
constexpr ProfiloCampione stazione7{0, {-2500, 80, 0}, {-6800, 50, 0}, true, true, false, false, true, s2, s1, 1,
                                    &binari_7, isola, largo_7, {&rialzato_1, &rialzato_2}, tondo};
constexpr ProfiloCampione stazione760{50, {-2500, 160, 50}, {-6800, 120, 50}, true, true, true, false, true, s2, s1, 1,
                                      &binari_7, isola, largo_760, {&rialzato_1, &rialzato_2}, intero};
constexpr ProfiloCampione stazione460{50, {-2500, 160, 50}, {-6800, 120, 50}, true, false, true, false, true, s2, s1, 1,
                                      &binari_24, isola, largo_760, {&rialzato_1, &rialzato_2_460}, intero};

// S ramped over R metres from both ends of the station: the end nearer wins.
double rampato(const Rampa& r, double a, double b) {
    if (r.pieno == 0) return 0;
    double v = r.pieno;
    if (a + r.anticipo < r.lunghezza) v = r.pieno * rampa_unitaria((a + r.anticipo) / r.lunghezza);
    if (b + r.anticipo < r.lunghezza) v = r.pieno * rampa_unitaria((b + r.anticipo) / r.lunghezza);
    return v;
}

// u ^ (2 - u): the ramp of the tracks right of the through tracks.
double rampa_destra(double u) { return std::pow(u, 2 - u); }

// Each right-hand track lies `pieno` mm further right than the one before it, once the
// sample is `soglia` m inside both ends, moving out over `lunghezza` m.
struct BinarioDestro {
    Valore v;
    double soglia, pieno, lunghezza;
};
constexpr BinarioDestro binari_destri[3] = {{t5, 31, -9800, 50}, {t6, 65, -4000, 25}, {t7, 82, -12000, 35}};

void sposta_binari_destri(Valori& v, double a, double b) {
    Valore prima = s2;
    for (const BinarioDestro& t : binari_destri) {
        double x = v[prima];
        if (!(a < t.soglia || b < t.soglia)) {
            x = v[prima] + t.pieno;
            if (a < t.soglia + t.lunghezza) x = v[prima] + t.pieno * rampa_destra((a - t.soglia) / t.lunghezza);
            if (b < t.soglia + t.lunghezza) x = v[prima] + t.pieno * rampa_destra((b - t.soglia) / t.lunghezza);
        }
        v[t.v] = x;
        prima = t.v;
    }
}

// The row correction of an end at route position E between sample k and the next nearer
// one, f pixels per sample spacing; none on the farthest samples up to `minimo` so that
// the next sample is always read within the table.
double correzione_fine(const StatoAnteprima& s, int k, double E, double f, int minimo = 4) {
    if (k <= minimo || k >= 84) return 0;
    const double dk = s.righe_suolo[static_cast<std::size_t>(k)] / 10.0;
    const double dk1 = s.righe_suolo[static_cast<std::size_t>(k + 1)] / 10.0;
    const double D = E - s.posizione_treno;
    return f * (dk - D) / (dk - dk1);
}

// The platform values of one sample.
struct DatiMarciapiede {
    int k;
    double y;  // the sample row
    double scala;
    double a, b;  // metres into the station and to its end
    double A;     // the platform ends drawn back from the end
    double x0;
    Arrotonda r;
    double x(const Offset& o, const Valori& v) const { return x0 + scala * o.di(v); }
};

// The face pair's foot takes the x of the top strip's far inner corner (and, where asked,
// a row 300 mm below it) while the platform's far end is still near the row.
void piede_all_angolo(Marciapiede& p, const DatiMarciapiede& d, double altezza, bool abbassato) {
    const PuntoGdi angolo = p.piano.punti[100];
    if (!(angolo.y + altezza * d.scala > d.y && d.k < 84)) return;
    p.bordo.secondo_ultimo().x = angolo.x;
    if (abbassato) p.bordo.secondo_ultimo().y = d.r(angolo.y + 300 * d.scala);
}

void marciapiede_1(StatoAnteprima& s, const scenario::StazioneScenario& st, const Marciapiede1& f, Marciapiede& p,
                   const DatiMarciapiede& d, const Valori& v) {
    const double x_o = d.x(f.esterno, v), x_i = d.x(f.interno, v), x_f = d.x(f.piede, v);
    const bool lontano_da_sinistra = d.a >= 80 && v[so] >= -0.5;
    const bool faccia = !f.faccia_da_vicino || !lontano_da_sinistra || s.stazioni.prendi().curva_stazione > 0;
    const auto y = d.r(d.y);
    if (p.stato == 0 && d.b > d.A + f.margine_lontano) {
        p.stato = 1;
        const double dy = correzione_fine(s, d.k, st.fine_stazione - d.A - f.margine_lontano, 1);
        const PuntoGdi interno{d.r(x_i), d.r(d.y + dy)};
        p.piano.aggiungi({d.r(x_o + f.fattore_apertura * dy), interno.y}, interno);
        if (!f.faccia_da_vicino || !lontano_da_sinistra) p.bordo.aggiungi(interno, interno);
    }
    if (p.stato != 1) return;
    p.piano.aggiungi({d.r(x_o), y}, {d.r(x_i), y});
    if (faccia) {
        p.bordo.aggiungi({d.r(x_i), y + f.alzata}, {d.r(x_f), y + f.alzata});
        piede_all_angolo(p, d, 500 - f.riduzione_c * v[c], f.piede_abbassato);
    }
    if (d.a < 40) {
        // The end wall: the last top pair moved to the end's row, a wall 400 mm deep below it.
        const double dy = correzione_fine(s, d.k, st.inizio_stazione + 40, 2, 5);
        PuntoGdi& o = p.piano.primo_ultimo();
        PuntoGdi& i = p.piano.secondo_ultimo();
        o.y = d.r(o.y + dy);
        i.y = d.r(i.y + dy);
        if (p.bordo.numero > 0) p.bordo.primo_ultimo() = {i.x, i.y + 1};
        const auto fondo = d.r(i.y + 400 * d.scala);
        p.bordo.aggiungi({i.x + 1, i.y + 1}, {i.x, fondo});
        p.bordo.aggiungi({o.x, i.y + 1}, {o.x, fondo});
        p.stato = 3;
    }
}

double rientro(Rientro r, double osservatore) {
    switch (r) {
        case Rientro::isola: return std::max(160 * osservatore, -850.0);
        case Rientro::fisso: return -850;
        case Rientro::ampio: return std::max(160 * osservatore - 850, -1100.0);
        case Rientro::nessuno: break;
    }
    return 0;
}

void chiudi_marciapiede_2(Marciapiede& p, const Marciapiede2& f, const DatiMarciapiede& d, double dy) {
    PuntoGdi& o = p.piano.primo_ultimo();
    PuntoGdi& i = p.piano.secondo_ultimo();
    o.x = d.r(o.x - 5 * dy);
    o.y = d.r(o.y + dy);
    if (f.chiusura == Chiusura::parete_rientrata) i.x = d.r(i.x - 2 * dy);
    i.y = d.r(i.y + dy);
    const auto fondo = d.r(i.y + f.profondita * d.scala);
    const std::int32_t x_interno = f.chiusura == Chiusura::parete_rientrata ? d.r(i.x + dy) : i.x;
    p.bordo.aggiungi({x_interno, i.y + 1}, {x_interno, fondo});
    if (f.chiusura == Chiusura::parete_minima) {
        const std::int32_t x_m = p.piano.numero > 1 ? std::min(o.x, p.piano.punti[static_cast<std::size_t>(101 - p.piano.numero)].x) : o.x;
        p.bordo.aggiungi({x_m, i.y}, {x_m, fondo});
    } else {
        p.bordo.aggiungi({o.x, i.y + 1}, {o.x, fondo});
    }
    p.stato = 3;
}

void marciapiede_2(StatoAnteprima& s, const scenario::StazioneScenario& st, const Marciapiede2& f, Marciapiede& p,
                   const DatiMarciapiede& d, Valori& v) {
    double dy = 0;
    bool apre = false;
    if (p.stato == 0 && d.b > d.A + 47) {
        p.stato = 1;
        apre = true;
        if (d.k < 5) {
            if (f.pieno_lontano) v[s2] = -6800;
        } else {
            dy = correzione_fine(s, d.k, st.fine_stazione - d.A - 47, 1);
        }
    }
    if (p.stato != 1) return;
    // The platform keeps the full first-track shift even where the track's ramp is short of it.
    if (d.k > 2 && f.pieno_campione) v[s2] = -6800;
    v[c2] = rientro(f.rientro, v[so]);
    const double x_o = d.x(f.esterno, v), x_i = d.x(f.interno, v), x_f = d.x(f.piede, v);
    const auto y = d.r(d.y);
    if (apre) {
        const PuntoGdi interno{d.r(x_i - dy), d.r(d.y + dy)};
        p.piano.aggiungi({d.r(x_o - 3 * dy), interno.y}, interno);
        p.bordo.aggiungi(interno, interno);
    }
    p.piano.aggiungi({d.r(x_o), y}, {d.r(x_i), y});
    p.bordo.aggiungi({d.r(x_i), y}, {d.r(x_f), y});
    piede_all_angolo(p, d, 500 - 0.2 * v[c], false);
    if (d.a < f.margine_vicino) {
        const double fattore = f.f_vicino_doppio || d.k >= 12 ? 2 : 1;
        chiudi_marciapiede_2(p, f, d, correzione_fine(s, d.k, st.inizio_stazione + f.margine_vicino, fattore));
    }
}

// One raised platform: its far end at the first sample past it, its near end and end
// face at the first sample before its near limit.
void rialzato(StatoAnteprima& s, const scenario::StazioneScenario& st, const Rialzato& f, int n, const DatiMarciapiede& d,
              std::int32_t m) {
    StatoStazioni& t = s.stazioni.prendi();
    const double arretramento = f.con_arretramento ? d.A : 0;
    if (!(st.fine_stazione - s.metro_corrente > f.soglia_fine + arretramento)) return;
    std::int32_t& stato = t.stato_rialzati[static_cast<std::size_t>(n)];
    PuntoGdi* piano = t.piani_rialzati.data() + 4 * n;
    PuntoGdi* lato = t.bordi_rialzati.data() + 8 * n;
    const double h = 252.0 / (m - s.posizione_treno);
    const double lontano = f.lontano + arretramento;
    if (stato == 0 && d.b > lontano) {
        stato = 1;
        const double dy = correzione_fine(s, d.k, st.fine_stazione - lontano, f.f_lontano);
        lato[3] = {d.r(d.x0 + f.x * d.scala + f.dx_lontano * dy), d.r(d.y + dy)};
        lato[0] = {lato[3].x, d.r(d.y + dy - h)};
        piano[0] = lato[0];
        piano[1] = {d.r(lato[0].x + f.larghezza * d.scala), lato[0].y};
    }
    const double dentro = s.metro_corrente - st.inizio_stazione;
    const double limite = dentro > f.dentro ? dentro + f.oltre : f.vicino;
    if (stato == 1 && d.a < limite) {
        const double dy = correzione_fine(s, d.k, st.inizio_stazione + limite, f.f_vicino, 2);
        lato[2] = {d.r(d.x0 + f.x * d.scala + f.dx_vicino * dy), d.r(d.y + dy)};
        lato[1] = {lato[2].x, d.r(d.y + dy - h)};
        piano[2] = {d.r(lato[2].x + f.larghezza * d.scala), lato[1].y};
        piano[3] = lato[1];
        lato[4] = lato[1];
        lato[5] = piano[2];
        lato[6] = {piano[2].x, lato[2].y};
        lato[7] = lato[2];
        stato = 3;
    }
}

// The halt's platform widths by layout code (left / right, mm).
struct LarghezzeFermata {
    int codici[4];
    double sinistro, destro;
};
constexpr LarghezzeFermata larghezze_fermata[] = {
    {{111, 112, 121, 122}, 21000, 8000},
    {{113, 114, 123, 124}, 8000, 21000},
    {{115, 116, 125, 126}, 21000, 0},
    {{117, 118, 127, 128}, 0, 21000},
};

}  // namespace

void imposta_larghezze_fermata(StatoAnteprima& s, int codice) {
    StatoStazioni& t = s.stazioni.prendi();
    for (const LarghezzeFermata& l : larghezze_fermata)
        if (std::find(std::begin(l.codici), std::end(l.codici), codice) != std::end(l.codici)) {
            t.larghezza_marciapiede_sinistro = l.sinistro;
            t.larghezza_marciapiede_destro = l.destro;
        }
}

double rampa_unitaria(double u) { return std::pow(u, 2 - 2 * u); }

const ProfiloCampione& profilo_campione(LettoBinario famiglia, const scenario::StazioneScenario& st) {
    const bool classe_2 = st.gruppo_scambi == 2, classe_4 = st.gruppo_scambi == 4;
    switch (famiglia) {
        case LettoBinario::stazione23: return classe_4 ? stazione2360 : stazione23;
        case LettoBinario::stazionebu2: return classe_4 ? stazionebu260 : stazionebu2;
        case LettoBinario::stazionebu1: return stazionebu1;
        case LettoBinario::stazione7: return classe_2 ? stazione760 : stazione7;
        case LettoBinario::stazione460: return stazione460;
        default: return st.tipo_stazione == 11 || st.tipo_stazione == 12 ? isola_24 : fermata;
    }
}

double margine_campioni(const ProfiloCampione& p) { return p.margine; }

void campione_stazione(StatoAnteprima& s, int k, const Campione& cm, const ProfiloCampione& p) {
    const scenario::StazioneScenario& st = *stazione_attuale(s);
    StatoStazioni& t = s.stazioni.prendi();
    const double m = cm.m, phi = cm.phi;
    double a = (m - st.inizio_stazione) + phi;
    double b = (st.fine_stazione - m) - phi;
    s.distanza_inizio_stazione = a;
    s.distanza_fine_stazione = b;
    Valori v{};
    v[s1] = rampato(p.rampa_s1, a, b);
    if (p.primo_tiene_zero && t.stazione_iniziata == 0) {
        t.stazione_iniziata = 1;
        // Its ends are tested as if the ramps' 50 m outside the area were inside it.
        if (p.primo_distanze_lunghe) a += 50, b += 50;
    } else {
        v[s2] = rampato(p.rampa_s2, a, b);
        if (p.binari_destri) sposta_binari_destri(v, a, b);
    }
    if (p.incrocio_fermata && st.variante_tipo_25_26 == 1) {
        const double u = (m - st.posizione_stazione) + phi + 100;
        if (0 < u && u < 150) {
            v[e0] = 4440, v[e1] = 4460, v[e2] = 4360, v[e3] = 4360;
            if (u + 2 < 50) {
                v[e0] = v[e1] = v[e3] = 4450 * rampa_unitaria(u / 50), v[e2] = 0.99 * v[e0];
            } else if (u - 2 > 100) {
                v[e0] = v[e1] = v[e3] = 4450 * rampa_unitaria((150 - u) / 50), v[e2] = 0.98 * v[e0];
            }
        }
    }
    // The reference x: the centre point moved sideways by the shift of the train's track.
    const bool percorso = p.con_percorso && st.percorso_in_stazione != 0;
    const double sigma = v[percorso ? p.riferimento_percorso : p.riferimento];
    const double fattore = percorso ? p.fattore_riferimento : 1;
    const auto& p0 = punto_tracciato(s, cm.m);
    const auto& p1 = punto_tracciato(s, static_cast<long long>(cm.m) + 1);
    const double nx = p1.y - p0.y, ny = -(p1.x - p0.x);
    double u = 0, w = 0;
    trasforma_coordinate(s, u, w, p0.x + phi * (p1.x - p0.x) + sigma / 1000 * nx,
                         p0.y + phi * (p1.y - p0.y) + sigma / 1000 * ny, 0);
    double x0 = (s.centro_schermo_x + u) * s.scala_schermo_x - fattore * cm.scala * sigma;
    if (k < 10) {
        // campione_letto ran the visibility test of this sample just before.
        if (s.lato_visibile == 1) x0 = -100;
        if (s.lato_visibile == -1) x0 = 1000;
    }
    t.x_riferimento_stazione = x0;
    const Arrotonda r = p.arrotonda_x;
    auto px = [&](const Offset& o) { return r(x0 + cm.scala * o.di(v)); };
    const Binari& bn = *p.binari;
    PuntoGdi* rt = binario::punti_rotaie(s);
    for (std::size_t n = 0; n < bn.rotaie.size(); ++n) {
        rt[170 * n + static_cast<std::size_t>(k)].x = px(bn.rotaie[n].sinistro);
        rt[170 * n + 169 - static_cast<std::size_t>(k)].x = px(bn.rotaie[n].destro);
    }
    if (k >= 20) {
        for (std::size_t n = 0; n < bn.linee.size(); ++n)
            s.poligono_righe_vicine[65 * n + static_cast<std::size_t>(k - 20)].x = px(bn.linee[n]);
    } else if (k >= 2) {
        for (std::size_t n = 0; n < bn.lontani.size(); ++n)
            s.poligono_righe_lontane[18 * n + static_cast<std::size_t>(k - 2)].x = px(bn.lontani[n]);
    }
    if (k <= 43) {
        for (std::size_t n = 0; n < bn.traversine.size(); ++n) {
            s.poligoni_fascia_corti[88 * n + static_cast<std::size_t>(k)].x = px(bn.traversine[n].sinistro);
            s.poligoni_fascia_corti[88 * n + 87 - static_cast<std::size_t>(k)].x = px(bn.traversine[n].destro);
        }
    }
    const auto sx = static_cast<std::size_t>(k), dx = static_cast<std::size_t>(169 - k);
    s.poligono_fascia[sx].x = px(bn.massicciata.sinistro);
    s.poligono_fascia[dx].x = px(bn.massicciata.destro);
    s.limiti_suolo[sx] = px(bn.suolo.sinistro);
    s.limiti_suolo[dx] = px(bn.suolo.destro);
    s.bordo_esterno_righe[sx] = px(bn.ponte.sinistro);
    s.bordo_esterno_righe[dx] = px(s.binari_per_fusione == 1 ? bn.ponte_unico : bn.ponte.destro);

    // The curve pulls the platforms' inner edges toward the tracks at the far samples.
    if (t.curva_stazione > 0) {
        v[cs] = -1 / cm.scala;
        v[cd] = k < 11 ? 800 : std::max(800.0 - 30 * k, 0.0);
    } else if (t.curva_stazione < 0) {
        v[cs] = k < 11 ? 700 : std::max(20.0 * (35 - k), 0.0);
    }
    v[so] = s.scostamento_osservatore;
    v[c] = percorso ? std::min(-s.scostamento_osservatore * 140, 490.0) : 0;
    v[ls] = t.larghezza_marciapiede_sinistro;
    v[ld] = t.larghezza_marciapiede_destro;
    const DatiMarciapiede d{k, static_cast<double>(rt[k].y), cm.scala, a, b, st.fine_marciapiede != 0 ? 70.0 : 0.0, x0, r};
    marciapiede_1(s, st, p.m1, t.marciapiedi[0], d, v);
    marciapiede_2(s, st, p.m2, t.marciapiedi[1], d, v);
    for (int n = 0; n < 2; ++n)
        if (p.rialzati[n]) rialzato(s, st, *p.rialzati[n], n, d, cm.m);
    t.scostamento_corretto_tracciato = v[s1];
    t.scostamento_primo_binario = v[s2];
}

void disegna_marciapiedi(StatoAnteprima& s, bool primo, bool secondo) {
    StatoStazioni& t = s.stazioni.prendi();
    SuperficieDisegno& sup = *s.superficie;
    const ColoreGdi piano = s.colori.colore_stazione_marciapiede.esterno.colore_attuale;
    const ColoreGdi bordo = s.colori.colore_stazione_marciapiede_bordo.esterno.colore_attuale;
    const bool disegnati[2] = {primo, secondo};
    for (std::size_t n = 0; n < 2; ++n) {
        if (!disegnati[n]) continue;
        Marciapiede& p = t.marciapiedi[n];
        for (auto [striscia, colore] : {std::pair{&p.bordo, bordo}, std::pair{&p.piano, piano}}) {
            sup.imposta_penna(colore);
            sup.imposta_riempimento(colore);
            s.esito_api = sup.polygon(striscia->punti.data() + 100 - striscia->numero, 2 * striscia->numero);
        }
    }
}

void disegna_rialzati(StatoAnteprima& s, int numero) {
    StatoStazioni& t = s.stazioni.prendi();
    SuperficieDisegno& sup = *s.superficie;
    const ColoreGdi piano = s.colori.colore_stazione_marciapiede.esterno.colore_attuale;
    const ColoreGdi bordo = s.colori.colore_stazione_marciapiede_bordo.esterno.colore_attuale;
    sup.imposta_penna(piano);
    sup.imposta_riempimento(piano);
    s.esito_api = sup.poly_polygon(t.piani_rialzati.data(), s.vertici_quadrilateri.data(), numero);
    sup.imposta_penna(bordo);
    sup.imposta_riempimento(bordo);
    s.esito_api = sup.poly_polygon(t.bordi_rialzati.data(), s.vertici_quadrilateri.data(), 2 * numero);
}

}  // namespace preview::stazioni
