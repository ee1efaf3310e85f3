// The number semantics the stored data and the simulator's files were made with:
// leading-number reading, banker's rounding, floor, wrap to 16 and 8 bits, number texts.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace base {

// The leading number of a text: blanks, tabs and line feeds anywhere are skipped,
// reading stops at the first character that cannot continue a number, "." is the
// only decimal sign, an exponent may follow (E or D), &H and &O (or & alone) read
// hexadecimal and octal; 0 when there is no number ("12abc" gives 12).
// Hexadecimal and octal values that fit 16 bits are read as a signed 16-bit
// value (&HFFFF is -1), those that fit 32 bits as a signed 32-bit value.
// A value out of the range of a double, or a hexadecimal beyond 32 bits, gives 0.
double val(QStringView testo);

// The whole text, blanks around it allowed, is one number in Italian notation:
// optional sign, digits with at most one decimal comma, points anywhere before the
// comma (thousands groups, or the decimal point of a text without comma: "0.6"),
// an optional exponent; &H and &O forms are numbers too. The empty text is not.
bool is_numeric(QStringView testo);

// CInt and CLng: the nearest whole number, halves to the even neighbour;
// no value when the result lies outside the 16-bit or 32-bit range.
std::optional<std::int16_t> cint(double valore);
std::optional<std::int32_t> clng(double valore);

// Round: halves to the even neighbour at the given number of decimals (0 to 15;
// a negative count counts as 0). Round(2.5) = 2, Round(3.5) = 4, Round(-2.5) = -2.
double arrotonda(double valore, int decimali = 0);

// Int: the largest whole number not above the value (Int(-1.5) = -2).
double parte_intera(double valore);

// Fix: the whole part towards zero (Fix(-1.5) = -1).
double fix(double valore);

// Only the low 16 bits of a whole number remain, read as a signed Integer (40000 gives -25536).
std::int16_t avvolgi_16(std::int64_t valore);
// Only the low 8 bits remain, read as an unsigned Byte (300 gives 44).
std::uint8_t avvolgi_8(std::int64_t valore);

// The number as the original wrote it into text (CStr): at most 15 significant
// digits, no trailing zeros, "." as the decimal sign whatever the locale, no
// leading blank; an exponent ("1E+15", "1E-05") only from 1E+15 up and below 1E-04,
// where the original wrote one too. 0.1 + 0.2 gives "0.3".
QString testo_numero(double valore);

// A whole number's digits ("-" before a negative one), without the locale: the save
// writes tens of thousands of them.
QString testo_intero(std::int64_t valore);

// The text a box shows for a stored number, as the original showed it on an
// Italian system: the digits of testo_numero with a decimal comma ("12,5", "0,98").
QString testo_casella(double valore);

// Str: the same digits with a leading blank for a value not below zero and no
// zero before the decimal point (0.5 gives " .5", -0.5 gives "-.5").
QString str_vb(double valore);

// The Italian display of "#,###0.000": a point every three digits of the whole
// part, a comma, exactly three decimals rounded half away from zero
// (1234.5 gives "1.234,500", 0 gives "0,000").
QString formato_km(double valore);

// The number a box text stands for, converted before it is stored: a decimal
// comma, and where the box allows them thousands points ("1.234,500"); then the
// leading-number rule of val ("12abc" gives 12, "0.6" gives 0.6, "075" gives 75,
// an empty or non-numeric text gives 0).
double numero_da_casella(QStringView testo, bool ammette_migliaia = false);

// A position or a count typed by the author (a box, the answer of an input box), read one way everywhere: the
// whole text is a number in Italian notation (is_numeric), points group thousands ("1.500" is 1500, "1.234,5"
// is 1234.5), a lone point with no comma is a decimal point ("0.6"). No value for a text that is not a number,
// and for points that are neither ("1.5.0").
std::optional<double> numero_digitato(QStringView testo);

// A position or a whole count typed or set into a box, by the rule of numero_digitato, whatever put the text there
// ("1.500" is 1500, blanks around it trimmed): no value for a fraction ("1,5", "1.5"), for a text that is no number
// ("-", "12abc"), nor for one with an exponent ("1e3", "1e400"). A number beyond the 32-bit range is read as it is:
// the store refuses it by the box's bounds.
std::optional<double> intero_digitato(QStringView testo);

// The digits a box holding a whole number in another form ("1.500", " 12 ") is to show, so that every later step,
// which reads the leading number, reads that number: none where the text already reads so ("007" is 7 as it
// stands) or holds no whole number.
std::optional<QString> cifre_da_mostrare(QStringView testo);

// The line that refuses a position box holding no whole number of metres, naming the box by its caption
// ("Posizione segnale").
QString riga_metri_non_interi(const QString& casella);

// Replaces the first "," of the text with "." in place and returns the result
// ("12,5" gives "12.5", "1,2,3" gives "1.2,3"); a text without "," is unchanged.
QString punto_virgola_modulo(QString& testo);
inline QString punto_virgola(QString& testo) { return punto_virgola_modulo(testo); }

// The key filter of every number box: Backspace (8) and the digits "0" to "9"
// (48 to 57) pass unchanged, every other key code becomes 0, which cancels the key.
int solo_cifre(int codice_tasto);

}  // namespace base
