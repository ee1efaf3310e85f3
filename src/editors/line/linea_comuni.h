// Small pieces the line data windows share: a labelled box and the key filter of boxes that take a sign or a comma.
#pragma once

#include <QHash>
#include <QObject>

class QLabel;
class QLineEdit;
class QWidget;

namespace editors {

// A box with its objectName and a label (its buddy, so the box is named by it).
QLineEdit* casella_linea(QWidget* genitore, const char* nome);
QLabel* etichetta_linea_di(QWidget* genitore, const char* nome, const char* testo, QWidget* compagno);

// Digits and Backspace reach the box; each key of `altri` types the character it maps to
// ("." typing ","); every other key that types something is dropped.
class FiltroCifreE : public QObject {
public:
    FiltroCifreE(QObject* genitore, QHash<QChar, QChar> altri) : QObject(genitore), altri_(std::move(altri)) {}
    // Installs one filter (a child of `casella`) on the box.
    static void installa(QLineEdit& casella, QHash<QChar, QChar> altri);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QHash<QChar, QChar> altri_;
};

}  // namespace editors
