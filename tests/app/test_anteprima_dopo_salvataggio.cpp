// After a save through the real window, the preview draws what a window opened afresh at the same view draws, pixel
// for pixel: the lists the preview builds from each compile (mountains, ground, bridges, crossings, stations,
// weather, scenery) are those of the compile the save started.
#include "app/anteprima_programma.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "preview/anteprima_scenario.h"
#include "preview/engine/meteo/meteo_casuale.h"

#include "programma_con_treno.h"
#include "passi_finestra.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* finestra;
    int vista;            // where the object is saved from (the window places it by the view)
    const char* oggetto;  // after Nuovo, by ";": "box=text" types into a box, "@list=item" chooses an item, "#name" clicks
    const char* prima;    // a row the object needs, stored before the window opens; empty: none
    int guarda;           // the view after the save, where both frames are drawn
};

// A bridge from 2000 to 2120, over which a crossing may pass.
const char* const ponte =
    "INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2, var_15) VALUES (1, 106, 2000, 120, 1, 2120)";

const Caso casi[] = {
    // A tunnel 750 m ahead: its mountain and the ground before it, then from inside it.
    {"Form_mont", 2500, prova::passi_galleria, "", 1800},
    {"Form_mont", 2500, "var_1=200;var_2=6;var_3=1", "", 2560},
    {"Form_ponti", 2000, "var_1=120;var_2=1", "", 1900},
    {"Form_cavalcavia", 2000, "var_1=100;var_3=0", "", 1900},
    {"Form_fiume", 1990, "@Combofiume=Fiume;var_2=60", ponte, 1900},
    {"Form_stazioni", 2000, prova::passi_stazione, "", 1700},
    {"Form_suolo", 1900, "Text1=255;Text2=0;Text4=255;Text5=0;Text7=255;Text8=0", "", 1950},
    {"Form_sfondo", 1500, "var_1=1;var_2=40;var_4=90", "", 1800},
    {"Form_immagini", 1800, "", "", 1800},
    {"Form_colori", 1500, "var_1=1", "", 1800},
    {"Form_nebbia", 1500, "var_1=100", "", 1800},
    {"Form_pioggia", 1500, "var_1=80;var_2=50", "", 1800},
};

class AnteprimaDopoIlSalvataggio : public prova::ProgrammaConTreno {
protected:
    editors::FinestraEditore* apri(const char* nome, int vista)
    {
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = vista;
        auto* f = static_cast<editors::FinestraEditore*>(prova.finestra->contesto().navigazione->mostra(QLatin1String(nome)));
        if (f) f->timer()->stop();  // the ticks are driven by hand
        return f;
    }
    // The rain's drops and the stars are drawn from random numbers: both frames compared start from the same ones.
    void semina()
    {
        auto* anteprima = dynamic_cast<app::AnteprimaProgramma*>(&prova.finestra->contesto().anteprima);
        ASSERT_TRUE(anteprima);
        auto* scenario = dynamic_cast<preview::AnteprimaScenario*>(anteprima->reale());
        ASSERT_TRUE(scenario);
        casuale_ = preview::CasualeRiproducibile(1234);
        scenario->motore().stato().casuale = &casuale_;
    }
    // The view moved to a position and drawn: one tick, then one from the same random numbers.
    QImage fotogramma(editors::FinestraEditore& f, int posizione)
    {
        f.posizione()->setText(QString::number(posizione));
        f.Timer1_Timer();
        semina();
        f.Timer1_Timer();
        return f.immagine_anteprima().copy();
    }
    preview::CasualeRiproducibile casuale_;
};

}  // namespace

