// The reads and writes of Treno and of the rows a train owns, each multi-table write in one transaction.
#include "editors/train/treno_archivio.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "db/schema.h"
#include "editors/settings_import/modello/impostazioni_treno.h"

#include <QStringList>
#include <vector>

namespace editors {
namespace {

using Transazione = db::Archivio::Transazione;

QVariant id_archivio(std::int64_t valore) { return QVariant(static_cast<qint64>(valore)); }

// The tables that hang on a train by id_treno, in the order a delete empties them.
constexpr const char* tabelle_elimina[] = {
    "mezzi_rimorchiati", "impostazioni", "segnali", "segnali_pl", "segnali_uc", "tabella_oggetti", "tabella_stazioni", "tensione_linea",
};
// The order of a copy: the stations before the objects, whose station tracks refer to them.
constexpr const char* tabelle_copia[] = {
    "impostazioni", "mezzi_rimorchiati", "segnali", "segnali_pl", "segnali_uc", "tabella_stazioni", "tabella_oggetti", "tensione_linea",
};

// One column of a default row and its value.
struct Valore {
    const char* colonna;
    int valore;
};

// The columns of both default stations; the last station differs in the few of `ultima_stazione`.
constexpr Valore prima_stazione[] = {
    {"numero_oggetto", 200}, {"var_1", 500},  {"var_2", 0},   {"var_3", 0},   {"var_4", 0},   {"var_5", 0},
    {"var_6", 1},            {"var_7", 1},    {"var_8", 0},   {"var_9", 0},   {"var_10", 0},  {"var_11", 12},
    {"var_12", 0},           {"var_13", 0},   {"var_14", 0},  {"var_15", 1},  {"var_16", 0},  {"var_17", 4},
    {"option_1", 1},         {"option_2", 0}, {"option_3", 0}, {"option_4", 1}, {"option_5", 0}, {"option_6", 1},
    {"option_7", 0},         {"Combocodicestazione", 61},
    {"Combocodice_11", 2},   {"Combocodice_12", 1}, {"Combocodice_13", 0},
    {"Combocodice_21", 4},   {"Combocodice_22", 1}, {"Combocodice_23", 0},
    {"Combocodice_31", 2},   {"Combocodice_32", 1}, {"Combocodice_33", 0},
    {"Combocodice_41", 2},   {"Combocodice_42", 1}, {"Combocodice_43", 0},
    {"Combocodice_51", 2},   {"Combocodice_52", 1}, {"Combocodice_53", 0},
};
constexpr Valore ultima_stazione[] = {{"var_6", 0}, {"var_7", 0}, {"var_11", 14}};
// Families of station columns that start at 0 on every track.
constexpr const char* famiglie_stazione_zero[] = {"rappel_", "dx_", "marmotta_", "prova_freno_"};

// The voltage point of a new train: 3600 V from position 0, written as a mode-1 point.
constexpr Valore tensione_iniziale[] = {{"a", 0}, {"b", 3600}, {"c", 2}, {"d", 0}, {"e", 0}, {"f", 0}};

// Line speed limit 30 km/h (317) and adhesion 90 (312) at position 0.
struct OggettoIniziale {
    int numero_oggetto;
    int var_1;
};
constexpr OggettoIniziale oggetti_iniziali[] = {{317, 30}, {312, 90}};

// An INSERT of the named columns with one bound value each.
base::Esito inserisci(db::Archivio& archivio, const QString& tabella, const QStringList& colonne, const db::Parametri& valori)
{
    QStringList segnaposti;
    for (qsizetype i = 0; i < colonne.size(); ++i) segnaposti << QStringLiteral("?");
    return archivio.esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabella, colonne.join(QStringLiteral(", ")),
                                                                                   segnaposti.join(QStringLiteral(", "))),
                           valori);
}

base::Esito inserisci_stazione(db::Archivio& archivio, std::int64_t idtreno, int posizione, const QString& nome, bool ultima)
{
    QStringList colonne{QStringLiteral("id_treno"), QStringLiteral("posizione_oggetto"), QStringLiteral("testo_1")};
    db::Parametri valori{id_archivio(idtreno), posizione, nome};
    for (const Valore& v : prima_stazione) {
        int valore = v.valore;
        if (ultima)
            for (const Valore& u : ultima_stazione)
                if (qstrcmp(u.colonna, v.colonna) == 0) valore = u.valore;
        colonne << QLatin1String(v.colonna);
        valori.emplace_back(valore);
    }
    for (const char* famiglia : famiglie_stazione_zero)
        for (int binario = 1; binario <= 5; ++binario) {
            colonne << QLatin1String(famiglia) + QString::number(binario);
            valori.emplace_back(0);
        }
    return inserisci(archivio, QStringLiteral("tabella_stazioni"), colonne, valori);
}

