// In every registered window, a box whose keys type the digits only takes nothing else however the text arrives:
// pasted with Ctrl+V, or set, inserted or replaced through the accessibility interface as an assistive tool does.
#include "editors/frame/navigazione.h"

#include "programma_con_treno.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class IncollaCifre : public prova::ProgrammaConTreno {};

// A box the keys reach in which "-" types nothing.
bool solo_cifre_dai_tasti(QLineEdit& box)
{
    if (!box.isVisible() || !box.isEnabled() || box.isReadOnly()) return false;
    box.setFocus(Qt::TabFocusReason);
    box.setText(QString());
    QTest::keyClick(&box, Qt::Key_Minus);
    QTest::keyClick(&box, Qt::Key_5);
    return box.text() == QLatin1String("5");
}

}  // namespace

TEST_F(IncollaCifre, UnaCasellaDiCifreNonPrendeAltroComunqueArriviIlTesto)
{
    editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
    QStringList difetti;
    int caselle = 0;
    for (const QString& nome : editors::finestre_registrate()) {
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = 1000;
        QWidget* w = navigazione.mostra(nome);
        if (!w) continue;
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        if (auto* nuovo = w->findChild<QPushButton*>(QStringLiteral("Nuovo")); nuovo && nuovo->isVisible() && nuovo->isEnabled())
            QTest::mouseClick(nuovo, Qt::LeftButton);
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (!solo_cifre_dai_tasti(*box)) continue;
            ++caselle;
            const QString dove = nome + QLatin1Char('.') + box->objectName();
            QGuiApplication::clipboard()->setText(QStringLiteral("-5"));
            box->selectAll();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            if (box->text().contains(QLatin1Char('-'))) difetti << dove + QStringLiteral(" incollato: ") + box->text();
            box->setText(QStringLiteral("7"));
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box)) {
                a->setText(QAccessible::Value, QStringLiteral("-5"));
                if (box->text().contains(QLatin1Char('-'))) difetti << dove + QStringLiteral(" impostato: ") + box->text();
                if (QAccessibleEditableTextInterface* t = a->editableTextInterface()) {
                    t->insertText(0, QStringLiteral("-"));
                    if (box->text().contains(QLatin1Char('-'))) difetti << dove + QStringLiteral(" inserito: ") + box->text();
                    t->replaceText(0, 1, QStringLiteral("-"));
                    if (box->text().contains(QLatin1Char('-'))) difetti << dove + QStringLiteral(" sostituito: ") + box->text();
                }
            }
            box->setText(QString());
        }
        prova.dialoghi.messaggi.clear();
        if (QWidget* ancora = navigazione.aperta(nome)) navigazione.chiudi(*ancora);
    }
    // About forty such boxes stand in the windows: a change that lost them all would check nothing.
    EXPECT_GT(caselle, 30);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(QLatin1Char('\n')).toStdString();
}
