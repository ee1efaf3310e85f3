// The reading of a plain file, never of whatever else stands at its name.
#include "base/lettura_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

bool risorsa(const QString& percorso) { return percorso.startsWith(QLatin1Char(':')); }

std::filesystem::path percorso_di(const QString& percorso) { return QFile::encodeName(percorso).toStdString(); }

FileLetto leggi_risorsa(const QString& percorso, qint64 massimo)
{
    QFile file(percorso);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {StatoFileLetto::illeggibile, {}};
    return {StatoFileLetto::letto, massimo < 0 ? file.readAll() : file.read(massimo)};
}

}  // namespace

FileLetto leggi_file(const std::filesystem::path& file, qint64 massimo)
{
    struct stat stato {};
    if (::stat(file.c_str(), &stato) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? StatoFileLetto::mancante : StatoFileLetto::illeggibile, {}};
    // A device is not even opened: the opening alone may act on it.
    if (!S_ISREG(stato.st_mode))
        return {StatoFileLetto::non_regolare, {}};
    // Without waiting: a FIFO that took the name since the look above opens at once and is told by
    // what the open descriptor is.
    const int f = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (f < 0)
        return {errno == ENOENT ? StatoFileLetto::mancante : StatoFileLetto::illeggibile, {}};
    FileLetto letto{StatoFileLetto::letto, {}};
    if (::fstat(f, &stato) != 0 || !S_ISREG(stato.st_mode)) {
        ::close(f);
        return {StatoFileLetto::non_regolare, {}};
    }
    const qint64 attesi = massimo < 0 ? stato.st_size : std::min<qint64>(massimo, stato.st_size);
    if (attesi > 0)
        letto.byte.reserve(static_cast<qsizetype>(attesi));
    char blocco[1 << 16];
    while (massimo < 0 || letto.byte.size() < massimo) {
        const qint64 resta = massimo < 0 ? qint64(sizeof blocco) : std::min<qint64>(sizeof blocco, massimo - letto.byte.size());
        const ssize_t n = ::read(f, blocco, static_cast<std::size_t>(resta));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            letto = {StatoFileLetto::illeggibile, {}};
            break;
        }
        if (n == 0)
            break;
        letto.byte.append(blocco, static_cast<qsizetype>(n));
    }
    ::close(f);
    return letto;
}

FileLetto leggi_file(const QString& percorso, qint64 massimo)
{
    if (risorsa(percorso))
        return leggi_risorsa(percorso, massimo);
    return leggi_file(percorso_di(percorso), massimo);
}

bool crea_se_manca(const std::filesystem::path& file)
{
    // Opened to write without waiting: a FIFO with no reader refuses at once, one with a reader is
    // told by what the descriptor is, and nothing is ever written.
    const int f = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (f < 0)
        return false;
    struct stat stato {};
    const bool regolare = ::fstat(f, &stato) == 0 && S_ISREG(stato.st_mode);
    ::close(f);
    return regolare;
}

bool crea_se_manca(const QString& percorso) { return crea_se_manca(percorso_di(percorso)); }

bool file_regolare(const std::filesystem::path& file)
{
    struct stat stato {};
    return ::stat(file.c_str(), &stato) == 0 && S_ISREG(stato.st_mode);
}

bool file_regolare(const QString& percorso)
{
    if (risorsa(percorso))
        return QFile::exists(percorso);
    return file_regolare(percorso_di(percorso));
}

}  // namespace base
