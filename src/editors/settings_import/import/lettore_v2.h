// The item stream of a version-2 scenario file: the end checks, the dash rule and the values of a record.
#pragma once

#include "base/esito.h"
#include "scenario/lettura/lettore_voci.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace editors::importazione {

class LettoreV2 {
public:
    // The whole file, single-byte text; the message names the file when it cannot be read.
    static base::Risultato<LettoreV2> apri(const QString& percorso);
    explicit LettoreV2(QString testo) : voci_(std::move(testo)) {}

    bool finito() const { return voci_.finito(); }

    // The next item; none when the file is already at its end or is at its end once
    // the item is read: the last item of a file is never tested.
    std::optional<QString> voce();
    // The next item to test against the keywords: an item that contains "-" is replaced
    // by the next one, at most `sostituzioni` times in a row, the last replacement
    // being tested whatever it holds. None at the end of the file.
    std::optional<QString> voce_chiave(int sostituzioni);

    // A value of the record of `parola`: a whole 32-bit number (an empty item is 0;
    // a fraction rounds half to even) or a text. False, with the message set, for an
    // item that is no number, a number outside 32 bits, or a file that ends first.
    bool numero(std::int32_t& valore, const QString& parola);
    bool testo(QString& valore, const QString& parola);

    const QString& errore() const { return errore_; }

private:
    bool fallisci(const QString& messaggio);

    scenario::LettoreVoci voci_;
    QString errore_;
};

}  // namespace editors::importazione
