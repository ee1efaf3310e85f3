// A change finds the row it rewrites as the window read it: a row gone or changed elsewhere is told and left alone.
#include "banco_frame.h"
#include "../../supporto/catture_prova.h"

#include "editors/frame/riga_letta.h"

#include <QApplication>
#include <QClipboard>
#include <algorithm>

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

namespace {

class Posizioni : public BancoFrame {
protected:
    static DescrittoreEditore descrittore(bool digitabile, bool al_metro)
    {
        DescrittoreEditore d;
        d.codice = 105;
        d.scarto_vista = d.scarto_arrotondamento = 13;
        d.collocazione.posizione_digitabile = digitabile;
        d.collocazione.al_metro = al_metro;
        d.campi = {{QStringLiteral("var_1"), QStringLiteral("Velocità"), {}, QStringLiteral("30")}};
        return d;
    }
    QStringList posizioni() { return righe("SELECT posizione_oggetto FROM tabella_oggetti ORDER BY posizione_oggetto"); }
    // A text pasted into a box: the digit filter lets no point or comma be typed, but a paste goes by it.
    static void incolla(QLineEdit* box, const QString& testo)
    {
        box->selectAll();
        QApplication::clipboard()->setText(testo);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    // A text that reaches a box past its key filter all the same (a stored row shown, the window's own steps): a paste
    // of it brings in nothing, and the text is read by the one rule of numbers.
    static void imposta(QLineEdit* box, const QString& testo)
    {
        const QString prima = box->text();
        incolla(box, testo);
        const bool cifre = std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.isDigit(); });
        EXPECT_EQ(box->text(), cifre ? testo : prima) << testo.toStdString() << ": pasted";
        box->setText(testo);
    }
    static QLineEdit* posizione_oggetto(FinestraEditore& f) { return f.casella(QStringLiteral("posizione_oggetto")); }
};

}  // namespace

TEST_F(Posizioni, LaPosizioneDellOggettoELaFinestraAScriverla)
{
    auto& f = apri(descrittore(false, false), 996);
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    QLineEdit* box = posizione_oggetto(f);
    EXPECT_FALSE(box->isEnabled());
    // Tab from the first value box goes round the window without ever stopping in the box.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.casella(QStringLiteral("var_1"))->setFocus();
    for (int i = 0; i < 40 && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), box);
    }
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("2345"));
    incolla(box, QStringLiteral("2345"));
    EXPECT_EQ(box->text(), QStringLiteral("1000"));
    prova::salva_cattura(f, QStringLiteral("posizione_in_sola_lettura.png"));
    QTest::mouseClick(f.Salva(), Qt::LeftButton);
    EXPECT_EQ(posizioni(), QStringList{QStringLiteral("1000")}) << "stored where the window finds it again";
}

TEST_F(Posizioni, UnaPosizioneDigitataSiLeggeComeOgniNumeroEStaSullaGrigliaDellaFinestra)
{
    auto& f = apri(descrittore(true, false), 996);
    struct Caso {
        const char* impostato;
        const char* riga;  // the refusal line; empty: stored
    };
    const Caso casi[] = {
        {"1025", "- posizione oggetto: inserire un multiplo di 50 metri"},
        {"1234,5", "- posizione oggetto: inserire un numero intero di metri"},
        {"1.500", ""},
    };
    for (const auto& c : casi) {
        amb.dialoghi.messaggi.clear();
        QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
        imposta(posizione_oggetto(f), QLatin1String(c.impostato));
        QTest::mouseClick(f.Salva(), Qt::LeftButton);
        const QString riga = QLatin1String(c.riga);
        EXPECT_EQ(amb.dialoghi.testi(), riga.isEmpty() ? QStringList() : QStringList{doppi::intestazione_dati + riga + QStringLiteral("\r\n")})
            << c.impostato;
    }
    EXPECT_EQ(posizioni(), QStringList{QStringLiteral("1500")}) << "\"1.500\" is fifteen hundred metres, not 1.5";
}

