// The display box of a route-model value beside the pictures.
#include "editors/frame/visualizzazione.h"

#include "base/numeri.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace editors {

QLineEdit* aggiungi_visualizzazione(FinestraEditore& f, const char* nome, const char* nome_unita, const QString& unita)
{
    auto* zona = f.zona_propria();
    auto* box = new QLineEdit(&f);
    box->setObjectName(QLatin1String(nome));
    box->setReadOnly(true);
    auto* unita_label = new QLabel(unita, &f);
    unita_label->setObjectName(QLatin1String(nome_unita));
    // The heading says what the box shows: it names the box for a screen reader.
    if (auto* intestazione = f.findChild<QLabel*>(f.descrittore().nome_intestazione); intestazione && !f.descrittore().intestazione.isEmpty())
        intestazione->setBuddy(box);
    else
        box->setAccessibleName(unita);
    zona->addWidget(box, 0, 1);
    zona->addWidget(unita_label, 0, 2);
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
