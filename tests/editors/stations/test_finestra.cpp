// The station window driven through its widgets: new, save, modify, copy and delete with the track rows, the signal panel, an undone change, and the train file lines the rows make.
#include "editors/frame/doppi.h"

#include "db/schema.h"
#include "db/seme.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/riga_letta.h"
#include "editors/frame/schermo_di_prova.h"
#include "editors/stations/registrazione.h"
#include "scenario/sezioni/contesto_sezioni.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

inline void PrintTo(const QString& testo, std::ostream* os) { *os << '"' << testo.toStdString() << '"'; }

namespace {

// The smallest screen the editor is used on: the windows take their size from it.
const bool schermo_impostato = prova::schermo_offscreen(1024, 768);

class FinestraStazioni : public ::testing::Test {
protected:
    FinestraStazioni()
    {
        for (const char* t : {"tabella_stazioni", "stazioni", "colore_disco", "permissivo", "tabella_descrittiva", "mezzo_trazione",
                              "fiume_strada_ferrovia"})
            doppi::crea_tabella_schema(amb.archivio, t);
        EXPECT_TRUE(db::inserisci_seme(amb.archivio));
        idtreno = amb.aggiungi_treno(QStringLiteral("2301"), amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 8000));
        amb.stato.idtreno = idtreno;
        amb.stato.treno = QStringLiteral("2301");
        amb.stato.da = QStringLiteral("Roma");
        amb.stato.a = QStringLiteral("Napoli");
        amb.stato.lunghezza = 8000;
        editors::registra_editori_stazioni();
    }
    editors::FinestraEditore& apri(int posizione)
    {
        if (QWidget* aperta = amb.navigazione.aperta(QStringLiteral("Form_stazioni"))) amb.navigazione.chiudi(*aperta);
        amb.stato.posizione_da_visualizzare = posizione;
        f = static_cast<editors::FinestraEditore*>(amb.navigazione.mostra(QStringLiteral("Form_stazioni")));
        EXPECT_TRUE(f);
        f->timer()->stop();
        f->show();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return *f;
    }
    template <typename T = QWidget>
    T* w(const QString& nome)
    {
        T* trovato = f->findChild<T*>(nome);
        EXPECT_TRUE(trovato) << nome.toStdString();
        return trovato;
    }
    QLineEdit* box(const QString& nome) { return w<QLineEdit>(nome); }
    void clic(const QString& nome)
    {
        auto* b = w<QAbstractButton>(nome);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void scrivi(const QString& nome, const QString& testo)
    {
        box(nome)->clear();
        QTest::keyClicks(box(nome), testo);
    }
    // The author picks a list entry by its text.
    void scegli(const QString& nome, const QString& testo)
    {
        auto* c = w<QComboBox>(nome);
        const int i = c->findText(testo);
        ASSERT_GE(i, 0) << testo.toStdString();
        c->setFocus();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    QStringList griglia()
    {
        QStringList righe;
        auto* m = static_cast<QStandardItemModel*>(f->griglia()->model());
        for (int r = 0; r < m->rowCount(); ++r) righe << m->item(r, 1)->text();
        return righe;
    }
    QStringList visibili()
    {
        QStringList v;
        for (const char* n : {"Nuovo", "Salva", "Modifica", "Elimina", "Copia"})
            if (!w<QPushButton>(QLatin1String(n))->isHidden()) v << QLatin1String(n);
        return v;
    }
    QStringList binari(std::int64_t stazione, const char* colonne = "var_2")
    {
        return doppi::righe_unite(amb.archivio,
                                  QStringLiteral("SELECT ") + QLatin1String(colonne) +
                                      QStringLiteral(" FROM tabella_oggetti WHERE numero_oggetto = 201 AND var_1 = ? ORDER BY var_2"),
                                  {QVariant(qint64(stazione))});
    }
    QStringList righe_esportate(const char* parola_chiave)
    {
        QStringList testo;
        scenario::ContestoSezioni c(amb.archivio, amb.stato, testo);
        for (const auto& s : scenario::sezioni_treno())
            if (QByteArrayView(s.parole_chiave) == QByteArrayView(parola_chiave) && s.scrivi) s.scrivi(c);
        testo.removeAll(QString());
        return testo;
    }
    QStringList messaggi() { return amb.dialoghi.testi(); }
    // A new five-track station being entered, its signal panel shown.
    void pannello_di_una_nuova_stazione()
    {
        apri(2000);
        clic(QStringLiteral("Nuovo"));
        scegli(QStringLiteral("Combostazione"), QStringLiteral("Stazione di transito 5 binari con scalo merci"));
        scrivi(QStringLiteral("var_1"), QStringLiteral("400"));
        clic(QStringLiteral("Command3"));
    }
    // `impostate`: texts set into boxes before the save, as a drop or an assistive tool sets them.
    void salva_nuova(int vista, const char* nome = "ALFA", std::initializer_list<std::pair<const char*, const char*>> impostate = {})
    {
        box(QStringLiteral("posizione"))->setText(QString::number(vista));
        clic(QStringLiteral("Nuovo"));
        scegli(QStringLiteral("Combostazione"), QStringLiteral("Stazione di transito 5 binari con scalo merci"));
        scrivi(QStringLiteral("var_1"), QStringLiteral("400"));
        scrivi(QStringLiteral("testo_1"), QLatin1String(nome));
        clic(QStringLiteral("Option13"));
        scrivi(QStringLiteral("var_6"), QStringLiteral("45"));
        clic(QStringLiteral("Option16"));
        for (auto [casella, testo] : impostate) box(QLatin1String(casella))->setText(QString::fromUtf8(testo));
        clic(QStringLiteral("Salva"));
    }
    void cattura(const char* nome)
    {
        f->grab().save(QStringLiteral(CARTELLA_CATTURE "/") + QLatin1String(nome));
    }

    doppi::Ambiente amb;
    std::int64_t idtreno = 0;
    editors::FinestraEditore* f = nullptr;
};

TEST_F(FinestraStazioni, NuovaSalvaModificaCopiaEliminaConIBinari)
{
    apri(0);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Stazioni"));
    EXPECT_EQ(w<QLabel>(QStringLiteral("treno"))->text(), QStringLiteral("Scenario: Roma_Napoli_2301"));
    EXPECT_EQ(visibili(), QStringList{"Nuovo"});
    EXPECT_TRUE(w<QPushButton>(QStringLiteral("Command3"))->isHidden()) << "no station: the switch to its panel goes with its view";
    EXPECT_TRUE(w<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    EXPECT_TRUE(w<QRadioButton>(QStringLiteral("Option4"))->isChecked());
    EXPECT_TRUE(w<QRadioButton>(QStringLiteral("Option6"))->isChecked());
    EXPECT_GT(w<QComboBox>(QStringLiteral("Combostazione"))->count(), 0);
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join('|').toStdString();

    // New at 1234: the station starts at the view's 50-m cell, with the defaults of a new station.
    box(QStringLiteral("posizione"))->setText(QStringLiteral("1234"));
    clic(QStringLiteral("Nuovo"));
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1200"));
    EXPECT_EQ(visibili(), (QStringList{"Nuovo", "Salva"}));
    EXPECT_FALSE(w<QPushButton>(QStringLiteral("Command3"))->isHidden());
    EXPECT_EQ(w<QComboBox>(QStringLiteral("Combo_1(3)"))->currentText(), QStringLiteral("Rosso"));
    EXPECT_EQ(w<QComboBox>(QStringLiteral("Combo_permissivo(3)"))->currentText(), QStringLiteral("No Permissivo"));

    // Without a type the save is refused with the field's line.
    scrivi(QStringLiteral("var_1"), QStringLiteral("400"));
    clic(QStringLiteral("Salva"));
    ASSERT_FALSE(messaggi().isEmpty());
    EXPECT_EQ(messaggi().back(), QStringLiteral("Inserire correttamente i seguenti dati:\r\n- tipo di stazione\r\n"));
    amb.dialoghi.messaggi.clear();

    salva_nuova(1234);
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join('|').toStdString();
    EXPECT_EQ(griglia(), QStringList{"1200"});
    EXPECT_EQ(visibili(), (QStringList{"Modifica", "Elimina", "Copia"}));
    EXPECT_EQ(box(QStringLiteral("posizione"))->text(), QStringLiteral("1200"));
    EXPECT_EQ(amb.esportazione.treno, 1);
    const QStringList stazioni = doppi::righe_unite(
        amb.archivio, QStringLiteral("SELECT id_oggetto, posizione_oggetto, var_1, var_6, var_7, var_17, testo_1, Combocodicestazione "
                                     "FROM tabella_stazioni WHERE id_treno = ? AND numero_oggetto = 200"),
        {QVariant(qint64(idtreno))});
    ASSERT_EQ(stazioni.size(), 1);
    const std::int64_t id = stazioni[0].section(QLatin1Char('|'), 0, 0).toLongLong();
    EXPECT_EQ(stazioni[0].section(QLatin1Char('|'), 1), QStringLiteral("1200|400|45|0|4|ALFA|61"));
    EXPECT_TRUE(binari(id).isEmpty()) << "an untouched panel gives no track rows";
    EXPECT_TRUE(w<QRadioButton>(QStringLiteral("Option13"))->isChecked()) << "the reload shows what was stored";
    EXPECT_EQ(box(QStringLiteral("var_6"))->text(), QStringLiteral("45"));

    // The panel: a five-track type shows all five columns; the grid and the scroll bars give way.
    clic(QStringLiteral("Command3"));
    EXPECT_FALSE(w(QStringLiteral("pannello_binari"))->isHidden());
    EXPECT_TRUE(f->griglia()->isHidden());
    EXPECT_FALSE(w<QComboBox>(QStringLiteral("Combostazione"))->isEnabled());
    for (int t = 1; t <= 5; ++t) EXPECT_FALSE(box(QStringLiteral("itinerario(%1)").arg(t))->isHidden()) << t;
    scrivi(QStringLiteral("itinerario(2)"), QStringLiteral("5"));
    scegli(QStringLiteral("Combo_permissivo(2)"), QStringLiteral("P accesa"));
    EXPECT_EQ(w<QComboBox>(QStringLiteral("Combo_v(2)"))->currentText(), QStringLiteral("Assente"));
    clic(QStringLiteral("Check1(1)"));
    clic(QStringLiteral("Check1(2)"));
    EXPECT_TRUE(box(QStringLiteral("Text1"))->isEnabled());
    scrivi(QStringLiteral("Text1"), QStringLiteral("150"));
    f->Timer1_Timer();
    EXPECT_EQ(amb.anteprima.ultime_opzioni, 31);
    cattura("stazioni_pannello.png");

    // Modify writes all five track rows, with the station's key and the SCMT settings on each.
    clic(QStringLiteral("Modifica"));
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join('|').toStdString();
    EXPECT_EQ(binari(id, "var_2, var_4, var_5, testo_2, testo_3"),
              (QStringList{"1|0|0|1|150", "2|3|5|1|150", "3|0|0|1|150", "4|0|0|1|150", "5|0|0|1|150"}));
    EXPECT_TRUE(f->griglia()->isHidden()) << "the view did not move: the panel stays";

    // The train file holds the station line and one station-track line per track.
    const QStringList linee_stazione = righe_esportate("stazione");
    ASSERT_EQ(linee_stazione.size(), 1);
    EXPECT_TRUE(linee_stazione[0].startsWith(QStringLiteral("stazione,   1200,4,400,"))) << linee_stazione[0].toStdString();
    EXPECT_TRUE(linee_stazione[0].endsWith(QStringLiteral(",ALFA"))) << linee_stazione[0].toStdString();
    const QStringList linee_binari = righe_esportate("stazione uc");
    ASSERT_EQ(linee_binari.size(), 5);
    EXPECT_TRUE(linee_binari[1].startsWith(QStringLiteral("stazione uc,   1200,0,0,0,3,5,"))) << linee_binari[1].toStdString();
    EXPECT_TRUE(linee_binari[1].endsWith(QStringLiteral(",0,1,150"))) << linee_binari[1].toStdString();

    // Copy to 3234: the copy at 3200 with its own five track rows; the window keeps the source.
    amb.dialoghi.risposte_testo.push_back(QStringLiteral("3234"));
    clic(QStringLiteral("Copia"));
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join('|').toStdString();
    EXPECT_EQ(griglia(), (QStringList{"1200", "3200"}));
    EXPECT_EQ(box(QStringLiteral("id_oggetto"))->text(), QString::number(id));
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("1200"));
    EXPECT_EQ(visibili(), (QStringList{"Modifica", "Elimina", "Copia"}));
    const QString id_copia = doppi::righe_unite(amb.archivio, QStringLiteral("SELECT id_oggetto FROM tabella_stazioni WHERE posizione_oggetto = 3200"))
                                 .value(0);
    EXPECT_EQ(binari(id_copia.toLongLong(), "var_2, posizione_oggetto").join(','),
              QStringLiteral("1|3200,2|3200,3|3200,4|3200,5|3200"));
    // Copying onto the cell of a station of the train is refused.
    amb.dialoghi.risposte_testo.push_back(QStringLiteral("3210"));
    clic(QStringLiteral("Copia"));
    ASSERT_FALSE(messaggi().isEmpty());
    EXPECT_EQ(messaggi().back(), QStringLiteral("La posizione dell' oggetto non può essere accettata !"));
    amb.dialoghi.messaggi.clear();

    // Changing the name with the view 200 m inside asks whether to move the station; No keeps it.
    box(QStringLiteral("posizione"))->setText(QStringLiteral("1050"));
    EXPECT_EQ(box(QStringLiteral("id_oggetto"))->text(), QString::number(id));
    EXPECT_FALSE(f->griglia()->isHidden()) << "a new position goes back to the station view";
    f->Timer1_Timer();
    EXPECT_EQ(amb.anteprima.ultime_opzioni, 15);
    scrivi(QStringLiteral("testo_1"), QStringLiteral("BETA"));
    amb.dialoghi.risposte_si_no.push_back(false);
    clic(QStringLiteral("Modifica"));
    ASSERT_FALSE(amb.dialoghi.domande.empty());
    EXPECT_EQ(amb.dialoghi.domande.back().testo, QStringLiteral("Si desidera cambiare anche la posizione della stazione?"));
    EXPECT_EQ(amb.dialoghi.domande.back().titolo, QStringLiteral("Variazione posizione della stazione"));
    EXPECT_EQ(amb.dialoghi.domande_predefinito_no, QStringList{QStringLiteral("Si desidera cambiare anche la posizione della stazione?")})
        << "No is its default button";
    EXPECT_EQ(griglia(), (QStringList{"1200", "3200"}));

    // Delete asks, then takes the station and its track rows; the view finds no station there.
    clic(QStringLiteral("Elimina"));
    EXPECT_EQ(amb.dialoghi.domande.back().testo,
              QStringLiteral("Sei sicuro di voler eliminare questo oggetto?\r\nPosizione dell'oggetto: 1200"));
    EXPECT_EQ(griglia(), QStringList{"3200"});
    EXPECT_TRUE(binari(id).isEmpty());
    EXPECT_EQ(binari(id_copia.toLongLong()).size(), 5);
    EXPECT_EQ(visibili(), QStringList{"Nuovo"});
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
}

// The position box read by the one rule of every typed number whatever put its text there: "1.500" is 1500; a
// fraction or a lone "-" is refused with the line naming the box, at Salva and at Modifica.
// The window opens on the scene the preview has prepared: the departure signals keep their aspect.
TEST_F(FinestraStazioni, LAperturaDisegnaDaQuelloCheLAnteprimaHaPreparato)
{
    amb.anteprima.primi_disegni.clear();
    apri(1000);
    EXPECT_EQ(amb.anteprima.primi_disegni, std::vector<int>{0});
}

// A carried position of 0 or less opens the window at the line's start, 0, from which there is no stepping back.
TEST_F(FinestraStazioni, UnaPosizionePortataNonPositivaApreAZero)
{
    for (int portata : {0, -30}) {
        apri(portata);
        EXPECT_EQ(box(QStringLiteral("posizione"))->text(), QStringLiteral("0")) << portata;
        EXPECT_FALSE(w<QPushButton>(QStringLiteral("Indietro"))->isEnabled()) << portata;
        EXPECT_FALSE(w<QPushButton>(QStringLiteral("Command1"))->isEnabled()) << portata;
        EXPECT_TRUE(w<QPushButton>(QStringLiteral("Command2"))->isEnabled()) << portata;
    }
    // One metre forward and back again reaches 0 once more.
    clic(QStringLiteral("Command2"));
    EXPECT_EQ(box(QStringLiteral("posizione"))->text(), QStringLiteral("1"));
    clic(QStringLiteral("Command1"));
    EXPECT_EQ(box(QStringLiteral("posizione"))->text(), QStringLiteral("0"));
}

TEST_F(FinestraStazioni, LaPosizioneImpostataSiLeggeComeOgniNumero)
{
    apri(1000);
    const QString rifiuto =
        QStringLiteral("Inserire correttamente i seguenti dati:\r\n- Posizione stazione: inserire un numero intero di metri\r\n");
    for (const char* testo : {"1,5", "-", "1.234,5"}) {
        amb.dialoghi.messaggi.clear();
        salva_nuova(1000, "ALFA", {{"posizione_oggetto", testo}});
        EXPECT_EQ(messaggi(), QStringList{rifiuto}) << testo;
        EXPECT_EQ(griglia(), QStringList()) << testo;
    }
    amb.dialoghi.messaggi.clear();
    salva_nuova(1000, "ALFA", {{"posizione_oggetto", "1.500"}});
    EXPECT_EQ(messaggi(), QStringList());
    EXPECT_EQ(griglia(), QStringList{"1500"});
    for (const char* testo : {"1,5", "-"}) {
        amb.dialoghi.messaggi.clear();
        box(QStringLiteral("posizione_oggetto"))->setText(QLatin1String(testo));
        clic(QStringLiteral("Modifica"));
        EXPECT_EQ(messaggi(), QStringList{rifiuto}) << testo;
        EXPECT_EQ(griglia(), QStringList{"1500"}) << testo;
    }
}

// The boxes follow the frame's rules whatever put their text there: a whole-number box reads "1.000" as 1000 and
// refuses a fraction, the name refuses a tab; one line a box.
TEST_F(FinestraStazioni, LeCaselleImpostateSeguonoLeRegoleDelFrame)
{
    apri(1000);
    struct Caso {
        const char* casella;
        const char* testo;
        const char* riga;  // the refusal line; empty: stored
    };
    const Caso casi[] = {
        {"var_1", "400,5", "- Lunghezza: inserire un numero intero"},
        {"var_1", "1.234,5", "- Lunghezza: inserire un numero intero"},
        {"testo_1", "AL\tFA", "- Nome stazione: non può contenere caratteri di controllo"},
        {"var_4", "1.000", ""},
    };
    for (const Caso& c : casi) {
        amb.dialoghi.messaggi.clear();
        salva_nuova(1000, "ALFA", {{c.casella, c.testo}});
        const QString riga = QString::fromUtf8(c.riga);
        EXPECT_EQ(messaggi(), riga.isEmpty() ? QStringList() : QStringList{doppi::intestazione_dati + riga + QStringLiteral("\r\n")})
            << c.testo;
        EXPECT_EQ(griglia(), riga.isEmpty() ? QStringList{"1000"} : QStringList()) << c.testo;
    }
    EXPECT_EQ(doppi::righe_unite(amb.archivio, QStringLiteral("SELECT var_4 FROM tabella_stazioni")), QStringList{"1000"});
}

// The name is an item of the "stazione" record of the train file: a comma would cut it there and a character without a
// Windows-1252 byte has none in the file. Refused at Salva and at Modifica with the line naming the box, nothing stored;
// an accent and the euro sign the file holds.
TEST_F(FinestraStazioni, IlNomeRifiutaCioCheIlFileDelTrenoNonPuoContenere)
{
    struct Caso {
        const char* nome;
        const char* riga;  // the refusal line; empty: stored
    };
    const Caso casi[] = {
        {"ROMA, CENTRALE", "- Nome stazione: non può contenere la virgola"},
        {"ŁÓDŹ", "- Nome stazione: contiene caratteri che non si possono scrivere nei file dello scenario"},
        {"Forlì €", ""},
    };
    apri(1000);
    salva_nuova(1000, "ALFA");
    ASSERT_EQ(griglia(), QStringList{"1000"});
    for (const Caso& c : casi) {
        const QString riga = QString::fromUtf8(c.riga);
        const QStringList atteso = riga.isEmpty() ? QStringList() : QStringList{doppi::intestazione_dati + riga + QStringLiteral("\r\n")};
        amb.dialoghi.messaggi.clear();
        salva_nuova(3000, "ALFA", {{"testo_1", c.nome}});
        EXPECT_EQ(messaggi(), atteso) << c.nome;
        EXPECT_EQ(griglia(), riga.isEmpty() ? (QStringList{"1000", "3000"}) : QStringList{"1000"}) << c.nome;
        EXPECT_EQ(box(QStringLiteral("testo_1"))->text(), QString::fromUtf8(c.nome));
        if (!riga.isEmpty()) {
            apri(1000);
            amb.dialoghi.messaggi.clear();
            box(QStringLiteral("testo_1"))->setText(QString::fromUtf8(c.nome));
            clic(QStringLiteral("Modifica"));
            EXPECT_EQ(messaggi(), atteso) << c.nome;
        }
    }
    EXPECT_EQ(doppi::righe_unite(amb.archivio, QStringLiteral("SELECT testo_1 FROM tabella_stazioni ORDER BY posizione_oggetto")),
              (QStringList{"ALFA", QStringLiteral("Forlì €")}));
}

// Every box the station stores as a whole number reads its text by the one rule, whatever put it there: the boxes
// without a key filter, the delays and the signal panel too. A text that is no number is refused with the line
// naming the box, not stored as 0; "1.500" is 1500.
TEST_F(FinestraStazioni, OgniCasellaInteraImpostataSiLeggeComeUnNumero)
{
    struct Caso {
        const char* casella;
        const char* testo;
        const char* riga;     // the refusal line; empty: stored
        const char* colonna;  // when stored: the column of the station row, or of track 2's row, that holds it
    };
    const Caso casi[] = {
        {"var_1", "-", "- Lunghezza: inserire un numero intero", nullptr},
        {"var_11", "12abc", "- Orario ore, minuti, secondi: inserire un numero intero", nullptr},
        {"var_13", "1,5", "- Orario secondi: inserire un numero intero", nullptr},
        {"var_6", "-", "- Tempo di sosta o ritardo apertura segnale: inserire un numero intero", nullptr},
        {"rappel(1)", "-", "- rappel binario 1: inserire un numero intero", nullptr},
        {"Text1", "12abc", "- Distanza dal segnale in metri: inserire un numero intero", nullptr},
        {"var_6", "1.500", "", "var_6"},
        {"numero(2)", "1.500", "", "binario var_3"},
    };
    for (const Caso& c : casi) {
        amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_stazioni"));
        amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti"));
        apri(1000);
        amb.dialoghi.messaggi.clear();
        clic(QStringLiteral("Nuovo"));
        scegli(QStringLiteral("Combostazione"), QStringLiteral("Stazione di transito 5 binari con scalo merci"));
        scrivi(QStringLiteral("var_1"), QStringLiteral("400"));
        scrivi(QStringLiteral("testo_1"), QStringLiteral("ALFA"));
        clic(QStringLiteral("Option13"));
        scrivi(QStringLiteral("var_6"), QStringLiteral("45"));
        clic(QStringLiteral("Option16"));
        if (QLatin1String(c.casella) == QLatin1String("Text1")) {
            // The distance box takes text only while the approach at reduced speed is ticked, in the signal panel.
            clic(QStringLiteral("Command3"));
            clic(QStringLiteral("Check1(2)"));
        }
        box(QLatin1String(c.casella))->setText(QString::fromUtf8(c.testo));
        clic(QStringLiteral("Salva"));
        const QString riga = QString::fromUtf8(c.riga);
        EXPECT_EQ(messaggi(), riga.isEmpty() ? QStringList() : QStringList{doppi::intestazione_dati + riga + QStringLiteral("\r\n")})
            << c.casella << " " << c.testo;
        EXPECT_EQ(griglia(), riga.isEmpty() ? QStringList{"1000"} : QStringList()) << c.casella << " " << c.testo;
        if (!riga.isEmpty()) {
            EXPECT_EQ(box(QLatin1String(c.casella))->text(), QString::fromUtf8(c.testo)) << "the box keeps what the author must mend";
            continue;
        }
        const QString colonna = QLatin1String(c.colonna);
        const QStringList stored =
            colonna.startsWith(QStringLiteral("binario "))
                ? doppi::righe_unite(amb.archivio, QStringLiteral("SELECT ") + colonna.mid(8) +
                                                       QStringLiteral(" FROM tabella_oggetti WHERE numero_oggetto = 201 AND var_2 = 2"))
                : doppi::righe_unite(amb.archivio, QStringLiteral("SELECT ") + colonna + QStringLiteral(" FROM tabella_stazioni"));
        EXPECT_EQ(stored, QStringList{"1500"}) << c.casella;
    }
    // Modifica and Copia read the boxes by the same rule.
    const QStringList rifiuto{doppi::intestazione_dati + QStringLiteral("- Lunghezza: inserire un numero intero\r\n")};
    ASSERT_EQ(visibili(), (QStringList{"Modifica", "Elimina", "Copia"}));
    box(QStringLiteral("var_1"))->setText(QStringLiteral("-"));
    amb.dialoghi.messaggi.clear();
    clic(QStringLiteral("Modifica"));
    EXPECT_EQ(messaggi(), rifiuto);
    amb.dialoghi.messaggi.clear();
    amb.dialoghi.risposte_testo = {QStringLiteral("3000")};
    clic(QStringLiteral("Copia"));
    EXPECT_EQ(messaggi(), rifiuto);
    EXPECT_EQ(griglia(), QStringList{"1000"});
    EXPECT_EQ(doppi::righe_unite(amb.archivio, QStringLiteral("SELECT var_1 FROM tabella_stazioni")), QStringList{"400"});
}

TEST_F(FinestraStazioni, ColonneDelPannelloSecondoIlTipo)
{
    struct Caso {
        int posizione;
        int tipo;  // id_stazione
        int opzione;  // option_1 station, option_2 halt
        std::vector<int> colonne;
        const char* titolo_2;  // the caption over column 2
    };
    const Caso casi[] = {
        {1000, 71, 2, {2, 3}, "BINARIO 1"},   // "Fermata 2 binari"
        {2000, 99, 2, {2}, "BINARIO 1"},      // a single-track halt
        {3000, 91, 1, {1, 2, 3}, "BINARIO 2"},  // "Stazione di transito 3 binari"
        {4000, 95, 1, {1, 2}, "BINARIO 2"},     // a crossing station on a single track: two tracks, not single-track layout
    };
    for (const Caso& c : casi)
        ASSERT_TRUE(amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_stazioni (id_treno, numero_oggetto, posizione_oggetto, var_1, "
                                                       "option_%1, option_4, option_6, Combocodicestazione) VALUES (?, 200, ?, 400, 1, 1, 1, ?)")
                                            .arg(c.opzione),
                                        {QVariant(qint64(idtreno)), c.posizione, c.tipo}));
    apri(0);
    for (const Caso& c : casi) {
        box(QStringLiteral("posizione"))->setText(QString::number(c.posizione));
        ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica")) << c.tipo;
        // A loaded halt keeps the panel button; only a crossover post loses it.
        ASSERT_TRUE(w<QPushButton>(QStringLiteral("Command3"))->isEnabled()) << c.tipo;
        EXPECT_EQ(w<QRadioButton>(QStringLiteral("Option4"))->isEnabled(), c.opzione == 1) << c.tipo;
        clic(QStringLiteral("Command3"));
        for (int t = 1; t <= 5; ++t) {
            const bool attesa = std::find(c.colonne.begin(), c.colonne.end(), t) != c.colonne.end();
            EXPECT_EQ(!box(QStringLiteral("numero(%1)").arg(t))->isHidden(), attesa) << c.tipo << " " << t;
        }
        EXPECT_EQ(w<QLabel>(QStringLiteral("Lab_binario(2)"))->text(), QLatin1String(c.titolo_2)) << c.tipo;
        if (c.tipo == 71) cattura("stazioni_pannello_fermata.png");
        clic(QStringLiteral("Command3"));
    }
    // The author's own choice of "Fermata" disables the points frame and the panel button; "Stazione" enables them.
    clic(QStringLiteral("Nuovo"));
    clic(QStringLiteral("Option2"));
    EXPECT_FALSE(w(QStringLiteral("frame2"))->isEnabled());
    EXPECT_FALSE(w(QStringLiteral("Command3"))->isEnabled());
    clic(QStringLiteral("Option1"));
    EXPECT_TRUE(w(QStringLiteral("Command3"))->isEnabled());
    EXPECT_EQ(w<QComboBox>(QStringLiteral("Combostazione"))->currentText(), QString()) << "a new kind empties the choice";
    // "Senza FV" empties and disables the building count; "Con FV" gives 1 again.
    clic(QStringLiteral("Option7"));
    EXPECT_EQ(box(QStringLiteral("var_15"))->text(), QStringLiteral("0"));
    EXPECT_FALSE(box(QStringLiteral("var_15"))->isEnabled());
    clic(QStringLiteral("Option6"));
    EXPECT_EQ(box(QStringLiteral("var_15"))->text(), QStringLiteral("1"));
    cattura("stazioni_vista.png");
}

TEST_F(FinestraStazioni, ElenchiConTestoScrittoEStazioneDiTesta)
{
    pannello_di_una_nuova_stazione();
    // A lamp colour typed by hand that no entry has is refused on leaving and again by the save.
    auto* disco = w<QComboBox>(QStringLiteral("Combo_2(1)"));
    disco->setFocus();
    disco->lineEdit()->clear();
    QTest::keyClicks(disco->lineEdit(), QStringLiteral("Viola"));
    box(QStringLiteral("numero(1)"))->setFocus();
    ASSERT_FALSE(messaggi().isEmpty());
    EXPECT_EQ(messaggi().back(), QStringLiteral("Inserire o selezionare un colore valido per il disco 2 sx"));
    clic(QStringLiteral("Salva"));
    EXPECT_EQ(messaggi().back(), QStringLiteral("Inserire o selezionare un colore valido per il disco 2 sx"));
    EXPECT_TRUE(doppi::righe_unite(amb.archivio, QStringLiteral("SELECT id_oggetto FROM tabella_stazioni")).isEmpty());
    // An emptied list is accepted as no choice; a typed board gives no message.
    disco->lineEdit()->clear();
    amb.dialoghi.messaggi.clear();
    auto* tabella = w<QComboBox>(QStringLiteral("Combo_tabella(1)"));
    tabella->setFocus();
    QTest::keyClicks(tabella->lineEdit(), QStringLiteral("Nessuna"));
    box(QStringLiteral("numero(1)"))->setFocus();
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join('|').toStdString();

    // A terminus head at 150 m is refused; the grid row of a terminus head shows the view 100 m before it.
    w<QPushButton>(QStringLiteral("Command3"))->click();
    box(QStringLiteral("posizione"))->setText(QStringLiteral("150"));
    clic(QStringLiteral("Nuovo"));
    scegli(QStringLiteral("Combostazione"), QStringLiteral("Stazione di testa di arrivo 2 binari"));
    scrivi(QStringLiteral("var_1"), QStringLiteral("400"));
    clic(QStringLiteral("Salva"));
    ASSERT_FALSE(messaggi().isEmpty());
    EXPECT_TRUE(messaggi().back().contains(QStringLiteral("- stazione di testa arrivo troppo vicina all'inizio del percorso")));
    box(QStringLiteral("posizione"))->setText(QStringLiteral("3000"));
    clic(QStringLiteral("Nuovo"));
    scegli(QStringLiteral("Combostazione"), QStringLiteral("Stazione di testa di arrivo 2 binari"));
    scrivi(QStringLiteral("var_1"), QStringLiteral("400"));
    amb.dialoghi.messaggi.clear();
    clic(QStringLiteral("Salva"));
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join('|').toStdString();
    EXPECT_EQ(box(QStringLiteral("posizione"))->text(), QStringLiteral("2900")) << "layout 62 is viewed from 100 m before";
    box(QStringLiteral("posizione"))->setText(QStringLiteral("6000"));
    f->griglia()->clicked(f->griglia()->model()->index(0, 1));
    EXPECT_EQ(box(QStringLiteral("posizione"))->text(), QStringLiteral("2900"));
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("3000"));
}

