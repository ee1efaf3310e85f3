// The frame's commands with companion rows, the move add-on, the steps an editor overrides and the preview control.
#include "banco_frame.h"

#include "base/numeri.h"

#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

using namespace editors;

namespace {

class Comandi : public BancoFrame {
protected:
    Comandi() { amb.archivio.esegui(QStringLiteral("CREATE TABLE compagne (id_padre INTEGER, posizione INTEGER, evento TEXT)")); }
    QStringList oggetti() { return righe("SELECT id_oggetto, posizione_oggetto, var_1 FROM tabella_oggetti ORDER BY id_oggetto"); }
    QStringList compagne() { return righe("SELECT id_padre, posizione, evento FROM compagne ORDER BY id_padre, posizione"); }
};

const char* nome_operazione(OperazioneRiga o)
{
    constexpr const char* nomi[] = {"salva", "modifica", "copia", "elimina", "sposta"};
    return nomi[static_cast<int>(o)];
}

// Each row keeps one companion row at its position; `rifiuta` makes the companion write fail.
DescrittoreEditore descrittore_con_compagne(const bool& rifiuta)
{
    DescrittoreEditore d;
    d.codice = 115;
    d.scarto_vista = d.scarto_arrotondamento = -13;
    d.collocazione.al_metro = true;
    d.collocazione.spostamento = true;
    d.collocazione.istruzione_spostamento = QStringLiteral("Spostare l'oggetto di alcuni metri");
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("Larghezza"), {}, QStringLiteral("10")}};
    d.righe_compagne = [&rifiuta](FinestraEditore& f, const EventoRiga& e) -> base::Esito {
        if (rifiuta) return base::Esito::errore(QStringLiteral("compagna rifiutata"));
        auto& a = f.contesto().archivio;
        const QVariant id(static_cast<qint64>(e.id));
        const QString evento = QLatin1String(nome_operazione(e.operazione));
        switch (e.operazione) {
        case OperazioneRiga::salva:
        case OperazioneRiga::copia:
            return a.esegui(QStringLiteral("INSERT INTO compagne VALUES (?, ?, ?)"), {id, e.posizione, evento});
        case OperazioneRiga::modifica:
        case OperazioneRiga::sposta: {
            // A moved row has a new key: its companion follows it there.
            const QVariant padre(static_cast<qint64>(e.operazione == OperazioneRiga::sposta ? e.id_precedente : e.id));
            return a.esegui(QStringLiteral("UPDATE compagne SET id_padre = ?, posizione = ?, evento = ? WHERE id_padre = ? AND posizione = ?"),
                            {id, e.posizione, evento, padre, e.posizione_precedente});
        }
        case OperazioneRiga::elimina: return a.esegui(QStringLiteral("DELETE FROM compagne WHERE id_padre = ?"), {id});
        }
        return base::Esito::ok();
    };
    return d;
}

}  // namespace

TEST_F(Comandi, LeRigheCompagneSeguonoLaRigaNellaStessaTransazione)
{
    bool rifiuta = false;
    auto& f = apri(descrittore_con_compagne(rifiuta), 970);
    nuovo_e_salva(f, {});
    EXPECT_EQ(oggetti(), QStringList{QStringLiteral("1|1000|10")}) << "to the metre: view + 30";
    EXPECT_EQ(compagne(), QStringList{QStringLiteral("1|1000|salva")});
    amb.dialoghi.risposte_testo.push_back(QStringLiteral("1234"));
    QTest::mouseClick(f.Copia(), Qt::LeftButton);
    EXPECT_EQ(compagne(), (QStringList{QStringLiteral("1|1000|salva"), QStringLiteral("2|1234|copia")}));
    f.casella(QStringLiteral("var_1"))->setText(QStringLiteral("12"));
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    EXPECT_EQ(compagne().first(), QStringLiteral("1|1000|modifica"));

    // A companion that cannot be written takes the row's own change back with it.
    rifiuta = true;
    f.casella(QStringLiteral("var_1"))->setText(QStringLiteral("99"));
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    QTest::mouseClick(f.Elimina(), Qt::LeftButton);
    amb.dialoghi.risposte_testo.push_back(QStringLiteral("2000"));
    QTest::mouseClick(f.Copia(), Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.testi(), (QStringList(3, QStringLiteral("compagna rifiutata"))));
    EXPECT_EQ(oggetti(), (QStringList{QStringLiteral("1|1000|12"), QStringLiteral("2|1234|10")}));
    EXPECT_EQ(compagne(), (QStringList{QStringLiteral("1|1000|modifica"), QStringLiteral("2|1234|copia")}));

    rifiuta = false;
    QTest::mouseClick(f.Elimina(), Qt::LeftButton);
    EXPECT_EQ(oggetti(), QStringList{QStringLiteral("2|1234|10")});
    EXPECT_EQ(compagne(), QStringList{QStringLiteral("2|1234|copia")});
}

