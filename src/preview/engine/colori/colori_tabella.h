// The colour table of the preview: one named colour per key of the colour files, daylight and tunnel entry.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace preview {

// One entry of a colour, as the colour file gives it and as the lighting makes it.
struct VoceColore {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t luminosita_propria = 0;  // own light in tenths: 10 = always fully lit
    std::uint8_t rifrangenza = 0;         // how strongly reflected (artificial) light shows, in tenths
    std::int32_t colore_attuale = 0;      // lit colour, red in the low byte, then green, then blue
};

// A named colour: the entry used in the open air and the one used inside tunnels.
struct ColoreScena {
    VoceColore esterno;
    VoceColore galleria;
};

// Every colour the renderers draw with; a key ending in " galleria" fills the tunnel
// entry of the colour named by the key without that suffix.
struct TabellaColori {
    // Neutral-section boards
    ColoreScena colore_abbassamento_archetti_tratto_neutro_fondo;
    ColoreScena colore_abbassamento_archetti_tratto_neutro_bordo;
    ColoreScena colore_abbassamento_archetti_tratto_neutro_righe;
    // Catenary masts
    ColoreScena colore_palone1_struttura;
    ColoreScena colore_palone1_struttura_sfumatura1;
    ColoreScena colore_palone1_struttura_sfumatura2;
    ColoreScena colore_palone1_struttura_sfumatura3;
    ColoreScena colore_palone1_struttura_sfumatura4;
    ColoreScena colore_palone1_struttura_sfumatura5;
    ColoreScena colore_palone1_sostegno_isolatore_alto;
    ColoreScena colore_palone1_isolatore_alto;
    ColoreScena colore_palone1_sostegno_poligonazione;
    ColoreScena colore_palone1_isolatore_poligonazione;
    ColoreScena colore_palone1_bordo_isolatore_poligonazione;
    ColoreScena colore_palone1_tirante_poligonazione;
    ColoreScena colore_palone2_struttura;
    ColoreScena colore_palone2_base;
    ColoreScena colore_palone2_isolatore;
    ColoreScena colore_palone2_sostegno_poligonazione;
    ColoreScena colore_palone2_tirante_poligonazione;
    // Dwarf signals
    ColoreScena colore_marmotta_struttura;
    ColoreScena colore_marmotta_bordo;
    ColoreScena colore_marmotta_luce;
    // Level crossings
    ColoreScena colore_pl_strada;
    ColoreScena colore_pl_spartitraffico;
    ColoreScena colore_pl_croce_s_andrea;
    ColoreScena colore_pl_segnale_lato_strada;
    ColoreScena colore_pl_palo_segnale_lato_strada;
    ColoreScena colore_pl_sbarre;
    ColoreScena colore_pl_parte_alta_palo_pl;
    ColoreScena colore_tabella_identificativa_pl_palo;
    ColoreScena colore_tabella_identificativa_pl_fondo;
    ColoreScena colore_tabella_identificativa_pl_righe;
    ColoreScena colore_tabella_identificativa_pl_bordo;
    // Light signals
    ColoreScena colore_segnale_luce_rossa;
    ColoreScena colore_segnale_luce_gialla;
    ColoreScena colore_segnale_luce_verde;
    ColoreScena colore_segnale_freccia_accesa;
    ColoreScena colore_segnale_freccia_spenta;
    ColoreScena colore_segnale_rappel_bordo;
    ColoreScena colore_segnale_rappel_fondo;
    ColoreScena colore_segnale_rappel_luce;
    ColoreScena colore_segnale_vela_parte_bianca;
    ColoreScena colore_segnale_vela_parte_nera;
    ColoreScena colore_segnale_tabella_triangolare_cornice;
    ColoreScena colore_segnale_tabella_triangolare_fondo;
    ColoreScena colore_segnale_tabella_triangolare_scritta;
    ColoreScena colore_segnale_tabella_permissivi_fondo;
    ColoreScena colore_segnale_tabella_permissivi_bordo;
    ColoreScena colore_segnale_tabella_permissivi_scritta;
    ColoreScena colore_segnale_tabella_itinerario_fondo;
    ColoreScena colore_segnale_tabella_itinerario_bordo;
    ColoreScena colore_segnale_tabella_itinerario_scritta;
    ColoreScena colore_segnale_avvio_avanzamento_struttura;
    ColoreScena colore_segnale_avvio_luci;
    ColoreScena colore_segnale_avanzamento_luci;
    ColoreScena colore_segnale_tabella_informazioni_bordo;
    ColoreScena colore_segnale_tabella_informazioni_fondo;
    ColoreScena colore_segnale_tabella_informazioni_scritta;
    ColoreScena colore_segnale_tabella_informazioni_scritta_rossa;
    ColoreScena colore_segnale_cartello_interno_esterno_protezione_bordo;
    ColoreScena colore_segnale_cartello_interno_esterno_protezione_fondo;
    ColoreScena colore_segnale_cartello_interno_esterno_partenza_bordo;
    ColoreScena colore_segnale_cartello_interno_esterno_partenza_fondo;
    ColoreScena colore_segnale_cartello_interno_esterno_protezione_partenza_scritte;
    ColoreScena colore_segnale_luci_prova_freno_fondo;
    ColoreScena colore_segnale_luci_prova_freno_bordo;
    ColoreScena colore_segnale_luci_prova_freno_luci;
    ColoreScena colore_segnale_palo;
    ColoreScena colore_segnale_palo_bordo;
    ColoreScena colore_segnale_tavole_bordo;
    ColoreScena colore_segnale_tavole_bianco;
    ColoreScena colore_segnale_tavole_nero;
    ColoreScena colore_segnale_tavole_giallo;
    // Level-crossing signals
    ColoreScena colore_segnale_protezione_pl_senza_barriere_palo;
    ColoreScena colore_segnale_protezione_pl_senza_barriere_palo_bordo;
    ColoreScena colore_segnale_protezione_pl_senza_barriere_nero;
    ColoreScena colore_segnale_protezione_pl_senza_barriere_giallo;
    ColoreScena colore_segnale_protezione_pl_senza_barriere_luce_spenta;
    ColoreScena colore_segnale_protezione_pl_senza_barriere_luce;
    ColoreScena colore_segnale_protezione_pl_senza_barriere_luce_bordo;
    ColoreScena colore_segnale_attenzione_pl_senza_barriere_palo;
    ColoreScena colore_segnale_attenzione_pl_senza_barriere_palo_bordo;
    ColoreScena colore_segnale_attenzione_pl_senza_barriere_nero;
    ColoreScena colore_segnale_attenzione_pl_senza_barriere_giallo;
    ColoreScena colore_segnale_pl_tabella_indicazione_pl_fondo;
    ColoreScena colore_segnale_pl_tabella_indicazione_pl_bordo;
    ColoreScena colore_segnale_pl_tabella_indicazione_pl_scritta;
    ColoreScena colore_segnale_attenzione_pl_senza_barriere_tavole_nero;
    ColoreScena colore_segnale_attenzione_pl_senza_barriere_tavole_giallo;
    ColoreScena colore_segnale_protezione_propria_pl_palo;
    ColoreScena colore_segnale_protezione_propria_pl_palo_bordo;
    ColoreScena colore_segnale_protezione_propria_pl_vela_fondo;
    ColoreScena colore_segnale_protezione_propria_pl_vela_cornice;
    ColoreScena colore_segnale_protezione_propria_pl_luce_spenta;
    ColoreScena colore_segnale_protezione_propria_pl_luce_spenta_bordo;
    ColoreScena colore_segnale_protezione_propria_pl_luce_gialla;
    ColoreScena colore_segnale_protezione_propria_pl_luce_verde;
    ColoreScena colore_segnale_protezione_propria_pl_luce_rossa;
    // Stations
    ColoreScena colore_stazione_marciapiede;
    ColoreScena colore_stazione_marciapiede_bordo;
    ColoreScena colore_stazione_fabbricato_viaggiatori_struttura;
    ColoreScena colore_stazione_fabbricato_viaggiatori_bordo;
    ColoreScena colore_stazione_cartello_fondo;
    ColoreScena colore_stazione_cartello_cornice;
    ColoreScena colore_stazione_cartello_scritta;
    ColoreScena colore_stazione_cartello_palo;
    ColoreScena colore_stazione_di_testa_parete_fondo;
    ColoreScena colore_stazione_di_testa_soffitto;
    ColoreScena colore_stazione_di_testa_parete_laterale_bordo;
    ColoreScena colore_stazione_di_testa_parete_laterale_fondo;
    ColoreScena colore_stazione_di_testa_ingresso_bordo;
    ColoreScena colore_stazione_di_testa_ingresso_fondo;
    ColoreScena colore_stazione_di_testa_isolatore_alto_bordo;
    ColoreScena colore_stazione_di_testa_isolatore_alto_fondo;
    ColoreScena colore_stazione_di_testa_porte;
    ColoreScena colore_stazione_di_testa_respingenti_bordo;
    ColoreScena colore_stazione_di_testa_respingenti_fondo;
    ColoreScena colore_stazione_di_testa_tronchino;
    ColoreScena colore_stazione_tabella_orientamento_palo;
    ColoreScena colore_stazione_tabella_orientamento_nero;
    ColoreScena colore_stazione_tabella_orientamento_rosso;
    ColoreScena colore_stazione_tabella_orientamento_giallo;
    ColoreScena colore_stazione_tabella_orientamento_bianco;
    ColoreScena colore_tabella_orientamento_fermata_nero;
    ColoreScena colore_tabella_orientamento_fermata_bianco;
    // Track and overhead line
    ColoreScena colore_massicciata;
    ColoreScena colore_traversine;
    ColoreScena colore_traversine_sfumate;
    ColoreScena colore_rotaie;
    ColoreScena colore_rotaie_parte_superiore;
    ColoreScena colore_linea_aerea;
    // Lineside boards and posts
    ColoreScena colore_cippo_chilometrico_bordo;
    ColoreScena colore_cippo_chilometrico_fondo;
    ColoreScena colore_cippo_chilometrico_scritta;
    ColoreScena colore_cippo_chilometrico_striscia_blu_bordo;
    ColoreScena colore_cippo_chilometrico_striscia_blu_fondo;
    ColoreScena colore_cartello_indicatore_palo_fondo;
    ColoreScena colore_cartello_indicatore_palo_bordo;
    ColoreScena colore_cartello_indicatore_fondo;
    ColoreScena colore_cartello_indicatore_bordo;
    ColoreScena colore_cartello_indicatore_scritta;
    ColoreScena colore_garitta;
    ColoreScena colore_riquadro_copia_segnale_fondo;
    ColoreScena colore_riquadro_copia_segnale_bordo;
    ColoreScena colore_cartelli_indicatori_vmax_palo_fondo;
    ColoreScena colore_cartelli_indicatori_vmax_palo_bordo;
    ColoreScena colore_cartelli_indicatori_vmax_bordo;
    ColoreScena colore_cartelli_indicatori_vmax_fondo;
    ColoreScena colore_cartelli_indicatori_vmax_riga_divisione_cartelli;
    ColoreScena colore_cartelli_indicatori_vmax_riga_bianca;
    ColoreScena colore_cartelli_indicatori_vmax_scritte;
    // Slow-down boards
    ColoreScena colore_rallentamento_palo;
    ColoreScena colore_rallentamento_scritte;
    ColoreScena colore_rallentamento_tabella_vmax_fondo;
    ColoreScena colore_rallentamento_tabella_vmax_bordo;
    ColoreScena colore_rallentamento_fine_cornice;
    ColoreScena colore_rallentamento_fine_cornice_bordo;
    ColoreScena colore_rallentamento_fine_fondo;
    ColoreScena colore_rallentamento_fine_luci;
    ColoreScena colore_rallentamento_inizio_cornice;
    ColoreScena colore_rallentamento_inizio_cornice_bordo;
    ColoreScena colore_rallentamento_inizio_fondo;
    ColoreScena colore_rallentamento_inizio_luci;
    ColoreScena colore_rallentamento_avviso_cornice;
    ColoreScena colore_rallentamento_avviso_cornice_bordo;
    ColoreScena colore_rallentamento_avviso_fondo;
    ColoreScena colore_rallentamento_avviso_luci;
    ColoreScena colore_rallentamento_tavole_fondo;
    ColoreScena colore_rallentamento_tavole_bordo;
    ColoreScena colore_rallentamento_tavole_strisce;
    // Other trackside boards
    ColoreScena colore_cartello_cfs_bianco;
    ColoreScena colore_cartello_cfs_nero;
    ColoreScena colore_cartello_cfs_palo;
    ColoreScena colore_cartello_tip_bordo;
    ColoreScena colore_cartello_tip_fondo;
    ColoreScena colore_cartello_tip_triangolo;
    ColoreScena colore_cartello_giallo_pl_palo;
    ColoreScena colore_cartello_giallo_pl_bordo;
    ColoreScena colore_cartello_giallo_pl_fondo;
    ColoreScena colore_cartello_giallo_pl_scritta;
    ColoreScena colore_tabella_progressiva_pl_palo;
    ColoreScena colore_tabella_progressiva_pl_fondo;
    ColoreScena colore_tabella_progressiva_pl_bordo;
    ColoreScena colore_tabella_progressiva_pl_scritta;
    ColoreScena colore_cartello_rs_bianco;
    ColoreScena colore_cartello_rs_nero;
    ColoreScena colore_cartello_rs_palo;
    // Buffer stop, weather and screen
    ColoreScena colore_tampone;
    ColoreScena colore_arco;
    ColoreScena colore_pioggia;
    ColoreScena colore_finestra_scritta;
    ColoreScena colore_informazioni_scritta;
    ColoreScena colore_schermo_cancellato;
    ColoreScena colore_zona_pennino;
    ColoreScena colore_zona_orologio;
    // Structures
    ColoreScena colore_ponte_pavimento;
    ColoreScena colore_ponte_ringhiera;
    ColoreScena colore_ponte_ringhiera_grande;
    ColoreScena colore_fiume_sponda;
    ColoreScena colore_fiume_acqua;
    ColoreScena colore_strada_asfalto;
    ColoreScena colore_strada_banchina;
    ColoreScena colore_strada_riga_bianca;
    ColoreScena colore_strada_spartitraffico;
    ColoreScena colore_cavalcavia_terra;
    ColoreScena colore_cavalcavia_terra_bordo;
    ColoreScena colore_cavalcavia_cemento;
    ColoreScena colore_cavalcavia_cemento_bordo;
    ColoreScena colore_cavalcavia_poligonazione;
    // Balises
    ColoreScena colore_boa;
    ColoreScena colore_boa_bordo;
    ColoreScena colore_boa_rombo;
    ColoreScena colore_boa_rombo_bordo;
    // The fog colour: no key fills it, the weather sets its channels.
    ColoreScena colore_nebbia;
    // Rail-top colour of far track points, written only by the lighting.
    std::int32_t colore_rotaie_lontane = 0;
};

// One key of the colour files and the entry it fills.
struct ChiaveColore {
    std::string_view chiave;
    ColoreScena TabellaColori::*colore;
    bool galleria;  // true: the key fills the tunnel entry
};

// The 263 keys, in the order of the elements they colour.
std::span<const ChiaveColore> chiavi_colori();

// The key compared exactly (case and inner blanks); nullptr for a key outside the list.
const ChiaveColore* trova_chiave_colore(std::string_view chiave);

// The entry a key fills in a table.
VoceColore& voce_della_chiave(TabellaColori& tabella, const ChiaveColore& chiave);

}  // namespace preview
