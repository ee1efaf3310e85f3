// The dwarf-signal editor (109): the two sides' states, the delay as seconds or as metres + 1000 in var_3, and its options.
#include "editors/signals/dwarf/marmotta.h"

#include "base/numeri.h"
#include "editors/frame/campi_editore.h"
#include "editors/frame/dimensione_finestra.h"
#include "editors/frame/finestra_editore.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

namespace editors {
namespace {

// A stored delay above this is a distance: the metres plus this.
constexpr double scarto_distanza = 1000;
constexpr double distanza_massima = 99;
constexpr double tempo_massimo = 980;
constexpr double stato_massimo = 3;

const QString suggerimento_marmotta =
    QStringLiteral("0= niente marmotta, 1= marmotta chiusa, 2= marmotta aperta, 3= marmotta aperta lampeggiante");

// The delay's option frame, which the editor adds beside the frame's boxes.
struct OpzioniRitardo {
    QGroupBox* frame1 = nullptr;
    QRadioButton* distanza = nullptr;  // Option1
    QRadioButton* tempo = nullptr;     // Option2
    QRadioButton* nessuno = nullptr;   // Option3, never shown
};

QLineEdit* var_3(FinestraEditore& f) { return f.casella(QStringLiteral("var_3")); }

QRadioButton* opzione(QWidget* genitore, const char* nome, const QString& testo)
{
    auto* b = new QRadioButton(testo, genitore);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Every change of the delay box: never empty, no delay means the hidden option, a new delay is a time unless chosen otherwise.
void regola_ritardo(FinestraEditore& f, const OpzioniRitardo& o)
{
    QLineEdit* box = var_3(f);
    if (box->text().isEmpty()) return box->setText(QStringLiteral("0"));  // runs this rule again
    const double v = base::val(box->text());
    if (v == 0) {
        o.nessuno->setChecked(true);
        o.distanza->setEnabled(false);
        o.tempo->setEnabled(false);
    } else if (o.nessuno->isChecked()) {
        o.tempo->setChecked(true);
    }
    if (v > 0) {
        o.distanza->setEnabled(true);
        o.tempo->setEnabled(true);
    }
}

void prepara(FinestraEditore& f, const std::shared_ptr<OpzioniRitardo>& o)
{
    o->frame1 = new QGroupBox(QStringLiteral("Tipo di ritardo apertura"), &f);
    o->frame1->setObjectName(QStringLiteral("Frame1"));
    auto* colonna = new QVBoxLayout(o->frame1);
    o->distanza = opzione(o->frame1, "Option1", QStringLiteral("A distanza (valore max 99 metri)"));
    o->tempo = opzione(o->frame1, "Option2",
                       QStringLiteral("A tempo (valore max 980 secondi, il conteggio si attiva alla distanza di 200 metri)"));
    o->nessuno = opzione(o->frame1, "Option3", {});
    o->nessuno->setAccessibleName(QStringLiteral("Nessun ritardo"));
    mai_mostrato(*o->nessuno);
    for (QRadioButton* b : {o->distanza, o->tempo, o->nessuno}) colonna->addWidget(b);
    auto* nota = new QLabel(QStringLiteral("Per attivare il ritardo di apertura occorre inserire un valore maggiore di 0 nella casella "
                                           "\"Ritardo apertura\". Con questa funzione attivata, la marmotta sarà visualizzata chiusa."),
                            o->frame1);
    nota->setObjectName(QStringLiteral("Label4"));
    nota->setWordWrap(true);
    colonna->addWidget(nota);
    f.zona_propria()->addWidget(o->frame1, 0, 0, 1, 2);
    QObject::connect(var_3(f), &QLineEdit::textChanged, &f, [&f, o] { regola_ritardo(f, *o); });
}

}  // namespace

DescrittoreEditore descrittore_marmotta()
{
    auto o = std::make_shared<OpzioniRitardo>();
    DescrittoreEditore d;
    d.codice = 109;
    d.barra.comandi_nascosti = true;  // the bar carries only the switching entries
    d.titolo = d.intestazione = QStringLiteral("Segnali bassi luminosi (marmotte)");
    // Label4 is the note under the boxes.
    d.nome_intestazione = QStringLiteral("Label_titolo");
    // The object of a view x is Int((x + 24) / 50) * 50 and is viewed from 16 m before it.
    d.scarto_arrotondamento = 1;
    d.scarto_vista = 1;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione marmotta");
    d.riga_posizione_vuota = QStringLiteral("- posizione marmotta");
    d.campi = {{.nome = QStringLiteral("var_1"), .etichetta = QStringLiteral("Marmotta a sinistra"), .suggerimento = suggerimento_marmotta},
               {.nome = QStringLiteral("var_2"), .etichetta = QStringLiteral("Marmotta a destra"), .suggerimento = suggerimento_marmotta},
               {.nome = QStringLiteral("var_3"), .etichetta = QStringLiteral("Ritardo apertura"), .predefinito = QStringLiteral("0")}};
    d.controlli = {
        {[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) > stato_massimo; },
         QStringLiteral("- marmotta a sinistra (valori ammessi 0,1,2,3)")},
        {[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_2")) > stato_massimo; },
         QStringLiteral("- marmotta a destra (valori ammessi 0,1,2,3)")},
        {[o](const ValoriCampi& v) { return o->distanza->isChecked() && v.numero(QStringLiteral("var_3")) > distanza_massima; },
         QStringLiteral("- distanza in metri per apertura marmotta (valore max 99)")},
        {[o](const ValoriCampi& v) { return !o->distanza->isChecked() && v.numero(QStringLiteral("var_3")) > tempo_massimo; },
         QStringLiteral("- ritardo apertura marmotta (valore max 980)")},
        {[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) == 0 && v.numero(QStringLiteral("var_2")) == 0; },
         QStringLiteral("- almeno una marmotta deve essere visibile")},
    };
    d.aiuto = QStringLiteral("Da questa schermata non si possono impostare i segnali bassi luminosi in prossimità dei segnali di "
                             "partenza delle stazioni. Per tali segnali utilizzare la schermata della stazione.");
    d.prepara = [o](FinestraEditore& f) { prepara(f, o); };
    d.carica_riga = [o](FinestraEditore& f, const db::Riga& r) {
        const double v = r.numero(u"var_3");
        // The text first: its rule picks the time option, which the stored kind then overrides.
        var_3(f)->setText(base::testo_numero(v > scarto_distanza ? v - scarto_distanza : v));
        (v == 0 ? o->nessuno : v > scarto_distanza ? o->distanza : o->tempo)->setChecked(true);
    };
    // An emptied entry shows no delay, whatever the options showed before.
    d.dopo_pulisci = [o](FinestraEditore& f) { regola_ritardo(f, *o); };
    d.mostra_propri = [o](FinestraEditore&, bool visibili) { o->frame1->setVisible(visibili); };
    d.valore_campo = [o](const CampoEditore& campo, const QString& testo) {
        const double v = base::val(testo);
        if (campo.nome != QLatin1String("var_3") || v == 0) return valore_numerico(v);
        return valore_numerico(o->distanza->isChecked() ? v + scarto_distanza : v);
    };
    return d;
}

}  // namespace editors
