// The station rows and their track rows: catalogue reads, the covering station, and the four changes in one transaction each.
#include "editors/stations/archivio_stazioni.h"

#include "base/numeri.h"
#include "base/stato_lavoro.h"
#include "editors/stations/codifiche.h"
#include "editors/stations/controlli_stazione.h"
#include "editors/frame/riga_letta.h"

#include <cmath>

namespace editors::stazioni {
namespace {

const QString a_capo_archivio = QStringLiteral("\r\n");

QVariant chiave(std::int64_t id) { return QVariant(static_cast<qint64>(id)); }

// A whole number binds as an integer, anything else as a double.
QVariant valore(double v)
{
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return QVariant(static_cast<qint64>(v));
    return QVariant(v);
}
QVariant valore_casella(const QString& testo) { return valore(base::numero_da_casella(testo)); }

QString colonna_binario(const char* schema, int t) { return QString::fromLatin1(schema).arg(t); }
QString colonna_disco(int t, int k) { return QStringLiteral("Combocodice_%1%2").arg(t).arg(k); }

EsitoStazione errore(const QString& messaggio) { return {Riuscita::errore_archivio, messaggio, 0, 0}; }

// Inside the change's transaction: the station row still as the window read it, or the refusal every window gives.
std::optional<EsitoStazione> stazione_come_letta(db::Archivio& archivio, std::int64_t id, const std::optional<db::Riga>& letta)
{
    if (!letta) return std::nullopt;
    const base::Esito e = riga_come_letta(archivio, QStringLiteral("tabella_stazioni"), QStringLiteral("id_oggetto"), chiave(id), *letta);
    if (e) return std::nullopt;
    return EsitoStazione{Riuscita::riga_mancante, e.messaggio, id, 0};
}

TipoStazione tipo_da_riga(const db::Riga& r)
{
    return {db::testo_valore(r[u"id_stazione"]), r.testo(u"stazione"), static_cast<int>(r.intero(u"n_stazione")),
            static_cast<int>(r.intero(u"binari")), r.intero(u"binario_unico") == 1};
}

// Whether the lookup table holds the key.
base::Risultato<bool> esiste(db::Archivio& archivio, const char* tabella, double chiave_elenco)
{
    const QString t = QString::fromLatin1(tabella);
    auto righe = archivio.interroga(QStringLiteral("SELECT 1 FROM ") + t + QStringLiteral(" WHERE id_") + t + QStringLiteral(" = ?"),
                                    {valore(chiave_elenco)});
    if (!righe) return base::Risultato<bool>::errore(righe.messaggio());
    return !righe->empty();
}

// The key when the lookup holds it, "-1" otherwise.
base::Risultato<QString> chiave_elenco(db::Archivio& archivio, const char* tabella, const QVariant& memorizzata)
{
    // A column never written reads as 0, as every stored number does.
    const double k = memorizzata.toDouble();
    auto c = esiste(archivio, tabella, k);
    if (!c) return base::Risultato<QString>::errore(c.messaggio());
    return *c ? base::testo_numero(k) : nessuna_chiave;
}

// The first pass takes the whole length as reach, the second half of it.
base::Risultato<db::Righe> stazioni_entro(db::Archivio& archivio, std::int64_t id_treno, double p, double frazione)
{
    return archivio.interroga(QStringLiteral("SELECT * FROM tabella_stazioni WHERE id_treno = ? AND numero_oggetto = ? "
                                             "AND abs(posizione_oggetto - ?) < var_1 * ? ORDER BY posizione_oggetto"),
                              {chiave(id_treno), codice_stazione, valore(p), frazione});
}

// The permissive sign and the inverted V that one stored var_4 stands for.
base::Esito carica_permissivo(db::Archivio& archivio, double v, PannelloBinario& b)
{
    auto presente = esiste(archivio, "permissivo", v == 0 ? permissivo_nessuno : v);
    if (!presente) return base::Esito::errore(presente.messaggio());
    QString& permissivo = b.scelta(SceltaBinario::permissivo);
    QString& rovesciata = b.scelta(SceltaBinario::v);
    if (!*presente) {
        permissivo = rovesciata = nessuna_chiave;
    } else if (v == 0) {
        permissivo = QString::number(permissivo_nessuno);
        rovesciata = QString::number(v_assente);
    } else if (chiave_v(v)) {
        permissivo = QString::number(permissivo_nessuno);
        rovesciata = base::testo_numero(v);
    } else {
        permissivo = base::testo_numero(v);
        rovesciata = QString::number(v_assente);
    }
    return base::Esito::ok();
}

base::Esito carica_binari(db::Archivio& archivio, std::int64_t id_treno, CampiStazione& c)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT * FROM tabella_oggetti WHERE id_treno = ? AND numero_oggetto = ? "
                                                   "AND var_1 = ? ORDER BY var_2"),
                                    {chiave(id_treno), codice_binario, valore_casella(c.id_oggetto)});
    if (!righe) return base::Esito::errore(righe.messaggio());
    for (const db::Riga& r : *righe) {
        const double t = r.numero(u"var_2");
        if (t != std::floor(t) || t < 1 || t > numero_binari) continue;
        PannelloBinario& b = c.binari[static_cast<std::size_t>(t)];
        for (std::size_t k = 0; k < caselle_binario().size(); ++k)
            if (!caselle_binario()[k].nella_stazione)
                b.caselle[k] = db::testo_valore(r[QString::fromLatin1(caselle_binario()[k].colonna)]);
        if (auto e = carica_permissivo(archivio, r.numero(u"var_4"), b); !e) return e;
        auto tabella = chiave_elenco(archivio, "tabella_descrittiva", r[u"var_9"]);
        if (!tabella) return base::Esito::errore(tabella.messaggio());
        b.scelta(SceltaBinario::tabella) = *tabella;
        if (t == 1) {
            c.scmt.non_attrezzata = r.testo(u"testo_1") == QLatin1String("1");
            c.scmt.infill = r.testo(u"testo_2") == QLatin1String("1");
            const QString distanza = r.testo(u"testo_3");
            c.scmt.approccio = !(distanza.isEmpty() || distanza == QLatin1String("0"));
            c.scmt.distanza = c.scmt.approccio ? distanza : QString();
        }
    }
    return base::Esito::ok();
}

