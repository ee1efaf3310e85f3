// The code drop, sudden code absence, signal passing permission and sudden closing windows: each through its
// operations, its box inputs to message lines, its proposed positions and its help shown with the boxes.
#include "editors/level_crossings/flusso_comune.h"

#include "editors/cab_signal_events/registrazione.h"

using namespace banco;
using namespace editors;

namespace {

const Flusso flussi[] = {
    {318, "Abbattimenti codice", 1037, 1000, "var_1=120", "var_1", "1000|120", "var_1=280", "1000|280", "abbattimento codice",
     "abbattimento codice,1000,     280"},
    {302, "Assenza codice improvvisa", 1010, 1000, "", "var_1", "1000|", "", "1000|", "assenza codice improvvisa",
     "assenza codice improvvisa, 1000"},
    {301, "Consenso superamento segnale", 1010, 1000, "var_1=1", "var_1", "1000|1", "var_1=0", "1000|0", "consenso superamento",
     "consenso superamento,1000,     0"},
    {315, "Improvvisa chiusura segnale", 1037, 1000, "var_1=2;var_3=3;var_4=4;var_5=30;var_6=500;var_7=3;var_8=500",
     "var_1, var_2, var_3, var_4, var_5, var_6, var_7, var_8", "1000|2|0|3|4|30|500|3|500", "var_2=7", "1000|2|7|3|4|30|500|3|500",
     "improvvisa chiusura", "improvvisa chiusura,     1000,2,7,3, 4,30,500, 3,500"},
};

}  // namespace

TEST(EventiCodice, NuovoSalvaModificaCopiaElimina)
{
    registra_editori_eventi_codice();
    for (const auto& c : flussi) {
        BancoOggetti b;
        percorri(b, c);
    }
}

TEST(EventiCodice, RigheDelMessaggio)
{
    registra_editori_eventi_codice();
    const char* codici = "- valori ammessi 0,75,120,180,270,280";
    verifica_messaggi(318, {{"var_1=130", {}}, {"var_1=190", {}}, {"var_1=075", {}}, {"var_1=", {}}, {"var_1=100", {codici}},
                   {"var_1=75000", {codici}}, {"posizione_oggetto=;var_1=200", {"- posizione oggetto", codici}}});
    verifica_messaggi(302, {{"", {}}, {"posizione_oggetto=", {"- posizione oggetto"}}});
    verifica_messaggi(301, {{"var_1=", {}}, {"var_1=1", {}}, {"var_1=2", {"- con fermata (valori ammessi 0 e 1)"}},
                   {"posizione_oggetto=;var_1=5", {"- posizione oggetto", "- con fermata (valori ammessi 0 e 1)"}}});
    const char* apertura = "- ritardo apertura dopo improvvisa chiusura (valori ammessi 0 e da 3 a 500)";
    const char* richiusura = "- ritardo richiusura (valori ammessi da 3 a 500)";
    const char* moduli = "- numeri dei moduli troppo grandi per il file dello scenario (modulo superato x 40 + modulo non superato, "
                         "massimo 65535)";
    const char* messaggi = "- numeri dei messaggi troppo grandi per il file dello scenario (messaggio superato x 40 + "
                           "messaggio non superato, massimo 65535)";
    // The height's one line names the highest height the file holds beside the message numbers given.
    verifica_messaggi(315, {{"var_5=40;var_6=500;var_7=0;var_8=3", {}},
                   {"var_1=1637;var_2=15;var_3=7;var_4=8", {}},
                   {"var_1=1639", {moduli}},
                   {"var_5=39;var_3=39", {}},
                   {"var_5=40;var_3=39", {"- altezza finestra (valore massimo 39)"}},
                   {"var_5=300", {"- altezza finestra (valore massimo 40)"}},
                   {"var_5=0;var_3=1638;var_4=15", {}},
                   {"var_5=1;var_3=1638;var_4=15", {"- altezza finestra (valore massimo 0)"}},
                   {"var_5=0;var_3=1638;var_4=16", {messaggi}},
                   {"var_7=1", {apertura}},
                   {"var_7=2", {apertura}},
                   {"var_7=3", {}},
                   {"var_8=", {richiusura}},
                   {"var_8=2", {richiusura}},
                   {"posizione_oggetto=;var_5=301;var_6=501;var_7=501;var_8=501",
                    {"- posizione oggetto", "- altezza finestra (valore massimo 40)", "- ritardo consegna (valore massimo 500)",
                     apertura, richiusura}}});
}

TEST(EventiCodice, PosizioneProposta)
{
    registra_editori_eventi_codice();
    struct Caso {
        int codice, vista, proposta;
    };
    const Caso casi[] = {{318, 37, 0},  {318, 38, 50},     {318, 87, 50},     {318, 88, 100},   {302, 24, 0},
                         {302, 25, 50}, {302, 1024, 1000}, {302, 1025, 1050}, {301, 27, 0},     {301, 28, 50},
                         {301, 77, 50}, {301, 78, 100},    {301, 1522, 1500}, {301, 1528, 1550}, {315, 37, 0}, {315, 88, 100}};
    BancoOggetti b;
    for (const auto& c : casi) {
        b.apri(c.codice, c.vista);
        b.clic("Nuovo");
        EXPECT_EQ(b.box(QStringLiteral("posizione_oggetto"))->text(), QString::number(c.proposta)) << c.codice << " " << c.vista;
    }
    // The walk after a save ends 14 m before a permission, 17 m before an absence.
    for (const auto& [codice, obiettivo] : {std::pair{301, 1486}, std::pair{302, 1483}}) {
        b.apri(codice, 1500);
        b.clic("Nuovo");
        b.clic("Salva");
        EXPECT_EQ(b.amb.navigazione.posizione_obiettivo_anteprima, obiettivo) << codice;
    }
}

TEST(EventiCodice, AiutoConLeCaselle)
{
    registra_editori_eventi_codice();
    struct Caso {
        int codice;
        const char* etichetta;
        const char* inizio;
    };
    const Caso casi[] = {{318, "Label5", "Inserisce un 'abbattimento codice"},
                         {302, "Lab_var_1", "Serve per inserire un tratto di 50 metri"},
                         {301, "Lab_var_2", "Permette di superare un segnale chiuso."},
                         {315, "Lab_var_9", "Serve per simulare l'improvvisa chiusura"}};
    BancoOggetti b;
    for (const auto& c : casi) {
        b.apri(c.codice, 3000);
        auto* aiuto = b.f->findChild<QLabel*>(QLatin1String(c.etichetta));
        ASSERT_TRUE(aiuto) << c.codice;
        EXPECT_TRUE(aiuto->text().startsWith(QString::fromUtf8(c.inizio))) << c.codice;
        EXPECT_TRUE(aiuto->isHidden()) << c.codice << ": no object at the view";
        b.clic("Nuovo");
        EXPECT_FALSE(aiuto->isHidden()) << c.codice;
    }
    EXPECT_EQ(b.f->findChild<QLabel*>(QStringLiteral("lab_var_7"))->text(),
              QStringLiteral("Ritardo apertura dopo improvvisa chusura (se =0 non si apre più)"));
    EXPECT_EQ(b.box(QStringLiteral("var_8"))->text(), QStringLiteral("10"));
}
