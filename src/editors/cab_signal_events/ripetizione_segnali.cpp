// The signal repetition stretch editor (908): the thirty stretches of the current line, saved or deleted all at once,
// apart from the line's kilometre posts that share their table.
#include "base/numeri.h"
#include "db/archivio.h"
#include "editors/cab_signal_events/descrittori.h"
#include "editors/frame/annunci_accessibili.h"
#include "editors/frame/campi_editore.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"
#include "editors/line/tabella_righe.h"

#include <QLineEdit>
#include <memory>
#include <optional>

namespace editors {
namespace {

constexpr int righe_tratti = 30;
constexpr double fine_massima = 10000000;
const QString parola_chiave = QStringLiteral("ripetizione segnali tratto");

// One control array per column: start, end and type of each stretch.
enum Colonna : std::uint8_t { inizio, fine, tipo };
using Caselle = std::shared_ptr<TabellaRighe>;

// A box holds a number when its whole text reads as one, as every whole-number box of the editors reads it
// ("1.249,5" is 1249.5, "1.300" is 1300); a pasted fraction is so rounded or refused, never cut at its point.
std::optional<double> numero_tratto(const QLineEdit* b) { return base::numero_digitato(b->text()); }
bool ha_numero(const QLineEdit* b) { return numero_tratto(b).has_value(); }

// The stored stretches into their rows; rows that no stored stretch names keep their text.
void carica(FinestraEditore& f, const Caselle& c)
{
    carica_righe(f, *c,
                 QStringLiteral("SELECT riga, progressiva_inizio, progressiva_fine, tipo_rs FROM progressive WHERE id_linea = ? "
                                "AND tipo_rs <> 0 ORDER BY riga"),
                 [&c](int i, const db::Riga& r) {
                     c->casella(inizio, i)->setText(db::testo_valore(r[u"progressiva_inizio"]));
                     c->casella(fine, i)->setText(db::testo_valore(r[u"progressiva_fine"]));
                     c->casella(tipo, i)->setText(db::testo_valore(r[u"tipo_rs"]));
                 });
}

// A box that holds no number counts 0 (the end of a row whose start alone is filled). A fraction in the type box
// stays one, so that the type check refuses it.
double valore(const QLineEdit* b) { return numero_tratto(b).value_or(0); }

// The one line of the first check that fails; a later fault of the same check names a higher row.
QString controlla(const Caselle& c)
{
    const auto riga_n = [](int i) { return QString::number(i + 1); };
    QString messaggio;
    for (int i = 0; i < righe_tratti; ++i) {
        const int pieni = int(ha_numero(c->casella(inizio, i))) + int(ha_numero(c->casella(fine, i))) + int(ha_numero(c->casella(tipo, i)));
        if (pieni != 0 && pieni != 3) messaggio = QStringLiteral("- inserire correttamente i dati nella riga ") + riga_n(i);
    }
    if (!messaggio.isEmpty()) return messaggio;
    for (int i = 0; i < righe_tratti; ++i)
        if (ha_numero(c->casella(inizio, i)) && ha_numero(c->casella(fine, i)) && valore(c->casella(inizio, i)) >= valore(c->casella(fine, i)))
            messaggio = QStringLiteral("- il valore di inizio deve essere minore di quello di fine nella riga ") + riga_n(i);
    if (!messaggio.isEmpty()) return messaggio;
    bool vuota_prima = false;
    for (int i = 0; i < righe_tratti; ++i) {
        const bool piena = ha_numero(c->casella(inizio, i));
        if (piena && vuota_prima)
            messaggio = QStringLiteral(
                "- i dati dei vari tratti di ripetizione segnali devono essere raggruppati (non si possono saltare le righe) ");
        vuota_prima = vuota_prima || !piena;
    }
    // A wrong type replaces the grouping line.
    for (int i = 0; i < righe_tratti; ++i) {
        if (!ha_numero(c->casella(tipo, i))) continue;
        const double t = valore(c->casella(tipo, i));
        if (t != 4 && t != 5 && t != 9)
            messaggio = QStringLiteral("- il tipo di ripetizione segnali deve essere 4, 5 o 9 nella riga ") + riga_n(i);
    }
    if (!messaggio.isEmpty()) return messaggio;
    for (int i = 0; i < righe_tratti; ++i)
        if (ha_numero(c->casella(inizio, i)) && (valore(c->casella(inizio, i)) > fine_massima || valore(c->casella(fine, i)) > fine_massima))
            messaggio = QStringLiteral("- il valori di inizio e fine non possono essere maggiori di 10000000 ");
    return messaggio;
}

// The save: every stretch of the line replaced by the filled rows, all or nothing; the kilometre posts stay.
void salva(FinestraEditore& f, const Caselle& c)
{
    // Start and end go to the nearest multiple of 50, an exact half to the even one, before any check.
    for (int i = 0; i < righe_tratti; ++i) {
        if (!ha_numero(c->casella(inizio, i))) continue;
        for (Colonna col : {inizio, fine})
            c->casella(col, i)->setText(base::testo_numero(base::arrotonda(valore(c->casella(col, i)) / 50) * 50));
    }
    const QString messaggio = controlla(c);
    if (!messaggio.isEmpty()) {
        f.contesto().dialoghi.messaggio(QStringLiteral("Inserire correttamente i seguenti dati:\r\n") + messaggio + QStringLiteral("\r\n"),
                                        QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        return;
    }
    sostituisci_righe(
        f, *c, QStringLiteral("DELETE FROM progressive WHERE id_linea = ? AND tipo_rs <> 0"),
        [&f, &c](int i) -> base::Esito {
            // A row whose boxes hold no number (a lone comma) is an empty row: nothing but numbers reaches the columns.
            if (!ha_numero(c->casella(inizio, i))) return base::Esito::ok();
            return f.contesto().archivio.esegui(QStringLiteral("INSERT INTO progressive (id_linea, riga, parola_chiave, progressiva_inizio, "
                                                               "progressiva_fine, tipo_rs) VALUES (?, ?, ?, ?, ?, ?)"),
                                                {id_linea_corrente(f), i + 1, parola_chiave, valore_numerico(valore(c->casella(inizio, i))),
                                                 valore_numerico(valore(c->casella(fine, i))), valore_numerico(valore(c->casella(tipo, i)))});
        },
        [&f, &c] { carica(f, c); });
}

// Every stretch of the line deleted, after the author says yes; the kilometre posts stay.
void elimina(FinestraEditore& f, const Caselle& c)
{
    if (!f.contesto().dialoghi.domanda_si_no(QStringLiteral("Con questa procedura verranno eliminati tutti gli inserimenti relativi "
                                                            "alla ripetizione segnali.\rSei sicuro di voler procedere?"),
                                             QStringLiteral("Elimina record")))
        return;
    // Held open until the compile's result: a refusal takes the deletion back inside the database.
    const base::ModificaTrattenuta modifica(f.contesto().esportazione);
    auto esito = f.contesto().archivio.esegui(QStringLiteral("DELETE FROM progressive WHERE id_linea = ? AND tipo_rs <> 0"), {id_linea_corrente(f)});
    const int eliminate = esito ? f.contesto().archivio.righe_cambiate() : 0;
    if (!esito) f.contesto().dialoghi.messaggio(esito.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
    c->pulisci();
    carica(f, c);
    if (f.contesto().esportazione.crea_linea_txt() && esito) di_a_fine_comando(c->detto(QStringLiteral("Eliminato da "), eliminate));
}

void prepara(FinestraEditore& f, const Caselle& c)
{
    c->costruisci(f, QStringLiteral("Ripetizione segnali"));
    for (int i = 0; i < righe_tratti; ++i)
        for (Colonna col : {inizio, fine, tipo}) c->casella(col, i)->setMaximumWidth(col == tipo ? 40 : 80);
}

}  // namespace

DescrittoreEditore descrittore_ripetizione_segnali()
{
    // "." and "," give the decimal comma in start and end; the type takes any key.
    auto c = std::make_shared<TabellaRighe>(
        std::vector<ColonnaTabella>{
            {"rs_inizio", {"Lab_var", "Label6"}, "Inizio",
             "Inserire la posizione (in metri) in cui inizia la ripetizione segnali, arrotondare il valore a multipli di 50."},
            {"rs_fine", {"Lab_var_2", "Label7"}, "Fine",
             "Inserire la posizione (in metri) in cui finisce la ripetizione segnali, arrotondare il valore a multipli di 50."},
            {"rs_tipo", {"Label8", "Label9"}, "Tipo",
             "valori ammessi 4 per rs a 4 codici o 9 per rs a 9 codici. E' ammesso anche il valore 5", false}},
        righe_tratti);
    DescrittoreEditore d;
    d.codice = 908;
    d.archivio.tabella = QStringLiteral("progressive");
    d.aiuto = QStringLiteral(
        "Inserire la posizione di inizio e di fine, in metri, dei vari tratti di ripetizione segnali, partendo dall'inizio del "
        "percorso. \r\n"
        "In caso di variazione del tipo di ripetizione segnali ad esempio da 4 a 9 codici, la posizione di fine del tratto a 4 "
        "codici e la posizione di inizio di quello a 9 codici devono indicare lo stesso valore.\r\n"
        "La posizione di visualizzazione indicata dalla casella 'Posizione' non ha rilevanza nella memorizzazione dei dati.\r\n"
        "Scorrendo lo scenario si possono controllare i vari tratti di ripetizione segnali dal valore indicato sulla finestra 3D.\r\n"
        "E' possibile indicare il valore 5, per aggiungere il codice 270* alla linea con RS a 4 codici.");
    // The window sets no target: the view never walks.
    d.cammino = false;
    d.prepara = [c](FinestraEditore& f) { prepara(f, c); };
    // Every change of the position drops unsaved edits and shows the stored stretches.
    d.carica_righe = [c](FinestraEditore& f) {
        c->pulisci();
        carica(f, c);
    };
    d.salva = [c](FinestraEditore& f) { salva(f, c); };
    // Save and modify store the table; delete removes every stretch; new and copy do nothing here.
    d.voce_propria = [c](FinestraEditore& f, QStringView voce) {
        if (voce == u"menu_salva" || voce == u"menu_modifica") salva(f, c);
        if (voce == u"menu_elimina") elimina(f, c);
    };
    return d;
}

}  // namespace editors
