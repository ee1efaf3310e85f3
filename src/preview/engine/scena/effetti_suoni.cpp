// Sound entry points of the scene logic: the preview makes no sound, it only notes what would play.
#include "preview/engine/scena/effetti_suoni.h"

#include "preview/engine/scena/effetti_timer.h"

namespace preview {

namespace {
void nota(StatoAnteprima& s, const char* nome) { s.scena.suoni_eseguiti.append(QString::fromLatin1(nome)); }
}  // namespace

void suono_aggancio_respingenti(StatoAnteprima& s) { nota(s, "suono_aggancio_respingenti"); }
void suono_aggancio_automatico(StatoAnteprima& s) { nota(s, "suono_aggancio_automatico"); }
void suono_aggancio_maglia(StatoAnteprima& s) { nota(s, "suono_aggancio_maglia"); }
void suono_taglio_scarica(StatoAnteprima& s) { nota(s, "suono_taglio_scarica"); }
void suono_taglio_maglia(StatoAnteprima& s) { nota(s, "suono_taglio_maglia"); }

void suoni_riproduci_buffer_scenario(StatoAnteprima& s, std::int32_t&, std::int32_t& dati_suono, std::int32_t&) {
    s.scena.suoni_eseguiti.append(QStringLiteral("suoni_riproduci_buffer_scenario %1").arg(dati_suono));
}

void suoni_riproduci_buffer_scenario_attivazione(StatoAnteprima& s, std::int16_t indice) {
    if (indice < 1 || indice > numero_timer_suoni) return;
    RitardoSuono& r = s.scena.ritardi_suoni_scenario[static_cast<std::size_t>(indice)];
    if (r.ritardo != 0) {
        if (s.scena.timer && !s.scena.timer->suono_abilitato(indice)) s.scena.timer->abilita_suono(indice, r.ritardo);
        return;
    }
    suoni_riproduci_buffer_scenario(s, r.in_attesa, r.dati_suono, r.altri_dati);
    r.in_attesa = 0;
}

void timer_suono_scenario_start(StatoAnteprima& s, int indice) {
    if (indice < 1 || indice > numero_timer_suoni) return;
    if (s.scena.timer) s.scena.timer->disabilita_suono(indice);
    RitardoSuono& r = s.scena.ritardi_suoni_scenario[static_cast<std::size_t>(indice)];
    if (r.in_attesa != 0) {
        suoni_riproduci_buffer_scenario(s, r.in_attesa, r.dati_suono, r.altri_dati);
        r.in_attesa = 0;
    }
}

}  // namespace preview
