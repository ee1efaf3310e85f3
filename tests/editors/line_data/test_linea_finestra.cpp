// The line catalogue window driven through its widgets: new line, refusals, modify, delete with the line data, unsaved edits, closing.
#include "ambiente_linee.h"

#include "editors/line/linea_finestra.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTableView>
#include <functional>

using namespace editors;

namespace {

using doppi::intestazione_dati;

class Linea : public prova::FinestreLinea {
protected:
    FinestraLinea& apri_linea(bool nuova)
    {
        amb.stato.nuova_linea = nuova;
        return *static_cast<FinestraLinea*>(apri("Form_linea"));
    }
    FinestraLinea& f() { return *static_cast<FinestraLinea*>(w); }
    QStringList visibili()
    {
        QStringList v;
        for (const char* n : {"Command1", "Command2", "Command3", "Command4"})
            if (!ctl<QPushButton>(n)->isHidden()) v << ctl<QPushButton>(n)->text();
        return v;
    }
    QStringList griglia()
    {
        QStringList r;
        auto* m = static_cast<QStandardItemModel*>(f().griglia()->model());
        for (int i = 0; i < m->rowCount(); ++i) r << m->item(i, 1)->text() + QLatin1Char('/') + m->item(i, 2)->text();
        return r;
    }
    void scegli_riga(int riga, int colonna = 1)
    {
        auto* g = f().griglia();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(riga, colonna)).center());
    }
    void compila(const QString& da, const QString& a, const QString& lunghezza)
    {
        scrivi("linea_da", da);
        scrivi("linea_a", a);
        scrivi("lunghezza", lunghezza);
    }
    QStringList linee() { return righe(QStringLiteral("Linea"), QStringLiteral("linea_da, linea_a, lunghezza")); }
};

}  // namespace

TEST_F(Linea, NuovaLineaSalvataEdEsportataDaSola)
{
    amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 5000);
    const auto treno = amb.aggiungi_treno(QStringLiteral("2301"), 1);
    amb.stato.idtreno = treno;
    amb.stato.treno = QStringLiteral("2301");
    apri_linea(true);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tabella Linea"));
    EXPECT_EQ(visibili(), (QStringList{"Salva", "Uscita"}));
    EXPECT_FALSE(f().azione_menu(QStringLiteral("menu_linea"))->isEnabled());
    EXPECT_FALSE(f().azione_menu(QStringLiteral("menu_oggetti"))->isEnabled());
    EXPECT_FALSE(f().azione_menu(QStringLiteral("menu_treno"))->isEnabled());
    EXPECT_TRUE(box("linea_da")->text().isEmpty());

    compila(QStringLiteral("Bari"), QString(), QStringLiteral("42000"));
    clic("Command1");
    EXPECT_TRUE(messaggi().isEmpty());
    EXPECT_EQ(linee(), (QStringList{"Roma|Napoli|5000", "Bari||42000"}));
    EXPECT_EQ(amb.stato.idlinea, 2);
    EXPECT_EQ(amb.stato.da, QStringLiteral("Bari"));
    EXPECT_EQ(amb.stato.a, QString());
    // Only the new line is exported: no train of another line under the new prefix.
    EXPECT_EQ(amb.esportazione.linea, 1);
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_FALSE(amb.stato.treno_reale());
    EXPECT_EQ(griglia(), (QStringList{"Bari/", "Roma/Napoli"}));
    EXPECT_TRUE(box("linea_da")->text().isEmpty() && box("lunghezza")->text().isEmpty());
    EXPECT_EQ(visibili(), (QStringList{"Salva", "Uscita"}));

    // The same first end with another second end is another line.
    compila(QStringLiteral("Bari"), QStringLiteral("Lecce"), QStringLiteral("100"));
    clic("Command1");
    EXPECT_EQ(conta(QStringLiteral("Linea")), 3);
}

