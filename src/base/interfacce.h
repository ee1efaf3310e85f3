// The services that the editor windows call and that lower or later layers provide.
#pragma once

#include "base/esito_compilazione.h"

#include <QString>
#include <cstdint>
#include <optional>

class QImage;

namespace base {

// The export entry points every editor calls after a change: rewrite the source
// files, compile them, and keep or undo the change by the compile's result.
// Both tell whether the change stands: false when the checkpoint undid it, so that
// the caller neither reports it as done nor goes on from the row it no longer has.
class Esportazione {
public:
    virtual ~Esportazione() = default;
    virtual bool crea_linea_txt() = 0;  // line file, then the train file
    virtual bool crea_treno_txt() = 0;  // train file only
    // The hold of a change that ends in an export (ModificaTrattenuta): passed on to the checkpoint.
    virtual void apri_modifica() {}
    virtual void chiudi_modifica() {}
};

// The database checkpoint and its undo.
class PuntoDiRipristino {
public:
    virtual ~PuntoDiRipristino() = default;
    // A success keeps the change; a content error is shown and undone; an output that
    // could not be written keeps the change and is told. Returns whether the change
    // stands (kept, or kept although its files could not be written).
    virtual bool copia_ripristina_database(const EsitoCompilazione& esito) = 0;
    // The compiler's own text: empty for a success, any other text a content error.
    bool copia_ripristina_database(const QString& errore)
    {
        return copia_ripristina_database(errore.isEmpty() ? EsitoCompilazione::ok() : EsitoCompilazione::errore_contenuto(errore));
    }
    // A change that was committed without an export: take it into the checkpoint, written
    // after every change that stands. (An undo takes back only the change it refuses.)
    virtual void conferma_modifica() = 0;
    // The hold of a change (ModificaTrattenuta): from the opening, every row written stays in one
    // transaction of the database until the next export's result, which commits it when the compile
    // accepts it and rolls it back when the compile refuses it. Holds nest: only the outermost opens
    // and ends the transaction. A hold that ends with no export's result keeps what it holds.
    virtual void apri_modifica() {}
    virtual void chiudi_modifica() {}
};

// A change held open across its export, for the length of a scope: opened before the first row of
// the change is written, so that the compile's refusal takes every one of its rows back inside the
// database, at once, and a kill before the result leaves none of them. Every command that writes
// rows and then exports holds its change with one of these.
class ModificaTrattenuta {
public:
    explicit ModificaTrattenuta(Esportazione& esportazione) : esportazione_(&esportazione) { esportazione.apri_modifica(); }
    explicit ModificaTrattenuta(PuntoDiRipristino& punto) : punto_(&punto) { punto.apri_modifica(); }
    ~ModificaTrattenuta()
    {
        if (esportazione_)
            esportazione_->chiudi_modifica();
        else
            punto_->chiudi_modifica();
    }
    ModificaTrattenuta(const ModificaTrattenuta&) = delete;
    ModificaTrattenuta& operator=(const ModificaTrattenuta&) = delete;

private:
    Esportazione* esportazione_ = nullptr;
    PuntoDiRipristino* punto_ = nullptr;
};

// The refresh of every open editor window (grid and views), in load order.
class AggiornamentoFinestre {
public:
    virtual ~AggiornamentoFinestre() = default;
    virtual void aggiorna_finestre_aperte() = 0;
    // Writes the text into the position box of every open window that has one, which
    // runs that window's position handler (the preview pulling the view back to a station).
    virtual void scrivi_posizione_finestre(const QString& testo) {}
};

// The perspective preview and the plan view, drawn into the editor's own pictures.
class Anteprima {
public:
    virtual ~Anteprima() = default;
    virtual void aggiorna_anteprima(QImage& immagine, double posizione) = 0;
    virtual void disegna_planimetria(QImage& immagine, double posizione, int zoom, int orientamento) = 0;
    // The editor's full call: primo_disegno = 1 (an editor's load) asks for the run to be
    // prepared again and may come back changed; opzioni are the caption and label bits
    // (15 all, 31 without event labels).
    virtual void aggiorna_anteprima_editor(QImage& immagine, double posizione, int& primo_disegno, int opzioni) {
        aggiorna_anteprima(immagine, posizione);
    }
};

// What an editor's position display reads of the compiled route model.
enum class ValoreCella : std::uint8_t {
    velocita,   // speed value of the cell: km/h divided by 5
    pendenza,   // gradient in per mille
    aderenza,   // adhesion value
    tensione,   // line voltage value
};

class LetturaPercorso {
public:
    virtual ~LetturaPercorso() = default;
    // The value of the cell of that index; no value outside the route or before a compile.
    virtual std::optional<double> valore_cella(ValoreCella valore, int indice_cella) const = 0;
};

}  // namespace base
