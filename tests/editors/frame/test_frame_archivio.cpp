// The frame over tables other than tabella_oggetti, objects placed to the metre, and values the simulator cannot hold.
#include "banco_frame.h"

#include "editors/frame/finestra_editore.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace editors;

namespace {

class Archivio : public BancoFrame {};

// A table of one kind, its own key and position columns, and boxes stored under other names.
DescrittoreEditore descrittore_tensione()
{
    DescrittoreEditore d;
    d.codice = 0;
    d.scarto_vista = d.scarto_arrotondamento = 0;
    d.archivio.tabella = QStringLiteral("tensione_linea");
    d.archivio.chiave = QStringLiteral("id_tensione_linea");
    d.archivio.posizione = QStringLiteral("a");
    d.archivio.filtra_codice = false;
    d.archivio.intestazioni = {QStringLiteral("Numero"), QStringLiteral("Inizio")};
    d.campi = {{.nome = QStringLiteral("Text2"), .etichetta = QStringLiteral("Tensione"), .predefinito = QStringLiteral("3000"),
                .colonna = QStringLiteral("b")},
               {.nome = QStringLiteral("Text3"), .etichetta = QStringLiteral("Modo"), .predefinito = QStringLiteral("1"),
                .colonna = QStringLiteral("c"), .minimo = 1, .massimo = 2}};
    return d;
}

// The track plan table: the code column holds a keyword, equal for one kind, a prefix for the other.
DescrittoreEditore descrittore_planimetria(bool curve)
{
    DescrittoreEditore d;
    d.codice = curve ? 901 : 902;
    d.scarto_vista = d.scarto_arrotondamento = 0;
    d.archivio.tabella = QStringLiteral("planimetria");
    d.archivio.chiave = QStringLiteral("id_planimetria");
    d.archivio.posizione = QStringLiteral("posizione_inizio");
    d.archivio.codice = QStringLiteral("parola_chiave");
    d.archivio.intestazioni = {QStringLiteral("id_planimetria"), QStringLiteral("Posizione  ")};
    if (curve) {
        d.archivio.condizione_codice = QStringLiteral("substr(parola_chiave, 1, 5) = ?");
        d.archivio.valore_codice = QStringLiteral("curva");
        d.campi = {{QStringLiteral("testo_1"), QStringLiteral("Tipo"), {}, QStringLiteral("curvas1"), false, {}, QStringLiteral("parola_chiave")},
                   {QStringLiteral("var_1"), QStringLiteral("Lunghezza"), {}, QStringLiteral("100"), true, {}, QStringLiteral("lunghezza")}};
    } else {
        d.archivio.valore_codice = QStringLiteral("esse");
        d.campi = {{QStringLiteral("var_1"), QStringLiteral("Direzione"), {}, QStringLiteral("0"), true, {}, QStringLiteral("direzione")}};
    }
    return d;
}

}  // namespace

TEST_F(Archivio, TabellaDiUnSoloTipoSenzaCodice)
{
    auto& f = apri(descrittore_tensione(), 700);
    EXPECT_EQ(griglia(f), QStringList{QStringLiteral("Numero|Inizio")}) << "the headers are the descriptor's";
    nuovo_e_salva(f, {{"Text2", QStringLiteral("1500")}});
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(u'/').toStdString();
    EXPECT_EQ(righe("SELECT id_treno, a, b, c FROM tensione_linea"), QStringList{QStringLiteral("%1|700|1500|1").arg(treno)});
    EXPECT_EQ(f.casella(QStringLiteral("id_oggetto"))->text(), QStringLiteral("1")) << "the new row's key";
    EXPECT_EQ(griglia(f), (QStringList{QStringLiteral("Numero|Inizio"), QStringLiteral("1|700")}));

    // Loaded back from its own columns, changed and deleted by its own key.
    f.posizione()->setText(QStringLiteral("650"));
    f.posizione()->setText(QStringLiteral("700"));
    ASSERT_EQ(f.stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(f.casella(QStringLiteral("Text2"))->text(), QStringLiteral("1500"));
    f.casella(QStringLiteral("Text3"))->setText(QStringLiteral("2"));
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    EXPECT_EQ(righe("SELECT a, b, c FROM tensione_linea"), QStringList{QStringLiteral("700|1500|2")});
    QTest::mouseClick(f.Elimina(), Qt::LeftButton);
    EXPECT_TRUE(righe("SELECT a FROM tensione_linea").isEmpty());
}

TEST_F(Archivio, CaselleChiamateComeLeColonne)
{
    auto d = descrittore_tensione();
    d.archivio.caselle_come_colonne = true;
    auto& f = apri(d, 700);
    nuovo_e_salva(f, {{"Text2", QStringLiteral("1500")}});
    auto* chiave = f.findChild<QLineEdit*>(QStringLiteral("id_tensione_linea"));
    auto* posizione = f.findChild<QLineEdit*>(QStringLiteral("a"));
    ASSERT_TRUE(chiave && posizione);
    EXPECT_EQ(chiave->text(), QStringLiteral("1"));
    EXPECT_EQ(posizione->text(), QStringLiteral("700"));
    EXPECT_EQ(f.casella(QStringLiteral("posizione_oggetto")), posizione) << "the frame's own name still finds it";
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("posizione_oggetto")), nullptr);
}

