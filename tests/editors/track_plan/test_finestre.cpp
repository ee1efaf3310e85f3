// The four track plan windows in the real program: load at the carried position, stepping, new, save, modify, copy, delete, the walk, an undone change, and the files and views that follow.
#include "app/finestra_principale.h"
#include "base/orologi.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/menu_principale.h"
#include "editors/frame/navigazione.h"
#include "editors/frame/riga_letta.h"
#include "editors/line/registrazione.h"
#include "editors/track_plan/azioni.h"
#include "editors/track_plan/registrazione.h"

#include "servizi_prova.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>

inline void PrintTo(const QString& testo, std::ostream* os) { *os << '"' << testo.toStdString() << '"'; }

namespace {

// Records every box; answers questions and input boxes from queues (Yes and Cancel when empty).
struct Dialoghi : base::ServizioDialoghi {
    void messaggio(const QString& testo, const QString& titolo, base::IconaMessaggio icona) override
    {
        messaggi << testo;
        titoli << titolo;
        icone.push_back(icona);
    }
    bool domanda_si_no(const QString& testo, const QString&, base::IconaMessaggio) override
    {
        domande << testo;
        if (si_no.empty()) return true;
        const bool r = si_no.front();
        si_no.pop_front();
        return r;
    }
    std::optional<QString> chiedi_testo(const QString& richiesta, const QString& titolo, const QString&) override
    {
        richieste << titolo + QLatin1Char('|') + richiesta;
        if (testi.empty()) return std::nullopt;
        auto r = testi.front();
        testi.pop_front();
        return r;
    }
    QStringList messaggi, titoli, domande, richieste;
    std::vector<base::IconaMessaggio> icone;
    std::deque<bool> si_no;
    std::deque<std::optional<QString>> testi;
};

// One window of the table: its name, what New and the author type, and what the line file then carries.
struct CasoFinestra {
    const char* finestra;
    const char* titolo;
    std::vector<std::pair<const char*, const char*>> caselle;  // box, text typed
    const char* opzione;                                        // the curve's option
    const char* riga_file;                                      // the line of the saved element in the line file
    const char* modifica_casella;                               // a box changed for Modifica, and its text
    const char* modifica_testo;
    const char* riga_modificata;
    int obiettivo;                                              // the walk's target after the save at 1000
};

void PrintTo(const CasoFinestra& c, std::ostream* os) { *os << c.finestra; }

const CasoFinestra casi[] = {
    {"Form_curve", "Curve", {{"var_1", "300"}}, "d3", "curvad3,   1000,300", "var_1", "250", "curvad3,   1000,250", 1008},
    {"Form_esse", "Curve ad esse", {{"var_1", "0"}, {"var_2", "1"}}, nullptr, "esse,   1000,0,1", "var_1", "1", "esse,   1000,1,1", 1008},
    {"Form_bivi", "Bivi", {{"var_1", "0"}, {"var_2", "1"}, {"var_3", "0"}, {"var_4", "1"}}, nullptr, "bivio,   1000,0,1,0,1,13",
     "var_2", "0", "bivio,   1000,0,0,0,1,13", 1001},
    {"Form_binari", "Binario unico o doppio binario", {{"var_1", "2"}, {"var_2", "0"}, {"var_3", "0"}}, nullptr,
     "binario,   1000,2,0,0", "var_2", "1", "binario,   1000,2,1,0", 978},
};

class FinestrePlanimetria : public ::testing::TestWithParam<CasoFinestra> {
protected:
    void SetUp() override
    {
        prova::applicazione();
        programma.copia_dati();
        principale = std::make_unique<app::FinestraPrincipale>(app::ServiziFinestra{&dialoghi, &orologio, &terminazione, nullptr});
        app::OpzioniAvvio opzioni;
        opzioni.cartella_programma = programma.percorso();
        ASSERT_TRUE(principale->avvia(opzioni));
        editors::registra_editori_linea();
        editors::registra_editori_planimetria();
        editors::installa_menu_principale(*principale, principale->contesto());
        principale->resize(1400, 950);
        principale->show();
        auto& archivio = principale->archivio();
        ASSERT_TRUE(archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES ('Alfa', 'Beta', 5000)")));
        auto& stato = principale->stato();
        stato.idlinea = archivio.ultimo_id();
        stato.da = QStringLiteral("Alfa");
        stato.a = QStringLiteral("Beta");
        stato.lunghezza = 5000;
        stato.treno = QStringLiteral("xxxx");
    }
    void TearDown() override
    {
        for (QWidget* w : navigazione().finestre_aperte()) navigazione().chiudi(*w);
    }

    editors::Navigazione& navigazione() { return *principale->contesto().navigazione; }
    editors::FinestraEditore& apri(const char* nome, int posizione)
    {
        if (QWidget* aperta = navigazione().aperta(QLatin1String(nome))) navigazione().chiudi(*aperta);
        principale->stato().posizione_da_visualizzare = posizione;
        f = static_cast<editors::FinestraEditore*>(navigazione().mostra(QLatin1String(nome)));
        EXPECT_TRUE(f) << dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        // Ticks are driven by hand.
        f->timer()->stop();
        // A line without a background of its own is told so by the preview once it opens; that is not under test.
        dialoghi.messaggi.clear();
        return *f;
    }
    QLineEdit* box(const char* nome) { return f->findChild<QLineEdit*>(QLatin1String(nome)); }
    QPushButton* tasto(const char* nome) { return f->findChild<QPushButton*>(QLatin1String(nome)); }
    void clic(const char* nome)
    {
        auto* b = f->findChild<QAbstractButton*>(QLatin1String(nome));
        ASSERT_TRUE(b) << nome;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void scrivi(const char* nome, const QString& testo)
    {
        box(nome)->clear();
        QTest::keyClicks(box(nome), testo);
    }
    // New, the case's boxes and option, Salva.
    void nuovo_e_salva(const CasoFinestra& c)
    {
        clic("Nuovo");
        for (auto [nome, testo] : c.caselle) scrivi(nome, QString::fromLatin1(testo));
        if (c.opzione) clic(c.opzione);
        clic("Salva");
    }
    QStringList pulsanti_visibili()
    {
        QStringList v;
        for (const char* n : {"Nuovo", "Salva", "Modifica", "Elimina", "Copia"})
            if (!tasto(n)->isHidden()) v << QLatin1String(n);
        return v;
    }
    QStringList griglia()
    {
        QStringList righe;
        auto* m = static_cast<QStandardItemModel*>(f->griglia()->model());
        for (int r = 0; r < m->rowCount(); ++r) righe << m->item(r, 1)->text();
        return righe;
    }
    int righe_planimetria()
    {
        auto r = principale->archivio().interroga(QStringLiteral("SELECT count(*) AS n FROM planimetria"));
        return r && !r->empty() ? static_cast<int>(r->front().intero(u"n")) : -1;
    }
    // The track plan lines of the exported line file.
    QStringList file_linea()
    {
        QStringList righe;
        for (const QString& r : QString::fromLatin1(programma.leggi("Scenari sorgenti/Alfa_Beta_linea.txt")).split(QStringLiteral("\r\n")))
            for (const char* p : {"curva", "esse", "bivio", "binario"})
                if (r.startsWith(QLatin1String(p))) righe << r;
        return righe;
    }
    // Both views as the next tick draws them.
    std::pair<QImage, QImage> viste()
    {
        f->Timer1_Timer();
        return {f->immagine_planimetria(), f->immagine_anteprima()};
    }
    // What the author is told; the preview's note on a line without a background of its own is not under test.
    QStringList messaggi() const
    {
        QStringList m = dialoghi.messaggi;
        m.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Non esiste il file con il numero dello sfondo")); });
        return m;
    }
    void cattura(const char* nome) { f->grab().save(QStringLiteral(CARTELLA_CATTURE "/") + QLatin1String(nome) + QStringLiteral(".png")); }

    prova::CartellaProgramma programma;
    Dialoghi dialoghi;
    base::OrologioManuale orologio;
    prova::TerminazioneRegistrata terminazione;
    std::unique_ptr<app::FinestraPrincipale> principale;
    editors::FinestraEditore* f = nullptr;
};

}  // namespace

TEST_P(FinestrePlanimetria, CaricaNuovoSalvaModificaCopiaElimina)
{
    const CasoFinestra& c = GetParam();
    apri(c.finestra, 1000);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titolo));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("treno"))->text(), QStringLiteral("Linea: Alfa_Beta"));
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("1000"));
    EXPECT_EQ(pulsanti_visibili(), QStringList{"Nuovo"});
    EXPECT_TRUE(box("var_1")->isHidden());
    EXPECT_FALSE(box("posizione_oggetto")->isEnabled());
    EXPECT_FALSE(principale->stato().cosa_apro.has_value()) << "the load writes no code";
    EXPECT_EQ(f->griglia()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("id_planimetria"));
    // The closest zoom (0: a few hundred metres across), where a short S-curve shows.
    f->findChild<QScrollBar*>(QStringLiteral("HScroll4"))->setValue(0);
    const auto viste_vuote = viste();

    // New, the boxes, Save: the row, the grid, the key, the buttons, the file and the plan view.
    clic("Nuovo");
    EXPECT_EQ(pulsanti_visibili(), (QStringList{"Nuovo", "Salva"}));
    EXPECT_EQ(box("posizione_oggetto")->text(), QStringLiteral("1000"));
    for (auto [nome, testo] : c.caselle) scrivi(nome, QString::fromLatin1(testo));
    if (c.opzione) clic(c.opzione);
    cattura((QLatin1String(c.finestra) + QStringLiteral("_nuovo")).toLatin1().constData());
    clic("Salva");
    EXPECT_EQ(messaggi(), QStringList{});
    EXPECT_EQ(righe_planimetria(), 1);
    EXPECT_EQ(griglia(), QStringList{"1000"});
    EXPECT_FALSE(box("id_oggetto")->text().isEmpty());
    EXPECT_EQ(pulsanti_visibili(), (QStringList{"Modifica", "Elimina", "Copia"}));
    EXPECT_EQ(file_linea(), QStringList{QLatin1String(c.riga_file)});
    EXPECT_EQ(navigazione().posizione_obiettivo_anteprima, c.obiettivo);
    navigazione().posizione_obiettivo_anteprima = 0;  // the walk is tested on its own
    const auto viste_salvate = viste();
    EXPECT_NE(viste_salvate.first, viste_vuote.first) << "the plan view follows the saved element";
    EXPECT_NE(viste_salvate.second, viste_vuote.second) << "so does the perspective view";
    cattura(c.finestra);

    // Stepping away and back loads nothing, then the element again.
    clic("Indietro");
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("950"));
    EXPECT_EQ(pulsanti_visibili(), QStringList{"Nuovo"});
    clic("Avanti");
    EXPECT_EQ(pulsanti_visibili(), (QStringList{"Modifica", "Elimina", "Copia"}));
    EXPECT_EQ(box("posizione_oggetto")->text(), QStringLiteral("1000"));

    // Modify one box.
    scrivi(c.modifica_casella, QString::fromLatin1(c.modifica_testo));
    clic("Modifica");
    EXPECT_EQ(messaggi(), QStringList{});
    EXPECT_EQ(file_linea(), QStringList{QLatin1String(c.riga_modificata)});

    // Copy to 3000: a second row, the window still shows the source.
    const QString chiave = box("id_oggetto")->text();
    dialoghi.testi.push_back(QStringLiteral("3010"));
    clic("Copia");
    EXPECT_EQ(dialoghi.richieste.back(),
              QStringLiteral("Copia oggetto|Questa procedura crea una copia dell' oggetto.\nInserire la posizione dove copiare."));
    EXPECT_EQ(messaggi(), QStringList{});
    EXPECT_EQ(righe_planimetria(), 2);
    EXPECT_EQ(griglia(), (QStringList{"1000", "3000"}));
    EXPECT_EQ(box("id_oggetto")->text(), chiave);
    EXPECT_EQ(file_linea().size(), 2);

    // A grid row takes the view to the element.
    f->griglia()->clicked(f->griglia()->model()->index(1, 1));
    EXPECT_EQ(box("posizione_oggetto")->text(), QStringLiteral("3000"));
    EXPECT_EQ(pulsanti_visibili(), (QStringList{"Modifica", "Elimina", "Copia"}));

    // Delete, answered No then Yes.
    dialoghi.si_no = {false, true};
    clic("Elimina");
    EXPECT_EQ(righe_planimetria(), 2);
    clic("Elimina");
    EXPECT_EQ(righe_planimetria(), 1);
    EXPECT_EQ(griglia(), QStringList{"1000"});
    EXPECT_EQ(pulsanti_visibili(), QStringList{"Nuovo"});
    EXPECT_EQ(file_linea(), QStringList{QLatin1String(c.riga_modificata)});
    EXPECT_TRUE(terminazione.codici.empty());
}

