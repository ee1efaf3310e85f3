// The checks made when the author leaves a box: on focus-out, and before each command when the box is left for it.
#include "banco_frame.h"

#include "editors/frame/controlli_campo.h"

#include <QApplication>

using namespace editors;

namespace {

const QString a_capo = QStringLiteral("\r");

// Two boxes with the two shapes of leave check: an empty box becomes "0" and a number above 3 is refused;
// an empty box passes as it is and only 0, 1 and 2 are allowed.
DescrittoreEditore descrittore_uscita()
{
    DescrittoreEditore d;
    d.codice = 115;
    d.scarto_vista = d.scarto_arrotondamento = 0;
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("Scatti")}, {QStringLiteral("var_2"), QStringLiteral("Tipo")},
               {QStringLiteral("var_3"), QStringLiteral("Libero")}};
    d.controlli_uscita = {uscita_oltre(QStringLiteral("var_1"), 3, QStringLiteral("Valori ammessi 0,1,2,3"),
                                       QStringLiteral("Inserimento scatti tensione linea")),
                          uscita_fuori_elenco(QStringLiteral("var_2"), {0, 1, 2},
                                              QStringLiteral("I valori ammessi sono:") + a_capo + QStringLiteral("- 0 nessun segnale"),
                                              QStringLiteral("Inserimento tipo segnale"))};
    d.controlli_uscita[1].se_vuota.clear();
    return d;
}

class Uscita : public BancoFrame {
protected:
    // A window whose new object is being entered, active so that the focus moves as the author moves it.
    FinestraEditore& finestra_attiva()
    {
        auto& f = apri(descrittore_uscita(), 500);
        f.activateWindow();
        attiva = QTest::qWaitForWindowActive(&f);
        QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
        return f;
    }
    void scrivi(FinestraEditore& f, const char* box, const char* testo)
    {
        f.casella(QLatin1String(box))->setFocus(Qt::MouseFocusReason);
        f.casella(QLatin1String(box))->clear();
        QTest::keyClicks(f.casella(QLatin1String(box)), QLatin1String(testo));
    }
    bool attiva = false;
};

}  // namespace

TEST_F(Uscita, LasciandoLaCasellaIlValoreVieneControllato)
{
    auto& f = finestra_attiva();
    if (!attiva) GTEST_SKIP() << "no active window on this platform";
    struct Caso {
        const char* casella;
        const char* testo;
        const char* messaggio;  // empty: accepted
        const char* resta;      // the box's text afterwards
    } casi[] = {
        {"var_1", "4", "Valori ammessi 0,1,2,3", ""},
        {"var_1", "3", "", "3"},
        {"var_1", "", "", "0"},                 // an empty box becomes "0" and passes
        {"var_2", "3", "I valori ammessi sono:\r- 0 nessun segnale", ""},
        {"var_2", "", "", ""},                  // empty stays empty
        {"var_2", "02", "", "02"},              // an accepted text stays as typed
    };
    for (const auto& c : casi) {
        amb.dialoghi.messaggi.clear();
        scrivi(f, c.casella, c.testo);
        QTest::keyClick(f.casella(QLatin1String(c.casella)), Qt::Key_Tab);
        QLineEdit* box = f.casella(QLatin1String(c.casella));
        EXPECT_EQ(box->text(), QLatin1String(c.resta)) << c.casella << " " << c.testo;
        if (*c.messaggio) {
            ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u) << c.casella << " " << c.testo;
            EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QString::fromUtf8(c.messaggio));
            EXPECT_EQ(amb.dialoghi.messaggi[0].icona, base::IconaMessaggio::critico);
            EXPECT_TRUE(box->hasFocus()) << "the refused box keeps the focus";
        } else {
            EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(u'/').toStdString();
            EXPECT_FALSE(box->hasFocus()) << "the focus went on";
        }
    }
}

