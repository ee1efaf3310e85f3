// The open-file dialog of the scenario text files; after it, the program folder current and its window active again.
#include "editors/settings_import/scelta_file.h"

#include "editors/frame/avviso_accessibile.h"
#include "editors/frame/contesto.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFocusEvent>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <system_error>

namespace editors {
namespace {

// The columns of the list of files: the size and the date of a file are written in the program's locale. The list's
// own model writes them in the system's, whatever language the program speaks ("19 Dec 2026").
enum ColonnaFile : int { nome = 0, dimensione = 1, tipo = 2, data_modifica = 3 };

class ElencoFile : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indice, int ruolo) const override
    {
        const auto* file = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (ruolo != Qt::DisplayRole || !file || !indice.isValid()) return QIdentityProxyModel::data(indice, ruolo);
        const QModelIndex origine = mapToSource(indice);
        if (indice.column() == dimensione && !file->isDir(origine)) return QLocale().formattedDataSize(file->size(origine));
        if (indice.column() == data_modifica) return QLocale().toString(file->lastModified(origine), QLocale::ShortFormat);
        return QIdentityProxyModel::data(indice, ruolo);
    }
};

}  // namespace

// A list's entry as the list draws it: its font, and its icon at the list's size.
QStyleOptionViewItem opzione_voce(const QListView& elenco)
{
    QStyleOptionViewItem opzione;
    opzione.initFrom(&elenco);
    const int icona = elenco.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &elenco);
    opzione.decorationSize = elenco.iconSize().isValid() ? elenco.iconSize() : QSize(icona, icona);
    opzione.decorationPosition = QStyleOptionViewItem::Left;
    opzione.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return opzione;
}

