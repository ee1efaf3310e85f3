// Tests of the drawing layer: the pixel rules of the shapes, the blits and the recording layer.
#include "preview/engine/superficie/carattere_anteprima.h"
#include "preview/engine/superficie/superficie_immagine.h"
#include "preview/engine/superficie/superficie_registrata.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <cmath>
#include <vector>

using namespace preview;

namespace {

const ColoreGdi nero = rgb(0, 0, 0);
const ColoreGdi rosso = rgb(255, 0, 0);
const ColoreGdi verde = rgb(0, 255, 0);
const ColoreGdi blu = rgb(0, 0, 255);

struct AttesaPixel {
    int x, y;
    ColoreGdi colore;
    const char* regola;
};

void verifica(const SuperficieDisegno& s, const std::vector<AttesaPixel>& attese) {
    for (const auto& a : attese)
        EXPECT_EQ(s.get_pixel(a.x, a.y), a.colore) << a.regola << " (" << a.x << ", " << a.y << ")";
}

}  // namespace

TEST(Superficie, ColoriConIlRossoNelByteBasso) {
    SuperficieImmagine s(4, 4);
    EXPECT_EQ(rgb(0x12, 0x34, 0x56), 0x563412);
    s.set_pixel(1, 1, rgb(200, 10, 20));
    EXPECT_EQ(QColor(s.immagine().pixel(1, 1)), QColor(200, 10, 20));
    EXPECT_EQ(s.get_pixel(1, 1), rgb(200, 10, 20));
    EXPECT_EQ(s.get_pixel(-1, 0), colore_non_valido);
    EXPECT_EQ(s.get_pixel(4, 0), colore_non_valido);
    EXPECT_EQ(s.set_pixel(9, 9, rosso), colore_non_valido);
}

TEST(Superficie, RegoleDeiPixelDelleFigure) {
    SuperficieImmagine s(60, 60);
    s.imposta_penna(rosso);
    s.imposta_riempimento(verde);
    s.rectangle(10, 10, 20, 15);
    verifica(s, {
                    {10, 10, rosso, "the outline starts on the left and top edge"},
                    {19, 14, rosso, "the outline ends one pixel inside right and bottom"},
                    {20, 14, nero, "the right edge itself stays out"},
                    {19, 15, nero, "the bottom edge itself stays out"},
                    {15, 12, verde, "the inside takes the fill colour"},
                });

    s.cancella(nero);
    const PuntoGdi quadrato[] = {{30, 30}, {40, 30}, {40, 40}, {30, 40}};
    s.imposta_penna(verde);
    s.imposta_riempimento(verde);
    s.polygon(quadrato, 4);
    s.imposta_penna(rosso);
    s.imposta_riempimento(blu);
    // Same outline with a pen of its own: the fill alone leaves out the right and
    // bottom edge, the pen closes the outline on them.
    const PuntoGdi quadrato2[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    s.polygon(quadrato2, 4);
    verifica(s, {
                    {15, 15, blu, "a polygon is filled with the fill colour"},
                    {19, 19, blu, "the fill reaches one pixel before right and bottom"},
                    {20, 15, rosso, "the pen draws the right edge"},
                    {20, 20, rosso, "the pen reaches the last corner"},
                    {21, 21, nero, "nothing beyond the outline"},
                    {40, 40, verde, "closed outline covers its last corner"},
                });

    s.cancella(nero);
    const PuntoGdi linea[] = {{0, 5}, {10, 5}, {10, 9}};
    s.polyline(linea, 3);
    verifica(s, {
                    {0, 5, rosso, "a polyline starts at its first point"},
                    {9, 5, rosso, "and runs to the corner"},
                    {10, 5, rosso, "the corner is the start of the next segment"},
                    {10, 8, rosso, "the last segment runs to one before its end"},
                    {10, 9, nero, "the last point is left out"},
                });

    s.cancella(nero);
    const PuntoGdi indietro[] = {{10, 2}, {5, 2}};
    s.polyline(indietro, 2);
    verifica(s, {
                    {10, 2, rosso, "a leftward segment starts at its first point"},
                    {6, 2, rosso, "and runs to one before its end"},
                    {5, 2, nero, "its end is left out"},
                });
}

TEST(Superficie, ModoDiRiempimentoAvvolgimentoEAlternato) {
    // Two squares drawn the same way round overlap in the middle.
    const PuntoGdi punti[] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}, {10, 10}, {30, 10}, {30, 30}, {10, 30}};
    const std::int32_t conteggi[] = {4, 4};
    struct Caso {
        ModoRiempimento modo;
        ColoreGdi atteso;
    } casi[] = {{ModoRiempimento::avvolgimento, blu}, {ModoRiempimento::alternato, nero}};
    for (const auto& c : casi) {
        SuperficieImmagine s(40, 40);
        s.imposta_penna(rosso);
        s.imposta_riempimento(blu);
        s.imposta_modo_riempimento(c.modo);
        s.poly_polygon(punti, conteggi, 2);
        EXPECT_EQ(s.get_pixel(15, 15), c.atteso) << "overlap, mode " << static_cast<int>(c.modo);
        EXPECT_EQ(s.get_pixel(5, 5), blu);
        EXPECT_EQ(s.get_pixel(25, 25), blu);
    }
}

