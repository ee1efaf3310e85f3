// The menu bar of the level crossing and signboard windows: switching carries the view position, "Treno" keeps the kind.
#include "banco_oggetti.h"

#include "editors/level_crossings/registrazione.h"
#include "editors/line/registrazione.h"
#include "editors/signboards/cartelli.h"

#include <QAction>

using namespace banco;
using namespace editors;

namespace {

const int codici[] = {102, 105, 110, 103, 107, 108, 111, 112};

QString finestra(int codice) { return QString::fromLatin1(cerca_codice_oggetto(codice)->finestra); }
QString voce(int codice) { return QString::fromLatin1(cerca_codice_oggetto(codice)->voce_menu); }

}  // namespace

TEST(BarraPassaggiLivelloECartelli, OgniFinestraPassaAllaSuccessivaAllaPosizioneDellaVista)
{
    registra_editori_passaggi_livello();
    registra_editori_cartelli();
    registra_editori_linea();
    BancoOggetti b;
    b.apri(codici[0], 1234);
    for (std::size_t i = 1; i <= std::size(codici); ++i) {
        const int verso = codici[i % std::size(codici)];
        SCOPED_TRACE(verso);
        b.f->azione_menu(voce(verso))->trigger();
        auto* aperta = static_cast<FinestraEditore*>(b.amb.navigazione.aperta(finestra(verso)));
        ASSERT_NE(aperta, nullptr);
        EXPECT_EQ(b.amb.navigazione.finestre_aperte().size(), 1u) << "the window left is closed";
        EXPECT_EQ(aperta->posizione()->text(), QStringLiteral("1234")) << "the view position, not the object's";
        EXPECT_EQ(b.amb.stato.cosa_apro, verso);
        b.f = aperta;
    }
}

TEST(BarraPassaggiLivelloECartelli, LaVoceDellaFinestraStessaLaRicaricaEIlTrenoTieneIlTipo)
{
    registra_editori_passaggi_livello();
    registra_editori_cartelli();
    registra_editori_linea();
    BancoOggetti b;
    for (int codice : codici) {
        SCOPED_TRACE(codice);
        b.apri(codice, 2020);
        b.clic("Nuovo");
        b.f->azione_menu(voce(codice))->trigger();
        auto* di_nuovo = static_cast<FinestraEditore*>(b.amb.navigazione.aperta(finestra(codice)));
        ASSERT_NE(di_nuovo, nullptr);
        EXPECT_EQ(di_nuovo->stato_maschera(), QStringLiteral("inizio")) << "unsaved input is gone";
        EXPECT_EQ(di_nuovo->posizione()->text(), QStringLiteral("2020"));
        b.f = di_nuovo;

        // An empty position box carries an empty text: the chooser's editor opens at 1.
        b.f->posizione()->clear();
        b.f->azione_menu(QStringLiteral("menu_treno"))->trigger();
        EXPECT_EQ(b.amb.stato.cosa_apro, codice);
        EXPECT_EQ(b.amb.navigazione.aperta(finestra(codice)), nullptr);
        EXPECT_NE(b.amb.navigazione.aperta(QStringLiteral("Form_scelta_treno")), nullptr);
        b.amb.navigazione.apri_editor_oggetto();
        auto* riaperta = static_cast<FinestraEditore*>(b.amb.navigazione.aperta(finestra(codice)));
        ASSERT_NE(riaperta, nullptr);
        EXPECT_EQ(riaperta->posizione()->text(), QStringLiteral("1"));
        b.f = riaperta;
    }
}

TEST(BarraPassaggiLivelloECartelli, SenzaTrenoSoloLaLinea)
{
    registra_editori_passaggi_livello();
    registra_editori_cartelli();
    registra_editori_linea();
    BancoOggetti b;
    // No train's id beside it: a train stored would be current whole, with its number.
    b.amb.stato.idtreno = 0;
    b.amb.stato.treno = QStringLiteral("xxxx");
    for (int codice : codici) {
        b.apri(codice, 100);
        EXPECT_FALSE(b.f->azione_menu(QStringLiteral("menu_oggetti"))->isEnabled()) << codice;
        EXPECT_FALSE(b.f->azione_menu(QStringLiteral("menu_treno"))->isEnabled()) << codice;
        EXPECT_TRUE(b.f->azione_menu(QStringLiteral("menu_linea"))->isEnabled()) << codice;
    }
}

// The second worksite window has no entry of its own: its "Treno" notes its code, 103, even when another window has
// loaded since, and the chooser leads back to the worksite window.
TEST(BarraPassaggiLivelloECartelli, IlTrenoDellaSecondaFinestraDelCantiereTornaAlCantiere)
{
    registra_editori_cartelli();
    BancoOggetti b;
    auto& esegui = b.apri(103, 2020, QString::fromLatin1(nome_esegui_programma));
    b.amb.navigazione.mostra(finestra(107));
    ASSERT_EQ(b.amb.stato.cosa_apro, 107);
    esegui.azione_menu(QStringLiteral("menu_treno"))->trigger();
    EXPECT_EQ(b.amb.stato.cosa_apro, 103);
    b.amb.navigazione.apri_editor_oggetto();
    EXPECT_NE(b.amb.navigazione.aperta(finestra(103)), nullptr);
    EXPECT_EQ(b.amb.navigazione.aperta(QString::fromLatin1(nome_esegui_programma)), nullptr);
}
