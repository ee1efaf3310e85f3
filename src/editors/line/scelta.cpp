// The choosers: list of trains or lines, the check of the choice, and the working state written on OK.
#include "editors/line/scelta.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "editors/frame/catena_tab.h"
#include "editors/frame/contesto.h"
#include "editors/frame/generale.h"
#include "editors/frame/navigazione.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace editors {
namespace {

struct TestiScelta {
    const char* finestra;
    const char* titolo;
    const char* nome_etichetta;
    const char* etichetta;
    const char* nome_elenco;
    const char* nome_codici;
    const char* nome_uscita;
    const char* campo_id;
    const char* sql;
    const char* archivio_vuoto;
    const char* non_valido;
    const char* scegliere;
    const char* titolo_scegliere;
};

constexpr std::array<TestiScelta, 2> testi{{
    {"Form_scelta_treno", "Ricerca treno", "Lab_treno", "Treno", "Combotreno", "Combocodicetreno", "menu_uscita_scelta_treno",
     "idtreno",
     "SELECT Treno.idtreno AS idtreno, Treno.n_treno AS n_treno, Treno.idlinea AS idlinea, Linea.linea_da AS linea_da, Linea.linea_a AS linea_a, "
     "Linea.lunghezza AS lunghezza FROM Treno INNER JOIN Linea ON Treno.idlinea = Linea.idlinea ORDER BY Linea.linea_da",
     "Nell' archivio non ci sono treni!", "Inserire o selezionare un treno valido", "Scegliere un treno !", "Scelta treno"},
    {"Form_scelta_linea", "Ricerca linea", "Lab_linea", "Linea", "Combolinea", "Combocodicelinea", "menu_uscita_scelta_linea",
     "idlinea", "SELECT idlinea, linea_da, linea_a, lunghezza FROM Linea ORDER BY linea_da",
     "Nell' archivio non ci sono linee!", "Inserire o selezionare un linea valida", "Scegliere una linea !", "Scelta linea"},
}};

const TestiScelta& testi_di(Scelta s) { return testi[static_cast<std::size_t>(s)]; }

constexpr int larghezza_finestra_scelta = 467;  // 7000 by 3915 twips
constexpr int altezza_finestra_scelta = 261;

}  // namespace

FinestraScelta::FinestraScelta(Contesto& contesto, Scelta scelta, QWidget* genitore)
    : QWidget(genitore), contesto_(contesto), scelta_(scelta)
{
    const auto& t = testi_di(scelta_);
    setObjectName(QLatin1String(t.finestra));
    setWindowTitle(QString::fromUtf8(t.titolo));

    auto* principale = new QVBoxLayout(this);
    auto* barra = new QMenuBar(this);
    principale->setMenuBar(barra);
    barra_uscita_e_aiuto(*barra, contesto_.azioni, QLatin1String(t.nome_uscita), [this] { menu_uscita_Click(); });

    auto* griglia = new QGridLayout;
    principale->addLayout(griglia);
    elenco_ = new QComboBox(this);
    elenco_->setObjectName(QLatin1String(t.nome_elenco));
    prepara_elenco_di_scelta(*elenco_);
    auto* etichetta = new QLabel(QString::fromUtf8(t.etichetta), this);
    etichetta->setObjectName(QLatin1String(t.nome_etichetta));
    etichetta->setBuddy(elenco_);
    codici_ = new QComboBox(this);
    codici_->setObjectName(QLatin1String(t.nome_codici));
    codici_->setAccessibleName(QLatin1String(t.nome_codici));
    codici_->setEditable(true);
    codici_->hide();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Cmd_ok"));
    griglia->addWidget(etichetta, 0, 0);
    griglia->addWidget(elenco_, 1, 0, 1, 3);
    griglia->addWidget(ok_, 2, 1);
    principale->addStretch(1);

    elenco_->installEventFilter(this);
    elenco_->lineEdit()->installEventFilter(this);
    connect(elenco_, &QComboBox::currentTextChanged, this, [this] { validata_ = false; });
    connect(ok_, &QPushButton::clicked, this, [this] { Cmd_ok_Click(); });

    resize(larghezza_finestra_scelta, altezza_finestra_scelta);
    centra_alla_prima_apparizione(*this);
    carica_elenco();
    elenco_->setCurrentIndex(-1);
    elenco_->clearEditText();
    codici_->setEditText(QStringLiteral("-1"));
    validata_ = false;
    tab_in_lettura(*this);
    elenco_->setFocus();
}