namespace {

// The list of files as the keys reach it, in the dialog whose name box is `nome`. Qt's list takes the focus
// standing on a row it does not select: a screen reader says that file, while "Nome del file" stays empty and Return
// opens nothing. Here the row the list stands on is the one chosen: with no name typed, its current row (the first
// one, where it has none) is selected too, which names its file in the box, and Return opens the file it tells. A
// name typed is not replaced: the list stands on the row of that name, which Qt selects as it is typed, and on none
// where the folder shown holds no such name; a screen reader then hears that no row is chosen, and Return opens the
// name typed.
class RigaDellElenco : public QObject {
public:
    RigaDellElenco(QObject* genitore, const QLineEdit& nome) : QObject(genitore), nome_(nome) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto* vista = qobject_cast<QAbstractItemView*>(oggetto);
        if (evento->type() != QEvent::FocusIn || !vista || !vista->selectionModel() || !vista->model() ||
            static_cast<QFocusEvent*>(evento)->reason() == Qt::MouseFocusReason)
            return false;
        QItemSelectionModel& scelte = *vista->selectionModel();
        const QModelIndex radice = vista->rootIndex();
        if (nome_.text().isEmpty()) {
            QModelIndex riga = scelte.currentIndex();
            if (!riga.isValid() || riga.parent() != radice) riga = vista->model()->index(0, 0, radice);
            // Before Qt's own handling, which keeps a current row it finds.
            if (riga.isValid()) scelte.setCurrentIndex(riga, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return false;
        }
        for (const QModelIndex& scelta : scelte.selectedRows())
            if (scelta.parent() == radice) {
                scelte.setCurrentIndex(scelta, QItemSelectionModel::NoUpdate);
                return false;
            }
        // Qt's own handling stands on the first row where there is no current one: it does so untold, and the row goes.
        {
            const QSignalBlocker zitto(scelte);
            static_cast<QObject*>(vista)->event(evento);
            scelte.setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
        vista->viewport()->update();
        return true;
    }

private:
    const QLineEdit& nome_;
};

// Qt's own dialog (where the platform has none) sizes its columns for English values: each column is given the room
// its header takes ("Dimensione", not "Dimensior") and its values ("Documento in testo semplice"), each folder's as
// it is read, and the dialog grows, within the screen, to show them side by side.
class DialogoFile : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void showEvent(QShowEvent* evento) override
    {
        QFileDialog::showEvent(evento);
        nomina_gli_elenchi();
        scegli_con_le_righe();
        vista_ = findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!vista_) return;
        if (auto* file = findChild<QFileSystemModel*>(); file && !collegato_) {
            connect(file, &QFileSystemModel::directoryLoaded, this, [this] { adatta_colonne(); });
            collegato_ = true;
        }
        adatta_luoghi();
        adatta_colonne();
    }

private:
    // The lists of files (the detailed one and the plain one) stand on the row they tell, and the folder shown after a
    // folder's name typed and Return (or a folder opened from the list) is told: Qt shows it and empties the name
    // box, and a screen reader heard only the name going.
    void scegli_con_le_righe()
    {
        auto* nome = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!nome || riga_) return;
        riga_ = new RigaDellElenco(this, *nome);
        for (const char* elenco : {"treeView", "listView"})
            if (auto* vista = findChild<QAbstractItemView*>(QLatin1String(elenco))) vista->installEventFilter(riga_);
        avviso_ = std::make_unique<Avviso>(*nome);
        if (auto* file = findChild<QFileSystemModel*>())
            connect(file, &QFileSystemModel::rootPathChanged, this, [this, nome](const QString& cartella) {
                // Once Qt has emptied the name box: its change would be said over the folder.
                QTimer::singleShot(0, this, [this, nome, cartella] { di_la_cartella(*nome, cartella); });
            });
    }
    void di_la_cartella(const QLineEdit& nome, const QString& cartella)
    {
        const QWidget* fuoco = QApplication::focusWidget();
        const bool nei_file = fuoco && (fuoco == &nome || fuoco->objectName() == QLatin1String("treeView") ||
                                        fuoco->objectName() == QLatin1String("listView"));
        if (!isVisible() || !nei_file || !isAncestorOf(fuoco)) return;
        const auto* didascalia = findChild<QLabel*>(QStringLiteral("lookInLabel"));
        const QString titolo = didascalia ? QString(didascalia->text()).remove(QLatin1Char('&')).simplified() : QString();
        avviso_->di((titolo.isEmpty() ? QString() : titolo + QLatin1Char(' ')) + QDir::toNativeSeparators(cartella));
    }

    // The folder's list and the file kinds' list are named for a screen reader by the captions beside them, which
    // name neither ("combo box").
    void nomina_gli_elenchi()
    {
        for (const auto& [elenco, didascalia] : {std::pair{"lookInCombo", "lookInLabel"}, {"fileTypeCombo", "fileTypeLabel"}}) {
            auto* l = findChild<QComboBox*>(QLatin1String(elenco));
            const auto* d = findChild<QLabel*>(QLatin1String(didascalia));
            if (!l || !d || !l->accessibleName().isEmpty()) continue;
            l->setAccessibleName(QString(d->text()).remove(QLatin1Char('&')).remove(QLatin1Char(':')).simplified());
        }
    }

    // The list of places at the left as wide as its names ("Computer", not "Compu...").
    void adatta_luoghi()
    {
        auto* luoghi = findChild<QListView*>(QStringLiteral("sidebar"));
        auto* divisore = findChild<QSplitter*>(QStringLiteral("splitter"));
        if (!luoghi || !divisore || !luoghi->model() || divisore->indexOf(luoghi) != 0) return;
        const QStyleOptionViewItem opzione = opzione_voce(*luoghi);
        int serve = 0;
        for (int r = 0; r < luoghi->model()->rowCount(); ++r) {
            const QModelIndex voce = luoghi->model()->index(r, 0);
            serve = std::max(serve, luoghi->itemDelegateForIndex(voce)->sizeHint(opzione, voce).width());
        }
        serve += 2 * luoghi->frameWidth() + luoghi->verticalScrollBar()->sizeHint().width();
        QList<int> parti = divisore->sizes();
        if (parti.size() < 2 || parti[0] >= serve) return;
        parti[1] = std::max(0, parti[1] - (serve - parti[0]));
        parti[0] = serve;
        // What the places take from the files, the columns' fitting gives back by growing the dialog.
        divisore->setSizes(parti);
    }

    void adatta_colonne()
    {
        QHeaderView* intestazione = vista_->header();
        int totale = 0;
        for (int c = 0; c < intestazione->count(); ++c) {
            const int prima = intestazione->sectionSize(c);
            // As wide as its values too, save the names, which may be long: they keep the room the dialog gives.
            if (c != nome) vista_->resizeColumnToContents(c);
            const int larghezza = std::max({prima, intestazione->sectionSize(c), intestazione->sectionSizeHint(c)});
            intestazione->resizeSection(c, larghezza);
            if (!intestazione->isSectionHidden(c)) totale += larghezza;
        }
        const int manca = totale - vista_->viewport()->width();
        if (manca <= 0) return;
        const QScreen* schermo = screen();
        const int massima = schermo ? schermo->availableGeometry().width() : width() + manca;
        resize(std::min(width() + manca, massima), height());
    }

    QTreeView* vista_ = nullptr;
    bool collegato_ = false;
    RigaDellElenco* riga_ = nullptr;
    std::unique_ptr<Avviso> avviso_;  // the folder shown, told beside the name box
};