// A text set into a box (a drop, an assistive tool) is judged on leaving as the store reads it: "1.500" is 1500, a
// fraction or a text that is no number is none of the allowed values.
TEST_F(Uscita, UnTestoImpostatoSiGiudicaComeLoLeggeIlSalvataggio)
{
    auto& f = finestra_attiva();
    if (!attiva) GTEST_SKIP() << "no active window on this platform";
    struct Caso {
        const char* casella;
        const char* testo;
        bool rifiutato;
    } casi[] = {
        {"var_1", "1.500", true}, {"var_1", "1,5", true}, {"var_1", "-", true},   {"var_1", "3", false},
        {"var_2", "1.000", true}, {"var_2", "0,5", true}, {"var_2", "12abc", true}, {"var_2", "2", false},
    };
    for (const auto& c : casi) {
        amb.dialoghi.messaggi.clear();
        QLineEdit* box = f.casella(QLatin1String(c.casella));
        box->setFocus(Qt::MouseFocusReason);
        box->setText(QLatin1String(c.testo));
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(amb.dialoghi.messaggi.size(), c.rifiutato ? 1u : 0u) << c.casella << " " << c.testo;
        EXPECT_EQ(box->text(), c.rifiutato ? QString() : QLatin1String(c.testo)) << c.casella << " " << c.testo;
        EXPECT_EQ(box->hasFocus(), c.rifiutato) << c.casella << " " << c.testo;
        if (c.rifiutato) QTest::keyClicks(box, "0");  // mended, so that the next case leaves it freely
        QTest::keyClick(box, Qt::Key_Tab);
    }
}

TEST_F(Uscita, UnComandoControllaPrimaLaCasellaCheSiLascia)
{
    auto& f = finestra_attiva();
    if (!attiva) GTEST_SKIP() << "no active window on this platform";
    // A click on Salva: one message, nothing stored, the focus back in the box.
    scrivi(f, "var_1", "7");
    QTest::mouseClick(f.Salva(), Qt::LeftButton);
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u) << amb.dialoghi.testi().join(u'/').toStdString();
    EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QStringLiteral("Inserimento scatti tensione linea"));
    EXPECT_TRUE(righe("SELECT id_oggetto FROM tabella_oggetti").isEmpty());
    EXPECT_TRUE(f.casella(QStringLiteral("var_1"))->hasFocus());
    EXPECT_TRUE(f.casella(QStringLiteral("var_1"))->text().isEmpty());

    // Clicked again, the emptied box is left once more: it becomes "0" and the save runs.
    QTest::mouseClick(f.Salva(), Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.messaggi.size(), 1u) << amb.dialoghi.testi().join(u'/').toStdString();
    EXPECT_EQ(righe("SELECT posizione_oggetto, var_1 FROM tabella_oggetti"), QStringList{QStringLiteral("500|0")});

    // A command started while the focus stays in the box (no button took it) checks it as well.
    scrivi(f, "var_2", "9");
    f.menu_modifica();
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 2u);
    EXPECT_EQ(amb.dialoghi.messaggi[1].titolo, QStringLiteral("Inserimento tipo segnale"));
    EXPECT_TRUE(f.casella(QStringLiteral("var_2"))->hasFocus());
    EXPECT_EQ(righe("SELECT var_2 FROM tabella_oggetti"), QStringList{QStringLiteral("0")}) << "the modify did not run";

    // A box without a check, or a valid one, never stops a command.
    scrivi(f, "var_3", "99");
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.messaggi.size(), 2u);
    EXPECT_EQ(righe("SELECT var_1, var_3 FROM tabella_oggetti"), QStringList{QStringLiteral("0|99")});
}

