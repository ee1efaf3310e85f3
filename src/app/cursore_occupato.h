// The pointer shape of the whole program for the length of a scope (the hourglass of an export).
#pragma once

#include <Qt>

namespace app {

// Sets the shape over every window while it lives; the shape before comes back when it goes,
// however the scope is left. Does nothing in a program without a GUI.
class CursoreOccupato {
public:
    explicit CursoreOccupato(Qt::CursorShape forma = Qt::WaitCursor);
    ~CursoreOccupato();
    CursoreOccupato(const CursoreOccupato&) = delete;
    CursoreOccupato& operator=(const CursoreOccupato&) = delete;

private:
    bool attivo_;
};

}  // namespace app
