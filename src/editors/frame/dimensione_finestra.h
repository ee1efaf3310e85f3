// The size of a frame window: its natural size with the views as large as the screen allows, at most the screen.
#pragma once

#include <QLabel>
#include <QSize>

class QScrollArea;

namespace editors {

// Every frame window opens at least this big (9900 by 7500 twips).
inline constexpr QSize dimensione_comune_finestra{660, 500};
// The frame the preview composes, in pixels: the preview's picture shows it whole, at the picture's size.
inline constexpr QSize fotogramma_anteprima{600, 378};
// The views' pictures grow with the window up to the preview's own frame.
inline constexpr int larghezza_massima_anteprima = fotogramma_anteprima.width();

// A picture of the views: its image stretched over the whole control, whose width the window's sizing sets, from
// its smallest size up to the preview's own frame, its height following in the proportion of that smallest size.
class ImmagineVista : public QLabel {
public:
    ImmagineVista(QSize minima, QWidget* genitore);
    const QSize& minima() const { return minima_; }
    // The height its proportion gives a width.
    int altezza_per(int larghezza) const { return larghezza * minima_.height() / minima_.width(); }
    void imposta_larghezza(int larghezza);  // within its smallest and the preview's frame
    // Its size is the one the window gives it, whatever the image last drawn measured.
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }

private:
    QSize minima_;
};

// The largest size the window takes, its title bar and borders counted: the room of the main window's area it
// stands in, or the screen's available area for a window of its own.
QSize dimensione_massima(const QWidget& finestra);

// Whether a body `larghezza` wide fits across the room of the window's screen, with the window's margins, borders
// and scroll area round it: a window with two layouts takes the wider one only where it fits.
bool corpo_entra_in_larghezza(const QWidget& finestra, int larghezza);
// The window's pictures back at their least, for measuring a layout: they give back what they have grown before
// anything scrolls, and the window's sizing lets them grow again into the room left.
void immagini_al_minimo(QWidget& finestra);

// The window grows to show every control whole: when it is shown and whenever boxes appear (New, a loaded object,
// a mode), wrapped texts counted at their full height for the width they get; where the screen has room its
// pictures grow too, towards the preview's own frame. It never shrinks by itself while open: boxes that hide leave
// it at the largest size it has taken. The author's own resize stays; in the main window's area its
// frame grows with it. Its top-left corner stays where the author put it (or where it opened): a size that would
// leave the room moves it only as far as needed, and back once a later size fits. The body stands in `area`: beyond
// the largest size it scrolls.
void segui_dimensione_naturale(QWidget& finestra, QScrollArea& area);
// The same at once, after the boxes shown changed: every control stands where it belongs, at its size, before the
// event loop turns again (a click that follows lands on what the author sees).
void adatta_subito(QWidget& finestra, QScrollArea& area);

}  // namespace editors
