// The kilometre-post editor on the frame: the sixty boxes, their load from and save to the table progressive.
#include "editors/line/progressive_editore.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/generale.h"
#include "editors/frame/visualizzazione.h"
#include "editors/line/linea_comuni.h"
#include "editors/line/progressive_controlli.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <memory>

namespace editors {
namespace {

constexpr int righe_per_blocco = 15;

struct CaselleProgressive {
    std::array<QPointer<QLineEdit>, righe_progressive> inizio, fine;
    std::array<QPointer<QLabel>, 2> intestazioni_destra;  // Label6, Label7
    QPointer<QCheckBox> check1;
};
using Caselle = std::shared_ptr<CaselleProgressive>;

QVariant id_linea(FinestraEditore& f) { return QVariant(static_cast<qint64>(f.contesto().stato.idlinea)); }

void pulisci(const Caselle& c)
{
    for (int i = 0; i < righe_progressive; ++i) {
        if (c->inizio[i]) c->inizio[i]->clear();
        if (c->fine[i]) c->fine[i]->clear();
    }
}

void carica_progressive(FinestraEditore& f, const Caselle& c)
{
    pulisci(c);
    auto righe = f.contesto().archivio.interroga(
        QStringLiteral("SELECT riga, progressiva_inizio, progressiva_fine FROM progressive WHERE id_linea = ? AND tipo_rs = 0 "
                       "ORDER BY riga"),
        {id_linea(f)});
    if (!righe) {
        f.contesto().dialoghi.messaggio(righe.messaggio(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    for (const auto& r : *righe) {
        // A row numbered outside 1 to 30 has no box.
        const auto indice = r.intero(u"riga") - 1;
        if (indice < 0 || indice >= righe_progressive || !c->inizio[indice]) continue;
        c->inizio[indice]->setText(testo_km(r[u"progressiva_inizio"]));
        c->fine[indice]->setText(testo_km(r[u"progressiva_fine"]));
    }
}

// The save: every kilometre row of the line replaced by the filled boxes, all or nothing.
void salva_progressive(FinestraEditore& f, const Caselle& c)
{
    std::array<RigaProgressiva, righe_progressive> righe;
    for (int i = 0; i < righe_progressive; ++i) righe[i] = {c->inizio[i]->text(), c->fine[i]->text()};
    const QString errori = controlla_progressive(righe);
    if (!errori.isEmpty()) {
        f.contesto().dialoghi.messaggio(QStringLiteral("Inserire correttamente i seguenti dati:\r\n") + errori,
                                        QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        return;
    }
    auto& archivio = f.contesto().archivio;
    base::Esito esito;
    {
        db::Archivio::Transazione transazione(archivio);
        esito = archivio.esegui(QStringLiteral("DELETE FROM progressive WHERE id_linea = ? AND tipo_rs = 0"), {id_linea(f)});
        for (int i = 0; esito && i < righe_progressive; ++i) {
            if (righe[i].inizio.isEmpty() && righe[i].fine.isEmpty()) continue;
            // Stored as kilometres, so that the export reads the number the author typed.
            esito = archivio.esegui(QStringLiteral("INSERT INTO progressive (id_linea, parola_chiave, riga, progressiva_inizio, "
                                                   "progressiva_fine, tipo_rs) VALUES (?, ?, ?, ?, ?, 0)"),
                                    {id_linea(f), QString::fromLatin1(parola_chiave_progressive), i + 1,
                                     km_da_testo(righe[i].inizio), km_da_testo(righe[i].fine)});
        }
        if (esito) esito = transazione.conferma();
    }
    if (!esito) {
        f.contesto().dialoghi.messaggio(esito.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    carica_progressive(f, c);
    f.contesto().esportazione.crea_linea_txt();
}

void mostra_blocco_destro(const Caselle& c, bool visibile)
{
    for (int i = righe_per_blocco; i < righe_progressive; ++i) {
        c->inizio[i]->setVisible(visibile);
        c->fine[i]->setVisible(visibile);
    }
    for (auto& l : c->intestazioni_destra) l->setVisible(visibile);
}

// The thirty rows stand in the frame's right column, just above "Salva ": under the pictures they would make the
// window taller than a 768-pixel screen.
QGridLayout* zona_righe(FinestraEditore& f)
{
    auto* zona = new QGridLayout;
    zona->setVerticalSpacing(2);
    auto [colonna, indice] = posto_di(f.layout(), f.Salva());
    if (colonna) colonna->insertLayout(indice, zona);
    else f.zona_propria()->addLayout(zona, 1, 0, 1, 4);
    return zona;
}

void prepara(FinestraEditore& f, const Caselle& c)
{
    // The heading stands in the editor's own zone: at the top of the right column the thirty rows would not fit a 768 screen.
    auto* titolo = new QLabel(QStringLiteral("Progressive chilometriche"), &f);
    titolo->setObjectName(QStringLiteral("Label4"));
    f.zona_propria()->addWidget(titolo, 0, 0, 1, 4);
    auto* zona = zona_righe(f);
    apri_a_dimensione_naturale(f);
    const char* nomi_intestazioni[2][2] = {{"Lab_var", "Lab_var_2"}, {"Label6", "Label7"}};
    for (int blocco = 0; blocco < 2; ++blocco) {
        for (int colonna = 0; colonna < 2; ++colonna) {
            auto* l = new QLabel(colonna == 0 ? QStringLiteral("Inizio") : QStringLiteral("Fine"), &f);
            l->setObjectName(QLatin1String(nomi_intestazioni[blocco][colonna]));
            zona->addWidget(l, 0, blocco * 2 + colonna);
            if (blocco == 1) c->intestazioni_destra[colonna] = l;
        }
    }
    for (int i = 0; i < righe_progressive; ++i) {
        const int blocco = i / righe_per_blocco;
        for (int colonna = 0; colonna < 2; ++colonna) {
            auto* box = new QLineEdit(&f);
            // One control array per column: the name, with the row's index beside it.
            box->setObjectName(colonna == 0 ? QStringLiteral("progressiva_inizio") : QStringLiteral("progressiva_fine"));
            box->setProperty("Index", i);
            box->setAccessibleName((colonna == 0 ? QStringLiteral("Inizio riga ") : QStringLiteral("Fine riga ")) +
                                   QString::number(i + 1));
            box->setAlignment(Qt::AlignRight);
            // Boxes at their natural width widen the window, so that the help text below them wraps into few lines.
            box->setMinimumWidth(box->sizeHint().width());
            // "." and "," both give the decimal comma.
            FiltroCifreE::installa(*box, {{QLatin1Char('.'), QLatin1Char(',')}, {QLatin1Char(','), QLatin1Char(',')}});
            zona->addWidget(box, 1 + i % righe_per_blocco, blocco * 2 + colonna);
            (colonna == 0 ? c->inizio : c->fine)[i] = box;
        }
    }
    c->check1 = new QCheckBox(QStringLiteral("Visualizza altre 15 righe"), &f);
    c->check1->setObjectName(QStringLiteral("Check1"));
    zona->addWidget(c->check1, 1 + righe_per_blocco, 2, 1, 2);
    // The hidden rows keep their text and take part in every check and save.
    QObject::connect(c->check1, &QCheckBox::toggled, &f, [c](bool visibile) { mostra_blocco_destro(c, visibile); });
    mostra_blocco_destro(c, false);
}

}  // namespace

DescrittoreEditore descrittore_progressive()
{
    auto c = std::make_shared<CaselleProgressive>();
    DescrittoreEditore d;
    d.codice = 907;
    d.aiuto = QStringLiteral(
        "Inserire i vari tratti di progressive chilometriche partendo dall'inizio del percorso, i dati sono riportati sia "
        "nelle fiancate pricipali sia nelle fiancate di linea.\r\n"
        "Si può utilizzare sia la virgola che il punto per separare i chilometri dai metri, in ogni caso sarà inserita la "
        "virgola.\r\n"
        "La posizione di visualizzazione indicata dalla casella 'Posizione' non ha rilevanza nella memorizzazione dei dati.\r\n"
        "Scorrendo lo scenario si possono controllare le progressive chilometriche sia dai cippi sia dal valore indicato "
        "sulla finestra 3D.");
    d.archivio.tabella = QStringLiteral("progressive");
    d.prepara = [c](FinestraEditore& f) { prepara(f, c); };
    // Every change of the position drops unsaved edits and shows the stored rows.
    d.carica_righe = [c](FinestraEditore& f) { carica_progressive(f, c); };
    d.salva = [c](FinestraEditore& f) { salva_progressive(f, c); };
    return d;
}

}  // namespace editors
