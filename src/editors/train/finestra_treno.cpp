// The train window: its layout, catalogues, row rules, the save and modify of a train, the towed-row removal and the delete.
#include "editors/train/finestra_treno.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "db/catalogo_scenari.h"
#include "db/stato_corrente.h"
#include "editors/frame/annunci_accessibili.h"
#include "editors/frame/caselle_mostrate.h"
#include "editors/frame/catena_tab.h"
#include "editors/frame/contesto.h"
#include "editors/frame/generale.h"
#include "editors/frame/griglia.h"
#include "editors/frame/navigazione.h"
#include "editors/train/treno_archivio.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace editors {
namespace {

constexpr int twip = 15;  // twips per pixel
const QString titolo_tabella = QStringLiteral("Tabella Treno");
const QString titolo_elimina = QStringLiteral("Elimina record");
const QString titolo_dati = QStringLiteral("Dati Treno");
const QString titolo_programma = QStringLiteral("Editor");
const QString a_capo = QStringLiteral("\r\n");

QRect luogo(int sinistra, int alto, int larghezza, int altezza)
{
    return {sinistra / twip, alto / twip, larghezza / twip, altezza / twip};
}

// The ten value boxes of a row, left to right.
enum Colonna : int { numero, massa, massa_frenata, lunghezza, velocita, rango, freno_escluso, viaggiatori, parametro_freno, dischi_ceppi };

struct ColonnaRiga {
    const char* etichetta_nome;
    const char* etichetta;
    int alto_etichetta, altezza_etichetta;
    std::array<const char*, righe_composizione> caselle;  // the box of each row
    bool cifre;                // digits only
    bool catalogo;             // filled from the catalogue, typed only for a user-defined vehicle
    const char* suggerimento;  // tool tip
    const char* piu_largo;     // the widest value the box holds, read whole; nullptr: any fits the box
};
constexpr ColonnaRiga colonne[] = {
    {"Lab2", "Numero", 3480, 255, {"Text2", "Text9", "Text16", "Text23"}, true, false, nullptr, nullptr},
    {"Lab3", "Massa", 3480, 255, {"Text3", "Text10", "Text17", "Text24"}, false, true, nullptr, nullptr},
    {"Lab4", "Massa frenata", 3360, 495, {"Text4", "Text11", "Text18", "Text25"}, false, true, nullptr, nullptr},
    {"Lab5", "Lungh.", 3480, 255, {"Text5", "Text12", "Text19", "Text26"}, false, true, nullptr, nullptr},
    {"Lab6", "Velocità max", 3480, 255, {"Text6", "Text13", "Text20", "Text27"}, true, true, nullptr, nullptr},
    {"Lab7", "Rango", 3480, 255, {"Text7", "Text14", "Text21", "Text28"}, false, true, "Valori ammessi: A,B,C", nullptr},
    {"Lab8", "Rotabili con freno escluso", 3000, 855, {"Text8", "Text15", "Text22", "Text29"}, true, false, nullptr, nullptr},
    {"Lab9", "Vettura o Carro", 3360, 495, {"Text38", "Text39", "Text40", "Text41"}, false, true, "Valori ammessi: vettura o carro", "vettura"},
    {"Lab10", "Param. freno", 3360, 495, {"Text37", "Text35", "Text33", "Text31"}, true, true, "Valore max 100", nullptr},
    {"Lab11", "Dischi o Ceppi", 3360, 495, {"Text36", "Text34", "Text32", "Text30"}, false, true, "Valori ammessi: D,C", nullptr},
};
constexpr int alto_riga[righe_composizione] = {3840, 4320, 4800, 5280};
constexpr int sinistra_colonna = 3240;
constexpr int passo_colonna = 720;
constexpr int larghezza_casella = 615;
constexpr int sinistra_elimina_riga = 10560;

// The catalogue fields that fill a row's catalogue boxes, in box order.
struct CampoCatalogo {
    const char16_t* campo;
    Colonna colonna;
};
constexpr CampoCatalogo campi_catalogo[] = {
    {u"massa", massa},           {u"massa_frenata", massa_frenata}, {u"lunghezza", lunghezza},
    {u"velocita", velocita},     {u"rango", rango},                 {u"vettura_carro", viaggiatori},
    {u"parametro_freno", parametro_freno}, {u"disco_ceppi", dischi_ceppi},
};

// The stored fields of a towed row, in box order.
constexpr const char16_t* campi_riga[] = {
    u"numero_rotabili", u"massa", u"massa_frenata", u"lunghezza", u"velocita", u"rango",
    u"numero_freno_escluso", u"viaggiatori", u"parametro_freno", u"dischi_ceppi",
};

// The catalogue list a traction unit's rows offer: its class mark and its order.
struct ListaTipi {
    const char* mezzo;   // the multiple unit
    const char* classe;  // vettura_carro of the entries
};
constexpr ListaTipi liste_multiple[] = {{"TAF", "506"}, {"642", "642"}};
const QString lista_locomotive = QStringLiteral("locomotiva");

QString classe_lista(const QString& mezzo)
{
    for (const auto& l : liste_multiple)
        if (mezzo == QLatin1String(l.mezzo)) return QLatin1String(l.classe);
    return lista_locomotive;
}

// Which menus lead to the other editors: offered only while a stored train is shown.
constexpr const char* menu_di_treno[] = {"menu_linea", "menu_oggetti", "menu_treno"};

QVariant id(std::int64_t valore) { return QVariant(static_cast<qint64>(valore)); }

// A label; its buddy, when given, takes the label's text as its accessible name.
QLabel* etichetta(QWidget* genitore, const char* nome, const QString& testo, const QRect& r, QWidget* compagno = nullptr)
{
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(QLatin1String(nome));
    l->setWordWrap(true);
    l->setGeometry(r);
    if (compagno) l->setBuddy(compagno);
    return l;
}

// Gives a caption the room its text takes: at least as wide as its longest word, centred where it stood,
// and as tall as its wrapped lines, growing upwards so that it still ends on top of the box it names.
void adatta_etichetta(QLabel& l)
{
    const QFontMetrics metriche = l.fontMetrics();
    int parola = 0;
    for (const QString& p : l.text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) parola = std::max(parola, metriche.horizontalAdvance(p));
    QRect r = l.geometry();
    const int larghezza = std::max(r.width(), parola + 2);
    r.setLeft(r.center().x() - larghezza / 2);
    r.setWidth(larghezza);
    const int altezza = std::max(r.height(), l.heightForWidth(larghezza));
    r.setTop(r.bottom() + 1 - altezza);
    l.setGeometry(r);
    l.setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
}

// The width a box of this size needs to show `testo` whole, inside its frame and the margins it lays its text out in:
// a longer text scrolls, and shows its end only.
int larghezza_per_testo(const QLineEdit& box, const QString& testo)
{
    QStyleOptionFrame opzione;
    opzione.initFrom(&box);
    opzione.rect = box.rect();
    opzione.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, &box) : 0;
    const QRect interno = box.style()->subElementRect(QStyle::SE_LineEditContents, &opzione, &box).marginsRemoved(box.textMargins());
    constexpr int margine_testo = 2;  // a side, within the contents
    const int testo_e_cursore = box.fontMetrics().horizontalAdvance(testo) + 1;
    return box.width() - interno.width() + 2 * margine_testo + testo_e_cursore;
}

