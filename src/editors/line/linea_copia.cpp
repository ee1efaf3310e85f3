// The line copy window: the choice of the source line, the new names, and the copy with its count.
#include "editors/line/linea_copia.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "db/catalogo_scenari.h"
#include "editors/frame/catena_tab.h"
#include "editors/frame/contesto.h"
#include "editors/frame/generale.h"
#include "editors/frame/navigazione.h"
#include "editors/frame/posti_controlli.h"
#include "editors/line/linea_archivio.h"
#include "editors/line/linea_comuni.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace editors {
namespace {

constexpr int larghezza_finestra = 5500 / twips_per_pixel;
constexpr int altezza_finestra = 3975 / twips_per_pixel;
const QString titolo_copia = QStringLiteral("Copia Linea");

}  // namespace

FinestraCopiaLinea::FinestraCopiaLinea(Contesto& contesto, QWidget* genitore) : QWidget(genitore), contesto_(contesto)
{
    setObjectName(QStringLiteral("Form_copia_linea"));
    setWindowTitle(titolo_copia);
    auto* principale = new QVBoxLayout(this);
    // The places count from the client area's corner.
    principale->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QMenuBar(this);
    principale->setMenuBar(barra);
    barra_uscita_e_aiuto(*barra, contesto_.azioni, QStringLiteral("menu_uscita_scelta_treno"), [this] { menu_uscita_Click(); });

    // The controls at the design's places, as the train copy's stand.
    auto* pannello = new QWidget(this);
    pannello->setMinimumSize(5300 / twips_per_pixel, 3100 / twips_per_pixel);
    principale->addWidget(pannello, 1);
    combolinea_ = new QComboBox(pannello);
    combolinea_->setObjectName(QStringLiteral("Combolinea"));
    prepara_elenco_di_scelta(*combolinea_);
    combocodicelinea_ = new QComboBox(pannello);
    combocodicelinea_->setObjectName(QStringLiteral("Combocodicelinea"));
    combocodicelinea_->setAccessibleName(QStringLiteral("Combocodicelinea"));
    combocodicelinea_->setEditable(true);
    combocodicelinea_->hide();
    var_da_ = casella_linea(pannello, "var_da");
    var_a_ = casella_linea(pannello, "var_a");
    new_idlinea_ = casella_linea(pannello, "new_idlinea");
    new_idlinea_->setAccessibleName(QStringLiteral("new_idlinea"));
    new_idlinea_->hide();
    var_lunghezza_ = casella_linea(pannello, "var_lunghezza");
    var_lunghezza_->setAccessibleName(QStringLiteral("var_lunghezza"));
    var_lunghezza_->hide();
    ok_ = new QPushButton(QStringLiteral("Crea copia linea"), pannello);
    ok_->setObjectName(QStringLiteral("Cmd_ok"));
    const std::pair<QWidget*, QRect> posti[] = {
        {etichetta_linea_di(pannello, "Lab_treno", "Linea da copiare", combolinea_), {405, 360, 2775, 255}},
        {combolinea_, {405, 675, 4620, 315}},
        {combocodicelinea_, {2445, 150, 1215, 315}},
        {etichetta_linea_di(pannello, "Lab_da", "Da", var_da_), {405, 1080, 1575, 255}},
        {var_da_, {405, 1320, 4620, 315}},
        {etichetta_linea_di(pannello, "Lab_a", "A (opzionale)", var_a_), {405, 1680, 1575, 255}},
        {var_a_, {405, 1920, 4605, 315}},
        {ok_, {2100, 2520, 1335, 375}},
        {new_idlinea_, {120, 2760, 1095, 285}},
        {var_lunghezza_, {1320, 2760, 1095, 285}},
    };
    for (const auto& [w, twips] : posti) metti_al_posto(*w, twips);
    // The design's keyboard order: from the list to the button, then to the two names.
    tab_in_lettura(*this);
    tab_nell_ordine_dato(*this, {combolinea_, ok_, var_da_, var_a_});

    combolinea_->installEventFilter(this);
    combolinea_->lineEdit()->installEventFilter(this);
    connect(combolinea_, &QComboBox::currentTextChanged, this, [this] { validata_ = false; });
    connect(ok_, &QPushButton::clicked, this, [this] { Cmd_ok_Click(); });

    resize(larghezza_finestra, altezza_finestra);
    centra_alla_prima_apparizione(*this);
    carica_linee_da_copiare();
    combolinea_->setCurrentIndex(-1);
    combolinea_->clearEditText();
    combocodicelinea_->setEditText(QStringLiteral("-1"));
    validata_ = false;
    combolinea_->setFocus();
}

