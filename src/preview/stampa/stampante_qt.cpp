// The printer of the driver's documents on a Qt printer (the system's default one, or a PDF file).
#include "preview/stampa/stampante_qt.h"

#include <QFontMetrics>
#include <QPageLayout>

namespace preview::stampa {

StampanteQt::StampanteQt(QPrinter& printer) : printer_(printer) {
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setFullPage(true);  // millimetres from the paper's own corner
}

StampanteQt::~StampanteQt() { fine_lavoro(); }

QPainter& StampanteQt::pittore() {
    if (!pittore_) {
        pittore_.emplace(&printer_);
    } else if (pagina_nuova_chiesta_) {
        printer_.newPage();
    }
    pagina_nuova_chiesta_ = false;
    return *pittore_;
}

void StampanteQt::stampa_testo(const QString& testo) {
    QPainter& p = pittore();
    QFont carattere(QStringLiteral("Courier New"));
    carattere.setStyleHint(QFont::TypeWriter);
    carattere.setPointSize(10);
    carattere.setBold(false);
    p.setFont(carattere);
    p.setPen(Qt::black);
    const QFontMetrics misure(carattere, &printer_);
    const double sinistra = printer_.width() / 40.0;
    double y = misure.ascent() + misure.lineSpacing();  // one empty line first
    QString righe = testo;
    righe.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& riga : righe.split(u'\n')) {
        p.drawText(QPointF(sinistra, y), riga);
        y += misure.lineSpacing();
    }
}

void StampanteQt::stampa_immagine(const QImage& immagine, const QRectF& mm) {
    QPainter& p = pittore();
    const double punti_per_mm = printer_.resolution() / 25.4;
    p.drawImage(QRectF(mm.x() * punti_per_mm, mm.y() * punti_per_mm, mm.width() * punti_per_mm,
                       mm.height() * punti_per_mm),
                immagine);
}

void StampanteQt::nuova_pagina() {
    if (pittore_) pagina_nuova_chiesta_ = true;
}

void StampanteQt::fine_lavoro() {
    if (pittore_) {
        pittore_->end();
        pittore_.reset();
    }
    pagina_nuova_chiesta_ = false;
}

}  // namespace preview::stampa
