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
    // Not written: when other files of the compile are at their names, the whole paths of those that are not, in the
    // compile's order; empty when none is, or all are.
    QStringList non_scritti;
    // Beside those, the whole paths of the files the compile put at their names, in its order; empty when non_scritti is.
    QStringList scritti;

    static EsitoCompilazione ok() { return {}; }
    static EsitoCompilazione errore_contenuto(QString testo)
    {
        return {TipoEsitoCompilazione::errore_contenuto, std::move(testo), {}, {}, {}};
    }
    static EsitoCompilazione uscita_non_scrivibile(QString testo)
    {
        return {TipoEsitoCompilazione::uscita_non_scrivibile, std::move(testo), {}, {}, {}};
    }

    bool riuscito() const { return tipo == TipoEsitoCompilazione::riuscita; }

    // The result once the files the compile wrote aside were put at their names (posa): a file that could not be is a
    // file not written, told by the compile's own words when it told any; the files not written are named as posa names them.
    void aggiungi_posa(const EsitoCompilazione& posa)
    {
        if (posa.riuscito() || tipo == TipoEsitoCompilazione::errore_contenuto)
            return;
        if (riuscito()) {
            tipo = TipoEsitoCompilazione::uscita_non_scrivibile;
            messaggio = posa.messaggio;
        }
        non_scritti = posa.non_scritti;
        scritti = posa.scritti;
    }
    // The files not written, as the author reads them after the words that say the others were: "tranne questo:" or
    // "tranne questi:", then one whole path a line.
    QString elenco_non_scritti() const
    {
        return (non_scritti.size() == 1 ? QStringLiteral("tranne questo:") : QStringLiteral("tranne questi:")) + QStringLiteral("\r\n")
            + non_scritti.join(QStringLiteral("\r\n"));
    }
    // Where nothing was changed (a window's load): of every file of the scenario, those rewritten and those left as they
    // were, one whole path a line; that none was written only when none was.
    QString nota_senza_modifica() const
    {
        if (non_scritti.isEmpty() || scritti.isEmpty())
            return QStringLiteral("Non è stato possibile scrivere i file dello scenario; l'archivio non è cambiato.");
        const QString a_capo = QStringLiteral("\r\n");
        return (scritti.size() == 1 ? QStringLiteral("L'archivio non è cambiato; è stato riscritto questo file dello scenario:")
                                    : QStringLiteral("L'archivio non è cambiato; sono stati riscritti questi file dello scenario:"))
            + a_capo + scritti.join(a_capo) + a_capo
            + (non_scritti.size() == 1 ? QStringLiteral("ed è rimasto com'era questo:") : QStringLiteral("e sono rimasti com'erano questi:"))
            + a_capo + non_scritti.join(a_capo);
    }
};

}  // namespace base
