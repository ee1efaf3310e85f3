// The message boxes, questions and input boxes of the program, shown with Qt widgets.
#pragma once

#include "base/servizi.h"

class QWidget;

namespace app {

class DialoghiQt : public base::ServizioDialoghi {
public:
    explicit DialoghiQt(QWidget* genitore = nullptr) : genitore_(genitore) {}
    void imposta_genitore(QWidget* genitore) { genitore_ = genitore; }

    void messaggio(const QString& testo, const QString& titolo, base::IconaMessaggio icona) override;
    bool domanda_si_no(const QString& testo, const QString& titolo, base::IconaMessaggio icona) override;
    bool domanda_si_no_predefinito_no(const QString& testo, const QString& titolo, base::IconaMessaggio icona) override;
    std::optional<QString> chiedi_testo(const QString& richiesta, const QString& titolo, const QString& predefinito) override;

private:
    // A Yes/No box; `predefinito` is the QMessageBox button that Enter presses.
    bool domanda(const QString& testo, const QString& titolo, base::IconaMessaggio icona, int predefinito);
    QWidget* genitore_;
};

// The text as the box shows it: never read as markup; CR LF, LF CR, a lone CR and a lone LF
// each become one line break, since the messages carry all four and Qt breaks only on LF.
QString testo_da_mostrare(const QString& testo);

}  // namespace app
