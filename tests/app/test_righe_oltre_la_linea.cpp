// A row stored past the line's end or before its start, which a typed position or another program can leave, is
// reached from its grid row in every window whose position is typed, through the real program: the view stands at
// the line's end (or its start) and the boxes show that row, which Copia, Modifica and Elimina then act on.
#include "editors/frame/membri_finestra.h"
#include "editors/frame/navigazione.h"

#include "../supporto/catture_prova.h"
#include "passi_finestra.h"
#include "programma_con_treno.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace {

struct Finestra {
    const char* nome;
    const char* oggetto;  // the steps of a valid object after Nuovo
    int scarto_vista;     // a grid row at p asks for the view p + this - 17
    const char* tabella;
    const char* posizione;  // the position column, named as its box
    const char* chiave;     // the key column, named as its box
    const char* nota_prima_dell_inizio = nullptr;  // what the first export tells of a row before the start ("%1": where)
};

const Finestra finestre[] = {
    {"Form_velocita_limite", "var_1=60", 13, "tabella_oggetti", "posizione_oggetto", "id_oggetto"},
    {"Form_altimetria", "#Option_salita;var_1=12", 13, "tabella_oggetti", "posizione_oggetto", "id_oggetto"},
    {"Form_aderenza", "var_1=80", 13, "tabella_oggetti", "posizione_oggetto", "id_oggetto"},
    {"Form_rall", "var_1=30;var_2=100;var_3=0;var_4=0;var_5=0", 0, "tabella_oggetti", "posizione_oggetto", "id_oggetto"},
    {"Form_pl", "", 13, "tabella_oggetti", "posizione_oggetto", "id_oggetto"},
    {"Form_segnali_pl", "tipo_sx_sg=1;@Combo_colore_sx_1=Giallo;tipo_dx_sg=0", 10, "segnali_pl", "posizione_sg", "id_sg"},
    {"Form_segnali_pl_sb", "var_1=1;var_2=0", 8, "tabella_oggetti", "posizione_oggetto", "id_oggetto",
     "Il segnale di protezione del passaggio a livello senza barriere alla posizione %1 è memorizzato senza il segnale di attenzione e "
     "le sue tavole di orientamento, che cadrebbero troppo vicino all'inizio del percorso."},
    {"Form_segnali", prova::passi_segnale, 9, "segnali", "posizione_sg", "id_sg"},
};

