// The speed limit editor driven through its widgets: load, new, save, modify, delete, copy, stepping, the walk and the refresh.
#include "editors/frame/doppi.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/menu_principale.h"
#include "editors/line/registrazione.h"
#include "editors/line/scelta.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace editors;

namespace {

using doppi::intestazione_dati;
const QString posizione_rifiutata = QStringLiteral("La posizione dell' oggetto non può essere accettata !");

class VelocitaLimite : public ::testing::Test {
protected:
    VelocitaLimite()
    {
        registra_editori_linea();
        idlinea = amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 5000);
        idtreno = amb.aggiungi_treno(QStringLiteral("2301"), idlinea);
        amb.stato.idtreno = idtreno;
        amb.stato.treno = QStringLiteral("2301");
        amb.stato.da = QStringLiteral("Roma");
        amb.stato.a = QStringLiteral("Napoli");
        amb.stato.lunghezza = 5000;
    }

    FinestraEditore& apri(int posizione = 0)
    {
        if (QWidget* aperta = amb.navigazione.aperta(QStringLiteral("Form_velocita_limite"))) amb.navigazione.chiudi(*aperta);
        amb.stato.posizione_da_visualizzare = posizione;
        f = static_cast<FinestraEditore*>(amb.navigazione.mostra(QStringLiteral("Form_velocita_limite")));
        // Ticks are driven by hand.
        f->timer()->stop();
        return *f;
    }
    QLineEdit* box(const char* nome) { return f->findChild<QLineEdit*>(QLatin1String(nome)); }
    QPushButton* tasto(const char* nome) { return f->findChild<QPushButton*>(QLatin1String(nome)); }
    void clic(const char* nome) { QTest::mouseClick(tasto(nome), Qt::LeftButton); }
    void scrivi(const char* nome, const QString& testo)
    {
        box(nome)->clear();
        QTest::keyClicks(box(nome), testo);
    }
    void vai_a(int posizione) { box("posizione")->setText(QString::number(posizione)); }
    QStringList pulsanti_visibili()
    {
        QStringList v;
        for (const char* n : {"Nuovo", "Salva", "Modifica", "Elimina", "Copia"})
            if (!tasto(n)->isHidden()) v << QLatin1String(n);
        return v;
    }
    QStringList griglia()
    {
        QStringList righe;
        auto* m = static_cast<QStandardItemModel*>(f->griglia()->model());
        for (int r = 0; r < m->rowCount(); ++r) righe << m->item(r, 1)->text();
        return righe;
    }
    QStringList righe() { return amb.righe(idtreno, 317); }

    doppi::Ambiente amb;
    std::int64_t idlinea = 0;
    std::int64_t idtreno = 0;
    FinestraEditore* f = nullptr;
};

}  // namespace

TEST_F(VelocitaLimite, Apertura)
{
    amb.aggiungi_oggetto(idtreno, 317, 0, 30);
    amb.aggiungi_oggetto(idtreno, 105, 50, 1);  // another kind: not listed
    amb.stato.cosa_apro = 901;
    apri(0);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Velocità limite"));
    EXPECT_EQ(amb.stato.cosa_apro, 317);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("treno"))->text(), QStringLiteral("Scenario: Roma_Napoli_2301"));
    EXPECT_EQ(amb.stato.idlinea, idlinea) << "the current train's line";
    EXPECT_EQ(amb.esportazione.linea, 1);
    // A carried position of 0 shows 1 with the backward buttons off.
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("1"));
    EXPECT_FALSE(tasto("Indietro")->isEnabled());
    EXPECT_FALSE(tasto("Command1")->isEnabled());
    EXPECT_TRUE(tasto("Avanti")->isEnabled());
    EXPECT_EQ(tasto("Avanti")->text(), QStringLiteral("Avanti\n50 metri"));
    // The point at 0 is loaded: view 1 rounds to 0.
    EXPECT_EQ(box("var_1")->text(), QStringLiteral("30"));
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(pulsanti_visibili(), (QStringList{"Modifica", "Elimina", "Copia"}));
    EXPECT_EQ(griglia(), QStringList{"0"});
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Lab_var_1"))->text(), QStringLiteral("Velocità massima in Km/h (multipli di 5)"));
    EXPECT_TRUE(f->findChild<QLabel*>(QStringLiteral("Label5"))->text().startsWith(QStringLiteral("Consultare i regolamenti")));
    EXPECT_FALSE(amb.anteprima.anteprime.empty());
    EXPECT_TRUE(f->azione_menu(QStringLiteral("menu_oggetti"))->isEnabled());
}