// After a save the grid's columns are as wide as their new values: a long end is read whole, not cut to "...".
TEST_F(Linea, DopoUnSalvataggioLeColonneMostranoIValoriInteri)
{
    amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 5000);
    apri_linea(true);
    w->show();
    compila(QStringLiteral("Reggio di Calabria Centrale"), QStringLiteral("Villa San Giovanni Marittima"),
            QStringLiteral("1234567"));
    clic("Command1");
    QTest::qWait(50);
    auto* g = f().griglia();
    const QFontMetrics metriche(g->font());
    for (int c = 1; c < g->model()->columnCount(); ++c)
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            const QString testo = g->model()->index(r, c).data().toString();
            EXPECT_GE(g->columnWidth(c), metriche.horizontalAdvance(testo)) << testo.toStdString();
        }
}

// A new line the checkpoint took back out is not shown as saved: the boxes keep what the
// author typed, and no line stays current.
TEST_F(Linea, NuovaLineaAnnullataDalPuntoDiRipristinoTieneLeCaselle)
{
    apri_linea(true);
    compila(QStringLiteral("Bari"), QString(), QStringLiteral("42000"));
    amb.esportazione.resta = false;
    amb.esportazione.dopo = [&] { amb.archivio.esegui(QStringLiteral("DELETE FROM Linea")); };
    clic("Command1");
    EXPECT_EQ(amb.esportazione.linea, 1);
    EXPECT_EQ(box("linea_da")->text(), QStringLiteral("Bari"));
    EXPECT_EQ(box("lunghezza")->text(), QStringLiteral("42000"));
    EXPECT_EQ(amb.stato.idlinea, 0);
    EXPECT_EQ(griglia(), QStringList{});
    EXPECT_EQ(visibili(), (QStringList{"Salva", "Uscita"}));
}

TEST_F(Linea, RifiutiConIlLoroMessaggio)
{
    amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 5000);
    struct Caso { const char* da; const char* a; const char* lunghezza; QString messaggio; };
    const Caso casi[] = {
        {"", "", "100", "Non è possibile inserire un record vuoto !"},
        {"", "Napoli", "", intestazione_dati + "- Istazione iniziale\r\n- lunghezza linea in metri\r\n"},
        {"Bari", "", "12.5", intestazione_dati + "- Lunghezza linea (metri): inserire un numero intero\r\n"},
        {"Bari", "", "1,2,3", intestazione_dati + "- lunghezza linea in metri\r\n"},
        {"Ba:ri", "", "100", intestazione_dati + "- Il valore di \"Da\" non può contenere il carattere \":\".\r\n"},
        {"Bari", "LPT1", "100",
         intestazione_dati + "- Il valore di \"A (opzionale)\" è un nome riservato di Windows e non si può usare come nome di file.\r\n"},
        {"ROMA", "napoli", "100", "Attenzione linea già presente in Archivio !"},  // the database's own text equality
    };
    apri_linea(true);
    for (const auto& c : casi) {
        compila(QString::fromUtf8(c.da), QString::fromUtf8(c.a), QString::fromUtf8(c.lunghezza));
        clic("Command1");
        EXPECT_EQ(messaggi(), QStringList{c.messaggio}) << c.da;
    }
    EXPECT_EQ(amb.dialoghi.messaggi.size(), 0u);
    EXPECT_EQ(linee(), QStringList{"Roma|Napoli|5000"});
    EXPECT_EQ(amb.esportazione.linea, 0);
    // The duplicate empties the boxes.
    EXPECT_TRUE(box("linea_da")->text().isEmpty());
}

