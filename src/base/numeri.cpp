// The number semantics the stored data and the simulator's files were made with.
#include "base/numeri.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace base {

namespace {

// Blanks, tabs and line feeds are dropped wherever they stand in a leading-number reading.
bool e_spazio_val(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool e_cifra(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

int valore_cifra(QChar c, int base_numerica)
{
    const char16_t u = c.toUpper().unicode();
    int v = -1;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    return v < base_numerica ? v : -1;
}

// Reads a text character by character, passing over the blanks the reading ignores.
class Lettore {
public:
    explicit Lettore(QStringView testo) : testo_(testo) {}
    QChar guarda()
    {
        while (i_ < testo_.size() && e_spazio_val(testo_[i_]))
            ++i_;
        return i_ < testo_.size() ? testo_[i_] : QChar();
    }
    void avanza() { ++i_; }
    qsizetype posizione() const { return i_; }
    void torna_a(qsizetype p) { i_ = p; }

private:
    QStringView testo_;
    qsizetype i_ = 0;
};

// &H and &O values: 16-bit when they fit, else 32-bit, both signed, as the original read them.
double leggi_radice(Lettore& l)
{
    int base_numerica = 8;
    const QChar c = l.guarda().toUpper();
    if (c == QLatin1Char('H')) {
        base_numerica = 16;
        l.avanza();
    } else if (c == QLatin1Char('O')) {
        l.avanza();
    }
    std::uint64_t v = 0;
    bool cifre = false;
    for (int d; (d = valore_cifra(l.guarda(), base_numerica)) >= 0; l.avanza()) {
        v = v * static_cast<std::uint64_t>(base_numerica) + static_cast<std::uint64_t>(d);
        if (v > 0xFFFFFFFFull)
            return 0;
        cifre = true;
    }
    if (!cifre)
        return 0;
    if (v <= 0xFFFFull)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// Appends the digits under the cursor; true when there was at least one.
bool leggi_cifre(Lettore& l, std::string& uscita)
{
    bool cifre = false;
    for (QChar c; e_cifra(c = l.guarda()); l.avanza()) {
        uscita += static_cast<char>(c.unicode());
        cifre = true;
    }
    return cifre;
}

double arrotonda_pari(double y)
{
    const double f = std::floor(y);
    const double resto = y - f;
    if (resto > 0.5)
        return f + 1;
    if (resto < 0.5)
        return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1;
}

// The fifteen significant digits the original keeps of a double, and the power
// of ten of the first one: 1234.5 gives "123450000000000" and 3.
struct CifreDecimali {
    std::string cifre;
    int esponente = 0;
};

CifreDecimali cifre_15(double assoluto)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, assoluto, std::chars_format::scientific, 14);
    const std::string t(buf, r.ptr);
    CifreDecimali c;
    const auto e = t.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (t[i] != '.')
            c.cifre += t[i];
    c.esponente = std::stoi(t.substr(e + 1));
    return c;
}

// Adds one unit to the last digit of a decimal digit text, carrying leftwards.
void incrementa(std::string& cifre)
{
    for (auto i = cifre.size(); i-- > 0;) {
        if (cifre[i] != '9') {
            ++cifre[i];
            return;
        }
        cifre[i] = '0';
    }
    cifre.insert(cifre.begin(), '1');
}

}  // namespace

double val(QStringView testo)
{
    Lettore l(testo);
    if (l.guarda() == QLatin1Char('&')) {
        l.avanza();
        return leggi_radice(l);
    }
    std::string numero;
    const QChar segno = l.guarda();
    if (segno == QLatin1Char('-') || segno == QLatin1Char('+')) {
        if (segno == QLatin1Char('-'))
            numero += '-';
        l.avanza();
    }
    numero += '0';  // a text such as ".5" still gives the converter a whole part
    bool cifre = leggi_cifre(l, numero);
    if (l.guarda() == QLatin1Char('.')) {
        l.avanza();
        numero += '.';
        cifre = leggi_cifre(l, numero) || cifre;
    }
    if (!cifre)
        return 0;
    // An exponent counts only with its digits: "1e" and "1e+" read as 1.
    const QChar e = l.guarda().toUpper();
    if (e == QLatin1Char('E') || e == QLatin1Char('D')) {
        const qsizetype ritorno = l.posizione();
        std::string esponente = "e";
        l.avanza();
        const QChar s = l.guarda();
        if (s == QLatin1Char('-') || s == QLatin1Char('+')) {
            if (s == QLatin1Char('-'))
                esponente += '-';
            l.avanza();
        }
        if (leggi_cifre(l, esponente))
            numero += esponente;
        else
            l.torna_a(ritorno);
    }
    double v = 0;
    const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), v);
    if (r.ec != std::errc() || !std::isfinite(v))
        return 0;
    return v == 0 ? 0.0 : v;  // no negative zero out of "-0"
}

