// Tests of the frame's background, ground, fog and rain as the driver draws them from the shipped data files, and of the scenario colour files the views pass.
#include "percorso_di_prova.h"

#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/geometria/fette.h"
#include "preview/engine/motore/installazione.h"
#include "preview/engine/motore/motore_anteprima.h"
#include "preview/engine/meteo/passi_colori_meteo.h"
#include "preview/engine/scena/scena_anteprima.h"
#include "preview/engine/superficie/superficie_registrata.h"
#include "preview/scenery/installa_paesaggio.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

using namespace preview;

namespace {

// A program folder holding copies of the shipped pictures, colours and texts: the star
// file is written beside the picture, never into the repository.
struct CartellaProgramma {
    QTemporaryDir cartella;
    CartellaProgramma() {
        for (const char* sotto : {"bmp", "help"}) {
            const QString da = prova::cartella_dati() + u'/' + QLatin1String(sotto);
            QDir(cartella.path()).mkdir(QLatin1String(sotto));
            for (const QString& nome : QDir(da).entryList(QDir::Files))
                QFile::copy(da + u'/' + nome, cartella.path() + u'/' + QLatin1String(sotto) + u'/' + nome);
        }
    }
    QString percorso() const { return cartella.path(); }
};

constexpr std::int32_t colore_suolo_a_mezzogiorno = 0x008000;  // the ground bands' default (0, 128, 0)

struct Banco {
    CartellaProgramma programma;
    std::unique_ptr<scenario::ModelloPercorso> modello;
    prova::DialoghiRegistrati dialoghi;
    OrologioManuale orologio;
    CasualeRiproducibile casuale{7};
    std::unique_ptr<MotoreAnteprima> motore;
    SuperficieRegistrata* registro = nullptr;
    QImage editor = QImage(600, 378, QImage::Format_RGB32);

    explicit Banco(int ore = 12, int lunghezza = 10000) : modello(prova::percorso_dritto(lunghezza)) {
        modello->dati_scenario.ore_inizio = ore;
        motore = std::make_unique<MotoreAnteprima>(
            *modello, ServiziMotore{&dialoghi, &orologio, &casuale, programma.percorso()});
        auto r = std::make_unique<SuperficieRegistrata>(600, 378);
        registro = r.get();
        motore->usa_superficie(std::move(r));
    }
    // The scenery renderers, which read the background orientations.
    void installa_paesaggio() {
        Installazione in{*modello, motore->stato(), motore->passi(), disegnatori, collegamenti};
        paesaggio::installa_paesaggio(in);
    }
    DisegnatoriLinea disegnatori;
    CollegamentiScena collegamenti;
    // A weather object in the cell of a route metre.
    void oggetto(int metro, scenario::OggettoCella o) {
        modello->celle_percorso[static_cast<std::size_t>(metro / 50)].oggetti[0] = o;
    }
    // The first drawing of a run, then one more frame as a timer tick draws it.
    void disegna(const QString& posizione = QStringLiteral("2000")) {
        int primo = 1;
        motore->aggiorna_anteprima(editor, posizione, 0, primo, opzioni_anteprima::senza_eventi);
        orologio.avanza(150);  // a new set of rain drops is due
        registro->azzera();
        int poi = 0;
        motore->aggiorna_anteprima(editor, posizione, 0, poi, opzioni_anteprima::senza_eventi);
    }
    ColoreGdi pixel(int x, int y) const { return registro->get_pixel(x, y); }
    StatoAnteprima& s() { return motore->stato(); }
};

const scenario::OggettoCella nebbia_100{80, 100, 0, 200, 205, 212};  // 100 m, colour (200, 205, 212)
const scenario::OggettoCella pioggia_forte{81, 100, 30, 0, 0, 0};    // intensity 100, 30 % darker

// The drawing calls of the frame, the scan lines of one shade counted once.
QStringList disegni(const SuperficieRegistrata& r) {
    static const QStringList disegno = {QStringLiteral("BitBlt"), QStringLiteral("Rectangle"), QStringLiteral("riga"),
                                        QStringLiteral("PolyPolyline"), QStringLiteral("cancella")};
    QStringList nomi;
    for (const QString& n : r.nomi())
        if (disegno.contains(n) && !(n == u"riga" && !nomi.isEmpty() && nomi.back() == n)) nomi << n;
    return nomi;
}

// The editor's picture saved for a look when ANTEPRIMA_PASSI names a file prefix.
void salva(const Banco& b, const char* nome) {
    const QString prefisso = qEnvironmentVariable("ANTEPRIMA_PASSI");
    if (!prefisso.isEmpty()) b.editor.save(prefisso + QLatin1String(nome) + QStringLiteral(".png"));
}

}  // namespace

