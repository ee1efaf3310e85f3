// The picture editor (304): pictures placed to the metre beside the track, each looked up at exactly the look-ahead
// distance in front of the view, so that pictures a metre apart are told apart.
#include "editors/appearance/aspetto.h"

#include "base/numeri.h"
#include "editors/frame/contesto.h"
#include "editors/frame/controlli_campo.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/generale.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace editors {
namespace {

constexpr int distanza_predefinita = 20;  // where a new picture goes, and the look-ahead when the window opens
constexpr int distanza_minima = 2;
constexpr int distanza_massima = 500;
constexpr int larghezza_casella = 80;

struct CampoImmagine {
    const char* nome;
    const char* etichetta;
    const char* suggerimento;
    const char* predefinito;
    double minimo;  // the field's own lower bound, or what the compiled picture holds
    double massimo;
    const char* riga;
    bool filtro = true;  // digits only
    bool minimo_proprio = false;  // `minimo` is the field's own lower bound, refused on its line
};

const char* const spostamento =
    "Valori ammessi da 0 a 90000 centimetri. Indicare un solo spostamento, quello a sinistra oppure quello a destra.";
const char* const misura = "Valori ammessi da 0 a 90000 centimetri.";

// In the order of the checks. The lower bounds keep the packed 16-bit values of the compiled picture true.
const CampoImmagine campi_immagine[] = {
    {"var_1", "Numero dell'immagine (valori da 1 a 99)",
     "Deve corrispondere al numero presente nel nome del file dell'immagine, posto dopo la parola 'immagine'. Es. inserire '2' "
     "per indicare il file 'Livorno_Firenze_3124_immagine2.bmp'",
     "1", 1, 99, "- numero dell'immagine (valori compresi fra 1 e 99)", true, true},
    {"var_2", "Spostamento a sinistra rispetto al binario (in centimetri)", spostamento, "0", 0, 90000,
     "- spostamento a sinistra (valore massimo 90000)"},
    {"var_3", "Spostamento a destra rispetto al binario (in centimetri)", spostamento, "0", 0, 90000,
     "- spostamento a destra (valore massimo 90000)"},
    {"var_4", "Spostamento in alto rispetto al suolo (in centimetri) ", misura, "0", 0, 90000, "- altezza dal suolo (valore massimo 90000)"},
    {"var_5", "Larghezza (in centimentri)", misura, "200", 0, 90000, "- larghezza dell'immagine (valore massimo 90000)"},
    {"var_6", "Distanza di visualizzazione (in centinaia di metri)",
     "L'immagine inizia ad essere visualizzata a partire dalla distanza indicata. Valori ammessi da 1 a 15, cioè da 100 a 1500 metri.",
     "4", 1, 15, "- distanza di visualizzazione (valori ammessi da 1 a 15)", true, true},
    {"var_7", "Modo di ridimensionamento", "Valore predefinito =4 . Va bene per la maggior parte delle immagini.", "4", 1, 4,
     "- modo di dimensionamento (valori ammessi da 1 a 4)", true, true},
    {"var_8", "Movimento: (direzione in gradi)",
     "Direzione dell'eventuale movimento sul piano verticale perpendicolare al binario, valori ammessi da 0 a 360 gradi.", "0", 0, 360,
     "- direzione di movimento (valore massimo 360 gradi)"},
    {"var_9", "Movimento: (velocità in centimetri al secondo)",
     "Velocità dell'eventuale movimento in cm/s, valore massimo 32000 cm/s, cioè 1000 Km/h. Indicare 0 per immagini che non si muovono",
     "0", -32000, 32000, "- velocità (valore massimo 32000 cm/s)", false},
    {"var_10", "Movimento: (distanza di inizio movimento in metri)",
     "L'eventuale movimento dell'immagine inizia dalla distanza indicata. Valore in metri", "0", -32000, 32000,
     "- distanza di inizio movimento (valore massimo 32000 metri)", false},
    {"var_11", "Luminosità propria dell'immagine valori da 0 a 10", "Luminosità propria dell'immagine.", "0", -16, 10,
     "- luminosità (valore massimo 10)", false},
    {"var_12", "Rifrangenza dell'immagine valori da 0 a 10", "Rifrangenza dell'immagine.", "5", -32, 10, "- rifrangenza (valore massimo 10)",
     false},
};

QLineEdit* distanza(FinestraEditore& f) { return f.findChild<QLineEdit*>(QStringLiteral("Text2")); }

QString spiegazione_distanza(const QString& metri)
{
    return QStringLiteral("Le immagini possono essere anche molto vicine fra loro, pertanto "
                          "il sistema di visualizzazione delle caratteristiche non ha tolleranza "
                          "sulla posizione, in modo da permettere il riconoscimento di immagini vicine fra loro.\r\n"
                          "Le caratteristiche dell'immagine sono visibili solo se l'immagine "
                          "si trova esattamente ") +
           metri +
           QStringLiteral(" metri più avanti dal valore indicato nella "
                          "casella 'POSIZIONE'.\r\n"
                          "La distanza può essere cambiata inserendo un altro valore valido (compreso fra 2 e 500). "
                          "Non inserire un valore maggiore della distanza di visibilità dell'immagine "
                          " altrimenti l'immagine non sarà visibile. Considerare anche che ogni immagine ha un "
                          "intervalo di visibilità che dipende dalle dimensioni, dalla posizione ed anche dalla linea. ");
}

// The look-ahead box with its explanation while no picture is shown; the notes with the picture's boxes.
void mostra_distanza(FinestraEditore& f, bool campi_visibili)
{
    QLineEdit* text2 = distanza(f);
    const double metri = base::val(text2->text());
    if (metri < distanza_minima) text2->setText(QString::number(distanza_minima));
    if (metri > distanza_massima) text2->setText(QString::number(distanza_massima));
    text2->setVisible(!campi_visibili);
    f.findChild<QLabel*>(QStringLiteral("Label7"))->setVisible(!campi_visibili);
    f.findChild<QLabel*>(QStringLiteral("Label6"))->setVisible(campi_visibili);
}

// Only one of the two offsets holds: a positive one empties the other.
void offset_esclusivo(FinestraEditore& f, const char* cambiato, const char* altro)
{
    QLineEdit* box = f.casella(QLatin1String(cambiato));
    QObject::connect(box, &QLineEdit::textChanged, &f, [&f, altro](const QString& testo) {
        if (base::val(testo) > 0) f.casella(QLatin1String(altro))->setText(QStringLiteral("0"));
    });
}

}  // namespace

