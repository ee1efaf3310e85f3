// The train window (Form_treno_modificato): the train grid, the train's line and traction unit, and up to four towed rows.
#pragma once

#include "editors/frame/finestra_dati.h"
#include "editors/train/treno_dati.h"

#include <QWidget>
#include <array>
#include <unordered_map>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace editors {

struct Contesto;

class FinestraTreno : public FinestraDati {
    Q_OBJECT
public:
    // Builds the window and runs its load step: a new train when nuovo_treno is set, else the general data.
    explicit FinestraTreno(Contesto& contesto, QWidget* genitore = nullptr);

    bool aggiornagriglia() override;

    // The procedures the buttons run.
    void menu_salva();
    void menu_modifica() override;
    void menu_elimina_treno();
    void menu_elimina_riga(int riga);  // 1 to 4
    void dichiara_rotabile_utente();   // Command_11

    // The boxes as the checks and the writes read them.
    CaselleTreno caselle() const;
    QTableView* griglia() const { return griglia_; }
    bool dati_treno_modificati() const { return dati_treno_modificati_; }
    // The chosen keys that the hidden twin combos held ("-1" none, "100" user-defined).
    QString chiave_linea() const { return chiave_linea_; }
    QString chiave_mezzo() const { return chiave_mezzo_; }
    QString chiave_tipo(int riga) const { return righe_.at(riga - 1).chiave; }

protected:
    void showEvent(QShowEvent* evento) override;
    bool da_salvare() const override;
    DomandaSalvataggio domanda_salvataggio() const override;

private:
    struct Riga {
        QComboBox* tipo = nullptr;       // Combo2 .. Combo5
        QLineEdit* nome = nullptr;       // Text101 .. Text104
        QLineEdit* id_riga = nullptr;    // var_id_riga_N
        std::array<QLineEdit*, 10> caselle{};  // Numero .. Dischi o Ceppi
        QPushButton* elimina = nullptr;  // Cmd_elimina_riga_N
        QAction* voce_elimina = nullptr; // menu_elimina_riga_N
        QString chiave = QStringLiteral("-1");  // the twin key: "-1" none, "100" user-defined
    };

    void costruisci();
    void costruisci_barra();
    void carica_linee();
    void carica_mezzi_trazione();
    void carica_mezzi_rimorchiati_riga(int indice, const QString& mezzo);
    void pulisci_campi_treno();
    void nascondi_campi_treno();
    void imposta_campi_composizione();
    void mostra_riga_composizione(int indice);
    void abilita_righe_composizione();
    void menu_nuovo();
    void seleziona_riga(int riga);
    // The grid's current and selected row made the train's, as a refresh leaves it, without loading it again.
    void griglia_sul_treno(std::int64_t idtreno);
    void carica_dati_treno(std::int64_t idtreno);
    void disponi_per_classe();
    void ricarica_treno(std::int64_t idtreno);
    void imposta_stato_corrente(std::int64_t idtreno);
    void dopo_treno_annullato();
    void scegli_mezzo(int indice);
    void scegli_tipo(int indice);
    void dopo_cambio_tipo(int indice);
    void ricostruisci_riga_1();
    void imposta_utente(int indice, const QString& nome);
    void aggiorna_stato_treno();
    bool controlla(CaselleTreno& c);
    // Refuses, telling why, a number whose files would be too long or be another scenario's.
    bool file_accettati(std::int64_t idtreno, std::int64_t idlinea, const QString& numero);
    void scrivi_caselle(const CaselleTreno& c);
    void errore_archivio(const QString& messaggio);

    bool mostrata_ = false;
    bool dati_treno_modificati_ = false;
    bool riempimento_ = false;  // the grid is being refilled: no row selection
    bool caricamento_ = false;  // boxes filled by the program: no layout per change
    QTableView* griglia_ = nullptr;
    QStandardItemModel* modello_ = nullptr;
    QLineEdit* treno_ = nullptr;
    QLineEdit* var_id_treno_ = nullptr;
    QComboBox* combolinea_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QString chiave_linea_ = QStringLiteral("-1");
    QString chiave_mezzo_ = QStringLiteral("-1");
    QLabel* lab_treno_ = nullptr;
    QLabel* lab_linea_ = nullptr;
    QLabel* lab0_ = nullptr;
    std::array<QLabel*, 11> etichette_{};  // Lab1 .. Lab11
    QPushButton* command_11_ = nullptr;
    std::array<Riga, righe_composizione> righe_;
    QPushButton* command1_ = nullptr;  // Salva
    QPushButton* command2_ = nullptr;  // Modifica
    QPushButton* command3_ = nullptr;  // Elimina
    QPushButton* command4_ = nullptr;  // Uscita
};

}  // namespace editors
