// The import window (Form_importa).
#include "editors/settings_import/import/finestra_importa.h"

#include "editors/frame/catena_tab.h"
#include "editors/frame/contesto.h"
#include "editors/frame/generale.h"
#include "editors/frame/navigazione.h"
#include "editors/settings_import/import/importazione_v2.h"
#include "editors/settings_import/import/scelta_v2.h"
#include "editors/settings_import/scelta_file.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace editors::importazione {
namespace {

constexpr int twip = 15;

QRect luogo(int sinistra, int alto, int larghezza, int altezza)
{
    return {sinistra / twip, alto / twip, larghezza / twip, altezza / twip};
}

// The hourglass over the program while the import runs, however it ends.
class Clessidra {
public:
    Clessidra() : attiva_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (attiva_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Clessidra()
    {
        if (attiva_) QGuiApplication::restoreOverrideCursor();
    }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;

private:
    bool attiva_;
};

}  // namespace

FinestraImporta::FinestraImporta(Contesto& contesto, QWidget* genitore) : QWidget(genitore), contesto_(contesto)
{
    setObjectName(QStringLiteral("Form_importa"));
    setWindowTitle(QStringLiteral("Importazione scenari versione 20x"));
    auto* principale = new QVBoxLayout(this);
    principale->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QMenuBar(this);
    principale->setMenuBar(barra);
    menuapri_treno_ = barra->addAction(QStringLiteral("Trova Treno"));
    menuapri_treno_->setObjectName(QStringLiteral("menuapri_treno"));
    connect(menuapri_treno_, &QAction::triggered, this, [this] { menuapri_treno_Click(); });
    barra_uscita_e_aiuto(*barra, contesto_.azioni, QStringLiteral("menuuscita"), [this] { menuuscita_Click(); });

    auto* pannello = new QWidget(this);
    principale->addWidget(pannello, 1);
    // The names of the line's ends and the train's can be long: each label wraps them in the room down to the
    // control under it, two lines for the line's, three for the train's.
    label1_ = new QLabel(pannello);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(luogo(480, 360, 5600, 840 - 360));
    label2_ = new QLabel(pannello);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(luogo(480, 840, 5600, 1560 - 840));
    for (QLabel* l : {label1_, label2_}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    command1_ = new QPushButton(QStringLiteral("Importa"), pannello);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setAccessibleName(QStringLiteral("Importa"));
    command1_->setGeometry(luogo(2160, 1560, 2040, 495));
    command2_ = new QPushButton(QStringLiteral("Trova Treno"), pannello);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setAccessibleName(QStringLiteral("Trova Treno"));
    // The two buttons share one place: only one of them is shown at a time.
    command2_->setGeometry(command1_->geometry());
    // The two paths are kept in boxes the author never sees; their change shows the button of the state.
    varsorgente_ = new QLineEdit(pannello);
    varsorgente_->setObjectName(QStringLiteral("varsorgente"));
    varsorgente_->setAccessibleName(QStringLiteral("File di linea"));
    varsorgente_treno_ = new QLineEdit(pannello);
    varsorgente_treno_->setObjectName(QStringLiteral("varsorgente_treno"));
    varsorgente_treno_->setAccessibleName(QStringLiteral("File del treno"));
    for (QLineEdit* casella : {varsorgente_, varsorgente_treno_}) {
        casella->setVisible(false);
        connect(casella, &QLineEdit::textChanged, this, [this] { aggiorna_pulsanti(); });
    }
    connect(command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(command2_, &QPushButton::clicked, this, [this] { menuapri_treno_Click(); });
    tab_in_lettura(*this);

    // Load: waiting for files.
    resize(6560 / twip, 4500 / twip);
    centra_alla_prima_apparizione(*this);
    aggiorna_pulsanti();
}

FinestraImporta::~FinestraImporta() = default;

void FinestraImporta::aggiorna_pulsanti()
{
    const bool pronta = !varsorgente_->text().isEmpty() && !varsorgente_treno_->text().isEmpty();
    // The button that hides gives its focus to the one in its place, also while the window waits for the activation
    // a dialog over it gives back as it closes.
    cambia_al_posto_del_fuoco(
        *this,
        [&] {
            command1_->setVisible(pronta);
            command2_->setVisible(!pronta);
        },
        {command1_, command2_});
    label1_->setVisible(pronta);
    label2_->setVisible(pronta);
}

void FinestraImporta::menuapri_treno_Click()
{
    // The dialog opens in the program folder, where the author keeps the scenarios to import.
    const QString cartella = QString::fromStdString(contesto_.cartella_programma.string());
    varsorgente_treno_->setText(QDir::toNativeSeparators(scegli_file_testo(contesto_, this, cartella)));
    scelta_ = scegli_file_treno(contesto_.archivio, contesto_.dialoghi, varsorgente_treno_->text());
    if (!scelta_) {
        varsorgente_->clear();
        varsorgente_treno_->clear();
        return;
    }
    label1_->setText(QStringLiteral("Linea: ") + scelta_->linea_da_file +
                     (scelta_->linea_a_file.isEmpty() ? QString() : QStringLiteral(" - ") + scelta_->linea_a_file));
    label2_->setText(QStringLiteral("Treno: ") + scelta_->numero_treno_file);
    menuapri_treno_->setEnabled(false);
    varsorgente_->setText(scelta_->percorso_file_linea);
}

void FinestraImporta::Command1_Click()
{
    if (scelta_) {
        const Clessidra clessidra;
        esegui_importazione(contesto_.archivio, contesto_.stato, contesto_.esportazione, contesto_.dialoghi, *scelta_);
    }
    fine_importazione();
    contesto_.stato.nessun_treno();
    // "Importa" had the focus and is hidden now: the author goes on at the button that takes its place, and a screen
    // reader is told so, rather than nothing having the focus until a Tab.
    if (command2_->isVisible() && (!focusWidget() || !focusWidget()->isVisible())) command2_->setFocus(Qt::OtherFocusReason);
}

// Every import ends waiting for files; the next one starts from nothing of this one.
void FinestraImporta::fine_importazione()
{
    scelta_.reset();
    menuapri_treno_->setEnabled(true);
    varsorgente_->clear();
    varsorgente_treno_->clear();
    label1_->clear();
    label2_->clear();
}

void FinestraImporta::menuuscita_Click()
{
    if (contesto_.navigazione)
        contesto_.navigazione->chiudi(*this);
    else
        close();
}

}  // namespace editors::importazione
