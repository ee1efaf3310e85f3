// The gradient profile editor and the adhesion editor driven through their widgets: sign, checks, smoothing, height and adhesion displays.
#include "ambiente_linee.h"

#include "editors/frame/finestra_editore.h"

#include <QCheckBox>
#include <QLocale>
#include <QRadioButton>

using namespace editors;

namespace {

using doppi::intestazione_dati;

class Pendenze : public prova::FinestreLinea {
protected:
    Pendenze()
    {
        idlinea = amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 5000);
        linea_corrente(idlinea, QStringLiteral("Roma"), QStringLiteral("Napoli"), 5000);
        amb.stato.treno = QStringLiteral("xxxx");
        // A compiled route: level everywhere, 140 cells beyond the line.
        for (int i = 0; i <= 5000 / 50 + 140; ++i) amb.percorso.celle[{base::ValoreCella::pendenza, i}] = 0;
    }
    FinestraEditore& apri_pendenze(int posizione)
    {
        apri("Form_altimetria", posizione);
        return f();
    }
    FinestraEditore& f() { return *static_cast<FinestraEditore*>(w); }
    QRadioButton* opzione(const char* nome) { return ctl<QRadioButton>(nome); }
    QStringList punti() { return righe909(idlinea); }
    QStringList righe909(std::int64_t linea)
    {
        QStringList t;
        auto r = amb.archivio.interroga(QStringLiteral("SELECT posizione_oggetto, var_1, id_treno FROM tabella_oggetti WHERE "
                                                       "id_linea = ? AND numero_oggetto = 909 ORDER BY posizione_oggetto"),
                                        {QVariant(static_cast<qint64>(linea))});
        for (const auto& riga : *r) {
            EXPECT_TRUE(riga[u"id_treno"].isNull()) << "never a train's row";
            t << db::testo_valore(riga[u"posizione_oggetto"]) + QLatin1Char(':') + db::testo_valore(riga[u"var_1"]);
        }
        return t;
    }
    void nuovo(const char* senso, const QString& valore)
    {
        clic("Nuovo");
        premi(opzione(senso));
        if (!valore.isNull()) scrivi("var_1", valore);
    }
    std::int64_t idlinea = 0;
};

}  // namespace

TEST_F(Pendenze, IlSegnoDaiTreBottoni)
{
    apri_pendenze(1020);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Altimetria"));
    EXPECT_EQ(amb.stato.cosa_apro, 909);
    EXPECT_FALSE(opzione("Option_salita")->isVisible()) << "hidden with the boxes in \"inizio\"";
    EXPECT_FALSE(ctl<QCheckBox>("Check1")->isVisible());
    EXPECT_EQ(box("altezza_inizio_percorso")->text(), QStringLiteral("0"));
    clic("Nuovo");
    EXPECT_EQ(w->focusWidget(), opzione("Option_salita")) << "New gives the focus to the sense of the gradient";
    EXPECT_TRUE(opzione("Option_pianura")->isChecked());
    EXPECT_FALSE(box("var_1")->isEnabled());
    nuovo("Option_discesa", QStringLiteral("12"));
    EXPECT_TRUE(ctl<QCheckBox>("Check1")->isVisible());
    clic("Salva");
    EXPECT_TRUE(messaggi().isEmpty());
    EXPECT_EQ(punti(), QStringList{"1000:-12"});
    EXPECT_EQ(amb.esportazione.linea, 2) << "line file at opening and after the save";
    EXPECT_EQ(amb.esportazione.treno, 0);

    apri_pendenze(500);
    EXPECT_TRUE(box("var_1")->isHidden());
    box("posizione")->setText(QStringLiteral("996"));
    EXPECT_EQ(box("var_1")->text(), QStringLiteral("12"));
    EXPECT_TRUE(opzione("Option_discesa")->isChecked());
    EXPECT_TRUE(box("var_1")->isEnabled());

    // Level: "0" and the box off; modify keeps the position and so skips its check.
    premi("Option_pianura");
    EXPECT_EQ(box("var_1")->text(), QStringLiteral("0"));
    EXPECT_FALSE(box("var_1")->isEnabled());
    clic("Modifica");
    EXPECT_TRUE(messaggi().isEmpty());
    EXPECT_EQ(punti(), QStringList{"1000:0"});
    box("posizione")->setText(QStringLiteral("1000"));
    EXPECT_TRUE(opzione("Option_pianura")->isChecked());
}

