// The crossing editor driven through its widgets: only under a bridge, the kind stored by its key, the boxes of each
// kind and their checks, the crossing near the view, the move to the metre and the exported lines.
#include "editors/structures/banco_strutture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace editors;
using doppi::intestazione_dati;

namespace {

const QString senza_ponte = QStringLiteral("Non è possibile salvare l' oggetto.\rIn questa posizione non esiste nessun ponte !");

class Fiumi : public doppi::BancoStrutture {
protected:
    Fiumi() : BancoStrutture("Form_fiume", 115)
    {
        doppi::crea_tabella_schema(amb.archivio, "fiume_strada_ferrovia");
        // The catalogue in an order of its own: the window goes by the keys, never by the places.
        for (const auto& [id, nome] : {std::pair{3, "Ferrovia"}, {1, "Fiume"}, {2, "Strada"}})
            amb.archivio.esegui(QStringLiteral("INSERT INTO fiume_strada_ferrovia VALUES (?, ?)"), {id, QLatin1String(nome)});
        // A bridge of the train from 1000 to 1060, and one of another train.
        const auto ponte = amb.aggiungi_oggetto(idtreno, 106, 1000, 60);
        valori(ponte, {"var_15"}, {1060});
        const auto altro = amb.aggiungi_oggetto(idtreno + 1, 106, 3000, 500);
        valori(altro, {"var_15"}, {3500});
    }
    QStringList righe() { return BancoStrutture::righe("posizione_oggetto, var_1, var_2, var_15"); }
    QComboBox* tipo() { return f->findChild<QComboBox*>(QStringLiteral("Combofiume")); }
    void scegli(const char* nome) { tipo()->setCurrentIndex(tipo()->findText(QLatin1String(nome))); }
    // New at the view, the kind chosen, one box typed, saved: the messages shown.
    QString salva_tipo(int vista, const char* nome, const char* casella, const char* valore)
    {
        f->posizione()->setText(QString::number(vista));
        amb.dialoghi.messaggi.clear();
        f->menu_nuovo();  // also where the view shows a crossing near by
        scegli(nome);
        scrivi(QLatin1String(casella), QLatin1String(valore));
        clic("Salva");
        return amb.dialoghi.testi().join(QLatin1Char('|'));
    }
};

}  // namespace

TEST_F(Fiumi, SoloSottoUnPonteEControlliPerTipo)
{
    apri(970);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Fiumi, strade o ferrovie"));
    struct Caso {
        int vista;  // the crossing stands 30 m ahead
        const char* tipo;
        const char* casella;
        const char* valore;
        QString messaggio;
    };
    const Caso casi[] = {
        {971, "Fiume", "var_2", "5000", {}},
        {1029, "Ferrovia", "var_1", "8", {}},
        {970, "Fiume", "var_2", "10", senza_ponte},
        {1030, "Strada", "var_1", "4", senza_ponte},
        {2971, "Fiume", "var_2", "10", senza_ponte},  // the other train's bridge does not count
        {980, "Fiume", "var_2", "5001", intestazione_dati + QStringLiteral("- larghezza fiume (valore max 5000)\r\n")},
        {980, "Strada", "var_1", "10", intestazione_dati + QStringLiteral("- tipo fiume, strada o ferrovia (valori da 1 a 9)\r\n")},
        {980, "Strada", "var_1", "0", intestazione_dati + QStringLiteral("- tipo fiume, strada o ferrovia (valori da 1 a 9)\r\n")},
        {980, "Ferrovia", "var_1", "9", intestazione_dati + QStringLiteral("- tipo di ferrovia (valori da 1 a 8)\r\n")},
        {1005, "Strada", "var_1", "9", {}},
    };
    for (const Caso& c : casi) EXPECT_EQ(salva_tipo(c.vista, c.tipo, c.casella, c.valore), c.messaggio) << c.vista << c.tipo << c.valore;
    // No bridge and a crossing already there: both messages, nothing written.
    const auto fuori_ponte = amb.aggiungi_oggetto(idtreno, 115, 2000, 1);
    valori(fuori_ponte, {"var_15"}, {1});
    f->posizione()->setText(QStringLiteral("1970"));
    f->menu_nuovo();
    amb.dialoghi.messaggi.clear();
    clic("Salva");
    EXPECT_EQ(amb.dialoghi.testi(), (QStringList{senza_ponte, QStringLiteral("La posizione dell' oggetto non può essere accettata !")}));
    // The kind by its key; a road or a railway has no width, a river is kind 1.
    EXPECT_EQ(righe(), (QStringList{"1001|1|5000|1", "1035|9|0|2", "1059|8|0|3", "2000|1|0|1"}));
}

