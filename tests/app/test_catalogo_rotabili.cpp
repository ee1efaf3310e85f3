// The rolling-stock catalogue reader: the integrity value, the sections, the record lines and the shipped file.
#include "db/catalogo_rotabili.h"

#include "servizi_prova.h"

#include <gtest/gtest.h>

namespace {

const QString errore_controllo = QStringLiteral("22378:  errore nel file treno.dat");

QByteArray catalogo_piccolo(const QByteArray& dopo_642 = QByteArrayLiteral("(Ale+Sp)\r\n\r\ntaf\r\n(Ale+R+R+Ale)\r\n"))
{
    return db::timbra_catalogo(QByteArrayLiteral("preambolo\r\n[Mezzi di TRAZIONE]\r\nE.464,72,80,\t15.75,160,\tB,100,\tD,\tm\r\n\r\n"
                                                 "[ROTABILI]\r\n   \r\ncarro x,20,18,\t12.5,100,\tA,55,\tC,\tcarro\r\n[642]\r\n")
                               + dopo_642);
}

TEST(CatalogoRotabili, IlFileDistribuitoSuperaIlControlloEHaTutteLeSezioni)
{
    QFile file(prova::cartella_dati() + QStringLiteral("/help/treno.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto catalogo = db::interpreta_catalogo(file.readAll());
    ASSERT_TRUE(catalogo) << catalogo.messaggio().toStdString();
    EXPECT_GE(catalogo->mezzi_trazione.size(), 5u);
    EXPECT_GE(catalogo->rimorchiati.size(), 5u);
    EXPECT_FALSE(catalogo->composizioni_642.isEmpty());
    EXPECT_FALSE(catalogo->composizioni_taf.isEmpty());
    for (const db::RigaCatalogo& riga : catalogo->rimorchiati) {
        EXPECT_FALSE(riga.nome.isEmpty());
        EXPECT_FALSE(riga.vettura_carro.isEmpty()) << riga.nome.toStdString();
    }
}

TEST(CatalogoRotabili, SezioniRiconosciuteSenzaRiguardoAlleMaiuscole)
{
    auto catalogo = db::interpreta_catalogo(catalogo_piccolo());
    ASSERT_TRUE(catalogo) << catalogo.messaggio().toStdString();
    ASSERT_EQ(catalogo->mezzi_trazione.size(), 1u);  // the empty traction line is skipped
    EXPECT_EQ(catalogo->mezzi_trazione[0].nome, QStringLiteral("E.464"));
    EXPECT_EQ(catalogo->mezzi_trazione[0].lunghezza, QStringLiteral("15.75"));
    ASSERT_EQ(catalogo->rimorchiati.size(), 1u);      // the towed line of blanks is skipped
    EXPECT_EQ(catalogo->rimorchiati[0].vettura_carro, QStringLiteral("carro"));
    EXPECT_EQ(catalogo->composizioni_642, QStringList({QStringLiteral("(Ale+Sp)"), QString()}));  // blank entries kept
    EXPECT_EQ(catalogo->composizioni_taf, QStringList({QStringLiteral("(Ale+R+R+Ale)")}));
}

TEST(CatalogoRotabili, IntestazioneTafConTafOppure506Oppure426)
{
    for (const char* intestazione : {"Taf\r\n", "elettrotreno 506\r\n", "ALe 426\r\n"}) {
        auto catalogo = db::interpreta_catalogo(catalogo_piccolo(QByteArrayLiteral("(Ale+Sp)\r\n") + intestazione + "(Sp+Ale)\r\n"));
        ASSERT_TRUE(catalogo) << intestazione;
        EXPECT_EQ(catalogo->composizioni_642, QStringList({QStringLiteral("(Ale+Sp)")})) << intestazione;
        EXPECT_EQ(catalogo->composizioni_taf, QStringList({QStringLiteral("(Sp+Ale)")})) << intestazione;
    }
}

TEST(CatalogoRotabili, IlTotaleDipendeSoloDallaSommaDiOgniRiga)
{
    EXPECT_EQ(db::totale_controllo("ab\r\ncd\r\n"), db::totale_controllo("cd\r\nba\r\n"));
    EXPECT_NE(db::totale_controllo("ab\r\ncd\r\n"), db::totale_controllo("ab\r\nce\r\n"));
    // Text after the check value never counts.
    QByteArray con_coda = catalogo_piccolo();
    con_coda += "qualunque cosa\r\n";
    EXPECT_TRUE(db::interpreta_catalogo(con_coda));
}

TEST(CatalogoRotabili, UnFileAlteratoONonTimbratoVieneRifiutato)
{
    QByteArray alterato = catalogo_piccolo();
    alterato.replace("E.464,72", "E.464,73");
    QByteArray senza_controllo = catalogo_piccolo();
    senza_controllo.truncate(senza_controllo.indexOf("[controllo]"));
    QByteArray valore_corto = catalogo_piccolo();
    valore_corto.chop(4);
    for (const QByteArray& contenuto : {alterato, senza_controllo, valore_corto}) {
        auto catalogo = db::interpreta_catalogo(contenuto);
        ASSERT_FALSE(catalogo);
        EXPECT_EQ(catalogo.messaggio(), errore_controllo);
    }
}

TEST(CatalogoRotabili, SezioneMancanteDaUnMessaggioChiaro)
{
    auto catalogo = db::interpreta_catalogo(db::timbra_catalogo("trazione\r\nE.464,72\r\n"));
    ASSERT_FALSE(catalogo);
    EXPECT_TRUE(catalogo.messaggio().contains(QStringLiteral("[rotabili]")));
}

TEST(CatalogoRotabili, FileMancante)
{
    prova::CartellaProgramma programma;
    auto catalogo = db::leggi_catalogo(programma.percorso());
    ASSERT_FALSE(catalogo);
    EXPECT_TRUE(catalogo.messaggio().contains(QStringLiteral("non è stato trovato")));
}

TEST(CatalogoRotabili, DivisioneDiUnaRiga)
{
    struct Caso {
        const char* riga;
        const char* nome;
        const char* lunghezza;
        const char* vettura_carro;
    };
    const Caso casi[] = {
        {"a,1,2,\t3.5,4,\tB,5,\tD,\tvettura", "a", "3.5", "vettura"},  // the tabs of the catalogue go
        {"  nome con spazi  , 1", "nome con spazi", "", ""},            // fewer fields: the rest empty
        {"senza virgole", "senza virgole", "", ""},
        {"a,1,2,3,4,5,6,7,nove,dieci", "a", "3", "nove"},               // a tenth field is ignored
    };
    for (const Caso& caso : casi) {
        const db::RigaCatalogo riga = db::dividi_parametri(QString::fromUtf8(caso.riga));
        EXPECT_EQ(riga.nome, QString::fromUtf8(caso.nome)) << caso.riga;
        EXPECT_EQ(riga.lunghezza, QString::fromUtf8(caso.lunghezza)) << caso.riga;
        EXPECT_EQ(riga.vettura_carro, QString::fromUtf8(caso.vettura_carro)) << caso.riga;
    }
}

TEST(CatalogoRotabili, TaglioDellaRigaPerLImportazione)
{
    struct Caso {
        const char* riga;
        bool letta;
        const char* nome_letto;
        const char* nome;
        const char* massa;
        const char* lunghezza;
        const char* rango;
        const char* disco_ceppi;
        const char* vettura_carro;
    };
    const Caso casi[] = {
        {"a,1,2,\t3.5,4,\tB,5,\tD,\tvettura", true, "a", "a", "1", "3.5", "B", "D", "vettura"},
        {"a,1,2,3,4,5,6,7", false, "", "", "", "", "", "", ""},                                  // seven commas: passed over
        {"a,1,2,\t3,4,\tB,5,\tC,\tm,altro", true, "a", "a", "1", "3", "B", "C", "m,altro"},    // the ninth runs to the end
        {"nome\tlungo,1 20,2,x\t3,4,y\tA,5,z\tC,w\tcarro", true, "nome\tlungo", "nome lungo", "1 20", "3", "A", "C", "carro"},
        {"a,1,2,3,4,5,6,7,8", true, "a", "a", "1", "3", "5", "7", "8"},                          // no tab: right after the comma
    };
    for (const Caso& caso : casi) {
        const std::optional<db::RigaImportazione> letta = db::taglia_riga_importazione(QString::fromUtf8(caso.riga));
        ASSERT_EQ(letta.has_value(), caso.letta) << caso.riga;
        if (!letta)
            continue;
        EXPECT_EQ(letta->nome_letto, QString::fromUtf8(caso.nome_letto)) << caso.riga;
        EXPECT_EQ(letta->campi.nome, QString::fromUtf8(caso.nome)) << caso.riga;
        EXPECT_EQ(letta->campi.massa, QString::fromUtf8(caso.massa)) << caso.riga;
        EXPECT_EQ(letta->campi.lunghezza, QString::fromUtf8(caso.lunghezza)) << caso.riga;
        EXPECT_EQ(letta->campi.rango, QString::fromUtf8(caso.rango)) << caso.riga;
        EXPECT_EQ(letta->campi.disco_ceppi, QString::fromUtf8(caso.disco_ceppi)) << caso.riga;
        EXPECT_EQ(letta->campi.vettura_carro, QString::fromUtf8(caso.vettura_carro)) << caso.riga;
    }
}

TEST(CatalogoRotabili, OgniRigaConOttoVirgoleDiOgniSezioneSiImporta)
{
    auto catalogo = db::interpreta_catalogo(catalogo_piccolo());
    ASSERT_TRUE(catalogo) << catalogo.messaggio().toStdString();
    ASSERT_EQ(catalogo->righe_importazione.size(), 2u);  // the traction line too
    EXPECT_EQ(catalogo->righe_importazione[0].campi.nome, QStringLiteral("E.464"));
    EXPECT_EQ(catalogo->righe_importazione[1].campi.nome, QStringLiteral("carro x"));
}

}  // namespace