// An element another program has put beyond the line's end is loaded from its grid row, the view standing at the end,
// and it can then be deleted.
TEST_P(FinestrePlanimetria, UnElementoOltreLaFineDellaLineaSiCaricaDallaSuaRiga)
{
    const CasoFinestra& c = GetParam();
    apri(c.finestra, 1000);
    nuovo_e_salva(c);
    ASSERT_EQ(messaggi(), QStringList{});
    const QString chiave = box("id_oggetto")->text();
    ASSERT_TRUE(principale->archivio().esegui(
        QStringLiteral("UPDATE planimetria SET posizione_inizio = posizione_inizio + 5000, posizione_fine = posizione_fine + 5000")));
    f->aggiornagriglia();
    ASSERT_EQ(griglia(), QStringList{"6000"});
    QTest::mouseClick(f->griglia()->viewport(), Qt::LeftButton, {}, f->griglia()->visualRect(f->griglia()->model()->index(0, 1)).center());
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("5000"));
    EXPECT_EQ(box("id_oggetto")->text(), chiave);
    EXPECT_EQ(box("posizione_oggetto")->text(), QStringLiteral("6000"));
    EXPECT_EQ(pulsanti_visibili(), (QStringList{"Modifica", "Elimina", "Copia"}));
    dialoghi.si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe_planimetria(), 0);
    EXPECT_EQ(messaggi(), QStringList{});
}

