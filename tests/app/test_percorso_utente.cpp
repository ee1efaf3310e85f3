// A new user's first session through the real program: a line made in the line catalogue, a gradient saved through the menus, the files it writes, the pictures, and a rejected compile undone.
#include "app/anteprima_programma.h"
#include "editors/frame/navigazione.h"
#include "editors/line/registrazione.h"
#include "editors/train/registrazione.h"

#include "preview/engine/anteprima_scenario.h"
#include "programma_prova.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList nomi_file(const std::filesystem::path& cartella)
{
    QStringList nomi = QDir(QString::fromStdString(cartella.string())).entryList(QDir::Files, QDir::Name);
    return nomi;
}

// A picture the engine drew has more than a handful of colours; an untouched one has one.
int colori_distinti(const QLabel* immagine)
{
    const QImage img = immagine->pixmap().toImage();
    QSet<QRgb> colori;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            colori.insert(img.pixel(x, y));
    return static_cast<int>(colori.size());
}

class PercorsoUtente : public ::testing::Test, protected prova::ProgrammaInProva {
protected:
    QWidget* w = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(avvia([] {
            editors::registra_editori_linea();
            editors::registra_editori_treno();
        }));
        finestra->resize(1400, 950);
        finestra->show();
    }

    // An entry of the main window's own bar, as the author picks it.
    void scegli_voce(const char* nome)
    {
        auto* voce = finestra->menuBar()->findChild<QAction*>(QLatin1String(nome));
        ASSERT_TRUE(voce) << nome;
        voce->trigger();
        QCoreApplication::processEvents();
    }
    QWidget* aperta(const char* nome) { return finestra->contesto().navigazione->aperta(QLatin1String(nome)); }
    template <typename T = QLineEdit>
    T* ctl(const char* nome) const
    {
        return w->findChild<T*>(QLatin1String(nome));
    }
    void scrivi(const char* nome, const QString& testo)
    {
        auto* box = ctl(nome);
        ASSERT_TRUE(box) << nome;
        box->selectAll();
        QTest::keyClicks(box, testo);
    }
    void clic(const char* nome)
    {
        auto* b = ctl<QAbstractButton>(nome);
        ASSERT_TRUE(b) << nome;
        QCoreApplication::processEvents();
        // A radio button answers only on its mark and caption, at its left.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Picks an entry as the author does from the keyboard: the arrow key onto it.
    void scegli(const char* nome, const QString& testo)
    {
        auto* combo = ctl<QComboBox>(nome);
        ASSERT_TRUE(combo) << nome;
        const int indice = combo->findText(testo, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(indice, 0) << testo.toStdString();
        combo->setCurrentIndex(indice - 1);
        QTest::keyClick(combo, Qt::Key_Down);
    }
    // A line from the line catalogue, its window closed again.
    void crea_linea(const QString& da, const QString& a, const QString& lunghezza)
    {
        scegli_voce("menu_linea_nuova");
        w = aperta("Form_linea");
        ASSERT_TRUE(w);
        scrivi("linea_da", da);
        scrivi("linea_a", a);
        scrivi("lunghezza", lunghezza);
        clic("Command1");
        EXPECT_GT(finestra->stato().idlinea, 0);
        cattura("linea");
        finestra->contesto().navigazione->chiudi(*w);
    }
    int conta(const char* sql)
    {
        auto r = finestra->archivio().interroga(QString::fromLatin1(sql));
        return r && !r->empty() ? static_cast<int>(r->front().intero(u"n")) : -1;
    }
    // Saves the window's picture where the developer asked for it (CARTELLA_CATTURE), to look at by eye.
    void cattura(const char* nome)
    {
        const QString cartella = qEnvironmentVariable("CARTELLA_CATTURE");
        if (!cartella.isEmpty())
            finestra->grab().save(cartella + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png"));
    }
};

TEST_F(PercorsoUtente, LineaNuovaPendenzaSalvataFileScrittiEModificaRespintaAnnullata)
{
    crea_linea(QStringLiteral("Roma"), QStringLiteral("Firenze"), QStringLiteral("5000"));

    // A train object with no train yet goes through the train chooser.
    scegli_voce("menu_velocita");
    EXPECT_TRUE(aperta("Form_scelta_treno"));
    EXPECT_FALSE(aperta("Form_velocita_limite"));
    if (QWidget* scelta = aperta("Form_scelta_treno"))
        finestra->contesto().navigazione->chiudi(*scelta);
    dialoghi.messaggi.clear();

    // A gradient, a line object: closing the line window left no line current, so the line chooser comes first.
    scegli_voce("menu_pendenze");
    w = aperta("Form_scelta_linea");
    ASSERT_TRUE(w);
    auto* elenco = ctl<QComboBox>("Combolinea");
    ASSERT_TRUE(elenco);
    ASSERT_EQ(elenco->count(), 1);
    EXPECT_EQ(elenco->itemText(0), QStringLiteral("Roma_Firenze"));
    elenco->setCurrentIndex(0);
    clic("Cmd_ok");
    EXPECT_FALSE(aperta("Form_scelta_linea"));
    w = aperta("Form_altimetria");
    ASSERT_TRUE(w) << dialoghi.messaggi.join(QLatin1Char('|')).toStdString() << " aperte: " << [&] {
        QStringList n;
        for (QWidget* f : finestra->contesto().navigazione->finestre_aperte()) n << f->objectName();
        return n.join(QLatin1Char(',')).toStdString();
    }();
    scrivi("posizione", QStringLiteral("1020"));
    clic("Nuovo");
    clic("Option_salita");
    scrivi("var_1", QStringLiteral("6"));
    clic("Salva");
    EXPECT_EQ(dialoghi.messaggi, QStringList{});
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 909 AND var_1 = 6"), 1);
    EXPECT_EQ(nomi_file(programma.percorso() / "Scenari sorgenti"),
              QStringList({"Roma_Firenze_0-.txt", "Roma_Firenze_linea.txt", "file_linea.txt", "file_treno.txt"}));
    EXPECT_TRUE(programma.leggi("Scenari sorgenti/Roma_Firenze_linea.txt").contains("pendenza"));
    EXPECT_EQ(nomi_file(programma.percorso() / "Scenari"),
              QStringList({"Roma_Firenze_0.da3", "Roma_Firenze_0.si3", "Roma_Firenze_linea.da3"}));

    // The perspective view and the plan view are drawn from the compiled route.
    for (int i = 0; i < 3; ++i)
        QTest::qWait(60);
    EXPECT_GT(colori_distinti(ctl<QLabel>("Picture1")), 8);
    EXPECT_GT(colori_distinti(ctl<QLabel>("Picture2")), 1);
    cattura("altimetria");

    // Sixteen line boards in one 50 m cell, left there by an earlier change, make the next compile fail:
    // the author is told, and the database goes back to the last compiled state.
    for (int p = 2000; p < 2016; ++p)
        ASSERT_TRUE(finestra->archivio().esegui(
            QStringLiteral("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1, var_2, var_3, var_4, "
                           "var_5, var_6, var_7, var_8) VALUES (1, 905, ?, 1, 1, 1, 1, 1, 1, 1, 1)"),
            {p}));
    scrivi("posizione", QStringLiteral("3020"));
    clic("Nuovo");
    clic("Option_discesa");
    scrivi("var_1", QStringLiteral("4"));
    clic("Salva");
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_TRUE(dialoghi.messaggi[0].contains(QStringLiteral("Troppi oggetti alla posizione 2015"))) << dialoghi.messaggi[0].toStdString();
    EXPECT_TRUE(dialoghi.messaggi[0].endsWith(QStringLiteral(" L'ultima modifica sarà anullata.")));
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 909"), 1);
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 905"), 0);
    EXPECT_TRUE(terminazione.codici.empty());
}

TEST_F(PercorsoUtente, TrenoNuovoEVelocitaLimiteAttraversoLaSceltaDelTreno)
{
    crea_linea(QStringLiteral("Roma"), QStringLiteral("Firenze"), QStringLiteral("5000"));

    // A train on it from the train window.
    scegli_voce("menu_nuovo_treno");
    w = aperta("Form_treno_modificato");
    ASSERT_TRUE(w);
    scrivi("treno", QStringLiteral("286"));
    scegli("Combolinea", QStringLiteral("Roma-Firenze"));
    scegli("Combo1", QStringLiteral("E444"));
    clic("Command1");
    EXPECT_EQ(dialoghi.messaggi, QStringList{QStringLiteral("Il nuovo treno è stato memorizzato")});
    dialoghi.messaggi.clear();
    cattura("treno");
    finestra->contesto().navigazione->chiudi(*w);

    // Closing the train window left no train current: the speed limits go through the train chooser.
    scegli_voce("menu_velocita");
    w = aperta("Form_scelta_treno");
    ASSERT_TRUE(w);
    scegli("Combotreno", QStringLiteral("Roma_Firenze_286"));
    clic("Cmd_ok");
    w = aperta("Form_velocita_limite");
    ASSERT_TRUE(w) << dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(finestra->stato().treno, QStringLiteral("286"));
    scrivi("posizione", QStringLiteral("2020"));
    clic("Nuovo");
    scrivi("var_1", QStringLiteral("100"));
    clic("Salva");
    EXPECT_EQ(dialoghi.messaggi, QStringList{});
    EXPECT_EQ(conta("SELECT count(*) AS n FROM tabella_oggetti WHERE numero_oggetto = 317 AND var_1 = 100"), 1);
    EXPECT_TRUE(programma.leggi("Scenari sorgenti/Roma_Firenze_286-.txt").size() > 0);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString((programma.percorso() / "Scenari" / "Roma_Firenze_286.da3").string())));
    for (int i = 0; i < 3; ++i)
        QTest::qWait(60);
    EXPECT_GT(colori_distinti(ctl<QLabel>("Picture1")), 8);
    cattura("velocita");

    // The preview's stop before a terminus shows in every open position box.
    auto* anteprima = dynamic_cast<app::AnteprimaProgramma*>(&finestra->contesto().anteprima);
    ASSERT_TRUE(anteprima);
    auto* scenario = dynamic_cast<preview::AnteprimaScenario*>(anteprima->reale());
    ASSERT_TRUE(scenario);
    ASSERT_TRUE(scenario->motore().posizione_fermata);
    scenario->motore().posizione_fermata(1490);
    QTest::qWait(20);
    EXPECT_EQ(ctl("posizione")->text(), QStringLiteral("1490"));
    EXPECT_TRUE(terminazione.codici.empty());
}

}  // namespace
