// The ground colour, fog, rain, background and colour file editors as frame descriptors, and the registration of all six.
#include "editors/appearance/aspetto.h"

#include "editors/frame/controlli_campo.h"
#include "editors/frame/finestra_editore.h"

#include <QLabel>

namespace editors {

namespace {

CampoEditore gruppo_colore(const char* nome, const char* titolo, int prima_casella, int prima_colonna, const char* predefinito)
{
    CampoEditore c = casella_campo(nome, titolo, "", predefinito);
    c.tipo = TipoCampo::colore;
    for (int i = 0; i < 3; ++i) {
        c.parti << QStringLiteral("Text%1").arg(prima_casella + i);
        c.colonne_parti << QStringLiteral("var_%1").arg(prima_colonna + i);
    }
    return c;
}

// The four ground strips, left to right.
const char* const strisce_suolo[][2] = {
    {"Frame1", "Colore sx"},
    {"Frame2", "Colore centro sx"},
    {"Frame3", "Colore centro dx"},
    {"Frame4", "Colore dx"},
};

}  // namespace

DescrittoreEditore descrittore_suolo()
{
    DescrittoreEditore d;
    d.codice = 114;
    d.barra.comandi_nascosti = true;  // the bar carries only the switching entries
    // Four colour groups one under the other are taller than a laptop's screen.
    d.campi_in_due_colonne = true;
    d.titolo = QStringLiteral("Colore suolo");
    d.scarto_vista = d.scarto_arrotondamento = -10;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione modifica colore suolo");
    for (int i = 0; i < 4; ++i) d.campi.push_back(gruppo_colore(strisce_suolo[i][0], strisce_suolo[i][1], 3 * i + 1, 3 * i + 1, "0,128,0"));
    // The compile takes the first strips from 50 m: a change at 0 is refused, the other marks are 50 m apart.
    d.riga_posizione_vuota = QStringLiteral("- posizione oggetto (valore minimo 50 metri)");
    d.controlli = {{[](const ValoriCampi& v) {
                        return !v.testo(QStringLiteral("posizione_oggetto")).isEmpty() && v.numero(QStringLiteral("posizione_oggetto")) == 0;
                    },
                    d.riga_posizione_vuota}};
    // The preview reads the ground changes when it prepares its scene: after a stored change it does so again.
    d.anteprima.prepara_dopo_copia = true;
    d.dopo_memorizzazione = [](FinestraEditore& f, double) { f.prepara_anteprima(); };
    return d;
}

DescrittoreEditore descrittore_nebbia()
{
    DescrittoreEditore d;
    d.codice = 118;
    d.barra.comandi_nascosti = true;  // the bar carries only the switching entries
    d.intestazione = QStringLiteral("Nebbia");
    d.nome_intestazione = QStringLiteral("Label6");
    d.intestazione_in_grassetto = true;
    d.scarto_vista = d.scarto_arrotondamento = 50;
    // Views below 25 m start the fog one cell before the line; the compile takes it at 50 m.
    d.collocazione.posizione_minima = -50;
    d.cammino = false;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione nebbia");
    d.riga_posizione_vuota = QStringLiteral("- posizione nebbia");
    CampoEditore colore = gruppo_colore("Frame1", "Colore nebbia", 1, 2, "200,200,200");
    colore.conserva = true;  // the colour last shown stays for the next fog
    d.campi = {casella_campo("var_1", "Visibilità in metri", "da 23 a 500, inserire 0 per disattivare la nebbia"), colore};
    d.controlli = {{[](const ValoriCampi& v) {
                        const double m = v.numero(QStringLiteral("var_1"));
                        return m != 0 && (m < 23 || m > 500);
                    },
                    QStringLiteral("- visibilità in metri (valori ammessi da 23 a 500)")}};
    d.aiuto = QStringLiteral(
        "Quando la nebbia termina, il simulatore inserisce una sequenza di fine nebbia di alcune"
        " centinaia di metri che non è visualizzata dall'editor.");
    d.aiuto_con_i_campi = true;
    return d;
}

DescrittoreEditore descrittore_pioggia()
{
    DescrittoreEditore d;
    d.codice = 117;
    d.barra.comandi_nascosti = true;  // the bar carries only the switching entries
    // The heading is Label5; the help text is Label4.
    d.intestazione = QStringLiteral("Pioggia");
    d.nome_intestazione = QStringLiteral("Label5");
    d.nome_aiuto = QStringLiteral("Label4");
    d.scarto_vista = d.scarto_arrotondamento = 50;
    d.collocazione.posizione_minima = -50;
    d.cammino = false;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione inizio pioggia");
    d.campi = {casella_campo("var_1", "Intensità", "valori da 0 a 100"),
               casella_campo("var_2", "Diminuzione di luminosità ", "valori da 0 a 100")};
    d.controlli = {
        fuori_intervallo(QStringLiteral("var_1"), minimo_campo, 100, QStringLiteral("- intensità (valori ammessi da 0 a 100)")),
        fuori_intervallo(QStringLiteral("var_2"), minimo_campo, 100,
                         QStringLiteral("- diminuzione di luminosità (valori ammessi da 0 a 100)")),
    };
    d.aiuto = QStringLiteral(
        "Nel simulatore le variazioni dell'intensità della pioggia e della luminosità sono progressive, "
        "nell'editor la variazione della pioggia è istantanea e la variazione della  "
        "luminosità è molto veloce.\r\n"
        "La riduzione di luminosità simula la copertura nuvolosa e "
        "nasconde le stelle eventualmente visibili, questo processo avviene lentamente "
        "nel simulatore e velocemente nell'editor.");
    d.aiuto_con_i_campi = true;
    return d;
}

DescrittoreEditore descrittore_sfondo()
{
    DescrittoreEditore d;
    d.codice = 316;
    d.barra.comandi_nascosti = true;  // the bar carries only the switching entries
    d.intestazione = QStringLiteral("Sfondo");
    d.scarto_vista = d.scarto_arrotondamento = 17;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione inizio del nuovo sfondo");
    d.campi = {
        casella_campo("var_1", "Numero dell'immagine dello sfondo",
                        "Deve corrispondere al numero presente nel nome del file dello sfondo (i files possono essere quelli "
                        "predefiniti oppure ogni scenario può averne di propri)",
                        "1"),
        casella_campo("var_2", "Spostamento verso il basso dell'immagine dello sfondo in pixel",
                        "se=0 nessuno spostamento verso il basso, il valore massimo dipende dalle dimensioni dell'immagine (max 46)",
                        "0"),
        casella_campo("var_3", "Luminosità bloccata (se=1 la luminosità è bloccata)",
                        "Valori ammessi 0 o 1. Se=1 la lminosità è bloccata", "0"),
        casella_campo("var_4", "Orientamento in gradi (da -360 a +360)",
                        "Valori ammessi da -360 a +360. Se=0 all'inizio del percorso l'immagine dello sfondo è disegnata nel centro",
                        "0"),
    };
    d.campi[3].filtro = FiltroTasti::cifre_e_meno;
    // The compiled point keeps the picture number and the lock in one byte each, the shift in 16 bits.
    d.campi[0].minimo = d.campi[2].minimo = 0;
    d.campi[0].massimo = d.campi[2].massimo = 255;
    d.campi[1].minimo = -32768;
    d.campi[1].massimo = 32767;
    d.controlli = {
        fuori_intervallo(QStringLiteral("var_1"), 1, massimo_campo,
                         QStringLiteral("- numero immagine sfondo (inserire un valore di maggiore di 0)")),
        fuori_intervallo(QStringLiteral("var_2"), minimo_campo, 46,
                         QStringLiteral("- spostamento verso il basso (dipende dall'immagine con limite massimo 46)")),
        fuori_intervallo(QStringLiteral("var_3"), minimo_campo, 1, QStringLiteral("- luminosità bloccata (valori ammessi 0 o 1)")),
        fuori_intervallo(QStringLiteral("var_4"), -360, 360, QStringLiteral("- orientamento sfondo (valori compresi fra -360 e +360)")),
    };
    d.aiuto = QStringLiteral(
        "Ci sono due possibilità per disegnare le immagini dello sfondo: "
        "usare gli sfondi predefiniti che si trovano nella cartella "
        "bmp (sfondo1.bmp,sfondo2.bmp ecc.), oppure utilizzare sfondi propri della "
        "linea che dovranno essere realizzati con un programma di disegno e "
        "che faranno parte dei vari files che compongono lo scenario.\r\n"
        "La distinzione fra le due modalità è fatta dal 'Numero dell'immagine dello sfondo'. "
        "Per numeri compresi fra 1 e 100 saranno visualizzati i files predefiniti "
        "'sfondo1.bmp', 'sfondo2.bmp' ecc., pertanto indicando 1 sarà "
        "visualizzato 'sfondo1.bmp'.\r\n"
        "Per numeri da 101 in poi saranno caricati i files "
        "della linea che dovranno avere il nome composto dal nome della linea seguito da 'sfondo', "
        "dal numero e dall'estensione bmp (o altre ammesse) ad esempio per la linea "
        "Bologna_Firenze, se il numero dell'immagine vale 103, sarà visualizzato "
        "lo sfondo 'Bologna_Firenze_sfondo3.bmp' (viene sottratto 100 dal numero). Notare "
        "che il nome dello sfondo non contiene il numero del treno perché gli sfondi sono disponibili "
        "per qualsiasi treno.\r\n"
        "Ogni file di sfondo è associato ad un file di testo che ha lo stesso nome ma con "
        "estensione .txt che contiene le coordinate delle eventuali stelle.\r\n"
        "Lo spostamento verso il basso consente di variare l'altezza dello sfondo, cioè "
        "l'altezza delle montagne, il valore massimo consentito dipende dall'altezza "
        "dell'immagine; per gli sfondi esistenti il valore massimo è 46.\r\n"
        "Il blocco della variazione della luminosità impedisce che lo sfondo "
        "vari la luminosità con l'orario e con le condizioni atmosferiche.");
    d.aiuto_con_i_campi = true;
    return d;
}

DescrittoreEditore descrittore_colori()
{
    DescrittoreEditore d;
    d.codice = 314;
    d.intestazione = QStringLiteral("Colori esterni");
    d.scarto_vista = d.scarto_arrotondamento = 42;
    // Views below 17 m place the point one cell before the line.
    d.collocazione.posizione_minima = -50;
    d.etichetta_posizione_oggetto = QStringLiteral("Punto di inizio dei nuovo colori");
    d.campi = {casella_campo("var_1", "Numero del file colori (valori da 1 a 500)", "", "0")};
    d.controlli = {fuori_intervallo(QStringLiteral("var_1"), 1, 500,
                                    QStringLiteral("- numero del file colori (valori compresi fra 1 e 500)"))};
    d.aiuto = QStringLiteral(
        "Serve per cambiare i colori di molti oggetti "
        "visibili nella finestra esterna del simulatore.\r\n"
        "I colori sono definiti nel file 'colori.txt' che si trova nella "
        "cartella bmp, questa schermata pemrmette di caricarne altri.\r\n"
        "I files dei nuovi colori fanno parte dello scenario, il nome deve essere "
        "composto dal nome dello scenario seguito dalla parola '_colori', "
        "dal numero che lo identifica, e dall'estensione '.txt'. Es: "
        "Livorno_Firenze_3124_colori1.txt.\r\n"
        "Se manca il file, l'editor funziona ugualmente visualizzando un "
        "avviso, anche il simulatore mostrerà un avviso e contiunerà a funzionare.");
    d.aiuto_con_i_campi = true;
    return d;
}

void registra_editori_aspetto()
{
    registra_descrittori({descrittore_suolo, descrittore_nebbia, descrittore_pioggia, descrittore_immagini, descrittore_sfondo, descrittore_colori});
}

}  // namespace editors
