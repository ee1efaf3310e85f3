// RGB values as the drawing code keeps them (red in the low byte) and the rounding they are made with.
#pragma once

#include <QColor>
#include <QRgb>
#include <cmath>
#include <cstdint>

namespace preview {

// Nearest whole number, halves to the even one: the rounding every channel,
// distance and screen value of the preview is made with.
inline long arrotonda(double x) { return std::lrint(x); }
// The same as the whole number a drawing call takes for a coordinate or a size.
inline std::int32_t r(double x) { return static_cast<std::int32_t>(arrotonda(x)); }

// An RGB value: red in bits 0 to 7, green in 8 to 15, blue in 16 to 23.
inline std::int32_t rgb(long r, long g, long b)
{
    return static_cast<std::int32_t>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline int rosso_di(std::int32_t c) { return c & 0xFF; }
inline int verde_di(std::int32_t c) { return (c >> 8) & 0xFF; }
inline int blu_di(std::int32_t c) { return (c >> 16) & 0xFF; }

// The same colour as a pixel of a 32-bit QImage, and back.
inline QRgb pixel_di(std::int32_t c) { return qRgb(rosso_di(c), verde_di(c), blu_di(c)); }
inline QColor qcolor_di(std::int32_t c) { return QColor(rosso_di(c), verde_di(c), blu_di(c)); }
inline std::int32_t rgb_di_pixel(QRgb p) { return rgb(qRed(p), qGreen(p), qBlue(p)); }

}  // namespace preview