base::Esito carica_riga(db::Archivio& archivio, std::int64_t id_treno, const db::Riga& r, CampiStazione& c)
{
    c.id_oggetto = db::testo_valore(r[u"id_oggetto"]);
    c.posizione_oggetto = db::testo_valore(r[u"posizione_oggetto"]);
    for (int n = 1; n <= 16; ++n) c.var[static_cast<std::size_t>(n)] = db::testo_valore(r[QStringLiteral("var_%1").arg(n)]);
    // A column never written (an older row stored without an option) reads as transit and as the stored aspect.
    const auto [partenza, sosta] = decodifica_partenza(r.numero(u"var_6"));
    c.partenza = partenza;
    c.var[6] = base::testo_numero(sosta);
    const auto [marmotta, ritardo] = decodifica_marmotta(r.numero(u"var_7"));
    if (marmotta != ModoMarmotta::nessuno) c.marmotta = marmotta;
    c.var[7] = base::testo_numero(ritardo);
    c.testo_1 = r.testo(u"testo_1");
    for (int n = 1; n <= numero_opzioni; ++n) c.opzioni[static_cast<std::size_t>(n)] = r.numero(QStringLiteral("option_%1").arg(n)) != 0;

    auto tipo = tipo_stazione(archivio, db::testo_valore(r[u"Combocodicestazione"]));
    if (!tipo) return base::Esito::errore(tipo.messaggio());
    c.nome_tipo = *tipo ? (*tipo)->nome : QString();
    c.codice_stazione = *tipo ? (*tipo)->id : nessuna_chiave;
    c.var[17] = *tipo ? QString::number((*tipo)->codice_schema) : nessuna_chiave;

    for (int t = 1; t <= numero_binari; ++t) {
        PannelloBinario& b = c.binari[static_cast<std::size_t>(t)];
        for (int k = 1; k <= 3; ++k) {
            auto disco = chiave_elenco(archivio, "colore_disco", r[colonna_disco(t, k)]);
            if (!disco) return base::Esito::errore(disco.messaggio());
            b.scelte[static_cast<std::size_t>(k - 1)] = *disco;
        }
        for (std::size_t k = 0; k < caselle_binario().size(); ++k)
            if (caselle_binario()[k].nella_stazione)
                b.caselle[k] = db::testo_valore(r[colonna_binario(caselle_binario()[k].colonna, t)]);
    }
    return carica_binari(archivio, id_treno, c);
}