TEST(Superficie, PoliLineeTrattiOrizzontaliEFuoriImmagine) {
    SuperficieImmagine s(600, 378);
    s.imposta_penna(verde);
    std::vector<PuntoGdi> punti;
    std::vector<std::int32_t> conteggi;
    for (int y = 200; y < 210; ++y) {
        punti.push_back({100, y});
        punti.push_back({200, y});
        conteggi.push_back(2);
    }
    // A segment far outside the picture, as a projection beside the eye gives.
    punti.push_back({-2000000000, 5});
    punti.push_back({2000000000, 6});
    conteggi.push_back(2);
    s.poly_polyline(punti.data(), conteggi.data(), static_cast<int>(conteggi.size()));
    EXPECT_EQ(s.get_pixel(100, 200), verde);
    EXPECT_EQ(s.get_pixel(199, 209), verde);
    EXPECT_EQ(s.get_pixel(200, 209), nero);
    EXPECT_EQ(s.get_pixel(99, 205), nero);
    EXPECT_EQ(s.get_pixel(300, 5) == verde || s.get_pixel(300, 6) == verde, true);
}

TEST(Superficie, EllisseNelRiquadro) {
    SuperficieImmagine s(40, 40);
    s.imposta_penna(rosso);
    s.imposta_riempimento(blu);
    s.ellipse(10, 10, 20, 20);
    verifica(s, {
                    {15, 15, blu, "the centre is filled"},
                    {10, 15, rosso, "the leftmost pixel of the middle row is outline"},
                    {19, 15, rosso, "the rightmost pixel lies inside the box"},
                    {20, 15, nero, "the right edge of the box stays out"},
                    {10, 10, nero, "the corners of the box are outside"},
                    {15, 19, rosso, "the bottom row lies inside the box"},
                    {15, 20, nero, "the bottom edge of the box stays out"},
                });
}

// An ellipse across the picture's edges has, inside the picture, the pixels of the same
// ellipse drawn whole on a larger picture; one far larger than any picture fills it.
TEST(Superficie, EllisseOltreIBordi) {
    const Rettangolo riquadri[] = {{-30, -20, 50, 60}, {5, -7, 33, 3}, {-9, 30, 12, 47}, {20, 37, 45, 70}};
    for (const Rettangolo& r : riquadri) {
        SuperficieImmagine s(40, 40), grande(200, 200);
        for (SuperficieImmagine* x : {&s, &grande}) {
            x->imposta_penna(rosso);
            x->imposta_riempimento(blu);
        }
        s.ellipse(r.left, r.top, r.right, r.bottom);
        grande.ellipse(r.left + 80, r.top + 80, r.right + 80, r.bottom + 80);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(s.get_pixel(x, y), grande.get_pixel(x + 80, y + 80))
                    << "riquadro " << r.left << "," << r.top << " pixel " << x << ", " << y;
    }
    SuperficieImmagine s(40, 40);
    s.imposta_penna(rosso);
    s.imposta_riempimento(blu);
    s.ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
    verifica(s, {{0, 0, blu, "the picture lies inside"}, {39, 39, blu, "the whole picture"}});
}

