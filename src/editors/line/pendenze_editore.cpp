// The gradient profile editor as a frame descriptor: the sign chosen by three options, the smoothing after a store and the height display.
#include "editors/line/pendenze_editore.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/generale.h"
#include "editors/line/linea_comuni.h"
#include "editors/line/pendenze_calcolo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

namespace editors {
namespace {

constexpr int codice_pendenze = 909;
constexpr double pendenza_massima = 54;

// The window's own controls, shared by the hooks and the checks of one window.
struct ControlliPendenza {
    QPointer<QRadioButton> salita, discesa, pianura;
    QPointer<QGroupBox> frame1;
    QPointer<QCheckBox> check1;
    QPointer<QLineEdit> pendenza, altezza_inizio, altezza_posizione;
};
using Controlli = std::shared_ptr<ControlliPendenza>;

QLineEdit* var_1(FinestraEditore& f) { return f.casella(QStringLiteral("var_1")); }

void scegli(FinestraEditore& f, const Controlli& c, QRadioButton* opzione)
{
    opzione->setChecked(true);
    const bool piano = opzione == c->pianura;
    if (piano) var_1(f)->setText(QStringLiteral("0"));
    var_1(f)->setEnabled(!piano);
}

void calcola_altezza_finestra(FinestraEditore& f, const Controlli& c)
{
    if (!c->altezza_posizione) return;
    const auto esito = calcola_altezza(base::val(c->altezza_inizio->text()), base::val(f.posizione()->text()),
                                       profilo_da_lettura(f.contesto().percorso));
    c->altezza_posizione->setText(testo_altezza(esito.altezza, QLocale().decimalPoint().at(0)));
    c->pendenza->setText(esito.pendenza ? QString::number(*esito.pendenza) : QString());
}

db::Parametri chiave_punto(FinestraEditore& f, int posizione)
{
    return {QVariant(static_cast<qint64>(f.contesto().stato.idlinea)), codice_pendenze, posizione};
}

// pendenza_valore: the gradient of the line's point at exactly this position; none counts as 0.
std::optional<double> pendenza_valore(FinestraEditore& f, int posizione)
{
    auto righe = f.contesto().archivio.interroga(
        QStringLiteral("SELECT var_1 FROM tabella_oggetti WHERE id_linea = ? AND numero_oggetto = ? AND posizione_oggetto = ? "
                       "ORDER BY posizione_oggetto"),
        chiave_punto(f, posizione));
    if (!righe || righe->empty()) return std::nullopt;
    return righe->front().numero(u"var_1");
}

bool pendenza_esiste(FinestraEditore& f, int posizione) { return pendenza_valore(f, posizione).has_value(); }

// smorza_pendenza: the intermediate points before the point just stored, all or none.
void smorza_pendenza(FinestraEditore& f, const Controlli& c, double posizione)
{
    if (!c->check1 || !c->check1->isChecked()) return;
    const int p = static_cast<int>(posizione);
    const int nuova = static_cast<int>(pendenza_valore(f, p).value_or(0));
    const auto punti = punti_smorzamento(p, nuova, profilo_da_lettura(f.contesto().percorso),
                                         [&f](int q) { return pendenza_esiste(f, q); });
    if (punti.empty()) return;
    auto& archivio = f.contesto().archivio;
    db::Archivio::Transazione transazione(archivio);
    for (const auto& punto : punti) {
        auto parametri = chiave_punto(f, punto.posizione);
        parametri.push_back(punto.pendenza);
        auto esito = archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, "
                                                    "var_1) VALUES (?, ?, ?, ?)"),
                                     parametri);
        if (!esito) {
            f.contesto().dialoghi.messaggio(esito.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
            return;
        }
    }
    transazione.conferma();
}

void prepara(FinestraEditore& f, const Controlli& c)
{
    auto* zona = f.zona_propria();
    c->salita = new QRadioButton(QStringLiteral("Salita"), &f);
    c->salita->setObjectName(QStringLiteral("Option_salita"));
    c->discesa = new QRadioButton(QStringLiteral("Discesa"), &f);
    c->discesa->setObjectName(QStringLiteral("Option_discesa"));
    c->pianura = new QRadioButton(QStringLiteral("Pianura"), &f);
    c->pianura->setObjectName(QStringLiteral("Option_pianura"));
    auto* opzioni = new QHBoxLayout;
    for (QRadioButton* o : {c->salita.data(), c->discesa.data(), c->pianura.data()}) {
        opzioni->addWidget(o);
        QObject::connect(o, &QRadioButton::clicked, &f, [&f, c, o] { scegli(f, c, o); });
    }
    zona->addLayout(opzioni, 0, 0, 1, 2);

    c->frame1 = new QGroupBox(&f);
    c->frame1->setObjectName(QStringLiteral("Frame1"));
    c->check1 = new QCheckBox(c->frame1);
    c->check1->setObjectName(QStringLiteral("Check1"));
    // The long caption is a label beside the box that wraps: as the box's own text it would be cut or widen the window.
    auto* didascalia = new QLabel(QStringLiteral("Attiva questa funzionalità: nel caso che la variazione di pendenza sia "
                                                 "maggiore del 3 per mille rispetto al valore precedente, inserisce altri punti "
                                                 "in modo da smorzare la brusca variazione. "),
                                  c->frame1);
    didascalia->setObjectName(QStringLiteral("Label_check1"));
    didascalia->setWordWrap(true);
    didascalia->setBuddy(c->check1);
    auto* dentro = new QHBoxLayout(c->frame1);
    dentro->addWidget(c->check1, 0, Qt::AlignTop);
    dentro->addWidget(didascalia, 1);
    zona->addWidget(c->frame1, 1, 0, 1, 2);

    auto* frame2 = new QGroupBox(&f);
    frame2->setObjectName(QStringLiteral("frame2"));
    auto* griglia = new QGridLayout(frame2);
    auto* label6 = new QLabel(
        QStringLiteral("Visualizza la pendenza della linea lungo il percorso che è visibile anche nella finestra 3D. \r\n"
                       "Visualizza anche l'altezza sul livello del mare che è calcolata tenendo conto dell'altezza della "
                       "prima stazione e della pendenza del percorso, questo dato non è utilizzato dal simulatore ma può "
                       "essere utile per realizzare la linea. L'altezza della prima stazione non è memorizzata ma viene "
                       "azzerata ogni volta che si apre questa finestra. "),
        frame2);
    label6->setObjectName(QStringLiteral("Label6"));
    label6->setWordWrap(true);
    griglia->addWidget(label6, 0, 0, 1, 2);
    struct Casella { QPointer<QLineEdit>& box; const char* nome; const char* etichetta; const char* testo; bool scrivibile; };
    const Casella caselle[] = {
        {c->pendenza, "pendenza", "Label9",
         "Pendenza per mille, valori positivi salita, valori negativi discesa (la pendenza è scritta anche nella finestra 3D.",
         false},
        {c->altezza_inizio, "altezza_inizio_percorso", "Label7",
         "Inserire l'altezza sul livello del mare (in metri) all'inizio del percorso.", true},
        {c->altezza_posizione, "altezza_a_posizione", "Label8",
         "Altezza sul livello del mare nel punto del percorso indicato da 'Posizione'.", false},
    };
    int riga = 1;
    for (const auto& k : caselle) {
        k.box = new QLineEdit(frame2);
        k.box->setObjectName(QLatin1String(k.nome));
        k.box->setReadOnly(!k.scrivibile);
        auto* etichetta = new QLabel(QString::fromUtf8(k.testo), frame2);
        etichetta->setObjectName(QLatin1String(k.etichetta));
        etichetta->setWordWrap(true);
        etichetta->setBuddy(k.box);
        griglia->addWidget(etichetta, riga, 0);
        griglia->addWidget(k.box, riga++, 1);
    }
    zona->addWidget(frame2, 2, 0, 1, 2);
    // The start height may lie below sea level.
    FiltroCifreE::installa(*c->altezza_inizio, {{QLatin1Char('-'), QLatin1Char('-')}});
    // Never stored: every opening starts from sea level.
    c->altezza_inizio->setText(QStringLiteral("0"));
    QObject::connect(c->altezza_inizio, &QLineEdit::textChanged, &f, [&f, c] { calcola_altezza_finestra(f, c); });
}

}  // namespace

