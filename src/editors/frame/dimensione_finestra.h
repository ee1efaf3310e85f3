// The size of a frame window: set once as it opens, large enough for everything it can ever show, at most its room.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <vector>

class QAbstractScrollArea;
class QScrollArea;

namespace editors {

// The property that marks a control of a frame window that keeps no room while hidden: one never shown, or one
// an editor's second view moves into the place of others.
inline constexpr const char* senza_posto_nascosto = "senza_posto_nascosto";
// The property that marks a second view an editor shows in the place of its boxes: the window opens wide enough for it.
inline constexpr const char* seconda_vista = "seconda_vista";

// A control a frame window holds but never shows: out of sight, and without room.
inline void mai_mostrato(QWidget& w)
{
    w.setProperty(senza_posto_nascosto, true);
    QSizePolicy politica = w.sizePolicy();
    politica.setRetainSizeWhenHidden(false);
    w.setSizePolicy(politica);
    w.hide();
}

// A caption that shows one of several texts (a mode's, a choice's) keeps the height of the tallest of them at the
// width the layout gives it: a change of its text moves nothing under it.
void tieni_altezza_dei_testi(QLabel& etichetta, QStringList testi);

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

// The window takes its size once, as it is first shown: the common size, or more where every control it can
// ever show needs more (hidden boxes keep their room, so they count), wrapped texts counted at their full height for
// the width they get; where the room allows, its pictures grow too, towards the preview's own frame, and keep that
// size while the window is open. Afterwards nothing measures it again: boxes that appear or hide, a mode, a load or
// New change what is seen, never where. The author's own resize stays. Where the room is too short the window's
// boxes' region (a scroll area marked with marca_regione_campi) gives up height and scrolls, so that the views, the
// position and the commands stay in sight; beyond that the body scrolls in `area`.
void prepara_dimensione(QWidget& finestra, QScrollArea& area);
void dimensiona_all_apertura(QWidget& finestra, QScrollArea& area);
// While one lives, every control of the body that keeps its room hidden is shown: the layouts measure what the
// window can ever show (a hidden group's layout is not asked for the hints its controls give shown).
class ComeSeMostrati {
public:
    explicit ComeSeMostrati(QWidget& corpo);
    ~ComeSeMostrati();
    ComeSeMostrati(const ComeSeMostrati&) = delete;
    ComeSeMostrati& operator=(const ComeSeMostrati&) = delete;

private:
    std::vector<QPointer<QWidget>> nascosti_;
};
// The size the body asks for, wrapped texts at their height for its width.
QSize misura_corpo(const QWidget& corpo);
// Whether a body of that size fits the room of the window's screen, with the window's margins, borders and menu
// bar round it.
bool corpo_entra(const QWidget& finestra, QSize corpo);
// Whether the body's height fits the room of the window's screen at the width it gets there: its own, or the room's
// where that is narrower (wrapped texts then take more lines).
bool corpo_entra_in_altezza(const QWidget& finestra, const QWidget& corpo);
// Whether the window has taken its size.
bool dimensionata(const QWidget& finestra);
// From now on the area's vertical bar shows only while a control shown in what it holds lies beyond its view: boxes
// hidden keep their room, and a bar that scrolls to nothing but them is away, its room kept, so that nothing moves.
void barra_solo_se_serve(QScrollArea& area);
// While `altrove` holds, the window itself sets that bar (a region held still under another view).
void barra_decisa_altrove(QScrollArea& area, bool altrove);
// The scroll area that holds a window's boxes: the one region that scrolls where the room is short. It never gets
// less than `minima` of height, and its bar shows only where it scrolls to something (barra_solo_se_serve).
void marca_regione_campi(QAbstractScrollArea& regione, int minima);
// Whether the area is a window's boxes' region.
bool regione_campi(const QAbstractScrollArea& area);
// A new boxes' region, marked so: without a frame, it scrolls only up and down, follows the focus into what it holds
// and never takes the focus itself.
QScrollArea* nuova_regione_campi(QWidget& genitore, const QString& nome, const QString& nome_accessibile, int minima);
// After the boxes shown changed: every control stands where the layout puts it before the event loop turns again
// (a click that follows lands on what the author sees). The window's size is not touched.
void adatta_subito(QWidget& finestra, QScrollArea& area);

}  // namespace editors
