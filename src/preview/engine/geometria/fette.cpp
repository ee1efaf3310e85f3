// The 50 m slices of the view, far to near: entering one (the slice state the drawers fade with), the overpass stretch, and the fifteen slots of a slice's cell.
#include "preview/engine/geometria/fette.h"

namespace preview {

FetteVista fette_vista(const StatoAnteprima& s) {
    const std::int32_t corrente = s.metro_corrente;
    FetteVista f;
    f.prima = corrente - corrente % 50 + s.distanza_disegno;
    f.osservatore = f.prima;
    while (f.osservatore >= corrente + 6) f.osservatore -= 50;
    return f;
}

void entra_fetta(StatoAnteprima& s, std::int32_t metro) {
    s.metro_in_esame = metro;
    s.distanza_in_esame = metro - s.posizione_treno;
    s.distanza_in_esame_intera = metro - s.metro_corrente;
    s.distanza_oggetto = s.distanza_in_esame;
}

void imposta_tratto_cavalcavia(StatoAnteprima& s, std::int32_t inizio, std::int32_t fine) {
    s.inizio_cavalcavia = inizio;
    s.fine_cavalcavia = fine;
}

std::span<const scenario::OggettoCella, scenario::numero_posti_cella> posti_cella(const StatoAnteprima& s,
                                                                                   long long n) {
    static const scenario::CellaPercorso libera{};
    const scenario::CellaPercorso& c =
        s.modello && s.modello->cella_valida(n) ? s.modello->celle_percorso[static_cast<std::size_t>(n)] : libera;
    return std::span<const scenario::OggettoCella, scenario::numero_posti_cella>(c.oggetti);
}

}  // namespace preview
