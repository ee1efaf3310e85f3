// Every registered window, opened through the registry in the main window and shown with its boxes: in the frame's
// windows nothing clipped, nothing squeezed, and the whole window on a 1024 by 768 screen. Each window's picture is
// saved in the build folder.
#include "editors/all/registrazione.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"

#include "programma_prova.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString cartella_immagini = QStringLiteral(QT_TESTCASE_BUILDDIR "/finestre");

// The widgets the author reads or uses; the parts that views, lists and spinners own for themselves are theirs.
bool da_misurare(const QWidget* w, const QWidget& finestra)
{
    if (!(qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
          qobject_cast<const QComboBox*>(w) || qobject_cast<const QSpinBox*>(w) || qobject_cast<const QGroupBox*>(w) ||
          qobject_cast<const QAbstractScrollArea*>(w)))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != &finestra; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return false;
    return w->isVisibleTo(&finestra);
}

// Whether the author sees all of `w`: inside the window, or inside the part of a scroll area on screen, or beyond it
// only where the area shows a scroll bar to reach it by.
bool si_vede(const QWidget* w, const QWidget& finestra)
{
    const QRect dove(w->mapTo(&finestra, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != &finestra; p = p->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p);
        if (!area || !area->viewport()->isAncestorOf(w)) continue;
        const QRect vista(area->viewport()->mapTo(&finestra, QPoint(0, 0)), area->viewport()->size());
        const bool in_orizzontale = dove.left() >= vista.left() && dove.right() <= vista.right();
        const bool in_verticale = dove.top() >= vista.top() && dove.bottom() <= vista.bottom();
        return (in_orizzontale || area->horizontalScrollBar()->isVisible()) && (in_verticale || area->verticalScrollBar()->isVisible()) &&
               si_vede(area, finestra);
    }
    return finestra.rect().contains(dove);
}

// The faults the author would see in the window as it stands: each a line naming the widget.
QStringList difetti(QWidget& finestra, const QString& nome)
{
    QStringList d;
    const QWidget* ospite = qobject_cast<QMdiSubWindow*>(finestra.parentWidget()) ? finestra.parentWidget() : &finestra;
    if (ospite->width() > 1024 || ospite->height() > 768)
        d << nome + QStringLiteral(": %1x%2, più grande di uno schermo 1024x768").arg(ospite->width()).arg(ospite->height());
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        if (!da_misurare(w, finestra)) continue;
        const QString chi = nome + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                            w->objectName();
        const QRect dove(w->mapTo(&finestra, QPoint(0, 0)), w->size());
        if (!si_vede(w, finestra))
            d << chi + QStringLiteral(": tagliato (%1,%2 %3x%4)").arg(dove.x()).arg(dove.y()).arg(dove.width()).arg(dove.height());
        const auto* l = qobject_cast<const QLabel*>(w);
        const bool a_capo = l && l->wordWrap();
        const QSize minimo = w->minimumSizeHint();
        const int altezza = a_capo ? w->heightForWidth(w->width()) : minimo.height();
        if ((!a_capo && w->width() < minimo.width()) || w->height() < altezza)
            d << chi + QStringLiteral(": schiacciato (%1x%2, servono %3x%4)")
                           .arg(w->width())
                           .arg(w->height())
                           .arg(a_capo ? 0 : minimo.width())
                           .arg(altezza);
    }
    return d;
}

void fotografa(QWidget& finestra, const QString& nome)
{
    QWidget* ospite = qobject_cast<QMdiSubWindow*>(finestra.parentWidget()) ? finestra.parentWidget() : &finestra;
    ospite->grab().save(cartella_immagini + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

// Every layout pass the last change asked for, and those they ask for in turn (no wait: only what is queued).
void assesta()
{
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

TEST(DimensioniFinestre, OgniFinestraDelFrameMostraTuttiISuoiControlliInUnoSchermoDa1024x768)
{
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
    app::FinestraPrincipale& finestra = *prova.finestra;
    // The main window maximized on the smallest screen the editor is used on.
    finestra.setGeometry(0, 0, 1024, 768);
    finestra.show();
    QDir().mkpath(cartella_immagini);

    ASSERT_TRUE(prova.aggiungi_linea_e_treno());

    editors::Navigazione& navigazione = *finestra.contesto().navigazione;
    const QStringList nomi = editors::finestre_registrate();
    ASSERT_GT(nomi.size(), 40);
    QStringList tutti;
    for (const QString& nome : nomi) {
        prova.scegli_linea_e_treno();
        finestra.stato().posizione_da_visualizzare = 1000;
        QWidget* w = navigazione.mostra(nome);
        if (!w) {
            tutti << nome + QStringLiteral(": non si apre");
            continue;
        }
        assesta();
        // With its boxes shown, as New shows them.
        if (auto* nuovo = w->findChild<QPushButton*>(QStringLiteral("Nuovo")); nuovo && nuovo->isVisible() && nuovo->isEnabled()) {
            QTest::mouseClick(nuovo, Qt::LeftButton);
            assesta();
        }
        // The frame's windows are measured; the others (choosers, the train's own windows) keep sizes of their own.
        const bool del_frame = qobject_cast<editors::FinestraEditore*>(w) != nullptr;
        if (del_frame) tutti << difetti(*w, nome);
        fotografa(*w, nome);
        // Every choice the window offers, one after another: each may show other boxes.
        for (auto* scelta : w->findChildren<QAbstractButton*>()) {
            if (!(qobject_cast<QRadioButton*>(scelta) || qobject_cast<QCheckBox*>(scelta)) || !scelta->isVisible() || !scelta->isEnabled())
                continue;
            // On its mark: a button wider than its caption answers only there.
            QTest::mouseClick(scelta, Qt::LeftButton, {}, QPoint(6, scelta->height() / 2));
            assesta();
            const QString con = nome + QLatin1Char('_') + scelta->objectName();
            if (del_frame) tutti << difetti(*w, con);
            fotografa(*w, con);
        }
        if (QWidget* ancora = navigazione.aperta(nome)) navigazione.chiudi(*ancora);
    }
    tutti.removeDuplicates();
    EXPECT_EQ(tutti.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_TRUE(prova.terminazione.codici.empty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
