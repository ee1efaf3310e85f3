// The traction classes and the checks of the train window's boxes.
#include "editors/train/treno_dati.h"

#include "base/nomi_file.h"
#include "base/numeri.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace editors {
namespace {

const QString a_capo_dati = QStringLiteral("\r\n");

// A stored name on the left moves the train to the other class when the new name is one on the right.
struct RegolaClasse {
    QStringList memorizzati;
    QStringList nuovi;
};
const RegolaClasse regole_classe[] = {
    {{QStringLiteral("642"), QStringLiteral("TAF")}, {QStringLiteral("E444"), QStringLiteral("645"), QStringLiteral("646")}},
    {{QStringLiteral("646"), QStringLiteral("645"), QStringLiteral("444R")}, {QStringLiteral("642"), QStringLiteral("TAF")}},
};

// A measure of a user-defined vehicle: a text that is no number becomes "0", which is refused.
struct Misura {
    QString CaselleRiga::*casella;
    const char* riga;  // the line of the message, "%1" the row number
};
const Misura misure[] = {
    {&CaselleRiga::massa, "- massa (riga %1)"},
    {&CaselleRiga::massa_frenata, "- massa frenata (riga %1)"},
    {&CaselleRiga::lunghezza, "- lunghezza (riga %1)"},
    {&CaselleRiga::velocita, "- velocità (riga %1)"},
};

// A box that must hold one of a few texts, exactly.
struct Scelta {
    QString CaselleRiga::*casella;
    QStringList ammessi;
    const char* riga;
};
const Scelta scelte[] = {
    {&CaselleRiga::rango, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, "- rango (riga %1) (Valori ammessi: A,B,C)"},
    {&CaselleRiga::viaggiatori, {QStringLiteral("vettura"), QStringLiteral("carro")},
     "- vettura o carro (riga %1) (valori ammessi: vettura o carro)"},
};

double numero_da_testo(const QString& testo) { return base::numero_da_casella(testo); }

void normalizza_numero(QString& testo)
{
    if (!base::is_numeric(testo)) testo = QStringLiteral("0");
}

bool intero_positivo(const QString& testo)
{
    static const QRegularExpression cifre(QStringLiteral("^\\d{1,6}$"));
    return cifre.match(testo).hasMatch() && testo.toInt() > 0;
}

// A count of vehicles holding a whole number in another form ("1.500", " 12 ") shows, and is stored as, its digits:
// every later step reads the leading number, and the train file takes the text as it stands ("007" is 7 as it stands).
void cifre_del_conteggio(QString& testo)
{
    if (const auto cifre = base::cifre_da_mostrare(testo)) testo = *cifre;
}

// A count that stands for no whole number ("1,5"): the row would carry a fraction of a vehicle.
bool conteggio_non_intero(const QString& testo) { return base::is_numeric(testo) && !base::intero_digitato(testo); }

QString riga_di(const char* testo, int n) { return QString::fromUtf8(testo).arg(n) + a_capo_dati; }

// The boxes of a vehicle the author describes: a name, and every measure that the simulator needs.
QString controlla_riga(CaselleRiga& r, int n)
{
    QString errori;
    if (r.nome.trimmed().isEmpty()) errori += riga_di("- nome rotabile (riga %1)", n);
    // The name is an item of the train's source file.
    else if (const auto difetto = base::difetto_voce(r.nome); difetto != base::DifettoVoce::nessuno)
        errori += QStringLiteral("- nome rotabile (riga %1): %2").arg(n).arg(base::motivo_difetto_voce(difetto)) + a_capo_dati;
    for (const auto& m : misure) {
        QString& testo = r.*m.casella;
        normalizza_numero(testo);
        if (numero_da_testo(testo) == 0) errori += riga_di(m.riga, n);
    }
    for (const auto& s : scelte)
        if (!s.ammessi.contains(r.*s.casella)) errori += riga_di(s.riga, n);
    normalizza_numero(r.parametro_freno);
    const double parametro = numero_da_testo(r.parametro_freno);
    if (parametro < 0 || parametro > 100) errori += riga_di("- parametro freno (riga %1) (Valore max 100)", n);
    if (r.dischi_ceppi != QLatin1String("D") && r.dischi_ceppi != QLatin1String("C"))
        errori += riga_di("- dischi o ceppi (riga %1) (Valori ammessi: D,C)", n);
    return errori;
}

}  // namespace