TEST(Superficie, CopieConLeOperazioniRaster) {
    SuperficieImmagine sorgente(4, 1);
    sorgente.set_pixel(0, 0, rgb(255, 255, 255));
    sorgente.set_pixel(1, 0, rgb(0, 0, 0));
    sorgente.set_pixel(2, 0, rgb(0x0F, 0xF0, 0x33));
    sorgente.set_pixel(3, 0, rgb(0x10, 0x20, 0x30));
    struct Caso {
        OperazioneRaster operazione;
        ColoreGdi attesi[4];
        const char* regola;
    } casi[] = {
        {OperazioneRaster::srccopy, {rgb(255, 255, 255), 0, rgb(0x0F, 0xF0, 0x33), rgb(0x10, 0x20, 0x30)}, "copy"},
        {OperazioneRaster::srcand, {rgb(0x55, 0x66, 0x77), 0, rgb(0x05, 0x60, 0x33), rgb(0x10, 0x20, 0x30)}, "and"},
        {OperazioneRaster::srcpaint,
         {rgb(255, 255, 255), rgb(0x55, 0x66, 0x77), rgb(0x5F, 0xF6, 0x77), rgb(0x55, 0x66, 0x77)},
         "or"},
        {OperazioneRaster::mergepaint,
         {rgb(0x55, 0x66, 0x77), rgb(255, 255, 255), rgb(0xF5, 0x6F, 0xFF), rgb(0xFF, 0xFF, 0xFF)},
         "not source or destination"},
    };
    for (const auto& c : casi) {
        SuperficieImmagine d(6, 2);
        d.cancella(rgb(0x55, 0x66, 0x77));
        d.bit_blt(1, 1, 4, 1, sorgente, 0, 0, c.operazione);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.get_pixel(1 + i, 1), c.attesi[i]) << c.regola << " pixel " << i;
        EXPECT_EQ(d.get_pixel(0, 1), rgb(0x55, 0x66, 0x77)) << c.regola << ": outside the box untouched";
        EXPECT_EQ(d.get_pixel(1, 0), rgb(0x55, 0x66, 0x77)) << c.regola;
    }
    // A source box beyond the source picture leaves the destination alone there.
    SuperficieImmagine d(6, 2);
    d.cancella(blu);
    d.bit_blt(0, 0, 6, 2, sorgente, -1, 0, OperazioneRaster::srccopy);
    EXPECT_EQ(d.get_pixel(0, 0), blu);
    EXPECT_EQ(d.get_pixel(1, 0), rgb(255, 255, 255));
    EXPECT_EQ(d.get_pixel(5, 0), blu);
    EXPECT_EQ(d.get_pixel(1, 1), blu);
}

TEST(Superficie, CopiaStirata) {
    SuperficieImmagine sorgente(2, 2);
    sorgente.set_pixel(0, 0, rosso);
    sorgente.set_pixel(1, 0, verde);
    sorgente.set_pixel(0, 1, blu);
    sorgente.set_pixel(1, 1, rgb(255, 255, 255));
    SuperficieImmagine d(4, 4);
    d.stretch_blt(0, 0, 4, 4, sorgente, 0, 0, 2, 2, OperazioneRaster::srccopy);
    EXPECT_EQ(d.get_pixel(1, 1), rosso);
    EXPECT_EQ(d.get_pixel(2, 1), verde);
    EXPECT_EQ(d.get_pixel(1, 2), blu);
    EXPECT_EQ(d.get_pixel(3, 3), rgb(255, 255, 255));
    // Mirrored by a negative width.
    d.stretch_blt(3, 0, -4, 4, sorgente, 0, 0, 2, 2, OperazioneRaster::srccopy);
    EXPECT_EQ(d.get_pixel(0, 0), verde);
    EXPECT_EQ(d.get_pixel(3, 0), rosso);
    // Halftone shrinking averages the covered pixels.
    SuperficieImmagine piccola(1, 1);
    piccola.imposta_modo_stiramento(ModoStiramento::mezzitoni);
    SuperficieImmagine grigi(2, 1);
    grigi.set_pixel(0, 0, rgb(100, 0, 200));
    grigi.set_pixel(1, 0, rgb(200, 100, 0));
    piccola.stretch_blt(0, 0, 1, 1, grigi, 0, 0, 2, 1, OperazioneRaster::srccopy);
    EXPECT_EQ(piccola.get_pixel(0, 0), rgb(150, 50, 100));
}

TEST(Superficie, RigheDibDalBasso) {
    SuperficieImmagine s(3, 2);
    s.set_pixel(0, 1, rgb(1, 2, 3));  // bottom row: scan line 0 of the bitmap
    s.set_pixel(2, 0, rgb(4, 5, 6));
    std::vector<std::uint8_t> dati(3 * 2 * 4, 0xAA);
    EXPECT_EQ(s.leggi_righe_dib(0, 2, dati.data()), 2);
    EXPECT_EQ((std::vector<std::uint8_t>(dati.begin(), dati.begin() + 4)), (std::vector<std::uint8_t>{3, 2, 1, 0}));
    EXPECT_EQ(dati[12 + 8], 6);
    EXPECT_EQ(dati[12 + 10], 4);
    dati[0] = 9;
    s.scrivi_righe_dib(0, 1, dati.data());
    EXPECT_EQ(s.get_pixel(0, 1), rgb(1, 2, 9));
    EXPECT_EQ(s.riga(1)[0], pixel_da_colore(rgb(1, 2, 9)));
    EXPECT_EQ(s.riga(2), nullptr);
}

