// The fixture of the board drawer tests: a straight route, the scene state at 1000.5 m, a recording frame and the slice a drawer is called for.
#pragma once

#include "../scena/scena_prova.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/superficie/superficie_registrata.h"
#include "preview/track/stato_traccia.h"

#include <QStringList>
#include <vector>

namespace prova_binario {

struct BancoFetta {
    std::unique_ptr<scenario::ModelloPercorso> m = prova_scena::percorso_dritto();
    prova_scena::Scena z{*m, 1000.5};
    preview::SuperficieRegistrata r{600, 378};
    preview::binario::StatoTraccia t;
    preview::OrologioManuale orologio;  // noon
    BancoFetta() {
        z.s.superficie = &r;
        z.s.orologio = &orologio;
        preview::aggiorna_dati_stazione_corrente(z.s);
    }
    void fetta(std::int32_t metro) {
        z.s.metro_in_esame = metro;
        z.s.distanza_in_esame = metro - z.s.posizione_treno;
        z.s.distanza_in_esame_intera = metro - z.s.metro_corrente;
    }
    std::vector<preview::ChiamataRegistrata> chiamate(const char* nome) const {
        std::vector<preview::ChiamataRegistrata> v;
        for (const auto& c : r.chiamate())
            if (c.nome == QLatin1String(nome)) v.push_back(c);
        return v;
    }
    QStringList testi() const {
        QStringList v;
        for (const auto& c : chiamate("DrawText")) v << c.testo;
        return v;
    }
    // The polygon counts of each PolyPolygon call.
    std::vector<std::int64_t> poligoni() const {
        std::vector<std::int64_t> v;
        for (const auto& c : r.chiamate()) {
            if (c.nome != QLatin1String("PolyPolygon")) continue;
            std::int64_t n = 0;
            while (n < static_cast<std::int64_t>(c.numeri.size()) && c.numeri[static_cast<std::size_t>(n)] == 4) ++n;
            v.push_back(n);
        }
        return v;
    }
    // The drawing calls' names, without the pen, fill and font settings.
    QStringList disegni() const {
        QStringList n = r.nomi();
        n.removeIf([](const QString& x) { return x.front().isLower(); });
        return n;
    }
};

}  // namespace prova_binario