TEST_F(Fiumi, UnaVoceOltreITreTipiTornaAlFiume)
{
    amb.archivio.esegui(QStringLiteral("INSERT INTO fiume_strada_ferrovia VALUES (4, 'Canale')"));
    apri(975);
    f->menu_nuovo();
    scegli("Strada");
    scrivi(QStringLiteral("var_1"), QStringLiteral("3"));
    tipo()->setFocus();
    // The last entry, the fourth kind, by the arrow key from the one above it (the box takes End for its text).
    tipo()->setCurrentIndex(tipo()->count() - 2);
    QTest::keyClick(tipo(), Qt::Key_Down);
    EXPECT_EQ(tipo()->currentText(), QStringLiteral("Fiume"));
    EXPECT_EQ(box(QStringLiteral("var_2"))->text(), QStringLiteral("60"));
    clic("Salva");
    EXPECT_EQ(righe(), QStringList{QStringLiteral("1005|1|60|1")}) << "stored as a river, the kind the export writes";
}

TEST_F(Fiumi, CampiDelTipoVicinanzaSpostamentoERighe)
{
    apri(975);
    clic("Nuovo");
    // No kind chosen yet: the first of the list by key, a river 60 m wide.
    EXPECT_EQ(tipo()->currentText(), QStringLiteral("Fiume"));
    EXPECT_EQ(box(QStringLiteral("var_2"))->text(), QStringLiteral("60"));
    EXPECT_FALSE(box(QStringLiteral("var_2"))->isHidden());
    EXPECT_TRUE(box(QStringLiteral("var_1"))->isHidden());
    scrivi(QStringLiteral("var_2"), QStringLiteral("75"));
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), QStringList{"1005|1|75|1"});
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 975);
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/fiumi.png"));

    // A crossing less than 25 m from the object position is the one shown.
    f->posizione()->setText(QStringLiteral("999"));
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1005"));
    EXPECT_EQ(box(QStringLiteral("var_2"))->text(), QStringLiteral("75"));
    scegli("Strada");
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Lab_var_5"))->text(), QStringLiteral("Tipo di strada"));
    EXPECT_TRUE(box(QStringLiteral("var_2"))->isHidden());
    scrivi(QStringLiteral("var_1"), QStringLiteral("3"));
    clic("Modifica");
    EXPECT_EQ(righe(), QStringList{"1005|3|0|2"});

    // A move off the bridge stores nothing, and the box shows where it was refused; the next press goes on from there
    // and stores the crossing anew, under a new key.
    const QString id = box(QStringLiteral("id_oggetto"))->text();
    auto* spinner = f->findChild<QSpinBox*>(QStringLiteral("UpDown1"));
    spinner->setValue(-10);
    clic("Command3");
    EXPECT_EQ(BancoStrutture::righe("id_oggetto, posizione_oggetto"), QStringList{id + QStringLiteral("|1005")}) << "995 is off the bridge";
    EXPECT_EQ(amb.dialoghi.testi().last(), senza_ponte);
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("995"));
    spinner->setValue(10);
    clic("Command3");
    const QString nuovo = box(QStringLiteral("id_oggetto"))->text();
    EXPECT_NE(nuovo, id);
    EXPECT_EQ(BancoStrutture::righe("id_oggetto, posizione_oggetto"), QStringList{nuovo + QStringLiteral("|1005")});
    spinner->setValue(10);
    clic("Command3");
    EXPECT_EQ(BancoStrutture::righe("posizione_oggetto"), QStringList{QStringLiteral("1015")});
    EXPECT_EQ(spinner->value(), 0);

    amb.dialoghi.risposte_testo = {QStringLiteral("1040")};
    clic("Copia");
    EXPECT_EQ(righe(), (QStringList{"1015|3|0|2", "1040|3|0|2"}));
    amb.dialoghi.risposte_testo = {QStringLiteral("1200")};
    clic("Copia");
    EXPECT_EQ(righe().size(), 2);
    // A crossing whose bridge was removed is refused at its own position too.
    amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti WHERE numero_oggetto = 106 AND id_treno = ?"),
                        {QVariant(static_cast<qint64>(idtreno))});
    amb.dialoghi.messaggi.clear();
    clic("Modifica");
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{senza_ponte});

    const auto fiume = amb.aggiungi_oggetto(idtreno, 115, 1030, 1);
    valori(fiume, {"var_2", "var_3", "var_15"}, {60, 7, 1});
    const auto ferrovia = amb.aggiungi_oggetto(idtreno, 115, 123456, 6);
    valori(ferrovia, {"var_2", "var_15"}, {0, 3});
    EXPECT_EQ(esportate("fiume strada"), (QStringList{"fiume strada,     1015,0,0,0,3,0", "fiume strada,     1030,60,7,1,0,0",
                                                       "fiume strada,     1040,0,0,0,3,0", "fiume strada,   123456,0,0,0,0,6"}));
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe().size(), 3);
}

