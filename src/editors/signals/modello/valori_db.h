// How the signal rows bind their values: whole numbers as integers, fractions as doubles, never as text.
#pragma once

#include <QVariant>
#include <cmath>
#include <cstdint>

namespace segnali {

inline QVariant intero(std::int64_t v) { return QVariant(static_cast<qint64>(v)); }
inline QVariant numero(double v)
{
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return intero(static_cast<std::int64_t>(v));
    return QVariant(v);
}

}  // namespace segnali
