// The line copy window: the copy of a line with its rows and the count, the refusals, and the lifecycle of a line through the windows.
#include "ambiente_linee.h"

#include "editors/line/linea_copia.h"

#include <QApplication>
#include <QComboBox>

using namespace editors;

namespace {

class CopiaLinea : public prova::FinestreLinea {
protected:
    FinestraCopiaLinea& f() { return *static_cast<FinestraCopiaLinea*>(w); }
    void scegli(int indice)
    {
        auto* c = ctl<QComboBox>("Combolinea");
        c->setCurrentIndex(indice);
        f().valida();
    }
    // A line of 42000 m with 3 track plan elements, 30 kilometre rows, 2 signal-repetition rows and 12 line objects.
    std::int64_t linea_piena()
    {
        const auto id = amb.aggiungi_linea(QStringLiteral("Milano"), QStringLiteral("Bologna"), 42000);
        for (int i = 0; i < 3; ++i) planimetria(id, i * 1000, i * 1000 + 500);
        for (int r = 1; r <= 30; ++r) progressiva(id, r, r, r + 0.5);
        progressiva(id, 1, 100, 900, 4);
        progressiva(id, 2, 900, 1800, 9);
        for (int i = 0; i < 12; ++i) oggetto_linea(id, i < 6 ? 909 : 905, i * 100, i);
        return id;
    }
    // The rows of one line in a table, without the keys, as texts.
    QStringList della_linea(const char* tabella, const char* campi, std::int64_t id)
    {
        QStringList t;
        auto r = amb.archivio.interroga(QStringLiteral("SELECT %1 FROM %2 WHERE id_linea = ? ORDER BY rowid").arg(campi, tabella),
                                        {QVariant(static_cast<qint64>(id))});
        for (const auto& riga : *r) {
            QStringList v;
            for (int i = 0; i < riga.conta(); ++i) v << db::testo_valore(riga.valore(i));
            t << v.join('|');
        }
        return t;
    }
};

}  // namespace

TEST_F(CopiaLinea, CopiaLaLineaConTuttiISuoiDati)
{
    amb.aggiungi_linea(QStringLiteral("Ancona"), QString(), 100);
    const auto sorgente = linea_piena();
    amb.aggiungi_oggetto(5, 317, 0, 30);  // a train's row without the line's id: not copied
    oggetto_linea(sorgente, 906, 50, 1);
    amb.archivio.esegui(QStringLiteral("UPDATE tabella_oggetti SET id_treno = 5 WHERE numero_oggetto = 906"));
    apri("Form_copia_linea");
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Copia Linea"));
    auto* elenco = ctl<QComboBox>("Combolinea");
    ASSERT_EQ(elenco->count(), 2);
    EXPECT_EQ(elenco->itemText(0), QStringLiteral("Ancona"));
    EXPECT_EQ(elenco->itemText(1), QStringLiteral("Milano_Bologna"));
    scegli(1);
    // The choice waits in the window: the working state keeps the line current before.
    EXPECT_EQ(ctl("var_lunghezza")->text(), QStringLiteral("42000"));
    EXPECT_EQ(amb.stato.lunghezza, 0);
    EXPECT_EQ(amb.stato.da, QString());
    scrivi("var_da", QStringLiteral("Torino"));
    clic("Cmd_ok");

    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo,
              QStringLiteral("E' stata creata la linea Torino copia della linea Milano_Bologna.\n\rSono stati copiati N.48 oggetti."));
    EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QStringLiteral("Copia Linea"));
    EXPECT_EQ(righe(QStringLiteral("Linea"), QStringLiteral("linea_da, linea_a, lunghezza")),
              (QStringList{"Ancona||100", "Milano|Bologna|42000", "Torino||42000"}));
    const std::int64_t nuova = 3;
    for (const char* tabella : {"tabella_oggetti", "progressive", "planimetria"}) {
        const char* campi = QLatin1String(tabella) == QLatin1String("planimetria")
                                ? "id_treno, parola_chiave, posizione_inizio, posizione_fine, lunghezza"
                            : QLatin1String(tabella) == QLatin1String("progressive")
                                ? "id_treno, parola_chiave, riga, progressiva_inizio, progressiva_fine, tipo_rs"
                                : "id_treno, numero_oggetto, posizione_oggetto, var_1, var_15, testo_1";
        EXPECT_EQ(della_linea(tabella, campi, nuova), della_linea(tabella, campi, sorgente)) << tabella;
    }
    EXPECT_EQ(della_linea("progressive", "1", nuova).size(), 32u);
    EXPECT_EQ(della_linea("planimetria", "1", nuova).size(), 3u);
    EXPECT_EQ(conta(QStringLiteral("tabella_oggetti")), 1 + 13 + 13);
    EXPECT_EQ(conta(QStringLiteral("Treno")), 0);
    // No export; the checkpoint takes the copy.
    EXPECT_EQ(amb.esportazione.linea + amb.esportazione.treno, 0);
    EXPECT_EQ(amb.ripristino.conferme, 1);
    // The window stays as it was: a second click finds the line just made.
    EXPECT_EQ(box("var_da")->text(), QStringLiteral("Torino"));
    clic("Cmd_ok");
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo, QStringLiteral("Attenzione linea già presente in Archivio !"));
    EXPECT_TRUE(box("var_da")->text().isEmpty());
    EXPECT_EQ(ctl<QComboBox>("Combocodicelinea")->currentText(), QStringLiteral("-1"));
}

