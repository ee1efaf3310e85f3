// The seams of the preview to time: a clock driven by hand in tests and one-shot timers, real (Qt) or stepped by hand.
#include "preview/engine/motore/servizi_anteprima.h"

#include <QElapsedTimer>
#include <algorithm>

namespace preview {

QDateTime OrologioSistema::adesso() const {
    const qint64 ora = QDateTime::currentMSecsSinceEpoch();
    if (!scarto_letto_ || ora < scarto_da_ms_ || ora - scarto_da_ms_ >= 60000) {
        QDateTime locale = QDateTime::fromMSecsSinceEpoch(ora);
        scarto_secondi_ = locale.offsetFromUtc();
        scarto_da_ms_ = ora;
        scarto_letto_ = true;
        return locale;
    }
    return QDateTime::fromMSecsSinceEpoch(ora, Qt::OffsetFromUTC, scarto_secondi_);
}

std::uint32_t OrologioSistema::millisecondi() const {
    static QElapsedTimer avvio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return static_cast<std::uint32_t>(avvio.elapsed());
}

TemporizzatoreQt::TemporizzatoreQt() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (scatto_) scatto_();
    });
}

void TemporizzatoreQt::avvia(int millisecondi, std::function<void()> scatto) {
    scatto_ = std::move(scatto);
    timer_.start(std::max(0, millisecondi));
}

class FabbricaTemporizzatoriManuale::Manuale final : public Temporizzatore {
public:
    explicit Manuale(FabbricaTemporizzatoriManuale& f) : fabbrica_(f) { fabbrica_.timer_.push_back(this); }
    ~Manuale() override { std::erase(fabbrica_.timer_, this); }
    void avvia(int millisecondi, std::function<void()> scatto) override {
        scadenza_ = fabbrica_.adesso_ + std::max(0, millisecondi);
        scatto_ = std::move(scatto);
        attivo_ = true;
    }
    void ferma() override { attivo_ = false; }
    bool attivo() const override { return attivo_; }

    FabbricaTemporizzatoriManuale& fabbrica_;
    std::int64_t scadenza_ = 0;
    std::function<void()> scatto_;
    bool attivo_ = false;
};

std::unique_ptr<Temporizzatore> FabbricaTemporizzatoriManuale::crea() { return std::make_unique<Manuale>(*this); }

void FabbricaTemporizzatoriManuale::avanza(std::int64_t millisecondi) {
    const std::int64_t fine = adesso_ + millisecondi;
    for (;;) {
        Manuale* prossimo = nullptr;
        for (Manuale* t : timer_)
            if (t->attivo_ && t->scadenza_ <= fine && (!prossimo || t->scadenza_ < prossimo->scadenza_)) prossimo = t;
        if (!prossimo) break;
        adesso_ = std::max(adesso_, prossimo->scadenza_);
        prossimo->attivo_ = false;
        if (prossimo->scatto_) prossimo->scatto_();
    }
    adesso_ = fine;
}

void Attesa::avvia(const base::Orologio& orologio, std::uint32_t millisecondi) {
    inizio_ = orologio.millisecondi();
    durata_ = millisecondi;
    avviata_ = true;
}

bool Attesa::in_corso(const base::Orologio& orologio) const {
    if (!avviata_) return false;
    const std::uint32_t trascorsi = orologio.millisecondi() - inizio_;
    return trascorsi < durata_;
}

}  // namespace preview