TEST(FotogrammaColoriMeteo, OrdineSfondoSuoloNebbiaPioggia) {
    struct Caso {
        bool nebbia, pioggia;
        QStringList attesi;
        const char* regola;
    } casi[] = {
        {false, false, {"BitBlt", "Rectangle", "Rectangle"}, "clear: the background band, then the ground's two halves"},
        {true, false, {"BitBlt", "Rectangle", "Rectangle", "Rectangle", "riga"}, "fog: its band and soft edge after the ground"},
        {false, true, {"BitBlt", "Rectangle", "Rectangle", "PolyPolyline"}, "rain: the drops over everything else"},
        {true, true, {"BitBlt", "Rectangle", "Rectangle", "Rectangle", "riga", "PolyPolyline"}, "fog, then rain"},
    };
    for (const auto& c : casi) {
        Banco b;
        if (c.nebbia) b.oggetto(1000, nebbia_100);
        if (c.pioggia) b.modello->celle_percorso[30].oggetti[1] = pioggia_forte;
        b.disegna();
        if (c.pioggia && !c.nebbia) salva(b, "_pioggia");
        EXPECT_EQ(disegni(*b.registro).join(u',').toStdString(), c.attesi.join(u',').toStdString()) << c.regola;
        const auto& prima = b.registro->chiamate();
        const auto banda = std::find_if(prima.begin(), prima.end(), [](const auto& k) { return k.nome == u"BitBlt"; });
        ASSERT_NE(banda, prima.end());
        // A straight line along +y heads at 90 degrees: the panorama's column 1350 on the left edge.
        EXPECT_EQ(banda->numeri, (std::vector<std::int64_t>{0, 0, 600, 192, 1350, 46, 0xCC0020})) << c.regola;
        EXPECT_TRUE(b.dialoghi.messaggi.empty()) << c.regola;
    }
}

TEST(FotogrammaColoriMeteo, UnaLineaNuovaAMezzogiornoHaCieloInAltoESuoloInBasso) {
    Banco b(12);
    b.disegna();
    salva(b, "_mezzogiorno");
    const QImage panorama(prova::cartella_dati() + QStringLiteral("/bmp/sfondo1.bmp"));
    ASSERT_FALSE(panorama.isNull());
    for (int y : {0, 5, 20}) {
        for (int x : {0, 300, 599}) {
            // At noon the shown copy is the picture itself: rows 46 on, from column 1350.
            EXPECT_EQ(b.pixel(x, y), rgb_di_pixel(panorama.pixel(1350 + x, 46 + y))) << x << "," << y;
            EXPECT_GT(blu_di(b.pixel(x, y)), rosso_di(b.pixel(x, y)) + 40) << "a blue sky at " << x << "," << y;
        }
    }
    for (int y : {192, 300, 377})
        for (int x : {0, 300, 599}) EXPECT_EQ(b.pixel(x, y), colore_suolo_a_mezzogiorno) << x << "," << y;
    EXPECT_NEAR(b.s().luce.luce_diurna, 1.0, 1e-12);
    // The shipped colour file is in force: the rain colour of "pioggia" is lit as stored.
    EXPECT_EQ(b.s().colori.colore_pioggia.esterno.colore_attuale, rgb(168, 178, 190));
}

