// Tests of the cab-signal buttons, the message bands over the frame, the waiting picture and the run window's layout.
#include "percorso_di_prova.h"

#include "preview/engine/guida/cabina.h"
#include "preview/engine/guida/finestra.h"
#include "preview/engine/superficie/superficie_immagine.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace preview;
using namespace preview::guida;

namespace {

class RisposteCabina : public base::ServizioDialoghi {
public:
    void messaggio(const QString& testo, const QString&, base::IconaMessaggio) override { messaggi << testo; }
    bool domanda_si_no(const QString& testo, const QString&, base::IconaMessaggio) override {
        domande << testo;
        return si;
    }
    std::optional<QString> chiedi_testo(const QString&, const QString&, const QString&) override { return {}; }
    QStringList messaggi, domande;
    bool si = false;
};

int pixel_scritti(const QImage& img, QRect zona, QRgb fondo) {
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) n += img.pixel(x, y) != fondo;
    return n;
}

}  // namespace

TEST(CabinaGuida, PulsantiDelRiconoscimento) {
    constexpr double N = valore_nessuno;
    struct Caso {
        const char* regola;
        char pulsante;  // 'r' re-arm, 'p' pre-acknowledgement, 'a' acknowledgement
        int frenatura, seconda, stato, codice_cabina, attesa;
        double scad_frenatura, scad_riconoscimento;
        int frenatura_dopo, seconda_dopo, stato_dopo, attesa_dopo;
        double scad_frenatura_dopo, scad_riconoscimento_dopo;
    };
    // The scene clock stands at 100 s.
    const Caso casi[] = {
        {"re-arm releases a holding brake", 'r', 2, 0, 0, 270, 0, 50, 80, 0, 0, 0, 0, N, 80},
        {"under code 120 the deadline runs from now", 'r', 2, 0, 0, 120, 0, 50, 80, 0, 0, 0, 0, 100, 80},
        {"re-arm of the second braking", 'r', 0, 2, 0, 270, 0, 50, 80, 0, 0, 0, 0, 50, N},
        {"re-arm does nothing while the delay runs", 'r', 1, 1, 0, 270, 0, 50, 80, 1, 1, 0, 0, 50, 80},
        {"pre-acknowledgement awaited", 'p', 0, 0, 0, 270, 1, N, 150, 0, 0, 0, 0, N, 100},
        {"deadline passed", 'p', 0, 0, 0, 270, 0, N, 90, 0, 0, 0, 0, N, 100},
        {"deadline still ahead", 'p', 0, 0, 0, 270, 0, N, 150, 0, 0, 0, 0, N, 150},
        {"acknowledgement of a requested change", 'a', 0, 0, 2, 270, 0, N, N, 0, 0, 0, 0, N, N},
        {"not while braking", 'a', 1, 0, 2, 270, 0, N, N, 1, 0, 2, 0, N, N},
        {"nothing requested", 'a', 0, 0, 1, 270, 0, N, N, 0, 0, 1, 0, N, N},
    };
    for (const auto& c : casi) {
        StatoAnteprima s;
        StatoGuida g;
        s.ora_scenario = 100;
        auto& z = s.scena;
        z.frenatura_ritardata = c.frenatura;
        z.frenatura_seconda = c.seconda;
        z.stato_riconoscimento = c.stato;
        z.riconoscimento_richiesto = 1;
        z.codice_cabina = c.codice_cabina;
        z.scadenza_frenatura = c.scad_frenatura;
        z.scadenza_riconoscimento = c.scad_riconoscimento;
        g.prericonoscimento_in_attesa = c.attesa;
        if (c.pulsante == 'r') p_riarmo_freno(s);
        if (c.pulsante == 'p') p_prericonoscimento(s, g);
        if (c.pulsante == 'a') p_riconoscimento(s);
        EXPECT_EQ(z.frenatura_ritardata, c.frenatura_dopo) << c.regola;
        EXPECT_EQ(z.frenatura_seconda, c.seconda_dopo) << c.regola;
        EXPECT_EQ(z.stato_riconoscimento, c.stato_dopo) << c.regola;
        EXPECT_EQ(g.prericonoscimento_in_attesa, c.attesa_dopo) << c.regola;
        EXPECT_DOUBLE_EQ(z.scadenza_frenatura, c.scad_frenatura_dopo) << c.regola;
        EXPECT_DOUBLE_EQ(z.scadenza_riconoscimento, c.scad_riconoscimento_dopo) << c.regola;
    }
    StatoAnteprima s;
    StatoGuida g;
    s.ora_scenario = 42;
    s.segnali.codice_ripetizione = 180;
    p_prericonoscimento(s, g);
    EXPECT_DOUBLE_EQ(g.ora_codice_180, 42);
}