// A copy whose files would be another line's is refused before anything is copied.
TEST_F(CopiaLinea, UnaCopiaCoiFileDiUnAltraLineaERifiutata)
{
    amb.aggiungi_linea(QStringLiteral("Ancona"), QStringLiteral("Foggia"), 100);
    apri("Form_copia_linea");
    scegli(0);
    scrivi("var_da", QStringLiteral("Ancona_Foggia"));
    clic("Cmd_ok");
    const QStringList visti = messaggi();
    ASSERT_EQ(visti.size(), 1);
    EXPECT_TRUE(visti[0].startsWith(QStringLiteral("Il nome non può essere accettato: il file \"Ancona_Foggia_linea.txt\" della linea "
                                                   "Ancona_Foggia avrebbe lo stesso nome di un file della linea Ancona-Foggia")))
        << visti[0].toStdString();
    EXPECT_EQ(amb.dialoghi.messaggi.size(), 0u);
    EXPECT_EQ(conta(QStringLiteral("Linea")), 1);
    EXPECT_EQ(amb.ripristino.conferme, 0);
}

TEST_F(CopiaLinea, ConDueNomiIlMessaggioLiUnisce)
{
    amb.aggiungi_linea(QStringLiteral("Ancona"), QString(), 100);
    apri("Form_copia_linea");
    scegli(0);
    scrivi("var_da", QStringLiteral("Ancona"));
    scrivi("var_a", QStringLiteral("Foggia"));
    clic("Cmd_ok");
    EXPECT_EQ(messaggi(),
              QStringList{"E' stata creata la linea Ancona_Foggia copia della linea Ancona.\n\rSono stati copiati N.0 oggetti."});
}

TEST_F(CopiaLinea, Rifiuti)
{
    amb.aggiungi_linea(QStringLiteral("Ancona"), QString(), 100);
    apri("Form_copia_linea");
    struct Caso { int indice; const char* da; const char* a; const char* messaggio; const char* titolo; };
    const Caso casi[] = {
        {-1, "Bari", "", "Scegliere una linea !", "Scelta linea"},
        {0, "", "", "Il valore di \"Da\" non può essere vuoto.", "Copia Linea"},  // the first end names the files
        {0, "Bari?", "", "Il valore di \"Da\" non può contenere il carattere \"?\".", "Copia Linea"},
        {0, "Bari", "Lecce.", "Il valore di \"A (opzionale)\" non può terminare con uno spazio o con un punto.", "Copia Linea"},
        // The ends make the scenario's name, an item of "carica scenario" in the train file before it.
        {0, "Al,fa", "", "Il valore di \"Da\" non può contenere il carattere \",\".", "Copia Linea"},
        {0, "Alfa", "Om,ega", "Il valore di \"A (opzionale)\" non può contenere il carattere \",\".", "Copia Linea"},
        {0, "ancona", "", "Attenzione linea già presente in Archivio !", "Copia Linea"},
    };
    for (const auto& c : casi) {
        amb.dialoghi.messaggi.clear();
        scegli(c.indice);
        scrivi("var_da", QString::fromUtf8(c.da));
        scrivi("var_a", QString::fromUtf8(c.a));
        clic("Cmd_ok");
        ASSERT_FALSE(amb.dialoghi.messaggi.empty()) << c.da;
        EXPECT_EQ(amb.dialoghi.messaggi.back().testo, QString::fromUtf8(c.messaggio)) << c.da;
        EXPECT_EQ(amb.dialoghi.messaggi.back().titolo, QString::fromUtf8(c.titolo)) << c.da;
    }
    EXPECT_EQ(conta(QStringLiteral("Linea")), 1);
    EXPECT_EQ(amb.ripristino.conferme, 0);
}

TEST_F(CopiaLinea, ArchivioVuotoEUscita)
{
    amb.stato.idtreno = 4;
    amb.stato.treno = QStringLiteral("2101");
    amb.stato.cosa_apro = 317;
    apri("Form_copia_linea");
    EXPECT_EQ(messaggi(), QStringList{"Nell' archivio non ci sono linee!"});
    w->findChild<QAction*>(QStringLiteral("menu_uscita_scelta_treno"))->trigger();
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(amb.stato.treno, QStringLiteral("0"));
    EXPECT_EQ(amb.stato.cosa_apro, 0);
    EXPECT_EQ(amb.navigazione.aperta(QStringLiteral("Form_copia_linea")), nullptr);
}

