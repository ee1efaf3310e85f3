// The layout of the run's window: the screen checks, the window's size and position, the frame picture and the panel controls.
#pragma once

#include "preview/engine/guida/stato_guida.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace preview::guida {

// What the layout needs to know of the screen and of the window as it stands.
struct Schermo {
    int larghezza_pixel = 1024;
    int bit_per_pixel = 32;
    int twip_per_pixel_x = 15;
    int twip_per_pixel_y = 15;
    QPoint posizione_twip;   // the window's left and top before the layout
    int altezza_interna = 0;  // the window's inner height, pixels
};

// The primary screen as the layout reads it (the defaults above without a screen). A
// 24-bit colour pixel is held in 32 bits, as the frame's own pixels are.
Schermo schermo_principale();

struct ControlloPannello {
    const char* nome;
    int elemento = -1;  // element of a control array, -1 for a single control
    QRect riquadro;     // pixels of the window
};

struct DisposizioneFinestra {
    QPoint posizione_twip;     // left and top, twips
    QSize dimensione_twip;
    QPoint posizione_registrata;  // the position later moves are compared with
    std::vector<ControlloPannello> controlli;  // the frame picture Picture2 first
    QPoint posizione_immagine1;  // Image1 inside its frame: the large picture the scroll bars pan
};

// Checks the screen (a message for one narrower than 790 pixels or with fewer than 28
// bits per pixel; the layout goes on) and lays out the window and its panel.
DisposizioneFinestra sistema_finestre(StatoAnteprima& s, StatoGuida& g, const Schermo& schermo);

// The window was moved: asks whether to keep the new place; returns where the window
// stands afterwards (the recorded place on No) and records it on Yes.
QPoint finestra_conferma_spostamento(StatoAnteprima& s, DisposizioneFinestra& d, QPoint posizione_twip);

// The scroll bars pan Image1 inside its frame (their Change and Scroll events alike):
// the horizontal one moves its left edge, the vertical one its top, to minus the value.
void hscroll1_change(DisposizioneFinestra& d, int valore);
void vscroll1_change(DisposizioneFinestra& d, int valore);

// The rectangle of a control of the layout (an empty one when it has none).
QRect riquadro_di(const DisposizioneFinestra& d, const char* nome, int elemento = -1);

}  // namespace preview::guida
