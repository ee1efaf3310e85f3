// The modes of an editor: the chosen mode changes captions, tool tips, defaults, the boxes shown, the checks and the caption.
#include "banco_frame.h"
#include "../../supporto/catture_prova.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace editors;

namespace {

// A point that is either a stop (minimum, maximum, route) or a new speed; var_5 carries the mode.
DescrittoreEditore descrittore_modi(std::vector<std::size_t>& cambi)
{
    DescrittoreEditore d;
    d.codice = 311;
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("-"), {}, QStringLiteral("20")},
               {QStringLiteral("var_2"), QStringLiteral("-"), {}, QStringLiteral("50")},
               {QStringLiteral("var_3"), QStringLiteral("-"), {}, QStringLiteral("0")},
               {.nome = QStringLiteral("var_5"), .massimo = 9}};
    d.campi[0].massimo = 100000;
    ModoEditore fermata{QStringLiteral("Option1"), QStringLiteral("Modalità 1"), QStringLiteral("Prova modalità 1")};
    fermata.campi = {{QStringLiteral("var_1"), QStringLiteral("Tempo minimo"), QStringLiteral("in secondi"), QStringLiteral("20")},
                     {QStringLiteral("var_2"), QStringLiteral("Tempo massimo"), QStringLiteral("in secondi"), QStringLiteral("50")},
                     {QStringLiteral("var_3"), QStringLiteral("Percorso"), QStringLiteral("0 corretto tracciato"), QStringLiteral("0")}};
    fermata.nascosti = {{QStringLiteral("var_5"), QStringLiteral("1")}};
    fermata.controlli = {{[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_3")) > 3; }, QStringLiteral("- percorso")}};
    ModoEditore velocita{QStringLiteral("Option2"), QStringLiteral("Modalità 2"), QStringLiteral("Prova modalità 2")};
    velocita.campi = {{QStringLiteral("var_1"), QStringLiteral("Velocità"), QStringLiteral("in Km/h"), QStringLiteral("50")}};
    velocita.nascosti = {{QStringLiteral("var_5"), QStringLiteral("2")}};
    velocita.controlli = {{[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) < 1; }, QStringLiteral("- velocità")}};
    d.modi.modi = {fermata, velocita};
    d.modi.della_riga = [](const db::Riga& r) { return r.numero(u"var_5") == 2 ? std::size_t{1} : std::size_t{0}; };
    d.modi.cambiato = [&cambi](FinestraEditore&, std::size_t m) { cambi.push_back(m); };
    return d;
}

class Modi : public BancoFrame {
protected:
    FinestraEditore& finestra(int posizione) { return apri(descrittore_modi(cambi), posizione); }
    static QRadioButton* opzione(FinestraEditore& f, const char* nome) { return f.findChild<QRadioButton*>(QLatin1String(nome)); }
    static QString etichetta(FinestraEditore& f, const char* nome) { return f.findChild<QLabel*>(QLatin1String(nome))->text(); }
    static bool visibile(FinestraEditore& f, const char* nome) { return f.casella(QLatin1String(nome))->isVisible(); }
    std::vector<std::size_t> cambi;
};

}  // namespace

