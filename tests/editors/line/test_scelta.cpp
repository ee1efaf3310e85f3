// The train and line choosers: the list, the check of the choice, OK and Uscita, and the working state written only on OK.
#include "editors/frame/doppi.h"

#include "editors/frame/membri_finestra.h"
#include "editors/line/registrazione.h"
#include "editors/line/scelta.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

using namespace editors;

namespace {

// The editor opened after the choice, reporting the working state it loaded with.
class EditoreFinto : public QWidget, public MembriFinestra {
public:
    explicit EditoreFinto(Contesto& c)
        : stato_al_caricamento(c.stato)
    {
    }
    base::StatoLavoro stato_al_caricamento;
};

class Scelte : public ::testing::Test {
protected:
    Scelte()
    {
        registra_editori_linea();
        for (int codice : {317, 101, 901})
            registra_editor(codice, [](Contesto& c) { return new EditoreFinto(c); });
    }
    void catalogo()
    {
        roma = amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 5000);
        bari = amb.aggiungi_linea(QStringLiteral("Bari"), QString(), 3000);
        t_roma = amb.aggiungi_treno(QStringLiteral("2301"), roma);
        t_bari = amb.aggiungi_treno(QStringLiteral("88"), bari);
        amb.aggiungi_treno(QStringLiteral("999"), 77);  // its line does not exist: not offered
    }
    FinestraScelta& apri(const char* nome, int codice)
    {
        amb.stato.cosa_apro = codice;
        return *static_cast<FinestraScelta*>(amb.navigazione.mostra(QLatin1String(nome)));
    }
    QStringList voci(QComboBox* c)
    {
        QStringList v;
        for (int i = 0; i < c->count(); ++i) v << c->itemText(i);
        return v;
    }
    // Picks an entry as the author does and moves the focus to OK.
    void scegli(FinestraScelta& s, int indice)
    {
        s.elenco()->setCurrentIndex(indice);
        s.valida();
    }
    QStringList aperte()
    {
        QStringList n;
        for (QWidget* f : amb.navigazione.finestre_aperte()) n << amb.navigazione.nome_di(*f);
        return n;
    }

    doppi::Ambiente amb;
    std::int64_t roma = 0, bari = 0, t_roma = 0, t_bari = 0;
};

}  // namespace

TEST_F(Scelte, ElenchiConLeEtichetteDeiNomiFile)
{
    catalogo();
    auto& treni = apri("Form_scelta_treno", 317);
    EXPECT_EQ(treni.windowTitle(), QStringLiteral("Ricerca treno"));
    EXPECT_EQ(voci(treni.elenco()), (QStringList{"Bari_88", "Roma_Napoli_2301"}));
    EXPECT_EQ(voci(treni.codici()), (QStringList{QString::number(t_bari), QString::number(t_roma)}));
    EXPECT_TRUE(treni.elenco()->currentText().isEmpty());
    EXPECT_EQ(treni.codici()->currentText(), QStringLiteral("-1"));
    EXPECT_TRUE(treni.codici()->isHidden());

    auto& linee = apri("Form_scelta_linea", 901);
    EXPECT_EQ(linee.windowTitle(), QStringLiteral("Ricerca linea"));
    EXPECT_EQ(voci(linee.elenco()), (QStringList{"Bari", "Roma_Napoli"}));
}

TEST_F(Scelte, ArchivioVuoto)
{
    struct Caso {
        const char* finestra;
        const char* messaggio;
        const char* scegliere;
    };
    for (Caso c : {Caso{"Form_scelta_treno", "Nell' archivio non ci sono treni!", "Scegliere un treno !"},
                   Caso{"Form_scelta_linea", "Nell' archivio non ci sono linee!", "Scegliere una linea !"}}) {
        amb.dialoghi.messaggi.clear();
        auto& s = apri(c.finestra, 317);
        ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
        EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QString::fromUtf8(c.messaggio));
        EXPECT_EQ(amb.dialoghi.messaggi[0].icona, base::IconaMessaggio::critico);
        QTest::mouseClick(s.findChild<QPushButton*>(QStringLiteral("Cmd_ok")), Qt::LeftButton);
        EXPECT_EQ(amb.dialoghi.messaggi.back().testo, QString::fromUtf8(c.scegliere));
        EXPECT_NE(amb.navigazione.aperta(QLatin1String(c.finestra)), nullptr) << "the chooser stays open";
        amb.navigazione.chiudi(s);
    }
}

