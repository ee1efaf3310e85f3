// The field kinds of the frame: check boxes, option groups, keyed lists, colour groups and the key filters of the boxes.
#include "banco_frame.h"

#include "editors/frame/campi_editore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace editors;

namespace {

class Campi : public BancoFrame {
protected:
    Campi()
    {
        // Keys out of list order: the key is stored, never the place in the list.
        for (auto [id, testo] : {std::pair{1, "rosso"}, std::pair{2, "verde"}, std::pair{5, "giallo"}})
            amb.archivio.esegui(QStringLiteral("INSERT INTO colore_disco (id_colore_disco, colore_disco) VALUES (?, ?)"),
                                {id, QString::fromLatin1(testo)});
    }
};

DescrittoreEditore descrittore_campi()
{
    DescrittoreEditore d;
    d.codice = 113;
    d.scarto_vista = d.scarto_arrotondamento = 0;
    d.campi = {
        {.nome = QStringLiteral("var_1"), .etichetta = QStringLiteral("Lunghezza"), .predefinito = QStringLiteral("0")},
        {.nome = QStringLiteral("Check1"), .etichetta = QStringLiteral("Illuminata"), .predefinito = QStringLiteral("0"),
         .colonna = QStringLiteral("var_5"), .tipo = TipoCampo::spunta},
        {.nome = QStringLiteral("Frame2"), .etichetta = QStringLiteral("Direzione"), .predefinito = QStringLiteral("0"),
         .colonna = QStringLiteral("var_6"), .tipo = TipoCampo::opzioni,
         .voci = {{QStringLiteral("Option1"), QStringLiteral("destra sinistra"), 0}, {QStringLiteral("Option2"), QStringLiteral("sinistra destra"), 1}}},
        {.nome = QStringLiteral("Combo1"), .etichetta = QStringLiteral("Colore disco"), .predefinito = QStringLiteral("1"),
         .colonna = QStringLiteral("var_7"), .tipo = TipoCampo::elenco, .elenco = QStringLiteral("colore_disco")},
        {.nome = QStringLiteral("Frame1"), .etichetta = QStringLiteral("Colore pareti"), .predefinito = QStringLiteral("130,0,0"),
         .tipo = TipoCampo::colore, .parti = {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3")},
         .colonne_parti = {QStringLiteral("var_2"), QStringLiteral("var_3"), QStringLiteral("var_4")}},
        {.nome = QStringLiteral("var_8"), .etichetta = QStringLiteral("Pendenza"), .predefinito = QStringLiteral("0"),
         .filtro = FiltroTasti::cifre_e_meno},
        {.nome = QStringLiteral("var_9"), .etichetta = QStringLiteral("Valore libero"), .predefinito = QStringLiteral("0"),
         .filtro = FiltroTasti::nessuno},
    };
    return d;
}

}  // namespace

TEST_F(Campi, OgniTipoDiCampoSalvaECaricaIlSuoValore)
{
    auto& f = apri(descrittore_campi(), 500);
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    auto* spunta = f.findChild<QCheckBox*>(QStringLiteral("Check1"));
    auto* opzione2 = f.findChild<QRadioButton*>(QStringLiteral("Option2"));
    auto* elenco = f.findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_TRUE(spunta && opzione2 && elenco);
    EXPECT_EQ(spunta->text(), QStringLiteral("Illuminata"));
    EXPECT_EQ(f.findChild<QGroupBox*>(QStringLiteral("Frame2"))->title(), QStringLiteral("Direzione"));
    EXPECT_TRUE(f.findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked()) << "the default";
    EXPECT_EQ(elenco->currentText(), QStringLiteral("rosso")) << "the default key 1";
    EXPECT_EQ(f.casella(QStringLiteral("Text1"))->text(), QStringLiteral("130")) << "the preset colour";

    QTest::keyClicks(f.casella(QStringLiteral("var_1")), QStringLiteral("40"));
    QTest::keyClick(spunta, Qt::Key_Space);
    QTest::keyClick(opzione2, Qt::Key_Space);
    elenco->setCurrentIndex(elenco->findText(QStringLiteral("giallo")));
    f.casella(QStringLiteral("Text2"))->setText(QStringLiteral("77"));
    QTest::mouseClick(f.Salva(), Qt::LeftButton);
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(u'/').toStdString();
    EXPECT_EQ(righe("SELECT var_1, var_5, var_6, var_7, var_2, var_3, var_4 FROM tabella_oggetti"),
              QStringList{QStringLiteral("40|1|1|5|130|77|0")})
        << "the list stores the key 5, not the place 2";

    // Away and back: each control shows the stored value.
    f.posizione()->setText(QStringLiteral("1000"));
    EXPECT_FALSE(spunta->isChecked());
    EXPECT_EQ(elenco->currentText(), QStringLiteral("rosso"));
    amb.archivio.esegui(QStringLiteral("UPDATE tabella_oggetti SET var_6 = 7"));
    f.posizione()->setText(QStringLiteral("500"));
    ASSERT_EQ(f.stato_maschera(), QStringLiteral("modifica"));
    EXPECT_TRUE(spunta->isChecked());
    EXPECT_FALSE(opzione2->isChecked()) << "a stored number no option has chooses none";
    EXPECT_FALSE(f.findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
    EXPECT_EQ(elenco->currentText(), QStringLiteral("giallo"));
    EXPECT_EQ(f.casella(QStringLiteral("Text2"))->text(), QStringLiteral("77"));
}

TEST_F(Campi, IlGruppoColoreTieneIValoriFra0E255)
{
    auto& f = apri(descrittore_campi(), 500);
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    auto* gruppo = f.findChild<GruppoColore*>(QStringLiteral("Frame1"));
    ASSERT_TRUE(gruppo);
    struct Caso {
        const char* digitato;
        bool incollato;
        const char* atteso;
    };
    const Caso casi[] = {{"300", false, "255"}, {"-", false, "0"}, {"12abc", false, "12abc"},
                         {"-20", true, "0"},    {"0.4", true, "0.4"}, {"", false, "0"}};
    for (const auto& c : casi) {
        auto* rosso = f.casella(QStringLiteral("Text1"));
        rosso->selectAll();
        if (c.incollato) rosso->insert(QLatin1String(c.digitato));
        else if (*c.digitato) QTest::keyClicks(rosso, QLatin1String(c.digitato));
        else QTest::keyClick(rosso, Qt::Key_Delete);
        EXPECT_EQ(rosso->text(), QLatin1String(c.atteso)) << c.digitato;
    }
    f.casella(QStringLiteral("Text2"))->setText(QStringLiteral("127.5"));
    EXPECT_EQ(gruppo->colore(), QColor(0, 128, 0)) << "the sample rounds each value";
    QTest::mouseClick(gruppo->pulsante(), Qt::LeftButton);
    EXPECT_EQ(gruppo->colore(), QColor(130, 0, 0));
    EXPECT_EQ(gruppo->pulsante()->text(), QStringLiteral("Colori\r\npredefiniti"));
    QImage immagine(f.size(), QImage::Format_RGB32);
    f.render(&immagine);
    immagine.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/frame_campi.png"));
}

TEST_F(Campi, IFiltriDeiTastiLascianoModificareIlTesto)
{
    DescrittoreEditore d = descrittore_campi();
    d.collocazione.posizione_digitabile = true;  // a window whose object position the author may type
    auto& f = apri(d, 500);
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    struct Caso {
        const char* casella;
        const char* atteso;  // after typing "a1-2" into the empty box
    };
    const Caso casi[] = {{"var_1", "12"}, {"var_8", "1-2"}, {"var_9", "a1-2"}, {"posizione_oggetto", "50012"}};
    for (const auto& c : casi) {
        auto* box = f.casella(QLatin1String(c.casella));
        if (QLatin1String(c.casella) != QLatin1String("posizione_oggetto")) box->clear();
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, QStringLiteral("a1-2"));
        EXPECT_EQ(box->text(), QLatin1String(c.atteso)) << c.casella;
        // Delete, the arrows and the selection keys edit as in any box.
        box->setText(QStringLiteral("123"));
        box->setCursorPosition(0);
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(box->text(), QStringLiteral("23")) << c.casella;
        QTest::keyClick(box, Qt::Key_Right);
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(box->text(), QStringLiteral("2")) << c.casella;
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QString()) << c.casella;
        box->setText(QStringLiteral("456"));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("7"));
        EXPECT_EQ(box->text(), QStringLiteral("7")) << c.casella;
    }
}
