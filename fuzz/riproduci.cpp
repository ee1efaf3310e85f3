// The main of a fuzz target built without libFuzzer: runs the target once over every file named, or every file of a folder named.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione);

namespace {

int riproduci(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "impossibile leggere %s\n", qPrintable(percorso));
        return 1;
    }
    const QByteArray byte = file.readAll();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(byte.constData()), static_cast<std::size_t>(byte.size()));
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    int errori = 0;
    int eseguiti = 0;
    for (int i = 1; i < argc; ++i) {
        const QString argomento = QString::fromLocal8Bit(argv[i]);
        if (argomento.startsWith(QLatin1Char('-')))
            continue;  // libFuzzer's options, for one command line in both builds
        if (QFileInfo(argomento).isDir()) {
            QDirIterator it(argomento, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                errori += riproduci(it.next());
                ++eseguiti;
            }
        } else {
            errori += riproduci(argomento);
            ++eseguiti;
        }
    }
    std::printf("%d ingressi eseguiti\n", eseguiti);
    return errori == 0 && eseguiti > 0 ? 0 : 1;
}
