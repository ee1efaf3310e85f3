// How a source line is built, for every section: the line builder with its one comma rule, the items of a row, the section of a code's rows.
#pragma once

#include "db/archivio.h"
#include "scenario/lettura/lettura_scenario.h"
#include "scenario/modello/posti_cella.h"
#include "scenario/sezioni/contesto_sezioni.h"
#include "scenario/sezioni/formato_sorgente.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace scenario {

// Builds one source line: the section's own text (keyword, position field, fixed
// separators) and the items taken from the database, each after its separator.
//
// The comma rule of the source files, for every item of every section: an item whose
// text holds a comma would be read back as two items and shift the rest of its line
// (a board text would even have its second half read as a keyword). Such a line is
// refused, never written: the first refusal is kept as the export's message, which
// then writes no file.
class RigaSorgente {
public:
    // cosa names the item's owner in the refusal ("Il nome del mezzo di trazione").
    RigaSorgente(ContestoSezioni& contesto, QString cosa, QString inizio);
    // One item with the separator before it.
    RigaSorgente& operator()(const QString& testo, QStringView separatore = u",");
    // A stored value as its item (db::testo_valore's text): a whole number, which holds no comma, goes
    // straight into the line, as the rows of a long section mostly are.
    RigaSorgente& valore(const QVariant& valore, QStringView separatore = u",");
    // The comma rule alone, for a text that reaches the line inside a larger item or
    // turned into the file's form: the refusal names cosa and shows scritto, the text
    // as the author wrote it.
    RigaSorgente& controlla(const QString& testo, const QString& cosa, const QString& scritto);
    // The section's own text, which holds no item of the database.
    RigaSorgente& fisso(QStringView testo);
    // var_da .. var_a of a row, each after ","; those whose number is in con_spazio
    // after ", " (the blank only groups the values for the reader of the file).
    RigaSorgente& var(const db::Riga& riga, int da, int a, std::initializer_list<int> con_spazio = {4, 7, 10, 13});
    // The line goes into the section only when every item could be written.
    void aggiungi_a(QStringList& righe) const;
    bool valida() const { return valida_; }

private:
    ContestoSezioni& contesto_;
    QString cosa_;
    QString testo_;
    bool valida_ = true;
};

// One item of a row of tabella_oggetti: its field and the separator before it.
struct VoceOggetto {
    const char* campo;
    const char* separatore = ",";
};
// A section of the train's tabella_oggetti rows of one code: the keyword, the
// position field, then the items.
void scrivi_oggetti_treno(ContestoSezioni& c, int codice, const QString& parola_chiave,
                          std::initializer_list<VoceOggetto> voci);

// A value packed from several items, computed wide: only its low 16 bits (8 for
// valore_5) reach the slot, wrapped as the simulator reads them.
std::int32_t impacchettato(std::int64_t valore);

// Text padded with zeros in front up to a width (a longer text stays as it is).
QString con_zeri(const QString& testo, int larghezza);

}  // namespace scenario

namespace scenario::sezioni_b {

// A field of a row as a line item.
QString voce(const db::Riga& riga, QStringView campo);
QString voce_var(const db::Riga& riga, int n);

// The keyword and the right-aligned position field of the row's position.
QString inizio_riga(QStringView parola_chiave, const db::Riga& riga);
// The keyword, "," and the position, then "," with the blanks the position field
// would hold: the layout of the lines that carry the blanks after the position.
QString inizio_riga_spazi_dopo(QStringView parola_chiave, const db::Riga& riga);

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

// A section of the current train's rows of one code, one line per row: fai_riga(riga,
// r) adds to the line, begun empty, the section's text and the row's items.
template <typename FaiRiga>
void scrivi_righe(ContestoSezioni& c, int codice, QStringView parola_chiave, FaiRiga fai_riga)
{
    const auto righe = c.oggetti_treno(codice);
    if (!righe)
        return;
    QStringList testo;
    const QString cosa = QStringLiteral("Un valore di \"%1\"").arg(parola_chiave);
    for (const db::Riga& r : *righe) {
        RigaSorgente riga(c, cosa, QString());
        fai_riga(riga, r);
        riga.aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, !righe->empty());
}

// A section whose line is the keyword, the position field and var_1 .. var_ultimo.
void scrivi_righe_var(ContestoSezioni& c, int codice, QStringView parola_chiave, int ultimo_var,
                      std::initializer_list<int> con_spazio = {});

}  // namespace scenario::sezioni_b
