// Fuzz target of the colour file reader: any bytes as a colour file over a filled table.
#include "ambiente_fuzz.h"

#include "preview/engine/colori/colori_file.h"

namespace {

// Every entry a key fills, in the key order, as bytes.
QByteArray voci(preview::TabellaColori& tabella)
{
    QByteArray byte;
    for (const preview::ChiaveColore& chiave : preview::chiavi_colori()) {
        const preview::VoceColore& v = preview::voce_della_chiave(tabella, chiave);
        for (std::uint8_t b : {v.r, v.g, v.b, v.luminosita_propria, v.rifrangenza})
            byte += static_cast<char>(b);
    }
    return byte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    const QString percorso = fuzz::scrivi(QStringLiteral("colori.txt"), fuzz::byte_di(dati, dimensione));
    preview::TabellaColori tabella;
    for (const preview::ChiaveColore& chiave : preview::chiavi_colori())
        preview::voce_della_chiave(tabella, chiave) = {7, 7, 7, 7, 7, 0};
    const QByteArray prima = voci(tabella);
    // A damaged file changes nothing: the table is never left half overwritten.
    if (preview::carica_file_colori(percorso, tabella) == preview::LetturaColori::troncata && voci(tabella) != prima)
        std::abort();
    return 0;
}
