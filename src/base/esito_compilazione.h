// The result of rewriting and compiling the scenario files, as the database checkpoint reads it.
//
// Three outcomes must be told apart, because the checkpoint treats them differently:
//   - riuscita: the content compiled and every file was written; the change is kept;
//   - errore_contenuto: the compiler rejected the content (for example "Troppi oggetti
//     alla posizione "); the change is shown and undone;
//   - uscita_non_scrivibile: the content is sound but a source or built file, or its
//     folder, could not be written; the change is kept and the author is told.
//
// PuntoDiRipristino::copia_ripristina_database receives this type from the export, so the
// three are told apart by their kind, never by the form of the message.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

namespace base {

enum class TipoEsitoCompilazione : std::uint8_t {
    riuscita,               // compiled and written
    errore_contenuto,       // the compiler refused the content: undo the change
    uscita_non_scrivibile,  // a file or folder of the output could not be written: keep the change
};

struct EsitoCompilazione {
    TipoEsitoCompilazione tipo = TipoEsitoCompilazione::riuscita;
    QString messaggio;  // the author's text; empty on success
    // On success: what the compile left out without failing (boards that would stand
    // before the start of the route, an SCMT object without its station ...), for the
    // author to see. They never make the result a failure.
    QStringList avvisi;

    static EsitoCompilazione ok() { return {}; }
    static EsitoCompilazione errore_contenuto(QString testo)
    {
        return {TipoEsitoCompilazione::errore_contenuto, std::move(testo), {}};
    }
    static EsitoCompilazione uscita_non_scrivibile(QString testo)
    {
        return {TipoEsitoCompilazione::uscita_non_scrivibile, std::move(testo), {}};
    }

    bool riuscito() const { return tipo == TipoEsitoCompilazione::riuscita; }
};

}  // namespace base
