// The route model: the records of one compiled scenario (scenario record, 50 m cells, track centre line, junction cache).
#pragma once

#include "scenario/modello/bivi_calcolati.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace scenario {

// Every record below is plain data in the member order the simulator's built files
// use; the writers of the built files walk them member by member (no padding is ever
// written, so the C++ layout of these structs does not matter).

// One object slot of a cell.
struct OggettoCella {
    std::uint8_t codice = 0;  // cell kind code; 0 = free slot
    std::int16_t valore_1 = 0;
    std::int16_t valore_2 = 0;
    std::int16_t valore_3 = 0;
    std::int16_t valore_4 = 0;
    std::uint8_t valore_5 = 0;
};

inline constexpr int numero_posti_cella = 15;
inline constexpr int metri_cella = 50;
// The route model reaches this far beyond the end of the line.
inline constexpr int margine_percorso = 7000;
inline constexpr int lunghezza_massima_percorso = 2000000;

// One 50 m cell: the slots and the six profile bytes.
struct CellaPercorso {
    std::array<OggettoCella, numero_posti_cella> oggetti{};
    std::uint8_t galleria = 0;            // tunnel mark
    std::uint8_t velocita_limite = 0;     // km/h divided by 5
    std::uint8_t pendenza_cella = 0;      // per mille plus 100 (100 = level)
    std::uint8_t aderenza_cella = 0;
    std::uint8_t tensione = 0;
    std::uint8_t parametri_tensione = 0;  // voltage mode and parameters
};

// One track of a station: six bytes.
struct BinarioStazione {
    std::uint8_t disco_1 = 0;
    std::uint8_t disco_2 = 0;
    std::uint8_t disco_3 = 0;
    std::uint8_t rappel = 0;
    std::uint8_t segnale_dx = 0;
    std::uint8_t marmotta_binario = 0;
};

// One station; record 0 of the list is never filled.
struct StazioneScenario {
    std::uint8_t tipo_stazione = 0;  // 0 marks an unused record
    std::int32_t inizio_stazione = 0;
    std::int32_t fine_stazione = 0;
    std::int32_t posizione_stazione = 0;  // rounded down to a multiple of 50
    std::uint8_t percorso_in_stazione = 0;
    QString nome_stazione;
    std::array<BinarioStazione, 5> binari{};
    std::uint8_t modo_partenza = 0;
    std::uint8_t fine_marciapiede = 0;
    std::uint8_t tabelle = 0;
    std::int32_t punto_fermata = 0;
    std::int32_t orario_partenza = 0;  // seconds after midnight
    std::uint8_t fermata_segnale_aperto = 0;
    std::uint8_t tempo_casuale_min = 0;
    std::uint8_t tempo_casuale_max = 0;
    std::array<std::uint8_t, 6> prova_freno{};  // element t for track t; element 0 unused
    std::uint8_t modo_marmotta = 0;
    std::uint8_t con_scambi = 0;
    std::uint8_t gruppo_scambi = 0;
    std::uint8_t gruppo_scambi_basso = 0;
    std::uint8_t testa_1 = 0;
    std::uint8_t testa_2 = 0;
    std::uint8_t senza_segno_stazione = 0;
    std::uint8_t variante_tipo_3_4 = 0;
    std::uint8_t variante_tipo_25_26 = 0;
    std::uint8_t fabbricati_viaggiatori = 0;
    std::uint8_t lato_porte = 0;
};

// A kilometric stretch as the simulator reads it.
struct TrattoProgressiva {
    std::int32_t posizione_tratto = 0;  // route position where the stretch starts
    std::int32_t progressiva_base = 0;
    std::int32_t decrescente = 0;       // 0 growing, 1 falling
};

// A signal-repetition (cab-signal) stretch.
struct TrattoRipetizioneSegnali {
    std::int32_t inizio = 0;
    std::int32_t fine = 0;
    std::uint8_t tipo_rs = 0;  // 4, 5 or 9; 0 marks an empty record
};

// A kilometric point pair as read from the line file, both rounded to 50 m.
struct PuntoProgressiva {
    std::int32_t inizio = 0;
    std::int32_t fine = 0;
};

