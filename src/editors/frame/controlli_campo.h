// The usual checks of a value box as data: a number outside its allowed values names the field on its line.
#pragma once

#include "base/numeri.h"
#include "editors/frame/descrittore_editore.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace editors {

// `riga` when the box's number lies below `minimo` or above `massimo`. A side at the whole numbers' own bound
// (minimo_campo, massimo_campo) asks nothing: the frame refuses a number beyond it, and a line that speaks of the
// other side ("min 10" for 2147483648) would tell the author something false.
inline ControlloCampo fuori_intervallo(QString nome, double minimo, double massimo, QString riga)
{
    return {[nome = std::move(nome), minimo, massimo](const ValoriCampi& v) {
                const double n = v.numero(nome);
                return (minimo > minimo_campo && n < minimo) || (massimo < massimo_campo && n > massimo);
            },
            std::move(riga)};
}

// `riga` when the box's number lies above `massimo` (nothing is asked of the lower side).
inline ControlloCampo sopra(QString nome, double massimo, QString riga)
{
    return fuori_intervallo(std::move(nome), minimo_campo, massimo, std::move(riga));
}

// `riga` when the box's number lies below `minimo` (nothing is asked of the upper side).
inline ControlloCampo sotto(QString nome, double minimo, QString riga)
{
    return fuori_intervallo(std::move(nome), minimo, massimo_campo, std::move(riga));
}

// `riga` when the box's number is none of `ammessi`.
inline ControlloCampo fuori_elenco(QString nome, std::initializer_list<double> ammessi, QString riga)
{
    return {[nome = std::move(nome), valori = std::vector<double>(ammessi)](const ValoriCampi& v) {
                const double n = v.numero(nome);
                for (double a : valori)
                    if (n == a) return false;
                return true;
            },
            std::move(riga)};
}

// `riga` when the box's number is not a whole multiple of `passo`: the stored format keeps only multiples.
inline ControlloCampo non_multiplo(QString nome, double passo, QString riga)
{
    return {[nome = std::move(nome), passo](const ValoriCampi& v) {
                const double n = v.numero(nome);
                return std::fmod(n, passo) != 0;
            },
            std::move(riga)};
}

// A whole-number box's text as its leave check judges it: by the one rule the store reads it by ("1.500" is 1500),
// so that a text the store would refuse (a fraction, a text that is no number) is refused on leaving too. An empty
// box passes: the store gives it its own value.
inline bool uscita_errata(const QString& testo, const std::function<bool(double)>& fuori)
{
    if (testo.isEmpty()) return false;
    const auto n = base::intero_digitato(testo);
    return !n || fuori(*n);
}

// A leave check that refuses a number above `massimo`, with the message box the author sees.
inline ControlloUscita uscita_oltre(QString casella, double massimo, QString messaggio, QString titolo)
{
    return {.casella = std::move(casella),
            .errato = [massimo](FinestraEditore&, const QString& t) { return uscita_errata(t, [massimo](double n) { return n > massimo; }); },
            .messaggio = std::move(messaggio),
            .titolo = std::move(titolo)};
}

// A leave check that refuses a number that is none of `ammessi`.
inline ControlloUscita uscita_fuori_elenco(QString casella, std::initializer_list<double> ammessi, QString messaggio, QString titolo)
{
    return {.casella = std::move(casella),
            .errato = [valori = std::vector<double>(ammessi)](FinestraEditore&, const QString& t) {
                return uscita_errata(t, [&valori](double n) { return std::find(valori.begin(), valori.end(), n) == valori.end(); });
            },
            .messaggio = std::move(messaggio),
            .titolo = std::move(titolo)};
}

}  // namespace editors