base::Esito inserisci_impostazioni(db::Archivio& archivio, std::int64_t idtreno)
{
    QStringList colonne{QStringLiteral("id_treno"), QStringLiteral("scenario"), QStringLiteral("Check1")};
    db::Parametri valori{id_archivio(idtreno), QString(), 0};
    for (int k = 0; k < numero_impostazioni; ++k) {
        colonne << campo_impostazione(k);
        valori.emplace_back(impostazioni_treno()[k].nuovo_treno);
    }
    return inserisci(archivio, QStringLiteral("impostazioni"), colonne, valori);
}

// Every column of a table but its counter key and id_treno, as the schema lists them.
QStringList colonne_proprie(const char* tabella)
{
    QStringList colonne;
    for (const auto& t : db::tabelle_schema()) {
        if (qstrcmp(t.nome, tabella) != 0) continue;
        for (const auto& spec : t.colonne)
            if (spec.tipo != db::TipoColonna::contatore && qstrcmp(spec.nome, "id_treno") != 0) colonne << db::nomi_colonne(spec);
    }
    return colonne;
}

// The values of one towed row as the boxes give them; masses and length with a decimal point.
db::Parametri valori_riga(const CaselleRiga& r, int numero_riga)
{
    QString massa = r.massa, massa_frenata = r.massa_frenata, lunghezza = r.lunghezza;
    return {r.utente() ? r.nome : r.tipo, r.id_tipo,       numero_riga,         r.numero,
            base::punto_virgola_modulo(massa), base::punto_virgola_modulo(massa_frenata), base::punto_virgola_modulo(lunghezza),
            r.velocita, r.rango, r.freno_escluso, r.viaggiatori, r.parametro_freno, r.dischi_ceppi};
}
const QStringList colonne_riga{
    QStringLiteral("nome_rotabile"), QStringLiteral("id_nome_rotabile"), QStringLiteral("riga_mezzo_rimorchiato"),
    QStringLiteral("numero_rotabili"), QStringLiteral("massa"), QStringLiteral("massa_frenata"), QStringLiteral("lunghezza"),
    QStringLiteral("velocita"), QStringLiteral("rango"), QStringLiteral("numero_freno_escluso"), QStringLiteral("viaggiatori"),
    QStringLiteral("parametro_freno"), QStringLiteral("dischi_ceppi"),
};

base::Esito aggiungi_riga(db::Archivio& archivio, std::int64_t idtreno, const CaselleRiga& r, int numero_riga)
{
    db::Parametri valori{id_archivio(idtreno)};
    for (auto& v : valori_riga(r, numero_riga)) valori.push_back(v);
    return inserisci(archivio, QStringLiteral("mezzi_rimorchiati"), QStringList{QStringLiteral("id_treno")} + colonne_riga, valori);
}

base::Esito riscrivi_riga(db::Archivio& archivio, const QString& chiave, const CaselleRiga& r, int numero_riga)
{
    db::Parametri valori = valori_riga(r, numero_riga);
    valori.emplace_back(chiave);
    return archivio.esegui(
        QStringLiteral("UPDATE mezzi_rimorchiati SET %1 = ? WHERE id_mezzi = ?").arg(colonne_riga.join(QStringLiteral(" = ?, "))),
        valori);
}

}  // namespace

base::Risultato<bool> treno_presente(db::Archivio& archivio, const QString& n_treno, std::int64_t idlinea)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT idtreno FROM Treno WHERE n_treno = ? AND idlinea = ? LIMIT 1"),
                                    {n_treno, id_archivio(idlinea)});
    if (!righe) return base::Risultato<bool>::errore(righe.messaggio());
    return !righe->empty();
}