// The left edges and widths of the value columns, in pixels: each as wide as the boxes of the grid, or as its widest
// value needs, the columns after a wider one moved along by as much.
struct MisuraColonne {
    std::array<int, 10> sinistra{}, larghezza{};
    int sinistra_elimina = 0;  // "Elimina riga"
};
MisuraColonne misura_colonne(QWidget& pannello, int scarto_iniziale)
{
    QLineEdit sonda(&pannello);
    sonda.setGeometry(luogo(0, 0, larghezza_casella, 285));
    MisuraColonne m;
    int x = sinistra_colonna / twip + scarto_iniziale;
    for (int c = 0; c < 10; ++c) {
        m.sinistra[c] = x;
        m.larghezza[c] = larghezza_casella / twip;
        if (const char* testo = colonne[c].piu_largo)
            m.larghezza[c] = std::max(m.larghezza[c], larghezza_per_testo(sonda, QString::fromUtf8(testo)));
        x += m.larghezza[c] + (passo_colonna - larghezza_casella) / twip;
    }
    const int scarto = x - (sinistra_colonna + 10 * passo_colonna) / twip;
    m.sinistra_elimina = sinistra_elimina_riga / twip + scarto;
    return m;
}

// The width a row's towed-stock box needs to show, closed, the longest name of the catalogue whole ("(Ale+R+R+R+Ale)
// (Ale+R+R+R+Ale)" of a 642), and never less than its designed width.
int larghezza_tipo_rotabile(QWidget& pannello, db::Archivio& archivio)
{
    const int progettata = luogo(0, 0, 2895, 315).width();
    auto nomi = archivio.interroga(QStringLiteral("SELECT mezzo_rimorchiato FROM tipo_mezzi_rimorchiati"));
    if (!nomi) return progettata;
    QComboBox sonda(&pannello);
    sonda.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const auto& n : *nomi) sonda.addItem(n.testo(u"mezzo_rimorchiato"));
    return std::max(progettata, sonda.sizeHint().width());
}

template <typename T>
T* controllo(QWidget* genitore, const char* nome, const QRect& r)
{
    auto* c = new T(genitore);
    c->setObjectName(QLatin1String(nome));
    c->setGeometry(r);
    return c;
}

QPushButton* pulsante(QWidget* genitore, const char* nome, const char* testo, const QRect& r)
{
    auto* p = new QPushButton(QString::fromUtf8(testo), genitore);
    p->setObjectName(QLatin1String(nome));
    p->setGeometry(r);
    return p;
}

// Selects the entry of this name and key; a stored name no entry holds is added, so the row shows what is stored.
void scegli_voce(QComboBox& combo, const QString& testo, const QString& chiave)
{
    int trovata = -1;
    for (int i = 0; i < combo.count() && trovata < 0; ++i)
        if (combo.itemText(i) == testo && combo.itemData(i).toString() == chiave) trovata = i;
    if (trovata < 0) trovata = combo.findText(testo, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (trovata < 0) {
        combo.addItem(testo, chiave);
        trovata = combo.count() - 1;
    }
    combo.setCurrentIndex(trovata);
}

}  // namespace

FinestraTreno::FinestraTreno(Contesto& contesto, QWidget* genitore) : FinestraDati(contesto, genitore)
{
    setObjectName(QStringLiteral("Form_treno_modificato"));
    setWindowTitle(QStringLiteral("Tabella Treni"));
    costruisci();
    costruisci_barra();
    tab_in_lettura(*this);

    // Load.
    resize(12200 / twip, 7845 / twip);
    aggiornagriglia();
    carica_linee();
    // The line's box shows the longest line name whole, closed, as far as the window's right margin: nothing else
    // stands to its right on its row.
    if (QWidget* pannello = combolinea_->parentWidget()) {
        const int fino_al_margine = pannello->minimumWidth() - 240 / twip - combolinea_->x();
        combolinea_->resize(std::max(combolinea_->width(), std::min(combolinea_->sizeHint().width(), fino_al_margine)), combolinea_->height());
    }
    carica_mezzi_trazione();
    // Row 1 follows the first traction unit; rows 2 to 4 only ever hold towed stock of a locomotive.
    carica_mezzi_rimorchiati_riga(0, combo1_->count() ? combo1_->itemText(0) : QString());
    for (int i = 1; i < righe_composizione; ++i) carica_mezzi_rimorchiati_riga(i, QString());
    pulisci_campi_treno();
    nascondi_campi_treno();
    aggiorna_stato_treno();
    for (Riga& r : righe_) r.elimina->setEnabled(!r.id_riga->text().isEmpty());
    dati_treno_modificati_ = false;
    if (contesto_.stato.nuovo_treno) {
        menu_nuovo();
        combolinea_->setEnabled(true);
    } else {
        command1_->hide();
        // The line of a stored train is not changed in this mode.
        combolinea_->setEnabled(false);
    }
    dati_treno_modificati_ = false;
}

