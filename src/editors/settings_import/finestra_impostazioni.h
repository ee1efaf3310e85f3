// The train settings window (Form_impostazioni): every train in a grid, the hundred settings of the selected one,
// the two presets, the follow-on scenario and the save with its question about unsaved changes.
#pragma once

#include "editors/frame/finestra_dati.h"
#include "editors/frame/griglia.h"
#include "editors/settings_import/modello/impostazioni_treno.h"

#include <QWidget>
#include <array>
#include <optional>
#include <unordered_map>

class QAction;
class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStandardItemModel;
class QTableView;

namespace editors {

struct Contesto;

class FinestraImpostazioni : public FinestraDati {
    Q_OBJECT
public:
    // Builds the window and runs its load step: the grid, the labels and the first train of the grid.
    explicit FinestraImpostazioni(Contesto& contesto, QWidget* genitore = nullptr);

    bool aggiornagriglia() override;

    // The procedures of the buttons.
    void menu_modifica() override; // Command2: normalise, check, save, export
    void preimposta(int indice);   // Command_11(indice)
    void trova_scenario();         // Command_44

    QTableView* griglia() const { return griglia_; }
    QLineEdit* casella(int k) const { return caselle_.at(static_cast<std::size_t>(k)); }
    QLabel* etichetta(int k) const { return etichette_.at(static_cast<std::size_t>(k)); }
    bool modificato() const { return modificato_; }

protected:
    void showEvent(QShowEvent* evento) override;
    bool da_salvare() const override { return modificato_; }
    DomandaSalvataggio domanda_salvataggio() const override;

private:
    void costruisci();
    QWidget* costruisci_seguito();  // the follow-on scenario, and the hidden id_treno
    QLayout* costruisci_comandi();  // the presets, Modifica and Uscita
    // What a screen reader says for box k: its caption, with its place among the boxes that share it.
    static QString nome_casella(int k);
    void costruisci_barra();
    // The shown boxes in `colonne` columns of label and box, box k above box k+1 and before it in its column.
    void disponi_caselle(int colonne);
    // At the first show: as many columns as it takes for every box to stand in the room without scrolling, the
    // window as big as they need, at most the room; where even the most columns do not fit, the boxes alone scroll.
    void dimensiona();
    int larghezza_griglia() const;  // the width that shows every column of the grid whole
    void etichette_impostazioni();
    void seleziona_treno(std::int64_t idtreno);
    void pulisci_impostazioni();
    void carica_impostazioni(std::int64_t idtreno);
    void ricorda_riga(std::int64_t idtreno);  // the row as stored now, for the next save to compare with
    void mostra_impostazioni(bool visibili);  // boxes and labels by their layout, and the presets; or none of them
    void id_treno_cambiato();
    CaselleImpostazioni testi_caselle() const;
    void errore_archivio(const QString& messaggio);

    bool modificato_ = false;
    std::optional<db::Riga> riga_letta_;  // the train's row as the boxes were filled from it
    bool riempimento_ = false;  // the grid is being refilled: no selection runs
    std::int64_t selezionato_ = 0;  // the train of the grid's selected row
    bool dimensionata_ = false;
    QScrollArea* area_ = nullptr;  // the boxes' region
    QGridLayout* caselle_disposte_ = nullptr;
    QBoxLayout* cima_ = nullptr;   // the grid, the follow-on scenario and the commands
    QWidget* frame1_ = nullptr;    // the follow-on scenario
    Griglia* griglia_ = nullptr;
    QStandardItemModel* modello_ = nullptr;
    std::array<QLineEdit*, numero_impostazioni> caselle_{};
    std::array<QLabel*, numero_impostazioni> etichette_{};
    std::array<bool, numero_impostazioni> visibili_{};  // the layout's visibility of each box
    QLineEdit* id_treno_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QLineEdit* scenario_ = nullptr;
    std::array<QPushButton*, 2> preimpostazioni_{};  // Command_11(0), Command_11(1)
    QPushButton* command2_ = nullptr;  // Modifica
};

}  // namespace editors