// Ends whose files would be another scenario's, or too long for a file name, are refused at input, saying why.
TEST_F(Linea, NomiCheFarebberoCoincidereOTroppoLunghiIFileSonoRifiutati)
{
    amb.aggiungi_linea(QStringLiteral("L"), QStringLiteral("1"), 5000);
    struct Caso {
        QString da, a;
        const char* messaggio;
    };
    const Caso casi[] = {
        {QStringLiteral("L_1"), {}, "Il nome non può essere accettato: il file \"L_1_linea.txt\" della linea L_1 avrebbe lo stesso nome "
                                    "di un file della linea L-1, che sarebbe sovrascritto. Scegliere un altro nome."},
        {QString(300, QLatin1Char('x')), {}, "Il nome è troppo lungo: un file dello scenario avrebbe un nome di 310 byte, oltre i 255 "
                                             "che il file system ammette. Scegliere un nome più corto."},
        {QString(100, QChar(0x20AC)), {}, "Il nome è troppo lungo: un file dello scenario avrebbe un nome di 310 byte"},
    };
    apri_linea(true);
    for (const Caso& c : casi) {
        compila(QString(), c.a, QStringLiteral("100"));
        // Pasted, as a name of 100 "€" would come: the test keyboard types only ASCII.
        box("linea_da")->insert(c.da);
        clic("Command1");
        const QStringList visti = messaggi();
        ASSERT_EQ(visti.size(), 1) << c.messaggio;
        EXPECT_TRUE(visti[0].contains(QString::fromUtf8(c.messaggio))) << visti[0].toStdString();
        EXPECT_EQ(amb.dialoghi.messaggi.size(), 0u);
    }
    EXPECT_EQ(linee(), QStringList{"L|1|5000"});
    EXPECT_EQ(amb.esportazione.linea, 0);
}

// Modifica exports as Salva does: a length or a name no compile
// accepted would lock every later compile. The modified line becomes the current one for the export.
TEST_F(Linea, DatiGeneraliMostraLaPrimaEModificaEsporta)
{
    amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 5000);
    amb.aggiungi_linea(QStringLiteral("Ancona"), QString(), 3000);
    apri_linea(false);
    EXPECT_EQ(box("linea_da")->text(), QStringLiteral("Ancona"));
    EXPECT_EQ(box("lunghezza")->text(), QStringLiteral("3000"));
    EXPECT_EQ(visibili(), (QStringList{"Modifica", "Elimina", "Uscita"}));
    EXPECT_TRUE(f().azione_menu(QStringLiteral("menu_linea"))->isEnabled());
    EXPECT_FALSE(f().dati_modificati());

    // Renaming to the ends of another line would give both lines the same files: refused.
    compila(QStringLiteral("Roma"), QStringLiteral("Napoli"), QStringLiteral("3500"));
    clic("Command2");
    const QStringList rifiuto = messaggi();
    ASSERT_EQ(rifiuto.size(), 1);
    EXPECT_TRUE(rifiuto[0].startsWith(QStringLiteral("Il nome non può essere accettato: il file \"Roma_Napoli_linea.txt\" della linea "
                                                     "Roma-Napoli avrebbe lo stesso nome di un file della linea Roma-Napoli")))
        << rifiuto[0].toStdString();
    EXPECT_EQ(linee(), (QStringList{"Roma|Napoli|5000", "Ancona||3000"}));
    EXPECT_EQ(amb.ripristino.conferme, 0);
    compila(QStringLiteral("Ancona"), QStringLiteral("Pesaro"), QStringLiteral("3500"));
    clic("Command2");
    EXPECT_EQ(linee(), (QStringList{"Roma|Napoli|5000", "Ancona|Pesaro|3500"}));
    EXPECT_EQ(amb.esportazione.linea, 1);
    EXPECT_EQ(amb.ripristino.conferme, 0);
    EXPECT_EQ(amb.stato.da, QStringLiteral("Ancona"));
    EXPECT_EQ(amb.stato.a, QStringLiteral("Pesaro"));
    EXPECT_EQ(amb.stato.lunghezza, 3500);
    EXPECT_EQ(amb.stato.idtreno, 0);  // a line without trains: its line file alone
    EXPECT_EQ(visibili(), (QStringList{"Modifica", "Elimina", "Uscita"}));

    scrivi("lunghezza", QStringLiteral("35.5"));
    clic("Command2");
    EXPECT_EQ(messaggi(), QStringList{intestazione_dati + "- Lunghezza linea (metri): inserire un numero intero\r\n"});
    EXPECT_EQ(amb.esportazione.linea, 1);
}