void FinestraTreno::costruisci()
{
    auto* principale = new QVBoxLayout(this);
    principale->setContentsMargins(0, 0, 0, 0);
    auto* pannello = new QWidget(this);
    pannello->setMinimumSize(12200 / twip, 7000 / twip);
    principale->addWidget(pannello, 1);

    auto* griglia = new Griglia(pannello);
    griglia_ = griglia;
    griglia_->setObjectName(QStringLiteral("DBGrid1"));
    griglia_->setAccessibleName(QStringLiteral("Treni"));
    griglia_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia_->setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia_->setSelectionMode(QAbstractItemView::SingleSelection);
    griglia_->verticalHeader()->hide();
    griglia_->setGeometry(luogo(240, 60, 6700, 1750));
    modello_ = new QStandardItemModel(0, 5, this);
    modello_->setObjectName(QStringLiteral("Data1"));
    modello_->setHorizontalHeaderLabels({QStringLiteral("idtreno"), QStringLiteral("Treno"), QStringLiteral("Da"), QStringLiteral("A"),
                                         QStringLiteral("Mezzo di Trazione")});
    griglia_->setModel(modello_);
    // Columns as wide as their header and values, so that all five fit the grid.
    griglia_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    griglia_->horizontalHeader()->setStretchLastSection(true);
    // Only a row the author selects loads a train: the grid taking the focus makes its first
    // row current without selecting it, and that must not fill the window of a new train.
    connect(griglia_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this](const QItemSelection& scelte) {
        if (!riempimento_ && !scelte.indexes().isEmpty()) seleziona_riga(scelte.indexes().front().row());
    });

    treno_ = controllo<QLineEdit>(pannello, "treno", luogo(240, 2160, 975, 285));
    lab_treno_ = etichetta(pannello, "Lab_treno", QStringLiteral("Treno"), luogo(240, 1920, 855, 255), treno_);
    var_id_treno_ = controllo<QLineEdit>(pannello, "var_id_treno", {});
    var_id_treno_->setAccessibleName(QStringLiteral("var_id_treno"));
    var_id_treno_->hide();
    griglia->invio_carica(*treno_, [this] {
        const int riga = griglia_->currentIndex().row();
        if (modello_->index(riga, 0).data().toString() != var_id_treno_->text()) seleziona_riga(riga);
        return !var_id_treno_->text().isEmpty();
    });
    griglia->spazio_dice([this] {
        return var_id_treno_->text().isEmpty() ? QString() : QStringLiteral("Caricato nelle caselle il treno ") + treno_->text();
    });
    combolinea_ = controllo<QComboBox>(pannello, "Combolinea", luogo(1560, 2160, 2895, 315));
    lab_linea_ = etichetta(pannello, "Lab_linea", QStringLiteral("Linea"), luogo(1560, 1920, 855, 255), combolinea_);
    combo1_ = controllo<QComboBox>(pannello, "Combo1", luogo(240, 2880, 1575, 315));
    lab0_ = etichetta(pannello, "Lab0", QStringLiteral("Mezzo di trazione"), luogo(240, 2640, 1455, 255), combo1_);
    // Nothing stands to its right: one line, as wide as the caption needs.
    lab0_->resize(std::max(lab0_->width(), lab0_->sizeHint().width()), lab0_->height());
    etichette_[0] = etichetta(pannello, "Lab1", QStringLiteral("Rotabili rimorchiati"), luogo(240, 3480, 2895, 255));
    command_11_ = pulsante(pannello, "Command_11", "Dichiarazione\nnuovi rotabili", luogo(7080, 1320, 1455, 495));
    command_11_->setAccessibleName(QStringLiteral("Dichiarazione nuovi rotabili"));

    // The value columns stand to the right of the row's box, moved along by as much as it is widened.
    const int larghezza_tipo = larghezza_tipo_rotabile(*pannello, contesto_.archivio);
    const MisuraColonne misura = misura_colonne(*pannello, larghezza_tipo - luogo(0, 0, 2895, 315).width());
    for (int c = 0; c < 10; ++c) {
        const ColonnaRiga& col = colonne[c];
        etichette_[c + 1] = etichetta(pannello, col.etichetta_nome, QString::fromUtf8(col.etichetta),
                                      luogo(0, col.alto_etichetta, 0, col.altezza_etichetta));
        etichette_[c + 1]->setGeometry(misura.sinistra[c], etichette_[c + 1]->y(), misura.larghezza[c], etichette_[c + 1]->height());
        adatta_etichetta(*etichette_[c + 1]);
    }
    for (int i = 0; i < righe_composizione; ++i) {
        Riga& r = righe_[i];
        const QString n = QString::number(i + 1);
        const QString di_riga = QStringLiteral(" (riga ") + n + QLatin1Char(')');
        r.tipo = new QComboBox(pannello);
        r.tipo->setObjectName(QStringLiteral("Combo") + QString::number(i + 2));
        r.tipo->setAccessibleName(QStringLiteral("Rotabile") + di_riga);
        r.tipo->setGeometry(luogo(240, alto_riga[i], 2895, 315));
        r.tipo->resize(larghezza_tipo, r.tipo->height());
        r.nome = new QLineEdit(pannello);
        r.nome->setObjectName(QStringLiteral("Text10") + n);
        r.nome->setAccessibleName(QStringLiteral("Nome rotabile") + di_riga);
        r.nome->setGeometry(r.tipo->geometry());
        r.id_riga = new QLineEdit(pannello);
        r.id_riga->setObjectName(QStringLiteral("var_id_riga_") + n);
        r.id_riga->setAccessibleName(r.id_riga->objectName());
        r.id_riga->hide();
        for (int c = 0; c < 10; ++c) {
            const ColonnaRiga& col = colonne[c];
            auto* box = new QLineEdit(pannello);
            box->setObjectName(QLatin1String(col.caselle[i]));
            box->setAccessibleName(QString::fromUtf8(col.etichetta) + di_riga);
            box->setGeometry(misura.sinistra[c], alto_riga[i] / twip, misura.larghezza[c], 285 / twip);
            if (col.suggerimento) box->setToolTip(QString::fromUtf8(col.suggerimento));
            if (col.cifre) FiltroSoloCifre::installa(*box);
            if (col.catalogo) box->setEnabled(false);
            if (i == 0) etichette_[c + 1]->setBuddy(box);
            r.caselle[c] = box;
            connect(box, &QLineEdit::textChanged, this, [this, c] {
                dati_treno_modificati_ = true;
                if (c == numero && !caricamento_) abilita_righe_composizione();
            });
        }
        r.elimina = pulsante(pannello, "", "Elimina riga", luogo(0, alto_riga[i], 1215, 285));
        r.elimina->move(misura.sinistra_elimina, r.elimina->y());
        r.elimina->setObjectName(QStringLiteral("Cmd_elimina_riga_") + n);
        r.elimina->setAccessibleName(QStringLiteral("Elimina riga ") + n);
        connect(r.elimina, &QPushButton::clicked, this, [this, i] { menu_elimina_riga(i + 1); });
        connect(r.id_riga, &QLineEdit::textChanged, r.elimina, [b = r.elimina](const QString& t) { b->setEnabled(!t.isEmpty()); });
        connect(r.tipo, &QComboBox::activated, this, [this, i] { scegli_tipo(i); });
        connect(r.nome, &QLineEdit::textChanged, this, [this] { dati_treno_modificati_ = true; });
    }
    etichette_[0]->setBuddy(righe_[0].tipo);
    // The window's margin at the right of "Elimina riga" stays as it is where the columns grew.
    pannello->setMinimumWidth(std::max(pannello->minimumWidth(), misura.sinistra_elimina + (12200 - sinistra_elimina_riga) / twip));

    command1_ = pulsante(pannello, "Command1", "Salva", luogo(3675, 6075, 1065, 465));
    // "Modifica" stands where "Salva" stands: each mode shows only one of them.
    command2_ = pulsante(pannello, "Command2", "Modifica", luogo(3675, 6075, 1065, 465));
    command3_ = pulsante(pannello, "Command3", "Elimina", luogo(4875, 6075, 1065, 465));
    command4_ = pulsante(pannello, "Command4", "Uscita", luogo(6075, 6075, 1065, 465));
    command2_->hide();
    command3_->hide();

    connect(treno_, &QLineEdit::textChanged, this, [this] { dati_treno_modificati_ = true; });
    connect(var_id_treno_, &QLineEdit::textChanged, this, [this] { aggiorna_stato_treno(); });
    connect(combolinea_, &QComboBox::activated, this, [this](int i) {
        chiave_linea_ = combolinea_->itemData(i).toString();
        dati_treno_modificati_ = true;
    });
    connect(combo1_, &QComboBox::activated, this, [this](int i) { scegli_mezzo(i); });
    connect(command_11_, &QPushButton::clicked, this, [this] { dichiara_rotabile_utente(); });
    connect(command1_, &QPushButton::clicked, this, [this] { menu_salva(); });
    connect(command2_, &QPushButton::clicked, this, [this] {
        // The train reloaded is heard once, with what was stored, at the end.
        PausaAnnunci pausa;
        menu_modifica();
    });
    connect(command3_, &QPushButton::clicked, this, [this] { menu_elimina_treno(); });
    connect(command4_, &QPushButton::clicked, this, [this] { menu_uscita(); });
}

