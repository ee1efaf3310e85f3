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

}  // namespace

DescrittoreEditore descrittore_ostacolo()
{
    DescrittoreEditore d;
    d.codice = codice_ostacolo;
    d.intestazione = QStringLiteral("Ostacolo");
    d.nome_intestazione = QStringLiteral("Label1");
    d.etichette_frame = etichette_con_titolo_label1();
    // To the metre: the object lies 17 m ahead of the view, and copies keep the metre typed.
    d.scarto_vista = 0;
    d.scarto_arrotondamento = 0;
    d.collocazione.al_metro = true;
    d.collocazione.spostamento = true;
    d.collocazione.istruzione_spostamento = istruzione_spostamento_al_metro();
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione del punto non superabile");
    d.collocazione.tolleranza = tolleranza_caricamento;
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