namespace {

// The boxes of descrittore_uscita and a third whose refused text stays in it, as the lamp lists keep theirs.
DescrittoreEditore descrittore_con_testo_che_resta()
{
    DescrittoreEditore d = descrittore_uscita();
    d.controlli_uscita.push_back({.casella = QStringLiteral("var_3"),
                                  .se_vuota = {},
                                  .errato = [](FinestraEditore&, const QString& t) { return t != QLatin1String("5"); },
                                  .messaggio = QStringLiteral("Scegliere 5"),
                                  .titolo = QStringLiteral("Editor"),
                                  .icona = base::IconaMessaggio::avviso,
                                  .svuota = false});
    return d;
}

QString fuoco() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("(nessuno)"); }

}  // namespace

TEST_F(Uscita, UnTestoRifiutatoTrattieneIlFuocoUnaVoltaSola)
{
    auto& f = apri(descrittore_con_testo_che_resta(), 500);
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f)) GTEST_SKIP() << "no active window on this platform";
    ASSERT_TRUE(doppi::premi(f.Nuovo()));
    struct Caso {
        const char* casella;
        const char* testo;
        Qt::Key tasto;
        const char* resta;  // after the second leaving
    } casi[] = {
        {"var_3", "7", Qt::Key_Tab, "7"},       // the refused text stays: the second Tab lets it go
        {"var_3", "7", Qt::Key_Backtab, "7"},   // and so does Shift+Tab
        {"var_1", "9", Qt::Key_Tab, "0"},       // emptied by the refusal, it becomes "0" and passes
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.casella) + "=" + c.testo);
        amb.dialoghi.messaggi.clear();
        QLineEdit* box = f.casella(QLatin1String(c.casella));
        box->setFocus(Qt::TabFocusReason);
        box->clear();
        QTest::keyClicks(box, QLatin1String(c.testo));
        const auto modificatore = c.tasto == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(box, c.tasto, modificatore);
        ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u) << fuoco().toStdString();
        EXPECT_TRUE(box->hasFocus()) << "the first refusal keeps the focus";
        QTest::keyClick(box, c.tasto, modificatore);
        EXPECT_EQ(amb.dialoghi.messaggi.size(), 1u) << "no second message: " << amb.dialoghi.testi().join(u'/').toStdString();
        EXPECT_FALSE(box->hasFocus()) << "the second leaving goes on";
        EXPECT_EQ(box->text(), QLatin1String(c.resta));
    }
    // The text refused and left as it was is never stored: Salva tells again, puts the focus back and stores nothing.
    amb.dialoghi.messaggi.clear();
    ASSERT_TRUE(doppi::premi(f.Salva()));
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("Scegliere 5")});
    EXPECT_EQ(fuoco(), QStringLiteral("var_3"));
    EXPECT_TRUE(righe("SELECT id_oggetto FROM tabella_oggetti").isEmpty());
    // Typed anew, a text is judged anew; a valid one is stored.
    f.casella(QStringLiteral("var_3"))->clear();
    QTest::keyClicks(f.casella(QStringLiteral("var_3")), QStringLiteral("5"));
    ASSERT_TRUE(doppi::premi(f.Salva()));
    EXPECT_EQ(amb.dialoghi.messaggi.size(), 1u) << amb.dialoghi.testi().join(u'/').toStdString();
    EXPECT_EQ(righe("SELECT posizione_oggetto, var_1, var_3 FROM tabella_oggetti"), QStringList{QStringLiteral("500|0|5")});
}

