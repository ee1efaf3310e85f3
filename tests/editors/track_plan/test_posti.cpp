// The four track plan windows opened in the maximized main window on screens of 1366x768 and 1024x768, and in a
// main window shorter than its screen: their controls stand where the design's twips put them (15 twips a pixel,
// times the one factor that fits the design into the room), and no caption or grid heading is cut, as they open,
// after New and with a stored row loaded, with more rows than the grid shows at once. Each window's picture at each of those moments is saved in the build folder.
#include "app/finestra_principale.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/frame/posti_controlli.h"
#include "editors/track_plan/registrazione.h"

#include "programma_prova.h"
#include "../../supporto/misure_finestra.h"
#include "../frame/schermo_di_prova.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const bool schermi_impostati = prova::schermi_affiancati("schermi_posti_planimetria.json", {{1366, 768}, {1024, 768}});

constexpr QSize cliente_twips{15240, 10710};

// A control and the place the design gives it, in twips.
struct Posto {
    const char* finestra;
    const char* controllo;
    int sinistra, cima, larghezza, altezza;
};

// A few controls of each window: the views, the grid, stepping and commands, the plan view's bars, and boxes of
// the element area.
const Posto posti[] = {
    {"Form_curve", "Picture1", 6600, 375, 8640, 4590},  // cut at the client area's right edge
    {"Form_curve", "Command1", 8625, 5100, 1065, 540},
    {"Form_curve", "Nuovo", 9900, 5700, 1065, 390},
    {"Form_curve", "Salva", 11175, 5700, 1065, 390},
    {"Form_curve", "Modifica", 11175, 5700, 1065, 390},
    {"Form_curve", "var_1", 375, 975, 840, 315},
    {"Form_curve", "linea_verticale", 7785, 0, 30, 360},  // the line at x = 7800 down to the one across at y = 360
    {"Form_curve", "linea_orizzontale", 0, 345, 15240, 30},
    // Reaching left of the design's 6600 into the element area's free band: its 1665 twips cannot hold both
    // headings at this program's font.
    {"Form_esse", "DBGrid1", 4860, 5025, 3405, 4270},
    {"Form_esse", "Picture2", 8325, 6150, 6915, 4515},  // cut at the right edge too
    {"Form_esse", "Avanti", 12450, 5100, 1065, 540},
    {"Form_esse", "var_2", 375, 1500, 840, 315},
    {"Form_bivi", "HScroll1", 6750, 10200, 1440, 240},
    {"Form_bivi", "Copia", 13725, 5700, 1065, 390},
    {"Form_bivi", "Lab_var_3", 1335, 2115, 3390, 240},
    {"Form_bivi", "var_5", 360, 3120, 840, 315},
    {"Form_bivi", "Label2", 6600, 9925, 1740, 315},
    {"Form_binari", "Label2", 6600, 9925, 1740, 315},
    {"Form_binari", "HScroll4", 6750, 9600, 1440, 240},
    {"Form_binari", "Command2", 13725, 5100, 1065, 540},
    {"Form_binari", "var_3", 375, 2025, 840, 315},
    {"Form_binari", "treno", 360, 60, 7215, 255},
    {"Form_curve", "UpDown1", 120, 450, 255, 315},  // at the position box's left: its right leaves no room for arrows
    {"Form_binari", "Lab_posizione_binari", 1350, 525, 3165, 315},
    {"Form_binari", "Lab_var_1", 1350, 1050, 2190, 240},
    {"Form_binari", "Lab_var_2", 1350, 1575, 2190, 240},
    {"Form_binari", "Lab_var_3", 1350, 2100, 2190, 240},
    {"Form_binari", "Label1", 375, 2550, 5790, 1215},
    {"Form_binari", "Label_zoom", 6600, 9330, 1740, 240},  // named apart from the element area's Label1
};

// The controls of a window of its own that hide and show with its boxes.
const std::pair<const char*, const char*> con_i_campi[] = {{"Form_curve", "UpDown1"}, {"Form_binari", "Label1"}};

// What New and the author type into each window before Salva stores the element at the view.
struct Elemento {
    const char* finestra;
    int vista;  // where the window opens: apart from the others' elements, which it may be tested against
    std::vector<std::pair<const char*, const char*>> caselle;
    const char* opzione;
};
const Elemento elementi[] = {
    {"Form_curve", 1000, {{"var_1", "300"}}, "d3"},
    {"Form_esse", 2000, {{"var_1", "0"}, {"var_2", "1"}}, nullptr},
    {"Form_bivi", 3000, {{"var_1", "0"}, {"var_2", "1"}, {"var_3", "0"}, {"var_4", "1"}}, nullptr},
    {"Form_binari", 4000, {{"var_1", "2"}, {"var_2", "0"}, {"var_3", "0"}}, nullptr},
};

