// The size of a frame window: every control shown whole at its natural size, within a small screen; grid headers read whole.
#include "banco_frame.h"

#include "editors/frame/dimensione_finestra.h"
#include "editors/frame/schermo_di_prova.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>


using namespace editors;

namespace {

// The windows of this program stand on a 1024 by 768 screen, the smallest the editor is used on: the offscreen
// platform is given one before the application starts.
const bool schermo_impostato = prova::schermo_offscreen(1024, 768);

const QString frase = QStringLiteral("Una spiegazione che va a capo nella colonna dei campi. ");

// Three modes, `campi` boxes with long captions, a help text of several lines and the move group: more than the
// common size holds.
DescrittoreEditore descrittore_pieno(int campi)
{
    DescrittoreEditore d;
    d.codice = 310;
    for (int i = 1; i <= campi; ++i)
        d.campi.push_back({QStringLiteral("var_%1").arg(i), QStringLiteral("Valore numero %1 del punto da inserire").arg(i), {}, QStringLiteral("0")});
    const char* testi[] = {"Prima modalità di attivazione", "Seconda modalità", "Terza modalità"};
    for (int i = 0; i < 3; ++i) {
        ModoEditore m{QStringLiteral("Option%1").arg(i + 1), QString::fromUtf8(testi[i]), QStringLiteral("Prova %1").arg(i + 1)};
        for (int c = 1; c <= campi - 2 + i; ++c) m.campi.push_back({QStringLiteral("var_%1").arg(c), {}, {}, {}});
        d.modi.modi.push_back(m);
    }
    d.modi.nome = QStringLiteral("Frame2");
    d.aiuto = frase.repeated(4);
    d.collocazione.spostamento = true;
    d.collocazione.istruzione_spostamento = frase.repeated(3);
    return d;
}

class Dimensioni : public BancoFrame {
protected:
    // What of `w` the author does not see: outside the window, or smaller than it needs (a wrapped text: its lines).
    static std::string difetto(const FinestraEditore& f, const QWidget* w)
    {
        if (!w->isVisible()) return "nascosto";
        const QRect dove(w->mapTo(&f, QPoint(0, 0)), w->size());
        const auto misure = [&] {
            return QStringLiteral(" %1,%2 %3x%4 in %5x%6, hint %7x%8")
                .arg(dove.x()).arg(dove.y()).arg(dove.width()).arg(dove.height()).arg(f.width()).arg(f.height())
                .arg(w->sizeHint().width()).arg(w->sizeHint().height()).toStdString();
        };
        if (!f.rect().contains(dove)) return "tagliato" + misure();
        // What wraps needs its lines at the width it has; anything else its hint.
        const bool a_capo = w->hasHeightForWidth();
        if (a_capo ? w->width() < w->minimumSizeHint().width() || w->height() < w->heightForWidth(w->width())
                   : w->width() < w->sizeHint().width() || w->height() < w->sizeHint().height())
            return "schiacciato" + misure();
        return {};
    }
    void controlla(const FinestraEditore& f, const QStringList& nomi)
    {
        for (const QString& n : nomi) {
            const auto* w = f.findChild<QWidget*>(n);
            ASSERT_TRUE(w) << n.toStdString();
            EXPECT_EQ(difetto(f, w), "") << n.toStdString();
        }
        EXPECT_LE(f.width(), dimensione_massima(f).width());
        EXPECT_LE(f.height(), dimensione_massima(f).height());
    }
    static void assesta() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }
};

}  // namespace

