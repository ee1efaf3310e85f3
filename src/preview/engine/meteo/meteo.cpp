// Weather state: the fog and rain in force at the observer, their gradual change, and the fog band.
#include "preview/engine/meteo/meteo.h"

#include "preview/engine/colori/colori_celle.h"
#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/colori/luce.h"
#include "preview/engine/superficie/righe_larghe.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace preview {

namespace {

// One row of the fog's soft edge: each channel moves towards the fog's by the weight
// 256 a / 80 of the pixel's shade a (row j above the edge's lowest less the profile, 0 to 80).
RIGHE_LARGHE void mescola_riga_nebbia(std::uint32_t* pixel, const std::uint8_t* profilo, int larghezza, int j,
                                      std::uint32_t nebbia)
{
    const std::uint32_t nr = (nebbia >> 16) & 0xFFu, ng = (nebbia >> 8) & 0xFFu, nb = nebbia & 0xFFu;
    for (int x = 0; x < larghezza; ++x) {
        const int a = std::clamp(j - static_cast<int>(profilo[x]), 0, 80);
        const auto w = static_cast<std::uint32_t>(a * 256 / 80);
        const std::uint32_t v = 256 - w;
        const std::uint32_t p = pixel[x];
        const std::uint32_t r = (((p >> 16) & 0xFFu) * v + nr * w) >> 8;
        const std::uint32_t g = (((p >> 8) & 0xFFu) * v + ng * w) >> 8;
        const std::uint32_t b = ((p & 0xFFu) * v + nb * w) >> 8;
        pixel[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
}

// How many cells one call of the settling scan looks at: 1001 cells, 50,050 m.
constexpr long celle_per_scansione = 1001;

// The last cells up to the observer's holding a fog and a rain object (-1 none), or false
// when the scan had to stop before the observer's cell; it goes on at the next call.
bool scansiona_fino_all_osservatore(ScansioneMeteo& s, const scenario::ModelloPercorso& percorso, long cella_osservatore,
                                    long& nebbia, long& pioggia)
{
    if (s.prossima_cella >= percorso.ultima_cella() - 1)  // stopped near the end: start again
        s = ScansioneMeteo{};
    long cella = s.prossima_cella;
    for (long guardate = 0; cella <= cella_osservatore; ++cella, ++guardate) {
        if (guardate == celle_per_scansione) {
            s.prossima_cella = cella;
            return false;
        }
        if (!percorso.cella_valida(cella)) continue;
        bool con_nebbia = false, con_pioggia = false;
        for (const scenario::OggettoCella& o : percorso.celle_percorso[static_cast<std::size_t>(cella)].oggetti) {
            con_nebbia |= o.codice == tipo_nebbia;
            con_pioggia |= o.codice == tipo_pioggia;
        }
        if (con_nebbia) s.ultima_nebbia = cella;
        if (con_pioggia) s.ultima_pioggia = cella;
    }
    nebbia = s.ultima_nebbia;
    pioggia = s.ultima_pioggia;
    s = ScansioneMeteo{};
    return true;
}

double verso(double x) { return (x > 0) - (x < 0); }

// One gradual step of a value toward its target, at most passo per second of scene time.
double avvicina(double valore, double obiettivo, double passo_tempo_scena, double passo, double minimo, double massimo)
{
    const double scarto = obiettivo - valore;
    valore += passo_tempo_scena * verso(scarto) * std::min(std::abs(scarto), passo);
    return std::clamp(valore, minimo, massimo);
}

void imposta_pioggia(StatoMeteo& meteo, const scenario::OggettoCella& pioggia)
{
    meteo.pioggia_obiettivo = std::min(100, static_cast<int>(pioggia.valore_1));
    meteo.luminosita_meteo_obiettivo = (100 - pioggia.valore_2) / 100.0;
}

}  // namespace

void imposta_colore_nebbia(ColoreScena& colore_nebbia, const scenario::OggettoCella& nebbia, const StatoLuce& luce)
{
    VoceColore& v = colore_nebbia.esterno;
    v.r = static_cast<std::uint8_t>(nebbia.valore_3 & 0xFF);
    v.g = static_cast<std::uint8_t>(nebbia.valore_4 & 0xFF);
    v.b = static_cast<std::uint8_t>(nebbia.valore_5 & 0xFF);
    v.colore_attuale = luminosita_calcola_colore_esterno(v.r, v.g, v.b, 0, 0, luce);
}

void scenario_stabilizza_nebbia_pioggia(StatoMeteo& meteo, double posizione_treno, const scenario::ModelloPercorso& percorso,
                                        std::int32_t distanza_disegno, ColoreScena& colore_nebbia, const StatoLuce& luce,
                                        const std::function<void()>& passo_stelle)
{
    if (passo_stelle)
        passo_stelle();

    // The nearest fog bank ahead within the drawing depth.
    const long p = arrotonda(posizione_treno);
    for (long k = p - (p % 50) + distanza_disegno; k >= p + 6; k -= 50) {
        const scenario::OggettoCella* nebbia = primo_oggetto_di_tipo(percorso, k / 50, tipo_nebbia);
        if (nebbia && nebbia->valore_1 > 0)
            meteo.posizione_banco_nebbia = k;
    }

    const long cella_osservatore = arrotonda(posizione_treno / 50.0);
    long cella_nebbia = -1, cella_pioggia = -1;
    if (scansiona_fino_all_osservatore(meteo.scansione, percorso, cella_osservatore, cella_nebbia, cella_pioggia)) {
        const scenario::OggettoCella* nebbia =
            cella_nebbia >= 0 ? primo_oggetto_di_tipo(percorso, cella_nebbia, tipo_nebbia) : nullptr;
        if (nebbia && nebbia->valore_1 > 0) {
            imposta_colore_nebbia(colore_nebbia, *nebbia, luce);
            meteo.visibilita_nebbia_obiettivo = meteo.visibilita_nebbia_attuale = nebbia->valore_1;
        } else {
            meteo.visibilita_nebbia_obiettivo = meteo.visibilita_nebbia_attuale = meteo.residuo_nebbia = 0;
        }
        const scenario::OggettoCella* pioggia =
            cella_pioggia >= 0 ? primo_oggetto_di_tipo(percorso, cella_pioggia, tipo_pioggia) : nullptr;
        if (pioggia) {
            imposta_pioggia(meteo, *pioggia);
            meteo.luminosita_meteo = meteo.luminosita_meteo_obiettivo;
            meteo.pioggia_attuale = meteo.pioggia_obiettivo;
        } else {
            meteo.luminosita_meteo_obiettivo = meteo.luminosita_meteo = 1;
            meteo.pioggia_obiettivo = meteo.pioggia_attuale = 0;
        }
    }
}

void ogg_nebbia_neve_pioggia(StatoMeteo& meteo, double posizione_treno, const scenario::ModelloPercorso& percorso,
                             double passo_tempo_scena, ColoreScena& colore_nebbia, const StatoLuce& luce)
{
    const long cella = arrotonda(posizione_treno / 50.0);
    if (percorso.cella_valida(cella))
        for (const scenario::OggettoCella& o : percorso.celle_percorso[static_cast<std::size_t>(cella)].oggetti) {
            if (o.codice == tipo_nebbia) {
                if (o.valore_1 > 0)
                    imposta_colore_nebbia(colore_nebbia, o, luce);
                meteo.visibilita_nebbia_obiettivo = o.valore_1;
                if (meteo.visibilita_nebbia_attuale == 0)
                    meteo.visibilita_nebbia_attuale = o.valore_1;
                VoceColore& v = colore_nebbia.esterno;
                v.colore_attuale = luminosita_calcola_colore_esterno(v.r, v.g, v.b, 0, 0, luce);
            } else if (o.codice == tipo_pioggia) {
                imposta_pioggia(meteo, o);
            }
        }
    meteo.luminosita_meteo =
        avvicina(meteo.luminosita_meteo, meteo.luminosita_meteo_obiettivo, passo_tempo_scena, 0.01, 0, 1);
    meteo.pioggia_attuale = avvicina(meteo.pioggia_attuale, meteo.pioggia_obiettivo, passo_tempo_scena, 5, 0, 100);
    VoceColore& v = colore_nebbia.esterno;
    v.colore_attuale = luminosita_calcola_colore_esterno(v.r, v.g, v.b, 0, 0, luce);
    meteo.visibilita_nebbia_attuale =
        avvicina(meteo.visibilita_nebbia_attuale, meteo.visibilita_nebbia_obiettivo, passo_tempo_scena, 15, 0, 500);
    if (meteo.visibilita_nebbia_obiettivo == 0)
        meteo.visibilita_nebbia_attuale = 0;
}

void meteo_azzera_obiettivi(StatoMeteo& meteo)
{
    meteo.visibilita_nebbia_obiettivo = 0;
    meteo.pioggia_obiettivo = 0;
    meteo.luminosita_meteo_obiettivo = 1;
    // A scene prepared afresh has no terminus head pulling at the band yet.
    meteo.nebbia_obiettivo = meteo.nebbia_valore = meteo.nebbia_vicina = 0;
}

void meteo_ripercorri(StatoMeteo& meteo, double posizione_treno, const scenario::ModelloPercorso& percorso,
                      double passo_tempo_scena, ColoreScena& colore_nebbia, const StatoLuce& luce)
{
    meteo_azzera_obiettivi(meteo);
    for (double p = 150; p <= posizione_treno; p += 50)
        ogg_nebbia_neve_pioggia(meteo, p, percorso, passo_tempo_scena, colore_nebbia, luce);
}

void meteo_porta_a_obiettivo(StatoMeteo& meteo)
{
    meteo.visibilita_nebbia_attuale = meteo.visibilita_nebbia_obiettivo;
    meteo.pioggia_attuale = meteo.pioggia_obiettivo;
    meteo.luminosita_meteo = meteo.luminosita_meteo_obiettivo;
    meteo.residuo_nebbia = 0;
}

std::int32_t riga_bordo_nebbia(double visibilita)
{
    // Beyond 200 m the band edge stands one row lower for every 50 m less.
    constexpr struct {
        double oltre;
        std::int32_t riga;
    } vicino_orizzonte[] = {{450, 191}, {400, 192}, {350, 193}, {300, 194}, {250, 195}, {200, 196}};
    for (const auto& v : vicino_orizzonte)
        if (visibilita > v.oltre)
            return v.riga;
    return static_cast<std::int32_t>(arrotonda(270 - std::pow(std::max(23.0, visibilita) - 20, 0.3) / 0.064));
}

void sposta_banda_nebbia_testa(StatoMeteo& meteo, double distanza)
{
    if (distanza > 200) {
        const double basso = std::min(240.0, 490 - distanza);
        const double alto = std::max(240.0, distanza - 10);
        if (meteo.nebbia_obiettivo < basso)
            meteo.nebbia_obiettivo = basso;
        if (meteo.nebbia_obiettivo > alto)
            meteo.nebbia_obiettivo = alto;
        meteo.nebbia_valore = meteo.nebbia_obiettivo;
    } else {
        meteo.nebbia_obiettivo = 0;
        meteo.nebbia_vicina = 0.17 * distanza + 237;
    }
}

DisegnoNebbia disegna_nebbia(SuperficieDisegno& fotogramma, StatoMeteo& meteo, std::int32_t colore_nebbia,
                             const std::array<std::uint8_t, 600>& profilo_nebbia, double posizione_treno,
                             double velocita_treno, double passo_tempo_scena)
{
    // A head's request holds for one band: the head asks again on every frame it is drawn,
    // so that a view that has left the terminus gets the band of its own fog back.
    const double richiesta_testa =
        std::max(std::exchange(meteo.nebbia_valore, 0.0), std::exchange(meteo.nebbia_vicina, 0.0));
    const bool in_vigore = meteo.visibilita_nebbia_attuale > 0;
    if (in_vigore) {
        meteo.posizione_banco_nebbia = 0;
        meteo.residuo_nebbia = 325;
        meteo.visibilita_nebbia = meteo.visibilita_nebbia_attuale;
        meteo.visibilita_nebbia_memorizzata = static_cast<std::int32_t>(arrotonda(meteo.visibilita_nebbia_attuale));
    } else if (meteo.residuo_nebbia > 0) {
        // Lifting: the remainder falls and the visibility grows with the distance travelled.
        const double m = passo_tempo_scena * velocita_treno;
        auto dirada = [&] {
            meteo.residuo_nebbia -= m * (400 - meteo.residuo_nebbia) * 0.005;
            meteo.visibilita_nebbia += m * 3;
        };
        dirada();
        if (meteo.residuo_nebbia < 160)
            dirada();
        if (meteo.residuo_nebbia <= 0) {
            meteo.residuo_nebbia = 0;
            meteo.visibilita_nebbia = 0;
            return DisegnoNebbia::nessuno;
        }
        meteo.residuo_nebbia = std::min(meteo.residuo_nebbia, 325.0);
        meteo.visibilita_nebbia =
            std::clamp(meteo.visibilita_nebbia, static_cast<double>(meteo.visibilita_nebbia_memorizzata), 500.0);
    } else if (meteo.posizione_banco_nebbia > 0) {
        meteo.visibilita_nebbia = meteo.posizione_banco_nebbia - posizione_treno + meteo.visibilita_banco_nebbia;
        return DisegnoNebbia::banco_lontano;
    } else {
        meteo.visibilita_nebbia = 0;
        return DisegnoNebbia::nessuno;
    }

    std::int32_t riga = riga_bordo_nebbia(meteo.visibilita_nebbia_attuale);
    if (in_vigore)
        meteo.riga_nebbia_memorizzata = riga;
    else
        riga = static_cast<std::int32_t>(arrotonda(std::min<double>(meteo.riga_nebbia_memorizzata, meteo.residuo_nebbia - 75)));
    // The head pulls the edge down only: the fog of the line itself is never thinned.
    if (richiesta_testa > 0)
        riga = std::max(riga, static_cast<std::int32_t>(arrotonda(richiesta_testa)));
    meteo.riga_nebbia = riga;

    fotogramma.imposta_riempimento(colore_nebbia);
    fotogramma.imposta_penna(colore_nebbia);
    fotogramma.rectangle(0, 0, 601, riga);

    // Soft edge: 110 rows below the edge, j counted upward from the lowest; the shade is
    // 80 rows high and starts 30 rows higher in the middle of the frame than at its sides.
    const std::uint32_t nebbia = pixel_da_colore(colore_nebbia);
    const int larghezza = std::min(fotogramma.larghezza(), static_cast<int>(profilo_nebbia.size()));
    for (int j = 0; j < 110; ++j) {
        std::uint32_t* pixel = fotogramma.riga(riga + 109 - j);
        if (!pixel)
            continue;
        mescola_riga_nebbia(pixel, profilo_nebbia.data(), larghezza, j, nebbia);
    }
    return DisegnoNebbia::banda;
}

}  // namespace preview
