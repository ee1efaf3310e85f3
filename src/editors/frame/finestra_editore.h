// The one object-editor frame: position and view, grid, boxes, and the new/save/modify/delete/copy commands, configured by a descriptor.
#pragma once

#include "editors/frame/descrittore_editore.h"
#include "editors/frame/membri_finestra.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>

class QAction;
class QBoxLayout;
class QSpinBox;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace db {
class Riga;
}

namespace editors {

class Avviso;
class CaselleMostrate;
struct Contesto;
class ControlloValore;
class GuardiaUscita;
class Navigazione;
class FuocoTenuto;
class TestoTenuto;

class FinestraEditore : public QWidget, public MembriFinestra {
    Q_OBJECT
public:
    // Builds the window and runs its load step; the context must hold the registry.
    FinestraEditore(Contesto& contesto, DescrittoreEditore descrittore, QWidget* genitore = nullptr);
    ~FinestraEditore() override;

    // Members reached by name from outside.
    bool aggiornagriglia() override;
    bool posizione_Change() override;
    QLineEdit* posizione() override { return posizione_; }
    QPushButton* Nuovo() override { return pulsanti_[0]; }
    QPushButton* Salva() override { return pulsanti_[1]; }
    QPushButton* Modifica() override { return pulsanti_[2]; }
    QPushButton* Elimina() override { return pulsanti_[3]; }
    QPushButton* Copia() override { return pulsanti_[4]; }
    int codice_oggetto() const override { return descrittore_.codice; }

    // The commands (the buttons run them).
    void menu_nuovo();
    void menu_salva();
    void menu_modifica();
    void menu_elimina();
    void menu_copia();
    // The move add-on (Command3): the loaded object moved by the spinner's metres.
    void sposta_oggetto();
    // One tick of Timer1: the walk after a save, then both pictures.
    void Timer1_Timer();
    // The next tick has the preview prepare its scene afresh (after a change it draws from).
    void prepara_anteprima() { prepara_scena_ = true; }
    // The preview's drawing switches from the next tick on (a window with a second view draws more in it).
    void imposta_opzioni_anteprima(int opzioni) { descrittore_.anteprima.opzioni = opzioni; }

    // The leave checks of the boxes a store is about to read: every command that stores runs them first and does
    // not run when a box was refused. The control being edited (the focused one, and those left for the menu bar,
    // a popup or another window) is first left as Tab would leave it, so that every rule of its leaving runs.
    bool uscita_accettata();
    // Every command that stores: refused with one message while the window's objects belong to a train and none is
    // current (an object of train 0 is listed for no train), then the leave checks above.
    bool memorizzazione_ammessa();

    // The chosen mode (an index into the descriptor's modes), and its choice: by the author, with the mode's
    // defaults, or by the window (a loaded row, New), keeping what the boxes hold.
    std::size_t modo() const { return modo_; }
    void scegli_modo(std::size_t modo, bool dall_autore);

    // The object position of a view position text.
    int arrotonda_posizione_oggetto(QStringView testo) const;
    // The view whose object the boxes are to show: while a grid row past the line's end or before its start loads,
    // the view that row asks for, which the clamps keep off the view box; otherwise the view box's text.
    QString vista_oggetto() const;

    const QString& stato_maschera() const { return stato_maschera_; }
    const DescrittoreEditore& descrittore() const { return descrittore_; }
    Contesto& contesto() { return contesto_; }
    // A box by name: posizione_oggetto, id_oggetto, a value box or a box of a colour group.
    QLineEdit* casella(const QString& nome) const;
    QTableView* griglia() const { return griglia_; }
    QTimer* timer() const { return timer_; }
    QMenuBar* barra_menu() const { return barra_; }
    QAction* azione_menu(const QString& nome) const;
    // Where an editor's own controls go (a heading, a position display).
    QGridLayout* zona_propria() const { return zona_propria_; }
    // The layout of the window's body (its columns, under the menu bar): where an editor finds the frame's
    // controls to place its own beside them.
    QBoxLayout* corpo() const { return corpo_; }
    // Under the body's columns, across the window, inside what scrolls: where a panel as wide as the window goes.
    QBoxLayout* sotto_il_corpo() const { return sotto_il_corpo_; }
    const QImage& immagine_anteprima() const { return anteprima_; }
    const QImage& immagine_planimetria() const { return planimetria_; }