// Both bars of the plan view fall as the thumb moves right: the highest value stands at the left end, a click on
// the right arrow or the right key lowers it and one on the left arrow raises it.
TEST_P(FinestrePlanimetria, LeBarreDellaPlanimetriaScendonoVersoDestra)
{
    const CasoFinestra& c = GetParam();
    apri(c.finestra, 1000);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    for (const char* nome : {"HScroll4", "HScroll1"}) {
        auto* barra = f->findChild<QScrollBar*>(QLatin1String(nome));
        ASSERT_TRUE(barra) << nome;
        auto cursore = [barra] {
            QStyleOptionSlider o;
            o.initFrom(barra);
            o.orientation = Qt::Horizontal;
            o.minimum = barra->minimum();
            o.maximum = barra->maximum();
            o.sliderPosition = o.sliderValue = barra->value();
            o.pageStep = barra->pageStep();
            o.singleStep = barra->singleStep();
            o.upsideDown = barra->invertedAppearance();
            o.subControls = QStyle::SC_All;
            return barra->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, barra);
        };
        barra->setValue(barra->maximum());
        const QRect alto = cursore();
        barra->setValue(barra->minimum());
        const QRect basso = cursore();
        EXPECT_LT(alto.center().x(), basso.center().x()) << nome << ": the highest value at the left end";
        barra->setValue(0);
        // A click beside the right end, on its arrow.
        QTest::mouseClick(barra, Qt::LeftButton, {}, QPoint(barra->width() - 4, barra->height() / 2));
        EXPECT_EQ(barra->value(), barra->minimum() < 0 ? -1 : 0) << nome;
        QTest::mouseClick(barra, Qt::LeftButton, {}, QPoint(4, barra->height() / 2));
        QTest::mouseClick(barra, Qt::LeftButton, {}, QPoint(4, barra->height() / 2));
        EXPECT_EQ(barra->value(), barra->minimum() < 0 ? 1 : 2) << nome << ": the left arrow raises it";
        barra->setFocus();
        QTest::keyClick(barra, Qt::Key_Right);
        EXPECT_EQ(barra->value(), barra->minimum() < 0 ? 0 : 1) << nome << ": so does the key";
    }
}

