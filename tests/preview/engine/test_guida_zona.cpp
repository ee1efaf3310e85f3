// Tests of the speed recorder: the sampler, the samples file, the turns of the distance pen and the chart picture.
#include "preview/engine/guida/zona.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <deque>

using namespace preview;
using namespace preview::guida;

namespace {

constexpr std::int32_t pennino = 0x0000C0;  // red, in the colour table's byte order
constexpr QRgb rosso_zona = qRgb(0xC0, 0, 0);

// A template like the printed strip: white with its scale lines in grey.
QImage modello_zona(const ScalaZona& scala, int larghezza) {
    QImage m(larghezza, 500, QImage::Format_RGB32);
    m.fill(Qt::white);
    QPainter p(&m);
    p.setPen(QColor(200, 200, 200));
    for (int v = 0; v <= scala.velocita_massima; v += 20) {
        const int y = static_cast<int>(scala.base_velocita - v * scala.pixel_per_kmh);
        p.drawLine(0, y, larghezza, y);
    }
    for (int y : {scala.base_distanza, scala.base_distanza - 80, 400, 426, 452, 478}) p.drawLine(0, y, larghezza, y);
    p.setPen(QColor(120, 120, 120));
    p.drawLine(0, 0, 0, 499);
    return m;
}

CampioneZona campione(int kmh, int distanza, int ora = 10, int bit = 0) {
    CampioneZona c;
    c.velocita_centesimi = static_cast<std::int16_t>(kmh * 100 / 3.6 + 0.5);
    c.traccia_distanza = static_cast<std::int16_t>(distanza);
    c.ora = static_cast<std::uint8_t>(ora);
    c.indicatori = static_cast<std::uint8_t>(bit);
    return c;
}

bool penna_in_colonna(const QImage& img, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx)
        if (img.pixel(x + dx, y) == rosso_zona) return true;
    return false;
}

class DialoghiCopione : public base::ServizioDialoghi {
public:
    void messaggio(const QString& testo, const QString&, base::IconaMessaggio) override { messaggi << testo; }
    bool domanda_si_no(const QString&, const QString&, base::IconaMessaggio) override {
        ++domande;
        const bool r = si_no.empty() || si_no.front();
        if (!si_no.empty()) si_no.pop_front();
        return r;
    }
    std::optional<QString> chiedi_testo(const QString&, const QString&, const QString&) override {
        if (nomi.empty()) return std::nullopt;
        auto r = nomi.front();
        nomi.pop_front();
        return r;
    }
    QStringList messaggi;
    int domande = 0;
    std::deque<bool> si_no;
    std::deque<QString> nomi;
};

}  // namespace

TEST(ZonaGuida, CampioneDiSeiByte) {
    CampioneZona c;
    c.velocita_centesimi = -2;
    c.traccia_distanza = 0x1234;
    c.ora = 23;
    c.indicatori = 31;
    const QByteArray b = codifica_campione(c);
    EXPECT_EQ(b, QByteArray::fromHex("feff3412171f"));
    const CampioneZona d = decodifica_campione(b);
    EXPECT_EQ(d.velocita_centesimi, -2);
    EXPECT_EQ(d.traccia_distanza, 0x1234);
    EXPECT_EQ(d.ora, 23);
    EXPECT_EQ(d.indicatori, 31);
    EXPECT_EQ(leggi_campioni(b + b + QByteArray("abc")).size(), 2u);  // a cut sample is not read
}

TEST(ZonaGuida, UnCampioneOgniDueSecondiDellOrologio) {
    // The clock of each call and whether it writes a sample.
    const std::pair<double, bool> chiamate[] = {
        {0.5, false}, {2.0, true}, {3.9, false}, {4.0, true},
        {10.0, true},   // a jump: one sample, then the sampling follows the clock
        {11.0, false}, {12.0, true}, {13.9, false},
    };
    StatoAnteprima s;
    StatoGuida g;
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    for (const auto& [ora, scrive] : chiamate) {
        const auto prima = file.size();
        s.ora_scenario = ora;
        zona_memorizza(s, g, file);
        EXPECT_EQ(file.size() - prima, scrive ? byte_campione_zona : 0) << ora;
    }
}