TEST(CabinaGuida, FasceDeiMessaggi) {
    struct Caso {
        void (*scrivi)(StatoAnteprima&, const QString&, std::int32_t);
        int da, a;
    };
    const Caso casi[] = {{scrivi_finestra_centro, 140, 240}, {scrivi_finestra_basso, 190, 290}};
    for (const auto& c : casi) {
        QImage img(600, 378, QImage::Format_RGB32);
        img.fill(Qt::white);
        SuperficieImmagine superficie(img);
        StatoAnteprima s;
        s.superficie = &superficie;
        s.riga_base_informazioni = 10;
        s.colori.colore_finestra_scritta.esterno.colore_attuale = 0;  // black
        c.scrivi(s, QStringLiteral("Partenza autorizzata"), 14);
        const QRgb bianco = qRgb(255, 255, 255);
        EXPECT_GT(pixel_scritti(img, QRect(0, 10 + c.da, 600, c.a - c.da), bianco), 50) << c.da;
        EXPECT_EQ(pixel_scritti(img, QRect(0, 0, 600, 10 + c.da), bianco), 0) << c.da;
        EXPECT_EQ(pixel_scritti(img, QRect(0, 10 + c.a, 600, 378 - 10 - c.a), bianco), 0) << c.da;
        // Centred: as much ink left of the middle as right of it, near enough.
        const int sinistra = pixel_scritti(img, QRect(0, 0, 300, 378), bianco);
        const int destra = pixel_scritti(img, QRect(300, 0, 300, 378), bianco);
        EXPECT_NEAR(sinistra, destra, (sinistra + destra) / 5) << c.da;
    }
}

TEST(CabinaGuida, ImmagineDiAttesaOTesto) {
    for (bool con_immagine : {false, true}) {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir(QStringLiteral("bmp"));
        if (con_immagine) {
            QImage attesa(200, 100, QImage::Format_RGB32);
            attesa.fill(QColor(0, 0, 255));
            ASSERT_TRUE(attesa.save(dir.path() + QStringLiteral("/bmp/immagine_attesa.bmp")));
        }
        QImage img(803, 602, QImage::Format_RGB32);
        img.fill(Qt::red);
        SuperficieImmagine finestra(img);
        StatoAnteprima s;
        s.cartella_programma = dir.path();
        s.colori.colore_schermo_cancellato.esterno.colore_attuale = 0xFFFFFF;
        s.colori.colore_finestra_scritta.esterno.colore_attuale = 0;
        carica_immagine_iniziale(s, finestra, QStringLiteral("Attendere prego"), 20);
        const QRgb bianco = qRgb(255, 255, 255);
        EXPECT_EQ(img.pixel(5, 300), bianco);  // the whole window cleared
        EXPECT_EQ(img.pixel(802, 601), bianco);
        EXPECT_EQ(img.pixel(10, 10), con_immagine ? qRgb(0, 0, 255) : bianco);
        const int scritta = pixel_scritti(img, QRect(250, 250, 300, 100), bianco);
        if (con_immagine) {
            EXPECT_EQ(scritta, 0);
        } else {
            EXPECT_GT(scritta, 50);
            img.save(QCoreApplication::applicationDirPath() + QStringLiteral("/attesa_senza_immagine.png"));
        }
    }
}

TEST(FinestraGuida, ControlliDelloSchermo) {
    struct Caso {
        int larghezza, bit;
        QPoint posizione;
        QStringList messaggi;
    };
    const QPoint prima(500, 700);
    const Caso casi[] = {
        {800, 32, {-36, -36}, {}},
        {810, 32, {0, 0}, {}},
        {1920, 32, {0, 0}, {}},
        {789, 32, prima, {QStringLiteral("schermo stretto")}},
        {1024, 24, {0, 0}, {QStringLiteral("pochi colori")}},
        {640, 16, prima, {QStringLiteral("schermo stretto"), QStringLiteral("pochi colori")}},
    };
    for (const auto& c : casi) {
        RisposteCabina d;
        StatoAnteprima s;
        StatoGuida g;
        s.dialoghi = &d;
        s.tabella_testi[24][0] = QStringLiteral("schermo stretto");
        s.tabella_testi[160][1] = QStringLiteral("pochi colori");
        s.riga_base_informazioni = 7;
        g.tipo_mezzo_trazione = QStringLiteral("444R");
        Schermo schermo;
        schermo.larghezza_pixel = c.larghezza;
        schermo.bit_per_pixel = c.bit;
        schermo.posizione_twip = prima;
        schermo.altezza_interna = 570;
        const auto disp = sistema_finestre(s, g, schermo);
        EXPECT_EQ(disp.posizione_twip, c.posizione) << c.larghezza;
        EXPECT_EQ(disp.posizione_registrata, c.posizione) << c.larghezza;
        EXPECT_EQ(d.messaggi, c.messaggi) << c.larghezza;
        EXPECT_EQ(disp.dimensione_twip, QSize(803 * 15, 602 * 15));
        // The frame picture is 600 × 378 whatever the screen, raised by the information rows.
        EXPECT_EQ(riquadro_di(disp, "Picture2"), QRect(0, -7, 600, 378));
        EXPECT_TRUE(g.tipo_mezzo_trazione.isEmpty());
    }
}

