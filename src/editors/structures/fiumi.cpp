// The crossing editor (115): a river, road or railway under a bridge of the train, placed to the metre, its kind
// chosen from the catalogue and stored by its key.
#include "editors/structures/strutture.h"

#include "base/numeri.h"
#include "editors/frame/annunci_accessibili.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/generale.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace editors {
namespace {

// The keys of the catalogue's kinds.
enum class Attraversamento : int {
    fiume = 1,
    strada = 2,
    ferrovia = 3,
};

constexpr double larghezza_massima = 5000;
constexpr double vicinanza = 25;  // a crossing this near the object position is the one shown
const char* const larghezza_predefinita = "60";

QComboBox* elenco_tipi(FinestraEditore& f) { return f.findChild<QComboBox*>(QStringLiteral("Combofiume")); }

int tipo_scelto(FinestraEditore& f)
{
    QComboBox* c = elenco_tipi(f);
    return c && c->currentIndex() >= 0 ? c->currentData().toInt() : 0;
}

// The width for a river, the road or railway kind for the others, with the label and tool tip of that kind.
void mostra_campi_del_tipo(FinestraEditore& f, bool visibili)
{
    QComboBox* elenco = elenco_tipi(f);
    if (visibili && elenco && elenco->currentIndex() < 0 && elenco->count() > 0) elenco->setCurrentIndex(0);
    const int tipo = tipo_scelto(f);
    const bool fiume = tipo == static_cast<int>(Attraversamento::fiume);
    QLineEdit* larghezza = f.casella(QStringLiteral("var_2"));
    QLineEdit* genere = f.casella(QStringLiteral("var_1"));
    auto* etichetta_larghezza = f.findChild<QLabel*>(QStringLiteral("Lab_var_2"));
    auto* etichetta_genere = f.findChild<QLabel*>(QStringLiteral("Lab_var_5"));
    larghezza->setVisible(visibili && fiume);
    etichetta_larghezza->setVisible(visibili && fiume);
    genere->setVisible(visibili && !fiume);
    etichetta_genere->setVisible(visibili && !fiume);
    const bool strada = tipo == static_cast<int>(Attraversamento::strada);
    etichetta_genere->setText(strada ? QStringLiteral("Tipo di strada") : QStringLiteral("Tipo di ferrovia"));
    genere->setToolTip(strada ? QStringLiteral("Valori da 1 a 9") : QStringLiteral("Valori da 1 a 8"));
    if (auto* avviso = f.findChild<QLabel*>(QStringLiteral("Label6"))) avviso->setVisible(visibili);
}

// The caption of the box the kind shows, the width or the road or railway type; empty while none shows.
QString casella_mostrata(FinestraEditore& f)
{
    for (const char* etichetta : {"Lab_var_2", "Lab_var_5"})
        if (auto* l = f.findChild<QLabel*>(QLatin1String(etichetta)); l && !l->isHidden()) return l->text();
    return {};
}

bool fuori(const ValoriCampi& v, const char* nome, double minimo, double massimo)
{
    const double n = v.numero(QLatin1String(nome));
    return n < minimo || n > massimo;
}

int tipo_di(const ValoriCampi& v) { return static_cast<int>(v.numero(QStringLiteral("Combofiume"))); }

// The kind box emptied and left ends on the first kind, chosen as a click chooses it: a river 60 m wide.
class VuotoAlPrimoTipo : public QObject {
public:
    explicit VuotoAlPrimoTipo(QComboBox& elenco) : QObject(&elenco), elenco_(elenco) {}

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (lascia_il_controllo(*evento) && elenco_.currentText().isEmpty() && elenco_.count() > 0) {
            elenco_.setCurrentIndex(-1);
            elenco_.setCurrentIndex(0);
        }
        return false;
    }

private:
    QComboBox& elenco_;
};

}  // namespace

