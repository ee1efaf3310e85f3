// The neutral section, difficult current collection and voltage loss editors driven through their widgets, and their menu bar.
#include "editors/driver_events/banco_finestra.h"

#include "editors/electrification/descrittori.h"

#include <QAction>
#include <QSpinBox>

using namespace editors;

namespace {

class Eventi : public doppi::BancoFinestra {
protected:
    explicit Eventi(const char* finestra, int codice) : BancoFinestra(finestra), codice_(codice)
    {
        doppi::crea_tabella_schema(amb.archivio, "tensione_linea");
        registra_editori_elettrificazione();
    }
    QStringList righe(const char* colonne) { return BancoFinestra::righe(codice_, QLatin1String(colonne)); }
    std::string esportate(const char* parola)
    {
        return doppi::righe_esportate(amb.archivio, amb.stato, QString::fromUtf8(parola)).join(u'/').toStdString();
    }
    QLineEdit* box(const char* nome) { return BancoFinestra::box(QLatin1String(nome)); }
    void vai_a(int posizione) { box("posizione")->setText(QString::number(posizione)); }
    // Saves a new object with these box texts and returns the message lines it caused.
    QString salva_nuovo(std::initializer_list<std::pair<const char*, const char*>> testi)
    {
        amb.dialoghi.messaggi.clear();
        clic("Nuovo");
        for (const auto& [nome, testo] : testi) box(nome)->setText(QLatin1String(testo));
        clic("Salva");
        const QString& testa = doppi::intestazione_dati;
        if (amb.dialoghi.messaggi.empty()) return {};
        const QString t = amb.dialoghi.messaggi.back().testo;
        return t.startsWith(testa) ? t.mid(testa.size()) : t;
    }
    int codice_;
};

class MancanzaTensione : public Eventi {
protected:
    MancanzaTensione() : Eventi("Form_tensione_linea_azzeramento", 309) {}
};
class DerivazioneCorrente : public Eventi {
protected:
    DerivazioneCorrente() : Eventi("Form_tensione_derivazione_corrente", 303) {}
};
class AbbassamentoArchetti : public Eventi {
protected:
    AbbassamentoArchetti() : Eventi("Form_abbassamento_archetti_tn", 119) {}
};

}  // namespace

TEST_F(MancanzaTensione, DurateControllateEdEsportate)
{
    struct Caso {
        const char* minimo;
        const char* massimo;
        const char* righe;
    } casi[] = {
        {"1", "32000", ""},
        {"30", "30", ""},
        {"", "", "- durata minima in secondi (valori ammessi da 1 a 32000)\r\n"
                 "- durata massima in secondi (valori ammessi da 1 a 32000)\r\n"},
        {"40", "30", "- durata minima/massima (il valore minimo non deve essere maggiore di quello massimo)\r\n"},
        {"40000", "30", "- durata minima in secondi (valori ammessi da 1 a 32000)\r\n"
                        "- durata minima/massima (il valore minimo non deve essere maggiore di quello massimo)\r\n"},
        {"0", "32001", "- durata minima in secondi (valori ammessi da 1 a 32000)\r\n"
                       "- durata massima in secondi (valori ammessi da 1 a 32000)\r\n"},
    };
    int vista = 1000;
    apri(vista);
    for (const auto& c : casi) {
        vai_a(vista += 100);
        EXPECT_EQ(salva_nuovo({{"var_1", c.minimo}, {"var_2", c.massimo}}), QString::fromUtf8(c.righe)) << c.minimo << " " << c.massimo;
    }
    EXPECT_EQ(righe("posizione_oggetto, var_1, var_2"), QStringList({"1100|1|32000", "1200|30|30"}));

    // New without typing: a fixed loss of 20 s at the slot of the view; the help shows with the boxes only.
    vai_a(1076);
    EXPECT_TRUE(etichetta("Label5")->isHidden());
    EXPECT_EQ(salva_nuovo({}), QString());
    EXPECT_FALSE(etichetta("Label5")->isHidden());
    EXPECT_TRUE(etichetta("Label5")->text().startsWith(QStringLiteral("Simula la mancanza tensione di linea")));
    EXPECT_EQ(righe("posizione_oggetto, var_1, var_2").first(), QStringLiteral("1050|20|20"));
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 1035);
    EXPECT_EQ(etichetta("Label4")->text(), QStringLiteral("Azzeramento tensione linea"));
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/mancanza_tensione.png"));
    EXPECT_EQ(esportate("mancanza tensione"), "mancanza tensione,     1050,20,20/mancanza tensione,     1100,1,32000/mancanza tensione,     1200,30,30");

    // The slot of the view: it changes 23 m before each multiple of 50.
    for (auto [v, slot] : {std::pair{26, 0}, {27, 50}, {1076, 1050}, {1077, 1100}}) {
        vai_a(v);
        clic("Nuovo");
        EXPECT_EQ(box("posizione_oggetto")->text().toInt(), slot) << v;
    }
}

