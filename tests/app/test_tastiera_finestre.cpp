// The real windows from the keyboard and at New: where the focus goes, what Tab reaches in which order, and which
// help texts show only with an object's boxes.
#include "editors/all/registrazione.h"
#include "editors/frame/navigazione.h"

#include "programma_con_treno.h"
#include "programma_prova.h"

#include <QAbstractItemView>
#include <QMdiArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

class TastieraFinestre : public prova::ProgrammaConTreno {
protected:
    QWidget* apri(const char* nome)
    {
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = 1000;
        QWidget* w = prova.finestra->contesto().navigazione->mostra(QLatin1String(nome));
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        return w;
    }
    void chiudi(QWidget* w) { prova.finestra->contesto().navigazione->chiudi(*w); }
    static QString nome_fuoco()
    {
        const QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("(nessuno)");
    }
    // The controls Tab reaches from `da`, in their order, once round the window.
    static QStringList catena(QWidget& finestra)
    {
        QStringList nomi;
        for (QWidget* w = finestra.nextInFocusChain(); w != &finestra; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&finestra) && finestra.isAncestorOf(w)) nomi << w->objectName();
        return nomi;
    }
};

}  // namespace

TEST_F(TastieraFinestre, LAiutoSiVedeSoloConICampi)
{
    const std::pair<const char*, const char*> finestre[] = {
        {"Form_rall", "Label4"}, {"Form_segnali_pl_sb", "Label4"}, {"Form_cambia_scenario", "Label5"}};
    for (const auto& [nome, aiuto] : finestre) {
        QWidget* w = apri(nome);
        ASSERT_TRUE(w) << nome;
        auto* l = w->findChild<QLabel*>(QLatin1String(aiuto));
        ASSERT_TRUE(l) << nome;
        EXPECT_FALSE(l->text().isEmpty()) << nome;
        EXPECT_FALSE(l->isVisibleTo(w)) << nome << ": no object at the view";
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Nuovo")), Qt::LeftButton);
        EXPECT_TRUE(l->isVisibleTo(w)) << nome;
        chiudi(w);
    }
}

TEST_F(TastieraFinestre, NuovoLasciaIlFuocoDoveLeFinestreLoDicono)
{
    const std::pair<const char*, const char*> finestre[] = {
        {"Form_rumore_rotaie_giunzioni", "Nuovo"}, {"Form_rumore_rotaie_stridio", "Nuovo"}, {"Form_rumore_scambi", "Nuovo"},
        {"Form_suoni_rumori", "Nuovo"}, {"Form_scmt_approccio_tronchino", "Nuovo"}, {"Form_scmt_boe", "Nuovo"},
        {"Form_abbassamento_archetti_tn", "Nuovo"}, {"Form_immagini", "Nuovo"},
        // The others put it on the first value box.
        {"Form_velocita_limite", "var_1"}, {"Form_rumore_di_fondo", "var_1"}, {"Form_rall", "var_1"}};
    for (const auto& [nome, fuoco] : finestre) {
        QWidget* w = apri(nome);
        ASSERT_TRUE(w) << nome;
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Nuovo")), Qt::LeftButton);
        EXPECT_EQ(nome_fuoco(), QLatin1String(fuoco)) << nome;
        chiudi(w);
    }
}

TEST_F(TastieraFinestre, NessunaGrigliaPrendeIlPrimoFuocoETabNeEsce)
{
    for (const char* nome : {"Form_impostazioni", "Form_linea", "Form_treno_modificato", "Form_velocita_limite", "Form_segnali"}) {
        QWidget* w = apri(nome);
        ASSERT_TRUE(w) << nome;
        const QWidget* fuoco = QApplication::focusWidget();
        ASSERT_TRUE(fuoco) << nome;
        EXPECT_FALSE(qobject_cast<const QAbstractItemView*>(fuoco)) << nome << ": " << fuoco->objectName().toStdString();
        auto* griglia = w->findChild<QAbstractItemView*>(QStringLiteral("DBGrid1"));
        ASSERT_TRUE(griglia) << nome;
        griglia->setFocus();
        QTest::keyClick(griglia, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), griglia) << nome;
        chiudi(w);
    }
}

TEST_F(TastieraFinestre, IlSegnaleLuminosoSiLeggeConTabDallaMetaSinistra)
{
    QWidget* w = apri("Form_segnali");
    ASSERT_TRUE(w);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Nuovo")), Qt::LeftButton);
    EXPECT_EQ(nome_fuoco(), QStringLiteral("tipo_sx_sg"));
    const QStringList c = catena(*w);
    const auto dove = [&c](const char* nome) { return c.indexOf(QLatin1String(nome)); };
    for (const char* nome : {"posizione_sg", "Check1(0)", "tipo_sx_sg", "tipo_dx_sg", "ritardo_sg", "Command1", "posizione", "Salva", "DBGrid1"})
        EXPECT_GE(dove(nome), 0) << nome << " in " << c.join(u' ').toStdString();
    EXPECT_LT(dove("posizione_sg"), dove("tipo_sx_sg"));
    EXPECT_LT(dove("tipo_sx_sg"), dove("tipo_dx_sg")) << "each line left, then right";
    EXPECT_LT(dove("tipo_dx_sg"), dove("ritardo_sg"));
    EXPECT_LT(dove("ritardo_sg"), dove("Command1")) << "the left half before the right";
    EXPECT_LT(dove("Command1"), dove("posizione"));
    EXPECT_LT(dove("posizione"), dove("Salva"));
    EXPECT_LT(dove("Salva"), dove("DBGrid1"));
}

