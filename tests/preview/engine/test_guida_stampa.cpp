// Tests of the printing of the driver's documents: which file of a document prints, in which order, on which page area.
#include "preview/engine/guida/stampa_documenti.h"

#include "cartella_guida.h"

#include <gtest/gtest.h>

using namespace preview;
using namespace preview::guida;

namespace {

// Notes every call as a line.
class StampanteRegistrata : public Stampante {
public:
    void stampa_testo(const QString& testo) override { chiamate << QStringLiteral("testo ") + testo; }
    void stampa_immagine(const QImage& immagine, const QRectF& mm) override {
        chiamate << QStringLiteral("immagine %1x%2 %3,%4 %5x%6")
                        .arg(immagine.width())
                        .arg(immagine.height())
                        .arg(mm.x())
                        .arg(mm.y())
                        .arg(mm.width())
                        .arg(mm.height());
    }
    void nuova_pagina() override { chiamate << QStringLiteral("pagina"); }
    void fine_lavoro() override { chiamate << QStringLiteral("fine"); }
    QStringList chiamate;
};

class Risposta : public base::ServizioDialoghi {
public:
    void messaggio(const QString&, const QString&, base::IconaMessaggio) override {}
    bool domanda_si_no(const QString&, const QString&, base::IconaMessaggio) override { return si; }
    std::optional<QString> chiedi_testo(const QString&, const QString&, const QString&) override { return {}; }
    bool si = false;
};

struct CartellaStampa : test::CartellaGuida {
    CartellaStampa() { s.tabella_testi[39][0] = QStringLiteral("documento mancante"); }
    void immagine(const QString& nome, int w, int h) {
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(Qt::blue);
        ASSERT_TRUE(i.save(dir.path() + QStringLiteral("/scenari/") + nome, "BMP"));
    }
};

}  // namespace

TEST(StampaGuida, RiquadroSuA4) {
    struct Caso {
        int w, h;
        QRectF mm;
    };
    const Caso casi[] = {
        {100, 100, {10, 10, 190, 190}},   // square
        {200, 100, {10, 10, 190, 85}},    // twice as wide as high
        {100, 200, {10, 10, 128.5, 277}}, // tall: the whole height
        {210, 297, {10, 10, 190, 277}},   // A4 itself
    };
    for (const auto& c : casi) {
        const QRectF r = riquadro_a4(QSize(c.w, c.h));
        EXPECT_NEAR(r.x(), c.mm.x(), 1e-6);
        EXPECT_NEAR(r.y(), c.mm.y(), 1e-6);
        EXPECT_NEAR(r.width(), c.mm.width(), 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(r.height(), c.mm.height(), 1e-6) << c.w << "x" << c.h;
    }
}

TEST(StampaGuida, GruppoInUnLavoro) {
    CartellaStampa c;
    c.immagine(QStringLiteral("L1_1234_orario.bmp"), 200, 100);
    c.file(QStringLiteral("L1_1234_orario.txt"), "mai stampato");  // the picture wins
    c.file(QStringLiteral("L1_1234_rallentamenti.txt"), "km 12 30 km/h \xe8");
    c.file(QStringLiteral("L1_lineaavviso.txt"), "avviso di linea");
    c.s.scena.elenco_documenti[0] = QStringLiteral("orario");
    c.s.scena.elenco_documenti[1] = QStringLiteral("rallentamenti");
    c.g.elenco_documenti_linea[0] = QStringLiteral("avviso");

    StampanteRegistrata st;
    VistaDocumento vista;
    stampa_gruppo(c.s, c.g, 0, st, vista);
    EXPECT_EQ(st.chiamate, (QStringList{QStringLiteral("immagine 200x100 10,10 190x85"), QStringLiteral("pagina"),
                                        QStringLiteral("testo km 12 30 km/h è"), QStringLiteral("pagina"),
                                        QStringLiteral("fine")}));
    EXPECT_EQ(vista.sfondo_testo, QColor(240, 240, 64));  // the restriction notice on yellow
    EXPECT_FALSE(vista.elenco_visibile);

    struct Caso {
        int gruppo;
        QStringList chiamate;
    };
    const Caso altri[] = {
        {1, {QStringLiteral("testo avviso di linea"), QStringLiteral("pagina"), QStringLiteral("fine")}},
        {2, {QStringLiteral("fine")}},  // an empty list: an empty job
        {3, {}},                        // no such group: nothing at all
    };
    for (const auto& a : altri) {
        StampanteRegistrata st2;
        VistaDocumento v;
        stampa_gruppo(c.s, c.g, a.gruppo, st2, v);
        EXPECT_EQ(st2.chiamate, a.chiamate) << a.gruppo;
        if (a.gruppo == 1) {
            EXPECT_EQ(v.sfondo_testo, QColor(Qt::white));
        }
    }
    EXPECT_TRUE(c.s.errore_fotogramma.isEmpty());
}

TEST(StampaGuida, DocumentoSenzaFileFermaLaStampa) {
    CartellaStampa c;
    c.file(QStringLiteral("L1_1234_disegno.emf"), "x");  // listed, but not a kind that prints
    c.s.scena.elenco_documenti[0] = QStringLiteral("disegno");
    StampanteRegistrata st;
    VistaDocumento vista;
    stampa_gruppo(c.s, c.g, 0, st, vista);
    EXPECT_TRUE(c.s.errore_fotogramma.contains(QStringLiteral(" 13 documento mancante")));
    EXPECT_TRUE(st.chiamate.isEmpty());
}

TEST(StampaGuida, DocumentoInVistaDopoLaDomanda) {
    struct Caso {
        bool si;
        bool testo_visibile;
        QStringList chiamate;
    };
    const Caso casi[] = {
        {false, true, {}},
        {true, true, {QStringLiteral("testo foglio"), QStringLiteral("fine")}},
        {true, false, {QStringLiteral("immagine 50x50 10,10 190x190"), QStringLiteral("fine")}},
    };
    for (const auto& c : casi) {
        StatoAnteprima s;
        Risposta r;
        r.si = c.si;
        s.dialoghi = &r;
        VistaDocumento vista;
        vista.testo = QStringLiteral("foglio");
        vista.testo_visibile = c.testo_visibile;
        vista.immagine = QImage(50, 50, QImage::Format_RGB32);
        StampanteRegistrata st;
        command6_click(s, vista, st);
        EXPECT_EQ(st.chiamate, c.chiamate);
        EXPECT_FALSE(vista.elenco_visibile);  // hidden whatever the answer
    }
}
