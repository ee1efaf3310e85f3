// The note of the scenario files a compile is writing.
#include "app/file_da_ricostruire.h"

#include "base/lettura_file.h"

#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <system_error>

namespace app {

namespace {

QString nome(const std::filesystem::path& file)
{
    return QString::fromStdString(file.string());
}

// The first line: "idlinea idtreno", and " conclusa" once the run went on after the compile's result;
// then one line per file made, its folder's letter, a blank and its name.
constexpr char parola_conclusa[] = "conclusa";
constexpr qint64 lunghezza_massima = 1 << 20;

}  // namespace

void FileDaRicostruire::segna(const base::StatoLavoro& stato, const std::vector<FileNuovo>& nuovi)
{
    segnati_.idlinea = stato.idlinea;
    segnati_.idtreno = stato.treno_reale() ? stato.idtreno : 0;
    segnati_.interrotta = true;
    for (const FileNuovo& f : nuovi)
        // A name that would span two lines of the note is not noted: that file is only left where it is.
        if (!f.nome.isEmpty() && !f.nome.contains(QLatin1Char('\n')) && !f.nome.contains(QLatin1Char('\r'))
            && std::find(segnati_.nuovi.begin(), segnati_.nuovi.end(), f) == segnati_.nuovi.end())
            segnati_.nuovi.push_back(f);
    scrivi();
}

void FileDaRicostruire::concludi()
{
    if (scritto_.isEmpty())
        return;
    segnati_.interrotta = false;
    scrivi();
}

void FileDaRicostruire::scrivi()
{
    QByteArray testo = QByteArray::number(static_cast<qlonglong>(segnati_.idlinea)) + ' '
        + QByteArray::number(static_cast<qlonglong>(segnati_.idtreno));
    if (!segnati_.interrotta)
        testo += QByteArray(" ") + parola_conclusa;
    testo += '\n';
    for (const FileNuovo& f : segnati_.nuovi)
        testo += static_cast<char>(f.cartella) + QByteArray(" ") + f.nome.toUtf8() + '\n';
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
    segnati_ = {};
}

std::optional<FileDaRicostruire::Segnati> FileDaRicostruire::leggi()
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
    const QByteArray testo = nota.byte.left(lunghezza_massima);
    const QList<QByteArray> righe = testo.split('\n');
    const QList<QByteArray> parti = righe.front().trimmed().split(' ');
    bool letta = false;
    if (parti.size() == 2 || (parti.size() == 3 && parti[2] == parola_conclusa)) {
        bool linea = false;
        bool treno = false;
        segnati.idlinea = parti[0].toLongLong(&linea);
        segnati.idtreno = parti[1].toLongLong(&treno);
        segnati.interrotta = parti.size() == 2;
        letta = linea && treno;
    }
    if (!letta)
        return Segnati{};
    for (qsizetype i = 1; i < righe.size(); ++i) {
        const QByteArray& riga = righe[i];
        if (riga.size() < 3 || riga[1] != ' ' || (riga[0] != 's' && riga[0] != 'c'))
            continue;
        segnati.nuovi.push_back({static_cast<Cartella>(riga[0]), QString::fromUtf8(riga.mid(2))});
    }
    segnati_ = segnati;
    scritto_ = testo;
    return segnati;
}

}  // namespace app
