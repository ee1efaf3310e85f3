// The program started with every editor registered and shown, with a line and its train: where the window tests begin.
#pragma once

#include "editors/all/registrazione.h"
#include "programma_prova.h"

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

}  // namespace prova
