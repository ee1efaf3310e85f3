// The train window driven through its widgets: new train, bad input, modify with and without a class change, row removal, delete.
#include "ambiente_treni.h"
#include "../../supporto/catture_prova.h"
#include "../../supporto/misure_finestra.h"

#include "editors/train/finestra_treno.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QItemSelectionModel>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTest>

#include <functional>

namespace prova {
namespace {

using editors::FinestraTreno;

const QString sql_righe = QStringLiteral(
    "SELECT riga_mezzo_rimorchiato, nome_rotabile, id_nome_rotabile, numero_rotabili, massa, massa_frenata, lunghezza, velocita, "
    "rango, numero_freno_escluso, viaggiatori, parametro_freno, dischi_ceppi FROM mezzi_rimorchiati WHERE id_treno = ? "
    "ORDER BY riga_mezzo_rimorchiato");

class FinestraTrenoTest : public FinestreTreno {
protected:
    FinestraTreno* apri(bool nuovo)
    {
        amb.stato.nuovo_treno = nuovo;
        f = dynamic_cast<FinestraTreno*>(amb.navigazione.mostra(QStringLiteral("Form_treno_modificato")));
        EXPECT_TRUE(f);
        return f;
    }
    template <typename T = QWidget>
    T* w(const char* nome)
    {
        T* trovato = f->findChild<T*>(QLatin1String(nome));
        EXPECT_TRUE(trovato) << nome;
        return trovato;
    }
    QLineEdit* box(const char* nome) { return w<QLineEdit>(nome); }
    QComboBox* combo(const char* nome) { return w<QComboBox>(nome); }
    void clic(const char* nome) { QTest::mouseClick(w<QPushButton>(nome), Qt::LeftButton); }
    void seleziona(int riga)
    {
        QTableView* g = f->griglia();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(riga, 1)).center());
    }
    QStringList visibili(std::initializer_list<const char*> nomi)
    {
        QStringList v;
        for (const char* n : nomi)
            if (w(n)->isVisibleTo(f)) v << QLatin1String(n);
        return v;
    }
    QStringList rotabili(std::int64_t t) { return righe(sql_righe, {id(t)}); }

    FinestraTreno* f = nullptr;
};

TEST_F(FinestraTrenoTest, NuovoTrenoConUnTipoDiCatalogoEUnRotabileDellUtente)
{
    const auto linea = amb.aggiungi_linea("Firenze", "Bologna", 10000);
    apri(true);
    EXPECT_EQ(visibili({"Combo2", "Text2", "Combo3", "Text9", "Command1", "Command2", "Command3", "Command4"}),
              (QStringList{"Combo2", "Text2", "Command1", "Command4"}));
    EXPECT_FALSE(box("Text3")->isEnabled());
    EXPECT_FALSE(w("Cmd_elimina_riga_1")->isEnabled());
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_oggetti"))->isVisible());

    scrivi(box("treno"), QStringLiteral("286"));
    scegli(combo("Combolinea"), QStringLiteral("Firenze-Bologna"));
    scegli(combo("Combo1"), QStringLiteral("E444"));
    scegli(combo("Combo2"), QStringLiteral("carro a"));
    EXPECT_EQ(box("Text3")->text(), QStringLiteral("60"));
    EXPECT_EQ(box("Text5")->text(), QStringLiteral("15.6"));
    EXPECT_TRUE(combo("Combo3")->isVisibleTo(f));
    scrivi(box("Text2"), QStringLiteral("3"));

    clic("Command_11");
    EXPECT_EQ(visibili({"Combo3", "Text102"}), QStringList{"Text102"});
    EXPECT_TRUE(box("Text14")->isEnabled());
    const std::pair<const char*, const char*> valori[] = {
        {"Text102", "Mio carro"}, {"Text9", "2"},   {"Text10", "12,5"},    {"Text11", "10"},  {"Text12", "20"},
        {"Text13", "120"},        {"Text14", "B"},  {"Text39", "vettura"}, {"Text35", "50"},  {"Text34", "D"},
    };
    for (const auto& [nome, testo] : valori) scrivi(box(nome), QString::fromUtf8(testo));

    int treni_all_esportazione = -1;
    amb.esportazione.dopo = [&] { treni_all_esportazione = righe(QStringLiteral("SELECT idtreno FROM Treno")).size(); };
    clic("Command1");
    ASSERT_FALSE(amb.dialoghi.messaggi.empty());
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo, QStringLiteral("Il nuovo treno è stato memorizzato"));
    EXPECT_EQ(amb.esportazione.treno, 1);
    EXPECT_EQ(treni_all_esportazione, 1);
    const auto t = righe(QStringLiteral("SELECT idtreno FROM Treno")).value(0).toLongLong();
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno, idlinea, mezzo_di_trazione FROM Treno")),
              QStringList{QStringLiteral("286|%1|E444").arg(linea)});
    EXPECT_EQ(rotabili(t), (QStringList{QStringLiteral("1|carro a|%1|3|60|50|15.6|100|A|0|carro|10|C").arg(carro_a),
                                        QStringLiteral("2|Mio carro|100|2|12.5|10|20|120|B|0|vettura|50|D")}));
    EXPECT_EQ(conta("tabella_stazioni", t), 2);
    EXPECT_EQ(conta("impostazioni", t), 1);
    EXPECT_EQ(amb.stato.idtreno, t);
    EXPECT_EQ(amb.stato.treno, QStringLiteral("286"));
    EXPECT_EQ(amb.stato.da + QLatin1Char('/') + amb.stato.a, QStringLiteral("Firenze/Bologna"));
    // Now a stored train: Modifica and Elimina, the editors' menus, and the row keys loaded.
    EXPECT_EQ(visibili({"Command1", "Command2", "Command3"}), (QStringList{"Command2", "Command3"}));
    EXPECT_TRUE(f->azione_menu(QStringLiteral("menu_oggetti"))->isVisible());
    EXPECT_TRUE(w("Cmd_elimina_riga_2")->isEnabled());
    EXPECT_FALSE(f->dati_treno_modificati());
}

