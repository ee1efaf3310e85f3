// The SCMT editors of a train: stub-track approach points (500), balises drawn per track (501) and setting points (502),
// each placed to the metre 20 m ahead of the view and moved with the move add-on.
#include "base/numeri.h"
#include "editors/frame/controlli_campo.h"
#include "editors/frame/dimensione_finestra.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/generale.h"
#include "editors/frame/insieme_campi.h"
#include "editors/line/linea_comuni.h"
#include "editors/scmt/descrittori.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace editors {
namespace {

const QString istruzione_spostamento = QStringLiteral(
    "Questo oggetto può essere posizionato con la precisione di un metro.\r\n"
    "Utilizzare la casella con le frecce per stabilire la distanza in metri e la direzione dello spostamento (numeri positivi "
    "spostamento in avanti, numeri negativi indietro). Premere il pulsante 'Conferma spostamento' per eseguire lo spostamento. ");

QString nota(const char* oggetto)
{
    return QStringLiteral("La visualizzazione delle impostazioni non ha tolleranza sulla posizione, pertanto saranno mostrate solo "
                          "se ") +
           QString::fromUtf8(oggetto) + QStringLiteral("avanti dal valore indicato nella casella 'POSIZIONE'.");
}

// The three windows share their placement: the object stands 20 m ahead of the view, to the metre, and moves by metres.
DescrittoreEditore scmt(int codice, const char* titolo, const char* etichetta_posizione)
{
    DescrittoreEditore d;
    d.codice = codice;
    d.intestazione = QString::fromUtf8(titolo);
    d.nome_intestazione = QStringLiteral("Label1");
    d.etichette_frame = etichette_con_titolo_label1();
    d.scarto_vista = d.scarto_arrotondamento = -3;
    d.collocazione.al_metro = true;
    d.collocazione.spostamento = true;
    d.collocazione.istruzione_spostamento = istruzione_spostamento;
    d.etichetta_posizione_oggetto = QString::fromUtf8(etichetta_posizione);
    d.nome_aiuto = QStringLiteral("Label6");
    d.mostra_propri = etichetta_con_campi("Label6");
    return d;
}

CampoEditore casella(QString nome, QString etichetta, QString suggerimento, const char* se_non_numero)
{
    CampoEditore c{std::move(nome), std::move(etichetta), std::move(suggerimento), {}};
    c.se_non_numero = QLatin1String(se_non_numero);
    return c;
}

// The setting options in the window's order, each with the code the built scenario carries for it.
struct OpzioneScmt {
    const char* nome;
    ImpostazioneScmt codice;
    const char* testo;
};
constexpr OpzioneScmt opzioni_scmt[] = {
    {"Option1", ImpostazioneScmt::inizio,
     "Questa impostazione serve quando l'inizio dell'SCMT non coincide con un segnale.\r\n"
     "Normalmente l'inizio della zona attrezzata con sistema SCMT coincide con un segnale, pertanto questa impostazione serve "
     "per situazioni particolari. La posizione dell'oggetto indica il punto d'inizio SCMT."},
    {"Option4", ImpostazioneScmt::fine,
     "Questa impostazione serve quando la fine dell'SCMT non coincide con un segnale.\r\n"
     "Normalmente la fine della zona attrezzata con sistema SCMT coincide con un segnale, pertanto questa impostazione serve "
     "per situazioni particolari. La posizione dell'oggetto indica la fine del tratto attrezzato con SCMT."},
    {"Option2", ImpostazioneScmt::supero_rosso,
     "Questa impostazione serve nel caso particolare di segnali da superare a via impedita su linee attrezzate sia con SCMT "
     "sia con ripetizione segnali, quando la ripetizione segnali è esclusa: alcuni tipi di segnale richiedono la sequenza di "
     "supero rosso e altri no.\r\n"
     "Per fare in modo che un segnale richieda la sequenza di supero rosso per essere superato a via impedita, occorre "
     "inserire questo oggetto circa 50 m prima del segnale.\r\n"
     "L'impostazione può essere utilizzata anche per altri eventuali casi in cui sia richiesto il supero rosso."},
    {"Option3", ImpostazioneScmt::senza_boa_anticipata,
     "Questa impostazione serve per togliere la boa anticipata. L'impostazione riguarda il funzionamento dell'SCMT e non il "
     "disegno della boa.\r\n"
     "La boa anticipata è utilizzata sulle linee senza ripetizione segnali ad alta velocità e permette all'SCMT di ricevere "
     "l'aspetto di un segnale alcune centinaia di metri prima di raggiungerlo; il programma la simula da sé quando serve.\r\n"
     "Per toglierla occorre inserire questo oggetto circa 50 m prima del segnale. Ulteriori spiegazioni sono nel manuale."},
};

constexpr int larghezza_opzioni = 420;
constexpr int altezza_minima_opzioni = 120;  // the least the options keep where the room is short: a paragraph or two


class AreaOpzioni : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // All the paragraphs where the screen has room; the window scrolls where it has not.
    QSize sizeHint() const override
    {
        return {QScrollArea::sizeHint().width(), widget() ? widget()->sizeHint().height() + 2 * frameWidth() : QScrollArea::sizeHint().height()};
    }
};

