// The common fixture of the drawer tests: a straight route, a preview state at a position, a recording frame and a clock a test moves.
#pragma once

#include "../engine/percorso_di_prova.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/superficie/superficie_registrata.h"

#include <QStringList>
#include <vector>

namespace prova_binario {

// Station record 1 of a route: its layout code and area, its position.
inline scenario::StazioneScenario& stazione_di_prova(scenario::ModelloPercorso& m, int tipo, std::int32_t inizio,
                                                     std::int32_t fine, std::int32_t posizione) {
    auto& st = m.dati_scenario.elenco_stazioni[1];
    st.tipo_stazione = static_cast<std::uint8_t>(tipo);
    st.inizio_stazione = inizio;
    st.fine_stazione = fine;
    st.posizione_stazione = posizione;
    return st;
}

struct BancoRegistrato {
    std::unique_ptr<scenario::ModelloPercorso> m = prova::percorso_dritto();
    preview::StatoAnteprima s;
    preview::SuperficieRegistrata r{600, 378};
    preview::OrologioManuale orologio;  // noon
    explicit BancoRegistrato(double posizione = 1000.5) : s(prova::stato_su(*m, posizione)) {
        s.superficie = &r;
        s.orologio = &orologio;
        preview::aggiorna_dati_stazione_corrente(s);
    }
    // The drawing calls, without the pen, fill and font settings.
    QStringList disegni() const {
        QStringList n = r.nomi();
        n.removeIf([](const QString& x) { return x.front().isLower(); });
        return n;
    }
    std::vector<preview::ChiamataRegistrata> chiamate(const char* nome) const {
        std::vector<preview::ChiamataRegistrata> v;
        for (const auto& c : r.chiamate())
            if (c.nome == QLatin1String(nome)) v.push_back(c);
        return v;
    }
};

}  // namespace prova_binario
