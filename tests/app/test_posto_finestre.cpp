// The frame's windows in the real main window on 1024x768 and 1366x768: a window stays where the author put it
// through the sizes of its layouts, and the preview's caption rows cover no more of the picture than at full size.
#include "editors/all/registrazione.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"

#include "passi_finestra.h"
#include "programma_prova.h"
#include "../editors/frame/schermo_di_prova.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const bool schermi_impostati = prova::schermi_affiancati("schermi_posto_finestre.json", {{1024, 768}, {1366, 768}});

// The windows whose layouts change size the most as their boxes show and hide.
const char* const finestre[] = {"Form_segnali", "Form_stazioni", "Form_mont"};

void assesta()
{
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

// The main window maximized on the screen of the case, a line and a train chosen.
class PostoFinestre : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(schermi_impostati);
        ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
        ASSERT_TRUE(prova.massimizza_sullo_schermo(GetParam()));
        ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    }
    editors::FinestraEditore* apri(const char* nome)
    {
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = 1000;
        auto* f = qobject_cast<editors::FinestraEditore*>(prova.finestra->contesto().navigazione->mostra(QLatin1String(nome)));
        if (!f) return nullptr;
        f->timer()->stop();
        assesta();
        return f;
    }
    static void clic(QWidget& f, const char* nome)
    {
        auto* b = f.findChild<QPushButton*>(QLatin1String(nome));
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled()) << nome;
        QTest::mouseClick(b, Qt::LeftButton);
        assesta();
    }
    static void scrivi_posizione(QWidget& f, const QString& testo)
    {
        auto* box = f.findChild<QLineEdit*>(QStringLiteral("posizione"));
        ASSERT_TRUE(box);
        box->selectAll();
        QTest::keyClicks(box, testo);
        assesta();
    }
    prova::ProgrammaInProva prova;
};

// Where a sub-window whose place is `posto` stands at its size: there, or as near as the area lets it.
QPoint piu_vicino(QPoint posto, QSize misura, QSize area)
{
    return {std::max(0, std::min(posto.x(), area.width() - misura.width())), std::max(0, std::min(posto.y(), area.height() - misura.height()))};
}

TEST_P(PostoFinestre, UnaFinestraRestaDoveLAutoreLaMette)
{
    QMdiArea& area = *prova.finestra->area();
    const QString cartella = QStringLiteral(QT_TESTCASE_BUILDDIR "/posto_finestre/") + QLatin1String(GetParam());
    QDir().mkpath(cartella);
    QStringList difetti;
    for (const char* nome : finestre) {
        editors::FinestraEditore* f = apri(nome);
        ASSERT_TRUE(f) << nome;
        auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        ASSERT_TRUE(sub) << nome;
        // Each of the author's steps, then where the window stands: its place, or as near as its size lets it.
        QPoint posto = sub->pos();
        QSize prima = sub->size();
        int cambi_di_misura = 0;
        const auto controlla = [&](const QString& dopo) {
            const QPoint atteso = piu_vicino(posto, sub->size(), area.viewport()->size());
            if (sub->pos() != atteso)
                difetti << QStringLiteral("%1 dopo %2: %3x%4 in %5,%6, atteso in %7,%8 (posto %9,%10)")
                               .arg(QLatin1String(nome), dopo)
                               .arg(sub->width()).arg(sub->height()).arg(sub->x()).arg(sub->y())
                               .arg(atteso.x()).arg(atteso.y()).arg(posto.x()).arg(posto.y());
            if (sub->size() != prima) ++cambi_di_misura;
            prima = sub->size();
        };
        const std::vector<std::pair<QString, std::function<void()>>> passi{
            {QStringLiteral("Nuovo"), [&] { clic(*f, "Nuovo"); }},
            {QStringLiteral("Avanti"), [&] { clic(*f, "Avanti"); }},
            {QStringLiteral("Nuovo di nuovo"), [&] { clic(*f, "Nuovo"); }},
            {QStringLiteral("una posizione scritta"), [&] { scrivi_posizione(*f, QStringLiteral("1200")); }},
            // The author drags the window to the right, as far as it stays whole: that is its place from now on.
            {QStringLiteral("lo spostamento dell'autore"), [&] {
                 posto = piu_vicino(QPoint(area.viewport()->width(), 12), sub->size(), area.viewport()->size());
                 sub->move(posto);
                 assesta();
             }},
            {QStringLiteral("Nuovo dopo lo spostamento"), [&] { clic(*f, "Nuovo"); }},
            {QStringLiteral("Indietro dopo lo spostamento"), [&] { clic(*f, "Indietro"); }},
        };
        int n = 0;
        for (const auto& [dopo, passo] : passi) {
            passo();
            controlla(dopo);
            f->Timer1_Timer();
            prova.finestra->grab().save(QStringLiteral("%1/%2_%3.png").arg(cartella, QLatin1String(nome)).arg(++n));
        }
        // A window keeps the size it opened with through every one of the steps above.
        if (cambi_di_misura > 0) difetti << QStringLiteral("%1: cambia misura %2 volte").arg(QLatin1String(nome)).arg(cambi_di_misura);
        prova.finestra->contesto().navigazione->chiudi(*f);
    }
    EXPECT_EQ(difetti.join(QLatin1Char('\n')).toStdString(), "");
}

