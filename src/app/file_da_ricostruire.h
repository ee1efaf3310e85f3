// The scenario files a compile is writing, named beside the database until they agree with it again.
//
// A compile writes the source and built files of a change that the database still holds open; a
// kill before that change is committed, or before its refusal has rebuilt the files, leaves files
// that no row of the database backs. The note is written before every compile, and each compile leaves
// it once its own files are known to agree with the database (another's whose files could not be written
// stays), so that the next start finds what is left and rebuilds it; with nothing left the note goes.
// It names each compile's line and train by id and by name, since a rollback may take back either.
// It also names the files the compile makes where there was none, each by its whole path, with the
// size and hash of what it is to hold noted before it is written and its time once it is: only such a
// file, still as the compile wrote it, may be removed when its name is not the database's. Such a file
// is written under a name of its own beside it, noted first, and only then put at its name, so that a
// kill never leaves one cut short where the author could not tell it from a file of theirs. Those
// entries leave the note once the compile's result is dealt with.
// The files of a change the database holds open are all written under a name of their own beside
// theirs, noted first, and put at their names only once the change is stored: whatever stands at a name
// the database does not hold keeps every byte through a refusal or a kill, and the compile reads the
// change's own sources from where they wait. The start's rebuild writes its files so as well, and puts
// them at their names once compiled: a file it cannot write whole leaves its name as it was.
// A file of the program's that could not be taken away (its folder away, or one that may not be written)
// stays noted, with the compiles whose names it has, until a later cleanup finds it gone or takes it away;
// a compile once put in place whole stays only for those names, and no start rebuilds it until that folder is back.
#pragma once

#include "base/esito.h"
#include "base/esito_compilazione.h"
#include "base/stato_lavoro.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace app {

class FileDaRicostruire {
public:
    explicit FileDaRicostruire(std::filesystem::path file);

    // The folder of a file a compile makes: the source folder or the built files' one.
    enum class Cartella : char {
        sorgenti = 's',   // the scenario source files
        costruiti = 'c',  // the destination folder of the built files
    };
    // The folder a file was written in, told apart from any other at its path (one made anew at the name, another
    // mounted or put there): its device and inode. Zero in a note of the earlier form, which did not tell it.
    struct CartellaScritta {
        std::uint64_t dispositivo = 0;
        std::uint64_t inode = 0;
        bool nota() const { return dispositivo != 0 || inode != 0; }
        bool operator==(const CartellaScritta&) const = default;
    };
    // The folder that stands at the path of the file's folder now; nothing when none does (missing, a file there).
    static std::optional<CartellaScritta> cartella_di(const std::filesystem::path& percorso);
    // A file a compile makes where there was none. Times are those of the files' own clock.
    struct FileNuovo {
        Cartella cartella = Cartella::sorgenti;
        std::filesystem::path percorso;  // whole, its folder included
        std::int64_t libero = 0;         // when its name was found free, before the compile
        std::int64_t dimensione = -1;    // of what the compile writes there; -1 before it begins to
        QByteArray impronta;             // the hash of those bytes
        std::int64_t ora = 0;            // its modification time once written; 0 until then
        std::filesystem::path provvisorio;  // the name of its own it is being written under, beside it
        CartellaScritta scritta_in;          // its folder, when it was noted
        // Written aside for a change not yet stored, noted with no hash (and no size: noted before it is
        // written): what stands at its name is never the compile's, and only what stands under its name of
        // its own may go.
        bool in_attesa() const { return impronta.isEmpty() && !provvisorio.empty(); }
    };
    // One compile's line and train: by id, and by the names that make its files' names.
    struct Compilazione {
        std::int64_t idlinea = 0;
        std::int64_t idtreno = 0;  // 0: no real train
        QString prefisso;          // empty in a note of the older form, which had only the ids
        QString treno;
        bool operator==(const Compilazione&) const = default;
    };