DescrittoreEditore descrittore_pendenze()
{
    auto c = std::make_shared<ControlliPendenza>();
    DescrittoreEditore d;
    d.codice = codice_pendenze;
    d.collocazione.posizione_digitabile = true;  // the author may type another position before saving
    d.scarto_vista = 13;
    d.scarto_arrotondamento = 13;
    d.etichetta_posizione_oggetto = QStringLiteral("Punto di inizio del nuovo valore di pendenza");
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("Pendenza per mille"),
                QStringLiteral("pendenza per mille: inserire il valore della nuova pendenza, il valore 0 indica pianura"),
                QStringLiteral("0"), true, {}}};
    d.controlli = {
        {[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) > pendenza_massima; },
         QStringLiteral("- la pendenza massima ammessa è 54 per mille")},
        {[c](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) == 0 && c->pianura && !c->pianura->isChecked(); },
         QStringLiteral("- quando si imposta la salita o la discesa occorre indicare un valore di pendenza maggiore di 0")},
    };
    d.aiuto = QStringLiteral(
        "Gli eventuali punti di variazione saranno inseriti ogni 50 metri a partire "
        "dalla posizione indicata ed avranno una differenza di pendenza del 2 per mille. \r\n"
        "Questa funzionalità non si attiverà se nella distanza necessaria per smorzare "
        "la brusca variazione esistono già altri punti di variazione precedentemente memorizzati.");
    d.barra.voci_con_verifica = {QStringLiteral("menu_cambia_scenario")};
    d.fuoco_nuovo = QStringLiteral("Option_salita");

    d.prepara = [c](FinestraEditore& f) { prepara(f, c); };
    d.mostra_posizione = [c](FinestraEditore& f) { calcola_altezza_finestra(f, c); };
    d.carica_riga = [c](FinestraEditore& f, const db::Riga& r) {
        const QVariant valore = r[u"var_1"];
        if (valore.isNull() || !valore.isValid()) return;
        const double v = valore.toDouble();
        var_1(f)->setText(base::testo_numero(std::abs(v)));
        scegli(f, c, v > 0 ? c->salita : v < 0 ? c->discesa : c->pianura);
    };
    d.dopo_pulisci = [c](FinestraEditore& f) {
        if (c->pianura) scegli(f, c, c->pianura);
    };
    d.mostra_propri = [c](FinestraEditore& f, bool visibili) {
        for (QWidget* w : {static_cast<QWidget*>(c->salita), static_cast<QWidget*>(c->discesa), static_cast<QWidget*>(c->pianura),
                           static_cast<QWidget*>(c->frame1)})
            if (w) w->setVisible(visibili);
        // The note of the smoothing belongs with its switch.
        if (auto* nota = f.findChild<QLabel*>(QStringLiteral("Label5"))) nota->setVisible(visibili);
    };
    d.valore_campo = [c](const CampoEditore&, const QString& testo) {
        const double v = base::val(testo);
        const double segnato = c->salita && c->salita->isChecked() ? v : c->discesa && c->discesa->isChecked() ? -v : 0;
        return QVariant(static_cast<qint64>(segnato));
    };
    d.dopo_memorizzazione = [c](FinestraEditore& f, double posizione) { smorza_pendenza(f, c, posizione); };
    return d;
}

}  // namespace editors
