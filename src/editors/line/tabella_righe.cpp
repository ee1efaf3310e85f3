// The two blocks of numbered rows of a line table, built into the frame's right column.
#include "editors/line/tabella_righe.h"

#include "db/archivio.h"
#include "editors/frame/annunci_accessibili.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/generale.h"
#include "editors/line/linea_comuni.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace editors {
namespace {

constexpr int righe_per_blocco = 15;

}  // namespace

void TabellaRighe::costruisci(FinestraEditore& f, const QString& titolo, bool titolo_in_grassetto)
{
    const int n = static_cast<int>(colonne_.size());
    titolo_ = titolo;
    auto* intestazione = new QLabel(titolo, &f);
    intestazione->setObjectName(QStringLiteral("Label4"));
    if (titolo_in_grassetto) {
        QFont grassetto = intestazione->font();
        grassetto.setBold(true);
        intestazione->setFont(grassetto);
    }
    auto* zona = new QGridLayout;
    zona->setVerticalSpacing(2);
    // The heading and the rows in the column of the view box, over the help: under the pictures the thirty rows
    // would make the window taller than a 768-pixel screen.
    auto [colonna_destra, indice] = posto_di(f.corpo(), f.findChild<QLabel*>(f.descrittore().nome_aiuto));
    if (colonna_destra) {
        colonna_destra->insertWidget(indice, intestazione);
        colonna_destra->insertLayout(indice + 1, zona);
    } else {
        f.zona_propria()->addWidget(intestazione, 0, 0, 1, 2 * n);
        f.zona_propria()->addLayout(zona, 1, 0, 1, 2 * n);
    }
    intestazioni_destra_.clear();
    for (int blocco = 0; blocco < 2; ++blocco)
        for (int col = 0; col < n; ++col) {
            const ColonnaTabella& c = colonne_[static_cast<std::size_t>(col)];
            auto* l = new QLabel(QLatin1String(c.testo), &f);
            l->setObjectName(QLatin1String(c.intestazioni[blocco]));
            zona->addWidget(l, 0, blocco * n + col);
            if (blocco == 1) intestazioni_destra_.emplace_back(l);
        }
    caselle_.assign(colonne_.size(), std::vector<QPointer<QLineEdit>>(static_cast<std::size_t>(righe_)));
    for (int i = 0; i < righe_; ++i)
        for (int col = 0; col < n; ++col) {
            const ColonnaTabella& c = colonne_[static_cast<std::size_t>(col)];
            auto* b = new QLineEdit(&f);
            b->setObjectName(QLatin1String(c.nome));
            b->setProperty("Index", i);
            b->setAccessibleName(QLatin1String(c.testo) + QStringLiteral(" riga ") + QString::number(i + 1));
            if (c.suggerimento) b->setToolTip(QString::fromUtf8(c.suggerimento));
            if (c.virgola) FiltroCifreE::installa(*b, {{QLatin1Char('.'), QLatin1Char(',')}, {QLatin1Char(','), QLatin1Char(',')}});
            zona->addWidget(b, 1 + i % righe_per_blocco, (i / righe_per_blocco) * n + col);
            caselle_[static_cast<std::size_t>(col)][static_cast<std::size_t>(i)] = b;
        }
    check1_ = new QCheckBox(QStringLiteral("Visualizza altre 15 righe"), &f);
    check1_->setObjectName(QStringLiteral("Check1"));
    zona->addWidget(check1_, 1 + righe_per_blocco, n, 1, n);
    // The hidden rows keep their text and take part in every check and save.
    QObject::connect(check1_, &QCheckBox::toggled, &f, [this](bool visibile) { mostra_blocco_destro(visibile); });
    mostra_blocco_destro(false);
}

QLineEdit* TabellaRighe::casella(int colonna, int riga) const
{
    if (colonna < 0 || riga < 0 || static_cast<std::size_t>(colonna) >= caselle_.size() || riga >= righe_) return nullptr;
    return caselle_[static_cast<std::size_t>(colonna)][static_cast<std::size_t>(riga)];
}

void TabellaRighe::pulisci()
{
    for (const auto& colonna : caselle_)
        for (const auto& b : colonna)
            if (b) b->clear();
}

int TabellaRighe::righe_piene() const
{
    int piene = 0;
    for (int i = 0; i < righe_; ++i) {
        bool piena = false;
        for (const auto& colonna : caselle_) piena = piena || (colonna[static_cast<std::size_t>(i)] && !colonna[static_cast<std::size_t>(i)]->text().isEmpty());
        piene += piena ? 1 : 0;
    }
    return piene;
}

QString TabellaRighe::detto(const QString& verbo, int n) const
{
    const QString quante = n == 0 ? QStringLiteral("nessuna riga") : n == 1 ? QStringLiteral("1 riga") : QString::number(n) + QStringLiteral(" righe");
    return verbo + titolo_ + QStringLiteral(": ") + quante;
}

void TabellaRighe::mostra_blocco_destro(bool visibile)
{
    for (const auto& colonna : caselle_)
        for (int i = righe_per_blocco; i < righe_; ++i)
            if (const auto& b = colonna[static_cast<std::size_t>(i)]) b->setVisible(visibile);
    for (const auto& l : intestazioni_destra_)
        if (l) l->setVisible(visibile);
}

QVariant id_linea_corrente(FinestraEditore& f) { return QVariant(static_cast<qint64>(f.contesto().stato.idlinea)); }

void carica_righe(FinestraEditore& f, const TabellaRighe& tabella, const QString& leggi,
                  const std::function<void(int, const db::Riga&)>& scrivi)
{
    auto righe = f.contesto().archivio.interroga(leggi, {id_linea_corrente(f)});
    if (!righe) {
        f.contesto().dialoghi.messaggio(righe.messaggio(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    for (const auto& r : *righe) {
        // A row numbered outside the table has no boxes.
        const auto indice = r.intero(u"riga") - 1;
        if (indice < 0 || indice >= tabella.righe() || !tabella.casella(0, static_cast<int>(indice))) continue;
        scrivi(static_cast<int>(indice), r);
    }
}

void sostituisci_righe(FinestraEditore& f, const TabellaRighe& tabella, const QString& cancella, const std::function<base::Esito(int)>& inserisci,
                       const std::function<void()>& ricarica)
{
    auto& archivio = f.contesto().archivio;
    // The rows are held open until the compile's result: a refusal takes them back inside the database.
    const base::ModificaTrattenuta modifica(f.contesto().esportazione);
    base::Esito esito;
    {
        db::Archivio::Transazione transazione(archivio);
        esito = archivio.esegui(cancella, {id_linea_corrente(f)});
        for (int i = 0; esito && i < tabella.righe(); ++i) esito = inserisci(i);
        if (esito) esito = transazione.conferma();
    }
    if (!esito) {
        f.contesto().dialoghi.messaggio(esito.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    ricarica();
    // Refilled from the table: the rows filled are the rows stored.
    if (f.contesto().esportazione.crea_linea_txt()) di_a_fine_comando(tabella.detto(QStringLiteral("Salvato in "), tabella.righe_piene()));
}

}  // namespace editors