class RigheOltreLaLinea : public prova::ProgrammaConTreno {
protected:
    QWidget* apri(const Finestra& f, int vista)
    {
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = vista;
        QWidget* w = prova.finestra->contesto().navigazione->mostra(QLatin1String(f.nome));
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        return w;
    }
    // The window's rows, "key|position", and their side rows' positions after a "/".
    QStringList righe(const Finestra& f)
    {
        QStringList uscita;
        auto r = prova.finestra->archivio().interroga(QStringLiteral("SELECT %1 AS k, %2 AS p FROM %3 ORDER BY %2")
                                                          .arg(QLatin1String(f.chiave), QLatin1String(f.posizione), QLatin1String(f.tabella)));
        if (!r) return {r.messaggio()};
        for (const auto& riga : *r) uscita << riga.testo(u"k") + QLatin1Char('|') + riga.testo(u"p");
        auto uc = prova.finestra->archivio().interroga(QStringLiteral("SELECT DISTINCT posizione_sg_uc AS p FROM segnali_uc ORDER BY 1"));
        for (const auto& riga : *uc) uscita << QStringLiteral("/") + riga.testo(u"p");
        return uscita;
    }
    // Another program moves the window's row, with its side rows, to a position the view never reaches; the
    // checkpoint then refreshes the open windows' grids by name.
    void porta(const Finestra& f, QWidget& w, const QString& da, int a)
    {
        auto& archivio = prova.finestra->archivio();
        ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE %1 SET %2 = ?").arg(QLatin1String(f.tabella), QLatin1String(f.posizione)), {a}));
        ASSERT_TRUE(archivio.esegui(QStringLiteral("UPDATE segnali_uc SET posizione_sg_uc = ? WHERE posizione_sg_uc = ?"), {a, da.toInt()}));
        dynamic_cast<editors::MembriFinestra&>(w).aggiornagriglia();
    }
    static QLineEdit* box(QWidget& w, const char* nome) { return w.findChild<QLineEdit*>(QLatin1String(nome)); }
    static QPushButton* pulsante(QWidget& w, const char* nome) { return w.findChild<QPushButton*>(QLatin1String(nome)); }
    // The grid row that lists this key, chosen by a click on it or by the keys: from the first row down to it, and Space.
    static void scegli(QWidget& w, const QString& chiave, bool con_i_tasti)
    {
        auto* g = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        ASSERT_TRUE(g);
        int riga = -1;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, 0).data().toString() == chiave) riga = r;
        ASSERT_GE(riga, 0) << chiave.toStdString();
        if (!con_i_tasti) {
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(riga, 1)).center());
            return;
        }
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Home, Qt::ControlModifier);
        for (int r = 0; r < riga; ++r) QTest::keyClick(g, Qt::Key_Down);
        QTest::keyClick(g, Qt::Key_Space);
    }
    static void scrivi(QLineEdit* b, const QString& testo)
    {
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, testo);
    }
    // The messages a command's click shows.
    std::string clic(QWidget& w, const char* nome)
    {
        prova.dialoghi.messaggi.clear();
        QTest::mouseClick(pulsante(w, nome), Qt::LeftButton);
        return prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
    }
    // The window's rows gone, the window opened at 1492 and a new object saved through it, at 1500.
    void salva_a_1500(const Finestra& f, QWidget*& w)
    {
        for (const char* tabella : {"tabella_oggetti", "segnali", "segnali_pl", "segnali_uc"})
            prova.finestra->archivio().esegui(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabella)));
        w = apri(f, 1492);
        ASSERT_TRUE(w);
        QTest::mouseClick(pulsante(*w, "Nuovo"), Qt::LeftButton);
        prova::esegui_passi(*w, f.oggetto, prova::Scrittura::digitata);
        ASSERT_EQ(clic(*w, "Salva"), "");
        ASSERT_FALSE(righe(f).isEmpty());
    }
    void prova_riga(const Finestra& f, int q);
};

// The row is saved through the window inside the line and moved to q by another program; chosen in the grid it is
// copied inside the line, changed back inside it, moved to q again and deleted.
void RigheOltreLaLinea::prova_riga(const Finestra& f, int q)
{
    const bool con_i_tasti = q == 5001;
    QWidget* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(salva_a_1500(f, w));
    const QStringList salvate = righe(f);
    const QString chiave = salvate.front().section(QLatin1Char('|'), 0, 0);
    ASSERT_EQ(salvate.front(), chiave + QStringLiteral("|1500"));
    const auto attese = [&](int posizione) {
        QStringList r = salvate;
        for (QString& s : r)
            s = s.startsWith(QLatin1Char('/')) ? QStringLiteral("/%1").arg(posizione) : QStringLiteral("%1|%2").arg(chiave).arg(posizione);
        return r;
    };
    porta(f, *w, QStringLiteral("1500"), q);
    ASSERT_EQ(righe(f), attese(q));
    // What the first export tells of the row while it stands before the start.
    const std::string nota = q < 0 && f.nota_prima_dell_inizio ? QString::fromUtf8(f.nota_prima_dell_inizio).arg(q).toStdString() : "";

    // Chosen in the grid, the row is shown at the view the clamps leave on the line.
    scegli(*w, chiave, con_i_tasti);
    EXPECT_EQ(box(*w, "posizione")->text(), QString::number(std::clamp(q + f.scarto_vista - 17, 0, 5000)));
    EXPECT_EQ(box(*w, f.chiave)->text(), chiave);
    EXPECT_EQ(box(*w, f.posizione)->text(), QString::number(q));
    EXPECT_TRUE(box(*w, f.posizione)->isVisible());
    EXPECT_TRUE(pulsante(*w, "Modifica")->isVisible());
    prova::salva_cattura(*w, QStringLiteral("%1_%2.png").arg(QLatin1String(f.nome)).arg(q));

    // Copied inside the line, with its values.
    prova.dialoghi.risposte_testo = QStringList{QStringLiteral("2000")};
    EXPECT_EQ(clic(*w, "Copia"), nota);
    const QStringList copiate = righe(f);
    EXPECT_EQ(copiate.size(), salvate.size() * 2) << copiate.join(QLatin1Char(',')).toStdString();
    const auto a_2000 = std::find_if(copiate.begin(), copiate.end(), [](const QString& r) { return r.endsWith(QStringLiteral("|2000")); });
    ASSERT_NE(a_2000, copiate.end()) << copiate.join(QLatin1Char(',')).toStdString();
    const QString copia = a_2000->section(QLatin1Char('|'), 0, 0);
    ASSERT_NE(copia, chiave);
    scegli(*w, copia, false);
    EXPECT_EQ(clic(*w, "Elimina"), "");
    ASSERT_EQ(righe(f), attese(q));

    // Changed back inside the line.
    scegli(*w, chiave, con_i_tasti);
    ASSERT_EQ(box(*w, f.chiave)->text(), chiave);
    scrivi(box(*w, f.posizione), QStringLiteral("1000"));
    EXPECT_EQ(clic(*w, "Modifica"), "");
    EXPECT_EQ(righe(f), attese(1000));

    // Deleted from where it stood.
    porta(f, *w, QStringLiteral("1000"), q);
    scegli(*w, chiave, con_i_tasti);
    ASSERT_EQ(box(*w, f.chiave)->text(), chiave);
    prova.dialoghi.domande.clear();
    EXPECT_EQ(clic(*w, "Elimina"), "");
    EXPECT_EQ(prova.dialoghi.domande.size(), 1);
    EXPECT_EQ(righe(f), QStringList());
    prova.finestra->contesto().navigazione->chiudi(*w);
}

}  // namespace