TEST_F(FinestraStazioni, UnColoreScrittoTrattieneIlFuocoUnaVoltaSola)
{
    pannello_di_una_nuova_stazione();
    amb.dialoghi.messaggi.clear();
    auto* disco = w<QComboBox>(QStringLiteral("Combo_1(1)"));
    ASSERT_TRUE(doppi::tab_fino_a(disco));
    disco->lineEdit()->selectAll();
    QTest::keyClicks(disco->lineEdit(), QStringLiteral("Viola"));
    // Refused once, with the focus kept; the second Tab goes on.
    QTest::keyClick(disco, Qt::Key_Tab);
    EXPECT_EQ(messaggi(), QStringList{QStringLiteral("Inserire o selezionare un colore valido per il disco 1 sx")});
    EXPECT_EQ(QApplication::focusWidget(), disco);
    QTest::keyClick(disco, Qt::Key_Tab);
    EXPECT_EQ(messaggi().size(), 1);
    EXPECT_NE(QApplication::focusWidget(), disco);
    // Typed anew, and left for the stepping buttons before the panel: nothing is checked on the way.
    ASSERT_TRUE(doppi::tab_fino_a(disco, true));
    disco->lineEdit()->selectAll();
    QTest::keyClicks(disco->lineEdit(), QStringLiteral("Viola"));
    ASSERT_TRUE(doppi::tab_fino_a(w<QPushButton>(QStringLiteral("Avanti")), true));
    EXPECT_EQ(messaggi().size(), 1);
    // However Tab brings the author to Salva, the store never takes the refused text: it tells, puts the focus back
    // and stores nothing.
    ASSERT_TRUE(doppi::tab_fino_a(w<QPushButton>(QStringLiteral("Salva"))));
    amb.dialoghi.messaggi.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(messaggi(), QStringList{QStringLiteral("Inserire o selezionare un colore valido per il disco 1 sx")});
    EXPECT_EQ(QApplication::focusWidget(), disco);
    EXPECT_TRUE(doppi::righe_unite(amb.archivio, QStringLiteral("SELECT id_oggetto FROM tabella_stazioni")).isEmpty());
}

