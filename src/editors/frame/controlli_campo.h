// The usual checks of a value box as data: a number outside its allowed values names the field on its line.
#pragma once

#include "editors/frame/descrittore_editore.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace editors {

// `riga` when the box's number lies below `minimo` or above `massimo`.
inline ControlloCampo fuori_intervallo(QString nome, double minimo, double massimo, QString riga)
{
    return {[nome = std::move(nome), minimo, massimo](const ValoriCampi& v) {
                const double n = v.numero(nome);
                return n < minimo || n > massimo;
            },
            std::move(riga)};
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

}  // namespace editors
