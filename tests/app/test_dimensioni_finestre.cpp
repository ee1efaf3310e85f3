// Every registered window, opened through the registry in the main window maximized on three screens (1024x768,
// 1366x768, 1600x1200) and shown with its boxes: nothing clipped, nothing squeezed, the commands always in view, the
// preview in its proportions, no scroll bar where nothing lies beyond the view, and on a screen with room for the window
// nothing that has to be scrolled to. Each window's picture is saved in the build folder, one folder per screen.
#include "editors/all/registrazione.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/frame/posti_controlli.h"

#include "lettura_tab.h"
#include "../supporto/misure_finestra.h"
#include "programma_prova.h"
#include "../editors/frame/schermo_di_prova.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

const QString cartella_immagini = QStringLiteral(QT_TESTCASE_BUILDDIR "/finestre");

// The offscreen platform with the three screens side by side, set before the application starts.
const bool schermi_impostati = prova::schermi_affiancati("schermi_dimensioni_finestre.json", {{1024, 768}, {1366, 768}, {1600, 1200}});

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

constexpr int margine_spazio = 8;

// Whether the author sees all of `w`: inside the window, or inside the part of a scroll area on screen, or beyond it
// only where the area shows a scroll bar to reach it by and the window could not be larger that way (`spazio`: the
// room the main window's area gives it; empty, a screen too small for the rule).
bool si_vede(const QWidget* w, const QWidget& finestra, QSize spazio = {})
{
    const QRect dove(w->mapTo(&finestra, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != &finestra; p = p->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p);
        if (!area || !area->viewport()->isAncestorOf(w)) continue;
        const QRect vista(area->viewport()->mapTo(&finestra, QPoint(0, 0)), area->viewport()->size());
        const bool in_orizzontale = dove.left() >= vista.left() && dove.right() <= vista.right();
        const bool in_verticale = dove.top() >= vista.top() && dove.bottom() <= vista.bottom();
        const QWidget* ospite = qobject_cast<QMdiSubWindow*>(finestra.parentWidget()) ? finestra.parentWidget() : &finestra;
        // A few pixels short of the room count as all of it: the sub-window's frame is measured, not known.
        const bool senza_spazio_largo = spazio.isEmpty() || ospite->width() >= spazio.width() - margine_spazio;
        const bool senza_spazio_alto = spazio.isEmpty() || ospite->height() >= spazio.height() - margine_spazio;
        return (in_orizzontale || (area->horizontalScrollBar()->isVisible() && senza_spazio_largo)) &&
               (in_verticale || (area->verticalScrollBar()->isVisible() && senza_spazio_alto)) && si_vede(area, finestra, spazio);
    }
    return finestra.rect().contains(dove);
}

const char* const comandi[] = {"Nuovo", "Salva", "Modifica", "Elimina", "Copia"};

// Windows whose whole state fits every screen with room, as their designs lay them out: there they never scroll,
// not even where the window stands as large as the room (a heading under a scroll bar, a column to scroll down).
const char* const senza_scorrimento[] = {"Form_segnali", "Form_stazioni", "Form_ripetizione_segnali", "Form_progressive_chilometriche",
                                         "Form_scmt_impostazioni_varie", "Form_mont", "Form_suolo", "Form_impostazioni"};

// The button that switches a window to its second view, measured as the first, after the choice that enables it.
struct SecondaVista {
    const char* finestra;
    const char* scelta;
    const char* pulsante;
};
const SecondaVista seconde_viste[] = {{"Form_stazioni", "Option1", "Command3"}};

// Windows measured as they open on a stored row, before New: the row the statement stores stands at the view.
struct SuUnaRiga {
    const char* finestra;
    const char* riga;
};
const SuUnaRiga su_una_riga[] = {
    {"Form_impostazioni", "INSERT INTO impostazioni (id_treno) VALUES (1)"},
    {"Form_stazioni", "INSERT INTO tabella_stazioni (id_treno, numero_oggetto, posizione_oggetto, var_1, option_1, option_4, "
                      "option_6, Combocodicestazione) VALUES (1, 200, 1000, 400, 1, 1, 1, 91)"},
};