// Another station of the train at the position (the station itself, when `escluso` names it, does not count).
base::Risultato<bool> posizione_occupata(db::Archivio& archivio, std::int64_t id_treno, double posizione, std::int64_t escluso = 0)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT id_oggetto FROM tabella_stazioni WHERE id_treno = ? AND numero_oggetto = ? "
                                                   "AND posizione_oggetto = ? AND id_oggetto <> ?"),
                                    {chiave(id_treno), codice_stazione, valore(posizione), chiave(escluso)});
    if (!righe) return base::Risultato<bool>::errore(righe.messaggio());
    return !righe->empty();
}

// The station row's columns and values as the fields give them, in their stored order.
struct ColonneRiga {
    QStringList colonne;
    db::Parametri valori;
    void operator()(const QString& colonna, QVariant v)
    {
        colonne << colonna;
        valori.push_back(std::move(v));
    }
};

// An option group without a choice writes nothing; `tieni_se_vuota` then keeps the old value.
ColonneRiga colonne_stazione(const Richiesta& r, double posizione)
{
    const CampiStazione& c = r.campi;
    ColonneRiga riga;
    riga(QStringLiteral("id_treno"), chiave(r.id_treno));
    riga(QStringLiteral("numero_oggetto"), codice_stazione);
    riga(QStringLiteral("posizione_oggetto"), valore(posizione));
    for (int n = 1; n <= 17; ++n) {
        const QString colonna = QStringLiteral("var_%1").arg(n);
        const double numero = base::numero_da_casella(c.var[static_cast<std::size_t>(n)]);
        if (n == 6) {
            if (auto v = codifica_partenza(c.partenza, numero)) riga(colonna, valore(*v));
        } else if (n == 7) {
            if (auto v = codifica_marmotta(c.marmotta, numero)) riga(colonna, valore(*v));
        } else {
            riga(colonna, valore(numero));
        }
    }
    riga(QStringLiteral("testo_1"), c.testo_1);
    for (int n = 1; n <= numero_opzioni; ++n) riga(QStringLiteral("option_%1").arg(n), c.opzioni[static_cast<std::size_t>(n)] ? 1 : 0);
    riga(QStringLiteral("Combocodicestazione"), valore_casella(c.codice_stazione));
    for (int t = 1; t <= numero_binari; ++t) {
        const PannelloBinario& b = c.binari[static_cast<std::size_t>(t)];
        for (int k = 1; k <= 3; ++k) riga(colonna_disco(t, k), valore_casella(b.scelte[static_cast<std::size_t>(k - 1)]));
        for (std::size_t k = 0; k < caselle_binario().size(); ++k)
            if (caselle_binario()[k].nella_stazione) riga(colonna_binario(caselle_binario()[k].colonna, t), valore_casella(b.caselle[k]));
    }
    return riga;
}

// The columns of one track row after its key, track and station: signal values, derived board group, SCMT.
ColonneRiga colonne_binario(const CampiStazione& c, int t, double posizione)
{
    const PannelloBinario& b = c.binari[static_cast<std::size_t>(t)];
    ColonneRiga riga;
    riga(QStringLiteral("posizione_oggetto"), valore(posizione));
    for (std::size_t k = 0; k < caselle_binario().size(); ++k)
        if (!caselle_binario()[k].nella_stazione) riga(QString::fromLatin1(caselle_binario()[k].colonna), valore_casella(b.caselle[k]));
    riga(QStringLiteral("var_4"), valore(codifica_permissivo(base::numero_da_casella(b.scelta(SceltaBinario::permissivo)),
                                                             base::numero_da_casella(b.scelta(SceltaBinario::v)))));
    const QString& tabella = b.scelta(SceltaBinario::tabella);
    riga(QStringLiteral("var_9"), valore_casella(tabella));
    const auto [gruppo, indice] = gruppo_tabella(tabella);
    riga(QStringLiteral("var_14"), gruppo);
    riga(QStringLiteral("var_15"), indice);
    riga(QStringLiteral("testo_1"), c.scmt.non_attrezzata ? QStringLiteral("1") : QStringLiteral("0"));
    riga(QStringLiteral("testo_2"), c.scmt.infill ? QStringLiteral("1") : QStringLiteral("0"));
    riga(QStringLiteral("testo_3"), c.scmt.distanza);
    return riga;
}