// A new train's towed rows keep the number of their window row, as a modification keeps them: row 2 emptied after
// rows 1 to 3 were filled leaves rows 1 and 3.
TEST_F(FinestraTrenoTest, UnNuovoTrenoTieneIlNumeroDelleSueRighe)
{
    amb.aggiungi_linea("Firenze", "Bologna", 10000);
    apri(true);
    scrivi(box("treno"), QStringLiteral("287"));
    scegli(combo("Combolinea"), QStringLiteral("Firenze-Bologna"));
    scegli(combo("Combo1"), QStringLiteral("E444"));
    const struct {
        const char *tipo, *numero, *quanti;
    } righe_finestra[] = {{"Combo2", "Text2", "3"}, {"Combo3", "Text9", "2"}, {"Combo4", "Text16", "4"}};
    for (const auto& r : righe_finestra) {
        scegli(combo(r.tipo), QStringLiteral("carro a"));
        scrivi(box(r.numero), QLatin1String(r.quanti));
    }
    scegli(combo("Combo3"), QString());
    scrivi(box("Text9"), QString());
    clic("Command1");
    ASSERT_FALSE(amb.dialoghi.messaggi.empty());
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo, QStringLiteral("Il nuovo treno è stato memorizzato"));
    const auto t = righe(QStringLiteral("SELECT idtreno FROM Treno")).value(0).toLongLong();
    EXPECT_EQ(righe(QStringLiteral("SELECT riga_mezzo_rimorchiato, numero_rotabili FROM mezzi_rimorchiati WHERE id_treno = ? "
                                   "ORDER BY riga_mezzo_rimorchiato"),
                    {id(t)}),
              (QStringList{"1|3", "3|4"}));
}

// The counts of a row are whole numbers of vehicles, whatever put their text there: "1.000" is 1000, so more than the
// row's vehicles and brought down to them; a fraction or an exponent is refused with the line naming the box; digits are
// stored.
TEST_F(FinestraTrenoTest, IConteggiImpostatiSiLeggonoComeOgniNumeroIntero)
{
    amb.aggiungi_linea("Firenze", "Bologna", 10000);
    struct Caso {
        const char* numero;
        const char* escluso;
        const char* esito;  // the refusal line, or the stored count and brake-excluded count
    };
    const Caso casi[] = {
        {"3", "1.000", "3|3"},
        {"1.000", "2", "1000|2"},
        {"3", "1,5", "- Rotabili con freno escluso (riga 1): inserire un numero intero"},
        // Blanks around the digits go, as in every box; a power of ten is no count of vehicles.
        {"  12 ", " 2 ", "12|2"},
        {"3", "1e3", "- Rotabili con freno escluso (riga 1): inserire un numero intero"},
    };
    for (const Caso& c : casi) {
        amb.archivio.esegui(QStringLiteral("DELETE FROM mezzi_rimorchiati"));
        amb.archivio.esegui(QStringLiteral("DELETE FROM Treno"));
        if (QWidget* aperta = amb.navigazione.aperta(QStringLiteral("Form_treno_modificato"))) amb.navigazione.chiudi(*aperta);
        apri(true);
        amb.dialoghi.messaggi.clear();
        scrivi(box("treno"), QStringLiteral("286"));
        scegli(combo("Combolinea"), QStringLiteral("Firenze-Bologna"));
        scegli(combo("Combo1"), QStringLiteral("E444"));
        scegli(combo("Combo2"), QStringLiteral("carro a"));
        box("Text2")->setText(QLatin1String(c.numero));
        box("Text8")->setText(QLatin1String(c.escluso));
        clic("Command1");
        const QString esito = QString::fromUtf8(c.esito);
        if (esito.startsWith(QLatin1Char('-'))) {
            ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u) << c.escluso;
            EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("Inserire correttamente i seguenti dati:\r\n") + esito + QStringLiteral("\r\n"));
            EXPECT_EQ(box("Text8")->text(), QLatin1String(c.escluso)) << "the box keeps what the author must mend";
            EXPECT_EQ(righe(QStringLiteral("SELECT idtreno FROM Treno")), QStringList{});
            continue;
        }
        EXPECT_EQ(righe(QStringLiteral("SELECT numero_rotabili, numero_freno_escluso FROM mezzi_rimorchiati WHERE riga_mezzo_rimorchiato = 1")),
                  QStringList{esito})
            << c.numero << " " << c.escluso;
    }
}

// The name of a vehicle the author describes is an item of "rotabili rimorchiati" in the train file: a comma would cut
// it, a character without a Windows-1252 byte has none there. Refused with the line naming the box, nothing stored.
TEST_F(FinestraTrenoTest, IlNomeDelRotabileRifiutaCioCheIlFileDelTrenoNonPuoContenere)
{
    amb.aggiungi_linea("Firenze", "Bologna", 10000);
    struct Caso {
        const char* nome;
        const char* riga;
    };
    const Caso casi[] = {
        {"Mio, carro", "- nome rotabile (riga 1): non può contenere la virgola"},
        {"Łoś", "- nome rotabile (riga 1): contiene caratteri che non si possono scrivere nei file dello scenario"},
    };
    for (const Caso& c : casi) {
        if (QWidget* aperta = amb.navigazione.aperta(QStringLiteral("Form_treno_modificato"))) amb.navigazione.chiudi(*aperta);
        apri(true);
        amb.dialoghi.messaggi.clear();
        scrivi(box("treno"), QStringLiteral("286"));
        scegli(combo("Combolinea"), QStringLiteral("Firenze-Bologna"));
        scegli(combo("Combo1"), QStringLiteral("E444"));
        clic("Command_11");
        const std::pair<const char*, const char*> valori[] = {
            {"Text2", "2"},  {"Text3", "12,5"},     {"Text4", "10"},  {"Text5", "20"}, {"Text6", "120"},
            {"Text7", "B"},  {"Text38", "vettura"}, {"Text37", "50"}, {"Text36", "D"},
        };
        for (const auto& [nome, testo] : valori) scrivi(box(nome), QString::fromUtf8(testo));
        box("Text101")->setText(QString::fromUtf8(c.nome));
        clic("Command1");
        EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("Inserire correttamente i seguenti dati:\r\n") + QString::fromUtf8(c.riga) +
                                                    QStringLiteral("\r\n")})
            << c.nome;
        EXPECT_EQ(righe(QStringLiteral("SELECT idtreno FROM Treno")), QStringList{}) << c.nome;
        EXPECT_EQ(amb.esportazione.treno, 0);
    }
}