TEST(ZonaGuida, ValoriDelCampione) {
    struct Caso {
        double velocita;  // m/s
        double posizione;
        int impostazione_3_4;
        int frenatura_ritardata;
        int frenatura_seconda;
        int codice;
        int evento;
        int velocita_centesimi;
        int traccia;
        int indicatori;
    };
    const Caso casi[] = {
        {0, 0, 0, 0, 0, 270, 0, 0, 500, 0},
        {-12.345, 250, 2, 0, 0, 270, 0, 1234, 250, 1},  // speed as its absolute value
        {33.335, 500, 0, 1, 0, 75, 0, 3334, 0, 2 + 8},
        {1, 999, 0, 0, 1, 0, 0, 100, 499, 2 + 4},
        {1, 1750, 0, 0, 0, 180, 0, 100, 250, 16},       // the pen's triangle wave, period 1000 m
        {1, 10, 0, 0, 0, 180, 1, 100, 490, 2 + 4 + 16},  // an event marks braking and code 0
    };
    for (const auto& c : casi) {
        StatoAnteprima s;
        StatoGuida g;
        g.ora_iniziale = 0x10F;  // the low byte is kept
        s.ora_scenario = 2;
        s.velocita_treno = c.velocita;
        s.posizione_treno = c.posizione;
        g.ultima_posizione_zona = c.posizione;
        s.impostazione_3_4 = c.impostazione_3_4;
        s.scena.frenatura_ritardata = c.frenatura_ritardata;
        s.scena.frenatura_seconda = c.frenatura_seconda;
        s.scena.codice_cabina = c.codice;
        g.evento_zona = c.evento;
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        zona_memorizza(s, g, file);
        const auto letti = leggi_campioni(file.data());
        ASSERT_EQ(letti.size(), 1u);
        EXPECT_EQ(letti[0].velocita_centesimi, c.velocita_centesimi) << c.posizione;
        EXPECT_EQ(letti[0].traccia_distanza, c.traccia) << c.posizione;
        EXPECT_EQ(letti[0].indicatori, c.indicatori) << c.posizione;
        EXPECT_EQ(letti[0].ora, 0x0F);
        EXPECT_EQ(g.evento_zona, 0);
    }
}

TEST(ZonaGuida, LaPennaDellaDistanzaAvanzaAncheIndietro) {
    struct Caso {
        double distanza_prima;
        double ultima;
        double posizione;
        double distanza_dopo;
    };
    const Caso casi[] = {
        {0, 100, 110, 0},      // forward: the position itself moves the pen
        {0, 100, 95, 10},      // 5 m back: twice that added
        {0, 100, 80, 0},       // 20 m back is a jump of the train
        {995, 100, 95, 5},     // past 1000 wraps to the start
    };
    for (const auto& c : casi) {
        StatoAnteprima s;
        StatoGuida g;
        s.ora_scenario = 2;
        g.distanza_zona = c.distanza_prima;
        g.ultima_posizione_zona = c.ultima;
        s.posizione_treno = c.posizione;
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        zona_memorizza(s, g, file);
        EXPECT_DOUBLE_EQ(g.distanza_zona, c.distanza_dopo) << c.posizione;
        EXPECT_DOUBLE_EQ(g.ultima_posizione_zona, c.posizione);
    }
}

TEST(ZonaGuida, SvolteDellaPennaSullaLinea) {
    struct Caso {
        std::vector<int> prima;
        std::vector<int> dopo;
    };
    const std::vector<Caso> casi = {
        {{}, {}},
        {{480, 490, 495, 490, 480}, {480, 490, 495, 500, 480}},  // a peak between two samples
        {{20, 10, 5, 10, 20}, {20, 10, 5, 0, 20}},               // a trough
        {{100, 200, 300}, {100, 200, 300}},                      // no turn
        {{490, 500, 490}, {490, 500, 500}},
    };
    for (const auto& c : casi) {
        std::vector<CampioneZona> v;
        for (int d : c.prima) v.push_back(campione(10, d));
        correggi_svolte(v);
        std::vector<int> dopo;
        for (const auto& x : v) dopo.push_back(x.traccia_distanza);
        EXPECT_EQ(dopo, c.dopo);
    }
}

