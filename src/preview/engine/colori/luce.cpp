// Scene lighting: which entries are lit how, and the light of the time of day.
#include "preview/engine/colori/luce.h"

#include "preview/engine/colori/colori_rgb.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

using T = TabellaColori;

// Lamps, lit boards and screen items: drawn as stored at any hour.
constexpr ColoreScena T::*senza_luce[] = {
    &T::colore_segnale_luce_rossa,
    &T::colore_segnale_luce_gialla,
    &T::colore_segnale_luce_verde,
    &T::colore_marmotta_luce,
    &T::colore_segnale_freccia_accesa,
    &T::colore_segnale_rappel_luce,
    &T::colore_segnale_avvio_luci,
    &T::colore_segnale_avanzamento_luci,
    &T::colore_segnale_tabella_itinerario_scritta,
    &T::colore_segnale_tabella_permissivi_scritta,
    &T::colore_segnale_protezione_pl_senza_barriere_luce,
    &T::colore_segnale_protezione_pl_senza_barriere_luce_bordo,
    &T::colore_arco,
    &T::colore_segnale_protezione_propria_pl_luce_rossa,
    &T::colore_segnale_protezione_propria_pl_luce_gialla,
    &T::colore_segnale_protezione_propria_pl_luce_verde,
    &T::colore_segnale_luci_prova_freno_luci,
    &T::colore_riquadro_copia_segnale_fondo,
    &T::colore_riquadro_copia_segnale_bordo,
    &T::colore_rallentamento_fine_luci,
    &T::colore_rallentamento_avviso_luci,
    &T::colore_rallentamento_inizio_luci,
    &T::colore_finestra_scritta,
    &T::colore_informazioni_scritta,
    &T::colore_schermo_cancellato,
    &T::colore_zona_pennino,
    &T::colore_zona_orologio,
};