// The first train of a line with long ends: after the save its grid row is read whole, not cut to "...".
TEST_F(FinestraTrenoTest, DopoUnSalvataggioLeColonneMostranoIValoriInteri)
{
    amb.aggiungi_linea("Reggio di Calabria Centrale", "Villa San Giovanni Marittima", 10000);
    apri(true);
    f->show();
    scrivi(box("treno"), QStringLiteral("286"));
    scegli(combo("Combolinea"), QStringLiteral("Reggio di Calabria Centrale-Villa San Giovanni Marittima"));
    scegli(combo("Combo1"), QStringLiteral("E444"));
    scegli(combo("Combo2"), QStringLiteral("carro a"));
    scrivi(box("Text2"), QStringLiteral("3"));
    clic("Command1");
    QTest::qWait(50);
    QTableView* g = f->griglia();
    ASSERT_EQ(g->model()->rowCount(), 1);
    const QFontMetrics metriche(g->font());
    for (int c = 1; c < g->model()->columnCount(); ++c) {
        const QString testo = g->model()->index(0, c).data().toString();
        EXPECT_GE(g->columnWidth(c), metriche.horizontalAdvance(testo)) << testo.toStdString();
    }
}

// With trains stored, the window opened for a new train stays empty until the author picks a
// row: the grid taking the focus (the window's first control) loads nothing.
TEST_F(FinestraTrenoTest, NuovoTrenoConDueTreniMemorizzatiRestaVuotoEPronto)
{
    const auto linea = amb.aggiungi_linea("Firenze", "Bologna", 10000);
    treno("101", linea, "E444");
    treno("102", linea, "E444");
    apri(true);
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->griglia()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(f->griglia()->model()->rowCount(), 2);
    EXPECT_EQ(box("treno")->text(), QString());
    EXPECT_EQ(box("var_id_treno")->text(), QString());
    EXPECT_EQ(visibili({"treno", "Combolinea", "Combo1", "Combo2", "Text2", "Command1", "Command2", "Command3", "Command4"}),
              (QStringList{"treno", "Combolinea", "Combo1", "Combo2", "Text2", "Command1", "Command4"}));
    EXPECT_TRUE(combo("Combolinea")->isEnabled());
    for (const char* menu : {"menu_linea", "menu_oggetti", "menu_treno"})
        EXPECT_FALSE(f->azione_menu(QLatin1String(menu))->isVisible()) << menu;
    EXPECT_EQ(amb.stato.idtreno, 0);

    scrivi(box("treno"), QStringLiteral("103"));
    scegli(combo("Combolinea"), QStringLiteral("Firenze-Bologna"));
    scegli(combo("Combo1"), QStringLiteral("E444"));
    clic("Command1");
    ASSERT_FALSE(amb.dialoghi.messaggi.empty());
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo, QStringLiteral("Il nuovo treno è stato memorizzato"));
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno FROM Treno ORDER BY idtreno")), (QStringList{"101", "102", "103"}));

    // A row the author picks is still loaded.
    seleziona(0);
    EXPECT_EQ(box("treno")->text(), QStringLiteral("101"));
}

// A new train the checkpoint took back is not reported as stored: the window keeps the
// author's boxes as a train still to be saved.
TEST_F(FinestraTrenoTest, NuovoTrenoAnnullatoDalPuntoDiRipristinoNonEDettoMemorizzato)
{
    const auto linea = amb.aggiungi_linea("Firenze", "Bologna", 10000);
    apri(true);
    scrivi(box("treno"), QStringLiteral("286"));
    scegli(combo("Combolinea"), QStringLiteral("Firenze-Bologna"));
    scegli(combo("Combo1"), QStringLiteral("E444"));
    amb.esportazione.resta = false;
    // The undo takes the rows back as the checkpoint does.
    amb.esportazione.dopo = [&] { amb.archivio.esegui(QStringLiteral("DELETE FROM Treno")); };
    clic("Command1");
    EXPECT_EQ(amb.esportazione.treno, 1);
    for (const auto& m : amb.dialoghi.messaggi) EXPECT_NE(m.testo, QStringLiteral("Il nuovo treno è stato memorizzato"));
    EXPECT_EQ(box("treno")->text(), QStringLiteral("286"));
    EXPECT_EQ(box("var_id_treno")->text(), QString());
    EXPECT_EQ(visibili({"Command1", "Command2", "Command3"}), QStringList{"Command1"});
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(f->griglia()->model()->rowCount(), 0);

    // Saved again once the export takes it.
    amb.esportazione.resta = true;
    amb.esportazione.dopo = nullptr;
    clic("Command1");
    ASSERT_FALSE(amb.dialoghi.messaggi.empty());
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo, QStringLiteral("Il nuovo treno è stato memorizzato"));
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno, idlinea FROM Treno")), QStringList{QStringLiteral("286|%1").arg(linea)});
}

