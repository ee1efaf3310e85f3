// The Tab order a window gets from how it is laid out: walked with the Tab key through small windows of each kind.
#include "editors/frame/catena_tab.h"
#include "editors/frame/doppi.h"
#include "editors/frame/generale.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QLineEdit* casella(QWidget* genitore, const char* nome)
{
    auto* c = new QLineEdit(genitore);
    c->setObjectName(QLatin1String(nome));
    return c;
}

template <typename T>
T* di_nome(T* w, const char* nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// The names Tab (or Shift+Tab) reaches from the first control, once round.
QStringList giro(QWidget& finestra, QWidget& primo, Qt::KeyboardModifiers verso = Qt::NoModifier)
{
    primo.setFocus();
    QStringList nomi{primo.objectName()};
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, verso);
        QWidget* f = QApplication::focusWidget();
        if (!f || f == &primo || !finestra.isAncestorOf(f)) break;
        nomi << f->objectName();
    }
    return nomi;
}

}  // namespace

TEST(TabInLettura, OgniFinestraSiLeggeComeEDisposta)
{
    struct Caso {
        const char* come;
        std::function<void(QWidget&)> costruisci;  // the controls, made in an order of their own
        QStringList atteso;                        // from the control named first
    };
    const Caso casi[] = {
        {"a grid row by row, each from the left, whatever the order it was filled in",
         [](QWidget& f) {
             auto* g = new QGridLayout(&f);
             g->addWidget(casella(&f, "sotto_destra"), 1, 1);
             g->addWidget(casella(&f, "sotto_sinistra"), 1, 0);
             g->addWidget(casella(&f, "sopra_destra"), 0, 1);
             g->addWidget(casella(&f, "sopra_sinistra"), 0, 0);
         },
         {"sopra_sinistra", "sopra_destra", "sotto_sinistra", "sotto_destra"}},
        {"two columns, the left one whole first",
         [](QWidget& f) {
             auto* righe = new QHBoxLayout(&f);
             auto* sinistra = new QVBoxLayout;
             auto* destra = new QVBoxLayout;
             destra->addWidget(casella(&f, "destra_1"));
             sinistra->addWidget(casella(&f, "sinistra_1"));
             destra->addWidget(casella(&f, "destra_2"));
             sinistra->addWidget(casella(&f, "sinistra_2"));
             righe->addLayout(sinistra);
             righe->addLayout(destra);
         },
         {"sinistra_1", "sinistra_2", "destra_1", "destra_2"}},
        {"placed by hand: from the top, a line from the left, a tall caption beside them no line of its own",
         [](QWidget& f) {
             casella(&f, "riga2_destra")->setGeometry(200, 52, 80, 30);
             casella(&f, "riga2_sinistra")->setGeometry(10, 50, 80, 20);
             casella(&f, "riga1")->setGeometry(10, 10, 80, 20);
             (new QLabel(QStringLiteral("Una didascalia\nalta"), &f))->setGeometry(100, 0, 90, 120);
             casella(&f, "riga3")->setGeometry(150, 90, 80, 20);
         },
         {"riga1", "riga2_sinistra", "riga2_destra", "riga3"}},
        {"a grid and a bar of its own are stops, a scrolled area's content is read, the grid's heading is not",
         [](QWidget& f) {
             auto* colonna = new QVBoxLayout(&f);
             auto* tabella = di_nome(new QTableWidget(2, 2, &f), "griglia");
             tabella->setFocusPolicy(Qt::NoFocus);
             auto* barra = di_nome(new QScrollBar(Qt::Horizontal, &f), "barra");
             barra->setFocusPolicy(Qt::NoFocus);
             auto* area = new QScrollArea(&f);
             area->setFocusPolicy(Qt::NoFocus);
             auto* dentro = new QWidget;
             auto* l = new QVBoxLayout(dentro);
             l->addWidget(casella(dentro, "nell_area"));
             area->setWidget(dentro);
             colonna->addWidget(casella(&f, "prima"));
             colonna->addWidget(tabella);
             colonna->addWidget(area);
             colonna->addWidget(barra);
         },
         {"prima", "griglia", "nell_area", "barra"}},
        {"an editable list is one stop, its own box inside it none",
         [](QWidget& f) {
             auto* riga = new QHBoxLayout(&f);
             auto* elenco = di_nome(new QComboBox(&f), "elenco");
             elenco->setEditable(true);
             riga->addWidget(casella(&f, "dopo"));
             riga->insertWidget(0, elenco);
         },
         {"elenco", "dopo"}},
    };
    doppi::applicazione();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        auto f = std::make_unique<QWidget>();
        c.costruisci(*f);
        editors::tab_in_lettura(*f);
        f->show();
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get())) GTEST_SKIP() << "no active window on this platform";
        auto* primo = f->findChild<QWidget*>(c.atteso.front());
        ASSERT_TRUE(primo);
        EXPECT_EQ(giro(*f, *primo).join(u' ').toStdString(), c.atteso.join(u' ').toStdString());
    }
}