TEST_F(Scelte, OkScriveIlTrenoTuttoInsiemeEApreLEditoreInSospeso)
{
    catalogo();
    auto& s = apri("Form_scelta_treno", 317);
    scegli(s, 1);
    // The check alone changes nothing of the working state.
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(amb.stato.treno, QStringLiteral("0"));
    EXPECT_TRUE(amb.stato.da.isEmpty());
    QTest::mouseClick(s.findChild<QPushButton*>(QStringLiteral("Cmd_ok")), Qt::LeftButton);
    EXPECT_TRUE(amb.dialoghi.messaggi.empty());
    EXPECT_EQ(aperte(), QStringList{"Form_velocita_limite"});
    auto* editore = static_cast<EditoreFinto*>(amb.navigazione.aperta(QStringLiteral("Form_velocita_limite")));
    const auto& visto = editore->stato_al_caricamento;
    EXPECT_EQ(visto.idtreno, t_roma);
    EXPECT_EQ(visto.treno, QStringLiteral("2301"));
    EXPECT_EQ(visto.da, QStringLiteral("Roma"));
    EXPECT_EQ(visto.a, QStringLiteral("Napoli"));
    EXPECT_EQ(visto.lunghezza, 5000);
}

TEST_F(Scelte, OkScriveLaLineaSenzaToccareIlTreno)
{
    catalogo();
    // A train of the chosen line stays current; one of another line goes, rather than stand beside its ends.
    struct Caso {
        const char* nome;
        bool treno_della_linea;
        const char* treno;  // current afterwards
    };
    for (const Caso c : {Caso{"treno della linea", true, "2301"}, Caso{"treno di un'altra linea", false, "0"}}) {
        SCOPED_TRACE(c.nome);
        for (QWidget* w : amb.navigazione.finestre_aperte()) amb.navigazione.chiudi(*w);
        amb.stato.idlinea = c.treno_della_linea ? roma : bari;
        amb.stato.idtreno = c.treno_della_linea ? t_roma : t_bari;
        amb.stato.treno = QLatin1String(c.treno_della_linea ? "2301" : "88");
        auto& s = apri("Form_scelta_linea", 901);
        scegli(s, 1);
        s.Cmd_ok_Click();
        EXPECT_EQ(aperte(), QStringList{"Form_curve"});
        EXPECT_EQ(amb.stato.idlinea, roma);
        EXPECT_EQ(amb.stato.linea, QStringLiteral("Roma_Napoli"));
        EXPECT_EQ(amb.stato.da, QStringLiteral("Roma"));
        EXPECT_EQ(amb.stato.lunghezza, 5000);
        EXPECT_EQ(amb.stato.idtreno, c.treno_della_linea ? t_roma : 0);
        EXPECT_EQ(amb.stato.treno, QLatin1String(c.treno));
    }
}

TEST_F(Scelte, TestoCheNonEUnaVoce)
{
    catalogo();
    auto& s = apri("Form_scelta_treno", 317);
    s.elenco()->setEditText(QStringLiteral("Milano_1"));
    s.valida();
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("Inserire o selezionare un treno valido"));
    EXPECT_EQ(amb.dialoghi.messaggi[0].icona, base::IconaMessaggio::avviso);
    s.Cmd_ok_Click();
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 2u) << "the check is not repeated";
    EXPECT_EQ(amb.dialoghi.messaggi[1].testo, QStringLiteral("Scegliere un treno !"));
    EXPECT_EQ(amb.dialoghi.messaggi[1].titolo, QStringLiteral("Scelta treno"));
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(aperte(), QStringList{"Form_scelta_treno"});

    // A choice made without leaving the box is checked by OK itself.
    s.elenco()->setCurrentIndex(0);
    s.Cmd_ok_Click();
    EXPECT_EQ(amb.stato.idtreno, t_bari);
    EXPECT_EQ(aperte(), QStringList{"Form_velocita_limite"});
}

TEST_F(Scelte, UscitaSenzaSceltaAzzeraIlCodiceInSospeso)
{
    catalogo();
    auto& s = apri("Form_scelta_treno", 317);
    scegli(s, 1);  // picked and checked, then left without OK
    s.menu_uscita_Click();
    EXPECT_EQ(amb.stato.cosa_apro, 0);
    EXPECT_TRUE(aperte().isEmpty());
    EXPECT_EQ(amb.stato.treno, QStringLiteral("0")) << "nothing of the picked train was written";

    auto& l = apri("Form_scelta_linea", 901);
    l.menu_uscita_Click();
    EXPECT_EQ(amb.stato.cosa_apro, 0);
    EXPECT_TRUE(aperte().isEmpty());
}