TEST_F(FinestraStazioni, UnaModificaTieneIlDiscoImportatoCheLElencoNonOffre)
{
    apri(0);
    salva_nuova(1200);
    ASSERT_EQ(griglia(), QStringList{"1200"});
    // An import stored lamp keys the first lamp's list does not offer (it never shows "spento", 1, nor 6).
    amb.archivio.esegui(QStringLiteral("UPDATE tabella_stazioni SET Combocodice_11 = 6, Combocodice_21 = 1"));
    apri(1200);
    ASSERT_EQ(box(QStringLiteral("testo_1"))->text(), QStringLiteral("ALFA"));
    EXPECT_EQ(w<QComboBox>(QStringLiteral("Combo_1(1)"))->currentText(), QString());
    scrivi(QStringLiteral("testo_1"), QStringLiteral("BETA"));
    clic(QStringLiteral("Modifica"));
    EXPECT_EQ(doppi::righe_unite(amb.archivio, QStringLiteral("SELECT testo_1, Combocodice_11, Combocodice_21 FROM tabella_stazioni")),
              QStringList{QStringLiteral("BETA|6|1")})
        << "what the author did not touch is kept";
}

TEST_F(FinestraStazioni, DopoUnaModificaAnnullataModificaEdEliminaVedonoLeRigheRipristinate)
{
    apri(0);
    // The compile refuses the save: the checkpoint puts the database back and refreshes the open windows.
    amb.esportazione.dopo = [this] {
        amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_stazioni"));
        amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti"));
        amb.navigazione.aggiorna_finestre_aperte();
    };
    amb.esportazione.resta = false;
    salva_nuova(1200);
    EXPECT_TRUE(griglia().isEmpty()) << "the grid shows only rows that exist";
    EXPECT_EQ(visibili(), QStringList{"Nuovo"}) << "the view reloads what the database now holds";
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 0);
    amb.esportazione.dopo = nullptr;
    amb.esportazione.resta = true;
    amb.dialoghi.messaggi.clear();
    salva_nuova(1200);
    ASSERT_EQ(griglia(), QStringList{"1200"});
    // The row goes behind the window's back: Modify and Delete say so and write nothing.
    amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_stazioni"));
    clic(QStringLiteral("Modifica"));
    ASSERT_FALSE(messaggi().isEmpty());
    EXPECT_EQ(messaggi().back(), editors::testo_riga_mancante) << "the one message of every editor window";
    EXPECT_TRUE(doppi::righe_unite(amb.archivio, QStringLiteral("SELECT var_2 FROM tabella_oggetti")).isEmpty())
        << "no track rows for a station that is gone";
}

