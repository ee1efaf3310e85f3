// The item stream of a working copy: items separated by commas and line ends, read as texts or typed numbers.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

namespace scenario {

class LettoreVoci {
public:
    explicit LettoreVoci(QString testo) : testo_(std::move(testo)) {}

    // The copy has no more characters.
    bool finito() const { return pos_ >= testo_.size(); }
    // Where the next item starts (leading blanks not yet skipped), for readers that check an item before it is taken.
    qsizetype posizione() const { return pos_; }

    // The next item as text: leading blanks skipped; a text in double quotes without
    // them (the rest up to the separator skipped); the comma or line end consumed.
    QString leggi_testo();
    // The same item as a view into the copy, valid while the reader lives: the scan for
    // keywords passes over every number of the file without a text of its own.
    QStringView leggi_vista();

    // The next item as a number of a type: the number at its start, "." the decimal
    // sign, 0 for an empty item or one that does not start with a number; a fraction
    // read into a whole type rounds half to even. Reading past the end of the copy or
    // a value outside the type sets the error and gives 0.
    std::int32_t leggi_long();
    std::int16_t leggi_integer();
    std::uint8_t leggi_byte();
    double leggi_double();

    // The first failure of the stream; empty while all is well.
    const QString& errore() const { return errore_; }
    // Whose items were being read when the stream failed (named in the message).
    void imposta_parola_chiave(const QString& parola) { parola_chiave_ = parola; }

private:
    QStringView voce_grezza(bool& mancante);
    bool numero(double& valore);
    void segna_errore(const QString& testo);

    QString testo_;
    qsizetype pos_ = 0;
    QString errore_;
    QString parola_chiave_;
    QStringView ultima_voce_;  // inside testo_, for the message of a value out of its type
};

// The number at the start of an item (blanks before it skipped): optional sign,
// digits, optional "." and digits; no value when the item does not start with one.
bool numero_iniziale(QStringView voce, double& valore);

}  // namespace scenario
