// The field controls of the frame: one class per kind, each loading, reading and storing its own columns.
#include "editors/frame/campi_editore.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "editors/frame/generale.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace editors {

QVariant valore_numerico(double v)
{
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return QVariant(static_cast<qint64>(v));
    return QVariant(v);
}

namespace {

constexpr int massimo_colore = 255;

// A text box the author types only digits into (and "-"), or one the editor says is whole: it stands for a whole number.
bool campo_intero(const CampoEditore& campo)
{
    if (campo.tipo != TipoCampo::casella || campo.proprio) return false;
    return campo.intero || (campo.numero && (campo.filtro == FiltroTasti::secondo_tipo || campo.filtro == FiltroTasti::solo_cifre ||
                                             campo.filtro == FiltroTasti::cifre_e_meno));
}

QLabel* etichetta_di(QWidget* genitore, const QString& nome, QWidget* compagno)
{
    auto* l = new QLabel(genitore);
    l->setObjectName(nome);
    l->setBuddy(compagno);
    return l;
}

void installa_filtro(QLineEdit& box, FiltroTasti filtro, bool numero)
{
    if (filtro == FiltroTasti::secondo_tipo) filtro = numero ? FiltroTasti::solo_cifre : FiltroTasti::nessuno;
    if (filtro == FiltroTasti::solo_cifre) FiltroSoloCifre::installa(box);
    if (filtro == FiltroTasti::cifre_e_meno) FiltroCifreE::installa(box, {{QLatin1Char('-'), QLatin1Char('-')}});
}

// A text box: the frame's plain field.
class Casella : public ControlloValore {
public:
    Casella(QWidget* genitore, const CampoEditore& campo) : ControlloValore(campo), box_(new QLineEdit(genitore))
    {
        box_->setObjectName(campo.nome);
        installa_filtro(*box_, campo.filtro, campo.numero);
        etichetta = etichetta_di(genitore, campo.nome_etichetta.isEmpty() ? QStringLiteral("Lab_") + campo.nome : campo.nome_etichetta,
                                 box_);
    }
    QWidget* widget() const override { return box_; }
    QLineEdit* casella() const override { return box_; }
    QString testo() const override { return box_->text(); }
    void imposta_testo(const QString& testo) override { box_->setText(testo); }
    void normalizza() override
    {
        if (campo_.numero && !base::is_numeric(box_->text())) return box_->setText(campo_.se_non_numero);
        cifre_intere();
    }
    void cifre_intere() override
    {
        // A pasted "1.500" is the 1500 every typed number reads as: the box shows, and stores, its digits, without
        // the blanks around them.
        if (!campo_intero(campo_) || !base::is_numeric(box_->text())) return;
        if (const auto cifre = base::cifre_da_mostrare(box_->text())) box_->setText(*cifre);
    }
    bool non_intero() const override
    {
        if (!campo_intero(campo_) || campo_.frazione_propria || !base::is_numeric(box_->text())) return false;
        return !base::intero_digitato(box_->text());
    }
    bool non_numero() const override { return campo_intero(campo_) && !box_->text().isEmpty() && !base::is_numeric(box_->text()); }
    QStringList colonne() const override { return {campo_.colonna_o_nome()}; }
    void carica(const db::Riga& riga) override { box_->setText(db::testo_valore(riga[campo_.colonna_o_nome()])); }
    std::vector<QVariant> valori() const override
    {
        return {campo_.numero ? valore_numerico(base::val(box_->text())) : QVariant(box_->text())};
    }

private:
    QLineEdit* box_;
};

// A check box: its caption is its own label.
class Spunta : public ControlloValore {
public:
    Spunta(QWidget* genitore, const CampoEditore& campo) : ControlloValore(campo), box_(new QCheckBox(genitore))
    {
        box_->setObjectName(campo.nome);
    }
    QWidget* widget() const override { return box_; }
    QString testo() const override { return box_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }
    void imposta_etichetta(const QString& testo) override { box_->setText(testo); }
    void imposta_testo(const QString& testo) override { box_->setChecked(base::val(testo) != 0); }
    QStringList colonne() const override { return {campo_.colonna_o_nome()}; }
    void carica(const db::Riga& riga) override { box_->setChecked(riga.numero(campo_.colonna_o_nome()) != 0); }
    std::vector<QVariant> valori() const override { return {box_->isChecked() ? 1 : 0}; }

private:
    QCheckBox* box_;
};

// Option buttons in a titled frame; the value of a stored number that no button has chooses none.
class Opzioni : public ControlloValore {
public:
    Opzioni(QWidget* genitore, const CampoEditore& campo) : ControlloValore(campo), riquadro_(new QGroupBox(genitore))
    {
        riquadro_->setObjectName(campo.nome);
        gruppo_ = new QButtonGroup(riquadro_);
        gruppo_->setExclusive(true);
        auto* colonna = new QVBoxLayout(riquadro_);
        for (const auto& voce : campo.voci) {
            auto* b = new QRadioButton(voce.testo, riquadro_);
            b->setObjectName(voce.nome);
            gruppo_->addButton(b, voce.valore);
            colonna->addWidget(b);
        }
    }
    QWidget* widget() const override { return riquadro_; }
    QString testo() const override { return gruppo_->checkedButton() ? QString::number(gruppo_->checkedId()) : QString(); }
    void imposta_etichetta(const QString& testo) override { riquadro_->setTitle(testo); }
    void imposta_testo(const QString& testo) override { scegli(base::is_numeric(testo) ? static_cast<int>(base::val(testo)) : -1, !testo.isEmpty()); }
    QStringList colonne() const override { return {campo_.colonna_o_nome()}; }
    void carica(const db::Riga& riga) override { scegli(static_cast<int>(riga.intero(campo_.colonna_o_nome())), true); }
    std::vector<QVariant> valori() const override
    {
        const QString t = testo();
        return {t.isEmpty() ? valore_numerico(base::val(campo_.predefinito)) : QVariant(gruppo_->checkedId())};
    }

private:
    void scegli(int valore, bool valido)
    {
        // Unticking needs the group open for a moment: an exclusive group keeps one button ticked.
        gruppo_->setExclusive(false);
        for (auto* b : gruppo_->buttons()) b->setChecked(valido && gruppo_->id(b) == valore);
        gruppo_->setExclusive(true);
    }
    QGroupBox* riquadro_;
    QButtonGroup* gruppo_ = nullptr;
};

// A list of a lookup table: each item carries its key, which is what is stored.
class Elenco : public ControlloValore {
public:
    Elenco(QWidget* genitore, const CampoEditore& campo, db::Archivio& archivio) : ControlloValore(campo), box_(new QComboBox(genitore))
    {
        box_->setObjectName(campo.nome);
        etichetta = etichetta_di(genitore, campo.nome_etichetta.isEmpty() ? QStringLiteral("Lab_") + campo.nome : campo.nome_etichetta,
                                 box_);
        const QString chiave = QStringLiteral("id_") + campo.elenco;
        auto righe = archivio.interroga(QStringLiteral("SELECT ") + chiave + QStringLiteral(", ") + campo.elenco + QStringLiteral(" FROM ") +
                                        campo.elenco + QStringLiteral(" ORDER BY ") + chiave);
        if (righe)
            for (const auto& r : *righe) box_->addItem(r.testo(campo.elenco), r.valore(0));
        box_->setCurrentIndex(-1);
    }
    QWidget* widget() const override { return box_; }
    QString testo() const override { return box_->currentIndex() < 0 ? QString() : db::testo_valore(box_->currentData()); }
    void imposta_testo(const QString& testo) override { scegli(testo); }
    QStringList colonne() const override { return {campo_.colonna_o_nome()}; }
    void carica(const db::Riga& riga) override { scegli(db::testo_valore(riga[campo_.colonna_o_nome()])); }
    std::vector<QVariant> valori() const override
    {
        return {box_->currentIndex() < 0 ? valore_numerico(base::val(campo_.predefinito)) : box_->currentData()};
    }

private:
    void scegli(const QString& chiave)
    {
        int trovato = -1;
        for (int i = 0; i < box_->count() && !chiave.isEmpty(); ++i)
            if (db::testo_valore(box_->itemData(i)) == chiave) trovato = i;
        box_->setCurrentIndex(trovato);
    }
    QComboBox* box_;
};

QColor colore_di(const QString& testo)
{
    const QStringList p = testo.split(QLatin1Char(','));
    if (p.size() != 3) return QColor(0, 0, 0);
    return QColor(static_cast<int>(base::val(p[0])), static_cast<int>(base::val(p[1])), static_cast<int>(base::val(p[2])));
}

// A colour group as a field: its three boxes and their three columns.
class Colore : public ControlloValore {
public:
    Colore(QWidget* genitore, const CampoEditore& campo)
        : ControlloValore(campo), gruppo_(new GruppoColore(genitore, campo.nome, campo.etichetta, campo.parti, colore_di(campo.predefinito)))
    {
    }
    QWidget* widget() const override { return gruppo_; }
    void imposta_etichetta(const QString& testo) override { gruppo_->imposta_titolo(testo); }
    QString testo() const override
    {
        return QStringList{gruppo_->casella(0)->text(), gruppo_->casella(1)->text(), gruppo_->casella(2)->text()}.join(QLatin1Char(','));
    }
    void imposta_testo(const QString& testo) override
    {
        const QStringList p = testo.split(QLatin1Char(','));
        if (p.size() != 3) return gruppo_->colori_predefiniti();
        for (int i = 0; i < 3; ++i) gruppo_->casella(i)->setText(p[i]);
    }
    void testi(QHash<QString, QString>& per_nome) const override
    {
        for (int i = 0; i < 3; ++i) per_nome.insert(gruppo_->casella(i)->objectName(), gruppo_->casella(i)->text());
    }
    QStringList colonne() const override { return campo_.colonne_parti; }
    void carica(const db::Riga& riga) override
    {
        for (int i = 0; i < 3 && i < campo_.colonne_parti.size(); ++i)
            gruppo_->casella(i)->setText(db::testo_valore(riga[campo_.colonne_parti[i]]));
    }
    std::vector<QVariant> valori() const override
    {
        std::vector<QVariant> v;
        for (int i = 0; i < 3 && i < campo_.colonne_parti.size(); ++i) v.push_back(valore_numerico(base::val(gruppo_->casella(i)->text())));
        return v;
    }

private:
    GruppoColore* gruppo_;
};

}  // namespace