// Controls that Tab reaches in this order on a screen with room, as the columns of the window read from the left,
// each from its top.
struct OrdineTab {
    const char* finestra;
    std::vector<const char*> controlli;
};
const OrdineTab ordini_tab[] = {
    {"Form_stazioni", {"Option1", "Option7", "Combostazione", "Option13", "Option17", "posizione", "DBGrid1", "var_1", "testo_1", "Command3"}},
};

// The line naming the first control Tab reaches out of its order; empty when they come in order.
QString fuori_ordine(QWidget& finestra, const QString& nome)
{
    for (const OrdineTab& o : ordini_tab) {
        if (finestra.objectName() != QLatin1String(o.finestra)) continue;
        QStringList catena;
        for (QWidget* w = finestra.nextInFocusChain(); w != &finestra; w = w->nextInFocusChain()) catena << w->objectName();
        qsizetype dopo = -1;
        for (const char* c : o.controlli) {
            const qsizetype i = catena.indexOf(QLatin1String(c), dopo + 1);
            if (i < 0) return nome + QStringLiteral(": Tab raggiunge %1 fuori ordine").arg(QLatin1String(c));
            dopo = i;
        }
    }
    return {};
}

// The faults the author would see in the window as it stands: each a line naming the widget. `spazio` is the room of
// the main window's area; `con_spazio` whether the screen is one that has room for every window.
QStringList difetti(QWidget& finestra, const QString& nome, QSize spazio, bool con_spazio)
{
    QStringList d;
    const bool del_frame = qobject_cast<editors::FinestraEditore*>(&finestra) != nullptr;
    const QWidget* ospite = qobject_cast<QMdiSubWindow*>(finestra.parentWidget()) ? finestra.parentWidget() : &finestra;
    if (ospite->width() > spazio.width() || ospite->height() > spazio.height())
        d << nome + QStringLiteral(": %1x%2, più grande dello spazio %3x%4")
                        .arg(ospite->width()).arg(ospite->height()).arg(spazio.width()).arg(spazio.height());
    // The preview in the proportions of its own frame, or at the place a window's design gives it (the station's
    // signal panel gives it one of its own, 2700 twips high).
    const bool posto_del_pannello = nome == QLatin1String("Form_stazioni_Command3");
    if (const auto* anteprima = finestra.findChild<QLabel*>(QStringLiteral("Picture1"));
        anteprima && anteprima->isVisibleTo(&finestra) && editors::fattore_posti(finestra) == 0 && !posto_del_pannello &&
                                                                                     std::abs(anteprima->height() - anteprima->width() * 378 / 600) > 2)
        d << nome + QStringLiteral(": anteprima %1x%2 fuori proporzione").arg(anteprima->width()).arg(anteprima->height());
    // The pictures give up their growth before any control has to be scrolled to.
    const auto* area = finestra.findChild<QAbstractScrollArea*>(QStringLiteral("area_finestra"));
    if (const auto* anteprima = finestra.findChild<QLabel*>(QStringLiteral("Picture1"));
        area && anteprima && area->verticalScrollBar()->isVisible() && anteprima->width() > anteprima->minimumWidth() + margine_spazio)
        d << nome + QStringLiteral(": anteprima ingrandita a %1x%2 in una finestra che scorre").arg(anteprima->width()).arg(anteprima->height());
    const bool mai_scorre = std::find_if(std::begin(senza_scorrimento), std::end(senza_scorrimento), [&finestra](const char* n) {
                                return finestra.objectName() == QLatin1String(n);
                            }) != std::end(senza_scorrimento);
    // However small the screen, the window narrows rather than scroll sideways: its columns stand under each other.
    if (area && area->horizontalScrollBar()->isVisible()) d << nome + QStringLiteral(": scorre di lato");
    if (con_spazio && mai_scorre && area && (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible()))
        d << nome + QStringLiteral(": scorre su uno schermo che ha spazio");
    // A window of its own design scrolls in whatever region it holds.
    if (con_spazio && mai_scorre && !area)
        for (const QScrollArea* a : finestra.findChildren<QScrollArea*>())
            if (a->isVisible() && (a->verticalScrollBar()->isVisible() || a->horizontalScrollBar()->isVisible()))
                d << nome + QStringLiteral(": scorre su uno schermo che ha spazio (") + a->objectName() + u')';
    // A bar shows only where something lies beyond the room to scroll to.
    for (const QString& barra : prova::barre_senza_nulla_oltre(finestra)) d << nome + QStringLiteral("/") + barra;
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        if (!da_misurare(w, finestra)) continue;
        const QString chi = nome + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') +
                            w->objectName();
        const QRect dove(w->mapTo(&finestra, QPoint(0, 0)), w->size());
        // The commands never scroll out of view.
        const bool comando = std::find_if(std::begin(comandi), std::end(comandi), [w](const char* c) { return w->objectName() == QLatin1String(c); }) !=
                             std::end(comandi);
        if (!si_vede(w, finestra, con_spazio || comando ? spazio : QSize()))
            d << chi + QStringLiteral(": tagliato (%1,%2 %3x%4)").arg(dove.x()).arg(dove.y()).arg(dove.width()).arg(dove.height());
        // A window of its own design keeps its controls at their designed sizes: its captions and buttons are
        // measured by their text at their font, not by the least size the style would give them.
        if (!del_frame && qobject_cast<const QAbstractButton*>(w)) {
            for (const prova::MisuraTesto& m : prova::misure_testi(*w))
                if (m.tagliato())
                    d << chi + QStringLiteral(": testo tagliato (ha %1x%2, servono %3x%4)")
                                   .arg(m.ha.width()).arg(m.ha.height()).arg(m.serve.width()).arg(m.serve.height());
            continue;
        }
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

void fotografa(QWidget& finestra, const QString& cartella, const QString& nome)
{
    QWidget* ospite = qobject_cast<QMdiSubWindow*>(finestra.parentWidget()) ? finestra.parentWidget() : &finestra;
    ospite->grab().save(cartella + QLatin1Char('/') + nome + QStringLiteral(".png"));
}

// Every layout pass the last change asked for, and those they ask for in turn (no wait: only what is queued).
void assesta()
{
    for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
}

struct Schermo {
    const char* nome;
    bool con_spazio;  // every window's controls fit it: nothing may need scrolling
};

// The program started, its main window maximized on the screen of the case.
class DimensioniFinestre : public ::testing::TestWithParam<Schermo> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(schermi_impostati);
        ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
        ASSERT_TRUE(prova.massimizza_sullo_schermo(GetParam().nome)) << "the offscreen platform holds the screen " << GetParam().nome;
    }
    // A line and a train, and the stored rows the windows of su_una_riga open on.
    bool con_le_righe()
    {
        bool fatto = prova.aggiungi_linea_e_treno();
        for (const SuUnaRiga& r : su_una_riga) fatto = fatto && prova.finestra->archivio().esegui(QLatin1String(r.riga));
        return fatto;
    }
    prova::ProgrammaInProva prova;
};

