// The train chooser and the line chooser: one window driven by the differences of the two.
#pragma once

#include "db/archivio.h"
#include "editors/frame/membri_finestra.h"

#include <QString>
#include <QWidget>
#include <optional>

class QComboBox;
class QPushButton;

namespace editors {

struct Contesto;

// What the two choosers choose.
enum class Scelta : std::uint8_t {
    treno,  // Form_scelta_treno: a train, with its line
    linea,  // Form_scelta_linea: a line
};

class FinestraScelta : public QWidget, public MembriFinestra {
    Q_OBJECT
public:
    FinestraScelta(Contesto& contesto, Scelta scelta, QWidget* genitore = nullptr);

    // "OK" and "Uscita".
    void Cmd_ok_Click();
    void menu_uscita_Click();
    // The check of the typed or picked entry (run when the focus leaves the list box).
    void valida();

    QComboBox* elenco() const { return elenco_; }
    QComboBox* codici() const { return codici_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;  // Enter: OK; Escape: as "Uscita"

private:
    void carica_elenco();
    QString etichetta(const db::Riga& riga) const;
    void scrivi_stato(const db::Riga& riga);

    Contesto& contesto_;
    Scelta scelta_;
    QComboBox* elenco_ = nullptr;   // Combotreno / Combolinea
    QComboBox* codici_ = nullptr;   // Combocodicetreno / Combocodicelinea, never shown
    QPushButton* ok_ = nullptr;
    bool validata_ = false;         // the present text has been checked
    std::optional<db::Riga> scelta_valida_;  // the row the check found; written to the working state only on OK
    std::optional<db::Riga> ultima_valida_;  // the last row a check found, kept when a later check fails
};

}  // namespace editors