// Open air, the colour's own five values.
constexpr ColoreScena T::*esterno_propri[] = {
    &T::colore_abbassamento_archetti_tratto_neutro_fondo,
    &T::colore_abbassamento_archetti_tratto_neutro_bordo,
    &T::colore_abbassamento_archetti_tratto_neutro_righe,
    &T::colore_stazione_marciapiede,
    &T::colore_stazione_marciapiede_bordo,
    &T::colore_stazione_fabbricato_viaggiatori_struttura,
    &T::colore_stazione_fabbricato_viaggiatori_bordo,
    &T::colore_stazione_cartello_cornice,
    &T::colore_stazione_cartello_fondo,
    &T::colore_stazione_cartello_scritta,
    &T::colore_stazione_cartello_palo,
    &T::colore_stazione_tabella_orientamento_nero,
    &T::colore_stazione_tabella_orientamento_rosso,
    &T::colore_stazione_tabella_orientamento_giallo,
    &T::colore_stazione_tabella_orientamento_bianco,
    &T::colore_stazione_tabella_orientamento_palo,
    &T::colore_stazione_di_testa_parete_fondo,
    &T::colore_stazione_di_testa_soffitto,
    &T::colore_stazione_di_testa_parete_laterale_bordo,
    &T::colore_stazione_di_testa_parete_laterale_fondo,
    &T::colore_stazione_di_testa_ingresso_bordo,
    &T::colore_stazione_di_testa_ingresso_fondo,
    &T::colore_stazione_di_testa_isolatore_alto_bordo,
    &T::colore_stazione_di_testa_isolatore_alto_fondo,
    &T::colore_stazione_di_testa_porte,
    &T::colore_stazione_di_testa_respingenti_bordo,
    &T::colore_stazione_di_testa_respingenti_fondo,
    &T::colore_stazione_di_testa_tronchino,
    &T::colore_palone1_struttura,
    &T::colore_palone1_struttura_sfumatura1,
    &T::colore_palone1_struttura_sfumatura2,
    &T::colore_palone1_struttura_sfumatura3,
    &T::colore_palone1_struttura_sfumatura4,
    &T::colore_palone1_struttura_sfumatura5,
    &T::colore_palone1_sostegno_isolatore_alto,
    &T::colore_palone1_isolatore_alto,
    &T::colore_palone1_sostegno_poligonazione,
    &T::colore_palone1_isolatore_poligonazione,
    &T::colore_palone1_bordo_isolatore_poligonazione,
    &T::colore_palone1_tirante_poligonazione,
    &T::colore_palone2_struttura,
    &T::colore_palone2_base,
    &T::colore_palone2_isolatore,
    &T::colore_palone2_sostegno_poligonazione,
    &T::colore_palone2_tirante_poligonazione,
    &T::colore_marmotta_struttura,
    &T::colore_marmotta_bordo,
    &T::colore_pl_strada,
    &T::colore_pl_spartitraffico,
    &T::colore_pl_croce_s_andrea,
    &T::colore_pl_segnale_lato_strada,
    &T::colore_pl_palo_segnale_lato_strada,
    &T::colore_pl_sbarre,
    &T::colore_pl_parte_alta_palo_pl,
    &T::colore_tabella_identificativa_pl_palo,
    &T::colore_tabella_identificativa_pl_fondo,
    &T::colore_tabella_identificativa_pl_righe,
    &T::colore_tabella_identificativa_pl_bordo,
    &T::colore_tabella_progressiva_pl_palo,
    &T::colore_tabella_progressiva_pl_bordo,
    &T::colore_tabella_progressiva_pl_fondo,
    &T::colore_tabella_progressiva_pl_scritta,
    &T::colore_cartello_giallo_pl_palo,
    &T::colore_cartello_giallo_pl_bordo,
    &T::colore_cartello_giallo_pl_fondo,
    &T::colore_cartello_giallo_pl_scritta,
    &T::colore_segnale_palo,
    &T::colore_segnale_palo_bordo,
    &T::colore_segnale_vela_parte_bianca,
    &T::colore_segnale_vela_parte_nera,
    &T::colore_segnale_tabella_triangolare_cornice,
    &T::colore_segnale_tabella_triangolare_fondo,
    &T::colore_segnale_tabella_triangolare_scritta,
    &T::colore_segnale_tabella_permissivi_bordo,
    &T::colore_segnale_tabella_permissivi_fondo,
    &T::colore_segnale_tabella_itinerario_bordo,
    &T::colore_segnale_tabella_itinerario_fondo,
    &T::colore_segnale_tabella_informazioni_bordo,
    &T::colore_segnale_tabella_informazioni_fondo,
    &T::colore_segnale_tabella_informazioni_scritta_rossa,
    &T::colore_segnale_tabella_informazioni_scritta,
    &T::colore_segnale_cartello_interno_esterno_protezione_bordo,
    &T::colore_segnale_cartello_interno_esterno_protezione_fondo,
    &T::colore_segnale_cartello_interno_esterno_partenza_bordo,
    &T::colore_segnale_cartello_interno_esterno_partenza_fondo,
    &T::colore_segnale_cartello_interno_esterno_protezione_partenza_scritte,
    &T::colore_segnale_avvio_avanzamento_struttura,
    &T::colore_segnale_luci_prova_freno_fondo,
    &T::colore_segnale_luci_prova_freno_bordo,
    &T::colore_segnale_tavole_bianco,
    &T::colore_segnale_tavole_nero,
    &T::colore_segnale_tavole_giallo,
    &T::colore_segnale_tavole_bordo,
    &T::colore_segnale_rappel_fondo,
    &T::colore_segnale_rappel_bordo,
    &T::colore_segnale_freccia_spenta,
    &T::colore_segnale_protezione_pl_senza_barriere_palo,
    &T::colore_segnale_protezione_pl_senza_barriere_palo_bordo,
    &T::colore_segnale_protezione_pl_senza_barriere_luce_spenta,
    &T::colore_segnale_protezione_pl_senza_barriere_nero,
    &T::colore_segnale_protezione_pl_senza_barriere_giallo,
    &T::colore_segnale_attenzione_pl_senza_barriere_palo,
    &T::colore_segnale_attenzione_pl_senza_barriere_palo_bordo,
    &T::colore_segnale_attenzione_pl_senza_barriere_nero,
    &T::colore_segnale_attenzione_pl_senza_barriere_giallo,
    &T::colore_segnale_attenzione_pl_senza_barriere_tavole_nero,
    &T::colore_segnale_attenzione_pl_senza_barriere_tavole_giallo,
    &T::colore_segnale_pl_tabella_indicazione_pl_bordo,
    &T::colore_segnale_pl_tabella_indicazione_pl_fondo,
    &T::colore_segnale_pl_tabella_indicazione_pl_scritta,
    &T::colore_segnale_protezione_propria_pl_palo,
    &T::colore_segnale_protezione_propria_pl_palo_bordo,
    &T::colore_segnale_protezione_propria_pl_vela_fondo,
    &T::colore_segnale_protezione_propria_pl_vela_cornice,
    &T::colore_segnale_protezione_propria_pl_luce_spenta,
    &T::colore_segnale_protezione_propria_pl_luce_spenta_bordo,
    &T::colore_cippo_chilometrico_fondo,
    &T::colore_cippo_chilometrico_bordo,
    &T::colore_cippo_chilometrico_scritta,
    &T::colore_cippo_chilometrico_striscia_blu_bordo,
    &T::colore_cippo_chilometrico_striscia_blu_fondo,
    &T::colore_cartello_indicatore_palo_fondo,
    &T::colore_cartello_indicatore_palo_bordo,
    &T::colore_cartello_indicatore_fondo,
    &T::colore_cartello_indicatore_bordo,
    &T::colore_cartello_indicatore_scritta,
    &T::colore_tabella_orientamento_fermata_nero,
    &T::colore_tabella_orientamento_fermata_bianco,
    &T::colore_cartelli_indicatori_vmax_palo_fondo,
    &T::colore_cartelli_indicatori_vmax_palo_bordo,
    &T::colore_cartelli_indicatori_vmax_bordo,
    &T::colore_cartelli_indicatori_vmax_fondo,
    &T::colore_cartelli_indicatori_vmax_riga_divisione_cartelli,
    &T::colore_cartelli_indicatori_vmax_riga_bianca,
    &T::colore_cartelli_indicatori_vmax_scritte,
    &T::colore_rallentamento_palo,
    &T::colore_rallentamento_scritte,
    &T::colore_rallentamento_tabella_vmax_fondo,
    &T::colore_rallentamento_tabella_vmax_bordo,
    &T::colore_rallentamento_fine_cornice,
    &T::colore_rallentamento_fine_cornice_bordo,
    &T::colore_rallentamento_fine_fondo,
    &T::colore_rallentamento_inizio_cornice,
    &T::colore_rallentamento_inizio_cornice_bordo,
    &T::colore_rallentamento_inizio_fondo,
    &T::colore_rallentamento_avviso_cornice,
    &T::colore_rallentamento_avviso_cornice_bordo,
    &T::colore_rallentamento_avviso_fondo,
    &T::colore_rallentamento_tavole_fondo,
    &T::colore_rallentamento_tavole_bordo,
    &T::colore_rallentamento_tavole_strisce,
    &T::colore_boa,
    &T::colore_boa_bordo,
    &T::colore_boa_rombo,
    &T::colore_boa_rombo_bordo,
    &T::colore_cartello_cfs_bianco,
    &T::colore_cartello_cfs_nero,
    &T::colore_cartello_cfs_palo,
    &T::colore_cartello_tip_bordo,
    &T::colore_cartello_tip_fondo,
    &T::colore_cartello_tip_triangolo,
    &T::colore_cartello_rs_bianco,
    &T::colore_cartello_rs_nero,
    &T::colore_cartello_rs_palo,
    &T::colore_tampone,
    &T::colore_pioggia,
    &T::colore_linea_aerea,
    &T::colore_ponte_ringhiera,
    &T::colore_ponte_ringhiera_grande,
    &T::colore_fiume_sponda,
    &T::colore_fiume_acqua,
    &T::colore_strada_asfalto,
    &T::colore_strada_banchina,
    &T::colore_strada_riga_bianca,
    &T::colore_strada_spartitraffico,
};

