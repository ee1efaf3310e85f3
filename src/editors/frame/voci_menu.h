// The one menu table of the main window, the editors' bar and the checking bar, and the builder of a bar from it.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

class QAction;
class QMenuBar;

namespace editors {

// What choosing an entry does; the switching rule of the bar decides how.
enum class AzioneVoce : std::uint8_t {
    sottomenu,     // opens its children
    separatore,    // a line between entries
    comando,       // carrier of one of the frame's five commands, never available in the bar
    editore,       // the editor of the entry's object code
    finestra,      // a window without object code (line, train, settings, utilities)
    cambia_treno,  // the editors' "Treno": choose another train for the same editor
    uscita,        // close the window that holds the bar (the main window: end the program)
    file_scenari,  // the main window's note on the scenario files
    istruzioni,    // the manual
    informazioni,  // the about text
};

// The working-state flag an entry writes before its window opens.
enum class FlagVoce : std::uint8_t {
    nessuno,
    nuova_linea_si,   // nuova_linea := true
    nuova_linea_no,   // nuova_linea := false
    nuovo_treno_si,   // nuovo_treno := true
    nuovo_treno_no,   // nuovo_treno := false
};

// Which bars hold an entry (bit mask).
enum BarraMenu : std::uint8_t {
    barra_principale = 1,  // the main window's tree
    barra_editore = 2,     // the bar of the editors and of the line, settings and train windows
    barra_tutte = 3,
};

// The three switching rules.
enum class RegolaMenu : std::uint8_t {
    principale,    // test the needed id, open a chooser or the editor; close nothing
    passa_a_editor,  // carry the position, close this window, open the target; test nothing
    con_verifica,  // close this window, then test like the main window; carry no position
};

struct VoceMenu {
    std::uint8_t livello;   // 1 stands on the bar; a child follows its parent with a larger level
    std::uint8_t barre;     // BarraMenu mask
    const char* nome;       // the entry's name (objectName of its action or menu)
    const char* titolo;     // exact caption
    AzioneVoce azione;
    std::int16_t codice = -1;       // editore: the object code (window and need come from the code table)
    const char* finestra = nullptr;  // finestra: the window's name
    FlagVoce flag = FlagVoce::nessuno;
};

// The whole table in display order.
std::span<const VoceMenu> tabella_voci_menu();

// The entries of one bar, in display order.
std::vector<const VoceMenu*> voci_della_barra(BarraMenu barra);

// How one window's bar departs from the common one.
struct OpzioniBarra {
    bool cartelli_velocita_prima = false;  // "Cartelli indicatori velocità linea" before "Altimetria"
    QStringList voci_con_verifica;         // editor entries that use the checking switch in this window
    QStringList voci_senza_azione;         // entries that do nothing in this window
    bool comandi_nascosti = false;         // the five edit entries are not in the bar at all, rather than greyed
};

// Builds the menus of a bar into `barra`; every entry with an action calls `esegui`.
// Returns every action and submenu action by entry name.
std::unordered_map<QString, QAction*> costruisci_barra(QMenuBar& barra, BarraMenu quale, const OpzioniBarra& opzioni,
                                                       const std::function<void(const VoceMenu&)>& esegui);

}  // namespace editors