base::Esito crea_righe_predefinite(db::Archivio& archivio, std::int64_t idtreno, std::int64_t idlinea)
{
    auto linea = archivio.interroga(QStringLiteral("SELECT lunghezza FROM Linea WHERE idlinea = ?"), {id_archivio(idlinea)});
    if (!linea) return base::Esito::errore(linea.messaggio());
    // The last station stands at the line's end exactly as stored, not rounded to a cell.
    const int lunghezza = linea->empty() ? 0 : static_cast<int>(linea->front().intero(u"lunghezza"));
    Transazione transazione(archivio);
    if (auto e = inserisci_stazione(archivio, idtreno, 0, QStringLiteral("Prima stazione"), false); !e) return e;
    if (auto e = inserisci_stazione(archivio, idtreno, lunghezza, QStringLiteral("Ultima stazione"), true); !e) return e;
    if (auto e = inserisci_impostazioni(archivio, idtreno); !e) return e;
    QStringList colonne{QStringLiteral("id_treno")};
    db::Parametri valori{id_archivio(idtreno)};
    for (const Valore& v : tensione_iniziale) {
        colonne << QLatin1String(v.colonna);
        valori.emplace_back(v.valore);
    }
    if (auto e = inserisci(archivio, QStringLiteral("tensione_linea"), colonne, valori); !e) return e;
    for (const OggettoIniziale& o : oggetti_iniziali)
        if (auto e = archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1) "
                                                    "VALUES (?, ?, 0, ?)"),
                                     {id_archivio(idtreno), o.numero_oggetto, o.var_1});
            !e)
            return e;
    return transazione.conferma();
}

base::Risultato<std::int64_t> salva_nuovo_treno(db::Archivio& archivio, const CaselleTreno& caselle)
{
    using R = base::Risultato<std::int64_t>;
    const std::int64_t idlinea = static_cast<std::int64_t>(base::val(caselle.id_linea));
    Transazione transazione(archivio);
    if (auto e = archivio.esegui(QStringLiteral("INSERT INTO Treno (n_treno, idlinea, mezzo_di_trazione) VALUES (?, ?, ?)"),
                                 {caselle.treno, id_archivio(idlinea), caselle.mezzo});
        !e)
        return R::errore(e.messaggio);
    const std::int64_t idtreno = archivio.ultimo_id();
    // Each row keeps the number of its window row, as a modification keeps it: an emptied row leaves a gap.
    const auto scrivi = righe_da_scrivere(caselle);
    for (int i = 0; i < righe_composizione; ++i)
        if (scrivi[i])
            if (auto e = aggiungi_riga(archivio, idtreno, caselle.righe[i], i + 1); !e) return R::errore(e.messaggio);
    if (auto e = crea_righe_predefinite(archivio, idtreno, idlinea); !e) return R::errore(e.messaggio);
    if (auto e = transazione.conferma(); !e) return R::errore(e.messaggio);
    return idtreno;
}

base::Risultato<QString> mezzo_memorizzato(db::Archivio& archivio, std::int64_t idtreno)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT mezzo_di_trazione FROM Treno WHERE idtreno = ?"), {id_archivio(idtreno)});
    if (!righe) return base::Risultato<QString>::errore(righe.messaggio());
    return righe->empty() ? QString() : righe->front().testo(u"mezzo_di_trazione");
}

base::Risultato<int> conta_mezzi_rimorchiati(db::Archivio& archivio, std::int64_t idtreno)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT count(*) AS quanti FROM mezzi_rimorchiati WHERE id_treno = ?"), {id_archivio(idtreno)});
    if (!righe) return base::Risultato<int>::errore(righe.messaggio());
    return static_cast<int>(righe->front().intero(u"quanti"));
}

base::Esito modifica_treno(db::Archivio& archivio, std::int64_t idtreno, const CaselleTreno& caselle, const ChiaviRighe& chiavi,
                           bool elimina_rimorchiati)
{
    Transazione transazione(archivio);
    if (elimina_rimorchiati)
        if (auto e = elimina_mezzi_rimorchiati_treno(archivio, idtreno); !e) return base::Esito::errore(e.messaggio());
    if (auto e = archivio.esegui(QStringLiteral("UPDATE Treno SET n_treno = ?, idlinea = ?, mezzo_di_trazione = ? WHERE idtreno = ?"),
                                 {caselle.treno, id_archivio(static_cast<std::int64_t>(base::val(caselle.id_linea))), caselle.mezzo, id_archivio(idtreno)});
        !e)
        return e;
    // Each row keeps its own place. A stored row the author emptied in the window is left as
    // it is stored: rows leave the composition only through "Elimina riga", the class-change
    // purge and the deletion of the train.
    const auto scrivi = righe_da_scrivere(caselle);
    for (int i = 0; i < righe_composizione; ++i) {
        if (!scrivi[i]) continue;
        const QString chiave = elimina_rimorchiati ? QString() : chiavi[i];
        const CaselleRiga& r = caselle.righe[i];
        auto e = chiave.isEmpty() ? aggiungi_riga(archivio, idtreno, r, i + 1) : riscrivi_riga(archivio, chiave, r, i + 1);
        if (!e) return e;
    }
    return transazione.conferma();
}

