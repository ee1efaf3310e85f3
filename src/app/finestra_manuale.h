// The manual viewer: the RTF manual in a read-only text view, in a window of its own.
#pragma once

#include "base/esito.h"

#include <QWidget>
#include <filesystem>

class QTextEdit;

namespace app {

// The manual window's last geometry, kept in memory while the program runs.
// An altezza of 0 means that the window has not been shown yet.
struct GeometriaManuale {
    int sinistra = 0;
    int alto = 0;
    int larghezza = 0;
    int altezza = 0;
};

class FinestraManuale : public QWidget {
    Q_OBJECT
public:
    FinestraManuale(GeometriaManuale& geometria, QWidget* genitore = nullptr);

    // Reads the manual again into the view.
    base::Esito carica(const std::filesystem::path& file);
    QTextEdit* testo() const { return testo_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void ricorda_geometria();

    GeometriaManuale& geometria_;
    QTextEdit* testo_;
};

// help/Manuale editor 403.rtf under the program folder.
std::filesystem::path percorso_manuale(const std::filesystem::path& cartella_programma);

}  // namespace app