// The length box read as every whole-number box, whatever put its text there: a fraction is refused, never cut
// to a shorter line than its objects need.
TEST_F(Linea, UnaLunghezzaConDecimaliERifiutataComeInOgniCasellaIntera)
{
    struct Caso {
        const char* testo;
        const char* riga;     // the refusal line; empty: stored
        const char* lunghezza;  // the stored length of the saved and of the modified line
    };
    const Caso casi[] = {
        {"12,5", "- Lunghezza linea (metri): inserire un numero intero", ""},
        {"1,5", "- Lunghezza linea (metri): inserire un numero intero", ""},
        {"1.234,5", "- Lunghezza linea (metri): inserire un numero intero", ""},
        {"30.000", "", "30000"},
        {"-", "- lunghezza linea in metri", ""},
    };
    for (const auto& c : casi) {
        amb.archivio.esegui(QStringLiteral("DELETE FROM Linea"));
        const QString riga = QString::fromUtf8(c.riga);
        const QStringList rifiuto = riga.isEmpty() ? QStringList() : QStringList{intestazione_dati + riga + QStringLiteral("\r\n")};
        apri_linea(true);
        scrivi("linea_da", QStringLiteral("Bari"));
        box("lunghezza")->setText(QString::fromUtf8(c.testo));  // as a drop or an assistive tool sets it
        clic("Command1");
        EXPECT_EQ(messaggi(), rifiuto) << c.testo;
        EXPECT_EQ(linee(), riga.isEmpty() ? QStringList{QStringLiteral("Bari||") + QLatin1String(c.lunghezza)} : QStringList()) << c.testo;

        amb.archivio.esegui(QStringLiteral("DELETE FROM Linea"));
        amb.aggiungi_linea(QStringLiteral("Ancona"), QString(), 30000);
        apri_linea(false);
        box("lunghezza")->setText(QString::fromUtf8(c.testo));
        clic("Command2");
        EXPECT_EQ(messaggi(), rifiuto) << c.testo;
        EXPECT_EQ(linee(), QStringList{QStringLiteral("Ancona||") + QLatin1String(riga.isEmpty() ? c.lunghezza : "30000")}) << c.testo;
    }
}

// The ends make the scenario's name, which "carica scenario" writes as an item of the train file before it: an end
// holding a comma is refused at Nuova linea and at Dati generali, and no line is stored or renamed.
TEST_F(Linea, UnEstremoConLaVirgolaERifiutato)
{
    struct Caso {
        const char* da;
        const char* a;
        const char* riga;
    };
    const Caso casi[] = {
        {"Al,fa", "", "- Il valore di \"Da\" non può contenere il carattere \",\"."},
        {"Alfa", "Om,ega", "- Il valore di \"A (opzionale)\" non può contenere il carattere \",\"."},
    };
    amb.aggiungi_linea(QStringLiteral("Ancona"), QString(), 3000);
    for (const auto& c : casi) {
        const QStringList rifiuto{intestazione_dati + QString::fromUtf8(c.riga) + QStringLiteral("\r\n")};
        apri_linea(true);
        compila(QString::fromUtf8(c.da), QString::fromUtf8(c.a), QStringLiteral("100"));
        clic("Command1");
        EXPECT_EQ(messaggi(), rifiuto) << c.da << c.a;
        apri_linea(false);
        compila(QString::fromUtf8(c.da), QString::fromUtf8(c.a), QStringLiteral("3000"));
        clic("Command2");
        EXPECT_EQ(messaggi(), rifiuto) << c.da << c.a;
    }
    EXPECT_EQ(linee(), QStringList{"Ancona||3000"});
    EXPECT_EQ(amb.esportazione.linea, 0);
    EXPECT_EQ(amb.ripristino.conferme, 0);
}

