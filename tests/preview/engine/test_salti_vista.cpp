// Tests of the view after jumps: whatever views came before, a jump of more than 200 m leaves the scene as a preview opened afresh at the same view draws it.
#include "percorso_di_prova.h"

#include "preview/anteprima_scenario.h"
#include "preview/engine/meteo/meteo_casuale.h"
#include "preview/track/stato_traccia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace preview;

namespace {

// Fog from 3000 m to 4000 m, the colour file 1 from 2000 m, second-type masts from
// 5000 m, a single track from 6000 m, rain from 6950 m, a bridge over 8000..8120 m and
// picture 1 beside the track at 1800 m: every state the scene preparation rebuilds from
// the objects passed.
void oggetti(scenario::ModelloPercorso& m) {
    auto metti = [&m](int metro, scenario::OggettoCella o) {
        for (auto& posto : m.celle_percorso[static_cast<std::size_t>(metro / 50)].oggetti)
            if (posto.codice == 0) {
                posto = o;
                return;
            }
    };
    metti(2000, {92, 1, 0, 0, 0, 0});
    metti(3000, {80, 150, 0, 200, 200, 210});
    metti(4000, {80, 0, 0, 0, 0, 0});
    metti(5000, {130, 2, 0, 0, 0, 0});
    metti(6000, {120, 1, 0, 0, 0, 0});
    metti(6950, {81, 100, 30, 0, 0, 0});
    for (int metro = 8000; metro <= 8100; metro += 50)
        metti(metro, {86, 120, 0, 0, static_cast<std::int16_t>(metro == 8100), static_cast<std::uint8_t>(metro == 8000)});
    // The picture as the compiler stores it, in the cell after its own: 5 m to the right,
    // 4 m high and 6 m wide (each size in centimetres to the power 0.8333).
    const auto cm = [](double v) { return static_cast<std::int16_t>(std::lrint(std::pow(v, 0.8333))); };
    metti(1850, {70, 1, cm(500), cm(400), cm(600), (1 + 5) * 20 + 15});
    metti(1850, {71, 1, 0, 0, 500, 0});
}

// The program folder the views share: the shipped data, the colour file 1 and picture 1 of the scenario.
const QString& cartella_programma() {
    static QTemporaryDir cartella;
    static const QString percorso = [] {
        prova::copia_cartella(prova::cartella_dati(), cartella.path());
        QDir(cartella.path()).mkpath(QStringLiteral("scenari"));
        QFile colori(cartella.filePath(QStringLiteral("scenari/prova_1_colori1.txt")));
        if (colori.open(QIODevice::WriteOnly)) colori.write("\"linea aerea\",250,40,40,10,0\r\n");
        QImage immagine(64, 48, QImage::Format_RGB32);
        immagine.fill(QColor(170, 40, 30));
        immagine.save(cartella.filePath(QStringLiteral("scenari/prova_1_immagine1.bmp")));
        return cartella.path();
    }();
    return percorso;
}

// One preview of the editors over its own copy of the line.
struct Vista {
    std::unique_ptr<scenario::ModelloPercorso> m = prova::percorso_dritto(12000);
    base::StatoLavoro lavoro;
    prova::DialoghiRegistrati dialoghi;
    OrologioManuale orologio;
    CasualeRiproducibile casuale{5};
    std::unique_ptr<AnteprimaScenario> anteprima;
    QImage immagine = QImage(600, 378, QImage::Format_RGB32);