TEST_P(DimensioniFinestre, OgniFinestraMostraTuttiISuoiControlli)
{
    app::FinestraPrincipale& finestra = *prova.finestra;
    const QString cartella = cartella_immagini + QLatin1Char('/') + QLatin1String(GetParam().nome);
    QDir().mkpath(cartella);

    ASSERT_TRUE(con_le_righe());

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
        const QSize spazio = finestra.area()->viewport()->size();
        // As it opens on its stored row: the layout is the screen's, whatever the window shows first.
        for (const SuUnaRiga& r : su_una_riga) {
            if (nome != QLatin1String(r.finestra)) continue;
            const QString con = nome + QStringLiteral("_su_una_riga");
            if (auto* f = qobject_cast<editors::FinestraEditore*>(w); f && f->stato_maschera() != QLatin1String("modifica"))
                tutti << con + QStringLiteral(": non si apre sulla riga");
            tutti << difetti(*w, con, spazio, GetParam().con_spazio);
            if (const QString ordine = fuori_ordine(*w, con); GetParam().con_spazio && !ordine.isEmpty()) tutti << ordine;
            fotografa(*w, cartella, con);
        }
        // As it opens, before any object is shown: the layout is the screen's already.
        tutti << difetti(*w, nome + QStringLiteral("_all_apertura"), spazio, GetParam().con_spazio);
        fotografa(*w, cartella, nome + QStringLiteral("_all_apertura"));
        // With its boxes shown, as New shows them.
        if (auto* nuovo = w->findChild<QPushButton*>(QStringLiteral("Nuovo")); nuovo && nuovo->isVisible() && nuovo->isEnabled()) {
            QTest::mouseClick(nuovo, Qt::LeftButton);
            assesta();
        }
        tutti << difetti(*w, nome, spazio, GetParam().con_spazio);
        if (const QString ordine = fuori_ordine(*w, nome); GetParam().con_spazio && !ordine.isEmpty()) tutti << ordine;
        fotografa(*w, cartella, nome);
        // Every choice the window offers, one after another: each may show other boxes.
        for (auto* scelta : w->findChildren<QAbstractButton*>()) {
            if (!(qobject_cast<QRadioButton*>(scelta) || qobject_cast<QCheckBox*>(scelta)) || !scelta->isVisible() || !scelta->isEnabled())
                continue;
            // On its mark: a button wider than its caption answers only there.
            QTest::mouseClick(scelta, Qt::LeftButton, {}, QPoint(6, scelta->height() / 2));
            assesta();
            const QString con = nome + QLatin1Char('_') + scelta->objectName();
            tutti << difetti(*w, con, spazio, GetParam().con_spazio);
            fotografa(*w, cartella, con);
        }
        for (const SecondaVista& v : seconde_viste) {
            if (nome != QLatin1String(v.finestra)) continue;
            if (auto* scelta = w->findChild<QAbstractButton*>(QLatin1String(v.scelta))) QTest::mouseClick(scelta, Qt::LeftButton, {}, QPoint(6, scelta->height() / 2));
            assesta();
            auto* pulsante = w->findChild<QPushButton*>(QLatin1String(v.pulsante));
            if (!pulsante || !pulsante->isVisible() || !pulsante->isEnabled()) continue;
            QTest::mouseClick(pulsante, Qt::LeftButton);
            assesta();
            const QString con = nome + QLatin1Char('_') + QLatin1String(v.pulsante);
            tutti << difetti(*w, con, spazio, GetParam().con_spazio);
            fotografa(*w, cartella, con);
        }
        if (QWidget* ancora = navigazione.aperta(nome)) navigazione.chiudi(*ancora);
    }
    tutti.removeDuplicates();
    EXPECT_EQ(tutti.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_TRUE(prova.terminazione.codici.empty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
}

// Where the control with the focus stands in the window: outside the part of a scroll area on screen, or outside the
// window, it is a line naming it.
QString fuori_vista(QWidget& finestra, const QString& nome)
{
    QWidget* w = QApplication::focusWidget();
    if (!w || !finestra.isAncestorOf(w)) return nome + QStringLiteral(": il fuoco esce dalla finestra");
    // A control that shows where in it the focus stands (a grid's current cell) is in sight where that part is; a
    // text box's cursor, drawn a few pixels wider than the place it stands at, only where it is inside the box.
    const QRect cursore = w->inputMethodQuery(Qt::ImCursorRectangle).toRect().intersected(w->rect());
    const bool con_cursore = cursore != w->QWidget::inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect dove(w->mapTo(&finestra, con_cursore ? cursore.topLeft() : QPoint(0, 0)), con_cursore ? cursore.size() : w->size());
    for (const QWidget* p = w->parentWidget(); p && p != &finestra; p = p->parentWidget())
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && area->viewport()->isAncestorOf(w)) {
            // A control larger than the part on screen fills it.
            const QRect vista(area->viewport()->mapTo(&finestra, QPoint(0, 0)), area->viewport()->size());
            const QRect visto = vista.intersected(dove);
            if (visto.width() < std::min(dove.width(), vista.width()) || visto.height() < std::min(dove.height(), vista.height()))
                return nome + QStringLiteral("/") + w->objectName() + QStringLiteral(": col fuoco fuori dalla parte che si vede");
        }
    return finestra.rect().contains(dove) ? QString() : nome + QStringLiteral("/") + w->objectName() + QStringLiteral(": col fuoco tagliato");
}

