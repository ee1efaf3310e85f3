// The train copy window: the source train's list, the new number and the copy with its count of copied rows.
#include "editors/train/copia_treno.h"

#include "base/nomi_file.h"
#include "db/archivio.h"
#include "db/catalogo_scenari.h"
#include "editors/frame/catena_tab.h"
#include "editors/frame/contesto.h"
#include "editors/frame/generale.h"
#include "editors/frame/navigazione.h"
#include "editors/frame/posti_controlli.h"
#include "editors/train/treno_archivio.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace editors {
namespace {

const QString titolo_copia = QStringLiteral("Copia Treno");
const QString titolo_programma_copia = QStringLiteral("Editor");

const QString query_treni = QStringLiteral(
    "SELECT Treno.idtreno, Treno.n_treno, Linea.linea_da, Linea.linea_a, Linea.lunghezza "
    "FROM Treno INNER JOIN Linea ON Treno.idlinea = Linea.idlinea ORDER BY Linea.linea_da");
const QString query_treno_sorgente = QStringLiteral(
    "SELECT Treno.n_treno, Treno.idlinea, Linea.linea_da, Linea.linea_a, Linea.lunghezza "
    "FROM Treno INNER JOIN Linea ON Treno.idlinea = Linea.idlinea WHERE Treno.idtreno = ?");

}  // namespace

FinestraCopiaTreno::FinestraCopiaTreno(Contesto& contesto, QWidget* genitore) : QWidget(genitore), contesto_(contesto)
{
    setObjectName(QStringLiteral("Form_copia_treno"));
    setWindowTitle(QStringLiteral("Copia treno"));
    auto* principale = new QVBoxLayout(this);
    principale->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QMenuBar(this);
    principale->setMenuBar(barra);
    barra_uscita_e_aiuto(*barra, contesto_.azioni, QStringLiteral("menu_uscita_scelta_treno"), [this] { menu_uscita_scelta_treno(); });

    auto* pannello = new QWidget(this);
    pannello->setMinimumSize(5300 / twips_per_pixel, 3300 / twips_per_pixel);
    principale->addWidget(pannello, 1);
    auto* lab_treno = new QLabel(QStringLiteral("Treno da copiare"), pannello);
    lab_treno->setObjectName(QStringLiteral("Lab_treno"));
    metti_al_posto(*lab_treno, {450, 375, 2790, 315});
    combotreno_ = new QComboBox(pannello);
    combotreno_->setObjectName(QStringLiteral("Combotreno"));
    prepara_elenco_di_scelta(*combotreno_);
    metti_al_posto(*combotreno_, {450, 600, 4515, 315});
    lab_treno->setBuddy(combotreno_);
    auto* lab_n_treno = new QLabel(QStringLiteral("Numero nuovo treno"), pannello);
    lab_n_treno->setObjectName(QStringLiteral("Lab_n_treno"));
    metti_al_posto(*lab_n_treno, {450, 975, 1740, 315});
    n_treno_ = new QLineEdit(pannello);
    n_treno_->setObjectName(QStringLiteral("n_treno"));
    metti_al_posto(*n_treno_, {450, 1200, 1815, 315});
    lab_n_treno->setBuddy(n_treno_);
    cmd_ok_ = new QPushButton(QStringLiteral("Crea copia treno"), pannello);
    cmd_ok_->setObjectName(QStringLiteral("Cmd_ok"));
    metti_al_posto(*cmd_ok_, {2850, 1125, 1365, 390});
    auto* label1 = new QLabel(QStringLiteral("Inserire solo il numero o il nome del nuovo treno, ad esempio se il treno da copiare è quello "
                                             "dello scenario Firenze_Bologna_286 e si desidera ottenere la copia  Firenze_Bologna_384, "
                                             "inserire 384 nella casella 'Numero nuovo treno'."),
                              pannello);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    metti_al_posto(*label1, {450, 1650, 4665, 1140});
    // The design's keyboard order: from the list to the button, then to the new number beside it.
    tab_in_lettura(*this);
    tab_nell_ordine_dato(*this, {combotreno_, cmd_ok_, n_treno_});

    connect(combotreno_, &QComboBox::activated, this, [this] { valida(); });
    connect(combotreno_, &QComboBox::currentTextChanged, this, [this] { validata_ = false; });
    combotreno_->installEventFilter(this);
    combotreno_->lineEdit()->installEventFilter(this);
    connect(cmd_ok_, &QPushButton::clicked, this, [this] { Cmd_ok_Click(); });

    // Load.
    resize(5500 / twips_per_pixel, 4000 / twips_per_pixel);
    carica_treni_da_copiare();
    combotreno_->setCurrentIndex(-1);
    combotreno_->clearEditText();
    validata_ = false;
    combotreno_->setFocus();
}

QString FinestraCopiaTreno::chiave_treno() const
{
    // A typed text that is not the selected entry chooses no train.
    const int indice = combotreno_->currentIndex();
    const bool scelto = indice >= 0 && combotreno_->itemText(indice) == combotreno_->currentText();
    return scelto ? combotreno_->itemData(indice).toString() : QStringLiteral("-1");
}

