// Tests of the observer, the projections, the visibility and curve tests, the cell helpers and the presets.
#include "percorso_di_prova.h"

#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/motore/errori_anteprima.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/geometria/visibilita.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace preview;

namespace {

// The observer at metre 100 of the straight line stands at (0, 100) looking along +y.
StatoAnteprima osservatore_dritto(const scenario::ModelloPercorso& m, double posizione = 100) {
    StatoAnteprima s = prova::stato_su(m, posizione);
    aggiorna_dati_stazione_corrente(s);
    return s;
}

scenario::StazioneScenario& stazione(scenario::ModelloPercorso& m, int famiglia, int deviato, int attivo) {
    auto& st = m.dati_scenario.elenco_stazioni[1];
    st.tipo_stazione = 1;
    st.inizio_stazione = 1000;
    st.fine_stazione = 2000;
    st.posizione_stazione = 1500;
    st.gruppo_scambi = static_cast<std::uint8_t>(famiglia);
    st.percorso_in_stazione = static_cast<std::uint8_t>(deviato);
    st.gruppo_scambi_basso = static_cast<std::uint8_t>(attivo);
    return st;
}

}  // namespace

TEST(Proiezione, EsempiDelPuntoATerra) {
    auto m = prova::percorso_dritto();
    StatoAnteprima s = osservatore_dritto(*m);
    EXPECT_DOUBLE_EQ(s.osservatore_x, 0);
    EXPECT_DOUBLE_EQ(s.osservatore_y, 100.0);
    EXPECT_EQ(s.metro_direzione, 92);
    EXPECT_NEAR(s.direzione_coseno, 8.0, 1e-9);
    EXPECT_NEAR(s.angolo_vista, 1.5708, 1e-4);

    // The ground point 20 m ahead: (300, (0.35 + 1.2 × 3 / 20) × 380 / 0.7).
    double u = 0, v = 0;
    trasforma_coordinate(s, u, v, 0, 120, 0);
    EXPECT_NEAR((s.centro_schermo_x + u) * s.scala_schermo_x, 300.0, 1e-6);
    EXPECT_NEAR((s.centro_schermo_y + v) * s.scala_schermo_y, 287.714, 1e-3);
    trasforma_coordinate(s, u, v, 1, 120, 0);
    EXPECT_GT((s.centro_schermo_x + u) * s.scala_schermo_x, 300.5) << "a point to the right lands right";
    // Straight ahead far away, at eye height: the horizon row 190.
    trasforma_coordinate(s, u, v, 0, 1e9, 3.0);
    EXPECT_NEAR((s.centro_schermo_y + v) * s.scala_schermo_y, 190.0, 1e-6);

    proietta_punto_binario(s, 120, 0, 0, 1);
    EXPECT_NEAR(s.punto_schermo_x, 300.0, 1e-6);
    EXPECT_NEAR(s.punto_schermo_y, 287.714, 1e-3);
    EXPECT_GT(s.larghezza_proiettata, 0);
    EXPECT_NEAR(s.altezza_proiettata, 1.2 / 20 * s.scala_schermo_y, 0.5);
    EXPECT_DOUBLE_EQ(s.altezza_proiettata_ridotta, s.altezza_proiettata / 1.35);
    const double larghezza_destra = s.larghezza_proiettata;
    proietta_punto_binario(s, 120, 0, 0, -1);
    EXPECT_LT(s.punto_schermo_alto_x, 300.0);
    EXPECT_NEAR(s.larghezza_proiettata, larghezza_destra, 1e-6) << "a negative width still gives a positive length";

    proietta_segmento_binario(s, 120, 0, 0, 1);
    EXPECT_NEAR(s.punto_schermo_y, 287.714, 1e-3);
    EXPECT_EQ(s.larghezza_proiettata, 0);
}

TEST(Proiezione, OsservatoreVicinoAllInizioEPuntoDirezione) {
    auto m = prova::percorso_dritto();
    StatoAnteprima s = osservatore_dritto(*m, 5.25);
    EXPECT_EQ(s.metro_corrente, 5);
    EXPECT_DOUBLE_EQ(s.frazione_metro, 0.25);
    EXPECT_EQ(s.metro_direzione, 0);
    EXPECT_DOUBLE_EQ(s.osservatore_y, 5.25);
    EXPECT_DOUBLE_EQ(s.punto_direzione_y, 0.25);
}

