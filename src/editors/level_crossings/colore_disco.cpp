// The disc colour lists: filled once from colore_disco, kept in step by place, loaded and stored by id.
#include "editors/level_crossings/colore_disco.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "editors/frame/dimensione_finestra.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace editors {
namespace {

// The colours a protection signal's disc can show; the others belong to the light signals.
bool offerto(const QString& id)
{
    const double n = base::val(id);
    return n >= 1 && n <= 4 && n == static_cast<int>(n);
}

// "No lamp": stored as no disc colour.
constexpr int senza_luce = 8;

}  // namespace

CoppiaColoreDisco::CoppiaColoreDisco(QWidget* genitore, const CampoEditore& campo, db::Archivio& archivio, const QString& nome_codice)
    : ControlloValore(campo), contenitore_(new QWidget(genitore)), visibile_(new QComboBox(contenitore_)), codice_(new QComboBox(contenitore_))
{
    auto* riga = new QHBoxLayout(contenitore_);
    riga->setContentsMargins(0, 0, 0, 0);
    riga->addWidget(visibile_);
    riga->addWidget(codice_);
    visibile_->setObjectName(campo.nome);
    visibile_->setEditable(true);
    visibile_->setInsertPolicy(QComboBox::NoInsert);
    codice_->setObjectName(nome_codice);
    codice_->setEditable(true);
    codice_->setAccessibleName(nome_codice);
    mai_mostrato(*codice_);
    auto* l = new QLabel(genitore);
    l->setObjectName(campo.nome_etichetta.isEmpty() ? QStringLiteral("Lab_") + campo.nome : campo.nome_etichetta);
    l->setBuddy(visibile_);
    etichetta = l;

    // The table order, as the database returns the rows: no order is asked for.
    if (auto righe = archivio.interroga(QStringLiteral("SELECT id_colore_disco, colore_disco FROM colore_disco")))
        for (const auto& r : *righe) colori_.emplace_back(db::testo_valore(r.valore(0)), r.testo(u"colore_disco"));
    {
        const QSignalBlocker b1(visibile_), b2(codice_);
        for (const auto& [id, nome] : colori_) {
            if (!offerto(id)) continue;
            visibile_->addItem(nome);
            codice_->addItem(id);
        }
        visibile_->setCurrentIndex(-1);
        codice_->setCurrentIndex(-1);
        // The first row's name shows while no colour is chosen; the id says none.
        visibile_->setEditText(colori_.empty() ? QString() : colori_.front().second);
        codice_->setEditText(QStringLiteral("-1"));
    }
    QObject::connect(visibile_, &QComboBox::currentIndexChanged, contenitore_, [this] { segui_scelta(); });
    QObject::connect(visibile_, &QComboBox::editTextChanged, contenitore_, [this] { segui_scelta(); });
}

void CoppiaColoreDisco::segui_scelta()
{
    // An entry counts as chosen while the box shows its name; anything else the author types is no colour.
    const int i = visibile_->findText(visibile_->currentText(), Qt::MatchExactly);
    const QSignalBlocker b(codice_);
    codice_->setCurrentIndex(i);
    if (i < 0) codice_->setEditText(QStringLiteral("-1"));
}

bool CoppiaColoreDisco::accettato() const
{
    if (visibile_->currentText().isEmpty()) return true;
    for (const auto& c : colori_)
        if (c.first == codice_->currentText()) return true;
    return false;
}

void CoppiaColoreDisco::mostra(const QString& id)
{
    const QSignalBlocker b1(visibile_), b2(codice_);
    for (const auto& [chiave, nome] : colori_) {
        if (id.isEmpty() || chiave != id) continue;
        const int i = visibile_->findText(nome, Qt::MatchExactly);
        visibile_->setCurrentIndex(i);
        visibile_->setEditText(nome);
        codice_->setCurrentIndex(codice_->findText(chiave, Qt::MatchExactly));
        codice_->setEditText(chiave);
        return;
    }
    visibile_->setCurrentIndex(-1);
    visibile_->setEditText(QString());
    codice_->setCurrentIndex(-1);
    codice_->setEditText(QStringLiteral("-1"));
}

void CoppiaColoreDisco::carica(const db::Riga& riga) { mostra(db::testo_valore(riga[campo_.colonna_o_nome()])); }

std::vector<QVariant> CoppiaColoreDisco::valori() const
{
    const double id = base::val(testo());
    return {valore_numerico(id == senza_luce ? 0 : id)};
}

void CoppiaColoreDisco::testi(QHash<QString, QString>& per_nome) const
{
    per_nome.insert(visibile_->objectName(), visibile_->currentText());
    per_nome.insert(codice_->objectName(), codice_->currentText());
}

}  // namespace editors