TEST(FinestraGuida, PannelloESpostamento) {
    StatoAnteprima s;
    StatoGuida g;
    RisposteCabina d;
    s.dialoghi = &d;
    s.tabella_testi[7][0] = QStringLiteral("Tenere la nuova posizione?");
    Schermo schermo;
    schermo.altezza_interna = 570;
    auto disp = sistema_finestre(s, g, schermo);
    struct Caso {
        const char* nome;
        int elemento;
        QRect atteso;
    };
    const Caso casi[] = {
        {"Command17", 1, {582, 30, 18, 22}},  {"Command17", 0, {582, 52, 18, 22}},
        {"RichTextBox2", -1, {0, 222, 600, 75}}, {"Command17", 2, {540, 201, 60, 22}},
        {"RichTextBox1", -1, {0, 0, 800, 570}}, {"Picture14", -1, {0, 25, 798, 570}},
        {"Picture12", -1, {0, 0, 797, 25}},   {"Command19", -1, {705, 0, 71, 24}},
        {"Command1", -1, {633, 0, 71, 24}},   {"Command3", -1, {531, 0, 101, 24}},
        {"Command2", -1, {429, 0, 101, 24}},  {"Text1", -1, {0, 25, 797, 570}},
        {"Command20", -1, {704, 3, 71, 24}},
    };
    for (const auto& c : casi) EXPECT_EQ(riquadro_di(disp, c.nome, c.elemento), c.atteso) << c.nome << c.elemento;

    // A move: kept on Yes, undone on No; the same place asks nothing.
    EXPECT_EQ(finestra_conferma_spostamento(s, disp, QPoint(0, 0)), QPoint(0, 0));
    EXPECT_TRUE(d.domande.isEmpty());
    d.si = false;
    EXPECT_EQ(finestra_conferma_spostamento(s, disp, QPoint(300, 200)), QPoint(0, 0));
    d.si = true;
    EXPECT_EQ(finestra_conferma_spostamento(s, disp, QPoint(300, 200)), QPoint(300, 200));
    EXPECT_EQ(disp.posizione_registrata, QPoint(300, 200));
    EXPECT_EQ(d.domande.size(), 2);
}

TEST(FinestraGuida, FigurinaECorniciDelPannello) {
    StatoAnteprima s;
    StatoGuida g;
    Schermo schermo;
    schermo.altezza_interna = 570;
    const auto disp = sistema_finestre(s, g, schermo);
    // The printing picture by its top left corner; the two frames by their top and their centre.
    struct Caso {
        const char* nome;
        int alto;
        int sinistra;  // -1: centred on x 400 instead
    };
    const Caso casi[] = {{"Picture11", 50, 350}, {"Frame5", 130, -1}, {"Frame1", 10, -1}};
    for (const auto& c : casi) {
        const QRect r = riquadro_di(disp, c.nome);
        ASSERT_FALSE(r.isEmpty()) << c.nome;
        EXPECT_EQ(r.top(), c.alto) << c.nome;
        if (c.sinistra >= 0)
            EXPECT_EQ(r.left(), c.sinistra) << c.nome;
        else
            EXPECT_EQ(2 * r.left() + r.width(), 800) << c.nome;
    }
}

TEST(FinestraGuida, BarreCheSpostanoLImmagine) {
    StatoAnteprima s;
    StatoGuida g;
    auto disp = sistema_finestre(s, g, Schermo{});
    EXPECT_EQ(disp.posizione_immagine1, QPoint(0, 0));
    hscroll1_change(disp, 120);
    vscroll1_change(disp, 45);
    EXPECT_EQ(disp.posizione_immagine1, QPoint(-120, -45));
    hscroll1_change(disp, 0);
    EXPECT_EQ(disp.posizione_immagine1, QPoint(0, -45));
}
