// The start-up's care of the program folder: a folder the program may not write, and a database that is missing or damaged where copies of it lie.
#pragma once

#include "base/esito.h"
#include "base/servizi.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace app {

// Whether the program may write a file or folder. A test answers in place of the system,
// which lets root (who runs the tests) write anywhere.
using ProvaScrittura = std::function<bool(const std::filesystem::path&)>;
bool scrivibile_dal_sistema(const std::filesystem::path& percorso);

// The first of the program folder, its database and the folders the export writes that
// cannot be written; none when all of them can.
std::optional<std::filesystem::path> primo_non_scrivibile(const std::filesystem::path& cartella, const ProvaScrittura& scrivibile);
// What the author is told, once, when the program opens a folder it cannot write.
QString avviso_sola_lettura(const std::filesystem::path& non_scrivibile);

// The copy that can stand in for the database: of the checkpoint DATABASE.bak and the safety
// copy, each only when it is a plain file that passes the full integrity check, the one written
// last (DATABASE.bak when both were written at once); the other, when it is whole too; and whether
// a DATABASE.bak passed over holds something (damaged, not empty).
struct CopiaRipristinabile {
    std::optional<std::filesystem::path> copia;
    std::optional<std::filesystem::path> altra;
    bool punto_danneggiato = false;
};
CopiaRipristinabile copia_ripristinabile(const std::filesystem::path& cartella);

// The file a run that found the database's file replaced or removed wrote the database it held to, as the mark beside
// the database names it in the one line the program writes: the dated file, or the file of a name of its own that the
// write goes through first, which a kill during the write leaves cut short. None when the mark is not as the program
// writes it.
struct LavoroDellaSessione {
    std::filesystem::path file;
    bool incompleto = false;  // the name of the write under way: a kill left it
    bool presente = false;    // a plain file is there
    QByteArray segno;         // the mark's bytes as read: only a mark that still holds them is taken away
};
std::optional<LavoroDellaSessione> lavoro_segnato(const std::filesystem::path& database);
// What a box of the start says of that file, where it is there.
QString frase_del_lavoro(const LavoroDellaSessione& lavoro);

// A transaction cut short (a crash during a save) is rolled back first, where the folder may
// be written: only a file that then still fails the check is damaged. A database missing (or
// empty) in a folder that has been used, or damaged, is not replaced by an empty one: the
// author is asked whether to restore it from a copy, and a damaged file is kept aside with its
// journal, never deleted; so is a damaged DATABASE.bak that the safety copy stands in for,
// which the next checkpoint would overwrite. Ok when the start-up may go on to the opening (a
// fresh folder gets the empty schema there); otherwise the start-up ends, with the message to
// show (empty when the author chose to end and has been told already).
// A database whose tables are whole but whose indexes are not has its indexes rebuilt from the
// tables and is opened, the author told so in one line; when a whole copy holds other rows, the
// author is offered it, as the damage may have changed values too, and the copy is kept whatever
// the answer; one that is damaged when no copy is whole
// either is opened read-only, so that the author can still see the work (the answer is then
// sola_lettura, and the author has been told why).
// Every box of it names the file the work of a run that found the database's file replaced went to, when the mark
// names one (lavoro), and then says so in lavoro_detto: a copy restored may be older than that work.
enum class AperturaDopoRecupero : std::uint8_t { normale, sola_lettura };
base::Risultato<AperturaDopoRecupero> recupera_archivio(const std::filesystem::path& cartella, bool sola_lettura,
                                                        base::ServizioDialoghi& dialoghi,
                                                        const std::optional<LavoroDellaSessione>& lavoro, bool& lavoro_detto);


}  // namespace app