TEST_F(Dimensioni, OgniModoLAiutoELoSpostamentoSiVedonoInteri)
{
    ASSERT_TRUE(schermo_impostato);
    ASSERT_EQ(apri(descrittore_pieno(1), 1000).screen()->size(), QSize(1024, 768));
    auto& f = apri(descrittore_pieno(4), 1000);
    assesta();
    controlla(f, {QStringLiteral("Label5"), QStringLiteral("Nuovo"), QStringLiteral("Picture1")});
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    assesta();
    controlla(f, {QStringLiteral("Frame2"), QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3"), QStringLiteral("Label5"),
                  QStringLiteral("Frame1"), QStringLiteral("Label4"), QStringLiteral("Command3"), QStringLiteral("var_2"),
                  QStringLiteral("Lab_var_2"), QStringLiteral("Salva")});
    // A click in the middle of each mode's button chooses it, and the boxes it shows are whole too.
    for (const char* modo : {"Option3", "Option2", "Option1", "Option3"}) {
        auto* b = f.findChild<QRadioButton*>(QLatin1String(modo));
        QTest::mouseClick(b, Qt::LeftButton);
        assesta();
        EXPECT_TRUE(b->isChecked()) << modo;
    }
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Prova 3"));
    controlla(f, {QStringLiteral("var_4"), QStringLiteral("Lab_var_4"), QStringLiteral("Label5"), QStringLiteral("Label4"),
                  QStringLiteral("Salva"), QStringLiteral("Option1")});
    f.grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/frame_dimensione_naturale.png"));
}

TEST_F(Dimensioni, UnaFinestraPiuAltaDelloSchermoScorreSoloNeiCampi)
{
    auto& f = apri(descrittore_pieno(24), 1000);
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    assesta();
    EXPECT_EQ(f.height(), dimensione_massima(f).height());
    // The body stands whole: only the boxes' region scrolls, the views and the commands stay where they are.
    auto* area = f.findChild<QScrollArea*>(QStringLiteral("area_finestra"));
    auto* campi = f.findChild<QScrollArea*>(QStringLiteral("area_campi"));
    ASSERT_TRUE(area && campi);
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_TRUE(campi->verticalScrollBar()->isVisible());
    EXPECT_FALSE(campi->horizontalScrollBar()->isVisible()) << "the scroll bar has its room beside the boxes";
    // The last box is reached by scrolling the region, at its full size, with the preview and Nuovo still in sight.
    auto* ultima = f.casella(QStringLiteral("var_22"));
    campi->ensureWidgetVisible(ultima);
    const QRect dove(ultima->mapTo(campi->viewport(), QPoint(0, 0)), ultima->size());
    EXPECT_TRUE(campi->viewport()->rect().contains(dove));
    EXPECT_GE(ultima->height(), ultima->sizeHint().height());
    for (QWidget* guida : {static_cast<QWidget*>(f.findChild<QLabel*>(QStringLiteral("Picture1"))), static_cast<QWidget*>(f.Nuovo())}) {
        ASSERT_TRUE(guida);
        EXPECT_TRUE(!area->viewport()->isAncestorOf(guida) ||
                    area->viewport()->rect().contains(QRect(guida->mapTo(area->viewport(), QPoint(0, 0)), guida->size())))
            << guida->objectName().toStdString();
        EXPECT_TRUE(f.rect().contains(QRect(guida->mapTo(&f, QPoint(0, 0)), guida->size()))) << guida->objectName().toStdString();
    }
    f.grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/frame_scorrimento.png"));
}

TEST_F(Dimensioni, LeColonneDellaGrigliaSonoLargheQuantoLeIntestazioni)
{
    DescrittoreEditore d;
    d.codice = 311;
    d.archivio.intestazioni = {QStringLiteral("id_tensione_linea_del_tratto"), QStringLiteral("Posizione")};
    auto& f = apri(std::move(d), 1000);
    auto* intestazione = f.griglia()->horizontalHeader();
    for (int c = 0; c < 2; ++c) EXPECT_GE(f.griglia()->columnWidth(c), intestazione->sectionSizeHint(c)) << c;
    nuovo_e_salva(f, {});
    for (int c = 0; c < 2; ++c) EXPECT_GE(f.griglia()->columnWidth(c), intestazione->sectionSizeHint(c)) << "after a refresh " << c;
}