    // Before a compile of the line and train the state names; liberi are the files of its names that
    // are not there yet, a_parte those to be written aside until the change is stored (in place of liberi);
    // fuori those of a folder that is not there, which the compile cannot write: never noted, only named among the
    // files not written when others are put at their names.
    // False when the note could not be written (its disk full): nothing of it is then noted, and the compile is to write
    // nothing at its names nor beside them, where a kill would leave what no start knows for the program's.
    using Nomi = std::vector<std::pair<Cartella, std::filesystem::path>>;
    bool segna(const base::StatoLavoro& stato, const Nomi& liberi, const Nomi& a_parte = {}, const Nomi& fuori = {});
    // The compile's write of a file noted free: the size and hash of its bytes noted, the bytes written
    // under a name of its own beside it (made anew, never over anything), then put at the file's name and
    // its time noted. A file to be written aside is noted and written under a name of its own, and waits
    // there. Nothing for a file the note does not name, or whose name a file took meanwhile, which is
    // written as any other; false when it could not be written.
    std::optional<bool> scrivi_nuovo(const QString& percorso, const QByteArray& byte);
    // Its two halves, around the write of the bytes: the name of its own to write them under, nothing
    // for a file the note does not name; then whether they are now at the file's name, nothing when a file
    // came to that name meanwhile (it stays, no longer noted, and the bytes under the name of their own go).
    std::optional<std::filesystem::path> prima_di_scrivere(const QString& percorso, const QByteArray& byte);
    std::optional<bool> scritto(const QString& percorso);
    // Where the bytes of a file written aside stand; nothing for any other file, read at its name.
    std::optional<std::filesystem::path> dove(const QString& percorso) const;
    // The change stored: each file written aside is put at its name, whatever stood there; the first that
    // could not be is the error (its bytes gone: the next start writes it from the database). When others are at
    // their names, the result names every file of the compile's that is not (not put there, or not come to).
    base::EsitoCompilazione metti_al_posto();
    // The change taken back: the files written aside go, and their names keep what they hold.
    void scarta();
    // What the program left of its files that is still there once their removal was tried: noted until it is gone.
    // metti_al_posto and scarta add to it what they could not take away; lascia sets it from a cleanup's remains.
    void lascia(std::vector<FileNuovo> rimasti);
    const std::vector<FileNuovo>& lasciati() const { return lasciati_; }
    // The name of its own a file of the compile is written under beside its name, made anew at each call.
    static std::filesystem::path nome_provvisorio(const std::filesystem::path& percorso);
    // The compile's result has been dealt with, and the files still do not agree with the database (they
    // could not be written, or the database does not compile): a start that finds the note then knows
    // that no kill cut a compile short. The files made are dealt with as well: the note keeps only those left.
    void concludi();
    // The files of the compiles noted since the last result agree with the database: those compiles leave the note,
    // and any other still to be rebuilt stays (a compile that could not write its files, or one whose folder came back),
    // as concludi leaves it. The note goes when nothing is left but for files left, which it keeps with the names of their
    // compiles, none of them to be rebuilt.
    void togli();
    // The start's rebuild compiles every compile noted: its result is theirs all.
    void ricostruisci_tutte() { correnti_ = segnati_.compilazioni; }
    // The compiles put in place whole whose files left are no longer noted (their folder is back, what stood there taken
    // away or gone): that folder's names hold what they held before, and these compiles are to be rebuilt again. They are
    // noted so, and returned.
    std::vector<Compilazione> riprendi_ritrovate();
    // The compile's result has been dealt with, but the database it read has not yet passed the start's full check:
    // the note keeps its compiles, for the rebuild once the check has passed (or the next start's), and the files
    // made are dealt with.
    void tieni_compilazioni();
    // The files a note read at the start names, kept in the note as they are until the start's full check has passed
    // (nothing is removed on the word of a database not yet checked); prendi_letti gives them back for the cleanup.
    void tieni_letti(std::vector<FileNuovo> letti) { letti_ = std::move(letti); }
    std::vector<FileNuovo> prendi_letti() { return std::exchange(letti_, {}); }
    // From now on the note is neither written nor taken away: as it stands, it is the next start's.
    void ferma() { fermo_ = true; }