// Open air, own channels and own light, artificial light has no effect.
constexpr ColoreScena T::*esterno_senza_artificiale[] = {
    &T::colore_rotaie,
    &T::colore_traversine_sfumate,
    &T::colore_traversine,
    &T::colore_massicciata,
    &T::colore_ponte_pavimento,
    &T::colore_cavalcavia_terra,
    &T::colore_cavalcavia_terra_bordo,
    &T::colore_cavalcavia_cemento,
    &T::colore_cavalcavia_cemento_bordo,
};

// Tunnel entry from its own values (the tunnel key's).
constexpr ColoreScena T::*galleria_propri[] = {
    &T::colore_cartello_indicatore_scritta,
    &T::colore_cartello_indicatore_fondo,
    &T::colore_stazione_marciapiede,
    &T::colore_stazione_marciapiede_bordo,
    &T::colore_stazione_fabbricato_viaggiatori_struttura,
    &T::colore_stazione_fabbricato_viaggiatori_bordo,
    &T::colore_stazione_cartello_cornice,
    &T::colore_stazione_cartello_fondo,
    &T::colore_stazione_cartello_scritta,
    &T::colore_stazione_cartello_palo,
    &T::colore_segnale_tabella_triangolare_fondo,
    &T::colore_tabella_orientamento_fermata_nero,
    &T::colore_tabella_orientamento_fermata_bianco,
    &T::colore_segnale_protezione_pl_senza_barriere_giallo,
    &T::colore_segnale_attenzione_pl_senza_barriere_giallo,
    &T::colore_segnale_attenzione_pl_senza_barriere_tavole_giallo,
    &T::colore_segnale_protezione_propria_pl_vela_cornice,
    &T::colore_segnale_protezione_propria_pl_luce_spenta,
    &T::colore_cippo_chilometrico_fondo,
    &T::colore_cippo_chilometrico_bordo,
    &T::colore_cartelli_indicatori_vmax_fondo,
    &T::colore_cartelli_indicatori_vmax_riga_bianca,
    &T::colore_cartelli_indicatori_vmax_scritte,
    &T::colore_cartello_cfs_bianco,
    &T::colore_cartello_tip_fondo,
    &T::colore_cartello_tip_triangolo,
    &T::colore_cartello_rs_bianco,
    &T::colore_cartello_rs_nero,
    &T::colore_cartello_cfs_nero,
};

