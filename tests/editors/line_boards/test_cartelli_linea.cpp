// The line speed board, indication board and mast editors driven through their widgets: checks, the edit cycle, rows
// kept by line, and the exported lines.
#include "editors/driver_events/banco_finestra.h"

#include "editors/line_boards/cartelli_linea.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

using namespace editors;

namespace {

class CartelliLinea : public doppi::BancoFinestra {
protected:
    explicit CartelliLinea(const char* finestra) : BancoFinestra(finestra)
    {
        registra_editori_cartelli_linea();
        amb.stato.idlinea = 1;
    }
    // The line's rows of `codice`, whatever train was chosen when they were stored.
    QStringList righe_linea(int codice, const QString& colonne)
    {
        return doppi::righe_unite(amb.archivio,
                                  QStringLiteral("SELECT ") + colonne +
                                      QStringLiteral(" FROM tabella_oggetti WHERE id_linea = 1 AND numero_oggetto = ? AND "
                                                     "id_treno IS NULL ORDER BY posizione_oggetto"),
                                  {codice});
    }
    QStringList esportate_linea(const char* parola)
    {
        return doppi::righe_esportate(amb.archivio, amb.stato, QString::fromLatin1(parola), true);
    }
    std::int64_t aggiungi(int codice, int posizione, const QString& colonne, const std::vector<QVariant>& valori)
    {
        QStringList segnaposto;
        for (std::size_t i = 0; i < valori.size(); ++i) segnaposto << QStringLiteral("?");
        std::vector<QVariant> p{codice, posizione};
        p.insert(p.end(), valori.begin(), valori.end());
        amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, ") + colonne +
                                QStringLiteral(") VALUES (1, ?, ?, ") + segnaposto.join(QStringLiteral(", ")) + QStringLiteral(")"),
                            p);
        return amb.archivio.ultimo_id();
    }
};

class CartelliVelocita : public CartelliLinea {
protected:
    CartelliVelocita() : CartelliLinea("Form_cartelli_velocita") {}
    QStringList righe() { return righe_linea(905, QStringLiteral("posizione_oggetto, var_1, var_2, var_3, var_4, var_5, var_6, var_7, var_8")); }
};

class CartelliIndicazioni : public CartelliLinea {
protected:
    CartelliIndicazioni() : CartelliLinea("Form_cartelli_indicazioni_varie") {}
    QStringList righe() { return righe_linea(906, QStringLiteral("posizione_oggetto, testo_1, testo_2, testo_3")); }
};

class Paloni : public CartelliLinea {
protected:
    Paloni() : CartelliLinea("Form_paloni") {}
    QStringList righe() { return righe_linea(910, QStringLiteral("posizione_oggetto, var_1")); }
};

const QStringList velocita{"var_1", "var_2", "var_3", "var_4", "var_5", "var_6", "var_7", "var_8"};

}  // namespace

// The boxes as typed, and the lines of the refusal (empty: saved).
TEST_F(CartelliVelocita, ControlliDeiValori)
{
    struct Caso {
        const char* valori;  // var_1 to var_8, by ","
        const char* righe;
    };
    const Caso casi[] = {
        {"100,80,60,2,150,0,0,1", ""},
        {",,,,,,,", ""},
        {"495,0,0,0,0,0,0,0", ""},
        {"0,0,0,3,0,0,0,0", "- Tipo di tavola a sinistra (valori ammessi 0,1,2)\r\n"},
        {"0,0,0,3,0,0,0,5",
         "- Tipo di tavola a sinistra (valori ammessi 0,1,2)\r\n- Tipo di tavola a destra (valori ammessi 0,1,2)\r\n"},
        // Speeds the compiled board cannot hold are refused, not drawn as another speed.
        {"0,0,0,0,0,92,0,0", "- Velocità rango B (binario di destra): la velocità deve essere un multiplo di 5\r\n"},
        {"500,0,0,0,0,0,0,0", "- Velocità rango A (binario di sinistra): il valore deve essere compreso fra 0 e 495\r\n"},
    };
    int posizione = 0;
    int salvati = 0;
    for (const Caso& c : casi) {
        posizione += 100;
        apri(posizione);
        const QString messaggio = salva_con(velocita, QString::fromLatin1(c.valori).split(QLatin1Char(',')));
        const QString attese = QString::fromUtf8(c.righe);
        if (attese.isEmpty()) {
            EXPECT_TRUE(messaggio.isEmpty()) << c.valori << messaggio.toStdString();
            ++salvati;
        } else {
            EXPECT_EQ(messaggio, doppi::intestazione_dati + attese) << c.valori;
        }
    }
    EXPECT_EQ(righe().size(), salvati);
    // A board saved without typing holds 0 everywhere.
    EXPECT_EQ(righe()[1], QStringLiteral("200|0|0|0|0|0|0|0|0"));
}