base::Esito inserisci(db::Archivio& archivio, const QString& tabella, const ColonneRiga& riga)
{
    QStringList segnaposto;
    for (qsizetype i = 0; i < riga.colonne.size(); ++i) segnaposto << QStringLiteral("?");
    return archivio.esegui(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" (") + riga.colonne.join(QStringLiteral(", ")) +
                               QStringLiteral(") VALUES (") + segnaposto.join(QStringLiteral(", ")) + QStringLiteral(")"),
                           riga.valori);
}

base::Esito aggiungi_binario(db::Archivio& archivio, std::int64_t id_treno, std::int64_t id, const CampiStazione& c, int t, double posizione)
{
    ColonneRiga riga = colonne_binario(c, t, posizione);
    riga(QStringLiteral("id_treno"), chiave(id_treno));
    riga(QStringLiteral("numero_oggetto"), codice_binario);
    riga(QStringLiteral("var_1"), chiave(id));
    riga(QStringLiteral("var_2"), t);
    return inserisci(archivio, QStringLiteral("tabella_oggetti"), riga);
}

// The new station row and the track rows of its tracks with data: the key the database gave it.
base::Risultato<std::int64_t> inserisci_stazione(db::Archivio& archivio, const Richiesta& r, double posizione)
{
    ColonneRiga riga = colonne_stazione(r, posizione);
    // A new station without a departure or dwarf-signal choice gets transit and the stored aspect, never an empty column.
    if (!riga.colonne.contains(QLatin1String("var_6"))) riga(QStringLiteral("var_6"), 0);
    if (!riga.colonne.contains(QLatin1String("var_7"))) riga(QStringLiteral("var_7"), 0);
    if (auto e = inserisci(archivio, QStringLiteral("tabella_stazioni"), riga); !e) return base::Risultato<std::int64_t>::errore(e.messaggio);
    const std::int64_t id = archivio.ultimo_id();
    for (int t = 1; t <= numero_binari; ++t)
        if (binario_con_dati(r.campi.binari[static_cast<std::size_t>(t)], r.campi.scmt))
            if (auto e = aggiungi_binario(archivio, r.id_treno, id, r.campi, t, posizione); !e)
                return base::Risultato<std::int64_t>::errore(e.messaggio);
    return id;
}

// Normalisation and checks; the list of invalid fields, or nothing. A station of no train is refused first.
std::optional<EsitoStazione> campi_errati(Richiesta& r)
{
    if (r.id_treno == 0) return EsitoStazione{Riuscita::rifiutato, base::StatoLavoro::testo_nessun_treno(), 0, 0};
    normalizza_valori(r.campi);
    const QString righe = controlla_dati(r.campi, r.posizione_vista, r.domande.stazione_lunga);
    if (righe.isEmpty()) return std::nullopt;
    return EsitoStazione{Riuscita::campi_errati, titolo_campi + a_capo_archivio + righe, 0, 0};
}

std::optional<EsitoStazione> occupata(db::Archivio& archivio, const Richiesta& r, double posizione, std::int64_t escluso = 0)
{
    auto presa = posizione_occupata(archivio, r.id_treno, posizione, escluso);
    if (!presa) return errore(presa.messaggio());
    if (*presa) return EsitoStazione{Riuscita::rifiutato, testo_posizione_rifiutata, 0, 0};
    return std::nullopt;
}

}  // namespace