    // For the hooks' own queries: "SELECT colonne FROM table WHERE owner-and-code" followed by `altro`,
    // and the values that condition binds.
    QString seleziona(const QString& colonne, const QString& altro) const;
    std::vector<QVariant> parametri_proprietario() const;
    // The texts of the boxes as the checks read them.
    ValoriCampi valori() const;
    // The shown row as this window last read or wrote it, by the descriptor's table and key; none when the boxes
    // show no stored row. A window that writes its rows through its own hooks passes it to riga_come_letta
    // inside its change's transaction, as the frame does for its own rows.
    const std::optional<db::Riga>& riga_letta() const { return riga_letta_; }
    // The object position box read as every typed position is, whatever put its text there: the refusal line, or
    // empty when it stands, its digits then written back ("1.500" becomes "1500").
    QString riga_posizione_digitata();
    // The frame's rules of its boxes for a window that writes its own rows, before it stores them: the position
    // box as above (not for a copy, which takes its place from the answer), a whole-number box by the same rule (a
    // text that is no number refused, an empty box left to the window), a text box without control characters.
    // False, after the refusal's message with one line a box and the focus on the first, when one is refused.
    bool caselle_accettate(bool con_posizione);
    // A whole-number box an editor builds outside its field table: the frame's checks read it as they read its own
    // whole-number boxes, by the one rule whatever put the text there, naming it by `nome` on its refusal line. An
    // empty box is the window's own to fill; a disabled one holds only what the window put there. `riga_oltre`, when
    // set, gives the line that refuses a number beyond the 32-bit range in the box's own bounds, which the window's
    // later checks would tell for a number within it.
    void aggiungi_casella_intera(QLineEdit& box, QString nome, std::function<QString()> riga_oltre = {});
    // The boxes in two columns, the first half at the left, or in one: for an editor's own layouts that put the
    // boxes where their column is narrow and short.
    void campi_in_colonne(bool due);
    // A view of the window's own that a step, Enter in the view box or a command has just left for another (a
    // second view gone with the reload): `detto` names what is shown now. It is told after what that step tells, in
    // the same message, for a second message would cut the first short; on its own, as the view box's message, where
    // the step tells nothing (a digit typed into the box).
    void di_cambio_di_vista(const QString& detto);

protected:
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void costruisci();
    void segui_lasciati_senza_regole();
    void tieni_posto_ai_controlli();
    // The boxes in the left half, the views and the commands in the right half.
    void disponi_campi_a_sinistra(QGridLayout& campi, QGridLayout& comandi);
    // The Tab order the design gives, else that of the layout as it stands; with the boxes at the left, half by half.
    void ordina_tab();
    void ordina_tab_in_lettura();
    // The widest of the window's layouts that fits across its screen (DisposizioniProprie), once the boxes show.
    void scegli_disposizione();
    void griglia_sotto_i_comandi(bool sotto);
    // Where the window is too tall for its room: the frame's own wider layouts, tried one at a time.
    void allarga_dove_manca_altezza();
    // Where the room is too short for the frame's own layout, the boxes and what stands under them go into a scroll
    // area of their own, the one region that scrolls: the views, the position and the steps stay in sight.
    void campi_in_regione_propria();
    enum class PostoAiuto : std::uint8_t { sotto_i_campi, sotto_le_immagini, colonna_propria };
    void metti_aiuto(PostoAiuto posto);
    void zona_accanto_alle_immagini(bool accanto);
    void apri();
    void imposta_etichette();
    void nomina_senza_didascalia();
    void suggerisci(std::size_t campo, const QString& suggerimento);  // the field's hint as its tooltip
    void carica_oggetto();
    void pulisci_campi();
    void mostra_campi(bool visibili);
    void aggiorna_pulsanti();
    void passo(int metri);
    // The view box's value as a step or Enter in it tells it: "Posizione 1050", and that an object stands there.
    QString detto_della_vista() const;
    // `detto` followed by the change of view left to tell, which is then told.
    QString con_cambio_di_vista(const QString& detto);
    void scegli_riga(int riga);
    // The grid's current and selected row is the row the boxes show, or none when they show none: an arrow key
    // moves from there.
    void griglia_sulla_riga_mostrata();
    // `verbo` and the grid's row of the object `id` as it reads, told as what a command stored; empty when the grid
    // has no such row.
    QString riga_memorizzata(const QString& verbo, const QString& id) const;
    // Runs a command that stores or deletes; what it stored is told once, as its last news (after the walk it starts).
    void comando_che_memorizza(void (FinestraEditore::*comando)());
    // The boxes a save may store, as they stand.
    std::unique_ptr<CaselleMostrate> caselle_mostrate() const;
    // `detto` with the boxes that no longer hold what they held `prima` of the save, where they show the object `id`.
    QString con_le_cambiate(const QString& detto, const QString& id, const CaselleMostrate* prima) const;
    // The view walks toward a target the timer's next ticks reach.
    bool cammino_in_corso() const;
    // The first control of the boxes shown that takes the focus (a group's first part); null when none shows.
    QWidget* primo_campo() const;
    // The control the descriptor names for New and Enter to give the focus to: a frame's chosen option.
    QWidget* fuoco_proprio() const;
    // The controls of the order the descriptor gives, found by name; and the one the window opens with.
    std::vector<QWidget*> ordine_dato() const;
    QWidget* fuoco_d_apertura() const;
    void disegna(bool prepara_scena);
    bool valida(OperazioneRiga operazione);
    void controlla_posizione(double posizione, OperazioneRiga operazione);
    // Runs `scrivi` and the companion rows in one transaction; false, with the message, when either fails.
    bool in_transazione(EventoRiga evento, const std::function<base::Esito(EventoRiga&)>& scrivi);
    std::optional<std::int64_t> inserisci_riga(double posizione, OperazioneRiga operazione);  // the new key
    base::Esito scrivi_riga_nuova(double posizione, std::int64_t& id);  // the INSERT of the boxes' row, inside a transaction
    std::optional<std::int64_t> sposta_riga(double posizione, double precedente);  // the moved object's new key
    bool aggiorna_riga(double posizione, double precedente, OperazioneRiga operazione);
    // Inside a change's transaction: the loaded row is still stored as it was read (refused otherwise).
    base::Esito riga_ancora_letta(std::int64_t id);
    // The row of the key box as it is stored now, for the next change to compare with.
    void ricorda_riga();
    void costruisci_spostamento(QBoxLayout& colonna);
    QWidget* costruisci_modi();
    bool mostrato_nel_modo(std::size_t campo) const;
    QString nome_campo(std::size_t campo) const;  // how a refusal names a field
    void campi_della_riga(double posizione, QStringList& colonne, std::vector<QVariant>& valori) const;
    bool esporta();  // whether the change stands
    bool esporta_copia();  // the export that ends every copy whose answer was a number, refused or not; whether it stands
    void imposta_obiettivo(double posizione);  // the walk to the object stored at `posizione`
    // The rows of an editor with rules of its own: the change after a hook wrote it.
    void dopo_scrittura_propria(const EsitoRiga& esito, bool leggi_id);
    void salva_propria(OperazioneRiga operazione);  // save or modify through the hooks
    QString condizione_proprietario() const;
    QVariant id_proprietario() const;
    QVariant valore_codice() const;
    bool posizione_ammessa(double posizione);  // false, with the message, off the line or beyond what the readers hold
    QString nome_posizione() const;      // the position box as a refusal line names it: its caption
    // The frame's refusal of a box's text; empty when it stands. rifiutata: the window's own checks have refused the
    // box, and a comma in it is not named twice (the line boards say "non si possono utilizzare virgole ...").
    QString riga_casella(std::size_t campo, bool rifiutata = false) const;
    // The refusal of a number box's value outside its bounds (those of the field, within the 32-bit range), naming
    // it by `riga_propria` when the window's own checks have a line for the box; empty when it stands.
    QString riga_limiti(std::size_t campo, const QString& riga_propria = {}) const;
    // The same for a box added by aggiungi_casella_intera, its digits written back ("1.500" becomes "1500").
    QString riga_casella_intera(std::size_t casella);
    QString riga_fuori_griglia() const;  // the refusal of a typed position off the 50 m grid; empty when it stands
    bool mostra_errore_archivio(const QString& messaggio);
    // The failure of a read that only shows what is stored. A file already known damaged or
    // replaced (prima: why it refused changes before the read) is not told again at every view:
    // it was told when found, and every change is refused with the same words.
    void mostra_errore_lettura(const QString& messaggio, db::MotivoRifiuto prima);