// The windows that choose their layout by the screen: on a screen with room they do not scroll at all.
const char* const disposte_per_lo_schermo[] = {"Form_stazioni", "Form_segnali", "Form_ripetizione_segnali", "Form_progressive_chilometriche",
                                               "Form_scmt_impostazioni_varie", "Form_mont"};

// From the keyboard only, every registered window with a scroll area that holds controls: Tab to New and Space where
// it is enabled, then Tab once round the window and Shift+Tab once round back. Every control the focus reaches stands
// whole in sight, scrolled to where it must, the one the round comes back to as well; the windows that choose their
// layout by the screen do not scroll at all on a screen with room.
TEST_P(DimensioniFinestre, DaTastieraOgniControlloSiRaggiungeIntero)
{
    app::FinestraPrincipale& finestra = *prova.finestra;
    ASSERT_TRUE(con_le_righe());
    editors::Navigazione& navigazione = *finestra.contesto().navigazione;
    QStringList tutti;
    int camminate = 0;
    // The station window opens on its stored row; the others show their boxes at New.
    for (const QString& nome : editors::finestre_registrate()) {
        prova.scegli_linea_e_treno();
        finestra.stato().posizione_da_visualizzare = 1000;
        QWidget* w = navigazione.mostra(nome);
        ASSERT_TRUE(w) << nome.toStdString();
        assesta();
        const auto aree = w->findChildren<QScrollArea*>();
        if (std::none_of(aree.begin(), aree.end(), [](const QScrollArea* a) { return a->widget(); })) {
            navigazione.chiudi(*w);
            continue;
        }
        ++camminate;
        ASSERT_TRUE(QApplication::focusWidget()) << nome.toStdString();
        if (auto* nuovo = w->findChild<QPushButton*>(QStringLiteral("Nuovo")); nuovo && nuovo->isVisible() && nuovo->isEnabled()) {
            for (int i = 0; i < 300 && QApplication::focusWidget() != nuovo; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), nuovo) << nome.toStdString();
            QTest::keyClick(nuovo, Qt::Key_Space);
            assesta();
        }
        const bool per_lo_schermo = std::find_if(std::begin(disposte_per_lo_schermo), std::end(disposte_per_lo_schermo), [&nome](const char* n) {
                                        return nome == QLatin1String(n);
                                    }) != std::end(disposte_per_lo_schermo);
        if (per_lo_schermo) {
            const auto* area = w->findChild<QAbstractScrollArea*>(QStringLiteral("area_finestra"));
            ASSERT_TRUE(area) << nome.toStdString();
            if (GetParam().con_spazio && (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible()))
                tutti << nome + QStringLiteral(": scorre su uno schermo che ha spazio");
        }
        QWidget* inizio = QApplication::focusWidget();
        for (const Qt::KeyboardModifiers verso : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            int fermate = 0;
            do {
                QTest::keyClick(QApplication::focusWidget(), verso ? Qt::Key_Backtab : Qt::Key_Tab, verso);
                assesta();
                if (const QString fuori = fuori_vista(*w, nome); !fuori.isEmpty()) tutti << fuori + (verso ? QStringLiteral(" (Maiusc+Tab)") : QString());
            } while (!prova::al_posto_di(QApplication::focusWidget(), inizio) && ++fermate < 400);
            if (per_lo_schermo) { EXPECT_GT(fermate, 5) << nome.toStdString(); }
            EXPECT_LT(fermate, 400) << nome.toStdString() << ": Tab comes round";
        }
        navigazione.chiudi(*w);
    }
    EXPECT_GT(camminate, 40) << "every frame window holds its body in a scroll area";
    tutti.removeAll(QString());
    tutti.removeDuplicates();
    EXPECT_EQ(tutti.join(QLatin1Char('\n')).toStdString(), "");
}