// Numbers whose files would be another scenario's or too long are refused at Salva and at Modifica, saying why.
TEST_F(FinestraTrenoTest, NumeriCheFarebberoCoincidereOTroppoLunghiIFileSonoRifiutati)
{
    const auto a = amb.aggiungi_linea("A", "", 10000);
    amb.aggiungi_linea("A", "B", 10000);
    const auto b7 = treno(QStringLiteral("B_7"), a, QStringLiteral("E444"));
    apri(true);
    struct Caso {
        const char* linea;
        QString numero;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"A", QStringLiteral("linea"), "il file \"A_linea.da3\" del treno linea della linea A avrebbe lo stesso nome di un file della linea A"},
        {"A-B", QStringLiteral("7"), "il file \"A_B_7-.txt\" del treno 7 della linea A-B avrebbe lo stesso nome di un file del treno B_7 della linea A"},
        {"A", QString(250, QLatin1Char('9')), "Il nome è troppo lungo: un file dello scenario avrebbe un nome di 257 byte"},
    };
    for (const Caso& c : casi) {
        amb.dialoghi.messaggi.clear();
        scrivi(box("treno"), c.numero);
        scegli(combo("Combolinea"), QString::fromUtf8(c.linea));
        scegli(combo("Combo1"), QStringLiteral("E444"));
        clic("Command1");
        ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u) << c.messaggio;
        EXPECT_TRUE(amb.dialoghi.messaggi[0].testo.contains(QString::fromUtf8(c.messaggio))) << amb.dialoghi.messaggi[0].testo.toStdString();
        EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QStringLiteral("Tabella Treno"));
    }
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno FROM Treno")), QStringList{"B_7"});
    EXPECT_EQ(amb.esportazione.treno, 0);

    // A stored train renamed onto its line's own files is refused as well.
    amb.dialoghi.messaggi.clear();
    seleziona(0);
    scrivi(box("treno"), QStringLiteral("xxxx"));
    clic("Command2");
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_TRUE(amb.dialoghi.messaggi[0].testo.contains(QStringLiteral("del treno xxxx della linea A avrebbe lo stesso nome di un file della linea A")))
        << amb.dialoghi.messaggi[0].testo.toStdString();
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno FROM Treno WHERE idtreno = ?"), {id(b7)}), QStringList{"B_7"});
}

// A comma separates the items of the source files: a train number holding one is refused whatever put it in the
// box, and no train file is written.
TEST_F(FinestraTrenoTest, UnNumeroTrenoConLaVirgolaERifiutato)
{
    amb.aggiungi_linea("Alfa", "Beta", 10000);
    for (const char* numero : {"1,5", "1.234,5", "12,"}) {
        amb.dialoghi.messaggi.clear();
        apri(true);
        box("treno")->setText(QLatin1String(numero));
        scegli(combo("Combolinea"), QStringLiteral("Alfa-Beta"));
        scegli(combo("Combo1"), QStringLiteral("E444"));
        clic("Command1");
        ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u) << numero;
        EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("Inserire correttamente i seguenti dati:\r\n"
                                                                 "- Il valore di \"Treno\" non può contenere il carattere \",\".\r\n"))
            << numero;
    }
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno FROM Treno")), QStringList{});
    EXPECT_EQ(amb.esportazione.treno, 0);
}

TEST_F(FinestraTrenoTest, DatiErratiUnSoloMessaggioENienteMemorizzato)
{
    amb.aggiungi_linea("Firenze", "", 10000);
    apri(true);
    scrivi(box("treno"), QStringLiteral("28/6"));
    clic("Command_11");
    scrivi(box("Text2"), QStringLiteral("1"));
    scrivi(box("Text7"), QStringLiteral("a"));
    clic("Command1");
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo,
              QStringLiteral("Inserire correttamente i seguenti dati:\r\n"
                             "- Il valore di \"Treno\" non può contenere il carattere \"/\".\r\n- linea\r\n- mezzo di trazione\r\n"
                             "- nome rotabile (riga 1)\r\n- massa (riga 1)\r\n- massa frenata (riga 1)\r\n- lunghezza (riga 1)\r\n"
                             "- velocità (riga 1)\r\n- rango (riga 1) (Valori ammessi: A,B,C)\r\n"
                             "- vettura o carro (riga 1) (valori ammessi: vettura o carro)\r\n"
                             "- dischi o ceppi (riga 1) (Valori ammessi: D,C)\r\n"));
    EXPECT_EQ(amb.dialoghi.messaggi[0].icona, base::IconaMessaggio::avviso);
    EXPECT_EQ(box("Text3")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("Text8")->text(), QStringLiteral("0"));
    EXPECT_EQ(righe(QStringLiteral("SELECT idtreno FROM Treno")), QStringList{});
    EXPECT_EQ(righe(QStringLiteral("SELECT id_oggetto FROM tabella_stazioni")), QStringList{});
    EXPECT_EQ(amb.esportazione.treno, 0);
}

TEST_F(FinestraTrenoTest, UnNumeroGiaPresenteSullaLineaERifiutato)
{
    const auto firenze = amb.aggiungi_linea("Firenze", "", 10000);
    amb.aggiungi_linea("Roma", "", 10000);
    treno("286", firenze, "E444");
    apri(true);
    scrivi(box("treno"), QStringLiteral("286"));
    scegli(combo("Combolinea"), QStringLiteral("Firenze"));
    scegli(combo("Combo1"), QStringLiteral("E444"));
    clic("Command1");
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("Attenzione treno già presente in Archivio !"));
    EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QStringLiteral("Tabella Treno"));
    EXPECT_EQ(box("treno")->text(), QString());
    EXPECT_EQ(f->chiave_linea(), QStringLiteral("-1"));
    scrivi(box("treno"), QStringLiteral("286"));
    scegli(combo("Combolinea"), QStringLiteral("Roma"));
    scegli(combo("Combo1"), QStringLiteral("E444"));
    clic("Command1");
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno FROM Treno")).size(), 2);
}

