// Fuzz target of the scenario source reader and the compile: a line text and a train text into the route model and the three built files.
#include "ambiente_fuzz.h"

#include "scenario/lettura/compilazione.h"
#include "scenario/modello/modello_percorso.h"

// The input is the line source file, then a NUL byte, then the train source file of the
// line "L" and the train "1" (no NUL: the train file is empty).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    const QByteArray ingresso = fuzz::byte_di(dati, dimensione);
    const qsizetype separatore = ingresso.indexOf('\0');
    const QByteArray linea = separatore < 0 ? ingresso : ingresso.left(separatore);
    const QByteArray treno = separatore < 0 ? QByteArray() : ingresso.mid(separatore + 1);
    const QString sorgenti = QFileInfo(fuzz::scrivi(QStringLiteral("Scenari sorgenti/L_linea.txt"), linea)).absolutePath() + QLatin1Char('/');
    fuzz::scrivi(QStringLiteral("Scenari sorgenti/L_1-.txt"), treno);
    QDir().mkpath(fuzz::cartella_lavoro() + QStringLiteral("Scenari"));
    static scenario::ModelloPercorso modello;  // as in the editor, one model compiled again and again
    (void)scenario::compila_scenario(modello, QStringLiteral("L"), QStringLiteral("1"), sorgenti,
                                     fuzz::cartella_lavoro() + QStringLiteral("Scenari/"));
    return 0;
}