bool is_numeric(QStringView testo)
{
    const QStringView t = testo.trimmed();
    if (t.isEmpty())
        return false;
    qsizetype i = 0;
    if (t[0] == QLatin1Char('&')) {
        int base_numerica = 8;
        i = 1;
        if (i < t.size() && t[i].toUpper() == QLatin1Char('H')) {
            base_numerica = 16;
            ++i;
        } else if (i < t.size() && t[i].toUpper() == QLatin1Char('O')) {
            ++i;
        }
        if (i == t.size())
            return false;
        for (; i < t.size(); ++i)
            if (valore_cifra(t[i], base_numerica) < 0)
                return false;
        return true;
    }
    if (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))
        ++i;
    bool cifre = false, virgola = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (e_cifra(c))
            cifre = true;
        else if (c == QLatin1Char(',') && !virgola)
            virgola = true;
        else if (c == QLatin1Char('.') && !virgola)
            continue;
        else
            break;
    }
    if (!cifre)
        return false;
    if (i < t.size() && (t[i].toUpper() == QLatin1Char('E') || t[i].toUpper() == QLatin1Char('D'))) {
        ++i;
        if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ++i;
        const qsizetype inizio = i;
        while (i < t.size() && e_cifra(t[i]))
            ++i;
        if (i == inizio)
            return false;
    }
    return i == t.size();
}

std::optional<std::int16_t> cint(double valore)
{
    const auto v = clng(valore);
    if (!v || *v < -32768 || *v > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(*v);
}

std::optional<std::int32_t> clng(double valore)
{
    if (!std::isfinite(valore))
        return std::nullopt;
    const double r = arrotonda_pari(valore);
    if (r < -2147483648.0 || r > 2147483647.0)
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

double arrotonda(double valore, int decimali)
{
    if (!std::isfinite(valore))
        return valore;
    decimali = std::clamp(decimali, 0, 15);
    if (decimali == 0)
        return arrotonda_pari(valore);
    const double scala = std::pow(10.0, decimali);
    const double y = valore * scala;
    if (!std::isfinite(y))
        return valore;
    return arrotonda_pari(y) / scala;
}

double parte_intera(double valore) { return std::floor(valore); }

double fix(double valore) { return std::trunc(valore); }

std::int16_t avvolgi_16(std::int64_t valore)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(valore & 0xFFFF));
}

std::uint8_t avvolgi_8(std::int64_t valore) { return static_cast<std::uint8_t>(valore & 0xFF); }

QString testo_intero(std::int64_t valore)
{
    char cifre[24];
    const auto l = std::to_chars(cifre, cifre + sizeof cifre, valore).ptr - cifre;
    return QString::fromLatin1(cifre, static_cast<qsizetype>(l));
}

QString testo_numero(double valore)
{
    if (!std::isfinite(valore) || valore == 0)
        return QStringLiteral("0");
    // Fifteen significant digits and the exponent thresholds of printf's %G are those of the original.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::general, 15);
    QString t = QString::fromLatin1(buf, r.ptr - buf);
    t.replace(QLatin1Char('e'), QLatin1Char('E'));
    return t;
}