void FinestraTreno::costruisci_barra()
{
    auto* barra = new QMenuBar(this);
    layout()->setMenuBar(barra);
    installa_barra(*barra);
    // "Elimina" carries this window's own removals, each entry kept enabled while there is a stored row or
    // train to remove; the menu itself stays disabled, so that a composition or the hidden rows of a
    // multiple unit are never removed without the question the buttons ask.
    QAction* elimina = azione_menu(QStringLiteral("menu_elimina"));
    if (!elimina) return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("menu_elimina"));
    for (int i = 0; i < righe_composizione; ++i) {
        const QString n = QString::number(i + 1);
        righe_[i].voce_elimina = menu->addAction(QStringLiteral("Mezzo rimorchiato (riga ") + n + QLatin1Char(')'));
        righe_[i].voce_elimina->setObjectName(QStringLiteral("menu_elimina_riga_") + n);
        connect(righe_[i].voce_elimina, &QAction::triggered, this, [this, i] { menu_elimina_riga(i + 1); });
    }
    QAction* treno = menu->addAction(QStringLiteral("Treno"));
    treno->setObjectName(QStringLiteral("menu_elimina_treno"));
    connect(treno, &QAction::triggered, this, [this] { menu_elimina_treno(); });
    treno->setEnabled(false);
    connect(var_id_treno_, &QLineEdit::textChanged, treno, [treno](const QString& t) { treno->setEnabled(!t.isEmpty()); });
    elimina->setMenu(menu);
    elimina->setEnabled(false);
}

bool FinestraTreno::aggiornagriglia()
{
    auto righe = contesto_.archivio.interroga(QStringLiteral(
        "SELECT Treno.idtreno, Treno.n_treno, Treno.mezzo_di_trazione, Linea.linea_da, Linea.linea_a "
        "FROM Linea INNER JOIN Treno ON Linea.idlinea = Treno.idlinea ORDER BY val(Treno.n_treno), Linea.linea_da"));
    if (!righe) {
        errore_archivio(righe.messaggio());
        return true;
    }
    riempimento_ = true;
    modello_->removeRows(0, modello_->rowCount());
    aggiungi_righe(*modello_, *righe, {u"idtreno", u"n_treno", u"linea_da", u"linea_a", u"mezzo_di_trazione"});
    // The header sizes its sections to the rows it had when it was laid out; new values need room too.
    griglia_->resizeColumnsToContents();
    riempimento_ = false;
    // A refresh, the window's own or the one every window gets after a compile, keeps the grid on the train the
    // boxes show, the one Modifica and Elimina act on.
    if (!var_id_treno_->text().isEmpty()) griglia_sul_treno(var_id_treno_->text().toLongLong());
    return true;
}

void FinestraTreno::carica_linee()
{
    auto righe = contesto_.archivio.interroga(QStringLiteral("SELECT idlinea, linea_da, linea_a FROM Linea"));
    if (!righe) return errore_archivio(righe.messaggio());
    if (righe->empty()) {
        contesto_.dialoghi.messaggio(QStringLiteral("Nell' archivio non ci sono linee!"), titolo_programma, base::IconaMessaggio::critico);
        return;
    }
    for (const auto& r : *righe) {
        const QString da = r.testo(u"linea_da"), a = r.testo(u"linea_a");
        combolinea_->addItem(a.isEmpty() ? da : da + QLatin1Char('-') + a, db::testo_valore(r[u"idlinea"]));
    }
    combolinea_->setCurrentIndex(-1);
}