TEST_F(VelocitaLimite, SoloLineaSenzaMenuDelTreno)
{
    // No train's id beside it: a train stored would be current whole, with its number.
    amb.stato.idtreno = 0;
    amb.stato.treno = QStringLiteral("xxxx");
    apri(100);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("treno"))->text(), QStringLiteral("Linea: Roma_Napoli"));
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_oggetti"))->isEnabled());
    EXPECT_FALSE(f->azione_menu(QStringLiteral("menu_treno"))->isEnabled());
    EXPECT_TRUE(f->azione_menu(QStringLiteral("menu_linea"))->isEnabled());
}

TEST_F(VelocitaLimite, NuovoProponeLaPosizioneArrotondata)
{
    struct Caso {
        int vista, oggetto;
    };
    for (Caso c : {Caso{1037, 1000}, Caso{1038, 1050}, Caso{987, 950}, Caso{988, 1000}}) {
        apri(c.vista);
        clic("Nuovo");
        EXPECT_EQ(box("posizione_oggetto")->text(), QString::number(c.oggetto)) << c.vista;
        EXPECT_EQ(box("var_1")->text(), QStringLiteral("0"));
        EXPECT_FALSE(box("var_1")->isHidden());
        EXPECT_EQ(f->stato_maschera(), QStringLiteral("salva"));
        EXPECT_EQ(pulsanti_visibili(), (QStringList{"Nuovo", "Salva"}));
    }
}

TEST_F(VelocitaLimite, SalvaUnPuntoValido)
{
    apri(1020);
    clic("Nuovo");
    scrivi("var_1", QStringLiteral("9a0"));  // the letter does not reach the box
    EXPECT_EQ(box("var_1")->text(), QStringLiteral("90"));
    clic("Salva");
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), QStringList{"1000:90"});
    auto id = amb.archivio.interroga(QStringLiteral("SELECT id_oggetto FROM tabella_oggetti WHERE numero_oggetto = 317"));
    EXPECT_EQ(box("id_oggetto")->text(), db::testo_valore((*id)[0][u"id_oggetto"]));
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(griglia(), QStringList{"1000"});
    EXPECT_EQ(amb.esportazione.treno, 1);
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 996);
}

TEST_F(VelocitaLimite, SalvaRifiutaICampiErrati)
{
    struct Caso {
        const char* velocita;
        const char* righe;  // the lines of the message, empty when the point is accepted
    };
    const Caso casi[] = {
        {"0", ""},
        {"5", ""},
        {"495", ""},
        {"500", ""},
        {"", ""},  // an empty box becomes "0"
        {"501", "- valore massimo ammesso 500\r\n- la velocià massima deve essere un multiplo di 5\r\n"},
        {"505", "- valore massimo ammesso 500\r\n"},
        {"12", "- la velocià massima deve essere un multiplo di 5\r\n"},
    };
    int posizione = 0;
    for (const auto& c : casi) {
        posizione += 100;
        apri(posizione);
        amb.dialoghi.messaggi.clear();
        clic("Nuovo");
        scrivi("var_1", QString::fromLatin1(c.velocita));
        clic("Salva");
        const QString attese = QString::fromUtf8(c.righe);
        if (attese.isEmpty()) {
            EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << c.velocita;
            EXPECT_TRUE(righe().contains(QString::number(posizione) + QStringLiteral(":") +
                                         (QString::fromLatin1(c.velocita).isEmpty() ? QStringLiteral("0") : QString::fromLatin1(c.velocita))));
        } else {
            ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u) << c.velocita;
            EXPECT_EQ(amb.dialoghi.messaggi[0].testo, intestazione_dati + attese);
            EXPECT_EQ(amb.dialoghi.messaggi[0].icona, base::IconaMessaggio::avviso);
            EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QStringLiteral("Editor"));
            EXPECT_EQ(f->stato_maschera(), QStringLiteral("salva")) << "unchanged";
        }
    }
    EXPECT_EQ(righe().size(), 5);

    // The object position emptied by hand: the frame's first line.
    apri(4000);
    amb.dialoghi.messaggi.clear();
    clic("Nuovo");
    box("posizione_oggetto")->clear();
    scrivi("var_1", QStringLiteral("600"));
    clic("Salva");
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, intestazione_dati + QStringLiteral("- posizione oggetto\r\n- valore massimo ammesso 500\r\n"));
    EXPECT_EQ(righe().size(), 5);
}