struct Stanza {
    const char* schermo;
    int altezza_principale;  // 0: maximized on the screen
};

QString testo(const QRect& r) { return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

class PostiPlanimetria : public ::testing::TestWithParam<Stanza> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(schermi_impostati);
        ASSERT_TRUE(prova.avvia(editors::registra_editori_planimetria));
        ASSERT_TRUE(prova.massimizza_sullo_schermo(GetParam().schermo)) << GetParam().schermo;
        if (GetParam().altezza_principale > 0) {
            QRect g = prova.finestra->geometry();
            g.setHeight(GetParam().altezza_principale);
            prova.finestra->setGeometry(g);
        }
        assesta();
        ASSERT_TRUE(prova.aggiungi_linea_e_treno());
        // More elements of each kind than the grid has rows for, where no rule meets the one each window stores: the
        // grid's rows scroll, and its bar takes its width from the headings.
        for (const auto& [parola, da] : {std::pair{"curva", 4500}, {"esse", 4500}, {"bivio", 4500}, {"binari", 100}})
            for (int i = 0; i < 20; ++i)
                ASSERT_TRUE(prova.finestra->archivio().esegui(
                    QStringLiteral("INSERT INTO planimetria (id_linea, parola_chiave, posizione_inizio, posizione_fine, lunghezza) "
                                   "VALUES (1, '%1', %2, %2, 0)").arg(QLatin1String(parola)).arg(da + 20 * i)));
        prova.scegli_linea_e_treno();
    }
    static void assesta()
    {
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    }
    QString cattura(QWidget& f, const char* quando)
    {
        const QString nome = QStringLiteral(CARTELLA_CATTURE "/posti_%1_%2_%3.png")
                                 .arg(QLatin1String(GetParam().schermo))
                                 .arg(GetParam().altezza_principale)
                                 .arg(f.objectName() + QLatin1Char('_') + QLatin1String(quando));
        f.parentWidget()->grab().save(nome);
        return nome;
    }
    prova::ProgrammaInProva prova;
};

