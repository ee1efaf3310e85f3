// The kilometre-post editor on the frame: the sixty boxes, their load from and save to the table progressive.
#include "editors/line/progressive_editore.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"
#include "editors/line/progressive_controlli.h"
#include "editors/line/tabella_righe.h"

#include <QLineEdit>
#include <array>
#include <memory>

namespace editors {
namespace {

enum Colonna : std::uint8_t { inizio, fine };
using Caselle = std::shared_ptr<TabellaRighe>;

void carica_progressive(FinestraEditore& f, const Caselle& c)
{
    c->pulisci();
    carica_righe(f, *c,
                 QStringLiteral("SELECT riga, progressiva_inizio, progressiva_fine FROM progressive WHERE id_linea = ? AND "
                                "tipo_rs = 0 ORDER BY riga"),
                 [&c](int i, const db::Riga& r) {
                     c->casella(inizio, i)->setText(testo_km(r[u"progressiva_inizio"]));
                     c->casella(fine, i)->setText(testo_km(r[u"progressiva_fine"]));
                 });
}

// The save: every kilometre row of the line replaced by the filled boxes, all or nothing.
void salva_progressive(FinestraEditore& f, const Caselle& c)
{
    std::array<RigaProgressiva, righe_progressive> righe;
    for (int i = 0; i < righe_progressive; ++i) righe[i] = {c->casella(inizio, i)->text(), c->casella(fine, i)->text()};
    const QString errori = controlla_progressive(righe);
    if (!errori.isEmpty()) {
        f.contesto().dialoghi.messaggio(QStringLiteral("Inserire correttamente i seguenti dati:\r\n") + errori,
                                        QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        return;
    }
    sostituisci_righe(
        f, *c, QStringLiteral("DELETE FROM progressive WHERE id_linea = ? AND tipo_rs = 0"),
        [&f, &righe](int i) -> base::Esito {
            if (righe[i].inizio.isEmpty() && righe[i].fine.isEmpty()) return base::Esito::ok();
            // Stored as kilometres, so that the export reads the number the author typed.
            return f.contesto().archivio.esegui(QStringLiteral("INSERT INTO progressive (id_linea, parola_chiave, riga, progressiva_inizio, "
                                                               "progressiva_fine, tipo_rs) VALUES (?, ?, ?, ?, ?, 0)"),
                                                {id_linea_corrente(f), QString::fromLatin1(parola_chiave_progressive), i + 1,
                                                 km_da_testo(righe[i].inizio), km_da_testo(righe[i].fine)});
        },
        [&f, &c] { carica_progressive(f, c); });
}

void prepara(FinestraEditore& f, const Caselle& c)
{
    c->costruisci(f, QStringLiteral("Progressive chilometriche"), true);
    for (int i = 0; i < righe_progressive; ++i)
        for (Colonna col : {inizio, fine}) {
            QLineEdit* box = c->casella(col, i);
            box->setAlignment(Qt::AlignRight);
            // Boxes at their natural width widen the window, so that the help text below them wraps into few lines.
            box->setMinimumWidth(box->sizeHint().width());
        }
}

}  // namespace

DescrittoreEditore descrittore_progressive()
{
    auto c = std::make_shared<TabellaRighe>(
        std::vector<ColonnaTabella>{{"progressiva_inizio", {"Lab_var", "Label6"}, "Inizio"}, {"progressiva_fine", {"Lab_var_2", "Label7"}, "Fine"}},
        righe_progressive);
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