TEST_P(FinestrePlanimetria, DopoUnAnnullamentoLeRigheRipristinateEUnMessaggioChiaro)
{
    const CasoFinestra& c = GetParam();
    apri(c.finestra, 1000);
    nuovo_e_salva(c);
    ASSERT_EQ(righe_planimetria(), 1);
    // The checkpoint put back a database without the element: every open window is refreshed by name.
    principale->archivio().esegui(QStringLiteral("DELETE FROM planimetria"));
    navigazione().aggiorna_finestre_aperte();
    EXPECT_EQ(griglia(), QStringList{});
    EXPECT_EQ(pulsanti_visibili(), QStringList{"Nuovo"}) << "the boxes show what is stored";
    // A window that was not refreshed: Modify and Delete of the missing row say so.
    nuovo_e_salva(c);
    principale->archivio().esegui(QStringLiteral("DELETE FROM planimetria"));
    dialoghi.messaggi.clear();
    clic("Modifica");
    EXPECT_EQ(messaggi(), QStringList{editors::testo_riga_mancante});
    clic("Elimina");
    EXPECT_EQ(dialoghi.messaggi.size(), 2);
    EXPECT_EQ(righe_planimetria(), 0);
}

TEST_P(FinestrePlanimetria, UnaRigaCambiataOToltaAltroveNonVieneScrittaNeEsportata)
{
    const CasoFinestra& c = GetParam();
    apri(c.finestra, 1000);
    nuovo_e_salva(c);
    ASSERT_EQ(righe_planimetria(), 1);
    auto& archivio = principale->archivio();
    const auto riga = [&archivio] {
        auto r = archivio.interroga(QStringLiteral("SELECT * FROM planimetria"));
        QStringList t;
        if (r)
            for (const db::Riga& x : *r)
                for (int i = 0; i < x.conta(); ++i) t << db::testo_valore(x.valore(i));
        return t.join(QLatin1Char('|'));
    };
    const QStringList esportate = file_linea();
    // Another program changes the row after the window read it: neither a change nor a delete overwrites that.
    ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE planimetria SET fine_utile = fine_utile + 1")));
    const QString cambiata = riga();
    dialoghi.messaggi.clear();
    scrivi(c.modifica_casella, QString::fromLatin1(c.modifica_testo));
    clic("Modifica");
    clic("Elimina");
    EXPECT_EQ(messaggi(), QStringList(2, editors::testo_riga_cambiata));
    EXPECT_EQ(riga(), cambiata);
    // Gone behind its back: the message of a row that is no longer there.
    ASSERT_TRUE(archivio.esegui(QStringLiteral("DELETE FROM planimetria")));
    dialoghi.messaggi.clear();
    clic("Modifica");
    clic("Elimina");
    EXPECT_EQ(messaggi(), QStringList(2, editors::testo_riga_mancante));
    EXPECT_EQ(righe_planimetria(), 0);
    EXPECT_EQ(file_linea(), esportate) << "nothing exported";
}

