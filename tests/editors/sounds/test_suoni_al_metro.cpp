// The four sound editors placed to the metre (402-405), driven through their widgets: 20 m ahead of the view,
// their boxes and checks, the exported lines, new, save, modify, copy, delete and the move group.
#include "editors/driver_events/banco_finestra.h"

#include "editors/sounds/registrazione.h"

#include <QGroupBox>
#include <QSpinBox>

using namespace editors;

namespace {

using doppi::intestazione_dati;
const QString occupata = QStringLiteral("La posizione dell' oggetto non può essere accettata !");

struct Finestra {
    int codice;
    const char* nome;
    const char* titolo;
    const char* parola;            // the keyword of its exported lines
    QStringList predefiniti;       // var_1, var_2, ... after New
    const char* inizio_descrizione;
};

const Finestra finestre[] = {
    {402, "Form_rumore_rotaie_giunzioni", "Rumore rotaie (giunzioni)", "rumore giunzioni rotaie", {"1", "40"},
     "Riproduce il rumore delle giunzioni delle rotaie.\r\nSono disponibili"},
    {403, "Form_rumore_rotaie_stridio", "Rumore rotaie (stridio)", "rumore stridio rotaie", {"1", "100", "10", "50"},
     "Riproduce il rumore dello stridio che il treno può generare in alcune circostanze.\r\nSono disponibili"},
    {404, "Form_rumore_scambi", "Rumore scambi", "rumore scambi", {"1"},
     "Riproduce il rumore degli scambi, riproduce solo i colpi, gli eventuali stridii vanno inseriti"},
    {405, "Form_suoni_rumori", "Suoni e rumori", "riproduci suono", {"1", "0", "0", "0", "0"},
     "I suoni (o rumori) fanno parte dello scenario, cioè fra i vari file dello scenario "},
};

const Finestra& di(int codice)
{
    for (const Finestra& w : finestre)
        if (w.codice == codice) return w;
    std::abort();
}

class SuoniAlMetro : public doppi::BancoFinestra {
protected:
    SuoniAlMetro() : BancoFinestra("Form_rumore_rotaie_giunzioni") { registra_editori_suoni(); }
    void apri_codice(int codice, int posizione)
    {
        w = &di(codice);
        if (f) amb.navigazione.chiudi(*f);
        amb.stato.posizione_da_visualizzare = posizione;
        f = static_cast<FinestraEditore*>(amb.navigazione.mostra(QString::fromLatin1(w->nome)));
        f->timer()->stop();
    }
    QString colonne() const
    {
        QStringList c{QStringLiteral("posizione_oggetto")};
        for (qsizetype i = 0; i < w->predefiniti.size(); ++i) c << QStringLiteral("var_%1").arg(i + 1);
        return c.join(QStringLiteral(", "));
    }
    QStringList righe() { return BancoFinestra::righe(w->codice, colonne()); }
    QStringList esportate() { return BancoFinestra::esportate(w->parola); }
    QLineEdit* b(const char* nome) { return box(QLatin1String(nome)); }
    QSpinBox* distanza() { return f->findChild<QSpinBox*>(QStringLiteral("UpDown1")); }
    void sposta(int metri)
    {
        distanza()->setValue(metri);
        clic("Command3");
    }
    const Finestra* w = nullptr;
};

}  // namespace

