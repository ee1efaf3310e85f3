// The start of a driving run (position and clock asked, train placed, scene prepared), the captions of the run's panel and its information-row buttons.
#pragma once

#include "preview/engine/guida/stato_guida.h"
#include "preview/engine/motore/stato_anteprima.h"
#include "preview/engine/scena/scena_posizione.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace preview::guida {

// The clock frame of the run's panel: shows the hours and minutes and returns the two
// texts as they stand when the driver confirms.
class QuadroOrario {
public:
    virtual ~QuadroOrario() = default;
    virtual std::pair<QString, QString> conferma_orario(const QString& ore, const QString& minuti) = 0;
};

// What the run start calls of the scene: the placing of the train at a position (the
// scene's own unless a caller puts another in).
struct ServiziAvvio {
    std::function<void(StatoAnteprima&, double posizione, int modo)> posiziona_treno = preview::posiziona_treno;
    QuadroOrario* quadro_orario = nullptr;
};

// Asks for the start position and, after a change, whether to set the clock; places
// the train, resets the run's state, prepares the scene and keeps the recorder's
// distance pen continuous over the jump.
void avvia_corsa(StatoAnteprima& s, StatoGuida& g, const ServiziAvvio& servizi);

// The information-row buttons: 0 one row up (not above 0), 1 one row down (not below
// the panel's limit); true when the focus goes back to the panel's main button.
bool command17_click(StatoAnteprima& s, const StatoGuida& g, int indice);

// One caption of the panel: the control, its element (-1 for a single control) and its text.
struct Didascalia {
    QString controllo;
    int elemento = -1;
    QString testo;
};

// The captions of the run's panel from the texts table.
std::vector<Didascalia> testi_messaggi(const StatoAnteprima& s);

}  // namespace preview::guida
