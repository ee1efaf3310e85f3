// Sets the environment every test program expects before main runs: no screen, and where the shipped data lie.
#include <QByteArray>
#include <QtGlobal>

namespace {

struct AmbienteTest {
    AmbienteTest()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
        if (qEnvironmentVariableIsEmpty("DATI_PROGRAMMA"))
            qputenv("DATI_PROGRAMMA", QByteArray(DATI_PROGRAMMA_SORGENTE));
    }
};

const AmbienteTest ambiente;

}  // namespace