// The hidden value another writer stored goes with its crossing into a copy and through a change; a new crossing, or
// a copy of one that holds none, stores 0.
TEST_F(Fiumi, IlValoreNascostoPassaAllaCopia)
{
    const auto con_valore = amb.aggiungi_oggetto(idtreno, 115, 1010, 1);
    valori(con_valore, {"var_2", "var_3", "var_15"}, {40, 7, 1});
    const auto senza = amb.aggiungi_oggetto(idtreno, 115, 1050, 4);
    valori(senza, {"var_2", "var_3", "var_15"}, {0, QVariant(), 2});
    const struct {
        int vista;  // the crossing stands 30 m ahead
        const char* copia;
    } casi[] = {{980, "1020"}, {1020, "1040"}};
    for (const auto& c : casi) {
        apri(c.vista);
        ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica")) << c.vista;
        amb.dialoghi.risposte_testo = {QLatin1String(c.copia)};
        clic("Copia");
    }
    apri(980);
    scrivi(QStringLiteral("var_2"), QStringLiteral("45"));
    clic("Modifica");
    // A new crossing starts from the width last shown, and from no hidden value.
    f->posizione()->setText(QStringLiteral("975"));
    clic("Nuovo");
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(BancoStrutture::righe("posizione_oggetto, var_1, var_2, typeof(var_3), var_3, var_15"),
              (QStringList{"1005|1|45|integer|0|1", "1010|1|45|integer|7|1", "1020|1|40|integer|7|1", "1040|4|0|integer|0|2",
                           "1050|4|0|null||2"}));
    EXPECT_EQ(esportate("fiume strada").mid(1, 2), (QStringList{"fiume strada,     1010,45,7,1,0,0", "fiume strada,     1020,40,7,1,0,0"}));
}

// The kind box takes typing. Left with a text that names no kind it says so and keeps the focus, and no store takes
// it; a kind's name typed is that kind; an emptied box ends on the first kind, a river 60 m wide.
TEST_F(Fiumi, IlTipoSiDigitaEAllUscitaSiControlla)
{
    apri(975);
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f)) GTEST_SKIP() << "no active window on this platform";
    clic("Nuovo");
    ASSERT_TRUE(tipo()->isEditable());
    const QString rifiuto = QStringLiteral("Inserire o selezionare un oggetto valido");
    struct Caso {
        const char* digitato;
        bool rifiutato;
        const char* tipo_dopo;       // the box's text once left
        const char* casella_vista;   // the box of the kind shown beside it
    };
    const Caso casi[] = {
        {"zzz", true, "zzz", nullptr},
        {"Strada", false, "Strada", "var_1"},
        {"strada", true, "strada", nullptr},
        {"", false, "Fiume", "var_2"},
        {"Ferrovia", false, "Ferrovia", "var_1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        tipo()->setFocus();
        tipo()->lineEdit()->selectAll();
        QTest::keyClick(tipo()->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(tipo()->lineEdit(), QLatin1String(c.digitato));
        amb.dialoghi.messaggi.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(amb.dialoghi.testi(), c.rifiutato ? QStringList{rifiuto} : QStringList{});
        EXPECT_EQ(tipo()->currentText(), QLatin1String(c.tipo_dopo));
        // Shift+Tab goes to the last control of the round, a command: the box is judged at once.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.rifiutato ? tipo()->objectName() : QStringLiteral("Salva"));
        if (c.casella_vista) {
            EXPECT_TRUE(box(QLatin1String(c.casella_vista))->isVisible());
        }
    }
    EXPECT_EQ(box(QStringLiteral("var_2"))->text(), QStringLiteral("60"));
    // A text no kind bears is refused by the store too: nothing is written. Tab goes on to the plan view's bar, and a
    // box left for navigation is judged by the next store, not on leaving.
    scrivi(QStringLiteral("var_1"), QStringLiteral("4"));
    for (const bool con_tab : {false, true}) {
        SCOPED_TRACE(con_tab ? "left by Tab" : "still in the box");
        tipo()->setFocus();
        tipo()->lineEdit()->selectAll();
        QTest::keyClicks(tipo()->lineEdit(), QStringLiteral("Canale"));
        amb.dialoghi.messaggi.clear();
        if (con_tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("HScroll1"));
            EXPECT_EQ(amb.dialoghi.testi(), QStringList{});
        }
        clic("Salva");
        EXPECT_EQ(amb.dialoghi.testi(), QStringList{rifiuto});
        EXPECT_TRUE(righe().isEmpty());
    }
    tipo()->lineEdit()->selectAll();
    QTest::keyClicks(tipo()->lineEdit(), QStringLiteral("Ferrovia"));
    amb.dialoghi.messaggi.clear();
    clic("Salva");
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), QStringList{"1005|4|0|3"});
}