// An option whose caption is a paragraph: the button's own text, wrapped beside its indicator, so that a click on any
// of its lines chooses it and a screen reader reads it as the button's.
class OpzioneParagrafo : public QRadioButton {
public:
    OpzioneParagrafo(const QString& testo, QWidget* genitore) : QRadioButton(testo, genitore), paragrafo_(new QLabel(testo, this))
    {
        paragrafo_->setWordWrap(true);
        paragrafo_->setAttribute(Qt::WA_TransparentForMouseEvents);
        QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
        p.setHeightForWidth(true);
        setSizePolicy(p);
        // However wide the column, the button keeps the room of its paragraph at its least width.
        setMinimumSize(minimumSizeHint());
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int larghezza) const override
    {
        return std::max(indicatore().height(), paragrafo_->heightForWidth(std::max(1, larghezza - scarto_testo())));
    }
    // As a wrapped label beside the button would ask: the paragraph's own preferred shape, and at least wide enough
    // that it keeps its lines when the window opens at its natural size.
    QSize sizeHint() const override
    {
        const QSize p = paragrafo_->sizeHint();
        return {scarto_testo() + std::max(p.width(), larghezza_opzioni), std::max(minimumSizeHint().height(), p.height())};
    }
    QSize minimumSizeHint() const override
    {
        const int larghezza = scarto_testo() + larghezza_opzioni;
        return {larghezza, heightForWidth(larghezza)};
    }

protected:
    bool hitButton(const QPoint& punto) const override { return rect().contains(punto); }
    void resizeEvent(QResizeEvent* evento) override
    {
        QRadioButton::resizeEvent(evento);
        paragrafo_->setGeometry(scarto_testo(), 0, width() - scarto_testo(), height());
        paragrafo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    void paintEvent(QPaintEvent*) override
    {
        // The indicator and the focus frame as the style draws them; the paragraph draws its own lines.
        QStylePainter pittore(this);
        QStyleOptionButton o;
        initStyleOption(&o);
        o.text.clear();
        o.rect = QRect(QPoint(0, 0), indicatore());
        pittore.drawControl(QStyle::CE_RadioButton, o);
    }

private:
    QSize indicatore() const
    {
        return {style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this),
                style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this)};
    }
    int scarto_testo() const { return indicatore().width() + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this); }
    QLabel* paragrafo_;
};

struct OpzioniImpostazioni {
    QButtonGroup* gruppo = nullptr;
};
using Opzioni = std::shared_ptr<OpzioniImpostazioni>;

