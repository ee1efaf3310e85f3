// The sound editors placed to the metre differ only in their boxes, checks and texts: one table of them.
#include "editors/sounds/suoni_al_metro.h"

#include "editors/frame/controlli_campo.h"
#include "editors/frame/finestra_editore.h"

#include <QGridLayout>
#include <QLabel>

namespace editors {
namespace {

// What tells one of these editors from the others.
struct SuonoAlMetro {
    int codice;
    QString titolo;
    QString etichetta_posizione;
    std::vector<CampoEditore> campi;
    std::vector<ControlloCampo> controlli;
    QString descrizione;  // Label6, seen with the boxes
    QString intestazione;  // the title label's caption where it is not the window's title
};

// The object lies 20 m ahead of the view and is shown only from exactly there, which Label7 tells while no
// object is shown.
const QString nota_venti_metri = QStringLiteral(
    "La visualizzazione delle impostazioni non ha tolleranza "
    "sulla posizione, pertanto saranno mostrate solo se "
    "il punto di attivazione del rumore si trova esattamente 20 metri più "
    "avanti dal valore indicato nella casella 'POSIZIONE'.");

// A number box; `se_non_numero` is what it holds before the checks when the author left no number in it.
CampoEditore casella(const char* nome, QString etichetta, QString suggerimento, QString predefinito,
                     QString se_non_numero, double massimo = massimo_campo)
{
    CampoEditore c{QString::fromLatin1(nome), std::move(etichetta), std::move(suggerimento), std::move(predefinito)};
    c.se_non_numero = std::move(se_non_numero);
    c.massimo = massimo;
    return c;
}

const QString tipo_rumore = QStringLiteral("Tipo di rumore");
const QString riga_tipo_rumore = QStringLiteral("- Tipo di rumore (valori ammessi 1 o 2)");
const QString suggerimento_tipo_rumore = QStringLiteral("Indicare il tipo di rumore da riprodurre (valori ammessi 1 o 2)");
const QString riga_numero_suono = QStringLiteral("- numero del suono (inserire un valore di maggiore di 0)");
const QString etichetta_numero_suono = QStringLiteral("Numero del suono (valori maggiori di 0)");
const QString tipo_e_velocita = QStringLiteral(
    "Sono disponibili alcuni tipi di rumore specificati dall'apposita impostazione.\r\n"
    "Il programma riprodurrà il rumore considerando sempre il tipo di mezzo di trazione "
    "e la velocità del treno.");

// The number of a sound goes into 16 bits of the compiled route cell.
constexpr double massimo_16_bit = 32767;

std::vector<SuonoAlMetro> tabella()
{
    std::vector<SuonoAlMetro> t;
    t.push_back({402, QStringLiteral("Rumore rotaie (giunzioni)"), QStringLiteral("Posizione rumore rotaie (giunzioni)"),
                 {casella("var_1", tipo_rumore, suggerimento_tipo_rumore, QStringLiteral("1"), QStringLiteral("1")),
                  casella("var_2", QStringLiteral("velocità in Km/h per variazione modalità riproduzione rumore"),
                          QStringLiteral("Per velocità inferiori al valore indicato, il rumore è generato ripetendo più "
                                         "volte quello di un asse. 40 Km/h è il valore predefinito"),
                          QStringLiteral("40"), QStringLiteral("1"))},
                 {fuori_intervallo(QStringLiteral("var_1"), 1, 2, riga_tipo_rumore),
                  sopra(QStringLiteral("var_2"), 200,
                        QStringLiteral("- velocità per variazione modalità riproduzione rumore (valore massimo 200)"))},
                 QStringLiteral("Riproduce il rumore delle giunzioni delle rotaie.\r\n") + tipo_e_velocita});
    t.push_back(
        {403, QStringLiteral("Rumore rotaie (stridio)"), QStringLiteral("Posizione di attivazione dello stridio"),
         {casella("var_1", etichetta_numero_suono,
                  QStringLiteral("Indicare il tipo di rumore da riprodurre (valori ammessi 1,2 o 3)"), QStringLiteral("1"),
                  QStringLiteral("1"), massimo_16_bit),
          casella("var_2", QStringLiteral("Lunghezza in metri del tratto con stridio"),
                  QStringLiteral("Lunghezza del tratto interessato dallo stridio (valori ammessi da 1 a 1000"),
                  QStringLiteral("100"), QStringLiteral("0")),
          casella("var_3", QStringLiteral("Velocità minima in Km/h"),
                  QStringLiteral("Al di sotto di questa velocità il rumore non è riprodoto (valori ammessi da 3 a 200)"),
                  QStringLiteral("10"), QStringLiteral("0")),
          casella("var_4", QStringLiteral("Velocità massima in Km/h"),
                  QStringLiteral("Al di sopra di questa velocità il rumore non è riprodoto (valori ammessi da 3 a 200)"),
                  QStringLiteral("50"), QStringLiteral("0"))},
         {ControlloCampo{[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) < 1; }, riga_numero_suono},
          fuori_intervallo(QStringLiteral("var_2"), 1, 1000,
                           QStringLiteral("- lunghezza del trtatto con stridio (valori ammessi da 1 a 1000)")),
          fuori_intervallo(QStringLiteral("var_3"), 3, 200, QStringLiteral("- Velocità minima in Km/h (valori ammessi da 1 a 200)")),
          fuori_intervallo(QStringLiteral("var_4"), 3, 200, QStringLiteral("- Velocità massima in Km/h(valori ammessi da 1 a 200)")),
          ControlloCampo{[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_3")) >= v.numero(QStringLiteral("var_4")); },
                         QStringLiteral("- Velocità minima/massima (la velocità massima deve essere maggiore di quella minima)")}},
         QStringLiteral("Riproduce il rumore dello stridio che il treno può generare in alcune circostanze.\r\n"
                        "Sono disponibili alcuni tipi di rumore ed alcune opzioni per consentire "
                        "una corretta simulazione.\r\n"
                        "Il rumore è riprodotto a partire dalla posizione indicata e termina dopo la distanza "
                        "indicata. Il rumore è interrotto se la velocità scende al di sotto  "
                        "di 3 km/h. ed anche se esce dall'intervallo di velocità impostato; in questi casi "
                        "riprende se la velocità rientra nei limiti."),
         QStringLiteral(" Rumore_rotaie (stridio)")});
    t.push_back({404, QStringLiteral("Rumore scambi"), QStringLiteral("Posizione rumore scambi"),
                 {casella("var_1", tipo_rumore, suggerimento_tipo_rumore, QStringLiteral("1"), QStringLiteral("1"))},
                 {fuori_intervallo(QStringLiteral("var_1"), 1, 2, riga_tipo_rumore)},
                 QStringLiteral("Riproduce il rumore degli scambi, riproduce solo i colpi, gli eventuali "
                                "stridii vanno inseriti con l'oggetto rumore rotaie.\r\n") +
                     tipo_e_velocita});
    t.push_back(
        {405, QStringLiteral("Suoni e rumori"), QStringLiteral("Posizione di attivazione del suono o rumore"),
         {casella("var_1", etichetta_numero_suono,
                  QStringLiteral("Deve corrispondere al numero presente nel nome del file del suono, posto dopo la parola "
                                 "'suono'. Es. inserire '2' per indicare il file 'Livorno_Firenze_3124_suono2.bmp'"),
                  QStringLiteral("1"), QStringLiteral("1"), massimo_16_bit),
          casella("var_2", QStringLiteral("Durata in centesimi di secondo"),
                  QStringLiteral("se=0 riproduce una sola volta, se>0 riproduce in loop continuo per i centesimi di "
                                 "secondo indicati (valore massimo 6300)\""),
                  QStringLiteral("0"), QStringLiteral("0")),
          casella("var_3", QStringLiteral("Ritardo in centesimi di secondo"),
                  QStringLiteral("se=0 riproduce subito se>0 attende il tempo indicato in centesimi di secondo (valore massimo 6300)"),
                  QStringLiteral("0"), QStringLiteral("0")),
          casella("var_4", QStringLiteral("Evento"),
                  QStringLiteral("se=0 riproduce quando incontra l'oggetto, altrimenti riproduce quando si verifica uno "
                                 "degli eventi elencati nel manuale"),
                  QStringLiteral("0"), QStringLiteral("0")),
          casella("var_5", QStringLiteral("Attenuazione"),
                  QStringLiteral("se=0 riprodotto senza attenuazione, se= 9 massima attenuazione"), QStringLiteral("0"),
                  QStringLiteral("0"))},
         {ControlloCampo{[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) < 1; }, riga_numero_suono},
          sopra(QStringLiteral("var_2"), 6300, QStringLiteral("- Durata (valore massimo 6300)")),
          sopra(QStringLiteral("var_3"), 6300, QStringLiteral("- Ritardo (valore massimo 6300)")),
          sopra(QStringLiteral("var_4"), 301, QStringLiteral("- Evento (valore massimo 301)")),
          sopra(QStringLiteral("var_5"), 9, QStringLiteral("- Attenuazione (valore massimo 9)")),
          // Only a move can bring the object this low: a new one is never less than 20 m ahead of the view at 0.
          ControlloCampo{[](const ValoriCampi& v) {
                             const QString p = v.testo(QStringLiteral("posizione_oggetto"));
                             return !p.isEmpty() && v.numero(QStringLiteral("posizione_oggetto")) < 20;
                         },
                         QStringLiteral("- Posizione (valore minimo 20 metri)")}},
         QStringLiteral("I suoni (o rumori) fanno parte dello scenario, cioè fra i vari file dello scenario "
                        "devono esserci anche quelli dei suoni che si desidera riprodurre. "
                        "Il nome di tali files deve essere "
                        "composto dal nome dello scenario seguito dalla parola '_suono', "
                        "da un numero che la identifica, e dall'estensione. Es: Livorno_Firenze_3124_suono.wav, "
                        "Livorno_Firenze_3124_suono2.wav, Livorno_Firenze_3124_suono3.wav ecc.\r\n"
                        "Se manca il file del suono, l'editor funziona ugualmente visualizzando una "
                        "avviso, ma il simulatore di treno non potrà funzionare.\r\n"
                        "Alcune opzioni mettono a disposizione numerose possibilità per la "
                        "riproduzione dei suoni.")});
    return t;
}

QLabel* etichetta_propria(FinestraEditore& f, const char* nome, const QString& testo, int riga)
{
    auto* l = new QLabel(testo, &f);
    l->setObjectName(QLatin1String(nome));
    l->setWordWrap(true);
    f.zona_propria()->addWidget(l, riga, 0);
    return l;
}

DescrittoreEditore descrittore(SuonoAlMetro s)
{
    DescrittoreEditore d;
    d.codice = s.codice;
    d.titolo = s.titolo;
    d.intestazione = s.intestazione.isEmpty() ? s.titolo : s.intestazione;
    d.nome_intestazione = QStringLiteral("Label1");
    d.etichette_frame = etichette_con_titolo_label1();
    d.nuovo_lascia_fuoco = true;
    // The object lies 20 m ahead of the view, to the metre; copies keep the metre typed.
    d.scarto_vista = -3;
    d.scarto_arrotondamento = -3;
    d.collocazione.al_metro = true;
    d.collocazione.spostamento = true;
    d.collocazione.istruzione_spostamento = istruzione_spostamento_al_metro();
    d.etichetta_posizione_oggetto = std::move(s.etichetta_posizione);
    d.campi = std::move(s.campi);
    d.controlli = std::move(s.controlli);
    d.prepara = [descrizione = std::move(s.descrizione)](FinestraEditore& f) {
        etichetta_propria(f, "Label6", descrizione, 0)->setVisible(false);
        etichetta_propria(f, "Label7", nota_venti_metri, 1);
    };
    // The description goes with the boxes; the note about the 20 m stands in their place.
    d.mostra_propri = [](FinestraEditore& f, bool visibili) {
        if (auto* l = f.findChild<QLabel*>(QStringLiteral("Label6"))) l->setVisible(visibili);
        if (auto* l = f.findChild<QLabel*>(QStringLiteral("Label7"))) l->setVisible(!visibili);
    };
    return d;
}

}  // namespace

std::vector<DescrittoreEditore> descrittori_suoni_al_metro()
{
    std::vector<DescrittoreEditore> d;
    for (SuonoAlMetro& s : tabella()) d.push_back(descrittore(std::move(s)));
    return d;
}

}  // namespace editors
