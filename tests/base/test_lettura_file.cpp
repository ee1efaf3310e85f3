// The reading of a file only when it is a plain one, never so that it waits.
#include "base/lettura_file.h"

#include "../supporto/fifo_prova.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

namespace fs = std::filesystem;

void scrivi(const fs::path& file, const char* testo)
{
    std::FILE* f = std::fopen(file.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fputs(testo, f);
    std::fclose(f);
}

}  // namespace

// What stands at the name tells what is read: a plain file (through a link too) whole or its first
// bytes, anything else nothing, and a FIFO without a wait.
TEST(LetturaFile, SiLeggeSoloUnFileRegolareESenzaAttendere)
{
    struct Caso {
        const char* nome;
        void (*metti)(const fs::path& file);
        base::StatoFileLetto atteso;
        QByteArray byte;
    };
    const Caso casi[] = {
        {"un file", [](const fs::path& f) { scrivi(f, "riga 1\r\nriga 2"); }, base::StatoFileLetto::letto, "riga 1\r\nriga 2"},
        {"un file vuoto", [](const fs::path& f) { scrivi(f, ""); }, base::StatoFileLetto::letto, ""},
        {"un collegamento a un file",
         [](const fs::path& f) {
             scrivi(f.parent_path() / "vero", "dentro");
             fs::create_symlink(f.parent_path() / "vero", f);
         },
         base::StatoFileLetto::letto, "dentro"},
        {"niente", [](const fs::path&) {}, base::StatoFileLetto::mancante, ""},
        {"un collegamento rotto", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "nessuno", f); },
         base::StatoFileLetto::mancante, ""},
        {"una cartella", [](const fs::path& f) { fs::create_directory(f); }, base::StatoFileLetto::non_regolare, ""},
        {"un dispositivo", [](const fs::path& f) { ::mknod(f.c_str(), S_IFCHR | 0666, makedev(1, 3)); },
         base::StatoFileLetto::non_regolare, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir cartella;
        const fs::path file = fs::path(cartella.path().toStdString()) / "file.txt";
        c.metti(file);
        // A device is made by root alone.
        std::error_code ec;
        if (c.atteso != base::StatoFileLetto::mancante && !fs::exists(fs::symlink_status(file, ec)))
            continue;
        const base::FileLetto letto = base::leggi_file(file);
        EXPECT_EQ(letto.stato, c.atteso);
        EXPECT_EQ(letto.byte, c.byte);
        EXPECT_EQ(base::file_regolare(file), c.atteso == base::StatoFileLetto::letto);
    }
    QTemporaryDir cartella;
    const fs::path file = fs::path(cartella.path().toStdString()) / "file.txt";
    scrivi(file, "SQLite format 3 e poi altro");
    EXPECT_EQ(base::leggi_file(QString::fromStdString(file.string()), 6).byte, QByteArray("SQLite"));
    const fs::path collegamento = fs::path(cartella.path().toStdString()) / "verso_fifo";
    {
        const prova::FifoSorvegliata fifo(fs::path(cartella.path().toStdString()) / "fifo");
        ASSERT_TRUE(fifo.creata());
        fs::create_symlink(fs::path(cartella.path().toStdString()) / "fifo", collegamento);
        for (const fs::path& nome : {fs::path(cartella.path().toStdString()) / "fifo", collegamento}) {
            EXPECT_EQ(base::leggi_file(nome).stato, base::StatoFileLetto::non_regolare);
            EXPECT_FALSE(base::file_regolare(nome));
            // Made when missing, never waited on otherwise.
            EXPECT_FALSE(base::crea_se_manca(nome));
        }
        EXPECT_FALSE(fifo.ha_atteso());
        EXPECT_TRUE(fifo.ancora_fifo());
    }
    // A missing file is made empty; an existing one is left as it is.
    const fs::path nuovo = fs::path(cartella.path().toStdString()) / "nuovo.txt";
    EXPECT_TRUE(base::crea_se_manca(nuovo));
    EXPECT_EQ(base::leggi_file(nuovo).stato, base::StatoFileLetto::letto);
    EXPECT_TRUE(base::crea_se_manca(file));
    EXPECT_EQ(base::leggi_file(file).byte, QByteArray("SQLite format 3 e poi altro"));
    // The program's own resources are read as such.
    EXPECT_EQ(base::leggi_file(QStringLiteral(":/nessuna/risorsa")).stato, base::StatoFileLetto::mancante);
}