// The position box read by the one rule of every typed number, whatever put its text there (the box takes no keys,
// yet a drop or an assistive tool can set it): "1.500" is 1500; a fraction or a lone "-" is refused with the line
// naming the box, at Salva and at Modifica.
TEST_P(FinestrePlanimetria, LaPosizioneImpostataSiLeggeComeOgniNumero)
{
    const CasoFinestra& c = GetParam();
    const bool alla_vista = QLatin1String(c.finestra) == QLatin1String("Form_binari");  // the point goes where the view is
    apri(c.finestra, 1000);
    const QString caption = f->findChild<QLabel*>(QLatin1String(alla_vista ? "Lab_posizione_binari" : "Lab_posizione_oggetto"))->text();
    const QString rifiuto = QStringLiteral("Inserire correttamente i seguenti dati:\r\n- ") + caption +
                            QStringLiteral(": inserire un numero intero di metri\r\n");
    struct Caso {
        const char* testo;
        bool rifiutato;
    };
    for (const Caso& p : {Caso{"1,5", true}, Caso{"-", true}, Caso{"1.234,5", true}, Caso{"1.500", false}}) {
        dialoghi.messaggi.clear();
        clic("Nuovo");
        for (auto [nome, testo] : c.caselle) scrivi(nome, QString::fromLatin1(testo));
        if (c.opzione) clic(c.opzione);
        box("posizione_oggetto")->setText(QLatin1String(p.testo));
        clic("Salva");
        EXPECT_EQ(messaggi(), p.rifiutato ? QStringList{rifiuto} : QStringList()) << p.testo;
        EXPECT_EQ(righe_planimetria(), p.rifiutato ? 0 : 1) << p.testo;
    }
    EXPECT_EQ(griglia(), QStringList{alla_vista ? QStringLiteral("1000") : QStringLiteral("1500")});
    f->griglia()->clicked(f->griglia()->model()->index(0, 1));
    ASSERT_EQ(pulsanti_visibili(), (QStringList{"Modifica", "Elimina", "Copia"}));
    for (const char* testo : {"1,5", "-"}) {
        dialoghi.messaggi.clear();
        box("posizione_oggetto")->setText(QLatin1String(testo));
        clic("Modifica");
        EXPECT_EQ(messaggi(), QStringList{rifiuto}) << testo;
    }
    EXPECT_EQ(griglia(), QStringList{alla_vista ? QStringLiteral("1000") : QStringLiteral("1500")});
}

INSTANTIATE_TEST_SUITE_P(QuattroFinestre, FinestrePlanimetria, ::testing::ValuesIn(casi),
                         [](const auto& info) { return std::string(info.param.finestra); });

// Windows that differ: the walk, the bar, the refused messages and the curve's options.
class Finestre : public FinestrePlanimetria {};

TEST_F(Finestre, IlCamminoDopoIlSalvataggio)
{
    // The S-curve window walks down to its target, one metre a tick.
    apri("Form_esse", 1020);
    clic("Nuovo");
    scrivi("var_1", QStringLiteral("0"));
    clic("Salva");
    EXPECT_EQ(navigazione().posizione_obiettivo_anteprima, 1008);
    for (int i = 0; i < 12; ++i) f->Timer1_Timer();
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("1008"));
    f->Timer1_Timer();
    EXPECT_EQ(navigazione().posizione_obiettivo_anteprima, 0);

    // The curve window does not walk, and clears the target it set at its next tick.
    apri("Form_curve", 2020);
    clic("Nuovo");
    clic("s1");
    clic("Salva");
    EXPECT_EQ(navigazione().posizione_obiettivo_anteprima, 2008);
    f->Timer1_Timer();
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("2020"));
    EXPECT_EQ(navigazione().posizione_obiettivo_anteprima, 0);
}