TEST_F(Archivio, LaParolaChiaveComeCodice)
{
    auto& esse = apri(descrittore_planimetria(false), 1000);
    nuovo_e_salva(esse, {{"var_1", QStringLiteral("1")}});
    auto& curve = apri(descrittore_planimetria(true), 1000);
    EXPECT_EQ(curve.stato_maschera(), QStringLiteral("inizio")) << "an S-curve is no curve";
    nuovo_e_salva(curve, {{"testo_1", QStringLiteral("curvad3")}, {"var_1", QStringLiteral("150")}});
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(u'/').toStdString();
    EXPECT_EQ(righe("SELECT id_linea, id_treno, parola_chiave, posizione_inizio, direzione, lunghezza FROM planimetria "
                    "ORDER BY id_planimetria"),
              (QStringList{QStringLiteral("%1||esse|1000|1|0").arg(linea), QStringLiteral("%1||curvad3|1000|0|150").arg(linea)}))
        << "the line's rows; the kind written only where the frame owns it";

    // A second curve at the same place is refused, whatever its class.
    nuovo_e_salva(curve, {{"testo_1", QStringLiteral("curvas8")}});
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo.toStdString(), "La posizione dell' oggetto non può essere accettata !");
    EXPECT_EQ(righe("SELECT count(*) FROM planimetria"), QStringList{QStringLiteral("2")});
}

TEST_F(Archivio, CollocazioneAlMetro)
{
    struct Caso {
        bool al_metro;
        int scarto, vista;
        QString copia;
        QStringList attese;  // positions after the save and the copy
    };
    const Caso casi[] = {
        {false, 13, 1260, QStringLiteral("1234"), {QStringLiteral("1250")}},  // the copy refused: 1250 taken
        {false, 13, 1260, QStringLiteral("1320"), {QStringLiteral("1250"), QStringLiteral("1300")}},
        {true, -3, 1260, QStringLiteral("1234"), {QStringLiteral("1234"), QStringLiteral("1280")}},
        {true, -13, 1003, QStringLiteral("1001"), {QStringLiteral("1001"), QStringLiteral("1033")}},
    };
    for (const auto& c : casi) {
        amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti"));
        DescrittoreEditore d;
        d.codice = 118;
        d.scarto_vista = d.scarto_arrotondamento = c.scarto;
        d.collocazione.al_metro = c.al_metro;
        d.campi = {{QStringLiteral("var_1"), QStringLiteral("Valore"), {}, QStringLiteral("5")}};
        auto& f = apri(d, c.vista);
        nuovo_e_salva(f, {});
        amb.dialoghi.risposte_testo.push_back(c.copia);
        QTest::mouseClick(f.Copia(), Qt::LeftButton);
        QStringList attese = c.attese;
        attese.sort();
        EXPECT_EQ(righe("SELECT posizione_oggetto FROM tabella_oggetti ORDER BY posizione_oggetto"), attese)
            << c.al_metro << " " << c.vista;
        delete finestre.back();
        finestre.pop_back();
    }
}

TEST_F(Archivio, ValoriCheIlSimulatoreNonTieneSonoRifiutati)
{
    auto& f = apri(descrittore_tensione(), 700);
    nuovo_e_salva(f, {{"Text3", QStringLiteral("3")}, {"Text2", QStringLiteral("99999999999")}});
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo.toStdString(),
              QStringLiteral("Inserire correttamente i seguenti dati:\r\n"
                             "- Tensione: il valore deve essere compreso fra 0 e 2147483647\r\n"
                             "- Modo: il valore deve essere compreso fra 1 e 2\r\n").toStdString());
    EXPECT_TRUE(righe("SELECT a FROM tensione_linea").isEmpty()) << "nothing stored";

    f.casella(QStringLiteral("Text2"))->setText(QStringLiteral("3000"));
    f.casella(QStringLiteral("Text3"))->setText(QStringLiteral("1"));
    QTest::mouseClick(f.Salva(), Qt::LeftButton);
    // A copy before the start of the route, or beyond the end of the line that bounds it as it bounds the view, is
    // refused naming the bounds; the line's end itself takes one.
    const QString rifiuto = QStringLiteral("La posizione dove copiare deve essere compresa fra 0 e 5000");
    const struct {
        const char* risposta;
        QString messaggio;
        QStringList memorizzate;
    } copie[] = {
        {"-100", rifiuto, {QStringLiteral("700")}},
        {"5030", rifiuto, {QStringLiteral("700")}},
        {"5000", {}, {QStringLiteral("700"), QStringLiteral("5000")}},
    };
    for (const auto& c : copie) {
        amb.dialoghi.messaggi.clear();
        amb.dialoghi.risposte_testo.push_back(QString::fromLatin1(c.risposta));
        QTest::mouseClick(f.Copia(), Qt::LeftButton);
        EXPECT_EQ(amb.dialoghi.testi().join(QLatin1Char('|')), c.messaggio) << c.risposta;
        EXPECT_EQ(righe("SELECT a FROM tensione_linea ORDER BY a"), c.memorizzate) << c.risposta;
    }

    // An object placed to the metre before the route's start is refused in the same way.
    DescrittoreEditore d;
    d.codice = 118;
    d.scarto_vista = d.scarto_arrotondamento = 50;
    d.collocazione.al_metro = true;
    auto& nebbia = apri(d, 10);
    amb.dialoghi.messaggi.clear();
    nuovo_e_salva(nebbia, {});
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo.toStdString(),
              QStringLiteral("Inserire correttamente i seguenti dati:\r\n"
                             "- posizione oggetto: il valore deve essere compreso fra 0 e 2147483647\r\n").toStdString());
}