// Through New, steps, a save, a typed position and a grid row that loads the object, a window grows where its boxes
// need room but never shrinks by itself: it stays where it opened, within the room, and the stepping button just
// clicked stays under the mouse.
TEST_P(PostoFinestre, UnaFinestraNonSiRestringeDaSola)
{
    QMdiArea& area = *prova.finestra->area();
    const QString cartella = QStringLiteral(QT_TESTCASE_BUILDDIR "/posto_finestre/") + QLatin1String(GetParam());
    QDir().mkpath(cartella);
    const std::pair<const char*, const char*> oggetti[] = {
        {"Form_segnali", prova::passi_segnale}, {"Form_stazioni", prova::passi_stazione}, {"Form_mont", prova::passi_galleria}};
    QStringList difetti;
    for (const auto& [nome, passi_oggetto] : oggetti) {
        editors::FinestraEditore* f = apri(nome);
        ASSERT_TRUE(f) << nome;
        auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
        ASSERT_TRUE(sub) << nome;
        const QPoint posto = sub->pos();
        QSize presa = sub->size();
        // The button the author clicks, where it stands on the screen, before and after the click.
        const auto sullo_schermo = [&](const char* bottone) {
            auto* b = f->findChild<QPushButton*>(QLatin1String(bottone));
            return b ? b->mapToGlobal(b->rect().center()) : QPoint();
        };
        const auto passo = [&](const QString& dopo, const char* bottone) {
            // Only a button wholly in sight stays as it is clicked: the body scrolls to show one it has cut.
            auto* usato = bottone ? f->findChild<QPushButton*>(QLatin1String(bottone)) : nullptr;
            const bool in_vista = usato && usato->visibleRegion() == QRegion(usato->rect());
            const QPoint prima = bottone ? sullo_schermo(bottone) : QPoint();
            const QSize misura_prima = sub->size();
            if (bottone) clic(*f, bottone);
            const auto dice = [&](const QString& cosa) {
                difetti << QStringLiteral("%1 dopo %2: %3 (%4x%5 in %6,%7)")
                               .arg(QLatin1String(nome), dopo, cosa)
                               .arg(sub->width()).arg(sub->height()).arg(sub->x()).arg(sub->y());
            };
            if (sub->width() < presa.width() || sub->height() < presa.height())
                dice(QStringLiteral("più piccola di %1x%2").arg(presa.width()).arg(presa.height()));
            presa = presa.expandedTo(sub->size());
            if (!QRect(QPoint(0, 0), area.viewport()->size()).contains(sub->geometry())) dice(QStringLiteral("fuori dall'area"));
            if (sub->pos() != piu_vicino(posto, sub->size(), area.viewport()->size())) dice(QStringLiteral("spostata"));
            // A command the click replaces (Salva by Modifica) has no place of its own to keep.
            if (in_vista && usato->isVisible() && sub->size() == misura_prima && sullo_schermo(bottone) != prima) dice(QStringLiteral("il pulsante si è spostato"));
            f->Timer1_Timer();
            prova.finestra->grab().save(QStringLiteral("%1/%2_resta_%3.png").arg(cartella, QLatin1String(nome), dopo));
        };
        passo(QStringLiteral("apertura"), nullptr);
        passo(QStringLiteral("Nuovo"), "Nuovo");
        passo(QStringLiteral("Avanti"), "Avanti");
        passo(QStringLiteral("Indietro"), "Indietro");
        passo(QStringLiteral("Nuovo2"), "Nuovo");
        prova::esegui_passi(*f, passi_oggetto, prova::Scrittura::digitata);
        passo(QStringLiteral("Salva"), "Salva");
        EXPECT_TRUE(prova.dialoghi.messaggi.empty()) << nome << ": " << prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < 40; ++i) f->Timer1_Timer();
        passo(QStringLiteral("Avanti_dopo_Salva"), "Avanti");
        passo(QStringLiteral("Avanti_2"), "Avanti");
        scrivi_posizione(*f, QStringLiteral("1200"));
        passo(QStringLiteral("posizione_scritta"), nullptr);
        // The grid row of the saved object loads it.
        QTableView* griglia = f->griglia();
        ASSERT_GT(griglia->model()->rowCount(), 0) << nome;
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(griglia->model()->index(0, 1)).center());
        assesta();
        EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica")) << nome;
        passo(QStringLiteral("riga_della_griglia"), nullptr);
        passo(QStringLiteral("Avanti_dopo_la_riga"), "Avanti");
        passo(QStringLiteral("Indietro_dopo_la_riga"), "Indietro");
        prova.finestra->contesto().navigazione->chiudi(*f);
    }
    EXPECT_EQ(difetti.join(QLatin1Char('\n')).toStdString(), "");
}