// A view box that holds no number: the curve window makes it "0" before any key, the others before Enter only.
TEST_F(Finestre, UnaPosizioneNonNumericaDiventaZero)
{
    const struct {
        const char* finestra;
        Qt::Key tasto;
        const char* testo;  // the box after "12a" and the key
    } casi[] = {
        {"Form_curve", Qt::Key_B, "0b"},     {"Form_curve", Qt::Key_Backspace, ""},  {"Form_curve", Qt::Key_Return, "0"},
        {"Form_esse", Qt::Key_B, "12ab"},    {"Form_esse", Qt::Key_Backspace, "12"}, {"Form_esse", Qt::Key_Return, "0"},
        {"Form_bivi", Qt::Key_Backspace, "12"}, {"Form_bivi", Qt::Key_Enter, "0"},
        {"Form_binari", Qt::Key_Backspace, "12"}, {"Form_binari", Qt::Key_Return, "0"},
    };
    for (const auto& c : casi) {
        apri(c.finestra, 1000);
        box("posizione")->setFocus();
        box("posizione")->setText(QStringLiteral("12a"));
        QTest::keyClick(box("posizione"), c.tasto);
        EXPECT_EQ(box("posizione")->text(), QLatin1String(c.testo)) << c.finestra << " " << c.tasto;
    }
}

TEST_F(Finestre, RifiutiECampiErrati)
{
    apri("Form_curve", 1000);
    clic("Nuovo");
    EXPECT_EQ(box("var_1")->text(), QStringLiteral("300"));
    scrivi("var_1", QStringLiteral("75"));
    clic("Salva");
    EXPECT_EQ(messaggi(),
              QStringList{QStringLiteral("Inserire correttamente i seguenti dati:\r\n- lunghezza (il valore deve essere multiplo di 50)\r\n"
                                         "- tipo di curva (scegliere un tipo di curva)\r\n")});
    scrivi("var_1", QStringLiteral("300"));
    clic("s4");
    clic("Salva");
    EXPECT_TRUE(f->findChild<QRadioButton*>(QStringLiteral("s4"))->isChecked());
    // A second curve over the first.
    dialoghi.messaggi.clear();
    clic("Indietro");
    clic("Nuovo");
    clic("d1");
    clic("Salva");
    EXPECT_EQ(messaggi(), QStringList{QStringLiteral("La posizione della curva non può essere accettata !")});
    EXPECT_EQ(dialoghi.titoli.back(), QStringLiteral("Inserimento dati"));
    EXPECT_EQ(righe_planimetria(), 1);
    // A copy beyond the line's end.
    clic("Avanti");
    dialoghi.messaggi.clear();
    dialoghi.testi.push_back(QStringLiteral("6000"));
    clic("Copia");
    EXPECT_EQ(messaggi(),
              QStringList{QStringLiteral("La posizione deve essere compresa tra 0 e la lunghezza della linea (5000 metri) !")});
    EXPECT_EQ(righe_planimetria(), 1);
    // The curve loaded at 1000 shows its option; at 1300 nothing.
    apri("Form_curve", 1000);
    EXPECT_TRUE(f->findChild<QRadioButton*>(QStringLiteral("s4"))->isChecked());
    EXPECT_FALSE(f->findChild<QWidget*>(QStringLiteral("Frame1"))->isHidden());
    apri("Form_curve", 1300);
    EXPECT_EQ(pulsanti_visibili(), QStringList{"Nuovo"});
    EXPECT_TRUE(f->findChild<QWidget*>(QStringLiteral("Frame1"))->isHidden());
}

TEST_F(Finestre, LaBarraPortaLaPosizione)
{
    apri("Form_bivi", 1250);
    f->azione_menu(QStringLiteral("menu_curve"))->trigger();
    f = static_cast<editors::FinestraEditore*>(navigazione().aperta(QStringLiteral("Form_curve")));
    ASSERT_TRUE(f);
    EXPECT_FALSE(navigazione().aperta(QStringLiteral("Form_bivi")));
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("1250"));
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_treno"))->isEnabled()) << "no real train";
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_salva"))->isEnabled());
    // Form_esse lists the line speed boards before the gradient.
    apri("Form_esse", 100);
    const auto voci = f->findChild<QMenu*>(QStringLiteral("menu_linea"))->actions();
    QStringList nomi;
    for (QAction* a : voci) nomi << a->objectName();
    EXPECT_LT(nomi.indexOf(QStringLiteral("menu_cartelli_velocita")), nomi.indexOf(QStringLiteral("menu_pendenze")));
    // From the main window's menu, once a line is chosen, the codes open their windows.
    for (QWidget* w : navigazione().finestre_aperte()) navigazione().chiudi(*w);
    dialoghi.messaggi.clear();
    for (const char* voce : {"menu_curve", "menu_esse", "menu_bivi", "menu_binari"}) {
        principale->menuBar()->findChild<QAction*>(QLatin1String(voce))->trigger();
        EXPECT_FALSE(dialoghi.messaggi.contains(QStringLiteral("Editor non ancora disponibile."))) << voce;
    }
    EXPECT_EQ(navigazione().finestre_aperte().size(), 4u);
}