void ControlloValore::imposta_etichetta(const QString& testo)
{
    if (etichetta) etichetta->setText(testo);
}

void ControlloValore::testi(QHash<QString, QString>& per_nome) const { per_nome.insert(campo_.nome, testo()); }

GruppoColore::GruppoColore(QWidget* genitore, const QString& nome, const QString& titolo, const QStringList& nomi, QColor predefinito)
    : QGroupBox(titolo, genitore), predefinito_(predefinito)
{
    setObjectName(nome);
    auto* griglia = new QGridLayout(this);
    const char* etichette[3] = {"Rosso", "Verde", "Blu"};
    for (int i = 0; i < 3; ++i) {
        caselle_[i] = new QLineEdit(this);
        caselle_[i]->setObjectName(i < nomi.size() ? nomi[i] : nome + QString::number(i + 1));
        caselle_[i]->setMaximumWidth(60);
        auto* l = new QLabel(QLatin1String(etichette[i]), this);
        l->setBuddy(caselle_[i]);
        griglia->addWidget(caselle_[i], i, 0);
        griglia->addWidget(l, i, 1);
        connect(caselle_[i], &QLineEdit::textChanged, this, [this, i] { cambia(i); });
    }
    campione_ = new QLabel(this);
    campione_->setObjectName(nome + QStringLiteral("_campione"));
    campione_->setAccessibleName(QStringLiteral("Campione del colore"));
    campione_->setFixedSize(46, 70);
    campione_->setAutoFillBackground(true);
    griglia->addWidget(campione_, 0, 2, 3, 1);
    pulsante_ = new QPushButton(QStringLiteral("Colori\r\npredefiniti"), this);
    pulsante_->setObjectName(nome + QStringLiteral("_predefiniti"));
    pulsante_->setAccessibleName(QStringLiteral("Colori predefiniti"));
    griglia->addWidget(pulsante_, 0, 3, 3, 1);
    connect(pulsante_, &QPushButton::clicked, this, [this] { colori_predefiniti(); });
    colori_predefiniti();
    imposta_titolo(titolo);
}

