// The clocks behind base::Orologio: the real one of the program and one set by hand for tests.
#pragma once

#include "base/servizi.h"

#include <QElapsedTimer>

namespace base {

// The wall clock of the machine and a millisecond count from the clock's creation,
// wrapping at 32 bits as a tick count does.
class OrologioSistema : public Orologio {
public:
    OrologioSistema();
    QDateTime adesso() const override;
    std::uint32_t millisecondi() const override;

private:
    QElapsedTimer cronometro_;
};

// Time and ticks as a test sets them. Every reading of the ticks may move them on
// by a fixed step, so that a loop that waits on the count comes to its end.
class OrologioManuale : public Orologio {
public:
    explicit OrologioManuale(QDateTime adesso = QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                             std::uint32_t millisecondi = 0);

    QDateTime adesso() const override { return adesso_; }
    std::uint32_t millisecondi() const override;

    void imposta_adesso(const QDateTime& adesso) { adesso_ = adesso; }
    void imposta_millisecondi(std::uint32_t millisecondi) { millisecondi_ = millisecondi; }
    // Moves the ticks (wrapping at 32 bits) and the wall clock on together.
    void avanza(std::uint32_t millisecondi);
    // The ticks added after each reading; 0 (the start) keeps them still.
    void imposta_passo_lettura(std::uint32_t passo) { passo_lettura_ = passo; }

private:
    QDateTime adesso_;
    mutable std::uint32_t millisecondi_;
    std::uint32_t passo_lettura_ = 0;
};

}  // namespace base
