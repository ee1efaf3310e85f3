// The train configuration panel of a driving run as data: the four towed rows kept consistent, and the train values recomputed from the catalogue.
#pragma once

#include "db/catalogo_rotabili.h"
#include "scenario/modello/modello_percorso.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace preview::guida {

inline constexpr int numero_massimo_rotabili = 30;  // the count lists hold " 0" to " 30"

// One towed row of the panel: the selections of its lists.
struct RigaRotabili {
    int tipo = 0;           // 0 the empty type, k the k-th towed type of the catalogue
    int numero = 0;         // vehicles of the row
    int freno_escluso = 0;  // of them with the brake cut out, at most numero
    int memoria_freno_escluso = 0;  // the cut-out count from before the last count change
    bool abilitata = false;         // count and cut-out lists enabled
    // A type of the scenario that the catalogue lacks, added to the row's lists.
    std::optional<db::RigaCatalogo> tipo_aggiunto;
    // What the row's disc/shoe list shows once the totals have written it, "Dischi" or
    // "Ceppi"; empty while it shows its selected item.
    QString disco_ceppi;
};

// The totals the panel shows beside the values it computes.
struct ValoriTreno {
    double lunghezza_treno = 22.0;  // m
    std::int32_t servizio_viaggiatori = 0;  // 0 reset, 1 without passengers, 2 with
    std::int32_t numero_rotabili_rimorchiati = 0;
    double massa_treno = 0;          // kg
    double massa_rimorchiata = 0;    // kg
    double massa_frenata_treno = 0;  // kg
    double percentuale_massa_frenata = 0;
    std::int32_t percentuale_massa_frenata_arrotondata = 0;  // down to a multiple of 5
    double parametro_freno_medio = 0;
    QString quota_ceppi;             // the block-braked share as the panel writes it
    std::int32_t composizione_speciale = 0;
    std::int32_t modo_porte = 0;
    std::int32_t condotta_principale_attiva = 0;
    double volume_condotta_principale = 0;
    double pressione_condotta_principale = 0;
    double aria_condotta_principale = 0;
    double volume_condotta_ausiliaria = 0;
    double pressione_ausiliaria = 0;  // nothing sets it: the second pipe stays at 0
    double aria_condotta_ausiliaria = 0;
};

// The frames of the panel that are shown.
struct PagineConfigurazione {
    bool configurazione = false;  // the main frame
    bool vetture_carri = false;   // an ordinary train: traction unit and towed rows
    bool pagina_642 = false;
    bool pagina_taf = false;
};

// The text of the information that the 444R works its doors only in mode 3.
inline constexpr int voce_porte_444r = 284;

// The panel: its selections, its guard and the values it keeps up to date.
struct ConfigurazioneTreno {
    const db::CatalogoRotabili* catalogo = nullptr;
    // The catalogue the reader filled the lists from (catalogo points into it then).
    std::shared_ptr<const db::CatalogoRotabili> elenchi;
    // The preview whose dialogs and texts the panel uses; set by the reader.
    StatoAnteprima* stato = nullptr;
    PagineConfigurazione pagine;
    std::array<bool, 6> porte_abilitate{true, true, true, true, true, true};
    int selezione_642 = -1;  // the selected item of each composition list, -1 none
    int selezione_taf = -1;
    std::array<int, 5> carrelli_esclusi{};  // the selections of the five unit-count lists
    int mezzo = 0;  // the selected traction unit of the catalogue
    std::array<RigaRotabili, 4> righe{};
    bool viaggiatori = false;          // the passenger-service box
    bool condotta_principale = false;  // the main-brake-pipe box
    QString disco_ceppi_mezzo;         // the traction unit's disc/shoe list, as the row's
    int opzione_porte = 0;             // the door option, 0 to 5
    int composizione = -1;             // the chosen 642 or TAF composition of the catalogue
    bool porte_corrette = false;       // a door mode the traction unit lacks was replaced
    // While set (the catalogue is being loaded) a selection only keeps its row
    // consistent and nothing is recomputed.
    bool configurazione_bloccata = false;
    ValoriTreno valori;
    // Set when the recomputation meets a traction unit it has no page for.
    QString errore;
};

// The catalogue's lists filled into the panel: the guard stays set, every row shows the
// empty type without vehicles (its lists disabled), no passenger service is noted, and
// the first composition of each multiple unit is selected.
void carica_catalogo(ConfigurazioneTreno& c, const db::CatalogoRotabili& catalogo);
// The reader of every run preparation: help/treno.dat of the program folder checked and
// its lists filled into the panel. A damaged or missing catalogue is a fatal data error
// and fills nothing.
void configurazione_treno_inizializza(StatoAnteprima& s, ConfigurazioneTreno& c);
// The items of a list of the panel by its control name ("Combo_loc_m", the row's
// "Combo_rotabili_tipo", "Combo_642", "Combo3" ...); riga is the towed row or the element.
QStringList voci_elenco(const ConfigurazioneTreno& c, QStringView elenco, int riga = 0);
// Hides the main frame and its three pages.
void cancella_frame_configurazione(ConfigurazioneTreno& c);
// A door option chosen (Option1_Click): the door mode of the run follows it.
void option1_click(ConfigurazioneTreno& c, int indice);
// Selecting a row's count: the cut-out count never exceeds it, and a row without
// vehicles takes the empty type. A selection equal to the current one changes nothing.
void seleziona_numero(ConfigurazioneTreno& c, int riga, int numero);
// Selecting a row's cut-out count (at most the row's count).
void seleziona_freno_escluso(ConfigurazioneTreno& c, int riga, int freno_escluso);
// Selecting a row's type: a chosen type has at least one vehicle, the empty type none
// (and its lists are disabled); the passenger service is noted again from the rows.
void seleziona_tipo(ConfigurazioneTreno& c, int riga, int tipo);
// The main-brake-pipe box: a pipe out of use holds at most 5.
void seleziona_condotta_principale(ConfigurazioneTreno& c, bool attiva);
// The values of the train from the panel's selections.
void configurazione_treno_aggiorna(ConfigurazioneTreno& c);
// The same after taking the train of the compiled scenario into the panel (door mode,
// main pipe, traction unit and composition, towed rows, passenger service). A traction
// unit or composition the catalogue lacks is a fatal data error.
void configurazione_treno_aggiorna(ConfigurazioneTreno& c, const scenario::DatiScenario& dati, StatoAnteprima& s);
// The totals of an ordinary train (traction unit and towed rows); the disc/shoe lists of
// the traction unit and of the rows in use then read "Dischi" or "Ceppi".
void totali_materiale_ordinario(ConfigurazioneTreno& c);
// The older totals of a TAF train (nothing calls them): one unit when the selected TAF
// composition names "ALE" exactly twice, else two; the braked mass less the cut-out
// bogies counted in the first two unit-count lists.
void configurazione_treno_taf_caratteristiche_generalibak(ConfigurazioneTreno& c);
// The values the scene logic and the renderers read, copied into the preview state.
void applica_valori_treno(const ValoriTreno& v, StatoAnteprima& s);

}  // namespace preview::guida
