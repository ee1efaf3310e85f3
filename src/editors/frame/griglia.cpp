// A grid's rows as a screen reader reads them: their cells as the author sees them, with no number of a hidden header.
#include "editors/frame/griglia.h"

#include "editors/frame/annunci_accessibili.h"

#include <QHeaderView>

#include <optional>

namespace editors {

void Griglia::setModel(QAbstractItemModel* modello)
{
    if (QAbstractItemModel* prima = model()) disconnect(prima, nullptr, this, nullptr);
    QTableView::setModel(modello);
    if (!modello) return;
    connect(modello, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int prima, int ultima) { leggi_righe(prima, ultima); });
    connect(modello, &QAbstractItemModel::modelReset, this, [this] { leggi_righe(0, model()->rowCount() - 1); });
    connect(modello, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& da, const QModelIndex& a, const QList<int>& ruoli) {
        if (ruoli.isEmpty() || ruoli.contains(Qt::DisplayRole)) leggi_righe(da.row(), a.row());
    });
    leggi_righe(0, modello->rowCount() - 1);
}

void Griglia::invio_carica(QWidget& casella, std::function<bool()> carica, QString se_vuota)
{
    prima_casella_ = &casella;
    carica_ = std::move(carica);
    se_vuota_ = std::move(se_vuota);
    if (!se_vuota_.isEmpty() && !avviso_) avviso_ = std::make_unique<Avviso>(*this);
}

void Griglia::spazio_dice(std::function<QString()> detto) { detto_spazio_ = std::move(detto); }

void Griglia::keyPressEvent(QKeyEvent* evento)
{
    const QModelIndex attuale = currentIndex();
    if (evento->key() == Qt::Key_Space && evento->modifiers() == Qt::NoModifier && detto_spazio_ && attuale.isValid() && selectionModel() &&
        !selectionModel()->isRowSelected(attuale.row(), attuale.parent())) {
        QString detto;
        {
            // The boxes the load refills are told once, with what changed, before the row's message.
            PausaAnnunci pausa;
            QTableView::keyPressEvent(evento);
            if (selectionModel()->isRowSelected(attuale.row(), attuale.parent())) detto = detto_spazio_();
        }
        di_a_fine_comando(detto);
        return;
    }
    const bool invio = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const bool carica = invio && carica_ && currentIndex().isValid();
    std::optional<PausaAnnunci> pausa;
    if (carica) pausa.emplace();
    if (invio && currentIndex().isValid() && selectionModel() && !selectionModel()->isRowSelected(currentIndex().row(), currentIndex().parent()))
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (carica) {
        const bool caricata = carica_();
        if (caricata && prima_casella_ && prima_casella_->isVisible() && prima_casella_->isEnabled())
            prima_casella_->setFocus(Qt::OtherFocusReason);
        // After the row the load leaves the focus on, told as the pause ends: a focus told later would cut it short.
        pausa.reset();
        if (!caricata && avviso_) avviso_->di(se_vuota_);
        return;
    }
    const bool verticale = evento->key() == Qt::Key_Up || evento->key() == Qt::Key_Down;
    const QPersistentModelIndex prima = currentIndex();
    QTableView::keyPressEvent(evento);
    if (verticale && prima.isValid() && currentIndex() == prima) dici_la_cella_corrente(*this);
}

void Griglia::leggi_righe(int prima, int ultima)
{
    QAbstractItemModel* m = model();
    if (!m || scrive_letture_) return;
    scrive_letture_ = true;
    // A hidden row header would be shown on braille as the row's number before its cells ("1 row header").
    if (verticalHeader()->isHidden())
        for (int r = std::max(prima, 0); r <= ultima && r < m->rowCount(); ++r) m->setHeaderData(r, Qt::Vertical, QString(), Qt::DisplayRole);
    scrive_letture_ = false;
}

}  // namespace editors
