// The number semantics the stored data and the simulator's files were made with.
#include "base/numeri.h"

namespace base {

double val(QStringView testo)
{
    // Provisional: replaced by the full reading.
    QString s;
    for (QChar c : testo)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t'))
            s += c;
    int fine = 0;
    while (fine < s.size() && (s[fine].isDigit() || s[fine] == QLatin1Char('.') || (fine == 0 && (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+')))))
        ++fine;
    return s.left(fine).toDouble();
}

}  // namespace base
