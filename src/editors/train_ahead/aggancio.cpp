// The coupling editor as a frame descriptor: fourteen number boxes from one table of captions, tips and bounds.
#include "editors/train_ahead/aggancio.h"

#include "editors/frame/controlli_campo.h"

namespace editors {
namespace {

struct ValoreAggancio {
    const char* etichetta;
    const char* suggerimento;
    double massimo;       // 0: no check of its own
    const char* riga;
};

// var_1 .. var_14 in order; var_3 and var_5 have checks of their own below.
const ValoreAggancio valori[] = {
    {"Tipo di aggancio", "tipo di aggancio (0= tradizionale con respingenti, 1= aggancio automatico)", 1,
     "- tipo di aggancio (valori ammessi 0,1)"},
    {"Quantità di aria nei rotabili", "quantità di aria nei rotabili (da 0 a 10) ", 10,
     "- quantità di aria nei rotabili (valori ammessi da 0 a 10)"},
    {"Numero dell'immagine dell'aggancio",
     "Deve corrispondere al numero presente nel nome del file dell'immagine dell'aggancio (1 per aggancio1.bmp 2 per "
     "aggancio2.bmp ecc)",
     0, nullptr},
    {"Numero dei rotabili", "è il numero dei rotabili da agganciare", 0, nullptr},
    {"Modo di ridimesionamento (utilizzare solo 3 o 4)", "Valore predefinito =4 . Va bene per la maggior parte delle immagini.", 0,
     nullptr},
    {"Colore rosso pareti da 0 a 255", "colore rosso delle pareti dei rotabili da agganciare (valori da 0 a 255)", 255,
     "- colore rosso pareti (valori ammessi da 0 a 255)"},
    {"Colore verde pareti da 0 a 255", "colore verde delle pareti dei rotabili da agganciare (valori da 0 a 255)", 255,
     "- colore verde pareti (valori ammessi da 0 a 255)"},
    {"Colore blù pareti da 0 a 255", "colore blù delle pareti dei rotabili da agganciare (valori da 0 a 255)", 255,
     "- colore blù pareti (valori ammessi da 0 a 255)"},
    {"Colore rosso bordo pareti da 0 a 255",
     "colore rosso del bordo delle pareti dei rotabili da agganciare (valori da 0 a 255)", 255,
     "- colore bordo rosso pareti (valori ammessi da 0 a 255)"},
    {"Colore verde bordo pareti da 0 a 255",
     "colore verde del bordo delle pareti dei rotabili da agganciare (valori da 0 a 255)", 255,
     "- colore bordo verde pareti (valori ammessi da 0 a 255)"},
    {"Colore blù bordo pareti da 0 a 255", "colore blù del bordo delle pareti dei rotabili da agganciare (valori da 0 a 255)",
     255, "- colore bordo blù pareti (valori ammessi da 0 a 255)"},
    {"Viaggiatori nel treno da agganciare", "inserire 0 se non ci sono viaggiatori, inserire 1 se ci sono", 1,
     "- viaggiatori nel treno da agganciare (valori ammessi 0,1)"},
    {"Parete laterale rotabile punto basso",
     "altezza del punto basso della parete laterale del rotabile da agganciare (da 0 a 6)", 6,
     "- parete laterale rotabile punto basso (valori ammessi da 0 a 6)"},
    {"Parete laterale rotabile punto alto",
     "altezza del punto alto della parete laterale del rotabile da agganciare (da 0 a 6)", 6,
     "- parete laterale rotabile punto alto (valori ammessi da 0 a 6)"},
};

}  // namespace

DescrittoreEditore descrittore_aggancio()
{
    DescrittoreEditore d;
    d.codice = 313;
    d.intestazione = QStringLiteral("Aggancio");
    d.scarto_vista = 13;
    d.scarto_arrotondamento = 13;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione Aggancio");
    int n = 0;
    for (const ValoreAggancio& v : valori) {
        const QString nome = QStringLiteral("var_%1").arg(++n);
        CampoEditore c{nome, QString::fromUtf8(v.etichetta), QString::fromUtf8(v.suggerimento), QStringLiteral("0")};
        if (n == 7) c.nome_etichetta = QStringLiteral("lab_var_7");
        d.campi.push_back(c);
        if (v.riga) d.controlli.push_back(sopra(nome, v.massimo, QString::fromUtf8(v.riga)));
        // The picture's number and the stretching mode come in the list where their boxes stand.
        if (n == 3)
            d.controlli.push_back(fuori_intervallo(nome, 1, 39, QStringLiteral("- numero dell'immagine dell'aggancio (valori ammessi da 1 a 39)")));
        if (n == 5)
            d.controlli.push_back(fuori_elenco(nome, {3, 4}, QStringLiteral("- modo di ridimensionamento (valori ammessi 3,4)")));
    }
    return d;
}

}  // namespace editors
