// The light-signal window's controls, texts and rules, one table each.
#include "editors/signals/light/campi_luminosi.h"

#include <iterator>

namespace editors::luminosi {

const RigaSegnale righe_segnale[] = {
    {"Lab_tipo_sg", "Tipo di segnale", "tipo_sx_sg", "tipo_dx_sg", Genere::casella},
    {"Lab_disco_1", "Disco 1", "Combo_colore_sx_1", "Combo_colore_dx_1", Genere::elenco},
    {"Lab_disco_2", "Disco 2", "Combo_colore_sx_2", "Combo_colore_dx_2", Genere::elenco},
    {"Lab_disco_3", "Disco 3", "Combo_colore_sx_3", "Combo_colore_dx_3", Genere::elenco},
    {"Lab_rappel_sg", "Rappel", "rappel_sx_sg", "rappel_dx_sg", Genere::casella},
    {"Lab_tavole_sg", "tavole di orientamento", "tavole_sx_sg", "tavole_dx_sg", Genere::casella},
    {"Lab_striscia_sg", "Striscia gialla sulle tavole di orientamento", "striscia_sx_sg", "striscia_dx_sg", Genere::spunta},
    {"Lab_vela_dx_sg", "Vela quadra sul segnale di destra", nullptr, "Check_vela_quadra_sd", Genere::spunta},
    {"Lab_numero_sg", "Numero segnale", "numero_sx_sg", "numero_dx_sg", Genere::casella},
    {"Lab_scritta_d_dx", "Lettera \"d\" al numero del segnale di destra", nullptr, "Check_lettera_d", Genere::spunta},
    {"Lab_permissivo", "Permissivo", "Combo_permissivo_sx", "Combo_permissivo_dx", Genere::elenco},
    {"Lab_v", "V rovesciata", "Combo_v_sx", "Combo_v_dx", Genere::elenco},
    {"Lab_itinerario", "Numero itinerario", "itinerario_sx", "itinerario_dx", Genere::casella},
    {"Lab_triangolo", "Triangolo deviata", "triangolo_sx", "triangolo_dx", Genere::casella},
    {"Lab_avanzamento", "Luci di avanzamento", "avanzamento_sx", "avanzamento_dx", Genere::casella},
    {"Lab_avvio", "Luci di avvio", "avvio_sx", "avvio_dx", Genere::casella},
    {"Lab_tabella", "Tabella segnalamento plurimo", "Combo_tabella_sx", "Combo_tabella_dx", Genere::elenco},
    {"Lab_progressiva", "Progressiva chilometrica", "prog_km_sg_sx", "prog_km_sg_dx", Genere::progressiva},
    {"Lab_scritta_km", "Scritta \"Km\"", "Check_scritta_km", "Check_scritta_km_dx", Genere::spunta},
    {"Lab_scritta_rossa", "Progressiva con scritta rossa", "Check_scritta_rossa_sx", "Check_scritta_rossa_dx", Genere::spunta},
    {"Lab_pl_prot", "Passaggi a livello protetti", "pl_prot_sx", "pl_prot_dx", Genere::casella},
    {"Lab_scritta_bis_ter", "Scritta Bis, Ter", "scritta_bis_ter_sx", "scritta_bis_ter_dx", Genere::casella},
};
const int numero_righe_segnale = static_cast<int>(std::size(righe_segnale));

const Suggerimento suggerimenti[] = {
    {"tipo_sx_sg", "0=assente, 1=avviso, 2=prima categoria"},
    {"tipo_dx_sg", "0=assente, 1=avviso, 2=prima categoria"},
    {"rappel_sx_sg", "0=assente, 1=60 km/h, 2=100 km/h, 3= spento"},
    {"rappel_dx_sg", "0=assente, 1=60 km/h, 2=100 km/h, 3= spento"},
    {"tavole_sx_sg", "0=no tav, 1=tav distanz, 2=tav non distanz"},
    {"tavole_dx_sg", "0=no tav, 1=tav distanz, 2=tav non distanz"},
    {"striscia_sx_sg", "0=niente striscia, 1=striscia gialla"},
    {"striscia_dx_sg", "0=niente striscia, 1=striscia gialla"},
    {"numero_sx_sg", "Numero segnale"},
    {"numero_dx_sg", "Numero segnale"},
    {"itinerario_sx", "0 non c'è il numero di itinerario, da 1 a 18 numero itinerario, 19=numero itinerario spento "},
    {"itinerario_dx", "0=non c'è il numero di itinerario, da 1 a 18 numero itinerario, 19=numero itinerario spento "},
    {"triangolo_sx", "0=no triangolo, 1=triangolo a 30 km/h, 2=triangolo a 60 km/h"},
    {"triangolo_dx", "0=no triangolo, 1=triangolo a 30 km/h, 2=triangolo a 60 km/h"},
    {"avanzamento_sx", "0=no segnale avanzamento, 1=av. spento, 2=av. acceso, 3=av. lampeggiante"},
    {"avanzamento_dx", "0=no segnale avanzamento, 1=av. spento, 2=av. acceso, 3=av. lampeggiante"},
    {"avvio_sx", "0=no segnale avvio, 1=avvio spento, 2=avvio acceso, 3=avvio lampeggiante"},
    {"avvio_dx", "0=no segnale avvio, 1=avvio spento, 2=avvio acceso, 3=avvio lampeggiante"},
    {"pl_prot_sx", "0=no scritta PL, 1=PL, 2=PL2, 3=PL3, 4=PL4"},
    {"pl_prot_dx", "0=no scritta PL, 1=PL, 2=PL2, 3=PL3, 4=PL4"},
    {"scritta_bis_ter_sx", "0=nessuna scritta, 1=scritta Bis, 2=scritta Ter"},
    {"scritta_bis_ter_dx", "0=nessuna scritta, 1=scritta Bis, 2=scritta Ter"},
    {"Check_scritta_rossa_sx", "0=progr.scritta nera, 1=prog.scritta rossa"},
    {"Check_scritta_rossa_dx", "0=progr.scritta nera, 1=prog.scritta rossa"},
    {"Text1", " Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)"},
};
const int numero_suggerimenti = static_cast<int>(std::size(suggerimenti));

// The left type's own lines and its empty box are told apart by the window (see esci_da_codice).
const RegolaCodice regole_codice[] = {
    {{"tipo_sx_sg", nullptr}, 2, "Inserimento tipo segnale", "- 0 nessun segnale|- 1 avviso|- 2 prima categoria"},
    {{"tipo_dx_sg", nullptr}, 2, "Inserimento tipo segnale", "- 0 assente|- 1 avviso|- 2 prima categoria"},
    {{"rappel_sx_sg", "rappel_dx_sg"}, 3, "Inserimento rappel", "- 0 assente|- 1 60 Km/h|- 2 100 Km/h|- 3 spento"},
    {{"tavole_sx_sg", "tavole_dx_sg"}, 2, "Inserimento tavole distanziometriche",
     "- 0 assente|- 1 tavole distanziometriche|- 2 tavole non distanziometriche"},
    {{"scritta_bis_ter_sx", "scritta_bis_ter_dx"}, 2, "Inserimento scritta bis o ter", "- 0 scritta assente|- 1 scritta bis|- 2 scritta ter"},
    {{"triangolo_sx", "triangolo_dx"}, 2, "Inserimento triangolo",
     "- 0 triangolo assente|- 1 triangolo per deviata da 30 Km/h|- 2 triangolo per deviata da 60 Km/h"},
    {{"avanzamento_sx", "avanzamento_dx"}, 3, "Inserimento segnale di avanzamento",
     "- 0 segnale avanzamento assente|- 1 segnale avanzamento spento|- 2 segnale avanzamento acceso|- 3 segnale avanzamento lampeggiante"},
    {{"avvio_sx", "avvio_dx"}, 3, "Inserimento segnale di avvio",
     "- 0 segnale avvio assente|- 1 segnale avvio spento|- 2 segnale avvio acceso|- 3 segnale avvio lampeggiante"},
    {{"pl_prot_sx", "pl_prot_dx"}, 4, "Inserimento scritta PL",
     "- 0 scritta PL assente|- 1 scritta PL|- 2 scritta PL2|- 3 scritta PL3|- 4 scritta PL4"},
    {{"itinerario_sx", "itinerario_dx"}, 19, "Inserimento itinerario", "- 0 itinerario assente|- da 1 a 19 numero dell' itinerario"},
};
const int numero_regole_codice = static_cast<int>(std::size(regole_codice));

const RegolaLunghezza regole_lunghezza[] = {
    {{"numero_sx_sg", "numero_dx_sg"}, "Inserimento numero segnale", false},
    {{"prog_km_sg_sx", "prog_km_sg_dx"}, "Inserimento progressiva Km", true},
    {{"prog_m_sg_sx", "prog_m_sg_dx"}, "Inserimento progressiva m", true},
};
const int numero_regole_lunghezza = static_cast<int>(std::size(regole_lunghezza));

const ElencoSegnale elenchi_segnale[] = {
    {{"Combo_colore_sx_1", "Combo_colore_dx_1"}, {"Combocodice_colore_sx_1", "Combocodice_colore_dx_1"}, "colore_disco", 1, 5, false, 0,
     {"Inserire o selezionare un colore valido per il disco 1 sx", "Inserire o selezionare un colore valido per il disco 1 dx"}, true},
    {{"Combo_colore_sx_2", "Combo_colore_dx_2"}, {"Combocodice_colore_sx_2", "Combocodice_colore_dx_2"}, "colore_disco", 0, 7, false,
     1u << 2, {"Inserire o selezionare un colore valido per il disco 2 sx", "Inserire o selezionare un colore valido per il disco 2 dx"},
     true},
    {{"Combo_colore_sx_3", "Combo_colore_dx_3"}, {"Combocodice_colore_sx_3", "Combocodice_colore_dx_3"}, "colore_disco", 0, 7, false,
     1u << 2, {"Inserire o selezionare un colore valido per il disco 3 sx", "Inserire o selezionare un colore valido per il disco 3 dx"},
     true},
    {{"Combo_permissivo_sx", "Combo_permissivo_dx"}, {"Combocodice_permissivo_sx", "Combocodice_permissivo_dx"}, "permissivo", 11, 14, true,
     0, {"Inserire o selezionare un permissivo valido", "Inserire o selezionare un permissivo valido"}, false},
    {{"Combo_v_sx", "Combo_v_dx"}, {"Combocodice_v_sx", "Combocodice_v_dx"}, "permissivo", 11, 14, false, 0,
     {"Inserire o selezionare un valore valido per la V rovesciata", "Inserire o selezionare un valore valido per la V rovesciata"}, false},
    {{"Combo_tabella_sx", "Combo_tabella_dx"}, {"Combocodice_tabella_sx", "Combocodice_tabella_dx"}, "tabella_descrittiva", 0, 0, true, 0,
     {"Inserire o selezionare un tabella_descrittiva valido", "Inserire o selezionare un tabella_descrittiva valido"}, false},
};
const int numero_elenchi_segnale = static_cast<int>(std::size(elenchi_segnale));

bool offerto(const ElencoSegnale& e, int id)
{
    const bool dentro = id >= e.primo_id && id <= e.ultimo_id;
    if (e.fuori) return !dentro;
    return dentro && !(id >= 0 && id < 32 && (e.esclusi >> id) & 1u);
}

}  // namespace editors::luminosi