TEST_P(PostiPlanimetria, IControlliStannoAiPostiDelDisegnoENessunTestoETagliato)
{
    editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
    for (const Elemento& e : elementi) {
        SCOPED_TRACE(e.finestra);
        prova.finestra->stato().posizione_da_visualizzare = e.vista;
        auto* f = qobject_cast<editors::FinestraEditore*>(navigazione.mostra(QLatin1String(e.finestra)));
        ASSERT_TRUE(f);
        assesta();
        f->timer()->stop();
        // The room as the window has it: the main window's own menu bar gives way to the editor's.
        const QSize stanza = prova.finestra->area()->viewport()->size();
        auto* ospite = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        ASSERT_TRUE(ospite);
        // The factor that fits the client area, with the window's menu bar and its host's frame, into the room.
        const QSize cornice = ospite->size() - f->size();
        const int barra = f->findChild<QMenuBar*>()->height();
        const double adatto = std::min({1.0, (stanza.width() - cornice.width()) * 15.0 / cliente_twips.width(),
                                        (stanza.height() - cornice.height() - barra) * 15.0 / cliente_twips.height()});
        const double fattore = editors::fattore_posti(*f);
        if (adatto >= 1) {
            EXPECT_EQ(fattore, 1.0);
        } else {
            // Smaller than full size, but not so small that a caption grown to its text would cover a neighbour.
            EXPECT_LT(fattore, 1.0);
            EXPECT_GE(fattore, adatto - 1e-9);
        }
        // The window holds the whole client area at that factor, and its host stands inside the room.
        EXPECT_GE(f->width(), std::lround(cliente_twips.width() * fattore / 15) - 1);
        EXPECT_GE(f->height(), std::lround(cliente_twips.height() * fattore / 15) + barra - 1);
        EXPECT_TRUE(QRect(QPoint(0, 0), stanza).contains(ospite->geometry())) << testo(ospite->geometry()).toStdString();

        const auto al_posto = [&](const char* quando) {
            SCOPED_TRACE(quando);
            for (const Posto& p : posti) {
                if (qstrcmp(p.finestra, e.finestra) != 0) continue;
                auto* w = f->findChild<QWidget*>(QLatin1String(p.controllo));
                ASSERT_TRUE(w) << p.controllo;
                EXPECT_EQ(f->findChildren<QWidget*>(QLatin1String(p.controllo)).size(), 1) << p.controllo;
                const QRect dove(w->mapTo(f->findChild<QWidget*>(QStringLiteral("contenuto_finestra")), QPoint(0, 0)), w->size());
                const QRect voluto(static_cast<int>(std::lround(p.sinistra * fattore / 15)), static_cast<int>(std::lround(p.cima * fattore / 15)),
                                   static_cast<int>(std::lround(p.larghezza * fattore / 15)), static_cast<int>(std::lround(p.altezza * fattore / 15)));
                // A control stands at its place; it may have grown right and down, never beyond the least size its
                // style draws it whole at (a picture, which has none, keeps its place's).
                const auto* figura = qobject_cast<QLabel*>(w);
                const QSize minimo = figura && figura->text().isEmpty() ? QSize() : w->minimumSizeHint();
                const QSize massimo = voluto.size().expandedTo(minimo);
                const std::string chi = p.controllo + (' ' + testo(dove).toStdString()) + " invece di " + testo(voluto).toStdString();
                EXPECT_LE(std::abs(dove.x() - voluto.x()), 1) << chi;
                EXPECT_LE(std::abs(dove.y() - voluto.y()), 1) << chi;
                EXPECT_TRUE(dove.width() >= voluto.width() - 1 && dove.width() <= massimo.width() + 1) << chi;
                EXPECT_TRUE(dove.height() >= voluto.height() - 1 && dove.height() <= massimo.height() + 1) << chi;
            }
            for (const auto& [finestra, nome] : con_i_campi) {
                if (qstrcmp(finestra, e.finestra) != 0) continue;
                EXPECT_EQ(f->findChild<QWidget*>(QLatin1String(nome))->isVisibleTo(f),
                          f->casella(QStringLiteral("posizione_oggetto"))->isVisibleTo(f)) << nome;
            }
            EXPECT_EQ(prova::testi_tagliati(*f).join(QLatin1Char('\n')).toStdString(), "");
            // The grid, wider than the design's, stands clear of every control shown beside it.
            const QTableView* griglia = f->griglia();
            for (const QWidget* w : griglia->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(w == griglia || !w->isVisibleTo(f) || !w->geometry().intersects(griglia->geometry()))
                    << w->objectName().toStdString() << ' ' << testo(w->geometry()).toStdString();
        };
        al_posto("apertura");
        cattura(*f, "apertura");
        prova.finestra->grab().save(QStringLiteral(CARTELLA_CATTURE "/posti_%1_%2_principale_%3.png")
                                        .arg(QLatin1String(GetParam().schermo))
                                        .arg(GetParam().altezza_principale)
                                        .arg(f->objectName()));

        QTest::mouseClick(f->Nuovo(), Qt::LeftButton);
        assesta();
        al_posto("Nuovo");
        cattura(*f, "nuovo");

        for (const auto& [nome, valore] : e.caselle) {
            QLineEdit* box = f->casella(QLatin1String(nome));
            box->clear();
            QTest::keyClicks(box, QLatin1String(valore));
        }
        if (e.opzione) {
            auto* o = f->findChild<QRadioButton*>(QLatin1String(e.opzione));
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
        }
        QTest::mouseClick(f->Salva(), Qt::LeftButton);
        assesta();
        f->timer()->stop();
        ASSERT_GT(f->griglia()->model()->rowCount(), 0) << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        // Elsewhere first, then the stored row chosen in the grid.
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Indietro")), Qt::LeftButton);
        f->griglia()->scrollToTop();
        const QRect cella = f->griglia()->visualRect(f->griglia()->model()->index(0, 1));
        QTest::mouseClick(f->griglia()->viewport(), Qt::LeftButton, {}, cella.center());
        assesta();
        EXPECT_TRUE(f->Modifica()->isVisible());
        ASSERT_TRUE(f->griglia()->verticalScrollBar()->isVisible());
        al_posto("una riga caricata");
        cattura(*f, "riga");
        navigazione.chiudi(*f);
    }
}

// The shorter main window leaves its windows, under the drive band, about the least room in which the design's texts
// still show whole at the factor that fits.
INSTANTIATE_TEST_SUITE_P(Stanze, PostiPlanimetria,
                         ::testing::Values(Stanza{"1366x768", 0}, Stanza{"1024x768", 0}, Stanza{"1366x768", 701}),
                         [](const auto& info) {
                             std::string nome = std::string(info.param.schermo) + "_" + std::to_string(info.param.altezza_principale);
                             std::replace(nome.begin(), nome.end(), 'x', '_');
                             return nome;
                         });

}  // namespace
