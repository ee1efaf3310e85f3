// The editor of the signals of level crossings without barriers (110): crossings protected and the signal's aspect.
#include "editors/frame/controlli_campo.h"
#include "editors/level_crossings/descrittori.h"

namespace editors {

DescrittoreEditore descrittore_segnale_pl_senza_barriere()
{
    DescrittoreEditore d;
    d.codice = 110;
    d.collocazione.posizione_digitabile = true;  // the author may type another position before saving
    d.scarto_vista = d.scarto_arrotondamento = 8;
    d.intestazione = QStringLiteral("Segnali per passaggi a livello senza barriere");
    d.nome_intestazione = QStringLiteral("Label5");
    d.nome_aiuto = QStringLiteral("Label4");
    d.aiuto_con_i_campi = true;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione segnale");
    // The load draws from what the preview has prepared, as the protection signal window does.
    d.anteprima.prepara_al_caricamento = false;
    d.campi = {
        {QStringLiteral("var_1"), QStringLiteral("Numero pl protetti"), QStringLiteral("1,2,3"), {}},
        {QStringLiteral("var_2"), QStringLiteral("Aspetto segnale"),
         QStringLiteral("0=segn.spento-marcia a vista 1=segn.acceso-nessuna limitazione"), {}},
    };
    d.controlli = {
        fuori_intervallo(QStringLiteral("var_1"), 1, 3, QStringLiteral("- numero pl protetti (valori ammessi 1,2,3)")),
        fuori_intervallo(QStringLiteral("var_2"), minimo_campo, 1, QStringLiteral("- aspetto segnale (valori ammessi 0,1)")),
    };
    d.aiuto = QStringLiteral("In precedenza a questo segnale,a distanza di visibilità, è inerito automaticamente il segnale "
                             "di attenzione.");
    return d;
}

}  // namespace editors