QString FinestraScelta::etichetta(const db::Riga& riga) const
{
    QString testo = riga.testo(u"linea_da");
    const QString a = riga.testo(u"linea_a");
    if (!a.isEmpty()) testo += QLatin1Char('_') + a;
    if (scelta_ == Scelta::treno) testo += QLatin1Char('_') + riga.testo(u"n_treno");
    return testo;
}

void FinestraScelta::carica_elenco()
{
    const auto& t = testi_di(scelta_);
    auto righe = contesto_.archivio.interroga(QLatin1String(t.sql));
    if (!righe) {
        contesto_.dialoghi.messaggio(righe.messaggio(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    if (righe->empty()) {
        contesto_.dialoghi.messaggio(QString::fromUtf8(t.archivio_vuoto), QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return;
    }
    for (const auto& r : *righe) {
        elenco_->addItem(etichetta(r));
        codici_->addItem(QString::number(r.intero(QString::fromLatin1(t.campo_id))));
    }
}

void FinestraScelta::valida()
{
    const auto& t = testi_di(scelta_);
    const int indice = scegli_voce_del_testo(*elenco_);
    validata_ = true;
    scelta_valida_.reset();
    codici_->setEditText(indice >= 0 ? codici_->itemText(indice) : QStringLiteral("-1"));
    if (elenco_->currentText().isEmpty() && elenco_->count() > 0) return;
    auto righe = contesto_.archivio.interroga(QLatin1String(t.sql));
    if (righe) {
        for (const auto& r : *righe) {
            if (QString::number(r.intero(QString::fromLatin1(t.campo_id))) == codici_->currentText()) {
                scelta_valida_ = r;
                ultima_valida_ = r;
                return;
            }
        }
    }
    contesto_.dialoghi.messaggio(QString::fromUtf8(t.non_valido), QStringLiteral("Editor"), base::IconaMessaggio::avviso);
}

void FinestraScelta::scrivi_stato(const db::Riga& r)
{
    // All together: the names of one train or line never pair with the ids of another. A train comes with its line;
    // a line of its own leaves current no train of another line.
    auto& s = contesto_.stato;
    const int lunghezza = static_cast<int>(r.intero(u"lunghezza"));
    if (scelta_ == Scelta::treno)
        s.treno_corrente(r.intero(u"idtreno"), r.testo(u"n_treno"), r.intero(u"idlinea"), r.testo(u"linea_da"), r.testo(u"linea_a"), lunghezza);
    else
        s.linea_corrente(r.intero(u"idlinea"), r.testo(u"linea_da"), r.testo(u"linea_a"), lunghezza);
}

void FinestraScelta::Cmd_ok_Click()
{
    const auto& t = testi_di(scelta_);
    if (!validata_) valida();
    if (base::val(codici_->currentText()) == -1 || !scelta_valida_) {
        contesto_.dialoghi.messaggio(QString::fromUtf8(t.scegliere), QString::fromUtf8(t.titolo_scegliere),
                                     base::IconaMessaggio::avviso);
        return;
    }
    scrivi_stato(*scelta_valida_);
    contesto_.navigazione->apri_editor_oggetto();
    contesto_.navigazione->chiudi(*this);
}

void FinestraScelta::menu_uscita_Click()
{
    // A line that passed its check is the current line: leaving opens its editor, as OK does.
    // A train becomes current only by OK.
    if (scelta_ == Scelta::linea && ultima_valida_) scrivi_stato(*ultima_valida_);
    const auto& s = contesto_.stato;
    const bool nessuno = scelta_ == Scelta::treno ? s.idtreno == 0 : s.idlinea == 0;
    if (nessuno)
        contesto_.stato.cosa_apro = 0;
    else
        contesto_.navigazione->apri_editor_oggetto();
    contesto_.navigazione->chiudi(*this);
}

bool FinestraScelta::eventFilter(QObject* oggetto, QEvent* evento)
{
    // The focus leaving the list for another control of this window checks the choice.
    if (fuoco_lascia_elenco(*this, *elenco_, oggetto, evento) && !validata_) valida();
    // Enter in the list is OK and Escape leaves, unless the list's popup is open and takes the key itself.
    if (evento->type() == QEvent::KeyPress && (oggetto == elenco_ || oggetto == elenco_->lineEdit()) && !elenco_->view()->isVisible()) {
        const int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter || tasto == Qt::Key_Escape) {
            keyPressEvent(static_cast<QKeyEvent*>(evento));
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void FinestraScelta::keyPressEvent(QKeyEvent* evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Cmd_ok_Click(); break;
    case Qt::Key_Escape: menu_uscita_Click(); break;
    default: QWidget::keyPressEvent(evento);
    }
}

}  // namespace editors
