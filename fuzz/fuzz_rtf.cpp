// Fuzz target of the manual's RTF reader: any bytes into a text document.
#include "ambiente_fuzz.h"

#include "app/lettore_rtf.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    fuzz::applicazione_grafica();
    QTextDocument documento;
    (void)app::leggi_rtf(QByteArrayView(dati, static_cast<qsizetype>(dimensione)), documento);
    return 0;
}
