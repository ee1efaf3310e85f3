// The start of a driving run (position and clock asked, train placed, scene prepared), the captions of the run's panel and its information-row buttons.
#include "preview/engine/guida/avvio_corsa.h"

#include "base/numeri.h"
#include "preview/engine/scena/scena_posizione.h"
#include "preview/engine/scena/scena_segnali.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace preview::guida {

namespace {

// One row of the caption table: a control (its elements in order, none for a single
// control) and the texts-table entries in the same order; seconda: the second text.
struct RigaDidascalie {
    const char* controllo;
    std::vector<int> elementi;
    std::vector<int> voci;
    bool seconda = false;
};

const std::vector<RigaDidascalie>& tabella_didascalie() {
    static const std::vector<RigaDidascalie> righe = {
        {"Check3", {0, 1, 2}, {220, 220, 220}},
        {"Command11", {0, 1, 2}, {221, 221, 221}},
        {"Command10", {0, 1, 2}, {222, 222, 222}},
        {"Label33", {15, 6, 4, 2, 3, 1, 0, 9}, {223, 224, 231, 232, 233, 262, 281, 283}},
        {"Label6", {2, 1, 4, 3, 0}, {225, 226, 260, 261, 263}},
        {"Label11", {0, 1}, {227, 227}},
        {"Label17", {6, 5, 13}, {228, 228, 228}},
        {"Label17", {7, 11}, {229, 229}},
        {"Label17", {9, 10}, {230, 230}},
        {"Label17", {4, 0, 3, 2, 1}, {246, 254, 255, 256, 257}},
        {"Option1", {5, 4, 3, 2, 1, 0}, {238, 239, 240, 241, 242, 243}},
        {"Label14", {1, 0}, {270, 271}},
        {"Label32", {0}, {282}},
        {"Label31", {}, {234}}, {"Label30", {}, {235}}, {"Label29", {}, {236}}, {"Label23", {}, {235}},
        {"Label5", {}, {234}},
        {"Label22", {}, {249}}, {"Label21", {}, {250}}, {"Label20", {}, {251}}, {"Label19", {}, {252}},
        {"Label18", {}, {253}},
        {"Label12", {}, {247}}, {"Label10", {}, {248}}, {"Label4", {}, {259}}, {"Label2", {}, {264}},
        {"Frame3", {}, {237}}, {"Frame5", {}, {268}}, {"Check_condotta_principale", {}, {244}},
        {"Command13", {}, {245}}, {"Command4", {}, {267}}, {"Command18", {}, {269}}, {"Command17", {2}, {272}},
        {"Command5", {}, {272}},
        {"Command2", {}, {91}, true}, {"Command3", {}, {92}, true}, {"Command1", {}, {93}, true},
        {"Command9", {}, {93}, true},
        {"Command6", {}, {94}, true}, {"Command7", {}, {95}, true}, {"Command8", {}, {96}, true},
        {"Command16", {}, {98}, true},
        {"Command12", {}, {99}, true}, {"Command19", {}, {99}, true}, {"Command20", {}, {99}, true},
    };
    return righe;
}

// Whole units folded into 0..modulo-1 (a negative text counts back from the top).
std::int32_t piega(double valore, std::int32_t modulo) {
    const auto n = static_cast<long long>(std::nearbyint(std::clamp(valore, -1e15, 1e15)));
    return static_cast<std::int32_t>(((n % modulo) + modulo) % modulo);
}

// The departure time of the last station of the list (the first, with fewer than two).
double orario_ultima_stazione(const StatoAnteprima& s) {
    if (!s.modello) return s.ora_scenario;
    const auto& stazioni = s.modello->dati_scenario.elenco_stazioni;
    std::size_t k = 2;
    while (k < stazioni.size() && stazioni[k].inizio_stazione != 0) ++k;
    return stazioni[k - 1].orario_partenza;
}

}  // namespace

void avvia_corsa(StatoAnteprima& s, StatoGuida& g, const ServiziAvvio& servizi) {
    const double vecchia = s.posizione_treno;
    const QString metri = QString::number(static_cast<long long>(std::floor(s.posizione_treno)));
    const QString richiesta = s.tabella_testi[15][0] + QStringLiteral("  ") + metri +
                              QStringLiteral("\r\n\r\n\r\n\r\n\r\n") + s.tabella_testi[20][0];
    const auto risposta =
        s.dialoghi ? s.dialoghi->chiedi_testo(richiesta, s.tabella_testi[19][0], metri) : std::optional<QString>();
    const QString testo = risposta.value_or(QString());
    const double nuova = std::abs(base::val(testo));
    if (!testo.isEmpty() && std::floor(nuova) != std::floor(s.posizione_treno)) {
        s.ora_scenario = orario_ultima_stazione(s);
        if (s.dialoghi->domanda_si_no_predefinito_no(s.tabella_testi[130][0], s.tabella_testi[0][0]) && servizi.quadro_orario) {
            g.ora_iniziale = piega(std::floor(s.ora_scenario / 3600), 24);
            g.minuti_iniziali = piega(std::floor(s.ora_scenario / 60), 60);
            const auto [ore, minuti] = servizi.quadro_orario->conferma_orario(QString::number(g.ora_iniziale),
                                                                              QString::number(g.minuti_iniziali));
            g.ora_iniziale = piega(base::val(ore), 24);
            g.minuti_iniziali = piega(base::val(minuti), 60);
            s.ora_scenario = (g.ora_iniziale * 60.0 + g.minuti_iniziali) * 60.0;
        }
        if (servizi.posiziona_treno) servizi.posiziona_treno(s, nuova, 1);
    }
    // From here on also when the train stays where it is: a fresh start of the run.
    s.segnali.fase_prova_freno = 0;  // a brake test under way ends with the run
    g.stato_pl_senza_barriere = 0;
    g.prossimo_controllo_velocita = 0;
    s.treno_avanti_stato = 1;
    g.ora_superamento_segnale = 0;
    if (s.modello) scenario_stabilizza(s);
    s.scena.ritardo_marmotta_scaduto = 1;
    if (s.modello) mt_aspetto_segnale_partenza(s);
    g.segnali_restrittivi = 0;
    s.scena.avvicinamento_segnale = 0;
    g.movimento_in_stazione = 1;
    // The recorder's distance pen goes on from where it was, whatever the jump.
    const auto distanza = static_cast<long long>(
        std::nearbyint(std::clamp(g.distanza_zona + vecchia - s.posizione_treno, -1e15, 1e15)));
    g.distanza_zona = static_cast<double>(distanza % 1000);
}

bool command17_click(StatoAnteprima& s, const StatoGuida& g, int indice) {
    if (indice == 0) s.riga_base_informazioni = std::max(s.riga_base_informazioni - 1, 0);
    else if (indice == 1) s.riga_base_informazioni = std::min(s.riga_base_informazioni + 1, g.riga_base_informazioni_massima);
    return indice == 0 || indice == 1;
}

std::vector<Didascalia> testi_messaggi(const StatoAnteprima& s) {
    std::vector<Didascalia> didascalie;
    for (const auto& riga : tabella_didascalie())
        for (std::size_t i = 0; i < riga.voci.size(); ++i)
            didascalie.push_back({QString::fromUtf8(riga.controllo), riga.elementi.empty() ? -1 : riga.elementi[i],
                                  s.tabella_testi[static_cast<std::size_t>(riga.voci[i])][riga.seconda ? 1 : 0]});
    return didascalie;
}

}  // namespace preview::guida
