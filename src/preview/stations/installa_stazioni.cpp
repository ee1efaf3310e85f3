// The station scene renderers put into the preview: their one installer (today the track bed of the open line).
#include "preview/stations/installa_stazioni.h"

#include "preview/stations/letto_linea.h"

namespace preview::stazioni {

void installa_stazioni(PassiAnteprima& passi, const binario::RenderBinario& binario) {
    const binario::PezziLetto& b = binario.pezzi_letto();
    PezziLettoLinea pezzi;
    pezzi.bivio_massicciata = [&b](StatoAnteprima& s) { if (b.bivio_massicciata) b.bivio_massicciata(s); };
    pezzi.bivio_traversine = [&b](StatoAnteprima& s) { if (b.bivio_traversine) b.bivio_traversine(s); };
    pezzi.bivio_rotaie = [&b](StatoAnteprima& s) { if (b.bivio_rotaie) b.bivio_rotaie(s); };
    passi.letti[static_cast<std::size_t>(LettoBinario::linea)] = [pezzi](StatoAnteprima& s) { disegna_m_t_r(s, pezzi); };
}

}  // namespace preview::stazioni
