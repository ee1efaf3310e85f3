// The coded columns of a station and its track rows, and the tables of the per-track values.
#include "editors/stations/codifiche.h"

#include "base/numeri.h"

namespace editors::stazioni {
namespace {

constexpr DatiCasellaBinario tabella_caselle[] = {
    {"rappel", "rappel_%1", true, 3, "- rappel binario ", "  (valori ammessi 0,1,2,3)", "lab_rappel", "Rappel",
     "0=assente, 1= rappel 60 km/h, 2= rappel 100 km/h, 3= rappel spento"},
    {"dx", "dx_%1", true, 3, "- segnale a dx binario ", "  (valori ammessi 0,1,2,3)", "lab_destra", "Segn. a dx",
     "0= segnale a sinistra , 1= segnale a destra con vela tonda senza freccia, 2= segnale a destra con vela quadra "
     "senza freccia, 3= segnale a destra con vela quadra e freccia che si accende quando il segnale si apre"},
    {"marmotta", "marmotta_%1", true, 3, "- marmotta binario ", "  (valori ammessi 0,1,2,3)", "lab_Marmotta", "Marmotta",
     "0= no marmotta, 1= marmotta chiusa, 2= marmotta aperta, 3= marmotta aperta lampeggiante"},
    {"prova_freno", "prova_freno_%1", true, 1, "- luci prova freno binario ", "  (valori ammessi 0,1)", "lab_luci_prova_freno",
     "Luci prova freno",
     "0= non ci sono le luci per la prova freno, 1= ci sono le luci per la prova freno che si accendono e spengono "
     "secondo la sequenza della prova"},
    {"numero", "var_3", false, -1, "- numero segnale binario ", "", "Lab_numero_sg", "Numero segnale", ""},
    {"itinerario", "var_5", false, 19, "- itinerario binario ", "  (valori ammessi da 0 a 19)", "Lab_itinerario",
     "Numero itinerario", "0 non c'è il numero di itinerario, da 1 a 18 numero itinerario, 19=numero itinerario spento "},
    {"triangolo", "var_6", false, 2, "- triangolo per deviata binario ", "  (valori ammessi 0,1,2)", "Lab_triangolo",
     "Triangolo deviata", "0= no triangolo, 1= triangolo a 30 km/h, 2= triangolo a 60 km/h"},
    {"avanzamento", "var_7", false, 3, "- segnale di avanzamento binario ", "  (valori ammessi 0,1,2,3)", "Lab_avanzamento",
     "Luci di avanzamento", "0= no segnale avanzamento, 1= av. spento, 2= av. acceso, 3= av. lampeggiante"},
    {"avvio", "var_8", false, 3, "- segnale di avvio binario ", "  (valori ammessi 0,1,2,3)", "Lab_avvio", "Luci di avvio",
     "0= no segnale avvio, 1= avvio spento, 2= avvio acceso, 3= avvio lampeggiante"},
    {"prog_km", "var_10", false, -1, "- progressiva chilometrica binario ", "", "Lab_progressiva", "Progr. chilometrica", ""},
    {"prog_m", "var_11", false, -1, "- progressiva in metri binario ", "", nullptr, nullptr, ""},
    {"pl_prot", "var_12", false, 4, "- pl protetti binario ", "  (valori ammessi 0,1,2,3,4)", "Lab_pl_prot", "PL protetti",
     "0= no scritta PL, 1= PL, 2= PL2, 3= PL3, 4= PL4"},
    {"scritta_bis_ter", "var_13", false, 2, "- scritta bis o ter binario ", "  (valori ammessi 0,1,2)", "Lab_scritta_bis_ter",
     "Scritta Bis, Ter", "0= nessuna scritta, 1= scritta Bis, 2= scritta Ter"},
};
static_assert(std::size(tabella_caselle) == numero_caselle_binario);

constexpr DatiSceltaBinario tabella_scelte[] = {
    {"Combo_1", "colore_disco", "Inserire o selezionare un colore valido per il disco 1 sx", "Lab_disco_1", "Disco 1"},
    {"Combo_2", "colore_disco", "Inserire o selezionare un colore valido per il disco 2 sx", "Lab_disco_2", "Disco 2"},
    {"Combo_3", "colore_disco", "Inserire o selezionare un colore valido per il disco 3 sx", "Lab_disco_3", "Disco 3"},
    {"Combo_permissivo", "permissivo", "Inserire o selezionare un permissivo valido", "Lab_permissivo", "Permissivo"},
    {"Combo_v", "permissivo", "Inserire o selezionare un valore valido per la V rovesciata", "Lab_v", "V rovesciata"},
    {"Combo_tabella", "tabella_descrittiva", nullptr, "Lab_tabella", "Tabella"},
};
static_assert(std::size(tabella_scelte) == numero_scelte_binario);

// The layout codes of the stations seen from 100 m before their position (the terminus heads).
constexpr int codici_vista_anticipata[] = {5, 6, 45, 46, 61, 62};

constexpr double scarto_asse = 10000;
constexpr double scarto_inizio = 20000;
constexpr double scarto_marmotta_asse = 1000;
constexpr double scarto_marmotta_inizio = 2000;

}  // namespace

std::span<const DatiCasellaBinario> caselle_binario() { return tabella_caselle; }
const DatiCasellaBinario& dati_casella(CasellaBinario c) { return tabella_caselle[static_cast<std::size_t>(c)]; }
std::span<const DatiSceltaBinario> scelte_binario() { return tabella_scelte; }
const DatiSceltaBinario& dati_scelta(SceltaBinario s) { return tabella_scelte[static_cast<std::size_t>(s)]; }

double arrotonda_posizione(QStringView testo) { return base::parte_intera(base::val(testo) / 50) * 50; }

std::optional<double> codifica_partenza(ModoPartenza modo, double casella)
{
    switch (modo) {
    case ModoPartenza::prima_stazione: return 1;
    case ModoPartenza::transito: return 0;
    case ModoPartenza::fermata: return casella;
    case ModoPartenza::asse: return scarto_asse + casella;
    case ModoPartenza::inizio: return scarto_inizio + casella;
    case ModoPartenza::nessuno: break;
    }
    return std::nullopt;
}

std::pair<ModoPartenza, double> decodifica_partenza(double valore)
{
    // A stored 1 is always the first station, never a stop of one second.
    if (valore == 1) return {ModoPartenza::prima_stazione, 1};
    if (valore == 0) return {ModoPartenza::transito, 0};
    if (valore < scarto_asse) return {ModoPartenza::fermata, valore};
    if (valore < scarto_inizio) return {ModoPartenza::asse, valore - scarto_asse};
    return {ModoPartenza::inizio, valore - scarto_inizio};
}

std::optional<double> codifica_marmotta(ModoMarmotta modo, double casella)
{
    switch (modo) {
    case ModoMarmotta::abbinata: return 1;
    case ModoMarmotta::memorizzato: return 0;
    case ModoMarmotta::asse: return scarto_marmotta_asse + casella;
    case ModoMarmotta::inizio: return scarto_marmotta_inizio + casella;
    case ModoMarmotta::nessuno: break;
    }
    return std::nullopt;
}

std::pair<ModoMarmotta, double> decodifica_marmotta(double valore)
{
    if (valore == 1) return {ModoMarmotta::abbinata, 1};
    if (valore == 0) return {ModoMarmotta::memorizzato, 0};
    if (valore < scarto_marmotta_asse) return {ModoMarmotta::nessuno, valore};
    if (valore < scarto_marmotta_inizio) return {ModoMarmotta::asse, valore - scarto_marmotta_asse};
    return {ModoMarmotta::inizio, valore - scarto_marmotta_inizio};
}

double codifica_permissivo(double permissivo, double v)
{
    if (permissivo != permissivo_nessuno) return permissivo;
    if (v != v_assente) return v;
    return 0;
}

bool chiave_v(double chiave) { return chiave >= 11 && chiave <= 14; }

std::pair<int, int> gruppo_tabella(const QString& chiave)
{
    // The key is compared as text: "06" or "6.0" belong to no group.
    for (int n = 1; n <= 12; ++n)
        if (chiave == QString::number(n)) return n <= 6 ? std::pair{1, n - 1} : std::pair{2, n - 7};
    return {0, 0};
}

bool binario_con_dati(const PannelloBinario& b, const ImpostazioniScmt& scmt)
{
    if (scmt.non_attrezzata || scmt.infill || scmt.approccio) return true;
    auto zero = [&b](CasellaBinario c) { return base::numero_da_casella(b.casella(c)) == 0; };
    auto chiave = [&b](SceltaBinario s) { return base::numero_da_casella(b.scelta(s)); };
    const bool vuoto = zero(CasellaBinario::numero) && zero(CasellaBinario::itinerario) &&
                       chiave(SceltaBinario::permissivo) == permissivo_nessuno && chiave(SceltaBinario::v) == v_assente &&
                       zero(CasellaBinario::triangolo) && zero(CasellaBinario::avanzamento) && zero(CasellaBinario::avvio) &&
                       chiave(SceltaBinario::tabella) == -1 && zero(CasellaBinario::pl_prot) &&
                       zero(CasellaBinario::scritta_bis_ter);
    return !vuoto;
}

bool vista_anticipata(int codice_schema)
{
    for (int c : codici_vista_anticipata)
        if (c == codice_schema) return true;
    return false;
}

}  // namespace editors::stazioni