void FinestraCopiaTreno::carica_treni_da_copiare()
{
    auto righe = contesto_.archivio.interroga(query_treni);
    if (!righe) {
        contesto_.dialoghi.messaggio(righe.messaggio(), titolo_programma_copia, base::IconaMessaggio::critico);
        return;
    }
    if (righe->empty()) {
        contesto_.dialoghi.messaggio(QStringLiteral("Nell' archivio non ci sono treni!"), titolo_programma_copia, base::IconaMessaggio::critico);
        return;
    }
    for (const auto& r : *righe)
        combotreno_->addItem(r.testo(u"linea_da") + QLatin1Char('_') + r.testo(u"linea_a") + QLatin1Char('_') + r.testo(u"n_treno"),
                             db::testo_valore(r[u"idtreno"]));
}

void FinestraCopiaTreno::valida()
{
    scegli_voce_del_testo(*combotreno_);
    validata_ = true;
    const QString chiave = chiave_treno();
    // An empty list text takes the first train of all, without a message.
    const bool vuota = combotreno_->currentText().isEmpty();
    // The choice alone leaves the working state as it is: a train becomes current only with its id, at the copy, so
    // that no window pairs one train's number and line with another train's id, or with none.
    auto righe = contesto_.archivio.interroga(query_treni);
    if (righe)
        for (const auto& r : *righe)
            if (vuota || db::testo_valore(r[u"idtreno"]) == chiave) return;
    contesto_.dialoghi.messaggio(QStringLiteral("Inserire o selezionare un treno valido"), titolo_programma_copia, base::IconaMessaggio::avviso);
}

void FinestraCopiaTreno::svuota()
{
    n_treno_->clear();
    combotreno_->setCurrentIndex(-1);
    combotreno_->clearEditText();
    contesto_.stato.nessun_treno();
    n_treno_->setFocus();
}

void FinestraCopiaTreno::Cmd_ok_Click()
{
    if (!validata_) valida();
    const QString chiave = chiave_treno();
    if (chiave == QLatin1String("-1")) {
        contesto_.dialoghi.messaggio(QStringLiteral("Scegliere un treno !"), QStringLiteral("Scelta treno"), base::IconaMessaggio::avviso);
        return;
    }
    const std::int64_t sorgente = chiave.toLongLong();
    auto letto = contesto_.archivio.interroga(query_treno_sorgente, {QVariant(static_cast<qint64>(sorgente))});
    if (!letto || letto->empty()) {
        contesto_.dialoghi.messaggio(letto ? QStringLiteral("Il treno da copiare non è più presente in archivio.") : letto.messaggio(),
                                     titolo_copia, base::IconaMessaggio::critico);
        return;
    }
    // The source train becomes the current one whole: its id, its number and its line together.
    const db::Riga& r = letto->front();
    const std::int64_t idlinea = r.intero(u"idlinea");
    contesto_.stato.treno_corrente(sorgente, r.testo(u"n_treno"), idlinea, r.testo(u"linea_da"), r.testo(u"linea_a"),
                                   static_cast<int>(r.intero(u"lunghezza")));
    const QString numero = n_treno_->text();
    // The number becomes part of the new scenario's name, as the train window's does.
    if (auto nome = base::verifica_nome_scenario(numero, u"Numero nuovo treno"); !nome) {
        contesto_.dialoghi.messaggio(QStringLiteral("Inserire correttamente i seguenti dati:\r\n- ") + nome.messaggio + QStringLiteral("\r\n"),
                                     titolo_copia, base::IconaMessaggio::avviso);
        return;
    }
    auto presente = treno_presente(contesto_.archivio, numero, idlinea);
    if (!presente) {
        contesto_.dialoghi.messaggio(presente.messaggio(), titolo_copia, base::IconaMessaggio::critico);
        return;
    }
    if (*presente) {
        contesto_.dialoghi.messaggio(QStringLiteral("Attenzione treno già presente in Archivio !"), titolo_copia, base::IconaMessaggio::critico);
        svuota();
        return;
    }
    if (auto file = db::verifica_file_treno(contesto_.archivio, 0, idlinea, numero); !file) {
        contesto_.dialoghi.messaggio(file.messaggio, titolo_copia, base::IconaMessaggio::avviso);
        return;
    }
    auto copia = copia_treno(contesto_.archivio, sorgente, numero);
    if (!copia) {
        contesto_.dialoghi.messaggio(copia.messaggio(), titolo_copia, base::IconaMessaggio::critico);
        return;
    }
    // Nothing is exported: the checkpoint takes the new rows so that an undo keeps them.
    contesto_.ripristino.conferma_modifica();
    contesto_.dialoghi.messaggio(QStringLiteral("E' stato creato il treno ") + numero + QStringLiteral(" copia del treno ") +
                                     combotreno_->currentText() + QStringLiteral(".\n\rSono stati copiati N.") +
                                     QString::number(copia->oggetti_copiati) + QStringLiteral(" oggetti."),
                                 titolo_copia, base::IconaMessaggio::informazione);
}

void FinestraCopiaTreno::menu_uscita_scelta_treno()
{
    contesto_.stato.nessun_treno();
    contesto_.stato.cosa_apro = 0;
    if (contesto_.navigazione)
        contesto_.navigazione->chiudi(*this);
    else
        close();
}

bool FinestraCopiaTreno::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The focus leaving the list for another control of this window checks the choice.
    if (fuoco_lascia_elenco(*this, *combotreno_, oggetto, evento) && !validata_) valida();
    return QWidget::eventFilter(oggetto, evento);
}

void FinestraCopiaTreno::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Placed once it stands in the space it opens in (the main window's area).
    if (!mostrata_) {
        mostrata_ = true;
        centra_form(*this);
    }
}

}  // namespace editors
