// The pair of lists of a disc colour: the names the author chooses from and, at the same place, the ids that are stored.
#pragma once

#include "editors/frame/campi_editore.h"

#include <QComboBox>
#include <QString>
#include <utility>
#include <vector>

namespace editors {

// The visible list (`campo.nome`, editable) holds the names of the colours with ids 1 to 4 in table order; the
// hidden list (`nome_codice`) holds their ids, and its text is the id that is stored: "-1" while none is chosen.
class CoppiaColoreDisco : public ControlloValore {
public:
    CoppiaColoreDisco(QWidget* genitore, const CampoEditore& campo, db::Archivio& archivio, const QString& nome_codice);
    QWidget* widget() const override { return contenitore_; }
    QWidget* nominato() const override { return visibile_; }
    QString testo() const override { return codice_->currentText(); }
    void imposta_testo(const QString& testo) override { mostra(testo); }
    QStringList colonne() const override { return {campo_.colonna_o_nome()}; }
    void carica(const db::Riga& riga) override;
    std::vector<QVariant> valori() const override;
    void testi(QHash<QString, QString>& per_nome) const override;

    QComboBox* visibile() const { return visibile_; }
    QComboBox* codice() const { return codice_; }
    // Whether the text of the hidden list is a colour of the table, or the visible text is empty.
    bool accettato() const;
    // The hidden id the visible text stands for: the chosen entry's, "-1" for a text of the author's own.
    void segui_scelta();

private:
    void mostra(const QString& id);  // a stored id: its name and id, or an empty name and "-1"
    QWidget* contenitore_;
    QComboBox* visibile_;
    QComboBox* codice_;
    std::vector<std::pair<QString, QString>> colori_;  // every row of colore_disco (id, name), in table order
};

}  // namespace editors
