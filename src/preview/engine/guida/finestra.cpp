// The layout of the run's window: the screen checks, the window's size and position, the frame picture and the panel controls.
#include "preview/engine/guida/finestra.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace preview::guida {

namespace {

constexpr QSize dimensione_finestra(803, 602);  // pixels
constexpr int larghezza_pannello = 798;
constexpr int larghezza_minima = 790;   // narrower screens are warned about
constexpr int larghezza_angolo = 810;   // from here the window sits exactly in the corner
constexpr int profondita_minima = 28;
constexpr int scostamento_bordo = -36;  // twips: the frame of the window off screen

// The sizes the panel's pictures and frames are drawn at; the layout moves them only.
constexpr QSize dimensione_picture11(100, 60);  // the picture shown while the documents print
constexpr QSize dimensione_frame5(200, 90);     // the clock: hours, minutes and the button that confirms them
constexpr QSize dimensione_frame1(400, 250);
constexpr int centro_pannello = 400;  // the frames stand centred on it

QRect centrato_sul_pannello(int alto, QSize dimensione) {
    return {centro_pannello - dimensione.width() / 2, alto, dimensione.width(), dimensione.height()};
}

}  // namespace

Schermo schermo_principale() {
    Schermo schermo;
    const auto* applicazione = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const QScreen* principale = applicazione ? QGuiApplication::primaryScreen() : nullptr;
    if (!principale) return schermo;
    schermo.larghezza_pixel = principale->geometry().width();
    const int profondita = principale->depth();
    schermo.bit_per_pixel = profondita == 24 ? 32 : profondita;
    const double dpi_x = principale->logicalDotsPerInchX();
    const double dpi_y = principale->logicalDotsPerInchY();
    if (dpi_x > 0) schermo.twip_per_pixel_x = std::max(1, static_cast<int>(std::lround(1440.0 / dpi_x)));
    if (dpi_y > 0) schermo.twip_per_pixel_y = std::max(1, static_cast<int>(std::lround(1440.0 / dpi_y)));
    return schermo;
}

DisposizioneFinestra sistema_finestre(StatoAnteprima& s, StatoGuida& g, const Schermo& schermo) {
    DisposizioneFinestra d;
    d.posizione_twip = schermo.posizione_twip;
    const int w = schermo.larghezza_pixel;
    if (w < larghezza_minima) {
        if (s.dialoghi) s.dialoghi->messaggio(s.tabella_testi[24][0], s.tabella_testi[0][0], base::IconaMessaggio::nessuna);
    } else {
        d.posizione_twip = w >= larghezza_angolo ? QPoint(0, 0) : QPoint(scostamento_bordo, scostamento_bordo);
    }
    if (schermo.bit_per_pixel < profondita_minima && s.dialoghi)
        s.dialoghi->messaggio(s.tabella_testi[160][1], s.tabella_testi[0][0], base::IconaMessaggio::nessuna);
    d.dimensione_twip = QSize(dimensione_finestra.width() * schermo.twip_per_pixel_x,
                              dimensione_finestra.height() * schermo.twip_per_pixel_y);
    d.posizione_registrata = d.posizione_twip;
    g.tipo_mezzo_trazione.clear();

    const int pannello = schermo.altezza_interna;
    const QRect testo_ricco_2(0, 297 - 75, larghezza_fotogramma, 75);
    const int a_destra = larghezza_fotogramma;
    d.controlli = {
        {"Picture2", -1, QRect(0, -s.riga_base_informazioni, larghezza_fotogramma, altezza_fotogramma_pixel)},
        {"Command17", 1, QRect(a_destra - 18, 30, 18, 22)},
        {"Command17", 0, QRect(a_destra - 18, 30 + 22, 18, 22)},
        {"RichTextBox2", -1, testo_ricco_2},
        {"Command17", 2, QRect(testo_ricco_2.x() + testo_ricco_2.width() - 60, testo_ricco_2.y() - 22 + 1, 60, 22)},
        {"RichTextBox1", -1, QRect(0, 0, 800, pannello)},
        {"Picture14", -1, QRect(0, 25, larghezza_pannello, pannello)},
        {"Picture12", -1, QRect(0, 0, 797, 25)},
        {"Command19", -1, QRect(705, 0, 71, 24)},
        {"Command1", -1, QRect(705 - 1 - 71, 0, 71, 24)},
        {"Command3", -1, QRect(705 - 1 - 71 - 1 - 101, 0, 101, 24)},
        {"Command2", -1, QRect(705 - 1 - 71 - 1 - 101 - 1 - 101, 0, 101, 24)},
        {"Picture11", -1, QRect(QPoint(350, 50), dimensione_picture11)},
        {"Text1", -1, QRect(0, 25, 797, pannello)},
        {"Command20", -1, QRect(704, 3, 71, 24)},
        {"Frame5", -1, centrato_sul_pannello(130, dimensione_frame5)},
        {"Frame1", -1, centrato_sul_pannello(10, dimensione_frame1)},
    };
    return d;
}

QPoint finestra_conferma_spostamento(StatoAnteprima& s, DisposizioneFinestra& d, QPoint posizione_twip) {
    if (posizione_twip == d.posizione_registrata) return posizione_twip;
    const bool tieni = s.dialoghi && s.dialoghi->domanda_si_no_predefinito_no(s.tabella_testi[7][0], s.tabella_testi[0][0]);
    if (!tieni) return d.posizione_registrata;
    d.posizione_registrata = posizione_twip;
    return posizione_twip;
}

void hscroll1_change(DisposizioneFinestra& d, int valore) { d.posizione_immagine1.setX(-valore); }

void vscroll1_change(DisposizioneFinestra& d, int valore) { d.posizione_immagine1.setY(-valore); }

QRect riquadro_di(const DisposizioneFinestra& d, const char* nome, int elemento) {
    for (const auto& c : d.controlli)
        if (std::strcmp(c.nome, nome) == 0 && c.elemento == elemento) return c.riquadro;
    return {};
}

}  // namespace preview::guida
