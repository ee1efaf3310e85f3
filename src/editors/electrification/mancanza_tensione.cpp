// The line voltage loss editor: a fixed or random duration between two bounds, with its help shown beside the boxes.
#include "editors/electrification/descrittori.h"

#include "editors/frame/controlli_campo.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/insieme_campi.h"

namespace editors {

DescrittoreEditore descrittore_mancanza_tensione()
{
    DescrittoreEditore d;
    d.codice = 309;
    d.scarto_vista = d.scarto_arrotondamento = 2;
    d.intestazione = QStringLiteral("Azzeramento tensione linea");
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione del punto di mancanza tensione");
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("Durata in secondi (valore minimo)"),
                QStringLiteral("valore minimo per la durata della mancanza tensione compreso fra 1 e 32000 "), QStringLiteral("20")},
               {QStringLiteral("var_2"), QStringLiteral("Durata in secondi (valore massimo)"),
                QStringLiteral("valore massimo per la durata della mancanza tensione compreso fra 1 e 32000"), QStringLiteral("20")}};
    d.controlli = {
        fuori_intervallo(QStringLiteral("var_1"), 1, 32000, QStringLiteral("- durata minima in secondi (valori ammessi da 1 a 32000)")),
        fuori_intervallo(QStringLiteral("var_2"), 1, 32000, QStringLiteral("- durata massima in secondi (valori ammessi da 1 a 32000)")),
        {[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) > v.numero(QStringLiteral("var_2")); },
         QStringLiteral("- durata minima/massima (il valore minimo non deve essere maggiore di quello massimo)")},
    };
    d.aiuto = QStringLiteral("Simula la mancanza tensione di linea per un periodo di tempo che può essere "
                             "fissato ad un valore stabilito oppure casuale compreso fra un minimo ed un massimo.\r\n"
                             "Per ottenere un perido casuale compreso fra due valori, inserire i due valori "
                             "massimo e minimo.\r\n"
                             "Per ottenere un perido stabilito (non casuale), inserire lo stesso valore "
                             "nella casella valore minimo ed in quella valore massimo.");
    // The help is seen only while the boxes are.
    d.mostra_propri = etichetta_con_campi("Label5");
    return d;
}

}  // namespace editors