DescrittoreEditore descrittore_immagini()
{
    DescrittoreEditore d;
    d.codice = 304;
    d.barra.comandi_nascosti = true;  // the bar carries only the switching entries
    // Label4 is the move group's instructions: the heading has a name of its own.
    d.intestazione = QStringLiteral("Immagini");
    d.nome_intestazione = QStringLiteral("Label_titolo");
    d.nuovo_lascia_fuoco = true;
    // To the metre: a new picture stands 20 m in front of the view.
    d.scarto_vista = d.scarto_arrotondamento = -3;
    d.collocazione.al_metro = true;
    d.collocazione.spostamento = true;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione dell'immagine");
    d.riga_posizione_vuota = QStringLiteral("- posizione dell'immagine");
    for (const auto& c : campi_immagine) {
        CampoEditore campo = casella_campo(c.nome, c.etichetta, c.suggerimento, c.predefinito);
        if (campo.nome == QLatin1String("var_7")) campo.nome_etichetta = QStringLiteral("lab_var_7");
        if (campo.nome == QLatin1String("var_1")) campo.se_non_numero = QStringLiteral("1");
        if (!c.filtro) campo.filtro = FiltroTasti::nessuno;
        // A lower bound of its own refuses on the field's line; the others keep the packed values true.
        if (!c.minimo_proprio) campo.minimo = c.minimo;
        d.controlli.push_back(fuori_intervallo(campo.nome, c.minimo_proprio ? c.minimo : minimo_campo, c.massimo, QString::fromUtf8(c.riga)));
        d.campi.push_back(campo);
    }
    d.prepara = [](FinestraEditore& f) {
        auto* text2 = new QLineEdit(QString::number(distanza_predefinita), &f);
        text2->setObjectName(QStringLiteral("Text2"));
        text2->setAccessibleName(QStringLiteral("Distanza dell'immagine"));
        FiltroSoloCifre::installa(*text2);
        auto* label7 = new QLabel(spiegazione_distanza(text2->text()), &f);
        label7->setObjectName(QStringLiteral("Label7"));
        label7->setWordWrap(true);
        label7->setBuddy(text2);
        auto* label6 = new QLabel(QStringLiteral(
                                      "Le immagini fanno parte dello scenario, cioè fra i vari file dello scenario "
                                      "devono esserci anche quelli delle immagini che si desidera visualizzare. "
                                      "Il nome di tali files deve essere "
                                      "composto dal nome dello scenario seguito dalla parola '_immagine', "
                                      "da un numero che la identifica, e dall'estensione. Es: Livorno_Firenze_3124_immagine1.bmp, "
                                      "Livorno_Firenze_3124_immagine2.bmp, Livorno_Firenze_3124_immagine3.bmp ecc.\r\n"
                                      "Se manca il file del'immagine, l'editor funziona ugualmente visualizzando una "
                                      "immagine di avviso predefinita, ma il simulatore di treno non potrà funzionare. "),
                                  &f);
        label6->setObjectName(QStringLiteral("Label6"));
        label6->setWordWrap(true);
        f.zona_propria()->addWidget(text2, 0, 0);
        f.zona_propria()->addWidget(label7, 1, 0);
        // The note on the picture files shows with the boxes, the distance without them: it stands in their place.
        f.zona_propria()->addWidget(label6, 0, 0, 2, 1);
        QObject::connect(text2, &QLineEdit::textChanged, label7, [label7](const QString& t) { label7->setText(spiegazione_distanza(t)); });
        // The long captions would squeeze the boxes: each keeps room for its number.
        f.casella(QStringLiteral("posizione_oggetto"))->setMinimumWidth(larghezza_casella);
        for (const auto& c : campi_immagine) f.casella(QLatin1String(c.nome))->setMinimumWidth(larghezza_casella);
        offset_esclusivo(f, "var_2", "var_3");
        offset_esclusivo(f, "var_3", "var_2");
    };
    d.mostra_propri = mostra_distanza;
    // A grid row, by the mouse or the keys, shows the view the look-ahead before it, so that the row itself is loaded.
    d.vista_griglia = [](FinestraEditore& f, double p) { return p - base::val(distanza(f)->text()); };
    // The picture exactly the look-ahead distance in front of the view, no other.
    d.righe_proprie.cerca = [](FinestraEditore& f) -> base::Risultato<std::optional<db::Riga>> {
        db::Parametri p = f.parametri_proprietario();
        p.push_back(base::val(f.vista_oggetto()) + base::val(distanza(f)->text()));
        auto righe = f.contesto().archivio.interroga(f.seleziona(QStringLiteral("*"), QStringLiteral(" AND posizione_oggetto = ?")), p);
        if (!righe) return base::Risultato<std::optional<db::Riga>>::errore(righe.messaggio());
        if (righe->empty()) return std::optional<db::Riga>{};
        return std::optional<db::Riga>{righe->front()};
    };
    // The preview reads the picture files when it prepares its scene: after a stored change it does so again.
    d.anteprima.prepara_dopo_copia = true;
    d.dopo_memorizzazione = [](FinestraEditore& f, double) { f.prepara_anteprima(); };
    return d;
}

}  // namespace editors
