// The numbered rows of boxes of a line's tables (kilometre posts, signal repetition stretches): two blocks of fifteen
// rows side by side in the frame's right column, the second block shown by "Visualizza altre 15 righe".
#pragma once

#include "base/esito.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QVariant;

namespace db {
class Riga;
}

namespace editors {

class FinestraEditore;

// One column of boxes: one control array, its boxes named alike with their row in the property "Index".
struct ColonnaTabella {
    const char* nome;             // the boxes' name
    const char* intestazioni[2];  // the heading's name over the first and over the second block
    const char* testo;            // the heading; with " riga N" it names each box for a screen reader
    const char* suggerimento = nullptr;  // the boxes' tool tip
    bool virgola = true;          // "." and "," both give the decimal comma
};

class TabellaRighe {
public:
    TabellaRighe(std::vector<ColonnaTabella> colonne, int righe) : colonne_(std::move(colonne)), righe_(righe) {}

    // The heading `titolo` (Label4) and the rows in the frame's column of the view box, over the help.
    void costruisci(FinestraEditore& f, const QString& titolo, bool titolo_in_grassetto = false);

    // The box of one row (from 0); null before the window is built or after it is gone.
    QLineEdit* casella(int colonna, int riga) const;
    int righe() const { return righe_; }
    void pulisci();
    // The rows with some box filled.
    int righe_piene() const;
    // "VERBO TITOLO: N righe", as a screen reader is told what a save or a deletion of `n` rows did.
    QString detto(const QString& verbo, int n) const;

private:
    void mostra_blocco_destro(bool visibile);

    std::vector<ColonnaTabella> colonne_;
    int righe_;
    QString titolo_;
    std::vector<std::vector<QPointer<QLineEdit>>> caselle_;  // by column, then row
    std::vector<QPointer<QLabel>> intestazioni_destra_;
    QPointer<QCheckBox> check1_;
};

// The current line's id, bound to every query of these tables.
QVariant id_linea_corrente(FinestraEditore& f);

// The stored rows into their boxes: `leggi` with the current line's id bound, a failure told; `scrivi` on each row
// whose number (the column riga, from 1) has boxes, with its index from 0.
void carica_righe(FinestraEditore& f, const TabellaRighe& tabella, const QString& leggi,
                  const std::function<void(int, const db::Riga&)>& scrivi);

// The end of a save of the rows: in one transaction `cancella` (the current line's id bound) and `inserisci` for each
// row from 0, all or nothing; a failure is told and the boxes keep what the author typed, else `ricarica` fills them
// from the table and the line is exported; once the export stands, a screen reader is told how many rows are stored.
void sostituisci_righe(FinestraEditore& f, const TabellaRighe& tabella, const QString& cancella, const std::function<base::Esito(int)>& inserisci,
                       const std::function<void()>& ricarica);

}  // namespace editors
