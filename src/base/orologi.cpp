// The clocks behind base::Orologio: the real one of the program and one set by hand for tests.
#include "base/orologi.h"

namespace base {

OrologioSistema::OrologioSistema() { cronometro_.start(); }

QDateTime OrologioSistema::adesso() const { return QDateTime::currentDateTime(); }

std::uint32_t OrologioSistema::millisecondi() const
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(cronometro_.elapsed()));
}

OrologioManuale::OrologioManuale(QDateTime adesso, std::uint32_t millisecondi)
    : adesso_(std::move(adesso)), millisecondi_(millisecondi)
{
}

std::uint32_t OrologioManuale::millisecondi() const
{
    const std::uint32_t letto = millisecondi_;
    millisecondi_ += passo_lettura_;  // unsigned: wraps like the tick count
    return letto;
}

void OrologioManuale::avanza(std::uint32_t millisecondi)
{
    millisecondi_ += millisecondi;
    adesso_ = adesso_.addMSecs(millisecondi);
}

}  // namespace base
