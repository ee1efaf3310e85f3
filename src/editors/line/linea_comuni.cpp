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

namespace {

class DimensioneNaturale : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show) {
            auto* finestra = static_cast<QWidget*>(oggetto);
            finestra->resize(finestra->size().expandedTo(finestra->sizeHint()));
        }
        return false;
    }
};

}  // namespace

void apri_a_dimensione_naturale(QWidget& finestra) { finestra.installEventFilter(new DimensioneNaturale(&finestra)); }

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

QLineEdit* aggiungi_visualizzazione(FinestraEditore& f, const char* nome_titolo, const QString& titolo, const char* nome,
                                    const char* nome_unita, const QString& unita)
{
    auto* zona = f.zona_propria();
    auto* box = casella_linea(&f, nome);
    box->setReadOnly(true);
    auto* intestazione = new QLabel(titolo, &f);
    intestazione->setObjectName(QLatin1String(nome_titolo));
    intestazione->setBuddy(box);
    auto* unita_label = new QLabel(unita, &f);
    unita_label->setObjectName(QLatin1String(nome_unita));
    // The heading is the window's title, above the line's caption; the box keeps it as its buddy.
    auto [colonna, indice] = posto_di(f.layout(), f.findChild<QLabel*>(QStringLiteral("treno")));
    if (colonna) colonna->insertWidget(indice, intestazione);
    else zona->addWidget(intestazione, 0, 0);
    zona->addWidget(box, 0, 1);
    zona->addWidget(unita_label, 0, 2);
    apri_a_dimensione_naturale(f);
    return box;
}

void mostra_cella_vicina(FinestraEditore& f, const char* nome, base::ValoreCella valore, double fattore, bool solo_numero)
{
    auto* box = f.findChild<QLineEdit*>(QLatin1String(nome));
    const QString testo = f.posizione()->text();
    if (!box || !f.contesto().percorso || (solo_numero && !base::is_numeric(testo))) return;
    const int cella = static_cast<int>(base::arrotonda(base::val(testo) / 50));
    if (auto v = f.contesto().percorso->valore_cella(valore, cella)) box->setText(base::testo_numero(fattore * *v));
}

}  // namespace editors
