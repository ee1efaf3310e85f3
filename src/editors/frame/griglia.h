// The grid of every editor window: a table view that tells a screen reader of its cells only while it has the focus,
// reads a row as it shows, and takes Enter on its marked row as the choice of that row.
#pragma once

#include "editors/frame/avviso_accessibile.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QTableView>

#include <functional>
#include <memory>

namespace editors {

class Griglia : public QTableView {
public:
    using QTableView::QTableView;

    // A screen reader that reads a row reads its cells as the author sees them: no row number first on braille, the
    // row header being hidden. Rows the model gets later are read so too.
    void setModel(QAbstractItemModel* modello) override;

    // A window whose boxes show the row the author selects: Enter on the marked row loads it through `carica`, which
    // tells whether the boxes then hold a stored row, and the focus goes to `casella`, the first of them, where the
    // author goes on and a screen reader says what was loaded, the load and the move told as one; left on the row,
    // whose reading does not change, it said nothing. Where the row holds nothing the boxes show (they are hidden),
    // the focus stays on the row and `se_vuota`, when given, is told: the author hears why Enter went nowhere.
    void invio_carica(QWidget& casella, std::function<bool()> carica, QString se_vuota = {});
    // A window that loads the row the author selects: Space on the row the arrows left current, not yet selected,
    // selects it as a click does and the window loads it; the focus stays on the row, whose reading does not change,
    // and what `detto` then gives (the row loaded, by what the boxes now show) is told as the row's message.
    void spazio_dice(std::function<QString()> detto);

protected:
    // Qt's table view announces its current cell as focused whatever holds the focus: after Salva, the grid's new
    // row would be said after Modifica, which has the focus. Without the focus, only the view's own bookkeeping runs.
    void currentChanged(const QModelIndex& attuale, const QModelIndex& precedente) override
    {
        if (hasFocus())
            QTableView::currentChanged(attuale, precedente);
        else
            QAbstractItemView::currentChanged(attuale, precedente);
    }
    // The row the view marks by itself as it takes the focus is current but not selected: Enter on it selects it, as
    // a click does, so that the windows that load the row the author selects load it from the keyboard too.
    // Up or Down with no row to move to (a grid of one row) moves nothing and Qt tells nothing: the row stood on is
    // told, once, as a move to it would tell it.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void leggi_righe(int prima, int ultima);
    bool scrive_letture_ = false;
    QPointer<QWidget> prima_casella_;
    std::function<bool()> carica_;
    std::function<QString()> detto_spazio_;
    QString se_vuota_;
    std::unique_ptr<Avviso> avviso_;  // tells se_vuota_
};

}  // namespace editors
