// Tests of the per-run position tables: speed stretches, companion files of the scenario, ground colour changes.
#include "scena_prova.h"

#include "preview/engine/paloni/paloni_tabelle.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace preview;
using prova_scena::metti;

namespace {

using namespace prova_scena::tipo;

std::vector<std::tuple<int, int, int>> tratti(const StatoAnteprima& s) {
    std::vector<std::tuple<int, int, int>> v;
    for (std::size_t i = 1; i < s.scena.tratti_velocita_deviata.size(); ++i) {
        const auto& t = s.scena.tratti_velocita_deviata[i];
        if (t.inizio == 0) break;
        v.emplace_back(t.inizio, t.fine, t.velocita * 5);
    }
    return v;
}

// A station with turnouts over 3000..3600 m on the straight route, protected by the
// signal A at 2900 m (red) with its warning B at 2500 m showing yellow.
std::unique_ptr<scenario::ModelloPercorso> stazione_protetta(int disco_1_binario_2, int valore_1_a, int valore_4_a) {
    auto m = prova_scena::percorso_dritto();
    auto& st = prova_scena::stazione(*m, 1, 3000, 3600, 3300);
    st.con_scambi = 1;
    st.binari[1].disco_1 = static_cast<std::uint8_t>(disco_1_binario_2);
    metti(*m, 58, segnale, valore_1_a, 0, 0, valore_4_a);
    metti(*m, 50, segnale, 30, 0, 0, 6);
    return m;
}

}  // namespace

TEST(TabelleVelocita, TrattiDiStazione) {
    struct Caso {
        const char* regola;
        int disco_1_binario_2, valore_1_a, valore_4_a;
        std::vector<std::tuple<int, int, int>> attesi;
    };
    const Caso casi[] = {
        {"warning yellow: entry at 30 from 196 m before the station to start + 42; exit fine - 49 .. fine + 194", 2, 20, 6,
         {{2804, 3042, 30}, {3551, 3794, 30}}},
        {"track 2 showing 3 or more without a triangle board: no exit stretch", 4, 20, 6, {{2804, 3042, 30}}},
        {"a protecting signal whose first disc shows above 3: no entry stretch, rappel or not", 4, 40, 16, {}},
    };
    for (const auto& c : casi) {
        auto m = stazione_protetta(c.disco_1_binario_2, c.valore_1_a, c.valore_4_a);
        prova_scena::Scena z(*m, 1000);
        memorizza_velocita_deviate(z.s);
        EXPECT_EQ(tratti(z.s), c.attesi) << c.regola;
    }
}

TEST(TabelleVelocita, BiviInOrdineDiPercorso) {
    auto m = stazione_protetta(4, 20, 6);
    metti(*m, 20, bivio, 0, 0, 0, 0);
    metti(*m, 18, segnale, 20, 0, 0, 6);
    metti(*m, 10, segnale, 50, 60, 0, 6);  // flashing yellow, flashing green: 60 km/h
    metti(*m, 200, 120, 2);  // a track-count change without signals within 4000 m: no stretch
    metti(*m, 250, bivio, 0, 0, 0, 0);
    metti(*m, 248, segnale, 20, 0, 0, 6);
    metti(*m, 240, segnale, 30, 0, 0, 6);  // a warning-only aspect gives no junction stretch
    prova_scena::Scena z(*m, 1000);
    memorizza_velocita_deviate(z.s);
    const std::vector<std::tuple<int, int, int>> attesi = {{861, 1092, 60}, {2804, 3042, 30}};
    EXPECT_EQ(tratti(z.s), attesi);
}

TEST(TabelleVelocita, RallentamentoPerTuttoIlTreno) {
    auto m = prova_scena::percorso_dritto();
    metti(*m, 30, inizio_rallentamento, 60);
    metti(*m, 40, fine_rallentamento, 60, 0, 1);
    metti(*m, 50, inizio_rallentamento, 30);
    metti(*m, 52, fine_rallentamento, 30, 0, 0);
    prova_scena::Scena z(*m, 1000);
    memorizza_velocita_rallentamenti(z.s);
    const auto& r = z.s.scena.tratti_rallentamento;
    EXPECT_EQ(r[1].inizio, 1450);
    EXPECT_EQ(r[1].fine, 1952 + 22);
    EXPECT_EQ(r[1].velocita, 12);
    EXPECT_EQ(r[2].inizio, 2450);
    EXPECT_EQ(r[2].fine, 2552);
    EXPECT_EQ(r[3].inizio, 0);
}

TEST(TabelleFile, FileCompagniDelloScenario) {
    QTemporaryDir cartella;
    ASSERT_TRUE(QDir(cartella.path()).mkpath(QStringLiteral("scenari")));
    auto crea = [&](const QString& nome) {
        QFile f(cartella.filePath(QStringLiteral("scenari/") + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    for (const char* nome : {"L1_2345_messaggio12.txt", "L1_2345_consegnarit3.doc", "L1_2345_suono4.txt",
                             "L1_2345_suono5.wav", "L1_2345_immagine7.bmp", "L2_2345_messaggio13.txt"})
        crea(QString::fromLatin1(nome));
    auto m = prova_scena::percorso_dritto();
    prova_scena::Scena z(*m, 1000);
    z.s.cartella_programma = cartella.path();
    z.s.nome_linea_anteprima = QStringLiteral("L1");
    z.s.nome_treno_anteprima = QStringLiteral("2345");
    memorizza_altri_file(z.s);
    const auto& t = z.s.scena;
    EXPECT_EQ(t.file_messaggi[12], QStringLiteral("messaggio12.txt"));
    EXPECT_TRUE(t.file_messaggi[13].isEmpty()) << "another line's file";
    EXPECT_EQ(t.file_moduli[3], QStringLiteral("consegnarit3"));
    EXPECT_TRUE(t.file_suoni[4].isEmpty()) << "a name with suono but without wav is no sound";
    EXPECT_EQ(t.file_suoni[5], QStringLiteral("suono5.wav"));
    EXPECT_EQ(t.file_immagini[7], QStringLiteral("immagine7.bmp"));
    EXPECT_TRUE(z.s.errore_fotogramma.isEmpty());

    crea(QStringLiteral("L1_2345_messaggio.txt"));
    z.s.tabella_testi[83][1] = QStringLiteral("numero del file");
    memorizza_altri_file(z.s);
    EXPECT_TRUE(z.s.errore_fotogramma.contains(QStringLiteral(" 603 \r\nnumero del file"))) << z.s.errore_fotogramma.toStdString();
}

TEST(TabelleSuolo, UnColoreUgualeNonAggiungePunti) {
    auto m = prova_scena::percorso_dritto();
    metti(*m, 10, colore_suolo, 100, 90, 80, 0, 0);
    metti(*m, 12, colore_suolo, 100, 90, 80, 0, 0);
    metti(*m, 14, colore_suolo, 10, 20, 30, 0, 0);
    metti(*m, 14, colore_suolo, 10, 20, 30, 0, 3);
    prova_scena::Scena z(*m, 1000);
    memorizza_suolo(z.s);
    const auto& sx = z.s.colori_suolo[0];
    EXPECT_EQ(sx[0].g, 128);
    EXPECT_EQ(sx[1].posizione, 500);
    EXPECT_EQ(sx[2].posizione, 700) << "the repeated colour of cell 12 adds nothing";
    EXPECT_EQ(sx[3].posizione, 0);
    EXPECT_EQ(z.s.colori_suolo[3][1].posizione, 700);
    EXPECT_EQ(z.s.colori_suolo[1][1].posizione, 0);
}