TEST_F(VelocitaLimite, UnSecondoPuntoAllaStessaPosizioneERifiutato)
{
    apri(1020);
    clic("Nuovo");
    scrivi("var_1", QStringLiteral("90"));
    clic("Salva");
    clic("Salva");  // the button is hidden in "modifica"; the command itself still refuses
    f->menu_salva();
    ASSERT_FALSE(amb.dialoghi.messaggi.empty());
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo, posizione_rifiutata);
    EXPECT_EQ(amb.dialoghi.messaggi.back().titolo, QStringLiteral("Inserimento dati"));
    EXPECT_EQ(amb.dialoghi.messaggi.back().icona, base::IconaMessaggio::critico);
    EXPECT_EQ(righe(), QStringList{"1000:90"});
}

TEST_F(VelocitaLimite, ModificaSenzaEConCambioDiPosizione)
{
    amb.aggiungi_oggetto(idtreno, 317, 1000, 90);
    amb.aggiungi_oggetto(idtreno, 317, 2000, 60);
    apri(996);
    EXPECT_EQ(box("var_1")->text(), QStringLiteral("90"));
    scrivi("var_1", QStringLiteral("100"));
    clic("Modifica");
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << "an unchanged position is not checked";
    EXPECT_EQ(righe(), (QStringList{"1000:100", "2000:60"}));
    EXPECT_EQ(amb.esportazione.treno, 1);
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 996);

    scrivi("posizione_oggetto", QStringLiteral("2000"));
    clic("Modifica");
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, posizione_rifiutata);
    EXPECT_EQ(righe(), (QStringList{"1000:100", "2000:60"}));

    scrivi("posizione_oggetto", QStringLiteral("1500"));
    clic("Modifica");
    EXPECT_EQ(righe(), (QStringList{"1500:100", "2000:60"}));
}

TEST_F(VelocitaLimite, ModificaEEliminaSenzaOggettoNonFannoNulla)
{
    amb.aggiungi_oggetto(idtreno, 317, 1000, 90);
    apri(500);
    f->menu_modifica();
    f->menu_elimina();
    EXPECT_TRUE(amb.dialoghi.domande.empty());
    EXPECT_EQ(righe(), QStringList{"1000:90"});
    EXPECT_EQ(amb.esportazione.treno, 0);
}

TEST_F(VelocitaLimite, EliminaChiedePrima)
{
    amb.aggiungi_oggetto(idtreno, 317, 1000, 90);
    apri(996);
    amb.dialoghi.risposte_si_no = {false, true};
    clic("Elimina");
    ASSERT_EQ(amb.dialoghi.domande.size(), 1u);
    EXPECT_EQ(amb.dialoghi.domande[0].testo,
              QStringLiteral("Sei sicuro di voler eliminare questo oggetto?\r\nPosizione dell'oggetto: 1000"));
    EXPECT_EQ(amb.dialoghi.domande[0].titolo, QStringLiteral("Elimina record"));
    EXPECT_EQ(righe(), QStringList{"1000:90"});
    EXPECT_EQ(amb.esportazione.treno, 0);

    clic("Elimina");
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_TRUE(box("var_1")->isHidden());
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    EXPECT_EQ(pulsanti_visibili(), QStringList{"Nuovo"});
    EXPECT_TRUE(griglia().isEmpty());
    EXPECT_EQ(amb.esportazione.treno, 1);
}