TEST_F(SuoniAlMetro, AperturaENuovoVentiMetriAvanti)
{
    for (const Finestra& finestra : finestre) {
        SCOPED_TRACE(finestra.codice);
        apri_codice(finestra.codice, 480);
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(finestra.titolo));
        EXPECT_EQ(amb.stato.cosa_apro, finestra.codice);
        EXPECT_TRUE(etichetta("Label6")->isHidden());
        EXPECT_FALSE(etichetta("Label7")->isHidden()) << "the 20 m note stands while no object is shown";
        EXPECT_TRUE(etichetta("Label7")->text().endsWith(QStringLiteral("esattamente 20 metri più avanti dal valore indicato nella casella 'POSIZIONE'.")));
        clic("Nuovo");
        EXPECT_EQ(b("posizione_oggetto")->text(), QStringLiteral("500")) << "the view + 20, not rounded";
        for (qsizetype i = 0; i < finestra.predefiniti.size(); ++i)
            EXPECT_EQ(box(QStringLiteral("var_%1").arg(i + 1))->text(), finestra.predefiniti[i]) << i + 1;
        EXPECT_EQ(box(QStringLiteral("var_%1").arg(finestra.predefiniti.size() + 1)), nullptr);
        EXPECT_FALSE(etichetta("Label6")->isHidden());
        EXPECT_TRUE(etichetta("Label6")->text().startsWith(QString::fromUtf8(finestra.inizio_descrizione)));
        EXPECT_TRUE(etichetta("Label7")->isHidden());
        auto* gruppo = f->findChild<QGroupBox*>(QStringLiteral("Frame1"));
        EXPECT_FALSE(gruppo->isHidden());
        EXPECT_FALSE(gruppo->isEnabled()) << "nothing stored to move yet";
        EXPECT_EQ(etichetta("Label4")->text(), istruzione_spostamento_al_metro());
        f->show();
        f->grab().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/suono_%1.png").arg(finestra.codice));
        f->hide();
    }
    apri_codice(402, 0);
    EXPECT_EQ(b("posizione")->text(), QStringLiteral("1"));
    EXPECT_EQ(b("posizione_oggetto")->text(), QStringLiteral("21"));
}

// Typed values into the lines of the refusal, per window; an accepted one is stored with empty boxes replaced.
TEST_F(SuoniAlMetro, ControlliDeiValori)
{
    struct Caso {
        int codice;
        QStringList valori;  // var_1, var_2, ...
        const char* righe;   // empty: accepted
        const char* salvata = "";  // the stored values when they differ from the typed ones
    };
    const Caso casi[] = {
        {402, {"2", "200"}, ""},
        {402, {"", ""}, "", "1|1"},
        {402, {"0", "0"}, "- Tipo di rumore (valori ammessi 1 o 2)\r\n"},
        {402, {"3", "201"},
         "- Tipo di rumore (valori ammessi 1 o 2)\r\n- velocità per variazione modalità riproduzione rumore (valore massimo 200)\r\n"},
        {403, {"7", "1000", "49", "50"}, ""},
        {403, {"", "1", "3", "200"}, "", "1|1|3|200"},
        {403, {"0", "0", "2", "50"},
         "- numero del suono (inserire un valore di maggiore di 0)\r\n- lunghezza del trtatto con stridio (valori ammessi da 1 a 1000)\r\n"
         "- Velocità minima in Km/h (valori ammessi da 1 a 200)\r\n"},
        {403, {"1", "1001", "50", "50"},
         "- lunghezza del trtatto con stridio (valori ammessi da 1 a 1000)\r\n"
         "- Velocità minima/massima (la velocità massima deve essere maggiore di quella minima)\r\n"},
        {403, {"1", "100", "250", "250"},
         "- Velocità minima in Km/h (valori ammessi da 1 a 200)\r\n- Velocità massima in Km/h(valori ammessi da 1 a 200)\r\n"
         "- Velocità minima/massima (la velocità massima deve essere maggiore di quella minima)\r\n"},
        {403, {"1", "100", "10", ""},
         "- Velocità massima in Km/h(valori ammessi da 1 a 200)\r\n"
         "- Velocità minima/massima (la velocità massima deve essere maggiore di quella minima)\r\n"},
        {404, {"2"}, ""},
        {404, {""}, "", "1"},
        {404, {"3"}, "- Tipo di rumore (valori ammessi 1 o 2)\r\n"},
        {405, {"32767", "6300", "6300", "301", "9"}, ""},
        {405, {"", "", "", "", ""}, "", "1|0|0|0|0"},
        {405, {"0", "1", "7000", "400", "1"},
         "- numero del suono (inserire un valore di maggiore di 0)\r\n- Ritardo (valore massimo 6300)\r\n- Evento (valore massimo 301)\r\n"},
        {405, {"1", "6301", "0", "0", "10"}, "- Durata (valore massimo 6300)\r\n- Attenuazione (valore massimo 9)\r\n"},
        // The sound's number goes into 16 bits of the compiled cell.
        {405, {"32768", "0", "0", "0", "0"}, "- Numero del suono (valori maggiori di 0): il valore non deve superare 32767\r\n"},
    };
    int posizione = 0;
    QHash<int, QStringList> salvati;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        SCOPED_TRACE(c.valori.join(QLatin1Char('|')).toStdString());
        posizione += 100;
        apri_codice(c.codice, posizione);
        amb.dialoghi.messaggi.clear();
        clic("Nuovo");
        for (qsizetype i = 0; i < c.valori.size(); ++i) scrivi(QStringLiteral("var_%1").arg(i + 1), c.valori[i]);
        clic("Salva");
        const QString attese = QString::fromUtf8(c.righe);
        if (attese.isEmpty()) {
            EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
            const QString valori = *c.salvata ? QString::fromLatin1(c.salvata) : c.valori.join(QLatin1Char('|'));
            salvati[c.codice] << QString::number(posizione + 20) + QLatin1Char('|') + valori;
        } else {
            ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
            EXPECT_EQ(amb.dialoghi.messaggi[0].testo, intestazione_dati + attese);
            EXPECT_EQ(f->stato_maschera(), QStringLiteral("salva"));
        }
    }
    for (const Finestra& finestra : finestre) {
        w = &finestra;
        EXPECT_EQ(righe(), salvati.value(finestra.codice)) << finestra.codice;
    }
}

