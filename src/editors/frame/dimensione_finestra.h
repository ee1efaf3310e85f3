// The size of a frame window: its natural size, at least the frame's common size, at most a small screen.
#pragma once

#include <QSize>

class QScrollArea;
class QWidget;

namespace editors {

// Every frame window opens at least this big (9900 by 7500 twips).
inline constexpr QSize dimensione_comune_finestra{660, 500};
// No window grows beyond a 1024 by 768 screen, its title bar and the task bar kept in sight (a sub-window of the
// main window: with its own title bar and borders).
inline constexpr QSize dimensione_massima_finestra{1024, 700};

// The window grows to show every control whole: when it is shown and whenever boxes appear (New, a loaded object,
// a mode), wrapped texts counted at their full height for the width they get. It never shrinks, so the author's
// own resize stays; in the main window's area its frame grows with it and it moves up or left rather than leave it.
// The body stands in `area`: beyond the largest size it scrolls.
void segui_dimensione_naturale(QWidget& finestra, QScrollArea& area);
// The same at once, after the boxes shown changed: every control stands where it belongs, at its size, before the
// event loop turns again (a click that follows lands on what the author sees).
void adatta_subito(QWidget& finestra, QScrollArea& area);

}  // namespace editors