    struct Segnati {
        std::vector<Compilazione> compilazioni;
        // Compiles already put in place whole, never rebuilt: noted only for the names of the program's files left in a
        // folder that is not there, which a cleanup acts on only as names of a noted compile.
        std::vector<Compilazione> compilate;
        // Those and the compiles to rebuild: every compile whose names the noted files may have.
        std::vector<Compilazione> di_ogni_file() const;
        bool interrotta = true;  // a compile was cut short; false: the run went on after its result
        // The note is as this program wrote it beside this database (its form, its check, its folder):
        // only then may its files be removed.
        bool affidabile = false;
        std::vector<FileNuovo> nuovi;
    };
    // Nothing when there is no note; a note that cannot be read has no compile. Its compiles become this
    // note's own, so that a note left for the next start still asks for their rebuild; its files do not.
    std::optional<Segnati> leggi();

    // The note is written whole under a name of its own beside it, then put at its name: what kills left of those
    // writes is taken away, each copy beside it under a name the program writes it under that is a whole note of
    // this program's for this folder. Anything else of such a name is left as it is.
    void togli_copie_lasciate();

    // Of the files, those whose path is, exactly, one the program writes now for one of the compiles: a name it builds
    // from the compile's prefix and train in the folder it names for it (sorgenti, or costruiti, the destination folder in
    // effect), as those folders are named, never reached through "..". An entry whose name of its own noted beside it is
    // none the program gives is left out too. Whatever a note names, the cleanup acts on no other file.
    static std::vector<FileNuovo> ai_nomi_del_programma(const std::vector<FileNuovo>& file, const std::vector<Compilazione>& compilazioni,
                                                        const QString& sorgenti, const QString& costruiti);

    const std::vector<FileNuovo>& nuovi() const { return segnati_.nuovi; }
    const std::vector<Compilazione>& compilazioni() const { return segnati_.compilazioni; }
    std::vector<Compilazione> compilazioni_di_ogni_file() const { return segnati_.di_ogni_file(); }
    const std::filesystem::path& file() const { return file_; }

    // Removes those of the files that still stand as the compile wrote them: a plain file at that very
    // path, of the size, time and hash noted (one the kill left without its time: written after its name
    // was found free), and what a kill left under the name of its own. From a note read at the start
    // (dalla_nota), nothing at all is removed when any other of them has changed since it was written:
    // the note is then older than the files. Both return those whose file may still stand (not removed, or in a
    // folder that is not there), to stay noted.
    static std::vector<FileNuovo> togli_come_scritti(const std::vector<FileNuovo>& file, bool dalla_nota);
    // Only what a kill left under their names of their own: for files at names the database holds.
    static std::vector<FileNuovo> togli_provvisori(const std::vector<FileNuovo>& file);

private:
    // Whether the note on disk now says what this one does (false: it could not be written); frozen, it says nothing new.
    bool scrivi();
    // Whether a file left has one of the compile's names.
    bool ha_lasciati(const Compilazione& c) const;
    // The compiles put in place whole whose names no file left has any longer, taken out of them.
    std::vector<Compilazione> togli_compilate_senza_lasciati();
    // What stands under f's name of its own, once its removal was tried, noted when it may still be there.
    void lascia_se_resta(const FileNuovo& f);
    // The write of a file of the compile's names written aside; nothing for any other.
    std::optional<bool> scrivi_a_parte(const std::filesystem::path& percorso, const QByteArray& byte);

    std::filesystem::path file_;
    std::string cartella_;  // the program folder's whole path, as the note names it
    Segnati segnati_;
    std::vector<Compilazione> correnti_;  // the compiles noted since the last result was dealt with: that result's own
    std::vector<FileNuovo> lasciati_;  // noted after segnati_.nuovi, and never taken for a compile's own
    std::vector<FileNuovo> letti_;     // a trusted note's files read at the start, noted last until its cleanup
    std::vector<std::filesystem::path> fuori_;  // until the change's files are put in place or taken back
    QByteArray scritto_;  // what the note holds now: the same text is not written a second time
    bool fermo_ = false;  // the program refuses changes: the note on disk is left to the next start
};

}  // namespace app
