// The signboard windows differ only in their code, constant, texts, start values and allowed values: one table, whose worksite row makes two windows.
#include "editors/signboards/cartelli.h"

#include "editors/frame/controlli_campo.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"

namespace editors {
namespace {

struct CasellaCartello {
    const char* etichetta = nullptr;  // nullptr: the kind has no such box
    const char* suggerimento = "";
    const char* predefinito = "";
    int massimo = 0;            // the highest value allowed
    const char* riga = "";      // the check's line
};

// The keyboard orders of the designs, by control name. The worksite boards' starts with the boxes; the others' with
// the plan view's orientation and ends with the boxes, so that they open on it. The pictures take no focus.
constexpr const char* ordine_dai_campi =
    "posizione_oggetto var_1 var_2 var_3 var_4 var_5 var_6 var_7 var_8 var_9 Avanti Indietro posizione Picture1 HScroll4 "
    "Copia Elimina Modifica Salva Nuovo Command2 Command1 Picture2 DBGrid1 HScroll1";
constexpr const char* ordine_dall_orientamento =
    "HScroll1 Picture2 Command1 Command2 Nuovo Salva Modifica Elimina Copia HScroll4 Picture1 posizione Indietro Avanti "
    "DBGrid1 var_8 var_9 var_5 var_6 var_7 var_3 var_4 id_oggetto var_2 var_1 posizione_oggetto";

struct Cartello {
    int codice;
    const char* titolo;
    int k;
    const char* posizione;       // caption of the object position
    const char* riga_posizione;  // the empty-position line
    CasellaCartello var_1, var_2;
    const char* ordine_tab;
};

const Cartello cartelli[] = {
    {103, "Cartelli cantiere fischio squadra", 13, "Posizione cartello", "- posizione oggetto",
     {"Tipo cartello", "0=inizio cantiere, 1=fine cantiere, 2=fischio, 3=cartello squadra ", "0", 3,
      "- tipo cartello (valori ammessi 0,1,2,3)"},
     {"Sinistra/Destra", "0=cartello a sx, 1=cartello a dx, 2=cartello a sx e dx", "0", 2, "- sx/dx (valori ammessi 0,1,2)"},
     ordine_dai_campi},
    {107, "Cartelli ripetizione segnali", 9, "Posizione cartello", "- posizione cartello",
     {"Tipo cartello",
      "0= inizio cod, 1= avviso inizio cod, 2= fine cod, 3= avviso fine cod, 4= inizio non cod, 5= avviso inizio non cod", "0",
      5, "- tipo cartello (valori ammessi 0,1,2,3,4,5)"},
     {},
     ordine_dall_orientamento},
    {108, "Tabella gialla passaggi a livello", 45, "Posizione tabella", "- posizione oggetto",
     {"Tabella a sinistra", "0= no tabella, 1= tabella a sx", "", 1, "- tabella a sx (valori ammessi 0,1)"},
     {"Tabella a destra", "0= no tabella, 1= tabella a dx", "", 1, "- tabella a dx (valori ammessi 0,1)"},
     ordine_dall_orientamento},
    {111, "Tabella termine itinerario di partenza", 50, "Posizione cartello", "- posizione oggetto", {}, {}, ordine_dall_orientamento},
    {112, "Tabelle orientamento fermata", 17, "Posizione tabella", "- posizione oggetto",
     {"Numero strisce bianche", "0= nessuna striscia, 1= una striscia, 2= due striscie", "", 2,
      "- numero strisce bianche (valori ammessi 0,1,2)"},
     {"Sinistra/Destra", "0= sinistra, 1= destra, 2= destra e sinistra", "", 2, "- sinistra/destra (valori ammessi 0,1,2)"},
     ordine_dall_orientamento},
};

DescrittoreEditore descrittore(const Cartello& c)
{
    DescrittoreEditore d;
    d.codice = c.codice;
    d.titolo = d.intestazione = QString::fromUtf8(c.titolo);
    d.scarto_vista = d.scarto_arrotondamento = c.k;
    d.etichetta_posizione_oggetto = QString::fromUtf8(c.posizione);
    d.riga_posizione_vuota = QString::fromUtf8(c.riga_posizione);
    // A view close to the start of the line can place a board one cell before it, as the compile reads it.
    d.collocazione.posizione_minima = -50;
    const std::pair<const char*, const CasellaCartello*> caselle[] = {{"var_1", &c.var_1}, {"var_2", &c.var_2}};
    for (const auto& [nome, casella] : caselle) {
        if (!casella->etichetta) continue;
        d.campi.push_back({QLatin1String(nome), QString::fromUtf8(casella->etichetta), QString::fromUtf8(casella->suggerimento),
                           QString::fromUtf8(casella->predefinito)});
        d.controlli.push_back(
            fuori_intervallo(QLatin1String(nome), minimo_campo, casella->massimo, QString::fromUtf8(casella->riga)));
    }
    for (const QString& nome : QString::fromLatin1(c.ordine_tab).split(QLatin1Char(' '))) d.ordine_tab.push_back(nome);
    // The values of var_1 .. var_9 no box of the kind shows stay with the board and go into its copies.
    d.colonne_riportate = colonne_var_riportate(d.campi, 1, 9);
    return d;
}

// The second worksite window: the worksite one under a name and a caption of its own. No code leads to it, so
// nothing opens it.
DescrittoreEditore esegui_programma(DescrittoreEditore cantiere)
{
    cantiere.nome_finestra = QString::fromLatin1(nome_esegui_programma);
    cantiere.titolo = cantiere.intestazione = QStringLiteral("Esegui programma");
    return cantiere;
}

}  // namespace

std::vector<DescrittoreEditore> descrittori_cartelli()
{
    std::vector<DescrittoreEditore> d;
    for (const auto& c : cartelli) d.push_back(descrittore(c));
    return d;
}

void registra_editori_cartelli()
{
    for (auto& d : descrittori_cartelli()) {
        registra_editor(d.codice, [d](Contesto& c) { return new FinestraEditore(c, d); });
        if (d.codice == 103)
            registra_finestra(QString::fromLatin1(nome_esegui_programma),
                              [e = esegui_programma(d)](Contesto& c) { return new FinestraEditore(c, e); });
    }
}

}  // namespace editors
