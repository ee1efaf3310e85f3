// The manual viewer: the RTF manual in a read-only text view, in a window of its own.
#include "app/finestra_manuale.h"

#include "app/lettore_rtf.h"
#include "base/lettura_file.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace app {

namespace {

// A screen reader meets the manual as a window of its own, named by its caption (a plain
// widget would be announced as a filler).
QAccessibleInterface* accessibile_manuale(const QString& classe, QObject* oggetto)
{
    if (classe != QLatin1String(FinestraManuale::staticMetaObject.className()) || !oggetto->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::Window);
}

}  // namespace

FinestraManuale::FinestraManuale(GeometriaManuale& geometria, QWidget* genitore)
    : QWidget(genitore, Qt::Window), geometria_(geometria), testo_(new QTextEdit(this))
{
    setObjectName(QStringLiteral("Form_manuale"));
    setWindowTitle(QStringLiteral("Manuale dell'editor"));
    static const bool installata = (QAccessible::installFactory(accessibile_manuale), true);
    (void)installata;
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_DeleteOnClose);
    testo_->setObjectName(QStringLiteral("RichTextBox1"));
    testo_->setAccessibleName(QStringLiteral("Manuale dell'editor"));
    testo_->setReadOnly(true);
    // A caret the keys move and select with, which a screen reader follows line by line; the text stays as it is.
    testo_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // The view always fills the window's inner area.
    auto* disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->addWidget(testo_);
    resize(312, 206);  // the design size, 4680 x 3090 twips

}

base::Esito FinestraManuale::carica(const std::filesystem::path& file)
{
    const QString nome = QString::fromStdString(file.string());
    // Anything but a plain file at the name is told as no manual, never opened to wait on.
    const base::FileLetto manuale = base::leggi_file(file);
    if (!manuale.letto())
        return base::Esito::errore(QStringLiteral("Il manuale %1 non è stato trovato o non può essere letto.").arg(nome));
    base::Esito esito = leggi_rtf(manuale.byte, *testo_->document());
    if (!esito)
        return base::Esito::errore(QStringLiteral("Il manuale %1 non può essere mostrato: %2").arg(nome, esito.messaggio));
    testo_->moveCursor(QTextCursor::Start);
    return esito;
}

void FinestraManuale::ricorda_geometria()
{
    // Only a normal, visible window tells the size the author gave it.
    if (!isVisible() || isMinimized() || isMaximized())
        return;
    const QRect g = geometry();
    geometria_ = {g.x(), g.y(), g.width(), g.height()};
}

void FinestraManuale::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    ricorda_geometria();
}

void FinestraManuale::moveEvent(QMoveEvent* evento)
{
    QWidget::moveEvent(evento);
    ricorda_geometria();
}

void FinestraManuale::keyPressEvent(QKeyEvent* evento)
{
    // Escape closes the manual, as its window's close button does; the text, read only, leaves the key to it.
    if (evento->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

void FinestraManuale::closeEvent(QCloseEvent* evento)
{
    ricorda_geometria();
    evento->accept();
}

std::filesystem::path percorso_manuale(const std::filesystem::path& cartella_programma)
{
    return cartella_programma / "help" / "Manuale editor 403.rtf";
}

}  // namespace app