// Tunnel entry: channels of the tunnel key, light values of the outside key.
constexpr ColoreScena T::*galleria_canali_galleria_luce_esterno[] = {
    &T::colore_abbassamento_archetti_tratto_neutro_fondo,
    &T::colore_rallentamento_fine_cornice,
    &T::colore_rallentamento_inizio_cornice,
    &T::colore_rallentamento_avviso_cornice,
    &T::colore_rallentamento_avviso_fondo,
    &T::colore_rallentamento_tavole_fondo,
    &T::colore_cartello_giallo_pl_fondo,
    &T::colore_segnale_tavole_bianco,
    &T::colore_segnale_tavole_nero,
    &T::colore_segnale_tavole_giallo,
    &T::colore_segnale_cartello_interno_esterno_protezione_fondo,
};

// Tunnel entry from the outside key's five values (no tunnel key of their own).
constexpr ColoreScena T::*galleria_da_esterno[] = {
    &T::colore_segnale_tabella_informazioni_fondo,
    &T::colore_tampone,
    &T::colore_rallentamento_scritte,
    &T::colore_marmotta_struttura,
    &T::colore_cartello_giallo_pl_scritta,
    &T::colore_segnale_rappel_fondo,
    &T::colore_segnale_tabella_triangolare_cornice,
    &T::colore_segnale_tabella_triangolare_scritta,
    &T::colore_segnale_tabella_permissivi_fondo,
    &T::colore_segnale_tabella_informazioni_scritta_rossa,
    &T::colore_segnale_tabella_informazioni_scritta,
    &T::colore_segnale_protezione_pl_senza_barriere_palo,
    &T::colore_segnale_protezione_pl_senza_barriere_palo_bordo,
    &T::colore_segnale_protezione_pl_senza_barriere_luce_spenta,
    &T::colore_segnale_protezione_pl_senza_barriere_nero,
    &T::colore_segnale_attenzione_pl_senza_barriere_palo,
    &T::colore_segnale_attenzione_pl_senza_barriere_palo_bordo,
    &T::colore_segnale_attenzione_pl_senza_barriere_nero,
    &T::colore_segnale_attenzione_pl_senza_barriere_tavole_nero,
    &T::colore_segnale_protezione_propria_pl_vela_fondo,
    &T::colore_cippo_chilometrico_scritta,
};

// Tunnel keys the renderers draw although the lists above leave them out: lit from
// their own tunnel values, as the other tunnel keys are.
constexpr ColoreScena T::*galleria_propri_aggiunti[] = {
    &T::colore_segnale_avvio_avanzamento_struttura,
    &T::colore_segnale_cartello_interno_esterno_partenza_fondo,
    &T::colore_segnale_pl_tabella_indicazione_pl_fondo,
    &T::colore_cippo_chilometrico_striscia_blu_bordo,
    &T::colore_cippo_chilometrico_striscia_blu_fondo,
};

