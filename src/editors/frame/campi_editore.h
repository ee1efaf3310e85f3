// The value controls of an editor's fields: text boxes, check boxes, option groups, keyed lists and colour groups.
#pragma once

#include "editors/frame/descrittore_editore.h"

#include <QGroupBox>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
class Archivio;
class Riga;
}  // namespace db

namespace editors {

// A whole number binds as an integer, anything else as a double.
QVariant valore_numerico(double v);

// The three boxes R, G, B, a sample and the preset button: a colour as three stored numbers. Any character may be
// typed; a box whose value is 0 or less shows "0", above 255 "255", and the sample follows the three at once.
class GruppoColore : public QGroupBox {
public:
    // `nomi`: the names of the red, green and blue boxes; `predefinito`: the preset colour.
    GruppoColore(QWidget* genitore, const QString& nome, const QString& titolo, const QStringList& nomi, QColor predefinito);
    QLineEdit* casella(int i) const { return caselle_[i]; }  // 0 red, 1 green, 2 blue
    QPushButton* pulsante() const { return pulsante_; }
    // The frame's title, which each box and the preset button also take as their description: a window with
    // several colours has several "Rosso" boxes, told apart by the colour they set.
    void imposta_titolo(const QString& titolo);
    QColor colore() const;      // each value rounded, as the sample shows it
    void colori_predefiniti();  // the preset colour into the three boxes

private:
    void cambia(int i);
    QLineEdit* caselle_[3] = {};
    QLabel* campione_ = nullptr;
    QPushButton* pulsante_ = nullptr;
    QColor predefinito_;
};

// One field's control as the frame handles it: shown, emptied, loaded, read for the checks and stored.
class ControlloValore {
public:
    virtual ~ControlloValore() = default;
    virtual QWidget* widget() const = 0;  // hidden and shown with the object's boxes
    // The control a screen reader names by the field's caption: the control itself, or the one its container shows.
    virtual QWidget* nominato() const { return widget(); }
    QLabel* etichetta = nullptr;          // its label, when it has one apart
    virtual void imposta_etichetta(const QString& testo);  // the label's caption, or the control's own
    virtual QLineEdit* casella() const { return nullptr; }
    virtual QString testo() const = 0;    // what the checks read
    virtual void imposta_testo(const QString& testo) = 0;  // a default or a stored value, as text
    virtual void normalizza() {}          // before the checks: a number box that holds no number gets "0", then cifre_intere
    // A whole-number box holding a whole number in another form ("1.500") shows, and stores, its digits ("1500").
    virtual void cifre_intere() {}
    // After every normalising: a box that stands for a whole number holds a fraction ("12,5", "12.5"). The frame
    // refuses it, naming the box, rather than store 12 or 12.5; a window that rounds has rounded it by then.
    virtual bool non_intero() const { return false; }
    // Before a window's own store: a box that stands for a whole number holds a text that is no number ("-", "12abc");
    // an empty one is the window's own to fill.
    virtual bool non_numero() const { return false; }
    // The stored columns and, in the same order, what is read from or written into them.
    virtual QStringList colonne() const = 0;
    virtual void carica(const db::Riga& riga) = 0;
    virtual std::vector<QVariant> valori() const = 0;
    // The texts of the checks by box name: one for most kinds, three for a colour group.
    virtual void testi(QHash<QString, QString>& per_nome) const;

protected:
    explicit ControlloValore(CampoEditore campo) : campo_(std::move(campo)) {}
    CampoEditore campo_;
};

// The control of a field by its kind; a keyed list reads its items from the database once.
std::unique_ptr<ControlloValore> crea_controllo(QWidget* genitore, const CampoEditore& campo, db::Archivio& archivio);

}  // namespace editors
