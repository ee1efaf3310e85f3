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
    explicit LettoreV2(QString testo) : testo_(testo), voci_(std::move(testo)) {}

    bool finito() const { return voci_.finito(); }

    // The next item; none when the file is already at its end or is at its end once
    // the item is read: the last item of a file is never tested. None too, with the
    // message set, for a quoted item that does not close on its own line.
    std::optional<QString> voce();
    // The next item to test against the keywords: an item that contains "-" is replaced
    // by the next one, at most `sostituzioni` times in a row, the last replacement
    // being tested whatever it holds. None at the end of the file.
    std::optional<QString> voce_chiave(int sostituzioni);

    // A value of the record of `parola`: a whole 32-bit number (an empty item is 0;
    // a fraction rounds half to even) or a text. False, with the message set, for an
    // item that is no number, a number outside 32 bits, a file that ends first, or a
    // quoted text that runs past its line or never closes.
    bool numero(std::int32_t& valore, const QString& parola);
    bool testo(QString& valore, const QString& parola);

    const QString& errore() const { return errore_; }

private:
    bool fallisci(const QString& messaggio);
    // The files are line-based: a quoted item closes on the line where it opens. One that
    // runs on would store a line break in a text (and the text split across two lines of
    // the exported file), or swallow every record after it when it never closes.
    // `di` names whose item it is in the message: a keyword, or empty for a keyword item.
    bool virgolette_chiuse(const QString& di);
    // The line (from 1) of a place in the file.
    int riga(qsizetype posizione) const;

    QString testo_;  // the same text the item stream reads, for the checks before an item
    scenario::LettoreVoci voci_;
    QString errore_;
};

}  // namespace editors::importazione