void FinestraTreno::carica_mezzi_trazione()
{
    auto righe = contesto_.archivio.interroga(
        QStringLiteral("SELECT id_mezzo_trazione, mezzo_trazione FROM mezzo_trazione ORDER BY mezzo_trazione"));
    if (!righe) return errore_archivio(righe.messaggio());
    if (righe->empty()) {
        contesto_.dialoghi.messaggio(QStringLiteral("Nell' archivio non ci sono mezzi!"), titolo_programma, base::IconaMessaggio::critico);
        return;
    }
    for (const auto& r : *righe) combo1_->addItem(r.testo(u"mezzo_trazione"), db::testo_valore(r[u"id_mezzo_trazione"]));
    combo1_->setCurrentIndex(-1);
}

void FinestraTreno::carica_mezzi_rimorchiati_riga(int indice, const QString& mezzo)
{
    Riga& r = righe_[indice];
    const QString classe = classe_lista(mezzo);
    r.tipo->clear();
    // The compositions of a multiple unit come in key order, towed stock by name.
    auto righe = classe != lista_locomotive
                     ? contesto_.archivio.interroga(QStringLiteral("SELECT id_mezzo_rimorchiato, mezzo_rimorchiato FROM tipo_mezzi_rimorchiati "
                                                                   "WHERE vettura_carro = ? ORDER BY id_mezzo_rimorchiato"),
                                                    {classe})
                     : contesto_.archivio.interroga(QStringLiteral("SELECT id_mezzo_rimorchiato, mezzo_rimorchiato FROM tipo_mezzi_rimorchiati "
                                                                   "WHERE vettura_carro <> '642' AND vettura_carro <> '506' "
                                                                   "ORDER BY mezzo_rimorchiato"));
    if (!righe) return errore_archivio(righe.messaggio());
    // The empty entry lets the author take a row out of the composition.
    r.tipo->addItem(QString(), QStringLiteral("-1"));
    if (righe->empty())
        contesto_.dialoghi.messaggio(QStringLiteral("Nell' archivio non ci sono mezzi!"), titolo_programma, base::IconaMessaggio::critico);
    for (const auto& t : *righe) r.tipo->addItem(t.testo(u"mezzo_rimorchiato"), db::testo_valore(t[u"id_mezzo_rimorchiato"]));
    r.tipo->setProperty("classe", classe);
    r.tipo->setCurrentIndex(-1);
    r.chiave = QStringLiteral("-1");
}

void FinestraTreno::pulisci_campi_treno()
{
    const bool prima = caricamento_;
    caricamento_ = true;
    treno_->clear();
    var_id_treno_->clear();
    combolinea_->setCurrentIndex(-1);
    combo1_->setCurrentIndex(-1);
    chiave_linea_ = chiave_mezzo_ = QStringLiteral("-1");
    for (Riga& r : righe_) {
        r.id_riga->clear();
        for (QLineEdit* box : r.caselle) box->clear();
        r.nome->clear();
        r.tipo->setCurrentIndex(-1);
        r.chiave = QStringLiteral("-1");
        if (r.voce_elimina) r.voce_elimina->setEnabled(false);
    }
    caricamento_ = prima;
}

void FinestraTreno::nascondi_campi_treno()
{
    for (QWidget* w : std::initializer_list<QWidget*>{treno_, combolinea_, combo1_, lab_treno_, lab_linea_, lab0_, command_11_}) w->hide();
    for (QLabel* l : etichette_) l->hide();
    for (Riga& r : righe_) {
        r.tipo->hide();
        r.nome->hide();
        r.elimina->hide();
        for (QLineEdit* box : r.caselle) box->hide();
    }
}

void FinestraTreno::imposta_campi_composizione()
{
    for (QWidget* w : std::initializer_list<QWidget*>{treno_, combolinea_, combo1_, lab_treno_, lab_linea_, lab0_}) w->show();
    for (int i = 1; i < 11; ++i) etichette_[i]->hide();
    command_11_->hide();
    for (int i = 0; i < righe_composizione; ++i) {
        Riga& r = righe_[i];
        if (i > 0) {
            r.tipo->hide();
            r.nome->hide();
        }
        r.elimina->hide();
        for (QLineEdit* box : r.caselle) box->hide();
    }
}

void FinestraTreno::mostra_riga_composizione(int indice)
{
    for (QLineEdit* box : righe_[indice].caselle) box->show();
    righe_[indice].elimina->show();
}

void FinestraTreno::abilita_righe_composizione()
{
    for (QWidget* w : std::initializer_list<QWidget*>{treno_, combolinea_, combo1_}) w->show();
    auto passi_riga = [this](int i) {
        Riga& r = righe_[i];
        const bool utente = base::val(r.chiave) == chiave_rotabile_utente;
        r.nome->setVisible(utente);
        r.tipo->setVisible(!utente);
        for (int c = 0; c < 10; ++c)
            if (colonne[c].catalogo) r.caselle[c]->setEnabled(utente);
        mostra_riga_composizione(i);
    };
    auto con_tipo = [this](int i) { return base::val(righe_[i].chiave) != -1; };
    if (con_tipo(0)) {
        passi_riga(0);
    } else {
        mostra_riga_composizione(0);
        righe_[0].tipo->show();
    }
    for (int i = 1; i < righe_composizione; ++i)
        if (con_tipo(i - 1)) passi_riga(i);
    for (QWidget* w : std::initializer_list<QWidget*>{lab_treno_, lab_linea_, lab0_, command_11_}) w->show();
    for (QLabel* l : etichette_) l->show();
}

void FinestraTreno::menu_nuovo()
{
    pulisci_campi_treno();
    nascondi_campi_treno();
    abilita_righe_composizione();
}

void FinestraTreno::aggiorna_stato_treno()
{
    const bool memorizzato = !var_id_treno_->text().isEmpty();
    cambia_al_posto_del_fuoco(
        *this,
        [&] {
            // Those that show first, as the frame's commands do.
            for (const bool mostra : {true, false}) {
                if (!memorizzato == mostra) command1_->setVisible(mostra);
                if (memorizzato == mostra) {
                    command2_->setVisible(mostra);
                    command3_->setVisible(mostra);
                }
            }
            command4_->show();
        },
        {command1_, command2_, command4_});
    for (const char* nome : menu_di_treno)
        if (QAction* a = azione_menu(QLatin1String(nome))) a->setVisible(memorizzato);
}