// Tunnel entries that no key fills but the renderers draw: lit from the outside values,
// so that they do not come out black inside tunnels.
constexpr ColoreScena T::*galleria_da_esterno_aggiunti[] = {
    &T::colore_palone1_sostegno_poligonazione,
    &T::colore_segnale_cartello_interno_esterno_protezione_partenza_scritte,
    &T::colore_segnale_pl_tabella_indicazione_pl_bordo,
    &T::colore_segnale_pl_tabella_indicazione_pl_scritta,
    &T::colore_rallentamento_tavole_strisce,
};

// A tunnel colour whose channels and light values come from three different entries.
struct IncrociatoGalleria {
    ColoreScena T::*destinazione;
    ColoreScena T::*canali;  // tunnel entry of this colour
    ColoreScena T::*propria;
    bool propria_galleria;
    ColoreScena T::*artificiale;
    bool artificiale_galleria;
};
constexpr IncrociatoGalleria incrociati[] = {
    {&T::colore_abbassamento_archetti_tratto_neutro_righe, &T::colore_abbassamento_archetti_tratto_neutro_righe,
     &T::colore_abbassamento_archetti_tratto_neutro_fondo, false, &T::colore_abbassamento_archetti_tratto_neutro_fondo, false},
    {&T::colore_rallentamento_fine_fondo, &T::colore_rallentamento_fine_fondo,
     &T::colore_rallentamento_fine_cornice, false, &T::colore_rallentamento_fine_cornice, false},
    {&T::colore_rallentamento_inizio_fondo, &T::colore_rallentamento_inizio_fondo,
     &T::colore_rallentamento_inizio_cornice, false, &T::colore_rallentamento_inizio_cornice, false},
    {&T::colore_rallentamento_tabella_vmax_fondo, &T::colore_rallentamento_tabella_vmax_fondo,
     &T::colore_rallentamento_tabella_vmax_fondo, false, &T::colore_rallentamento_tabella_vmax_fondo, true},
};

double valore_massimo(double a, double b) { return a > b ? a : b; }

std::int32_t colore_per(int r, int g, int b, double k)
{
    if (k > 1)
        k = 1;
    return rgb(arrotonda(r * k), arrotonda(g * k), arrotonda(b * k));
}

std::int32_t esterno_di(const VoceColore& v, const StatoLuce& luce)
{
    return luminosita_calcola_colore_esterno(v.r, v.g, v.b, v.luminosita_propria, v.rifrangenza, luce);
}
std::int32_t galleria_di(const VoceColore& v, const StatoLuce& luce)
{
    return luminosita_calcola_colore_galleria(v.r, v.g, v.b, v.luminosita_propria, v.rifrangenza, luce);
}

VoceColore& voce(T& t, ColoreScena T::*c, bool galleria) { return galleria ? (t.*c).galleria : (t.*c).esterno; }

}  // namespace

double luce_diurna_all_ora(double ora_scenario, double luminosita_meteo)
{
    double t = std::fmod(static_cast<double>(arrotonda(ora_scenario)), 86400.0);
    if (t < 0)
        t += 86400.0;
    // Night until 04:00, dawn until 09:00, day until 16:00, dusk until 21:00, night.
    double l = 0;
    if (t >= 14400 && t < 32400)
        l = (t - 14400) / 18000;
    else if (t >= 32400 && t <= 57600)
        l = 1;
    else if (t > 57600 && t <= 75600)
        l = (75600 - t) / 18000;
    l = l * (luminosita_meteo + 1) / 2;
    return std::clamp(l, 0.0, 1.0);
}

bool luminosita_orario(StatoLuce& luce, double luminosita_meteo, TabellaColori& tabella)
{
    const double l = luce_diurna_all_ora(luce.ora_scenario, luminosita_meteo);
    luce.luce_diurna = l;
    if (std::abs(l - luce.luce_diurna_precedente) > 0.004 + 1e-9 ||
        std::abs(luce.luce_riflessa - luce.luce_riflessa_precedente) > 0.004 + 1e-9) {
        luminosita_colori(tabella, luce);
        luce.luce_diurna_precedente = l;
        luce.luce_riflessa_precedente = luce.luce_riflessa;
        return true;
    }
    return false;
}

