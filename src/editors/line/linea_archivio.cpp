// The checks of a line's boxes and the queries of Linea, its line data and its copy.
#include "editors/line/linea_archivio.h"

#include "base/nomi_file.h"
#include "base/numeri.h"
#include "db/archivio.h"
#include "db/schema.h"
#include "scenario/modello/modello_percorso.h"

#include <array>
#include <cmath>

namespace editors {
namespace {

const QString a_capo = QStringLiteral("\r\n");

// The tables whose rows hang on a line by id_linea, in the order of deletion and copy.
constexpr std::array<const char*, 3> tabelle_linea = {"planimetria", "progressive", "tabella_oggetti"};
constexpr std::array<const char*, 3> tabelle_copia = {"tabella_oggetti", "progressive", "planimetria"};

QVariant id(std::int64_t valore) { return QVariant(static_cast<qint64>(valore)); }

// Every column of a table but its counter key and id_linea, as the schema lists them.
QStringList colonne_copiate(const char* tabella)
{
    QStringList colonne;
    for (const auto& t : db::tabelle_schema()) {
        if (QLatin1String(t.nome) != QLatin1String(tabella)) continue;
        for (const auto& spec : t.colonne)
            if (spec.tipo != db::TipoColonna::contatore && QLatin1String(spec.nome) != QLatin1String("id_linea"))
                colonne << db::nomi_colonne(spec);
    }
    return colonne;
}

}  // namespace

QString etichetta_linea(const QString& da, const QString& a) { return a.isEmpty() ? da : da + QLatin1Char('_') + a; }

ControlloLinea controlla_linea(const QString& da, const QString& a, const QString& lunghezza)
{
    ControlloLinea esito;
    if (da.isEmpty() && a.isEmpty()) {
        esito.record_vuoto = true;
        return esito;
    }
    if (da.isEmpty())
        esito.errori += QStringLiteral("- Istazione iniziale") + a_capo;
    else if (auto nome = base::verifica_nome_scenario(da, u"Da"); !nome)
        esito.errori += QStringLiteral("- ") + nome.messaggio + a_capo;
    if (!a.isEmpty())
        if (auto nome = base::verifica_nome_scenario(a, u"A (opzionale)"); !nome)
            esito.errori += QStringLiteral("- ") + nome.messaggio + a_capo;
    // Whole metres, read as every whole-number box reads its text ("1.500" is 1500). A fraction is refused, not
    // cut: a line shortened to its integer part would end before the objects placed on it.
    const auto metri = base::numero_digitato(lunghezza);
    if (metri && *metri != std::floor(*metri))
        esito.errori += QStringLiteral("- Lunghezza linea (metri): inserire un numero intero") + a_capo;
    else if (!metri || *metri <= 0 || *metri > scenario::lunghezza_massima_percorso)
        esito.errori += QStringLiteral("- lunghezza linea in metri") + a_capo;
    else
        esito.lunghezza = static_cast<int>(*metri);
    return esito;
}

base::Esito controlla_nomi_linea(const QString& da, const QString& a)
{
    if (auto nome = base::verifica_nome_scenario(da, u"Da"); !nome) return nome;
    if (!a.isEmpty()) return base::verifica_nome_scenario(a, u"A (opzionale)");
    return base::Esito::ok();
}

base::Risultato<bool> linea_presente(db::Archivio& archivio, const QString& da, const QString& a)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT idlinea FROM Linea WHERE linea_da = ? AND linea_a = ?"), {da, a});
    if (!righe) return base::Risultato<bool>::errore(righe.messaggio());
    return !righe->empty();
}

base::Risultato<std::int64_t> inserisci_linea(db::Archivio& archivio, const QString& da, const QString& a, int lunghezza)
{
    auto esito = archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES (?, ?, ?)"),
                                 {da, a, lunghezza});
    if (!esito) return base::Risultato<std::int64_t>::errore(esito.messaggio);
    return archivio.ultimo_id();
}

base::Esito modifica_linea(db::Archivio& archivio, std::int64_t idlinea, const QString& da, const QString& a, int lunghezza)
{
    return archivio.esegui(QStringLiteral("UPDATE Linea SET linea_da = ?, linea_a = ?, lunghezza = ? WHERE idlinea = ?"),
                           {da, a, lunghezza, id(idlinea)});
}

base::Risultato<bool> linea_con_treni(db::Archivio& archivio, std::int64_t idlinea)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT idtreno FROM Treno WHERE idlinea = ? LIMIT 1"), {id(idlinea)});
    if (!righe) return base::Risultato<bool>::errore(righe.messaggio());
    return !righe->empty();
}

base::Esito elimina_linea(db::Archivio& archivio, std::int64_t idlinea)
{
    db::Archivio::Transazione transazione(archivio);
    if (auto e = archivio.esegui(QStringLiteral("DELETE FROM Linea WHERE idlinea = ?"), {id(idlinea)}); !e) return e;
    for (const char* tabella : tabelle_linea)
        if (auto e = archivio.esegui(QStringLiteral("DELETE FROM %1 WHERE id_linea = ?").arg(QLatin1String(tabella)), {id(idlinea)});
            !e)
            return e;
    return transazione.conferma();
}

base::Risultato<LineaCopiata> copia_linea(db::Archivio& archivio, std::int64_t sorgente, const QString& da, const QString& a,
                                          int lunghezza)
{
    using R = base::Risultato<LineaCopiata>;
    db::Archivio::Transazione transazione(archivio);
    auto nuova = inserisci_linea(archivio, da, a, lunghezza);
    if (!nuova) return R::errore(nuova.messaggio());
    LineaCopiata copia{*nuova, 0};
    for (const char* tabella : tabelle_copia) {
        // Every field exactly as stored; only the owner changes. Source order is kept.
        const QString colonne = colonne_copiate(tabella).join(QStringLiteral(", "));
        const QString sql = QStringLiteral("INSERT INTO %1 (id_linea, %2) SELECT ?, %2 FROM %1 WHERE id_linea = ? ORDER BY rowid")
                                .arg(QLatin1String(tabella), colonne);
        if (auto e = archivio.esegui(sql, {id(copia.idlinea), id(sorgente)}); !e) return R::errore(e.messaggio);
        copia.oggetti_copiati += archivio.righe_cambiate();
    }
    if (auto e = transazione.conferma(); !e) return R::errore(e.messaggio);
    return copia;
}

}  // namespace editors
