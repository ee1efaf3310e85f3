// The result of rewriting and compiling the scenario files, as the database checkpoint reads it.
//
// Three outcomes must be told apart, because the checkpoint treats them differently:
//   - riuscita: the content compiled and every file was written; the change is kept;
//   - errore_contenuto: the compiler rejected the content (for example "Troppi oggetti
//     alla posizione "); the change is shown and undone;
//   - uscita_non_scrivibile: the content is sound but a source or built file, or its
//     folder, could not be written; the change is kept and the author is told.
//
// PuntoDiRipristino::copia_ripristina_database takes a text: the empty text is a success,
// any other text a content error, and a text that starts with prefisso_uscita_non_scrivibile
// (a control character no compiler message can begin with) an output failure whose message
// follows the prefix. come_testo() and da_testo() convert between the two forms.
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

inline const QString& prefisso_uscita_non_scrivibile()
{
    static const QString prefisso = QStringLiteral("\u0001uscita:");
    return prefisso;
}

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

    // The text form handed to copia_ripristina_database.
    QString come_testo() const
    {
        switch (tipo) {
        case TipoEsitoCompilazione::riuscita:
            return {};
        case TipoEsitoCompilazione::uscita_non_scrivibile:
            return prefisso_uscita_non_scrivibile() + messaggio;
        case TipoEsitoCompilazione::errore_contenuto:
            break;
        }
        // A content error must never read as a success, even with an empty message.
        return messaggio.isEmpty() ? QStringLiteral("Errore di compilazione.") : messaggio;
    }

    static EsitoCompilazione da_testo(const QString& testo)
    {
        if (testo.isEmpty())
            return ok();
        if (testo.startsWith(prefisso_uscita_non_scrivibile()))
            return uscita_non_scrivibile(testo.mid(prefisso_uscita_non_scrivibile().size()));
        return errore_contenuto(testo);
    }
};

}  // namespace base
