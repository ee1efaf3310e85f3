// The current station, the turnout zones the train is over, and the lit start and advance indicators in reach.
#include "preview/engine/scena/scena_stazione.h"

#include "preview/engine/scena/scena_celle.h"
#include "preview/engine/scena/scena_segnali.h"

namespace preview {

namespace {

std::int32_t cerca_stazione(const StatoAnteprima& s, double avanti, bool fino_a_fine) {
    std::int32_t trovata = 0;
    for (int k = 1; k < scenario::numero_stazioni_scenario; ++k) {
        const auto* st = scena::stazione(s, k);
        if (st->fine_stazione <= 0) continue;
        if (st->inizio_stazione < s.posizione_treno + avanti && s.posizione_treno < st->fine_stazione + 220) {
            trovata = k;
            const double margine = fino_a_fine ? 0 : 75;
            if (s.posizione_treno < st->fine_stazione + margine) break;
        }
    }
    return trovata;
}

// The train (length L, head at p) is over [a, b].
bool sopra(const StatoAnteprima& s, double a, double b) {
    return a < s.posizione_treno && s.posizione_treno - s.lunghezza_treno < b;
}

}  // namespace

void stazione_vicina(StatoAnteprima& s) { s.stazione_corrente = cerca_stazione(s, s.distanza_ricerca_stazione, false); }

void stazione_vicina_2000(StatoAnteprima& s) { s.scena.stazione_entro_2000 = cerca_stazione(s, 2000, true); }

void aggiungi_zona_scambi(StatoAnteprima& s, double inizio, double lunghezza) {
    for (auto& z : s.scena.zone_scambi)
        if (z.inizio_zona == 0) {
            z.inizio_zona = inizio;
            z.fine_zona = inizio + lunghezza;
            return;
        }
}

void mt_treno_scambi(StatoAnteprima& s) {
    s.scena.zone_scambi = {};
    if (!s.modello) return;
    const double p = s.posizione_treno;
    for (int i = 0; i < scenario::numero_bivi_calcolati; ++i) {
        const auto& b = s.modello->bivi_calcolati[i];
        if (b.posizione <= 0) continue;
        const double z = b.posizione - 20.0 * (b.velocita + 1) * b.calcio;
        if (sopra(s, z, b.posizione + 150)) aggiungi_zona_scambi(s, z, 20);
    }
    if (const auto* st = scena::stazione(s, s.stazione_corrente)) {
        const double inizio = st->inizio_stazione, fine = st->fine_stazione, pos = st->posizione_stazione;
        double e = fine;
        if (const auto* prima = scena::stazione(s, s.stazione_corrente - 1); prima && p < prima->fine_stazione + 300)
            e = prima->fine_stazione;
        struct Zona {
            bool vale;
            double inizio, lunghezza, da, a;
        };
        const bool fam13 = st->gruppo_scambi == 1 || st->gruppo_scambi == 3;
        const bool fam24 = st->gruppo_scambi == 2 || st->gruppo_scambi == 4;
        const bool scambi = st->con_scambi == 1;
        const bool doppio = scambi && s.binari_al_metro == 2;
        const bool aggiunto = st->variante_tipo_25_26 == 1;
        const Zona zone[] = {
            {fam13, inizio, 20, inizio, inizio + 150},
            {fam13, fine - 20, 20, fine - 20, fine + 130},
            {fam24, inizio, 40, inizio - 50, inizio + 100},
            {fam24, fine + 10, 40, fine + 10, fine + 160},
            {scambi, inizio - 200, 20, inizio - 200, inizio - 50},
            {doppio, inizio - 70, 20, inizio - 70, inizio + 150},
            {doppio, e + 150, 20, e + 150, e + 300},
            {scambi, e + 80, 20, e + 80, e + 150},
            {aggiunto, pos - 100, 20, pos - 100, pos + 50},
            {aggiunto, pos + 30, 20, pos + 30, pos + 180},
        };
        for (const auto& z : zone)
            if (z.vale && sopra(s, z.da, z.a)) aggiungi_zona_scambi(s, z.inizio, z.lunghezza);
    }
    const double lunghezza = s.velocita_cambio_binari == 0 ? 20 : 40;
    double z = s.posizione_cambio_binari;
    if (s.binari_dopo_cambio != 2) z -= lunghezza;
    if (sopra(s, z, z + 150)) aggiungi_zona_scambi(s, z, lunghezza);
}

void mt_avvio_avanzamento(StatoAnteprima& s) {
    if (s.velocita_treno != 0) return;
    const long long da = scena::cella_di(s.posizione_treno);
    const long long a = scena::cella_di(s.posizione_treno + 150);
    for (long long k = da; k <= a; ++k) {
        int posto = 0;
        if (!scena::oggetto(s, k, scena::tipo::segnale, &posto)) continue;
        mt_aspetto_segnale_linea(s, k, posto);
        const auto* indicatori = scena::oggetto(s, k, scena::tipo::indicatori_segnale);
        if (s.segnali.segnale_aperto == 1 && indicatori && scena::indicatore_acceso(*indicatori)) s.segnali.avvio_acceso = 1;
    }
    const auto* st = scena::stazione(s, s.stazione_corrente);
    if (st && st->posizione_stazione - 100 < s.posizione_treno && s.posizione_treno < st->fine_stazione) {
        const long long base = scena::cella_di(st->posizione_stazione);
        for (long long k = base + 1; k <= base + 5; ++k) {
            const auto* binario = scena::oggetto(s, k, scena::tipo::binario_stazione);
            if (k > 0 && s.segnali.segnale_partenza_assegnato == 1 && binario && scena::indicatore_acceso(*binario))
                s.segnali.avvio_acceso = 1;
        }
    }
}

void mt_movimento_in_stazione(StatoAnteprima&) {}

void ripeti_segnale_stazione(StatoAnteprima&) {}

}  // namespace preview
