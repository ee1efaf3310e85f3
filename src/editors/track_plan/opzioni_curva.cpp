// The curve options: one exclusive group in two columns under "Sinistra" and "Destra", the radii between them.
#include "editors/track_plan/opzioni_curva.h"

#include "editors/frame/finestra_editore.h"
#include "editors/track_plan/elementi.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QRadioButton>

namespace editors {
namespace {

QGroupBox* riquadro(FinestraEditore& f) { return f.findChild<QGroupBox*>(QStringLiteral("Frame1")); }

QLabel* intestazione(QWidget* genitore, const QString& nome, const char* testo)
{
    auto* l = new QLabel(QString::fromUtf8(testo), genitore);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// The grid of the value boxes, found through the box it holds.
QGridLayout* griglia_di(QLayout* layout, QWidget* casella)
{
    if (layout->indexOf(casella) >= 0) return qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i)
        if (QLayout* figlio = layout->itemAt(i)->layout())
            if (QGridLayout* g = griglia_di(figlio, casella)) return g;
    return nullptr;
}

}  // namespace

void aggiungi_opzioni_curva(FinestraEditore& f)
{
    auto* gruppo = new QGroupBox(QStringLiteral("Tipo di curva"), &f);
    gruppo->setObjectName(QStringLiteral("Frame1"));
    auto* griglia = new QGridLayout(gruppo);
    griglia->setVerticalSpacing(1);
    griglia->addWidget(intestazione(gruppo, QStringLiteral("Label_sinistra"), "Sinistra"), 0, 0);
    griglia->addWidget(intestazione(gruppo, QStringLiteral("Label_raggio"), "Raggio metri"), 0, 1);
    griglia->addWidget(intestazione(gruppo, QStringLiteral("Label_destra"), "Destra"), 0, 2);
    auto* esclusive = new QButtonGroup(gruppo);
    int riga = 1;
    for (const auto& c : planimetria::classi_curva()) {
        // The radius stands in the middle column, which the focus never reaches: each option tells it of itself.
        const QString raggio = QStringLiteral("Raggio metri ") + QString::fromUtf8(c.raggio);
        const QString tipo = QStringLiteral("Tipo ") + QString::number(riga);
        auto* s = new QRadioButton(tipo, gruppo);
        s->setObjectName(QLatin1String(c.opzione_sinistra));
        s->setProperty("parola_chiave", QLatin1String(c.parola_sinistra));
        s->setAccessibleName(QStringLiteral("Sinistra ") + tipo);
        s->setAccessibleDescription(raggio);
        auto* d = new QRadioButton(tipo, gruppo);
        d->setObjectName(QLatin1String(c.opzione_destra));
        d->setProperty("parola_chiave", QLatin1String(c.parola_destra));
        d->setAccessibleName(QStringLiteral("Destra ") + tipo);
        d->setAccessibleDescription(raggio);
        esclusive->addButton(s);
        esclusive->addButton(d);
        griglia->addWidget(s, riga, 0);
        griglia->addWidget(intestazione(gruppo, QStringLiteral("Label_raggio_") + QString::number(riga), c.raggio), riga, 1);
        griglia->addWidget(d, riga, 2);
        ++riga;
    }
    // Under the length box, where the grid above gives up the room the sixteen options need.
    gruppo->setMinimumSize(gruppo->sizeHint());
    QGridLayout* campi = griglia_di(f.corpo(), f.casella(QStringLiteral("var_1")));
    if (campi) campi->addWidget(gruppo, campi->rowCount(), 0, 1, 2);
    else f.zona_propria()->addWidget(gruppo, 1, 0, 1, 3);
}

QString parola_curva_scelta(FinestraEditore& f)
{
    for (auto* o : riquadro(f)->findChildren<QRadioButton*>())
        if (o->isChecked()) return o->property("parola_chiave").toString();
    return {};
}

void scegli_parola_curva(FinestraEditore& f, const QString& parola)
{
    auto* gruppo = riquadro(f)->findChild<QButtonGroup*>();
    // An exclusive group never lets its last option go: it is let loose to unset them all.
    gruppo->setExclusive(false);
    for (auto* o : riquadro(f)->findChildren<QRadioButton*>()) o->setChecked(o->property("parola_chiave").toString() == parola);
    gruppo->setExclusive(true);
}

void mostra_opzioni_curva(FinestraEditore& f, bool visibili)
{
    if (QGroupBox* g = riquadro(f)) g->setVisible(visibili);
}

}  // namespace editors