TEST_F(Comandi, SpostamentoDiUnaRigaInUnaRigaNuova)
{
    bool rifiuta = false;
    auto& f = apri(descrittore_con_compagne(rifiuta), 970);
    auto* frame1 = f.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    auto* updown1 = f.findChild<QSpinBox*>(QStringLiteral("UpDown1"));
    ASSERT_TRUE(frame1 && updown1);
    EXPECT_EQ(frame1->title(), QStringLiteral("Spostamento oggetto"));
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("Spostare l'oggetto di alcuni metri"));
    EXPECT_NE(updown1->findChild<QLineEdit*>(QStringLiteral("Text1")), nullptr);
    EXPECT_EQ(updown1->minimum(), -10);
    EXPECT_EQ(updown1->maximum(), 10);
    EXPECT_TRUE(frame1->isHidden()) << "hidden with the boxes";
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    EXPECT_FALSE(frame1->isEnabled()) << "nothing stored to move yet";
    QTest::mouseClick(f.Salva(), Qt::LeftButton);
    EXPECT_TRUE(frame1->isEnabled());
    nuovo_e_salva(apri(descrittore_con_compagne(rifiuta), 975), {});  // a second object at 1005
    ASSERT_EQ(oggetti().size(), 2);
    QLineEdit* posizione = f.casella(QStringLiteral("posizione_oggetto"));
    QLineEdit* id = f.casella(QStringLiteral("id_oggetto"));

    auto* conferma = f.findChild<QPushButton*>(QStringLiteral("Command3"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(updown1, Qt::Key_Up);
    QTest::mouseClick(conferma, Qt::LeftButton);
    EXPECT_EQ(oggetti(), (QStringList{QStringLiteral("2|1005|10"), QStringLiteral("3|1003|10")})) << "the row gone, the object stored anew";
    EXPECT_EQ(compagne(), (QStringList{QStringLiteral("2|1005|salva"), QStringLiteral("3|1003|sposta")})) << "its companion moved along";
    EXPECT_EQ(id->text(), QStringLiteral("3"));
    EXPECT_EQ(updown1->value(), 0);
    EXPECT_EQ(posizione->text(), QStringLiteral("1003"));

    // A move onto another object is refused and stores nothing; the box shows the position refused and the spinner
    // keeps its distance, so that a second press goes on from there. Back at the object's own place it is no refusal.
    const struct {
        int metri;
        QString posizione;     // the box after the press
        int distanza;          // the spinner after it
        QStringList oggetti;   // what is stored
    } pressioni[] = {
        {2, QStringLiteral("1005"), 2, {QStringLiteral("2|1005|10"), QStringLiteral("3|1003|10")}},
        {2, QStringLiteral("1007"), 0, {QStringLiteral("2|1005|10"), QStringLiteral("4|1007|10")}},
        {-2, QStringLiteral("1005"), -2, {QStringLiteral("2|1005|10"), QStringLiteral("4|1007|10")}},
        {2, QStringLiteral("1007"), 0, {QStringLiteral("2|1005|10"), QStringLiteral("5|1007|10")}},
    };
    for (const auto& p : pressioni) {
        SCOPED_TRACE(p.posizione.toStdString());
        amb.dialoghi.messaggi.clear();
        updown1->setValue(p.metri);
        QTest::mouseClick(conferma, Qt::LeftButton);
        EXPECT_EQ(amb.dialoghi.testi(), p.distanza ? QStringList{QStringLiteral("La posizione dell' oggetto non può essere accettata !")} : QStringList());
        EXPECT_EQ(posizione->text(), p.posizione);
        EXPECT_EQ(updown1->value(), p.distanza);
        EXPECT_EQ(oggetti(), p.oggetti);
        EXPECT_EQ(id->text(), p.oggetti.last().section(QLatin1Char('|'), 0, 0)) << "the key of the row stored";
        EXPECT_EQ(f.stato_maschera(), QStringLiteral("modifica"));
    }
    EXPECT_EQ(compagne(), (QStringList{QStringLiteral("2|1005|salva"), QStringLiteral("5|1007|sposta")}));
    // A move whose companion cannot follow is undone with it: the row keeps its place and its key.
    amb.dialoghi.messaggi.clear();
    rifiuta = true;
    updown1->setValue(-3);
    QTest::mouseClick(conferma, Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("compagna rifiutata")});
    EXPECT_EQ(oggetti(), (QStringList{QStringLiteral("2|1005|10"), QStringLiteral("5|1007|10")}));
    EXPECT_EQ(id->text(), QStringLiteral("5"));
    updown1->setValue(0);
    QTest::mouseClick(conferma, Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.messaggi.size(), 1u) << "a move of 0 does nothing";

    f.show();
    QImage immagine(f.size(), QImage::Format_RGB32);
    f.render(&immagine);
    immagine.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/frame_spostamento.png"));
}

