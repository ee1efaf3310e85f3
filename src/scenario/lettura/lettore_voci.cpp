// The item stream of a working copy.
#include "scenario/lettura/lettore_voci.h"

#include <cmath>
#include <limits>

namespace scenario {

namespace {

bool spazio(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool fine_riga(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
bool cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

bool numero_iniziale(QStringView voce, double& valore)
{
    qsizetype i = 0;
    while (i < voce.size() && spazio(voce[i]))
        ++i;
    const qsizetype inizio = i;
    const bool negativo = i < voce.size() && voce[i] == QLatin1Char('-');
    if (i < voce.size() && (negativo || voce[i] == QLatin1Char('+')))
        ++i;
    qsizetype cifre = 0;
    long long intero = 0;
    while (i < voce.size() && cifra(voce[i])) {
        if (cifre < 18)
            intero = intero * 10 + (voce[i].unicode() - u'0');
        ++i, ++cifre;
    }
    // Whole numbers, nearly every item of the files, are read exactly without a conversion.
    if (cifre > 0 && cifre <= 18 && (i >= voce.size() || voce[i] != QLatin1Char('.'))) {
        valore = static_cast<double>(negativo ? -intero : intero);
        return true;
    }
    if (i < voce.size() && voce[i] == QLatin1Char('.')) {
        ++i;
        while (i < voce.size() && cifra(voce[i]))
            ++i, ++cifre;
    }
    if (cifre == 0)
        return false;
    bool ok = false;
    valore = voce.mid(inizio, i - inizio).toDouble(&ok);
    return ok;
}

QStringView LettoreVoci::voce_grezza(bool& mancante)
{
    mancante = finito();
    const QStringView testo(testo_);
    const qsizetype n = testo.size();
    while (pos_ < n && spazio(testo[pos_]))
        ++pos_;
    QStringView voce;
    if (pos_ < n && testo[pos_] == QLatin1Char('"')) {
        const qsizetype inizio = pos_ + 1;
        qsizetype fine = testo.indexOf(QLatin1Char('"'), inizio);
        if (fine < 0)
            fine = n;
        voce = testo.mid(inizio, fine - inizio);
        pos_ = fine < n ? fine + 1 : n;
        while (pos_ < n && testo[pos_] != QLatin1Char(',') && !fine_riga(testo[pos_]))
            ++pos_;
    } else {
        const qsizetype inizio = pos_;
        while (pos_ < n && testo[pos_] != QLatin1Char(',') && !fine_riga(testo[pos_]))
            ++pos_;
        qsizetype fine = pos_;
        // Blanks before the separator are not part of an unquoted item.
        while (fine > inizio && spazio(testo[fine - 1]))
            --fine;
        voce = testo.mid(inizio, fine - inizio);
    }
    if (pos_ < n) {
        if (testo[pos_] == QLatin1Char('\r') && pos_ + 1 < n && testo[pos_ + 1] == QLatin1Char('\n'))
            pos_ += 2;
        else
            ++pos_;
    }
    return voce;
}

void LettoreVoci::segna_errore(const QString& testo)
{
    if (errore_.isEmpty())
        errore_ = testo;
}

QStringView LettoreVoci::leggi_vista()
{
    bool mancante = false;
    const QStringView voce = voce_grezza(mancante);
    if (mancante)
        segna_errore(QStringLiteral("Il file dello scenario finisce prima dei valori di \"%1\"").arg(parola_chiave_));
    return voce;
}

QString LettoreVoci::leggi_testo() { return leggi_vista().toString(); }

bool LettoreVoci::numero(double& valore)
{
    bool mancante = false;
    const QStringView voce = voce_grezza(mancante);
    if (mancante) {
        segna_errore(QStringLiteral("Il file dello scenario finisce prima dei valori di \"%1\"").arg(parola_chiave_));
        valore = 0;
        return false;
    }
    ultima_voce_ = voce;
    if (!numero_iniziale(voce, valore))
        valore = 0;
    return true;
}

namespace {

template <typename T>
T intero_in_tipo(double valore, bool& fuori)
{
    const double r = std::nearbyint(valore);
    fuori = !(r >= static_cast<double>(std::numeric_limits<T>::min()) && r <= static_cast<double>(std::numeric_limits<T>::max()));
    return fuori ? T{0} : static_cast<T>(r);
}

}  // namespace

std::int32_t LettoreVoci::leggi_long()
{
    double v = 0;
    if (!numero(v))
        return 0;
    bool fuori = false;
    const auto r = intero_in_tipo<std::int32_t>(v, fuori);
    if (fuori)
        segna_errore(QStringLiteral("Valore fuori dai limiti nei dati di \"%1\": %2").arg(parola_chiave_, ultima_voce_.toString()));
    return r;
}

std::int16_t LettoreVoci::leggi_integer()
{
    double v = 0;
    if (!numero(v))
        return 0;
    bool fuori = false;
    const auto r = intero_in_tipo<std::int16_t>(v, fuori);
    if (fuori)
        segna_errore(QStringLiteral("Valore fuori dai limiti nei dati di \"%1\": %2").arg(parola_chiave_, ultima_voce_.toString()));
    return r;
}

std::uint8_t LettoreVoci::leggi_byte()
{
    double v = 0;
    if (!numero(v))
        return 0;
    bool fuori = false;
    const auto r = intero_in_tipo<std::uint8_t>(v, fuori);
    if (fuori)
        segna_errore(QStringLiteral("Valore fuori dai limiti nei dati di \"%1\": %2").arg(parola_chiave_, ultima_voce_.toString()));
    return r;
}

double LettoreVoci::leggi_double()
{
    double v = 0;
    numero(v);
    return v;
}

}  // namespace scenario