// While it lives, the window the dialog is opened from is noted with its control that has the focus; as it ends, once
// the dialog is gone, that window is made active again with the focus where it was. The desktop gives the keyboard
// back as the dialog closes only as it pleases, and Qt does not always follow: a dialog closed by Return in the name
// box, its list of completions open, gave the keyboard to the main window while that list still stood, and Qt, which
// takes no change of window while a list of its own is open, left no window of the program active. The author heard
// nothing more at any key.
class RitornoAllaFinestra {
public:
    explicit RitornoAllaFinestra(QWidget* genitore) : finestra_(genitore ? genitore->window() : nullptr)
    {
        if (finestra_) fuoco_ = finestra_->focusWidget();
    }
    ~RitornoAllaFinestra()
    {
        if (!finestra_ || !finestra_->isVisible()) return;
        // In a window not yet active this only names the control the activation gives the focus to, and so tells it.
        if (fuoco_ && fuoco_->isVisible() && fuoco_->isEnabled()) fuoco_->setFocus(Qt::OtherFocusReason);
        if (finestra_->isActiveWindow()) return;
        // The system's keyboard on the window already: the activation is Qt's to make, the desktop has made its own.
        if (const QWindow* sistema = QGuiApplication::focusWindow(); sistema && sistema == finestra_->windowHandle())
            QApplication::setActiveWindow(finestra_);
        else
            finestra_->activateWindow();
    }
    RitornoAllaFinestra(const RitornoAllaFinestra&) = delete;
    RitornoAllaFinestra& operator=(const RitornoAllaFinestra&) = delete;

private:
    QPointer<QWidget> finestra_;
    QPointer<QWidget> fuoco_;
};

}  // namespace

QString scegli_file_testo(Contesto& contesto, QWidget* genitore, const QString& cartella, const QString& filtro)
{
    QString percorso;
    if (contesto.scelta_file) {
        percorso = contesto.scelta_file->scegli_file(filtro);
    } else {
        const RitornoAllaFinestra ritorno(genitore);
        DialogoFile dialogo(genitore, QString(), cartella, filtro);
        dialogo.setFileMode(QFileDialog::ExistingFile);
        dialogo.setAcceptMode(QFileDialog::AcceptOpen);
        dialogo.setProxyModel(new ElencoFile(&dialogo));
        if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) percorso = dialogo.selectedFiles().front();
    }
    // The dialog may leave the process in the folder it ended in; every relative path of the program
    // (data files, the source files) is read from the program folder.
    std::error_code errore;
    if (!contesto.cartella_programma.empty()) std::filesystem::current_path(contesto.cartella_programma, errore);
    return percorso;
}

}  // namespace editors
