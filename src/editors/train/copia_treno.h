// The train copy window (Form_copia_treno): a new train of the same line with a copy of every row of the chosen one.
#pragma once

#include "editors/frame/membri_finestra.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace editors {

struct Contesto;

class FinestraCopiaTreno : public QWidget, public MembriFinestra {
    Q_OBJECT
public:
    explicit FinestraCopiaTreno(Contesto& contesto, QWidget* genitore = nullptr);

    void Cmd_ok_Click();
    void menu_uscita_scelta_treno();
    // The chosen train's key ("-1" when none is chosen), the twin of the list.
    QString chiave_treno() const;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void carica_treni_da_copiare();
    void valida();
    void svuota();

    Contesto& contesto_;
    bool mostrata_ = false;
    bool validata_ = false;  // the present text of the list has been checked
    QComboBox* combotreno_ = nullptr;
    QLineEdit* n_treno_ = nullptr;
    QPushButton* cmd_ok_ = nullptr;
};

}  // namespace editors