TEST_F(Comandi, PassiPropriDellEditore)
{
    // An object found near the view (a stretch that covers it), a duplicate rule of its own and a default of its own.
    DescrittoreEditore d;
    d.codice = 113;
    d.scarto_vista = d.scarto_arrotondamento = 0;
    d.campi = {{.nome = QStringLiteral("var_1"), .etichetta = QStringLiteral("Lunghezza"), .predefinito = QStringLiteral("100"),
                .se_non_numero = QStringLiteral("80")}};
    d.righe_proprie.cerca = [](FinestraEditore& f) -> base::Risultato<std::optional<db::Riga>> {
        auto parametri = f.parametri_proprietario();
        parametri.push_back(base::val(f.posizione()->text()));
        auto righe = f.contesto().archivio.interroga(
            f.seleziona(QStringLiteral("*"), QStringLiteral(" AND posizione_oggetto <= ?3 AND posizione_oggetto + var_1 > ?3")), parametri);
        if (!righe) return base::Risultato<std::optional<db::Riga>>::errore(righe.messaggio());
        return righe->empty() ? std::optional<db::Riga>() : std::optional<db::Riga>(righe->front());
    };
    std::vector<double> chieste;
    d.posizione_occupata = [&chieste](FinestraEditore& f, double posizione, OperazioneRiga) {
        chieste.push_back(posizione);
        auto parametri = f.parametri_proprietario();
        parametri.push_back(posizione);
        parametri.push_back(base::val(f.casella(QStringLiteral("var_1"))->text()));
        return f.contesto().archivio.interroga(
            f.seleziona(QStringLiteral("id_oggetto"), QStringLiteral(" AND posizione_oggetto < ?3 + ?4 AND posizione_oggetto + var_1 > ?3")),
            parametri);
    };
    auto& f = apri(d, 1000);
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    f.casella(QStringLiteral("var_1"))->setText(QStringLiteral("x"));
    QTest::mouseClick(f.Salva(), Qt::LeftButton);
    EXPECT_EQ(oggetti(), QStringList{QStringLiteral("1|1000|80")}) << "the editor's default for a box that is no number";
    f.posizione()->setText(QStringLiteral("1030"));
    EXPECT_EQ(f.stato_maschera(), QStringLiteral("modifica")) << "found at 1030, inside its stretch";
    EXPECT_EQ(f.casella(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1000"));
    f.posizione()->setText(QStringLiteral("1090"));
    EXPECT_EQ(f.stato_maschera(), QStringLiteral("inizio"));
    // 1040 is free as a position but lies in the stored stretch: the editor's rule refuses it.
    amb.dialoghi.risposte_testo.push_back(QStringLiteral("1040"));
    f.posizione()->setText(QStringLiteral("1000"));
    QTest::mouseClick(f.Copia(), Qt::LeftButton);
    EXPECT_EQ(chieste.back(), 1050) << "the copy's rounded position";
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("La posizione dell' oggetto non può essere accettata !")});
}

TEST_F(Comandi, ControlloDellAnteprima)
{
    DescrittoreEditore d;
    d.codice = 910;
    d.anteprima.prepara_al_caricamento = false;
    d.anteprima.opzioni = 7;
    d.prepara_dopo_modifica = true;
    d.cammino = false;
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("Tipo"), {}, QStringLiteral("0")}};
    auto& f = apri(d, 1000);
    EXPECT_EQ(amb.anteprima.primi_disegni, std::vector<int>{0}) << "the load draws from what is prepared";
    EXPECT_EQ(amb.anteprima.ultime_opzioni, 7);
    nuovo_e_salva(f, {});
    f.Timer1_Timer();
    f.Timer1_Timer();
    EXPECT_EQ(amb.anteprima.primi_disegni, (std::vector<int>{0, 1, 0})) << "one tick prepares the scene after the save";
    EXPECT_EQ(f.posizione()->text(), QStringLiteral("1000"));
}

