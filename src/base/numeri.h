// The number semantics the stored data and the simulator's files were made with:
// leading-number reading, banker's rounding, floor, wrap to 16 and 8 bits, number texts.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace base {

// The leading number of a text: blanks anywhere are skipped, reading stops at the
// first character that cannot continue a number, "." is the only decimal sign,
// &H and &O prefixes are read; 0 when there is no number ("12abc" gives 12).
double val(QStringView testo);

}  // namespace base
