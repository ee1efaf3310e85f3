// Runs a test's steps on the file dialog the program shows, from inside the dialog's own event loop.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <functional>

// Once `attesa` is started, `passi` runs on the first file dialog that shows. The dialog is closed
// afterwards whatever the steps found (an ASSERT leaves them early), so that no failed check leaves
// the test waiting on an open dialog.
inline void al_dialogo_file(QTimer& attesa, std::function<void(QFileDialog*)> passi)
{
    attesa.setInterval(5);
    QObject::connect(&attesa, &QTimer::timeout, [&attesa, passi = std::move(passi)] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        attesa.stop();
        passi(dialogo);
        if (dialogo->isVisible())
            dialogo->reject();
    });
}