TEST_F(FinestraTrenoTest, ModificaRiscriveTieneLaRigaSvuotataEsportaColNuovoNome)
{
    const auto linea = amb.aggiungi_linea("Firenze", "Bologna", 10000);
    const auto t = treno("286", linea, "E444");
    riga(t, 1, "carro a", carro_a, 3);
    riga(t, 2, "media distanza a", media_distanza, 2);
    apri(false);
    EXPECT_FALSE(combo("Combolinea")->isEnabled());
    seleziona(0);
    EXPECT_EQ(amb.stato.idtreno, t);
    EXPECT_EQ(amb.stato.idlinea, linea);
    EXPECT_EQ(combo("Combo2")->currentText(), QStringLiteral("carro a"));
    EXPECT_EQ(visibili({"Combo2", "Combo3", "Combo4", "Combo5", "Text16", "Text23", "Command1", "Command2"}),
              (QStringList{"Combo2", "Combo3", "Combo4", "Text16", "Command2"}));

    scrivi(box("treno"), QStringLiteral("287"));
    scegli(combo("Combo3"), QString());
    scrivi(box("Text9"), QString());
    scegli(combo("Combo4"), QStringLiteral("carro a"));
    scrivi(box("Text16"), QStringLiteral("5"));
    QString treno_all_esportazione;
    amb.esportazione.dopo = [&] { treno_all_esportazione = amb.stato.treno; };
    clic("Command2");
    EXPECT_EQ(amb.dialoghi.messaggi.size(), 0u);
    EXPECT_EQ(amb.dialoghi.domande.size(), 0u);
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno FROM Treno")), QStringList{"287"});
    // Row 2, emptied in the window, keeps its stored record; row 3 is added in its own place.
    EXPECT_EQ(rotabili(t), (QStringList{QStringLiteral("1|carro a|%1|3|60|50|15.6|100|A|0|carro|10|C").arg(carro_a),
                                        QStringLiteral("2|media distanza a|%1|2|60|50|15.6|100|A|0|carro|10|C").arg(media_distanza),
                                        QStringLiteral("3|carro a|%1|5|60|50|15.6|100|A|0|carro|10|C").arg(carro_a)}));
    EXPECT_EQ(amb.esportazione.treno, 1);
    EXPECT_EQ(treno_all_esportazione, QStringLiteral("287"));
    // The window shows the rows as stored, keys included.
    EXPECT_EQ(combo("Combo3")->currentText(), QStringLiteral("media distanza a"));
    EXPECT_EQ(box("Text9")->text(), QStringLiteral("2"));
    EXPECT_FALSE(box("var_id_riga_3")->text().isEmpty());
    EXPECT_TRUE(box("var_id_riga_4")->text().isEmpty());
    EXPECT_EQ(conta("tabella_stazioni", t), 0);  // no default rows for a stored train

    scrivi(box("treno"), QStringLiteral("288"));
    amb.dialoghi.risposte_si_no = {false};
    clic("Command4");
    ASSERT_EQ(amb.dialoghi.domande.size(), 1u);
    EXPECT_EQ(amb.dialoghi.domande[0].testo, QStringLiteral("Salvare le modifiche apportate ai dati del treno?"));
    EXPECT_EQ(amb.dialoghi.domande[0].icona, base::IconaMessaggio::avviso);
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno FROM Treno")), QStringList{"287"});
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(amb.stato.idlinea, 0);
}

TEST_F(FinestraTrenoTest, CambiareTrenoConModificheInSospesoChiedeESalvaQuelloMostrato)
{
    const auto linea = amb.aggiungi_linea("Firenze", "", 10000);
    const auto primo = treno("9", linea, "E444");
    const auto secondo = treno("10", linea, "E444");
    apri(false);
    EXPECT_EQ(f->griglia()->model()->index(0, 1).data().toString(), QStringLiteral("9"));  // numeric order
    seleziona(0);
    scrivi(box("treno"), QStringLiteral("11"));
    amb.dialoghi.risposte_si_no = {true};
    seleziona(1);
    ASSERT_EQ(amb.dialoghi.domande.size(), 1u);
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno FROM Treno WHERE idtreno = ?"), {id(primo)}), QStringList{"11"});
    EXPECT_EQ(box("treno")->text(), QStringLiteral("10"));
    EXPECT_EQ(amb.stato.idtreno, secondo);
    EXPECT_FALSE(f->dati_treno_modificati());
}

// After the question's Yes has stored and refreshed the grid, the grid stands on the train the boxes show, the one
// Elimina would delete: in the grid's new order, by Down as by a click.
TEST_F(FinestraTrenoTest, DopoLaDomandaLaGrigliaStaSulTrenoMostrato)
{
    const auto linea = amb.aggiungi_linea("Firenze", "", 10000);
    treno("9", linea, "E444");
    const auto dieci = treno("10", linea, "E444");
    const auto dodici = treno("12", linea, "E444");
    apri(false);
    struct Caso {
        const char* passo;
        std::function<void()> scegli;
        std::int64_t mostrato;
    };
    const Caso casi[] = {
        {"Giù", [&] { QTest::keyClick(f->griglia(), Qt::Key_Down); }, dieci},
        // Then "10" is the first row, and "12" the next.
        {"un clic", [&] { seleziona(1); }, dodici},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.passo);
        seleziona(0);
        // The first row's train goes to the end of the numeric order once stored.
        scrivi(box("treno"), QStringLiteral("%1").arg(90 + amb.dialoghi.domande.size()));
        amb.dialoghi.risposte_si_no = {true};
        c.scegli();
        ASSERT_FALSE(amb.dialoghi.domande.empty());
        EXPECT_EQ(amb.dialoghi.domande.back().testo, QStringLiteral("Salvare le modifiche apportate ai dati del treno?"));
        EXPECT_EQ(box("var_id_treno")->text(), QString::number(c.mostrato));
        QTableView* g = f->griglia();
        ASSERT_TRUE(g->currentIndex().isValid());
        EXPECT_EQ(g->model()->index(g->currentIndex().row(), 0).data().toString(), QString::number(c.mostrato));
        const QModelIndexList scelte = g->selectionModel()->selectedRows();
        ASSERT_EQ(scelte.size(), 1);
        EXPECT_EQ(scelte.front().row(), g->currentIndex().row());
    }
    // Modifica itself: the train changed stays the grid's, at its new place.
    seleziona(0);
    const QString mostrato = box("var_id_treno")->text();
    scrivi(box("treno"), QStringLiteral("99"));
    clic("Command2");
    QTableView* g = f->griglia();
    EXPECT_EQ(g->model()->index(g->currentIndex().row(), 0).data().toString(), mostrato);
    EXPECT_EQ(g->model()->index(g->currentIndex().row(), 1).data().toString(), QStringLiteral("99"));
}

