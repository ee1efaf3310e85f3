// The neutral section and pantograph lowering editor: stretches placed to the metre, found within 25 m, moved by the spinner.
#include "editors/electrification/descrittori.h"

#include "base/numeri.h"
#include "editors/frame/controlli_campo.h"
#include "editors/frame/finestra_editore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace editors {
namespace {

// A stretch is shown from every view whose object position lies less than this many metres from it.
constexpr double tolleranza_caricamento = 25;
// Kind 2, pantograph lowering without overhead line, cannot be moved with the spinner.
constexpr double senza_linea_aerea = 2;

struct Campo {
    const char* nome;
    const char* etichetta;
    const char* suggerimento;
    const char* predefinito;
    double massimo;
    const char* riga;
};

// The eight boxes in the window's order; each one's check refuses a number above its maximum.
constexpr Campo campi[] = {
    {"var_1", "Lunghezza", "", "0", massimo_campo, nullptr},
    {"var_2", "Tipo di interruzione",
     "0= solo tratto neutro, 1= tratto neutro con abbassamento, 2= abbassamento con mancanza di linea aerea", "0", 2,
     "- tipo di interruzione (valori 0,1,2)"},
    {"var_3", "Binario a sinistra", "1= attivato per il binario a sinistra", "1", 1, "- Binario a sinistra (valori ammessi 0,1)"},
    {"var_4", "Binario a destra", "1= attivato per il binario a destra", "0", 1, "- Binario a destra (valori ammessi 0,1)"},
    {"var_5", "Binario 1 (solo in stazione)", "1= attivato per il binario 1 (solo in stazione)", "0", 1,
     "- Binario 1 (valori ammessi 0,1)"},
    {"var_6", "Binario 4 (solo in stazione)", "1= attivato per il binario 4 (solo in stazione)", "0", 1,
     "- Binario 4 (valori ammessi 0,1)"},
    {"var_7", "Cartello inizio e fine tratto neutro", "0= senza cartello, 1= con cartello ", "1", 1,
     "- Cartello tratto neutro (valori ammessi 0,1)"},
    {"var_8", "Cartello di preavviso, inizio e fine abbassamento archetti", "0= senza cartello, 1= con cartello", "0", 1,
     "- Cartello abbassamento archetti (valori ammessi 0,1)"},
};

// The move add-on follows the kind of interruption at every change of its box.
void segui_tipo(FinestraEditore& f)
{
    const bool mobile = base::val(f.casella(QStringLiteral("var_2"))->text()) != senza_linea_aerea;
    for (const char* nome : {"Command3", "UpDown1"})
        if (auto* w = f.findChild<QWidget*>(QLatin1String(nome))) w->setEnabled(mobile);
}

}  // namespace

DescrittoreEditore descrittore_abbassamento_archetti()
{
    DescrittoreEditore d;
    d.codice = 119;
    d.nuovo_lascia_fuoco = true;
    d.scarto_vista = d.scarto_arrotondamento = 0;
    d.collocazione.al_metro = true;
    d.collocazione.tolleranza = tolleranza_caricamento;
    d.collocazione.spostamento = true;
    d.collocazione.istruzione_spostamento += QStringLiteral("\r\nQuesta possibilità non è consentita se si imposta la mancanza della linea aerea.");
    d.titolo = d.intestazione = QStringLiteral("Abbassamenti archetti e tratti neutri");
    d.nome_intestazione = QStringLiteral("Label1");
    d.etichette_frame = etichette_con_titolo_label1();
    d.nome_aiuto = QStringLiteral("Label6");
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione abbassamento archetti");
    d.riga_posizione_vuota = QStringLiteral("- posizione abbassamento archetti");
    for (const Campo& c : campi) {
        d.campi.push_back({.nome = QLatin1String(c.nome), .etichetta = QString::fromUtf8(c.etichetta),
                           .suggerimento = QString::fromUtf8(c.suggerimento), .predefinito = QLatin1String(c.predefinito),
                           .se_non_numero = QStringLiteral("0")});
        if (c.riga) d.controlli.push_back(fuori_intervallo(QLatin1String(c.nome), minimo_campo, c.massimo, QString::fromUtf8(c.riga)));
    }
    d.campi[0].se_non_numero = QStringLiteral("1");
    d.campi[6].nome_etichetta = QStringLiteral("lab_var_7");
    d.controlli.insert(d.controlli.begin(), ControlloCampo{[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) < 1; },
                                             QStringLiteral("- inserire un valore di lunghezza maggiore di 0")});
    d.prepara = [](FinestraEditore& f) {
        QObject::connect(f.casella(QStringLiteral("var_2")), &QLineEdit::textChanged, &f, [&f] { segui_tipo(f); });
    };
    return d;
}

}  // namespace editors
