// The hundred starting-state settings of a train: one table of their labels, bounds, new-train values,
// visibility and presets, the rules that normalise and check a box, and the load and save of the row.
#pragma once

#include "base/esito.h"
#include "db/archivio.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace editors {

inline constexpr int numero_impostazioni = 100;

// One setting: box k of the window, field `campo_impostazione(k)` of the row.
struct Impostazione {
    bool visibile;          // the box and its label are shown
    int nuovo_treno;        // the value a new train gets
    double limite;          // a value above it is refused; negative: no bound
    const char* etichetta;  // the label beside the box; null: none
    const char* riga;       // the line of a refused value
    const char* alzato;     // what the preset of a traction unit ready to run writes; null: the box is left alone
    const char* stazionato; // what the preset of a parked traction unit writes; null: left alone
    // The whole of a caption that its design cuts short, said as the box's description and shown as its tip.
    const char* spiegazione = nullptr;
    bool ha_limite() const { return limite >= 0; }
};

// The hundred settings in box order.
std::span<const Impostazione> impostazioni_treno();

// The field of box k (0 to 99): the letter k mod 20 of a..v without j and k, then the group k div 20 + 1.
QString campo_impostazione(int casella);

// The two presets of the window, by the index of their button.
enum class Preimpostazione : std::uint8_t {
    alzato = 0,      // "Impostazioni per mezzo di trazione 'alzato'"
    stazionato = 1,  // "Impostazioni per mezzo di trazione stazionato"
};
// The text a preset writes into box k; no value when it leaves the box alone.
std::optional<QString> valore_preimpostato(Preimpostazione quale, int casella);

using CaselleImpostazioni = std::array<QString, numero_impostazioni>;

// A box's text as the save stores it: "0" for a text that is not one number in the Italian notation
// (the empty text, "1,2,3", a lone "-"), the text itself otherwise.
QString normalizza_impostazione(const QString& testo);

// The lines of the refused boxes, each followed by CR LF, in box order; empty when every box passes.
// A box is refused when its number (decimal comma) is strictly above its bound.
QString controlla_impostazioni(const CaselleImpostazioni& caselle);

// A train's row as the window shows it.
struct RigaImpostazioni {
    std::int64_t id_treno = 0;
    CaselleImpostazioni valori;  // the box texts: stored numbers with a decimal comma
    QString scenario;            // the follow-on scenario
    bool check1 = false;         // run the follow-on scenario at the end
};

// The row of the train, or no value when it has none.
base::Risultato<std::optional<RigaImpostazioni>> leggi_impostazioni(db::Archivio& archivio, std::int64_t id_treno);

// Rewrites the train's existing row from normalised boxes: each value as a number (fractions kept),
// scenario as text, Check1 as 0 or 1. Never adds a row; a train without a row is an error.
base::Esito scrivi_impostazioni(db::Archivio& archivio, const RigaImpostazioni& riga);

// The follow-on scenario named by a chosen train source file: the file name without its folder and
// without "-.txt" (line prefix, "_", train number). No value when the file name holds no "-.txt".
std::optional<QString> scenario_da_percorso(const QString& percorso);

}  // namespace editors