TEST_F(VelocitaLimite, CopiaArrotondaAlMultiploDi50)
{
    amb.aggiungi_oggetto(idtreno, 317, 1000, 90);
    amb.aggiungi_oggetto(idtreno, 317, 1300, 70);
    apri(996);
    struct Caso {
        std::optional<QString> risposta;
        const char* messaggio;  // nullptr: no message
        int esportazioni;       // after this answer
    };
    const Caso casi[] = {
        {QStringLiteral("1225"), nullptr, 1},  // 1200
        {QStringLiteral("1234"), nullptr, 2},  // 1250
        {QStringLiteral("1275"), "La posizione dell' oggetto non può essere accettata !", 3},  // 1300 is taken; export all the same
        {QStringLiteral("abc"), "Inserire un valore numerico", 3},
        {std::nullopt, "Inserire un valore numerico", 3},  // Cancel
        {QString(), "Inserire un valore numerico", 3},
    };
    for (const auto& c : casi) {
        amb.dialoghi.messaggi.clear();
        amb.dialoghi.risposte_testo = {c.risposta};
        clic("Copia");
        if (c.messaggio) {
            ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
            EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QString::fromUtf8(c.messaggio));
        } else {
            EXPECT_TRUE(amb.dialoghi.messaggi.empty());
        }
        EXPECT_EQ(amb.esportazione.treno, c.esportazioni) << c.risposta.value_or("Annulla").toStdString();
    }
    EXPECT_EQ(amb.dialoghi.richieste[0].titolo, QStringLiteral("Copia oggetto"));
    EXPECT_EQ(righe(), (QStringList{"1000:90", "1200:90", "1250:90", "1300:70"}));
    EXPECT_EQ(box("posizione_oggetto")->text(), QStringLiteral("1000")) << "the window keeps the source";
}

TEST_F(VelocitaLimite, PassiELimitiDellaPosizione)
{
    apri(20);
    clic("Indietro");  // 20 - 50 = -30 becomes 0
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("0"));
    EXPECT_FALSE(tasto("Indietro")->isEnabled());
    EXPECT_FALSE(tasto("Command1")->isEnabled());
    clic("Avanti");
    clic("Command2");
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("51"));
    clic("Command1");
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("50"));
    EXPECT_TRUE(tasto("Indietro")->isEnabled());

    box("posizione")->clear();
    QTest::keyClicks(box("posizione"), QStringLiteral("6000"));
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("5000"));
    EXPECT_FALSE(tasto("Avanti")->isEnabled());
    EXPECT_FALSE(tasto("Command2")->isEnabled());
    EXPECT_TRUE(tasto("Indietro")->isEnabled());

    box("posizione")->setText(QStringLiteral("12x"));  // handled as 12, not drawn
    const auto disegni = amb.anteprima.anteprime.size();
    f->Timer1_Timer();
    EXPECT_EQ(amb.anteprima.anteprime.size(), disegni);
    clic("Avanti");
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("0"));
}

TEST_F(VelocitaLimite, CamminoDellaVistaDopoUnSalvataggio)
{
    apri(1020);
    clic("Nuovo");
    scrivi("var_1", QStringLiteral("90"));
    clic("Salva");
    ASSERT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 996);
    for (int i = 0; i < 24; ++i) f->Timer1_Timer();
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("996"));
    EXPECT_EQ(box("var_1")->text(), QStringLiteral("90")) << "the point is loaded at the end of the walk";
    f->Timer1_Timer();
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("996"));
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 0);

    // Outside the walking range the view stays and the target is cleared.
    for (int vista : {1100, 900}) {
        amb.navigazione.posizione_obiettivo_anteprima = 996;
        vai_a(vista);
        f->Timer1_Timer();
        EXPECT_EQ(box("posizione")->text(), QString::number(vista));
        EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 0);
    }
    // So after a save at 1000 typed from such a view: the save does not move it, nor does the next tick.
    for (int vista : {1100, 900}) {
        ASSERT_TRUE(amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti")));
        vai_a(vista);
        clic("Nuovo");
        scrivi("posizione_oggetto", QStringLiteral("1000"));
        scrivi("var_1", QStringLiteral("80"));
        clic("Salva");
        ASSERT_EQ(righe(), QStringList{"1000:80"}) << vista;
        EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 996) << vista;
        EXPECT_EQ(box("posizione")->text(), QString::number(vista));
        f->Timer1_Timer();
        EXPECT_EQ(box("posizione")->text(), QString::number(vista));
        EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 0) << vista;
    }
}

TEST_F(VelocitaLimite, SceltaDiUnaRigaDellaGriglia)
{
    amb.aggiungi_oggetto(idtreno, 317, 2500, 80);
    amb.aggiungi_oggetto(idtreno, 317, 2520, 40);  // not on the 50 m grid: listed, never loaded
    apri(0);
    EXPECT_EQ(griglia(), (QStringList{"2500", "2520"}));
    const QRect cella = f->griglia()->visualRect(f->griglia()->model()->index(0, 1));
    QTest::mouseClick(f->griglia()->viewport(), Qt::LeftButton, {}, cella.center());
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("2496"));
    EXPECT_EQ(box("var_1")->text(), QStringLiteral("80"));
    vai_a(2516);
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica")) << "2516 rounds to 2500";
    vai_a(2538);
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
}

