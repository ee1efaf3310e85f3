// The one-shot timers of the hidden timer window: the delays of the scene logic, each firing once after its interval.
#include "preview/engine/scena/effetti_timer.h"

namespace preview {

namespace {
struct DatiTimer {
    TimerScena timer;
    int intervallo;  // ms
};
constexpr DatiTimer dati_timer[] = {
    {TimerScena::ritardo_ac_frenatura, 1200},  {TimerScena::ritardo_marmotta_segnale, 3000},
    {TimerScena::aggancio_meccanico, 15000},   {TimerScena::aggancio_pneumatico, 15000},
    {TimerScena::aggancio_fine, 30000},        {TimerScena::aggancio_errore, 3000},
    {TimerScena::taglio_scarica1, 40000},      {TimerScena::taglio_scarica2, 30000},
    {TimerScena::taglio_sgancio_maglia, 30000}, {TimerScena::mt_fermata_treno, 500},
};
constexpr std::size_t indice(TimerScena t) { return static_cast<std::size_t>(t); }
}  // namespace

int intervallo_predefinito(TimerScena timer) {
    for (const auto& d : dati_timer)
        if (d.timer == timer) return d.intervallo;
    return 0;
}

FinestraTimer::FinestraTimer(FabbricaTemporizzatori& fabbrica, Gestore gestore, GestoreSuono gestore_suono)
    : gestore_(std::move(gestore)), gestore_suono_(std::move(gestore_suono)) {
    for (const auto& d : dati_timer) {
        timer_[indice(d.timer)].temporizzatore = fabbrica.crea();
        timer_[indice(d.timer)].intervallo = d.intervallo;
    }
    for (int i = 1; i <= numero_timer_suoni; ++i) suoni_[static_cast<std::size_t>(i)] = fabbrica.crea();
}

void FinestraTimer::abilita(TimerScena timer) {
    Voce& v = timer_[indice(timer)];
    // An interval of 0 never fires.
    if (v.intervallo <= 0) {
        v.temporizzatore->ferma();
        return;
    }
    v.temporizzatore->avvia(v.intervallo, [this, timer] {
        if (gestore_) gestore_(timer);
    });
}

void FinestraTimer::disabilita(TimerScena timer) { timer_[indice(timer)].temporizzatore->ferma(); }
bool FinestraTimer::abilitato(TimerScena timer) const { return timer_[indice(timer)].temporizzatore->attivo(); }
void FinestraTimer::imposta_intervallo(TimerScena timer, int millisecondi) { timer_[indice(timer)].intervallo = millisecondi; }
int FinestraTimer::intervallo(TimerScena timer) const { return timer_[indice(timer)].intervallo; }

void FinestraTimer::abilita_suono(int indice_suono, int millisecondi) {
    if (indice_suono < 1 || indice_suono > numero_timer_suoni || millisecondi <= 0) return;
    suoni_[static_cast<std::size_t>(indice_suono)]->avvia(millisecondi, [this, indice_suono] {
        if (gestore_suono_) gestore_suono_(indice_suono);
    });
}
void FinestraTimer::disabilita_suono(int indice_suono) {
    if (indice_suono >= 1 && indice_suono <= numero_timer_suoni) suoni_[static_cast<std::size_t>(indice_suono)]->ferma();
}
bool FinestraTimer::suono_abilitato(int indice_suono) const {
    return indice_suono >= 1 && indice_suono <= numero_timer_suoni &&
           suoni_[static_cast<std::size_t>(indice_suono)]->attivo();
}

}  // namespace preview