TEST_F(CartelliVelocita, CicloESerieDiLinea)
{
    apri(234);
    EXPECT_EQ(amb.stato.cosa_apro, 905);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Indicatori di velocità massima"));
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("250"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lab_var_7"))->text(), QStringLiteral("Velocità rango C (binario di destra)"));
    EXPECT_EQ(box(QStringLiteral("var_4"))->toolTip(),
              QStringLiteral("0= senza tavola, 1= tavola con una striscia, 2= tavola con due strisce"));
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/cartelli_velocita.png"));
    for (int i = 0; i < 8; ++i) scrivi(velocita[i], QStringLiteral("%1").arg(i == 3 || i == 7 ? 1 : 100 - 10 * i));
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), QStringList{"250|100|90|80|1|60|50|40|1"});
    EXPECT_EQ(amb.esportazione.linea, 2) << "the load's export and the save's";
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 242);
    EXPECT_EQ(esportate_linea("indicatori_vmax"), QStringList{"indicatori_vmax,      250,100,90,80,1,60,50,40,1"});

    scrivi(QStringLiteral("var_1"), QStringLiteral("120"));
    clic("Modifica");
    EXPECT_EQ(righe(), QStringList{"250|120|90|80|1|60|50|40|1"});
    amb.dialoghi.risposte_testo = {QStringLiteral("175")};
    clic("Copia");
    EXPECT_EQ(righe(), (QStringList{"200|120|90|80|1|60|50|40|1", "250|120|90|80|1|60|50|40|1"}));

    // The boards are the line's: another train of the line finds them at the same views.
    const auto altro = amb.aggiungi_treno(QStringLiteral("5000"), 1);
    amb.stato.idtreno = altro;
    amb.stato.treno = QStringLiteral("5000");
    for (int vista : {283, 234}) {
        apri(vista);
        EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica")) << vista;
        EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("250"));
    }
    apri(284);
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    auto* g = f->griglia();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 1)).center());
    EXPECT_EQ(f->posizione()->text(), QStringLiteral("242"));
    EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QStringLiteral("120"));
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(amb.dialoghi.domande.back().testo,
              QStringLiteral("Sei sicuro di voler eliminare questo oggetto?\r\nPosizione dell'oggetto: 250"));
    EXPECT_EQ(righe(), QStringList{"200|120|90|80|1|60|50|40|1"});
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    // A second board of the line at a taken position is refused.
    apri(200);
    amb.dialoghi.messaggi.clear();
    f->menu_salva();
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("La posizione dell' oggetto non può essere accettata !"));
}

TEST_F(CartelliIndicazioni, RigheControlliECiclo)
{
    apri(5);
    clic("Nuovo");
    // Views 0 to 9 m place the board one cell before the start.
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("-50"));
    struct Caso {
        const char* righe[3];
        bool salvato;
    };
    const Caso casi[] = {
        {{"BIVIO", "km 12", ""}, true},
        {{"", "", ""}, true},
        {{"a,b", "(c", "d)"}, false},
        {{"ok", "ok", "fine)"}, false},
    };
    int vista = 60;
    for (const Caso& c : casi) {
        apri(vista);
        const QString messaggio =
            salva_con({"testo_1", "testo_2", "testo_3"}, {c.righe[0], c.righe[1], c.righe[2]});
        if (c.salvato) {
            EXPECT_TRUE(messaggio.isEmpty()) << messaggio.toStdString();
        } else {
            // One line however many characters offend.
            EXPECT_EQ(messaggio, doppi::intestazione_dati + QStringLiteral("non si possono utilizzare virgole e parentesi tonde\r\n"));
        }
        vista += 100;
    }
    EXPECT_EQ(righe(), (QStringList{"50|BIVIO|km 12|", "150|||"}));
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/cartelli_indicazioni.png"));
    // The fourth entry of "Oggetti Linea" is the speed boards in this window.
    auto* linea = f->azione_menu(QStringLiteral("menu_linea"));
    ASSERT_TRUE(linea && linea->menu());
    QStringList voci;
    for (QAction* a : linea->menu()->actions()) voci << a->text();
    EXPECT_EQ(voci.indexOf(QStringLiteral("Cartelli indicatori velocità linea")), 3) << voci.join(QLatin1Char('|')).toStdString();

    // The lines stay as last shown: a new board starts from them.
    apri(60);
    EXPECT_EQ(box(QStringLiteral("testo_1"))->text(), QStringLiteral("BIVIO"));
    f->posizione()->setText(QStringLiteral("309"));
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("testo_1"))->text(), QStringLiteral("BIVIO"));
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("250"));
    clic("Salva");
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 268);
    scrivi(QStringLiteral("testo_3"), QStringLiteral("fine"));
    clic("Modifica");
    amb.dialoghi.risposte_testo = {QStringLiteral("125")};
    clic("Copia");
    EXPECT_EQ(righe(), (QStringList{"50|BIVIO|km 12|", "100|BIVIO|km 12|fine", "150|||", "250|BIVIO|km 12|fine"}));
    amb.dialoghi.risposte_si_no = {false, true};
    clic("Elimina");
    EXPECT_EQ(righe().size(), 4);
    clic("Elimina");
    EXPECT_EQ(righe().size(), 3);
}

