// After the train window or the settings window closes no train is current, and the train copy window leaves a whole
// train current or none, through the real program: a line window reached next opens for the line alone or for that
// train, no train's file is written from another train's rows or shrinks, and nothing is stored for train 0.
#include "editors/all/registrazione.h"

#include "passi_autore.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QTableView>
#include <functional>

inline void PrintTo(const QString& testo, std::ostream* os) { *os << '"' << testo.toStdString() << '"'; }

namespace {

const char* const file_treno = "Scenari sorgenti/Milano_Bologna_2101-.txt";

class NessunTrenoCorrente : public ::testing::Test, protected prova::PassiAutore {
protected:
    // Line 1 Milano-Bologna of 20000 m and train 2101 on it, with the default rows of a new train (the stations at 0
    // and at the line's end, the settings, the speed at 0), made as an author makes them; every window closed again.
    void SetUp() override
    {
        ASSERT_TRUE(avvia(editors::registra_tutti_gli_editori));
        finestra->resize(1400, 950);
        finestra->show();
        crea_linea(QStringLiteral("Milano"), QStringLiteral("Bologna"), QStringLiteral("20000"));
        crea_treno(QStringLiteral("2101"), QStringLiteral("Milano-Bologna"));
        ASSERT_EQ(dialoghi.messaggi, QStringList{QStringLiteral("Il nuovo treno è stato memorizzato")});
        dialoghi.messaggi.clear();
        finestra->contesto().navigazione->chiudi(*w);
        treno_scritto = programma.leggi(file_treno);
        ASSERT_GT(treno_scritto.size(), 100);
        ASSERT_EQ(righe_del_treno_0(), 0);
    }

    // An entry of the open window's own bar.
    void scegli_voce_della_finestra(const char* nome)
    {
        auto* voce = w->findChild<QAction*>(QLatin1String(nome));
        ASSERT_TRUE(voce) << nome;
        ASSERT_TRUE(voce->isEnabled()) << nome;
        voce->trigger();
        QCoreApplication::processEvents();
    }
    // A click on the first row of the open window's grid.
    void clic_prima_riga()
    {
        auto* griglia = w->findChild<QTableView*>();
        ASSERT_TRUE(griglia);
        ASSERT_GT(griglia->model()->rowCount(), 0);
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(griglia->model()->index(0, 1)).center());
        QCoreApplication::processEvents();
    }
    // The rows of every table a train's objects are stored in that belong to no train.
    int righe_del_treno_0()
    {
        int n = 0;
        for (const char* tabella : {"tabella_oggetti", "segnali", "segnali_uc", "segnali_pl", "tabella_stazioni", "tensione_linea", "impostazioni"}) {
            auto r = finestra->archivio().interroga(QStringLiteral("SELECT count(*) AS n FROM %1 WHERE id_treno = 0").arg(QLatin1String(tabella)));
            EXPECT_TRUE(r) << tabella;
            if (r && !r->empty()) n += static_cast<int>(r->front().intero(u"n"));
        }
        return n;
    }

    QByteArray treno_scritto;
};

// The window where the train is chosen, opened from the main menu, and left through its own bar for the junctions.
struct FinestraDelTreno {
    const char* voce;
    const char* finestra;
};