TEST_F(Linea, UnaModificaNonSalvataChiedePrimaDiCambiareRiga)
{
    amb.aggiungi_linea(QStringLiteral("Ancona"), QString(), 3000);
    amb.aggiungi_linea(QStringLiteral("Bari"), QString(), 4000);
    apri_linea(false);
    scrivi("lunghezza", QStringLiteral("3100"));
    amb.dialoghi.risposte_si_no = {true};
    scegli_riga(1);
    ASSERT_EQ(amb.dialoghi.domande.size(), 1u);
    EXPECT_EQ(amb.dialoghi.domande[0].testo, QStringLiteral("Salvare le modifiche apportate ai dati della linea?"));
    EXPECT_EQ(amb.dialoghi.domande[0].titolo, QStringLiteral("Dati Linea"));
    EXPECT_EQ(amb.dialoghi.domande[0].icona, base::IconaMessaggio::avviso);
    // Stored into the line that was shown; the window then shows the first line again.
    EXPECT_EQ(linee(), (QStringList{"Ancona||3100", "Bari||4000"}));
    EXPECT_EQ(box("linea_da")->text(), QStringLiteral("Ancona"));

    scegli_riga(1);
    EXPECT_EQ(box("linea_da")->text(), QStringLiteral("Bari"));
    EXPECT_EQ(amb.dialoghi.domande.size(), 1u) << "nothing changed: no question";
}

// After Salva the new line is the grid's current row, after a line listed before it too: a click on its current
// cell, or Enter on the grid, shows it and opens the menus of its objects, as a click on any other row does.
TEST_F(Linea, LaRigaCorrenteDopoUnSalvataggioSiApreConUnClicOInvio)
{
    const struct {
        const char* modo;
        std::function<void()> scegli;
    } casi[] = {
        {"clic sulla cella corrente", [&] { scegli_riga(1, 0); }},
        {"clic su un'altra cella della riga", [&] { scegli_riga(1, 2); }},
        {"Invio sulla griglia", [&] {
             f().griglia()->setFocus();
             QTest::keyClick(f().griglia(), Qt::Key_Return);
         }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.modo);
        amb.archivio.esegui(QStringLiteral("DELETE FROM Linea"));
        amb.aggiungi_linea("Ancona", "Pescara", 30000);
        apri_linea(true);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        compila(QStringLiteral("Bari"), QStringLiteral("Lecce"), QStringLiteral("42000"));
        clic("Command1");
        ASSERT_EQ(f().griglia()->currentIndex().row(), 1) << "the new line is the current row";
        EXPECT_TRUE(f().griglia()->selectionModel()->isRowSelected(1));
        ASSERT_TRUE(box("linea_da")->text().isEmpty());
        caso.scegli();
        EXPECT_EQ(box("linea_da")->text(), QStringLiteral("Bari"));
        EXPECT_EQ(box("linea_a")->text(), QStringLiteral("Lecce"));
        EXPECT_EQ(box("lunghezza")->text(), QStringLiteral("42000"));
        EXPECT_EQ(visibili(), (QStringList{"Modifica", "Elimina", "Uscita"}));
        EXPECT_TRUE(f().azione_menu(QStringLiteral("menu_linea"))->isEnabled());
        EXPECT_TRUE(f().azione_menu(QStringLiteral("menu_oggetti"))->isEnabled());
        EXPECT_TRUE(amb.dialoghi.domande.empty());
    }
}

// Enter on a row shows its line and puts the author in its first box, which a screen reader then reads with the
// line's first end: left on the row, the load was silent. A click on a row leaves the focus where it is.
TEST_F(Linea, InvioSuUnaRigaPortaAllaPrimaCasellaDellaLinea)
{
    amb.aggiungi_linea(QStringLiteral("Ancona"), QStringLiteral("Pescara"), 30000);
    amb.aggiungi_linea(QStringLiteral("Bari"), QStringLiteral("Lecce"), 42000);
    apri_linea(false);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QApplication::setActiveWindow(w);
    auto* g = f().griglia();
    g->setFocus();
    scegli_riga(0, 1);
    EXPECT_EQ(QApplication::focusWidget(), g) << "a click keeps the focus on the grid";
    {
        QSignalBlocker blocco(g->selectionModel());
        g->setCurrentIndex(g->model()->index(1, 0));
    }
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(box("linea_da")->text(), QStringLiteral("Bari"));
    ASSERT_EQ(QApplication::focusWidget(), box("linea_da"));
    QAccessibleInterface* letto = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->text(QAccessible::Name).toStdString(), "Da");
    ASSERT_TRUE(letto->textInterface());
    EXPECT_EQ(letto->textInterface()->text(0, letto->textInterface()->characterCount()).toStdString(), "Bari");
}