    Contesto& contesto_;
    Navigazione& navigazione_;
    DescrittoreEditore descrittore_;

    QString stato_maschera_ = QStringLiteral("inizio");
    QString errori_;
    bool posizione_rifiutata_ = false;
    QString posizione_caricata_;
    std::optional<db::Riga> riga_letta_;  // the shown row as read or last written by this window
    double posizione_copia_ = 0;
    bool mostrata_ = false;
    bool obiettivo_proprio_ = false;  // the walk's target is the one this window set
    std::unique_ptr<TestoTenuto> cammino_tenuto_;  // the boxes that follow the view, while it walks
    std::unique_ptr<FuocoTenuto> fuoco_cammino_;   // the focus the walk after a save moves, told where it ends
    QString id_cammino_;                           // the key of the object that walk goes to
    QString verbo_cammino_;                        // how what the command stored there is told
    std::unique_ptr<CaselleMostrate> caselle_cammino_;  // the boxes as the author left them before that command
    // Set by a command that stored or deleted: the key of the row stored and how it is told ("Salvato nella ",
    // "Copiato nella ", "Spostato nella "), or what the deletion tells.
    struct Memorizzato {
        QString id;
        QString eliminato;  // empty for a row stored
        QString verbo = QStringLiteral("Salvato nella ");
    };
    std::optional<Memorizzato> memorizzato_;
    bool prepara_scena_ = false;      // the next tick prepares the preview afresh