// A tab or another control character pasted or set into a line would reach the source file as it is: refused at
// Salva, Modifica and Copia, one line naming each box.
TEST_F(CartelliIndicazioni, UnCarattereDiControlloNonEntraNelleRighe)
{
    struct Caso {
        const char* righe[3];
        const char* rifiuto;
    };
    const Caso casi[] = {
        {{"\tBIVIO", "km 12", ""}, "- Riga 1: non può contenere caratteri di controllo\r\n"},
        {{"BIVIO", "km\r\n12", "a\x01"},
         "- Riga 2: non può contenere caratteri di controllo\r\n- Riga 3: non può contenere caratteri di controllo\r\n"},
    };
    for (const Caso& c : casi) {
        amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti"));
        apri(60);
        amb.dialoghi.messaggi.clear();
        f->menu_nuovo();
        for (int i = 0; i < 3; ++i) box(QStringLiteral("testo_%1").arg(i + 1))->setText(QString::fromUtf8(c.righe[i]));
        clic("Salva");
        const QString atteso = doppi::intestazione_dati + QString::fromUtf8(c.rifiuto);
        EXPECT_EQ(amb.dialoghi.testi(), QStringList{atteso}) << c.righe[0];
        EXPECT_EQ(righe(), QStringList()) << c.righe[0];

        for (int i = 0; i < 3; ++i) box(QStringLiteral("testo_%1").arg(i + 1))->setText(QStringLiteral("ok"));
        clic("Salva");
        ASSERT_EQ(righe(), QStringList{"50|ok|ok|ok"});
        for (int i = 0; i < 3; ++i) box(QStringLiteral("testo_%1").arg(i + 1))->setText(QString::fromUtf8(c.righe[i]));
        amb.dialoghi.messaggi.clear();
        clic("Modifica");
        amb.dialoghi.risposte_testo = {QStringLiteral("500")};
        clic("Copia");
        EXPECT_EQ(amb.dialoghi.testi(), (QStringList{atteso, atteso})) << c.righe[0];
        EXPECT_EQ(righe(), QStringList{"50|ok|ok|ok"}) << c.righe[0];
    }
}

// A line with a character that has no Windows-1252 byte is refused at Salva with the line naming its box; a comma
// is said once, in the window's own words, even beside such a line.
TEST_F(CartelliIndicazioni, UnCarattereFuoriDalFileNonEntraNelleRighe)
{
    struct Caso {
        const char* righe[3];
        const char* rifiuto;
    };
    const Caso casi[] = {
        {{"ŁÓDŹ", "km 12", ""}, "- Riga 1: contiene caratteri che non si possono scrivere nei file dello scenario\r\n"},
        {{"a,b", "", "Łask"},
         "non si possono utilizzare virgole e parentesi tonde\r\n"
         "- Riga 3: contiene caratteri che non si possono scrivere nei file dello scenario\r\n"},
    };
    for (const Caso& c : casi) {
        apri(60);
        amb.dialoghi.messaggi.clear();
        f->menu_nuovo();
        for (int i = 0; i < 3; ++i) box(QStringLiteral("testo_%1").arg(i + 1))->setText(QString::fromUtf8(c.righe[i]));
        clic("Salva");
        EXPECT_EQ(amb.dialoghi.testi(), QStringList{doppi::intestazione_dati + QString::fromUtf8(c.rifiuto)}) << c.righe[0];
        EXPECT_EQ(righe(), QStringList()) << c.righe[0];
    }
}

