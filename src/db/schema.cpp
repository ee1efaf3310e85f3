// The tables of database.mdb as data, the text that creates them, and crea_schema.
#include "db/schema.h"

#include "db/apertura.h"

#include <sqlite3.h>

namespace db {

namespace {

using T = TipoColonna;
using F = Famiglia;

// Reference columns that some writers never set stay NULL rather than 0.
constexpr const char* nullo = "NULL";

constexpr SpecColonna tabella_oggetti[] = {
    {"id_oggetto", T::contatore},
    {"id_treno", T::intero, nullo},
    {"id_linea", T::intero, nullo},
    {"numero_oggetto", T::intero},
    {"posizione_oggetto", T::intero},
    {"var_", T::numero, nullptr, false, F::numerata, 1, 15},
    // '' and not NULL: no exporter meets a NULL, and the upgrade that turns the
    // empty texts of station-track rows into "0" still finds them.
    {"testo_", T::testo, nullptr, false, F::numerata, 1, 3},
};

constexpr SpecColonna linea[] = {
    {"idlinea", T::contatore},
    {"linea_da", T::testo, nullptr, true},
    {"linea_a", T::testo, nullptr, true},
    {"lunghezza", T::intero},
};

constexpr SpecColonna treno[] = {
    {"idtreno", T::contatore},
    {"n_treno", T::testo, nullptr, true},
    {"idlinea", T::intero, nullo},
    {"mezzo_di_trazione", T::testo},
};

constexpr SpecColonna mezzi_rimorchiati[] = {
    {"id_mezzi", T::contatore},
    {"id_treno", T::intero, nullo},
    {"riga_mezzo_rimorchiato", T::intero},
    {"nome_rotabile", T::testo},
    {"id_nome_rotabile", T::numero},
    {"numero_rotabili", T::numero},
    {"massa", T::testo},
    {"massa_frenata", T::testo},
    {"lunghezza", T::testo},
    {"velocita", T::numero},
    {"rango", T::testo},
    {"numero_freno_escluso", T::numero},
    {"viaggiatori", T::testo},
    {"parametro_freno", T::numero},
    {"dischi_ceppi", T::testo},
};

constexpr SpecColonna tipo_mezzi_rimorchiati[] = {
    {"id_mezzo_rimorchiato", T::contatore},
    {"mezzo_rimorchiato", T::testo, nullptr, true},
    {"massa", T::numero},
    {"massa_frenata", T::numero},
    {"lunghezza", T::testo},
    {"velocita", T::numero},
    {"rango", T::testo},
    {"parametro_freno", T::numero},
    {"disco_ceppi", T::testo},
    // A row without a class is in no list: NULL fails every comparison of the list queries.
    {"vettura_carro", T::testo, nullo},
};

constexpr SpecColonna mezzo_trazione[] = {
    {"id_mezzo_trazione", T::contatore},
    {"mezzo_trazione", T::testo, nullptr, true},
};

constexpr SpecColonna tabella_stazioni[] = {
    {"id_oggetto", T::contatore},
    {"id_treno", T::intero, nullo},
    {"id_linea", T::intero, nullo},
    {"numero_oggetto", T::intero, "200"},
    {"posizione_oggetto", T::intero},
    {"var_", T::numero, nullptr, false, F::numerata, 1, 17},
    {"testo_", T::testo, nullptr, false, F::numerata, 1, 3},
    {"option_", T::si_no, nullptr, false, F::numerata, 1, 7},
    {"Combocodicestazione", T::intero},
    {"Combocodice_", T::intero, nullptr, false, F::doppia, 1, 5, 1, 3},
    {"rappel_", T::intero, nullptr, false, F::numerata, 1, 5},
    {"dx_", T::intero, nullptr, false, F::numerata, 1, 5},
    {"marmotta_", T::intero, nullptr, false, F::numerata, 1, 5},
    {"prova_freno_", T::intero, nullptr, false, F::numerata, 1, 5},
};

constexpr SpecColonna stazioni[] = {
    {"id_stazione", T::chiave_fissa},
    {"stazione", T::testo},
    {"n_stazione", T::intero},
    {"fermata", T::intero},
    {"fabbricato", T::intero},
    {"scambi_60", T::intero},
    {"binari", T::intero},
    {"binario_unico", T::intero},
};

constexpr SpecColonna segnali[] = {
    {"id_sg", T::contatore},
    {"id_treno", T::intero, nullo},
    {"id_linea", T::intero, nullo},
    {"posizione_sg", T::intero},
    {"tipo_sx_sg", T::intero},
    {"tipo_dx_sg", T::intero},
    {"disco1_sx_sg", T::intero},
    {"disco2_sx_sg", T::intero},
    {"disco3_sx_sg", T::intero},
    {"disco1_dx_sg", T::intero},
    {"disco2_dx_sg", T::intero},
    {"disco3_dx_sg", T::intero},
    {"rappel_sx_sg", T::intero},
    {"rappel_dx_sg", T::intero},
    {"tavole_sx_sg", T::intero},
    {"tavole_dx_sg", T::intero},
    {"striscia_sx_sg", T::intero},
    {"striscia_dx_sg", T::intero},
    {"vela_dx_sg", T::intero},
    // The delay is a fraction below 1 (thousands of seconds) or whole seconds.
    {"ritardo_sg", T::numero},
};

constexpr SpecColonna segnali_uc[] = {
    {"id_treno", T::intero, nullo},
    {"id_linea", T::intero, nullo},
    {"posizione_sg_uc", T::intero},
    {"sx_dx", T::intero},
    {"numero_sg", T::intero},
    {"scritta_d_sg", T::intero},
    {"lettera_p_sg", T::intero},
    {"itinerario_sg", T::intero},
    {"triangolo_sg", T::intero},
    {"avanzamento_sg", T::intero},
    {"avvio_sg", T::intero},
    {"colore_tabella_pp_sg", T::intero},
    {"scritta_tabella_pp_sg", T::intero},
    {"prog_km_sg", T::intero},
    {"prog_m_sg", T::intero},
    {"scritta_km_sg", T::intero},
    {"scritta_rossa_sg", T::intero},
    {"pl_protetti_sg", T::intero},
    {"scritta_bis_ter_sg", T::intero},
};

constexpr SpecColonna segnali_pl[] = {
    {"id_sg", T::contatore},
    {"id_treno", T::intero, nullo},
    {"id_linea", T::intero, nullo},
    {"posizione_sg", T::intero},
    {"tipo_sx_sg", T::intero},
    {"tipo_dx_sg", T::intero},
    {"disco1_sx_sg", T::intero},
    {"disco1_dx_sg", T::intero},
    {"tavole_sx_sg", T::intero},
    {"tavole_dx_sg", T::intero},
    {"ritardo_sg", T::numero},
    {"pl_protetti_sg", T::intero},
};

constexpr SpecColonna planimetria[] = {
    {"id_planimetria", T::contatore},
    {"id_linea", T::intero, nullo},
    {"id_treno", T::intero, nullo},
    {"parola_chiave", T::testo},
    {"posizione_inizio", T::intero},
    {"posizione_fine", T::intero},
    {"lunghezza", T::intero},
    {"direzione", T::intero},
    {"tipo", T::intero},
    {"calcio", T::intero},
    {"destra", T::intero},
    {"corretto_tracciato", T::intero},
    {"velocita", T::intero},
    {"distanza_palone_unico", T::numero},
    {"numero_binari", T::intero},
    {"inizio_utile", T::intero},
    {"fine_utile", T::intero},
};

constexpr SpecColonna progressive[] = {
    {"id_treno", T::intero, nullo},
    {"id_linea", T::intero, nullo},
    {"parola_chiave", T::testo},
    {"riga", T::intero},
    // Kilometres with three decimals for km rows, metres for signal-repetition rows.
    {"progressiva_inizio", T::numero},
    {"progressiva_fine", T::numero},
    // The import writes km rows without this field and relies on 0.
    {"tipo_rs", T::intero},
};

constexpr SpecColonna tensione_linea[] = {
    {"id_tensione_linea", T::contatore},
    {"id_treno", T::intero, nullo},
    {"a", T::intero},
    {"b", T::intero},
    {"c", T::intero},
    {"d", T::intero},
    {"e", T::intero},
    {"f", T::intero},
};

constexpr SpecColonna impostazioni[] = {
    {"id_treno", T::intero, nullo},
    {"", T::numero, nullptr, false, F::lettere_gruppi},
    {"scenario", T::testo},
    {"Check1", T::si_no},
};

constexpr SpecColonna colore_disco[] = {{"id_colore_disco", T::chiave_fissa}, {"colore_disco", T::testo}};
constexpr SpecColonna permissivo[] = {{"id_permissivo", T::chiave_fissa}, {"permissivo", T::testo}};
constexpr SpecColonna tabella_descrittiva[] = {{"id_tabella_descrittiva", T::chiave_fissa}, {"tabella_descrittiva", T::testo}};
constexpr SpecColonna fiume_strada_ferrovia[] = {{"id_fiume_strada_ferrovia", T::chiave_fissa}, {"fiume_strada_ferrovia", T::testo}};

constexpr SpecTabella tabelle[] = {
    {"tabella_oggetti", tabella_oggetti},
    {"Linea", linea},
    {"Treno", treno},
    {"mezzi_rimorchiati", mezzi_rimorchiati},
    {"tipo_mezzi_rimorchiati", tipo_mezzi_rimorchiati},
    {"mezzo_trazione", mezzo_trazione},
    {"tabella_stazioni", tabella_stazioni},
    {"stazioni", stazioni},
    {"segnali", segnali},
    {"segnali_uc", segnali_uc},
    {"segnali_pl", segnali_pl},
    {"planimetria", planimetria},
    {"progressive", progressive},
    {"tensione_linea", tensione_linea},
    {"impostazioni", impostazioni},
    {"colore_disco", colore_disco},
    {"permissivo", permissivo},
    {"tabella_descrittiva", tabella_descrittiva},
    {"fiume_strada_ferrovia", fiume_strada_ferrovia},
};

constexpr SpecIndice indici[] = {
    {"oggetti_treno", "tabella_oggetti", "id_treno, numero_oggetto, posizione_oggetto"},
    {"oggetti_linea", "tabella_oggetti", "id_linea, numero_oggetto, posizione_oggetto"},
    {"oggetti_codice", "tabella_oggetti", "numero_oggetto, var_1"},
    {"stazioni_treno", "tabella_stazioni", "id_treno, posizione_oggetto"},
    {"segnali_treno", "segnali", "id_treno, posizione_sg"},
    {"segnali_pl_treno", "segnali_pl", "id_treno, posizione_sg"},
    {"segnali_uc_treno", "segnali_uc", "id_treno, posizione_sg_uc, sx_dx"},
    {"planimetria_linea", "planimetria", "id_linea, posizione_inizio"},
    {"progressive_linea", "progressive", "id_linea, tipo_rs, riga"},
    {"tensione_treno", "tensione_linea", "id_treno, a"},
    {"impostazioni_treno", "impostazioni", "id_treno"},
    {"mezzi_treno", "mezzi_rimorchiati", "id_treno"},
    {"treno_linea", "Treno", "idlinea"},
    // Only the marker rows of the one-time upgrades: the start-up finds them without
    // reading the whole table, and the objects' texts cost the index nothing.
    {"oggetti_marcatori", "tabella_oggetti", "testo_1", "testo_1 GLOB 'Aggiornamento versione *'"},
};

// Key 100 of the towed-stock catalogue means "vehicle defined by the author" in the
// composition rows, so the counter steps over it: when the next key would be 100 a
// placeholder row takes 100 just before the insert (the new row then gets 101 and the
// sequence moves past it), and the placeholder goes once the new row is in.
// A BEFORE INSERT trigger sees NEW.id as -1 when the counter is to choose the key.
constexpr const char* salto_chiave_100 = R"(
CREATE TRIGGER salta_chiave_100 BEFORE INSERT ON tipo_mezzi_rimorchiati
WHEN coalesce(NEW.id_mezzo_rimorchiato, -1) = -1
 AND max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'tipo_mezzi_rimorchiati'), 0),
         coalesce((SELECT max(id_mezzo_rimorchiato) FROM tipo_mezzi_rimorchiati), 0)) = 99