TEST_F(FinestraStazioni, UnaStazioneCambiataOToltaAltroveNonVieneScrittaNeEsportata)
{
    apri(0);
    salva_nuova(1200);
    ASSERT_EQ(griglia(), QStringList{"1200"});
    const auto stazione = [this] { return doppi::righe_unite(amb.archivio, QStringLiteral("SELECT testo_1, var_1 FROM tabella_stazioni")); };
    const std::int64_t id = box(QStringLiteral("id_oggetto"))->text().toLongLong();
    const QStringList binari_prima = binari(id, "var_2, var_3");
    const int esportazioni = amb.esportazione.treno;
    // Another program renames the station after the window read it: neither a change nor a delete overwrites that.
    amb.archivio.esegui(QStringLiteral("UPDATE tabella_stazioni SET testo_1 = 'GAMMA'"));
    amb.dialoghi.messaggi.clear();
    scrivi(QStringLiteral("var_1"), QStringLiteral("500"));
    clic(QStringLiteral("Modifica"));
    amb.dialoghi.risposte_si_no.push_back(true);
    clic(QStringLiteral("Elimina"));
    EXPECT_EQ(messaggi(), QStringList(2, editors::testo_riga_cambiata));
    EXPECT_EQ(stazione(), QStringList{QStringLiteral("GAMMA|400")});
    EXPECT_EQ(binari(id, "var_2, var_3"), binari_prima);
    EXPECT_EQ(amb.esportazione.treno, esportazioni);
    // Gone behind its back: the same, with the message of a row that is no longer there.
    amb.archivio.esegui(QStringLiteral("DELETE FROM tabella_stazioni"));
    amb.dialoghi.messaggi.clear();
    clic(QStringLiteral("Modifica"));
    amb.dialoghi.risposte_si_no.push_back(true);
    clic(QStringLiteral("Elimina"));
    EXPECT_EQ(messaggi(), QStringList(2, editors::testo_riga_mancante));
    EXPECT_TRUE(stazione().isEmpty());
    EXPECT_EQ(amb.esportazione.treno, esportazioni);
}