bool CaselleRiga::con_tipo() const { return base::val(id_tipo) != -1; }
bool CaselleRiga::utente() const { return base::val(id_tipo) == chiave_rotabile_utente; }

bool unita_multipla(const QString& mezzo) { return mezzo == QLatin1String("TAF") || mezzo == QLatin1String("642"); }

bool cambio_classe(const QString& memorizzato, const QString& nuovo)
{
    if (memorizzato == nuovo) return false;
    return std::any_of(std::begin(regole_classe), std::end(regole_classe),
                       [&](const RegolaClasse& r) { return r.memorizzati.contains(memorizzato) && r.nuovi.contains(nuovo); });
}

bool record_vuoto(const CaselleTreno& caselle) { return caselle.treno.isEmpty() && base::val(caselle.id_linea) == -1; }

std::array<bool, righe_composizione> righe_da_scrivere(const CaselleTreno& caselle)
{
    std::array<bool, righe_composizione> scrivi{};
    const int quante = unita_multipla(caselle.mezzo) ? 1 : righe_composizione;
    for (int n = 0; n < quante; ++n) scrivi[n] = caselle.righe[n].con_tipo();
    return scrivi;
}

QString controlla_dati_treno(CaselleTreno& caselle)
{
    for (auto& r : caselle.righe) {
        if (r.tipo.isEmpty()) r.id_tipo = QStringLiteral("-1");
        cifre_del_conteggio(r.numero);
        if (r.con_tipo() && !base::is_numeric(r.freno_escluso)) r.freno_escluso = QStringLiteral("0");
        cifre_del_conteggio(r.freno_escluso);
        // A fraction stays as typed, to be refused, rather than go down to the count unseen.
        if (!conteggio_non_intero(r.freno_escluso) && numero_da_testo(r.freno_escluso) > numero_da_testo(r.numero))
            r.freno_escluso = r.numero;
    }
    QString errori;
    if (caselle.treno.isEmpty())
        errori += QStringLiteral("- numero treno") + a_capo_dati;
    else if (auto nome = base::verifica_nome_scenario(caselle.treno, u"Treno"); !nome)
        errori += QStringLiteral("- ") + nome.messaggio + a_capo_dati;
    if (base::val(caselle.id_linea) == -1) errori += QStringLiteral("- linea") + a_capo_dati;
    if (base::val(caselle.id_mezzo) == -1) errori += QStringLiteral("- mezzo di trazione") + a_capo_dati;
    if (unita_multipla(caselle.mezzo)) {
        if (!caselle.righe[0].con_tipo()) errori += QStringLiteral("- composizione") + a_capo_dati;
        return errori;
    }
    for (int i = 0; i < righe_composizione; ++i) {
        CaselleRiga& r = caselle.righe[i];
        const int n = i + 1;
        if (!r.numero.isEmpty() && !r.con_tipo()) errori += riga_di("- mezzi rimorchiati (riga %1)", n);
        // The count must be a whole number of vehicles: the simulator multiplies the row by it.
        if (r.con_tipo() && !intero_positivo(r.numero)) errori += riga_di("- numero di vetture (riga %1)", n);
        if (r.con_tipo() && conteggio_non_intero(r.freno_escluso))
            errori += riga_di("- Rotabili con freno escluso (riga %1): inserire un numero intero", n);
        if (r.utente()) errori += controlla_riga(r, n);
    }
    return errori;
}

}  // namespace editors