TEST(Superficie, TestoNelRiquadroConLaPenna) {
    SuperficieImmagine s(200, 40);
    s.cancella(rgb(255, 255, 255));
    s.imposta_penna(nero);
    s.imposta_carattere({QStringLiteral("arial"), 10, true});
    s.draw_text(QStringLiteral("Prova"), {10, 0, 180, 20}, 0x124);
    int scuri = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (s.get_pixel(x, y) != rgb(255, 255, 255)) {
                ++scuri;
                EXPECT_GE(x, 10);
                EXPECT_LT(y, 20);
            }
    EXPECT_GT(scuri, 20);
}

// The texts are drawn with the face the program brings, whatever fonts the machine has: the
// drawing code's "arial" in every case and weight; a folder without its files says so.
TEST(Superficie, ITestiSonoDisegnatiColCarattereDelProgramma) {
    ASSERT_TRUE(carattere_anteprima_caricato()) << carattere_anteprima_caricato().messaggio.toStdString();
    SuperficieImmagine s(100, 30);
    for (const CarattereTesto& c : {CarattereTesto{QStringLiteral("arial"), 8, false},
                                    CarattereTesto{QStringLiteral("Arial"), 10, true}}) {
        s.imposta_carattere(c);
        s.draw_text(QStringLiteral("Prova"), {0, 0, 100, 30}, 0x20);
        EXPECT_EQ(s.faccia_testi(), QStringLiteral("Liberation Sans"));
    }
    const base::Esito mancante = carica_carattere_anteprima("/cartella/che/non/esiste");
    EXPECT_FALSE(mancante);
    EXPECT_TRUE(mancante.messaggio.contains(QStringLiteral("Liberation Sans")));
    EXPECT_TRUE(mancante.messaggio.contains(QStringLiteral("/cartella/che/non/esiste/LiberationSans-Regular.ttf")));
}

// A one-line text laid from its glyphs stands where the platform's own drawing puts it and
// reports the same height, in every alignment, clipped to its box where the format clips;
// a text with a control character or a character the font lacks is drawn all the same.
TEST(Superficie, TestoSuUnaRigaDoveLoMetteIlDisegnoDellaPiattaforma) {
    struct Caso {
        QString testo;
        CarattereTesto carattere;
        std::uint32_t formato;
        Rettangolo riquadro;
    };
    const CarattereTesto didascalia{QStringLiteral("arial"), 10, true};
    const CarattereTesto piccolo{QStringLiteral("arial"), 8, false};
    const Caso casi[] = {
        {QStringLiteral("  Progressiva km   16.950"), didascalia, 0x124, {10, 40, 180, 60}},
        {QStringLiteral("Rumore scambi"), piccolo, 0x125, {60, 10, 240, 24}},
        {QStringLiteral("ÈÀÙ Ågjpqy|[]{} AVWaTo"), {QStringLiteral("arial"), 16, false}, 0x128, {5, 60, 295, 90}},
        {QStringLiteral("Codice ripetizione segnali 270 * * e oltre"), piccolo, 0x26, {150, 20, 250, 40}},
        {QStringLiteral("a\tb"), piccolo, 0x124, {10, 70, 100, 85}},
        {QStringLiteral("km \u4E2D\u6587"), piccolo, 0x124, {10, 90, 100, 105}},
    };
    const auto cambiati = [](const QImage& a, std::uint32_t fondo) {
        QRect r;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != fondo) {
                    r |= QRect(x, y, 1, 1);
                    ++n;
                }
        return std::pair(r, n);
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        SuperficieImmagine s(300, 120);
        s.cancella(rgb(30, 60, 90));
        s.imposta_memoria_testi(false);
        s.imposta_penna(rgb(250, 240, 10));
        s.imposta_carattere(c.carattere);
        const int altezza = s.draw_text(c.testo, c.riquadro, c.formato);

        QImage piattaforma(300, 120, QImage::Format_RGB32);
        piattaforma.fill(QColor(30, 60, 90));
        const QFont font = font_anteprima(c.carattere);
        const QRect box(c.riquadro.left, c.riquadro.top, c.riquadro.right - c.riquadro.left,
                        c.riquadro.bottom - c.riquadro.top);
        int allineamento = (c.formato & 0x1) ? Qt::AlignHCenter : (c.formato & 0x2) ? Qt::AlignRight : Qt::AlignLeft;
        allineamento |= (c.formato & 0x4) ? Qt::AlignVCenter : (c.formato & 0x8) ? Qt::AlignBottom : Qt::AlignTop;
        QRect occupato;
        {
            QPainter p(&piattaforma);
            p.setFont(font);
            p.setPen(QColor(250, 240, 10));
            if (c.formato & 0x100)
                allineamento |= Qt::TextDontClip;
            else
                p.setClipRect(box);
            p.drawText(box, allineamento, c.testo, &occupato);
        }
        EXPECT_EQ(altezza, occupato.height());
        const auto [nostri, quanti] = cambiati(s.immagine(), qRgb(30, 60, 90));
        const auto [suoi, quanti_suoi] = cambiati(piattaforma, qRgb(30, 60, 90));
        ASSERT_FALSE(nostri.isEmpty());
        EXPECT_LE(std::abs(nostri.left() - suoi.left()), 1);
        EXPECT_LE(std::abs(nostri.right() - suoi.right()), 2);
        EXPECT_LE(std::abs(nostri.top() - suoi.top()), 1);
        EXPECT_LE(std::abs(nostri.bottom() - suoi.bottom()), 1);
        EXPECT_NEAR(quanti, quanti_suoi, quanti_suoi / 8 + 4);
        // Each pixel lies between the ground and the pen, channel by channel, and the glyphs' cores are the pen.
        int pieni = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 300; ++x) {
                const QRgb p = s.immagine().pixel(x, y);
                ASSERT_TRUE(qRed(p) >= 30 && qRed(p) <= 250 && qGreen(p) >= 60 && qGreen(p) <= 240 &&
                            qBlue(p) <= 90 && qBlue(p) >= 10)
                    << x << ", " << y;
                pieni += p == qRgb(250, 240, 10);
            }
        EXPECT_GT(pieni, 0);
        if (!(c.formato & 0x100)) {
            EXPECT_TRUE(box.contains(nostri)) << "clipped to its box";
        }
    }
}

