// Tests of the documents printed on a Qt printer: one PDF page per document, no blank last page.
#include "preview/stampa/stampante_qt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace preview;

namespace {

int pagine_pdf(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray b = f.readAll();
    return static_cast<int>(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page ") +
                            b.count("/Type /Page/") + b.count("/Type /Page>"));
}

}  // namespace

TEST(StampanteQt, UnaPaginaPerDocumento) {
    QTemporaryDir dir;
    struct Caso {
        int testi, immagini;
        int pagine;  // -1: no file, an empty job
    };
    const Caso casi[] = {{0, 0, -1}, {1, 0, 1}, {0, 1, 1}, {2, 1, 3}};
    int n = 0;
    for (const auto& c : casi) {
        const QString pdf = dir.path() + QStringLiteral("/lavoro%1.pdf").arg(n++);
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            stampa::StampanteQt stampante(printer);
            QImage immagine(400, 200, QImage::Format_RGB32);
            immagine.fill(Qt::darkGreen);
            for (int i = 0; i < c.testi; ++i) {
                stampante.stampa_testo(QStringLiteral("Treno 1234\r\nOrario di partenza 10.15"));
                stampante.nuova_pagina();
            }
            for (int i = 0; i < c.immagini; ++i) {
                stampante.stampa_immagine(immagine, guida::riquadro_a4(immagine.size()));
                stampante.nuova_pagina();
            }
            stampante.fine_lavoro();
        }
        EXPECT_EQ(QFile::exists(pdf) ? pagine_pdf(pdf) : -1, c.pagine) << c.testi << " " << c.immagini;
        if (c.pagine == 3) {
            const QString copia = QCoreApplication::applicationDirPath() + QStringLiteral("/documenti_stampati.pdf");
            QFile::remove(copia);
            QFile::copy(pdf, copia);
        }
    }
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
