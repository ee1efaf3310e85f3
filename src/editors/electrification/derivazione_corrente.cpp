// The difficult current collection editor: one mode box per point of the 50 m grid, and its help beside the boxes.
#include "editors/electrification/descrittori.h"

#include "editors/frame/controlli_campo.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/insieme_campi.h"

#include <QGridLayout>
#include <QLabel>

namespace editors {

DescrittoreEditore descrittore_derivazione_corrente()
{
    DescrittoreEditore d;
    d.codice = 303;  // K = 13, the frame's own
    d.intestazione = QStringLiteral("Derivazione corrente difficoltosa");
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione derivazione corrente difficoltosa");
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("Modalità"), QStringLiteral("0= un arco, da 1 a 5 = archi ripetuti"),
                QStringLiteral("0")}};
    d.controlli = {fuori_intervallo(QStringLiteral("var_1"), minimo_campo, 5, QStringLiteral("(valori ammessi da 0 a 5)"))};
    d.prepara = [](FinestraEditore& f) {
        auto* aiuto = new QLabel(
            QStringLiteral("Simula la difficoltà del contatto linea aerea - pantografo (ghiaccio o "
                           "altri eventi casuali).\r\n"
                           "Si possono impostare due modalità.\r\n"
                           "Modalità 0: un solo arco, che simula una perdita di contatto occasionale.\r\n"
                           "Modalità da 1 a 5: archi ripetuti, con intensità e frequenza che dipendono dal valore "
                           "(1 minimo, 5 massimo).\r\n"
                           "Le condizioni di funzionamento del mezzo di trazione (corrente assorbita, numero di "
                           "pantografi alzati) ed il suo tipo influiscono molto sull'intensità dell'evento.\r\n"
                           "Un tratto di qualsiasi lunghezza si ottiene con oggetti consecutivi, ognuno con un "
                           "valore qualsiasi da 1 a 5.\r\n"
                           "Non sono possibili oggetti consecutivi di modalità 0: il risultato "
                           "avrebbe solo un arco al primo oggetto."),
            &f);
        aiuto->setObjectName(QStringLiteral("Lab_var_2"));
        aiuto->setWordWrap(true);
        aiuto->setVisible(false);
        f.zona_propria()->addWidget(aiuto, 0, 0);
    };
    // The help belongs to the boxes: it is seen only while they are.
    d.mostra_propri = etichetta_con_campi("Lab_var_2");
    return d;
}

}  // namespace editors
