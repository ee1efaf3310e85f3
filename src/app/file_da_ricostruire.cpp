// The note of the scenario files a compile is writing.
#include "app/file_da_ricostruire.h"

#include "base/file_scenario.h"
#include "base/lettura_file.h"
#include "scenario/lettura/compilazione.h"

#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace app {

namespace {

namespace fs = std::filesystem;

QString nome(const fs::path& file)
{
    return QString::fromStdString(file.string());
}

// The note's form: a first line that names it, then one line per fact, each a word and its fields
// split by single blanks (texts and paths percent-encoded, so that none holds a blank or a line end),
// and last the hash of every line before it. An edit by hand, or a note cut short, fails that check.
//   scenario_da_ricostruire 2
//   cartella <the program folder>
//   compilazione <idlinea> <idtreno> <line prefix> <train number>
//   compilata <idlinea> <idtreno> <line prefix> <train number>   (put in place whole: only the names of files left)
//   conclusa                        (once the run went on after the compile's result)
//   file <s|c> <libero> <size> <hash> <time> <path> <the name of its own while written, or -> <device:inode of its folder>
//   controllo <hash>
// A file line of the earlier form ends at the name of its own: its folder is not told.
// The older form: "idlinea idtreno", " conclusa" once dealt with, then "s name" or "c name" lines.
constexpr char intestazione[] = "scenario_da_ricostruire 2";
constexpr char parola_conclusa[] = "conclusa";
constexpr char parola_controllo[] = "controllo ";
constexpr qint64 lunghezza_massima = 1 << 20;
// The files' clock keeps its times in coarse steps, a little behind the clock that noted a name free.
constexpr std::int64_t margine_orologio = std::chrono::duration_cast<fs::file_time_type::duration>(std::chrono::seconds(1)).count();

QByteArray codifica(const QByteArray& testo)
{
    return testo.toPercentEncoding();
}

// A hash that a file of 32 MB (the track file of the longest line) passes through in a few hundredths of a second.
constexpr QCryptographicHash::Algorithm algoritmo_impronta = QCryptographicHash::Blake2b_256;

QByteArray impronta(const QByteArray& byte)
{
    return QCryptographicHash::hash(byte, algoritmo_impronta).toHex();
}

std::int64_t adesso()
{
    return fs::file_time_type::clock::now().time_since_epoch().count();
}

fs::path intero(const fs::path& percorso)
{
    std::error_code errore;
    fs::path assoluto = fs::absolute(percorso, errore);
    return (errore ? percorso : assoluto).lexically_normal();
}

std::optional<std::int64_t> numero(const QByteArray& testo)
{
    bool ok = false;
    const qlonglong n = testo.toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(n) : std::nullopt;
}

// Whether nome is that of a copy of the note a kill left before putting it at its name: the program's own
// name beside it, or the one an earlier version of the program wrote it under (six letters and digits).
bool copia_della_nota(const QString& nome, const QString& nota)
{
    if (base::e_nome_provvisorio(nome, nota))
        return true;
    if (nome.size() != nota.size() + 7 || !nome.startsWith(nota) || nome[nota.size()] != QLatin1Char('.'))
        return false;
    return std::all_of(nome.begin() + nota.size() + 1, nome.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

QByteArray testo_cartella(const FileDaRicostruire::CartellaScritta& c)
{
    return QByteArray::number(static_cast<qulonglong>(c.dispositivo)) + ':' + QByteArray::number(static_cast<qulonglong>(c.inode));
}

std::optional<FileDaRicostruire::CartellaScritta> cartella_letta(const QByteArray& testo)
{
    const QList<QByteArray> parti = testo.split(':');
    bool dispositivo = false;
    bool inode = false;
    FileDaRicostruire::CartellaScritta c;
    if (parti.size() == 2) {
        c.dispositivo = parti[0].toULongLong(&dispositivo);
        c.inode = parti[1].toULongLong(&inode);
    }
    return dispositivo && inode ? std::optional(c) : std::nullopt;
}

// Whether the folder at the path of f's folder is the one f was written in: there, and, where the note tells it, the
// same folder, not one made anew at its name or another mounted or put there, where f's files are not.
bool nella_sua_cartella(const FileDaRicostruire::FileNuovo& f)
{
    const std::optional<FileDaRicostruire::CartellaScritta> ora = FileDaRicostruire::cartella_di(f.percorso);
    return ora && (!f.scritta_in.nota() || *ora == f.scritta_in);
}

// What a note's text says; cartella is the program folder's whole path, as the note names it.
FileDaRicostruire::Segnati analizza(const QByteArray& testo, const std::string& cartella_programma)
{
    FileDaRicostruire::Segnati segnati;
    QList<QByteArray> righe = testo.split('\n');
    if (!righe.isEmpty() && righe.back().isEmpty())
        righe.removeLast();
    if (righe.isEmpty())
        return segnati;
    if (righe.front() != intestazione) {
        // The older form names its files by name alone, in whatever folder is set when it is read: they
        // are left where they are, and only the rebuild it asks for is done.
        const QList<QByteArray> parti = righe.front().trimmed().split(' ');
        if (parti.size() != 2 && !(parti.size() == 3 && parti[2] == parola_conclusa))
            return segnati;
        const auto idlinea = numero(parti[0]);
        const auto idtreno = numero(parti[1]);
        if (!idlinea || !idtreno)
            return segnati;
        segnati.compilazioni.push_back({*idlinea, *idtreno, {}, {}});
        segnati.interrotta = parti.size() == 2;
    } else {
        bool cartella = false;
        bool forma = true;
        for (qsizetype i = 1; i < righe.size(); ++i) {
            const QList<QByteArray> parti = righe[i].split(' ');
            const QByteArray& parola = parti.front();
            if (parola == "cartella" && parti.size() == 2) {
                cartella = QByteArray::fromPercentEncoding(parti[1]).toStdString() == cartella_programma;
            } else if ((parola == "compilazione" || parola == "compilata") && parti.size() == 5 && numero(parti[1]) && numero(parti[2])) {
                (parola == "compilata" ? segnati.compilate : segnati.compilazioni)
                    .push_back({*numero(parti[1]), *numero(parti[2]), QString::fromUtf8(QByteArray::fromPercentEncoding(parti[3])),
                                QString::fromUtf8(QByteArray::fromPercentEncoding(parti[4]))});
            } else if (parola == parola_conclusa && parti.size() == 1) {
                segnati.interrotta = false;
            } else if (parola == "file" && (parti.size() == 8 || parti.size() == 9) && (parti[1] == "s" || parti[1] == "c")
                       && numero(parti[2]) && numero(parti[3]) && numero(parti[5])
                       && (parti.size() == 8 || cartella_letta(parti[8]))) {
                const auto percorso = [](const QByteArray& testo) { return fs::path(QByteArray::fromPercentEncoding(testo).toStdString()); };
                segnati.nuovi.push_back({static_cast<FileDaRicostruire::Cartella>(parti[1][0]), percorso(parti[6]), *numero(parti[2]),
                                         *numero(parti[3]), parti[4] == "-" ? QByteArray() : parti[4], *numero(parti[5]),
                                         parti[7] == "-" ? fs::path() : percorso(parti[7]),
                                         parti.size() == 9 ? *cartella_letta(parti[8]) : FileDaRicostruire::CartellaScritta{}});
            } else if (!(i == righe.size() - 1 && righe[i].startsWith(parola_controllo))) {
                forma = false;
            }
        }
        const QByteArray& ultima = righe.back();
        const qsizetype corpo = testo.lastIndexOf(ultima);
        const bool controllata = ultima.startsWith(parola_controllo) && corpo > 0
            && ultima.mid(static_cast<qsizetype>(sizeof(parola_controllo)) - 1) == impronta(testo.left(corpo));
        segnati.affidabile = forma && cartella && controllata;
    }
    return segnati;
}

// Whether the file at f's path is still the one the compile wrote: a plain file (never a link), of
// the size and hash noted, of its time, or, when the kill came before its time was noted, written
// after its name was found free.
bool come_scritto(const FileDaRicostruire::FileNuovo& f)
{
    std::error_code errore;
    if (f.dimensione < 0 || f.impronta.isEmpty() || !nella_sua_cartella(f) || !fs::is_regular_file(fs::symlink_status(f.percorso, errore)))
        return false;
    const std::uintmax_t dimensione = fs::file_size(f.percorso, errore);
    if (errore || dimensione != static_cast<std::uintmax_t>(f.dimensione))
        return false;
    const std::int64_t ora = fs::last_write_time(f.percorso, errore).time_since_epoch().count();
    if (errore || (f.ora != 0 ? ora != f.ora : ora < f.libero - margine_orologio))
        return false;
    QFile file(nome(f.percorso));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(algoritmo_impronta);
    return hash.addData(&file) && hash.result().toHex() == f.impronta;
}

// Whether what stands under f's name of its own is what the compile wrote there: a plain file no longer than
// the bytes, written after the name was noted, made anew by the compile at a name only this note knows.
bool provvisorio_del_programma(const FileDaRicostruire::FileNuovo& f)
{
    std::error_code errore;
    if (f.provvisorio.empty() || !nella_sua_cartella(f) || !fs::is_regular_file(fs::symlink_status(f.provvisorio, errore)))
        return false;
    const std::uintmax_t dimensione = fs::file_size(f.provvisorio, errore);
    const std::int64_t ora = fs::last_write_time(f.provvisorio, errore).time_since_epoch().count();
    // A file written aside is noted before its size is known: its name of its own, made anew, is its mark.
    const bool misura = f.in_attesa() || (f.dimensione >= 0 && dimensione <= static_cast<std::uintmax_t>(f.dimensione));
    return !errore && misura && ora >= f.libero - margine_orologio;
}

void togli_provvisorio(const FileDaRicostruire::FileNuovo& f)
{
    std::error_code errore;
    if (provvisorio_del_programma(f))
        fs::remove(f.provvisorio, errore);
}

// Whether something of the program's may still stand for f once its removal was tried: its file at its name still as
// the compile wrote it (al_nome: when that is to go too), or what it wrote under the name of its own; or f's folder is
// not there (taken away, a drive not mounted, another folder at its path), where either may stand again once it is back.
bool resta(const FileDaRicostruire::FileNuovo& f, bool al_nome)
{
    if (!nella_sua_cartella(f))
        return !f.provvisorio.empty() || (al_nome && !f.impronta.isEmpty());
    return (al_nome && come_scritto(f)) || provvisorio_del_programma(f);
}

}  // namespace

std::filesystem::path FileDaRicostruire::nome_provvisorio(const std::filesystem::path& percorso)
{
    // A name no author gives a file, and no other run of the program: whatever a kill leaves there is the compile's.
    // Only the tail is taken, so that the path's own bytes stay as the system gave them.
    fs::path provvisorio = percorso;
    provvisorio += base::nome_provvisorio(QString()).toStdString();
    return provvisorio;
}

std::optional<FileDaRicostruire::CartellaScritta> FileDaRicostruire::cartella_di(const std::filesystem::path& percorso)
{
    struct stat s {};
    if (::stat(percorso.parent_path().c_str(), &s) != 0 || !S_ISDIR(s.st_mode))
        return std::nullopt;
    return CartellaScritta{static_cast<std::uint64_t>(s.st_dev), static_cast<std::uint64_t>(s.st_ino)};
}

FileDaRicostruire::FileDaRicostruire(std::filesystem::path file)
    : file_(std::move(file)), cartella_(intero(file_.parent_path()).string())
{
}

bool FileDaRicostruire::segna(const base::StatoLavoro& stato, const Nomi& liberi, const Nomi& a_parte, const Nomi& fuori)
{
    Segnati prima = segnati_;
    std::vector<fs::path> fuori_prima = fuori_;
    std::vector<Compilazione> correnti_prima = correnti_;
    const Compilazione compilazione{stato.idlinea, stato.treno_reale() ? stato.idtreno : 0, stato.prefisso_linea(), stato.treno};
    for (std::vector<Compilazione>* elenco : {&segnati_.compilazioni, &correnti_})
        if (std::find(elenco->begin(), elenco->end(), compilazione) == elenco->end())
            elenco->push_back(compilazione);
    segnati_.interrotta = true;
    const std::int64_t ora = adesso();
    for (const auto& [cartella, percorso] : liberi) {
        const fs::path p = intero(percorso);
        const bool noto = std::any_of(segnati_.nuovi.begin(), segnati_.nuovi.end(), [&](const FileNuovo& f) { return f.percorso == p; });
        if (!noto)
            segnati_.nuovi.push_back({cartella, p, ora, -1, {}, 0, {}, cartella_di(p).value_or(CartellaScritta{})});
    }
    // Each with its name of its own, noted here once for them all, before any is written: a kill leaves nothing
    // unnoted, and the compile adds no write of the note.
    for (const auto& [cartella, percorso] : a_parte) {
        const fs::path p = intero(percorso);
        if (std::any_of(segnati_.nuovi.begin(), segnati_.nuovi.end(), [&](const FileNuovo& f) { return f.percorso == p && f.in_attesa(); }))
            continue;
        FileNuovo f{cartella, p, ora};
        f.provvisorio = nome_provvisorio(p);
        f.scritta_in = cartella_di(p).value_or(CartellaScritta{});
        segnati_.nuovi.push_back(std::move(f));
    }
    for (const auto& voce : fuori)
        if (const fs::path p = intero(voce.second); std::find(fuori_.begin(), fuori_.end(), p) == fuori_.end())
            fuori_.push_back(p);
    if (scrivi())
        return true;
    // Not noted, the compile writes nothing of its own: what the note names stays as the note on disk names it.
    segnati_ = std::move(prima);
    fuori_ = std::move(fuori_prima);
    correnti_ = std::move(correnti_prima);
    return false;
}

std::optional<std::filesystem::path> FileDaRicostruire::prima_di_scrivere(const QString& percorso, const QByteArray& byte)
{
    if (segnati_.nuovi.empty())
        return std::nullopt;
    const fs::path p = intero(percorso.toStdString());
    const auto f = std::find_if(segnati_.nuovi.begin(), segnati_.nuovi.end(), [&](const FileNuovo& n) { return n.percorso == p; });
    if (f == segnati_.nuovi.end())
        return std::nullopt;
    f->dimensione = byte.size();
    f->impronta = impronta(byte);
    f->ora = 0;
    f->provvisorio = nome_provvisorio(p);
    scrivi();
    return f->provvisorio;
}

std::optional<bool> FileDaRicostruire::scritto(const QString& percorso)
{
    const fs::path p = intero(percorso.toStdString());
    const auto f = std::find_if(segnati_.nuovi.begin(), segnati_.nuovi.end(),
                                [&](const FileNuovo& n) { return n.percorso == p && !n.provvisorio.empty(); });
    if (f == segnati_.nuovi.end())
        return false;
    // Put at its name only while nothing stands there: a file that came there during the compile is none of
    // the program's, and the note no longer names it.
    std::error_code errore;
    bool al_posto = ::renameat2(AT_FDCWD, f->provvisorio.c_str(), AT_FDCWD, p.c_str(), RENAME_NOREPLACE) == 0;
    bool occupato = !al_posto && errno == EEXIST;
    // A file system that cannot rename so: the name is looked at just before.
    if (!al_posto && (errno == EINVAL || errno == ENOSYS)) {
        occupato = fs::exists(fs::symlink_status(p, errore));
        if (!occupato && !errore) {
            fs::rename(f->provvisorio, p, errore);
            al_posto = !errore;
        }
    }
    if (!al_posto) {
        fs::remove(f->provvisorio, errore);
        if (!occupato)
            return false;
        lascia_se_resta(*f);
        segnati_.nuovi.erase(f);
        scrivi();
        return std::nullopt;
    }
    f->provvisorio.clear();
    const auto ora = fs::last_write_time(p, errore);
    if (!errore)
        f->ora = ora.time_since_epoch().count();
    scrivi();
    return true;
}

std::optional<bool> FileDaRicostruire::scrivi_a_parte(const std::filesystem::path& percorso, const QByteArray& byte)
{
    const auto f = std::find_if(segnati_.nuovi.begin(), segnati_.nuovi.end(), [&](const FileNuovo& n) { return n.percorso == percorso && n.in_attesa(); });
    if (f == segnati_.nuovi.end())
        return std::nullopt;
    // The same compile's earlier bytes of it, at a name only it makes.
    std::error_code errore;
    fs::remove(f->provvisorio, errore);
    // Known here, not noted: the note's entry stands for whatever the compile writes under the name of its own.
    f->dimensione = byte.size();
    QFile file(nome(f->provvisorio));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        f->dimensione = -1;
        return false;
    }
    if (file.write(byte) != byte.size() || !file.flush()) {
        // Not whole (a full disk): it never goes to its name, and what of it could not be taken away stays noted.
        file.remove();
        f->dimensione = -1;
        lascia_se_resta(*f);
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> FileDaRicostruire::dove(const QString& percorso) const
{
    if (segnati_.nuovi.empty())
        return std::nullopt;
    const fs::path p = intero(percorso.toStdString());
    // Only one this compile has written: a file of its names it does not write is read at its name.
    const auto f = std::find_if(segnati_.nuovi.begin(), segnati_.nuovi.end(),
                                [&](const FileNuovo& n) { return n.percorso == p && n.in_attesa() && n.dimensione >= 0; });
    if (f == segnati_.nuovi.end())
        return std::nullopt;
    return f->provvisorio;
}

base::EsitoCompilazione FileDaRicostruire::metti_al_posto()
{
    base::EsitoCompilazione esito = base::EsitoCompilazione::ok();
    const std::vector<fs::path> fuori = std::exchange(fuori_, {});
    bool posati = false;
    bool scritto_prima = false;  // the compile wrote a file noted before this one
    for (const FileNuovo& f : segnati_.nuovi) {
        if (!f.in_attesa())
            continue;
        posati = true;
        const QString percorso = nome(f.percorso);
        if (f.dimensione < 0) {
            // Not written by this compile: its name keeps what it holds. The files are noted in the order the compile
            // writes them, so one after a file it wrote is one it did not come to: not written. One before is none of
            // this export's (the line file of a train's).
            if (scritto_prima)
                esito.non_scritti << percorso;
            continue;
        }
        scritto_prima = true;
        std::error_code errore;
        QString perche;
        // A built file made read-only while the compile ran is not touched, as the compile leaves one found so.
        if (f.cartella == Cartella::costruiti && scenario::file_sola_lettura(percorso))
            perche = QStringLiteral("Il file è di sola lettura: ") + percorso;
        // Whatever stands at the name goes, replaced whole: a link is replaced, never written through.
        else if (fs::rename(f.provvisorio, f.percorso, errore); errore)
            perche = QStringLiteral("Impossibile scrivere il file ") + percorso;
        if (perche.isEmpty()) {
            esito.scritti << percorso;
            continue;
        }
        fs::remove(f.provvisorio, errore);
        lascia_se_resta(f);
        esito.non_scritti << percorso;
        if (esito.messaggio.isEmpty())
            esito.messaggio = perche;
    }
    if (!posati)
        return esito;
    // Of a folder still not there the compile wrote nothing: its files, after those of the folder it writes first, are
    // files not written.
    std::error_code errore;
    for (const fs::path& p : fuori)
        if (!fs::is_directory(fs::status(p.parent_path(), errore)))
            esito.non_scritti << nome(p);
    if (!esito.non_scritti.isEmpty())
        esito.tipo = base::TipoEsitoCompilazione::uscita_non_scrivibile;
    // Named only beside files that are at their names: with none, the files are told not written as a whole.
    if (esito.scritti.isEmpty() || esito.non_scritti.isEmpty()) {
        esito.non_scritti.clear();
        esito.scritti.clear();
    }
    std::erase_if(segnati_.nuovi, [](const FileNuovo& f) { return f.in_attesa(); });
    scrivi();
    return esito;
}

void FileDaRicostruire::scarta()
{
    fuori_.clear();
    bool scartati = false;
    for (const FileNuovo& f : segnati_.nuovi) {
        if (!f.in_attesa())
            continue;
        std::error_code errore;
        fs::remove(f.provvisorio, errore);
        lascia_se_resta(f);
        scartati = true;
    }
    if (!scartati)
        return;
    std::erase_if(segnati_.nuovi, [](const FileNuovo& f) { return f.in_attesa(); });
    scrivi();
}

void FileDaRicostruire::lascia_se_resta(const FileNuovo& f)
{
    // Of it only what stands under its name of its own is the program's: its name holds what the author or the
    // database put there.
    FileNuovo lasciato{f.cartella, f.percorso, f.libero};
    lasciato.provvisorio = f.provvisorio;
    lasciato.scritta_in = f.scritta_in;
    const bool noto = std::any_of(lasciati_.begin(), lasciati_.end(), [&](const FileNuovo& l) { return l.provvisorio == f.provvisorio; });
    if (!noto && resta(lasciato, false))
        lasciati_.push_back(std::move(lasciato));
}

bool FileDaRicostruire::ha_lasciati(const Compilazione& c) const
{
    const base::FileCompilazione nomi = base::file_compilazione(c.prefisso, c.treno);
    return std::any_of(lasciati_.begin(), lasciati_.end(), [&](const FileNuovo& f) {
        const QString nome = QString::fromStdString(f.percorso.filename().string());
        return (f.cartella == Cartella::sorgenti ? nomi.sorgenti : nomi.costruiti).contains(nome);
    });
}

std::vector<FileDaRicostruire::Compilazione> FileDaRicostruire::togli_compilate_senza_lasciati()
{
    std::vector<Compilazione> ritrovate;
    std::erase_if(segnati_.compilate, [&](const Compilazione& c) {
        if (ha_lasciati(c))
            return false;
        ritrovate.push_back(c);
        return true;
    });
    return ritrovate;
}

std::vector<FileDaRicostruire::Compilazione> FileDaRicostruire::riprendi_ritrovate()
{
    const std::vector<Compilazione> ritrovate = togli_compilate_senza_lasciati();
    for (const Compilazione& c : ritrovate)
        if (std::find(segnati_.compilazioni.begin(), segnati_.compilazioni.end(), c) == segnati_.compilazioni.end())
            segnati_.compilazioni.push_back(c);
    return ritrovate;
}

std::vector<FileDaRicostruire::Compilazione> FileDaRicostruire::Segnati::di_ogni_file() const
{
    std::vector<Compilazione> tutte = compilazioni;
    tutte.insert(tutte.end(), compilate.begin(), compilate.end());
    return tutte;
}

void FileDaRicostruire::lascia(std::vector<FileNuovo> rimasti)
{
    lasciati_ = std::move(rimasti);
}

std::optional<bool> FileDaRicostruire::scrivi_nuovo(const QString& percorso, const QByteArray& byte)
{
    if (const std::optional<bool> a_parte = scrivi_a_parte(intero(percorso.toStdString()), byte))
        return a_parte;
    const std::optional<fs::path> provvisorio = prima_di_scrivere(percorso, byte);
    if (!provvisorio)
        return std::nullopt;
    {
        QFile file(nome(*provvisorio));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        if (file.write(byte) != byte.size() || !file.flush()) {
            file.remove();
            return false;
        }
    }
    // A name taken during the compile is written as any other of its files.
    return scritto(percorso);
}

void FileDaRicostruire::concludi()
{
    segnati_.nuovi.clear();
    fuori_.clear();
    correnti_.clear();
    riprendi_ritrovate();
    if (scritto_.isEmpty() && lasciati_.empty())
        return;
    segnati_.interrotta = false;
    scrivi();
}

void FileDaRicostruire::tieni_compilazioni()
{
    segnati_.nuovi.clear();
    fuori_.clear();
    correnti_.clear();
    scrivi();
}

bool FileDaRicostruire::scrivi()
{
    QByteArray testo = QByteArray(intestazione) + '\n';
    testo += "cartella " + codifica(QByteArray::fromStdString(cartella_)) + '\n';
    for (const auto& [parola, elenco] : {std::pair{"compilazione ", &segnati_.compilazioni}, std::pair{"compilata ", &segnati_.compilate}})
        for (const Compilazione& c : *elenco)
            testo += parola + QByteArray::number(static_cast<qlonglong>(c.idlinea)) + ' ' + QByteArray::number(static_cast<qlonglong>(c.idtreno))
                + ' ' + codifica(c.prefisso.toUtf8()) + ' ' + codifica(c.treno.toUtf8()) + '\n';
    if (!segnati_.interrotta)
        testo += QByteArray(parola_conclusa) + '\n';
    for (const std::vector<FileNuovo>* elenco : {&segnati_.nuovi, &lasciati_, &letti_})
        for (const FileNuovo& f : *elenco)
            testo += "file " + QByteArray(1, static_cast<char>(f.cartella)) + ' ' + QByteArray::number(static_cast<qlonglong>(f.libero)) + ' '
                + QByteArray::number(static_cast<qlonglong>(f.dimensione)) + ' ' + (f.impronta.isEmpty() ? QByteArray("-") : f.impronta)
                + ' ' + QByteArray::number(static_cast<qlonglong>(f.ora)) + ' ' + codifica(QByteArray::fromStdString(f.percorso.string()))
                + ' ' + (f.provvisorio.empty() ? QByteArray("-") : codifica(QByteArray::fromStdString(f.provvisorio.string()))) + ' '
                + testo_cartella(f.scritta_in) + '\n';
    testo += parola_controllo + impronta(testo) + '\n';
    if (testo == scritto_ || fermo_)
        return true;
    // Whatever else stands at the name (a link, a FIFO) is taken away, never written through.
    std::error_code errore;
    const auto tipo = fs::symlink_status(file_, errore);
    if (!errore && fs::exists(tipo) && !fs::is_regular_file(tipo))
        fs::remove(file_, errore);
    // Written whole or not at all: a kill while writing leaves the note before or after, never half. What it
    // leaves under the name of its own is a note of this program's, which the next start takes away.
    const fs::path provvisoria = base::nome_provvisorio(nome(file_)).toStdString();
    const int fd = ::open(provvisoria.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool scritta = true;
    for (qsizetype fatto = 0; scritta && fatto < testo.size();) {
        const ssize_t n = ::write(fd, testo.constData() + fatto, static_cast<std::size_t>(testo.size() - fatto));
        scritta = n > 0 || (n < 0 && errno == EINTR);
        fatto += std::max<ssize_t>(n, 0);
    }
    scritta = ::fsync(fd) == 0 && scritta;
    scritta = ::close(fd) == 0 && scritta;
    if (scritta)
        fs::rename(provvisoria, file_, errore);
    if (!scritta || errore) {
        fs::remove(provvisoria, errore);
        return false;
    }
    scritto_ = testo;
    return true;
}

void FileDaRicostruire::togli_copie_lasciate()
{
    std::error_code errore;
    const QString nota = QString::fromStdString(file_.filename().string());
    std::vector<fs::path> copie;
    for (fs::directory_iterator voce(file_.parent_path(), errore); !errore && voce != fs::directory_iterator(); voce.increment(errore))
        if (copia_della_nota(QString::fromStdString(voce->path().filename().string()), nota))
            copie.push_back(voce->path());
    for (const fs::path& copia : copie) {
        if (!fs::is_regular_file(fs::symlink_status(copia, errore)))
            continue;
        const base::FileLetto letto = base::leggi_file(copia);
        // Only a note as this program writes it, of this folder, its check passed: an author's file of such a name stays.
        if (letto.letto() && letto.byte.size() <= lunghezza_massima && analizza(letto.byte, cartella_).affidabile)
            fs::remove(copia, errore);
    }
}

std::vector<FileDaRicostruire::FileNuovo> FileDaRicostruire::ai_nomi_del_programma(const std::vector<FileNuovo>& file,
                                                                                 const std::vector<Compilazione>& compilazioni,
                                                                                 const QString& sorgenti, const QString& costruiti)
{
    // The paths as the compile has them noted: each folder as the program names it, whole, with the name joined to it.
    std::vector<std::pair<Cartella, fs::path>> del_programma;
    for (const Compilazione& c : compilazioni) {
        if (c.prefisso.isEmpty())
            continue;
        const base::FileCompilazione nomi = base::file_compilazione(c.prefisso, c.treno);
        for (const auto& [cartella, dove, elenco] : {std::tuple{Cartella::sorgenti, &sorgenti, nomi.sorgenti},
                                                      std::tuple{Cartella::costruiti, &costruiti, nomi.costruiti}})
            for (const QString& n : elenco)
                // A name that is not one file's of the folder (a prefix holding a separator) is no name of it.
                if (!n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char('\\')))
                    del_programma.emplace_back(cartella, intero((*dove + n).toStdString()));
    }
    std::vector<FileNuovo> tenuti;
    for (const FileNuovo& f : file) {
        const bool suo = std::any_of(del_programma.begin(), del_programma.end(),
                                     [&](const auto& p) { return p.first == f.cartella && p.second.native() == f.percorso.native(); });
        // An entry whose name of its own is none the program gives is none the program wrote.
        if (suo && (f.provvisorio.empty() || base::e_nome_provvisorio(nome(f.provvisorio), nome(f.percorso))))
            tenuti.push_back(f);
    }
    return tenuti;
}

void FileDaRicostruire::togli()
{
    if (fermo_)
        return;
    const std::vector<Compilazione> intere = std::exchange(correnti_, {});
    if (!letti_.empty()) {
        // The files of the note read at the start wait for its full check: every compile stays noted as it stands.
        segnati_.nuovi.clear();
        segnati_.interrotta = false;
        scrivi();
        return;
    }
    const auto tra = [](const std::vector<Compilazione>& elenco, const Compilazione& c) {
        return std::find(elenco.begin(), elenco.end(), c) != elenco.end();
    };
    // Only this result's compiles are whole now: any other noted stays, to be rebuilt by the next start. Of those whole
    // before, a folder back from elsewhere holds their names as they were (their files left there no longer noted):
    // those are compiled again by the next start too.
    std::vector<Compilazione> da_rifare;
    for (const Compilazione& c : segnati_.compilazioni)
        if (!tra(intere, c))
            da_rifare.push_back(c);
    for (const Compilazione& c : togli_compilate_senza_lasciati())
        if (!tra(intere, c) && !tra(da_rifare, c))
            da_rifare.push_back(c);
    // What the program could not take away stays noted, with the names of the compiles it has, for a later start; no
    // start compiles those again while their folder is elsewhere.
    for (const Compilazione& c : std::exchange(segnati_.compilazioni, da_rifare))
        if (tra(intere, c) && ha_lasciati(c) && !tra(segnati_.compilate, c))
            segnati_.compilate.push_back(c);
    if (!lasciati_.empty() || !segnati_.compilazioni.empty()) {
        segnati_.nuovi.clear();
        segnati_.interrotta = false;
        scrivi();
        return;
    }
    std::error_code errore;
    if (!scritto_.isEmpty() || fs::exists(fs::symlink_status(file_, errore)))
        fs::remove(file_, errore);
    scritto_.clear();
    segnati_ = {};
}

std::optional<FileDaRicostruire::Segnati> FileDaRicostruire::leggi()
{
    // Only a plain file is read: nothing else at the name (a FIFO) is opened, so nothing can block the start.
    std::error_code errore;
    if (!fs::is_regular_file(fs::symlink_status(file_, errore)))
        return std::nullopt;
    const base::FileLetto nota = base::leggi_file(file_);
    if (nota.stato == base::StatoFileLetto::mancante || nota.stato == base::StatoFileLetto::non_regolare)
        return std::nullopt;
    if (!nota.letto())
        return Segnati{};
    const QByteArray testo = nota.byte.left(lunghezza_massima);
    Segnati segnati = analizza(testo, cartella_);
    segnati_.compilazioni = segnati.compilazioni;
    segnati_.compilate = segnati.compilate;
    segnati_.interrotta = segnati.interrotta;
    scritto_ = testo;
    return segnati;
}

std::vector<FileDaRicostruire::FileNuovo> FileDaRicostruire::togli_come_scritti(const std::vector<FileNuovo>& file, bool dalla_nota)
{
    if (dalla_nota) {
        for (const FileNuovo& f : file) {
            std::error_code errore;
            const auto tipo = fs::symlink_status(f.percorso, errore);
            // Nor does a file in another folder at its folder's path, which the compile never wrote.
            if (errore || !fs::exists(tipo) || !nella_sua_cartella(f) || come_scritto(f))
                continue;
            // The one file the kill cut short while writing it is no sign of a note older than the files, nor
            // what stands at the name of one written aside, which was never the compile's.
            if ((f.dimensione >= 0 && f.ora == 0) || f.in_attesa())
                continue;
            return {};
        }
    }
    std::vector<FileNuovo> rimasti;
    for (const FileNuovo& f : file) {
        std::error_code errore;
        if (come_scritto(f))
            fs::remove(f.percorso, errore);
        togli_provvisorio(f);
        if (resta(f, true))
            rimasti.push_back(f);
    }
    return rimasti;
}

std::vector<FileDaRicostruire::FileNuovo> FileDaRicostruire::togli_provvisori(const std::vector<FileNuovo>& file)
{
    std::vector<FileNuovo> rimasti;
    for (const FileNuovo& f : file) {
        togli_provvisorio(f);
        if (resta(f, false))
            rimasti.push_back(f);
    }
    return rimasti;
}

}  // namespace app