// One row of towed stock: eleven texts, as stored.
struct RotabileRimorchiato {
    QString nome_rotabile;
    QString numero_rotabili;
    QString numero_freno_escluso;
    QString lunghezza;
    QString massa;
    QString massa_frenata;
    QString rango;
    QString velocita;
    QString parametro_freno;
    QString dischi_ceppi;
    QString viaggiatori;
};

// One background change point.
struct VariazioneSfondo {
    std::int32_t posizione = 0;
    std::uint8_t numero_immagine = 0;
    std::int16_t spostamento_basso = 0;
    std::uint8_t luminosita_bloccata = 0;
};

// The train's starting-state settings, 2195 bytes on file, members in file order.
struct ImpostazioniScenario {
    std::uint8_t prova_freno_partenza = 0;
    double velocita_iniziale = 0;
    double posizione_iniziale = 0;
    std::uint8_t batterie_bipolare = 0;
    std::array<std::uint8_t, 6> riservati_1{};  // filled by no line, always 0
    std::uint8_t batterie_qualita = 0;
    std::uint8_t batterie_carica = 0;
    std::uint8_t freno_mano = 0;
    double leva_freno_moderabile = 0;
    double pressione_primo_alzamento = 0;
    double pressione_serbatoi_principali = 0;
    double leva_freno_continuo = 0;
    double pressione_condotta_generale = 0;
    double pressione_riferimento_freno = 0;
    double perdite_aria = 0;
    double durata_stabilizzazione = 0;
    double pressione_capacita_freno = 0;
    std::uint8_t interruttore_pantografo_1 = 0;
    std::uint8_t interruttore_pantografo_2 = 0;
    std::uint8_t interruttore_gruppi_statici = 0;
    std::uint8_t interruttore_motoventilatori = 0;
    std::uint8_t interruttore_ventilazione_reostato = 0;
    std::uint8_t interruttore_circuito_comando = 0;
    std::uint8_t interruttore_compressore_1 = 0;
    std::uint8_t interruttore_compressore_2 = 0;
    std::uint8_t riservato_2 = 0;  // filled by no line, always 0
    std::uint8_t interruttore_compressori_diretti = 0;
    std::uint8_t chiave_rec = 0;
    std::uint8_t interruttore_ir = 0;
    std::uint8_t fari_bassi = 0;
    std::uint8_t fari_alti = 0;
    std::uint8_t interruttore_3 = 0;
    std::uint8_t interruttore_4 = 0;
    std::uint8_t interruttore_5 = 0;
    double posizione_avviatore = 0;
    double posizione_maniglia_banco = 0;
    std::int32_t posizione_invertitore = 0;
    double posizione_ic = 0;
    double corrente_esclusione_reostatica = 0;
    std::uint8_t in_trazione = 0;
    std::int32_t chiave_rs = 0;
    std::uint8_t rs_75_lampeggiante = 0;
    std::int32_t rs_lunghezza_massima_sezione = 0;
    double temperatura_reostato = 0;
    double limitazione_corrente_massima = 0;
    double limitazione_combinazione_massima = 0;
    std::uint8_t rubinetto_intercettazione = 0;
    std::array<double, 251> altre_impostazioni{};
};

inline constexpr int numero_stazioni_scenario = 300;
inline constexpr int numero_testi_cartelli = 300;
inline constexpr int numero_tratti = 30;
inline constexpr int numero_rotabili_rimorchiati = 4;
inline constexpr int numero_variazioni_sfondo = 300;
inline constexpr int numero_testi_scenario = 100;
inline constexpr int numero_montagne_massimo = 200;