TEST_F(Posizioni, LaCopiaLeggeLaRispostaComeOgniNumero)
{
    struct Caso {
        bool al_metro;
        const char* risposta;
        const char* posizione;  // where the copy is stored; empty: refused
    };
    const Caso casi[] = {
        {false, "1.500", "1500"}, {false, "3.000", "3000"}, {false, "1234,5", "1250"}, {false, "1.5.0", ""},
        {true, "2.000", "2000"},  {true, "1234,5", ""},     {true, "1234", "1234"},
    };
    for (const auto& c : casi) {
        amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti"));
        amb.dialoghi.messaggi.clear();
        auto& f = apri(descrittore(false, c.al_metro), 996);
        nuovo_e_salva(f, {});
        amb.dialoghi.risposte_testo.push_back(QLatin1String(c.risposta));
        QTest::mouseClick(f.Copia(), Qt::LeftButton);
        const QStringList attese = QLatin1String(c.posizione).isEmpty() ? QStringList{posizioni().value(0)}
                                                                         : QStringList{posizioni().value(0), QLatin1String(c.posizione)};
        EXPECT_EQ(posizioni(), attese) << c.risposta;
        if (QLatin1String(c.posizione).isEmpty()) { EXPECT_EQ(amb.dialoghi.messaggi.size(), 1u) << c.risposta; }
        f.close();
    }
}

TEST_F(Posizioni, DopoUnaCopiaUnaPosizioneDigitataEAncoraUnoSpostamento)
{
    amb.aggiungi_oggetto(treno, 105, 2000, 50);
    auto& f = apri(descrittore(true, false), 996);
    nuovo_e_salva(f, {});  // the object shown, at 1000
    QLineEdit* box = posizione_oggetto(f);
    box->clear();
    QTest::keyClicks(box, QStringLiteral("2000"));
    amb.dialoghi.risposte_testo.push_back(QStringLiteral("3000"));
    QTest::mouseClick(f.Copia(), Qt::LeftButton);
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("La posizione dell' oggetto non può essere accettata !")});
    EXPECT_EQ(posizioni(), (QStringList{QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("3000")}))
        << "the shown object is not moved onto the other one";
}

TEST_F(Posizioni, LaVistaCamminaVersoLaPosizioneMemorizzata)
{
    auto& f = apri(descrittore(true, true), 1000);
    // The checkpoint refreshes every window after the export: the box shows the view's position again.
    amb.esportazione.dopo = [&f] { f.posizione_Change(); };
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    posizione_oggetto(f)->clear();
    QTest::keyClicks(posizione_oggetto(f), QStringLiteral("1060"));
    QTest::mouseClick(f.Salva(), Qt::LeftButton);
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 1056) << "1060 + 13 - 17";

    f.posizione()->setText(QStringLiteral("1060"));  // the view at the saved object: 1060 + 17 - 13 = 1064
    f.posizione()->setText(QStringLiteral("1056"));
    ASSERT_EQ(posizione_oggetto(f)->text(), QStringLiteral("1060"));
    posizione_oggetto(f)->clear();
    QTest::keyClicks(posizione_oggetto(f), QStringLiteral("1090"));
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    EXPECT_EQ(posizioni(), QStringList{QStringLiteral("1090")});
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 1086);
}

TEST_F(Posizioni, SuUnaLineaLungaZeroNessunPassoResta)
{
    // The line as stored: the window reads its length from its row.
    amb.archivio.esegui(QStringLiteral("UPDATE Linea SET lunghezza = 0 WHERE idlinea = ?"), {QVariant(static_cast<qint64>(linea))});
    amb.stato.lunghezza = 0;
    auto& f = apri(descrittore(false, false), 0);
    auto passi = [&f] {
        QStringList attivi;
        for (const char* nome : {"Indietro", "Command1", "Command2", "Avanti"})
            if (f.findChild<QPushButton*>(QLatin1String(nome))->isEnabled()) attivi << QLatin1String(nome);
        return attivi;
    };
    EXPECT_EQ(passi(), QStringList());
    f.posizione()->clear();
    QTest::keyClicks(f.posizione(), QStringLiteral("5"));
    EXPECT_EQ(f.posizione()->text(), QStringLiteral("0"));
    EXPECT_EQ(passi(), QStringList()) << "the view clamped to 0 has no step back either";
}

TEST_F(Posizioni, UnaCasellaDiCifreLeggeIlNumeroComeOgniAltro)
{
    auto& f = apri(descrittore(false, false), 996);
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    QLineEdit* velocita = f.casella(QStringLiteral("var_1"));
    imposta(velocita, QStringLiteral("1.500"));
    QTest::mouseClick(f.Salva(), Qt::LeftButton);
    EXPECT_EQ(velocita->text(), QStringLiteral("1500"));
    EXPECT_EQ(righe("SELECT var_1 FROM tabella_oggetti"), QStringList{QStringLiteral("1500")}) << "not 1.5";
}
