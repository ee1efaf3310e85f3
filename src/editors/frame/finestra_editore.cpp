// The object-editor frame: its window, its load step, the position handling and the commands that change rows.
#include "editors/frame/finestra_editore.h"

#include "base/numeri.h"
#include "db/stato_corrente.h"
#include "editors/frame/annunci_accessibili.h"
#include "editors/frame/avviso_accessibile.h"
#include "editors/frame/caselle_mostrate.h"
#include "editors/frame/campi_editore.h"
#include "editors/frame/catena_tab.h"
#include "editors/frame/codici_oggetto.h"
#include "editors/frame/contesto.h"
#include "editors/frame/dimensione_finestra.h"
#include "editors/frame/generale.h"
#include "editors/frame/griglia.h"
#include "editors/frame/guardia_uscita.h"
#include "editors/frame/navigazione.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <utility>

namespace editors {

double ValoriCampi::numero(const QString& nome) const { return base::val(testo(nome)); }

std::vector<ColonnaRiportata> colonne_var_riportate(const std::vector<CampoEditore>& campi, int primo, int ultimo)
{
    std::vector<ColonnaRiportata> riportate;
    for (int i = primo; i <= ultimo; ++i) {
        const QString colonna = QStringLiteral("var_%1").arg(i);
        const bool scritta = std::any_of(campi.begin(), campi.end(), [&](const CampoEditore& c) {
            return c.colonna_o_nome() == colonna || c.colonne_parti.contains(colonna);
        });
        if (!scritta) riportate.push_back({colonna});
    }
    return riportate;
}

namespace {

constexpr int intervallo_timer_ms = 50;
constexpr int portata_cammino = 100;     // the walk starts at most this many metres above its target

// Whether a hidden control keeps its room in the layout.
void tieni_posto(QWidget& w, bool tieni)
{
    QSizePolicy politica = w.sizePolicy();
    if (politica.retainSizeWhenHidden() == tieni) return;
    politica.setRetainSizeWhenHidden(tieni);
    w.setSizePolicy(politica);
}

QLabel* etichetta(QWidget* genitore, const QString& nome, const QString& testo, QWidget* compagno)
{
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    if (compagno) l->setBuddy(compagno);
    return l;
}

constexpr int righe_griglia_naturali = 4;
// Where the boxes scroll in a region of their own, and the least it ever shows whole: the row loaded with those
// round it.
constexpr int righe_griglia_strette = 3;
// The smallest pictures: the preview in the proportion of its own frame, the plan view as designed.
constexpr QSize dimensione_anteprima{320, 320 * fotogramma_anteprima.height() / fotogramma_anteprima.width()};
constexpr QSize dimensione_planimetria{320, 140};
constexpr int altezza_minima_regione = 120;  // the least the boxes' region keeps where the room is short: a few boxes
constexpr int larghezza_riga_modi = 480;  // the widest row of mode buttons  // the rows the grid asks room for

// The grid asks room for a few rows only: in a window short of room its rows scroll before the boxes and the help
// have to; where there is room it takes it.
class GrigliaOggetti : public Griglia {
public:
    using Griglia::Griglia;
    QSize sizeHint() const override
    {
        if (al_minimo) return {QTableView::sizeHint().width(), minimumSizeHint().height()};
        return {QTableView::sizeHint().width(), altezza_per(righe)};
    }
    QSize minimumSizeHint() const override { return {QTableView::minimumSizeHint().width(), altezza_per(righe_griglia_strette)}; }
    std::function<void()> dopo_tasto;  // after the view has handled a key
    int righe = righe_griglia_naturali;  // the rows it asks room for
    bool al_minimo = false;               // while the boxes scroll: the height is theirs

protected:
    int altezza_per(int n) const
    {
        return horizontalHeader()->sizeHint().height() + n * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
    }
    void keyPressEvent(QKeyEvent* evento) override
    {
        // A key that moves the highlight loads that row: the screen reader hears the row's cell as the focus once the
        // row has loaded, after what the load changed.
        PausaAnnunci pausa;
        QTableView::keyPressEvent(evento);
        if (dopo_tasto) dopo_tasto();
    }
};

// The image a picture shows, at the picture's size: the drawing layer stretches its own frame into it.
void alla_misura(QImage& immagine, const QLabel& figura)
{
    if (immagine.size() != figura.size() && !figura.size().isEmpty()) {
        immagine = QImage(figura.size(), QImage::Format_RGB32);
        immagine.fill(Qt::black);
    }
}

// A column is at least as wide as its heading: a key column named after a long field reads whole.
void colonne_larghe_quanto_intestazioni(QTableView& griglia)
{
    const QHeaderView* intestazione = griglia.horizontalHeader();
    for (int c = 0; c < intestazione->count(); ++c)
        griglia.setColumnWidth(c, std::max(griglia.columnWidth(c), intestazione->sectionSizeHint(c)));
}

QPushButton* pulsante(QWidget* genitore, const QString& nome, const QString& testo)
{
    auto* p = new QPushButton(testo, genitore);
    p->setObjectName(nome);
    p->setAccessibleName(QString(testo).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return p;
}

// A bar whose value may fall as its thumb moves right. Qt then draws the thumb so and steps it so with the keys,
// but its arrows and its track still step the value as on a rising bar, away from where the author clicked:
// a click steps it the way the thumb is drawn.
class BarraVista : public QScrollBar {
public:
    BarraVista(QWidget* genitore, bool decrescente) : QScrollBar(Qt::Horizontal, genitore)
    {
        setInvertedAppearance(decrescente);
        connect(this, &QAbstractSlider::actionTriggered, this, [this](int azione) {
            if (!col_mouse_ || !invertedAppearance()) return;
            int passo = 0;
            switch (azione) {
            case SliderSingleStepAdd: passo = -singleStep(); break;
            case SliderSingleStepSub: passo = singleStep(); break;
            case SliderPageStepAdd: passo = -pageStep(); break;
            case SliderPageStepSub: passo = pageStep(); break;
            default: return;
            }
            // The action has moved the position but not yet the value: the value is where the click started from.
            setSliderPosition(std::clamp(value() + passo, minimum(), maximum()));
        });
    }

protected:
    void mousePressEvent(QMouseEvent* evento) override
    {
        col_mouse_ = true;
        QScrollBar::mousePressEvent(evento);
    }
    void mouseReleaseEvent(QMouseEvent* evento) override
    {
        QScrollBar::mouseReleaseEvent(evento);
        col_mouse_ = false;
    }

private:
    bool col_mouse_ = false;  // the steps come from the arrows and the track, held down or repeating
};

}  // namespace

FinestraEditore::FinestraEditore(Contesto& contesto, DescrittoreEditore descrittore, QWidget* genitore)
    : QWidget(genitore), contesto_(contesto), navigazione_(*contesto.navigazione), descrittore_(std::move(descrittore))
{
    costruisci();
    if (descrittore_.prepara) descrittore_.prepara(*this);
    if (descrittore_.posti.attivi()) {
        disponi_a_posti(*this, *area_->widget(), descrittore_.posti);
        // The frame's own layouts are gone with their places: nothing lays the window out by them again.
        corpo_ = sotto_il_corpo_ = nullptr;
        campi_ = sinistra_ = zona_propria_ = nullptr;
        griglia_e_comandi_ = nullptr;
        colonne_campi_ = {};
    }
    // After `prepara`, so that the editor's own controls are watched too.
    if (!descrittore_.controlli_uscita.empty()) {
        std::vector<QWidget*> comandi(std::begin(pulsanti_), std::end(pulsanti_));
        if (auto* command3 = findChild<QPushButton*>(QStringLiteral("Command3"))) comandi.push_back(command3);
        guardia_ = new GuardiaUscita(*this, std::move(comandi));
    }
    // Last, so that a typed entry is chosen before the leave checks and the editor's own rules read the list.
    for (QComboBox* elenco : findChildren<QComboBox*>())
        if (elenco->isEditable()) scegli_voce_all_uscita(*elenco);
    segui_lasciati_senza_regole();
    tab_sulla_scelta(*this);
    ordina_tab();
    tieni_posto_ai_controlli();
    prepara_dimensione(*this, *area_);
    // After `prepara`: a scroll area of the editor's own inside the body has scrolled to the focus first.
    segui_il_fuoco(*area_);
    apri();
    // The first focus is the view position's box, never the grid, unless the design's order gives another: chosen
    // before the window shows, so that its host gives the focus there at once and a screen reader hears no other
    // control first.
    fuoco_d_apertura()->setFocus(Qt::OtherFocusReason);
}

FinestraEditore::~FinestraEditore()
{
    // The controls go after this body, and each of them may hand the focus on as it goes: the
    // program's watch of the focus must not note them into members already gone.
    disconnect(segue_lasciati_);
}

void FinestraEditore::costruisci()
{
    const auto* codice = cerca_codice_oggetto(descrittore_.codice);
    if (!descrittore_.nome_finestra.isEmpty()) setObjectName(descrittore_.nome_finestra);
    else if (codice) setObjectName(QString::fromLatin1(codice->finestra));
    if (descrittore_.titolo.isEmpty() && codice) descrittore_.titolo = QString::fromUtf8(codice->titolo);
    setWindowTitle(descrittore_.titolo);

    auto* principale = new QVBoxLayout(this);
    barra_ = new QMenuBar(this);
    principale->setMenuBar(barra_);
    azioni_ = navigazione_.installa_barra(*barra_, *this, RegolaMenu::passa_a_editor, descrittore_.barra);
    // The edit entries stay off, the buttons being the way to the commands, unless the editor handles them itself.
    if (descrittore_.voce_propria)
        for (const char* nome : {"menu_nuovo", "menu_salva", "menu_modifica", "menu_elimina", "menu_copia"})
            if (QAction* a = azione_menu(QLatin1String(nome))) {
                a->setEnabled(true);
                connect(a, &QAction::triggered, this, [this, voce = QString::fromLatin1(nome)] {
                    // An entry that stores what the boxes hold checks them first, as the frame's own commands do.
                    const bool memorizza = voce == u"menu_salva" || voce == u"menu_modifica" || voce == u"menu_copia";
                    if (memorizza && !memorizzazione_ammessa()) return;
                    descrittore_.voce_propria(*this, voce);
                });
            }

    // The body scrolls where a small screen cannot hold it whole; at its natural size it shows no scroll bar.
    area_ = new QScrollArea(this);
    area_->setObjectName(QStringLiteral("area_finestra"));
    area_->setFrameShape(QFrame::NoFrame);
    area_->setWidgetResizable(true);
    // What it holds takes the focus, never the area itself.
    area_->setFocusPolicy(Qt::NoFocus);
    barra_solo_se_serve(*area_);
    auto* contenuto = new QWidget;
    contenuto->setObjectName(QStringLiteral("contenuto_finestra"));
    auto* strati = new QVBoxLayout(contenuto);
    strati->setContentsMargins(0, 0, 0, 0);
    corpo_ = new QHBoxLayout;
    strati->addLayout(corpo_);
    sotto_il_corpo_ = new QVBoxLayout;
    strati->addLayout(sotto_il_corpo_);
    area_->setWidget(contenuto);
    principale->addWidget(area_);
    auto* corpo = corpo_;

    // Left: the two pictures and the plan view's scroll bars.
    auto* sinistra = new QGridLayout;
    sinistra_ = sinistra;
    corpo->addLayout(sinistra);
    // The preview draws its own frame whole; the picture shows it at the picture's size.
    anteprima_ = QImage(fotogramma_anteprima, QImage::Format_RGB32);
    anteprima_.fill(Qt::black);
    planimetria_ = QImage(dimensione_planimetria, QImage::Format_RGB32);
    planimetria_.fill(Qt::white);
    picture1_ = new ImmagineVista(dimensione_anteprima, this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setAccessibleName(QStringLiteral("Anteprima"));
    picture2_ = new ImmagineVista(dimensione_planimetria, this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    picture2_->setAccessibleName(QStringLiteral("Planimetria"));
    hscroll1_ = new BarraVista(this, descrittore_.anteprima.barre_decrescenti);
    hscroll1_->setObjectName(QStringLiteral("HScroll1"));
    hscroll1_->setRange(-50, 50);
    hscroll4_ = new BarraVista(this, descrittore_.anteprima.barre_decrescenti);
    hscroll4_->setObjectName(QStringLiteral("HScroll4"));
    hscroll4_->setRange(0, 10);
    hscroll4_->setValue(5);
    // The plan view's bars are controls of their own: Tab reaches them as it reaches the boxes.
    for (auto* barra : {hscroll1_, hscroll4_}) barra->setFocusPolicy(Qt::StrongFocus);
    sinistra->addWidget(picture1_, 0, 0, 1, 2);
    sinistra->addWidget(picture2_, 1, 0, 1, 2);
    lab_orientamento_ = etichetta(this, descrittore_.etichette_frame.orientamento, QStringLiteral("Orientamento"), hscroll1_);
    sinistra->addWidget(lab_orientamento_, 2, 0);
    sinistra->addWidget(hscroll1_, 2, 1);
    lab_zoom_ = etichetta(this, descrittore_.etichette_frame.zoom, QStringLiteral("Zoom"), hscroll4_);
    sinistra->addWidget(lab_zoom_, 3, 0);
    sinistra->addWidget(hscroll4_, 3, 1);
    zona_propria_ = new QGridLayout;
    sinistra->addLayout(zona_propria_, 4, 0, 1, 2);
    sinistra->setRowStretch(5, 1);
    // The bars take the width the pictures get, beside their captions.
    sinistra->setColumnStretch(1, 1);

    // Right: caption, position, stepping, grid, object boxes, buttons, help.
    auto* destra = new QVBoxLayout;
    corpo->addLayout(destra, 1);
    if (!descrittore_.intestazione.isEmpty()) {
        titolo_ = etichetta(this, descrittore_.nome_intestazione, descrittore_.intestazione, nullptr);
        if (descrittore_.intestazione_in_grassetto) {
            QFont grassetto = titolo_->font();
            grassetto.setBold(true);
            titolo_->setFont(grassetto);
        }
        destra->addWidget(titolo_);
    }
    treno_ = new QLabel(this);
    treno_->setObjectName(QStringLiteral("treno"));
    destra->addWidget(treno_);

    auto* riga_posizione = new QHBoxLayout;
    posizione_ = new QLineEdit(this);
    posizione_->setObjectName(QStringLiteral("posizione"));
    lab_posizione_ = etichetta(this, descrittore_.etichette_frame.posizione, QStringLiteral("Posizione"), posizione_);
    riga_posizione->addWidget(lab_posizione_);
    riga_posizione->addWidget(posizione_);
    destra->addLayout(riga_posizione);

    auto* passi = new QHBoxLayout;
    indietro_ = pulsante(this, QStringLiteral("Indietro"), {});
    command1_ = pulsante(this, QStringLiteral("Command1"), {});
    command2_ = pulsante(this, QStringLiteral("Command2"), {});
    avanti_ = pulsante(this, QStringLiteral("Avanti"), {});
    for (auto* p : {indietro_, command1_, command2_, avanti_}) passi->addWidget(p);
    destra->addLayout(passi);

    auto* griglia = new GrigliaOggetti(this);
    // The view highlights the row a key moved to once that row's object has loaded: the highlight goes back to the
    // row the boxes show, or to none.
    griglia->dopo_tasto = [this] {
        if (id_oggetto_->text().isEmpty()) griglia_->selectionModel()->clearSelection();
        else griglia_sulla_riga_mostrata();
    };
    griglia_ = griglia;
    griglia_->setObjectName(QStringLiteral("DBGrid1"));
    griglia_->setAccessibleName(QStringLiteral("Oggetti"));
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
    griglia_->verticalHeader()->hide();
    // Tab leaves the grid for the next control rather than walk its cells; Enter and Space load the highlighted row.
    griglia_->setTabKeyNavigation(false);
    griglia_->installEventFilter(this);
    modello_ = new QStandardItemModel(0, 2, this);
    modello_->setObjectName(QStringLiteral("Data1"));
    modello_->setHorizontalHeaderLabels(descrittore_.archivio.intestazioni);
    griglia_->setModel(modello_);
    colonne_larghe_quanto_intestazioni(*griglia_);
    destra->addWidget(griglia_, 1);

    auto* campi = new QGridLayout;
    campi_ = campi;
    id_oggetto_ = new QLineEdit(this);
    id_oggetto_->setObjectName(QStringLiteral("id_oggetto"));
    id_oggetto_->setAccessibleName(QStringLiteral("id_oggetto"));
    id_oggetto_->setReadOnly(true);
    // The key is the window's to know, not the author's: it stays out of sight, and takes no room.
    id_oggetto_->hide();
    id_oggetto_->setProperty(senza_posto_nascosto, true);
    posizione_oggetto_ = new QLineEdit(this);
    posizione_oggetto_->setObjectName(QStringLiteral("posizione_oggetto"));
    FiltroSoloCifre::installa(*posizione_oggetto_);
    // Disabled, as the track-plan windows keep it: greyed, out of the Tab order, still read by a screen reader.
    if (!descrittore_.collocazione.posizione_digitabile) posizione_oggetto_->setEnabled(false);
    lab_posizione_oggetto_ = etichetta(this, QStringLiteral("Lab_posizione_oggetto"), {}, posizione_oggetto_);
    if (descrittore_.archivio.caselle_come_colonne) {
        id_oggetto_->setObjectName(descrittore_.archivio.chiave);
        id_oggetto_->setAccessibleName(descrittore_.archivio.chiave);
        posizione_oggetto_->setObjectName(descrittore_.archivio.posizione);
    }
    campi->addWidget(id_oggetto_, 0, 0);
    campi->addWidget(posizione_oggetto_, 1, 0);
    campi->addWidget(lab_posizione_oggetto_, 1, 1);
    int riga = 2;
    if (descrittore_.modi.attivi()) campi->addWidget(costruisci_modi(), riga++, 0, 1, 2);
    if (!descrittore_.intestazioni_campi.empty()) {
        for (std::size_t i = 0; i < descrittore_.intestazioni_campi.size(); ++i) {
            const auto& [nome, testo] = descrittore_.intestazioni_campi[i];
            intestazioni_campi_.push_back(etichetta(this, nome, testo, nullptr));
            campi->addWidget(intestazioni_campi_.back(), riga, static_cast<int>(i) * 2);
        }
        ++riga;
    }
    prima_riga_campi_ = riga;
    for (const auto& campo : descrittore_.campi) {
        auto controllo = crea_controllo(this, campo, contesto_.archivio);
        if (campo.affianca && riga > 2) {
            // Beside the previous box, whose label names both; its own caption names it for a screen reader.
            delete controllo->etichetta;
            controllo->etichetta = nullptr;
            campi->addWidget(controllo->widget(), riga - 1, 2);
            controlli_.push_back(std::move(controllo));
            continue;
        }
        if (controllo->etichetta) {
            campi->addWidget(controllo->widget(), riga, 0);
            campi->addWidget(controllo->etichetta, riga, 1);
        } else {
            campi->addWidget(controllo->widget(), riga, 0, 1, 2);
        }
        controlli_.push_back(std::move(controllo));
        ++riga;
    }
    // A long caption beside a box wraps rather than squeeze it: every box shows a position of seven digits whole.
    campi->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    campi->setColumnStretch(1, 1);
    for (auto* l : findChildren<QLabel*>())
        if (l->buddy() && campi->indexOf(l) >= 0) l->setWordWrap(true);
    destra->addLayout(campi);
    // Enter in a box moves on to the next one, as Tab does.
    posizione_oggetto_->installEventFilter(this);
    for (const auto& c : controlli_)
        if (c->casella()) c->casella()->installEventFilter(this);

    auto* comandi = new QGridLayout;
    const char* nomi[5] = {"Nuovo", "Salva", "Modifica", "Elimina", "Copia"};
    for (int i = 0; i < 5; ++i) pulsanti_[i] = pulsante(this, QLatin1String(nomi[i]), QLatin1String(nomi[i]));
    comandi->addWidget(pulsanti_[0], 0, 0);
    comandi->addWidget(pulsanti_[1], 0, 1);
    comandi->addWidget(pulsanti_[3], 0, 2);
    comandi->addWidget(pulsanti_[4], 0, 3);
    // The commands stand below the body, in view however far it scrolls.
    auto* fondo = new QHBoxLayout;
    fondo->addStretch(1);
    fondo->addLayout(comandi);
    principale->addLayout(fondo);
    label5_ = new QLabel(this);
    label5_->setObjectName(descrittore_.nome_aiuto);
    label5_->setWordWrap(true);
    destra->addWidget(label5_);
    if (!descrittore_.nota.isEmpty()) {
        label7_ = etichetta(this, QStringLiteral("Label7"), descrittore_.nota, nullptr);
        label7_->setWordWrap(true);
        destra->addWidget(label7_);
    }
    if (descrittore_.collocazione.spostamento) costruisci_spostamento(*destra);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(intervallo_timer_ms);

    connect(posizione_, &QLineEdit::textChanged, this, [this] { posizione_Change(); });
    posizione_->installEventFilter(this);
    avviso_vista_ = std::make_unique<Avviso>(*posizione_);
    // A step changes the view's box, not the button that has the focus: the button's message tells the box's new
    // value, once a step.
    for (const auto& [pulsante_passo, metri] : {std::pair{indietro_, -50}, {command1_, -1}, {command2_, 1}, {avanti_, 50}}) {
        avvisi_passo_.push_back(std::make_unique<Avviso>(*pulsante_passo));
        connect(pulsante_passo, &QPushButton::clicked, this, [this, a = avvisi_passo_.back().get(), m = metri] {
            passo(m);
            a->di(con_cambio_di_vista(detto_della_vista()));
        });
        pulsante_passo->installEventFilter(this);
    }
    // Where New shows the boxes and leaves the focus where it was, the focus tells nothing of them: Nuovo's message
    // tells the view now shown, the new object's boxes with what they hold.
    avviso_nuovo_ = std::make_unique<Avviso>(*pulsanti_[0]);
    connect(pulsanti_[0], &QPushButton::clicked, this, [this] {
        const QWidget* fuoco = QApplication::focusWidget();
        // New empties, fills, hides and shows many controls, some more than once: a screen reader hears each
        // control's change once, when it is done.
        {
            PausaAnnunci pausa;
            menu_nuovo();
        }
        if (QApplication::focusWidget() == fuoco && stato_maschera_ == QLatin1String("salva"))
            avviso_nuovo_->di(QStringLiteral("Nuovo oggetto: ") + caselle_mostrate()->elenco());
    });
    connect(pulsanti_[1], &QPushButton::clicked, this, [this] { comando_che_memorizza(&FinestraEditore::menu_salva); });
    connect(pulsanti_[2], &QPushButton::clicked, this, [this] { comando_che_memorizza(&FinestraEditore::menu_modifica); });
    connect(pulsanti_[3], &QPushButton::clicked, this, [this] { comando_che_memorizza(&FinestraEditore::menu_elimina); });
    connect(pulsanti_[4], &QPushButton::clicked, this, [this] { comando_che_memorizza(&FinestraEditore::menu_copia); });
    connect(griglia_, &QTableView::clicked, this, [this](const QModelIndex& i) { scegli_riga(i.row()); });
    // The row the grid highlights, by the mouse or the arrow keys, is the row the boxes and the commands work on.
    connect(griglia_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i, const QModelIndex& prima) {
        // The first row the view highlights by itself as it gets the focus is only shown, not loaded.
        const bool da_fuoco = std::exchange(fuoco_senza_riga_, false) && !prima.isValid();
        riga_dal_fuoco_ = da_fuoco && !riempie_griglia_ && i.isValid();
        if (!riempie_griglia_ && !da_fuoco && i.isValid()) scegli_riga(i.row());
    });
    connect(timer_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(hscroll1_, &QScrollBar::valueChanged, this, [this](int v) { contesto_.stato.orientamento_planimetria = v; });
    connect(hscroll4_, &QScrollBar::valueChanged, this, [this](int v) { contesto_.stato.zoom_planimetria = v; });
    // Modifica stands where Salva stands: the two are never shown together.
    comandi->addWidget(pulsanti_[2], 0, 1);

    if (descrittore_.disposizione == Disposizione::campi_a_sinistra) {
        fondo->removeItem(comandi);
        disponi_campi_a_sinistra(*campi, *comandi);
        delete fondo;
    }

    if (descrittore_.senza_oggetti()) {
        griglia_->hide();
        griglia_->setProperty(senza_posto_nascosto, true);
        id_oggetto_->hide();
        for (int i : {0, 2, 3, 4}) pulsanti_[i]->hide();
        pulsanti_[1]->setText(QStringLiteral("Salva "));
    } else {
        // Each command has its own place whichever the state shows: Nuovo is not widened under the mouse when
        // Salva goes, nor narrowed when it comes.
        for (QPushButton* p : pulsanti_) tieni_posto(*p, true);
    }
}

namespace {

// Takes every item out of `l` and its inner layouts, which are deleted; the widgets stay, free for other layouts.
void svuota(QLayout& l)
{
    while (QLayoutItem* voce = l.takeAt(0)) {
        if (QLayout* interno = voce->layout()) {
            svuota(*interno);
            delete interno;
        } else {
            delete voce;
        }
    }
}

bool in_strato(const QLayout& strato, const QWidget& w)
{
    for (int i = 0; i < strato.count(); ++i) {
        QLayoutItem* voce = strato.itemAt(i);
        if (voce->widget() == &w) return true;
        if (const QLayout* interno = voce->layout(); interno && in_strato(*interno, w)) return true;
    }
    return false;
}

}  // namespace

void FinestraEditore::tieni_posto_ai_controlli()
{
    // A caption a mode rewrites keeps the height of its tallest text.
    for (std::size_t i = 0; i < controlli_.size(); ++i) {
        QStringList testi;
        for (const ModoEditore& m : descrittore_.modi.modi)
            for (const auto& cm : m.campi)
                if (cm.nome == descrittore_.campi[i].nome && !cm.etichetta.isEmpty()) testi << cm.etichetta;
        if (QLabel* l = controlli_[i]->etichetta; l && !testi.isEmpty() && l->wordWrap()) tieni_altezza_dei_testi(*l, testi);
    }
    // A window is a declared form: a hidden control keeps its room, so that whatever shows or hides (the boxes,
    // a mode's fields, an editor's own frames and notes) leaves everything else where it stands. What is never
    // shown (the key box) or what an editor moves on purpose is marked not to keep one.
    // A list's drop-down is a window of its own: the scroll arrows it hides give their room to its entries.
    QWidget& corpo = *area_->widget();
    for (QWidget* w : corpo.findChildren<QWidget*>()) {
        const QWidget* genitore = w->parentWidget();
        if (w->window() != corpo.window() || !genitore || !genitore->layout() || w->property(senza_posto_nascosto).toBool()) continue;
        if (in_strato(*genitore->layout(), *w)) tieni_posto(*w, true);
    }
}

void FinestraEditore::disponi_campi_a_sinistra(QGridLayout& campi, QGridLayout& comandi)
{
    // The boxes' grid and the commands keep their own order; everything else is placed anew.
    for (QLayout* l : {static_cast<QLayout*>(&campi), static_cast<QLayout*>(&comandi)}) {
        for (QLayout* genitore : corpo_->findChildren<QLayout*>())
            if (genitore->indexOf(l) >= 0) genitore->removeItem(l);
        l->setParent(nullptr);
    }
    svuota(*corpo_);
    sinistra_ = nullptr;  // gone with the rest: the pictures' column is laid out anew
    corpo_->setDirection(QBoxLayout::TopToBottom);

    // The top line: which line or scenario at the left, the title at the right.
    auto* cima = new QHBoxLayout;
    cima->addWidget(treno_);
    cima->addStretch(1);
    if (titolo_) cima->addWidget(titolo_);
    corpo_->addLayout(cima);

    auto* meta = new QHBoxLayout;
    corpo_->addLayout(meta, 1);
    // The left half: the object, its boxes, the editor's own controls and the texts about them.
    auto* oggetto = new QVBoxLayout;
    oggetto->addLayout(&campi);
    zona_propria_ = new QGridLayout;
    oggetto->addLayout(zona_propria_);
    oggetto->addWidget(label5_);
    if (label7_) oggetto->addWidget(label7_);
    if (frame1_) oggetto->addWidget(frame1_);
    oggetto->addStretch(1);
    meta->addLayout(oggetto);

    // The right half: the preview; under it the grid with the plan view's bars, and beside them the stepping
    // buttons round the view position, the commands and the plan view.
    auto* viste = new QVBoxLayout;
    viste->addWidget(picture1_);
    auto* sotto = new QHBoxLayout;
    griglia_e_comandi_ = sotto;
    auto* elenco = new QVBoxLayout;
    elenco->addWidget(griglia_, 1);
    // Beside the commands the grid has little width: its columns share it, each at least as wide as its heading,
    // so that no heading is cut and no scroll bar stands under two short columns.
    QHeaderView* intestazione = griglia_->horizontalHeader();
    intestazione->setSectionResizeMode(QHeaderView::Stretch);
    int larghezza_intestazioni = 2 * griglia_->frameWidth();
    for (int c = 0; c < intestazione->count(); ++c) larghezza_intestazioni += intestazione->sectionSizeHint(c);
    griglia_->setMinimumWidth(larghezza_intestazioni);
    auto* barre = new QGridLayout;
    barre->addWidget(lab_zoom_, 0, 0);
    barre->addWidget(hscroll4_, 0, 1);
    barre->addWidget(lab_orientamento_, 1, 0);
    barre->addWidget(hscroll1_, 1, 1);
    elenco->addLayout(barre);
    sotto->addLayout(elenco);
    auto* comandi_e_pianta = new QVBoxLayout;
    auto* passi = new QHBoxLayout;
    passi->addWidget(command1_);
    passi->addWidget(indietro_);
    auto* vista = new QVBoxLayout;
    vista->addWidget(lab_posizione_);
    vista->addWidget(posizione_);
    passi->addLayout(vista);
    passi->addWidget(avanti_);
    passi->addWidget(command2_);
    comandi_e_pianta->addLayout(passi);
    comandi_e_pianta->addLayout(&comandi);
    comandi_e_pianta->addWidget(picture2_);
    // The room left stays under them: the rows keep together.
    comandi_e_pianta->addStretch(1);
    sotto->addLayout(comandi_e_pianta, 1);
    viste->addLayout(sotto, 1);
    meta->addLayout(viste, 1);
}

void FinestraEditore::griglia_sotto_i_comandi(bool sotto)
{
    if (!griglia_e_comandi_) return;
    // Under them the grid takes the height left; beside them the commands' column takes the width.
    griglia_e_comandi_->setDirection(sotto ? QBoxLayout::BottomToTop : QBoxLayout::LeftToRight);
    griglia_e_comandi_->setStretch(0, sotto ? 1 : 0);
    griglia_e_comandi_->setStretch(1, sotto ? 0 : 1);
}

void FinestraEditore::campi_in_colonne(bool due)
{
    if (due == (colonne_campi_[0] != nullptr)) return;
    for (QGridLayout* colonna : colonne_campi_)
        if (colonna) {
            campi_->removeItem(colonna);
            for (const auto& c : controlli_) {
                colonna->removeWidget(c->widget());
                if (c->etichetta) colonna->removeWidget(c->etichetta);
            }
            delete colonna;
        }
    colonne_campi_ = {};
    // Two columns, each read from its top and as tall as its own boxes: the first half of the boxes at the left.
    if (due)
        for (int lato = 0; lato < 2; ++lato) {
            auto* colonna = new QGridLayout;
            colonna->setColumnMinimumWidth(0, campi_->columnMinimumWidth(0));
            colonna->setColumnStretch(1, 1);
            colonna->setRowStretch(static_cast<int>(controlli_.size()), 1);
            colonne_campi_[static_cast<std::size_t>(lato)] = colonna;
        }
    // The first column ends where the two are nearest in height: a few tall groups do not all land in one.
    std::vector<int> altezze;
    int totale = 0;
    for (const auto& c : controlli_) {
        int a = c->widget()->sizeHint().height();
        if (c->etichetta) a = std::max(a, c->etichetta->sizeHint().height());
        altezze.push_back(a);
        totale += a;
    }
    int meta = static_cast<int>(controlli_.size() + 1) / 2;
    int migliore = totale;
    for (int taglio = 1, sopra = 0; taglio < static_cast<int>(altezze.size()); ++taglio) {
        sopra += altezze[static_cast<std::size_t>(taglio - 1)];
        if (const int piu_alta = std::max(sopra, totale - sopra); piu_alta < migliore) {
            migliore = piu_alta;
            meta = taglio;
        }
    }
    for (int i = 0; i < static_cast<int>(controlli_.size()); ++i) {
        const ControlloValore& c = *controlli_[static_cast<std::size_t>(i)];
        // A last text box (a name) goes under the two columns, across the first: one column's width cuts a name.
        const CampoEditore& k = descrittore_.campi[static_cast<std::size_t>(i)];
        const bool sotto = due && i == static_cast<int>(controlli_.size()) - 1 && !k.numero && k.tipo == TipoCampo::casella &&
                           c.etichetta && i >= meta;
        QGridLayout& dove = due && !sotto ? *colonne_campi_[i < meta ? 0 : 1] : *campi_;
        const int riga = due ? (sotto ? prima_riga_campi_ + 1 : i < meta ? i : i - meta) : prima_riga_campi_ + i;
        campi_->removeWidget(c.widget());
        if (sotto) {
            campi_->removeWidget(c.etichetta);
            campi_->addWidget(c.widget(), riga, 0, 1, 2);
            campi_->addWidget(c.etichetta, riga, 2, 1, 2);
        } else if (c.etichetta) {
            campi_->removeWidget(c.etichetta);
            dove.addWidget(c.widget(), riga, 0);
            dove.addWidget(c.etichetta, riga, 1);
        } else {
            dove.addWidget(c.widget(), riga, 0, 1, 2);
        }
    }
    if (due)
        for (int lato = 0; lato < 2; ++lato) campi_->addLayout(colonne_campi_[static_cast<std::size_t>(lato)], prima_riga_campi_, lato * 2, 1, 2);
    campi_->setColumnStretch(3, due ? 1 : 0);
}

void FinestraEditore::zona_accanto_alle_immagini(bool accanto)
{
    const bool ora_accanto = corpo_->indexOf(zona_propria_) >= 0;
    if (accanto == ora_accanto) return;
    (ora_accanto ? static_cast<QLayout*>(corpo_) : static_cast<QLayout*>(sinistra_))->removeItem(zona_propria_);
    zona_propria_->setParent(nullptr);
    if (accanto) corpo_->insertLayout(corpo_->indexOf(sinistra_) + 1, zona_propria_);
    else sinistra_->addLayout(zona_propria_, 4, 0, 1, 2);
}

void FinestraEditore::scegli_disposizione()
{
    // Chosen once, as the window first shows: the hidden boxes keep their room, so the layout is measured with
    // everything the window can show, and it never changes under the author while the window is open.
    QWidget* corpo = area_->widget();
    if (disposizione_scelta_ || !isVisible() || !corpo || !corpo->layout()) return;
    const DisposizioniProprie& proprie = descrittore_.disposizioni;
    const int dell_editore = std::max(1, proprie.quante);
    // The frame's own narrowings come after the editor's layouts, each kept as the next is tried.
    std::vector<std::function<void(bool)>> restringimenti;
    if (descrittore_.campi_in_due_colonne) restringimenti.emplace_back([this](bool stretta) { campi_in_colonne(!stretta); });
    if (descrittore_.zona_propria_accanto && sinistra_) restringimenti.emplace_back([this](bool stretta) { zona_accanto_alle_immagini(!stretta); });
    if (griglia_e_comandi_) restringimenti.emplace_back([this](bool stretta) { griglia_sotto_i_comandi(stretta); });
    const int quante = dell_editore + static_cast<int>(restringimenti.size());
    disposizione_scelta_ = true;
    for (int i = 0; i < quante && quante > 1; ++i) {
        const int propria = std::min(i, dell_editore - 1);
        if (proprie.disponi) proprie.disponi(*this, propria);
        for (std::size_t j = 0; j < restringimenti.size(); ++j) restringimenti[j](i >= dell_editore + static_cast<int>(j));
        if (i == quante - 1) break;
        immagini_al_minimo(*this);
        corpo->layout()->activate();
        const int larghezza = proprie.larghezza && i < dell_editore ? proprie.larghezza(*this, propria) : corpo->minimumSizeHint().width();
        if (corpo_entra_in_larghezza(*this, larghezza)) break;
    }
    allarga_dove_manca_altezza();
    // The layout chosen may put controls in other columns: Tab reads them where they now stand.
    ordina_tab();
}

void FinestraEditore::allarga_dove_manca_altezza()
{
    // Only the frame's own layout, in a window that does not choose among layouts of its own.
    if (descrittore_.disposizione == Disposizione::campi_a_sinistra || descrittore_.disposizioni.quante > 0 || !sinistra_) return;
    QWidget& corpo = *area_->widget();
    const auto misura = [&] {
        immagini_al_minimo(*this);
        for (QLayout* l : corpo.findChildren<QLayout*>()) l->invalidate();
        corpo.layout()->activate();
        return misura_corpo(corpo);
    };
    // A window too tall for its room, with room across, takes its parts side by side, one at a time, until it
    // fits: the help under the pictures or in a column of its own, the editor's own controls beside the pictures,
    // the boxes in two columns. Each is kept only where it makes the window shorter and still fits across.
    std::vector<std::function<void(bool)>> allargamenti;
    QSize ora = misura();
    if (!label5_->text().isEmpty() && !corpo_entra(*this, ora)) {
        // The help where it makes the window shortest.
        PostoAiuto migliore = PostoAiuto::sotto_i_campi;
        for (const PostoAiuto posto : {PostoAiuto::sotto_le_immagini, PostoAiuto::colonna_propria}) {
            metti_aiuto(posto);
            if (const QSize dopo = misura(); dopo.height() < ora.height() && corpo_entra_in_larghezza(*this, corpo.minimumSizeHint().width())) {
                ora = dopo;
                migliore = posto;
            }
        }
        metti_aiuto(migliore);
        ora = misura();
    }
    if (!descrittore_.zona_propria_accanto && zona_propria_->count() > 0)
        allargamenti.emplace_back([this](bool largo) { zona_accanto_alle_immagini(largo); });
    const bool affiancati = std::any_of(descrittore_.campi.begin(), descrittore_.campi.end(), [](const CampoEditore& c) { return c.affianca; });
    if (!descrittore_.campi_in_due_colonne && !affiancati && intestazioni_campi_.empty() && controlli_.size() >= 4)
        allargamenti.emplace_back([this](bool largo) { campi_in_colonne(largo); });
    for (const auto& allarga : allargamenti) {
        if (corpo_entra(*this, ora)) return;
        allarga(true);
        const QSize dopo = misura();
        if (dopo.height() < ora.height() && corpo_entra_in_larghezza(*this, corpo.minimumSizeHint().width())) {
            ora = dopo;
        } else {
            allarga(false);
            ora = misura();
        }
    }
}

void FinestraEditore::campi_in_regione_propria()
{
    // The frame's own layout, or the one a window chose among layouts of its own: the boxes and what follows them in
    // their column scroll there, whichever column that is.
    if (descrittore_.disposizione == Disposizione::campi_a_sinistra || !sinistra_) return;
    QWidget& corpo = *area_->widget();
    immagini_al_minimo(*this);
    for (QLayout* l : corpo.findChildren<QLayout*>()) l->invalidate();
    corpo.layout()->activate();
    // Only a body too tall scrolls its boxes: one too wide at its ease narrows to its least width.
    if (corpo_entra_in_altezza(*this, corpo)) return;
    // The grid asks for fewer rows: the height it leaves is the boxes', and may be all they lack.
    if (auto* griglia = dynamic_cast<GrigliaOggetti*>(griglia_)) {
        griglia->righe = righe_griglia_strette;
        griglia->updateGeometry();
        for (QLayout* l : corpo.findChildren<QLayout*>()) l->invalidate();
        corpo.layout()->activate();
        if (corpo_entra_in_altezza(*this, corpo)) return;
    }
    QBoxLayout* colonna = nullptr;
    for (QBoxLayout* c : corpo_->findChildren<QBoxLayout*>())
        if (c->indexOf(campi_) >= 0) colonna = c;
    if (!colonna) return;
    if (auto* griglia = dynamic_cast<GrigliaOggetti*>(griglia_)) {
        griglia->al_minimo = true;
        griglia->updateGeometry();
    }
    QScrollArea* regione = nuova_regione_campi(corpo, QStringLiteral("area_campi"), QStringLiteral("Campi"), altezza_minima_regione);
    auto* interno = new QWidget;
    interno->setObjectName(QStringLiteral("campi_in_regione"));
    auto* strato = new QVBoxLayout(interno);
    strato->setContentsMargins(0, 0, 0, 0);
    // What moves keeps showing: a widget given another parent is hidden until the event loop turns.
    const int da = colonna->indexOf(campi_);
    std::vector<QWidget*> mostrati;
    for (QWidget* w : corpo.findChildren<QWidget*>())
        if (!w->isHidden()) mostrati.push_back(w);
    std::vector<QLayoutItem*> voci;
    while (colonna->count() > da) voci.push_back(colonna->takeAt(da));
    for (QLayoutItem* voce : voci) {
        if (QWidget* w = voce->widget()) {
            delete voce;
            strato->addWidget(w);
        } else if (QLayout* l = voce->layout()) {
            l->setParent(nullptr);
            strato->addLayout(l);
        } else {
            strato->addItem(voce);
        }
    }
    strato->addStretch(1);
    regione->setWidget(interno);
    colonna->addWidget(regione);
    tieni_posto(*regione, true);
    regione->setVisible(true);
    for (QWidget* w : mostrati)
        if (w->isHidden()) w->setVisible(true);
    interno->layout()->activate();
    // As large as what it holds; the sizing gives up its height only where the room lacks it, and adds its bar.
    const int larghezza = interno->minimumSizeHint().width();
    const int altezza = interno->hasHeightForWidth() ? interno->heightForWidth(larghezza) : interno->sizeHint().height();
    regione->setMinimumSize(larghezza, std::max(altezza, interno->sizeHint().height()));
    ordina_tab();
}

void FinestraEditore::metti_aiuto(PostoAiuto posto)
{
    for (QLayout* l : corpo_->findChildren<QLayout*>())
        if (l->indexOf(label5_) >= 0) l->removeWidget(label5_);
    corpo_->removeWidget(label5_);
    sinistra_->setRowStretch(5, posto == PostoAiuto::sotto_le_immagini ? 0 : 1);
    sinistra_->setRowStretch(6, posto == PostoAiuto::sotto_le_immagini ? 1 : 0);
    switch (posto) {
    case PostoAiuto::sotto_le_immagini:
        // Under the pictures, the plan view's bars and the editor's own controls: the room left stays under it.
        sinistra_->addWidget(label5_, 5, 0, 1, 2);
        break;
    case PostoAiuto::colonna_propria:
        // It shares the width the window may take with the boxes' column: a long text then takes fewer lines.
        corpo_->addWidget(label5_, 1, Qt::AlignTop);
        break;
    case PostoAiuto::sotto_i_campi:
        for (QBoxLayout* colonna : corpo_->findChildren<QBoxLayout*>())
            if (colonna->indexOf(campi_) >= 0) colonna->insertWidget(colonna->indexOf(campi_) + 1, label5_);
        break;
    }
}

std::vector<QWidget*> FinestraEditore::ordine_dato() const
{
    std::vector<QWidget*> ordine;
    for (const QString& nome : descrittore_.ordine_tab)
        if (auto* w = findChild<QWidget*>(nome)) ordine.push_back(w);
    return ordine;
}

QWidget* FinestraEditore::fuoco_d_apertura() const
{
    QWidget* primo = primo_nell_ordine(*this, ordine_dato());
    return primo ? primo : posizione_;
}

void FinestraEditore::ordina_tab()
{
    ordina_tab_in_lettura();
    if (!descrittore_.ordine_tab.empty()) tab_nell_ordine_dato(*this, ordine_dato());
}

void FinestraEditore::ordina_tab_in_lettura()
{
    // Without the boxes in the left half the window reads as it is laid out, the pictures' column (the plan
    // view's bars and the editor's own controls under them) before the views' column.
    if (descrittore_.disposizione != Disposizione::campi_a_sinistra) {
        tab_in_lettura(*this);
        return;
    }
    parti_dopo_il_controllo(*this);
    // The views' controls in the order they read in the right half, after everything of the left half.
    std::vector<QWidget*> viste{command1_, indietro_, posizione_, avanti_, command2_};
    for (int i : {0, 1, 2, 3, 4}) viste.push_back(pulsanti_[i]);
    for (QWidget* w : {static_cast<QWidget*>(griglia_), static_cast<QWidget*>(hscroll4_), static_cast<QWidget*>(hscroll1_)}) viste.push_back(w);
    std::vector<QWidget*> catena;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus || fermata_tab(*w)) && std::find(viste.begin(), viste.end(), w) == viste.end()) catena.push_back(w);
    catena.insert(catena.end(), viste.begin(), viste.end());
    for (std::size_t i = 1; i < catena.size(); ++i) setTabOrder(catena[i - 1], catena[i]);
}

void FinestraEditore::apri()
{
    auto& stato = contesto_.stato;
    timer_->stop();
    resize(dimensione_comune_finestra);
    posizione_caricata_.clear();
    posizione_rifiutata_ = false;
    mostra_campi(false);
    if (!descrittore_.apertura_propria) stato.cosa_apro = descrittore_.codice;

    // The current train's line becomes the current line, with its ends and length as stored: the files are named by
    // the ends and filled from the rows of the ids, which must be one line's and one train's.
    // Only a stored line rewrites the state; ids that name no stored row leave it as it was, as a failed read does
    // (the grid's own query tells that failure).
    base::StatoLavoro letto = stato;
    if (const auto linea = db::rileggi_stato_corrente(contesto_.archivio, letto); linea && *linea) stato = letto;

    navigazione_.prefisso_linea = stato.prefisso_linea();
    const bool treno_reale = stato.treno_reale();
    treno_->setText(treno_reale ? QStringLiteral("Scenario: ") + navigazione_.prefisso_linea + QLatin1Char('_') + stato.treno
                                : QStringLiteral("Linea: ") + navigazione_.prefisso_linea);
    for (const char* nome : {"menu_oggetti", "menu_treno"})
        if (QAction* a = azione_menu(QLatin1String(nome))) a->setEnabled(treno_reale);

    aggiornagriglia();
    stato_maschera_ = QStringLiteral("inizio");
    aggiorna_pulsanti();
    contesto_.esportazione.crea_linea_txt();
    imposta_etichette();

    {
        // The text is set even when equal to the box's, so the handler always runs once.
        const QString portata = QString::number(stato.posizione_da_visualizzare);
        if (posizione_->text() == portata) posizione_Change(); else posizione_->setText(portata);
    }
    const bool all_inizio = base::val(posizione_->text()) <= 0;
    if (all_inizio) posizione_->setText(descrittore_.apre_a_zero ? QStringLiteral("0") : QStringLiteral("1"));
    indietro_->setEnabled(!all_inizio);
    command1_->setEnabled(!all_inizio);
    if (base::is_numeric(posizione_->text())) disegna(descrittore_.anteprima.prepara_al_caricamento);
    timer_->start();
    posizione_oggetto_->setText(QString::number(arrotonda_posizione_oggetto(posizione_->text())));
    carica_oggetto();

    indietro_->setText(QStringLiteral("Indietro\n50 metri"));
    command1_->setText(QStringLiteral("Indietro\n1 metro"));
    command2_->setText(QStringLiteral("Avanti\n1 metro"));
    avanti_->setText(QStringLiteral("Avanti\n50 metri"));
    for (auto* p : {indietro_, command1_, command2_, avanti_}) p->setAccessibleName(p->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    hscroll1_->setValue(stato.orientamento_planimetria);
    hscroll4_->setValue(stato.zoom_planimetria);
}

void FinestraEditore::imposta_etichette()
{
    lab_posizione_oggetto_->setText(descrittore_.etichetta_posizione_oggetto);
    // A window without that caption still names the box for a screen reader; a caption, through the buddy, wins,
    // unless it is the view box's own: the two boxes would sound alike.
    const bool come_la_vista = descrittore_.etichetta_posizione_oggetto == lab_posizione_->text();
    posizione_oggetto_->setAccessibleName(descrittore_.etichetta_posizione_oggetto.isEmpty() || come_la_vista
                                              ? QStringLiteral("Posizione dell'oggetto")
                                              : QString());
    for (std::size_t i = 0; i < controlli_.size(); ++i) {
        if (descrittore_.campi[i].affianca) controlli_[i]->nominato()->setAccessibleName(descrittore_.campi[i].etichetta);
        else controlli_[i]->imposta_etichetta(descrittore_.campi[i].etichetta);
        if (!descrittore_.campi[i].nome_accessibile.isEmpty()) controlli_[i]->nominato()->setAccessibleName(descrittore_.campi[i].nome_accessibile);
        suggerisci(i, descrittore_.campi[i].suggerimento);
    }
    label5_->setText(descrittore_.aiuto);
    if (descrittore_.modi.attivi()) scegli_modo(descrittore_.modi.al_nuovo, false);
    else nomina_senza_didascalia();
}

void FinestraEditore::suggerisci(std::size_t campo, const QString& suggerimento)
{
    // A hint that only repeats the caption tells nothing more, and a screen reader would read it as the control's
    // description after the same words as its name.
    const ControlloValore& c = *controlli_[campo];
    QString didascalia = c.nominato()->accessibleName();
    if (didascalia.isEmpty() && c.etichetta) didascalia = c.etichetta->text();
    const bool ripete = suggerimento.simplified() == didascalia.remove(QLatin1Char('&')).simplified();
    c.widget()->setToolTip(ripete ? QString() : suggerimento);
}

void FinestraEditore::nomina_senza_didascalia()
{
    // A value the author never sees, or not in this mode, has an empty label: a screen reader says its name instead,
    // until a mode gives the label a caption, which then names it through the buddy.
    for (std::size_t i = 0; i < controlli_.size(); ++i) {
        const QLabel* l = controlli_[i]->etichetta;
        if (!l) continue;
        QWidget* c = controlli_[i]->nominato();
        const QString& nome = descrittore_.campi[i].nome;
        if (l->text().isEmpty() && c->accessibleName().isEmpty()) c->setAccessibleName(nome);
        else if (!l->text().isEmpty() && c->accessibleName() == nome) c->setAccessibleName(QString());
    }
}

QWidget* FinestraEditore::costruisci_modi()
{
    auto* riquadro = new QGroupBox(this);
    riquadro->setObjectName(descrittore_.modi.nome);
    riquadro->setAccessibleName(QStringLiteral("Modalità"));
    auto* gruppo = new QButtonGroup(riquadro);
    const auto& modi = descrittore_.modi.modi;
    int larghezza = 0;
    for (std::size_t i = 0; i < modi.size(); ++i) {
        auto* b = new QRadioButton(modi[i].testo, riquadro);
        b->setObjectName(modi[i].nome);
        gruppo->addButton(b, static_cast<int>(i));
        larghezza += b->sizeHint().width();
    }
    // Side by side while they fit the column of boxes, else one under the other: a row wider than the screen
    // would hide the last captions.
    QBoxLayout* riga = larghezza > larghezza_riga_modi ? static_cast<QBoxLayout*>(new QVBoxLayout(riquadro)) : new QHBoxLayout(riquadro);
    for (auto* b : gruppo->buttons()) riga->addWidget(b, 0, Qt::AlignLeft);
    // The buttons keep their own width, from the left: a button stretched wide answers a click only on its circle
    // and caption, so a click in its middle would choose nothing.
    riga->addStretch(1);
    // Only a change of the choice is a choice: a click on the chosen button puts no defaults over the author's values.
    connect(gruppo, &QButtonGroup::idClicked, this, [this](int id) {
        if (static_cast<std::size_t>(id) != modo_) scegli_modo(static_cast<std::size_t>(id), true);
    });
    frame_modi_ = riquadro;
    return riquadro;
}

void FinestraEditore::scegli_modo(std::size_t modo, bool dall_autore)
{
    const auto& modi = descrittore_.modi.modi;
    if (modo >= modi.size()) modo = descrittore_.modi.al_nuovo;
    modo_ = modo;
    const ModoEditore& m = modi[modo];
    if (auto* b = frame_modi_->findChild<QRadioButton*>(m.nome)) b->setChecked(true);
    for (const auto& cm : m.campi)
        for (std::size_t i = 0; i < controlli_.size(); ++i) {
            if (descrittore_.campi[i].nome != cm.nome) continue;
            if (!cm.etichetta.isEmpty()) controlli_[i]->imposta_etichetta(cm.etichetta);
            if (!cm.suggerimento.isEmpty()) suggerisci(i, cm.suggerimento);
            if (dall_autore && !cm.predefinito.isEmpty()) controlli_[i]->imposta_testo(cm.predefinito);
        }
    for (const auto& [nome, testo] : m.nascosti)
        for (std::size_t i = 0; i < controlli_.size(); ++i)
            if (descrittore_.campi[i].nome == nome) controlli_[i]->imposta_testo(testo);
    setWindowTitle(m.titolo.isEmpty() ? descrittore_.titolo : m.titolo);
    nomina_senza_didascalia();
    if (campi_mostrati_) mostra_campi(true);
    if (descrittore_.modi.cambiato) descrittore_.modi.cambiato(*this, modo);
}

bool FinestraEditore::mostrato_nel_modo(std::size_t campo) const
{
    if (!descrittore_.modi.attivi()) return true;
    for (const auto& cm : descrittore_.modi.modi[modo_].campi)
        if (cm.nome == descrittore_.campi[campo].nome) return true;
    return false;
}

QLineEdit* FinestraEditore::casella(const QString& nome) const
{
    // The frame's own names stay valid where the boxes are named as their columns.
    if (nome == QLatin1String("posizione_oggetto") || nome == posizione_oggetto_->objectName()) return posizione_oggetto_;
    if (nome == QLatin1String("id_oggetto") || nome == id_oggetto_->objectName()) return id_oggetto_;
    if (nome == QLatin1String("posizione")) return posizione_;
    for (const auto& c : controlli_)
        if (c->casella() && c->casella()->objectName() == nome) return c->casella();
    // The boxes of a colour group, by their own names.
    for (const auto& c : controlli_)
        if (auto* box = c->widget()->findChild<QLineEdit*>(nome)) return box;
    return nullptr;
}

QAction* FinestraEditore::azione_menu(const QString& nome) const
{
    auto trovata = azioni_.find(nome);
    return trovata == azioni_.end() ? nullptr : trovata->second;
}

void FinestraEditore::segui_lasciati_senza_regole()
{
    segue_lasciati_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* prima, QWidget* ora) {
        // The bar hands the keys on to whatever control the author picks next: the control it took them from stays left.
        if (!prima || !isAncestorOf(prima) || qobject_cast<QMenuBar*>(prima)) return;
        auto& lasciati = lasciati_senza_regole_;
        const auto trovato = std::find(lasciati.begin(), lasciati.end(), prima);
        const bool senza_regole = !ora || !isAncestorOf(ora) || qobject_cast<QMenuBar*>(ora);
        if (senza_regole && trovato == lasciati.end()) lasciati.emplace_back(prima);
        // A real leaving has run its rules.
        else if (!senza_regole && trovato != lasciati.end()) lasciati.erase(trovato);
    });
}

bool FinestraEditore::uscita_accettata()
{
    std::vector<QPointer<QWidget>> da_lasciare = std::exchange(lasciati_senza_regole_, {});
    if (QWidget* fuoco = QApplication::focusWidget(); fuoco && isAncestorOf(fuoco) &&
                                                      std::find(da_lasciare.begin(), da_lasciare.end(), fuoco) == da_lasciare.end())
        da_lasciare.insert(da_lasciare.begin(), fuoco);
    for (auto c = da_lasciare.begin(); c != da_lasciare.end(); ++c)
        if (*c && !lascia_per_il_comando(**c)) {
            // The rule that refused has told the author once: the controls it came before are left at the next store.
            lasciati_senza_regole_.assign(std::next(c), da_lasciare.end());
            return false;
        }
    return !guardia_ || guardia_->prima_del_comando();
}

bool FinestraEditore::memorizzazione_ammessa()
{
    const auto* c = cerca_codice_oggetto(descrittore_.codice);
    const bool linea = c && c->chiave == ChiaveOggetto::linea;
    if (!linea && contesto_.stato.idtreno == 0) {
        contesto_.dialoghi.messaggio(base::StatoLavoro::testo_nessun_treno(), QStringLiteral("Inserimento dati"), base::IconaMessaggio::critico);
        return false;
    }
    return uscita_accettata();
}

int FinestraEditore::arrotonda_posizione_oggetto(QStringView testo) const
{
    const double x = base::val(testo);
    if (descrittore_.collocazione.al_metro) return static_cast<int>(base::parte_intera(x + 17 - descrittore_.scarto_arrotondamento));
    return static_cast<int>(base::parte_intera((x + 25 - descrittore_.scarto_arrotondamento) / 50) * 50);
}

QString FinestraEditore::condizione_proprietario() const
{
    const auto* c = cerca_codice_oggetto(descrittore_.codice);
    QString condizione = c && c->chiave == ChiaveOggetto::linea ? QStringLiteral("id_linea = ?") : QStringLiteral("id_treno = ?");
    const auto& a = descrittore_.archivio;
    if (a.filtra_codice)
        condizione += QStringLiteral(" AND ") + (a.condizione_codice.isEmpty() ? a.codice + QStringLiteral(" = ?") : a.condizione_codice);
    return condizione;
}

db::Parametri FinestraEditore::parametri_proprietario() const
{
    db::Parametri parametri{id_proprietario()};
    if (descrittore_.archivio.filtra_codice) parametri.push_back(valore_codice());
    return parametri;
}

QVariant FinestraEditore::valore_codice() const
{
    const auto& v = descrittore_.archivio.valore_codice;
    return v.isValid() ? v : QVariant(descrittore_.codice);
}

QString FinestraEditore::seleziona(const QString& colonne, const QString& altro) const
{
    const auto& a = descrittore_.archivio;
    return QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM ") + a.tabella + QStringLiteral(" WHERE ") +
           condizione_proprietario() + altro;
}

QVariant FinestraEditore::id_proprietario() const
{
    const auto* c = cerca_codice_oggetto(descrittore_.codice);
    const bool linea = c && c->chiave == ChiaveOggetto::linea;
    return QVariant(static_cast<qint64>(linea ? contesto_.stato.idlinea : contesto_.stato.idtreno));
}

bool FinestraEditore::mostra_errore_archivio(const QString& messaggio)
{
    contesto_.dialoghi.messaggio(messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
    return false;
}

void FinestraEditore::mostra_errore_lettura(const QString& messaggio, db::MotivoRifiuto prima)
{
    if (prima != db::MotivoRifiuto::danneggiato && prima != db::MotivoRifiuto::sostituito) mostra_errore_archivio(messaggio);
}

bool FinestraEditore::aggiornagriglia()
{
    if (descrittore_.senza_oggetti()) return false;
    const auto& a = descrittore_.archivio;
    const db::MotivoRifiuto prima = contesto_.archivio.motivo_rifiuto();
    auto righe = contesto_.archivio.interroga(
        seleziona(a.chiave + QStringLiteral(", ") + a.posizione, QStringLiteral(" ORDER BY ") + a.posizione), parametri_proprietario());
    if (!righe) {
        mostra_errore_lettura(righe.messaggio(), prima);
        return true;
    }
    PausaAnnunci pausa;
    // Refilling moves the highlight without the author: the view stays where it is.
    riempie_griglia_ = true;
    modello_->setRowCount(0);
    for (const auto& r : *righe) {
        auto* id = new QStandardItem(db::testo_valore(r.valore(0)));
        auto* pos = new QStandardItem(db::testo_valore(r.valore(1)));
        modello_->appendRow({id, pos});
    }
    riempie_griglia_ = false;
    colonne_larghe_quanto_intestazioni(*griglia_);
    griglia_sulla_riga_mostrata();
    return true;
}

void FinestraEditore::griglia_sulla_riga_mostrata()
{
    const QString id = id_oggetto_->text();
    int riga = -1;
    for (int r = 0; !id.isEmpty() && riga < 0 && r < modello_->rowCount(); ++r)
        if (modello_->item(r, 0) && modello_->item(r, 0)->text() == id) riga = r;
    // Only shown, not loaded: the boxes already hold that row.
    const bool riempiva = std::exchange(riempie_griglia_, true);
    QItemSelectionModel& selezione = *griglia_->selectionModel();
    if (riga < 0 && riga_scelta_ >= 0 && riga_scelta_ < modello_->rowCount()) {
        // A row whose object the view never reaches (stored off the window's places): nothing is highlighted, and
        // the arrow keys go on from the row the author chose.
        selezione.setCurrentIndex(modello_->index(riga_scelta_, 0), QItemSelectionModel::Clear);
    } else if (riga < 0) {
        selezione.clear();
    } else {
        const QModelIndex i = modello_->index(riga, 0);
        selezione.setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        griglia_->scrollTo(i);
    }
    riempie_griglia_ = riempiva;
}

QString FinestraEditore::riga_memorizzata(const QString& verbo, const QString& id) const
{
    const QString riga = testo_della_riga(*griglia_, id);
    return riga.isEmpty() ? QString() : verbo + riga;
}

void FinestraEditore::comando_che_memorizza(void (FinestraEditore::*comando)())
{
    PausaAnnunci pausa;
    memorizzato_.reset();
    // What the author left in the boxes, for a save that stores another value to tell it: a move changes no box.
    const bool salva = comando == &FinestraEditore::menu_salva || comando == &FinestraEditore::menu_modifica || comando == &FinestraEditore::menu_copia;
    auto prima = salva ? caselle_mostrate() : nullptr;
    (this->*comando)();
    const std::optional<Memorizzato> m = std::exchange(memorizzato_, std::nullopt);
    if (!m) return;
    // A view that walks to the object stored hides and shows the commands on its way: the focus the walk moves is
    // told where it ends, with the row, as the grid then shows it.
    if (m->eliminato.isEmpty() && cammino_in_corso()) {
        fuoco_cammino_ = std::make_unique<FuocoTenuto>(*this);
        id_cammino_ = m->id;
        verbo_cammino_ = m->verbo;
        caselle_cammino_ = std::move(prima);
        return;
    }
    const QString detto = m->eliminato.isEmpty() ? con_le_cambiate(riga_memorizzata(m->verbo, m->id), m->id, prima.get()) : m->eliminato;
    di_a_fine_comando(con_cambio_di_vista(detto));
}

std::unique_ptr<CaselleMostrate> FinestraEditore::caselle_mostrate() const
{
    return std::make_unique<CaselleMostrate>(*this, std::initializer_list<const QWidget*>{posizione_, updown1_});
}

QString FinestraEditore::con_le_cambiate(const QString& detto, const QString& id, const CaselleMostrate* prima) const
{
    // The boxes read the stored row back only where they show the object stored, not another at the view.
    if (!prima || id.isEmpty() || id_oggetto_->text() != id) return detto;
    return prima->con_le_cambiate(detto);
}

bool FinestraEditore::cammino_in_corso() const
{
    const QString testo = posizione_->text();
    const int obiettivo = navigazione_.posizione_obiettivo_anteprima;
    if (!descrittore_.cammino || descrittore_.senza_oggetti() || !timer_->isActive() || !base::is_numeric(testo) || obiettivo <= 0)
        return false;
    const double p = base::val(testo);
    return p > obiettivo && p <= obiettivo + portata_cammino;
}

bool FinestraEditore::posizione_Change()
{
    // The boxes are emptied and hidden, then the row at the new place fills and shows them: a screen reader hears
    // what differs at the end, not every step.
    PausaAnnunci pausa;
    pulisci_campi();
    mostra_campi(false);
    const double valore = base::val(posizione_->text());
    const int lunghezza = contesto_.stato.lunghezza;
    if (valore >= lunghezza) posizione_->setText(QString::number(lunghezza));
    if (valore < 0) posizione_->setText(QStringLiteral("0"));
    // The buttons follow the clamped view: on a line of length 0 the view is 0 at both ends and no step is left.
    const double vista = base::val(posizione_->text());
    avanti_->setEnabled(vista < lunghezza);
    command2_->setEnabled(vista < lunghezza);
    indietro_->setEnabled(vista > 0);
    command1_->setEnabled(vista > 0);
    if (descrittore_.senza_oggetti()) {
        descrittore_.carica_righe(*this);
    } else {
        posizione_oggetto_->setText(QString::number(arrotonda_posizione_oggetto(posizione_->text())));
        carica_oggetto();
    }
    if (descrittore_.mostra_posizione) descrittore_.mostra_posizione(*this);
    return true;
}

void FinestraEditore::carica_oggetto()
{
    if (descrittore_.senza_oggetti()) return;
    const auto& a = descrittore_.archivio;
    const db::MotivoRifiuto prima = contesto_.archivio.motivo_rifiuto();
    base::Risultato<db::Righe> righe = db::Righe{};
    if (const auto& cerca = descrittore_.righe_proprie.cerca) {
        auto trovata = cerca(*this);
        if (!trovata) righe = base::Risultato<db::Righe>::errore(trovata.messaggio());
        else if (*trovata) righe->push_back(**trovata);
    } else {
        db::Parametri parametri = parametri_proprietario();
        parametri.push_back(valore_numerico(base::val(posizione_oggetto_->text())));
        const double tolleranza = descrittore_.collocazione.tolleranza;
        if (tolleranza > 0) parametri.push_back(tolleranza);
        const QString vicino = tolleranza > 0 ? QStringLiteral("abs(") + a.posizione + QStringLiteral(" - ?) < ?") : a.posizione + QStringLiteral(" = ?");
        righe = contesto_.archivio.interroga(seleziona(QStringLiteral("*"), QStringLiteral(" AND ") + vicino + QStringLiteral(" ORDER BY ") + a.posizione),
                                             parametri);
    }
    if (!righe) {
        mostra_errore_lettura(righe.messaggio(), prima);
    } else if (!righe->empty()) {
        const auto& r = righe->front();
        id_oggetto_->setText(db::testo_valore(r[a.chiave]));
        posizione_oggetto_->setText(db::testo_valore(r[a.posizione]));
        for (const auto& c : controlli_) c->carica(r);
        // The row's mode follows its values: the marks of the mode that hidden boxes carry are the mode's own.
        if (descrittore_.modi.attivi()) scegli_modo(descrittore_.modi.della_riga ? descrittore_.modi.della_riga(r) : 0, false);
        if (descrittore_.carica_riga) descrittore_.carica_riga(*this, r);
        posizione_caricata_ = posizione_oggetto_->text();
        // A window that writes its rows through its own hooks may have found the row by a query of its own: the
        // row its change compares with is the stored one, read by its key.
        if (descrittore_.righe_proprie.attive()) ricorda_riga();
        else riga_letta_ = r;
        mostra_campi(true);
        stato_maschera_ = QStringLiteral("modifica");
    } else {
        stato_maschera_ = QStringLiteral("inizio");
    }
    aggiorna_pulsanti();
    // A loaded row is highlighted; a view with no object highlights none, so that no row seems to be the one the
    // commands work on.
    griglia_sulla_riga_mostrata();
    if (guardia_) guardia_->ricorda_mostrati();
}

void FinestraEditore::pulisci_campi()
{
    posizione_oggetto_->clear();
    posizione_caricata_.clear();
    riga_letta_.reset();
    id_oggetto_->clear();
    for (std::size_t i = 0; i < controlli_.size(); ++i)
        if (!descrittore_.campi[i].conserva) controlli_[i]->imposta_testo(descrittore_.campi[i].predefinito);
    // The hidden boxes keep the marks of the chosen mode.
    if (descrittore_.modi.attivi()) scegli_modo(modo_, false);
    if (descrittore_.dopo_pulisci) descrittore_.dopo_pulisci(*this);
}

void FinestraEditore::mostra_campi(bool visibili)
{
    // Every control keeps its room hidden (tieni_posto_ai_controlli): what shows or hides here moves nothing.
    posizione_oggetto_->setVisible(visibili);
    lab_posizione_oggetto_->setVisible(visibili);
    if (frame1_) frame1_->setVisible(visibili);
    if (frame_modi_) frame_modi_->setVisible(visibili);
    campi_mostrati_ = visibili;
    for (auto* l : intestazioni_campi_) l->setVisible(visibili);
    if (label7_) label7_->setVisible(!visibili);
    if (descrittore_.aiuto_con_i_campi) label5_->setVisible(visibili);
    for (std::size_t i = 0; i < controlli_.size(); ++i) {
        const bool v = visibili && mostrato_nel_modo(i);
        controlli_[i]->widget()->setVisible(v);
        if (controlli_[i]->etichetta) controlli_[i]->etichetta->setVisible(v);
    }
    if (descrittore_.mostra_propri) descrittore_.mostra_propri(*this, visibili);
    adatta_subito(*this, *area_);
}

void FinestraEditore::aggiorna_pulsanti()
{
    if (!descrittore_.senza_oggetti()) imposta_pulsanti(*this, stato_maschera_);
    // A move needs a stored object: the group works in "modifica" only.
    if (frame1_) frame1_->setEnabled(stato_maschera_ == QLatin1String("modifica"));
}

void FinestraEditore::costruisci_spostamento(QBoxLayout& colonna)
{
    auto* gruppo = new QGroupBox(QStringLiteral("Spostamento oggetto"), this);
    gruppo->setObjectName(QStringLiteral("Frame1"));
    frame1_ = gruppo;
    auto* riga = new QGridLayout(gruppo);
    updown1_ = new QSpinBox(gruppo);
    updown1_->setObjectName(QStringLiteral("UpDown1"));
    updown1_->setRange(-10, 10);
    updown1_->setSingleStep(1);
    // The spinner's own box stands for the text box the spinner was tied to.
    if (auto* text1 = updown1_->findChild<QLineEdit*>()) text1->setObjectName(QStringLiteral("Text1"));
    auto* label4 = new QLabel(descrittore_.collocazione.istruzione_spostamento, gruppo);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setWordWrap(true);
    label4->setBuddy(updown1_);
    auto* command3 = pulsante(gruppo, QStringLiteral("Command3"), QStringLiteral("Conferma spostamento"));
    riga->addWidget(label4, 0, 0, 1, 2);
    riga->addWidget(updown1_, 1, 0);
    riga->addWidget(command3, 1, 1);
    colonna.addWidget(gruppo);
    // A short name; the paragraph beside it is its description.
    updown1_->setAccessibleName(QStringLiteral("Spostamento in metri"));
    updown1_->setAccessibleDescription(QString(descrittore_.collocazione.istruzione_spostamento).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    connect(command3, &QPushButton::clicked, this, [this] { comando_che_memorizza(&FinestraEditore::sposta_oggetto); });
}

QString FinestraEditore::detto_della_vista() const
{
    // The author sees the boxes filled and Modifica where a stored object stands: he hears it too.
    const QString oggetto = stato_maschera_ == QLatin1String("modifica") ? QStringLiteral(", oggetto presente") : QString();
    return QString(lab_posizione_->text()).remove(QLatin1Char('&')) + QLatin1Char(' ') + posizione_->text() + oggetto;
}

QString FinestraEditore::con_cambio_di_vista(const QString& detto)
{
    const QString cambio = std::exchange(cambio_di_vista_, QString());
    if (cambio.isEmpty() || detto.isEmpty()) return detto + cambio;
    return detto + QStringLiteral(". ") + cambio;
}

void FinestraEditore::di_cambio_di_vista(const QString& detto)
{
    cambio_di_vista_ = detto;
    // The step that changed it tells it with its own message before the event loop turns; else nothing will.
    QTimer::singleShot(0, this, [this] {
        if (!cambio_di_vista_.isEmpty()) avviso_vista_->di(std::exchange(cambio_di_vista_, QString()));
    });
}

void FinestraEditore::passo(int metri)
{
    const QString testo = posizione_->text();
    posizione_->setText(base::is_numeric(testo) ? base::testo_numero(base::val(testo) + metri) : QStringLiteral("0"));
}

QString FinestraEditore::vista_oggetto() const
{
    return vista_della_riga_.isEmpty() ? posizione_->text() : vista_della_riga_;
}

void FinestraEditore::scegli_riga(int riga)
{
    const QString cella = modello_->item(riga, 1) ? modello_->item(riga, 1)->text() : QString();
    if (cella.isEmpty()) return;
    PausaAnnunci pausa;
    riga_dal_fuoco_ = false;
    // The view's own change loads the object too: the grid knows the row the author chose from the start.
    riga_scelta_ = riga;
    const double p = base::val(cella);
    const QString vista = base::testo_numero(descrittore_.vista_griglia ? descrittore_.vista_griglia(*this, p)
                                                                         : p + descrittore_.scarto_griglia.value_or(descrittore_.scarto_vista - 17));
    posizione_->setText(vista);
    // A row past the line's end or before its start stays the one chosen, though the clamps keep the view on the
    // line: its object is looked up where the row asked the view to stand.
    if (posizione_->text() != vista) vista_della_riga_ = vista;
    posizione_oggetto_->setText(QString::number(arrotonda_posizione_oggetto(posizione_->text())));
    // A row stored off the 50 m grid, or beyond the line, is no view's object: its own row loads it, so that it can
    // still be changed, deleted, copied or moved.
    const auto& c = descrittore_.collocazione;
    if (!vista_della_riga_.isEmpty() || (c.posizione_digitabile && !c.al_metro && c.tolleranza <= 0 && std::fmod(p, 50) != 0))
        posizione_oggetto_->setText(base::testo_numero(p));
    carica_oggetto();
    vista_della_riga_.clear();
    riga_scelta_ = -1;
}

void FinestraEditore::Timer1_Timer()
{
    const QString testo = posizione_->text();
    if (!base::is_numeric(testo)) return;
    const double p = base::val(testo);
    int& obiettivo = navigazione_.posizione_obiettivo_anteprima;
    if (!descrittore_.cammino) {
        // A window that never walks does not leave its target for another window to meet.
        if (obiettivo_proprio_) obiettivo = 0;
        obiettivo_proprio_ = false;
        return disegna(false);
    }
    if (p > obiettivo + portata_cammino) obiettivo = 0;
    if (p <= 0) obiettivo = 0;
    if (obiettivo > 0 && p > obiettivo && !descrittore_.senza_oggetti()) {
        // The walk's steps are not news to a screen reader: the boxes that follow the view are told once, where the
        // walk stops.
        if (!cammino_tenuto_) cammino_tenuto_ = std::make_unique<TestoTenuto>(std::initializer_list<QObject*>{posizione_, posizione_oggetto_});
        posizione_->setText(base::testo_numero(p - 1));
    } else {
        obiettivo = 0;
        cammino_tenuto_.reset();
        if (fuoco_cammino_) {
            const QString id = std::exchange(id_cammino_, QString());
            di_a_fine_comando(con_le_cambiate(riga_memorizzata(verbo_cammino_, id), id, caselle_cammino_.get()));
            fuoco_cammino_.reset();
            caselle_cammino_.reset();
        }
    }
    disegna(false);
}

void FinestraEditore::disegna(bool prepara_scena)
{
    const double p = base::val(posizione_->text());
    // The load, and where the editor asks for it the tick after a change, prepare the scene again; every tick redraws.
    int primo_disegno = prepara_scena || prepara_scena_ ? 1 : 0;
    prepara_scena_ = false;
    alla_misura(planimetria_, *picture2_);
    contesto_.anteprima.aggiorna_anteprima_editor(anteprima_, p, primo_disegno, descrittore_.anteprima.opzioni);
    // The preview's whole frame, its caption rows written on it, shrinks with the picture: at any size of the
    // window's layouts the captions cover the share of the scene they cover at full size, and the scene is whole.
    picture1_->setPixmap(QPixmap::fromImage(picture1_->size() == anteprima_.size() || picture1_->size().isEmpty()
                                                ? anteprima_
                                                : anteprima_.scaled(picture1_->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    contesto_.anteprima.disegna_planimetria(planimetria_, p, hscroll4_->value(), hscroll1_->value());
    picture2_->setPixmap(QPixmap::fromImage(planimetria_));
}

void FinestraEditore::closeEvent(QCloseEvent* evento)
{
    // No tick of a closed window may run, and no other window walks to a target this one set.
    timer_->stop();
    cammino_tenuto_.reset();
    fuoco_cammino_.reset();
    if (obiettivo_proprio_ && !descrittore_.cammino) navigazione_.posizione_obiettivo_anteprima = 0;
    QWidget::closeEvent(evento);
}

void FinestraEditore::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // The layout and the size are chosen once, for the room the window first shows in, measured with every control
    // it can show as if shown; a screen reader hears nothing of that.
    if (dimensiona_a_posti(*this, *area_)) {
        adatta_subito(*this, *area_);
    } else if (!dimensionata(*this)) {
        PausaAnnunci pausa;
        {
            ComeSeMostrati tutti(*area_->widget());
            scegli_disposizione();
            campi_in_regione_propria();
            dimensiona_all_apertura(*this, *area_);
        }
        adatta_subito(*this, *area_);
    }
    if (!mostrata_) {
        mostrata_ = true;
        if (descrittore_.si_centra) centra_form(*this);
        // Not where the area would find room: that depends on the windows open or closing at that moment.
        else (qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this)->move(0, 0);
        fuoco_d_apertura()->setFocus(Qt::OtherFocusReason);
    }
}

void FinestraEditore::keyPressEvent(QKeyEvent* evento)
{
    // Escape abandons a new object, as leaving the window would, and the window stays open.
    if (evento->key() == Qt::Key_Escape && stato_maschera_ == QLatin1String("salva")) {
        posizione_Change();
        posizione_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(evento);
}

QWidget* FinestraEditore::fuoco_proprio() const
{
    QWidget* fuoco = findChild<QWidget*>(descrittore_.fuoco_nuovo);
    if (!fuoco || (fuoco->focusPolicy() & Qt::TabFocus)) return fuoco;
    // A frame of choices gives the focus to its Tab stop: the chosen one, else its first.
    QWidget* primo = nullptr;
    for (QWidget* w = fuoco->nextInFocusChain(); w != fuoco; w = w->nextInFocusChain()) {
        if (!fuoco->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this)) continue;
        if (auto* scelta = qobject_cast<QAbstractButton*>(w); scelta && scelta->isChecked()) return w;
        if (!primo) primo = w;
    }
    return primo ? primo : fuoco;
}

QWidget* FinestraEditore::primo_campo() const
{
    for (const auto& c : controlli_) {
        QWidget* w = c->widget();
        if (!w->isVisibleTo(this)) continue;
        if (w->focusPolicy() != Qt::NoFocus) return w;
        // A group: its first part that takes the focus.
        for (QWidget* p = w->nextInFocusChain(); p != w && w->isAncestorOf(p); p = p->nextInFocusChain())
            if (p->isVisibleTo(this) && p->isEnabled() && (p->focusPolicy() & Qt::TabFocus)) return p;
    }
    return nullptr;
}

bool FinestraEditore::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == griglia_ && (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut))
        fuoco_senza_riga_ = evento->type() == QEvent::FocusIn && !griglia_->currentIndex().isValid();
    if (evento->type() == QEvent::KeyPress && oggetto != posizione_) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        const bool invio = tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
        if (oggetto == griglia_ && (invio || tasto == Qt::Key_Space)) {
            // The load and the move of the focus told as one: the box the author lands in, last.
            const PausaAnnunci pausa;
            if (griglia_->currentIndex().isValid()) scegli_riga(griglia_->currentIndex().row());
            // Enter loads the row for the author to go on in its boxes: the focus goes to the first, and a screen
            // reader says what was loaded; left on the row, whose reading does not change, it said nothing.
            // The box New starts in is the object's first, in an editor that names its own.
            QWidget* primo = descrittore_.fuoco_nuovo.isEmpty() ? primo_campo() : fuoco_proprio();
            if (invio && !id_oggetto_->text().isEmpty() && primo && primo->isVisible() && primo->isEnabled()) {
                primo->setFocus(Qt::OtherFocusReason);
                if (descrittore_.detto_della_riga) di_a_fine_comando(descrittore_.detto_della_riga(*this));
            }
            return true;
        }
        // With no row highlighted the view marks the first by itself, faintly, as it gets the focus: the first arrow
        // starts there and shows it, rather than pass it by.
        if (oggetto == griglia_ && (tasto == Qt::Key_Up || tasto == Qt::Key_Down) && riga_dal_fuoco_ &&
            !griglia_->selectionModel()->hasSelection() && griglia_->currentIndex().isValid()) {
            scegli_riga(griglia_->currentIndex().row());
            return true;
        }
        if (invio && oggetto != griglia_) {
            focusNextChild();
            return true;
        }
    }
    if (oggetto == posizione_ && evento->type() == QEvent::KeyPress) {
        // Before the key takes effect a text that is not a number becomes "0"; Enter runs the handler again.
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        const bool invio = tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
        if ((invio || !descrittore_.vista_azzerata_solo_con_invio) && !base::is_numeric(posizione_->text()))
            posizione_->setText(QStringLiteral("0"));
        if (invio) {
            posizione_Change();
            // The box keeps the focus and a screen reader last said the digit typed: Enter is heard with the value the
            // view took, as a step tells it.
            avviso_vista_->di(con_cambio_di_vista(detto_della_vista()));
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void registra_descrittori(std::initializer_list<DescrittoreEditore (*)()> descrittori)
{
    for (auto crea : descrittori) {
        DescrittoreEditore d = crea();
        const int codice = d.codice;
        registra_editor(codice, [d](Contesto& c) { return new FinestraEditore(c, d); });
    }
}

}  // namespace editors
