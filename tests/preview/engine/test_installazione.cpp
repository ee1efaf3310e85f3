// Tests of the installation point: what each renderer library plugs into the engine, and in which order.
#include "percorso_di_prova.h"

#include "preview/engine/motore/installazione.h"
#include "preview/engine/scena/scena_anteprima.h"
#include "preview/engine/superficie/superficie_registrata.h"
#include "preview/scenery/installa_paesaggio.h"
#include "preview/stations/installa_stazioni.h"
#include "preview/track/installa_binario.h"
#include "scenario/modello/modello_percorso.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace preview;

namespace {

struct Agganci {
    scenario::ModelloPercorso modello;
    StatoAnteprima s;
    PassiAnteprima passi;
    DisegnatoriLinea disegnatori;
    CollegamentiScena collegamenti;
    Installazione in{modello, s, passi, disegnatori, collegamenti};
};

}  // namespace

TEST(Installazione, OgniLibreriaFaIlSuoStato) {
    struct Caso {
        const char* libreria;
        void (*installa)(Installazione&);
        bool (*creato)(const StatoAnteprima&);
    };
    const Caso casi[] = {
        {"track", binario::installa_binario, [](const StatoAnteprima& s) { return s.binari.creato(); }},
        {"stations", stazioni::installa_stazioni, [](const StatoAnteprima& s) { return s.stazioni.creato(); }},
        {"scenery", paesaggio::installa_paesaggio, [](const StatoAnteprima& s) { return s.paesaggio.creato(); }},
    };
    for (const auto& c : casi) {
        Agganci a;
        c.installa(a.in);
        EXPECT_TRUE(c.creato(a.s)) << c.libreria;
    }
}

namespace {

// An editor's preview over a straight route with two renderer libraries of a test, each
// installed through its own installer after the scene logic.
struct DueLibrerie {
    std::unique_ptr<scenario::ModelloPercorso> modello = prova::percorso_dritto();
    OrologioManuale orologio;
    CasualeRiproducibile casuale{3};
    MotoreAnteprima motore{*modello, ServiziMotore{nullptr, &orologio, &casuale, prova::cartella_dati()}};
    FabbricaTemporizzatoriManuale tempo;
    ScenaAnteprima scena{motore.stato(), tempo};
    QStringList fatti;
    QImage editor = QImage(600, 378, QImage::Format_RGB32);

    DueLibrerie() {
        motore.usa_superficie(std::make_unique<SuperficieRegistrata>(600, 378));
        scena.installa(motore.passi());
        Installazione in{*modello, motore.stato(), motore.passi(), scena.disegnatori(), scena.collegamenti()};
        installa(in, QStringLiteral("prima"));
        installa(in, QStringLiteral("seconda"));
    }
    // One library: a store of every redraw, a per-frame and a per-run reset.
    void installa(Installazione& in, const QString& nome) {
        in.collegamenti.stabilizza_strutture_per_editor.aggiungi(
            [this, nome](StatoAnteprima&) { fatti << nome + QStringLiteral(" memorizza"); });
        in.passi.azzera_stato_fotogramma.aggiungi(
            [this, nome](StatoAnteprima&) { fatti << nome + QStringLiteral(" fotogramma"); });
        in.passi.azzera_stato_percorso.aggiungi([this, nome](StatoAnteprima& s) {
            // Runs after the scene logic's own reset, which puts the run's clock back.
            fatti << nome + QStringLiteral(" percorso a ") + QString::number(s.scena.ora_fermata_stazione);
        });
    }
    void disegna(int primo) {
        fatti.clear();
        motore.aggiorna_anteprima(editor, QStringLiteral("1000"), 0, primo, opzioni_anteprima::predefinite);
    }
};

}  // namespace

TEST(Installazione, DueLibrerieSullaStessaListaCorronoEntrambeNellOrdine) {
    DueLibrerie d;
    d.disegna(1);
    d.disegna(0);
    EXPECT_EQ(d.fatti, (QStringList{"prima memorizza", "seconda memorizza", "prima fotogramma", "seconda fotogramma"}))
        << "a later installer adds to the list, it does not replace the earlier one";
}

TEST(Installazione, LAzzeramentoPerPercorsoDiUnRendererCorreAOgniPreparazione) {
    DueLibrerie d;
    d.motore.stato().ora_scenario = 0;
    d.modello->dati_scenario.ore_inizio = 8;
    d.disegna(1);
    EXPECT_EQ(d.fatti.filter(QStringLiteral("percorso")),
              (QStringList{"prima percorso a 28800", "seconda percorso a 28800"}))
        << "once per run, after the scene logic's reset";
    d.disegna(0);
    EXPECT_TRUE(d.fatti.filter(QStringLiteral("percorso")).isEmpty()) << "a timer tick prepares no run";
    d.disegna(1);
    EXPECT_EQ(d.fatti.filter(QStringLiteral("percorso")).size(), 2);
}