void GruppoColore::imposta_titolo(const QString& titolo)
{
    // The title names the group, and a screen reader says it as the focus enters the group: the boxes in it need
    // it no more ("Rosso" of one group and of another stand apart by it).
    setTitle(titolo);
}

QColor GruppoColore::colore() const
{
    int c[3];
    for (int i = 0; i < 3; ++i) c[i] = static_cast<int>(base::arrotonda(base::val(caselle_[i]->text())));
    return QColor(c[0], c[1], c[2]);
}

void GruppoColore::colori_predefiniti()
{
    caselle_[0]->setText(QString::number(predefinito_.red()));
    caselle_[1]->setText(QString::number(predefinito_.green()));
    caselle_[2]->setText(QString::number(predefinito_.blue()));
}

void GruppoColore::cambia(int i)
{
    const double v = base::val(caselle_[i]->text());
    // Only the box that changed is held in range; setting its text runs this again, which finds it in range.
    if (v <= 0 && caselle_[i]->text() != QLatin1String("0")) caselle_[i]->setText(QStringLiteral("0"));
    if (v > massimo_colore) caselle_[i]->setText(QString::number(massimo_colore));
    QPalette p = campione_->palette();
    p.setColor(QPalette::Window, colore());
    campione_->setPalette(p);
}

std::unique_ptr<ControlloValore> crea_controllo(QWidget* genitore, const CampoEditore& campo, db::Archivio& archivio)
{
    if (campo.proprio) return campo.proprio(genitore, campo, archivio);
    switch (campo.tipo) {
    case TipoCampo::spunta: return std::make_unique<Spunta>(genitore, campo);
    case TipoCampo::opzioni: return std::make_unique<Opzioni>(genitore, campo);
    case TipoCampo::elenco: return std::make_unique<Elenco>(genitore, campo, archivio);
    case TipoCampo::colore: return std::make_unique<Colore>(genitore, campo);
    case TipoCampo::casella: break;
    }
    return std::make_unique<Casella>(genitore, campo);
}

}  // namespace editors