TEST_F(FinestraTrenoTest, CambioDiClasseChiedePrimaETieneLeRigheInserite)
{
    const auto linea = amb.aggiungi_linea("Firenze", "", 10000);
    const auto t = treno("286", linea, "646");
    riga(t, 1, "carro a", carro_a, 3);
    riga(t, 2, "media distanza a", media_distanza, 2);
    apri(false);
    seleziona(0);
    scegli(combo("Combo1"), QStringLiteral("642"));
    EXPECT_EQ(w<QLabel>("Lab1")->text(), QStringLiteral("Composizione"));
    EXPECT_EQ(visibili({"Combo2", "Text2", "Combo3", "Command_11", "Cmd_elimina_riga_1"}), QStringList{"Combo2"});
    EXPECT_EQ(combo("Combo2")->findText(QStringLiteral("carro a")), -1);
    scegli(combo("Combo2"), QStringLiteral("(Ale+Sp)"));

    amb.dialoghi.risposte_si_no = {false};
    clic("Command2");
    ASSERT_EQ(amb.dialoghi.domande.size(), 1u);
    EXPECT_EQ(amb.dialoghi.domande[0].titolo, QStringLiteral("Dati Treno"));
    EXPECT_EQ(rotabili(t).size(), 2);
    EXPECT_EQ(righe(QStringLiteral("SELECT mezzo_di_trazione FROM Treno")), QStringList{"646"});
    EXPECT_EQ(amb.esportazione.treno, 0);

    amb.dialoghi.risposte_si_no = {true};
    clic("Command2");
    EXPECT_EQ(righe(QStringLiteral("SELECT riga_mezzo_rimorchiato, nome_rotabile, id_nome_rotabile FROM mezzi_rimorchiati")),
              QStringList{QStringLiteral("1|(Ale+Sp)|%1").arg(ale_sp)});
    EXPECT_EQ(righe(QStringLiteral("SELECT mezzo_di_trazione FROM Treno")), QStringList{"642"});
    EXPECT_EQ(amb.esportazione.treno, 1);

    // Within one class nothing is asked and the rows are rewritten in place.
    const auto e444 = treno("300", linea, "E444");
    const auto chiave = riga(e444, 1, "carro a", carro_a, 3);
    amb.navigazione.chiudi(*f);
    apri(false);
    seleziona(1);
    scegli(combo("Combo1"), QStringLiteral("646"));
    clic("Command2");
    EXPECT_EQ(amb.dialoghi.domande.size(), 2u);
    EXPECT_EQ(righe(QStringLiteral("SELECT id_mezzi, numero_rotabili FROM mezzi_rimorchiati WHERE id_treno = ?"), {id(e444)}),
              QStringList{QStringLiteral("%1|3").arg(chiave)});
}

TEST_F(FinestraTrenoTest, ElimineRigaSpostaInSuSenzaEsportare)
{
    const auto t = treno("286", amb.aggiungi_linea("Firenze", "", 10000), "E444");
    riga(t, 1, "carro a", carro_a, 3);
    riga(t, 2, "media distanza a", media_distanza, 2);
    riga(t, 3, "carro a", carro_a, 7);
    apri(false);
    seleziona(0);
    EXPECT_TRUE(w("Cmd_elimina_riga_3")->isEnabled());
    clic("Cmd_elimina_riga_1");
    EXPECT_EQ(righe(QStringLiteral("SELECT riga_mezzo_rimorchiato, nome_rotabile, numero_rotabili FROM mezzi_rimorchiati "
                                   "ORDER BY riga_mezzo_rimorchiato")),
              (QStringList{"1|media distanza a|2", "2|carro a|7"}));
    EXPECT_EQ(combo("Combo2")->currentText(), QStringLiteral("media distanza a"));
    EXPECT_FALSE(w("Cmd_elimina_riga_3")->isEnabled());
    EXPECT_EQ(amb.esportazione.treno, 0);
    EXPECT_EQ(amb.ripristino.conferme, 1);
    EXPECT_TRUE(amb.dialoghi.domande.empty());
}

