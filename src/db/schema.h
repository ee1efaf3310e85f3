// The tables of database.mdb as data: one list of column specs per table, turned into CREATE TABLE text.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

namespace db {

// How a column is declared. Numeric affinity (never REAL) keeps 400 as 400 and "075" as 75.
enum class TipoColonna : std::uint8_t {
    contatore,    // INTEGER PRIMARY KEY AUTOINCREMENT: keys rise in insert order, never reused
    chiave_fissa, // INTEGER PRIMARY KEY holding fixed seed ids (catalogues, lookups)
    intero,       // INTEGER: ids, codes, whole metres
    numero,       // NUMERIC: values typed into boxes, whole or fractional
    testo,        // TEXT
    si_no,        // INTEGER 0/1
};

// How the names of a spec are formed.
enum class Famiglia : std::uint8_t {
    singola,         // the name as written
    numerata,        // name + n, n from primo to ultimo ("var_" 1..15)
    doppia,          // name + t + k, t from primo to ultimo, k from primo_2 to ultimo_2 ("Combocodice_" 11..53)
    lettere_gruppi,  // the 100 settings a1..v5: letter (box mod 20) + group (box div 20 + 1)
};

// One column, or one numbered family of columns of the same kind.
struct SpecColonna {
    const char* nome;
    TipoColonna tipo;
    const char* predefinito = nullptr;  // SQL default text; nullptr: 0 for numbers, '' for texts
    bool senza_maiuscole = false;       // COLLATE NOCASE: names compared without regard to case
    Famiglia famiglia = Famiglia::singola;
    int primo = 0, ultimo = 0;
    int primo_2 = 0, ultimo_2 = 0;
};

struct SpecTabella {
    const char* nome;
    std::span<const SpecColonna> colonne;
};

struct SpecIndice {
    const char* nome;
    const char* tabella;
    const char* colonne;  // comma-separated column list
    const char* condizione = nullptr;  // the rows a partial index holds; none: every row
};

// Every table of the database, in creation order.
std::span<const SpecTabella> tabelle_schema();
// The non-unique indexes of the lookups the editors run most.
std::span<const SpecIndice> indici_schema();

// The column names a spec stands for, in table order.
QStringList nomi_colonne(const SpecColonna& spec);
// The CREATE TABLE statement of one table.
QString testo_crea_tabella(const SpecTabella& tabella);
// The CREATE INDEX statement of one index; se_manca: IF NOT EXISTS.
QString testo_crea_indice(const SpecIndice& indice, bool se_manca = false);

}  // namespace db
