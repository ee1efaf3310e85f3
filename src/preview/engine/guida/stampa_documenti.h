// The printing of the driver's documents: a whole group in one job, or the document on view after a question; pictures scaled onto an A4 page.
#pragma once

#include "preview/engine/guida/stato_guida.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

namespace preview::guida {

// The system printer as the documents use it; one job from the first call to fine_lavoro.
class Stampante {
public:
    virtual ~Stampante() = default;
    // Black Courier New 10, starting one fortieth of the page width from the left edge,
    // after one empty line.
    virtual void stampa_testo(const QString& testo) = 0;
    // The picture into the rectangle, in millimetres from the page's top left corner.
    virtual void stampa_immagine(const QImage& immagine, const QRectF& millimetri) = 0;
    virtual void nuova_pagina() = 0;
    virtual void fine_lavoro() = 0;
};

// What the run's window shows of a document: the text view or the picture view.
struct VistaDocumento {
    bool testo_visibile = false;
    QString testo;
    QColor sfondo_testo = Qt::white;
    QImage immagine;
    bool elenco_visibile = true;  // the list of documents, hidden before printing
};

// The document groups: the train's, the line's, and those whose names carry "_dmdt".
enum class GruppoDocumenti : std::int32_t {
    treno = 0,
    linea = 1,
    dmdt = 2,
};

// Where a picture of the given size prints on an A4 portrait page with 10 mm margins.
QRectF riquadro_a4(QSize immagine);

// Prints every listed document of the group as one job, one page each; a listed document
// without its file is a fatal data error. Any other group prints nothing.
void stampa_gruppo(StatoAnteprima& s, const StatoGuida& g, std::int32_t gruppo, Stampante& stampante,
                   VistaDocumento& vista);

// Prints the document on view once the driver answers Yes.
void command6_click(StatoAnteprima& s, VistaDocumento& vista, Stampante& stampante);

}  // namespace preview::guida