// Rows into the lines of "cartello indicatore": the shorter lines padded on both sides; a board whose lines are all
// empty writes its own empty lines, never the board's before it.
TEST_F(CartelliIndicazioni, RigheEsportate)
{
    const QString colonne = QStringLiteral("testo_1, testo_2, testo_3");
    aggiungi(906, 500, colonne, {QStringLiteral("AB"), QStringLiteral("ABCD"), QString()});
    aggiungi(906, 1000, colonne, {QString(), QString(), QString()});
    aggiungi(906, 123450, colonne, {QStringLiteral("Stazione"), QStringLiteral("di"), QStringLiteral("Pisa")});
    EXPECT_EQ(esportate_linea("cartello indicatore"),
              (QStringList{"cartello indicatore,      500,(  AB  )(ABCD)(      )", "cartello indicatore,     1000,()()()",
                           "cartello indicatore,   123450,(Stazione)(    di    )(   Pisa   )"}));
}

// The values no box of a board shows stay with it: a copy carries them, a change keeps them; a new board stores 0.
TEST_F(CartelliVelocita, LeColonneNascostePassanoAllaCopia)
{
    const QString colonne = QStringLiteral("testo_1, var_1, var_2, var_3, var_4, var_5, var_6, var_7, var_8, var_9");
    const struct {
        const char* finestra;
        int codice;
        int scarto;  // the view p + scarto shows the board at p
        std::vector<QVariant> valori;  // in the order of `colonne`
        const char* riga;   // the stored board and its copy, without the position
        const char* nuova;  // the new board
    } casi[] = {
        {"Form_cartelli_velocita", 905, 0, {QString(), 5, 10, 15, 1, 20, 25, 30, 2, 7}, "|5|10|15|1|20|25|30|2|7", "|0|0|0|0|0|0|0|0|0"},
        {"Form_cartelli_indicazioni_varie", 906, 18, {QStringLiteral("Roma"), 1, 2, 3, 4, 5, 6, 7, 8, 9.5}, "Roma|1|2|3|4|5|6|7|8|9.5",
         "Roma|0|0|0|0|0|0|0|0|0"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.finestra);
        aggiungi(c.codice, 1000, colonne, c.valori);
        cambia_finestra(c.finestra);
        apri(1000 + c.scarto);
        ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
        amb.dialoghi.risposte_testo = {QStringLiteral("2000")};
        clic("Copia");
        clic("Modifica");
        f->posizione()->setText(QString::number(3000 + c.scarto));
        clic("Nuovo");
        clic("Salva");
        EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        const QString riga = QLatin1String(c.riga);
        EXPECT_EQ(righe_linea(c.codice, QStringLiteral("posizione_oggetto, ") + colonne),
                  (QStringList{QStringLiteral("1000|") + riga, QStringLiteral("2000|") + riga,
                               QStringLiteral("3000|") + QLatin1String(c.nuova)}));
    }
}

TEST_F(Paloni, CicloDomandaERigheEsportate)
{
    apri(38);
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("50"));
    EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QStringLiteral("0"));
    scrivi(QStringLiteral("var_1"), QStringLiteral("3"));
    clic("Salva");
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, doppi::intestazione_dati + QStringLiteral("- valori consentiti 0,1 e 2\r\n"));
    box(QStringLiteral("var_1"))->clear();
    clic("Salva");
    EXPECT_EQ(righe(), QStringList{"50|0"});
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 46);
    // The tick after a change prepares the preview afresh, the next ones do not.
    amb.anteprima.primi_disegni.clear();
    f->Timer1_Timer();
    f->Timer1_Timer();
    EXPECT_EQ(amb.anteprima.primi_disegni, (std::vector<int>{1, 0}));
    scrivi(QStringLiteral("var_1"), QStringLiteral("2"));
    clic("Modifica");
    amb.dialoghi.risposte_testo = {QStringLiteral("225")};
    clic("Copia");
    EXPECT_EQ(righe(), (QStringList{"50|2", "200|2"}));
    EXPECT_EQ(esportate_linea("paloni"), (QStringList{"paloni,       50,2", "paloni,      200,2"}));
    amb.dialoghi.risposte_si_no = {false};
    clic("Elimina");
    EXPECT_EQ(amb.dialoghi.domande.back().testo,
              QStringLiteral("Con questa procedura si elimina un punto di variazione dei pali della linea elettrica.\r"
                             "Sei sicuro di voler procedere?\r\nPosizione dell'oggetto: 50"));
    EXPECT_EQ(righe().size(), 2);
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe(), QStringList{"200|2"});
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    // Views 188 to 237 look at 200; 187 and 238 look past it.
    for (const auto& [vista, stato] : {std::pair{187, "inizio"}, {188, "modifica"}, {237, "modifica"}, {238, "inizio"}}) {
        apri(vista);
        EXPECT_EQ(f->stato_maschera(), QLatin1String(stato)) << vista;
    }
}
