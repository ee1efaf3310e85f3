// The level crossing editor (102): type, width, speed limit, kilometre-post board, boards, warning and background noise.
#include "editors/frame/controlli_campo.h"
#include "editors/level_crossings/descrittori.h"

namespace editors {
namespace {

// The compile keeps width x 10 + type in one 16-bit value.
constexpr double larghezza_massima = 3276;

struct CampoPl {
    const char* nome;
    const char* etichetta;
    const char* suggerimento;
};

constexpr CampoPl campi_pl[] = {
    {"var_1", "Tipo passaggio a livello", "0=barriere intere, 1=semibarriere, 2=senza barriere"},
    {"var_2", "Larghezza", "se=0 si utilizza la larghezza predefinita secondo il tipo di PL"},
    {"var_3", "Limitazione di velocità", "inserire solo 4 e 30 Km/h, oppure 0 = nessuna limitazione"},
    {"var_4", "Progressiva Km", "se metri e chilometri sono 0 nessun cartello"},
    {"var_5", "Progressiva metri", "se metri e chilometri sono 0 nessun cartello"},
    {"var_6", "Tabella pl", "0=nessuna tabella, 1=tabella a sx, 2=tabella a sx e a dx"},
    {"var_7", "Acustica pl", "0=nessun segnale, da 1 a 5 segnale acustico del PL con 5 livelli di volume"},
    {"var_8", "Rumore di fondo", "0=nessuna variazione, da 1 a 5 variazioni del rumore di fondo"},
    {"var_9", "Progressiva Km a destra",
     "0=nessun cartello a dx, 1=disegna l'eventuale cartello della progressiva anche a destra"},
};

}  // namespace

DescrittoreEditore descrittore_passaggio_livello()
{
    DescrittoreEditore d;
    d.codice = 102;
    d.intestazione = QStringLiteral("Passaggi a livello");
    d.collocazione.posizione_digitabile = true;  // the author may type another position before saving
    d.scarto_vista = d.scarto_arrotondamento = 13;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione passaggio a livello");
    for (const auto& c : campi_pl) {
        CampoEditore campo{QLatin1String(c.nome), QString::fromUtf8(c.etichetta), QString::fromUtf8(c.suggerimento), {}};
        d.campi.push_back(campo);
    }
    d.campi[1].minimo = 0;
    d.campi[1].massimo = larghezza_massima;
    d.campi[6].nome_etichetta = QStringLiteral("lab_var_7");
    d.controlli = {
        fuori_intervallo(QStringLiteral("var_1"), minimo_campo, 2, QStringLiteral("- tipo passaggio a livello (valori ammessi 0,1,2)")),
        fuori_elenco(QStringLiteral("var_3"), {0, 4, 30}, QStringLiteral("- limitazione di velocità (valori ammessi 0,4,30)")),
        fuori_intervallo(QStringLiteral("var_4"), minimo_campo, 999, QStringLiteral("- progressiva Km (valore max 999)")),
        fuori_intervallo(QStringLiteral("var_5"), minimo_campo, 999, QStringLiteral("- progressiva metri (valore max 999)")),
        fuori_intervallo(QStringLiteral("var_6"), minimo_campo, 2, QStringLiteral("- tabella pl (valori ammessi 0,1,2)")),
        fuori_intervallo(QStringLiteral("var_7"), minimo_campo, 5, QStringLiteral("- acustica pl (valori ammessi 0,1,2,3,4,5)")),
        fuori_intervallo(QStringLiteral("var_8"), minimo_campo, 5, QStringLiteral("- rumore di fondo (valori ammessi 0,1,2,3,4,5)")),
        fuori_intervallo(QStringLiteral("var_9"), minimo_campo, 1, QStringLiteral("- progressiva Km a destra (valori ammessi 0,1)")),
    };
    return d;
}

}  // namespace editors
