// Helpers shared by the train sections of stations, boards, structures, scene, events and train ahead.
#pragma once

#include "db/archivio.h"
#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/lettura/lettura_scenario.h"
#include "scenario/modello/posti_cella.h"
#include "scenario/sezioni/contesto_sezioni.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace scenario::sezioni_b {

// A field of a row as a line item.
QString voce(const db::Riga& riga, QStringView campo);
QString voce_var(const db::Riga& riga, int n);

// The keyword and the right-aligned position field of the row's position.
QString inizio_riga(QStringView parola_chiave, const db::Riga& riga);
// The keyword, "," and the position, then "," with the blanks the position field
// would hold: the layout of the lines that carry the blanks after the position.
QString inizio_riga_spazi_dopo(QStringView parola_chiave, const db::Riga& riga);

// var_da .. var_a, each after ","; those whose number is in con_spazio after ", "
// (the blank only groups the values for the reader of the file).
QString campi_var(const db::Riga& riga, int da, int a, std::initializer_list<int> con_spazio = {4, 7, 10, 13});

// A text item holding a comma would be read back as two items and shift the rest of
// its line: such a text is refused with this message (the line is not written).
bool testo_con_virgola(QStringView testo);
QString messaggio_virgola(QStringView cosa, QStringView testo);

// round(v ^ esponente), halves to even; 0 for a value not above 0 (no real power of
// a negative value), at most massimo (the widest value the field can carry).
std::int32_t potenza_arrotondata(double valore, double esponente, std::int32_t massimo);

// Four objects of a kind in one cell, one a colour (valore_5 0 to 3, red, green and
// blue in valore_1 to valore_3), all or none: false, with nothing left, when the cell
// has fewer than four free slots.
bool memorizza_quattro_colori(ModelloPercorso& modello, long long cella, std::uint8_t codice,
                              const std::array<std::int32_t, 12>& colori);

// The next N items of the stream as 32-bit numbers.
template <std::size_t N>
std::array<std::int32_t, N> leggi_interi(LettoreVoci& voci)
{
    std::array<std::int32_t, N> valori{};
    for (auto& v : valori)
        v = voci.leggi_long();
    return valori;
}

// A section of the current train's rows of one code, one line per row as fai_riga makes it.
template <typename FaiRiga>
void scrivi_righe(ContestoSezioni& c, int codice, FaiRiga fai_riga)
{
    const auto righe = c.oggetti_treno(codice);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe)
        testo << fai_riga(r);
    c.scrivi_sezione(testo, !righe->empty());
}

// A section whose line is the keyword, the position field and var_1 .. var_ultimo.
void scrivi_righe_var(ContestoSezioni& c, int codice, QStringView parola_chiave, int ultimo_var,
                      std::initializer_list<int> con_spazio = {});

}  // namespace scenario::sezioni_b