// Every registered window but those whose design gives their keyboard order, walked once round with Tab from the
// focus, on each screen, in the layout the screen chose:
// as it opens, after New, after each choice it offers, in its second view, and (those with a stored row) as it opens
// on that row. No control is read after one that stands wholly above it in its column or wholly to its left on its
// line; a window laid out half by half reads its left half whole first, then the stepping and the commands before the
// grid, each part in that order.
TEST_P(DimensioniFinestre, TabLeggeOgniFinestraComeEDisposta)
{
    app::FinestraPrincipale& finestra = *prova.finestra;
    ASSERT_TRUE(con_le_righe());
    editors::Navigazione& navigazione = *finestra.contesto().navigazione;
    QStringList tutti;
    const auto leggi = [&tutti](QWidget& w, const QString& come) {
        if (!prova::fuoco() || !w.isAncestorOf(prova::fuoco())) {
            tutti << come + QStringLiteral(": il fuoco non è nella finestra");
            return;
        }
        // A window whose design gives its order goes round that one instead, as its own test checks.
        if (prova::ordine_dato(w.objectName())) return;
        const std::vector<QWidget*> giro = prova::giro(w);
        const auto* f = qobject_cast<editors::FinestraEditore*>(&w);
        const bool meta_per_meta = f && f->descrittore().disposizione == editors::Disposizione::campi_a_sinistra;
        if (const QString o = meta_per_meta ? prova::fuori_meta_per_meta(w, giro) : prova::fuori_lettura(w, giro); !o.isEmpty())
            tutti << come + QStringLiteral(": ") + o + QStringLiteral("\n  Tab: ") + prova::nomi(giro);
    };
    const auto apri = [&](const QString& nome, int posizione) {
        prova.scegli_linea_e_treno();
        finestra.stato().posizione_da_visualizzare = posizione;
        QWidget* w = navigazione.mostra(nome);
        assesta();
        return w;
    };
    // Clear of the stored rows, which stand at 1000.
    constexpr int senza_righe = 2500;
    for (const QString& nome : editors::finestre_registrate()) {
        QWidget* w = apri(nome, senza_righe);
        ASSERT_TRUE(w) << nome.toStdString();
        leggi(*w, nome);
        if (auto* nuovo = w->findChild<QPushButton*>(QStringLiteral("Nuovo")); nuovo && nuovo->isVisible() && nuovo->isEnabled()) {
            QTest::mouseClick(nuovo, Qt::LeftButton);
            assesta();
            leggi(*w, nome + QStringLiteral(" dopo Nuovo"));
        }
        for (auto* scelta : w->findChildren<QAbstractButton*>()) {
            if (!(qobject_cast<QRadioButton*>(scelta) || qobject_cast<QCheckBox*>(scelta)) || !scelta->isVisible() || !scelta->isEnabled())
                continue;
            QTest::mouseClick(scelta, Qt::LeftButton, {}, QPoint(6, scelta->height() / 2));
            assesta();
            // The choice takes the focus, and with it the Tab stop of its group.
            leggi(*w, nome + QLatin1Char('_') + scelta->objectName());
        }
        for (const SecondaVista& v : seconde_viste) {
            if (nome != QLatin1String(v.finestra)) continue;
            auto* scelta = w->findChild<QAbstractButton*>(QLatin1String(v.scelta));
            ASSERT_TRUE(scelta) << v.scelta;
            QTest::mouseClick(scelta, Qt::LeftButton, {}, QPoint(6, scelta->height() / 2));
            auto* pulsante = w->findChild<QPushButton*>(QLatin1String(v.pulsante));
            ASSERT_TRUE(pulsante && pulsante->isEnabled()) << v.pulsante;
            QTest::mouseClick(pulsante, Qt::LeftButton);
            assesta();
            leggi(*w, nome + QStringLiteral(" dopo ") + QLatin1String(v.pulsante));
        }
        if (QWidget* ancora = navigazione.aperta(nome)) navigazione.chiudi(*ancora);
    }
    for (const SuUnaRiga& r : su_una_riga) {
        const QString nome = QLatin1String(r.finestra);
        QWidget* w = apri(nome, 1000);
        ASSERT_TRUE(w) << r.finestra;
        if (auto* f = qobject_cast<editors::FinestraEditore*>(w)) {
            EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica")) << r.finestra << " opens on its stored row";
        }
        leggi(*w, nome + QStringLiteral(" su una riga"));
        navigazione.chiudi(*w);
    }
    EXPECT_EQ(tutti.join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Schermi, DimensioniFinestre,
                         ::testing::Values(Schermo{"1024x768", false}, Schermo{"1366x768", true}, Schermo{"1600x1200", true}),
                         [](const auto& info) {
                             std::string nome = info.param.nome;
                             std::replace(nome.begin(), nome.end(), 'x', '_');
                             return nome;
                         });

}  // namespace