void FinestraTreno::seleziona_riga(int riga)
{
    const QString chiave = modello_->index(riga, 0).data().toString();
    chiedi_salvataggio();
    if (chiave.isEmpty()) return;
    // The question may have refreshed the grid: the row is found again by its key.
    QString numero;
    for (int i = 0; i < modello_->rowCount(); ++i)
        if (modello_->index(i, 0).data().toString() == chiave) numero = modello_->index(i, 1).data().toString();
    const std::int64_t idtreno = chiave.toLongLong();
    if (!numero.isEmpty()) {
        contesto_.stato.idtreno = idtreno;
        ricarica_treno(idtreno);
    }
    imposta_stato_corrente(idtreno);
    // Elimina deletes the grid's row: it stays the train the boxes show, wherever the refresh put it.
    griglia_sul_treno(idtreno);
}

void FinestraTreno::griglia_sul_treno(std::int64_t idtreno)
{
    const QString chiave = QString::number(idtreno);
    for (int i = 0; i < modello_->rowCount(); ++i) {
        if (modello_->index(i, 0).data().toString() != chiave) continue;
        if (griglia_->currentIndex().row() == i && griglia_->selectionModel()->isRowSelected(i)) return;
        riempimento_ = true;
        griglia_->setCurrentIndex(modello_->index(i, std::max(0, griglia_->currentIndex().column())));
        griglia_->selectRow(i);
        riempimento_ = false;
        return;
    }
}

void FinestraTreno::imposta_stato_corrente(std::int64_t idtreno)
{
    // The train with its line, length included: an editor still open bounds its positions by it.
    if (auto letto = db::rendi_corrente_treno(contesto_.archivio, contesto_.stato, idtreno); !letto) errore_archivio(letto.messaggio());
}

void FinestraTreno::ricarica_treno(std::int64_t idtreno)
{
    caricamento_ = true;
    pulisci_campi_treno();
    nascondi_campi_treno();
    carica_dati_treno(idtreno);
    caricamento_ = false;
    disponi_per_classe();
    dati_treno_modificati_ = false;
}

