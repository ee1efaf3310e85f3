// Small fixtures of the preview engine tests: a route model built in the test and a dialog service that records.
#pragma once

#include "base/servizi.h"
#include "preview/engine/motore/stato_anteprima.h"
#include "scenario/modello/modello_percorso.h"
#include "../../supporto/cartella_dati_prova.h"

#include <QString>
#include <cmath>
#include <memory>
#include <vector>

namespace prova {

// A compiled scenario whose centre line runs straight along +y from (0, 0), one point per metre.
inline std::unique_ptr<scenario::ModelloPercorso> percorso_dritto(int lunghezza = 10000) {
    auto m = std::make_unique<scenario::ModelloPercorso>();
    m->dimensiona(lunghezza);
    for (std::size_t i = 0; i < m->punti_tracciato.size(); ++i) m->punti_tracciato[i] = {0.0, static_cast<double>(i)};
    for (auto& c : m->celle_percorso) c.pendenza_cella = 100;
    m->dati_scenario.nome_linea_scenario = QStringLiteral("prova");
    m->dati_scenario.nome_treno_scenario = QStringLiteral("1");
    return m;
}

// Metres from..to of the centre line on a circle of radius r turning left (counter-clockwise).
inline void curva_sinistra(scenario::ModelloPercorso& m, int da, int a, double r) {
    const auto inizio = m.punti_tracciato[static_cast<std::size_t>(da)];
    for (int i = da; i <= a; ++i) {
        const double t = (i - da) / r;
        m.punti_tracciato[static_cast<std::size_t>(i)] = {inizio.x - r + r * std::cos(t), inizio.y + r * std::sin(t)};
    }
}

// A preview state over a model, with the presets of the surface set-up.
inline preview::StatoAnteprima stato_su(const scenario::ModelloPercorso& m, double posizione) {
    preview::StatoAnteprima s;
    s.modello = &m;
    preview::imposta_superficie_disegno(s);
    s.posizione_treno = posizione;
    return s;
}

struct Messaggio {
    QString testo;
    QString titolo;
};

class DialoghiRegistrati final : public base::ServizioDialoghi {
public:
    std::vector<Messaggio> messaggi;
    void messaggio(const QString& testo, const QString& titolo, base::IconaMessaggio) override {
        messaggi.push_back({testo, titolo});
    }
    bool domanda_si_no(const QString&, const QString&, base::IconaMessaggio) override { return true; }
    std::optional<QString> chiedi_testo(const QString&, const QString&, const QString& predefinito) override {
        return predefinito;
    }
};

// The program folder of the tests: a private copy of the shipped data files.
inline QString cartella_dati() { return cartella_dati_privata(); }

}  // namespace prova