// A box kept across pulisci_campi starts a new object from what was last shown; the others take their defaults.
TEST_F(Comandi, UnaCasellaConservataResta)
{
    DescrittoreEditore d;
    d.codice = 105;
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("Tenuta"), {}, QStringLiteral("7")},
               {QStringLiteral("var_2"), QStringLiteral("Normale"), {}, QStringLiteral("8")}};
    d.campi[0].conserva = true;
    auto& f = apri(d, 990);
    nuovo_e_salva(f, {{"var_1", QStringLiteral("42")}, {"var_2", QStringLiteral("43")}});
    f.posizione()->setText(QStringLiteral("2990"));
    QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
    EXPECT_EQ(f.casella(QStringLiteral("var_1"))->text(), QStringLiteral("42"));
    EXPECT_EQ(f.casella(QStringLiteral("var_2"))->text(), QStringLiteral("8"));
}

// The kind's own condition on the position runs before the taken-position test, on every change; either refuses,
// and both tell the author.
TEST_F(Comandi, LaCondizioneDellaPosizioneRifiutaConIlDoppione)
{
    std::vector<double> chieste;
    const bool mai = false;
    auto d = descrittore_con_compagne(mai);
    d.righe_compagne = nullptr;
    d.posizione_consentita = [&chieste](FinestraEditore& f, double p) {
        chieste.push_back(p);
        if (p < 1100) return true;
        f.contesto().dialoghi.messaggio(QStringLiteral("nessun ponte"), QStringLiteral("Inserimento"), base::IconaMessaggio::critico);
        return false;
    };
    auto& f = apri(d, 970);
    nuovo_e_salva(f, {});
    EXPECT_EQ(oggetti(), QStringList{QStringLiteral("1|1000|10")});
    // Modify asks again at the same position; the taken test only after a move.
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    EXPECT_TRUE(amb.dialoghi.messaggi.empty());
    amb.dialoghi.risposte_testo.push_back(QStringLiteral("1000"));
    QTest::mouseClick(f.Copia(), Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("La posizione dell' oggetto non può essere accettata !")});
    amb.dialoghi.messaggi.clear();
    amb.dialoghi.risposte_testo.push_back(QStringLiteral("1200"));
    QTest::mouseClick(f.Copia(), Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("nessun ponte")});
    f.findChild<QSpinBox*>(QStringLiteral("UpDown1"))->setValue(10);
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    EXPECT_EQ(chieste, (std::vector<double>{1000, 1000, 1000, 1200, 1010}));
    EXPECT_EQ(oggetti(), QStringList{QStringLiteral("2|1010|10")}) << "moved as a new row";
}

// An editor's own refusal stands above the list of invalid fields: only its message, nothing written.
TEST_F(Comandi, IlRifiutoPropriodellEditoreTogliElElenco)
{
    bool rifiuta = false;
    DescrittoreEditore d = descrittore_con_compagne(rifiuta);
    d.controlli = {{[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) > 100; }, QStringLiteral("- larghezza")}};
    d.rifiuto_proprio = [](FinestraEditore& f, const ValoriCampi& v) {
        if (v.numero(QStringLiteral("posizione_oggetto")) >= 1000) return false;
        f.contesto().dialoghi.messaggio(QStringLiteral("Qui no"), QStringLiteral("Inserimento dati"), base::IconaMessaggio::critico);
        return true;
    };
    for (int vista : {950, 990}) {  // objects at 980 and 1020
        auto& f = apri(d, vista);
        QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
        f.casella(QStringLiteral("var_1"))->setText(QStringLiteral("500"));
        QTest::mouseClick(f.Salva(), Qt::LeftButton);
    }
    EXPECT_EQ(amb.dialoghi.testi(), (QStringList{QStringLiteral("Qui no"),
                                                 QStringLiteral("Inserire correttamente i seguenti dati:\r\n- larghezza\r\n")}));
    EXPECT_TRUE(oggetti().isEmpty());
}