base::Risultato<std::vector<TipoStazione>> tipi_stazione(db::Archivio& archivio, const std::array<bool, numero_opzioni + 1>& opzioni)
{
    const int fabbricato = opzioni[6] ? 1 : 0;
    base::Risultato<db::Righe> righe = db::Righe{};
    if (opzioni[1]) {
        righe = archivio.interroga(QStringLiteral("SELECT * FROM stazioni WHERE fermata = 2 AND fabbricato = ? AND scambi_60 = ?"),
                                   {fabbricato, opzioni[4] ? 0 : 1});
    } else {
        // A halt, or a crossover post when neither a station nor a halt is chosen.
        righe = archivio.interroga(QStringLiteral("SELECT * FROM stazioni WHERE fermata = ? AND fabbricato = ?"),
                                   {opzioni[2] ? 1 : 3, fabbricato});
    }
    if (!righe) return base::Risultato<std::vector<TipoStazione>>::errore(righe.messaggio());
    std::vector<TipoStazione> tipi;
    for (const db::Riga& r : *righe) tipi.push_back(tipo_da_riga(r));
    return tipi;
}

base::Risultato<std::optional<TipoStazione>> tipo_stazione(db::Archivio& archivio, const QString& id)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT * FROM stazioni WHERE id_stazione = ?"), {valore_casella(id)});
    if (!righe) return base::Risultato<std::optional<TipoStazione>>::errore(righe.messaggio());
    if (righe->empty()) return std::optional<TipoStazione>{};
    return std::optional(tipo_da_riga(righe->front()));
}

base::Risultato<std::optional<db::Riga>> carica_stazione(db::Archivio& archivio, std::int64_t id_treno, double p, CampiStazione& c)
{
    auto prima = stazioni_entro(archivio, id_treno, p, 1.0);
    if (!prima) return base::Risultato<std::optional<db::Riga>>::errore(prima.messaggio());
    bool testa = false;
    if (!prima->empty()) {
        // Only the first row's type decides whether the terminus reach applies.
        auto tipo = tipo_stazione(archivio, db::testo_valore(prima->front()[u"Combocodicestazione"]));
        if (!tipo) return base::Risultato<std::optional<db::Riga>>::errore(tipo.messaggio());
        testa = *tipo && (*tipo)->nome.contains(QLatin1String("testa"), Qt::CaseInsensitive);
    }
    base::Risultato<db::Righe> trovate = testa ? std::move(prima) : stazioni_entro(archivio, id_treno, p, 0.5);
    if (!trovate) return base::Risultato<std::optional<db::Riga>>::errore(trovate.messaggio());
    if (trovate->empty()) return std::optional<db::Riga>{};
    if (auto e = carica_riga(archivio, id_treno, trovate->front(), c); !e) return base::Risultato<std::optional<db::Riga>>::errore(e.messaggio);
    return std::optional(trovate->front());
}

EsitoStazione salva_stazione(db::Archivio& archivio, Richiesta& r)
{
    if (auto e = campi_errati(r)) return *e;
    const double posizione = base::val(r.campi.posizione_oggetto);
    if (auto e = occupata(archivio, r, posizione)) return *e;
    db::Archivio::Transazione transazione(archivio);
    auto id = inserisci_stazione(archivio, r, posizione);
    if (!id) return errore(id.messaggio());
    if (auto e = transazione.conferma(); !e) return errore(e.messaggio);
    r.campi.id_oggetto = QString::number(*id);
    return {Riuscita::memorizzato, {}, *id, posizione};
}

