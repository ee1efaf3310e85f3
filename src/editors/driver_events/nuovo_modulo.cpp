// The new-document editor as a frame descriptor: the document, the message before it, the permission to pass a
// signal at danger, the message window's height and the delay.
#include "editors/driver_events/nuovo_modulo.h"

#include "editors/frame/controlli_campo.h"
#include "editors/frame/insieme_campi.h"

namespace editors {
namespace {

// The compiled delivery keeps the document and message numbers and the height as 16-bit values.
constexpr double massimo_16_bit_modulo = 32767;

}  // namespace

DescrittoreEditore descrittore_nuovo_modulo()
{
    DescrittoreEditore d;
    d.codice = 306;
    d.titolo = d.intestazione = QStringLiteral("Consegna nuovo modulo");
    d.scarto_vista = 13;
    d.scarto_arrotondamento = 13;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione consegna modulo");
    d.campi = {
        {QStringLiteral("var_1"), QStringLiteral("Numero del nuovo modulo (valori maggiori di 0)"),
         QStringLiteral("Deve corrispondere al numero presente nel nome del nuovo modulo, posto dopo la parola "
                        "'consegnarit'. Es. inserire '2' per indicare il file 'Livorno_Firenze_3124_M40 n2 consegnarit2.bmp'"),
         QStringLiteral("1")},
        {QStringLiteral("var_2"), QStringLiteral("Numero dell'eventuale messaggio (se=0 nessun messaggio)"),
         QStringLiteral("Deve corrispondere al numero presente nel nome del file del messaggio, posto dopo la parola "
                        "'messaggio'. Es. inserire '2' per indicare il file 'Livorno_Firenze_3124_messaggio2.txt'"),
         QStringLiteral("0")},
        {QStringLiteral("var_3"), QStringLiteral("Consenso per superamento segnale"),
         QStringLiteral("Se=1 si attiva il consenso per superare il successivo segnale a via impedita"), QStringLiteral("0")},
        {QStringLiteral("var_4"), QStringLiteral("Altezza finestra messaggio in pixel"),
         QStringLiteral("Valori ammessi da 0 a 300. Se=0 utilizza l'altezza predefinita di 75 pixel, altrimenti utilizza "
                        "il valore indicato)"),
         QStringLiteral("0")},
        {QStringLiteral("var_5"), QStringLiteral("Ritardo consegna in secondi (se=0 tempo casuale fra 10 e 120s)"),
         QStringLiteral("Valore massimo 500. Se = 0 viene generato un tempo casuale compreso fra 10 e 120 secondi)"),
         QStringLiteral("0")},
    };
    d.campi[0].massimo = massimo_16_bit_modulo;
    d.campi[1].massimo = massimo_16_bit_modulo;
    d.controlli = {
        sotto(QStringLiteral("var_1"), 1, QStringLiteral("- numero del nuovo modulo (inserire un valore di maggiore di 0)")),
        sopra(QStringLiteral("var_3"), 1, QStringLiteral("- consenso per superare un segnale chiuso (valori ammessi 0 o 1)")),
        sopra(QStringLiteral("var_4"), 300, QStringLiteral("- altezza finestra (valore massimo 300)")),
        sopra(QStringLiteral("var_5"), 500, QStringLiteral("- ritardo consegna (valore massimo 500)")),
    };
    d.aiuto = QStringLiteral(
        "I nuovi moduli fanno parte dello scenario, cioè devono essere compresi "
        "fra i vari file dello scenario. Questi moduli non sono disponibili "
        "al momento della partenza ma saranno 'consegnati' quando il treno raggiungerà "
        "la posizione stabilita. La differenza rispetto ai moduli normali è nel nome "
        "che deve essere composto dal nome dello scenario, dal nome del modulo, "
        "dalla parola 'consegnarit' dal numero ed infine dall'estensione, ad esempio:\r\n"
        "Livorno_Firenze_3124_m40 n4 consegnarit 2.bmp \r\n"
        "Se manca il file, l'editor funziona ugualmente visualizzando un messaggio, "
        "ma il simulatore di treno non potrà funzionare. \r\n"
        "Si può inserire un messaggio da visualizzare prima della consegna del nuovo modulo "
        "in questo caso occorrerà che ci sia il relativo file. E' anche possibile attivare "
        "il consenso per superare un segnale a via impedita.");
    // The help text belongs to the document's boxes: it is seen only while they are.
    d.mostra_propri = etichetta_con_campi("Label5");
    return d;
}

}  // namespace editors
