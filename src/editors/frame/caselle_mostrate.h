// The boxes a window shows, taken with their texts: what a screen reader is told of a view just shown, and of the
// values a save stored other than the boxes held.
#pragma once

#include <QPointer>
#include <QString>

#include <initializer_list>
#include <vector>

class QLineEdit;
class QWidget;

namespace editors {

// Each box of `finestra` that the author sees and can type into, with its name and text as they stand when taken.
class CaselleMostrate {
public:
    // The boxes inside `escluse` are not taken: those the command does not store (the view's position, a move's
    // metres), whose change a save does not make.
    CaselleMostrate(const QWidget& finestra, std::initializer_list<const QWidget*> escluse);

    // "Nome valore, Nome valore": each box as taken; a box with no text is told empty.
    QString elenco() const;

    // "Valori cambiati dal salvataggio: Nome valore, ...": the name and the text now of each box still shown whose text
    // is no longer the one taken, what the save put there in place of what the author left (a value rounded, one the
    // rules of another box replaced); empty when none changed.
    QString cambiate() const;
    // `detto` followed by the boxes changed, in one message; `detto` alone when none changed, nothing when it is empty.
    QString con_le_cambiate(const QString& detto) const;

private:
    struct Casella {
        QPointer<QLineEdit> casella;
        QString nome;
        QString testo;
    };
    const QWidget* finestra_;
    std::vector<Casella> caselle_;
};

}  // namespace editors
