// The seams between the program and the world: dialogs, time and the end of the program.
// Real in the program, answered or driven by hand in tests.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace base {

enum class IconaMessaggio : std::uint8_t {
    nessuna,       // plain box, only OK
    informazione,  // the "i" icon
    avviso,        // exclamation mark
    critico,       // stop sign
    domanda,       // question mark
};

// Message box, Yes/No question and input box. Implemented with Qt widgets in the
// application and by a scripted answerer in tests; lower layers only see this.
class ServizioDialoghi {
public:
    virtual ~ServizioDialoghi() = default;
    virtual void messaggio(const QString& testo, const QString& titolo = QStringLiteral("Editor"),
                           IconaMessaggio icona = IconaMessaggio::nessuna) = 0;
    // true for Yes; the icon beside the question is the caller's (a question mark unless it says otherwise)
    virtual bool domanda_si_no(const QString& testo, const QString& titolo = QStringLiteral("Editor"),
                               IconaMessaggio icona = IconaMessaggio::domanda) = 0;
    // The same question with "No" as the default button, where Enter pressed without reading must not say Yes.
    virtual bool domanda_si_no_predefinito_no(const QString& testo, const QString& titolo = QStringLiteral("Editor"),
                                              IconaMessaggio icona = IconaMessaggio::domanda)
    {
        return domanda_si_no(testo, titolo, icona);
    }
    // std::nullopt when the author cancels
    virtual std::optional<QString> chiedi_testo(const QString& richiesta, const QString& titolo = QStringLiteral("Editor"),
                                                const QString& predefinito = {}) = 0;
};

// Dialogs for a run that nobody watches (a benchmark, a fuzz target, a crash trial): messages are
// dropped, a question is answered "no", an input box is cancelled.
class DialoghiMuti final : public ServizioDialoghi {
public:
    void messaggio(const QString&, const QString&, IconaMessaggio) override {}
    bool domanda_si_no(const QString&, const QString&, IconaMessaggio) override { return false; }
    std::optional<QString> chiedi_testo(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// The open-file dialog: the full path of the chosen file, empty when the author cancels. Real in the
// program, answered by a script in tests.
class SceltaFile {
public:
    virtual ~SceltaFile() = default;
    // `filtro` in Qt's form ("Documenti di testo (*-.txt)"); the dialog opens in the current folder.
    virtual QString scegli_file(const QString& filtro) = 0;
};

// Wall-clock time and a millisecond tick count.
class Orologio {
public:
    virtual ~Orologio() = default;
    virtual QDateTime adesso() const = 0;
    virtual std::uint32_t millisecondi() const = 0;  // wraps as a 32-bit tick count does
};

// Ends the program at once (after a failure it cannot recover from).
class Terminazione {
public:
    virtual ~Terminazione() = default;
    virtual void termina(int codice) = 0;
};

}  // namespace base
