// A change finds the row it rewrites as the window read it: a row gone or changed elsewhere is told and left alone.
#include "banco_frame.h"

#include "editors/frame/riga_letta.h"

using namespace editors;

namespace {

class RigheLette : public BancoFrame {
protected:
    RigheLette() { EXPECT_TRUE(altro.apri(amb.archivio.percorso()).riuscito); }
    static DescrittoreEditore descrittore()
    {
        DescrittoreEditore d;
        d.codice = 105;
        d.scarto_vista = d.scarto_arrotondamento = 0;
        d.campi = {{QStringLiteral("var_1"), QStringLiteral("Velocità"), {}, QStringLiteral("0")}};
        return d;
    }
    QStringList oggetti() { return righe("SELECT posizione_oggetto, var_1 FROM tabella_oggetti ORDER BY id_oggetto"); }
    void scrivi_var_1(FinestraEditore& f, const char* testo)
    {
        f.casella(QStringLiteral("var_1"))->clear();
        QTest::keyClicks(f.casella(QStringLiteral("var_1")), QLatin1String(testo));
    }

    db::Archivio altro;  // another program on the same database
};

}  // namespace

TEST_F(RigheLette, UnaRigaCambiataAltroveNonVieneRiscritta)
{
    auto& f = apri(descrittore(), 1000);
    nuovo_e_salva(f, {{"var_1", QStringLiteral("5")}});
    ASSERT_EQ(oggetti(), QStringList{QStringLiteral("1000|5")});
    const int esportazioni = amb.esportazione.treno;

    // This window's own changes follow one another.
    scrivi_var_1(f, "6");
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    EXPECT_EQ(oggetti(), QStringList{QStringLiteral("1000|6")});
    EXPECT_TRUE(amb.dialoghi.messaggi.empty());

    ASSERT_TRUE(altro.esegui(QStringLiteral("UPDATE tabella_oggetti SET var_1 = 9")).riuscito);
    scrivi_var_1(f, "7");
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    amb.dialoghi.risposte_si_no.push_back(true);
    QTest::mouseClick(f.Elimina(), Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.testi(), QStringList(2, testo_riga_cambiata));
    EXPECT_EQ(oggetti(), QStringList{QStringLiteral("1000|9")}) << "the other program's change stays";
    EXPECT_EQ(amb.esportazione.treno, esportazioni + 1) << "only the first, accepted change exported";

    // Read again, the row takes the window's change.
    f.posizione()->setText(QStringLiteral("1001"));
    f.posizione()->setText(QStringLiteral("1000"));
    EXPECT_EQ(f.casella(QStringLiteral("var_1"))->text(), QStringLiteral("9"));
    scrivi_var_1(f, "8");
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    EXPECT_EQ(oggetti(), QStringList{QStringLiteral("1000|8")});
}

TEST_F(RigheLette, UnaRigaCheNonCePiuNonVieneScritta)
{
    auto& f = apri(descrittore(), 1000);
    nuovo_e_salva(f, {{"var_1", QStringLiteral("5")}});
    const int esportazioni = amb.esportazione.treno;
    amb.navigazione.posizione_obiettivo_anteprima = 0;
    ASSERT_TRUE(altro.esegui(QStringLiteral("DELETE FROM tabella_oggetti")).riuscito);

    scrivi_var_1(f, "6");
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    QTest::mouseClick(f.Elimina(), Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.testi(), QStringList(2, testo_riga_mancante));
    EXPECT_TRUE(oggetti().isEmpty()) << "nothing written back";
    EXPECT_EQ(amb.esportazione.treno, esportazioni);
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 0) << "no walk to what was not written";
}
