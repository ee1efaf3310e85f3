// The object-code table as data, and its two look-ups.
#include "editors/frame/codici_oggetto.h"

#include <array>

namespace editors {
namespace {

constexpr auto T = ChiaveOggetto::treno;
constexpr auto L = ChiaveOggetto::linea;

// Titles of windows not built yet are the caption of their menu entry; an editor's
// descriptor gives the final one.
constexpr std::array<CodiceOggetto, 59> codici{{
    {101, T, "segnali, segnali_uc", "Form_segnali", "Segnali luminosi", "menu_sg", "segnale, segnale uc", false},
    {102, T, "tabella_oggetti", "Form_pl", "Passaggi a livello", "menu_pl", "passaggio a livello", true},
    {103, T, "tabella_oggetti", "Form_cartelli_cantiere", "Cartelli cantiere fischio squadra", "menu_cartelli_cantiere", "cartello cfs", true},
    {104, T, "segnali_pl, segnali_uc", "Form_segnali_pl", "Segnali per passaggi a livello", "menu_sg_pl", "segnale pl", false},
    {105, T, "tabella_oggetti", "Form_rall", "Rallentamenti", "menu_rall", "rallentamento", true},
    {106, T, "tabella_oggetti", "Form_ponti", "Ponti", "menu_ponti", "ponte", true},
    {107, T, "tabella_oggetti", "Form_cartelli_rs", "Cartelli ripetizione segnali", "menu_cartelli_rs", "cartello rs", true},
    {108, T, "tabella_oggetti", "Form_cartelli_plad", "Tabelle gialle passaggi a livello", "menu_cartelli_plad", "tabella plad", true},
    {109, T, "tabella_oggetti", "Form_marmotta", "Marmotte", "menu_marmotte", "marmotta", true},
    {110, T, "tabella_oggetti", "Form_segnali_pl_sb", "Segnali per passaggi a livello senza barriere", "menu_segn_pl_sb", "segnale pl senza barriere", true},
    {111, T, "tabella_oggetti", "Form_cartelli_tip", "Cartelli inizio piena linea", "menu_cartelli_tip", "cartello tip", true},
    {112, T, "tabella_oggetti", "Form_tabelle_fermata", "Tabelle orientamento fermata", "menu_tf", "tabella fermata", true},
    {113, T, "tabella_oggetti", "Form_mont", "Gallerie", "menu_montagna", "montagna", true},
    {114, T, "tabella_oggetti", "Form_suolo", "Suolo", "menu_suolo", "suolo", true},
    {115, T, "tabella_oggetti", "Form_fiume", "Fiume, strada o ferrovia", "menu_fiume_strada", "fiume strada", true},
    {116, T, "tabella_oggetti", "Form_cavalcavia", "Cavalcavia", "menu_cavalcavia", "cavalcavia", true},
    {117, T, "tabella_oggetti", "Form_pioggia", "Pioggia", "menu_pioggia", "pioggia", true},
    {118, T, "tabella_oggetti", "Form_nebbia", "Nebbia", "menu_nebbia", "nebbia", true},
    {119, T, "tabella_oggetti", "Form_abbassamento_archetti_tn", "Abbassamento archetti tratto neutro", "menu_abbassamento_archetti_tn", "abbassamento archetti tratto neutro", true},
    {120, T, "tabella_oggetti", "Form_cambia_scenario", "Cambia scenario", "menu_cambia_scenario", "cambio scenario", true},
    {200, T, "tabella_stazioni", "Form_stazioni", "Stazioni", "menu_stazioni", "stazione", true},
    {201, T, "tabella_oggetti", "Form_stazioni", "Stazioni", nullptr, "stazione uc", true},
    {301, T, "tabella_oggetti", "Form_consenso_superamento_segnale", "Consensi superamento segnale", "menu_consensi_sup_segn", "consenso superamento", true},
    {302, T, "tabella_oggetti", "Form_assenza_codice_improvvisa", "Assenza codice improvvisa", "menu_assenza_codice", "assenza codice improvvisa", true},
    {303, T, "tabella_oggetti", "Form_tensione_derivazione_corrente", "Derivazione corrente difficoltosa", "menu_corrente_difficoltosa", "difficoltà derivazione corrente", true},
    {304, T, "tabella_oggetti", "Form_immagini", "Immagini", "menu_immagini", "disegna immagine", true},
    {305, T, "tabella_oggetti", "Form_messaggio", "Messaggio", "menu_messaggi", "messaggio", true},
    {306, T, "tabella_oggetti", "Form_nuovo_modulo", "Nuovo modulo", "menu_modulo", "nuovo modulo", true},
    {307, T, "tabella_oggetti", "Form_ostacolo", "Ostacolo", "menu_ostacoli", "ostacolo", true},
    {308, T, "tabella_oggetti", "Form_prova_freno", "Prova freno", "menu_prova_freno", "prova freno", true},
    {309, T, "tabella_oggetti", "Form_tensione_linea_azzeramento", "Azzeramento tensione linea", "menu_azzeramento_tensione", "mancanza tensione", true},
    {310, T, "tabella_oggetti", "Form_treno_avanti_attivazione", "Treno avanti (attivazione)", "menu_attivazione_treno_avanti", "treno avanti modo 1, treno avanti modo 2", true},
    {311, T, "tabella_oggetti", "Form_treno_avanti_impostazioni", "Treno avanti (impostazioni)", "menu_impostazioni_treno_avanti", "treno avanti caratteristiche sta, treno avanti caratteristiche fer, treno avanti caratteristiche vel", true},
    {312, T, "tabella_oggetti", "Form_aderenza", "Aderenza", "menu_aderenza", "aderenza", true},
    {313, T, "tabella_oggetti", "Form_aggancio", "Aggancio", "menu_aggancio", "aggancio", true},
    {314, T, "tabella_oggetti", "Form_colori", "Colori esterni", "menu_colori", "colori", true},
    {315, T, "tabella_oggetti", "Form_improvvisa_chiusura", "Improvvisa chiusura segnali", "menu_improvvisa_chiusura", "improvvisa chiusura", true},
    {316, T, "tabella_oggetti", "Form_sfondo", "Sfondo", "menu_sfondo", "sfondo", true},
    {317, T, "tabella_oggetti", "Form_velocita_limite", "Velocità limite", "menu_velocita", "velocita", true},
    {318, T, "tabella_oggetti", "Form_abbattimenti_codice", "Abbattimenti codice RS", "menu_abbattimento_codice", "abbattimento codice", true},
    {401, T, "tabella_oggetti", "Form_rumore_di_fondo", "Rumore di fondo", "menu_rumore_fondo", "rumore fondo", true},
    {402, T, "tabella_oggetti", "Form_rumore_rotaie_giunzioni", "Rumore giunzione rotaie", "menu_rumore_giunzione_rotaie", "rumore giunzioni rotaie", true},
    {403, T, "tabella_oggetti", "Form_rumore_rotaie_stridio", "Rumore stridio rotaie", "menu_rumore_stridio_rotaie", "rumore stridio rotaie", true},
    {404, T, "tabella_oggetti", "Form_rumore_scambi", "Rumore scambi", "menu_rumore_scambi", "rumore scambi", true},
    {405, T, "tabella_oggetti", "Form_suoni_rumori", "Riproduci suono", "menu_riproduci_suono", "riproduci suono", true},
    {500, T, "tabella_oggetti", "Form_scmt_approccio_tronchino", "SCMT approccio tronchino", "menu_scmt_approccio_tronchino", "scmt approccio tronchino", true},
    {501, T, "tabella_oggetti", "Form_scmt_boe", "SCMT boe", "menu_scmt_boe", "scmt boe", true},
    {502, T, "tabella_oggetti", "Form_scmt_impostazioni_varie", "SCMT impostazioni varie", "menu_scmt_impostazioni_varie", "scmt impostazioni varie", true},
    {0, T, "tensione_linea", "Form_tensione_linea", "Tensione linea", "menu_tensione_linea", "tensione linea modo 1, tensione linea modo 2", false},
    {901, L, "planimetria", "Form_curve", "Curve", "menu_curve", "curvas1 ... curvas8, curvad1 ... curvad8", false},
    {902, L, "planimetria", "Form_esse", "Curve ad esse", "menu_esse", "esse", false},
    {903, L, "planimetria", "Form_bivi", "Bivi", "menu_bivi", "bivio", false},
    {904, L, "planimetria", "Form_binari", "Binario unico o doppio binario", "menu_binari", "binario", false},
    {905, L, "tabella_oggetti", "Form_cartelli_velocita", "Indicatori di velocità massima", "menu_cartelli_velocita", "indicatori_vmax", true},
    {906, L, "tabella_oggetti", "Form_cartelli_indicazioni_varie", "Cartelli indicazioni varie", "menu_cartelli_varie", "cartello indicatore", true},
    {907, L, "progressive", "Form_progressive_chilometriche", "Progressive chilometriche", "menu_prog_km", "progressiva chilometrica tratto", false},
    {908, L, "progressive", "Form_ripetizione_segnali", "Ripetizione segnali", "menu_rs", "ripetizione segnali tratto", false},
    {909, L, "tabella_oggetti", "Form_altimetria", "Altimetria", "menu_pendenze", "pendenza", true},
    {910, L, "tabella_oggetti", "Form_paloni", "Paloni", "menu_paloni", "paloni", true},
}};

}  // namespace

std::span<const CodiceOggetto> tabella_codici_oggetto() { return codici; }

const CodiceOggetto* cerca_codice_oggetto(int codice)
{
    for (const auto& c : codici)
        if (c.codice == codice) return &c;
    return nullptr;
}

const CodiceOggetto* cerca_finestra_oggetto(QStringView finestra)
{
    for (const auto& c : codici)
        if (finestra == QLatin1String(c.finestra)) return &c;
    return nullptr;
}

}  // namespace editors