TEST_F(Pendenze, ControlliNelLoroOrdine)
{
    struct Caso { const char* senso; const char* valore; bool vuota; QString righe; };
    const Caso casi[] = {
        {"Option_salita", "54", false, QString()},
        {"Option_salita", "55", false, "- la pendenza massima ammessa è 54 per mille\r\n"},
        {"Option_salita", "0", false, "- quando si imposta la salita o la discesa occorre indicare un valore di pendenza maggiore di 0\r\n"},
        {"Option_pianura", nullptr, false, QString()},
        {"Option_salita", "60", true, "- posizione oggetto\r\n- la pendenza massima ammessa è 54 per mille\r\n"},
    };
    int posizione = 0;
    for (const auto& c : casi) {
        posizione += 100;
        apri_pendenze(posizione);
        messaggi();
        nuovo(c.senso, c.valore ? QString::fromLatin1(c.valore) : QString());
        if (c.vuota) box("posizione_oggetto")->clear();
        clic("Salva");
        EXPECT_EQ(messaggi(), c.righe.isEmpty() ? QStringList{} : QStringList{intestazione_dati + c.righe}) << c.valore;
    }
    EXPECT_EQ(punti(), (QStringList{"100:54", "400:0"}));
}

TEST_F(Pendenze, PosizioneOccupataSoloSullaStessaLinea)
{
    const auto altra = amb.aggiungi_linea(QStringLiteral("Bari"), QString(), 5000);
    oggetto_linea(altra, 909, 1000, 5);
    oggetto_linea(idlinea, 909, 2000, 5);
    apri_pendenze(1020);
    nuovo("Option_salita", QStringLiteral("3"));
    clic("Salva");
    EXPECT_TRUE(messaggi().isEmpty()) << "a point of another line is no obstacle";
    scrivi("posizione_oggetto", QStringLiteral("2000"));
    clic("Modifica");
    EXPECT_EQ(messaggi(), QStringList{"La posizione dell' oggetto non può essere accettata !"});
    EXPECT_EQ(punti(), (QStringList{"1000:3", "2000:5"}));
}

TEST_F(Pendenze, SmorzamentoDellEsempio)
{
    apri_pendenze(1020);
    nuovo("Option_salita", QStringLiteral("10"));
    premi("Check1");
    clic("Salva");
    EXPECT_EQ(punti(), (QStringList{"800:2", "850:4", "900:6", "950:8", "1000:10"}));
    EXPECT_EQ(amb.esportazione.linea, 2) << "one export for the point and its smoothing";
    // Deleting the point leaves the smoothing points.
    box("posizione")->setText(QStringLiteral("996"));
    clic("Elimina");
    EXPECT_EQ(punti(), (QStringList{"800:2", "850:4", "900:6", "950:8"}));
}

TEST_F(Pendenze, SmorzamentoFermatoOSpento)
{
    oggetto_linea(idlinea, 909, 900, 0);
    apri_pendenze(1020);
    nuovo("Option_salita", QStringLiteral("10"));
    premi("Check1");
    clic("Salva");
    EXPECT_EQ(punti(), (QStringList{"900:0", "1000:10"})) << "a point on the way stops it all";
    // Without the switch a copy adds exactly one row; the copy lands on the nearest multiple of 50.
    apri_pendenze(996);
    EXPECT_FALSE(ctl<QCheckBox>("Check1")->isChecked()) << "unticked at every opening";
    amb.dialoghi.risposte_testo = {QStringLiteral("1225"), QStringLiteral("1275")};
    clic("Copia");
    clic("Copia");
    EXPECT_EQ(punti(), (QStringList{"900:0", "1000:10", "1200:10", "1300:10"}));
}