TEST_F(Uscita, ITestiMostratiDallaFinestraELaNavigazioneNonTrattengonoIlFuoco)
{
    // A row whose values the leave checks would refuse, as an older database or an import may hold.
    amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2, var_3) "
                                       "VALUES (?, 115, 500, 7, 5, 6)"),
                        {QVariant(static_cast<qint64>(treno))});
    auto& f = apri(descrittore_con_testo_che_resta(), 500);
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f)) GTEST_SKIP() << "no active window on this platform";
    ASSERT_EQ(f.casella(QStringLiteral("var_3"))->text(), QStringLiteral("6"));
    // Tab goes through every box the row filled and on to Modifica, which stores the row as shown.
    ASSERT_TRUE(doppi::premi(f.Modifica())) << fuoco().toStdString();
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(u'/').toStdString();
    EXPECT_EQ(righe("SELECT var_1, var_2, var_3 FROM tabella_oggetti"), QStringList{QStringLiteral("7|5|6")});

    // A text of the author's own, left for the grid and the stepping buttons, holds no focus and shows nothing.
    QLineEdit* var_1 = f.casella(QStringLiteral("var_1"));
    ASSERT_TRUE(doppi::tab_fino_a(var_1, true));
    var_1->selectAll();
    QTest::keyClicks(var_1, QStringLiteral("9"));
    ASSERT_TRUE(doppi::tab_fino_a(f.griglia(), true));
    ASSERT_TRUE(doppi::tab_fino_a(f.findChild<QWidget*>(QStringLiteral("Avanti")), true));
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(u'/').toStdString();
    // Modifica, reached backwards without passing the box, checks the box it would store: refused, nothing changed.
    ASSERT_TRUE(doppi::tab_fino_a(f.Modifica(), true));
    QTest::keyClick(f.Modifica(), Qt::Key_Space);
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("Valori ammessi 0,1,2,3")});
    EXPECT_EQ(fuoco(), QStringLiteral("var_1"));
    EXPECT_EQ(righe("SELECT var_1 FROM tabella_oggetti"), QStringList{QStringLiteral("7")});
    // A step of the view moves on, however the box stands; the row stays as it was stored.
    amb.dialoghi.messaggi.clear();
    QTest::keyClicks(var_1, QStringLiteral("8"));
    ASSERT_TRUE(doppi::tab_fino_a(f.findChild<QWidget*>(QStringLiteral("Avanti")), true));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(f.posizione()->text(), QStringLiteral("550"));
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(u'/').toStdString();
    EXPECT_EQ(righe("SELECT var_1 FROM tabella_oggetti"), QStringList{QStringLiteral("7")});
}

// A box that keeps its text across loads: a text the author typed stays the author's through a step of the view and
// a Nuovo, and the store judges it; one the window put from a stored row stays the window's own.
TEST_F(Uscita, UnTestoDellAutoreTenutoDaUnCaricamentoSiGiudicaAlSalvataggio)
{
    amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2, var_3) "
                                       "VALUES (?, 115, 500, 1, 1, 6)"),
                        {QVariant(static_cast<qint64>(treno))});
    DescrittoreEditore d = descrittore_con_testo_che_resta();
    d.campi[2].conserva = true;
    struct Caso {
        const char* digitato;  // empty: the row's own text is left as shown
        int posizione;         // where Nuovo puts the object after the step
        const char* messaggi;
        const char* riga;      // what stands there afterwards
    } casi[] = {
        {"7", 550, "Scegliere 5", ""},
        {"", 600, "", "600|0|6"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.digitato);
        auto& f = apri(d, 500);
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f)) GTEST_SKIP() << "no active window on this platform";
        ASSERT_EQ(f.casella(QStringLiteral("var_3"))->text(), QStringLiteral("6"));
        if (*c.digitato) scrivi(f, "var_3", c.digitato);
        auto* avanti = f.findChild<QPushButton*>(QStringLiteral("Avanti"));
        for (int passo = 500; passo < c.posizione; passo += 50) QTest::mouseClick(avanti, Qt::LeftButton);
        ASSERT_EQ(f.stato_maschera(), QStringLiteral("inizio"));
        QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
        amb.dialoghi.messaggi.clear();
        QTest::mouseClick(f.Salva(), Qt::LeftButton);
        EXPECT_EQ(amb.dialoghi.testi().join(u'/'), QLatin1String(c.messaggi));
        const QByteArray sql =
            QStringLiteral("SELECT posizione_oggetto, var_1, var_3 FROM tabella_oggetti WHERE posizione_oggetto = %1").arg(c.posizione).toUtf8();
        EXPECT_EQ(righe(sql.constData()).join(u'/'), QLatin1String(c.riga));
        f.hide();
    }
}