TEST(Proiezione, ScostamentoDellOcchioInStazione) {
    struct Caso {
        int famiglia, deviato, attivo;
        double posizione, atteso;
        const char* regola;
    } casi[] = {
        {1, 0, 1, 1040, -1.25, "family 1 straight, 40 m in: -2.5 x 0.5^1"},
        {1, 0, 1, 1500, -2.5, "family 1 straight, far from both ends"},
        {1, 0, 0, 1500, 0.0, "no offset without gruppo_scambi_basso"},
        {1, 1, 0, 1500, -6.8, "diverted route"},
        {3, 1, 1, 1500, -10.0, "family 3 diverted"},
        {2, 0, 1, 1000 - 45, -2.5 * std::pow(5.0 / 160, 2 - 2 * 5.0 / 160), "family 2: range and distances widened by 50 m"},
        {4, 0, 1, 1000 - 60, 0.0, "outside even the widened range"},
        {0, 0, 1, 1500, 0.0, "a layout without family keeps the centre line"},
    };
    for (const auto& c : casi) {
        auto m = prova::percorso_dritto();
        stazione(*m, c.famiglia, c.deviato, c.attivo);
        StatoAnteprima s = prova::stato_su(*m, c.posizione);
        s.stazione_corrente = 1;
        aggiorna_dati_stazione_corrente(s);
        EXPECT_NEAR(s.scostamento_osservatore, c.atteso, 1e-9) << c.regola;
        // The eye moves left (towards -x when looking along +y).
        EXPECT_NEAR(s.osservatore_x, c.atteso, 1e-9) << c.regola;
    }
    auto m = prova::percorso_dritto();
    StatoAnteprima s = osservatore_dritto(*m, 1500);
    EXPECT_EQ(s.scostamento_osservatore, 0) << "open line";
}

