// A transaction cut short by a crash: a child process writes into a database until the engine has put pages of it in the file, and is killed there.
#pragma once

#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <system_error>

#include <sys/wait.h>
#include <unistd.h>

namespace prova {

// Runs the statement in one transaction in a child process with a cache of two pages, so that
// the engine writes changed pages into the file (their old content into the journal) before
// the end, and kills the child with SIGKILL before it commits, as a crash during a save does.
// True when the journal stands beside the file as the crash left it.
inline bool transazione_interrotta(const std::filesystem::path& file, const char* sql)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return false;
    const pid_t figlio = ::fork();
    if (figlio < 0)
        return false;
    if (figlio == 0) {
        ::close(tubo[0]);
        sqlite3* db = nullptr;
        char scritto = 0;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
            && sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK
            && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
            scritto = 1;
        // Held open, with its locks, until the kill.
        (void)!::write(tubo[1], &scritto, 1);
        for (;;)
            ::pause();
    }
    ::close(tubo[1]);
    char scritto = 0;
    const bool letto = ::read(tubo[0], &scritto, 1) == 1;
    ::close(tubo[0]);
    ::kill(figlio, SIGKILL);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    std::filesystem::path giornale = file;
    giornale += "-journal";
    std::error_code ec;
    const auto lunghezza = std::filesystem::file_size(giornale, ec);
    return letto && scritto == 1 && !ec && lunghezza > 0;
}

// Rows enough to overflow a cache of two pages many times over.
inline constexpr const char* molte_righe_oggetto =
    "INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1) "
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) SELECT 1, 118, i, 300 FROM n";

}  // namespace prova
