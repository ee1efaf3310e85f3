// Tests of the plan view's marks for a known track, and of the preview's cached database look-ups.
#include "percorso_di_prova.h"

#include "db/archivio.h"
#include "preview/anteprima_scenario.h"
#include "preview/engine/planimetria/planimetria.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace preview;

namespace {

using Tipo = SegnoPlanimetria::Tipo;

std::vector<SegnoPlanimetria> di_tipo(const Planimetria& p, Tipo tipo, int spessore = 0) {
    std::vector<SegnoPlanimetria> scelti;
    for (const auto& s : p.segni)
        if (s.tipo == tipo && (spessore == 0 || s.spessore == spessore)) scelti.push_back(s);
    return scelti;
}

}  // namespace

TEST(Planimetria, PuntiDelTracciatoFinestraEMarcatore) {
    auto m = prova::percorso_dritto();  // along +y, metre i at (0, i)
    int zoom = 5;
    const Planimetria p = calcola_planimetria(*m, {}, QStringLiteral("1000"), zoom, 0, 400, 300);
    EXPECT_DOUBLE_EQ(p.sinistra, -5000);
    EXPECT_DOUBLE_EQ(p.destra, 5000);
    EXPECT_DOUBLE_EQ(p.alto, 1000 + 3750);
    EXPECT_DOUBLE_EQ(p.basso, 1000 - 3750);
    const auto punti = di_tipo(p, Tipo::punto, 2);
    // Forward every 32 m from 1000 until a point leaves the window at the top (4750):
    // 4776, drawn too; backward from 1000 again down to 8 (the next, -24, lies below 1).
    const int avanti = (4776 - 1000) / 32 + 1;
    const int indietro = (1000 - 8) / 32 + 1;
    ASSERT_EQ(static_cast<int>(punti.size()), avanti + indietro);
    EXPECT_NEAR(punti[0].y1, 1000, 1e-9);
    EXPECT_EQ(punti[0].colore, colore_curva_planimetria) << "no curve: only the position's own point is magenta";
    EXPECT_EQ(punti[1].colore, 0);
    EXPECT_NEAR(punti[1].y1, 1032, 1e-9);
    EXPECT_NEAR(punti[avanti - 1].y1, 4776, 1e-9);
    EXPECT_NEAR(punti.back().y1, 8, 1e-9);
    for (const auto& q : punti) EXPECT_NEAR(q.x1, 0, 1e-6);
    const auto cerchi = di_tipo(p, Tipo::cerchio);
    ASSERT_EQ(cerchi.size(), 1u);
    EXPECT_NEAR(cerchi[0].r, 10000.0 / 22, 1e-9);
    EXPECT_NEAR(cerchi[0].y1, 1000, 1e-9);
}

TEST(Planimetria, ZoomOrientamentoCurvaEGallerie) {
    auto m = prova::percorso_dritto();
    int zoom = 12;
    calcola_planimetria(*m, {}, QStringLiteral("1000"), zoom, 0, 400, 300);
    EXPECT_EQ(zoom, 10) << "the zoom is clamped and written back";
    zoom = -3;
    calcola_planimetria(*m, {}, QStringLiteral("1000"), zoom, 0, 400, 300);
    EXPECT_EQ(zoom, 0);

    // Orientation 25 turns the view by about 90 degrees counter-clockwise.
    zoom = 5;
    const Planimetria ruotata = calcola_planimetria(*m, {}, QStringLiteral("1000"), zoom, 25, 400, 300);
    const auto punti = di_tipo(ruotata, Tipo::punto, 2);
    EXPECT_NEAR(punti[1].x1, -32, 0.01);
    EXPECT_NEAR(punti[1].y1, 1000, 0.01);

    // A curve element covering the position, and a tunnel cell at zoom 5 (ticks) and 8 (dots).
    m->celle_percorso[22].galleria = 1;  // metres 1100..1149
    const std::vector<CurvaPlanimetria> curve = {{500, 600}, {900, 1064}};
    zoom = 5;
    const Planimetria p = calcola_planimetria(*m, curve, QStringLiteral("1000"), zoom, 0, 400, 300);
    int magenta = 0;
    for (const auto& q : di_tipo(p, Tipo::punto, 2)) magenta += q.colore == colore_curva_planimetria;
    EXPECT_EQ(magenta, 3 + 4) << "1000, 1032, 1064 ahead; 1000, 968, 936, 904 behind";
    const auto tacche = di_tipo(p, Tipo::linea, 4);
    ASSERT_EQ(tacche.size(), 1u) << "of the drawn metres only 1128 lies in the tunnel cell";
    for (const auto& t : tacche) {
        EXPECT_EQ(t.colore, colore_galleria_planimetria);
        EXPECT_NEAR(t.x2 - t.x1, 400, 1e-6) << "half-length 200 x s4 on each side";
    }
    zoom = 8;
    const Planimetria lontana = calcola_planimetria(*m, curve, QStringLiteral("1000"), zoom, 0, 400, 300);
    EXPECT_TRUE(di_tipo(lontana, Tipo::linea, 4).empty()) << "from zoom 8 tunnels are plain dots";

    int z = 5;
    EXPECT_TRUE(calcola_planimetria(*m, {}, QStringLiteral("12345678901"), z, 0, 400, 300).segni.empty());
}