TEST_F(CopiaLinea, UnaCopiaCheFallisceNonLasciaNulla)
{
    const auto sorgente = linea_piena();
    // The last of the three copies cannot run: the new line and the rows copied before it go too.
    amb.archivio.esegui_script(QStringLiteral("DROP TABLE planimetria"));
    apri("Form_copia_linea");
    scegli(0);
    scrivi("var_da", QStringLiteral("Torino"));
    clic("Cmd_ok");
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_TRUE(amb.dialoghi.messaggi[0].testo.startsWith(QStringLiteral("La copia della linea non è stata fatta: ")));
    EXPECT_EQ(righe(QStringLiteral("Linea"), QStringLiteral("linea_da")), QStringList{"Milano"});
    EXPECT_EQ(conta(QStringLiteral("progressive")), 32);
    EXPECT_EQ(conta(QStringLiteral("tabella_oggetti")), 12);
    EXPECT_EQ(amb.ripristino.conferme, 0);
    EXPECT_EQ(sorgente, 1);
}

// Read-only, the copy is refused in the one sentence every refused change gets, and nothing is written.
TEST_F(CopiaLinea, InSolaLetturaUnaFraseSola)
{
    linea_piena();
    ASSERT_TRUE(amb.archivio.apri(amb.archivio.percorso(), db::Archivio::Accesso::sola_lettura));
    apri("Form_copia_linea");
    scegli(0);
    scrivi("var_da", QStringLiteral("Torino"));
    clic("Cmd_ok");
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("L'archivio è aperto in sola lettura: la modifica non è stata fatta."));
    EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QStringLiteral("Copia Linea"));
    EXPECT_EQ(righe(QStringLiteral("Linea"), QStringLiteral("linea_da")), QStringList{"Milano"});
    EXPECT_EQ(amb.ripristino.conferme, 0);
}

// From the keyboard alone, in the order the window reads: the source line's name typed as the list shows it,
// Tab to the new ends, Tab to the button and Space; the copy is of the line named.
TEST_F(CopiaLinea, DalNomeScrittoConLaTastiera)
{
    amb.aggiungi_linea(QStringLiteral("Ancona"), QString(), 100);
    amb.aggiungi_linea(QStringLiteral("Milano"), QStringLiteral("Bologna"), 42000);
    apri("Form_copia_linea");
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) GTEST_SKIP() << "no active window on this platform";
    auto* elenco = ctl<QComboBox>("Combolinea");
    elenco->setFocus();
    QTest::keyClicks(elenco->lineEdit(), QStringLiteral("Milano_Bologna"));
    // The window's keyboard order: the list, the button, the two names; back to the button for the copy.
    const std::pair<bool, const char*> passi[] = {{true, "Cmd_ok"}, {true, "var_da"}, {true, "var_a"}, {false, "var_da"}, {false, "Cmd_ok"}};
    for (const auto& [avanti, passo] : passi) {
        if (avanti) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(passo));
        if (avanti && QLatin1String(passo) == QLatin1String("var_da")) QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Torino"));
    }
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << "leaving the list found the line";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo,
              QStringLiteral("E' stata creata la linea Torino copia della linea Milano_Bologna.\n\rSono stati copiati N.0 oggetti."));
    EXPECT_EQ(righe(QStringLiteral("Linea"), QStringLiteral("linea_da, linea_a, lunghezza")),
              (QStringList{"Ancona||100", "Milano|Bologna|42000", "Torino||42000"}));
}

// Each control stands at its design's place (twips from the client area's corner), a box or the button grown only
// where its text needs more, never moved; the list and the first name box as wide as each other.
TEST_F(CopiaLinea, IControlliStannoAiPostiDelDisegno)
{
    amb.aggiungi_linea(QStringLiteral("Milano"), QStringLiteral("Bologna"), 42000);
    apri("Form_copia_linea");
    QCoreApplication::processEvents();
    struct Posto {
        const char* nome;
        int sinistra, alto, larghezza;
    };
    const Posto posti[] = {
        {"Lab_treno", 405, 360, 2775}, {"Combolinea", 405, 675, 4620}, {"Lab_da", 405, 1080, 1575}, {"var_da", 405, 1320, 4620},
        {"Lab_a", 405, 1680, 1575},    {"var_a", 405, 1920, 4605},     {"Cmd_ok", 2100, 2520, 1335},
    };
    const QWidget* angolo = ctl<QWidget>("Combolinea")->parentWidget();
    for (const Posto& p : posti) {
        SCOPED_TRACE(p.nome);
        const QWidget* c = ctl<QWidget>(p.nome);
        ASSERT_TRUE(c);
        const QPoint dove = c->mapTo(angolo, QPoint());
        EXPECT_EQ(dove, QPoint(p.sinistra / 15, p.alto / 15));
        EXPECT_GE(c->width(), p.larghezza / 15);
    }
    EXPECT_EQ(ctl<QWidget>("Combolinea")->width(), ctl<QWidget>("var_da")->width());
}