TEST(Proiezione, IntersezioneDiRette) {
    double x = 0, y = 0;
    intersezione_rette(0, 0, 2, 2, 0, 2, 2, 0, x, y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    intersezione_rette(1, 0, 1, 5, 0, 0, 4, 4, x, y);  // a vertical first line
    EXPECT_NEAR(x, 1, 1e-5);
    EXPECT_NEAR(y, 1, 1e-4);
    intersezione_rette(0, 0, 1, 1, 0, 1, 1, 2, x, y);
    EXPECT_FALSE(std::isfinite(x));
}

TEST(Visibilita, AngoloDiVistaEMargini) {
    auto m = prova::percorso_dritto();
    StatoAnteprima s = osservatore_dritto(*m);
    // A point 100 m away at an angle off the view axis, to the left (counter-clockwise).
    auto punto_a = [&](double angolo) {
        const double a = 3.1415 / 2 + angolo;
        m->punti_tracciato[5000] = {100 * std::cos(a), 100 + 100 * std::sin(a)};
        m->bivi_calcolati[0].punti_ramo[1 + 7] = {100 * std::cos(a), 100 + 100 * std::sin(a)};
    };
    struct Caso {
        double angolo;
        int lato, stretto, largo;
        int stretto_bivio;
    } casi[] = {
        {0.0, 0, 0, 0, 0}, {0.6, 1, 0, 0, 0}, {0.63, 1, 0, 0, 1}, {0.66, 1, 1, 0, 1}, {0.75, 1, 1, 1, 1},
        {-0.66, -1, 1, 0, 1},
    };
    for (const auto& c : casi) {
        punto_a(c.angolo);
        double soglia = 0.6;
        test_visibile(s, 5000, soglia);
        EXPECT_NEAR(soglia, std::atan(0.6), 1e-12);
        EXPECT_EQ(s.lato_visibile, c.lato) << c.angolo;
        EXPECT_EQ(s.fuori_vista_stretto, c.stretto) << c.angolo;
        EXPECT_EQ(s.fuori_vista_largo, c.largo) << c.angolo;
        soglia = 0.6;
        test_visibile_bivio(s, 0, 7, soglia);
        EXPECT_EQ(s.fuori_vista_stretto, c.stretto_bivio) << "junction " << c.angolo;
    }
    // A negative heading is wrapped for everyone.
    s.angolo_vista = -0.5;
    double soglia = 0.6;
    test_visibile(s, 5000, soglia);
    EXPECT_NEAR(s.angolo_vista, 6.283 - 0.5, 1e-12);
}

TEST(Visibilita, ClassiDiCurva) {
    struct Caso {
        double raggio;  // 0 = straight
        int attesa;
    } casi[] = {{0, 0}, {1000, 8}, {250, 30}, {20000, 1}, {150, 37}};
    for (const auto& c : casi) {
        auto m = prova::percorso_dritto();
        if (c.raggio > 0) prova::curva_sinistra(*m, 100, 600, c.raggio);
        StatoAnteprima s = prova::stato_su(*m, 50);
        std::int32_t curva = 99;
        test_curva(s, curva, 300);
        EXPECT_EQ(curva, c.attesa) << "radius " << c.raggio;
    }
    auto m = prova::percorso_dritto();
    StatoAnteprima s = prova::stato_su(*m, 50);
    std::int32_t curva = 99;
    test_curva(s, curva, 0);
    EXPECT_EQ(curva, 99) << "metre 0 leaves the class alone";
    test_curva_bivio(s, curva, 0, 0);
    EXPECT_EQ(curva, 99);
}

TEST(AiutiPercorso, MinimoMassimoECercaInCella) {
    EXPECT_EQ(valore_minimo(3, 5), 3);
    EXPECT_EQ(valore_massimo(3.0, 5.0), 5.0);
    auto m = prova::percorso_dritto();
    auto& c12 = m->celle_percorso[12].oggetti;
    c12[4].codice = 95;
    c12[7].codice = 95;
    m->celle_percorso[14].oggetti[0].codice = 95;
    StatoAnteprima s = prova::stato_su(*m, 100);
    struct Caso {
        double cella;
        int codice;
        bool trovato;
        int indice;
        const char* regola;
    } casi[] = {
        {12, 95, true, 4, "two objects of the kind: the lower slot"},
        {12.5, 95, true, 4, "12.5 rounds to 12 (halves to even)"},
        {13.5, 95, true, 0, "13.5 rounds to 14"},
        {13, 95, false, -1, "none in the cell: index unchanged"},
        {-1, 95, false, -1, "no such cell"},
    };
    for (const auto& c : casi) {
        int indice = -1;
        EXPECT_EQ(cerca_oggetto_in_cella(s, c.cella, c.codice, indice), c.trovato) << c.regola;
        EXPECT_EQ(indice, c.indice) << c.regola;
    }
}

TEST(AiutiPercorso, ProgressivaChilometrica) {
    auto m = prova::percorso_dritto();
    StatoAnteprima s = prova::stato_su(*m, 100);
    s.metro_in_esame = 700;
    calcola_progressiva_chilometrica(s);
    EXPECT_EQ(s.progressiva_chilometrica, 700) << "no stretch: the metre itself";
    auto& t = m->dati_scenario.tratti_progressiva;
    t[0] = {0, 10000, 0};
    t[1] = {700, 50000, 1};
    calcola_progressiva_chilometrica(s);
    EXPECT_EQ(s.progressiva_chilometrica, 10700) << "at a stretch start the previous stretch applies";
    EXPECT_EQ(s.progressiva_decrescente, 0);
    s.metro_in_esame = 701;
    calcola_progressiva_chilometrica(s);
    EXPECT_EQ(s.progressiva_chilometrica, 50000 - 701);
    EXPECT_EQ(s.progressiva_decrescente, 1);
}

TEST(AiutiPercorso, ScostamentoBinarioStazioneEAssenzaSegnale) {
    auto m = prova::percorso_dritto();
    auto& st = stazione(*m, 1, 0, 1);
    st.binari[0] = {4, 4, 4, 0, 0, 0};  // track 1: three discs
    st.binari[1] = {2, 0, 0, 0, 0, 0};  // track 2: one disc
    StatoAnteprima s = prova::stato_su(*m, 1500);
    s.stazione_corrente = 1;
    EXPECT_NEAR(scostamento_binario_stazione(s, 1), 0.0, 1e-9);
    EXPECT_EQ(scostamento_binario_stazione(s, 2), -1.0) << "-2.1 is raised to -1";
    EXPECT_EQ(scostamento_binario_stazione(s, 3), -10.0) << "nothing on the signal";
    // The station-track object of track 1 with a triangle board (valore_2 = 20).
    auto& o = m->celle_percorso[1500 / 50 + 1].oggetti[2];
    o.codice = 110;
    o.valore_2 = 20;
    EXPECT_NEAR(scostamento_binario_stazione(s, 1), 0.67, 1e-9);

    // A line signal whose left first disc is 2 but stands in the second kind-1 slot.
    m->celle_percorso[40].oggetti[0] = {1, 30, 0, 0, 0, 0};
    m->celle_percorso[40].oggetti[1] = {1, 20, 0, 0, 0, 0};
    EXPECT_TRUE(verifica_assenza_segnale_avanti(s, 30));
    m->celle_percorso[41].oggetti[0] = {1, 22, 0, 0, 0, 0};
    EXPECT_FALSE(verifica_assenza_segnale_avanti(s, 30));
    EXPECT_TRUE(verifica_assenza_segnale_avanti(s, 42));
}

TEST(Preimpostazioni, RigheSuoloNebbiaEMontagne) {
    auto m = prova::percorso_dritto();
    StatoAnteprima s = prova::stato_su(*m, 100);
    EXPECT_EQ(s.righe_suolo[0], 9814);
    EXPECT_EQ(s.righe_suolo[84], 102);
    EXPECT_EQ(s.righe_suolo[85], 192);
    EXPECT_EQ(s.righe_suolo[85 + 45], 282);
    EXPECT_EQ(s.righe_suolo[85 + 46], 285);
    EXPECT_EQ(s.righe_suolo[169], 382);
    EXPECT_EQ(s.poligono_fascia[0].y, 192);
    EXPECT_EQ(s.poligono_fascia[169].y, 192);
    EXPECT_EQ(s.poligono_fascia[84].y, 382);
    EXPECT_EQ(s.poligoni_fascia_corti[88 + 43].y, 278);
    EXPECT_EQ(s.poligono_righe_lontane[18 * 13 + 0].y, 196) << "every rail-top line gets its rows";
    EXPECT_EQ(s.poligono_righe_vicine[65 * 13 + 64].y, 382);
    EXPECT_EQ(s.segmenti_righe[380].y, 382);
    EXPECT_EQ(s.profilo_nebbia[0], 0);
    EXPECT_EQ(s.profilo_nebbia[300], 30);
    EXPECT_EQ(s.profilo_nebbia[595], 0) << "30 - 29.5 rounds to the even 0";
    EXPECT_EQ(s.onda_nebbia[0], std::lrint(18 + 5 * std::sin(0.09) + 13 * std::cos(0.023)));
    // Mountain variant (i = 2, j = 2).
    EXPECT_NEAR(s.montagne_classi[25 * 11 + 12].z, 100.0, 1e-9);
    EXPECT_NEAR(s.montagne_classi[25 * 14 + 12].z, 110.16, 1e-9);
    EXPECT_EQ(s.vertici_testa_stazione[20], 4);
    EXPECT_EQ(s.vertici_quadrilateri[100], 4);
    EXPECT_NEAR(s.angolo_quadrilatero, 0.5971766580926776, 1e-15);

    // The near rail-top points start from the numbers of entries 206, 207, 209 and 210.
    s.tabella_testi[206][1] = QStringLiteral("378");
    s.tabella_testi[207][1] = QStringLiteral("377");
    s.tabella_testi[209][1] = QStringLiteral("4.6");
    s.tabella_testi[210][1] = QStringLiteral("600");
    imposta_superficie_disegno(s);
    EXPECT_EQ(s.poligono_righe_vicine[400].x, 600) << "point 2i of i = 200";
    EXPECT_EQ(s.poligono_righe_vicine[762].x, 0) << "beyond point 2i of i = 380";
    EXPECT_EQ(s.poligono_righe_vicine[100].x, 5) << "point i = 100 is stored after point 2i of i = 50";
    EXPECT_EQ(s.poligono_righe_vicine[100].y, s.righe_suolo[85 + 55]) << "the rows preset wins over the text's y";
    EXPECT_EQ(s.poligono_righe_vicine[101].x, 0) << "odd points below 381 are left alone";
}

TEST(Aiuti, DifferenzaOrariMascheraEOccorrenze) {
    struct Caso {
        int a, b, attesa;
    } casi[] = {{86300, 100, 0}, {100, 86300, 200}, {500, 500, 0}, {3600, 0, 3600}};
    for (const auto& c : casi) EXPECT_EQ(differenza_orari(c.a, c.b), c.attesa) << c.a << " " << c.b;
    EXPECT_EQ(conta_occorrenze(QStringLiteral("aaa"), QStringLiteral("aa")), 2);
    QImage sorgente(3, 1, QImage::Format_RGB32);
    sorgente.setPixel(0, 0, qRgb(255, 255, 255));
    sorgente.setPixel(1, 0, qRgb(250, 249, 248));
    sorgente.setPixel(2, 0, qRgb(255, 247, 255));
    QImage maschera;
    copia_immagine(sorgente, maschera);
    EXPECT_EQ(maschera.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(maschera.pixel(1, 0), qRgb(250, 249, 248));
    EXPECT_EQ(maschera.pixel(2, 0), qRgb(0, 0, 0));
}

TEST(Aiuti, TemporizzatoriEAttesaSenzaBlocco) {
    FabbricaTemporizzatoriManuale fabbrica;
    auto a = fabbrica.crea();
    auto b = fabbrica.crea();
    std::vector<int> scatti;
    a->avvia(3000, [&] { scatti.push_back(1); });
    b->avvia(1000, [&] { scatti.push_back(2); });
    fabbrica.avanza(999);
    EXPECT_TRUE(scatti.empty());
    fabbrica.avanza(2500);
    EXPECT_EQ(scatti, (std::vector<int>{2, 1}));
    EXPECT_FALSE(a->attivo());
    a->avvia(10, [&] { scatti.push_back(3); });
    a->ferma();
    fabbrica.avanza(100);
    EXPECT_EQ(scatti.size(), 2u);

    OrologioManuale orologio;
    Attesa attesa;
    EXPECT_FALSE(attesa.in_corso(orologio));
    attesa.avvia(orologio, 2000);
    orologio.avanza(1999);
    EXPECT_TRUE(attesa.in_corso(orologio));
    orologio.avanza(1);
    EXPECT_FALSE(attesa.in_corso(orologio));
}
