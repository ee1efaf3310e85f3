// The code and signal event editors of a train: code drops (318), sudden code absences (302), permissions to pass a
// signal at danger (301) and sudden signal closings (315).
#include "editors/cab_signal_events/descrittori.h"
#include "editors/frame/controlli_campo.h"
#include "editors/frame/insieme_campi.h"

#include <algorithm>
#include <cmath>

namespace editors {
namespace {

CampoEditore campo(const char* nome, const char* etichetta, const char* suggerimento, const char* predefinito)
{
    return {QLatin1String(nome), QString::fromUtf8(etichetta), QString::fromUtf8(suggerimento), QLatin1String(predefinito)};
}

// The values a sudden closing's cell packs by 40, as the compile packs them.
constexpr double massimo_16_bit = 65535;
double impacchettato(std::initializer_list<double> cifre)
{
    double v = 0;
    for (double c : cifre) v = v * 40 + c;
    return v;
}

// The highest message window height that (height x 40 + message passed) x 40 + message not passed keeps within 16 bits
// for the message numbers given, at most 300; -1 when the two numbers alone pass it.
constexpr double altezza_massima_finestra = 300;
double altezza_massima(const ValoriCampi& v)
{
    const double messaggi = impacchettato({v.numero(QStringLiteral("var_3")), v.numero(QStringLiteral("var_4"))});
    if (messaggi > massimo_16_bit) return -1;
    return std::min(altezza_massima_finestra, std::floor((massimo_16_bit - messaggi) / (40 * 40)));
}

DescrittoreEditore evento(int codice, const char* titolo, int k, const char* etichetta_posizione, const char* nome_aiuto = "Label5")
{
    DescrittoreEditore d;
    d.codice = codice;
    d.titolo = d.intestazione = QString::fromUtf8(titolo);
    d.scarto_vista = d.scarto_arrotondamento = k;
    d.etichetta_posizione_oggetto = QString::fromUtf8(etichetta_posizione);
    // Each window's help explains the object's boxes: it is seen with them.
    d.nome_aiuto = QLatin1String(nome_aiuto);
    d.mostra_propri = etichetta_con_campi(nome_aiuto);
    return d;
}

}  // namespace

DescrittoreEditore descrittore_abbattimento_codice()
{
    DescrittoreEditore d = evento(318, "Abbattimenti codice", 13, "Posizione dell'abbattimento codice");
    d.campi = {campo("var_1", "Abbattimento codice ",
                     "valori ammessi: ( 0,75,120,130,180,190,270,280 ). Inserire 0 per AC; 130 per codice 120*; 190 per codice "
                     "180*, 280 per codice 270* ",
                     "0")};
    // The line names six of the eight codes it lets through.
    d.controlli = {fuori_elenco(QStringLiteral("var_1"), {0, 75, 120, 180, 270, 280, 190, 130},
                                QStringLiteral("- valori ammessi 0,75,120,180,270,280"))};
    d.aiuto = QStringLiteral(
        "Inserisce un 'abbattimento codice che provoca la riduzione del codice al valore impostato, ha effetto per una intera "
        "sezione e funziona solo in senso restrittivo. \r\n"
        "Esite anche 'assenza codice improvvisa' memorizzabile con un' altra schermata, che ha un funzionamento diverso.");
    return d;
}

DescrittoreEditore descrittore_assenza_codice()
{
    // No value box: the label of the first box carries the help.
    DescrittoreEditore d = evento(302, "Assenza codice improvvisa", 0, "Posizione assenza codice improvvisa", "Lab_var_1");
    d.intestazione_in_grassetto = true;
    d.aiuto = QStringLiteral(
        "Serve per inserire un tratto di 50 metri di assenza codice che potrà provocare la frenatura della ripetizione "
        "segnali.\r\n"
        "Funziona in modo diverso rispetto ad un abbattimento codice AC, infatti non crea una sequenza di sezioni con codici "
        "restrittivi ma una improvvisa assenza codice.");
    return d;
}

DescrittoreEditore descrittore_consenso_superamento()
{
    DescrittoreEditore d = evento(301, "Consenso superamento segnale", 3, "Posizione consenso superamento segnale", "Lab_var_2");
    d.campi = {campo("var_1", "Obbligo di fermata", "0=senza obbligo di fermata, 1=con obbligo di fermata", "0")};
    d.controlli = {fuori_intervallo(QStringLiteral("var_1"), minimo_campo, 1, QStringLiteral("- con fermata (valori ammessi 0 e 1)"))};
    d.aiuto = QStringLiteral(
        "Permette di superare un segnale chiuso.\r\n"
        "Va inserito circa 300 metri prima del segnale disposto a via impedita. La scelta della distanza è importante se è "
        "richiesta la fermata prima di superare il segnale, infatti in questo caso la fermata è ritenuta valida se avviene fra "
        "l'oggetto ed il segnale.");
    return d;
}

DescrittoreEditore descrittore_improvvisa_chiusura()
{
    const char* modulo =
        "Deve corrispondere al numero presente nel nome del nuovo modulo, posto dopo la parola 'consegnarit'. Es. inserire '2' "
        "per indicare il file 'Livorno_Firenze_3124_M40 n2 consegnarit2.bmp'";
    const char* messaggio =
        "Deve corrispondere al numero presente nel nome del file del messaggio, posto dopo la parola 'messaggio'. Es. inserire "
        "'2' per indicare il file 'Livorno_Firenze_3124_messaggio2.txt'";
    DescrittoreEditore d = evento(315, "Improvvisa chiusura segnale", 13, "Posizione attivazione improvvisa chiusura", "Lab_var_9");
    d.campi = {
        campo("var_1", "Numero del modulo consegnato in caso di segnale superato", modulo, "0"),
        campo("var_2", "Numero del modulo consegnato in caso di segnale non superato", modulo, "0"),
        campo("var_3", "Numero del messaggio in caso di segnale superato", messaggio, "0"),
        campo("var_4", "Numero del messaggio in caso di segnale non superato", messaggio, "0"),
        campo("var_5", "Altezza finestra messaggio in pixel", "", "0"),
        campo("var_6", "Ritardo consegna in secondi (se=0 tempo casuale fra 10 e 120s)",
              "Valori ammessi da 0 a 500. Se=0 utilizza l'altezza predefinita di 75 pixel, altrimenti utilizza il valore indicato)",
              "0"),
        campo("var_7", "Ritardo apertura dopo improvvisa chusura (se =0 non si apre più)",
              "Valori ammessi 0 e da 3 a 500. Se=0 il segnale rimane chiuso, se >=3 si apre dopo il tempo impostato", "0"),
        campo("var_8", "Ritardo richiusura", "Valori ammessi da 3 a 500. Serve per i segnali incontrati chiusi. Consultare il manuale",
              "10"),
    };
    d.campi[6].nome_etichetta = QStringLiteral("lab_var_7");
    const QString apertura = QStringLiteral("- ritardo apertura dopo improvvisa chiusura (valori ammessi 0 e da 3 a 500)");
    d.controlli = {
        // The height shares its 16-bit value with the two message numbers: its line names the highest height that value
        // holds beside the numbers given, never more than the window's own 300.
        ControlloCampo{.errato = [](const ValoriCampi& v) {
                           const double massimo = altezza_massima(v);
                           return massimo >= 0 && v.numero(QStringLiteral("var_5")) > massimo;
                       },
                       .riga = {},
                       .solo_in = {},
                       .riga_dai_valori = [](const ValoriCampi& v) {
                           return QStringLiteral("- altezza finestra (valore massimo %1)").arg(altezza_massima(v));
                       }},
        fuori_intervallo(QStringLiteral("var_6"), minimo_campo, 500, QStringLiteral("- ritardo consegna (valore massimo 500)")),
        // Above 500, or 1 and 2: one line either way.
        {[](const ValoriCampi& v) {
             const double n = v.numero(QStringLiteral("var_7"));
             return n > 500 || (n != 0 && n < 3);
         },
         apertura},
        fuori_intervallo(QStringLiteral("var_8"), 3, 500, QStringLiteral("- ritardo richiusura (valori ammessi da 3 a 500)")),
        // The built cell packs the numbers by 40 into two 16-bit values: what passes them would come out as other numbers.
        {[](const ValoriCampi& v) { return impacchettato({v.numero(QStringLiteral("var_1")), v.numero(QStringLiteral("var_2"))}) > massimo_16_bit; },
         QStringLiteral("- numeri dei moduli troppo grandi per il file dello scenario (modulo superato x 40 + modulo non superato, "
                        "massimo 65535)")},
        {[](const ValoriCampi& v) { return altezza_massima(v) < 0; },
         QStringLiteral("- numeri dei messaggi troppo grandi per il file dello scenario (messaggio superato x 40 + messaggio "
                        "non superato, massimo 65535)")},
    };
    d.aiuto = QStringLiteral("Serve per simulare l'improvvisa chiusura di un segnale luminoso.\r\nConsultare il manuale.");
    return d;
}

}  // namespace editors
