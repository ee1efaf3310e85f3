// The seams of the preview to time: a clock driven by hand in tests and one-shot timers, real (Qt) or stepped by hand.
#pragma once

#include "base/servizi.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace preview {

// The system clock and tick count of the program.
class OrologioSistema final : public base::Orologio {
public:
    // The local time. The zone's rules are asked at most once a minute: the blinking lights
    // read the clock many times a frame, and each local reading looks the zone file up again.
    QDateTime adesso() const override;
    std::uint32_t millisecondi() const override;

private:
    mutable qint64 scarto_da_ms_ = 0;  // when the offset below was read, in ms from the epoch
    mutable int scarto_secondi_ = 0;   // local time ahead of UTC
    mutable bool scarto_letto_ = false;
};

// A clock that moves only when a test moves it.
class OrologioManuale final : public base::Orologio {
public:
    explicit OrologioManuale(QDateTime inizio = QDateTime(QDate(2000, 1, 1), QTime(12, 0))) : ora_(inizio) {}
    QDateTime adesso() const override { return ora_.addMSecs(trascorsi_); }
    std::uint32_t millisecondi() const override { return static_cast<std::uint32_t>(trascorsi_); }
    void avanza(std::int64_t millisecondi) { trascorsi_ += millisecondi; }

private:
    QDateTime ora_;
    std::int64_t trascorsi_ = 0;
};

// A one-shot timer of the hidden timer window: it fires once, between other handlers
// on the one user-interface thread, unless it is stopped first.
class Temporizzatore {
public:
    virtual ~Temporizzatore() = default;
    virtual void avvia(int millisecondi, std::function<void()> scatto) = 0;
    virtual void ferma() = 0;
    virtual bool attivo() const = 0;
};

// Makes the timers of the scene logic.
class FabbricaTemporizzatori {
public:
    virtual ~FabbricaTemporizzatori() = default;
    virtual std::unique_ptr<Temporizzatore> crea() = 0;
};

class TemporizzatoreQt final : public Temporizzatore {
public:
    TemporizzatoreQt();
    void avvia(int millisecondi, std::function<void()> scatto) override;
    void ferma() override { timer_.stop(); }
    bool attivo() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> scatto_;
};

class FabbricaTemporizzatoriQt final : public FabbricaTemporizzatori {
public:
    std::unique_ptr<Temporizzatore> crea() override { return std::make_unique<TemporizzatoreQt>(); }
};

// Timers stepped by a test: avanza moves the shared time and fires, in time order,
// every timer whose delay has run out.
class FabbricaTemporizzatoriManuale final : public FabbricaTemporizzatori {
public:
    std::unique_ptr<Temporizzatore> crea() override;
    void avanza(std::int64_t millisecondi);
    std::int64_t adesso() const { return adesso_; }

private:
    class Manuale;
    std::int64_t adesso_ = 0;
    std::vector<Manuale*> timer_;
    friend class Manuale;
};

// A pause that does not block: it starts now and reports when it has run out; the
// preview keeps the last picture while it runs instead of waiting in a loop.
class Attesa {
public:
    void avvia(const base::Orologio& orologio, std::uint32_t millisecondi);
    // The 32-bit tick difference wraps, as the system's tick count does.
    bool in_corso(const base::Orologio& orologio) const;

private:
    std::uint32_t inizio_ = 0;
    std::uint32_t durata_ = 0;
    bool avviata_ = false;
};

}  // namespace preview
