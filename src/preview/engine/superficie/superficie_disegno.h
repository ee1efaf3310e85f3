// The drawing layer the preview renders through: the GDI-like calls of the renderers over one picture.
#pragma once

#include "preview/engine/colori/colori_rgb.h"

#include <QString>
#include <cstdint>

class QImage;

namespace preview {

// A colour as the renderers compute it (the RGB values of colori_rgb.h): red in bits
// 0-7, green 8-15, blue 16-23.
using ColoreGdi = std::int32_t;

// What GetPixel answers for a point outside the picture (all bits set).
inline constexpr ColoreGdi colore_non_valido = -1;

// A pixel of the picture's scan lines: 0xFFRRGGBB (the bytes B, G, R of a 32-bit
// device-independent row, with an opaque top byte).
inline constexpr std::uint32_t pixel_da_colore(ColoreGdi colore) {
    const auto c = static_cast<std::uint32_t>(colore);
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
inline constexpr ColoreGdi colore_da_pixel(std::uint32_t p) {
    return static_cast<ColoreGdi>(((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16));
}

// A vertex of every vertex buffer (punto_gdi).
struct PuntoGdi {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const PuntoGdi&, const PuntoGdi&) = default;
};

// A box in pixels (rettangolo): right and bottom lie just outside it.
struct Rettangolo {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const Rettangolo&, const Rettangolo&) = default;
};

// The raster operations the blits of the renderers use; the values are the
// system's own codes, which the picture records store.
enum class OperazioneRaster : std::uint32_t {
    srccopy = 0x00CC0020,     // destination := source
    srcand = 0x008800C6,      // destination := source AND destination
    srcpaint = 0x00EE0086,    // destination := source OR destination
    mergepaint = 0x00BB0226,  // destination := (NOT source) OR destination
};

// How overlapping outlines of one polygon call are filled.
enum class ModoRiempimento : std::uint8_t {
    alternato = 1,    // a point is inside when an odd number of edges lie left of it
    avvolgimento = 2, // a point is inside when the edges around it wind a non-zero number of times
};

// How a stretched copy picks its pixels (the picture records store these codes).
enum class ModoStiramento : std::uint8_t {
    nero_su_bianco = 1,    // shrinking keeps dark pixels (AND of the dropped ones)
    bianco_su_nero = 2,    // shrinking keeps light pixels (OR of the dropped ones)
    colore_su_colore = 3,  // plain nearest pixel
    mezzitoni = 4,         // average of the covered pixels
};

// The text-format flags of DrawText that the renderers pass.
namespace formato_testo {
inline constexpr std::uint32_t centro = 0x1;
inline constexpr std::uint32_t destra = 0x2;
inline constexpr std::uint32_t centro_verticale = 0x4;
inline constexpr std::uint32_t basso = 0x8;
inline constexpr std::uint32_t riga_singola = 0x20;
inline constexpr std::uint32_t senza_ritaglio = 0x100;
}  // namespace formato_testo

// The picture's font, set by name, size in points and weight before a text.
struct CarattereTesto {
    QString nome = QStringLiteral("arial");
    double dimensione = 8.0;
    bool grassetto = false;
    friend bool operator==(const CarattereTesto&, const CarattereTesto&) = default;
};

// One picture with a pen (outline and text colour), a fill colour and a font, as the
// renderers expect of a picture box; shapes follow the pixel rules of the system's
// drawing calls: fills leave out the right and bottom edge, a line leaves out its last
// point. Every call returns what the system call returned (nothing relies on it).
class SuperficieDisegno {
public:
    virtual ~SuperficieDisegno() = default;

    virtual int larghezza() const = 0;
    virtual int altezza() const = 0;

    // The picture itself, for blits from this surface and for saving.
    virtual const QImage& immagine() const = 0;

    virtual void imposta_penna(ColoreGdi colore) = 0;       // ForeColor
    virtual void imposta_riempimento(ColoreGdi colore) = 0; // FillColor
    virtual void imposta_carattere(const CarattereTesto& carattere) = 0;
    virtual void imposta_modo_riempimento(ModoRiempimento modo) = 0;
    virtual void imposta_modo_stiramento(ModoStiramento modo) = 0;
    virtual ColoreGdi penna() const = 0;
    virtual ColoreGdi riempimento() const = 0;

    // The whole picture in one colour (Cls with the back colour).
    virtual void cancella(ColoreGdi colore) = 0;

    virtual int polygon(const PuntoGdi* punti, int numero) = 0;
    virtual int poly_polygon(const PuntoGdi* punti, const std::int32_t* conteggi, int numero_poligoni) = 0;
    virtual int polyline(const PuntoGdi* punti, int numero) = 0;
    virtual int poly_polyline(const PuntoGdi* punti, const std::int32_t* conteggi, int numero_linee) = 0;
    virtual int rectangle(int left, int top, int right, int bottom) = 0;
    virtual int ellipse(int left, int top, int right, int bottom) = 0;
    virtual ColoreGdi set_pixel(int x, int y, ColoreGdi colore) = 0;
    virtual ColoreGdi get_pixel(int x, int y) const = 0;

    // Copies w × h pixels from (xs, ys) of the source to (x, y); points outside
    // either picture are left alone.
    virtual int bit_blt(int x, int y, int w, int h, const SuperficieDisegno& sorgente, int xs, int ys,
                        OperazioneRaster operazione) = 0;
    // Copies the source box (xs, ys, ws, hs) onto the box (x, y, w, h), scaled by the
    // stretch mode; a negative size mirrors.
    virtual int stretch_blt(int x, int y, int w, int h, const SuperficieDisegno& sorgente, int xs, int ys, int ws,
                            int hs, OperazioneRaster operazione) = 0;

    // A text in the pen colour with a transparent background, placed in the box by the
    // format flags; returns the text height in pixels.
    virtual int draw_text(const QString& testo, const Rettangolo& riquadro, std::uint32_t formato) = 0;

    // Direct access to scan line y (top row 0): larghezza() pixels in the format of
    // pixel_da_colore. Null outside the picture.
    virtual std::uint32_t* riga(int y) = 0;
    virtual const std::uint32_t* riga(int y) const = 0;

    // Rows of a 32-bit device-independent bitmap, bottom-up: the scan line s of the
    // bitmap is the picture row altezza() - 1 - s; each pixel is the bytes B, G, R, 0.
    // Reads or writes the scan lines prima .. prima + numero - 1; returns how many.
    virtual int leggi_righe_dib(int prima, int numero, std::uint8_t* dati) const = 0;
    virtual int scrivi_righe_dib(int prima, int numero, const std::uint8_t* dati) = 0;
};

}  // namespace preview
