// The orientation of a background change point, read back from the route's background orientation text.
#include "preview/scenery/orientamento_sfondi.h"

#include "base/numeri.h"

namespace preview::paesaggio {

double decodifica_orientamento_sfondi(const QString& testo, std::int32_t indice) {
    if (testo.size() < 897) return 0;
    // Computed wide, so that no index can overflow the character position.
    const qsizetype inizio = 3 * static_cast<qsizetype>(indice);
    const QString campo = inizio >= 0 && inizio < testo.size() ? testo.mid(inizio, 3) : QString();
    return base::val(campo) - 400;
}

}  // namespace preview::paesaggio