TEST_F(NessunTrenoCorrente, UnaFinestraDiLineaDopoLaFinestraDelTrenoApreLaSolaLinea)
{
    for (const FinestraDelTreno c : {FinestraDelTreno{"menu_impostazioni_generali", "Form_impostazioni"},
                                     FinestraDelTreno{"menu_treno_dati_generali", "Form_treno_modificato"}}) {
        SCOPED_TRACE(c.finestra);
        scegli_voce(c.voce);
        w = aperta(c.finestra);
        ASSERT_TRUE(w);
        clic_prima_riga();
        ASSERT_EQ(finestra->stato().treno, QStringLiteral("2101"));
        scegli_voce_della_finestra("menu_bivi");
        EXPECT_FALSE(aperta(c.finestra));
        EXPECT_EQ(finestra->stato().idtreno, 0);
        EXPECT_EQ(finestra->stato().treno, QStringLiteral("0"));

        w = aperta("Form_scelta_linea");
        ASSERT_TRUE(w);
        scegli("Combolinea", QStringLiteral("Milano_Bologna"));
        clic("Cmd_ok");
        w = aperta("Form_bivi");
        ASSERT_TRUE(w) << dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ctl<QLabel>("treno")->text(), QStringLiteral("Linea: Milano_Bologna"));
        // The bar's train entries are off: a train editor is reached through the train chooser only.
        for (const char* menu : {"menu_oggetti", "menu_treno"})
            EXPECT_FALSE(w->findChild<QAction*>(QLatin1String(menu))->isEnabled()) << menu;
        cattura(c.finestra);
        // The load wrote the line's default train file, never the real train's from the rows of none.
        EXPECT_EQ(programma.leggi(file_treno), treno_scritto);
        EXPECT_GT(programma.leggi("Scenari sorgenti/Milano_Bologna_0-.txt").size(), 0);
        EXPECT_EQ(righe_del_treno_0(), 0);
        EXPECT_EQ(dialoghi.messaggi, QStringList{});
        finestra->contesto().navigazione->chiudi(*w);
    }
}

