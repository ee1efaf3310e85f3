// The obstacle editor driven through its widgets: placement to the metre, the lookup within 25 m, new, save, modify, copy, delete and the exported line.
#include "editors/driver_events/banco_finestra.h"

#include "editors/driver_events/registrazione.h"

#include <QSpinBox>

using namespace editors;

namespace {

class Ostacolo : public doppi::BancoFinestra {
protected:
    Ostacolo() : BancoFinestra("Form_ostacolo") { registra_editori_eventi_macchinista(); }
    QStringList righe() { return BancoFinestra::righe(307, QStringLiteral("posizione_oggetto")); }
    QStringList esportate() { return BancoFinestra::esportate("ostacolo"); }
    QLineEdit* box(const char* nome) { return BancoFinestra::box(QLatin1String(nome)); }
    QLabel* descrizione() { return etichetta("Label6"); }
    void vai_a(int posizione) { box("posizione")->setText(QString::number(posizione)); }
};

}  // namespace

TEST_F(Ostacolo, AperturaENuovoAlMetro)
{
    apri(990);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Ostacolo"));
    EXPECT_EQ(amb.stato.cosa_apro, 307);
    EXPECT_TRUE(box("posizione_oggetto")->isHidden());
    EXPECT_TRUE(descrizione()->isHidden());
    clic("Nuovo");
    EXPECT_EQ(box("posizione_oggetto")->text(), QStringLiteral("1007")) << "the view + 17, not rounded";
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("salva"));
    EXPECT_FALSE(descrizione()->isHidden());
    EXPECT_TRUE(descrizione()->text().startsWith(QStringLiteral("Memorizza un punto del percorso che non può essere superato.\r\n")));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Lab_posizione_oggetto"))->text(), QStringLiteral("Posizione del punto non superabile"));
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/ostacolo.png"));
}

// An obstacle at X is shown from every view from X - 41 to X + 7; of two near ones the lower.
TEST_F(Ostacolo, CaricamentoEntro25Metri)
{
    amb.aggiungi_oggetto(idtreno, 307, 1000, 0);
    amb.aggiungi_oggetto(idtreno, 307, 1010, 0);
    amb.aggiungi_oggetto(idtreno, 308, 2000, 0);  // another kind
    struct Caso {
        int vista;
        const char* caricata;  // empty: nothing shown
    };
    const Caso casi[] = {{958, ""}, {959, "1000"}, {990, "1000"}, {1007, "1000"}, {1017, "1010"}, {1018, ""}, {1983, ""}};
    apri(0);
    for (const Caso& c : casi) {
        vai_a(c.vista);
        const QString attesa = QString::fromLatin1(c.caricata);
        EXPECT_EQ(f->stato_maschera(), attesa.isEmpty() ? QStringLiteral("inizio") : QStringLiteral("modifica")) << c.vista;
        if (!attesa.isEmpty()) { EXPECT_EQ(box("posizione_oggetto")->text(), attesa) << c.vista; }
    }
}

TEST_F(Ostacolo, NuovoSalvaModificaCopiaElimina)
{
    apri(990);
    clic("Nuovo");
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), QStringList{"1007"});
    EXPECT_EQ(esportate(), QStringList{"ostacolo, 1007, 0"});
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 990);

    // Only the same position exactly is a second obstacle.
    f->menu_salva();
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("La posizione dell' oggetto non può essere accettata !"));
    amb.dialoghi.messaggi.clear();

    clic("Modifica");
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << "an unchanged position is not tested";
    EXPECT_EQ(righe(), QStringList{"1007"});

    // A copy stays on the metre typed; a negative one is refused.
    for (const char* risposta : {"1008", "1234", "-3"}) {
        amb.dialoghi.risposte_testo = {QString::fromLatin1(risposta)};
        clic("Copia");
    }
    EXPECT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(righe(), (QStringList{"1007", "1008", "1234"}));
    EXPECT_EQ(esportate(), (QStringList{"ostacolo, 1007, 0", "ostacolo, 1008, 0", "ostacolo, 1234, 0"}));
    amb.dialoghi.messaggi.clear();

    // After a delete the neighbour within 25 m takes the deleted one's place.
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe(), (QStringList{"1008", "1234"}));
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(box("posizione_oggetto")->text(), QStringLiteral("1008"));
    clic("Elimina");
    EXPECT_EQ(righe(), QStringList{"1234"});
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    EXPECT_TRUE(descrizione()->isHidden());
    // Save, modify, three copy attempts (a refused one exports too) and two deletes.
    EXPECT_EQ(amb.esportazione.treno, 7);
}

// The move group shifts the obstacle shown by a few metres; a taken position refuses it.
TEST_F(Ostacolo, Spostamento)
{
    amb.aggiungi_oggetto(idtreno, 307, 1000, 0);
    amb.aggiungi_oggetto(idtreno, 307, 1030, 0);
    apri(990);
    ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(etichetta("Label4")->text(), istruzione_spostamento_al_metro());
    auto* distanza = f->findChild<QSpinBox*>(QStringLiteral("UpDown1"));
    distanza->setValue(10);
    clic("Command3");
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), (QStringList{"1010", "1030"}));
    EXPECT_EQ(esportate(), (QStringList{"ostacolo, 1010, 0", "ostacolo, 1030, 0"}));
    EXPECT_EQ(distanza->value(), 0);
    vai_a(1025);
    ASSERT_EQ(box("posizione_oggetto")->text(), QStringLiteral("1030"));
    distanza->setValue(-10);
    clic("Command3");
    distanza->setValue(-10);
    clic("Command3");
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("La posizione dell' oggetto non può essere accettata !")});
    EXPECT_EQ(righe(), (QStringList{"1010", "1020"}));
}

// An obstacle past the line's end is loaded from its grid row, the view standing at the end, and can be moved.
TEST_F(Ostacolo, UnOstacoloOltreLaFineDellaLineaSiCaricaDallaSuaRigaESiSposta)
{
    amb.aggiungi_oggetto(idtreno, 307, 20500, 0);
    apri(990);
    scegli_riga(0);
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("20000"));
    EXPECT_EQ(box("posizione_oggetto")->text(), QStringLiteral("20500"));
    ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    f->findChild<QSpinBox*>(QStringLiteral("UpDown1"))->setValue(-10);
    clic("Command3");
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), QStringList{"20490"});
}
