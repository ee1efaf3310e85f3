// The note of the scenario files a compile is writing.
#include "app/file_da_ricostruire.h"

#include "base/lettura_file.h"

#include <QSaveFile>
#include <QString>

#include <system_error>

namespace app {

namespace {

QString nome(const std::filesystem::path& file)
{
    return QString::fromStdString(file.string());
}

}  // namespace

void FileDaRicostruire::segna(const base::StatoLavoro& stato)
{
    const QByteArray testo = QByteArray::number(static_cast<qlonglong>(stato.idlinea)) + ' '
        + QByteArray::number(static_cast<qlonglong>(stato.treno_reale() ? stato.idtreno : 0)) + '\n';
    if (testo == scritto_)
        return;
    // Whatever else stands at the name (a link, a FIFO) is taken away, never written through.
    std::error_code errore;
    const auto tipo = std::filesystem::symlink_status(file_, errore);
    if (!errore && std::filesystem::exists(tipo) && !std::filesystem::is_regular_file(tipo))
        std::filesystem::remove(file_, errore);
    // Written whole or not at all: a kill while writing leaves the note before or after, never half.
    QSaveFile nota(nome(file_));
    if (!nota.open(QIODevice::WriteOnly) || nota.write(testo) != testo.size() || !nota.commit())
        return;
    scritto_ = testo;
}

void FileDaRicostruire::togli()
{
    std::error_code errore;
    if (!scritto_.isEmpty() || std::filesystem::exists(std::filesystem::symlink_status(file_, errore)))
        std::filesystem::remove(file_, errore);
    scritto_.clear();
}

std::optional<FileDaRicostruire::Segnati> FileDaRicostruire::leggi() const
{
    // Only a plain file is read: nothing else at the name (a FIFO) is opened, so nothing can block the start.
    std::error_code errore;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file_, errore)))
        return std::nullopt;
    const base::FileLetto nota = base::leggi_file(file_);
    if (nota.stato == base::StatoFileLetto::mancante || nota.stato == base::StatoFileLetto::non_regolare)
        return std::nullopt;
    Segnati segnati;
    if (!nota.letto())
        return segnati;
    const QList<QByteArray> parti = nota.byte.left(64).trimmed().split(' ');
    if (parti.size() == 2) {
        bool linea = false;
        bool treno = false;
        segnati.idlinea = parti[0].toLongLong(&linea);
        segnati.idtreno = parti[1].toLongLong(&treno);
        if (!linea || !treno)
            segnati = {};
    }
    return segnati;
}

}  // namespace app