void prepara_opzioni(FinestraEditore& f, const Opzioni& o)
{
    // The code box is the options' to fill: it never shows.
    mai_mostrato(*f.casella(QStringLiteral("var_1")));
    if (auto* l = f.findChild<QLabel*>(QStringLiteral("Lab_var_1"))) mai_mostrato(*l);
    auto* riquadro = new QGroupBox(&f);
    riquadro->setObjectName(QStringLiteral("Frame_opzioni"));
    auto* colonna = new QVBoxLayout(riquadro);
    o->gruppo = new QButtonGroup(riquadro);
    for (const auto& op : opzioni_scmt) {
        auto* b = new OpzioneParagrafo(QString::fromUtf8(op.testo), riquadro);
        b->setObjectName(QLatin1String(op.nome));
        b->setAccessibleName(QString::fromUtf8(op.testo).section(QLatin1Char('.'), 0, 0));
        colonna->addWidget(b);
        o->gruppo->addButton(b, static_cast<int>(op.codice));
    }
    // Where no object is shown yet the end of SCMT is chosen.
    o->gruppo->button(static_cast<int>(ImpostazioneScmt::fine))->setChecked(true);
    // Four paragraphs under the pictures would make the window taller than a 768-pixel screen: they scroll instead,
    // each whole at its width.
    auto* scorrimento = new AreaOpzioni(&f);
    scorrimento->setObjectName(QStringLiteral("Scorrimento_opzioni"));
    scorrimento->setAccessibleName(QStringLiteral("Impostazioni"));
    scorrimento->setFrameShape(QFrame::NoFrame);
    scorrimento->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scorrimento->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scorrimento->setWidgetResizable(true);
    scorrimento->setWidget(riquadro);
    segui_il_fuoco(*scorrimento);
    scorrimento->setMinimumWidth(riquadro->sizeHint().width() + scorrimento->verticalScrollBar()->sizeHint().width());
    // They are the window's boxes: where the room is short they alone scroll.
    marca_regione_campi(*scorrimento, altezza_minima_opzioni);
    f.zona_propria()->addWidget(scorrimento, 0, 0);
}

}  // namespace

DescrittoreEditore descrittore_scmt_approccio_tronchino()
{
    DescrittoreEditore d = scmt(500, "SCMT approccio al tronchino", "Posizione del punto di riduzione di velocità");
    d.nuovo_lascia_fuoco = true;
    const QString tipo = QStringLiteral("Tipo di riduzione: 1= con curva di riduzione, 0= senza curva di riduzione");
    // An empty or non-numeric box counts as 1: a bare save stores speed 1 with a reduction curve.
    d.campi = {casella(QStringLiteral("var_1"), QStringLiteral("Velocità in Km/h"),
                       QStringLiteral("Inserire la velocità in Km/h (valori ammessi da 1 a 50)"), "1"),
               casella(QStringLiteral("var_2"), tipo, tipo, "1")};
    d.controlli = {
        fuori_intervallo(QStringLiteral("var_1"), 1, 50, QStringLiteral("- Velocità (valori ammessi da 1 a 50)")),
        fuori_intervallo(QStringLiteral("var_2"), minimo_campo, 1, QStringLiteral("- tipo d'approccio (valori ammessi 0 o 1)")),
    };
    d.aiuto = QStringLiteral(
        "Sistema di controllo velocità d'approccio al tronchino.\r\n"
        "I tronchini hanno già un controllo di velocità predefinito a due livelli, senza curva di riduzione; questo oggetto "
        "modifica il controllo predefinito.\r\n"
        "La posizione dell'oggetto indica il punto in cui inizia la riduzione di velocità.\r\n"
        "Nella prima casella si inserisce la velocità, nella casella inferiore si indica se la riduzione è preceduta da una "
        "curva di adattamento.\r\n"
        "Inserendo due oggetti uno dopo l'altro si ottiene un approccio a due livelli di velocità.");
    d.nota = nota("il punto di riduzione di velocità si trova esattamente 20 metri più ");
    // The settings window opens where the author last carried a view to, not at this window's view.
    d.barra.voci_con_verifica = {QStringLiteral("menu_scmt_impostazioni_varie")};
    return d;
}