BEGIN
  INSERT INTO tipo_mezzi_rimorchiati (id_mezzo_rimorchiato) VALUES (100);
END;
CREATE TRIGGER togli_chiave_100 AFTER INSERT ON tipo_mezzi_rimorchiati
WHEN NEW.id_mezzo_rimorchiato <> 100
BEGIN
  DELETE FROM tipo_mezzi_rimorchiati WHERE id_mezzo_rimorchiato = 100;
END;
)";

constexpr const char lettere_impostazioni[] = "abcdefghilmnopqrstuv";  // no j, no k

QString dichiarazione(TipoColonna tipo)
{
    switch (tipo) {
    case T::contatore: return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case T::chiave_fissa: return QStringLiteral("INTEGER PRIMARY KEY");
    case T::intero:
    case T::si_no: return QStringLiteral("INTEGER");
    case T::numero: return QStringLiteral("NUMERIC");
    case T::testo: return QStringLiteral("TEXT");
    }
    return {};
}

QString predefinito(const SpecColonna& spec)
{
    if (spec.tipo == T::contatore || spec.tipo == T::chiave_fissa)
        return {};
    if (spec.predefinito)
        return QString::fromLatin1(spec.predefinito);
    return spec.tipo == T::testo ? QStringLiteral("''") : QStringLiteral("0");
}

}  // namespace