// The checkpoint undoes a rejected change and refreshes every open window by name.
TEST_F(VelocitaLimite, AggiornamentoPerNomeDopoUnAnnullamento)
{
    apri(1020);
    amb.esportazione.dopo = [this] {
        amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti"));
        amb.contesto.finestre_aperte->aggiorna_finestre_aperte();
    };
    clic("Nuovo");
    scrivi("var_1", QStringLiteral("90"));
    clic("Salva");
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_TRUE(griglia().isEmpty());
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    EXPECT_TRUE(box("var_1")->isHidden());
    EXPECT_EQ(pulsanti_visibili(), QStringList{"Nuovo"});
}

TEST_F(VelocitaLimite, VelocitaInVigoreDalModello)
{
    amb.percorso.celle[{base::ValoreCella::velocita, 20}] = 18;  // the cell from 1000 m: 90 km/h
    amb.percorso.celle[{base::ValoreCella::velocita, 19}] = 12;
    apri(996);
    auto* vel_max = box("vel_max");
    EXPECT_EQ(vel_max->text(), QStringLiteral("90")) << "996 / 50 rounds to the cell from 1000";
    vai_a(960);
    EXPECT_EQ(vel_max->text(), QStringLiteral("60"));
}

TEST_F(VelocitaLimite, MenuTrenoEUscita)
{
    apri(1234);
    f->azione_menu(QStringLiteral("menu_treno"))->trigger();
    EXPECT_EQ(amb.stato.cosa_apro, 317);
    EXPECT_EQ(amb.stato.posizione_da_visualizzare, 1234);
    EXPECT_NE(amb.navigazione.aperta(QStringLiteral("Form_scelta_treno")), nullptr);
    EXPECT_EQ(amb.navigazione.aperta(QStringLiteral("Form_velocita_limite")), nullptr);

    apri(1234);
    f->azione_menu(QStringLiteral("menu_uscita"))->trigger();
    EXPECT_EQ(amb.stato.posizione_da_visualizzare, 0);
    EXPECT_EQ(amb.navigazione.aperta(QStringLiteral("Form_velocita_limite")), nullptr);
}

// From the main window's "Velocità" with no train chosen: the chooser first, then the editor for the chosen train.
TEST(VelocitaLimiteDalMenu, SceltaDelTrenoPoiLEditore)
{
    doppi::Ambiente amb;
    registra_editori_linea();
    const auto linea = amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 5000);
    const auto treno = amb.aggiungi_treno(QStringLiteral("2301"), linea);
    amb.aggiungi_oggetto(treno, 317, 0, 30);
    QMainWindow finestra;
    auto* area = new QMdiArea;
    finestra.setCentralWidget(area);
    amb.contesto.area = area;
    installa_menu_principale(finestra, amb.contesto);
    Navigazione& nav = *amb.contesto.navigazione;

    for (QAction* a : finestra.menuBar()->findChildren<QAction*>(QStringLiteral("menu_velocita"))) a->trigger();
    EXPECT_EQ(amb.stato.cosa_apro, 317);
    auto* scelta = static_cast<FinestraScelta*>(nav.aperta(QStringLiteral("Form_scelta_treno")));
    ASSERT_NE(scelta, nullptr);
    scelta->elenco()->setCurrentIndex(0);
    QTest::mouseClick(scelta->findChild<QPushButton*>(QStringLiteral("Cmd_ok")), Qt::LeftButton);
    auto* editore = static_cast<FinestraEditore*>(nav.aperta(QStringLiteral("Form_velocita_limite")));
    ASSERT_NE(editore, nullptr);
    EXPECT_EQ(nav.finestre_aperte().size(), 1u) << "the chooser has closed";
    EXPECT_EQ(editore->findChild<QLabel*>(QStringLiteral("treno"))->text(), QStringLiteral("Scenario: Roma_Napoli_2301"));
    EXPECT_EQ(editore->casella(QStringLiteral("var_1"))->text(), QStringLiteral("30"));
    EXPECT_TRUE(finestra.menuBar()->isHidden());
    nav.chiudi(*editore);
    EXPECT_FALSE(finestra.menuBar()->isHidden());
}
