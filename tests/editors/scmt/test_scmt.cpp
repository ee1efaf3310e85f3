// The SCMT windows: objects 20 m ahead of the view to the metre, their checks, copies and moves, and the setting
// chosen by its option followed from the window to the cell of the built scenario.
#include "editors/level_crossings/banco_oggetti.h"
#include "../../supporto/catture_prova.h"

#include "../../scenario/sezioni_b/banco.h"

#include "editors/scmt/descrittori.h"
#include "editors/scmt/registrazione.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

using namespace banco;
using namespace editors;

namespace {

void verifica(int codice, const char* colonne, std::initializer_list<std::pair<CasoMessaggio, const char*>> casi)
{
    registra_editori_scmt();
    BancoOggetti b;
    b.apri(codice, 0);
    int vista = 0;
    for (const auto& [c, salvata] : casi) {
        vista += 100;
        std::vector<std::pair<QString, QString>> caselle;
        for (const QString& v : QString::fromUtf8(c.caselle).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            caselle.emplace_back(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        const QString messaggio = b.messaggio_salva(vista, caselle);
        const QStringList righe = b.righe(QLatin1String(colonne));
        if (c.righe.size() == 0) {
            EXPECT_EQ(messaggio.toStdString(), "") << codice << " " << c.caselle;
            EXPECT_TRUE(righe.contains(QString::number(vista + 20) + QLatin1Char('|') + QLatin1String(salvata)))
                << c.caselle << ": " << righe.join(QLatin1Char(' ')).toStdString();
        } else {
            EXPECT_EQ(messaggio.toStdString(), righe_dati(c.righe).toStdString()) << codice << " " << c.caselle;
        }
    }
}

QRadioButton* opzione(BancoOggetti& b, const char* nome) { return b.f->findChild<QRadioButton*>(QLatin1String(nome)); }

}  // namespace

TEST(Scmt, RigheDelMessaggio)
{
    const char* velocita = "- Velocità (valori ammessi da 1 a 50)";
    const char* tipo = "- tipo d'approccio (valori ammessi 0 o 1)";
    verifica(500, "var_1, var_2",
             {{{"var_1=1;var_2=0", {}}, "1|0"}, {{"var_1=50;var_2=1", {}}, "50|1"}, {{"", {}}, "1|1"},
              {{"var_1=0", {velocita}}, ""}, {{"var_1=51", {velocita}}, ""}, {{"var_1=0;var_2=2", {velocita, tipo}}, ""}});
    verifica(501, "var_1, var_2, var_3, var_4",
             {{{"", {}}, "0|0|0|0"}, {{"var_1=00;var_2=01;var_3=1", {}}, "0|1|1|0"},
              {{"var_1=2", {"- Binario 1: valori ammessi 0 o 1"}}, ""},
              {{"var_2=5;var_4=9", {"- Binario 2: valori ammessi 0 o 1", "- Binario 4: valori ammessi 0 o 1"}}, ""}});
}

TEST(Scmt, DalTronchinoLeImpostazioniVarieApronoAllUltimaPosizionePortata)
{
    registra_editori_scmt();
    BancoOggetti b;
    auto& f = b.apri(500, 700);
    f.posizione()->setText(QStringLiteral("2000"));
    f.azione_menu(QStringLiteral("menu_scmt_impostazioni_varie"))->trigger();
    EXPECT_FALSE(b.amb.navigazione.aperta(QString::fromLatin1(cerca_codice_oggetto(500)->finestra)));
    auto* impostazioni = qobject_cast<FinestraEditore*>(b.amb.navigazione.aperta(QString::fromLatin1(cerca_codice_oggetto(502)->finestra)));
    ASSERT_TRUE(impostazioni);
    EXPECT_EQ(impostazioni->posizione()->text(), QStringLiteral("700")) << "the approach window's view is not carried";
}

TEST(Scmt, VentiMetriAvantiCopiaESpostamento)
{
    registra_editori_scmt();
    for (int codice : {500, 501, 502}) {
        SCOPED_TRACE(codice);
        BancoOggetti b;
        b.amb.stato.cosa_apro = 901;
        auto& f = b.apri(codice, 100);
        EXPECT_EQ(b.amb.stato.cosa_apro, codice);
        auto* nota = f.findChild<QLabel*>(QStringLiteral("Label7"));
        EXPECT_FALSE(nota->isHidden()) << "no object 20 m ahead";
        b.clic("Nuovo");
        EXPECT_EQ(b.box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("120"));
        EXPECT_TRUE(nota->isHidden());
        EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("Frame1"))->isEnabled()) << "no move before the object is stored";
        b.clic("Salva");
        EXPECT_EQ(b.amb.dialoghi.testi(), QStringList());
        EXPECT_EQ(b.griglia(), QStringList{QStringLiteral("120")});
        prova::salva_cattura(f, f.objectName() + QStringLiteral(".png"));
        EXPECT_EQ(b.amb.navigazione.posizione_obiettivo_anteprima, 100);
        // 101 is not exactly 20 m before it.
        b.box(QStringLiteral("posizione"))->setText(QStringLiteral("101"));
        EXPECT_EQ(f.stato_maschera(), QStringLiteral("inizio"));
        EXPECT_FALSE(nota->isHidden());
        b.box(QStringLiteral("posizione"))->setText(QStringLiteral("100"));
        EXPECT_EQ(f.stato_maschera(), QStringLiteral("modifica"));
        b.amb.dialoghi.risposte_testo = {QStringLiteral("1234")};
        b.clic("Copia");
        EXPECT_EQ(b.griglia(), (QStringList{QStringLiteral("120"), QStringLiteral("1234")})) << "copied to the metre";
        f.findChild<QSpinBox*>(QStringLiteral("UpDown1"))->setValue(3);
        b.clic("Command3");
        EXPECT_EQ(b.griglia(), (QStringList{QStringLiteral("123"), QStringLiteral("1234")}));
        EXPECT_EQ(f.findChild<QSpinBox*>(QStringLiteral("UpDown1"))->value(), 0);
    }
}