DescrittoreEditore descrittore_scmt_boe()
{
    DescrittoreEditore d = scmt(501, "Boe SCMT", "Posizione per cancellare o disegnare boe");
    d.nuovo_lascia_fuoco = true;
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        d.campi.push_back(casella(QStringLiteral("var_") + n, QStringLiteral("Binario ") + n + QLatin1Char(' '),
                                  QStringLiteral("Indicare 1 per disegnare la boa e 0 per non disegnarla"), "0"));
        d.controlli.push_back(fuori_elenco(QStringLiteral("var_") + n, {0, 1}, QStringLiteral("- Binario ") + n +
                                                                                   QStringLiteral(": valori ammessi 0 o 1")));
    }
    d.aiuto = QStringLiteral(
        "Questo oggetto serve per:\r\n"
        "- cancellare le boe dei segnali su linee non attrezzate SCMT\r\n"
        "- disegnare le boe in modo diverso da quello predefinito\r\n"
        "- disegnare le altre boe della linea che non si trovano in prossimità dei segnali \r\n"
        "In modo predefinito la linea è attrezzata con SCMT e ogni segnale ha le sue boe.\r\n"
        "Per una linea o un tratto senza SCMT occorrono sia le impostazioni dei segnali sia la cancellazione delle boe: le "
        "impostazioni dei segnali ne stabiliscono il funzionamento, le boe sono solo la grafica.\r\n"
        "Ogni casella corrisponde a un binario: su binario unico vale la prima; su doppio binario la prima è il binario di "
        "sinistra e la seconda l'altro; nelle stazioni valgono anche le altre caselle.\r\n"
        "In ogni casella si indica 1 per disegnare la boa e 0 per non disegnarla.\r\n"
        "Le boe si possono disegnare in qualsiasi punto del percorso; due oggetti vicini disegnano una coppia di boe.\r\n"
        "Un oggetto vicino a un segnale impedisce il disegno delle due boe predefinite del segnale e disegna le proprie: così "
        "le boe di un segnale si possono disegnare in modo diverso o togliere.");
    d.nota = nota("l'oggetto si trova esattamente 20 metri più ");
    return d;
}

DescrittoreEditore descrittore_scmt_impostazioni_varie()
{
    auto o = std::make_shared<OpzioniImpostazioni>();
    DescrittoreEditore d = scmt(502, "SCMT impostazioni varie", "SCMT impostazioni varie");
    // The setting's code, never shown: filled from the chosen option before a save, kept from the object shown for a copy.
    d.campi = {{QStringLiteral("var_1"), {}, {}, {}}};
    d.aiuto = QStringLiteral("Selezionare l'impostazione da memorizzare");
    d.nota = nota("l'oggetto si trova esattamente 20 m più ");
    d.prepara = [o](FinestraEditore& f) { prepara_opzioni(f, o); };
    // Four paragraphs: beside the pictures they read whole, under them they scroll.
    d.zona_propria_accanto = true;
    // The options and their heading stay in sight whether an object is shown or not; the code box never shows.
    d.mostra_propri = [](FinestraEditore& f, bool) {
        f.casella(QStringLiteral("var_1"))->hide();
        if (auto* l = f.findChild<QLabel*>(QStringLiteral("Lab_var_1"))) l->hide();
    };
    // A stored code that no option has leaves the choice as it was.
    d.carica_riga = [o](FinestraEditore&, const db::Riga& r) {
        if (auto* b = o->gruppo->button(static_cast<int>(r.intero(u"var_1")))) b->setChecked(true);
    };
    d.prima_dei_controlli = [o](FinestraEditore& f, OperazioneRiga operazione) {
        if (operazione != OperazioneRiga::copia && o->gruppo->checkedId() > 0)
            f.casella(QStringLiteral("var_1"))->setText(QString::number(o->gruppo->checkedId()));
        return true;
    };
    return d;
}

}  // namespace editors
