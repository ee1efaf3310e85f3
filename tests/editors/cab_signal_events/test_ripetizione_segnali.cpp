// The signal repetition stretch window: its thirty rows rounded, checked, saved and deleted all at once, the line's
// kilometre posts left alone, and the lines the line file gets.
#include "editors/level_crossings/banco_oggetti.h"
#include "../../supporto/catture_prova.h"

#include "editors/cab_signal_events/registrazione.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>

using namespace banco;
using namespace editors;

namespace {

class BancoTratti : public BancoOggetti {
public:
    BancoTratti()
    {
        registra_editori_eventi_codice();
        doppi::crea_tabella_schema(amb.archivio, "progressive");
        amb.stato.idlinea = idlinea;
        // A kilometre post of the line, which the window must never touch.
        amb.archivio.esegui(QStringLiteral("INSERT INTO progressive (id_linea, riga, parola_chiave, progressiva_inizio, "
                                           "progressiva_fine, tipo_rs) VALUES (?, 1, 'progressiva', 0, 12.5, 0)"),
                            {QVariant(static_cast<qint64>(idlinea))});
        apri(908, 500);
    }
    QLineEdit* cella(const char* colonna, int riga)
    {
        for (auto* b : f->findChildren<QLineEdit*>(QLatin1String(colonna)))
            if (b->property("Index").toInt() == riga - 1) return b;
        return nullptr;
    }
    // "riga:inizio,fine,tipo" rows, typed into the boxes.
    void compila(std::initializer_list<const char*> righe)
    {
        for (const char* r : righe) {
            const QString t = QString::fromUtf8(r);
            const int riga = t.section(QLatin1Char(':'), 0, 0).toInt();
            const QStringList v = t.section(QLatin1Char(':'), 1).split(QLatin1Char('|'));
            const char* colonne[3] = {"rs_inizio", "rs_fine", "rs_tipo"};
            for (int i = 0; i < 3; ++i) {
                cella(colonne[i], riga)->clear();
                QTest::keyClicks(cella(colonne[i], riga), v.value(i));
            }
        }
    }
    // Pasted, not typed: the key filter sees none of it.
    void incolla(const char* colonna, int riga, const char* testo)
    {
        QLineEdit* box = cella(colonna, riga);
        box->clear();
        box->setFocus();
        QApplication::clipboard()->setText(QString::fromUtf8(testo));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QStringList tratti()
    {
        return doppi::righe_unite(amb.archivio, QStringLiteral("SELECT riga, parola_chiave, progressiva_inizio, progressiva_fine, "
                                                               "tipo_rs FROM progressive WHERE tipo_rs <> 0 ORDER BY riga"));
    }
    int progressive() { return amb.archivio.interroga(QStringLiteral("SELECT * FROM progressive WHERE tipo_rs = 0"))->size(); }
    QString messaggio() { return amb.dialoghi.messaggi.empty() ? QString() : amb.dialoghi.messaggi.back().testo; }
};

}  // namespace

TEST(RipetizioneSegnali, SalvaArrotondaECancella)
{
    BancoTratti b;
    EXPECT_EQ(b.amb.stato.cosa_apro, 908);
    EXPECT_EQ(b.f->windowTitle(), QStringLiteral("Ripetizione segnali"));
    EXPECT_EQ(b.tasto("Salva")->text(), QStringLiteral("Salva "));
    b.compila({"1:125|175|4", "2:149|1250.7|9", "3:24|10000025|5"});
    EXPECT_EQ(b.cella("rs_fine", 2)->text(), QStringLiteral("1250,7")) << "a point types the decimal comma";
    b.clic("Salva");
    EXPECT_EQ(b.messaggio().toStdString(), "");
    EXPECT_EQ(b.tratti(), (QStringList{QStringLiteral("1|ripetizione segnali tratto|100|200|4"),
                                       QStringLiteral("2|ripetizione segnali tratto|150|1250|9"),
                                       QStringLiteral("3|ripetizione segnali tratto|0|10000000|5")}));
    EXPECT_EQ(b.cella("rs_inizio", 1)->text(), QStringLiteral("100"));
    EXPECT_EQ(b.progressive(), 1);
    EXPECT_EQ(b.amb.esportazione.linea, 2) << "once at load, once after the save";
    QStringList testo;
    scenario::ContestoSezioni c(b.amb.archivio, b.amb.stato, testo);
    for (const auto& s : scenario::sezioni_linea())
        if (QByteArrayView(s.parole_chiave) == QByteArrayView("ripetizione segnali tratto") && s.scrivi) s.scrivi(c);
    EXPECT_EQ(testo.size(), 4) << testo.join(QLatin1Char('|')).toStdString();

    // Unsaved edits go when the view moves; the stored rows come back.
    b.compila({"4:500|600|4"});
    b.clic("Avanti");
    EXPECT_EQ(b.cella("rs_inizio", 4)->text(), QString());
    EXPECT_EQ(b.cella("rs_inizio", 2)->text(), QStringLiteral("150"));

    // Thirty rows, the hidden ones included; the right block shows on request.
    EXPECT_TRUE(b.cella("rs_inizio", 16)->isHidden());
    for (int r = 4; r <= 30; ++r) {
        const QByteArray riga = QByteArray::number(r) + ":" + QByteArray::number(r * 100) + "|" + QByteArray::number(r * 100 + 50) + "|4";
        b.compila({riga.constData()});
    }
    b.clic("Salva");
    EXPECT_EQ(b.tratti().size(), 30);
    QTest::mouseClick(b.f->findChild<QCheckBox*>(QStringLiteral("Check1")), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(b.cella("rs_inizio", 16)->isHidden());
    prova::salva_cattura(*b.f, QStringLiteral("Form_ripetizione_segnali.png"));

    // Delete all from the menu: every stretch goes, the kilometre post stays.
    b.amb.dialoghi.risposte_si_no = {false};
    b.f->azione_menu(QStringLiteral("menu_elimina"))->trigger();
    EXPECT_EQ(b.tratti().size(), 30);
    b.amb.dialoghi.risposte_si_no = {true};
    b.f->azione_menu(QStringLiteral("menu_elimina"))->trigger();
    EXPECT_EQ(b.amb.dialoghi.domande.back().testo,
              QStringLiteral("Con questa procedura verranno eliminati tutti gli inserimenti relativi alla ripetizione segnali.\r"
                             "Sei sicuro di voler procedere?"));
    EXPECT_EQ(b.tratti(), QStringList());
    EXPECT_EQ(b.cella("rs_inizio", 1)->text(), QString());
    EXPECT_EQ(b.progressive(), 1);
    b.clic("Salva");
    EXPECT_EQ(b.tratti(), QStringList()) << "an empty table stores nothing";
}

// A pasted number reads as every whole-number box reads it: thousands points and a decimal comma, rounded to 50 where
// start and end round; a fraction in the type box is refused, not cut to its whole part.
TEST(RipetizioneSegnali, NumeriIncollatiLettiComeInOgniCasella)
{
    BancoTratti b;
    b.incolla("rs_inizio", 1, "1.249,5");
    b.incolla("rs_fine", 1, "1.300");
    b.incolla("rs_tipo", 1, "4");
    b.incolla("rs_inizio", 2, "1300");
    b.incolla("rs_fine", 2, "1.425,5");
    b.incolla("rs_tipo", 2, "9,0");
    b.clic("Salva");
    EXPECT_EQ(b.messaggio().toStdString(), "");
    EXPECT_EQ(b.cella("rs_inizio", 1)->text(), QStringLiteral("1250"));
    EXPECT_EQ(b.cella("rs_fine", 2)->text(), QStringLiteral("1450"));
    EXPECT_EQ(b.tratti(), (QStringList{QStringLiteral("1|ripetizione segnali tratto|1250|1300|4"),
                                       QStringLiteral("2|ripetizione segnali tratto|1300|1450|9")}));

    b.incolla("rs_tipo", 2, "4,5");
    b.clic("Salva");
    EXPECT_EQ(b.messaggio().toStdString(),
              "Inserire correttamente i seguenti dati:\r\n- il tipo di ripetizione segnali deve essere 4, 5 o 9 nella riga 2\r\n");
    EXPECT_EQ(b.tratti().size(), 2);
    EXPECT_TRUE(b.tratti().last().endsWith(QStringLiteral("|9"))) << "nothing stored";
}

TEST(RipetizioneSegnali, UnaRigaDelMessaggio)
{
    struct Caso {
        std::initializer_list<const char*> righe;
        const char* messaggio;  // empty: stored
    };
    const Caso casi[] = {
        {{"1:10|20|4"}, "- il valore di inizio deve essere minore di quello di fine nella riga 1"},
        {{"1:100||4"}, "- il valore di inizio deve essere minore di quello di fine nella riga 1"},
        {{"1:100||"}, "- inserire correttamente i dati nella riga 1"},
        {{"1:0|100|4", "3:200|300|4"}, "- i dati dei vari tratti di ripetizione segnali devono essere raggruppati (non si possono "
                                       "saltare le righe) "},
        {{"1:0|100|4", "3:200|300|7"}, "- il tipo di ripetizione segnali deve essere 4, 5 o 9 nella riga 3"},
        {{"1:0|100|4", "2:100|200|7", "3:200|300|4", "4:300|400|4", "5:400|500|8"},
         "- il tipo di ripetizione segnali deve essere 4, 5 o 9 nella riga 5"},
        {{"1:0|10000050|4"}, "- il valori di inizio e fine non possono essere maggiori di 10000000 "},
        {{"1:0|10000000|4"}, ""},
        {{"1:5000|100|9", "2:0|100000|5"}, "- il valore di inizio deve essere minore di quello di fine nella riga 1"},
    };
    for (const auto& c : casi) {
        BancoTratti b;
        b.compila(c.righe);
        b.clic("Salva");
        const QString atteso = QString::fromUtf8(c.messaggio);
        if (atteso.isEmpty()) {
            EXPECT_EQ(b.messaggio().toStdString(), "");
            EXPECT_FALSE(b.tratti().isEmpty());
        } else {
            EXPECT_EQ(b.messaggio().toStdString(), ("Inserire correttamente i seguenti dati:\r\n" + atteso + "\r\n").toStdString());
            EXPECT_TRUE(b.tratti().isEmpty());
        }
    }
}
