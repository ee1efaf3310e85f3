// The line catalogue window (Form_linea): create, change and delete the lines of the table Linea.
#pragma once

#include "editors/frame/finestra_dati.h"

#include <QWidget>
#include <unordered_map>

class QAction;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace editors {

struct Contesto;

class FinestraLinea : public FinestraDati {
    Q_OBJECT
public:
    // Builds the window and runs its load step (new-line mode when nuova_linea is set).
    explicit FinestraLinea(Contesto& contesto, QWidget* genitore = nullptr);

    bool aggiornagriglia() override;

    // The commands the buttons run.
    void menu_salva();
    void menu_modifica() override;
    void menu_elimina();

    QTableView* griglia() const { return griglia_; }
    bool dati_modificati() const { return dati_modificati_; }

protected:
    bool da_salvare() const override;
    DomandaSalvataggio domanda_salvataggio() const override;

private:
    void menu_nuovo();
    void mostra_riga();
    // The row display for the grid's current row, unless the boxes show its line already.
    void mostra_riga_se_nuova();
    bool valida(int& lunghezza);
    // Refuses, telling why, ends whose files would be too long or be another scenario's.
    bool file_accettati(std::int64_t idlinea, const QString& da, const QString& a);
    void svuota_caselle();
    void torna_alla_prima();
    // The grid's current row on the line `idlinea`, only marked: the boxes stay as they are.
    void griglia_sulla_linea(std::int64_t idlinea);
    // The end of a modify or a delete: the new-line buttons, empty boxes, the grid again and its first line shown.
    void riparti(bool svuota_id);

    bool dati_modificati_ = false;
    bool riempimento_ = false;  // the grid is being refilled: no row display
    QLineEdit* linea_da_ = nullptr;
    QLineEdit* linea_a_ = nullptr;
    QLineEdit* lunghezza_ = nullptr;
    QLineEdit* id_linea_ = nullptr;  // hidden: idlinea of the line shown
    QTableView* griglia_ = nullptr;
    QStandardItemModel* modello_ = nullptr;
    QPushButton* salva_ = nullptr;     // Command1
    QPushButton* modifica_ = nullptr;  // Command2
    QPushButton* elimina_ = nullptr;   // Command3
    QPushButton* uscita_ = nullptr;    // Command4
};

}  // namespace editors