// A station another program has put past the line's end, which the compile refuses at every change, is loaded from
// its grid row, the view standing at the end, and can then be deleted.
TEST_F(FinestraStazioni, UnaStazioneOltreLaFineDellaLineaSiCaricaDallaSuaRigaESiElimina)
{
    apri(0);
    salva_nuova(1200);
    const QString id = box(QStringLiteral("id_oggetto"))->text();
    ASSERT_FALSE(id.isEmpty()) << messaggi().join(QLatin1Char('|')).toStdString();
    amb.archivio.esegui(QStringLiteral("UPDATE tabella_stazioni SET posizione_oggetto = 9000"));
    f->aggiornagriglia();
    box(QStringLiteral("posizione"))->setText(QStringLiteral("1200"));
    ASSERT_EQ(griglia(), QStringList{"9000"});
    QTest::mouseClick(f->griglia()->viewport(), Qt::LeftButton, {}, f->griglia()->visualRect(f->griglia()->model()->index(0, 1)).center());
    EXPECT_EQ(box(QStringLiteral("posizione"))->text(), QStringLiteral("8000"));
    EXPECT_EQ(box(QStringLiteral("id_oggetto"))->text(), id);
    EXPECT_EQ(box(QStringLiteral("posizione_oggetto"))->text(), QStringLiteral("9000"));
    EXPECT_EQ(box(QStringLiteral("testo_1"))->text(), QStringLiteral("ALFA"));
    amb.dialoghi.messaggi.clear();
    amb.dialoghi.risposte_si_no.push_back(true);
    clic(QStringLiteral("Elimina"));
    EXPECT_EQ(messaggi(), QStringList());
    EXPECT_TRUE(doppi::righe_unite(amb.archivio, QStringLiteral("SELECT id_oggetto FROM tabella_stazioni")).isEmpty());
    EXPECT_TRUE(binari(id.toLongLong()).isEmpty());
}

}  // namespace