// A control hidden when the order is set stands in its place once shown; while hidden Tab passes over it.
TEST(TabInLettura, UnControlloNascostoHaIlSuoPosto)
{
    doppi::applicazione();
    QWidget f;
    auto* colonna = new QVBoxLayout(&f);
    QWidget* primo = casella(&f, "primo");
    QWidget* nascosto = casella(&f, "nascosto");
    colonna->addWidget(primo);
    colonna->addWidget(casella(&f, "ultimo"));
    colonna->insertWidget(1, nascosto);
    nascosto->hide();
    editors::tab_in_lettura(f);
    f.show();
    f.activateWindow();
    if (!QTest::qWaitForWindowActive(&f)) GTEST_SKIP() << "no active window on this platform";
    EXPECT_EQ(giro(f, *primo).join(u' ').toStdString(), "primo ultimo");
    nascosto->show();
    EXPECT_EQ(giro(f, *primo).join(u' ').toStdString(), "primo nascosto ultimo");
}

// A list made to take typing once the window's other controls exist keeps its place in either order, both ways.
TEST(TabInLettura, UnElencoResoScrivibileDopoRestaAlSuoPosto)
{
    struct Caso {
        const char* come;
        std::function<void(QWidget& f, QWidget& elenco)> ordina;
        const char* avanti;
        const char* indietro;
    };
    const Caso casi[] = {
        {"as the window is laid out", [](QWidget& f, QWidget&) { editors::tab_in_lettura(f); }, "prima elenco dopo", "prima dopo elenco"},
        {"the list first",
         [](QWidget& f, QWidget& elenco) {
             editors::tab_in_lettura(f);
             editors::tab_nell_ordine_dato(f, {&elenco});
         },
         "elenco prima dopo", "elenco dopo prima"},
    };
    doppi::applicazione();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        QWidget f;
        auto* colonna = new QVBoxLayout(&f);
        auto* elenco = di_nome(new QComboBox(&f), "elenco");
        colonna->addWidget(casella(&f, "prima"));
        colonna->addWidget(elenco);
        colonna->addWidget(casella(&f, "dopo"));
        elenco->setEditable(true);
        c.ordina(f, *elenco);
        f.show();
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f)) GTEST_SKIP() << "no active window on this platform";
        auto* primo = f.findChild<QWidget*>(QString::fromLatin1(c.avanti).split(u' ').front());
        EXPECT_EQ(giro(f, *primo).join(u' ').toStdString(), c.avanti);
        EXPECT_EQ(giro(f, *primo, Qt::ShiftModifier).join(u' ').toStdString(), c.indietro);
    }
}

// Qt gives the Tab stop of a group of choices to the one last focused and takes it from the others: set while one
// holds it, the order keeps every choice in its place, and the one chosen later is reached there.
TEST(TabInLettura, OgniSceltaDiUnGruppoHaIlSuoPosto)
{
    struct Caso {
        const char* come;
        std::function<void(QWidget& f, const std::vector<const QWidget*>& parti)> ordina;
    };
    const Caso casi[] = {
        {"as the window is laid out", [](QWidget& f, const auto&) { editors::tab_in_lettura(f); }},
        {"part after part", [](QWidget& f, const auto& parti) { editors::tab_nell_ordine(f, parti); }},
    };
    doppi::applicazione();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        QWidget f;
        auto* colonna = new QVBoxLayout(&f);
        auto* riquadro = new QGroupBox(&f);
        auto* scelte = new QVBoxLayout(riquadro);
        std::vector<QRadioButton*> b;
        for (const char* nome : {"scelta_1", "scelta_2", "scelta_3"}) {
            b.push_back(di_nome(new QRadioButton(riquadro), nome));
            scelte->addWidget(b.back());
        }
        // Made last: by creation it would stand first in the chain.
        QWidget* prima = casella(&f, "prima");
        colonna->addWidget(casella(&f, "dopo"));
        colonna->insertWidget(0, riquadro);
        colonna->insertWidget(0, prima);
        b[0]->setChecked(true);
        f.show();
        f.activateWindow();
        if (!QTest::qWaitForWindowActive(&f)) GTEST_SKIP() << "no active window on this platform";
        b[0]->setFocus();
        ASSERT_FALSE(b[2]->focusPolicy() & Qt::TabFocus) << "Qt takes the stop from the choices not focused";
        c.ordina(f, {prima, riquadro, f.findChild<QWidget*>(QStringLiteral("dopo"))});
        EXPECT_EQ(giro(f, *prima).join(u' ').toStdString(), "prima scelta_1 dopo");
        QTest::mouseClick(b[2], Qt::LeftButton, {}, QPoint(4, b[2]->height() / 2));
        ASSERT_TRUE(b[2]->isChecked());
        EXPECT_EQ(giro(f, *prima).join(u' ').toStdString(), "prima scelta_3 dopo");
    }
}