DescrittoreEditore descrittore_fiumi()
{
    DescrittoreEditore d;
    d.codice = 115;
    d.barra.comandi_nascosti = true;  // the bar carries only the switching entries
    d.titolo = d.intestazione = QStringLiteral("Fiumi, strade o ferrovie");
    // The heading is Label1: the captions of the view box and the zoom bar take other names.
    d.nome_intestazione = QStringLiteral("Label1");
    d.etichette_frame = etichette_con_titolo_label1();
    d.nome_aiuto = QStringLiteral("Label7");
    d.scarto_vista = d.scarto_arrotondamento = -13;
    d.collocazione.al_metro = true;
    d.collocazione.spostamento = true;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione fiume, strada o ferrovia");
    d.riga_posizione_vuota = QStringLiteral("- posizione fiume, strada o ferrovia");

    // The kind comes first: choosing it (also when a row loads it) sets the width before the row's own is loaded.
    CampoEditore tipo = casella_campo("Combofiume", "Tipo: fiume, strada o ferrovia", "");
    tipo.tipo = TipoCampo::elenco;
    tipo.elenco = QStringLiteral("fiume_strada_ferrovia");
    tipo.colonna = QStringLiteral("var_15");
    tipo.nome_etichetta = QStringLiteral("Lab_var_1");
    CampoEditore larghezza = casella_campo("var_2", "Larghezza fiume", "Valore max 5000");
    CampoEditore genere = casella_campo("var_1", "Tipo di strada", "Valori da 1 a 9");
    genere.nome_etichetta = QStringLiteral("Lab_var_5");
    genere.se_non_numero = QStringLiteral("1");
    // A new crossing starts with the kind, width and type last shown.
    for (CampoEditore* c : {&tipo, &larghezza, &genere}) c->conserva = true;
    d.campi = {tipo, larghezza, genere};
    // A value no box shows, written by the export: it stays with the crossing and goes into its copies.
    d.colonne_riportate = {{QStringLiteral("var_3")}};
    d.fuoco_nuovo = QStringLiteral("Combofiume");
    // The kind box comes first in the keyboard's round, and the window opens in it where a crossing is shown.
    d.ordine_tab = {QStringLiteral("Combofiume")};

    d.controlli = {
        {[](const ValoriCampi& v) {
             return tipo_di(v) == static_cast<int>(Attraversamento::fiume) && fuori(v, "var_2", minimo_campo, larghezza_massima);
         },
         QStringLiteral("- larghezza fiume (valore max 5000)")},
        {[](const ValoriCampi& v) { return tipo_di(v) == static_cast<int>(Attraversamento::strada) && fuori(v, "var_1", 1, 9); },
         QStringLiteral("- tipo fiume, strada o ferrovia (valori da 1 a 9)")},
        {[](const ValoriCampi& v) {
             const int t = tipo_di(v);
             return t != static_cast<int>(Attraversamento::fiume) && t != static_cast<int>(Attraversamento::strada) &&
                    fuori(v, "var_1", 1, 8);
         },
         QStringLiteral("- tipo di ferrovia (valori da 1 a 8)")},
    };

    d.prepara = [](FinestraEditore& f) {
        auto* avviso = new QLabel(QStringLiteral("Non sono eseguiti controlli sulla eventuale sovrapposizione di fiumi "
                                                 "strade e ferrovie, pertanto occorre verificare visivamente che siano "
                                                 "disegnati correttamente."),
                                  &f);
        avviso->setObjectName(QStringLiteral("Label6"));
        avviso->setWordWrap(true);
        f.zona_propria()->addWidget(avviso, 0, 0);
        QComboBox* elenco = elenco_tipi(f);
        // The author picks a kind or types its name, which the leave check judges.
        prepara_elenco_di_scelta(*elenco);
        elenco->installEventFilter(new VuotoAlPrimoTipo(*elenco));
        if (elenco->count() == 0)
            f.contesto().dialoghi.messaggio(QStringLiteral("L'archivio fiume è vuoto!"), QStringLiteral("Editor"),
                                            base::IconaMessaggio::critico);
        QObject::connect(elenco, &QComboBox::currentIndexChanged, &f, [&f, elenco](int indice) {
            // The simulator knows three kinds: an entry of the catalogue beyond them falls back to the river.
            const int tipo = tipo_scelto(f);
            if (indice >= 0 && (tipo < static_cast<int>(Attraversamento::fiume) || tipo > static_cast<int>(Attraversamento::ferrovia))) {
                int fiume = 0;
                for (int i = 0; i < elenco->count(); ++i)
                    if (elenco->itemData(i).toInt() == static_cast<int>(Attraversamento::fiume)) fiume = i;
                if (fiume != indice) return elenco->setCurrentIndex(fiume);
            }
            if (tipo_scelto(f) == static_cast<int>(Attraversamento::fiume))
                f.casella(QStringLiteral("var_2"))->setText(QLatin1String(larghezza_predefinita));
            // While a row loads the fields are hidden: they are shown for its kind right after.
            if (f.casella(QStringLiteral("posizione_oggetto"))->isHidden()) return;
            const QString prima = casella_mostrata(f);
            mostra_campi_del_tipo(f, true);
            // A kind the author chose (in the list, or typed and left) that swaps the boxes is told, the place seen
            // changing with no focus on it; after the focus the choice leaves is told, which would cut it short.
            if (const QString ora = casella_mostrata(f); !prima.isEmpty() && !ora.isEmpty() && ora != prima)
                QTimer::singleShot(0, &f, [ora, prima] { di_a_fine_comando(ora + QStringLiteral(" al posto di ") + prima); });
        });
    };
    d.mostra_propri = mostra_campi_del_tipo;
    // A text that names no kind keeps the focus in the box; an empty one passes, to end on the first kind.
    d.controlli_uscita = {{.casella = QStringLiteral("Combofiume"),
                           .se_vuota = {},
                           .errato = [](FinestraEditore& f, const QString& testo) {
                               return !testo.isEmpty() && elenco_tipi(f)->findText(testo, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0;
                           },
                           .messaggio = QStringLiteral("Inserire o selezionare un oggetto valido"),
                           .titolo = QStringLiteral("Editor"),
                           .icona = base::IconaMessaggio::avviso,
                           .svuota = false}};

    // The crossing at the object position, or else the nearest one below 25 m from it, the lowest first.
    d.righe_proprie.cerca = [](FinestraEditore& f) -> base::Risultato<std::optional<db::Riga>> {
        const double posizione = base::val(f.casella(QStringLiteral("posizione_oggetto"))->text());
        db::Parametri p = f.parametri_proprietario();
        p.insert(p.end(), {QVariant(posizione), QVariant(vicinanza), QVariant(posizione)});
        auto righe = f.contesto().archivio.interroga(
            f.seleziona(QStringLiteral("*"), QStringLiteral(" AND ABS(posizione_oggetto - ?) < ? ORDER BY posizione_oggetto = ? DESC, "
                                                            "posizione_oggetto LIMIT 1")),
            p);
        if (!righe) return base::Risultato<std::optional<db::Riga>>::errore(righe.messaggio());
        if (righe->empty()) return std::optional<db::Riga>{};
        return std::optional<db::Riga>{righe->front()};
    };

    // Only under a bridge of the train, both of its ends excluded.
    d.posizione_consentita = [](FinestraEditore& f, double posizione) {
        auto ponti = f.contesto().archivio.interroga(
            QStringLiteral("SELECT id_oggetto FROM tabella_oggetti WHERE id_treno = ? AND numero_oggetto = 106 AND "
                           "posizione_oggetto < ? AND var_15 > ?"),
            {f.parametri_proprietario().front(), posizione, posizione});
        if (ponti && !ponti->empty()) return true;
        f.contesto().dialoghi.messaggio(
            ponti ? QStringLiteral("Non è possibile salvare l' oggetto.\rIn questa posizione non esiste nessun ponte !") : ponti.messaggio(),
            QStringLiteral("Inserimento fiume, strada o ferrovia"), base::IconaMessaggio::critico);
        return false;
    };

    // A river is one kind of its own; a road or a railway has no width.
    d.righe_compagne = [](FinestraEditore& f, const EventoRiga& e) -> base::Esito {
        if (e.operazione == OperazioneRiga::elimina) return base::Esito::ok();
        return f.contesto().archivio.esegui(
            QStringLiteral("UPDATE tabella_oggetti SET var_1 = CASE WHEN var_15 = 1 THEN 1 ELSE var_1 END, "
                           "var_2 = CASE WHEN var_15 = 1 THEN var_2 ELSE 0 END WHERE id_oggetto = ?"),
            {QVariant(static_cast<qint64>(e.id))});
    };
    return d;
}

}  // namespace editors
