// The printer of the driver's documents on a Qt printer (the system's default one, or a PDF file).
#pragma once

#include "preview/engine/guida/stampa_documenti.h"

#include <QPainter>
#include <QPrinter>
#include <optional>

namespace preview::stampa {

class StampanteQt final : public guida::Stampante {
public:
    // The printer is the caller's; the job starts at the first page printed.
    explicit StampanteQt(QPrinter& printer);
    ~StampanteQt() override;

    void stampa_testo(const QString& testo) override;
    void stampa_immagine(const QImage& immagine, const QRectF& millimetri) override;
    void nuova_pagina() override;
    void fine_lavoro() override;

private:
    QPainter& pittore();
    QPrinter& printer_;
    std::optional<QPainter> pittore_;
    // A new page is started only when something is printed on it: the job ends
    // without a blank last page.
    bool pagina_nuova_chiesta_ = false;
};

}  // namespace preview::stampa