// On the smallest screen the editor is used on, both views show their controls across the window without a
// sideways scroll of the window: the station view with its boxes, and the signal panel of a five-track type, whose
// lists as wide as their longest entries are reached across by the panel's own bar.
TEST_F(FinestraStazioni, EntrambeLeVisteStannoInUnoSchermoLargo1024)
{
    apri(1000);
    clic(QStringLiteral("Nuovo"));
    scegli(QStringLiteral("Combostazione"), QStringLiteral("Stazione di transito 5 binari con scalo merci"));
    auto* area = w<QScrollArea>(QStringLiteral("area_finestra"));
    const auto in_larghezza = [this, area](const char* vista) {
        QCoreApplication::processEvents();
        EXPECT_LE(f->width(), 1024) << vista;
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << vista;
        auto* pannello = w<QScrollArea>(QStringLiteral("area_pannello"));
        for (const char* nome : {"Option11", "Option12", "Option19", "Frame4(1)", "Combostazione", "area_pannello", "pannello_binari", "Frame5", "Text1"}) {
            auto* x = f->findChild<QWidget*>(QLatin1String(nome));
            if (!x || !x->isVisibleTo(f)) continue;
            const bool nel_pannello = pannello->viewport()->isAncestorOf(x);
            QWidget* entro = nel_pannello ? pannello->viewport() : static_cast<QWidget*>(f);
            if (!nel_pannello || !pannello->horizontalScrollBar()->isVisible()) {
                EXPECT_LE(x->mapTo(entro, QPoint(x->width(), 0)).x(), entro->width()) << vista << " " << nome;
            }
            EXPECT_GE(x->width(), x->minimumSizeHint().width()) << vista << " " << nome;
        }
    };
    in_larghezza("stazione");
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    cattura("stazioni_vista_stazione.png");
    clic(QStringLiteral("Command3"));
    ASSERT_TRUE(w<QWidget>(QStringLiteral("pannello_binari"))->isVisible());
    in_larghezza("pannello");
    // Every entry reads whole in the open list, the longest lamp colour too.
    auto* disco = w<QComboBox>(QStringLiteral("Combo_2(5)"));
    EXPECT_GE(disco->view()->minimumWidth(), disco->fontMetrics().horizontalAdvance(QStringLiteral("Verde lampeggiante (fase 1)")));
    cattura("stazioni_pannello.png");
}