std::span<const SpecTabella> tabelle_schema() { return tabelle; }
std::span<const SpecIndice> indici_schema() { return indici; }

QStringList nomi_colonne(const SpecColonna& spec)
{
    const QString base = QString::fromLatin1(spec.nome);
    QStringList nomi;
    switch (spec.famiglia) {
    case F::singola:
        nomi << base;
        break;
    case F::numerata:
        for (int n = spec.primo; n <= spec.ultimo; ++n)
            nomi << base + QString::number(n);
        break;
    case F::doppia:
        for (int t = spec.primo; t <= spec.ultimo; ++t)
            for (int k = spec.primo_2; k <= spec.ultimo_2; ++k)
                nomi << base + QString::number(t) + QString::number(k);
        break;
    case F::lettere_gruppi:
        for (int casella = 0; casella < 100; ++casella)
            nomi << base + QLatin1Char(lettere_impostazioni[casella % 20]) + QString::number(casella / 20 + 1);
        break;
    }
    return nomi;
}

QString testo_crea_tabella(const SpecTabella& tabella)
{
    QStringList righe;
    for (const SpecColonna& spec : tabella.colonne) {
        QString coda = dichiarazione(spec.tipo);
        if (spec.senza_maiuscole)
            coda += QStringLiteral(" COLLATE NOCASE");
        if (const QString p = predefinito(spec); !p.isEmpty())
            coda += QStringLiteral(" DEFAULT ") + p;
        for (const QString& nome : nomi_colonne(spec))
            righe << QStringLiteral("  ") + nome + QLatin1Char(' ') + coda;
    }
    return QStringLiteral("CREATE TABLE ") + QString::fromLatin1(tabella.nome) + QStringLiteral(" (\n") +
           righe.join(QStringLiteral(",\n")) + QStringLiteral("\n)");
}

