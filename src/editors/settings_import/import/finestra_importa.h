// The import window (Form_importa): the choice of a version-2 train file with its line file beside it, and the button that imports them.
#pragma once

#include "editors/frame/membri_finestra.h"
#include "editors/settings_import/import/stato_importazione.h"

#include <QWidget>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace editors {

struct Contesto;

namespace importazione {

class FinestraImporta : public QWidget, public MembriFinestra {
    Q_OBJECT
public:
    explicit FinestraImporta(Contesto& contesto, QWidget* genitore = nullptr);
    ~FinestraImporta() override;

    // "Trova Treno", from the menu or the button: the dialog, then the checks of the choice.
    void menuapri_treno_Click();
    // "Importa": the whole import; afterwards no train is current.
    void Command1_Click();
    void menuuscita_Click();

private:
    void aggiorna_pulsanti();
    void fine_importazione();

    Contesto& contesto_;
    std::optional<SceltaV2> scelta_;  // the files chosen; none while waiting for files
    QAction* menuapri_treno_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* varsorgente_ = nullptr;
    QLineEdit* varsorgente_treno_ = nullptr;
};

}  // namespace importazione
}  // namespace editors
