// The line as a whole: route length and orientations, kilometric and cab-signal stretches, gradient bytes of the cells.
#include "rami_linea.h"

#include "base/numeri.h"
#include "scenario/posti_cella.h"

#include <cmath>
#include <cstdlib>

namespace scenario {

QString ramo_orientamento_sfondo(ContestoLettura& c, QStringView)
{
    c.modello.dati_scenario.orientamento_sfondo = c.voci->leggi_long();
    return {};
}

QString ramo_orientamento_linea(ContestoLettura& c, QStringView)
{
    c.modello.dati_scenario.orientamento_linea = c.voci->leggi_long();
    return {};
}

QString ramo_lunghezza_percorso(ContestoLettura& c, QStringView)
{
    const std::int32_t lunghezza = c.voci->leggi_long();
    c.modello.dati_scenario.lunghezza_percorso = lunghezza;
    if (lunghezza > lunghezza_massima_percorso)
        return QStringLiteral("Percorso troppo lungo");
    // A negative length sizes no cells the store could address.
    if (lunghezza < 0)
        return QStringLiteral("Lunghezza del percorso negativa: ") + QString::number(lunghezza);
    c.modello.dimensiona(lunghezza);
    return {};
}

QString ramo_progressiva(ContestoLettura& c, QStringView)
{
    if (c.linea.numero_punti_progressive >= numero_tratti)
        return QStringLiteral("Raggiunto il numero massimo di punti di variazione progressive");
    PuntoProgressiva& p = c.modello.punti_progressive[static_cast<std::size_t>(c.linea.numero_punti_progressive)];
    p.inizio = c.voci->leggi_long();
    p.fine = c.voci->leggi_long();
    // The kilometric values count in whole cells.
    p.inizio = static_cast<std::int32_t>(50 * std::nearbyint(p.inizio / 50.0));
    p.fine = static_cast<std::int32_t>(50 * std::nearbyint(p.fine / 50.0));
    ++c.linea.numero_punti_progressive;
    return {};
}

QString ramo_ripetizione_segnali(ContestoLettura& c, QStringView)
{
    if (c.linea.numero_tratti_ripetizione >= numero_tratti)
        return QStringLiteral("Raggiunto il numero massimo di tratti ripetizione segnali");
    TrattoRipetizioneSegnali& t =
        c.modello.dati_scenario.tratti_ripetizione_segnali[static_cast<std::size_t>(c.linea.numero_tratti_ripetizione)];
    t.inizio = c.voci->leggi_long();
    t.fine = c.voci->leggi_long();
    t.tipo_rs = c.voci->leggi_byte();
    if (t.inizio < 26)
        t.inizio = 26;
    ++c.linea.numero_tratti_ripetizione;
    return {};
}

void calcola_tratti_progressiva(ModelloPercorso& m)
{
    auto& tratti = m.dati_scenario.tratti_progressiva;
    const auto& punti = m.punti_progressive;
    tratti[0].posizione_tratto = 0;
    for (int i = 0; i < numero_tratti; ++i) {
        const PuntoProgressiva& p = punti[static_cast<std::size_t>(i)];
        TrattoProgressiva& t = tratti[static_cast<std::size_t>(i)];
        // After the thirtieth stretch its end position has no record: it is dropped.
        if (i + 1 < numero_tratti)
            tratti[static_cast<std::size_t>(i + 1)].posizione_tratto =
                t.posizione_tratto + std::abs(p.fine - p.inizio);
        if (p.fine >= p.inizio) {
            t.progressiva_base = p.inizio - t.posizione_tratto;
            t.decrescente = 0;
        } else {
            t.progressiva_base = p.inizio + t.posizione_tratto;
            t.decrescente = 1;
        }
        if (i + 1 >= numero_tratti)
            break;
        const PuntoProgressiva& dopo = punti[static_cast<std::size_t>(i + 1)];
        if (dopo.inizio == 0 && dopo.fine == 0)
            break;
    }
}

void ordina_tratti_ripetizione_segnali(ModelloPercorso& m)
{
    auto& t = m.dati_scenario.tratti_ripetizione_segnali;
    bool scambiato = true;
    while (scambiato) {
        scambiato = false;
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i].inizio > t[i + 1].inizio && t[i].tipo_rs != 0 && t[i + 1].tipo_rs != 0) {
                std::swap(t[i], t[i + 1]);
                scambiato = true;
            }
    }
}

namespace {

void scrivi_pendenza_cella(ContestoLettura& c)
{
    auto& cella = c.linea.prossima_cella_pendenza;
    if (c.modello.cella_valida(cella))
        c.modello.celle_percorso[static_cast<std::size_t>(cella)].pendenza_cella = c.linea.pendenza_corrente;
    ++cella;
}

}  // namespace

QString ramo_pendenza(ContestoLettura& c, QStringView)
{
    const std::int32_t p = c.voci->leggi_long();
    const std::int32_t g = c.voci->leggi_long();
    if (oltre_fine_percorso(c.modello, p))
        return QStringLiteral("Punto di variazione pendenza oltre la lunghezza del percorso");
    const long long e = cella_di(p);
    if (e > 0) {
        do
            scrivi_pendenza_cella(c);
        while (c.linea.prossima_cella_pendenza < e);
    }
    c.linea.pendenza_corrente = base::avvolgi_8(static_cast<std::int64_t>(g) + 100);
    return {};
}

void completa_pendenze(ContestoLettura& c)
{
    // The last three cells keep 0.
    do
        scrivi_pendenza_cella(c);
    while (c.linea.prossima_cella_pendenza < c.modello.ultima_cella() - 2);
}

}  // namespace scenario
