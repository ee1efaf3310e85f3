// The train-ahead activation editor as a frame descriptor with two modes; var_9 carries the mode.
#include "editors/train_ahead/attivazione.h"

#include "base/numeri.h"
#include "editors/frame/controlli_campo.h"
#include "editors/frame/finestra_editore.h"

#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

namespace editors {
namespace {

// The compiled activation keeps the end position in hundreds of metres in 16 bits.
constexpr double massima_posizione_termine = 3276700;

const QString accelerazione = QStringLiteral(
    "capacità di accelerare e frenare rapidamente. Valori da 0 a 10: 0 per un treno merci 'pesante', 10 per un locale "
    "molto 'agile'");
const QString rallentamenti = QStringLiteral("valori 0 oppure 1. Se=1 il rallentamento è fatto in ogni caso con tutto il treno");
const CampoModo termine{QStringLiteral("var_1"), QStringLiteral("Posizione termine 'Treno avanti'"),
                        QStringLiteral("posizione nella quale il treno avanti termina, cioè esce dalla linea o si ferma "
                                       "per la precedenza")};

ControlloCampo velocita(const char* nome) {
    return fuori_intervallo(QString::fromLatin1(nome), 1, 500, QStringLiteral("- velocità massima (valori ammessi da 1 a 500)"));
}
ControlloCampo accelera(const char* nome) {
    return sopra(QString::fromLatin1(nome), 10, QStringLiteral("- accelerazione e frenata (valori ammessi da 0 a 10)"));
}
ControlloCampo rallenta(const char* nome) {
    return sopra(QString::fromLatin1(nome), 1, QStringLiteral("- rallentamenti (valori ammessi 0 o 1)"));
}

bool in_modalita_2(FinestraEditore& f)
{
    const auto* o = f.findChild<QRadioButton*>(QStringLiteral("Option2"));
    return o && o->isChecked();
}

}  // namespace

DescrittoreEditore descrittore_attivazione_treno_avanti()
{
    DescrittoreEditore d;
    d.codice = 310;
    d.intestazione = QStringLiteral("Treno avanti (attivazione)");
    d.scarto_vista = 3;
    d.scarto_arrotondamento = 3;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione inizio 'Treno avanti'");
    for (int i = 1; i <= 9; ++i) d.campi.push_back({QStringLiteral("var_%1").arg(i), {}, {}, {}});
    d.campi[0].massimo = massima_posizione_termine;
    const QStringList predefiniti_1{"4000", "80", "5", "0"};  // var_2 .. var_5
    for (int i = 0; i < 4; ++i) d.campi[static_cast<std::size_t>(i + 1)].predefinito = predefiniti_1[i];
    d.campi[8].predefinito = QStringLiteral("0");
    // The time mode's last three boxes keep their text across a new object.
    for (std::size_t i = 5; i < 8; ++i) d.campi[i].conserva = true;

    ModoEditore distanza{QStringLiteral("Option1"), QStringLiteral("Modalità 1")};
    distanza.campi = {
        termine,
        {QStringLiteral("var_2"), QStringLiteral("Distanza partenza in metri"),
         QStringLiteral("il 'Treno avanti' partirà quando la distanza fra la posizione di inizio ed il treno che guidiamo "
                        "sarà minore di quella impostata,  (valori ammessi da 1000 a 50000 metri)"),
         QStringLiteral("4000")},
        {QStringLiteral("var_3"), QStringLiteral("Velocità massima in Km/h"), QStringLiteral("velocità massima in Km/h"), QStringLiteral("80")},
        {QStringLiteral("var_4"), QStringLiteral("Accelerazione e frenata (valori da 0 a 10)"), accelerazione, QStringLiteral("5")},
        {QStringLiteral("var_5"), QStringLiteral("Rallentamenti"), rallentamenti, QStringLiteral("0")},
    };
    distanza.nascosti = {{QStringLiteral("var_9"), QStringLiteral("1")}};
    distanza.controlli = {
        fuori_intervallo(QStringLiteral("var_2"), 1000, 50000, QStringLiteral("- distanza partenza (valori ammessi da 1000 a 50000)")),
        velocita("var_3"), accelera("var_4"), rallenta("var_5"),
    };
    ModoEditore orario{QStringLiteral("Option2"), QStringLiteral("Modalità 2")};
    orario.campi = {
        termine,
        {QStringLiteral("var_2"), QStringLiteral("Distanza limite in metri che impedisce la partenza "),
         QStringLiteral("All'orario di partenza del treno avanti, se la distanza fra i due treni è minore di quella "
                        "impostata, il treno avanti non partirà (valori ammessi da 500 a 10000 metri che saranno "
                        "arrotondati a multipli di 100)"),
         QStringLiteral("5000")},
        {QStringLiteral("var_3"), QStringLiteral("Orario partenza (Ore)"), QStringLiteral("Orario partenza del 'Treno avanti' (ore)"), QStringLiteral("0")},
        {QStringLiteral("var_4"), QStringLiteral("Orario partenza (Minuti)"), QStringLiteral("Orario partenza del 'Treno avanti' (minuti)"), QStringLiteral("0")},
        {QStringLiteral("var_5"), QStringLiteral("Orario partenza (Secondi)"), QStringLiteral("Orario partenza del 'Treno avanti' (secondi)"), QStringLiteral("0")},
        {QStringLiteral("var_6"), QStringLiteral("Velocità massima in Km/h"), QStringLiteral("velocità massima in Km/h"), QStringLiteral("80")},
        {QStringLiteral("var_7"), QStringLiteral("Accelerazione e frenata(valori da 0 a 10)"), accelerazione, QStringLiteral("5")},
        {QStringLiteral("var_8"), QStringLiteral("Rallentamenti"), rallentamenti, QStringLiteral("0")},
    };
    orario.nascosti = {{QStringLiteral("var_9"), QStringLiteral("2")}};
    orario.controlli = {
        fuori_intervallo(QStringLiteral("var_2"), 500, 10000, QStringLiteral("- Limite partenza (valori ammessi da 500 a 10000)")),
        sopra(QStringLiteral("var_3"), 23, QStringLiteral("- Orario partenza del 'Treno avanti' (ore) (valori ammessi da 0 a 23)")),
        sopra(QStringLiteral("var_4"), 59, QStringLiteral("- Orario partenza del 'Treno avanti' (minuti) (valori ammessi da 0 a 59)")),
        sopra(QStringLiteral("var_5"), 59, QStringLiteral("- Orario partenza del 'Treno avanti' (secondi) (valori ammessi da 0 a 59)")),
        velocita("var_6"), accelera("var_7"), rallenta("var_8"),
    };
    d.controlli = {fuori_intervallo(QStringLiteral("var_1"), 2000, 100000000,
                                    QStringLiteral("- posizione termine 'Treno avanti' (valore minimo 2000)"))};
    d.modi.modi = {distanza, orario};
    // Only 1 is the distance mode; every other stored mark is the time mode.
    d.modi.della_riga = [](const db::Riga& r) { return r.numero(u"var_9") == 1 ? std::size_t{0} : std::size_t{1}; };
    // The end position starts 10 km ahead of the view, on the 50 m grid, in a number's text (blank sign place).
    d.dopo_pulisci = [](FinestraEditore& f) {
        const double vista = base::val(f.casella(QStringLiteral("posizione"))->text());
        const double termine = std::floor((vista + 10000) / 50) * 50;
        f.casella(QStringLiteral("var_1"))->setText(QLatin1Char(' ') + base::testo_numero(termine));
    };
    // The distance limit is kept in hundreds of metres: the box is rounded down before it is checked.
    d.normalizza = [](FinestraEditore& f) {
        if (!in_modalita_2(f)) return;
        QLineEdit* limite = f.casella(QStringLiteral("var_2"));
        // Read as every typed number is ("1.549,5" is 1549.5), then rounded: a fraction goes down with the hundreds. A
        // text that stands for no number stays for the frame to refuse.
        if (const auto metri = base::numero_digitato(limite->text())) limite->setText(base::testo_numero(std::floor(*metri / 100) * 100));
    };
    d.aiuto = QStringLiteral(
        "Il 'Treno avanti' deve essere attivato da questa schermata, successivamente "
        "si potrà impostarne le fermate e variarne le caratteristiche utilizzando "
        "la schermata 'Treno avanti impostazioni'.\r\n"
        "Ci sono due diverse modalità per stabilire "
        "quando si inserirà sulla stessa linea del treno che guidiamo: con 'Modalità 2 "
        "il 'Treno avanti' partirà all'orario stabilito, con modalità 1 il 'Treno avanti' "
        "partirà quando il treno che guidiamo arriverà alla distanza stabilita.\r\n"
        "Consultare il manuale per inserire il 'Treno avanti'.");
    return d;
}

}  // namespace editors
