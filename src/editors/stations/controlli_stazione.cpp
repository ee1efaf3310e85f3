// The station's normalisation, its field checks in their order with their exact lines, and the cleared window.
#include "editors/stations/controlli_stazione.h"

#include "base/numeri.h"
#include "editors/stations/codifiche.h"

#include <cmath>

namespace editors::stazioni {
namespace {

const QString a_capo = QStringLiteral("\r\n");

// A station box refused above its largest value.
struct Massimo {
    int var;
    double massimo;
    const char* riga;
};

// Checks 7 to 16, in their order (5 and 6 come before them).
constexpr Massimo massimi[] = {
    {5, 1, "- fine marciapiede (valori ammessi 0,1)"},
    {8, 1, "- fermata segnale aperto (valori ammessi 0,1)"},
    {9, 255, "- Tempo causale min (valori ammessi da 0 a 255....)"},
    {10, 255, "- Tempo causale max (valori ammessi da0 a 255....)"},
    {11, 23, "- ore (valore max 23)"},
    {12, 59, "- minuti (valore max 59)"},
    {13, 59, "- secondi (valore max 59)"},
    {14, 4, "- tavole distanziometriche (valori ammessi 0,1,2,3,4)"},
    {15, 9, "- numero fabbricati viaggiatori (valore max 9)"},
    {16, 8, "- lato apertura porte (valori ammessi da 0 a 8)"},
};

// A delay or stop of one option: its largest value and the two lines.
struct Ritardo {
    double massimo;
    const char* oltre;
    const char* sotto;
};
constexpr double ritardo_minimo = 3;
constexpr double lunghezza_minima = 100;
constexpr Ritardo ritardo_segnale_inizio = {980, "- ritardo apertura segnale (massimo 980s con attivazione all'inizio della stazione)",
                                            "- ritardo apertura segnale (inserire un valore maggiore di 2 secondi)"};
constexpr Ritardo ritardo_segnale_asse = {400, "- ritardo apertura segnale (massimo 400s con attivazione al centro della stazione)",
                                          "- ritardo apertura segnale (inserire un valore maggiore di 2 secondi)"};
constexpr Ritardo sosta = {2000, "- sosta in stazione (massima sosta 2000 secondi)",
                           "- sosta in stazione (inserire un valore maggiore di 2 secondi)"};
constexpr Ritardo ritardo_marmotta_inizio = {980, "- ritardo apertura marmotta (massimo 980s con attivazione all'inizio della stazione)",
                                             "- ritardo apertura marmotta (inserire un valore maggiore di 2 secondi)"};
constexpr Ritardo ritardo_marmotta_asse = {400, "- ritardo apertura marmotta (massimo 400s con attivazione al centro della stazione)",
                                           "- ritardo apertura marmotta (inserire un valore maggiore di 2 secondi)"};

// The simulator keeps each station value as a whole number, most of them in one unsigned byte: a fraction
// would be rounded away and a negative value does not fit. These names head the lines of such values.
struct ValoreCompilato {
    int var;
    const char* nome;
    bool ammette_negativo;  // compiled as a signed 32-bit number
};
constexpr ValoreCompilato valori_compilati[] = {
    {1, "lunghezza stazione", false},        {2, "percorso in stazione", false},  {3, "tabelle", false},
    {4, "punto di fermata", true},           {5, "fine marciapiede", false},      {8, "fermata segnale aperto", false},
    {9, "tempo causale min", false},         {10, "tempo causale max", false},    {11, "ore", true},
    {12, "minuti", true},                    {13, "secondi", true},               {14, "tavole distanziometriche", true},
    {15, "numero fabbricati viaggiatori", false}, {16, "lato apertura porte", false},
};

QString riga_non_intera(const QString& nome, bool ammette_negativo)
{
    return QStringLiteral("- ") + nome +
           (ammette_negativo ? QStringLiteral(": il valore deve essere un numero intero")
                             : QStringLiteral(": il valore deve essere un numero intero non negativo")) +
           a_capo;
}

bool non_adatto(double v, bool ammette_negativo) { return v != std::floor(v) || (!ammette_negativo && v < 0); }

double numero(const QString& testo) { return base::numero_da_casella(testo); }

void controlla_ritardo(QString& righe, double valore, const Ritardo& r)
{
    if (valore > r.massimo) righe += QLatin1String(r.oltre) + a_capo;
    if (valore < ritardo_minimo) righe += QLatin1String(r.sotto) + a_capo;
}

void normalizza(QString& testo)
{
    if (!base::is_numeric(testo)) testo = QStringLiteral("0");
}

}  // namespace

void limita_casella(int var, double& minimo, double& massimo)
{
    for (const ValoreCompilato& v : valori_compilati)
        if (v.var == var && !v.ammette_negativo) minimo = 0;
    for (const Massimo& m : massimi)
        if (m.var == var) massimo = m.massimo;
    if (var == 1) minimo = lunghezza_minima;
    if (var == 2 || var == 3) massimo = 1;
}

void normalizza_valori(CampiStazione& c)
{
    for (int n = 1; n <= 17; ++n) normalizza(c.var[static_cast<std::size_t>(n)]);
    for (int t = 1; t <= numero_binari; ++t)
        for (QString& testo : c.binari[static_cast<std::size_t>(t)].caselle) normalizza(testo);
}

QString controlla_dati(const CampiStazione& c, const QString& posizione_vista, const std::function<bool()>& conferma_lunga)
{
    QString righe;
    auto aggiungi = [&righe](const char* riga) { righe += QString::fromUtf8(riga) + a_capo; };
    auto var = [&c](int n) { return numero(c.var[static_cast<std::size_t>(n)]); };

    if (c.posizione_oggetto.isEmpty()) aggiungi("- posizione oggetto");
    const double lunghezza = var(1);
    if (lunghezza < lunghezza_minima) aggiungi("- lunghezza stazione (valore minimo 100 metri)");
    if (lunghezza > 1000 && !conferma_lunga()) aggiungi("- lunghezza stazione ");
    if (numero(c.codice_stazione) == -1) aggiungi("- tipo di stazione");
    if (var(2) > 1) aggiungi("- percorso in stazione (valori ammessi 0,1)");
    if (lunghezza < 600) {
        if (var(3) == 1) aggiungi("- tabelle (non sono ammesse per stazioni con lunghezza inferiore a 600 metri)");
    } else if (var(3) > 1) {
        aggiungi("- tabelle (valori ammessi 0,1)");
    }
    for (const Massimo& m : massimi)
        if (var(m.var) > m.massimo) aggiungi(m.riga);

    for (int t = 1; t <= numero_binari; ++t)
        for (std::size_t k = 0; k < caselle_binario().size(); ++k) {
            const DatiCasellaBinario& d = caselle_binario()[k];
            if (d.massimo >= 0 && numero(c.binari[static_cast<std::size_t>(t)].caselle[k]) > d.massimo)
                righe += QString::fromUtf8(d.riga) + QString::number(t) + QString::fromUtf8(d.ammessi) + a_capo;
        }

    const double ritardo = var(6);
    switch (c.partenza) {
    case ModoPartenza::inizio: controlla_ritardo(righe, ritardo, ritardo_segnale_inizio); break;
    case ModoPartenza::asse: controlla_ritardo(righe, ritardo, ritardo_segnale_asse); break;
    case ModoPartenza::fermata: controlla_ritardo(righe, ritardo, sosta); break;
    case ModoPartenza::prima_stazione:
    case ModoPartenza::transito:
    case ModoPartenza::nessuno: break;
    }
    const double ritardo_marmotta = var(7);
    if (c.marmotta == ModoMarmotta::inizio) controlla_ritardo(righe, ritardo_marmotta, ritardo_marmotta_inizio);
    else if (c.marmotta == ModoMarmotta::asse) controlla_ritardo(righe, ritardo_marmotta, ritardo_marmotta_asse);

    const QString tipo = c.nome_tipo.toLower();
    if (tipo.contains(QLatin1String("testa")) && tipo.contains(QLatin1String("arrivo")) && base::val(posizione_vista) <= 200)
        aggiungi("- stazione di testa arrivo troppo vicina all'inizio del percorso");
    const double distanza = base::val(c.scmt.distanza);
    if (c.scmt.approccio && (distanza < 10 || distanza > 200))
        aggiungi("- Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)");

    // Values the compiled station would not hold as they are.
    for (const ValoreCompilato& v : valori_compilati)
        if (non_adatto(var(v.var), v.ammette_negativo)) righe += riga_non_intera(QString::fromUtf8(v.nome), v.ammette_negativo);
    const bool usa_ritardo = c.partenza == ModoPartenza::fermata || c.partenza == ModoPartenza::asse || c.partenza == ModoPartenza::inizio;
    if (usa_ritardo && non_adatto(ritardo, false)) righe += riga_non_intera(QStringLiteral("sosta o ritardo apertura segnale"), false);
    const bool usa_ritardo_marmotta = c.marmotta == ModoMarmotta::asse || c.marmotta == ModoMarmotta::inizio;
    if (usa_ritardo_marmotta && non_adatto(ritardo_marmotta, false))
        righe += riga_non_intera(QStringLiteral("ritardo apertura marmotta"), false);
    for (int t = 1; t <= numero_binari; ++t)
        for (std::size_t k = 0; k < caselle_binario().size(); ++k)
            if (non_adatto(numero(c.binari[static_cast<std::size_t>(t)].caselle[k]), false))
                righe += riga_non_intera(QString::fromUtf8(caselle_binario()[k].riga + 2) + QString::number(t), false);
    if (c.scmt.approccio && distanza != std::floor(distanza))
        righe += riga_non_intera(QStringLiteral("approccio a velocità ridotta"), false);
    return righe;
}

void pulisci_campi(CampiStazione& c)
{
    for (int n = 1; n <= 16; ++n) c.var[static_cast<std::size_t>(n)].clear();
    c.testo_1.clear();
    c.id_oggetto.clear();
    c.nome_tipo.clear();
    c.codice_stazione = nessuna_chiave;
    c.scmt = {};
    for (int t = 1; t <= numero_binari; ++t) {
        PannelloBinario& b = c.binari[static_cast<std::size_t>(t)];
        for (QString& testo : b.caselle) testo.clear();
        b.scelta(SceltaBinario::disco_1) = QStringLiteral("2");  // "Rosso"
        b.scelta(SceltaBinario::disco_2) = QStringLiteral("1");  // "Spento"
        b.scelta(SceltaBinario::disco_3) = QStringLiteral("1");
        b.scelta(SceltaBinario::permissivo) = QString::number(permissivo_nessuno);
        b.scelta(SceltaBinario::v) = QString::number(v_assente);
        b.scelta(SceltaBinario::tabella) = nessuna_chiave;
    }
}

}  // namespace editors::stazioni