// The box round the pixels where two pictures of the same size differ.
QRect dove_differiscono(const QImage& a, const QImage& b)
{
    QRect r;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
}

// The share of a picture that the caption rows cover: the box round what they change of it.
double quota_didascalie(const QImage& con, const QImage& senza)
{
    const QRect r = dove_differiscono(con, senza);
    return static_cast<double>(r.width()) * r.height() / (static_cast<double>(con.width()) * con.height());
}

constexpr int con_righe = 31;    // gradient, kilometre value and cab code rows, no event labels
constexpr int senza_righe = 16;  // no rows, no event labels

TEST_P(PostoFinestre, LeDidascalieCopronoDellAnteprimaQuantoATuttaMisura)
{
    const QString cartella = QStringLiteral(QT_TESTCASE_BUILDDIR "/posto_finestre/") + QLatin1String(GetParam());
    QDir().mkpath(cartella);
    QStringList difetti;
    for (const char* nome : finestre) {
        editors::FinestraEditore* f = apri(nome);
        ASSERT_TRUE(f) << nome;
        // The layout with the boxes, where the preview is at its smallest.
        clic(*f, "Nuovo");
        auto* figura = f->findChild<QLabel*>(QStringLiteral("Picture1"));
        ASSERT_TRUE(figura);
        const auto disegnata = [&](int opzioni) {
            f->imposta_opzioni_anteprima(opzioni);
            f->Timer1_Timer();
            return figura->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage senza = disegnata(senza_righe);
        ASSERT_TRUE(dove_differiscono(senza, disegnata(senza_righe)).isEmpty()) << nome << ": the same frame twice";
        const QImage con = disegnata(con_righe);
        con.save(cartella + QLatin1Char('/') + QLatin1String(nome) + QStringLiteral(".png"));
        // The same frame at the preview's full size.
        const double p = f->posizione()->text().toDouble();
        const auto intera = [&](int opzioni) {
            QImage i(600, 378, QImage::Format_RGB32);
            int primo = 0;
            prova.finestra->contesto().anteprima.aggiorna_anteprima_editor(i, p, primo, opzioni);
            return i;
        };
        const double a_tutta_misura = quota_didascalie(intera(con_righe), intera(senza_righe));
        const double nella_finestra = quota_didascalie(con, senza);
        ASSERT_GT(a_tutta_misura, 0.02) << nome << ": the rows are drawn";
        // A pixel or two of smoothing round the rows is no cover.
        if (nella_finestra > a_tutta_misura * 1.15)
            difetti << QStringLiteral("%1: anteprima %2x%3, le righe ne coprono il %4%, a tutta misura il %5%")
                           .arg(QLatin1String(nome))
                           .arg(figura->width())
                           .arg(figura->height())
                           .arg(qRound(nella_finestra * 100))
                           .arg(qRound(a_tutta_misura * 100));
        prova.finestra->contesto().navigazione->chiudi(*f);
    }
    EXPECT_EQ(difetti.join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Schermi, PostoFinestre, ::testing::Values("1024x768", "1366x768"), [](const auto& info) {
    std::string n = info.param;
    std::replace(n.begin(), n.end(), 'x', '_');
    return n;
});

}  // namespace