void FinestraTreno::carica_dati_treno(std::int64_t idtreno)
{
    auto treno = contesto_.archivio.interroga(QStringLiteral("SELECT n_treno, idlinea, mezzo_di_trazione FROM Treno WHERE idtreno = ?"),
                                              {id(idtreno)});
    if (!treno) return errore_archivio(treno.messaggio());
    if (treno->empty()) return;
    const auto& t = treno->front();
    treno_->setText(t.testo(u"n_treno"));
    var_id_treno_->setText(QString::number(idtreno));
    const int linea = combolinea_->findData(db::testo_valore(t[u"idlinea"]));
    combolinea_->setCurrentIndex(linea);
    chiave_linea_ = linea < 0 ? QStringLiteral("-1") : combolinea_->itemData(linea).toString();
    const QString mezzo = t.testo(u"mezzo_di_trazione");
    const int trazione = combo1_->findText(mezzo, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo1_->setCurrentIndex(trazione);
    chiave_mezzo_ = trazione < 0 ? QStringLiteral("-1") : combo1_->itemData(trazione).toString();
    // Row 1 offers what this traction unit takes: the stored composition must be among its entries.
    if (righe_[0].tipo->property("classe").toString() != classe_lista(mezzo)) carica_mezzi_rimorchiati_riga(0, mezzo);

    auto righe = contesto_.archivio.interroga(QStringLiteral("SELECT * FROM mezzi_rimorchiati WHERE id_treno = ? ORDER BY rowid"),
                                              {id(idtreno)});
    if (!righe) return errore_archivio(righe.messaggio());
    for (const auto& m : *righe) {
        const std::int64_t n = m.intero(u"riga_mezzo_rimorchiato");
        if (n < 1 || n > righe_composizione) continue;
        Riga& r = righe_[n - 1];
        if (r.voce_elimina) r.voce_elimina->setEnabled(true);
        r.chiave = db::testo_valore(m[u"id_nome_rotabile"]);
        if (base::val(r.chiave) == chiave_rotabile_utente) {
            r.tipo->setCurrentIndex(-1);
            r.nome->setText(m.testo(u"nome_rotabile"));
        } else {
            scegli_voce(*r.tipo, m.testo(u"nome_rotabile"), r.chiave);
        }
        r.id_riga->setText(db::testo_valore(m[u"id_mezzi"]));
        for (int c = 0; c < 10; ++c) r.caselle[c]->setText(db::testo_valore(m[campi_riga[c]]));
    }
}

void FinestraTreno::disponi_per_classe()
{
    if (unita_multipla(combo1_->currentText())) {
        imposta_campi_composizione();
        etichette_[0]->setText(QStringLiteral("Composizione"));
        righe_[0].tipo->show();
        righe_[0].nome->hide();
        etichette_[0]->show();
    } else {
        abilita_righe_composizione();
        etichette_[0]->setText(QStringLiteral("Rotabili rimorchiati"));
    }
}

void FinestraTreno::scegli_mezzo(int indice)
{
    chiave_mezzo_ = combo1_->itemData(indice).toString();
    dati_treno_modificati_ = true;
    // Row 1 is rebuilt, and its type emptied, only when its list no longer fits the traction unit.
    if (righe_[0].tipo->property("classe").toString() != classe_lista(combo1_->currentText())) ricostruisci_riga_1();
    disponi_per_classe();
}

void FinestraTreno::ricostruisci_riga_1()
{
    carica_mezzi_rimorchiati_riga(0, combo1_->currentText());
    righe_[0].nome->hide();
}

void FinestraTreno::scegli_tipo(int indice)
{
    Riga& r = righe_[indice];
    r.chiave = r.tipo->currentData().toString();
    dati_treno_modificati_ = true;
    auto tipo = contesto_.archivio.interroga(QStringLiteral("SELECT * FROM tipo_mezzi_rimorchiati WHERE id_mezzo_rimorchiato = ?"),
                                             {r.chiave});
    if (!tipo) return errore_archivio(tipo.messaggio());
    if (!tipo->empty())
        for (const auto& campo : campi_catalogo) r.caselle[campo.colonna]->setText(db::testo_valore(tipo->front()[campo.campo]));
    dopo_cambio_tipo(indice);
}

void FinestraTreno::dopo_cambio_tipo(int indice)
{
    if (indice == 0 && unita_multipla(combo1_->currentText()))
        imposta_campi_composizione();
    else
        abilita_righe_composizione();
}

void FinestraTreno::dichiara_rotabile_utente()
{
    for (int i = 0; i < righe_composizione; ++i) {
        Riga& r = righe_[i];
        if (base::val(r.chiave) != -1) continue;
        r.tipo->setCurrentIndex(-1);
        r.tipo->hide();
        r.chiave = QString::number(chiave_rotabile_utente);
        r.nome->show();
        mostra_riga_composizione(i);
        for (int c = 0; c < 10; ++c)
            if (colonne[c].catalogo) r.caselle[c]->setEnabled(true);
        dati_treno_modificati_ = true;
        r.nome->setFocus();
        return;
    }
}

CaselleTreno FinestraTreno::caselle() const
{
    CaselleTreno c;
    c.treno = treno_->text();
    c.id_linea = chiave_linea_;
    c.mezzo = combo1_->currentText();
    c.id_mezzo = chiave_mezzo_;
    for (int i = 0; i < righe_composizione; ++i) {
        const Riga& r = righe_[i];
        CaselleRiga& cr = c.righe[i];
        cr.id_tipo = r.chiave;
        cr.tipo = base::val(r.chiave) == chiave_rotabile_utente ? QString::fromUtf8(testo_rotabile_utente) : r.tipo->currentText();
        cr.nome = r.nome->text();
        QString* testi[] = {&cr.numero, &cr.massa, &cr.massa_frenata, &cr.lunghezza, &cr.velocita,
                            &cr.rango, &cr.freno_escluso, &cr.viaggiatori, &cr.parametro_freno, &cr.dischi_ceppi};
        for (int k = 0; k < 10; ++k) *testi[k] = r.caselle[k]->text();
    }
    return c;
}

void FinestraTreno::scrivi_caselle(const CaselleTreno& c)
{
    for (int i = 0; i < righe_composizione; ++i) {
        Riga& r = righe_[i];
        const CaselleRiga& cr = c.righe[i];
        r.chiave = cr.id_tipo;
        const QString* testi[] = {&cr.numero, &cr.massa, &cr.massa_frenata, &cr.lunghezza, &cr.velocita,
                                  &cr.rango, &cr.freno_escluso, &cr.viaggiatori, &cr.parametro_freno, &cr.dischi_ceppi};
        for (int k = 0; k < 10; ++k)
            if (r.caselle[k]->text() != *testi[k]) r.caselle[k]->setText(*testi[k]);
    }
}

bool FinestraTreno::controlla(CaselleTreno& c)
{
    if (record_vuoto(c)) {
        contesto_.dialoghi.messaggio(QStringLiteral("Non è possibile inserire un record vuoto !"), titolo_tabella,
                                     base::IconaMessaggio::informazione);
        return false;
    }
    const QString errori = controlla_dati_treno(c);
    scrivi_caselle(c);
    if (errori.isEmpty()) return true;
    contesto_.dialoghi.messaggio(QStringLiteral("Inserire correttamente i seguenti dati:") + a_capo + errori, titolo_programma,
                                 base::IconaMessaggio::avviso);
    return false;
}

bool FinestraTreno::file_accettati(std::int64_t idtreno, std::int64_t idlinea, const QString& numero)
{
    const base::Esito file = db::verifica_file_treno(contesto_.archivio, idtreno, idlinea, numero);
    if (!file) contesto_.dialoghi.messaggio(file.messaggio, titolo_tabella, base::IconaMessaggio::avviso);
    return file.riuscito;
}

void FinestraTreno::menu_salva()
{
    const CaselleMostrate prima(*this, {});
    CaselleTreno c = caselle();
    if (!controlla(c)) return;
    // The change is held open until the compile's result: a refusal takes it back inside the database.
    const base::ModificaTrattenuta modifica(contesto_.esportazione);
    const std::int64_t idlinea = static_cast<std::int64_t>(base::val(c.id_linea));
    auto presente = treno_presente(contesto_.archivio, c.treno, idlinea);
    if (!presente) return errore_archivio(presente.messaggio());
    if (*presente) {
        contesto_.dialoghi.messaggio(QStringLiteral("Attenzione treno già presente in Archivio !"), titolo_tabella,
                                     base::IconaMessaggio::critico);
        treno_->clear();
        combolinea_->setCurrentIndex(-1);
        combo1_->setCurrentIndex(-1);
        chiave_linea_ = chiave_mezzo_ = QStringLiteral("-1");
        dati_treno_modificati_ = false;
        treno_->setFocus();
        return;
    }
    if (!file_accettati(0, idlinea, c.treno)) return;
    auto idtreno = salva_nuovo_treno(contesto_.archivio, c);
    if (!idtreno) return errore_archivio(idtreno.messaggio());
    aggiornagriglia();
    // The window shows the train as stored, with the keys of its rows.
    ricarica_treno(*idtreno);
    imposta_stato_corrente(*idtreno);
    griglia_sul_treno(*idtreno);
    if (!contesto_.esportazione.crea_treno_txt()) return dopo_treno_annullato();
    dati_treno_modificati_ = false;
    contesto_.dialoghi.messaggio(QStringLiteral("Il nuovo treno è stato memorizzato"), titolo_programma, base::IconaMessaggio::informazione);
    // The message says the train stored; the boxes now show it as stored, and a value stored other than the box held
    // is heard as the focus comes back.
    if (const QString cambiate = prima.cambiate(); !cambiate.isEmpty()) di_a_fine_comando(cambiate);
}

void FinestraTreno::menu_modifica()
{
    const QString chiave = var_id_treno_->text();
    if (chiave.isEmpty()) return;
    const std::int64_t idtreno = chiave.toLongLong();
    const CaselleMostrate prima(*this, {});
    CaselleTreno c = caselle();
    if (!controlla(c)) return;
    if (!file_accettati(idtreno, static_cast<std::int64_t>(base::val(c.id_linea)), c.treno)) return;
    auto memorizzato = mezzo_memorizzato(contesto_.archivio, idtreno);
    if (!memorizzato) return errore_archivio(memorizzato.messaggio());
    bool elimina_rimorchiati = false;
    if (cambio_classe(*memorizzato, c.mezzo)) {
        auto quanti = conta_mezzi_rimorchiati(contesto_.archivio, idtreno);
        if (!quanti) return errore_archivio(quanti.messaggio());
        if (*quanti > 0) {
            // The stored rows describe the other class: they go only when the author agrees.
            if (!contesto_.dialoghi.domanda_si_no(
                    QStringLiteral("Il nuovo mezzo di trazione è di un'altra classe: i rotabili rimorchiati memorizzati del treno "
                                   "saranno eliminati e sostituiti da quelli inseriti. Continuare?"),
                    titolo_dati))
                return;
            elimina_rimorchiati = true;
        }
    }
    ChiaviRighe chiavi;
    for (int i = 0; i < righe_composizione; ++i) chiavi[i] = righe_[i].id_riga->text();
    // The change is held open until the compile's result: a refusal takes it back inside the database.
    const base::ModificaTrattenuta modifica(contesto_.esportazione);
    if (auto e = modifica_treno(contesto_.archivio, idtreno, c, chiavi, elimina_rimorchiati); !e) return errore_archivio(e.messaggio);
    // The files are named after the train as it is now stored.
    imposta_stato_corrente(idtreno);
    aggiornagriglia();
    ricarica_treno(idtreno);
    griglia_sul_treno(idtreno);
    if (!contesto_.esportazione.crea_treno_txt()) {
        // The checkpoint undid the change: the boxes show the train as it is stored again.
        ricarica_treno(idtreno);
        imposta_stato_corrente(idtreno);
        dati_treno_modificati_ = false;
        return;
    }
    dati_treno_modificati_ = false;
    di_a_fine_comando(prima.con_le_cambiate(QStringLiteral("Salvato nella ") + testo_della_riga(*griglia_, chiave)));
}

void FinestraTreno::dopo_treno_annullato()
{
    // The checkpoint took the new train back out of the database: the window holds the
    // author's boxes again as a train not yet stored, ready to be corrected and saved.
    aggiornagriglia();
    var_id_treno_->clear();
    for (Riga& r : righe_) {
        r.id_riga->clear();
        if (r.voce_elimina) r.voce_elimina->setEnabled(false);
    }
    auto& stato = contesto_.stato;
    stato.nessun_treno();
    dati_treno_modificati_ = true;
}

void FinestraTreno::menu_elimina_riga(int riga)
{
    const QString chiave = var_id_treno_->text();
    if (chiave.isEmpty() || riga < 1 || riga > righe_composizione || righe_[riga - 1].id_riga->text().isEmpty()) return;
    ChiaviRighe chiavi;
    for (int i = 0; i < righe_composizione; ++i) chiavi[i] = righe_[i].id_riga->text();
    if (auto e = elimina_riga_rimorchiata(contesto_.archivio, chiavi, riga); !e) return errore_archivio(e.messaggio);
    ricarica_treno(chiave.toLongLong());
    dati_treno_modificati_ = false;
    // Nothing is exported: the checkpoint takes the change so that an undo keeps it.
    contesto_.ripristino.conferma_modifica();
}

void FinestraTreno::menu_elimina_treno()
{
    const QString chiave = var_id_treno_->text();
    if (chiave.isEmpty()) return;
    const std::int64_t idtreno = chiave.toLongLong();
    auto righe = contesto_.archivio.interroga(QStringLiteral("SELECT Treno.n_treno, Linea.linea_da, Linea.linea_a FROM Treno "
                                                             "LEFT JOIN Linea ON Linea.idlinea = Treno.idlinea WHERE Treno.idtreno = ?"),
                                              {id(idtreno)});
    if (!righe) return errore_archivio(righe.messaggio());
    if (righe->empty()) return;
    const QString numero = righe->front().testo(u"n_treno"), da = righe->front().testo(u"linea_da"),
                  a = righe->front().testo(u"linea_a");
    const QString prima = a.isEmpty() ? numero + QStringLiteral(" - ") + da : numero + QStringLiteral(" - ") + da + QStringLiteral(" - ") + a;
    if (!contesto_.dialoghi.domanda_si_no(QStringLiteral("Sei sicuro di voler eliminare il treno ") + prima + QStringLiteral(" ?"),
                                          titolo_elimina))
        return;
    if (!contesto_.dialoghi.domanda_si_no(
            QStringLiteral("Questa procedura cancellerà definitivamente dall' archivio il treno con tutti gli oggetti associati.") + a_capo +
                QStringLiteral("Sei veramente sicuro di voler eliminare il treno ") + numero + QStringLiteral(" - ") + da +
                QStringLiteral(" - ") + a + QStringLiteral(" ?"),
            titolo_elimina, base::IconaMessaggio::critico))
        return;
    // The row as the grid showed it, told once it is gone.
    const QString eliminato = testo_della_riga(*griglia_, chiave);
    if (auto e = elimina_treno(contesto_.archivio, idtreno); !e) return errore_archivio(e.messaggio);
    auto& stato = contesto_.stato;
    // A deleted train cannot stay the current one.
    if (stato.idtreno == idtreno) stato.nessun_treno();
    if (!stato.nuovo_treno) command1_->hide();
    aggiornagriglia();
    dati_treno_modificati_ = false;
    contesto_.ripristino.conferma_modifica();
    QString mostrato;
    if (modello_->rowCount() > 0) {
        riempimento_ = true;
        griglia_->setCurrentIndex(modello_->index(0, 0));
        riempimento_ = false;
        seleziona_riga(0);
        // The train that came into the boxes is the one the next Modifica or Elimina acts on: it is told too.
        if (!var_id_treno_->text().isEmpty()) mostrato = testo_della_riga(*griglia_, var_id_treno_->text());
    } else {
        pulisci_campi_treno();
        nascondi_campi_treno();
        command1_->hide();
    }
    if (eliminato.isEmpty()) return;
    di_a_fine_comando(QStringLiteral("Eliminato dalla ") + eliminato +
                      (mostrato.isEmpty() ? QString() : QStringLiteral(". Ora mostrata la ") + mostrato));
}

bool FinestraTreno::da_salvare() const
{
    return !var_id_treno_->text().isEmpty() && dati_treno_modificati_;
}

FinestraDati::DomandaSalvataggio FinestraTreno::domanda_salvataggio() const
{
    return {QStringLiteral("Salvare le modifiche apportate ai dati del treno?"), titolo_dati};
}

void FinestraTreno::errore_archivio(const QString& messaggio)
{
    contesto_.dialoghi.messaggio(messaggio, titolo_programma, base::IconaMessaggio::critico);
}

void FinestraTreno::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Placed once it stands in the space it opens in (the main window's area).
    if (!mostrata_) {
        mostrata_ = true;
        centra_form(*this);
    }
}

}  // namespace editors
