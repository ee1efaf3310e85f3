// The brake-test editor driven through its widgets: the cell ahead of the view, the delay check, the refusal in the
// first station, new, save, modify, copy, delete and the exported line.
#include "editors/driver_events/banco_finestra.h"

#include "editors/driver_events/registrazione.h"

using namespace editors;

namespace {

const QString prima_stazione = QStringLiteral(
    "Questo sistema di attivare la prova freno è utilizzabile lungo il percoro, non nella prima stazione. Per iniziare "
    "uno scenario con la prova freno, utilizzare le impostazioni varie dello scenario.");

class ProvaFreno : public doppi::BancoFinestra {
protected:
    ProvaFreno() : BancoFinestra("Form_prova_freno") { registra_editori_eventi_macchinista(); }
    QStringList righe() { return BancoFinestra::righe(308, QStringLiteral("posizione_oggetto, var_1, var_2")); }
    QStringList esportate() { return BancoFinestra::esportate("prova freno"); }
    void nuovo_da(int vista, const char* ritardo)
    {
        apri(vista);
        amb.dialoghi.messaggi.clear();
        clic("Nuovo");
        if (ritardo) scrivi(QStringLiteral("var_2"), QString::fromLatin1(ritardo));
        clic("Salva");
    }
};

}  // namespace

TEST_F(ProvaFreno, AperturaENuovo)
{
    apri(440);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Prova freno"));
    EXPECT_EQ(amb.stato.cosa_apro, 308);
    clic("Nuovo");
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("500"));
    EXPECT_EQ(box(QStringLiteral("var_2"))->text(), QStringLiteral("40"));
    EXPECT_EQ(box(QStringLiteral("var_1"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(box(QStringLiteral("var_1"))->isHidden()) << "the first value is never shown";
    EXPECT_FALSE(box(QStringLiteral("var_2"))->isHidden());
    EXPECT_FALSE(etichetta("Label5")->isHidden());
    EXPECT_TRUE(etichetta("Label5")->text().startsWith(QStringLiteral("Inserisce la prova freno in una stazione intermedia del percorso.\r\n")));
    EXPECT_EQ(etichetta("Lab_var_2")->text(), QStringLiteral("Ritardo in secondi"));
    f->show();
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/prova_freno.png"));
    for (auto [vista, oggetto] : {std::pair{439, "450"}, std::pair{489, "500"}, std::pair{500, "550"}}) {
        box(QStringLiteral("posizione"))->setText(QString::number(vista));
        clic("Nuovo");
        EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QLatin1String(oggetto)) << vista;
    }
}

// Typed delays and positions into what the author is told, and what is stored.
TEST_F(ProvaFreno, ControlliEPrimaStazione)
{
    struct Caso {
        int vista;
        const char* ritardo;
        QStringList messaggi;
    };
    const QString& dati = doppi::intestazione_dati;
    const Caso casi[] = {
        {440, nullptr, {}},
        {540, "10000", {}},
        {640, "", {}},  // stored as 0
        {740, "10001", {dati + QStringLiteral("- ritardo inizio prova freno (valore massimo 10000 secondi)\r\n")}},
        {439, nullptr, {prima_stazione}},
        {439, "10001", {prima_stazione}},  // the first station's refusal alone
    };
    for (const Caso& c : casi) {
        nuovo_da(c.vista, c.ritardo);
        EXPECT_EQ(amb.dialoghi.testi(), c.messaggi) << c.vista;
        if (!c.messaggi.isEmpty()) { EXPECT_EQ(f->stato_maschera(), QStringLiteral("salva")); }
    }
    EXPECT_EQ(righe(), (QStringList{"500|1|40", "600|1|10000", "700|1|0"}));
    EXPECT_EQ(esportate(), (QStringList{"prova freno, 500, 1, 40", "prova freno, 600, 1, 10000", "prova freno, 700, 1, 0"}));
}

TEST_F(ProvaFreno, NuovoSalvaModificaCopiaElimina)
{
    nuovo_da(1448, nullptr);
    EXPECT_EQ(righe(), QStringList{"1500|1|40"});
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 1448);
    scrivi(QStringLiteral("var_2"), QStringLiteral("90"));
    clic("Modifica");
    EXPECT_EQ(righe(), QStringList{"1500|1|90"});
    // The destination of a copy is only rounded and tested for a free place.
    amb.dialoghi.risposte_testo = {QStringLiteral("120")};
    clic("Copia");
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), (QStringList{"100|1|90", "1500|1|90"}));

    // A request stored below 500 m cannot be modified nor copied.
    apri(48);
    ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    clic("Modifica");
    amb.dialoghi.risposte_testo = {QStringLiteral("2000")};
    clic("Copia");
    EXPECT_EQ(amb.dialoghi.testi(), (QStringList{prima_stazione, prima_stazione}));
    EXPECT_EQ(righe(), (QStringList{"100|1|90", "1500|1|90"}));
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe(), QStringList{"1500|1|90"});
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
}