// The row whose line the boxes show is not loaded again: the author's edits stay, with no question.
TEST_F(Linea, LaRigaGiaMostrataNonSiRicarica)
{
    amb.aggiungi_linea(QStringLiteral("Ancona"), QString(), 3000);
    apri_linea(false);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    scrivi("lunghezza", QStringLiteral("3100"));
    scegli_riga(0, 0);
    f().griglia()->setFocus();
    QTest::keyClick(f().griglia(), Qt::Key_Return);
    EXPECT_EQ(box("lunghezza")->text(), QStringLiteral("3100"));
    EXPECT_TRUE(amb.dialoghi.domande.empty());
    EXPECT_TRUE(f().dati_modificati());
}

TEST_F(Linea, EliminaLaLineaMostrataConISuoiDati)
{
    const auto ancona = amb.aggiungi_linea(QStringLiteral("Ancona"), QStringLiteral("Pescara"), 3000);
    const auto bari = amb.aggiungi_linea(QStringLiteral("Bari"), QString(), 4000);
    for (auto id : {ancona, bari}) {
        planimetria(id, 100, 200);
        progressiva(id, 1, 1, 2);
        progressiva(id, 1, 5, 9, 4);
        oggetto_linea(id, 909, 500, 10);
    }
    amb.aggiungi_oggetto(7, 317, 0, 30);  // a train's row: never touched
    apri_linea(false);
    // The grid's current row moves to Bari without showing it: the boxes still show Ancona.
    {
        QSignalBlocker blocco(f().griglia()->selectionModel());
        f().griglia()->setCurrentIndex(f().griglia()->model()->index(1, 0));
    }
    amb.dialoghi.risposte_si_no = {false, true};
    clic("Command3");
    EXPECT_EQ(amb.dialoghi.domande.back().testo, QStringLiteral("Sei sicuro di voler eliminare la linea Ancona - Pescara ?"));
    EXPECT_EQ(amb.dialoghi.domande.back().titolo, QStringLiteral("Elimina record"));
    EXPECT_EQ(conta(QStringLiteral("Linea")), 2) << "No leaves the line";
    clic("Command3");
    EXPECT_EQ(linee(), QStringList{"Bari||4000"});
    const QString bari_id = QString::number(bari);
    EXPECT_EQ(righe(QStringLiteral("planimetria"), QStringLiteral("id_linea")), QStringList{bari_id});
    EXPECT_EQ(righe(QStringLiteral("progressive"), QStringLiteral("id_linea")), (QStringList{bari_id, bari_id}));
    EXPECT_EQ(righe(QStringLiteral("tabella_oggetti"), QStringLiteral("id_linea, id_treno")),
              (QStringList{bari_id + "|", "|7"}));
    // A deleted line is never left current.
    EXPECT_EQ(amb.stato.idlinea, 0);
    EXPECT_EQ(amb.ripristino.conferme, 1);
    EXPECT_EQ(amb.esportazione.linea, 0);
    // The window shows the first line left.
    EXPECT_EQ(box("linea_da")->text(), QStringLiteral("Bari"));
    EXPECT_EQ(amb.dialoghi.domande.back().testo, QStringLiteral("Sei sicuro di voler eliminare la linea Ancona - Pescara ?"));
}

TEST_F(Linea, UnaLineaConTreniNonSiElimina)
{
    const auto id = amb.aggiungi_linea(QStringLiteral("Roma"), QString(), 5000);
    amb.aggiungi_treno(QStringLiteral("2301"), id);
    apri_linea(false);
    clic("Command3");
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("Non è possibile eliminare questo record !\rCi sono treni associati a questa linea "));
    EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QStringLiteral("Elimina record"));
    EXPECT_TRUE(amb.dialoghi.domande.empty());
    EXPECT_EQ(conta(QStringLiteral("Linea")), 1);
    EXPECT_EQ(box("linea_da")->text(), QStringLiteral("Roma"));
}

