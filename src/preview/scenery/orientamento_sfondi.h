// The orientation of a background change point, read back from the route's background orientation text.
#pragma once

#include <QString>
#include <cstdint>

namespace preview::paesaggio {

// The orientation in degrees of background change point indice (0-based): its field of
// three characters holds degrees + 400 ("400" is 0, "310" is -90). A text shorter than
// 897 characters cannot be trusted and gives 0 for every point; a field past the end of a
// long enough text reads as empty, so -400.
double decodifica_orientamento_sfondi(const QString& testo_orientamenti, std::int32_t indice);

}  // namespace preview::paesaggio
