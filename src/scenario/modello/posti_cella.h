// The cell slot store: first free slot, placing an object by its position, the sort keys and the slot order.
#pragma once

#include "scenario/modello/modello_percorso.h"

#include <QString>
#include <cstdint>

namespace scenario {

// The values a kind sets; each keeps only its low 16 bits (valore_5 its low 8) when stored.
struct ValoriOggetto {
    std::int32_t valore_1 = 0;
    std::int32_t valore_2 = 0;
    std::int32_t valore_3 = 0;
    std::int32_t valore_4 = 0;
    std::int32_t valore_5 = 0;
};

// The two messages of a kind: the range message as it is, the crowding message with
// the position appended (it ends with its own blank).
struct MessaggiOggetto {
    QString oltre_fine;
    QString affollamento;
};

// round(p / 50 + d), halves to the even neighbour.
long long cella_di(double posizione, double spostamento = 0);

// The cell whose 50 m hold a metre: floor(p / 50), also below 0.
long long cella_intera(std::int64_t posizione);

// (p + 100) / 50, computed exactly, lies beyond the last cell.
bool oltre_fine_percorso(const ModelloPercorso& modello, double posizione);

// Index 0..14 of the first free slot of a cell, -1 when all are taken or the cell does not exist.
int primo_posto_libero(const ModelloPercorso& modello, long long cella);
// Index of the first slot of a kind in a cell, -1 when there is none or the cell does not exist.
int cerca_oggetto_in_cella(const ModelloPercorso& modello, long long cella, int codice);

// The free slot of a cell for a new object; nullptr when the cell is full or does not exist.
OggettoCella* posto_libero(ModelloPercorso& modello, long long cella);
// The first slot of a kind in a cell; nullptr when there is none or the cell does not exist.
OggettoCella* oggetto_in_cella(ModelloPercorso& modello, long long cella, int codice);
// The number of slots of a cell that hold a kind (0 for a cell that does not exist).
int conta_in_cella(const ModelloPercorso& modello, long long cella, int codice);

// Writes the kind and its values into a slot.
void scrivi_posto(OggettoCella& posto, std::uint8_t codice, const ValoriOggetto& valori);
// Writes an object into the first free slot of a cell; its slot (slots stay where they
// are until the end of the train file), nullptr when the cell is full or does not exist.
OggettoCella* metti_in_cella(ModelloPercorso& modello, long long cella, std::uint8_t codice, const ValoriOggetto& valori);

// The message for an object whose cell would lie before the first cell: the kind's
// crowding message with the position, its crowding words replaced.
QString messaggio_prima_inizio(const QString& affollamento, std::int64_t posizione);

// Range check, cell, first free slot, store; "" when stored, else the message.
QString memorizza_oggetto_cella(ModelloPercorso& modello, std::int32_t posizione, std::uint8_t codice,
                                double spostamento, const ValoriOggetto& valori, const MessaggiOggetto& messaggi);

// Sort key of a slot: free slots -1000, the listed kinds their key, every other kind 0.
double chiave_ordinamento_oggetto(const OggettoCella& posto);
double chiave_ordinamento_oggetto(const ModelloPercorso& modello, int cella, int posto);
// Orders the slots of every cell but cell 0 by descending key, equal keys in storing order.
void ordina_oggetti_celle(ModelloPercorso& modello);

}  // namespace scenario