EsitoStazione modifica_stazione(db::Archivio& archivio, Richiesta& r, const QString& posizione_memorizzata,
                                const std::optional<db::Riga>& letta)
{
    CampiStazione& c = r.campi;
    const std::int64_t id = c.id_oggetto.toLongLong();
    if (auto e = campi_errati(r)) return *e;
    if (c.posizione_oggetto != posizione_memorizzata)
        if (auto e = occupata(archivio, r, base::val(c.posizione_oggetto), id)) return *e;
    const double cella = arrotonda_posizione(r.posizione_vista);
    if (c.posizione_oggetto != base::testo_numero(cella) && r.domande.cambia_posizione()) {
        const QString prima = c.posizione_oggetto;
        c.posizione_oggetto = cella < 100 ? QStringLiteral("0") : base::testo_numero(cella);
        // The moved station meets the same test as a typed position; refused, it stays where it was.
        if (c.posizione_oggetto != posizione_memorizzata)
            if (auto e = occupata(archivio, r, base::val(c.posizione_oggetto), id)) {
                c.posizione_oggetto = prima;
                return *e;
            }
    }
    const double posizione = base::val(c.posizione_oggetto);

    db::Archivio::Transazione transazione(archivio);
    if (auto e = stazione_come_letta(archivio, id, letta)) return *e;
    ColonneRiga riga = colonne_stazione(r, posizione);
    QStringList assegnazioni;
    for (const QString& colonna : riga.colonne) assegnazioni << colonna + QStringLiteral(" = ?");
    // A group without a choice keeps the stored value; a column never written becomes transit or the stored aspect.
    for (const char* colonna : {"var_6", "var_7"})
        if (!riga.colonne.contains(QLatin1String(colonna)))
            assegnazioni << QStringLiteral("%1 = coalesce(%1, 0)").arg(QLatin1String(colonna));
    riga.valori.push_back(chiave(id));
    if (auto e = archivio.esegui(QStringLiteral("UPDATE tabella_stazioni SET ") + assegnazioni.join(QStringLiteral(", ")) +
                                     QStringLiteral(" WHERE id_oggetto = ?"),
                                 riga.valori);
        !e)
        return errore(e.messaggio);
    if (archivio.righe_cambiate() == 0) return {Riuscita::riga_mancante, testo_riga_mancante, id, posizione};
    // Every track is written, whether it has data or not: an existing row edited, a missing one added.
    for (int t = 1; t <= numero_binari; ++t) {
        ColonneRiga b = colonne_binario(c, t, posizione);
        QStringList campi;
        for (const QString& colonna : b.colonne) campi << colonna + QStringLiteral(" = ?");
        for (const QVariant& v : {chiave(r.id_treno), QVariant(codice_binario), chiave(id), QVariant(t)}) b.valori.push_back(v);
        if (auto e = archivio.esegui(QStringLiteral("UPDATE tabella_oggetti SET ") + campi.join(QStringLiteral(", ")) +
                                         QStringLiteral(" WHERE id_treno = ? AND numero_oggetto = ? AND var_1 = ? AND var_2 = ?"),
                                     b.valori);
            !e)
            return errore(e.messaggio);
        if (archivio.righe_cambiate() == 0)
            if (auto e = aggiungi_binario(archivio, r.id_treno, id, c, t, posizione); !e) return errore(e.messaggio);
    }
    if (auto e = transazione.conferma(); !e) return errore(e.messaggio);
    return {Riuscita::memorizzato, {}, id, posizione};
}

EsitoStazione copia_stazione(db::Archivio& archivio, Richiesta& r, const QString& risposta)
{
    if (auto e = campi_errati(r)) return *e;
    // The answer read as every typed position is ("1.500" is 1500), then taken to its 50 m cell.
    const double posizione = arrotonda_posizione(base::testo_numero(base::numero_digitato(risposta).value_or(0)));
    if (auto e = occupata(archivio, r, posizione)) return *e;
    db::Archivio::Transazione transazione(archivio);
    auto id = inserisci_stazione(archivio, r, posizione);
    if (!id) return errore(id.messaggio());
    if (auto e = transazione.conferma(); !e) return errore(e.messaggio);
    return {Riuscita::memorizzato, {}, *id, posizione};
}

EsitoStazione elimina_stazione(db::Archivio& archivio, std::int64_t id_treno, std::int64_t id, const std::optional<db::Riga>& letta)
{
    db::Archivio::Transazione transazione(archivio);
    if (auto e = stazione_come_letta(archivio, id, letta)) return *e;
    if (auto e = archivio.esegui(QStringLiteral("DELETE FROM tabella_stazioni WHERE id_oggetto = ?"), {chiave(id)}); !e)
        return errore(e.messaggio);
    if (archivio.righe_cambiate() == 0) return {Riuscita::riga_mancante, testo_riga_mancante, id, 0};
    if (auto e = archivio.esegui(QStringLiteral("DELETE FROM tabella_oggetti WHERE id_treno = ? AND numero_oggetto = ? AND var_1 = ?"),
                                 {chiave(id_treno), codice_binario, chiave(id)});
        !e)
        return errore(e.messaggio);
    if (auto e = transazione.conferma(); !e) return errore(e.messaggio);
    return {Riuscita::memorizzato, {}, id, 0};
}

}  // namespace editors::stazioni
