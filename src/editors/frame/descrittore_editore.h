// What one object editor gives the frame: its code, constants, fields, checks, texts and the hooks of its own behaviour.
#pragma once

#include "editors/frame/voci_menu.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace editors {

class FinestraEditore;

// One value box of the kind, with its label.
struct CampoEditore {
    QString nome;               // the row's field and the box's name: "var_1", "testo_1"
    QString etichetta;          // caption of its label
    QString suggerimento;       // tool tip of the box
    QString predefinito;        // text of the box after pulisci_campi
    bool numero = true;         // digits only (solo_cifre), "0" when not a number before the checks
    QString nome_etichetta;     // the label's name when it is not "Lab_" + nome
};

// The texts of the boxes at the moment of a check, by field name.
class ValoriCampi {
public:
    explicit ValoriCampi(QHash<QString, QString> testi) : testi_(std::move(testi)) {}
    QString testo(const QString& nome) const { return testi_.value(nome); }
    double numero(const QString& nome) const;  // the leading number of the text
private:
    QHash<QString, QString> testi_;
};

// One check: when `errato` holds, `riga` ("- ...") joins the list of invalid fields.
struct ControlloCampo {
    std::function<bool(const ValoriCampi&)> errato;
    QString riga;
};

struct DescrittoreEditore {
    int codice = 0;                 // the object code: rows, queries, cosa_apro
    QString titolo;                 // the window's title; empty: the code table's
    int scarto_vista = 13;          // an object at p is viewed from p + scarto_vista - 17
    int scarto_arrotondamento = 13; // object position Int((x + 25 - scarto_arrotondamento) / 50) * 50
    QString etichetta_posizione_oggetto;                   // caption of Lab_posizione_oggetto
    QString riga_posizione_vuota = QStringLiteral("- posizione oggetto");  // the first check's line
    std::vector<CampoEditore> campi;
    std::vector<ControlloCampo> controlli;  // in their order, after the empty-position check
    QString aiuto;                          // text of Label5
    OpzioniBarra barra;                     // how this window's bar departs from the common one

    // Where the rows lie; the frame filters by numero_oggetto unless told otherwise.
    QString tabella = QStringLiteral("tabella_oggetti");
    bool filtra_codice = true;

    // Hooks, only for behaviour of the editor's own.
    std::function<void(FinestraEditore&)> prepara;  // extra controls, once, before the load step
    std::function<void(FinestraEditore&)> mostra_posizione;  // the position display after every position change
};

}  // namespace editors
