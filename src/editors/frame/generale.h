// Small helpers of the editor windows: placing a window, the button states, the digits-only key filter.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QComboBox;
class QEvent;
class QMenuBar;
class QWidget;

namespace editors {

class AzioniPrincipali;

// Places the window (or the sub-window holding it) a little above the centre of
// the space it opens in, never closer than a few pixels to the top edge.
void centra_form(QWidget& finestra);

// Shows the buttons Nuovo, Salva, Modifica, Elimina and Copia of the window for the
// state "inizio", "salva" or "modifica"; any other text (case counts) changes nothing.
void imposta_pulsanti(QWidget& finestra, const QString& stato);

// The bar of the small utility windows: "Uscita" (named `nome_uscita`, running `uscita`)
// and the menu "?" with "Istruzioni" and "Informazioni".
void barra_uscita_e_aiuto(QMenuBar& barra, AzioniPrincipali& azioni, const QString& nome_uscita, std::function<void()> uscita);

// True when `evento` on `oggetto` is the focus leaving the editable list `elenco` (or its
// text box) for another control of `finestra`: the moment a chooser checks the choice.
bool fuoco_lascia_elenco(const QWidget& finestra, const QComboBox& elenco, const QObject* oggetto, const QEvent* evento);

// The key filter of a number box: only the digits and Backspace reach it; keys that
// type nothing (arrows, Delete) pass, pasted text is not filtered.
class FiltroSoloCifre : public QObject {
public:
    using QObject::QObject;
    // Installs one filter (a child of `casella`) on the box.
    static void installa(QWidget& casella);
protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
};

}  // namespace editors