TEST(FotogrammaColoriMeteo, IlSuoloSegueLeBandeInVigore) {
    Banco b(12);
    for (auto& banda : b.s().colori_suolo) banda[0] = {0, 128, 0, 0};
    b.s().colori_suolo[2][1] = {150, 140, 90, 1500};  // right: stubble from 1500 m
    b.s().colori_suolo[2][2] = {60, 90, 40, 2005};    // within 10 m ahead: already in force
    b.s().colori_suolo[1][1] = {200, 200, 200, 2050}; // left: 50 m ahead, not yet
    b.disegna();
    EXPECT_EQ(b.pixel(10, 300), colore_suolo_a_mezzogiorno);
    EXPECT_EQ(b.pixel(299, 300), colore_suolo_a_mezzogiorno);
    EXPECT_EQ(b.pixel(300, 300), rgb(60, 90, 40));
    EXPECT_EQ(b.pixel(599, 377), rgb(60, 90, 40));
}

TEST(FotogrammaColoriMeteo, DiNotteCieloESuoloSpenti) {
    Banco b(23);
    b.disegna();
    salva(b, "_notte");
    EXPECT_EQ(b.s().luce.luce_diurna, 0.0);
    EXPECT_EQ(b.pixel(300, 5), 0) << "the background follows the light of the hour";
    EXPECT_EQ(b.pixel(300, 370), 0);
}

TEST(FotogrammaColoriMeteo, LaNebbiaColoraLeRigheDellaSuaFascia) {
    Banco b(12);
    b.oggetto(1000, nebbia_100);
    b.disegna();
    salva(b, "_nebbia");
    const std::int32_t nebbia = rgb(200, 205, 212);  // lit at noon as stored
    ASSERT_EQ(b.s().meteo.riga_nebbia, 212);
    EXPECT_DOUBLE_EQ(b.s().meteo.visibilita_nebbia, 100);
    EXPECT_DOUBLE_EQ(b.s().visibilita_nebbia, 100) << "the fading of the later passes sees the fog";
    for (int y : {0, 100, 211})
        for (int x : {0, 300, 599}) EXPECT_EQ(b.pixel(x, y), nebbia) << x << "," << y;
    // Below the edge the ground shades toward the fog, and is plain ground past the shade.
    EXPECT_NE(b.pixel(300, 230), colore_suolo_a_mezzogiorno);
    EXPECT_NE(b.pixel(300, 230), nebbia);
    EXPECT_EQ(b.pixel(300, 340), colore_suolo_a_mezzogiorno);

    // Back before the fog object: the next refresh clears the band; the object is now a
    // bank 500 m ahead (its own visibility is recorded by the object pass, none here).
    b.disegna(QStringLiteral("500"));
    EXPECT_EQ(b.s().meteo.visibilita_nebbia_attuale, 0);
    EXPECT_NEAR(b.s().meteo.visibilita_nebbia, 500, 0.001);  // the observer stands 0.1 mm past the metre
    EXPECT_NE(b.pixel(300, 100), nebbia);
    EXPECT_EQ(b.pixel(300, 340), colore_suolo_a_mezzogiorno);
}

TEST(FotogrammaColoriMeteo, LOrientamentoDelloSfondoGiraLaFascia) {
    struct Caso {
        int gradi;
        int copie;  // one band, or two across the panorama's seam
        const char* regola;
    } casi[] = {
        {0, 1, "unturned: one copy from column 1350"},
        {90, 1, "a quarter turn moves the band 825 columns"},
        {-150, 2, "past column 2700 the band wraps to the panorama's start"},
    };
    for (const auto& c : casi) {
        Banco b;
        b.installa_paesaggio();
        QString orientamenti = QString(QStringLiteral("400")).repeated(300);
        orientamenti.replace(0, 3, QString::number(c.gradi + 400).rightJustified(3, u'0'));
        b.modello->dati_scenario.testi_scenario[0] = orientamenti;
        b.disegna();
        const long x = b.s().sfondo.scostamento_sfondo;
        EXPECT_EQ(x, arrotonda(1350 - b.s().sfondo.angolo_sfondo * 525.45)) << c.regola;
        EXPECT_NEAR(b.s().sfondo.angolo_sfondo, b.s().angolo_vista - 3.1415 / 2 + c.gradi * 3.1415 / 180, 1e-9) << c.regola;
        std::vector<std::vector<std::int64_t>> copie;
        for (const auto& k : b.registro->chiamate())
            if (k.nome == u"BitBlt") copie.push_back({k.numeri.begin(), k.numeri.begin() + 6});
        ASSERT_EQ(copie.size(), static_cast<std::size_t>(c.copie)) << c.regola;
        if (c.copie == 1) {
            EXPECT_EQ(copie[0], (std::vector<std::int64_t>{0, 0, 600, 192, x, 46})) << c.regola;
        } else {
            EXPECT_GT(x, 2700) << c.regola;
            EXPECT_EQ(copie[0], (std::vector<std::int64_t>{0, 0, 3300 - x, 192, x, 46})) << c.regola;
            EXPECT_EQ(copie[1], (std::vector<std::int64_t>{3300 - x, 0, x - 2700, 192, 0, 46})) << c.regola;
        }
    }
}