TEST(Superficie, LaRegistrazioneScriveOgniChiamataEDisegna) {
    SuperficieRegistrata s(20, 20);
    s.imposta_penna(rosso);
    const PuntoGdi punti[] = {{1, 1}, {5, 1}};
    s.polyline(punti, 2);
    s.rectangle(2, 3, 4, 5);
    s.annota(QStringLiteral("fine"));
    EXPECT_EQ(s.nomi(), (QStringList{"penna", "Polyline", "Rectangle", "nota"}));
    EXPECT_EQ(s.chiamate()[1].numeri, (std::vector<std::int64_t>{1, 1, 5, 1}));
    EXPECT_EQ(s.chiamate()[2].numeri, (std::vector<std::int64_t>{2, 3, 4, 5}));
    EXPECT_EQ(s.get_pixel(4, 1), rosso);
}

// Texts laid down from memory give the very pixels of texts shaped and drawn each time:
// labels on their plain patch and texts over changing scenes, inside and across the
// picture's edges, in every alignment, over many frames.
TEST(Superficie, TestiRicordatiUgualiAQuelliDisegnatiOgniVolta) {
    SuperficieImmagine ricordati(300, 160);
    SuperficieImmagine disegnati(300, 160);
    disegnati.imposta_memoria_testi(false);
    const QString testi[] = {QStringLiteral("Prova freno"), QStringLiteral("difficoltà captazione corrente"),
                             QStringLiteral("Consenso superamento segnale chiuso"), QString(),
                             QStringLiteral("  Pendenza  - 12"), QStringLiteral("due\nrighe"), QStringLiteral("È")};
    const Rettangolo riquadri[] = {{122, 38, 289, 53}, {122, 54, 289, 69}, {10, 80, 180, 100},
                                   {-20, 150, 60, 170}, {250, -5, 330, 8}, {40, 60, 40, 75}};
    const std::uint32_t formati[] = {0x124, 0x20, 0x21, 0x22, 0x28, 0x120, 0x24};
    const CarattereTesto caratteri[] = {{QStringLiteral("arial"), 8, false}, {QStringLiteral("arial"), 10, true}};
    const ColoreGdi penne[] = {rgb(0, 0, 0), rgb(255, 255, 255), rgb(127, 128, 129)};
    std::uint32_t caso = 12345;
    auto scegli = [&caso](std::size_t n) {
        caso = caso * 1103515245u + 12345u;
        return static_cast<std::size_t>((caso >> 16) % n);
    };
    for (int fotogramma = 0; fotogramma < 300; ++fotogramma) {
        // A scene that changes in some frames and stays in others.
        const ColoreGdi fondo = rgb(static_cast<int>(scegli(3)) * 60, 90, 200);
        const int x_scena = static_cast<int>(scegli(4)) * 7;
        for (SuperficieImmagine* s : {&ricordati, &disegnati}) {
            s->cancella(fondo);
            s->imposta_penna(rgb(20, 120, 20));
            s->imposta_riempimento(rgb(20, 120, 20));
            s->rectangle(x_scena, 30, x_scena + 150, 120);
        }
        for (int n = 0; n < 6; ++n) {
            // Twenty uses of text, each a text, box, format, font and pen, so that they come back.
            const std::size_t uso = scegli(20);
            const QString& testo = testi[(uso * 3) % std::size(testi)];
            const Rettangolo& r = riquadri[uso % std::size(riquadri)];
            const std::uint32_t formato = formati[(uso * 5) % std::size(formati)];
            const CarattereTesto& carattere = caratteri[(uso / 2) % 2];
            const ColoreGdi penna = penne[(uso / 3) % std::size(penne)];
            const bool etichetta = scegli(2) == 0;
            int altezze[2];
            int k = 0;
            for (SuperficieImmagine* s : {&ricordati, &disegnati}) {
                if (etichetta) {  // the plain patch the event labels stand on
                    s->imposta_penna(0xEEEEEE);
                    s->imposta_riempimento(0xEEEEEE);
                    s->rectangle(r.left - 3, r.top, r.right, r.bottom);
                }
                s->imposta_penna(penna);
                s->imposta_carattere(carattere);
                altezze[k++] = s->draw_text(testo, r, formato);
            }
            ASSERT_EQ(altezze[0], altezze[1]) << "fotogramma " << fotogramma << " testo " << testo.toStdString();
        }
        ASSERT_EQ(ricordati.immagine(), disegnati.immagine()) << "fotogramma " << fotogramma;
    }
    EXPECT_GT(ricordati.testi_da_memoria(), 100u);
    EXPECT_LT(ricordati.testi_da_memoria(), 1500u) << "some texts meet new pixels and are drawn";
    EXPECT_EQ(disegnati.testi_da_memoria(), 0u);
}