TEST(ZonaGuida, TracceSulModello) {
    const ScalaZona* scala = scala_zona(QStringLiteral("444R"));
    ASSERT_NE(scala, nullptr);
    EXPECT_EQ(scala_zona(QStringLiteral("TAF"))->base_velocita, 375);
    EXPECT_EQ(scala_zona(QStringLiteral("E402")), nullptr);
    const QImage modello = modello_zona(*scala, 300);

    // Empty samples: the bare template.
    EXPECT_EQ(disegna_zona(*scala, modello, {}, pennino, 0), modello);

    std::vector<CampioneZona> v;
    for (int i = 0; i < 40; ++i) v.push_back(campione(0, 500, 10, 0));
    for (int i = 0; i < 40; ++i) v.push_back(campione(300, 0, 10, 2 + 8 + 16));
    const QImage img = disegna_zona(*scala, modello, v, pennino, 0);
    EXPECT_EQ(img.width(), 300);
    // x of sample k (from 1): 55 + k × 10/13.
    const auto x_di = [](int k) { return static_cast<int>(std::nearbyint(55 + k * 10.0 / 13.0)); };
    struct Punto {
        int k;
        int y;
    };
    const Punto punti[] = {
        {20, 377},   // speed 0 on the base line
        {20, 53},    // distance 500: 133 - 80
        {20, 400}, {20, 426}, {20, 452}, {20, 478},
        {60, 141},   // above the ceiling: at 225 km/h
        {60, 133},   // distance 0 on its base line
        {60, 408}, {60, 434}, {60, 444}, {60, 478},
    };
    for (const auto& p : punti) EXPECT_TRUE(penna_in_colonna(img, x_di(p.k), p.y)) << p.k << " " << p.y;
    // The first sample draws nothing: the template stays under its point.
    EXPECT_EQ(img.pixel(x_di(1) - 1, 200), modello.pixel(x_di(1) - 1, 200));
}

TEST(ZonaGuida, LaStrisciaSiAllungaDiUnModello) {
    const ScalaZona& scala = *scala_zona(QStringLiteral("646"));
    const QImage modello = modello_zona(scala, 200);
    struct Caso {
        int campioni;
        int larghezza;
    };
    // x passes 200 - 30 after (170 - 55) × 13 / 10 = 149.5 samples, 400 - 30 after 409.5.
    const Caso casi[] = {{149, 200}, {150, 400}, {409, 400}, {410, 600}};
    for (const auto& c : casi) {
        std::vector<CampioneZona> v(static_cast<std::size_t>(c.campioni), campione(100, 250));
        const QImage img = disegna_zona(scala, modello, v, pennino, 0);
        EXPECT_EQ(img.width(), c.larghezza) << c.campioni;
        // The speed trace goes on across the seam without a gap.
        if (c.larghezza == 600) {
            const int y = static_cast<int>(std::nearbyint(375 - 100 * 1.25));
            for (int x = 57; x < static_cast<int>(55 + (c.campioni - 1) * 10.0 / 13.0); ++x)
                ASSERT_EQ(img.pixel(x, y), rosso_zona) << x;
            EXPECT_EQ(img.pixel(400, 0), modello.pixel(0, 0));  // a fresh template at the seam
        }
    }
}