    QMenuBar* barra_ = nullptr;
    std::unordered_map<QString, QAction*> azioni_;
    QLineEdit* posizione_ = nullptr;
    QPushButton* indietro_ = nullptr;   // Indietro: -50
    QPushButton* command1_ = nullptr;   // -1
    QPushButton* command2_ = nullptr;   // +1
    QPushButton* avanti_ = nullptr;     // Avanti: +50
    std::vector<std::unique_ptr<Avviso>> avvisi_passo_;  // each step button's message of the view box's new value
    std::unique_ptr<Avviso> avviso_vista_;  // the view box's own, as Enter in it moves the view
    std::unique_ptr<Avviso> avviso_nuovo_;  // Nuovo's, of the boxes it shows where the focus stays
    QString cambio_di_vista_;  // what di_cambio_di_vista left to tell
    QLabel* titolo_ = nullptr;  // the heading, when the editor has one
    QLabel* lab_posizione_ = nullptr;
    QLabel* lab_zoom_ = nullptr;
    QLabel* lab_orientamento_ = nullptr;
    QLabel* picture1_ = nullptr;
    QLabel* picture2_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;    // orientation
    QScrollBar* hscroll4_ = nullptr;    // zoom
    QTimer* timer_ = nullptr;
    QTableView* griglia_ = nullptr;
    bool riempie_griglia_ = false;  // the refill's own changes of the current row load nothing
    bool fuoco_senza_riga_ = false;  // the grid has just got the focus with no row highlighted
    bool riga_dal_fuoco_ = false;    // its current row is the one the view marked by itself on getting the focus
    int riga_scelta_ = -1;           // the grid row the author chose, while its object loads
    QString vista_della_riga_;       // the view that row asks for, while it loads, where the clamps moved the view box
    QStandardItemModel* modello_ = nullptr;
    QLineEdit* id_oggetto_ = nullptr;
    QLineEdit* posizione_oggetto_ = nullptr;
    QLabel* lab_posizione_oggetto_ = nullptr;
    std::vector<std::unique_ptr<ControlloValore>> controlli_;  // the fields' controls, in the descriptor's order
    struct CasellaIntera {
        QLineEdit* box;
        QString nome;
        std::function<QString()> riga_oltre;
    };
    std::vector<CasellaIntera> caselle_intere_;  // the editor's own whole-number boxes, in the order they read
    QLabel* treno_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label7_ = nullptr;  // the note, when the editor has one
    QPushButton* pulsanti_[5] = {};      // Nuovo, Salva, Modifica, Elimina, Copia
    QGridLayout* zona_propria_ = nullptr;
    QScrollArea* area_ = nullptr;  // holds the body
    QBoxLayout* corpo_ = nullptr;
    QBoxLayout* sotto_il_corpo_ = nullptr;
    std::vector<QLabel*> intestazioni_campi_;  // headings over the columns of boxes, shown with them
    QWidget* frame1_ = nullptr;          // the move group, when the window has one
    QSpinBox* updown1_ = nullptr;
    GuardiaUscita* guardia_ = nullptr;
    // The controls the focus left for the menu bar, a popup or another window, which ran no leaving rule: the next
    // store leaves them first.
    std::vector<QPointer<QWidget>> lasciati_senza_regole_;
    QMetaObject::Connection segue_lasciati_;
    QWidget* frame_modi_ = nullptr;      // the mode buttons, when the editor has modes
    std::size_t modo_ = 0;
    QBoxLayout* griglia_e_comandi_ = nullptr;
    QGridLayout* campi_ = nullptr;     // the boxes' grid
    int prima_riga_campi_ = 0;         // its row of the first box
    std::array<QGridLayout*, 2> colonne_campi_{};  // in two columns: the boxes of each, inside that grid
    QGridLayout* sinistra_ = nullptr;  // the pictures' column, where the editor's own zone stands under them  // with the boxes at the left: the grid beside the commands, or under them
    bool disposizione_scelta_ = false;  // once, as the window first shows
    bool campi_mostrati_ = false;   // the leave checks, when the editor has any
    QImage anteprima_;
    QImage planimetria_;
};

// Registers one frame window per descriptor, each under its object code.
void registra_descrittori(std::initializer_list<DescrittoreEditore (*)()> descrittori);

}  // namespace editors