TEST_F(FinestraTrenoTest, EliminaTrenoDopoDueConfermeEPassaAlSeguente)
{
    const auto linea = amb.aggiungi_linea("Firenze", "", 10000);
    const auto primo = treno("1", linea, "E444");
    const auto secondo = treno("2", linea, "E444");
    riga(primo, 1, "carro a", carro_a, 3);
    apri(false);
    seleziona(0);
    amb.dialoghi.risposte_si_no = {true, false};
    clic("Command3");
    EXPECT_EQ(righe(QStringLiteral("SELECT idtreno FROM Treno")).size(), 2);

    amb.dialoghi.risposte_si_no = {true, true};
    clic("Command3");
    ASSERT_EQ(amb.dialoghi.domande.size(), 4u);
    EXPECT_EQ(amb.dialoghi.domande[2].testo, QStringLiteral("Sei sicuro di voler eliminare il treno 1 - Firenze ?"));
    EXPECT_EQ(amb.dialoghi.domande[3].testo,
              QStringLiteral("Questa procedura cancellerà definitivamente dall' archivio il treno con tutti gli oggetti associati.\r\n"
                             "Sei veramente sicuro di voler eliminare il treno 1 - Firenze -  ?"));
    EXPECT_EQ(amb.dialoghi.domande[3].titolo, QStringLiteral("Elimina record"));
    EXPECT_EQ(amb.dialoghi.domande[2].icona, base::IconaMessaggio::domanda);
    EXPECT_EQ(amb.dialoghi.domande[3].icona, base::IconaMessaggio::critico);
    EXPECT_EQ(righe(QStringLiteral("SELECT idtreno FROM Treno")), QStringList{QString::number(secondo)});
    EXPECT_EQ(righe(QStringLiteral("SELECT id_treno FROM mezzi_rimorchiati")), QStringList{});
    EXPECT_EQ(box("treno")->text(), QStringLiteral("2"));
    EXPECT_EQ(amb.stato.idtreno, secondo);
    EXPECT_EQ(amb.ripristino.conferme, 1);

    amb.dialoghi.risposte_si_no = {true, true};
    clic("Command3");
    EXPECT_EQ(righe(QStringLiteral("SELECT idtreno FROM Treno")), QStringList{});
    EXPECT_EQ(visibili({"treno", "Command1", "Command2", "Command3", "Command4"}), QStringList{"Command4"});
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(amb.esportazione.treno, 0);
}

TEST_F(FinestraTrenoTest, LaBarraPassaAgliEditoriAttraversoLaScelta)
{
    const auto t = treno("286", amb.aggiungi_linea("Firenze", "", 10000), "TAF");
    riga(t, 1, "(Ale+R+R+Ale)", taf, 1);
    apri(false);
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_linea"))->isVisible());
    seleziona(0);
    EXPECT_EQ(w<QLabel>("Lab1")->text(), QStringLiteral("Composizione"));
    EXPECT_EQ(combo("Combo2")->currentText(), QStringLiteral("(Ale+R+R+Ale)"));
    EXPECT_EQ(visibili({"Combo2", "Text2", "Combo3", "Command_11", "Cmd_elimina_riga_1"}), QStringList{"Combo2"});
    QAction* elimina = f->azione_menu(QStringLiteral("menu_elimina"));
    ASSERT_TRUE(elimina && elimina->menu());
    // Its entries follow the stored rows, but the menu stays disabled after the load: only the buttons remove.
    EXPECT_FALSE(elimina->isEnabled());
    EXPECT_EQ(elimina->menu()->actions().size(), 5);
    EXPECT_TRUE(elimina->menu()->actions().back()->isEnabled());  // the train shown is stored
    EXPECT_TRUE(elimina->menu()->actions()[0]->isEnabled());   // row 1 is stored
    EXPECT_FALSE(elimina->menu()->actions()[1]->isEnabled());  // row 2 is not
    EXPECT_TRUE(f->azione_menu(QStringLiteral("menu_oggetti"))->isVisible());
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_treno"))->isEnabled());

    // The window closes first, so even the train just shown is chosen again.
    f->azione_menu(QStringLiteral("menu_sg"))->trigger();
    EXPECT_EQ(amb.navigazione.aperta(QStringLiteral("Form_treno_modificato")), nullptr);
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(amb.stato.treno, QStringLiteral("0"));
    EXPECT_EQ(amb.stato.cosa_apro, 101);

    apri(true);
    f->azione_menu(QStringLiteral("menu_treno_dati_generali"))->trigger();
    EXPECT_FALSE(amb.stato.nuovo_treno);
    auto* riaperta = dynamic_cast<FinestraTreno*>(amb.navigazione.aperta(QStringLiteral("Form_treno_modificato")));
    ASSERT_TRUE(riaperta);
    EXPECT_FALSE(riaperta->findChild<QPushButton*>(QStringLiteral("Command1"))->isVisibleTo(riaperta));
}

// Every caption has the room of its text: no word wider than its label, no wrapped line below its bottom.
TEST_F(FinestraTrenoTest, LeDidascalieNonSonoTagliate)
{
    apri(false);
    for (const char* nome : {"Lab0", "Lab1", "Lab2", "Lab3", "Lab4", "Lab5", "Lab6", "Lab7", "Lab8", "Lab9", "Lab10", "Lab11"}) {
        auto* l = w<QLabel>(nome);
        ASSERT_TRUE(l);
        for (const QString& parola : l->text().split(QLatin1Char(' ')))
            EXPECT_LE(l->fontMetrics().horizontalAdvance(parola), l->width()) << nome << " " << parola.toStdString();
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << nome;
    }
    // The five columns of the grid fit it, each as wide as its header.
    QHeaderView* intestazione = f->griglia()->horizontalHeader();
    int larghezza = 0;
    for (int c = 0; c < intestazione->count(); ++c) {
        const QString titolo = f->griglia()->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_GT(intestazione->sectionSize(c), intestazione->fontMetrics().horizontalAdvance(titolo)) << titolo.toStdString();
        larghezza += intestazione->sectionSize(c);
    }
    EXPECT_LE(larghezza, f->griglia()->viewport()->width());
}

// The commands and every caption shown are drawn whole, a stored train's and a new one's; the commands stand apart,
// and a train's loading moves none of them.
TEST_F(FinestraTrenoTest, IComandiSiLeggonoInteriENonSiSpostano)
{
    const auto linea = amb.aggiungi_linea("Firenze", "", 10000);
    treno("9", linea, "E444");
    for (const bool nuovo : {false, true}) {
        apri(nuovo);
        f->show();
        const auto all_apertura = prova::geometrie(*f);
        if (!nuovo) seleziona(0);
        EXPECT_EQ(prova::testi_tagliati(*f).join(u'\n').toStdString(), "") << (nuovo ? "nuovo" : "memorizzato");
        EXPECT_EQ(prova::spostati(all_apertura, prova::geometrie(*f)).join(u'\n').toStdString(), "");
        const char* fila[] = {"Command1", "Command3", "Command4"};
        for (std::size_t i = 1; i < std::size(fila); ++i)
            EXPECT_LT(w(fila[i - 1])->geometry().right(), w(fila[i])->x()) << fila[i];
        EXPECT_EQ(w("Command2")->geometry(), w("Command1")->geometry()) << "Modifica stands where Salva stands";
        prova::salva_cattura(*f, QStringLiteral("Form_treno_%1.png").arg(nuovo ? QStringLiteral("nuovo") : QStringLiteral("memorizzato")));
        amb.navigazione.chiudi(*f);
    }
}

