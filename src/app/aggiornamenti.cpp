// The one-time database upgrades run at start-up, each marked by a row of tabella_oggetti.
#include "app/aggiornamenti.h"

#include "app/rimorchiati_incorporati.h"
#include "base/numeri.h"
#include "db/apertura.h"
#include "db/catalogo_rotabili.h"

#include <sqlite3.h>

#include <array>

namespace app {

namespace {

struct AmbitoAggiornamento {
    db::Archivio& archivio;
    const std::filesystem::path& cartella_programma;
};

using Passo = base::Esito (*)(AmbitoAggiornamento&);

base::Esito aggiungi_mezzo_trazione(db::Archivio& archivio, const char* nome)
{
    const QString testo = QString::fromLatin1(nome);
    auto righe = archivio.interroga(QStringLiteral("SELECT 1 FROM mezzo_trazione WHERE mezzo_trazione = ?"), {testo});
    if (!righe)
        return base::Esito::errore(righe.messaggio());
    if (!righe->empty())
        return base::Esito::ok();
    return archivio.esegui(QStringLiteral("INSERT INTO mezzo_trazione (mezzo_trazione) VALUES (?)"), {testo});
}

base::Esito inserisci_rimorchiato(db::Archivio& archivio, const db::Parametri& nove_valori)
{
    return archivio.esegui(QStringLiteral(
        "INSERT INTO tipo_mezzi_rimorchiati (mezzo_rimorchiato, massa, massa_frenata, lunghezza, velocita, "
        "rango, parametro_freno, disco_ceppi, vettura_carro) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"), nove_valori);
}

bool esiste(db::Archivio& archivio, const QString& sql, const db::Parametri& parametri, base::Esito& esito)
{
    auto righe = archivio.interroga(sql, parametri);
    if (!righe) {
        esito = base::Esito::errore(righe.messaggio());
        return true;
    }
    return !righe->empty();
}

base::Esito applica_incorporato(db::Archivio& archivio, const RimorchiatoIncorporato& riga)
{
    const QString nome = QString::fromUtf8(riga.mezzo_rimorchiato);
    base::Esito esito;
    switch (riga.azione) {
    case AzioneCatalogo::correggi: {
        auto prima = archivio.interroga(QStringLiteral(
            "SELECT id_mezzo_rimorchiato FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato = ? AND vettura_carro = ? "
            "ORDER BY id_mezzo_rimorchiato LIMIT 1"), {nome, QStringLiteral("carro")});
        if (!prima)
            return base::Esito::errore(prima.messaggio());
        if (prima->empty())
            return base::Esito::ok();
        return archivio.esegui(QStringLiteral("UPDATE tipo_mezzi_rimorchiati SET vettura_carro = ? WHERE id_mezzo_rimorchiato = ?"),
                               {QString::fromUtf8(riga.vettura_carro), prima->front()[u"id_mezzo_rimorchiato"]});
    }
    case AzioneCatalogo::aggiungi_se_altra:
        if (esiste(archivio, QStringLiteral("SELECT 1 FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato = ? AND vettura_carro <> ?"),
                   {nome, QString::fromUtf8(riga.classe_esclusa)}, esito))
            return esito;
        break;
    case AzioneCatalogo::aggiungi:
        if (esiste(archivio, QStringLiteral("SELECT 1 FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato = ?"), {nome}, esito))
            return esito;
        break;
    }
    return inserisci_rimorchiato(archivio, {nome, riga.massa, riga.massa_frenata, QString::fromUtf8(riga.lunghezza),
                                            riga.velocita, QString::fromUtf8(riga.rango), riga.parametro_freno,
                                            QString::fromUtf8(riga.disco_ceppi), QString::fromUtf8(riga.vettura_carro)});
}

base::Esito aggiorna_versione_4_mezzi_trazione(AmbitoAggiornamento& ambito)
{
    for (const char* nome : {"642", "645"}) {
        if (base::Esito esito = aggiungi_mezzo_trazione(ambito.archivio, nome); !esito)
            return esito;
    }
    return base::Esito::ok();
}

base::Esito aggiorna_versione_4_rimorchiati(AmbitoAggiornamento& ambito)
{
    for (const RimorchiatoIncorporato& riga : rimorchiati_incorporati()) {
        if (base::Esito esito = applica_incorporato(ambito.archivio, riga); !esito)
            return esito;
    }
    return base::Esito::ok();
}

base::Esito aggiorna_versione_402_mezzi_trazione(AmbitoAggiornamento& ambito)
{
    return aggiungi_mezzo_trazione(ambito.archivio, "656");
}

base::Esito aggiorna_versione_402_rimorchiati(AmbitoAggiornamento& ambito)
{
    static constexpr RimorchiatoIncorporato tipo_656{AzioneCatalogo::aggiungi, "656", 120, 75, "18.5", 150, "B", 40, "C", "m", ""};
    return applica_incorporato(ambito.archivio, tipo_656);
}

// Station tracks of older releases have empty texts (NULL, or the empty text of our
// schema's default), which the exporter cannot write.
base::Esito aggiorna_versione_403_stazioni_uc(AmbitoAggiornamento& ambito)
{
    for (const char* campo : {"testo_1", "testo_2", "testo_3"}) {
        const QString sql = QStringLiteral("UPDATE tabella_oggetti SET %1 = ? WHERE numero_oggetto = 201 AND (%1 IS NULL OR %1 = '')")
                                .arg(QLatin1String(campo));
        if (base::Esito esito = ambito.archivio.esegui(sql, {QStringLiteral("0")}); !esito)
            return esito;
    }
    return base::Esito::ok();
}

base::Esito aggiorna_versione_403_rimorchiati(AmbitoAggiornamento& ambito)
{
    return salva_nuovi_tipo_mezzi_rimorchiati(ambito.archivio, ambito.cartella_programma);
}

struct Aggiornamento {
    const char* marcatore;
    std::array<Passo, 2> passi;
};

constexpr std::array<Aggiornamento, 3> aggiornamenti{{
    {"Aggiornamento versione 4", {aggiorna_versione_4_mezzi_trazione, aggiorna_versione_4_rimorchiati}},
    {"Aggiornamento versione 402", {aggiorna_versione_402_mezzi_trazione, aggiorna_versione_402_rimorchiati}},
    {"Aggiornamento versione 403", {aggiorna_versione_403_stazioni_uc, aggiorna_versione_403_rimorchiati}},
}};

base::Esito esegui_aggiornamento(AmbitoAggiornamento& ambito, const Aggiornamento& aggiornamento, bool& bloccato)
{
    const QString marcatore = QString::fromLatin1(aggiornamento.marcatore);
    db::Archivio::Transazione transazione(ambito.archivio);
    // A transaction that could not begin (another program writing the file) would let
    // every step commit on its own: better not to start at all.
    bloccato = sqlite3_get_autocommit(ambito.archivio.handle()) != 0;
    if (bloccato)
        return base::Esito::errore(QStringLiteral("L'archivio è bloccato da un altro programma; gli aggiornamenti saranno ritentati al prossimo avvio."));
    if (base::Esito esito = ambito.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (testo_1) VALUES (?)"), {marcatore}); !esito)
        return esito;
    for (Passo passo : aggiornamento.passi) {
        if (base::Esito esito = passo(ambito); !esito)
            return esito;  // the transaction rolls back: the marker too, so the upgrade runs again
    }
    return transazione.conferma();
}

}  // namespace

QStringList marcatori_aggiornamento()
{
    QStringList marcatori;
    for (const Aggiornamento& aggiornamento : aggiornamenti)
        marcatori.append(QString::fromLatin1(aggiornamento.marcatore));
    return marcatori;
}

QString ricerca_marcatori()
{
    // The GLOB term, implied by each marker text, is the condition of the markers' index:
    // it lets the lookup read the index and not the whole table.
    static_assert(aggiornamenti.size() == 3);
    return QStringLiteral("SELECT DISTINCT testo_1 FROM tabella_oggetti WHERE testo_1 GLOB 'Aggiornamento versione *' "
                          "AND testo_1 IN (?, ?, ?)");
}

base::Esito salva_nuovi_tipo_mezzi_rimorchiati(db::Archivio& archivio, const std::filesystem::path& cartella_programma)
{
    // The import reads the rows as they stand: the check of the file belongs to the train window's lists.
    auto contenuto = db::leggi_file_catalogo(cartella_programma);
    if (!contenuto)
        return base::Esito::errore(contenuto.messaggio()
                                   + QStringLiteral("\r\nI tipi di rotabili del catalogo non sono stati importati; "
                                                    "l'importazione sarà ritentata al prossimo avvio."));
    for (const db::RigaImportazione& letta : db::righe_importazione(*contenuto)) {
        const db::RigaCatalogo& riga = letta.campi;
        auto righe = archivio.interroga(QStringLiteral("SELECT 1 FROM tipo_mezzi_rimorchiati WHERE mezzo_rimorchiato = ?"),
                                        {letta.nome_letto});
        if (!righe)
            return base::Esito::errore(righe.messaggio());
        if (!righe->empty())
            continue;
        base::Esito esito = inserisci_rimorchiato(
            archivio, {riga.nome, base::val(riga.massa), base::val(riga.massa_frenata), riga.lunghezza, base::val(riga.velocita),
                       riga.rango, base::val(riga.parametro_freno), riga.disco_ceppi, riga.vettura_carro});
        if (!esito)
            return esito;
    }
    return base::Esito::ok();
}

QStringList esegui_aggiornamenti(db::Archivio& archivio, const std::filesystem::path& cartella_programma,
                                 const std::function<void(const QString&)>& traccia)
{
    AmbitoAggiornamento ambito{archivio, cartella_programma};
    QStringList errori;
    // A database of an earlier release gains the index of the marker rows here, once; when
    // it cannot (the file locked by another program), the lookup below reads the table.
    db::assicura_indici(archivio);
    db::Parametri testi;
    for (const QString& marcatore : marcatori_aggiornamento())
        testi.emplace_back(marcatore);
    auto presenti = archivio.interroga(ricerca_marcatori(), testi);
    if (!presenti)
        return {presenti.messaggio()};
    QStringList trovati;
    for (const db::Riga& riga : *presenti)
        trovati.append(riga.testo(u"testo_1"));
    for (const Aggiornamento& aggiornamento : aggiornamenti) {
        const QString marcatore = QString::fromLatin1(aggiornamento.marcatore);
        if (trovati.contains(marcatore))
            continue;
        if (traccia)
            traccia(marcatore);
        bool bloccato = false;
        if (base::Esito esito = esegui_aggiornamento(ambito, aggiornamento, bloccato); !esito)
            errori.append(QStringLiteral("%1 non riuscito: %2").arg(marcatore, esito.messaggio));
        if (bloccato)
            break;  // the others would wait on the same lock and fail the same way
    }
    return errori;
}

}  // namespace app
