// The check of the rolling-stock catalogue at every run preparation: a damaged or missing help/treno.dat stops the preview.
#include "preview/engine/scena/configurazione_treno.h"

#include "db/catalogo_rotabili.h"
#include "preview/engine/motore/errori_anteprima.h"

#include <filesystem>

namespace preview {

void configurazione_treno_inizializza(StatoAnteprima& s) {
    const auto catalogo = db::leggi_catalogo(std::filesystem::path(s.cartella_programma.toStdU16String()));
    if (!catalogo) errore_fatale(s, catalogo.messaggio());
}

}  // namespace preview