TEST_F(Finestre, UnBivioDietroLaVistaRestaDopoIlSalvataggioCheRipreparaLAnteprima)
{
    apri("Form_bivi", 1100);
    clic("Nuovo");
    for (auto [nome, testo] : casi[2].caselle) scrivi(nome, QString::fromLatin1(testo));
    clic("Salva");
    ASSERT_EQ(file_linea(), QStringList{QStringLiteral("bivio,   1100,0,1,0,1,13")});
    // 50 m past the junction's start the author saves a track count: the compile traces the
    // junction again and the tick after the save prepares the preview afresh.
    apri("Form_binari", 1150);
    clic("Nuovo");
    for (auto [nome, testo] : casi[3].caselle) scrivi(nome, QString::fromLatin1(testo));
    clic("Salva");
    ASSERT_EQ(messaggi(), QStringList{});
    ASSERT_EQ(file_linea().size(), 2);
    navigazione().posizione_obiettivo_anteprima = 0;  // the view stays where the author stands
    ASSERT_EQ(box("posizione")->text(), QStringLiteral("1150"));
    const QImage dopo_il_salvataggio = viste().second;
    cattura("Form_binari_bivio_dietro_la_vista");

    // The same junction met ahead first, from 1000 m, and then seen from 1150 m again.
    for (int i = 0; i < 3; ++i) clic("Indietro");
    viste();
    for (int i = 0; i < 3; ++i) clic("Avanti");
    ASSERT_EQ(box("posizione")->text(), QStringLiteral("1150"));
    EXPECT_EQ(viste().second, dopo_il_salvataggio) << "the branch shows right after the save";
}

// A whole-number box follows the frame's rule whatever put its text there: "1.500" is 1500, a fraction refused.
TEST_F(Finestre, UnaCasellaInteraImpostataSiLeggeComeOgniNumero)
{
    const CasoFinestra& curve = casi[0];
    apri(curve.finestra, 1000);
    struct Caso {
        const char* testo;
        const char* riga_file;  // the exported curve; empty: refused
    };
    for (const Caso& c : {Caso{"12,5", ""}, Caso{"1.234,5", ""}, Caso{"1.500", "curvad3,   1000,1500"}}) {
        dialoghi.messaggi.clear();
        clic("Nuovo");
        clic(curve.opzione);
        box("var_1")->setText(QLatin1String(c.testo));
        clic("Salva");
        const bool rifiutato = !*c.riga_file;
        EXPECT_EQ(messaggi(), rifiutato ? QStringList{QStringLiteral("Inserire correttamente i seguenti dati:\r\n"
                                                                     "- Lunghezza della curva: inserire un numero intero\r\n")}
                                        : QStringList())
            << c.testo;
        EXPECT_EQ(righe_planimetria(), rifiutato ? 0 : 1) << c.testo;
        if (!rifiutato) { EXPECT_EQ(file_linea(), QStringList{QLatin1String(c.riga_file)}); }
    }
}