// Rows into the lines of each window's section, byte for byte, in position order.
TEST_F(SuoniAlMetro, RigheEsportate)
{
    struct Caso {
        int codice;
        int posizione;
        std::vector<QVariant> valori;
        const char* riga;
    };
    const Caso casi[] = {
        {402, 1500, {2, 40}, "rumore giunzioni rotaie,     1500,2,40"},
        {402, 21, {1, 0}, "rumore giunzioni rotaie,       21,1,0"},
        {403, 123456, {3, 100, 10, 50}, "rumore stridio rotaie,   123456,3,100,10, 50"},
        {404, 500, {1}, "rumore scambi,      500,1"},
        {405, 20, {2, 6300, 0, 301, 9}, "riproduci suono,       20,2,6300,0, 301,9"},
    };
    for (const Caso& c : casi) {
        const auto id = amb.aggiungi_oggetto(idtreno, c.codice, c.posizione, c.valori[0].toInt());
        QStringList altre;
        for (std::size_t i = 1; i < c.valori.size(); ++i) altre << QStringLiteral("var_%1").arg(i + 1);
        if (!altre.isEmpty()) valori(id, altre, std::vector<QVariant>(c.valori.begin() + 1, c.valori.end()));
    }
    EXPECT_EQ(BancoFinestra::esportate("rumore giunzioni rotaie"),
              (QStringList{QString::fromLatin1(casi[1].riga), QString::fromLatin1(casi[0].riga)}));
    for (int i : {2, 3, 4})
        EXPECT_EQ(BancoFinestra::esportate(di(casi[i].codice).parola), QStringList{QString::fromLatin1(casi[i].riga)});
}

TEST_F(SuoniAlMetro, NuovoSalvaModificaCopiaElimina)
{
    apri_codice(402, 480);
    clic("Nuovo");
    scrivi(QStringLiteral("var_1"), QStringLiteral("2"));
    clic("Salva");
    ASSERT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), QStringList{"500|2|40"});
    EXPECT_EQ(esportate(), QStringList{"rumore giunzioni rotaie,      500,2,40"});
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 480) << "the view stays";

    f->menu_salva();
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{occupata});
    amb.dialoghi.messaggi.clear();

    scrivi(QStringLiteral("var_2"), QStringLiteral("60"));
    clic("Modifica");
    EXPECT_EQ(righe(), QStringList{"500|2|60"});

    // Copies keep the metre typed; a negative one is refused.
    for (const char* risposta : {"1234", "501", "-3"}) {
        amb.dialoghi.risposte_testo = {QString::fromLatin1(risposta)};
        clic("Copia");
    }
    EXPECT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(righe(), (QStringList{"500|2|60", "501|2|60", "1234|2|60"}));
    amb.dialoghi.messaggi.clear();

    // A grid row chosen shows the view 20 m before it.
    b("posizione")->setText(QStringLiteral("1214"));
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(b("var_2")->text(), QStringLiteral("60"));
    amb.dialoghi.risposte_si_no = {true};
    clic("Elimina");
    EXPECT_EQ(righe(), (QStringList{"500|2|60", "501|2|60"}));
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    EXPECT_FALSE(etichetta("Label7")->isHidden());
}