QString testo_crea_indice(const SpecIndice& indice, bool se_manca)
{
    QString testo = QStringLiteral("CREATE INDEX %1%2 ON %3 (%4)")
                        .arg(se_manca ? QStringLiteral("IF NOT EXISTS ") : QString(), QString::fromLatin1(indice.nome),
                             QString::fromLatin1(indice.tabella), QString::fromLatin1(indice.colonne));
    if (indice.condizione)
        testo += QStringLiteral(" WHERE ") + QString::fromLatin1(indice.condizione);
    return testo;
}

base::Esito assicura_indici(Archivio& archivio)
{
    auto presenti = archivio.interroga(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    if (!presenti)
        return base::Esito::errore(presenti.messaggio());
    QStringList nomi;
    for (const Riga& riga : *presenti)
        nomi << riga.testo(u"name");
    QStringList istruzioni;
    for (const SpecIndice& indice : indici)
        if (!nomi.contains(QString::fromLatin1(indice.nome), Qt::CaseInsensitive))
            istruzioni << testo_crea_indice(indice, true);
    // Nothing missing, nothing written: the usual start takes no write lock.
    if (istruzioni.isEmpty())
        return base::Esito::ok();
    // Each on its own: a table missing from an older file costs only its own index.
    Archivio::Transazione transazione(archivio);
    // A transaction that could not begin (another program writing the file) would
    // make each statement wait for the lock on its own: the indexes wait for the next start.
    if (sqlite3_get_autocommit(archivio.handle()) != 0)
        return base::Esito::errore(QStringLiteral("L'archivio è bloccato da un altro programma."));
    base::Esito esito = base::Esito::ok();
    for (const QString& istruzione : istruzioni)
        if (auto e = archivio.esegui_script(istruzione); !e && esito)
            esito = e;
    if (auto e = transazione.conferma(); !e)
        return e;
    return esito;
}

base::Esito crea_schema(Archivio& archivio)
{
    QStringList istruzioni;
    for (const SpecTabella& tabella : tabelle)
        istruzioni << testo_crea_tabella(tabella);
    for (const SpecIndice& indice : indici)
        istruzioni << testo_crea_indice(indice);
    Archivio::Transazione transazione(archivio);
    if (auto e = archivio.esegui_script(istruzioni.join(QStringLiteral(";\n")) + QLatin1Char(';')); !e)
        return base::Esito::errore(QStringLiteral("Impossibile creare le tabelle dell'archivio: ") + e.messaggio);
    if (auto e = archivio.esegui_script(QString::fromLatin1(salto_chiave_100)); !e)
        return base::Esito::errore(QStringLiteral("Impossibile creare le tabelle dell'archivio: ") + e.messaggio);
    return transazione.conferma();
}

}  // namespace db
