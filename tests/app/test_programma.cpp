// The program as a new user starts it: an empty program folder, the main window with its menu tree, the manual from "?".
#include "programma_prova.h"

#include <QAction>
#include <QMenuBar>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(Programma, PrimaPartenzaMostraLaFinestraConIMenuEApreIlManuale)
{
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia());
    app::FinestraPrincipale& finestra = *prova.finestra;
    const prova::CartellaProgramma& programma = prova.programma;
    prova::DialoghiRegistrati& dialoghi = prova.dialoghi;
    prova::TerminazioneRegistrata& terminazione = prova.terminazione;
    finestra.showMaximized();
    EXPECT_TRUE(finestra.isMaximized() || finestra.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(std::filesystem::exists(programma.file("database.mdb")));

    QStringList titoli;
    for (QAction* voce : finestra.menuBar()->actions())
        titoli.append(voce->text());
    EXPECT_EQ(titoli, QStringList({QStringLiteral("Oggetti linea"), QStringLiteral("Oggetti treno"), QStringLiteral("Utility"),
                                   QStringLiteral("Uscita"), QStringLiteral("File scenari"), QStringLiteral("?")}));

    auto* istruzioni = finestra.findChild<QAction*>(QStringLiteral("istruzioni_"));
    ASSERT_TRUE(istruzioni);
    istruzioni->trigger();
    ASSERT_TRUE(finestra.manuale());
    EXPECT_TRUE(finestra.manuale()->isVisible());
    EXPECT_TRUE(finestra.manuale()->testo()->toPlainText().contains(QStringLiteral("File generati dall'editor")));

    auto* file_scenari = finestra.findChild<QAction*>(QStringLiteral("file_scenari"));
    ASSERT_TRUE(file_scenari);
    file_scenari->trigger();
    ASSERT_EQ(dialoghi.messaggi.size(), 1);
    EXPECT_EQ(dialoghi.messaggi[0], app::testo_file_scenari());
    EXPECT_TRUE(terminazione.codici.empty());
}

}  // namespace