// The option the author chooses, the setting it names, and the code the simulator reads for that setting.
TEST(Scmt, ImpostazioneDallOpzioneAllaCella)
{
    struct Caso {
        const char* opzione;  // nullptr: the window's choice at opening
        ImpostazioneScmt impostazione;
    };
    const Caso casi[] = {{nullptr, ImpostazioneScmt::fine},
                         {"Option1", ImpostazioneScmt::inizio},
                         {"Option4", ImpostazioneScmt::fine},
                         {"Option2", ImpostazioneScmt::supero_rosso},
                         {"Option3", ImpostazioneScmt::senza_boa_anticipata}};
    // The codes the compiler reads: 1 start, 2 end, 3 red-passing sequence, 4 no anticipated balise.
    EXPECT_EQ(static_cast<int>(ImpostazioneScmt::inizio), 1);
    EXPECT_EQ(static_cast<int>(ImpostazioneScmt::fine), 2);
    EXPECT_EQ(static_cast<int>(ImpostazioneScmt::supero_rosso), 3);
    EXPECT_EQ(static_cast<int>(ImpostazioneScmt::senza_boa_anticipata), 4);
    registra_editori_scmt();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.opzione ? c.opzione : "apertura");
        BancoOggetti b;
        b.apri(502, 1230);
        b.clic("Nuovo");
        if (c.opzione) QTest::mouseClick(opzione(b, c.opzione), Qt::LeftButton, {}, QPoint(5, 5));
        b.clic("Salva");
        const QString codice = QString::number(static_cast<int>(c.impostazione));
        EXPECT_EQ(b.righe(QStringLiteral("var_1")), QStringList{QStringLiteral("1250|") + codice});
        const QStringList righe = b.righe_esportate("scmt impostazioni varie");
        ASSERT_EQ(righe.size(), 2);
        EXPECT_EQ(righe.front().toStdString(), ("scmt impostazioni varie,1250,     " + codice).toStdString());
        scenario::test::Banco compilazione;
        ASSERT_EQ(compilazione.compila({righe.front()}).toStdString(), "");
        EXPECT_TRUE(scenario::test::valori_uguali(compilazione.trova(25, 137), static_cast<int>(c.impostazione), 0, 0, 0, 0));
    }
}

TEST(Scmt, OpzioniMostrateECopiate)
{
    registra_editori_scmt();
    BancoOggetti b;
    b.amb.aggiungi_oggetto(b.idtreno, 502, 520, 3);
    b.amb.aggiungi_oggetto(b.idtreno, 502, 720, 5);
    b.apri(502, 500);
    EXPECT_TRUE(opzione(b, "Option2")->isChecked()) << "code 3: the red-passing sequence";
    prova::salva_cattura(*b.f, QStringLiteral("Form_scmt_impostazioni_varie.png"));
    // Moving away leaves the choice; a new object there takes it.
    b.box(QStringLiteral("posizione"))->setText(QStringLiteral("600"));
    EXPECT_TRUE(opzione(b, "Option2")->isChecked());
    EXPECT_FALSE(opzione(b, "Option2")->isHidden()) << "the options stay in sight";
    b.clic("Nuovo");
    b.clic("Salva");
    EXPECT_EQ(b.righe(QStringLiteral("var_1")),
              (QStringList{QStringLiteral("520|3"), QStringLiteral("620|3"), QStringLiteral("720|5")}));
    // An unknown code leaves the choice as it was.
    b.box(QStringLiteral("posizione"))->setText(QStringLiteral("700"));
    EXPECT_TRUE(opzione(b, "Option2")->isChecked());
    // A copy takes the shown object's code, not the option chosen since.
    b.box(QStringLiteral("posizione"))->setText(QStringLiteral("500"));
    QTest::mouseClick(opzione(b, "Option1"), Qt::LeftButton, {}, QPoint(5, 5));
    b.amb.dialoghi.risposte_testo = {QStringLiteral("1234")};
    b.clic("Copia");
    EXPECT_TRUE(b.righe(QStringLiteral("var_1")).contains(QStringLiteral("1234|3")));
}

// Each option's paragraph is the button's own caption: a click on its last line chooses it.
TEST(Scmt, UnClicSulParagrafoSceglieLOpzione)
{
    registra_editori_scmt();
    BancoOggetti b;
    b.apri(502, 500);
    b.f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.f));
    const struct {
        const char* nome;
        const char* inizio;  // the first words of its paragraph
    } casi[] = {{"Option1", "Questa impostazione serve quando l'inizio dell'SCMT"},
                {"Option2", "Questa impostazione serve nel caso particolare di segnali da superare a via impedita"},
                {"Option3", "Questa impostazione serve per togliere la boa anticipata."},
                {"Option4", "Questa impostazione serve quando la fine dell'SCMT"}};
    for (const auto& c : casi) {
        QRadioButton* o = opzione(b, c.nome);
        ASSERT_TRUE(o) << c.nome;
        EXPECT_TRUE(o->text().startsWith(QString::fromUtf8(c.inizio))) << c.nome;
        // The paragraph wraps inside the button: the button is as tall as its lines.
        EXPECT_GT(o->height(), 2 * o->fontMetrics().height()) << c.nome;
        o->ensurePolished();
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(o->width() / 2, o->height() - 4));
        EXPECT_TRUE(o->isChecked()) << c.nome;
    }
}