TEST_F(AnteprimaDopoIlSalvataggio, LAnteprimaDopoIlSalvataggioEQuellaDiUnaFinestraApertaDiNuovo)
{
    // Noon: the ground, the ballast and the mountains in daylight.
    ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("INSERT INTO impostazioni (id_treno, c1) VALUES (1, 12)")));
    // The scenario's colour file 1: a red ballast.
    QDir(QString::fromStdString(prova.programma.percorso().string())).mkpath(QStringLiteral("Scenari"));
    QFile colori(QString::fromStdString(prova.programma.file("Scenari/Roma_Firenze_2345_colori1.txt").string()));
    ASSERT_TRUE(colori.open(QIODevice::WriteOnly));
    colori.write("\"massicciata\",200,40,40,0,2\r\n");
    colori.close();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + " " + c.oggetto);
        ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("DELETE FROM tabella_oggetti WHERE numero_oggetto <> 0")));
        ASSERT_TRUE(prova.finestra->archivio().esegui(QStringLiteral("DELETE FROM tabella_stazioni")));
        if (*c.prima) {
            ASSERT_TRUE(prova.finestra->archivio().esegui(QLatin1String(c.prima)));
        }
        prova.finestra->ripristino().conferma_modifica();
        editors::FinestraEditore* f = apri(c.finestra, c.guarda);
        ASSERT_TRUE(f);
        const QImage senza = fotogramma(*f, c.guarda);
        f->posizione()->setText(QString::number(c.vista));
        f->Timer1_Timer();
        prova.dialoghi.messaggi.clear();
        QTest::mouseClick(f->Nuovo(), Qt::LeftButton);
        prova::esegui_passi(*f, c.oggetto, prova::Scrittura::digitata);
        QTest::mouseClick(f->Salva(), Qt::LeftButton);
        ASSERT_TRUE(prova.dialoghi.messaggi.empty()) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
        // The walk to the object saved, if any, to its end.
        for (int passi = 0; passi < 300; ++passi) {
            const QString prima = f->posizione()->text();
            f->Timer1_Timer();
            if (f->posizione()->text() == prima) break;
        }
        const QImage dopo = fotogramma(*f, c.guarda);
        EXPECT_NE(dopo, senza) << "the object saved shows in the preview";

        prova.finestra->contesto().navigazione->chiudi(*f);
        f = apri(c.finestra, c.guarda);
        ASSERT_TRUE(f);
        const QImage di_nuovo = fotogramma(*f, c.guarda);
        ASSERT_EQ(dopo.size(), di_nuovo.size());
        int diversi = 0;
        for (int y = 0; y < dopo.height(); ++y)
            for (int x = 0; x < dopo.width(); ++x) diversi += dopo.pixel(x, y) != di_nuovo.pixel(x, y);
        EXPECT_EQ(diversi, 0) << "pixels that differ from a window opened afresh";
        if (diversi) {
            const QString nome = QLatin1String(c.finestra) + QString::number(c.guarda) + QStringLiteral(".png");
            dopo.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/dopo_") + nome);
            di_nuovo.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/di_nuovo_") + nome);
            senza.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/senza_") + nome);
        }
        prova.finestra->contesto().navigazione->chiudi(*f);
    }
}

// While the box of a refused save is up, the preview draws the scene of the database, which the box
// says is what stays: never the scene of the compile refused.
TEST_F(AnteprimaDopoIlSalvataggio, ConIlMessaggioDelRifiutoLAnteprimaDisegnaLArchivio)
{
    editors::FinestraEditore* f = apri("Form_mont", 1800);
    ASSERT_TRUE(f);
    const QImage prima = fotogramma(*f, 1800);
    QImage col_messaggio;
    prova.dialoghi.al_messaggio = [&](const QString&) {
        if (col_messaggio.isNull()) col_messaggio = fotogramma(*f, 1800);
    };
    {
        // Three tunnels crowd the cell of 2050, held with the save: the compile refuses the fourth.
        const base::ModificaTrattenuta modifica(prova.finestra->ripristino());
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(prova.finestra->archivio().esegui(
                QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2, var_3) "
                               "VALUES (1, 113, ?, 175, 1, 0)"),
                {2051 + i}));
        f->posizione()->setText(QStringLiteral("2030"));
        f->Timer1_Timer();
        QTest::mouseClick(f->Nuovo(), Qt::LeftButton);
        prova::esegui_passi(*f, prova::passi_galleria, prova::Scrittura::digitata);
        QTest::mouseClick(f->Salva(), Qt::LeftButton);
    }
    ASSERT_FALSE(prova.dialoghi.messaggi.empty());
    EXPECT_TRUE(prova.dialoghi.messaggi.front().endsWith(QStringLiteral(" L'ultima modifica sarà anullata.")))
        << prova.dialoghi.messaggi.front().toStdString();
    ASSERT_FALSE(col_messaggio.isNull());
    EXPECT_EQ(col_messaggio, prima);
    prova.dialoghi.al_messaggio = {};
}
