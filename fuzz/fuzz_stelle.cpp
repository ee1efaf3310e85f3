// Fuzz target of the star file reader: any bytes as the star file of a background picture.
#include "ambiente_fuzz.h"

#include "preview/engine/colori/sfondo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    const QString percorso = fuzz::scrivi(QStringLiteral("stelle.txt"), fuzz::byte_di(dati, dimensione));
    if (preview::leggi_file_stelle(percorso).size() > static_cast<std::size_t>(preview::numero_massimo_stelle))
        std::abort();
    return 0;
}
