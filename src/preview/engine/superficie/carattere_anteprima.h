// The preview's one text face, brought by the program and loaded from its files, so that every
// caption and label has the same pixels on every machine whatever fonts the machine has.
#pragma once

#include "base/esito.h"
#include "preview/engine/superficie/superficie_disegno.h"

#include <QFont>
#include <QString>
#include <filesystem>

namespace preview {

// Where the install script's package lays the face's files (Debian's fonts-liberation2).
inline constexpr const char* cartella_carattere_anteprima = "/usr/share/fonts/truetype/liberation2";

// The face the drawing code's "arial" stands for: metric-compatible with it.
inline constexpr const char* famiglia_anteprima = "Liberation Sans";

// Loads the face's regular and bold files from `cartella` into the application's fonts; the
// message says in Italian what is missing. Needs the GUI application.
base::Esito carica_carattere_anteprima(const std::filesystem::path& cartella);

// The load from the installed folder, done once for the process (the drawing layer asks for it
// before its first text; the program asks at start-up to tell the author if it failed).
const base::Esito& carattere_anteprima_caricato();

// Pixel size of a font given in points on a 96-dot-per-inch screen, as the picture boxes of the
// renderers measure it.
int pixel_carattere(double punti);

// The font the preview draws `carattere` with: the loaded face in place of "arial" (in any
// case), smoothed at the sizes the face's own table smooths and crisp at the others. Other
// names are kept as given.
QFont font_anteprima(const CarattereTesto& carattere);

}  // namespace preview
