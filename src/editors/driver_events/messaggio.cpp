// The message editor as a frame descriptor: five number boxes and a help text shown with them.
#include "editors/driver_events/messaggio.h"

#include "editors/frame/controlli_campo.h"
#include "editors/frame/insieme_campi.h"

namespace editors {
namespace {

// The compiled event keeps the message number, the mode, the pause and the height as 16-bit values.
constexpr double massimo_16_bit = 32767;

}  // namespace

DescrittoreEditore descrittore_messaggio()
{
    DescrittoreEditore d;
    d.codice = 305;
    d.intestazione = QStringLiteral("Messaggio");
    d.scarto_vista = 3;
    d.scarto_arrotondamento = 3;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione messaggio");
    d.campi = {
        {QStringLiteral("var_1"), QStringLiteral("Numero del messaggio"),
         QStringLiteral("Deve corrispondere al numero presente nel nome del file del messaggio, posto dopo la "
                                        "parola 'messaggio'. Es. inserire '2' per indicare il file "
                                        "'Livorno_Firenze_3124_messaggio2.txt'"),
         QStringLiteral("1")},
        {QStringLiteral("var_2"), QStringLiteral("Opzioni visualizzazione"),
         QStringLiteral("Valori ammessi 0,1 o 2. Se=0 visualizza subito il messaggio, se=1 aspetta che il treno sia fermo, "
                        "se=2  visualizza subito e termina lo scenario)"),
         QStringLiteral("0")},
        {QStringLiteral("var_3"), QStringLiteral("Pausa"),
         QStringLiteral("Valori ammessi 0 o 1. Se=1 mette il simulatore in pausa prima di visualizzare il messaggio"),
         QStringLiteral("0")},
        {QStringLiteral("var_4"), QStringLiteral("Altezza finestra messaggio in pixel"),
         QStringLiteral("Valori ammessi da 0 a 300. Se=0 utilizza l'altezza predefinita di 75 pixel, altrimenti utilizza il "
                        "valore indicato)"),
         QStringLiteral("0")},
        {QStringLiteral("var_5"), QStringLiteral("Durata della visualizzazione del messaggio in secondi"),
         QStringLiteral("Valore massimo 500. Se =0 nessun limite. Comunque la visualizzazione può essere terminata in "
                        "qualsiasi momento)"),
         QStringLiteral("0")},
    };
    d.campi[0].massimo = massimo_16_bit;
    d.controlli = {
        sotto(QStringLiteral("var_1"), 1, QStringLiteral("- numero del messaggio (inserire un valore di maggiore di 0)")),
        sopra(QStringLiteral("var_2"), 2, QStringLiteral("- opzioni di visualizzazione (valori ammessi 0,1 o 2)")),
        sopra(QStringLiteral("var_3"), 1, QStringLiteral("- pausa (valori ammessi 0 o 1)")),
        sopra(QStringLiteral("var_4"), 300, QStringLiteral("- altezza finestra (valore massimo 300)")),
        sopra(QStringLiteral("var_5"), 500, QStringLiteral("- durata visualizzazione messaggio (valore massimo 500)")),
    };
    d.aiuto = QStringLiteral(
        "I messaggi sono file di testo che fanno parte dello scenario, cioè fra i vari file dello scenario "
        "devono esserci anche quelli dei messaggi che si desidera visualizzare. "
        "Il nome di tali files deve essere "
        "composto dal nome dello scenario seguito dalla parola '_messaggio', "
        "da un numero che la identifica, e dall'estensione. Es: Livorno_Firenze_3124_messaggio1.txt, "
        "Livorno_Firenze_3124_messaggio2.txt, Livorno_Firenze_3124_messaggio3.txt ecc.\r\n"
        "I files possono essere con estensione txt o rtf. "
        "Se manca il file, l'editor funziona ugualmente ma il simulatore di treno non potrà funzionare. ");
    // The help text belongs to the message's boxes: it is seen only while they are.
    d.mostra_propri = etichetta_con_campi("Label5");
    return d;
}

}  // namespace editors
