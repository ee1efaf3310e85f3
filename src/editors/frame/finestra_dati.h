// The way out of a window that keeps unsaved data of its own (line, train, settings): the question about the
// changes, the close through the window registry, and no line and no train current afterwards.
#pragma once

#include "db/archivio.h"
#include "editors/frame/membri_finestra.h"

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <unordered_map>

class QAction;
class QCloseEvent;
class QMenuBar;
class QStandardItemModel;

namespace editors {

struct Contesto;

class FinestraDati : public QWidget, public MembriFinestra {
    Q_OBJECT
public:
    // Only "Uscita" asks about unsaved changes; every other entry of the bar drops them.
    bool gestisci_voce(QStringView nome) override;

    // "Uscita": the question when something is unsaved, then the close.
    void menu_uscita();
    // The save that "Sì" to the question runs.
    virtual void menu_modifica() = 0;

    // An entry of the window's bar by name; null when the bar has none.
    QAction* azione_menu(const QString& nome) const;

protected:
    struct DomandaSalvataggio {
        QString testo;
        QString titolo;
    };

    FinestraDati(Contesto& contesto, QWidget* genitore);

    // When the row shown holds changes not saved: asks whether to save them, and saves on "Sì".
    void chiedi_salvataggio();
    // Whether the save runs from that question: the window then shows another row or closes, and a save refused
    // leaves no boxes to correct.
    bool dalla_domanda() const { return dalla_domanda_; }
    virtual bool da_salvare() const = 0;
    virtual DomandaSalvataggio domanda_salvataggio() const = 0;

    // Every way out leaves no line and no train current: the editors reached from here go through a chooser.
    void closeEvent(QCloseEvent* evento) override;

    // The menus of the registry on the window's bar, each entry closing the window first; a window shown alone,
    // without a registry, has a bar without entries.
    void installa_barra(QMenuBar& barra);
    // One grid row a database row: the named columns as text, in their order.
    static void aggiungi_righe(QStandardItemModel& modello, const db::Righe& righe, std::initializer_list<const char16_t*> campi);

    Contesto& contesto_;
    std::unordered_map<QString, QAction*> azioni_;

private:
    bool dalla_domanda_ = false;
};

}  // namespace editors
