// What every section writer works with: the database, the working state, the lines of the file and the section order.
#pragma once

#include "base/stato_lavoro.h"
#include "db/archivio.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace scenario {

// What a writer works with: the database, the working state and the lines of the file.
class ContestoSezioni {
public:
    ContestoSezioni(db::Archivio& archivio, const base::StatoLavoro& stato, QStringList& righe)
        : archivio(archivio), stato(stato), righe_(righe) {}

    db::Archivio& archivio;
    const base::StatoLavoro& stato;

    // The rows of a query; no value (and the message kept) when the database fails.
    std::optional<db::Righe> interroga(const QString& sql, const db::Parametri& parametri);
    // The rows of tabella_oggetti of the current line, or of the current train, with one code, by position.
    std::optional<db::Righe> oggetti_linea(int codice);
    // The same rows with only the named fields (a constant list of column names): a long
    // section then reads far fewer values.
    std::optional<db::Righe> oggetti_linea(int codice, const char* colonne);
    std::optional<db::Righe> oggetti_treno(int codice);

    // A section: its lines, then one empty line whenever its query returned rows, even
    // when none of them made a line; nothing at all when the query returned none.
    void scrivi_sezione(const QStringList& righe_sezione, bool righe_lette);

    // The first database failure of the export; empty when there was none.
    const QString& errore() const { return errore_; }
    // A row the writer refuses to write (a text that would break its line): the
    // message is kept like a database failure, the first one wins.
    void rifiuta(const QString& messaggio)
    {
        if (errore_.isEmpty())
            errore_ = messaggio;
    }

private:
    QStringList& righe_;
    QString errore_;
};

// The positions of named fields in the rows of one query, found once (names without
// regard to case), so that a long section does not search every field of every row.
class Colonne {
public:
    Colonne(const db::Righe& righe, std::initializer_list<QStringView> nomi);
    // The text of the k-th named field of a row (the empty text when the query lacks it).
    QString testo(const db::Riga& riga, std::size_t k) const;
    // The stored value of the k-th named field (an invalid one when the query lacks it).
    const QVariant& valore(const db::Riga& riga, std::size_t k) const;
    std::int64_t intero(const db::Riga& riga, std::size_t k) const;

private:
    std::vector<int> indici_;
};

using ScrittoreSezione = void (*)(ContestoSezioni&);

// One row of a file's section order. A row whose writer is still nullptr writes nothing.
struct SezioneSorgente {
    const char* parole_chiave;  // the keyword(s) the writer writes
    ScrittoreSezione scrivi;
};

std::span<const SezioneSorgente> sezioni_linea();
std::span<const SezioneSorgente> sezioni_treno();

// The two settings lines that stand for the train when no real train is chosen.
QStringList righe_treno_predefinite();

}  // namespace scenario