namespace {

// The pixel rules worked out the long way, one division per row and per step, as the
// reference of the fill and outline that step from row to row.
struct Riferimento {
    int w, h;
    std::vector<std::uint32_t> pixel;
    Riferimento(int larghezza, int altezza, std::uint32_t fondo)
        : w(larghezza), h(altezza), pixel(static_cast<std::size_t>(larghezza * altezza), fondo) {}
    void metti(std::int64_t x, std::int64_t y, std::uint32_t p) {
        if (x >= 0 && x < w && y >= 0 && y < h) pixel[static_cast<std::size_t>(y * w + x)] = p;
    }
    static std::int64_t su(__int128 a, std::int64_t b) {
        return static_cast<std::int64_t>(a >= 0 ? (a + b - 1) / b : -((-a) / b));
    }
    static std::int64_t vicino(__int128 a, std::int64_t b) {
        const __int128 n = 2 * a + b, d = 2 * static_cast<__int128>(b);
        __int128 q = n / d;
        if (n % d != 0 && n < 0) --q;
        return static_cast<std::int64_t>(q);
    }
    void riempi(const std::vector<PuntoGdi>& p, bool alternato, std::uint32_t colore) {
        for (std::int64_t y = 0; y < h; ++y) {
            std::vector<std::pair<std::int64_t, int>> incroci;
            for (std::size_t i = 0; i < p.size(); ++i) {
                PuntoGdi a = p[i], b = p[(i + 1) % p.size()];
                if (a.y == b.y) continue;
                const int verso = a.y < b.y ? 1 : -1;
                if (a.y > b.y) std::swap(a, b);
                if (y < a.y || y >= b.y) continue;
                incroci.emplace_back(
                    a.x + su(static_cast<__int128>(y - a.y) * (static_cast<std::int64_t>(b.x) - a.x),
                             static_cast<std::int64_t>(b.y) - a.y),
                    verso);
            }
            std::sort(incroci.begin(), incroci.end());
            auto campata = [&](std::int64_t da, std::int64_t a) {
                for (std::int64_t x = std::max<std::int64_t>(da, 0); x < std::min<std::int64_t>(a, w); ++x)
                    metti(x, y, colore);
            };
            if (alternato) {
                for (std::size_t i = 0; i + 1 < incroci.size(); i += 2) campata(incroci[i].first, incroci[i + 1].first);
                continue;
            }
            int avvolgimento = 0;
            std::int64_t da = 0;
            for (const auto& [x, verso] : incroci) {
                const int prima = avvolgimento;
                avvolgimento += verso;
                if (prima == 0 && avvolgimento != 0) da = x;
                if (prima != 0 && avvolgimento == 0) campata(da, x);
            }
        }
    }
    void linea(PuntoGdi a, PuntoGdi b, std::uint32_t colore) {
        const std::int64_t dx = static_cast<std::int64_t>(b.x) - a.x, dy = static_cast<std::int64_t>(b.y) - a.y;
        const bool lungo_x = std::llabs(dx) >= std::llabs(dy);
        const std::int64_t n = lungo_x ? std::llabs(dx) : std::llabs(dy);
        const int passo = (lungo_x ? dx : dy) > 0 ? 1 : -1;
        // The steps outside the picture along the long axis put no pixel: skipped.
        const std::int64_t da = lungo_x ? a.x : a.y, lato = lungo_x ? w : h;
        const std::int64_t t_da = std::max<std::int64_t>(0, passo > 0 ? -da : da - (lato - 1));
        const std::int64_t t_a = std::min<std::int64_t>(n, passo > 0 ? lato - da : da + 1);
        for (std::int64_t t = t_da; t < t_a; ++t) {
            const std::int64_t lungo = (lungo_x ? a.x : a.y) + passo * t;
            const std::int64_t altro = (lungo_x ? a.y : a.x) + vicino(static_cast<__int128>(t) * (lungo_x ? dy : dx), n);
            metti(lungo_x ? lungo : altro, lungo_x ? altro : lungo, colore);
        }
    }
};

}  // namespace

