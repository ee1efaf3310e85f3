// The frame over plain descriptors: the window's own code and key in every query and write, with two editors open.
#include "doppi.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/generale.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace editors;

namespace {

DescrittoreEditore descrittore(int codice)
{
    DescrittoreEditore d;
    d.codice = codice;
    d.scarto_vista = 0;
    d.scarto_arrotondamento = 0;
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("Valore"), {}, QStringLiteral("0")},
               {QStringLiteral("testo_1"), QStringLiteral("Testo"), {}, {}, false, QStringLiteral("lab_testo_1")}};
    return d;
}

class Frame : public ::testing::Test {
protected:
    Frame()
    {
        for (int codice : {105, 906})
            registra_editor(codice, [codice](Contesto& c) { return new FinestraEditore(c, descrittore(codice)); });
        linea = amb.aggiungi_linea(QStringLiteral("Bari"), QString(), 4000);
        altra_linea = amb.aggiungi_linea(QStringLiteral("Lecce"), QString(), 4000);
        treno = amb.aggiungi_treno(QStringLiteral("12"), linea);
        amb.stato.idtreno = treno;
        amb.stato.treno = QStringLiteral("12");
        amb.stato.da = QStringLiteral("Bari");
        amb.stato.lunghezza = 4000;
    }
    FinestraEditore& apri(const char* nome, int posizione)
    {
        amb.stato.posizione_da_visualizzare = posizione;
        auto* f = static_cast<FinestraEditore*>(amb.navigazione.mostra(QLatin1String(nome)));
        f->timer()->stop();
        return *f;
    }
    void nuovo_e_salva(FinestraEditore& f, const QString& valore, const QString& testo)
    {
        QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
        QTest::keyClicks(f.casella(QStringLiteral("var_1")), valore);
        QTest::keyClicks(f.casella(QStringLiteral("testo_1")), testo);
        QTest::mouseClick(f.Salva(), Qt::LeftButton);
    }
    QStringList righe(const char* sql)
    {
        QStringList t;
        auto r = amb.archivio.interroga(QLatin1String(sql));
        for (const auto& riga : *r) {
            QStringList campi;
            for (int i = 0; i < riga.conta(); ++i) campi << db::testo_valore(riga.valore(i));
            t << campi.join(QLatin1Char(','));
        }
        return t;
    }

    doppi::Ambiente amb;
    std::int64_t linea = 0, altra_linea = 0, treno = 0;
};

}  // namespace

TEST_F(Frame, OgniFinestraScriveColSuoCodiceEColSuoProprietario)
{
    auto& rall = apri("Form_rall", 500);
    auto& cartelli = apri("Form_cartelli_indicazioni_varie", 800);
    ASSERT_EQ(amb.stato.cosa_apro, 906) << "the window loaded last";
    EXPECT_EQ(amb.stato.idlinea, linea) << "taken from the current train";
    amb.esportazione.linea = amb.esportazione.treno = 0;

    nuovo_e_salva(rall, QStringLiteral("30"), QStringLiteral("abc"));
    nuovo_e_salva(cartelli, QStringLiteral("7"), QStringLiteral("via"));
    EXPECT_EQ(righe("SELECT numero_oggetto, id_treno, id_linea, posizione_oggetto, var_1, testo_1 FROM tabella_oggetti "
                    "ORDER BY id_oggetto"),
              (QStringList{QStringLiteral("105,%1,,500,30,abc").arg(treno), QStringLiteral("906,,%1,800,7,via").arg(linea)}));
    EXPECT_EQ(amb.esportazione.treno, 1) << "train kinds export the train file";
    EXPECT_EQ(amb.esportazione.linea, 1) << "line kinds export the line file";

    // A row of another line at the same position is neither listed nor in the way.
    amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1) VALUES (?, 906, 1000, 1)"),
                        {QVariant(static_cast<qint64>(altra_linea))});
    cartelli.posizione()->setText(QStringLiteral("1000"));
    EXPECT_EQ(cartelli.stato_maschera(), QStringLiteral("inizio"));
    nuovo_e_salva(cartelli, QStringLiteral("8"), QString());
    EXPECT_TRUE(amb.dialoghi.messaggi.empty());
}

TEST_F(Frame, NomiEPulsantiPerNome)
{
    auto& f = apri("Form_rall", 0);
    EXPECT_NE(f.findChild<QLabel*>(QStringLiteral("lab_testo_1")), nullptr);
    EXPECT_NE(f.findChild<QLabel*>(QStringLiteral("Lab_var_1")), nullptr);
    for (const char* nome : {"posizione", "posizione_oggetto", "id_oggetto", "var_1", "testo_1"})
        EXPECT_NE(f.findChild<QLineEdit*>(QLatin1String(nome)), nullptr) << nome;
    // Letters reach a text box, not a number box.
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    QTest::keyClicks(f.casella(QStringLiteral("var_1")), QStringLiteral("a1-"));
    QTest::keyClicks(f.casella(QStringLiteral("testo_1")), QStringLiteral("a1-"));
    EXPECT_EQ(f.casella(QStringLiteral("var_1"))->text(), QStringLiteral("01"));
    EXPECT_EQ(f.casella(QStringLiteral("testo_1"))->text(), QStringLiteral("a1-"));
    // "Inizio" is not a state: the buttons stay.
    imposta_pulsanti(f, QStringLiteral("Inizio"));
    EXPECT_FALSE(f.Salva()->isHidden());
}

TEST_F(Frame, TastiNellaCasellaDellaPosizione)
{
    auto& f = apri("Form_rall", 300);
    f.posizione()->setText(QStringLiteral("12x"));
    QTest::keyClick(f.posizione(), Qt::Key_5);
    EXPECT_EQ(f.posizione()->text(), QStringLiteral("05")) << "a text that is not a number becomes 0 before the key";
    const auto disegni = amb.anteprima.anteprime.size();
    f.Timer1_Timer();
    EXPECT_EQ(amb.anteprima.anteprime.size(), disegni + 1);
    EXPECT_EQ(amb.anteprima.primi_disegni.front(), 1) << "the load prepares the scene again";
    EXPECT_EQ(amb.anteprima.primi_disegni.back(), 0) << "a tick only redraws";
    EXPECT_EQ(amb.anteprima.ultimo_zoom, 5);
}
