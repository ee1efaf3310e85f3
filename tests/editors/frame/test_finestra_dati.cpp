// The way out of a window with data of its own: the question about unsaved changes, the save on "Sì", the close, and
// no line and no train current afterwards.
#include "doppi.h"

#include "editors/frame/finestra_dati.h"

#include <gtest/gtest.h>

using namespace editors;

namespace {

class FinestraProva : public FinestraDati {
public:
    explicit FinestraProva(Contesto& c) : FinestraDati(c, nullptr) {}
    void menu_modifica() override { ++salvataggi; }

    bool modificata = false;
    int salvataggi = 0;

protected:
    bool da_salvare() const override { return modificata; }
    DomandaSalvataggio domanda_salvataggio() const override { return {QStringLiteral("Salvare?"), QStringLiteral("Dati")}; }
};

TEST(FinestraDati, UscitaChiedeSoloConModificheSalvaSulSiEChiudeSempre)
{
    struct Caso {
        bool modificata;
        std::optional<bool> risposta;  // none: no question expected
        int salvataggi;
    };
    const Caso casi[] = {
        {false, std::nullopt, 0},
        {true, true, 1},
        {true, false, 0},
    };
    for (const Caso& c : casi) {
        doppi::Ambiente amb;
        amb.stato.idlinea = 3;
        amb.stato.idtreno = 7;
        amb.stato.treno = QStringLiteral("2101");
        FinestraProva f(amb.contesto);
        f.show();
        f.modificata = c.modificata;
        if (c.risposta) amb.dialoghi.risposte_si_no = {*c.risposta};
        // Only the exit entry of the bar is the window's own.
        EXPECT_FALSE(f.gestisci_voce(u"menu_nuovo"));
        EXPECT_TRUE(f.gestisci_voce(u"menu_uscita"));
        ASSERT_EQ(amb.dialoghi.domande.size(), c.risposta ? 1u : 0u) << c.modificata;
        if (c.risposta) {
            EXPECT_EQ(amb.dialoghi.domande[0].testo, QStringLiteral("Salvare?"));
            EXPECT_EQ(amb.dialoghi.domande[0].titolo, QStringLiteral("Dati"));
            EXPECT_EQ(amb.dialoghi.domande[0].icona, base::IconaMessaggio::avviso);
        }
        EXPECT_EQ(f.salvataggi, c.salvataggi);
        EXPECT_FALSE(f.isVisible()) << "closed";
        EXPECT_EQ(amb.stato.idlinea, 0);
        EXPECT_EQ(amb.stato.idtreno, 0);
        EXPECT_EQ(amb.stato.treno, QStringLiteral("0"));
    }
}

}  // namespace