namespace {

// A polygon filled and outlined by the surface against the reference rules, pixel by pixel.
void come_il_riferimento(const std::vector<PuntoGdi>& punti, bool alternato, int prova) {
    SuperficieImmagine s(100, 80);
    s.cancella(nero);
    s.imposta_modo_riempimento(alternato ? ModoRiempimento::alternato : ModoRiempimento::avvolgimento);
    s.imposta_penna(rosso);
    s.imposta_riempimento(verde);
    s.polygon(punti.data(), static_cast<int>(punti.size()));
    Riferimento r(100, 80, pixel_da_colore(nero));
    r.riempi(punti, alternato, pixel_da_colore(verde));
    for (std::size_t i = 0; i < punti.size(); ++i)
        r.linea(punti[i], punti[(i + 1) % punti.size()], pixel_da_colore(rosso));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(s.riga(y)[x], r.pixel[static_cast<std::size_t>(y * 100 + x)])
                << "prova " << prova << " pixel " << x << ", " << y;
}

// Numbers of a reproducible sequence, from da to a.
struct SequenzaProva {
    std::uint32_t caso;
    int operator()(int da, int a) {
        caso = caso * 1664525u + 1013904223u;
        return da + static_cast<int>((caso >> 8) % static_cast<std::uint32_t>(a - da + 1));
    }
};

}  // namespace

// Random polygons inside, across and far beyond the picture, in both fill modes, with
// their outlines: the same pixels as the reference rules.
TEST(Superficie, RiempimentoEContorniComeLeRegoleUnaDivisioneAllaVolta) {
    SequenzaProva numero{777};
    for (int prova = 0; prova < 600; ++prova) {
        // Some far beyond the picture, some as far as the whole numbers reach (their
        // products need more than 64 bits); some with many edges, as the ground bands have.
        const int campo = prova % 4 == 3 ? 40000 : (prova % 8 == 5 ? 2000000000 : 150);
        std::vector<PuntoGdi> punti(static_cast<std::size_t>(prova % 5 == 4 ? numero(20, 60) : numero(3, 9)));
        for (auto& p : punti) {
            const auto coordinata = [&](int lato) {
                if (campo < 1000000) return numero(-campo, lato + campo);
                const std::int64_t v = (static_cast<std::int64_t>(numero(0, 65535)) << 16 | numero(0, 65535)) - (1LL << 31);
                return static_cast<int>(v);
            };
            p = {coordinata(100), coordinata(80)};
        }
        come_il_riferimento(punti, prova % 2 == 0, prova);
    }
}

