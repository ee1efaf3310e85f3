// A labelled box and the key filter shared by the line data windows.
#include "editors/line/linea_comuni.h"

#include "base/numeri.h"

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

void FiltroCifreE::installa(QLineEdit& casella, QHash<QChar, QChar> altri)
{
    casella.installEventFilter(new FiltroCifreE(&casella, std::move(altri)));
}

bool FiltroCifreE::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress) return false;
    const QString testo = static_cast<QKeyEvent*>(evento)->text();
    if (testo.isEmpty()) return false;  // arrows, Delete: they type nothing
    if (auto altro = altri_.constFind(testo.at(0)); altro != altri_.constEnd()) {
        if (*altro == testo.at(0)) return false;
        static_cast<QLineEdit*>(oggetto)->insert(QString(*altro));
        return true;
    }
    return base::solo_cifre(testo.at(0).unicode()) == 0;
}

}  // namespace editors
