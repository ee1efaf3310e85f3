// The line file's sections: their writers and the reader's branches (route length and orientations, stretches, gradients, track plan, line boards).
#pragma once

#include "scenario/lettura/lettura_scenario.h"
#include "scenario/sezioni/contesto_sezioni.h"

#include <cstdint>

namespace scenario {

// The evening out of a board's three lines: the shorter ones get blanks on both sides.
void pareggia_testi_cartello(const QString& testo_1, const QString& testo_2, const QString& testo_3,
                             QString& riga_1, QString& riga_2, QString& riga_3);

// The line writers.
void scrivi_lunghezza_percorso(ContestoSezioni& c);
void scrivi_progressiva_chilometrica(ContestoSezioni& c);
void scrivi_ripetizione_segnali(ContestoSezioni& c);
void scrivi_planimetria(ContestoSezioni& c);
void scrivi_pendenza(ContestoSezioni& c);
void scrivi_indicatori_vmax(ContestoSezioni& c);
void scrivi_cartello_indicatore(ContestoSezioni& c);
void scrivi_paloni(ContestoSezioni& c);

// Pass 1.
EsitoRamo ramo_orientamento_sfondo(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_orientamento_linea(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_lunghezza_percorso(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_progressiva(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_ripetizione_segnali(ContestoLettura& c, QStringView parola);
// After pass 1.
void calcola_tratti_progressiva(ModelloPercorso& modello);
void ordina_tratti_ripetizione_segnali(ModelloPercorso& modello);

// Pass 2.
EsitoRamo ramo_pendenza(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_curva_bivio(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_binari(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_esse(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_indicatori_vmax(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_cartello_indicatore(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_paloni(ContestoLettura& c, QStringView parola);
// Start and end of pass 2.
void inizia_tracciato(ContestoLettura& c);
QString completa_tracciato(ContestoLettura& c);
void completa_pendenze(ContestoLettura& c);

// Pass 3.
EsitoRamo ramo_salta_cartello(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_memorizza_bivio(ContestoLettura& c, QStringView parola);
EsitoRamo ramo_memorizza_binari(ContestoLettura& c, QStringView parola);

// Stores.
QString memorizza_bivio(ModelloPercorso& modello, std::int32_t posizione, std::int32_t calcio, std::int32_t destra,
                        std::int32_t corretto_tracciato, std::int32_t velocita, std::int32_t distanza_palone_unico);
QString memorizza_numero_binari(ModelloPercorso& modello, std::int32_t posizione, std::int32_t numero_binari,
                                std::int32_t velocita, std::int32_t corretto_tracciato);
QString memorizza_indicatori_vmax(ModelloPercorso& modello, std::int32_t posizione, const std::int32_t (&var)[8]);

}  // namespace scenario