// Every value box of the four windows holds a whole number, the boxes without the digit filter too: a text set into
// one that is no number or a fraction is refused with the line naming the box, not stored as 0 or as the box's
// default; "1.000" is 1000.
TEST_F(Finestre, OgniCasellaImpostataSiLeggeComeUnNumeroIntero)
{
    struct Caso {
        const char* finestra;
        const char* casella;
        const char* testo;
        const char* esito;  // the refusal line, or the exported line when stored
    };
    const Caso prove[] = {
        {"Form_curve", "var_1", "-", "- Lunghezza della curva: inserire un numero intero"},
        {"Form_esse", "var_2", "12abc", "- Tipo: inserire un numero intero"},
        {"Form_bivi", "var_5", "-", "- Distanza palone unico: inserire un numero intero"},
        {"Form_bivi", "var_3", "0,5", "- Deviata o Corretto tracciato: inserire un numero intero"},
        {"Form_bivi", "var_5", "1.000", "bivio,   1000,0,1,0,1,1000"},
        {"Form_binari", "var_2", "-", "- Velocità: inserire un numero intero"},
        {"Form_binari", "var_3", "0,5", "- Deviata o Corretto tracciato: inserire un numero intero"},
    };
    for (const Caso& p : prove) {
        const CasoFinestra& c = *std::find_if(std::begin(casi), std::end(casi),
                                              [&](const CasoFinestra& k) { return QLatin1String(k.finestra) == QLatin1String(p.finestra); });
        ASSERT_TRUE(principale->archivio().esegui(QStringLiteral("DELETE FROM planimetria")));
        apri(c.finestra, 1000);
        clic("Nuovo");
        for (auto [nome, testo] : c.caselle) scrivi(nome, QString::fromLatin1(testo));
        if (c.opzione) clic(c.opzione);
        box(p.casella)->setText(QString::fromUtf8(p.testo));
        clic("Salva");
        const QString esito = QString::fromUtf8(p.esito);
        const bool rifiutato = esito.startsWith(QLatin1Char('-'));
        EXPECT_EQ(messaggi(), rifiutato ? QStringList{QStringLiteral("Inserire correttamente i seguenti dati:\r\n") + esito +
                                                      QStringLiteral("\r\n")}
                                        : QStringList())
            << p.finestra << " " << p.testo;
        EXPECT_EQ(righe_planimetria(), rifiutato ? 0 : 1) << p.finestra << " " << p.testo;
        if (rifiutato) {
            EXPECT_EQ(box(p.casella)->text(), QString::fromUtf8(p.testo)) << "the box keeps what the author must mend";
            EXPECT_EQ(f->focusWidget(), box(p.casella)) << p.finestra << " " << p.testo;
        } else {
            EXPECT_EQ(file_linea(), QStringList{esito});
        }
    }
}

// A 0/1 box takes 0 or 1 and nothing else: a number below 0, typed or set, is refused with the box's own line, as one
// above 1 is, and nothing is stored.
TEST_F(Finestre, UnaCasella01PrendeSolo0O1)
{
    struct Caso {
        const char* finestra;
        const char* casella;
        const char* testo;
        const char* riga;
    };
    const Caso prove[] = {
        {"Form_esse", "var_1", "-5", "- direzione (valori: 0=destra sinistra; 1=sinistra destra)"},
        {"Form_esse", "var_2", "-1", "- tipo di curva ad esse (valori: 0=curva stretta; 1=curva ampia)"},
        {"Form_bivi", "var_1", "-5", "- punta/calcio (valori: 0=punta; 1=calcio)"},
        {"Form_bivi", "var_2", "-5", "- sinistra/destra (valori: 0=sinistra; 1=destra)"},
        {"Form_bivi", "var_3", "-5", "- deviata/corretto tracciato (valori: 0=deviata; 1=corretto tracciato)"},
        {"Form_bivi", "var_3", "2", "- deviata/corretto tracciato (valori: 0=deviata; 1=corretto tracciato)"},
        {"Form_binari", "var_2", "-5", "- velocità deviata (valori: 0=30 km/h; 1=60 km/h o 100 km/h)"},
        {"Form_binari", "var_3", "-5", "- deviata/corretto tracciato (valori: 0=deviata; 1=corretto tracciato)"},
    };
    for (const Caso& p : prove) {
        const CasoFinestra& c = *std::find_if(std::begin(casi), std::end(casi),
                                              [&](const CasoFinestra& k) { return QLatin1String(k.finestra) == QLatin1String(p.finestra); });
        apri(c.finestra, 1000);
        clic("Nuovo");
        for (auto [nome, testo] : c.caselle) scrivi(nome, QString::fromLatin1(testo));
        // A box with the digit filter takes no "-" from the keys: the text is set, as a paste sets it.
        scrivi(p.casella, QString::fromLatin1(p.testo));
        if (box(p.casella)->text() != QLatin1String(p.testo)) box(p.casella)->setText(QString::fromLatin1(p.testo));
        clic("Salva");
        EXPECT_EQ(messaggi(), QStringList{QStringLiteral("Inserire correttamente i seguenti dati:\r\n") + QString::fromUtf8(p.riga)
                                          + QStringLiteral("\r\n")})
            << p.finestra << " " << p.casella << " " << p.testo;
        EXPECT_EQ(righe_planimetria(), 0) << p.finestra << " " << p.casella << " " << p.testo;
        EXPECT_EQ(file_linea(), QStringList{}) << p.finestra << " " << p.casella;
        dialoghi.messaggi.clear();
    }
}
