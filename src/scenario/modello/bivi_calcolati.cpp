// Branch geometry of the junctions near the preview position, cached in five records.
#include "scenario/modello/bivi_calcolati.h"

#include "scenario/modello/modello_percorso.h"
#include "scenario/modello/posti_cella.h"

#include <cmath>

namespace scenario {

namespace {

// The simulator's own value of pi in every heading; a longer one moves the branch.
constexpr double pi_tracciato = 3.14159265358979;
constexpr int passi_palone_unico = 400;

double direzione(double dx, double dy)
{
    if (dx == 0)
        dx = 1e-10;
    double a = std::atan(dy / dx);
    if (dx < 0)
        a += pi_tracciato;
    return a;
}

// Turn per metre of a junction's diverging curve by its speed class.
double curvatura_deviata(std::int32_t velocita)
{
    if (velocita == 1)
        return 0.003;
    if (velocita == 2)
        return 0.0011;
    return 0.007;
}

// The track points a branch starts from: the junction's own and the next one on its
// side, and the two before it when the branch keeps the turn the centre line had
// there. The single-mast comparison reads further only while the centre line lasts.
bool punti_iniziali_presenti(const ModelloPercorso& modello, long long p, bool avanti, bool curva_propria)
{
    const long long primo = curva_propria || !avanti ? p - (avanti ? 0 : 1) : p - 2;
    const long long ultimo = avanti ? p + 1 : p;
    return modello.punto_valido(primo) && modello.punto_valido(ultimo);
}

}  // namespace

int BiviCalcolati::cerca(std::int32_t posizione) const
{
    for (int i = 0; i < numero_bivi_calcolati; ++i)
        if (record_[static_cast<std::size_t>(i)].posizione == posizione)
            return i;
    return -1;
}

int BiviCalcolati::primo_libero() const
{
    return cerca(0);
}

void calcola_bivio(ModelloPercorso& modello, int indice_record)
{
    BivioCalcolato& r = modello.bivi_calcolati[indice_record];
    const auto& punti = modello.punti_tracciato;
    const long long p = r.posizione;
    const bool avanti = r.calcio == 0;
    auto punto = [&](long long i) { return punti[static_cast<std::size_t>(i)]; };

    r.punti_ramo[1] = {punto(p).x, punto(p).y};
    const PuntoTracciato secondo = punto(avanti ? p + 1 : p - 1);
    r.punti_ramo[2] = {secondo.x, secondo.y};

    double k = 0;
    double limite = -1;  // negative: no turn limit
    const bool curva_propria = r.corretto_tracciato == 1;
    if (curva_propria) {
        k = curvatura_deviata(r.velocita);
        if (avanti ? r.destra == 1 : r.destra == 0)
            k = -k;
        limite = avanti ? 0.4 : 0.9;
    } else if (avanti) {
        // The other track keeps the turn the centre line had just before the junction.
        const double a1 = direzione(punto(p).x - punto(p - 1).x, punto(p).y - punto(p - 1).y);
        const double a2 = direzione(punto(p - 1).x - punto(p - 2).x, punto(p - 1).y - punto(p - 2).y);
        k = a2 - a1;
        limite = 0.4;
    }

    double svolta = 0;
    for (int j = 2; j < numero_punti_ramo; ++j) {
        if (!curva_propria && !avanti) {
            if (j == 150)
                k = r.destra == 1 ? 0.004 : -0.004;
            else if (j == 450)
                k = 0;
        }
        const PuntoRamo& e = r.punti_ramo[static_cast<std::size_t>(j)];
        const PuntoRamo& e0 = r.punti_ramo[static_cast<std::size_t>(j - 1)];
        const double a = direzione(e.x - e0.x, e.y - e0.y);
        r.punti_ramo[static_cast<std::size_t>(j + 1)] = {e.x + std::cos(a - k), e.y + std::sin(a - k)};
        if (limite >= 0) {
            svolta += std::fabs(k);
            if (svolta > limite)
                k = 0;
        }
    }

    // The comparison stops at an end of the centre line: a branch that has not left
    // the track by then counts as never apart.
    r.indice_palone_unico = passi_palone_unico + 1;
    for (int j = 0; j <= passi_palone_unico && modello.punto_valido(avanti ? p + j : p - j); ++j) {
        const PuntoRamo& e = r.punti_ramo[static_cast<std::size_t>(j + 1)];
        const PuntoTracciato t = punto(avanti ? p + j : p - j);
        const double dx = e.x - t.x;
        const double dy = e.y - t.y;
        if (r.distanza_palone_unico < std::sqrt(dx * dx + dy * dy)) {
            r.indice_palone_unico = j;
            break;
        }
    }
}

void cerca_bivio_calcolato(ModelloPercorso& modello, int cella, int posto)
{
    if (!modello.cella_valida(cella) || posto < 0 || posto >= numero_posti_cella)
        return;
    const OggettoCella& o = modello.celle_percorso[static_cast<std::size_t>(cella)].oggetti[static_cast<std::size_t>(posto)];
    if (o.valore_4 != 0)
        return;  // a follow-up object: its main cell owns the record
    const std::int32_t posizione = cella * metri_cella;
    if (modello.bivi_calcolati.cerca(posizione) >= 0)
        return;
    const int i = modello.bivi_calcolati.primo_libero();
    if (i < 0)
        return;
    const std::int32_t calcio = o.valore_1 % 10;
    if (!punti_iniziali_presenti(modello, posizione, calcio == 0, o.valore_3 == 1))
        return;
    BivioCalcolato& r = modello.bivi_calcolati[i];
    r.posizione = posizione;
    r.calcio = calcio;
    r.distanza_palone_unico = static_cast<std::int32_t>(std::floor(o.valore_1 / 10.0));
    r.destra = o.valore_2;
    r.corretto_tracciato = o.valore_3;
    r.velocita = o.valore_5;
    calcola_bivio(modello, i);
}

void calcola_bivio_cella(ModelloPercorso& modello, int cella)
{
    if (!modello.cella_valida(cella))
        return;
    const int posto = cerca_oggetto_in_cella(modello, cella, 95);
    if (posto >= 0)
        cerca_bivio_calcolato(modello, cella, posto);
}

void scansione_bivi(ModelloPercorso& modello)
{
    const int c0 = static_cast<int>(std::nearbyint(modello.posizione_treno / metri_cella));
    const int ultima = modello.ultima_cella();
    for (int d = 0; d <= 1000; ++d) {
        if (c0 + d < ultima)
            calcola_bivio_cella(modello, c0 + d);
        if (c0 - d - 1 > 1)
            calcola_bivio_cella(modello, c0 - d - 1);
    }
    modello.bivi_calcolati.segna_compilazione(modello.numero_compilazione);
}

}  // namespace scenario