void FinestraCopiaLinea::carica_linee_da_copiare()
{
    auto righe = contesto_.archivio.interroga(QStringLiteral("SELECT * FROM Linea"));
    if (!righe) {
        contesto_.dialoghi.messaggio(righe.messaggio(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    if (righe->empty()) {
        contesto_.dialoghi.messaggio(QStringLiteral("Nell' archivio non ci sono linee!"), QStringLiteral("Editor"),
                                     base::IconaMessaggio::critico);
        return;
    }
    for (const auto& r : *righe) {
        combolinea_->addItem(etichetta_linea(r.testo(u"linea_da"), r.testo(u"linea_a")));
        combocodicelinea_->addItem(QString::number(r.intero(u"idlinea")));
    }
}

void FinestraCopiaLinea::valida()
{
    const int indice = scegli_voce_del_testo(*combolinea_);
    validata_ = true;
    combocodicelinea_->setEditText(indice >= 0 ? combocodicelinea_->itemText(indice) : QStringLiteral("-1"));
    auto righe = contesto_.archivio.interroga(QStringLiteral("SELECT * FROM Linea"));
    if (righe) {
        const bool vuoto = combolinea_->currentText().isEmpty();
        for (const auto& r : *righe) {
            if (!vuoto && r.intero(u"idlinea") != static_cast<std::int64_t>(base::val(combocodicelinea_->currentText()))) continue;
            // The choice is the window's own: its length waits here for the copy. The working state keeps the line
            // current before, so that no window names one line's files beside another line's rows and length.
            var_lunghezza_->setText(QString::number(r.intero(u"lunghezza")));
            return;
        }
    }
    contesto_.dialoghi.messaggio(QStringLiteral("Inserire o selezionare un linea valido"), QStringLiteral("Editor"),
                                 base::IconaMessaggio::avviso);
}

void FinestraCopiaLinea::svuota()
{
    var_da_->clear();
    var_a_->clear();
    var_lunghezza_->clear();
    new_idlinea_->clear();
    combolinea_->setCurrentIndex(-1);
    combolinea_->clearEditText();
    combocodicelinea_->setEditText(QStringLiteral("-1"));
    validata_ = true;
}

void FinestraCopiaLinea::Cmd_ok_Click()
{
    if (!validata_) valida();
    const auto sorgente = static_cast<std::int64_t>(base::val(combocodicelinea_->currentText()));
    if (sorgente == -1) {
        contesto_.dialoghi.messaggio(QStringLiteral("Scegliere una linea !"), QStringLiteral("Scelta linea"),
                                     base::IconaMessaggio::avviso);
        return;
    }
    const QString da = var_da_->text(), a = var_a_->text();
    // The new ends name the new line's files.
    if (auto nomi = controlla_nomi_linea(da, a); !nomi) {
        contesto_.dialoghi.messaggio(nomi.messaggio, titolo_copia, base::IconaMessaggio::avviso);
        return;
    }
    auto presente = linea_presente(contesto_.archivio, da, a);
    if (!presente) {
        contesto_.dialoghi.messaggio(presente.messaggio(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    if (*presente) {
        contesto_.dialoghi.messaggio(QStringLiteral("Attenzione linea già presente in Archivio !"), titolo_copia,
                                     base::IconaMessaggio::critico);
        svuota();
        return;
    }
    if (auto file = db::verifica_file_linea(contesto_.archivio, 0, da, a); !file) {
        contesto_.dialoghi.messaggio(file.messaggio, titolo_copia, base::IconaMessaggio::avviso);
        return;
    }
    // Read-only, the refusal is the one every change gets, which says already that nothing was done.
    if (contesto_.archivio.sola_lettura()) {
        contesto_.dialoghi.messaggio(contesto_.archivio.messaggio_rifiuto(), titolo_copia, base::IconaMessaggio::critico);
        return;
    }
    auto copia = copia_linea(contesto_.archivio, sorgente, da, a, static_cast<int>(base::val(var_lunghezza_->text())));
    if (!copia) {
        contesto_.dialoghi.messaggio(QStringLiteral("La copia della linea non è stata fatta: ") + copia.messaggio(), titolo_copia,
                                     base::IconaMessaggio::critico);
        return;
    }
    new_idlinea_->setText(QString::number(copia->idlinea));
    // No export follows: the checkpoint takes the copy, so that a later undo keeps it.
    contesto_.ripristino.conferma_modifica();
    contesto_.dialoghi.messaggio(QStringLiteral("E' stata creata la linea ") + etichetta_linea(da, a) +
                                     QStringLiteral(" copia della linea ") + combolinea_->currentText() + QStringLiteral(".\n\r") +
                                     QStringLiteral("Sono stati copiati N.") + QString::number(copia->oggetti_copiati) +
                                     QStringLiteral(" oggetti."),
                                 titolo_copia, base::IconaMessaggio::informazione);
}

void FinestraCopiaLinea::menu_uscita_Click()
{
    contesto_.stato.nessun_treno();
    contesto_.stato.cosa_apro = 0;
    contesto_.navigazione->chiudi(*this);
}

bool FinestraCopiaLinea::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The focus leaving the list for another control of this window checks the choice.
    if (fuoco_lascia_elenco(*this, *combolinea_, oggetto, evento) && !validata_) valida();
    return QWidget::eventFilter(oggetto, evento);
}

}  // namespace editors
