// Fuzz target of the destination setting: any bytes as cartella_destinazione.txt of the program folder.
#include "ambiente_fuzz.h"

#include "db/archivio.h"
#include "scenario/lettura/compilatore.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    fuzz::scrivi(QStringLiteral("cartella_destinazione.txt"), fuzz::byte_di(dati, dimensione));
    db::Archivio archivio;  // the setting is read without the database
    base::StatoLavoro stato;
    scenario::ModelloPercorso modello;
    fuzz::DialoghiMuti dialoghi;
    scenario::Compilatore compilatore(archivio, stato, fuzz::cartella_lavoro().toStdString(), modello, &dialoghi);
    // Whatever the file holds, the built files go to a folder that exists, or to the default one.
    const QString cartella = compilatore.cartella_destinazione();
    if (cartella != fuzz::cartella_lavoro() + QStringLiteral("Scenari/") && !QFileInfo(cartella).isDir())
        std::abort();
    return 0;
}
