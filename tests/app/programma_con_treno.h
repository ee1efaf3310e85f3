// The program started with every editor registered and shown, with a line and its train: where the window tests begin.
#pragma once

#include "editors/all/registrazione.h"
#include "programma_prova.h"

#include <QTest>
#include <gtest/gtest.h>

namespace prova {

class ProgrammaConTreno : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
        prova.finestra->show();
        ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    }
    ProgrammaInProva prova;
};

// The same, with the line and train chosen and the main window active, so that the keys reach it as the system gives
// them (skipped where the platform activates no window).
class ProgrammaAttivoConTreno : public ProgrammaConTreno {
protected:
    void SetUp() override
    {
        ProgrammaConTreno::SetUp();
        prova.scegli_linea_e_treno();
        prova.finestra->activateWindow();
        if (!QTest::qWaitForWindowActive(prova.finestra.get())) GTEST_SKIP() << "no active window on this platform";
    }
};

}  // namespace prova
