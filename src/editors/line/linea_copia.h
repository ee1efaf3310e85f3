// The line copy window (Form_copia_linea): a new line made of an existing one with its line objects, kilometre rows and track plan.
#pragma once

#include "editors/frame/membri_finestra.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace editors {

struct Contesto;

class FinestraCopiaLinea : public QWidget, public MembriFinestra {
    Q_OBJECT
public:
    explicit FinestraCopiaLinea(Contesto& contesto, QWidget* genitore = nullptr);

    // "Crea copia linea" and "Uscita".
    void Cmd_ok_Click();
    void menu_uscita_Click();
    // The check of the typed or picked line (run when the focus leaves the list).
    void valida();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void carica_linee_da_copiare();
    void svuota();

    Contesto& contesto_;
    QComboBox* combolinea_ = nullptr;
    QComboBox* combocodicelinea_ = nullptr;  // never shown: the lines' ids, parallel to the list
    QLineEdit* var_da_ = nullptr;
    QLineEdit* var_a_ = nullptr;
    QLineEdit* new_idlinea_ = nullptr;    // hidden
    QLineEdit* var_lunghezza_ = nullptr;  // hidden: the chosen line's length
    QPushButton* ok_ = nullptr;
    bool validata_ = false;  // the present text of the list has been checked
};

}  // namespace editors
