// The menu table as data, and the one builder that turns a bar's rows into Qt menus.
#include "editors/frame/voci_menu.h"

#include "editors/frame/tasti_barra.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <vector>

namespace editors {
namespace {

using A = AzioneVoce;
using F = FlagVoce;
constexpr std::uint8_t P = barra_principale;
constexpr std::uint8_t E = barra_editore;
constexpr std::uint8_t T = barra_tutte;

constexpr VoceMenu ed(std::uint8_t livello, const char* nome, const char* titolo, std::int16_t codice)
{
    return {livello, T, nome, titolo, A::editore, codice};
}
constexpr VoceMenu sotto(std::uint8_t livello, std::uint8_t barre, const char* nome, const char* titolo)
{
    return {livello, barre, nome, titolo, A::sottomenu};
}
constexpr VoceMenu fin(std::uint8_t barre, const char* nome, const char* titolo, const char* finestra,
                       F flag = F::nessuno, std::uint8_t livello = 2)
{
    return {livello, barre, nome, titolo, A::finestra, -1, finestra, flag};
}

// Rows that differ between the main window and the editors appear once per bar.
constexpr std::array voci{
    VoceMenu{1, E, "menu_nuovo", "Nuovo", A::comando},
    VoceMenu{1, E, "menu_salva", "Salva", A::comando},
    VoceMenu{1, E, "menu_modifica", "Modifica", A::comando},
    VoceMenu{1, E, "menu_elimina", "Elimina", A::comando},
    VoceMenu{1, E, "menu_copia", "Copia", A::comando},
    sotto(1, P, "menu_linea", "Oggetti linea"),
    sotto(1, E, "menu_linea", "Oggetti Linea"),
    fin(P, "menu_linea_nuova", "Nuova linea", "Form_linea", F::nuova_linea_si),
    fin(E, "menu_linea_nuovo", "Nuova linea", "Form_linea", F::nuova_linea_si),
    fin(T, "menu_linea_dati_generali", "Dati generali", "Form_linea", F::nuova_linea_no),
    VoceMenu{2, T, "dummy2", "-", A::separatore},
    ed(2, "menu_pendenze", "Altimetria", 909),
    ed(2, "menu_cartelli_velocita", "Cartelli indicatori velocità linea", 905),
    ed(2, "menu_cartelli_varie", "Cartelli indicazioni varie", 906),
    ed(2, "menu_paloni", "Pali linea elettrica", 910),
    sotto(2, T, "menu_planimetria", "Planimetria"),
    ed(3, "menu_binari", "Binario unico o doppio binario", 904),
    ed(3, "menu_bivi", "Bivi", 903),
    ed(3, "menu_curve", "Curve", 901),
    ed(3, "menu_esse", "Curve ad esse", 902),
    ed(2, "menu_prog_km", "Progressive chilometriche", 907),
    ed(2, "menu_rs", "Ripetizione segnali", 908),
    sotto(1, P, "menu_treno", "Oggetti treno"),
    sotto(1, E, "menu_oggetti", "Oggetti Treno"),
    fin(P, "menu_nuovo_treno", "Nuovo treno", "Form_treno_modificato", F::nuovo_treno_si),
    fin(E, "menu_treno_nuovo", "Nuovo treno", "Form_treno_modificato", F::nuovo_treno_si),
    fin(T, "menu_treno_dati_generali", "Dati generali", "Form_treno_modificato", F::nuovo_treno_no),
    fin(P, "menu_impostazioni_generali", "Impostazioni", "Form_impostazioni"),
    fin(E, "menu_impostazioni", "Impostazioni", "Form_impostazioni"),
    VoceMenu{2, T, "dummy4", "-", A::separatore},
    sotto(2, T, "menu_eventi_meteo", "Eventi meteo"),
    ed(3, "menu_nebbia", "Nebbia", 118),
    ed(3, "menu_pioggia", "Pioggia", 117),
    sotto(2, T, "menu_ogg", "Oggetti"),
    ed(3, "menu_abbassamento_archetti_tn", "Abbassamento archetti tratto neutro", 119),
    ed(3, "menu_abbattimento_codice", "Abbattimenti codice RS", 318),
    ed(3, "menu_aderenza", "Aderenza", 312),
    ed(3, "menu_aggancio", "Aggancio", 313),
    ed(3, "menu_assenza_codice", "Assenza codice improvvisa", 302),
    ed(3, "menu_azzeramento_tensione", "Azzeramento tensione linea", 309),
    ed(3, "menu_cambia_scenario", "Cambia scenario ", 120),
    ed(3, "menu_cartelli_cantiere", "Cartelli cantiere fischio squadra ", 103),
    ed(3, "menu_cartelli_tip", "Cartelli inizio piena linea", 111),
    ed(3, "menu_cartelli_rs", "Cartelli ripetizione segnali", 107),
    ed(3, "menu_cavalcavia", "Cavalcavia", 116),
    ed(3, "menu_colori", "Colori esterni ", 314),
    ed(3, "menu_consensi_sup_segn", "Consensi superamento segnale", 301),
    ed(3, "menu_corrente_difficoltosa", "Derivazione corrente difficoltosa", 303),
    ed(3, "menu_fiume_strada", "Fiume, strada o ferrovia", 115),
    ed(3, "menu_montagna", "Gallerie", 113),
    ed(3, "menu_immagini", "Immagini", 304),
    ed(3, "menu_improvvisa_chiusura", "Improvvisa chiusura segnali", 315),
    ed(3, "menu_marmotte", "Marmotte", 109),
    ed(3, "menu_messaggi", "Messaggi", 305),
    ed(3, "menu_modulo", "Nuovo modulo", 306),
    ed(3, "menu_ostacoli", "Ostacoli", 307),
    ed(3, "menu_pl", "Passaggi a livello", 102),
    ed(3, "menu_ponti", "Ponti", 106),
    ed(3, "menu_prova_freno", "Prova freno", 308),
    ed(3, "menu_rall", "Rallentamenti", 105),
    ed(3, "menu_sg", "Segnali", 101),
    ed(3, "menu_sg_pl", "Segnali passaggi a livello", 104),
    ed(3, "menu_segn_pl_sb", "Segnali passaggi a livello senza barriere", 110),
    ed(3, "menu_sfondo", "Sfondo", 316),
    ed(3, "menu_suolo", "Suolo", 114),
    ed(3, "menu_cartelli_plad", "Tabelle gialle passaggi a livello", 108),
    ed(3, "menu_tf", "Tabelle orientamento fermata", 112),
    sotto(3, T, "menu_treno_avanti", "Treno avanti"),
    ed(4, "menu_attivazione_treno_avanti", "Attivazione", 310),
    ed(4, "menu_impostazioni_treno_avanti", "Impostazioni", 311),
    ed(3, "menu_scmt_approccio_tronchino", "SCMT approccio tronchino", 500),
    ed(3, "menu_scmt_boe", "SCMT boe", 501),
    ed(3, "menu_scmt_impostazioni_varie", "SCMT impostazioni varie", 502),
    sotto(2, T, "menu_rumori", "Rumori"),
    ed(3, "menu_riproduci_suono", "Riproduci suono", 405),
    ed(3, "menu_rumore_fondo", "Rumore di fondo", 401),
    ed(3, "menu_rumore_giunzione_rotaie", "Rumore giunzione rotaie", 402),
    ed(3, "menu_rumore_scambi", "Rumore scambi", 404),
    ed(3, "menu_rumore_stridio_rotaie", "Rumore stridio rotaie", 403),
    ed(2, "menu_stazioni", "Stazioni", 200),
    ed(2, "menu_tensione_linea", "Tensione Linea", 0),
    ed(2, "menu_velocita", "Velocità", 317),
    sotto(1, P, "menu_utility", "Utility"),
    fin(P, "menu_copia_linea", "Copia linea", "Form_copia_linea"),
    fin(P, "menu_copia_treno", "Copia treno", "Form_copia_treno"),
    fin(P, "menu_importa", "Importa scenario versione 2", "Form_importa"),
    VoceMenu{1, P, "menuuscita", "Uscita", A::uscita},
    VoceMenu{1, P, "file_scenari", "File scenari", A::file_scenari},
    VoceMenu{1, E, "menu_treno", "Treno", A::cambia_treno},
    VoceMenu{1, E, "menu_uscita", "Uscita", A::uscita},
    sotto(1, T, "info_", "?"),
    VoceMenu{2, T, "istruzioni_", "Istruzioni", A::istruzioni},
    VoceMenu{2, T, "informazioni_", "Informazioni", A::informazioni},
};

// The order of one bar, with a window's moved entry put in its place.
std::vector<const VoceMenu*> ordina(BarraMenu quale, const OpzioniBarra& opzioni)
{
    auto righe = voci_della_barra(quale);
    if (opzioni.cartelli_velocita_prima) {
        auto trova = [&](const char* nome) {
            return std::find_if(righe.begin(), righe.end(), [&](const VoceMenu* v) { return qstrcmp(v->nome, nome) == 0; });
        };
        auto cartelli = trova("menu_cartelli_velocita");
        const VoceMenu* mossa = *cartelli;
        righe.erase(cartelli);
        righe.insert(trova("menu_pendenze"), mossa);
    }
    return righe;
}

}  // namespace

std::span<const VoceMenu> tabella_voci_menu() { return voci; }

std::vector<const VoceMenu*> voci_della_barra(BarraMenu barra)
{
    std::vector<const VoceMenu*> righe;
    for (const auto& v : voci)
        if (v.barre & barra) righe.push_back(&v);
    return righe;
}

std::unordered_map<QString, QAction*> costruisci_barra(QMenuBar& barra, BarraMenu quale, const OpzioniBarra& opzioni,
                                                       const std::function<void(const VoceMenu&)>& esegui)
{
    raggiungi_le_barre_coi_tasti();
    std::unordered_map<QString, QAction*> azioni;
    // genitori[l] is the submenu that receives the children of level l + 1.
    std::array<QMenu*, 5> genitori{};
    for (const VoceMenu* v : ordina(quale, opzioni)) {
        const QString nome = QString::fromLatin1(v->nome);
        const QString titolo = QString::fromUtf8(v->titolo);
        QMenu* genitore = v->livello > 1 ? genitori[v->livello - 1] : nullptr;
        QAction* azione = nullptr;
        if (v->azione == AzioneVoce::sottomenu) {
            auto* menu = genitore ? genitore->addMenu(titolo) : barra.addMenu(titolo);
            menu->setObjectName(nome);
            genitori[v->livello] = menu;
            azione = menu->menuAction();
        } else if (v->azione == AzioneVoce::separatore) {
            azione = genitore->addSeparator();
        } else {
            azione = genitore ? genitore->addAction(titolo) : barra.addAction(titolo);
            if (v->azione == AzioneVoce::comando) {
                azione->setEnabled(false);  // the buttons are the way to these commands
                azione->setVisible(!opzioni.comandi_nascosti);
            } else if (!opzioni.voci_senza_azione.contains(nome)) {
                QObject::connect(azione, &QAction::triggered, &barra, [v, esegui] { esegui(*v); });
            }
        }
        azione->setObjectName(nome);
        // Two entries share "Dati generali" and two "Impostazioni": the first one found keeps the name.
        azioni.try_emplace(nome, azione);
    }
    return azioni;
}

}  // namespace editors