TEST_F(DerivazioneCorrente, ModalitaPosizioniECopie)
{
    apri(1000);
    EXPECT_EQ(salva_nuovo({{"var_1", "6"}}), QStringLiteral("(valori ammessi da 0 a 5)\r\n"));
    EXPECT_EQ(salva_nuovo({{"var_1", "5"}}), QString());
    vai_a(1496);
    EXPECT_TRUE(etichetta("Lab_var_2")->isHidden()) << "the help hides with the boxes";
    EXPECT_EQ(salva_nuovo({{"var_1", ""}}), QString());
    EXPECT_FALSE(etichetta("Lab_var_2")->isHidden());
    EXPECT_TRUE(etichetta("Lab_var_2")->text().endsWith(QStringLiteral("avrebbe solo un arco al primo oggetto.")));
    EXPECT_EQ(etichetta("Lab_var_1")->text(), QStringLiteral("Modalità"));
    EXPECT_EQ(righe("posizione_oggetto, var_1"), QStringList({"1000|5", "1500|0"}));
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 1496);
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/derivazione_corrente.png"));

    for (const char* risposta : {"1025", "1075", "1500"}) {
        amb.dialoghi.risposte_testo.push_back(QString::fromLatin1(risposta));
        clic("Copia");
    }
    EXPECT_EQ(righe("posizione_oggetto, var_1"), QStringList({"1000|5", "1100|0", "1500|0"})) << "1025 and 1500 fall on taken slots";
    EXPECT_EQ(amb.dialoghi.testi().last(), QStringLiteral("La posizione dell' oggetto non può essere accettata !"));
    EXPECT_EQ(esportate("difficoltà derivazione corrente"), "difficoltà derivazione corrente,1000,     5/difficoltà derivazione corrente,1100,     0/"
                                                        "difficoltà derivazione corrente,1500,     0");

    for (auto [v, slot] : {std::pair{987, 950}, {988, 1000}, {1037, 1000}}) {
        vai_a(v);
        clic("Nuovo");
        EXPECT_EQ(box("posizione_oggetto")->text().toInt(), slot) << v;
    }
}