TEST_F(Linea, LUltimaLineaEliminataLasciaLoStatoNuovaLinea)
{
    amb.aggiungi_linea(QStringLiteral("Roma"), QString(), 5000);
    apri_linea(false);
    clic("Command3");
    EXPECT_EQ(conta(QStringLiteral("Linea")), 0);
    EXPECT_EQ(visibili(), (QStringList{"Salva", "Uscita"}));
    EXPECT_TRUE(box("linea_da")->text().isEmpty());
    EXPECT_EQ(amb.dialoghi.domande.back().testo, QStringLiteral("Sei sicuro di voler eliminare la linea Roma ?"));
}

TEST_F(Linea, ChiudereLasciaNessunaLineaENessunTreno)
{
    amb.aggiungi_linea(QStringLiteral("Roma"), QString(), 5000);
    amb.stato.idlinea = 1;
    amb.stato.idtreno = 4;
    amb.stato.treno = QStringLiteral("2301");
    apri_linea(false);
    scrivi("lunghezza", QStringLiteral("6000"));
    amb.dialoghi.risposte_si_no = {false};
    clic("Command4");
    EXPECT_EQ(amb.dialoghi.domande.size(), 1u);
    EXPECT_EQ(amb.navigazione.aperta(QStringLiteral("Form_linea")), nullptr);
    EXPECT_EQ(amb.stato.idlinea, 0);
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(amb.stato.treno, QStringLiteral("0"));
    EXPECT_EQ(linee(), QStringList{"Roma||5000"});
}

TEST_F(Linea, IMenuPassanoPerIlSelettore)
{
    const auto id = amb.aggiungi_linea(QStringLiteral("Roma"), QString(), 5000);
    amb.stato.idlinea = id;
    apri_linea(false);
    f().azione_menu(QStringLiteral("menu_curve"))->trigger();
    EXPECT_EQ(amb.navigazione.aperta(QStringLiteral("Form_linea")), nullptr);
    EXPECT_NE(amb.navigazione.aperta(QStringLiteral("Form_scelta_linea")), nullptr);
    EXPECT_EQ(amb.stato.cosa_apro, 901);
    EXPECT_EQ(amb.stato.idlinea, 0);

    apri_linea(false);
    f().azione_menu(QStringLiteral("menu_linea_nuovo"))->trigger();
    EXPECT_TRUE(amb.stato.nuova_linea);
    ASSERT_NE(amb.navigazione.aperta(QStringLiteral("Form_linea")), nullptr);
    w = amb.navigazione.aperta(QStringLiteral("Form_linea"));
    EXPECT_TRUE(box("linea_da")->text().isEmpty());
    EXPECT_FALSE(ctl<QPushButton>("Command1")->isHidden());
}

// The narrow window shows on its bar every entry the author can use, none behind the overflow button, and all its grid columns.
TEST_F(Linea, LaBarraMostraLeVociUsabili)
{
    amb.aggiungi_linea(QStringLiteral("Roma"), QString(), 5000);
    auto& finestra = apri_linea(false);
    auto* barra = finestra.findChild<QMenuBar*>();
    ASSERT_TRUE(barra);
    finestra.show();
    QCoreApplication::processEvents();
    for (const char* nome : {"menu_linea", "menu_oggetti", "menu_treno", "menu_uscita", "info_"}) {
        QAction* a = nullptr;
        for (QAction* voce : barra->actions())
            if (voce->objectName() == QLatin1String(nome)) a = voce;
        ASSERT_TRUE(a) << nome;
        const QRect r = barra->actionGeometry(a);
        EXPECT_TRUE(r.isValid() && r.right() < barra->width()) << nome;
    }
    // The grid's four columns fit it too.
    QHeaderView* intestazione = finestra.griglia()->horizontalHeader();
    int larghezza = 0;
    for (int c = 0; c < intestazione->count(); ++c) larghezza += intestazione->sectionSize(c);
    EXPECT_LE(larghezza, finestra.griglia()->viewport()->width());
}
