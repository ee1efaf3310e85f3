// Tests of the slices of the view and of the one copy of the fading state: what entering a slice and setting an overpass stretch leave for the drawers.
#include "percorso_di_prova.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/fette.h"

#include <gtest/gtest.h>

#include <vector>

using namespace preview;

TEST(Fette, DaLontanoAVicinoFinoASeiMetriDallOsservatore) {
    struct Caso {
        std::int32_t metro_corrente;
        std::int32_t prima, ultima, osservatore;
    };
    const Caso casi[] = {
        {1000, 2500, 1050, 1000},  // on a slice mark: the slice under the observer is its own span
        {1044, 2500, 1050, 1000},  // 6 m before the next mark: that slice is still drawn
        {1045, 2500, 1100, 1050},  // 5 m: it is the observer's span
        {1099, 2550, 1150, 1100},
    };
    for (const auto& c : casi) {
        StatoAnteprima s;
        s.metro_corrente = c.metro_corrente;
        const FetteVista f = fette_vista(s);
        std::vector<std::int32_t> fette;
        for (const std::int32_t m : f) fette.push_back(m);
        ASSERT_FALSE(fette.empty());
        EXPECT_EQ(fette.front(), c.prima) << c.metro_corrente;
        EXPECT_EQ(fette.back(), c.ultima) << c.metro_corrente;
        EXPECT_EQ(f.osservatore, c.osservatore) << c.metro_corrente;
        for (std::size_t i = 1; i < fette.size(); ++i) EXPECT_EQ(fette[i - 1] - fette[i], 50);
    }
}

TEST(Fette, EntrareInUnaFettaPosaLeDistanzeDiChiDisegna) {
    StatoAnteprima s;
    s.posizione_treno = 1010.25;
    s.metro_corrente = 1010;
    entra_fetta(s, 1300);
    EXPECT_EQ(s.metro_in_esame, 1300);
    EXPECT_DOUBLE_EQ(s.distanza_in_esame, 289.75);
    EXPECT_EQ(s.distanza_in_esame_intera, 290);
    EXPECT_DOUBLE_EQ(s.distanza_oggetto, 289.75);
}

TEST(Fette, LaSfumaturaLeggeICampiDelloStatoScrittiDaUnRenderer) {
    auto m = prova::percorso_dritto();
    StatoAnteprima s;
    s.percorso = m.get();
    s.posizione_treno = 1000;
    s.luce_diurna = 1.0;
    // The same scene filled by hand into a fading context of its own.
    QuadroColori atteso;
    atteso.percorso = m.get();
    atteso.posizione_treno = 1000;
    atteso.luce_diurna = 1.0;
    atteso.metro_in_esame = 1100;
    atteso.inizio_cavalcavia = 1040;
    atteso.fine_cavalcavia = 1260;
    const std::int32_t colore = 0x3070A0;

    // A renderer writes the state's fields as they are named, or through the helpers.
    s.metro_in_esame = 1100;
    imposta_tratto_cavalcavia(s, 1040, 1260);
    EXPECT_EQ(colore_oggetto_con_distanza(s, colore), colore_oggetto_con_distanza(atteso, colore));
    entra_fetta(s, 1200);
    atteso.metro_in_esame = 1200;
    EXPECT_EQ(colore_oggetto_con_distanza(s, colore), colore_oggetto_con_distanza(atteso, colore))
        << "under the overpass the slice darkens as the stretch says";
    imposta_tratto_cavalcavia(s, 0, 0);
    atteso.inizio_cavalcavia = atteso.fine_cavalcavia = 0;
    EXPECT_EQ(colore_oggetto_con_distanza(s, colore), colore_oggetto_con_distanza(atteso, colore));
}

TEST(Fette, IQuindiciPostiDellaCellaNellOrdineDelCompilatore) {
    auto m = prova::percorso_dritto();
    m->celle_percorso[30].oggetti[0] = {1, 0, 0, 0, 0, 0};
    m->celle_percorso[30].oggetti[14] = {95, 3, 0, 0, 0, 0};
    StatoAnteprima s;
    s.modello = m.get();
    const auto posti = posti_cella(s, 30);
    EXPECT_EQ(posti.size(), 15u);
    EXPECT_EQ(posti[0].codice, 1);
    EXPECT_EQ(posti[14].codice, 95);
    for (const auto& o : posti_cella(s, -1)) EXPECT_EQ(o.codice, 0) << "outside the route every slot is free";
    for (const auto& o : posti_cella(s, static_cast<long long>(m->celle_percorso.size()))) EXPECT_EQ(o.codice, 0);
}