// The whole scene logic in place: the preparation replays the colour files and the
// weather passed, the logic pass keeps the light, the mast pass draws the rain.
TEST(FotogrammaColoriMeteo, ConLaLogicaDellaScenaColoriMeteoEPioggia) {
    Banco b(12);
    FabbricaTemporizzatoriManuale temporizzatori;
    ScenaAnteprima scena(b.s(), temporizzatori);
    scena.installa(b.motore->passi());
    QDir(b.programma.percorso()).mkdir(QStringLiteral("scenari"));
    QFile file(b.programma.percorso() + QStringLiteral("/scenari/prova_1_colori3.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\"pioggia\",90,100,240,0,2\r\n");
    file.close();
    b.oggetto(500, {92, 3, 0, 0, 0, 0});  // colour file 3 from 500 m
    b.modello->celle_percorso[30].oggetti[1] = pioggia_forte;
    b.disegna();
    EXPECT_TRUE(b.dialoghi.messaggi.empty());
    EXPECT_EQ(b.s().colori.colore_pioggia.esterno.r, 90) << "the colour file passed is in force";
    EXPECT_DOUBLE_EQ(b.s().meteo.pioggia_attuale, 100);
    EXPECT_DOUBLE_EQ(b.s().meteo.luminosita_meteo, 0.7);
    EXPECT_DOUBLE_EQ(b.s().luce.luce_diurna, 0.85) << "30 % of the light lost to the rain, halved";
    // The mast pass draws the drops in the lit rain colour.
    std::int64_t penna = -1;
    int tratti_pioggia = 0;
    for (const auto& k : b.registro->chiamate()) {
        if (k.nome == u"penna") penna = k.numeri[0];
        if (k.nome == u"PolyPolyline" && penna == rgb(76, 85, 204)) ++tratti_pioggia;  // 0.85 of (90, 100, 240)
    }
    EXPECT_EQ(tratti_pioggia, 1);
    EXPECT_EQ(disegni(*b.registro).first(), QStringLiteral("BitBlt"));
}

TEST(FotogrammaColoriMeteo, IlLimiteDellaPioggiaSottoIlCavalcaviaValeSoloNelSuoFotogramma) {
    Banco b(12);
    b.modello->celle_percorso[30].oggetti[1] = pioggia_forte;
    b.disegna();
    // An overpass of the previous frame, set by hand as its renderer sets it: 80 m of
    // shelter would keep every drop within 35/6 pixels.
    imposta_tratto_cavalcavia(b.s(), 1980, 2100);
    b.s().limite_pioggia_cavalcavia = 80;
    b.orologio.avanza(150);
    b.registro->azzera();
    int poi = 0;
    b.motore->aggiorna_anteprima(b.editor, QStringLiteral("2000"), 0, poi, opzioni_anteprima::senza_eventi);
    EXPECT_EQ(b.s().limite_pioggia_cavalcavia, 0) << "every frame starts without an overpass over the rain";
    double piu_lungo = 0;
    for (const auto& k : b.registro->chiamate()) {
        if (k.nome != u"PolyPolyline") continue;
        std::size_t linee = 0;
        while (linee < k.numeri.size() && k.numeri[linee] == 2) ++linee;
        for (std::size_t i = linee; i + 3 < k.numeri.size(); i += 4)
            piu_lungo = std::max(piu_lungo, std::hypot(double(k.numeri[i + 2] - k.numeri[i]),
                                                       double(k.numeri[i + 3] - k.numeri[i + 1])));
    }
    EXPECT_GT(piu_lungo, 35.0 / 6 + 1) << "the drops of this frame are not shortened by the last one's overpass";
}

TEST(FotogrammaColoriMeteo, IlCatalogoDeiRotabiliSiVerificaAOgniPreparazione) {
    struct Caso {
        const char* regola;
        bool guasta;
        bool messaggio;
    };
    const Caso casi[] = {
        {"the shipped catalogue passes its check", false, false},
        {"a catalogue whose check value no longer matches is told", true, true},
    };
    for (const auto& c : casi) {
        Banco b(12);
        FabbricaTemporizzatoriManuale temporizzatori;
        ScenaAnteprima scena(b.s(), temporizzatori);
        scena.installa(b.motore->passi());
        if (c.guasta) {
            QFile file(b.programma.percorso() + QStringLiteral("/help/treno.dat"));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            QByteArray dati = file.readAll();
            dati.prepend("x");  // one more character in the preamble
            file.resize(0);
            file.write(dati);
        }
        b.disegna();
        int catalogo = 0;
        for (const auto& m : b.dialoghi.messaggi) catalogo += m.testo.contains(QStringLiteral("22378:  errore nel file treno.dat"));
        EXPECT_EQ(catalogo, c.messaggio ? 1 : 0) << c.regola;
        // The preview goes on drawing.
        EXPECT_EQ(disegni(*b.registro).first(), QStringLiteral("BitBlt")) << c.regola;
    }
}

// Over any pixels, each pixel of the soft edge below the fog band moves each channel toward
// the fog's by the weight of its shade, a whole number of 256ths.
TEST(FotogrammaColoriMeteo, LOrloDellaNebbiaMescolaOgniCanaleColPesoDellaSfumatura) {
    SuperficieImmagine f(600, 378);
    std::uint32_t caso = 99;
    auto numero = [&caso] {
        caso = caso * 1664525u + 1013904223u;
        return caso >> 8;
    };
    for (int y = 0; y < 378; ++y)
        for (int x = 0; x < 600; ++x) f.riga(y)[x] = 0xFF000000u | (numero() & 0xFFFFFFu);
    const QImage prima = f.immagine().copy();
    std::array<std::uint8_t, 600> profilo{};
    for (auto& p : profilo) p = static_cast<std::uint8_t>(numero() % 40);
    StatoMeteo meteo;
    meteo.visibilita_nebbia_attuale = 150;
    const ColoreGdi colore = rgb(181, 7, 240);
    ASSERT_EQ(disegna_nebbia(f, meteo, colore, profilo, 1000, 0, 0), DisegnoNebbia::banda);
    const int riga = meteo.riga_nebbia;
    for (int j = 0; j < 110; ++j) {
        const int y = riga + 109 - j;
        if (y < 0 || y >= 378) continue;
        for (int x = 0; x < 600; ++x) {
            const int w = std::clamp(j - profilo[static_cast<std::size_t>(x)], 0, 80) * 256 / 80;
            const ColoreGdi c = colore_da_pixel(prima.pixel(x, y));
            auto mescola = [w](int canale, int nebbia) { return (canale * (256 - w) + nebbia * w) / 256; };
            const ColoreGdi atteso = rgb(mescola(rosso_di(c), rosso_di(colore)), mescola(verde_di(c), verde_di(colore)),
                                         mescola(blu_di(c), blu_di(colore)));
            ASSERT_EQ(f.get_pixel(x, y), atteso) << x << ", " << y;
        }
    }
    EXPECT_EQ(f.get_pixel(300, riga - 1), colore) << "the band above its edge is the fog's own colour";
}

TEST(FotogrammaColoriMeteo, IFileDeiColoriMancantiSiDiconoUnaVoltaPerPreparazione) {
    const QString mancante = QStringLiteral(
        "Lo scenario prevede un file che definisce i colori che non è stato trovato. Il programma prosegue senza il file.");
    // The views after the first drawing at 500 m: past all ten points, a jump back before
    // the last, then steps into its cell, within it, out of it and back in.
    const int viste[] = {15000, 9900, 9950, 10000, 10010, 10050, 10000};
    struct Caso {
        const char* regola;
        bool (*presente)(int numero);  // the colour file of point numero is in "Scenari"
        int riquadri[std::size(viste)];  // the boxes each view shows
        int linea_aerea, pioggia;         // red of the two colours past all points; -1 for the defaults'
    };
    const Caso casi[] = {
        {"no file made yet: one box for each preparation, one for each entry into a point's cell",
         [](int) { return false; }, {1, 1, 0, 1, 0, 0, 1}, -1, -1},
        {"every file present: no box, the files loaded in route order",
         [](int) { return true; }, {0, 0, 0, 0, 0, 0, 0}, 110, 100},
        {"the odd files missing: told once, the even ones loaded",
         [](int n) { return n % 2 == 0; }, {1, 1, 0, 1, 0, 0, 1}, 100, 100},
    };
    for (const auto& c : casi) {
        Banco b(12, 20000);
        FabbricaTemporizzatoriManuale temporizzatori;
        ScenaAnteprima scena(b.s(), temporizzatori);
        scena.installa(b.motore->passi());
        QDir(b.programma.percorso()).mkdir(QStringLiteral("scenari"));
        // Ten colour change points every 1000 m from 1000 m, numbered 2 to 11; each file sets
        // the overhead line's red to ten times its number, an even one the rain's as well.
        for (int n = 2; n <= 11; ++n) {
            b.oggetto((n - 1) * 1000, {92, static_cast<std::int16_t>(n), 0, 0, 0, 0});
            if (!c.presente(n)) continue;
            QFile file(b.programma.percorso() + QStringLiteral("/scenari/prova_1_colori%1.txt").arg(n));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("\"linea aerea\",%1,0,0,10,0\r\n").arg(n * 10).toLatin1());
            if (n % 2 == 0) file.write(QStringLiteral("\"pioggia\",%1,0,0,0,0\r\n").arg(n * 10).toLatin1());
        }
        if (!c.presente(2)) {
            // A window opened straight past the points prepares the scene twice in its first
            // drawing: still one box.
            Banco aperta(12, 20000);
            ScenaAnteprima scena_aperta(aperta.s(), temporizzatori);
            scena_aperta.installa(aperta.motore->passi());
            for (int n = 2; n <= 11; ++n) aperta.oggetto((n - 1) * 1000, {92, static_cast<std::int16_t>(n), 0, 0, 0, 0});
            int primo = 1;
            aperta.motore->aggiorna_anteprima(aperta.editor, QStringLiteral("15000"), 0, primo,
                                              opzioni_anteprima::senza_eventi);
            EXPECT_EQ(aperta.dialoghi.messaggi.size(), 1u) << c.regola << ": the first drawing at 15000 m";
        }
        b.disegna(QStringLiteral("500"));
        ASSERT_TRUE(b.dialoghi.messaggi.empty()) << c.regola << ": no point before 500 m";
        const VoceColore predefinita_linea = b.s().colori.colore_linea_aerea.esterno;
        const VoceColore predefinita_pioggia = b.s().colori.colore_pioggia.esterno;
        for (std::size_t v = 0; v < std::size(viste); ++v) {
            b.dialoghi.messaggi.clear();
            // The view typed, then a tick of the window's timer.
            for (int tick = 0; tick < 2; ++tick) {
                b.orologio.avanza(150);
                int primo = 0;
                b.motore->aggiorna_anteprima(b.editor, QString::number(viste[v]), 0, primo,
                                             opzioni_anteprima::senza_eventi);
            }
            EXPECT_EQ(b.dialoghi.messaggi.size(), static_cast<std::size_t>(c.riquadri[v]))
                << c.regola << ", at " << viste[v] << " m";
            for (const auto& m : b.dialoghi.messaggi) EXPECT_EQ(m.testo, mancante) << c.regola;
            if (viste[v] != 15000) continue;
            const auto& colori = b.s().colori;
            EXPECT_EQ(colori.colore_linea_aerea.esterno.r, c.linea_aerea < 0 ? predefinita_linea.r : c.linea_aerea)
                << c.regola;
            EXPECT_EQ(colori.colore_pioggia.esterno.r, c.pioggia < 0 ? predefinita_pioggia.r : c.pioggia) << c.regola;
        }
    }
}