TEST(ZonaGuida, GraficoDiUnaCorsa) {
    QTemporaryDir dir;
    const QString programma = dir.path();
    for (const char* c : {"Scenari", "bmp", "Zone/temp"}) QDir(programma).mkpath(QString::fromUtf8(c));
    const ScalaZona& scala = *scala_zona(QStringLiteral("444R"));
    ASSERT_TRUE(modello_zona(scala, 400).save(programma + QStringLiteral("/bmp/Zona220.bmp")));

    // A run: away to 240 km/h, steady, braked to a stop; the hour changes on the way.
    StatoAnteprima s;
    StatoGuida g;
    s.cartella_programma = programma;
    s.colori.colore_zona_pennino.esterno.colore_attuale = pennino;
    s.colori.colore_zona_orologio.esterno.colore_attuale = 0x800000;  // dark blue
    g.tipo_mezzo_trazione = QStringLiteral("444R");
    g.ora_iniziale = 10;
    QFile campioni(programma + QStringLiteral("/Scenari/zona.tmp"));
    ASSERT_TRUE(campioni.open(QIODevice::WriteOnly));
    double velocita = 0;
    for (int passo = 1; passo <= 1200; ++passo) {
        s.ora_scenario = passo * 2.0;
        velocita = passo < 300 ? passo * 0.22 : passo < 900 ? 66.0 : std::max(0.0, 66.0 - (passo - 900) * 0.3);
        s.velocita_treno = velocita;
        s.posizione_treno += velocita * 2;
        s.scena.codice_cabina = passo < 600 ? 270 : passo < 800 ? 180 : passo < 1000 ? 75 : 0;
        s.scena.frenatura_seconda = passo > 900 ? 1 : 0;
        s.impostazione_3_4 = passo > 100 && passo < 200 ? 2 : 0;
        if (passo == 700) g.ora_iniziale = 11;
        zona_memorizza(s, g, campioni);
    }
    campioni.close();
    ASSERT_TRUE(zona_crea_immagine(s, g));
    const QImage img(programma + QStringLiteral("/Zone/temp/temp.bmp"));
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width() % 400, 0);
    EXPECT_GT(img.width(), 55 + 1200 * 10 / 13);
    img.save(QCoreApplication::applicationDirPath() + QStringLiteral("/zona_corsa.png"));

    // The hour 11 label stands near x of sample 700, rows 20 to 40, in the clock colour.
    int etichetta = 0;
    const int x700 = static_cast<int>(55 + 700 * 10.0 / 13.0);
    for (int x = x700 - 10; x <= x700 + 10; ++x)
        for (int y = 20; y < 40; ++y) etichetta += img.pixel(x, y) == qRgb(0, 0, 0x80);
    EXPECT_GT(etichetta, 5);
    // Every turn of the distance pen in the file is on 500 or 0.
    ASSERT_TRUE(campioni.open(QIODevice::ReadOnly));
    const auto letti = leggi_campioni(campioni.readAll());
    ASSERT_EQ(letti.size(), 1200u);
    for (std::size_t i = 1; i + 1 < letti.size(); ++i) {
        const int a = letti[i - 1].traccia_distanza, b = letti[i].traccia_distanza, c = letti[i + 1].traccia_distanza;
        if ((b > a && b > c) || (b < a && b < c)) {
            EXPECT_TRUE(b == 500 || b == 0) << i << " " << b;
        }
    }

    // A type without a template builds nothing.
    QFile::remove(programma + QStringLiteral("/Zone/temp/temp.bmp"));
    g.tipo_mezzo_trazione = QStringLiteral("E402");
    EXPECT_TRUE(zona_crea_immagine(s, g));
    EXPECT_FALSE(QFile::exists(programma + QStringLiteral("/Zone/temp/temp.bmp")));
}

TEST(ZonaGuida, SalvaIlGraficoConUnNome) {
    struct Caso {
        std::deque<QString> nomi;
        std::deque<bool> si_no;
        const char* salvato;  // "" = nothing saved
        int domande;
        int messaggi;
    };
    const Caso casi[] = {
        {{QStringLiteral("corsa1")}, {}, "corsa1.bmp", 0, 0},
        {{QStringLiteral("   ")}, {}, "", 0, 0},
        {{QStringLiteral("vecchia"), QStringLiteral("nuova")}, {false}, "nuova.bmp", 1, 0},  // No: asked again
        {{QStringLiteral("vecchia")}, {true}, "vecchia.bmp", 1, 0},
        {{QStringLiteral("../fuori"), QStringLiteral("dentro")}, {}, "dentro.bmp", 0, 1},
    };
    for (const auto& c : casi) {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("Zone/temp"));
        QFile f(dir.path() + QStringLiteral("/Zone/temp/temp.bmp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fresco");
        f.close();
        QFile v(dir.path() + QStringLiteral("/Zone/vecchia.txt"));
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.close();
        DialoghiCopione d;
        d.nomi = c.nomi;
        d.si_no = c.si_no;
        StatoAnteprima s;
        StatoGuida g;
        s.dialoghi = &d;
        s.cartella_programma = dir.path();
        g.grafico_zona_da_salvare = 1;
        zona_salva_grafico(s, g);
        EXPECT_EQ(g.grafico_zona_da_salvare, 0);
        EXPECT_EQ(d.domande, c.domande) << c.salvato;
        EXPECT_EQ(d.messaggi.size(), c.messaggi) << c.salvato;
        const bool salvato = *c.salvato != 0;
        EXPECT_EQ(QFile::exists(dir.path() + QStringLiteral("/Zone/temp/temp.bmp")), !salvato) << c.salvato;
        if (salvato) {
            QFile r(dir.path() + QStringLiteral("/Zone/") + QString::fromUtf8(c.salvato));
            ASSERT_TRUE(r.open(QIODevice::ReadOnly)) << c.salvato;
            EXPECT_EQ(r.readAll(), QByteArray("fresco"));
        }
        EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/fuori.bmp")));
    }
}