TEST_F(Pendenze, AltezzaEPendenzaAllaVista)
{
    for (int i = 0; i <= 240; ++i) amb.percorso.celle[{base::ValoreCella::pendenza, i}] = 10;
    apri_pendenze(200);
    scrivi("altezza_inizio_percorso", QStringLiteral("1-00"));  // the sign passes, the letters not
    scrivi("altezza_inizio_percorso", QStringLiteral("100"));
    const QString virgola = QLocale().decimalPoint();
    EXPECT_EQ(box("altezza_a_posizione")->text(), QStringLiteral("102") + virgola + QStringLiteral("0"));
    EXPECT_EQ(box("pendenza")->text(), QStringLiteral("10"));
    box("posizione")->setText(QStringLiteral("149"));
    EXPECT_EQ(box("altezza_a_posizione")->text(), QStringLiteral("101") + virgola + QStringLiteral("0"));
    box("posizione")->setText(QStringLiteral("40"));
    EXPECT_EQ(box("altezza_a_posizione")->text(), QStringLiteral("100") + virgola + QStringLiteral("0"));
    scrivi("altezza_inizio_percorso", QStringLiteral("-20"));
    EXPECT_EQ(box("altezza_a_posizione")->text(), QStringLiteral("-20") + virgola + QStringLiteral("0"));
    // Without a compiled route the start height alone, and no gradient.
    amb.percorso.celle.clear();
    box("posizione")->setText(QStringLiteral("3000"));
    EXPECT_EQ(box("altezza_a_posizione")->text(), QStringLiteral("-20") + virgola + QStringLiteral("0"));
    EXPECT_TRUE(box("pendenza")->text().isEmpty());
}

TEST_F(Pendenze, CambiaScenarioConVerifica)
{
    apri_pendenze(1020);
    amb.stato.idtreno = 0;
    f().azione_menu(QStringLiteral("menu_cambia_scenario"))->trigger();
    EXPECT_EQ(amb.stato.cosa_apro, 120);
    EXPECT_NE(amb.navigazione.aperta(QStringLiteral("Form_scelta_treno")), nullptr);
}

namespace {

class Aderenza : public prova::FinestreLinea {
protected:
    Aderenza()
    {
        const auto linea = amb.aggiungi_linea(QStringLiteral("Roma"), QString(), 5000);
        idtreno = amb.aggiungi_treno(QStringLiteral("2301"), linea);
        amb.stato.idtreno = idtreno;
        amb.stato.treno = QStringLiteral("2301");
        linea_corrente(linea, QStringLiteral("Roma"), QString(), 5000);
    }
    std::int64_t idtreno = 0;
};

}  // namespace

TEST_F(Aderenza, ControlliEDisplay)
{
    for (int i = 0; i < 20; ++i) amb.percorso.celle[{base::ValoreCella::aderenza, i}] = 90 + i;
    apri("Form_aderenza", 30);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Aderenza"));
    EXPECT_EQ(box("aderenza")->text(), QStringLiteral("91")) << "cell 1 at 30";
    box("posizione")->setText(QStringLiteral("25"));
    EXPECT_EQ(box("aderenza")->text(), QStringLiteral("90"));
    box("posizione")->setText(QStringLiteral("125"));
    EXPECT_EQ(box("aderenza")->text(), QStringLiteral("92"));

    struct Caso { const char* valore; QString righe; };
    const Caso casi[] = {
        {"20", QString()}, {"120", QString()}, {"19", "- valore minimo ammesso 20\r\n"},
        {"121", "- valore massimo ammesso 120\r\n"}, {"", "- valore minimo ammesso 20\r\n"},
    };
    int posizione = 0;
    for (const auto& c : casi) {
        posizione += 500;
        box("posizione")->setText(QString::number(posizione + 10));
        messaggi();
        clic("Nuovo");
        scrivi("var_1", QString::fromLatin1(c.valore));
        clic("Salva");
        EXPECT_EQ(messaggi(), c.righe.isEmpty() ? QStringList{} : QStringList{intestazione_dati + c.righe}) << c.valore;
    }
    EXPECT_EQ(amb.righe(idtreno, 312), (QStringList{"500:20", "1000:120"}));
    EXPECT_EQ(amb.esportazione.treno, 2);
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 996);
}