// A kind the author typed stays in the box across a step of the view and a Nuovo: it is still the author's text, not
// the window's, and the store refuses it with the list's message rather than write the kind last chosen. By mouse the
// box is left for the stepping button; by keys it was refused once on leaving and let go the second time.
TEST_F(Fiumi, UnTipoDigitatoNonSiMemorizzaComeUnAltroDopoUnPassoDellaVista)
{
    const auto ponte = amb.aggiungi_oggetto(idtreno, 106, 2000, 200);
    valori(ponte, {"var_15"}, {2200});
    const auto fiume = amb.aggiungi_oggetto(idtreno, 115, 2100, 1);
    valori(fiume, {"var_2", "var_15"}, {60, 1});
    const QString rifiuto = QStringLiteral("Inserire o selezionare un oggetto valido");
    struct Caso {
        const char* digitato;
        bool con_i_tasti;
        const char* passo;        // the stepping button pressed after typing
        int vista_dopo;
    };
    const Caso casi[] = {
        {"zzz", false, "Avanti", 2120},
        {"Strade", true, "Indietro", 2020},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        apri(2070);
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f)) GTEST_SKIP() << "no active window on this platform";
        ASSERT_EQ(tipo()->currentText(), QStringLiteral("Fiume"));
        QTest::mouseClick(tipo()->lineEdit(), Qt::LeftButton);
        tipo()->lineEdit()->selectAll();
        QTest::keyClicks(tipo()->lineEdit(), QLatin1String(c.digitato));
        amb.dialoghi.messaggi.clear();
        if (c.con_i_tasti) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(amb.dialoghi.testi(), QStringList{rifiuto});
            ASSERT_EQ(QApplication::focusWidget(), tipo());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_NE(QApplication::focusWidget(), tipo()) << "let go the second time";
        }
        clic(c.passo);
        ASSERT_EQ(f->posizione()->text(), QString::number(c.vista_dopo));
        ASSERT_EQ(f->stato_maschera(), QStringLiteral("inizio")) << "no crossing near the view";
        clic("Nuovo");
        EXPECT_EQ(tipo()->currentText(), QLatin1String(c.digitato));
        amb.dialoghi.messaggi.clear();
        clic("Salva");
        EXPECT_EQ(amb.dialoghi.testi(), QStringList{rifiuto});
        EXPECT_EQ(righe(), QStringList{QStringLiteral("2100|1|60|1")}) << "nothing stored";
        EXPECT_EQ(QApplication::focusWidget(), tipo());
        // Mended, the box stores the kind it shows.
        tipo()->lineEdit()->selectAll();
        QTest::keyClicks(tipo()->lineEdit(), QStringLiteral("Strada"));
        scrivi(QStringLiteral("var_1"), QStringLiteral("2"));
        amb.dialoghi.messaggi.clear();
        clic("Salva");
        EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(tipo()->currentText(), QStringLiteral("Strada"));
        const QString salvata = QString::number(c.vista_dopo + 30) + QStringLiteral("|2|0|2");
        EXPECT_TRUE(righe().contains(salvata)) << righe().join(QLatin1Char(' ')).toStdString();
        amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti WHERE numero_oggetto = 115 AND posizione_oggetto <> 2100"));
    }
}