base::Risultato<int> elimina_mezzi_rimorchiati_treno(db::Archivio& archivio, std::int64_t idtreno)
{
    if (auto e = archivio.esegui(QStringLiteral("DELETE FROM mezzi_rimorchiati WHERE id_treno = ?"), {id_archivio(idtreno)}); !e)
        return base::Risultato<int>::errore(e.messaggio);
    return archivio.righe_cambiate();
}

base::Esito elimina_riga_rimorchiata(db::Archivio& archivio, const ChiaviRighe& chiavi, int riga)
{
    if (riga < 1 || riga > righe_composizione || chiavi[riga - 1].isEmpty()) return base::Esito::ok();
    Transazione transazione(archivio);
    if (auto e = archivio.esegui(QStringLiteral("DELETE FROM mezzi_rimorchiati WHERE id_mezzi = ?"), {chiavi[riga - 1]}); !e) return e;
    for (int m = riga + 1; m <= righe_composizione; ++m) {
        if (chiavi[m - 1].isEmpty()) continue;
        if (auto e = archivio.esegui(QStringLiteral("UPDATE mezzi_rimorchiati SET riga_mezzo_rimorchiato = ? WHERE id_mezzi = ?"),
                                     {m - 1, chiavi[m - 1]});
            !e)
            return e;
    }
    return transazione.conferma();
}

base::Esito elimina_treno(db::Archivio& archivio, std::int64_t idtreno)
{
    Transazione transazione(archivio);
    if (auto e = archivio.esegui(QStringLiteral("DELETE FROM Treno WHERE idtreno = ?"), {id_archivio(idtreno)}); !e) return e;
    for (const char* tabella : tabelle_elimina)
        if (auto e = archivio.esegui(QStringLiteral("DELETE FROM %1 WHERE id_treno = ?").arg(QLatin1String(tabella)), {id_archivio(idtreno)}); !e)
            return e;
    return transazione.conferma();
}

base::Risultato<TrenoCopiato> copia_treno(db::Archivio& archivio, std::int64_t sorgente, const QString& n_treno)
{
    using R = base::Risultato<TrenoCopiato>;
    auto origine = archivio.interroga(QStringLiteral("SELECT idlinea, mezzo_di_trazione FROM Treno WHERE idtreno = ?"), {id_archivio(sorgente)});
    if (!origine) return R::errore(origine.messaggio());
    if (origine->empty()) return R::errore(QStringLiteral("Il treno da copiare non è più presente in archivio."));
    Transazione transazione(archivio);
    if (auto e = archivio.esegui(QStringLiteral("INSERT INTO Treno (n_treno, idlinea, mezzo_di_trazione) VALUES (?, ?, ?)"),
                                 {n_treno, origine->front()[u"idlinea"], origine->front()[u"mezzo_di_trazione"]});
        !e)
        return R::errore(e.messaggio);
    TrenoCopiato copia{archivio.ultimo_id(), 0};
    for (const char* tabella : tabelle_copia) {
        // Every field exactly as stored; only the owner changes. Source order is kept.
        const QString colonne = colonne_proprie(tabella).join(QStringLiteral(", "));
        const QString sql = QStringLiteral("INSERT INTO %1 (id_treno, %2) SELECT ?, %2 FROM %1 WHERE id_treno = ? ORDER BY rowid")
                                .arg(QLatin1String(tabella), colonne);
        if (auto e = archivio.esegui(sql, {id_archivio(copia.idtreno), id_archivio(sorgente)}); !e) return R::errore(e.messaggio);
        copia.oggetti_copiati += archivio.righe_cambiate();
    }
    // A station track (201) holds its station's key in var_1: bind it to the new train's
    // station at its position. A track with no station there keeps no station (0).
    if (auto e = archivio.esegui(
            QStringLiteral("UPDATE tabella_oggetti SET var_1 = coalesce((SELECT s.id_oggetto FROM tabella_stazioni s "
                           "WHERE s.id_treno = ? AND s.posizione_oggetto = tabella_oggetti.posizione_oggetto "
                           "ORDER BY s.id_oggetto LIMIT 1), 0) WHERE id_treno = ? AND numero_oggetto = 201"),
            {id_archivio(copia.idtreno), id_archivio(copia.idtreno)});
        !e)
        return R::errore(e.messaggio);
    if (auto e = transazione.conferma(); !e) return R::errore(e.messaggio);
    return copia;
}

}  // namespace editors