TEST_F(AbbassamentoArchetti, ControlliRicercaVicinaESpostamento)
{
    apri(1000);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Abbassamenti archetti e tratti neutri"));
    EXPECT_EQ(etichetta("Label1")->text(), QStringLiteral("Abbassamenti archetti e tratti neutri"));
    EXPECT_EQ(etichetta("Label3")->text(), QStringLiteral("Zoom"));
    EXPECT_EQ(etichetta("Label5")->text(), QStringLiteral("Posizione"));
    EXPECT_TRUE(etichetta("Label4")->text().endsWith(QStringLiteral("lo spostamento. \r\nQuesta possibilità non è consentita se si "
                                                                   "imposta la mancanza della linea aerea.")));
    EXPECT_EQ(salva_nuovo({}), QStringLiteral("- inserire un valore di lunghezza maggiore di 0\r\n")) << "New leaves the length at 0";
    EXPECT_EQ(salva_nuovo({{"posizione_oggetto", ""}, {"var_1", "0"}, {"var_2", "3"}, {"var_3", "2"}, {"var_4", "2"}, {"var_5", "2"},
                           {"var_6", "2"}, {"var_7", "2"}, {"var_8", "2"}}),
              QStringLiteral("- posizione abbassamento archetti\r\n- inserire un valore di lunghezza maggiore di 0\r\n"
                             "- tipo di interruzione (valori 0,1,2)\r\n- Binario a sinistra (valori ammessi 0,1)\r\n"
                             "- Binario a destra (valori ammessi 0,1)\r\n- Binario 1 (valori ammessi 0,1)\r\n"
                             "- Binario 4 (valori ammessi 0,1)\r\n- Cartello tratto neutro (valori ammessi 0,1)\r\n"
                             "- Cartello abbassamento archetti (valori ammessi 0,1)\r\n"));
    vai_a(1217 - 17);
    EXPECT_EQ(salva_nuovo({{"var_1", ""}}), QString()) << "an empty length is stored as 1";
    EXPECT_EQ(righe("posizione_oggetto, var_1, var_2, var_3, var_7"), QStringList{QStringLiteral("1217|1|0|1|1")});
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 1200);

    // The stretch is shown from views whose box lies within 25 m of it.
    for (auto [v, trovato] : {std::pair{1175, false}, {1176, true}, {1224, true}, {1225, false}}) {
        vai_a(v);
        EXPECT_EQ(f->stato_maschera() == QLatin1String("modifica"), trovato) << v;
        if (trovato) { EXPECT_EQ(box("posizione_oggetto")->text(), QStringLiteral("1217")); }
    }

    // Kind 2 cannot be moved; the others move to the metre.
    vai_a(1200);
    auto* command3 = f->findChild<QPushButton*>(QStringLiteral("Command3"));
    auto* updown = f->findChild<QSpinBox*>(QStringLiteral("UpDown1"));
    ASSERT_TRUE(command3 && updown);
    EXPECT_TRUE(command3->isEnabled());
    scrivi(QStringLiteral("var_2"), QStringLiteral("2"));
    EXPECT_FALSE(command3->isEnabled() || updown->isEnabled());
    scrivi(QStringLiteral("var_2"), QStringLiteral("1"));
    EXPECT_TRUE(command3->isEnabled() && updown->isEnabled());
    updown->setValue(3);
    clic("Command3");
    EXPECT_EQ(righe("posizione_oggetto, var_2"), QStringList{QStringLiteral("1220|1")});
    QCoreApplication::processEvents();
    EXPECT_GE(f->height(), f->sizeHint().height()) << "the shown boxes are not squeezed";
    f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/abbassamento_archetti.png"));

    amb.dialoghi.risposte_testo.push_back(QStringLiteral("1234"));
    clic("Copia");
    EXPECT_EQ(righe("posizione_oggetto"), QStringList({"1220", "1234"})) << "a copy keeps the metre typed";
    EXPECT_EQ(esportate("abbassamento archetti tratto neutro"),
              "abbassamento archetti tratto neutro,1220,     1,1,1, 0,0,0, 1,0/abbassamento archetti tratto neutro,1234,     1,1,1, 0,0,0, 1,0");
}

// The bar of every electrification window switches to any editor at the position shown, its own entry included.
TEST_F(MancanzaTensione, LaBarraPassaAdUnAltroEditore)
{
    apri(1076);
    for (const char* voce : {"menu_tensione_linea", "menu_abbassamento_archetti_tn", "menu_corrente_difficoltosa",
                             "menu_azzeramento_tensione", "menu_scmt_boe", "menu_linea_dati_generali"})
        EXPECT_TRUE(f->azione_menu(QLatin1String(voce))) << voce;
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_salva"))->isEnabled());
    f->azione_menu(QStringLiteral("menu_tensione_linea"))->trigger();
    auto* tensione = static_cast<FinestraEditore*>(amb.navigazione.aperta(QStringLiteral("Form_tensione_linea")));
    ASSERT_TRUE(tensione);
    EXPECT_FALSE(amb.navigazione.aperta(QStringLiteral("Form_tensione_linea_azzeramento")));
    EXPECT_EQ(tensione->posizione()->text(), QStringLiteral("1076"));
    EXPECT_EQ(amb.stato.cosa_apro, 0);
    tensione->posizione()->setText(QStringLiteral("2000"));
    tensione->azione_menu(QStringLiteral("menu_tensione_linea"))->trigger();
    auto* di_nuovo = static_cast<FinestraEditore*>(amb.navigazione.aperta(QStringLiteral("Form_tensione_linea")));
    ASSERT_TRUE(di_nuovo);
    EXPECT_EQ(di_nuovo->posizione()->text(), QStringLiteral("2000")) << "reloaded at the position it showed";
}