    Vista() {
        m->dati_scenario.ore_inizio = 12;
        oggetti(*m);
        anteprima = std::make_unique<AnteprimaScenario>(
            *m, lavoro, nullptr, ServiziMotore{&dialoghi, &orologio, &casuale, cartella_programma()});
    }
    StatoAnteprima& s() { return anteprima->motore().stato(); }
    // A window's draw at a view (the first of a window prepares the scene), then a tick of its timer.
    void vai(int posizione, bool finestra_nuova) {
        int primo = finestra_nuova ? 1 : 0;
        for (int tick = 0; tick < 2; ++tick) {
            orologio.avanza(150);  // a new set of rain drops is due
            anteprima->aggiorna_anteprima_editor(immagine, posizione, primo, opzioni_anteprima::predefinite);
            primo = 0;
        }
    }
    // One more tick from random numbers both views share: the frame to compare.
    QImage fotogramma(int posizione) {
        casuale = CasualeRiproducibile(11);
        orologio.avanza(150);
        int primo = 0;
        anteprima->aggiorna_anteprima_editor(immagine, posizione, primo, opzioni_anteprima::predefinite);
        return immagine.copy();
    }
};

int pixel_diversi(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// What the preparation rebuilds, as numbers.
std::vector<double> stato_ricostruito(StatoAnteprima& s) {
    const auto& l = s.binari.prendi().strutture;
    std::vector<double> v = {s.meteo.visibilita_nebbia_attuale, s.meteo.visibilita_nebbia_obiettivo,
                             s.meteo.pioggia_attuale, s.meteo.pioggia_obiettivo, s.meteo.luminosita_meteo,
                             s.meteo.residuo_nebbia, static_cast<double>(s.colori.colore_linea_aerea.esterno.r),
                             s.luce.luce_diurna,
                             s.sfondo.luce_sfondo_applicata, static_cast<double>(s.posizione_cambio_binari),
                             static_cast<double>(s.binari_dopo_cambio), static_cast<double>(s.binari_prima_cambio)};
    // The fog's colour shows only while fog is in force.
    if (s.meteo.visibilita_nebbia_attuale > 0) v.push_back(s.colori.colore_nebbia.esterno.colore_attuale);
    for (auto p : s.linea_aerea.posizioni_paloni) v.push_back(p);
    for (auto t : s.linea_aerea.tipi_paloni) v.push_back(t);
    for (auto p : l.ponti_inizio) v.push_back(p);
    for (auto p : l.ponti_fine) v.push_back(p);
    for (auto i : s.immagini_caricate) v.push_back(i);
    for (const auto& c : s.modello->celle_percorso)
        for (const auto& o : c.oggetti)
            if (o.codice == 71) v.push_back(o.valore_5);
    v.push_back(s.meteo.posizione_banco_nebbia);
    v.push_back(s.meteo.visibilita_nebbia);
    return v;
}

}  // namespace

TEST(SaltiVista, DopoUnSaltoLaScenaEQuellaDiUnaVistaAppenaAperta) {
    struct Caso {
        const char* regola;
        std::vector<int> viste;  // the views of one window, in turn; the last is compared
        // The last view is the load of a window opened after them that prepares the scene
        // at its load (a window that does not draws as any tick does).
        bool finestra_nuova = false;
    };
    const Caso casi[] = {
        {"into the rain and back: clear sky again", {500, 9000, 500}},
        {"from the rain back to the start", {9000, 500}},
        {"from a clear sky into the rain", {500, 7500}},
        {"into the fog and back before it", {500, 3500, 1000}},
        {"from the fog past its end", {3500, 5000}},
        {"from past the fog back into it", {5000, 3500}},
        {"from before the fog, its bank in sight, back to the start", {2000, 500}},
        {"from before the fog to far before it", {2500, 1200}},
        {"the picture ahead, after a jump away and back", {1000, 9000, 1000}},
        {"the picture ahead, from far behind", {9000, 1500}},
        {"from the picture's view past it", {1500, 2500}},
        {"the colour file in force, and back before its object", {2500, 1000}},
        {"forward over the colour object", {1000, 2500}},
        {"forward over the mast change and the single track", {1000, 6500}},
        {"back before the single track and the masts", {6500, 4500}},
        {"onto the bridge from far behind", {1000, 8060}},
        {"from beyond the bridge back onto it", {9500, 8060}},
        {"back off the bridge", {8060, 7000}},
        {"forward and back twice", {500, 9000, 500, 9000}},
        {"a window opened later at the start, after the rain", {500, 9000, 500}, true},
        {"a window opened later in the rain, after the clear sky", {9000, 500, 9000}, true},
        {"a window opened later before the fog, after it", {1000, 3500, 1000}, true},
    };
    for (const auto& c : casi) {
        Vista viaggio;
        for (std::size_t i = 0; i < c.viste.size(); ++i)
            viaggio.vai(c.viste[i], i == 0 || (c.finestra_nuova && i + 1 == c.viste.size()));
        Vista nuova;
        const int arrivo = c.viste.back();
        nuova.vai(arrivo, true);
        const QImage dopo_il_viaggio = viaggio.fotogramma(arrivo);
        const QImage appena_aperta = nuova.fotogramma(arrivo);
        EXPECT_EQ(stato_ricostruito(viaggio.s()), stato_ricostruito(nuova.s())) << c.regola;
        EXPECT_EQ(pixel_diversi(dopo_il_viaggio, appena_aperta), 0) << c.regola << ": pixels unlike the fresh view's";
        // ANTEPRIMA_PASSI=/some/prefix_ keeps both frames of each case for a look.
        if (const QString prefisso = qEnvironmentVariable("ANTEPRIMA_PASSI"); !prefisso.isEmpty()) {
            const QString n = QString::number(&c - casi);
            dopo_il_viaggio.save(prefisso + QStringLiteral("salto_") + n + QStringLiteral("_viaggio.png"));
            appena_aperta.save(prefisso + QStringLiteral("salto_") + n + QStringLiteral("_nuova.png"));
        }
    }
}