// The scenario record, members in the order of the built scenario file.
struct DatiScenario {
    std::array<StazioneScenario, numero_stazioni_scenario> elenco_stazioni{};
    std::array<QString, numero_testi_cartelli> testi_cartelli{};  // 0..298 boards, 299 "carica scenario"
    std::array<TrattoProgressiva, numero_tratti> tratti_progressiva{};
    std::array<TrattoRipetizioneSegnali, numero_tratti> tratti_ripetizione_segnali{};
    QString nome_mezzo_trazione;
    std::array<RotabileRimorchiato, numero_rotabili_rimorchiati> rotabili_rimorchiati{};
    std::uint8_t viaggiatori_treno = 0;
    std::uint8_t tipo_porte = 0;
    std::uint8_t ritardo_porte_1 = 0;
    std::uint8_t ritardo_porte_2 = 0;
    std::uint8_t condotta_principale = 0;
    std::array<VariazioneSfondo, numero_variazioni_sfondo> variazioni_sfondo{};
    std::int32_t orientamento_sfondo = 0;
    std::int32_t orientamento_linea = 0;
    QString nome_linea_scenario;
    QString nome_treno_scenario;
    std::int32_t lunghezza_percorso = 0;
    std::int32_t ore_inizio = 0;
    std::int32_t minuti_inizio = 0;
    std::int32_t secondi_inizio = 0;
    std::int32_t sabbia_secondi = 0;
    std::uint8_t tipo_servizio = 0;
    std::int32_t classe_trazione = 0;  // 3000 or 4000
    std::int32_t riservato = 0;        // always 0
    std::uint8_t taglio_locomotiva = 0;
    ImpostazioniScenario impostazioni_scenario{};
    std::array<QString, numero_testi_scenario> testi_scenario{};  // "0" after the clear
};

// A point of the track centre line, plan metres.
struct PuntoTracciato {
    double x = 0;
    double y = 0;
};

// The whole compiled scenario. One object, owned by the application, rebuilt by every
// compile and read by the preview and the editors between compiles.
class ModelloPercorso {
public:
    DatiScenario dati_scenario;
    std::vector<CellaPercorso> celle_percorso;      // index 0 .. ultima_cella()
    std::vector<PuntoTracciato> punti_tracciato;    // index 0 .. lunghezza_percorso + 7000

    // Beside the scenario record, not written into it.
    std::array<PuntoProgressiva, numero_tratti> punti_progressive{};
    std::array<std::int16_t, numero_variazioni_sfondo> orientamenti_variazioni_sfondo{};
    std::int32_t numero_montagne = 0;
    std::array<std::int32_t, numero_montagne_massimo + 1> inizio_montagne{};  // index 1..numero_montagne
    std::array<std::int32_t, numero_montagne_massimo + 1> fine_montagne{};
    std::int32_t cambio_scenario_presente = 0;
    // Objects the compile left out without failing (no free slot for a tunnel niche, a
    // station track's SCMT objects without a station mark): shown to the author.
    QStringList avvisi_compilazione;

    BiviCalcolati bivi_calcolati;

    // The preview's observer position in metres: the preview writes it, the compile
    // clamps it and scans for junctions around it.
    double posizione_treno = 0;

    // Counts the compiles: the preview empties its own picture list when it changes.
    std::uint64_t numero_compilazione = 0;
    // Counts the compiles whose built files differ from those of the compile before: what the preview's
    // preparation builds from the model holds until it changes, and a compile of the same rows (a window's
    // load rewrites the files) leaves the scene as it stands.
    std::uint64_t numero_contenuto = 0;
    std::size_t impronta_contenuto = 0;

    // The upper bound of the cells; -1 while the model is not sized.
    int ultima_cella() const { return static_cast<int>(celle_percorso.size()) - 1; }
    bool cella_valida(long long n) const { return n >= 0 && n < static_cast<long long>(celle_percorso.size()); }
    bool punto_valido(long long i) const { return i >= 0 && i < static_cast<long long>(punti_tracciato.size()); }

    // The clear that begins every compile: the scenario record, the cells, the
    // kilometric points, the junction cache and the train-side lists. The centre line
    // is only replaced when the route length is read.
    void azzera();
    // Sizes cells and centre line for a route length, every byte 0.
    void dimensiona(std::int32_t lunghezza_percorso);
};

// The upper cell index for a route length: (length + 7000) / 50, halves to even.
int ultima_cella_per_lunghezza(std::int32_t lunghezza_percorso);

}  // namespace scenario