TEST_F(SuoniAlMetro, SpostamentoDelloStessoOggetto)
{
    apri_codice(402, 480);
    clic("Nuovo");
    clic("Salva");
    amb.aggiungi_oggetto(idtreno, 402, 496, 1);
    amb.aggiungi_oggetto(idtreno + 1, 402, 497, 1);  // another train's does not stand in the way
    apri_codice(402, 480);
    auto* gruppo = f->findChild<QGroupBox*>(QStringLiteral("Frame1"));
    EXPECT_TRUE(gruppo->isEnabled());

    // The export's checkpoint refreshes every open window, as the program's does.
    amb.esportazione.dopo = [this] { amb.navigazione.aggiorna_finestre_aperte(); };
    // Nothing at 0; the values in the boxes go with the move, unsaved edits included.
    sposta(0);
    EXPECT_TRUE(amb.dialoghi.messaggi.empty());
    scrivi(QStringLiteral("var_2"), QStringLiteral("60"));
    sposta(-3);
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), (QStringList{"496|1|", "497|1|60"}));
    EXPECT_EQ(distanza()->value(), 0);
    EXPECT_EQ(b("posizione")->text(), QStringLiteral("480")) << "the view stays";
    // The move ends in a Save after the export's refresh: no object stands 20 m ahead of the view any more, and the
    // view has nowhere to walk to.
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
    f->Timer1_Timer();
    EXPECT_EQ(b("posizione")->text(), QStringLiteral("480")) << "the view does not walk after the move";
    EXPECT_EQ(esportate(), (QStringList{"rumore giunzioni rotaie,      496,1,", "rumore giunzioni rotaie,      497,1,60"}));

    // Onto another object of the train: refused, the row stays; the box shows the position refused and the spinner
    // keeps its distance.
    b("posizione")->setText(QStringLiteral("477"));
    ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    sposta(-1);
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{occupata});
    EXPECT_EQ(righe(), (QStringList{"496|1|", "497|1|60"}));
    EXPECT_EQ(b("posizione_oggetto")->text(), QStringLiteral("496"));
    EXPECT_EQ(distanza()->value(), -1);
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    amb.dialoghi.messaggi.clear();

    // An invalid box refuses the move with its line.
    scrivi(QStringLiteral("var_1"), QStringLiteral("3"));
    sposta(10);
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{intestazione_dati + QStringLiteral("- Tipo di rumore (valori ammessi 1 o 2)\r\n")});
    EXPECT_EQ(righe(), (QStringList{"496|1|", "497|1|60"}));
}

// The sounds to play stand at 20 m at least: only a move can try to go lower.
TEST_F(SuoniAlMetro, SuonoNonSottoVentiMetri)
{
    amb.aggiungi_oggetto(idtreno, 405, 25, 1);
    apri_codice(405, 5);
    ASSERT_EQ(f->stato_maschera(), QStringLiteral("modifica"));
    sposta(-10);
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{intestazione_dati + QStringLiteral("- Posizione (valore minimo 20 metri)\r\n")});
    EXPECT_EQ(righe(), QStringList{"25|1||||"});
    amb.dialoghi.messaggi.clear();
    b("posizione")->setText(QStringLiteral("6"));
    b("posizione")->setText(QStringLiteral("5"));
    sposta(-5);
    EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(righe(), QStringList{"20|1|0|0|0|0"});
}
