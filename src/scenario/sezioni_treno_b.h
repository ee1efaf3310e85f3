// Train sections of stations, boards, structures, scene, cab-signal and electrification events, driver events and train ahead: writers, branches and stores.
#pragma once

#include "scenario/lettura_scenario.h"
#include "scenario/sezioni.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace scenario {

// Stations.
void scrivi_stazione(ContestoSezioni& c);
QString ramo_stazione(ContestoLettura& c, QStringView parola);
void imposta_caratteristiche_stazione(StazioneScenario& stazione);
void sistema_stazioni_in_galleria(ModelloPercorso& modello);
// End of the train file: the stations in tunnels, then the last station departs no more.
void completa_stazioni(ContestoLettura& c);
// The dispatcher's code of a stop or delayed opening (items 43 and 44 of the line).
std::int64_t codice_modo_partenza(double valore);
std::int64_t codice_modo_marmotta(double valore);

// Station tracks.
void scrivi_stazione_uc(ContestoSezioni& c);
QString ramo_stazione_uc(ContestoLettura& c, QStringView parola);
// voci: items 2 to 21 of the line (voci[0] is item 2).
QString memorizza_stazione_uc(ContestoLettura& c, std::int32_t posizione, const std::array<std::int32_t, 20>& voci);

// Trackside boards.
void scrivi_cartello_cfs(ContestoSezioni& c);
void scrivi_cartello_rs(ContestoSezioni& c);
void scrivi_tabella_plad(ContestoSezioni& c);
void scrivi_cartello_tip(ContestoSezioni& c);
void scrivi_tabella_fermata(ContestoSezioni& c);
QString ramo_cartello_cfs(ContestoLettura& c, QStringView parola);
QString ramo_cartello_rs(ContestoLettura& c, QStringView parola);
QString ramo_tabella_plad(ContestoLettura& c, QStringView parola);
QString ramo_cartello_tip(ContestoLettura& c, QStringView parola);
QString ramo_tabella_fermata(ContestoLettura& c, QStringView parola);

// Structures.
void scrivi_ponte(ContestoSezioni& c);
void scrivi_montagna(ContestoSezioni& c);
void scrivi_fiume_strada(ContestoSezioni& c);
void scrivi_cavalcavia(ContestoSezioni& c);
QString ramo_ponte(ContestoLettura& c, QStringView parola);
QString ramo_montagna(ContestoLettura& c, QStringView parola);
QString ramo_fiume_strada(ContestoLettura& c, QStringView parola);
QString ramo_cavalcavia(ContestoLettura& c, QStringView parola);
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
QString ramo_pioggia(ContestoLettura& c, QStringView parola);
QString ramo_nebbia(ContestoLettura& c, QStringView parola);
QString ramo_suolo(ContestoLettura& c, QStringView parola);
QString ramo_disegna_immagine(ContestoLettura& c, QStringView parola);
QString ramo_colori(ContestoLettura& c, QStringView parola);

// Cab-signal code and signal events.
void scrivi_consenso_superamento(ContestoSezioni& c);
void scrivi_assenza_codice_improvvisa(ContestoSezioni& c);
void scrivi_improvvisa_chiusura(ContestoSezioni& c);
void scrivi_abbattimento_codice(ContestoSezioni& c);
QString ramo_consenso_superamento(ContestoLettura& c, QStringView parola);
QString ramo_assenza_codice_improvvisa(ContestoLettura& c, QStringView parola);
QString ramo_improvvisa_chiusura(ContestoLettura& c, QStringView parola);
QString ramo_abbattimento_codice(ContestoLettura& c, QStringView parola);

// Electrification events.
void scrivi_abbassamento_archetti(ContestoSezioni& c);
void scrivi_difficolta_derivazione_corrente(ContestoSezioni& c);
void scrivi_mancanza_tensione(ContestoSezioni& c);
QString ramo_abbassamento_archetti(ContestoLettura& c, QStringView parola);
QString ramo_mancanza_tensione(ContestoLettura& c, QStringView parola);
QString ramo_difficolta_derivazione_corrente(ContestoLettura& c, QStringView parola);

// Driver events.
void scrivi_messaggio(ContestoSezioni& c);
void scrivi_nuovo_modulo(ContestoSezioni& c);
void scrivi_ostacolo(ContestoSezioni& c);
void scrivi_prova_freno(ContestoSezioni& c);
QString ramo_messaggio(ContestoLettura& c, QStringView parola);
QString ramo_nuovo_modulo(ContestoLettura& c, QStringView parola);
QString ramo_ostacolo(ContestoLettura& c, QStringView parola);
QString ramo_prova_freno(ContestoLettura& c, QStringView parola);

// Train ahead and coupling.
void scrivi_treno_avanti_modo(ContestoSezioni& c);
void scrivi_treno_avanti_caratteristiche(ContestoSezioni& c);
void scrivi_aggancio(ContestoSezioni& c);
QString ramo_treno_avanti(ContestoLettura& c, QStringView parola);
QString ramo_aggancio(ContestoLettura& c, QStringView parola);

}  // namespace scenario