std::int32_t luminosita_calcola_colore_esterno(int r, int g, int b, double luminosita_propria,
                                               double livello_artificiale, const StatoLuce& luce)
{
    const double s = livello_artificiale < 0 ? 0 : livello_artificiale / 14.2857 + 0.3;
    double k = valore_massimo(luce.luce_diurna, luce.luce_riflessa * s);
    k = valore_massimo(k, luminosita_propria / 10);
    return colore_per(r, g, b, k);
}

std::int32_t luminosita_calcola_colore_galleria(int r, int g, int b, double luminosita_propria,
                                                double livello_artificiale, const StatoLuce& luce)
{
    const double s = livello_artificiale == -1 ? 0 : livello_artificiale / 14.2857 + 0.3;
    const double k = valore_massimo(luce.luce_riflessa * s, luminosita_propria / 10);
    return colore_per(r, g, b, k);
}

void calcola_colori_luce(TabellaColori& tabella, const StatoLuce& luce)
{
    ColoreScena& c = tabella.colore_rotaie_parte_superiore;
    double k = 0.45 * luce.luce_riflessa + (luce.luce_riflessa > 0.01 ? 0.1 : 0);
    c.galleria.colore_attuale = colore_per(c.esterno.r, c.esterno.g, c.esterno.b, k);
    k = valore_massimo(k, luce.luce_diurna);
    c.esterno.colore_attuale = colore_per(c.esterno.r, c.esterno.g, c.esterno.b, k);
}

void luminosita_colori(TabellaColori& t, const StatoLuce& luce)
{
    for (auto c : senza_luce) {
        VoceColore& v = (t.*c).esterno;
        v.colore_attuale = rgb(v.r, v.g, v.b);
    }
    for (auto c : esterno_propri)
        (t.*c).esterno.colore_attuale = esterno_di((t.*c).esterno, luce);
    VoceColore& nebbia = t.colore_nebbia.esterno;
    nebbia.colore_attuale = luminosita_calcola_colore_esterno(nebbia.r, nebbia.g, nebbia.b, 0, 0, luce);
    for (auto c : esterno_senza_artificiale) {
        VoceColore& v = (t.*c).esterno;
        v.colore_attuale = luminosita_calcola_colore_esterno(v.r, v.g, v.b, v.luminosita_propria, -1, luce);
    }
    const VoceColore& cima = t.colore_rotaie_parte_superiore.esterno;
    t.colore_rotaie_lontane = luminosita_calcola_colore_esterno(cima.r, cima.g, cima.b, cima.luminosita_propria, -1, luce);

    for (auto c : galleria_propri)
        (t.*c).galleria.colore_attuale = galleria_di((t.*c).galleria, luce);
    for (auto c : galleria_propri_aggiunti)
        (t.*c).galleria.colore_attuale = galleria_di((t.*c).galleria, luce);
    for (auto c : galleria_canali_galleria_luce_esterno) {
        VoceColore& g = (t.*c).galleria;
        const VoceColore& e = (t.*c).esterno;
        g.colore_attuale = luminosita_calcola_colore_galleria(g.r, g.g, g.b, e.luminosita_propria, e.rifrangenza, luce);
    }
    for (const IncrociatoGalleria& x : incrociati) {
        const VoceColore& canali = (t.*(x.canali)).galleria;
        const double propria = voce(t, x.propria, x.propria_galleria).luminosita_propria;
        const double artificiale = voce(t, x.artificiale, x.artificiale_galleria).rifrangenza;
        (t.*(x.destinazione)).galleria.colore_attuale =
            luminosita_calcola_colore_galleria(canali.r, canali.g, canali.b, propria, artificiale, luce);
    }
    for (auto c : galleria_da_esterno)
        (t.*c).galleria.colore_attuale = galleria_di((t.*c).esterno, luce);
    for (auto c : galleria_da_esterno_aggiunti)
        (t.*c).galleria.colore_attuale = galleria_di((t.*c).esterno, luce);

    // Two colours without a tunnel entry: daylight plays no part in them.
    VoceColore& garitta = t.colore_garitta.esterno;
    garitta.colore_attuale = galleria_di(garitta, luce);
    VoceColore& poligonazione = t.colore_cavalcavia_poligonazione.esterno;
    poligonazione.colore_attuale = luminosita_calcola_colore_galleria(
        poligonazione.r, poligonazione.g, poligonazione.b, poligonazione.luminosita_propria, -1, luce);

    calcola_colori_luce(t, luce);
}

}  // namespace preview
