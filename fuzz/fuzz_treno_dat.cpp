// Fuzz target of the rolling-stock catalogue help/treno.dat: its reading, its stamp and the start-up import of its towed types.
#include "ambiente_fuzz.h"

#include "app/aggiornamenti.h"
#include "db/apertura.h"
#include "db/archivio.h"
#include "db/catalogo_rotabili.h"

namespace {

// One database for the run; every import runs in a transaction that is rolled back.
db::Archivio& archivio()
{
    static db::Archivio* archivio = [] {
        auto* a = new db::Archivio;
        if (!db::apri_database(*a, (fuzz::cartella_lavoro() + QStringLiteral("database.mdb")).toStdString(), QStringLiteral("fuzz")))
            std::abort();
        return a;
    }();
    return *archivio;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    const QByteArray contenuto = fuzz::byte_di(dati, dimensione);
    (void)db::interpreta_catalogo(contenuto);
    (void)db::interpreta_catalogo(db::timbra_catalogo(contenuto));
    fuzz::scrivi(QStringLiteral("help/treno.dat"), contenuto);
    db::Archivio::Transazione transazione(archivio());
    (void)app::salva_nuovi_tipo_mezzi_rimorchiati(archivio(), fuzz::cartella_lavoro().toStdString());
    return 0;
}
