// Every registered window, opened through the registry: each control has its name and a name a screen reader can say.
#include "editors/frame/navigazione.h"
#include "editors/electrification/descrittori.h"
#include "editors/line/registrazione.h"
#include "editors/settings_import/registrazione.h"
#include "editors/settings_import/import/registrazione.h"
#include "editors/stations/registrazione.h"
#include "editors/track_plan/registrazione.h"
#include "editors/train/registrazione.h"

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

TEST(Accessibilita, OgniControlloDiOgniFinestraHaNomeENomeAccessibile)
{
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia([] {
        editors::registra_editori_linea();
        editors::registra_editori_treno();
        editors::registra_editori_planimetria();
        editors::registra_editori_stazioni();
        editors::registra_editori_elettrificazione();
        editors::registra_editori_impostazioni_importazione();
        editors::registra_importazione_v2();
    }));
    app::FinestraPrincipale& finestra = *prova.finestra;
    finestra.show();

    ASSERT_TRUE(prova.aggiungi_linea_e_treno());

    editors::Navigazione& navigazione = *finestra.contesto().navigazione;
    const QStringList nomi = editors::finestre_registrate();
    ASSERT_FALSE(nomi.isEmpty());
    QStringList mancanti;
    int controllati = 0;
    for (const QString& nome : nomi) {
        prova.scegli_linea_e_treno();
        QWidget* w = navigazione.mostra(nome);
        if (!w) {
            mancanti << nome + QStringLiteral(": non si apre");
            continue;
        }
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!da_controllare(c, *w))
                continue;
            ++controllati;
            const QString chi = nome + QLatin1Char('/') + c->metaObject()->className() + QLatin1Char(' ') + c->objectName();
            if (c->objectName().isEmpty())
                mancanti << chi + QStringLiteral(": senza nome");
            if (!ha_etichetta(c, *w))
                mancanti << chi + QStringLiteral(": senza nome accessibile");
        }
        if (QWidget* ancora = navigazione.aperta(nome))
            navigazione.chiudi(*ancora);
    }
    EXPECT_EQ(mancanti.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(controllati, 100);
    EXPECT_TRUE(prova.terminazione.codici.empty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
