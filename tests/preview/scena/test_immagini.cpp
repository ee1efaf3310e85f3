// Frames of the preview along a line with masts of both types and a neutral section, saved for a look.
#include "scena_prova.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/meteo/passi_colori_meteo.h"

#include <QDir>
#include <gtest/gtest.h>
#include "../../supporto/cartella_dati_prova.h"

using namespace preview;
using prova_scena::metti;

namespace {

using namespace prova_scena::tipo;

// Plain stand-ins of the lineside drawers, enough to see where the pass puts things.
void disegnatori_semplici(DisegnatoriLinea& d) {
    auto rettangolo = [](StatoAnteprima& s, std::int32_t colore, double x, double y, double w, double h) {
        s.superficie->imposta_penna(colore);
        s.superficie->imposta_riempimento(colore);
        s.superficie->rectangle(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + std::max(1.0, w)),
                                static_cast<int>(y + std::max(1.0, h)));
    };
    auto grigio = [](StatoAnteprima& s) {
        return colore_con_distanza(s, 0x505050, s.distanza_in_esame, 0, 2.0);
    };
    auto lontano = [=](StatoAnteprima& s, double bx, double by, double bl, double bs, double px, double py, double pw,
                       double ph) {
        if (s.tipo_palo != 1) return;
        rettangolo(s, grigio(s), std::min(bx, bx + bl), by, std::abs(bl), bs);
        rettangolo(s, grigio(s), px, py, pw, ph);
    };
    d.palone1_palone_lontanoa = lontano;
    d.palone1_palone_lontanob = [=](StatoAnteprima& s, double bx, double by, double bl, double bs, double px, double py,
                                    double pw, double ph) { lontano(s, bx, by, bl, bs, px, py, pw, ph); };
    d.palone2 = [=](StatoAnteprima& s) {
        const std::int32_t c = colore_con_distanza(s, 0x3070A0, s.distanza_in_esame, 0, 2.0);
        for (auto [x, y, w, h] : {std::tuple{s.linea_aerea.palo_sinistro_x, s.linea_aerea.palo_sinistro_y, s.linea_aerea.palo_sinistro_larghezza, s.linea_aerea.palo_sinistro_altezza},
                                  std::tuple{s.linea_aerea.palo_destro_x, s.linea_aerea.palo_destro_y, s.linea_aerea.palo_destro_larghezza, s.linea_aerea.palo_destro_altezza}})
            rettangolo(s, c, x, y - 3 * h, w, 4 * h);
    };
    d.palone1_isolatore_alto = [=](StatoAnteprima& s, int x, int y, double l) {
        rettangolo(s, 0x2020C0, x - l * 0.1, y, l * 0.2, l * 0.4);
    };
    d.disegna_cartello_tratto_neutro = [=](StatoAnteprima& s, int tipo, int x, int y, int) {
        const double l = s.larghezza_proiettata;
        rettangolo(s, 0xFFFFFF, x - 0.43 * l, y - 0.9 * l, 0.86 * l, 0.86 * l);
        if (tipo == 0) rettangolo(s, 0x000000, x - 0.3 * l, y - 0.5 * l, 0.6 * l, 0.1 * l);
        else rettangolo(s, 0x000000, x - 0.05 * l, y - 0.8 * l, 0.1 * l, 0.6 * l);
    };
}

struct LineaImmagini {
    LineaImmagini() : m(prova_scena::percorso_dritto()), motore(*m, servizi()), logica(motore.stato(), tempo) {
        // Second-type masts from 2500 m, no masts from 3500 m; a neutral section on the
        // left wire from 1220 to 1380 m with its boards.
        metti(*m, 50, paloni, 2);
        metti(*m, 70, paloni, 0);
        metti(*m, 24, tratto_neutro, 20, 0, 0, 1, 1);
        metti(*m, 25, tratto_neutro, 0, 0, 0, 1, 1);
        metti(*m, 26, tratto_neutro, 0, 0, 0, 1, 1);
        metti(*m, 27, tratto_neutro, 0, 30, 0, 1, 1);
        m->dati_scenario.ore_inizio = 12;
        collega_colori_meteo(motore.passi());
        motore.passi().letti[0] = disegna_suolo_predefinito;
        logica.installa(motore.passi());
        disegnatori_semplici(logica.disegnatori());
    }
    static ServiziMotore servizi() {
        ServiziMotore s;
        s.cartella_programma = prova::cartella_dati_privata();
        return s;
    }
    QImage fotogramma(int posizione) {
        QImage editor(600, 378, QImage::Format_RGB32);
        editor.fill(Qt::black);
        motore.aggiorna_anteprima(editor, QString::number(posizione), 0, primo, opzioni_anteprima::senza_eventi);
        primo = 0;
        return editor;
    }
    std::unique_ptr<scenario::ModelloPercorso> m;
    FabbricaTemporizzatoriManuale tempo;
    MotoreAnteprima motore;
    ScenaAnteprima logica;
    int primo = 1;
};

}  // namespace

TEST(ImmaginiScena, PaloniEFiliLungoLaLinea) {
    LineaImmagini linea;
    QImage senza;
    for (int posizione : {1000, 1180, 1320, 2420, 3400}) {
        const QImage f = linea.fotogramma(posizione);
        f.save(QDir::temp().filePath(QStringLiteral("scena_anteprima_%1.png").arg(posizione)));
        if (posizione == 3400) senza = f;
    }
    // Beyond 3500 m there are no masts: the frame at 3600 shows none, the one at 1000 does.
    const QImage vuoto = linea.fotogramma(3600);
    const QImage pieno = linea.fotogramma(1000);
    int diversi = 0;
    for (int y = 0; y < 378; ++y)
        for (int x = 0; x < 600; ++x) diversi += vuoto.pixel(x, y) != pieno.pixel(x, y);
    EXPECT_GT(diversi, 500);
}
