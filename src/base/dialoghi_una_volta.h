// Dialogs over others that show each message once, for a walk that meets the same fault at many objects.
#pragma once

#include "base/servizi.h"

#include <QSet>
#include <QString>

#include <optional>

namespace base {

// Each message is shown at its first call only: a walk over many objects that meets the
// same fault at each of them tells it in one box. Questions and input boxes always pass,
// since each answer is needed.
class DialoghiUnaVolta final : public ServizioDialoghi {
public:
    explicit DialoghiUnaVolta(ServizioDialoghi& sotto) : sotto_(sotto) {}
    void messaggio(const QString& testo, const QString& titolo, IconaMessaggio icona) override
    {
        const QString chiave = QString::number(static_cast<int>(icona)) + QChar(0) + titolo + QChar(0) + testo;
        if (detti_.contains(chiave))
            return;
        detti_.insert(chiave);
        sotto_.messaggio(testo, titolo, icona);
    }
    bool domanda_si_no(const QString& testo, const QString& titolo, IconaMessaggio icona) override
    {
        return sotto_.domanda_si_no(testo, titolo, icona);
    }
    bool domanda_si_no_predefinito_no(const QString& testo, const QString& titolo, IconaMessaggio icona) override
    {
        return sotto_.domanda_si_no_predefinito_no(testo, titolo, icona);
    }
    std::optional<QString> chiedi_testo(const QString& richiesta, const QString& titolo,
                                        const QString& predefinito) override
    {
        return sotto_.chiedi_testo(richiesta, titolo, predefinito);
    }

private:
    ServizioDialoghi& sotto_;
    QSet<QString> detti_;
};

// For as long as it lives, the dialogs at the place given show each message once; the place
// holds its own dialogs again when it ends. Nested, the outer one keeps the count.
class DialoghiUnaVoltaNelBlocco {
public:
    explicit DialoghiUnaVoltaNelBlocco(ServizioDialoghi*& posto) : posto_(posto), propri_(posto)
    {
        if (propri_) {
            una_volta_.emplace(*propri_);
            posto_ = &*una_volta_;
        }
    }
    ~DialoghiUnaVoltaNelBlocco() { posto_ = propri_; }
    DialoghiUnaVoltaNelBlocco(const DialoghiUnaVoltaNelBlocco&) = delete;
    DialoghiUnaVoltaNelBlocco& operator=(const DialoghiUnaVoltaNelBlocco&) = delete;

private:
    ServizioDialoghi*& posto_;
    ServizioDialoghi* propri_;
    std::optional<DialoghiUnaVolta> una_volta_;
};

}  // namespace base
