// The train sections, family by family: their writers, their reader branches and their store steps.
#pragma once

#include "base/numeri.h"
#include "scenario/lettura/lettura_scenario.h"
#include "scenario/modello/posti_cella.h"
#include "scenario/sezioni/contesto_sezioni.h"
#include "scenario/sezioni/voci_riga.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <initializer_list>

namespace scenario {

// ---- Sound (train codes 401 to 405) -------------------------------------------
void scrivi_rumore_fondo(ContestoSezioni& c);
void scrivi_rumore_giunzioni_rotaie(ContestoSezioni& c);
void scrivi_rumore_stridio_rotaie(ContestoSezioni& c);
void scrivi_rumore_scambi(ContestoSezioni& c);
void scrivi_riproduci_suono(ContestoSezioni& c);

QString memorizza_rumore_fondo(ModelloPercorso& m, std::int32_t p, std::int32_t v1, std::int32_t v2, std::int32_t v3);
QString memorizza_rumore_giunzioni_rotaie(ModelloPercorso& m, std::int32_t p, std::int32_t v1, std::int32_t v2);
QString memorizza_rumore_stridio_rotaie(ModelloPercorso& m, std::int32_t p, std::int32_t v1, std::int32_t v2,
                                        std::int32_t v3, std::int32_t v4);
QString memorizza_rumore_scambi(ModelloPercorso& m, std::int32_t p, std::int32_t v1);
QString memorizza_riproduci_suono(ModelloPercorso& m, std::int32_t p, std::int32_t v1, std::int32_t v2,
                                  std::int32_t v3, std::int32_t v4, std::int32_t v5);

EsitoRamo ramo_rumore_fondo(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_riproduci_suono(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_rumore_scambi(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_rumore_rotaie(ContestoLettura& c, QStringView parola);

// ---- Traction and towed stock -------------------------------------------------
void scrivi_mezzo_di_trazione(ContestoSezioni& c);
void scrivi_rotabili_rimorchiati(ContestoSezioni& c);

EsitoRamo ramo_mezzo_di_trazione(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_rotabili_rimorchiati(ContestoLettura& c, QStringView parola);

// ---- Settings and scenario chaining -------------------------------------------
void scrivi_impostazioni_varie_1(ContestoSezioni& c);
void scrivi_impostazioni_varie_2(ContestoSezioni& c);
void scrivi_impostazioni_varie_3(ContestoSezioni& c);
void scrivi_impostazioni_varie_4(ContestoSezioni& c);
void scrivi_impostazioni_varie_5(ContestoSezioni& c);
void scrivi_carica_scenario(ContestoSezioni& c);
void scrivi_cambio_scenario(ContestoSezioni& c);

// A settings value takes the author's decimal comma as the file's "." (the first comma only).
using base::punto_virgola;

EsitoRamo ramo_impostazioni_varie_1(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_impostazioni_varie_2(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_impostazioni_varie_3(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_impostazioni_varie_4(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_impostazioni_varie_5(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_carica_scenario(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_cambio_scenario(ContestoLettura& c, QStringView parola);

QString memorizza_cambio_scenario(ModelloPercorso& m, std::int32_t p, std::int32_t modo);

// Before the train file: the passengers start at 0 again.
void azzera_viaggiatori(ContestoLettura& c);

// ---- Voltage, background, speed and adhesion ----------------------------------
void scrivi_tensione_linea(ContestoSezioni& c);
void scrivi_sfondo(ContestoSezioni& c);
void scrivi_velocita(ContestoSezioni& c);
void scrivi_aderenza(ContestoSezioni& c);

EsitoRamo ramo_sfondo(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_velocita(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_aderenza(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_tensione_linea(ContestoLettura& c, QStringView parola);

// Before the train file: the background points start empty.
void azzera_variazioni_sfondo(ContestoLettura& c);
// After the train file: speed, adhesion and voltage carried to the end of the cells.
void completa_profili_treno(ContestoLettura& c);
// After the train file: the background points by position, and their orientation text.
void ordina_variazioni_sfondo(ContestoLettura& c);

// ---- Signals ------------------------------------------------------------------
void scrivi_segnale(ContestoSezioni& c);
void scrivi_segnale_uc(ContestoSezioni& c);

// The "segnale uc" lines of the SCMT rows (2) of the level-crossing protection signals,
// which close the "segnale pl" section: each looks for the signal object that its
// "segnale pl" line stores, and the "segnale uc" section comes before that one.
// Whether the query returned rows.
bool righe_segnale_uc_passaggi_a_livello(ContestoSezioni& c, QStringList& testo);

// The delay code of a light signal's opening delay.
std::int32_t codice_ritardo_segnale(double ritardo);

// Items of a "segnale" line after the position, in file order.
using VociSegnale = std::array<std::int32_t, 16>;
// Items of a "segnale uc" line after the position, in file order.
using VociSegnaleUc = std::array<std::int32_t, 19>;

// The crowding message of a signal's further features (side lines and crossing signals alike).
inline const QString troppi_uc =
    QStringLiteral("Non si può memorizzare il segnale ulteriori caratteristiche. Troppi oggetti alla posizione ");

QString memorizza_segnale(ModelloPercorso& m, std::int32_t p, const VociSegnale& v);
QString memorizza_segnale_uc(ModelloPercorso& m, std::int32_t p, const VociSegnaleUc& v);

// Every token with "segnale" and without "scmt": side features, crossing signals or light signals.
EsitoRamo ramo_segnale(ContestoLettura& c, QStringView parola);

// ---- Level crossings ----------------------------------------------------------
void scrivi_passaggio_a_livello(ContestoSezioni& c);
void scrivi_segnale_pl(ContestoSezioni& c);
void scrivi_segnale_pl_senza_barriere(ContestoSezioni& c);

QString memorizza_passaggio_a_livello(ModelloPercorso& m, std::int32_t p, const std::array<std::int32_t, 9>& v);
// Items of a "segnale pl" line after the position: those of "segnale", then the protected crossings.
QString memorizza_segnale_pl(ModelloPercorso& m, std::int32_t p, const std::array<std::int32_t, 17>& v);
QString memorizza_segnale_pl_senza_barriere(ModelloPercorso& m, std::int32_t p, std::int32_t v1, std::int32_t v2);

EsitoRamo ramo_passaggio_a_livello(ContestoLettura& c, QStringView parola);

// ---- Speed restrictions and dwarf signals -------------------------------------
void scrivi_rallentamento(ContestoSezioni& c);
void scrivi_marmotta(ContestoSezioni& c);

// The delay code of a dwarf signal: a distance (1000 + m) or seconds.
std::int32_t codice_ritardo_marmotta(double ritardo);

QString memorizza_rallentamento(ModelloPercorso& m, std::int32_t p, std::int32_t velocita, std::int32_t lunghezza,
                                std::int32_t treno_intero, std::int32_t tavole, std::int32_t velocita_destra);
QString memorizza_marmotta(ModelloPercorso& m, std::int32_t p, std::int32_t sinistra, std::int32_t destra,
                           std::int32_t codice_ritardo);

EsitoRamo ramo_rallentamento(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_marmotta(ContestoLettura& c, QStringView parola);

// ---- SCMT ---------------------------------------------------------------------
void scrivi_scmt_approccio_tronchino(ContestoSezioni& c);
void scrivi_scmt_boe(ContestoSezioni& c);
void scrivi_scmt_impostazioni_varie(ContestoSezioni& c);

QString memorizza_scmt_approccio_tronchino(ModelloPercorso& m, std::int32_t p, std::int32_t velocita, std::int32_t tipo);
QString memorizza_scmt_boe(ModelloPercorso& m, std::int32_t p, const std::array<std::int32_t, 4>& binari);
QString memorizza_scmt_impostazioni_varie(ModelloPercorso& m, std::int32_t p, std::int32_t impostazione);

EsitoRamo ramo_scmt_approccio_tronchino(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_scmt_boe(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_scmt_impostazioni_varie(ContestoLettura& c, QStringView parola);

// Stations.
void scrivi_stazione(ContestoSezioni& c);
EsitoRamo ramo_stazione(ContestoLettura& c, QStringView parola);
void imposta_caratteristiche_stazione(StazioneScenario& stazione);
void sistema_stazioni_in_galleria(ModelloPercorso& modello);
// End of the train file: the stations in tunnels, then the last station departs no more.
void completa_stazioni(ContestoLettura& c);
// The dispatcher's code of a stop or delayed opening (items 43 and 44 of the line).
std::int64_t codice_modo_partenza(double valore);
std::int64_t codice_modo_marmotta(double valore);

// Station tracks.
void scrivi_stazione_uc(ContestoSezioni& c);
EsitoRamo ramo_stazione_uc(ContestoLettura& c, QStringView parola);
// voci: items 2 to 21 of the line (voci[0] is item 2).
QString memorizza_stazione_uc(ContestoLettura& c, std::int32_t posizione, const std::array<std::int32_t, 20>& voci);

// Trackside boards.
void scrivi_cartello_cfs(ContestoSezioni& c);
void scrivi_cartello_rs(ContestoSezioni& c);
void scrivi_tabella_plad(ContestoSezioni& c);
void scrivi_cartello_tip(ContestoSezioni& c);
void scrivi_tabella_fermata(ContestoSezioni& c);
EsitoRamo ramo_cartello_cfs(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_cartello_rs(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_tabella_plad(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_cartello_tip(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_tabella_fermata(ContestoLettura& c, QStringView parola);

// Structures.
void scrivi_ponte(ContestoSezioni& c);
void scrivi_montagna(ContestoSezioni& c);
void scrivi_fiume_strada(ContestoSezioni& c);
void scrivi_cavalcavia(ContestoSezioni& c);
EsitoRamo ramo_ponte(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_montagna(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_fiume_strada(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_cavalcavia(ContestoLettura& c, QStringView parola);
QString memorizza_ponte(ModelloPercorso& m, std::int32_t posizione, std::int32_t lunghezza, std::int32_t ringhiera);
// colori: walls, wall lines, portal, portal lines, three components each.
QString memorizza_montagna(ContestoLettura& c, std::int32_t inizio, std::int32_t fine, std::int32_t tipo,
                           std::int32_t nicchie, const std::array<std::int32_t, 12>& colori);
// Before the train file: the tunnel list starts empty.
void azzera_montagne(ContestoLettura& c);

// Weather, ground, colour file and pictures.
void scrivi_pioggia(ContestoSezioni& c);
void scrivi_nebbia(ContestoSezioni& c);
void scrivi_suolo(ContestoSezioni& c);
void scrivi_disegna_immagine(ContestoSezioni& c);
void scrivi_colori(ContestoSezioni& c);
EsitoRamo ramo_pioggia(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_nebbia(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_suolo(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_disegna_immagine(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_colori(ContestoLettura& c, QStringView parola);

// Cab-signal code and signal events.
void scrivi_consenso_superamento(ContestoSezioni& c);
void scrivi_assenza_codice_improvvisa(ContestoSezioni& c);
void scrivi_improvvisa_chiusura(ContestoSezioni& c);
void scrivi_abbattimento_codice(ContestoSezioni& c);
EsitoRamo ramo_consenso_superamento(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_assenza_codice_improvvisa(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_improvvisa_chiusura(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_abbattimento_codice(ContestoLettura& c, QStringView parola);

// Electrification events.
void scrivi_abbassamento_archetti(ContestoSezioni& c);
void scrivi_difficolta_derivazione_corrente(ContestoSezioni& c);
void scrivi_mancanza_tensione(ContestoSezioni& c);
EsitoRamo ramo_abbassamento_archetti(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_mancanza_tensione(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_difficolta_derivazione_corrente(ContestoLettura& c, QStringView parola);

// Driver events.
void scrivi_messaggio(ContestoSezioni& c);
void scrivi_nuovo_modulo(ContestoSezioni& c);
void scrivi_ostacolo(ContestoSezioni& c);
void scrivi_prova_freno(ContestoSezioni& c);
EsitoRamo ramo_messaggio(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_nuovo_modulo(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_ostacolo(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_prova_freno(ContestoLettura& c, QStringView parola);

// Train ahead and coupling.
void scrivi_treno_avanti_modo(ContestoSezioni& c);
void scrivi_treno_avanti_caratteristiche(ContestoSezioni& c);
void scrivi_aggancio(ContestoSezioni& c);
EsitoRamo ramo_treno_avanti(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_aggancio(ContestoLettura& c, QStringView parola);

}  // namespace scenario