// From an editor's "Treno": leaving the chooser reopens the editor for the train still current, whole.
TEST_F(Scelte, UscitaConUnTrenoCorrenteRiapreLEditore)
{
    catalogo();
    amb.stato.idtreno = t_bari;
    amb.stato.treno = QStringLiteral("88");
    amb.stato.da = QStringLiteral("Bari");
    amb.stato.lunghezza = 3000;
    auto& s = apri("Form_scelta_treno", 317);
    scegli(s, 1);
    s.menu_uscita_Click();
    EXPECT_EQ(aperte(), QStringList{"Form_velocita_limite"});
    auto* editore = static_cast<EditoreFinto*>(amb.navigazione.aperta(QStringLiteral("Form_velocita_limite")));
    EXPECT_EQ(editore->stato_al_caricamento.idtreno, t_bari);
    EXPECT_EQ(editore->stato_al_caricamento.treno, QStringLiteral("88"));
    EXPECT_EQ(editore->stato_al_caricamento.da, QStringLiteral("Bari"));
    EXPECT_EQ(editore->stato_al_caricamento.lunghezza, 3000);
}

TEST_F(Scelte, RiaprireMostraUnaSceltaVuota)
{
    catalogo();
    auto& s = apri("Form_scelta_treno", 317);
    scegli(s, 0);
    s.Cmd_ok_Click();
    amb.navigazione.chiudi(*amb.navigazione.aperta(QStringLiteral("Form_velocita_limite")));
    auto& di_nuovo = apri("Form_scelta_treno", 317);
    EXPECT_TRUE(di_nuovo.elenco()->currentText().isEmpty());
    EXPECT_EQ(di_nuovo.codici()->currentText(), QStringLiteral("-1"));
}

TEST_F(Scelte, LUscitaDelFocusDallElencoControllaLaScelta)
{
    catalogo();
    auto& s = apri("Form_scelta_treno", 317);
    s.activateWindow();
    if (!QTest::qWaitForWindowActive(&s)) GTEST_SKIP() << "no active window on this platform";
    s.elenco()->setFocus();
    s.elenco()->lineEdit()->setText(QStringLiteral("nessuno"));
    s.findChild<QPushButton*>(QStringLiteral("Cmd_ok"))->setFocus();
    if (QApplication::focusWidget() != s.findChild<QPushButton*>(QStringLiteral("Cmd_ok")))
        GTEST_SKIP() << "no focus changes on this platform";
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("Inserire o selezionare un treno valido"));
}

// A line that passed its check is the current line: Uscita opens its editor, the working state written whole.
TEST_F(Scelte, UscitaDopoUnaLineaControllataApreLEditoreInSospeso)
{
    catalogo();
    auto& s = apri("Form_scelta_linea", 901);
    scegli(s, 1);  // checked, then left by Uscita
    s.menu_uscita_Click();
    EXPECT_EQ(aperte(), QStringList{"Form_curve"});
    auto* editore = static_cast<EditoreFinto*>(amb.navigazione.aperta(QStringLiteral("Form_curve")));
    ASSERT_TRUE(editore);
    const auto& visto = editore->stato_al_caricamento;
    EXPECT_EQ(visto.idlinea, roma);
    EXPECT_EQ(visto.linea, QStringLiteral("Roma_Napoli"));
    EXPECT_EQ(visto.da, QStringLiteral("Roma"));
    EXPECT_EQ(visto.a, QStringLiteral("Napoli"));
    EXPECT_EQ(visto.lunghezza, 5000);
    EXPECT_EQ(amb.stato.cosa_apro, 901);
}


// The choosers, the line table and the line copy open a little above the centre of the space they open in.
TEST_F(Scelte, LeFinestreSiApronoCentrate)
{
    catalogo();
    for (const char* nome : {"Form_scelta_treno", "Form_scelta_linea", "Form_linea", "Form_copia_linea"}) {
        QWidget* f = amb.navigazione.mostra(QLatin1String(nome));
        ASSERT_TRUE(f) << nome;
        f->show();
        QCoreApplication::processEvents();
        const QSize spazio = f->screen()->availableGeometry().size();
        const int alto = (spazio.height() - f->height()) / 2 - 67;
        EXPECT_EQ(f->pos(), QPoint((spazio.width() - f->width()) / 2, alto > 0 ? alto : 3)) << nome;
        EXPECT_NE(f->pos(), QPoint(0, 0)) << nome;
        amb.navigazione.chiudi(*f);
    }
}

