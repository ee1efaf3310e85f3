// A labelled box and the key filter shared by the line data windows.
#include "editors/line/linea_comuni.h"

#include "base/numeri.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/generale.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace editors {

QLineEdit* casella_linea(QWidget* genitore, const char* nome)
{
    auto* box = new QLineEdit(genitore);
    box->setObjectName(QLatin1String(nome));
    return box;
}

QLabel* etichetta_linea_di(QWidget* genitore, const char* nome, const char* testo, QWidget* compagno)
{
    auto* l = new QLabel(QString::fromUtf8(testo), genitore);
    l->setObjectName(QLatin1String(nome));
    l->setBuddy(compagno);
    return l;
}

std::pair<QBoxLayout*, int> posto_di(QLayout* layout, QWidget* widget)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* voce = layout->itemAt(i);
        // The innermost box layout wins: a column, not the row that holds the columns.
        if (auto trovato = posto_di(voce->layout(), widget); trovato.first) return trovato;
        if (voce->widget() == widget || (voce->layout() && voce->layout()->indexOf(widget) >= 0)) {
            if (auto* box = qobject_cast<QBoxLayout*>(layout)) return {box, i};
        }
    }
    return {nullptr, -1};
}

}  // namespace editors
