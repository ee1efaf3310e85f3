// The moves between windows: the registry of window factories, the open windows in load order and the three switching rules.
#pragma once

#include "base/interfacce.h"
#include "editors/frame/voci_menu.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QMainWindow;
class QMenuBar;
class QWidget;

namespace editors {

struct Contesto;

// Builds a window; the window runs its own load step before the factory returns.
using FabbricaFinestra = std::function<QWidget*(Contesto&)>;

// Window factories by window name, registered once by each editor library (they hold
// code only, no state). An editor registers under its object code's window name.
void registra_finestra(const QString& nome_finestra, FabbricaFinestra fabbrica);
void registra_editor(int codice, FabbricaFinestra fabbrica);
bool finestra_registrata(const QString& nome_finestra);
// Every registered window name, sorted (the checks that go through all of them).
QStringList finestre_registrate();

// The message shown for a window that no library has registered yet.
inline constexpr const char* testo_editor_non_disponibile = "Editor non ancora disponibile.";

// One per program. Keeps every open window (at most one per name) in load order,
// hosts new ones in the main window's area and switches between them.
class Navigazione : public QObject, public base::AggiornamentoFinestre {
    Q_OBJECT
public:
    // `principale` may be null (tests that show windows alone): its bar is then not touched.
    Navigazione(Contesto& contesto, QMainWindow* principale, QObject* genitore = nullptr);
    ~Navigazione() override;

    // Shows the named window: brings it forward when open, else builds it from its
    // factory. Null when no factory exists (the author is told so).
    QWidget* mostra(const QString& nome_finestra);
    // Closes an open window now (its own close step runs inside this call).
    void chiudi(QWidget& finestra);

    QWidget* aperta(const QString& nome_finestra) const;
    std::vector<QWidget*> finestre_aperte() const;  // load order
    QString nome_di(const QWidget& finestra) const;

    // The main window's rule: with the needed id at 0, store the code and open the chooser; else the editor.
    void apri_editor_con_verifica(int codice);
    // The editors' rule: carry the position box's text, close `da`, open the target.
    void passa_a_editor(QWidget& da, const QString& destinazione);
    // The checking rule: close `da`, then test as the main window does.
    void passa_a_editor_con_verifica(QWidget& da, int codice);
    // Opens the editor of the pending code (after a chooser); codes outside the menus open nothing.
    void apri_editor_oggetto();

    // Runs one entry of a bar under a rule; `finestra` is the window that holds the bar (null: the main window).
    void esegui_voce(const VoceMenu& voce, RegolaMenu regola, QWidget* finestra);
    // Builds a child window's bar: the editors' tree under the given rule.
    std::unordered_map<QString, QAction*> installa_barra(QMenuBar& barra, QWidget& finestra, RegolaMenu regola,
                                                          const OpzioniBarra& opzioni = {});

    // Every open window, in load order: grid, then position handler.
    void aggiorna_finestre_aperte() override;
    // The preview's write of the position box of every open window.
    void scrivi_posizione_finestre(const QString& testo) override;

    // Values shared by every editor window.
    int posizione_obiettivo_anteprima = 0;  // metres; 0 = no target for the walk
    QString prefisso_linea;                 // rebuilt by each editor window when it loads

    Contesto& contesto() { return contesto_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct Aperta {
        QString nome;
        QPointer<QWidget> finestra;
        QPointer<QWidget> ospite;  // the sub-window holding it, or the window itself
    };
    void togli(QObject* ospite);
    // After a window is gone, the focus is on a control that is there and shown, and a screen reader hears which.
    void fuoco_dopo_la_chiusura();
    QWidget* primo_controllo_fuori_dall_area() const;
    void aggiorna_barra_principale();
    void imposta_flag(FlagVoce flag);
    QString finestra_del_codice(int codice) const;

    Contesto& contesto_;
    QPointer<QMainWindow> principale_;
    std::vector<Aperta> aperte_;
};

}  // namespace editors
