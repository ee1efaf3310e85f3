// The rebuild note as a start reads it after a kill: only a note this program wrote beside this
// database, as it wrote it, removes a file, and only one still as the compile wrote it.
#include "app/file_da_ricostruire.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Nota = app::FileDaRicostruire;

void scrivi(const fs::path& percorso, const QByteArray& byte)
{
    QFile f(QString::fromStdString(percorso.string()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(byte), byte.size());
}

QByteArray leggi(const fs::path& percorso)
{
    QFile f(QString::fromStdString(percorso.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How the kill found the second file.
enum class Secondo : std::uint8_t {
    scritto,       // written, its time noted
    senza_ora,     // at its name, its time not yet noted
    non_al_posto,  // written whole under the name of its own, not yet at its name
    a_meta,        // cut short while written under the name of its own
};

// A program folder whose compile of a renamed line is killed as it makes two built files where there
// were none: the note as the kill leaves it.
struct Banco {
    QTemporaryDir radice;
    fs::path programma = fs::path(radice.path().toStdString()) / "programma";
    fs::path nota = programma / "scenario_da_ricostruire.txt";
    fs::path primo = programma / "Scenari" / "Siena_Firenze_2345.si3";
    fs::path secondo = programma / "Scenari" / "Siena_Firenze_2345.da3";
    QByteArray contenuto = QByteArray(5000, 'x') + "fine";

    // The renamed line and its train, as the working state names them for the compile.
    static base::StatoLavoro rinominata()
    {
        base::StatoLavoro stato;
        stato.idlinea = 1;
        stato.da = QStringLiteral("Siena");
        stato.a = QStringLiteral("Firenze");
        stato.idtreno = 1;
        stato.treno = QStringLiteral("2345");
        return stato;
    }
    // The compile of the renamed line, killed as come says.
    void uccidi(Secondo come)
    {
        fs::create_directories(programma / "Scenari");
        Nota segnata(nota);
        segnata.segna(rinominata(), {{Nota::Cartella::costruiti, primo}, {Nota::Cartella::costruiti, secondo}});
        ASSERT_EQ(segnata.scrivi_nuovo(QString::fromStdString(primo.string()), contenuto), std::optional<bool>(true));
        if (come == Secondo::scritto) {
            ASSERT_EQ(segnata.scrivi_nuovo(QString::fromStdString(secondo.string()), contenuto), std::optional<bool>(true));
            return;
        }
        const std::optional<fs::path> provvisorio = segnata.prima_di_scrivere(QString::fromStdString(secondo.string()), contenuto);
        ASSERT_TRUE(provvisorio);
        scrivi(*provvisorio, come == Secondo::a_meta ? contenuto.left(100) : contenuto);
        if (come == Secondo::senza_ora)
            fs::rename(*provvisorio, secondo);
    }

    // Whatever stands beside the built files under a name of the compile's own.
    QStringList provvisori() const
    {
        QStringList nomi;
        for (const auto& voce : fs::directory_iterator(programma / "Scenari"))
            if (voce.path().extension() == ".scrittura")
                nomi << QString::fromStdString(voce.path().filename().string());
        return nomi;
    }

    // What the start removes by the note read at fs path letta.
    std::optional<Nota::Segnati> avvio(const fs::path& letta)
    {
        Nota nota_letta(letta);
        auto segnati = nota_letta.leggi();
        if (segnati && segnati->affidabile)
            Nota::togli_come_scritti(segnati->nuovi, true);
        return segnati;
    }
};

TEST(FileDaRicostruire, SoloUnaNotaFidataTogliFileAncoraComeScritti)
{
    struct Caso {
        const char* nome;
        Secondo secondo;
        void (*guasta)(Banco& b);  // after the kill, before the start; may give the note's path to read
        bool affidabile;
        bool resta_primo;
        bool resta_secondo;
    };
    const Caso casi[] = {
        {"la nota come la scrive il programma", Secondo::scritto, nullptr, true, false, false},
        {"il secondo file scritto, la sua ora no", Secondo::senza_ora, nullptr, true, false, false},
        {"il secondo file scritto sotto il suo nome, non al suo posto", Secondo::non_al_posto, nullptr, true, false, false},
        {"il secondo file interrotto a metà", Secondo::a_meta, nullptr, true, false, false},
        {"la nota scritta a mano",
         Secondo::scritto,
         [](Banco& b) {
             QByteArray testo = leggi(b.nota);
             testo.replace("Siena", "Sieno");
             scrivi(b.nota, testo);
         },
         false, true, true},
        {"la nota della forma di prima", Secondo::scritto,
         [](Banco& b) { scrivi(b.nota, "1 1\nc Siena_Firenze_2345.si3\nc Siena_Firenze_2345.da3\n"); }, false, true, true},
        {"un file riscritto dopo la nota: la nota è più vecchia dei file",
         Secondo::scritto,
         [](Banco& b) { scrivi(b.secondo, QByteArray(b.contenuto.size(), 'y')); },
         true, true, true},
        {"altri byte della stessa lunghezza e della stessa ora",
         Secondo::scritto,
         [](Banco& b) {
             const auto ora = fs::last_write_time(b.secondo);
             scrivi(b.secondo, QByteArray(b.contenuto.size(), 'y'));
             fs::last_write_time(b.secondo, ora);
         },
         true, true, true},
        {"un collegamento al posto di un file",
         Secondo::scritto,
         [](Banco& b) {
             fs::remove(b.primo);
             scrivi(b.programma / "suo.si3", b.contenuto);
             fs::create_symlink(b.programma / "suo.si3", b.primo);
         },
         true, true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        ASSERT_NO_FATAL_FAILURE(b.uccidi(c.secondo));
        if (c.guasta)
            c.guasta(b);
        const auto segnati = b.avvio(b.nota);
        ASSERT_TRUE(segnati);
        EXPECT_EQ(segnati->affidabile, c.affidabile);
        EXPECT_EQ(fs::exists(fs::symlink_status(b.primo)), c.resta_primo);
        EXPECT_EQ(fs::exists(fs::symlink_status(b.secondo)), c.resta_secondo);
        EXPECT_EQ(b.provvisori(), QStringList{});
        if (c.resta_primo) {
            EXPECT_FALSE(leggi(b.primo).isEmpty());
        }
    }
}

// A note copied beside another program folder names its compiles for the rebuild there, and no file.
TEST(FileDaRicostruire, UnaNotaDiUnAltraCartellaNonTogliNulla)
{
    Banco b;
    ASSERT_NO_FATAL_FAILURE(b.uccidi(Secondo::scritto));
    const fs::path altra = fs::path(b.radice.path().toStdString()) / "altro programma";
    fs::create_directories(altra);
    fs::copy_file(b.nota, altra / "scenario_da_ricostruire.txt");
    const auto segnati = b.avvio(altra / "scenario_da_ricostruire.txt");
    ASSERT_TRUE(segnati);
    EXPECT_FALSE(segnati->affidabile);
    ASSERT_EQ(segnati->compilazioni.size(), 1u);
    EXPECT_EQ(segnati->compilazioni[0].prefisso, QStringLiteral("Siena_Firenze"));
    EXPECT_TRUE(fs::exists(b.primo));
    EXPECT_TRUE(fs::exists(b.secondo));
}

// An author's file put during the compile at a name found free before it is never written over by the program's
// own write, nor noted as the compile's: it stays as the author wrote it, whatever the cleanup then removes.
TEST(FileDaRicostruire, UnFileVenutoDuranteLaCompilazioneNonEDelProgramma)
{
    Banco b;
    fs::create_directories(b.programma / "Scenari");
    Nota segnata(b.nota);
    segnata.segna(b.rinominata(), {{Nota::Cartella::costruiti, b.primo}});
    const std::optional<fs::path> provvisorio = segnata.prima_di_scrivere(QString::fromStdString(b.primo.string()), b.contenuto);
    ASSERT_TRUE(provvisorio);
    scrivi(*provvisorio, b.contenuto);
    const QByteArray suo = "il file dell'autore";
    scrivi(b.primo, suo);
    EXPECT_EQ(segnata.scritto(QString::fromStdString(b.primo.string())), std::nullopt);
    EXPECT_EQ(leggi(b.primo), suo);
    EXPECT_TRUE(segnata.nuovi().empty());
    EXPECT_EQ(b.provvisori(), QStringList{});
    // Neither the run's cleanup nor the next start's, by the note as it now stands, removes it.
    Nota::togli_come_scritti(segnata.nuovi(), false);
    const auto segnati = b.avvio(b.nota);
    ASSERT_TRUE(segnati && segnati->affidabile);
    EXPECT_TRUE(segnati->nuovi.empty());
    EXPECT_EQ(leggi(b.primo), suo);
}

}  // namespace

namespace {

// A change held open writes its files aside: its name keeps the author's bytes while it waits, and after, unless the
// change is stored; a kill leaves under the name of its own only what the next start's note removes.
TEST(FileDaRicostruire, UnFileMessoDaParteVaAlSuoNomeSoloSeLaModificaESalvata)
{
    enum class Fine : std::uint8_t { salvata, rifiutata, uccisa };
    const struct {
        const char* nome;
        Fine fine;
        bool dell_autore;  // the author's bytes still at the name
    } casi[] = {
        {"salvata", Fine::salvata, false},
        {"rifiutata", Fine::rifiutata, true},
        {"uccisa prima del salvataggio", Fine::uccisa, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        fs::create_directories(b.programma / "Scenari");
        scrivi(b.primo, "dell'autore");
        {
            Nota segnata(b.nota);
            segnata.segna(Banco::rinominata(), {}, {{Nota::Cartella::costruiti, b.primo}});
            const QString nome = QString::fromStdString(b.primo.string());
            ASSERT_EQ(segnata.scrivi_nuovo(nome, b.contenuto), std::optional<bool>(true));
            const std::optional<fs::path> dove = segnata.dove(nome);
            ASSERT_TRUE(dove);
            EXPECT_EQ(leggi(*dove), b.contenuto);
            EXPECT_EQ(leggi(b.primo), QByteArray("dell'autore"));
            if (c.fine == Fine::salvata) {
                EXPECT_TRUE(segnata.metti_al_posto().riuscito());
            } else if (c.fine == Fine::rifiutata) {
                segnata.scarta();
            }
            if (c.fine != Fine::uccisa) {
                EXPECT_FALSE(segnata.dove(nome));  // the compile reads it at its name again
            }
        }
        if (c.fine == Fine::uccisa) {
            EXPECT_EQ(b.provvisori().size(), 1);
            Nota letta(b.nota);
            const auto segnati = letta.leggi();
            ASSERT_TRUE(segnati && segnati->affidabile);
            Nota::togli_come_scritti(segnati->nuovi, true);
        }
        EXPECT_EQ(leggi(b.primo), c.dell_autore ? QByteArray("dell'autore") : b.contenuto);
        EXPECT_EQ(b.provvisori(), QStringList{});
    }
}

}  // namespace
