// The planimetria queries: the rows of a kind, the overlap tests as one table per editor, and the writes of a kind's columns.
#include "editors/track_plan/archivio_planimetria.h"

#include "base/numeri.h"

#include <cmath>
#include <vector>

namespace editors::planimetria {
namespace {

// A whole number binds as an integer, anything else as a double.
QVariant numero(double v)
{
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return QVariant(static_cast<qint64>(v));
    return QVariant(v);
}
QVariant intero(std::int64_t v) { return QVariant(static_cast<qint64>(v)); }

// The rows of a kind: curves by the first five letters of the keyword; track-count points by
// both spellings, the stored "binari" and the "binario" of the source file. One "?": the keyword.
struct Selezione {
    const char* condizione;
    const char* parola;
};
constexpr Selezione selezioni[] = {
    {"substr(parola_chiave, 1, 5) = ?", "curva"},
    {"parola_chiave = ?", "esse"},
    {"parola_chiave = ?", "bivio"},
    {"parola_chiave IN (?, 'binario')", "binari"},
};

void clausola_tipo(Elemento elemento, QString& sql, db::Parametri& p)
{
    sql += QStringLiteral(" AND ") + condizione_del_tipo(elemento);
    p.push_back(parola_del_tipo(elemento));
}

// The stored keyword: a curve's is its option's.
QString parola_chiave(Elemento elemento, const CampiElemento& campi)
{
    return elemento == Elemento::curva ? campi.parola_curva : parola_del_tipo(elemento);
}

// How a test compares the new element with a stored row's occupied stretch.
enum class Confronto : std::uint8_t {
    inclusivo,  // a bound of the row within the element's stretch, ends included, or the row around it
    stretto,    // the same stretch exactly on a diverging junction, a bound strictly inside, or the row around it
    tracciato,  // inclusive over the track stretch; a straight junction only with a row running across it
    finestra,   // another point within 1550 m of the start, ends included
};

constexpr int distanza_minima_binari = 1550;

struct Prova {
    Elemento righe;
    Confronto confronto;
};

struct ProveElemento {
    Elemento elemento;
    Prova prove[3];
};

constexpr ProveElemento prove[] = {
    {Elemento::curva, {{Elemento::curva, Confronto::inclusivo}, {Elemento::esse, Confronto::inclusivo}, {Elemento::bivio, Confronto::stretto}}},
    {Elemento::esse, {{Elemento::esse, Confronto::inclusivo}, {Elemento::curva, Confronto::inclusivo}, {Elemento::bivio, Confronto::stretto}}},
    {Elemento::bivio, {{Elemento::bivio, Confronto::inclusivo}, {Elemento::curva, Confronto::tracciato}, {Elemento::esse, Confronto::tracciato}}},
    {Elemento::binari, {{Elemento::binari, Confronto::finestra}, {Elemento::curva, Confronto::tracciato}, {Elemento::esse, Confronto::tracciato}}},
};

void condizione(Confronto confronto, const Estensione& e, QString& sql, db::Parametri& p)
{
    auto inclusivo = [&](Tratto t) {
        sql += QStringLiteral(" AND ((inizio_utile >= ? AND inizio_utile <= ?) OR (fine_utile >= ? AND fine_utile <= ?)"
                              " OR (inizio_utile < ? AND fine_utile > ?))");
        p.insert(p.end(), {t.inizio, t.fine, t.inizio, t.fine, t.inizio, t.fine});
    };
    switch (confronto) {
    case Confronto::inclusivo:
        inclusivo(e.prova);
        break;
    case Confronto::stretto:
        sql += QStringLiteral(" AND ((inizio_utile = ? AND fine_utile = ? AND corretto_tracciato <> 1)"
                              " OR (inizio_utile > ? AND inizio_utile < ?) OR (fine_utile > ? AND fine_utile < ?)"
                              " OR (inizio_utile < ? AND fine_utile > ?))");
        p.insert(p.end(), {e.prova.inizio, e.prova.fine, e.prova.inizio, e.prova.fine, e.prova.inizio, e.prova.fine,
                           e.prova.inizio, e.prova.fine});
        break;
    case Confronto::tracciato:
        if (e.solo_scavalco) {
            sql += QStringLiteral(" AND inizio_utile < ? AND fine_utile > ?");
            p.insert(p.end(), {e.tracciato.inizio, e.tracciato.fine});
        } else {
            inclusivo(e.tracciato);
        }
        break;
    case Confronto::finestra:
        sql += QStringLiteral(" AND posizione_inizio >= ? AND posizione_inizio <= ?");
        p.insert(p.end(), {e.inizio - distanza_minima_binari, e.inizio + distanza_minima_binari});
        break;
    }
}

// The kind's own columns and their values: the box texts as numbers, the derived ends.
void colonne(Elemento elemento, std::int64_t id_linea, const CampiElemento& c, const Estensione& e, QStringList& nomi,
             db::Parametri& valori)
{
    auto v = [&](int i) { return numero(base::numero_da_casella(c.var[static_cast<std::size_t>(i)])); };
    nomi = {QStringLiteral("id_linea"), QStringLiteral("parola_chiave"), QStringLiteral("posizione_inizio"),
            QStringLiteral("posizione_fine"), QStringLiteral("inizio_utile"), QStringLiteral("fine_utile")};
    valori = {intero(id_linea), parola_chiave(elemento, c), e.inizio, e.fine, e.inizio_utile, e.fine_utile};
    switch (elemento) {
    case Elemento::curva:
        nomi << QStringLiteral("lunghezza");
        valori.push_back(v(0));
        break;
    case Elemento::esse:
        nomi << QStringLiteral("direzione") << QStringLiteral("tipo");
        valori.insert(valori.end(), {v(0), v(1)});
        break;
    case Elemento::bivio:
        nomi << QStringLiteral("calcio") << QStringLiteral("destra") << QStringLiteral("corretto_tracciato")
             << QStringLiteral("velocita") << QStringLiteral("distanza_palone_unico");
        valori.insert(valori.end(), {v(0), v(1), v(2), v(3), v(4)});
        break;
    case Elemento::binari:
        nomi << QStringLiteral("numero_binari") << QStringLiteral("velocita") << QStringLiteral("corretto_tracciato");
        valori.insert(valori.end(), {v(0), v(1), v(2)});
        break;
    }
}

}  // namespace

QString condizione_del_tipo(Elemento elemento)
{
    return QLatin1String(selezioni[static_cast<std::size_t>(elemento)].condizione);
}
QString parola_del_tipo(Elemento elemento) { return QLatin1String(selezioni[static_cast<std::size_t>(elemento)].parola); }

base::Risultato<db::Righe> righe_griglia(db::Archivio& archivio, Elemento elemento, std::int64_t id_linea)
{
    QString sql = QStringLiteral("SELECT id_planimetria, posizione_inizio FROM planimetria WHERE id_linea = ?");
    db::Parametri p{intero(id_linea)};
    clausola_tipo(elemento, sql, p);
    return archivio.interroga(sql + QStringLiteral(" ORDER BY posizione_inizio, id_planimetria"), p);
}

base::Risultato<std::optional<db::Riga>> elemento_alla_posizione(db::Archivio& archivio, Elemento elemento, std::int64_t id_linea,
                                                                 double posizione)
{
    QString sql = QStringLiteral("SELECT * FROM planimetria WHERE id_linea = ?");
    db::Parametri p{intero(id_linea)};
    clausola_tipo(elemento, sql, p);
    switch (elemento) {
    case Elemento::curva:
    case Elemento::esse:
        sql += QStringLiteral(" AND posizione_inizio <= ? AND posizione_fine > ?");
        p.insert(p.end(), {numero(posizione), numero(posizione)});
        break;
    case Elemento::bivio:
        sql += QStringLiteral(" AND abs(posizione_inizio - ?) < 25");
        p.push_back(numero(posizione));
        break;
    case Elemento::binari:
        sql += QStringLiteral(" AND posizione_inizio = ?");
        p.push_back(numero(posizione));
        break;
    }
    auto righe = archivio.interroga(sql + QStringLiteral(" ORDER BY posizione_inizio, id_planimetria LIMIT 1"), p);
    if (!righe) return base::Risultato<std::optional<db::Riga>>::errore(righe.messaggio());
    if (righe->empty()) return std::optional<db::Riga>{};
    return std::optional<db::Riga>{righe->front()};
}

base::Risultato<bool> sovrapposto(db::Archivio& archivio, Elemento elemento, std::int64_t id_linea, const Estensione& estensione,
                                  std::optional<std::int64_t> escluso)
{
    for (const Prova& prova : prove[static_cast<std::size_t>(elemento)].prove) {
        QString sql = QStringLiteral("SELECT id_planimetria FROM planimetria WHERE id_linea = ?");
        db::Parametri p{intero(id_linea)};
        clausola_tipo(prova.righe, sql, p);
        condizione(prova.confronto, estensione, sql, p);
        if (escluso) {
            sql += QStringLiteral(" AND id_planimetria <> ?");
            p.push_back(intero(*escluso));
        }
        auto righe = archivio.interroga(sql + QStringLiteral(" LIMIT 1"), p);
        if (!righe) return base::Risultato<bool>::errore(righe.messaggio());
        if (!righe->empty()) return true;
    }
    return false;
}

base::Risultato<std::int64_t> inserisci_elemento(db::Archivio& archivio, Elemento elemento, std::int64_t id_linea,
                                                 const CampiElemento& campi, const Estensione& estensione)
{
    QStringList nomi;
    db::Parametri valori;
    colonne(elemento, id_linea, campi, estensione, nomi, valori);
    QStringList segnaposto;
    for (qsizetype i = 0; i < nomi.size(); ++i) segnaposto << QStringLiteral("?");
    auto esito = archivio.esegui(QStringLiteral("INSERT INTO planimetria (") + nomi.join(QStringLiteral(", ")) +
                                     QStringLiteral(") VALUES (") + segnaposto.join(QStringLiteral(", ")) + QLatin1Char(')'),
                                 valori);
    if (!esito) return base::Risultato<std::int64_t>::errore(esito.messaggio);
    return archivio.ultimo_id();
}

base::Risultato<bool> modifica_elemento(db::Archivio& archivio, std::int64_t id, Elemento elemento, std::int64_t id_linea,
                                        const CampiElemento& campi, const Estensione& estensione)
{
    QStringList nomi;
    db::Parametri valori;
    colonne(elemento, id_linea, campi, estensione, nomi, valori);
    for (auto& n : nomi) n += QStringLiteral(" = ?");
    valori.push_back(intero(id));
    auto esito = archivio.esegui(
        QStringLiteral("UPDATE planimetria SET ") + nomi.join(QStringLiteral(", ")) + QStringLiteral(" WHERE id_planimetria = ?"),
        valori);
    if (!esito) return base::Risultato<bool>::errore(esito.messaggio);
    return archivio.righe_cambiate() > 0;
}

base::Risultato<bool> elimina_elemento(db::Archivio& archivio, std::int64_t id)
{
    auto esito = archivio.esegui(QStringLiteral("DELETE FROM planimetria WHERE id_planimetria = ?"), {intero(id)});
    if (!esito) return base::Risultato<bool>::errore(esito.messaggio);
    return archivio.righe_cambiate() > 0;
}

base::Risultato<bool> esiste_elemento(db::Archivio& archivio, std::int64_t id)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT id_planimetria FROM planimetria WHERE id_planimetria = ?"), {intero(id)});
    if (!righe) return base::Risultato<bool>::errore(righe.messaggio());
    return !righe->empty();
}

}  // namespace editors::planimetria