TEST(Planimetria, StazioniEContrassegniGalleria) {
    auto m = prova::percorso_dritto();
    auto& st = m->dati_scenario.elenco_stazioni[1];
    st.tipo_stazione = 5;  // a terminus: ticks stop 150 m before its end
    st.inizio_stazione = 1000;
    st.fine_stazione = 1400;
    auto& fuori = m->dati_scenario.elenco_stazioni[81];  // beyond the 80th record: never drawn
    fuori.tipo_stazione = 1;
    fuori.inizio_stazione = 900;
    fuori.fine_stazione = 1100;
    m->celle_percorso[21].oggetti[3].codice = 11;
    int zoom = 3;  // s = 1/4, step 8
    const Planimetria p = calcola_planimetria(*m, {}, QStringLiteral("1100"), zoom, 0, 400, 300);
    const auto tacche = di_tipo(p, Tipo::linea, 4);
    ASSERT_EQ(static_cast<int>(tacche.size()), (1250 - 1000) / 8 + 1);
    EXPECT_NEAR(tacche.back().y1, 1248, 1e-9);
    EXPECT_NEAR(tacche[0].x2 - tacche[0].x1, 2 * 100 * 0.25, 1e-9);
    const auto segni = di_tipo(p, Tipo::punto, 4);
    ASSERT_EQ(segni.size(), 2u) << "two dots beside the track at the tunnel mark";
    EXPECT_NEAR(segni[0].y1, 1050, 1e-9);
    EXPECT_NEAR(std::abs(segni[0].x1), 180 * 0.25, 1e-9);
}

TEST(AnteprimaScenario, InterrogazioniInCachePerTrenoLineaECompilazione) {
    QTemporaryDir cartella;
    db::Archivio archivio;
    ASSERT_TRUE(archivio.apri(std::filesystem::path(cartella.path().toStdString()) / "prova.db"));
    ASSERT_TRUE(archivio.esegui_script(QStringLiteral(
        "create table tensione_linea (id integer primary key, id_treno integer, a integer);"
        "create table planimetria (id integer primary key, id_linea integer, posizione_inizio integer,"
        " posizione_fine integer, parola_chiave text);"
        "insert into tensione_linea (id_treno, a) values (7, 1150), (8, 1100);"
        "insert into planimetria (id_linea, posizione_inizio, posizione_fine, parola_chiave)"
        " values (3, 900, 1100, 'curva destra'), (3, 950, 1200, 'scurva');")));
    auto m = prova::percorso_dritto();
    base::StatoLavoro lavoro;
    lavoro.idtreno = 7;
    lavoro.idlinea = 3;
    prova::DialoghiRegistrati dialoghi;
    OrologioManuale orologio;
    AnteprimaScenario anteprima(*m, lavoro, &archivio, {&dialoghi, &orologio, nullptr, prova::cartella_dati()});
    QImage immagine(600, 378, QImage::Format_RGB32);
    QImage pianta(300, 200, QImage::Format_RGB32);
    for (int i = 0; i < 5; ++i) {
        anteprima.aggiorna_anteprima(immagine, 1000 + i);
        anteprima.disegna_planimetria(pianta, 1000 + i, 5, 0);
    }
    EXPECT_EQ(anteprima.interrogazioni(), 2) << "one query per train and one per line";
    m->numero_compilazione++;
    anteprima.aggiorna_anteprima(immagine, 1000);
    anteprima.disegna_planimetria(pianta, 1000, 5, 0);
    EXPECT_EQ(anteprima.interrogazioni(), 4) << "a compile refreshes both";
    lavoro.idtreno = 8;
    anteprima.aggiorna_anteprima(immagine, 1000);
    EXPECT_EQ(anteprima.interrogazioni(), 5) << "another train";
    // The plan picture shows the curve under the position in magenta.
    int magenta = 0;
    for (int y = 0; y < pianta.height(); ++y)
        for (int x = 0; x < pianta.width(); ++x) magenta += pianta.pixel(x, y) == qRgb(255, 0, 255);
    EXPECT_GT(magenta, 0);
}
