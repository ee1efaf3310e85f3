// The box inputs of each window and the message lines they give, in the windows' order; an empty list stores the row.
#include "banco_oggetti.h"

#include "editors/level_crossings/registrazione.h"

#include <QApplication>
#include <QClipboard>

using namespace banco;
using namespace editors;

namespace {

void verifica(int codice, std::initializer_list<CasoMessaggio> casi)
{
    registra_editori_passaggi_livello();
    verifica_messaggi(codice, casi);
}

}  // namespace

TEST(ControlliPassaggioLivello, RigheDelMessaggio)
{
    verifica(102, {
        {"", {}},  // nine empty boxes are stored as zeros
        {"var_3=5", {"- limitazione di velocità (valori ammessi 0,4,30)"}},
        {"var_3=4", {}},
        {"var_3=30", {}},
        {"var_2=3276", {}},
        {"var_2=3277", {"- Larghezza: il valore deve essere compreso fra 0 e 3276"}},
        {"var_4=999;var_5=999", {}},
        {"var_4=1000", {"- progressiva Km (valore max 999)"}},
        {"posizione_oggetto=;var_1=3;var_3=1;var_4=1000;var_5=1000;var_6=3;var_7=6;var_8=6;var_9=2",
         {"- posizione oggetto", "- tipo passaggio a livello (valori ammessi 0,1,2)",
          "- limitazione di velocità (valori ammessi 0,4,30)", "- progressiva Km (valore max 999)",
          "- progressiva metri (valore max 999)", "- tabella pl (valori ammessi 0,1,2)",
          "- acustica pl (valori ammessi 0,1,2,3,4,5)", "- rumore di fondo (valori ammessi 0,1,2,3,4,5)",
          "- progressiva Km a destra (valori ammessi 0,1)"}},
    });
}

TEST(ControlliRallentamento, RigheDelMessaggio)
{
    verifica(105, {
        {"", {"- velocità rallentamento (minimo 5 Km/h)", "- lunghezza rallentamento (minimo 50 metri)"}},
        {"var_1=5;var_2=50", {}},
        {"var_1=4;var_2=50", {"- velocità rallentamento (minimo 5 Km/h)"}},  // 4 becomes 0
        {"var_1=7;var_2=120", {}},                                            // stored as 5 and 100
        {"var_1=60;var_2=49", {"- lunghezza rallentamento (minimo 50 metri)"}},
        {"var_1=60;var_2=100;var_5=62", {}},
        {"var_1=60;var_2=100;var_5=40", {}},
        {"var_1=60;var_2=100;var_3=2;var_4=2",
         {"- intera lunghezza treno (valori ammessi 0,1)",
          "- tavole di orientamento in precedenza all'avviso (valori ammessi 0,1)"}},
        {"var_1=32770;var_2=100", {"- Limite di velocità rallentamento: il valore deve essere compreso fra 0 e 32765"}},
        {"posizione_oggetto=;var_3=2;var_4=2",
         {"- posizione oggetto", "- velocità rallentamento (minimo 5 Km/h)", "- lunghezza rallentamento (minimo 50 metri)",
          "- intera lunghezza treno (valori ammessi 0,1)",
          "- tavole di orientamento in precedenza all'avviso (valori ammessi 0,1)"}},
    });
}

TEST(ControlliSegnalePlSenzaBarriere, RigheDelMessaggio)
{
    verifica(110, {
        {"", {"- numero pl protetti (valori ammessi 1,2,3)"}},
        {"var_1=2", {}},
        {"var_1=3;var_2=1", {}},
        {"posizione_oggetto=;var_1=4;var_2=2",
         {"- posizione oggetto", "- numero pl protetti (valori ammessi 1,2,3)", "- aspetto segnale (valori ammessi 0,1)"}},
    });
}

namespace {

// A text pasted into a box: the digit filter lets no point or comma be typed, and a paste brings in none either.
void incolla_in(QLineEdit* box, const QString& testo)
{
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText(testo);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// A text that reaches the box past its key filter all the same (a stored row shown, the window's own steps).
void imposta_in(QLineEdit* box, const QString& testo) { box->setText(testo); }

}  // namespace

TEST(ControlliNumeriInteri, UnaFrazioneInUnaCasellaDiInteriERifiutataOArrotondataDoveLaFinestraArrotonda)
{
    registra_editori_passaggi_livello();
    BancoOggetti b;
    // A whole-number box takes no fraction: refused, naming the box, and nothing stored (not 12, not 12.5).
    for (const char* incollato : {"12,5", "12.5", "1.234,5"}) {
        b.apri(102, 1000);
        b.amb.dialoghi.messaggi.clear();
        b.clic("Nuovo");
        incolla_in(b.box(QStringLiteral("var_2")), QLatin1String(incollato));
        ASSERT_EQ(b.box(QStringLiteral("var_2"))->text(), QString()) << incollato << ": pasted";
        imposta_in(b.box(QStringLiteral("var_2")), QLatin1String(incollato));
        b.clic("Salva");
        ASSERT_EQ(b.amb.dialoghi.messaggi.size(), 1u) << incollato;
        EXPECT_EQ(b.amb.dialoghi.messaggi.back().testo, righe_dati({"- Larghezza: inserire un numero intero"})) << incollato;
        EXPECT_TRUE(b.righe(QStringLiteral("var_2")).isEmpty()) << incollato;
    }
    // "1.500" is the 1500 every typed number stands for.
    b.apri(102, 1000);
    b.clic("Nuovo");
    imposta_in(b.box(QStringLiteral("var_2")), QStringLiteral("1.500"));
    b.clic("Salva");
    EXPECT_EQ(b.righe(QStringLiteral("var_2")), QStringList{QStringLiteral("1000|1500")});

    // The speed-restriction window rounds its boxes down to their steps: a fraction goes down with them.
    b.amb.dialoghi.messaggi.clear();
    b.apri(105, 1024);
    b.clic("Nuovo");
    imposta_in(b.box(QStringLiteral("var_1")), QStringLiteral("62,5"));
    imposta_in(b.box(QStringLiteral("var_2")), QStringLiteral("1.249,5"));
    b.clic("Salva");
    EXPECT_TRUE(b.amb.dialoghi.messaggi.empty());
    EXPECT_EQ(b.righe(QStringLiteral("var_1, var_2")), QStringList{QStringLiteral("1000|60|1200")});
    EXPECT_EQ(b.box(QStringLiteral("var_2"))->text(), QStringLiteral("1200"));
}