TEST_F(Modi, LaSceltaDellAutoreCambiaTestiCaselleEPredefiniti)
{
    auto& f = finestra(500);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Prova modalità 1")) << "the window opens in its first mode";
    EXPECT_FALSE(f.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isVisible()) << "hidden with the fields";
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    EXPECT_TRUE(f.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isVisible());
    EXPECT_TRUE(opzione(f, "Option1")->isChecked());
    EXPECT_EQ(opzione(f, "Option2")->text(), QStringLiteral("Modalità 2"));
    EXPECT_EQ(etichetta(f, "Lab_var_1"), QStringLiteral("Tempo minimo"));
    EXPECT_TRUE(visibile(f, "var_2") && visibile(f, "var_3"));
    EXPECT_FALSE(visibile(f, "var_5")) << "the mode's mark is never shown";

    f.casella(QStringLiteral("var_1"))->setText(QStringLiteral("80"));
    f.casella(QStringLiteral("var_3"))->setText(QStringLiteral("2"));
    QTest::mouseClick(opzione(f, "Option2"), Qt::LeftButton);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Prova modalità 2"));
    EXPECT_EQ(etichetta(f, "Lab_var_1"), QStringLiteral("Velocità"));
    EXPECT_EQ(f.casella(QStringLiteral("var_1"))->toolTip(), QStringLiteral("in Km/h"));
    EXPECT_EQ(f.casella(QStringLiteral("var_1"))->text(), QStringLiteral("50")) << "the chosen mode's default";
    EXPECT_FALSE(visibile(f, "var_2") || visibile(f, "var_3") || f.findChild<QLabel*>(QStringLiteral("Lab_var_3"))->isVisible());
    EXPECT_EQ(f.casella(QStringLiteral("var_3"))->text(), QStringLiteral("2")) << "a box the mode does not name keeps its text";

    // A click on the chosen button is no new choice: the author's value stays.
    f.casella(QStringLiteral("var_1"))->setText(QStringLiteral("70"));
    QTest::mouseClick(opzione(f, "Option2"), Qt::LeftButton);
    EXPECT_EQ(f.casella(QStringLiteral("var_1"))->text(), QStringLiteral("70"));
    QTest::mouseClick(opzione(f, "Option1"), Qt::LeftButton);
    EXPECT_EQ(f.casella(QStringLiteral("var_1"))->text(), QStringLiteral("20"));
    EXPECT_EQ(f.casella(QStringLiteral("var_2"))->text(), QStringLiteral("50"));
    EXPECT_TRUE(visibile(f, "var_2"));
    EXPECT_EQ(cambi.back(), 0u);
    EXPECT_GE(cambi.size(), 3u) << "the hook follows every change";
}

TEST_F(Modi, LaRigaMemorizzaERitrovaLaSuaModalita)
{
    auto& f = finestra(500);
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    QTest::mouseClick(opzione(f, "Option2"), Qt::LeftButton);
    f.casella(QStringLiteral("var_1"))->setText(QStringLiteral("120"));
    QTest::mouseClick(f.Salva(), Qt::LeftButton);
    EXPECT_EQ(righe("SELECT posizione_oggetto, var_1, var_2, var_5 FROM tabella_oggetti"), QStringList{QStringLiteral("500|120|50|2")});

    // Away: the fields and the buttons hide, the mode stays; New starts in the first mode.
    f.posizione()->setText(QStringLiteral("1000"));
    EXPECT_FALSE(f.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Prova modalità 2"));
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    EXPECT_TRUE(opzione(f, "Option1")->isChecked());
    EXPECT_EQ(f.casella(QStringLiteral("var_1"))->text(), QStringLiteral("20"));

    // Back: the row selects its own mode and its values stay in the boxes.
    f.posizione()->setText(QStringLiteral("500"));
    EXPECT_TRUE(opzione(f, "Option2")->isChecked());
    EXPECT_EQ(f.casella(QStringLiteral("var_1"))->text(), QStringLiteral("120"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Prova modalità 2"));
    EXPECT_FALSE(visibile(f, "var_2"));

    // A row whose mark is no mode loads in the first mode, and a modify stores that mode's mark.
    amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_5) "
                                       "VALUES (?, 311, 1500, 30, 7)"),
                        {QVariant(static_cast<qint64>(treno))});
    f.posizione()->setText(QStringLiteral("1500"));
    EXPECT_TRUE(opzione(f, "Option1")->isChecked());
    EXPECT_EQ(f.casella(QStringLiteral("var_1"))->text(), QStringLiteral("30"));
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    EXPECT_EQ(righe("SELECT var_5 FROM tabella_oggetti WHERE posizione_oggetto = 1500"), QStringList{QStringLiteral("1")});
}