// The closed box of row 1 shows the longest composition whole, and the row's value boxes stand beside it, not under it.
TEST_F(FinestraTrenoTest, LaComposizioneChiusaSiLeggeIntera)
{
    const QString lunga = QStringLiteral("(Ale+R+R+R+Ale)(Ale+R+R+R+Ale)");
    tipo("(Ale+R+R+R+Ale)(Ale+R+R+R+Ale)", 0, 0, "", 0, "", 0, "", "642");
    // The line's box too shows the longest name of its list whole.
    const auto linea = amb.aggiungi_linea("Borgo San Pietro in Val di Chiana", "Civitavecchia Porto Marittimo", 10000);
    treno("286", linea, "642");
    apri(false);
    seleziona(0);
    QComboBox* composizione = combo("Combo2");
    scegli(composizione, lunga);
    ASSERT_EQ(composizione->currentText(), lunga);
    ASSERT_EQ(combo("Combolinea")->currentText(), QStringLiteral("Borgo San Pietro in Val di Chiana-Civitavecchia Porto Marittimo"));
    for (QComboBox* chiuso : {composizione, combo("Combolinea")}) {
        QStyleOptionComboBox opzione;
        opzione.initFrom(chiuso);
        opzione.editable = chiuso->isEditable();
        const QRect testo = chiuso->style()->subControlRect(QStyle::CC_ComboBox, &opzione, QStyle::SC_ComboBoxEditField, chiuso);
        EXPECT_GE(testo.width(), chiuso->fontMetrics().horizontalAdvance(chiuso->currentText()))
            << chiuso->objectName().toStdString() << " is " << chiuso->width() << " px";
    }
    for (const char* nome : {"Text2", "Text3", "Cmd_elimina_riga_1"})
        EXPECT_GE(w(nome)->x(), composizione->geometry().right()) << nome;
    EXPECT_GE(w("Lab2")->x(), composizione->geometry().right());
    prova::salva_cattura(*f, QStringLiteral("Form_treno_composizione.png"));
}

// From the keyboard: the grid taking the focus marks its first row without loading it; Enter on it loads that train,
// as a click does.
TEST_F(FinestraTrenoTest, InvioSullaRigaCorrenteCaricaIlTreno)
{
    const auto linea = amb.aggiungi_linea("Firenze", "", 10000);
    const auto primo = treno("9", linea, "E444");
    apri(false);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    f->activateWindow();
    QTableView* g = f->griglia();
    g->setFocus();
    // As the view marks it by itself on taking the focus.
    g->selectionModel()->setCurrentIndex(g->model()->index(0, 1), QItemSelectionModel::NoUpdate);
    EXPECT_TRUE(box("treno")->text().isEmpty()) << "only marked, not loaded";
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(box("treno")->text(), QStringLiteral("9"));
    EXPECT_EQ(amb.stato.idtreno, primo);
}

// The width a box gives its text, as the box lays it out: inside its frame and its margins of two pixels a side.
int spazio_del_testo(const QLineEdit& box)
{
    QStyleOptionFrame opzione;
    opzione.initFrom(&box);
    opzione.rect = box.rect();
    opzione.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opzione, &box) : 0;
    const QRect interno = box.style()->subElementRect(QStyle::SE_LineEditContents, &opzione, &box).marginsRemoved(box.textMargins());
    return interno.width() - 2 * 2;
}

// Each value of a stored row is read whole in its box: "vettura" and "carro", not "ettura"; the boxes of a row do
// not overlap one another nor the row's "Elimina riga".
TEST_F(FinestraTrenoTest, IValoriDelleRigheSiLeggonoInteri)
{
    const auto t = treno(QStringLiteral("2345"), amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 5000),
                         QStringLiteral("E 464"));
    riga(t, 1, QStringLiteral("media distanza a"), media_distanza, 3);
    riga(t, 2, QStringLiteral("carro a"), carro_a, 12);
    amb.archivio.esegui(QStringLiteral("UPDATE mezzi_rimorchiati SET viaggiatori = 'vettura', lunghezza = '26.5', "
                                       "massa_frenata = '157' WHERE riga_mezzo_rimorchiato = 1"));
    apri(false);
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    seleziona(0);
    EXPECT_EQ(box("Text38")->text(), QStringLiteral("vettura"));
    EXPECT_EQ(box("Text39")->text(), QStringLiteral("carro"));
    const std::vector<std::vector<const char*>> righe_caselle = {
        {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text38", "Text37", "Text36", "Cmd_elimina_riga_1"},
        {"Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text39", "Text35", "Text34", "Cmd_elimina_riga_2"},
    };
    for (const auto& nomi : righe_caselle) {
        int destra = 0;
        for (const char* nome : nomi) {
            QWidget* c = w(nome);
            EXPECT_GT(c->x(), destra) << nome << " stands clear of the control at its left";
            destra = c->geometry().right();
            EXPECT_LE(destra, f->width()) << nome;
            auto* b = qobject_cast<QLineEdit*>(c);
            if (!b) continue;
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 1, spazio_del_testo(*b)) << nome << " " << b->text().toStdString();
        }
    }
    if (const QByteArray png = qgetenv("CATTURA_FINESTRA_TRENO"); !png.isEmpty()) f->grab().save(QString::fromLocal8Bit(png));
}

}  // namespace
}  // namespace prova
