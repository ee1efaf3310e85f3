// The obstacle editor as a frame descriptor: a position only, found within 25 m of the view's object position.
#include "editors/driver_events/ostacolo.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "editors/frame/insieme_campi.h"
#include "editors/frame/finestra_editore.h"

#include "editors/frame/contesto.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QLabel>

namespace editors {
namespace {

constexpr int codice_ostacolo = 307;
// An obstacle is shown from every view whose object position lies less than this many metres from it.
constexpr double tolleranza_caricamento = 25;

// The first obstacle of the train, in position order, within the tolerance of the object position.
base::Risultato<std::optional<db::Riga>> ostacolo_vicino(FinestraEditore& f)
{
    const double posizione = base::val(f.casella(QStringLiteral("posizione_oggetto"))->text());
    auto righe = f.contesto().archivio.interroga(
        QStringLiteral("SELECT * FROM tabella_oggetti WHERE id_treno = ? AND numero_oggetto = ? "
                       "AND abs(posizione_oggetto - ?) < ? ORDER BY posizione_oggetto"),
        {QVariant::fromValue(f.contesto().stato.idtreno), f.descrittore().codice, posizione, tolleranza_caricamento});
    if (!righe) return base::Risultato<std::optional<db::Riga>>::errore(righe.messaggio());
    if (righe->empty()) return std::optional<db::Riga>{};
    return std::optional<db::Riga>{righe->front()};
}

}  // namespace

DescrittoreEditore descrittore_ostacolo()
{
    DescrittoreEditore d;
    d.codice = codice_ostacolo;
    // To the metre: the object lies 17 m ahead of the view, and copies keep the metre typed.
    d.scarto_vista = 0;
    d.scarto_arrotondamento = 0;
    d.collocazione.al_metro = true;
    d.collocazione.spostamento = true;
    d.collocazione.istruzione_spostamento = istruzione_spostamento_al_metro();
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione del punto non superabile");
    d.righe_proprie.cerca = ostacolo_vicino;
    d.prepara = [](FinestraEditore& f) {
        auto* descrizione = new QLabel(QStringLiteral("Memorizza un punto del percorso che non può essere superato.\r\n"
                                                      "Il punto non è visible, un eventuale ostacolo può essere memorizzato "
                                                      "con l'oggetto immagine."),
                                       &f);
        descrizione->setObjectName(QStringLiteral("Label6"));
        descrizione->setWordWrap(true);
        descrizione->setVisible(false);
        f.zona_propria()->addWidget(descrizione, 0, 0);
    };
    // The description belongs to the position box: it is seen only while the box is.
    d.mostra_propri = etichetta_con_campi("Label6");
    return d;
}

}  // namespace editors