// Polygons whose edges mostly stand upright (walls of boxes, sections, a tube's rings nested or
// shifted), with slanted ones among them and edges that end half way: rows that repeat the
// spans of the row above, and those that must not, as the reference rules give them.
TEST(Superficie, RiempimentoConLatiDirittiComeLeRegole) {
    SequenzaProva numero{4242};
    for (int prova = 0; prova < 600; ++prova) {
        // A few columns and rows, some outside the picture: most edges join two of them.
        std::vector<int> colonne(static_cast<std::size_t>(numero(2, 5))), righe(static_cast<std::size_t>(numero(2, 5)));
        for (int& c : colonne) c = numero(-30, 130);
        for (int& r : righe) r = numero(-20, 100);
        std::vector<PuntoGdi> punti;
        const int n = numero(2, 6);
        int x = colonne[0], y = righe[0];
        for (int i = 0; i < n; ++i) {
            // Along a row, then down a column: a rectilinear outline, now and then a slanted step.
            punti.push_back({x, y});
            x = colonne[static_cast<std::size_t>(numero(0, static_cast<int>(colonne.size()) - 1))];
            punti.push_back({x, y});
            y = numero(0, 4) == 0 ? numero(-20, 100) : righe[static_cast<std::size_t>(numero(0, static_cast<int>(righe.size()) - 1))];
            if (numero(0, 5) == 0) x += numero(-9, 9);
        }
        come_il_riferimento(punti, prova % 2 == 0, prova);
    }
}

// Boxes inside, across and beyond the picture's edges, one or two pixels wide, given corner to
// corner either way round: the outline in the pen, the inside in the fill, nothing outside.
TEST(Superficie, RettangoliComeLeRegole) {
    SequenzaProva numero{99};
    SuperficieImmagine s(100, 80);
    for (int prova = 0; prova < 400; ++prova) {
        int left = numero(-20, 120), right = numero(0, 3) == 0 ? left + numero(-2, 2) : numero(-20, 120);
        int top = numero(-20, 100), bottom = numero(0, 3) == 0 ? top + numero(-2, 2) : numero(-20, 100);
        const bool un_colore = prova % 5 == 0;
        s.cancella(nero);
        s.imposta_penna(rosso);
        s.imposta_riempimento(un_colore ? rosso : verde);
        s.rectangle(left, top, right, bottom);
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool dentro = x >= left && x < right && y >= top && y < bottom;
                const bool bordo = x == left || x == right - 1 || y == top || y == bottom - 1;
                const ColoreGdi atteso = !dentro ? nero : (bordo || un_colore ? rosso : verde);
                ASSERT_EQ(s.riga(y)[x], pixel_da_colore(atteso)) << "prova " << prova << " pixel " << x << ", " << y;
            }
    }
}

// The zone told for a one-line text holds every pixel its drawing changes, for tall and deep
// glyphs, long texts that run out of their box and every vertical placing.
TEST(Superficie, LaZonaDelTestoTieneOgniPixelCheCambia) {
    const QString testi[] = {QStringLiteral("  Pendenza per mille  - 12"), QStringLiteral("  Progressiva km   16.950"),
                             QStringLiteral("ÈÀÙ Ågjpqy|[]{}"), QStringLiteral("Codice ripetizione segnali 270 * * e oltre")};
    const CarattereTesto caratteri[] = {{QStringLiteral("arial"), 10, true}, {QStringLiteral("arial"), 16, false},
                                        {QStringLiteral("times new roman"), 7, false}};
    const std::uint32_t formati[] = {0x124, 0x120, 0x128, 0x125, 0x126};
    const Rettangolo riquadri[] = {{10, 80, 180, 100}, {10, 160, 180, 168}, {500, 2, 590, 30}};
    for (const QString& testo : testi)
        for (const CarattereTesto& carattere : caratteri)
            for (const std::uint32_t formato : formati)
                for (const Rettangolo& r : riquadri) {
                    SuperficieImmagine s(600, 200);
                    s.imposta_memoria_testi(false);
                    s.imposta_carattere(carattere);
                    s.imposta_penna(rgb(255, 255, 255));
                    const QRect zona = s.zona_testo(r, formato);
                    const QRect del_testo = s.zona_del_testo(testo, r, formato);
                    s.draw_text(testo, r, formato);
                    for (int y = 0; y < 200; ++y)
                        for (int x = 0; x < 600; ++x)
                            if (s.riga(y)[x] != 0xFF000000u) {
                                ASSERT_TRUE(zona.contains(x, y)) << testo.toStdString() << " formato " << formato
                                                                 << " pixel " << x << ", " << y;
                                ASSERT_TRUE(del_testo.contains(x, y)) << testo.toStdString() << " formato "
                                                                      << formato << " pixel " << x << ", " << y;
                            }
                }
}
