// The dwarf-signal window driven through its widgets: new, save, modify, copy, delete, the delay's encoding and options, the checks.
#include "banco_oggetti.h"
#include "flusso_comune.h"

#include "editors/signals/registrazione.h"

#include <QRadioButton>

namespace {

constexpr int marmotta = 109;
// The windows of this library are known before any test opens one.
const bool registrati = (editors::registra_editori_segnali(), true);

QRadioButton* opzione(banco::BancoOggetti& b, const char* nome) { return b.f->findChild<QRadioButton*>(QLatin1String(nome)); }

}  // namespace

TEST(Marmotta, NuovoSalvaModificaCopiaElimina)
{
    banco::BancoOggetti b;
    // Its own code throughout, whatever the working state's code says meanwhile.
    banco::percorri(b, {marmotta, "Segnali bassi luminosi (marmotte)", 1520, 1500, "var_1=1;var_2=2;var_3=30", "var_1, var_2, var_3",
                        "1500|1|2|30", "var_2=3", "1500|1|3|30", "marmotta", "marmotta,     1500,1,3,109"});
}

TEST(Marmotta, RitardoADistanzaATempoONessuno)
{
    struct Caso {
        const char* opzione;  // chosen before Salva; empty: as the box's rule leaves it
        const char* ritardo;
        const char* memorizzato;
        const char* mostrata;  // the option selected when the row is shown again
    };
    const Caso casi[] = {{"Option1", "99", "1099", "Option1"}, {"", "980", "980", "Option2"}, {"", "0", "0", "Option3"},
                         {"Option2", "1", "1", "Option2"}, {"Option1", "1", "1001", "Option1"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.memorizzato);
        banco::BancoOggetti b;
        b.apri(marmotta, 1020);
        b.clic("Nuovo");
        // The window places the dwarf signal: a typed 1234 would stand where the window never finds it again.
        QTest::keyClicks(b.box(QStringLiteral("posizione_oggetto")), QStringLiteral("1234"));
        EXPECT_EQ(b.box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1000"));
        b.scrivi(QStringLiteral("var_1"), QStringLiteral("1"));
        b.scrivi(QStringLiteral("var_3"), QLatin1String(c.ritardo));
        if (*c.opzione) QTest::mouseClick(opzione(b, c.opzione), Qt::LeftButton, {}, QPoint(5, 5));
        b.clic("Salva");
        ASSERT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(b.righe(QStringLiteral("var_3")), QStringList{QStringLiteral("1000|") + QLatin1String(c.memorizzato)});
        b.apri(marmotta, 1020);
        EXPECT_EQ(b.box(QStringLiteral("var_3"))->text(), QLatin1String(c.ritardo));
        EXPECT_TRUE(opzione(b, c.mostrata)->isChecked());
        const bool con_ritardo = QLatin1String(c.ritardo) != QLatin1String("0");
        EXPECT_EQ(opzione(b, "Option1")->isEnabled(), con_ritardo) << "the two options only for a delay";
        EXPECT_EQ(opzione(b, "Option2")->isEnabled(), con_ritardo);
    }
}

TEST(Marmotta, LaCasellaDelRitardo)
{
    banco::BancoOggetti b;
    b.apri(marmotta, 1020);
    b.clic("Nuovo");
    EXPECT_EQ(b.box(QStringLiteral("var_3"))->text(), QStringLiteral("0"));
    EXPECT_TRUE(opzione(b, "Option3")->isChecked());
    b.scrivi(QStringLiteral("var_3"), QStringLiteral("5"));
    EXPECT_TRUE(opzione(b, "Option2")->isChecked()) << "a new delay is a time";
    EXPECT_TRUE(opzione(b, "Option1")->isEnabled());
    QTest::mouseClick(opzione(b, "Option1"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(b.box(QStringLiteral("var_3")), Qt::Key_End);
    QTest::keyClicks(b.box(QStringLiteral("var_3")), QStringLiteral("7"));
    EXPECT_EQ(b.box(QStringLiteral("var_3"))->text(), QStringLiteral("057")) << "an emptied box shows 0 at once";
    EXPECT_TRUE(opzione(b, "Option1")->isChecked()) << "a chosen distance stays while the delay changes";
    b.box(QStringLiteral("var_3"))->clear();
    EXPECT_EQ(b.box(QStringLiteral("var_3"))->text(), QStringLiteral("0"));
    EXPECT_FALSE(opzione(b, "Option1")->isEnabled());
}

TEST(Marmotta, Controlli)
{
    struct Caso {
        std::vector<std::pair<QString, QString>> caselle;
        bool distanza;
        QString messaggio;
    };
    const Caso casi[] = {
        {{{"var_1", "0"}, {"var_2", "0"}}, false, banco::righe_dati({"- almeno una marmotta deve essere visibile"})},
        {{{"var_1", "4"}, {"var_2", "0"}, {"var_3", "120"}}, true,
         banco::righe_dati({"- marmotta a sinistra (valori ammessi 0,1,2,3)", "- distanza in metri per apertura marmotta (valore max 99)"})},
        {{{"var_1", "1"}, {"var_2", "4"}, {"var_3", "981"}}, false,
         banco::righe_dati({"- marmotta a destra (valori ammessi 0,1,2,3)", "- ritardo apertura marmotta (valore max 980)"})},
        {{{"var_1", "3"}, {"var_3", "981"}}, true, banco::righe_dati({"- distanza in metri per apertura marmotta (valore max 99)"})},
        {{{"var_1", "3"}, {"var_3", "980"}}, false, {}},
    };
    for (const auto& c : casi) {
        banco::BancoOggetti b;
        b.apri(marmotta, 1020);
        b.amb.dialoghi.messaggi.clear();
        b.clic("Nuovo");
        for (const auto& [nome, testo] : c.caselle) b.scrivi(nome, testo);
        if (c.distanza) QTest::mouseClick(opzione(b, "Option1"), Qt::LeftButton, {}, QPoint(5, 5));
        b.clic("Salva");
        const QString visto = b.amb.dialoghi.messaggi.empty() ? QString() : b.amb.dialoghi.messaggi.back().testo;
        EXPECT_EQ(visto, c.messaggio);
        EXPECT_EQ(b.righe(QStringLiteral("var_1")).size(), c.messaggio.isEmpty() ? 1 : 0);
    }
}

TEST(Marmotta, PosizioniEInvio)
{
    banco::BancoOggetti b;
    b.amb.aggiungi_oggetto(b.idtreno, marmotta, 50, 1);
    b.amb.aggiungi_oggetto(b.idtreno, marmotta, 1500, 2);
    b.amb.aggiungi_oggetto(b.idtreno, 104, 1500, 9);  // another kind at the same place is not this window's
    for (const auto& [vista, oggetto] : std::initializer_list<std::pair<int, const char*>>{{25, ""}, {26, "1"}, {75, "1"}, {76, ""}}) {
        b.apri(marmotta, vista);
        EXPECT_EQ(b.box(QStringLiteral("var_1"))->text(), QLatin1String(oggetto)) << vista;
    }
    // Enter shows the object of the view's position, not the one at 0.
    b.box(QStringLiteral("posizione"))->setText(QStringLiteral("1490"));
    QTest::keyClick(b.box(QStringLiteral("posizione")), Qt::Key_Return);
    EXPECT_EQ(b.box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1500"));
    EXPECT_EQ(b.box(QStringLiteral("var_1"))->text(), QStringLiteral("2"));
    // A grid row puts the view 16 m before its object.
    b.apri(marmotta, 300);
    b.f->griglia()->selectRow(1);
    QTest::mouseClick(b.f->griglia()->viewport(), Qt::LeftButton, {},
                      b.f->griglia()->visualRect(b.f->griglia()->model()->index(1, 1)).center());
    EXPECT_EQ(b.box(QStringLiteral("posizione"))->text(), QStringLiteral("1484"));
    EXPECT_EQ(b.box(QStringLiteral("var_1"))->text(), QStringLiteral("2"));
    // A copy to 125 lands at 100; a second one at the same place is refused. The window's own code, whatever the working state says.
    b.amb.stato.cosa_apro = 101;
    b.amb.dialoghi.risposte_testo = {QStringLiteral("125"), QStringLiteral("110")};
    b.clic("Copia");
    b.clic("Copia");
    EXPECT_EQ(b.righe(QStringLiteral("var_1")), (QStringList{QStringLiteral("50|1"), QStringLiteral("100|2"), QStringLiteral("1500|2")}));
    EXPECT_EQ(b.amb.dialoghi.messaggi.back().testo, QStringLiteral("La posizione dell' oggetto non può essere accettata !"));
}
