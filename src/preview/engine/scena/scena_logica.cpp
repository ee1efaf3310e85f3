// The logic pass of every frame and the cab-signal repetition code at the observer.
#include "preview/engine/scena/scena_logica.h"

#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/motore/errori_anteprima.h"
#include "preview/engine/meteo/passi_colori_meteo.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/engine/scena/scena_collegamenti.h"
#include "preview/engine/scena/scena_segnali.h"
#include "preview/engine/scena/scena_stazione.h"

#include <algorithm>

namespace preview {

const CollegamentiScena& collegamenti_scena(const StatoAnteprima& s) {
    static const CollegamentiScena nessuno;
    return s.scena.collegamenti ? *s.scena.collegamenti : nessuno;
}
void esegui_passo(const CollegamentiScena::Passo& p, StatoAnteprima& s) {
    if (p) p(s);
}

namespace {

// Beyond this a free line raises the code one step per 1350 m.
constexpr double linea_libera = 1380;

// The code a signal gives by its left lamps L1, L2 and its rappel R.
std::int32_t codice_segnale(const StatoAnteprima& s, int l1, int l2, int r, int t, long long cella) {
    if (l1 == 2 && l2 <= 2) return 75;
    if (l1 == 2 && r == 2 && t == 9 && l2 != 3) return 130;
    if (l1 == 2) return 120;
    if (l1 == 4) return 290;
    if (l1 == 3 && l2 == 3) return 75;
    if (l1 == 5 && t == 9 && l2 == 7) return 190;
    if (l1 == 5 && verifica_assenza_segnale_avanti(s, cella)) return 290;
    return 180;
}

// A line signal whose left signal exists.
const scenario::OggettoCella* segnale_sinistro(const StatoAnteprima& s, long long k, int* posto = nullptr) {
    const auto* c = scena::cella(s, k);
    if (!c) return nullptr;
    for (int i = 0; i < scenario::numero_posti_cella; ++i) {
        const auto& o = c->oggetti[static_cast<std::size_t>(i)];
        if (o.codice == scena::tipo::segnale && scena::tipo_sinistro(o) >= 1) {
            if (posto) *posto = i;
            return &o;
        }
    }
    return nullptr;
}

void aggiungi(StatoScena& z, long long k, std::int32_t codice, std::int32_t fisso) {
    z.obiettivi_codice.push_back({static_cast<std::int32_t>(k * 50), codice, fisso});
}

void obiettivi_cella(StatoAnteprima& s, long long k, int t) {
    StatoScena& z = s.scena;
    const double p = s.posizione_treno;
    const auto* c = scena::cella(s, k);
    if (!c) return;
    // A line signal more than 30 m ahead.
    for (int i = 0; i < scenario::numero_posti_cella; ++i) {
        const auto& o = c->oggetti[static_cast<std::size_t>(i)];
        if (o.codice != scena::tipo::segnale || scena::tipo_sinistro(o) < 1 || k * 50 - p <= 30) continue;
        int l1 = 2, l2 = 1, r = 0;
        if (o.valore_5 == 0 && !(z.attesa_chiusura > 0)) {
            l1 = o.valore_1 / 10;
            l2 = o.valore_2 / 10;
            r = scena::rappel_sinistro(o);
        } else if ((k - 15) * 50 <= p) {
            mt_aspetto_segnale_linea(s, k, i);
            l1 = s.segnali.aspetto_lampada_1 / 10;
            l2 = s.segnali.aspetto_lampada_2 / 10;
            // The signal's own rappel indicator still shows over the computed aspect.
            r = scena::rappel_sinistro(o);
        }
        aggiungi(z, k, codice_segnale(s, l1, l2, r, t, k), 0);
        break;
    }
    // A station mark less than 10 m behind.
    if (const auto* o = scena::oggetto(s, k, scena::tipo::stazione); o && p - k * 50 < 10) {
        if (const auto* st = scena::stazione(s, o->valore_1)) {
            int l1, l2, r;
            if ((st->modo_partenza != 0 && st->fermata_segnale_aperto == 0) || z.attesa_chiusura > 0) {
                const SegnalePartenza& g = s.segnali.segnali_partenza[2];
                const bool dentro = p >= st->inizio_stazione + 10;
                l1 = dentro ? g.lampada_1 : 2;
                l2 = dentro ? g.lampada_2 : 1;
                r = dentro ? g.rappel : 0;
            } else {
                const auto& b = scena::binario(*st, 2);
                l1 = b.disco_1;
                l2 = b.disco_2;
                r = b.rappel;
            }
            std::int32_t codice = codice_segnale(s, l1, l2, r, t, k);
            if (st->percorso_in_stazione != 0) codice = 0;
            aggiungi(z, k, codice, 0);
        }
    }
    if (const int e = fine_tratto_ripetizione(s, static_cast<std::int32_t>(k * 50)); e > 0)
        aggiungi(z, k, e == 2 ? 270 : 180, 1);
    if (scena::ha(s, k, scena::tipo::inizio_rallentamento) || scena::ha(s, k, scena::tipo::avviso_rallentamento)) aggiungi(z, k, 180, 1);
    for (const auto& o : c->oggetti)
        if (o.codice == scena::tipo::fine_rallentamento && o.valore_1 < 110) {
            aggiungi(z, k, 180, 1);
            break;
        }
    if (const auto* o = scena::oggetto(s, k, scena::tipo::caduta_codice)) aggiungi(z, k, o->valore_1, 1);
    // A train running ahead (never set in the editor).
    if (s.treno_avanti_posizione > 0 && scena::intero(s.treno_avanti_posizione / 50) == k && !z.obiettivi_codice.empty()) {
        auto& ultimo = z.obiettivi_codice.back();
        if (ultimo.codice_obiettivo == 120 || ultimo.codice_obiettivo == 130)
            ultimo.codice_obiettivo = 120;
        else
            aggiungi(z, k, 75, 1);
    }
}

// Whether the cells between q − L and the observer hold anything that gives a code.
bool tratto_occupato(const StatoAnteprima& s, double q, double l) {
    const long long da = std::max<long long>(1, scena::cella_di(q - l));
    const long long a = scena::cella_di(s.posizione_treno + 50);
    for (long long k = da; k <= a; ++k)
        if (segnale_sinistro(s, k) || scena::ha(s, k, scena::tipo::stazione) || scena::ha(s, k, scena::tipo::inizio_rallentamento) ||
            scena::ha(s, k, scena::tipo::avviso_rallentamento) || scena::ha(s, k, scena::tipo::caduta_codice))
            return true;
    return false;
}

std::int32_t propaga(const StatoAnteprima& s, int t) {
    const auto& v = s.scena.obiettivi_codice;  // entries 1..n are v[0..n-1]
    auto pos = [&](int i) { return v[static_cast<std::size_t>(i - 1)].posizione_obiettivo; };
    auto cod = [&](int i) { return v[static_cast<std::size_t>(i - 1)].codice_obiettivo; };
    auto fisso = [&](int i) { return v[static_cast<std::size_t>(i - 1)].obiettivo_fisso; };
    int n = static_cast<int>(v.size());
    std::int32_t codice = t == 4 ? 270 : 290;
    if (n == 0) return codice;
    const double l = s.impostazione_3_6;
    codice = cod(n);
    double q = pos(n);
    int ultimo = n;
    --n;
    for (;;) {
        while (n > 0 && q - pos(n) < l) {
            q = pos(n);
            const int j = n;
            ultimo = j;
            --n;
            if (cod(j) > codice) {
                if ((pos(j + 1) - q > 500 || (fisso(j + 1) == 1 && cod(j + 1) > codice)) && fisso(j) == 0)
                    aumenta_codice(codice, cod(j));
                if (cod(j) == 75) codice = 75;
            } else {
                codice = cod(j);
            }
        }
        const double d = q - s.posizione_treno;
        if (d > l || (linea_libera < d && d <= l && !tratto_occupato(s, q, l))) {
            q -= 1350;
            aumenta_codice(codice, cod(ultimo));
            continue;
        }
        break;
    }
    return codice;
}

}  // namespace

void aumenta_codice(std::int32_t& codice, std::int32_t successivo) {
    switch (codice) {
    case 0: codice = successivo == 130 ? 130 : 120; break;
    case 75: codice = successivo == 120 ? 120 : successivo == 130 ? 130 : 180; break;
    case 120: codice = successivo == 130 ? 130 : 180; break;
    case 130: codice = successivo == 180 ? 180 : 190; break;
    case 180:
    case 190: codice = 270; break;
    case 270: codice = 280; break;
    case 280: codice = 290; break;
    default: break;
    }
}

int fine_tratto_ripetizione(const StatoAnteprima& s, std::int32_t posizione) {
    if (!s.modello) return 0;
    const auto& tratti = s.modello->dati_scenario.tratti_ripetizione_segnali;
    for (std::size_t k = 0; k < tratti.size(); ++k) {
        // Empty records (all zero) end nowhere, not at 0 m.
        if (tratti[k].tipo_rs == 0 || tratti[k].fine != posizione) continue;
        return k + 1 < tratti.size() && tratti[k + 1].inizio == tratti[k].fine ? 2 : 1;
    }
    return 0;
}

int tipo_tratto_ripetizione(const StatoAnteprima& s) {
    if (!s.modello) return 0;
    const double p = s.posizione_treno;
    const bool segnale = scena::ha(s, scena::cella_di(s.metro_corrente + 20.0), scena::tipo::segnale);
    const bool stazione = !segnale && scena::ha(s, scena::cella_di(s.metro_corrente), scena::tipo::stazione);
    for (const auto& r : s.modello->dati_scenario.tratti_ripetizione_segnali) {
        bool dentro;
        if (segnale)
            dentro = r.inizio - 30 < p && p < r.fine - 30;
        else if (stazione)
            dentro = r.inizio + 10 < p && p < r.fine + 10;
        else
            dentro = r.inizio <= p && p < r.fine;
        if (dentro) return r.tipo_rs;
    }
    return 0;
}

void calcola_codice_ripetizione(StatoAnteprima& s) {
    StatoScena& z = s.scena;
    const double p = s.posizione_treno;
    std::int32_t codice = 0;
    const int t = tipo_tratto_ripetizione(s);
    if (t >= 1 && s.modello) {
        const long long u = s.modello->ultima_cella();
        double r = t == 4 ? 84 : 148;
        if (p / 50 + r > u) r = static_cast<double>(arrotonda(u - p / 50 - 1));
        z.obiettivi_codice.clear();
        const long long da = scena::cella_di(p - 50);
        const long long a = cella_arrotondata(p / 50 + r);
        for (long long k = da; k <= a; ++k) obiettivi_cella(s, k, t);
        // Three targets at one position share the lowest of their codes.
        auto& v = z.obiettivi_codice;
        for (std::size_t i = 0; i + 2 < v.size() && v[i].posizione_obiettivo != 0; ++i)
            if (v[i].posizione_obiettivo == v[i + 1].posizione_obiettivo &&
                v[i].posizione_obiettivo == v[i + 2].posizione_obiettivo) {
                const std::int32_t minimo =
                    std::min({v[i].codice_obiettivo, v[i + 1].codice_obiettivo, v[i + 2].codice_obiettivo});
                v[i].codice_obiettivo = v[i + 1].codice_obiettivo = v[i + 2].codice_obiettivo = minimo;
            }
        codice = propaga(s, t);
        if (t == 4 && codice > 270) codice = 270;
        if (t == 5 && codice > 280) codice = 280;
    }
    // A sudden code absence in the observer's cell.
    if (scena::ha(s, scena::cella_di(s.metro_corrente), scena::tipo::assenza_codice)) z.fine_assenza_codice = s.ora_scenario + 15;
    if (z.fine_assenza_codice > s.ora_scenario)
        codice = 0;
    else
        z.fine_assenza_codice = 0;
    if (z.segnale_superato == 1) codice = 0;
    if (z.conto_partenza > 0) codice = 0;
    // A diverted route through a station (not the first one of the list).
    if (const auto* st = scena::stazione(s, s.stazione_corrente); st && s.stazione_corrente > 1 && st->percorso_in_stazione != 0) {
        if (st->inizio_stazione < p && p < st->fine_stazione) codice = 0;
        if (st->inizio_stazione - 600 < p && p < st->fine_stazione) {
            const long long alto = cella_arrotondata(st->inizio_stazione / 50.0);
            const long long basso = cella_arrotondata(st->inizio_stazione / 50.0 - 12);
            long long trovata = basso - 1;
            for (long long k = alto; k >= basso; --k)
                if (scena::ha(s, k, scena::tipo::segnale)) {
                    trovata = k;
                    break;
                }
            if (trovata * 50 < p) codice = 0;
        }
    }
    // A junction without a protecting signal ahead.
    if (p > 150) {
        std::int32_t segno = 0;
        bool bivio = false;
        for (long long k = scena::cella_di(p + 350); k >= scena::cella_di(p - 100); --k) {
            const auto* c = scena::cella(s, k);
            if (!c) continue;
            if (scena::ha(s, k, scena::tipo::segnale)) segno = static_cast<std::int32_t>(k * 50);
            if (scena::ha(s, k, scena::tipo::stazione)) segno = static_cast<std::int32_t>(k * 50 + 31);
            for (const auto& o : c->oggetti)
                if (o.codice == scena::tipo::bivio && o.valore_3 == 0 && o.valore_4 == 0) bivio = true;
        }
        if (bivio && (segno == 0 || segno - 31 < p)) codice = 0;
    }
    s.segnali.codice_ripetizione = codice;

    // Cab acknowledgement bookkeeping of driving runs; nothing the editor draws reads it.
    const double ora = s.ora_scenario;
    if (codice != z.codice_cabina && z.inizio_cambio_codice == 0) z.inizio_cambio_codice = ora;
    if (z.inizio_cambio_codice + 2 < ora) {
        z.inizio_cambio_codice = 0;
        z.codice_cabina = codice;
    }
    if (z.codice_cabina > 0 && z.frenatura_ritardata == 0 && z.frenatura_seconda == 0) {
        z.stato_riconoscimento = 1;
        z.ora_cambio_permissivo = ora;
        if (s.impostazione_3_4 == 2) {
            z.stato_riconoscimento = 2;
            z.ora_richiesta_riconoscimento = ora;
        }
        if (s.impostazione_3_4 != 2 && z.codice_cabina == 75 && z.treno_riposizionato == 0) {
            z.stato_riconoscimento = 2;
            z.riconoscimento_richiesto = 1;
            z.ora_richiesta_riconoscimento = ora;
        }
    }
    if ((z.codice_cabina == 120 || z.codice_cabina == 130) && z.scadenza_frenatura == evento_mai) z.scadenza_frenatura = ora;
    if (z.treno_riposizionato == -1) {
        z.inizio_cambio_codice = 0;
        z.codice_cabina = codice;
        z.scadenza_frenatura = z.scadenza_riconoscimento = evento_mai;
        if (codice == 120) z.scadenza_frenatura = ora - 4;
    }
    z.treno_riposizionato = 0;
}

void aggiorna_stato_scena(StatoAnteprima& s) {
    const CollegamentiScena& g = collegamenti_scena(s);
    s.scena.fine_assenza_codice = s.ora_scenario - 1;
    calcola_codice_ripetizione(s);
    esegui_passo(g.ponte_fiume_strada_ferrovia_varie, s);
    stazione_vicina_2000(s);
    mt_treno_scambi(s);
    mt_avvio_avanzamento(s);
    if (s.superficie) s.superficie->imposta_modo_riempimento(ModoRiempimento::avvolgimento);
    stazione_vicina(s);
    esegui_passo(g.montagna_vicina, s);
    luminosita_orario(s);
    int posto = 0;
    const long long cella_marmotta = scena::cella_di(s.posizione_treno - 15);
    if (scena::oggetto(s, cella_marmotta, scena::tipo::marmotta, &posto)) mt_aspetto_marmotta_linea_editor(s, cella_marmotta, posto);
    if (const base::Esito esito = mt_file_colori(s); !esito) errore_fatale(s, esito.messaggio);
    if (s.stazione_corrente > 0) {
        mt_aspetto_segnale_partenza(s);
        mt_aspetto_marmotta_stazione(s);
        mt_fine_prova_freno(s);
        if (s.scena.distanza_punto_fermata != evento_mai) mt_movimento_in_stazione(s);
    }
    if (!sfondo_bloccato(s)) {
        for (int i = 0; i < 5; ++i) luminosita_sfondo_varia(s);
        if (s.disegna_stelle) s.disegna_stelle(s);
    }
}

}  // namespace preview