// From the keyboard: Enter in the list is OK, Escape is "Uscita".
TEST_F(Scelte, InvioEOkEdEscEUscita)
{
    catalogo();
    auto& l = apri("Form_scelta_treno", 317);
    QTest::keyClick(l.findChild<QComboBox*>(QStringLiteral("Combotreno"))->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(amb.navigazione.aperta(QStringLiteral("Form_scelta_treno")), nullptr);
    EXPECT_EQ(amb.stato.cosa_apro, 0);

    auto& s = apri("Form_scelta_treno", 317);
    scegli(s, 1);
    QTest::keyClick(s.findChild<QComboBox*>(QStringLiteral("Combotreno"))->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(aperte(), QStringList{"Form_velocita_limite"});
    EXPECT_EQ(amb.stato.idtreno, t_roma);
}

// The author types an entry's name, as the list shows it, and presses Enter: that entry is chosen as a click
// chooses it; a name the list does not show as typed (another case, a part of a name) chooses nothing.
TEST_F(Scelte, IlNomeScrittoSceglieLaVoceCheMostra)
{
    catalogo();
    struct Caso {
        const char* finestra;
        int codice;
        const char* testo;
        const char* editore;  // opened by Enter; none: the chooser stays with the two messages
        const char* non_valido;
        const char* scegliere;
    };
    const Caso casi[] = {
        {"Form_scelta_treno", 317, "Roma_Napoli_2301", "Form_velocita_limite"},
        {"Form_scelta_treno", 317, "Bari_88", "Form_velocita_limite"},
        {"Form_scelta_treno", 317, "roma_napoli_2301", nullptr, "Inserire o selezionare un treno valido", "Scegliere un treno !"},
        {"Form_scelta_treno", 317, "Roma_Napoli", nullptr, "Inserire o selezionare un treno valido", "Scegliere un treno !"},
        {"Form_scelta_linea", 901, "Roma_Napoli", "Form_curve"},
        {"Form_scelta_linea", 901, "Bari", "Form_curve"},
        {"Form_scelta_linea", 901, "Bari_88", nullptr, "Inserire o selezionare un linea valida", "Scegliere una linea !"},
        {"Form_scelta_linea", 901, "Roma_Napoli ", nullptr, "Inserire o selezionare un linea valida", "Scegliere una linea !"},
    };
    const std::map<QString, std::int64_t> id{{"Roma_Napoli_2301", t_roma}, {"Bari_88", t_bari}, {"Roma_Napoli", roma}, {"Bari", bari}};
    for (const Caso& c : casi)
      for (const bool con_tab : {false, true}) {
        // Enter in the list, or Tab out of it (the check) and Space on OK.
        SCOPED_TRACE(std::string(c.finestra) + " " + c.testo + (con_tab ? " Tab" : " Invio"));
        amb.stato = base::StatoLavoro{};
        amb.dialoghi.messaggi.clear();
        auto& s = apri(c.finestra, c.codice);
        QTest::keyClicks(s.elenco()->lineEdit(), QString::fromUtf8(c.testo));
        if (con_tab) {
            s.activateWindow();
            if (!QTest::qWaitForWindowActive(&s)) GTEST_SKIP() << "no active window on this platform";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), s.findChild<QPushButton*>(QStringLiteral("Cmd_ok")));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        } else {
            QTest::keyClick(s.elenco()->lineEdit(), Qt::Key_Return);
        }
        if (c.editore) {
            EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(u'|').toStdString();
            EXPECT_EQ(aperte(), QStringList{QLatin1String(c.editore)});
            const auto& scelto = c.codice == 317 ? amb.stato.idtreno : amb.stato.idlinea;
            EXPECT_EQ(scelto, id.at(QString::fromUtf8(c.testo)));
        } else {
            EXPECT_EQ(amb.dialoghi.testi(), (QStringList{QString::fromUtf8(c.non_valido), QString::fromUtf8(c.scegliere)}));
            EXPECT_EQ(aperte(), QStringList{QLatin1String(c.finestra)});
            EXPECT_EQ(amb.stato.idtreno, 0);
            EXPECT_EQ(amb.stato.idlinea, 0);
        }
        for (QWidget* f : amb.navigazione.finestre_aperte()) amb.navigazione.chiudi(*f);
      }
}
