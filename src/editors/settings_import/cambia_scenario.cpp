// The scenario-chaining editor as a frame descriptor: one box, 0 or 1, the follow-on scenario's start.
#include "editors/settings_import/cambia_scenario.h"

#include "editors/frame/controlli_campo.h"

namespace editors {

DescrittoreEditore descrittore_cambia_scenario()
{
    DescrittoreEditore d;
    d.codice = 120;
    d.scarto_vista = 13;
    d.scarto_arrotondamento = 13;
    d.intestazione = QStringLiteral("Cambia scenario");
    d.aiuto_con_i_campi = true;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione fine scenario");
    d.campi = {casella_campo("var_1", "Posizione inizio scenario successivo", "0= stessa posizione, 1= inizio scenario ", "0")};
    d.controlli = {sopra(QStringLiteral("var_1"), 1, QStringLiteral("- posizione inizio scenario (valori ammessi 0,1)"))};
    d.aiuto = QStringLiteral(
        "Serve per far terminare lo scenario in un punto qualsiasi del percorso e caricarne un altro a seguito.\r\n"
        "Dal menù impostazioni occorre anche attivare l'opzione di caricare uno scenario a seguito.\r\n"
        "Con l'impostazione 'Posizione inizio scenario successivo' si può scegliere se il secondo scenario inizierà "
        "nella stessa posizione in cui è terminato il primo (inserire 0), oppure dall'inizio (inserire 1).");
    return d;
}

}  // namespace editors
