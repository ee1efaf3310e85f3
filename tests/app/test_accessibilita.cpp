// Every registered window, opened through the registry: each control has its name and a name a screen reader can say.
#include "editors/all/registrazione.h"
#include "editors/frame/codici_oggetto.h"
#include "editors/frame/navigazione.h"
#include "editors/frame/voci_menu.h"

#include "programma_prova.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The controls a user reaches; the scroll bars that views and scroll areas own for themselves are not the window's,
// the controls a scroll area shows are.
bool da_controllare(const QWidget* w, const QWidget& finestra)
{
    if (!(qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w) ||
          qobject_cast<const QRadioButton*>(w) || qobject_cast<const QPushButton*>(w) || qobject_cast<const QSpinBox*>(w) ||
          qobject_cast<const QScrollBar*>(w) || qobject_cast<const QTableView*>(w)))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != &finestra; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) || qobject_cast<const QSpinBox*>(p))
            return false;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && !area->viewport()->isAncestorOf(w)) return false;
    }
    return true;
}

// What a screen reader says: the accessible name, a button's own caption, or the buddy label's text.
bool ha_etichetta(QWidget* w, const QWidget& finestra)
{
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w); i && !i->text(QAccessible::Name).trimmed().isEmpty())
        return true;
    for (const QLabel* l : finestra.findChildren<QLabel*>())
        if (l->buddy() == w && !l->text().isEmpty())
            return true;
    return false;
}

// Every control of the window, as it stands, that has no name or nothing a screen reader can say.
void controlla(QWidget& w, const QString& nome, QStringList& mancanti, int& controllati)
{
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (!da_controllare(c, w))
            continue;
        ++controllati;
        const QString chi = nome + QLatin1Char('/') + c->metaObject()->className() + QLatin1Char(' ') + c->objectName();
        if (c->objectName().isEmpty())
            mancanti << chi + QStringLiteral(": senza nome");
        if (!ha_etichetta(c, w))
            mancanti << chi + QStringLiteral(": senza nome accessibile");
    }
}

TEST(Accessibilita, OgniControlloDiOgniFinestraHaNomeENomeAccessibile)
{
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
    app::FinestraPrincipale& finestra = *prova.finestra;
    finestra.show();

    ASSERT_TRUE(prova.aggiungi_linea_e_treno());

    editors::Navigazione& navigazione = *finestra.contesto().navigazione;
    const QStringList nomi = editors::finestre_registrate();
    ASSERT_FALSE(nomi.isEmpty());
    QStringList mancanti;
    int controllati = 0;
    controlla(finestra, finestra.objectName(), mancanti, controllati);
    for (const QString& nome : nomi) {
        prova.scegli_linea_e_treno();
        QWidget* w = navigazione.mostra(nome);
        if (!w) {
            mancanti << nome + QStringLiteral(": non si apre");
            continue;
        }
        controlla(*w, nome, mancanti, controllati);
        // With its boxes shown, as New shows them, and after every choice it offers: each may name its boxes anew.
        if (auto* nuovo = w->findChild<QPushButton*>(QStringLiteral("Nuovo")); nuovo && nuovo->isVisible() && nuovo->isEnabled()) {
            QTest::mouseClick(nuovo, Qt::LeftButton);
            controlla(*w, nome, mancanti, controllati);
        }
        for (auto* scelta : w->findChildren<QAbstractButton*>()) {
            if (!(qobject_cast<QRadioButton*>(scelta) || qobject_cast<QCheckBox*>(scelta)) || !scelta->isVisible() || !scelta->isEnabled())
                continue;
            QTest::mouseClick(scelta, Qt::LeftButton, {}, QPoint(6, scelta->height() / 2));
            controlla(*w, nome + QLatin1Char('_') + scelta->objectName(), mancanti, controllati);
        }
        if (QWidget* ancora = navigazione.aperta(nome))
            navigazione.chiudi(*ancora);
    }
    EXPECT_EQ(mancanti.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(controllati, 100);
    EXPECT_TRUE(prova.terminazione.codici.empty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
}

// The loop above reaches every window a menu entry opens only if each is registered.
TEST(Accessibilita, OgniFinestraDeiMenuERegistrata)
{
    editors::registra_tutti_gli_editori();
    const QStringList registrate = editors::finestre_registrate();
    QStringList fuori;
    int voci = 0;
    for (const editors::VoceMenu& v : editors::tabella_voci_menu()) {
        QString finestra;
        if (v.azione == editors::AzioneVoce::finestra) finestra = QString::fromLatin1(v.finestra);
        else if (v.azione == editors::AzioneVoce::editore)
            if (const auto* c = editors::cerca_codice_oggetto(v.codice)) finestra = QString::fromLatin1(c->finestra);
        if (finestra.isEmpty()) continue;
        ++voci;
        if (!registrate.contains(finestra)) fuori << QString::fromLatin1(v.nome) + QStringLiteral(": ") + finestra;
    }
    EXPECT_EQ(fuori.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(voci, 40);
}

}  // namespace