// With the signal panel shown the plan view stays in sight beside it; only the grid, the plan view's bars and their
// captions give their room. Back at the station view they all return.
TEST_F(FinestraStazioni, IlPannelloDeiBinariTieneLaPlanimetria)
{
    apri(1000);
    clic(QStringLiteral("Nuovo"));
    scegli(QStringLiteral("Combostazione"), QStringLiteral("Stazione di transito 5 binari con scalo merci"));
    const QStringList nascosti_col_pannello{"HScroll1", "HScroll4", "Label1", "Label2"};
    const auto visibili = [this](const QStringList& nomi) {
        QStringList v;
        for (const QString& n : nomi)
            if (w<QWidget>(n)->isVisibleTo(f)) v << n;
        return v;
    };
    clic(QStringLiteral("Command3"));
    ASSERT_TRUE(w<QWidget>(QStringLiteral("pannello_binari"))->isVisibleTo(f));
    const QStringList viste{"Picture2", "Picture1"};
    EXPECT_EQ(visibili(nascosti_col_pannello + viste), viste);
    EXPECT_FALSE(f->griglia()->isVisibleTo(f));
    cattura("stazioni_pannello_con_planimetria.png");
    clic(QStringLiteral("Command3"));
    EXPECT_EQ(visibili(nascosti_col_pannello + viste), nascosti_col_pannello + viste);
    EXPECT_TRUE(f->griglia()->isVisibleTo(f));
}