TEST_F(RigheOltreLaLinea, LaRigaSceltaNellaGrigliaSiCaricaESiCambiaSiCopiaESiElimina)
{
    // The line is 5000 m long: a row at its end, one metre and far past it, and one before its start.
    const int casi[] = {5000, 5001, 9000, -50};
    for (const Finestra& f : finestre)
        for (const int q : casi) {
            SCOPED_TRACE(std::string(f.nome) + " " + std::to_string(q));
            prova_riga(f, q);
        }
}

// Copia stores at the answer rounded to 50 m, never at the box: a position typed in the box that a save would refuse
// (off the grid, past the line) does not stop the copy, and the source row stays where it stood.
// An emptied box is still the window's first refusal.
TEST_F(RigheOltreLaLinea, LaCopiaNonControllaLaPosizioneDigitataCheNonMemorizza)
{
    struct Digitata {
        const char* testo;
        const char* risposta;
        const char* memorizzata;  // nullptr: refused, nothing stored
    };
    const Digitata digitate[] = {
        {"1234", "2000", "2000"},
        {"99999", "2490", "2500"},
        {"", "3500", nullptr},
    };
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        QWidget* w = nullptr;
        ASSERT_NO_FATAL_FAILURE(salva_a_1500(f, w));
        const QString chiave = righe(f).front().section(QLatin1Char('|'), 0, 0);
        QStringList posizioni{QStringLiteral("1500")};
        for (const Digitata& d : digitate) {
            SCOPED_TRACE(d.testo);
            scrivi(box(*w, f.posizione), QString::fromUtf8(d.testo));
            if (!*d.testo) QTest::keyClick(box(*w, f.posizione), Qt::Key_Backspace);
            ASSERT_EQ(box(*w, f.posizione)->text(), QString::fromUtf8(d.testo));
            prova.dialoghi.risposte_testo = QStringList{QString::fromUtf8(d.risposta)};
            const std::string messaggi = clic(*w, "Copia");
            // The light-signal window puts the answer in its position box before its checks: an emptied box copies too.
            const char* memorizzata = d.memorizzata ? d.memorizzata : std::string_view(f.nome) == "Form_segnali" ? "3500" : nullptr;
            if (memorizzata) {
                EXPECT_EQ(messaggi, "");
                posizioni << QString::fromUtf8(memorizzata);
            } else {
                EXPECT_NE(messaggi.find("Inserire correttamente i seguenti dati:"), std::string::npos) << messaggi;
            }
            QStringList trovate;
            for (const QString& r : righe(f))
                if (!r.startsWith(QLatin1Char('/'))) trovate << r.section(QLatin1Char('|'), 1);
            EXPECT_EQ(trovate, posizioni);
            EXPECT_TRUE(righe(f).contains(chiave + QStringLiteral("|1500")));
        }
        prova.finestra->contesto().navigazione->chiudi(*w);
    }
}
