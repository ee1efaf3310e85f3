// The grid of every editor window: a table view that tells a screen reader of its cells only while it has the focus.
#pragma once

#include <QTableView>

namespace editors {

class Griglia : public QTableView {
public:
    using QTableView::QTableView;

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
};

}  // namespace editors