TEST_F(TastieraFinestre, LeFinestreDellaPlanimetriaSiApronoInAltoASinistra)
{
    // Unlike the other editors, they are not centred: each opens at the top left corner of the main window's area,
    // also while other windows stand there, a small one in the middle among them.
    std::vector<QPointer<QWidget>> aperte{prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_scelta_linea"))};
    ASSERT_TRUE(aperte.front());
    QCoreApplication::processEvents();
    for (const char* nome : {"Form_curve", "Form_esse", "Form_bivi", "Form_binari"}) {
        QWidget* w = apri(nome);
        ASSERT_TRUE(w) << nome;
        const QWidget* ospite = w->parentWidget();
        ASSERT_TRUE(ospite) << nome;
        EXPECT_EQ(ospite->pos(), QPoint(0, 0)) << nome;
        aperte.push_back(w);
    }
    for (const QPointer<QWidget>& w : aperte)
        if (w) chiudi(w);
}

// Alt held with a letter or a digit types nothing into a box: the windows have no access keys, and the boxes keep the
// number or the name they hold (Alt+S put "s" in place of 2345, or "Romas" for "Roma", and Uscita then asked to save).
// AltGr's characters still type, as the window system gives them (without Alt), and where AltGr is Ctrl and Alt.
TEST_F(TastieraFinestre, AltConUnaLetteraNonScriveNelleCaselle)
{
    // The key's code is the character's, as the window system gives it: Qt names no key for it.
    constexpr auto tasto_euro = static_cast<Qt::Key>(0x20AC);
    const struct {
        const char* finestra;
        const char* casella;
        const char* tenuto;   // what the box holds as the window opens on the line, or once the grid's train is loaded
        Qt::Key tasto;
        const char16_t* testo;
        Qt::KeyboardModifiers modificatori;
        const char16_t* aggiunto;  // what the key puts after it
    } casi[] = {
        {"Form_treno_modificato", "treno", "2345", Qt::Key_S, u"s", Qt::AltModifier, u""},
        {"Form_treno_modificato", "treno", "2345", Qt::Key_7, u"7", Qt::AltModifier, u""},
        {"Form_linea", "linea_da", "Roma", Qt::Key_S, u"s", Qt::AltModifier, u""},
        {"Form_linea", "linea_da", "Roma", Qt::Key_S, u"S", Qt::AltModifier | Qt::ShiftModifier, u""},
        {"Form_linea", "linea_da", "Roma", Qt::Key_Agrave, u"à", Qt::AltModifier, u""},
        {"Form_linea", "linea_da", "Roma", Qt::Key_At, u"@", Qt::NoModifier, u"@"},
        {"Form_linea", "linea_da", "Roma", Qt::Key_NumberSign, u"#", Qt::NoModifier, u"#"},
        {"Form_linea", "linea_da", "Roma", Qt::Key_BracketLeft, u"[", Qt::NoModifier, u"["},
        {"Form_linea", "linea_da", "Roma", Qt::Key_BracketRight, u"]", Qt::NoModifier, u"]"},
        {"Form_linea", "linea_da", "Roma", tasto_euro, u"€", Qt::NoModifier, u"€"},
        {"Form_linea", "linea_da", "Roma", tasto_euro, u"€", Qt::ControlModifier | Qt::AltModifier, u"€"},
        {"Form_linea", "linea_da", "Roma", Qt::Key_S, u"s", Qt::NoModifier, u"s"},
    };
    for (const auto& caso : casi) {
        const QString testo = QString::fromUtf16(caso.testo);
        SCOPED_TRACE(std::string(caso.finestra) + " " + QKeySequence(caso.modificatori | caso.tasto).toString().toStdString() + " " + testo.toStdString());
        QWidget* w = apri(caso.finestra);
        ASSERT_TRUE(w);
        auto* casella = w->findChild<QLineEdit*>(QLatin1String(caso.casella));
        ASSERT_TRUE(casella);
        if (casella->text().isEmpty())
            if (auto* griglia = w->findChild<QTableView*>(QStringLiteral("DBGrid1"))) griglia->selectRow(0);
        ASSERT_EQ(casella->text(), QLatin1String(caso.tenuto));
        const QString aggiunto = QString::fromUtf16(caso.aggiunto);
        // Over the whole value selected, as Tab leaves Tabella Treni's number; then at the end.
        casella->setFocus(Qt::TabFocusReason);
        casella->selectAll();
        QTest::sendKeyEvent(QTest::Click, casella, caso.tasto, testo, caso.modificatori);
        const QString prima = aggiunto.isEmpty() ? QString(QLatin1String(caso.tenuto)) : aggiunto;
        EXPECT_EQ(casella->text().toStdString(), prima.toStdString()) << "over the whole value";
        QTest::keyClick(casella, Qt::Key_End);
        QTest::sendKeyEvent(QTest::Click, casella, caso.tasto, testo, caso.modificatori);
        EXPECT_EQ(casella->text().toStdString(), (prima + aggiunto).toStdString()) << "at the end";
        // Nothing typed: the window leaves without asking to save.
        if (aggiunto.isEmpty() && std::string_view(caso.finestra) == "Form_linea") {
            const qsizetype chieste = prova.dialoghi.domande.size();
            auto* uscita = w->findChild<QPushButton*>(QStringLiteral("Command4"));
            ASSERT_TRUE(uscita && uscita->text() == QLatin1String("Uscita"));
            QTest::mouseClick(uscita, Qt::LeftButton);
            EXPECT_EQ(prova.dialoghi.domande.size(), chieste) << prova.dialoghi.domande.join(u'|').toStdString();
            EXPECT_FALSE(prova.finestra->contesto().navigazione->aperta(QLatin1String(caso.finestra)));
            continue;
        }
        // What the AltGr keys typed is not kept.
        casella->setText(QLatin1String(caso.tenuto));
        prova.dialoghi.risposte = {false};
        chiudi(w);
        prova.dialoghi.risposte.clear();
    }
}