QString testo_casella(double valore)
{
    return testo_numero(valore).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString str_vb(double valore)
{
    QString t = testo_numero(valore);
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    else if (t.startsWith(QLatin1String("-0.")))
        t.remove(1, 1);
    if (!t.startsWith(QLatin1Char('-')))
        t.prepend(QLatin1Char(' '));
    return t;
}

QString formato_km(double valore)
{
    if (!std::isfinite(valore) || valore == 0)
        return QStringLiteral("0,000");
    // Rounded on the decimal digits the original sees, so that 1.0005 gives 1,001.
    const CifreDecimali c = cifre_15(std::fabs(valore));
    const int cifre_intere = c.esponente + 1;
    std::string intera, decimale;
    if (cifre_intere <= 0) {
        intera = "0";
        decimale = std::string(static_cast<std::size_t>(-cifre_intere), '0') + c.cifre;
    } else if (static_cast<std::size_t>(cifre_intere) >= c.cifre.size()) {
        intera = c.cifre + std::string(cifre_intere - c.cifre.size(), '0');
    } else {
        intera = c.cifre.substr(0, cifre_intere);
        decimale = c.cifre.substr(cifre_intere);
    }
    decimale.resize(std::max<std::size_t>(decimale.size(), 4), '0');
    std::string tutte = intera + decimale.substr(0, 3);
    if (decimale[3] >= '5')
        incrementa(tutte);
    intera = tutte.substr(0, tutte.size() - 3);
    const std::string millesimi = tutte.substr(tutte.size() - 3);

    QString uscita;
    for (std::size_t i = 0; i < intera.size(); ++i) {
        if (i > 0 && (intera.size() - i) % 3 == 0)
            uscita += QLatin1Char('.');
        uscita += QLatin1Char(intera[i]);
    }
    uscita += QLatin1Char(',') + QString::fromLatin1(millesimi.data(), 3);
    if (valore < 0 && tutte.find_first_not_of('0') != std::string::npos)
        uscita.prepend(QLatin1Char('-'));
    return uscita;
}

double numero_da_casella(QStringView testo, bool ammette_migliaia)
{
    QString t = testo.toString();
    if (ammette_migliaia) {
        // Points group thousands before a decimal comma; without a comma only
        // a text in whole groups of three ("1.234") is read as grouped, so that
        // "0.6" keeps its decimal point.
        static const QRegularExpression gruppi(QStringLiteral("^\\s*[+-]?\\d{1,3}(\\.\\d{3})+\\s*$"));
        const qsizetype virgola = t.indexOf(QLatin1Char(','));
        if (virgola >= 0)
            t = t.left(virgola).remove(QLatin1Char('.')) + t.mid(virgola);
        else if (gruppi.match(t).hasMatch())
            t.remove(QLatin1Char('.'));
    }
    punto_virgola_modulo(t);
    return val(t);
}

std::optional<double> numero_digitato(QStringView testo)
{
    if (!is_numeric(testo)) return std::nullopt;
    const QStringView t = testo.trimmed();
    // Without a comma, several points can only group thousands; "1.5.0" groups nothing and means nothing.
    static const QRegularExpression gruppi(QStringLiteral("^[+-]?\\d{1,3}(\\.\\d{3})+$"));
    if (!t.contains(QLatin1Char(',')) && t.count(QLatin1Char('.')) > 1 && !gruppi.match(t).hasMatch()) return std::nullopt;
    const double n = numero_da_casella(t, true);
    // A power of ten beyond any number ("1e400") reads as 0: a text with a digit other than 0 before its exponent that
    // comes to 0 is no number the author can mean, not the start of the line.
    if (n == 0 && !t.startsWith(QLatin1Char('&'))) {
        for (const QChar c : t) {
            if (c.toUpper() == QLatin1Char('E') || c.toUpper() == QLatin1Char('D')) break;
            if (c.isDigit() && c != QLatin1Char('0')) return std::nullopt;
        }
    }
    return n;
}

std::optional<double> intero_digitato(QStringView testo)
{
    // No box takes a power of ten: "1e400" would read as 0, "1e3" is no whole number the author means. An &H or &O
    // form has no exponent, only its digits.
    const QStringView t = testo.trimmed();
    if (!t.startsWith(QLatin1Char('&')))
        for (const QChar c : t)
            if (const QChar m = c.toUpper(); m == QLatin1Char('E') || m == QLatin1Char('D')) return std::nullopt;
    const auto n = numero_digitato(t);
    if (!n || *n != std::floor(*n)) return std::nullopt;
    return n;
}

std::optional<QString> cifre_da_mostrare(QStringView testo)
{
    const auto n = intero_digitato(testo);
    if (!n || (*n == val(testo) && testo.trimmed() == testo)) return std::nullopt;
    return testo_numero(*n);
}

QString riga_metri_non_interi(const QString& casella)
{
    return QStringLiteral("- %1: inserire un numero intero di metri").arg(casella);
}

QString punto_virgola_modulo(QString& testo)
{
    const qsizetype virgola = testo.indexOf(QLatin1Char(','));
    if (virgola >= 0)
        testo[virgola] = QLatin1Char('.');
    return testo;
}

int solo_cifre(int codice_tasto)
{
    return codice_tasto == 8 || (codice_tasto >= 48 && codice_tasto <= 57) ? codice_tasto : 0;
}

}  // namespace base
