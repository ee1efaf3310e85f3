// The boxes of the light-signal window as texts by name, turned into the stored signal and back, and the checks a store runs on them.
#pragma once

#include "editors/signals/modello/segnale_luminoso.h"

#include <QHash>
#include <QString>

namespace segnali {

// Box texts by the boxes' names: check boxes and option buttons "1" or "0", code boxes their code.
using TestiCaselle = QHash<QString, QString>;

// The names of one side's boxes; left and right differ only in these.
struct NomiLato {
    const char* tipo;
    const char* rappel;
    const char* tavole;
    const char* striscia;
    const char* dischi[3];
    const char* codici_dischi[3];
    const char* numero;
    const char* itinerario;
    const char* triangolo;
    const char* avanzamento;
    const char* avvio;
    const char* prog_km;
    const char* prog_m;
    const char* scritta_km;
    const char* pl_protetti;
    const char* bis_ter;
    const char* scritta_rossa;
    const char* permissivo;
    const char* codice_permissivo;
    const char* v;
    const char* codice_v;
    const char* tabella;
    const char* codice_tabella;
    const char* scritta_d;  // the right side only; null on the left
};
extern const NomiLato nomi_lati[2];  // lato_sinistro, lato_destro

// The texts of the lookup rows by id, as the window read them once.
struct TestiElenchi {
    QHash<int, QString> colori;      // colore_disco
    QHash<int, QString> permissivi;  // permissivo
};

// Whether a side's extras ask for a side row: any extra box filled, ticked or chosen counts.
bool servono_extra(const TestiCaselle& t, const NomiLato& n);

// The signal the boxes describe, as a store writes it: zeros for an absent side, the codecs applied,
// a side row for each present side that asks for one, and the SCMT row when a setting is ticked
// (which brings a row of a present side with it, where the export looks for it).
SegnaleLuminoso segnale_da_caselle(const TestiCaselle& t);
// The boxes that show a stored signal; a side without a row and a board or lookup without a match show empty.
TestiCaselle caselle_da_segnale(const SegnaleLuminoso& s, const TestiElenchi& elenchi);
// Every box of the signal area as the new-signal step leaves it.
TestiCaselle caselle_vuote();

// The checks of a save, a modification or a copy, in their order; the first that refuses ends them.
struct EsitoControllo {
    enum class Rifiuto : std::uint8_t {
        nessuno,         // the signal may be stored
        distanza_scmt,   // the reduced-speed approach distance: plain box
        nessun_segnale,  // both types 0: exclamation box
        campi,           // the collected lines: exclamation box
    };
    Rifiuto rifiuto = Rifiuto::nessuno;
    QString messaggio;
    QString fuoco;  // the box emptied and given the focus; empty: the focus stays
    explicit operator bool() const { return rifiuto == Rifiuto::nessuno; }
};
// Writes into `t` what the checks write into the boxes: "0" into the number boxes without a number, "8" into the
// lamp codes of an absent side, the emptied box of a refusal. Without `con_distanza_scmt` the SCMT distance is not judged.
EsitoControllo controlla_segnale(TestiCaselle& t, bool con_distanza_scmt);

// The line that refuses an opening delay above its bound for the activation the boxes choose (400 s at 300 metres,
// 980 s at 700 metres; without one the delay is 0 and the 300 metres' bound is the one it comes to).
QString riga_ritardo_massimo(const TestiCaselle& t);

}  // namespace segnali
