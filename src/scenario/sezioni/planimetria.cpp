// The track plan of the line file: its lines written, the centre line read back metre by metre, and the junction and track-count cell objects.
#include "scenario/sezioni/sezioni_linea.h"

#include "base/numeri.h"
#include "scenario/modello/posti_cella.h"
#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/sezioni/voci_riga.h"

#include <cmath>
#include <optional>

namespace scenario {

namespace {

// The simulator's own value of pi; a longer one moves the whole centre line.
constexpr double pi_tracciato = 3.14159265358979;

// Heading change per metre of the curve classes 1 to 8.
constexpr double curvatura_classe[] = {0.0001, 0.0002, 0.0004, 0.001, 0.002, 0.003, 0.004, 0.005};

// The diverging curve of a junction whose centre line follows it, by speed class.
struct CurvaBivio {
    int lunghezza;
    double curvatura;
};
constexpr CurvaBivio curve_bivio[] = {{50, 0.007}, {100, 0.003}, {150, 0.0011}};

// Curvature per metre of the S-shaped transitions, per mille.
constexpr double transizione_corta_per_mille[] = {6, 6.5, 7, 6, 4.5, 4, 3, 6, 7, 8, 8};
constexpr double transizione_lunga_per_mille[] = {1.6, 1.6, 1.6, 1.3, 1.3, 1.3, 1.3, 1.5, 1.6, 1.7, 1.7, 1.7};

struct ProfiliTransizione {
    double corto[std::size(transizione_corta_per_mille)];
    double lungo[std::size(transizione_lunga_per_mille)];
    ProfiliTransizione()
    {
        for (std::size_t i = 0; i < std::size(corto); ++i)
            corto[i] = transizione_corta_per_mille[i] / 1000;
        for (std::size_t i = 0; i < std::size(lungo); ++i)
            lungo[i] = transizione_lunga_per_mille[i] / 1000;
    }
};

const ProfiliTransizione& profili()
{
    static const ProfiliTransizione p;
    return p;
}

double profilo(int j, bool lungo)
{
    const auto& p = profili();
    if (lungo) {
        const auto i = static_cast<std::size_t>(std::nearbyint(j / 10.0));
        return p.lungo[std::min(i, std::size(p.lungo) - 1)];
    }
    const auto i = static_cast<std::size_t>(std::nearbyint(j / 5.0));
    return p.corto[std::min(i, std::size(p.corto) - 1)];
}

const QString errore_planimetria = QStringLiteral("Errore sconosciuto nel calcolo della planimetria");

// The last point the centre line computes; the two after it stay at (0, 0).
long long ultimo_calcolabile(const ModelloPercorso& m)
{
    return static_cast<long long>(m.punti_tracciato.size()) - 3;
}

PuntoTracciato& punto(ModelloPercorso& m, long long i)
{
    return m.punti_tracciato[static_cast<std::size_t>(i)];
}

// Repeats the last step up to P. Points past the end of the centre line are not
// computed: an element that runs past it is clipped there.
QString rettilineo(ContestoLettura& c, long long fino_a)
{
    auto& n = c.linea.prossimo_metro;
    const long long limite = ultimo_calcolabile(c.modello);
    while (n <= fino_a && n <= limite) {
        const PuntoTracciato a = punto(c.modello, n - 1);
        const PuntoTracciato b = punto(c.modello, n - 2);
        punto(c.modello, n) = {a.x + (a.x - b.x), a.y + (a.y - b.y)};
        ++n;
        if (n > 10000000)
            return errore_planimetria;
    }
    return {};
}

// One metre on with the current curvature.
void passo_curva(ContestoLettura& c)
{
    auto& n = c.linea.prossimo_metro;
    const PuntoTracciato a = punto(c.modello, n - 1);
    const PuntoTracciato b = punto(c.modello, n - 2);
    const double dx = a.x - b.x + 1e-12;
    const double dy = a.y - b.y;
    double direzione = std::atan(dy / dx);
    if (dx < 0)
        direzione += pi_tracciato;
    const double k = c.linea.curvatura;
    punto(c.modello, n) = {a.x + std::cos(direzione - k), a.y + std::sin(direzione - k)};
}

QString curva(ContestoLettura& c, long long fino_a)
{
    auto& n = c.linea.prossimo_metro;
    const long long limite = ultimo_calcolabile(c.modello);
    while (n <= fino_a && n <= limite) {
        passo_curva(c);
        ++n;
        if (n > 3000000)
            return errore_planimetria;
    }
    return {};
}

// Two halves of H metres bending one way then the other, from P on.
QString transizione(ContestoLettura& c, long long p, int mezza, bool lungo, bool inverti)
{
    auto& n = c.linea.prossimo_metro;
    const long long limite = ultimo_calcolabile(c.modello);
    int j = 0;
    for (int meta = 0; meta < 2; ++meta) {
        while (n <= p + mezza && n <= limite) {
            double k = profilo(j, lungo);
            if (meta == 1)
                k = -k;
            if (inverti)
                k = -k;
            c.linea.curvatura = k;
            passo_curva(c);
            ++j;
            ++n;
            if (n > 3000000)
                return errore_planimetria;
        }
        p += mezza;
    }
    return {};
}

// The class digit of a curve keyword: the first of "1" to "8" found, tried in that order.
int classe_curva(QStringView parola)
{
    for (int classe = 1; classe <= 8; ++classe)
        if (parola.contains(QChar(u'0' + classe)))
            return classe;
    return 0;
}

// A track-count line: position, count, speed class and straight-track flag. Both
// passes over the line file ignore a line that repeats the count before it.
struct VariazioneBinari {
    std::int32_t posizione, numero_binari, velocita, corretto_tracciato;
};

std::optional<VariazioneBinari> leggi_variazione_binari(ContestoLettura& c)
{
    VariazioneBinari b{};
    for (std::int32_t* v : {&b.posizione, &b.numero_binari, &b.velocita, &b.corretto_tracciato})
        *v = c.voci->leggi_long();
    if (b.numero_binari == c.linea.numero_binari_precedente)
        return std::nullopt;
    c.linea.numero_binari_precedente = b.numero_binari;
    return b;
}

}  // namespace

void inizia_tracciato(ContestoLettura& c)
{
    // The line always leaves the origin along +y.
    if (c.modello.punti_tracciato.size() >= 2) {
        punto(c.modello, 0) = {0, 0};
        punto(c.modello, 1) = {0, 1};
    }
    c.linea.prossimo_metro = 2;
    c.linea.curvatura = 0;
}

QString completa_tracciato(ContestoLettura& c)
{
    return rettilineo(c, ultimo_calcolabile(c.modello));
}

EsitoRamo ramo_curva_bivio(ContestoLettura& c, QStringView parola)
{
    long long p = c.voci->leggi_long();
    long long l = c.voci->leggi_long();
    if (oltre_fine_percorso(c.modello, static_cast<double>(p)))
        return QStringLiteral(" Posizione di una curva oltre la lunghezza del perocorso");
    auto& n = c.linea.prossimo_metro;
    const int classe = classe_curva(parola);
    if (classe > 0) {
        c.linea.curvatura = curvatura_classe[classe - 1];
    } else if (parola.contains(u"bivio", Qt::CaseSensitive)) {
        const std::int32_t calcio = static_cast<std::int32_t>(l);
        const std::int32_t destra = c.voci->leggi_long();
        const std::int32_t corretto = c.voci->leggi_long();
        const std::int32_t velocita = c.voci->leggi_long();
        c.voci->leggi_long();  // distanza_palone_unico: used by the junction geometry only
        if (corretto == 0) {
            if (velocita >= 0 && velocita < static_cast<int>(std::size(curve_bivio))) {
                l = curve_bivio[velocita].lunghezza;
                c.linea.curvatura = curve_bivio[velocita].curvatura;
            }
            if (destra == 0)
                c.linea.curvatura = -c.linea.curvatura;
            if (calcio == 1)
                p -= l;
            if (n > p + 1)
                n = p;
            // Metres 0 and 1 are fixed: a junction laid out before a point near the start is clipped there.
            if (n < 2)
                n = 2;
        } else {
            l = 0;
        }
    }
    if (parola.contains(u's', Qt::CaseInsensitive))
        c.linea.curvatura = -c.linea.curvatura;
    QString r = rettilineo(c, p);
    if (!r.isEmpty())
        return r;
    return curva(c, p + l);
}

EsitoRamo ramo_binari(ContestoLettura& c, QStringView)
{
    const auto variazione = leggi_variazione_binari(c);
    if (!variazione)
        return {};
    long long p = variazione->posizione;
    const std::int32_t nb = variazione->numero_binari;
    const std::int32_t v = variazione->velocita;
    const std::int32_t corretto = variazione->corretto_tracciato;
    if (p < c.linea.ultima_variazione_binari + 1550)
        return QStringLiteral(" Distanza di punti di variazione del numero di binari minore del minimo consentito");
    c.linea.ultima_variazione_binari = p;
    if (oltre_fine_percorso(c.modello, static_cast<double>(p)))
        return QStringLiteral(" Posizione di una curva oltre la lunghezza del percorso");
    auto& n = c.linea.prossimo_metro;
    if (nb == 1 && corretto == 0) {
        // The transition ends at the given position.
        p -= v == 0 ? 50 : 100;
        if (n > p)
            n = p;
    }
    if (n < 2)
        n = 2;
    if (p <= 100 || corretto != 0)
        return {};
    QString r = rettilineo(c, p);
    if (!r.isEmpty())
        return r;
    return transizione(c, p, v == 0 ? 25 : 50, v != 0, nb == 2);
}

EsitoRamo ramo_esse(ContestoLettura& c, QStringView)
{
    const long long p = c.voci->leggi_long();
    const std::int32_t d = c.voci->leggi_long();
    const std::int32_t t = c.voci->leggi_long();
    if (oltre_fine_percorso(c.modello, static_cast<double>(p)))
        return QStringLiteral(" Posizione della curva tipo esse oltre la lunghezza del perocorso");
    QString r = rettilineo(c, p);
    if (!r.isEmpty())
        return r;
    return transizione(c, p, t == 0 ? 25 : 50, t != 0, d == 1);
}

EsitoRamo ramo_salta_cartello(ContestoLettura& c, QStringView)
{
    // A board text is never taken for a keyword.
    c.voci->leggi_long();
    c.voci->leggi_testo();
    return {};
}

EsitoRamo ramo_memorizza_bivio(ContestoLettura& c, QStringView)
{
    const std::int32_t p = c.voci->leggi_long();
    const std::int32_t calcio = c.voci->leggi_long();
    const std::int32_t destra = c.voci->leggi_long();
    const std::int32_t corretto = c.voci->leggi_long();
    const std::int32_t velocita = c.voci->leggi_long();
    const std::int32_t distanza = c.voci->leggi_long();
    return memorizza_bivio(c.modello, p, calcio, destra, corretto, velocita, distanza);
}

EsitoRamo ramo_memorizza_binari(ContestoLettura& c, QStringView)
{
    const auto variazione = leggi_variazione_binari(c);
    if (!variazione)
        return {};
    const auto [p, nb, v, corretto] = *variazione;
    return memorizza_numero_binari(c.modello, p, nb, v, corretto);
}

QString memorizza_bivio(ModelloPercorso& m, std::int32_t posizione, std::int32_t calcio, std::int32_t destra,
                        std::int32_t corretto_tracciato, std::int32_t velocita, std::int32_t distanza_palone_unico)
{
    if (oltre_fine_percorso(m, posizione))
        return QStringLiteral("Posizione bivio oltre la fine del percorso");
    const QString affollato = QStringLiteral("Non si può memorizzare il bivio. Troppi oggetti in prossimità della posizione ");
    const long long c = cella_di(posizione);
    if (c < 0)
        return messaggio_prima_inizio(QStringLiteral("Non si può memorizzare il bivio. "), posizione);
    // Cells before the first one have no slot to check or fill: the follow-up objects
    // of a junction near the start are left out there.
    for (long long i = c - 4; i <= c + 4; ++i)
        if (m.cella_valida(i) && primo_posto_libero(m, i) < 0)
            return affollato + QString::number(posizione);
    const int s = primo_posto_libero(m, c);
    scrivi_posto(m.celle_percorso[static_cast<std::size_t>(c)].oggetti[static_cast<std::size_t>(s)], 95,
                 {distanza_palone_unico * 10 + calcio, destra, corretto_tracciato, 0, velocita});
    const double quinto = posizione / 50.0;
    const bool prima = calcio == 1;
    // Each bound is rounded by itself: on an exact half the run holds three or five cells.
    const long long primo = static_cast<long long>(std::nearbyint(prima ? quinto - 4 : quinto + 1));
    const long long ultimo = static_cast<long long>(std::nearbyint(prima ? quinto - 1 : quinto + 4));
    int marcatore = prima ? 6 : 11;
    for (long long i = primo; i <= ultimo; ++i, ++marcatore) {
        if (!m.cella_valida(i))
            continue;
        const int libero = primo_posto_libero(m, i);
        // At a position on an exact half the main cell takes a follow-up object too.
        if (libero < 0)
            return affollato + QString::number(posizione);
        scrivi_posto(m.celle_percorso[static_cast<std::size_t>(i)].oggetti[static_cast<std::size_t>(libero)], 95,
                     {0, 0, 0, marcatore, 0});
    }
    return {};
}

QString memorizza_numero_binari(ModelloPercorso& m, std::int32_t posizione, std::int32_t numero_binari,
                                std::int32_t velocita, std::int32_t)
{
    if (oltre_fine_percorso(m, posizione))
        return QStringLiteral("Posizione del punto di variazione del numero di binari oltre la lunghezza del percorso");
    const QString affollato =
        QStringLiteral("Non si può memorizzare il punto di variazione del numero di binari. Troppi oggetti alla posizione ");
    const long long c = cella_di(posizione);
    if (c < 0)
        return messaggio_prima_inizio(affollato, posizione);
    const int s = primo_posto_libero(m, c);
    if (s < 0)
        return affollato + QString::number(static_cast<long long>(posizione) + 24);
    scrivi_posto(m.celle_percorso[static_cast<std::size_t>(c)].oggetti[static_cast<std::size_t>(s)], 120,
                 {numero_binari, velocita, 0, 0, 0});
    return {};
}

void scrivi_planimetria(ContestoSezioni& c)
{
    const auto righe = c.interroga(QStringLiteral("select * from planimetria where id_linea = ? order by posizione_inizio"),
                                   {QVariant::fromValue(c.stato.idlinea)});
    if (!righe)
        return;
    enum : std::size_t { parola_chiave, posizione_inizio, lunghezza, direzione, tipo, calcio, destra, corretto_tracciato, velocita,
                         distanza_palone_unico, numero_binari };
    const Colonne campi(*righe, {u"parola_chiave", u"posizione_inizio", u"lunghezza", u"direzione", u"tipo", u"calcio", u"destra",
                                 u"corretto_tracciato", u"velocita", u"distanza_palone_unico", u"numero_binari"});
    // By the first four letters of the keyword: the keyword written (nullptr: the row's
    // own, which carries the curve's side and class) and the items after the position.
    // A row of any other kind writes no line.
    const struct {
        QStringView prefisso;
        const char* parola;
        std::initializer_list<std::size_t> voci;
    } elementi[] = {
        {u"curv", nullptr, {lunghezza}},
        {u"esse", "esse", {direzione, tipo}},
        {u"bivi", "bivio", {calcio, destra, corretto_tracciato, velocita, distanza_palone_unico}},
        {u"bina", "binario", {numero_binari, velocita, corretto_tracciato}},
    };
    QStringList testo;
    for (const db::Riga& r : *righe) {
        const QString parola = campi.testo(r, parola_chiave);
        for (const auto& e : elementi) {
            if (parola.left(4) != e.prefisso)
                continue;
            RigaSorgente riga(c, QStringLiteral("Un valore della planimetria"), e.parola ? QString::fromLatin1(e.parola) : parola);
            riga.valore(campi.valore(r, posizione_inizio), u",   ");
            for (std::size_t k : e.voci)
                riga.valore(campi.valore(r, k));
            riga.aggiungi_a(testo);
            break;
        }
    }
    c.scrivi_sezione(testo, !righe->empty());
}

}  // namespace scenario
