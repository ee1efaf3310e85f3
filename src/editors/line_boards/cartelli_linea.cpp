// The line board and mast editors as frame descriptors; their rows belong to the line, so every train of it sees them.
#include "editors/line_boards/cartelli_linea.h"

#include "editors/frame/controlli_campo.h"
#include "editors/frame/finestra_editore.h"

namespace editors {
namespace {

// One box of a speed board: a speed of a rank, or the plate of a side.
struct CasellaVelocita {
    const char* nome;
    const char* etichetta;
    const char* suggerimento;
    bool tavola;  // a plate (0, 1 or 2) rather than a speed
};

const CasellaVelocita caselle_velocita[] = {
    {"var_1", "Velocità rango A (binario di sinistra)", "Se velocità =0 non visualizza rango A", false},
    {"var_2", "Velocità rango B (binario di sinistra)", "Se velocità =0 non visualizza rango B", false},
    {"var_3", "Velocità rango C (binario di sinistra)", "Se velocità =0 non visualizza rango C", false},
    {"var_4", "Tipo di tavola (binario di sinistra)", "0= senza tavola, 1= tavola con una striscia, 2= tavola con due strisce", true},
    {"var_5", "Velocità rango A (binario di destra)", "Se velocità =0 non visualizza rango A", false},
    {"var_6", "Velocità rango B (binario di destra)", "Se velocità =0 non visualizza rango B", false},
    {"var_7", "Velocità rango C (binario di destra)", "Se velocità =0 non visualizza rango C", false},
    {"var_8", "Tipo di tavola (binario di destra)", "0= senza tavola, 1= tavola con una striscia, 2= tavola con due strisce", true},
};

// The compiled board keeps each speed in 5 km/h steps, the right track's in the units of a hundred:
// any other speed would be drawn as another one.
constexpr double velocita_massima = 495;
constexpr double passo_velocita = 5;

}  // namespace

DescrittoreEditore descrittore_cartelli_velocita()
{
    DescrittoreEditore d;
    d.codice = 905;
    d.intestazione = QStringLiteral("Indicatori di velocità massima");
    d.scarto_vista = d.scarto_arrotondamento = 9;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione cartello");
    for (const auto& c : caselle_velocita) {
        CampoEditore campo = casella_campo(c.nome, c.etichetta, c.suggerimento);
        if (campo.nome == QLatin1String("var_7")) campo.nome_etichetta = QStringLiteral("lab_var_7");
        if (!c.tavola) {
            campo.minimo = 0;
            campo.massimo = velocita_massima;
        }
        d.campi.push_back(campo);
    }
    d.controlli = {
        fuori_intervallo(QStringLiteral("var_4"), minimo_campo, 2, QStringLiteral("- Tipo di tavola a sinistra (valori ammessi 0,1,2)")),
        fuori_intervallo(QStringLiteral("var_8"), minimo_campo, 2, QStringLiteral("- Tipo di tavola a destra (valori ammessi 0,1,2)")),
    };
    d.colonne_riportate = colonne_var_riportate(d.campi, 1, 9);
    for (const auto& c : caselle_velocita)
        if (!c.tavola)
            d.controlli.push_back(non_multiplo(QLatin1String(c.nome), passo_velocita,
                                               QStringLiteral("- ") + QString::fromUtf8(c.etichetta) +
                                                   QStringLiteral(": la velocità deve essere un multiplo di 5")));
    return d;
}

DescrittoreEditore descrittore_cartelli_indicazioni()
{
    DescrittoreEditore d;
    d.codice = 906;
    d.intestazione = QStringLiteral("Cartelli indicazioni varie");
    d.scarto_vista = d.scarto_arrotondamento = 35;
    // Views 0 to 9 m place a board at -50, the cell the compile puts first.
    d.collocazione.posizione_minima = -50;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione cartello");
    for (int i = 1; i <= 3; ++i) {
        CampoEditore riga = casella_campo("", "");
        riga.nome = QStringLiteral("testo_%1").arg(i);
        riga.etichetta = QStringLiteral("Riga %1").arg(i);
        riga.numero = false;
        riga.conserva = true;  // the lines stay as the last board showed them: a new board starts from its text
        d.campi.push_back(riga);
    }
    // Nine values no box shows stay with the board and go into its copies.
    d.colonne_riportate = colonne_var_riportate(d.campi, 1, 9);
    // A comma would split the board's item in the source file, a parenthesis would move the cut between its lines.
    d.controlli = {{[](const ValoriCampi& v) {
                        for (int i = 1; i <= 3; ++i) {
                            const QString t = v.testo(QStringLiteral("testo_%1").arg(i));
                            if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('(')) || t.contains(QLatin1Char(')')))
                                return true;
                        }
                        return false;
                    },
                    QStringLiteral("non si possono utilizzare virgole e parentesi tonde")}};
    d.barra.cartelli_velocita_prima = true;
    return d;
}

DescrittoreEditore descrittore_paloni()
{
    DescrittoreEditore d;
    d.codice = 910;
    d.intestazione = QStringLiteral("Paloni");
    d.scarto_vista = d.scarto_arrotondamento = 13;
    d.etichetta_posizione_oggetto = QStringLiteral("Punto di inizio del nuovo tipo di paloni");
    d.campi = {casella_campo("var_1", "Tipo di paloni", "Tipo di paloni: valori ammessi 0 1 e 2", "0")};
    d.controlli = {fuori_intervallo(QStringLiteral("var_1"), 0, 2, QStringLiteral("- valori consentiti 0,1 e 2"))};
    d.domanda_elimina = QStringLiteral(
        "Con questa procedura si elimina un punto di variazione dei pali della linea elettrica.\r"
        "Sei sicuro di voler procedere?");
    // The masts come from the compiled route: the tick after a change draws from the new one.
    d.prepara_dopo_modifica = true;
    return d;
}

void registra_editori_cartelli_linea()
{
    registra_descrittori({descrittore_cartelli_velocita, descrittore_cartelli_indicazioni, descrittore_paloni});
}

}  // namespace editors