TEST_F(Modi, IControlliSonoQuelliDellaModalitaScelta)
{
    struct Caso {
        const char* opzione;
        const char* var_1;
        const char* var_3;
        const char* righe;  // the lines under the heading, empty: saved
    } casi[] = {
        {"Option1", "0", "3", ""},                    // a stop of 0 s is a transit
        {"Option1", "20", "4", "- percorso\r\n"},
        {"Option2", "0", "4", "- velocità\r\n"},      // the hidden route is not checked in mode 2
        {"Option2", "100001", "0", "- Velocità: il valore non deve superare 100000\r\n"},
        {"Option2", "80", "9", ""},
    };
    int posizione = 500;
    for (const auto& c : casi) {
        auto& f = finestra(posizione);
        amb.dialoghi.messaggi.clear();
        QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
        f.casella(QStringLiteral("var_3"))->setText(QLatin1String(c.var_3));
        QTest::mouseClick(opzione(f, c.opzione), Qt::LeftButton);
        f.casella(QStringLiteral("var_1"))->setText(QLatin1String(c.var_1));
        QTest::mouseClick(f.Salva(), Qt::LeftButton);
        const bool salvato = !righe(("SELECT id_oggetto FROM tabella_oggetti WHERE posizione_oggetto = " + QByteArray::number(posizione)).constData()).isEmpty();
        if (*c.righe) {
            ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u) << c.opzione << " " << c.var_1;
            EXPECT_EQ(amb.dialoghi.messaggi[0].testo, doppi::intestazione_dati + QString::fromUtf8(c.righe));
            EXPECT_FALSE(salvato);
        } else {
            EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(u'/').toStdString();
            EXPECT_TRUE(salvato) << c.opzione << " " << c.var_1;
        }
        posizione += 500;
    }
}

TEST_F(Modi, LaPosizioneDellOggettoSiLeggeIntera)
{
    // Long captions beside the boxes must not squeeze them.
    auto d = descrittore_modi(cambi);
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione dell'abbassamento degli archetti e del tratto neutro");
    d.modi.modi[0].campi[0].etichetta = QStringLiteral("Cartello di preavviso, inizio e fine abbassamento archetti");
    auto& f = apri(std::move(d), 3050);
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    QLineEdit* posizione = f.casella(QStringLiteral("posizione_oggetto"));
    ASSERT_EQ(posizione->text(), QStringLiteral("3050"));
    // The text must fit inside the box, frame and margins excluded.
    const int spazio = posizione->contentsRect().width() - posizione->textMargins().left() - posizione->textMargins().right() - 4;
    EXPECT_GE(spazio, posizione->fontMetrics().horizontalAdvance(QStringLiteral("3050000")));
    QLineEdit* valore = f.casella(QStringLiteral("var_1"));
    EXPECT_GE(valore->contentsRect().width() - 4, valore->fontMetrics().horizontalAdvance(QStringLiteral("3050000")));
    EXPECT_FALSE(f.casella(QStringLiteral("id_oggetto"))->isVisible()) << "the key is never shown";
    QImage immagine(f.size(), QImage::Format_RGB32);
    f.render(&immagine);
    prova::salva_cattura(immagine, QStringLiteral("frame_modi.png"));
}

TEST_F(Modi, UnLettoreDiSchermoNominaOgniCasellaDallaSuaEtichettaODalSuoNome)
{
    // var_2 is captioned only by the second mode; var_5, the mode's mark, by none.
    auto d = descrittore_modi(cambi);
    d.campi[1].etichetta.clear();
    d.modi.modi[0].campi.erase(d.modi.modi[0].campi.begin() + 1);
    d.modi.modi[1].campi.push_back({QStringLiteral("var_2"), QStringLiteral("Distanza"), {}, {}});
    auto& f = apri(std::move(d), 500);
    const auto letto = [&f](const char* nome) {
        return QAccessible::queryAccessibleInterface(f.casella(QLatin1String(nome)))->text(QAccessible::Name);
    };
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    EXPECT_EQ(letto("var_1"), QStringLiteral("Tempo minimo"));
    EXPECT_EQ(letto("var_2"), QStringLiteral("var_2")) << "no caption in this mode";
    EXPECT_EQ(letto("var_5"), QStringLiteral("var_5"));
    QTest::mouseClick(opzione(f, "Option2"), Qt::LeftButton);
    EXPECT_EQ(letto("var_1"), QStringLiteral("Velocità"));
    EXPECT_EQ(letto("var_2"), QStringLiteral("Distanza")) << "the caption the mode gives, through the label";
    EXPECT_EQ(letto("var_5"), QStringLiteral("var_5"));
}