// A train editor still open when the settings window closes over it: its Salva is refused, not stored for no train.
TEST_F(NessunTrenoCorrente, UnEditoreDelTrenoApertoNonMemorizzaPerNessunTreno)
{
    scegli_voce("menu_velocita");
    w = aperta("Form_scelta_treno");
    ASSERT_TRUE(w);
    scegli("Combotreno", QStringLiteral("Milano_Bologna_2101"));
    clic("Cmd_ok");
    QWidget* velocita = aperta("Form_velocita_limite");
    ASSERT_TRUE(velocita);

    scegli_voce("menu_impostazioni_generali");
    w = aperta("Form_impostazioni");
    ASSERT_TRUE(w);
    clic("Command4");
    ASSERT_FALSE(aperta("Form_impostazioni"));
    ASSERT_EQ(finestra->stato().idtreno, 0);

    w = velocita;
    scrivi("posizione", QStringLiteral("5000"));
    clic("Nuovo");
    scrivi("var_1", QStringLiteral("60"));
    clic("Salva");
    ASSERT_EQ(dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(dialoghi.messaggi[0], base::StatoLavoro::testo_nessun_treno());
    EXPECT_EQ(righe_del_treno_0(), 0);
    EXPECT_EQ(programma.leggi(file_treno), treno_scritto);
}

// The train copy window, however it is left, leaves one whole train current (its number, its id and its line) or
// none: a line window opened next writes no train's file from the rows of another train or of none.
TEST_F(NessunTrenoCorrente, LaCopiaTrenoLasciaCorrenteUnTrenoIntero)
{
    const char* const altro_file = "Scenari sorgenti/Firenze_Bologna_2103-.txt";
    crea_linea(QStringLiteral("Firenze"), QStringLiteral("Bologna"), QStringLiteral("20000"));
    crea_treno(QStringLiteral("2103"), QStringLiteral("Firenze-Bologna"), QStringLiteral("E464"));
    finestra->contesto().navigazione->chiudi(*w);
    const QByteArray altro_scritto = programma.leggi(altro_file);
    ASSERT_GT(altro_scritto.size(), 100);
    ASSERT_NE(altro_scritto, treno_scritto);

    const auto chiusura = [this] {
        auto* ospite = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_TRUE(ospite);
        ospite->close();
        QCoreApplication::processEvents();
    };
    const auto copia = [this](const char* treno, const char* numero) {
        scegli("Combotreno", QLatin1String(treno));
        scrivi("n_treno", QLatin1String(numero));
        clic("Cmd_ok");
    };
    struct Caso {
        const char* nome;
        std::function<void()> passi;  // in the copy window
        const char* messaggio;        // how the only message the window showed begins, "" for none
        const char* corrente;         // the train current afterwards, "0" for none
    };
    const Caso casi[] = {
        {"scelta e chiusura", [&] { scegli("Combotreno", QStringLiteral("Firenze_Bologna_2103")); chiusura(); }, "", "0"},
        {"copia, altra scelta e chiusura",
         [&] {
             copia("Milano_Bologna_2101", "2102");
             scegli("Combotreno", QStringLiteral("Firenze_Bologna_2103"));
             chiusura();
         },
         "E' stato creato il treno 2102 copia del treno Milano_Bologna_2101.", "2101"},
        {"nessuna scelta, OK e chiusura", [&] { clic("Cmd_ok"); chiusura(); }, "Scegliere un treno !", "0"},
        {"rifiuto e chiusura", [&] { copia("Milano_Bologna_2101", "2101"); chiusura(); },
         "Attenzione treno già presente in Archivio !", "0"},
        {"scelta e Uscita",
         [&] {
             scegli("Combotreno", QStringLiteral("Milano_Bologna_2101"));
             w->findChild<QAction*>(QStringLiteral("menu_uscita_scelta_treno"))->trigger();
         },
         "", "0"},
        {"copia e chiusura", [&] { copia("Firenze_Bologna_2103", "2104"); chiusura(); },
         "E' stato creato il treno 2104 copia del treno Firenze_Bologna_2103.", "2103"},
    };
    int numero = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        finestra->stato().nessun_treno();
        dialoghi.messaggi.clear();
        scegli_voce("menu_copia_treno");
        w = aperta("Form_copia_treno");
        ASSERT_TRUE(w);
        c.passi();
        ASSERT_FALSE(aperta("Form_copia_treno"));
        const QString inizio = QString::fromUtf8(c.messaggio);
        EXPECT_EQ(dialoghi.messaggi.join(QLatin1Char('|')).left(inizio.size()), inizio);
        EXPECT_EQ(dialoghi.messaggi.size(), *c.messaggio ? 1 : 0);

        const base::StatoLavoro& s = finestra->stato();
        EXPECT_EQ(s.treno, QLatin1String(c.corrente));
        if (s.idtreno == 0) {
            EXPECT_EQ(s.treno, QStringLiteral("0"));
        } else {
            auto r = finestra->archivio().interroga(
                QStringLiteral("SELECT Treno.n_treno, Treno.idlinea, linea_da, linea_a, lunghezza FROM Treno "
                               "INNER JOIN Linea ON Linea.idlinea = Treno.idlinea WHERE idtreno = ?"),
                {QVariant(static_cast<qint64>(s.idtreno))});
            ASSERT_TRUE(r && r->size() == 1u);
            const db::Riga& t = r->front();
            EXPECT_EQ(t.testo(u"n_treno"), s.treno);
            EXPECT_EQ(t.intero(u"idlinea"), s.idlinea);
            EXPECT_EQ(t.testo(u"linea_da") + QLatin1Char('_') + t.testo(u"linea_a"), s.prefisso_linea());
            EXPECT_EQ(t.intero(u"lunghezza"), s.lunghezza);
        }

        // The junctions from the main menu, on the line the working state names when the chooser asks for one.
        dialoghi.messaggi.clear();
        scegli_voce("menu_bivi");
        if ((w = aperta("Form_scelta_linea"))) {
            const bool nominata = ctl<QComboBox>("Combolinea")->findText(s.prefisso_linea()) >= 0;
            scegli("Combolinea", nominata ? s.prefisso_linea() : QStringLiteral("Milano_Bologna"));
            clic("Cmd_ok");
        }
        w = aperta("Form_bivi");
        ASSERT_TRUE(w) << dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        // Its caption names the train it writes for, or the line alone.
        EXPECT_EQ(ctl<QLabel>("treno")->text(), s.treno_reale() ? "Scenario: " + s.prefisso_linea() + QLatin1Char('_') + s.treno
                                                                : "Linea: " + s.prefisso_linea());
        prova::salva_cattura(*finestra, QStringLiteral("copia_treno_%1.png").arg(++numero));
        EXPECT_EQ(QString::fromUtf8(programma.leggi(file_treno)), QString::fromUtf8(treno_scritto));
        EXPECT_EQ(QString::fromUtf8(programma.leggi(altro_file)), QString::fromUtf8(altro_scritto));
        EXPECT_EQ(righe_del_treno_0(), 0);
        EXPECT_EQ(dialoghi.messaggi, QStringList{});
        finestra->contesto().navigazione->chiudi(*w);
    }
}

}  // namespace
