// The import of a version-2 scenario: the passes over both files, the rows that end it, the transaction and the export.
#include "editors/settings_import/import/importazione_v2.h"

#include "base/interfacce.h"
#include "base/servizi.h"
#include "base/stato_lavoro.h"
#include "db/archivio.h"
#include "db/stato_corrente.h"
#include "editors/settings_import/import/gestori_v2.h"
#include "editors/settings_import/import/lettore_v2.h"
#include "editors/settings_import/import/regole_v2.h"

#include <QFileInfo>
#include <optional>

namespace editors::importazione {
namespace {

// The general section of the line file allows longer runs of separator items than the rest.
constexpr int trattini_generale = 10;
constexpr int trattini_altrove = 2;

class Passata {
public:
    Passata(StatoImportazioneV2& stato, db::Archivio& archivio, LettoreV2& lettore, const QString& file)
        : stato_(stato), archivio_(archivio), lettore_(lettore), file_(file)
    {
    }

    // Every row of the table that the item matches reads its own values and runs its handler.
    base::Esito prova(std::span<const RegolaV2> regole, const QString& voce)
    {
        for (const RegolaV2& r : regole) {
            if (!regola_vale(r, voce)) continue;
            if (auto e = record(r, voce); !e) return base::Esito::errore(QStringLiteral("File %1: %2").arg(file_, e.messaggio));
        }
        return base::Esito::ok();
    }

private:
    base::Esito record(const RegolaV2& r, const QString& voce)
    {
        const QString parola = voce.trimmed();
        for (int i = 0; i < r.quanti; ++i)
            if (!lettore_.numero(stato_.dato[r.primo + i], parola)) return base::Esito::errore(lettore_.errore());
        if (r.testo && !lettore_.testo(stato_.testo_letto, parola)) return base::Esito::errore(lettore_.errore());
        if (r.tratto != 0) stato_.indice_tratto = r.tratto;
        return esegui_gestore(r.gestore, stato_, archivio_, voce);
    }

    StatoImportazioneV2& stato_;
    db::Archivio& archivio_;
    LettoreV2& lettore_;
    QString file_;
};

RisultatoImportazione rifiuto(const QString& messaggio) { return {EsitoImportazione::rifiutata, messaggio}; }

// An item stream that stopped on a damaged item rather than at the end of its file.
std::optional<RisultatoImportazione> fermata(const LettoreV2& lettore, const QString& percorso)
{
    if (lettore.errore().isEmpty()) return std::nullopt;
    return rifiuto(QStringLiteral("File %1: %2").arg(QFileInfo(percorso).fileName(), lettore.errore()));
}

// Up to "[generale]"; false when the file ends first.
bool salta_a_generale(LettoreV2& lettore)
{
    while (auto v = lettore.voce())
        if (contiene_generale(*v)) return true;
    return false;
}

}  // namespace

RisultatoImportazione importa_scenario_v2(db::Archivio& archivio, const SceltaV2& scelta)
{
    if (!QFileInfo(scelta.percorso_file_linea).isFile()) return {EsitoImportazione::non_versione_2};
    auto linea = LettoreV2::apri(scelta.percorso_file_linea);
    if (!linea) return rifiuto(linea.messaggio());
    if (!salta_a_generale(*linea)) {
        if (auto r = fermata(*linea, scelta.percorso_file_linea)) return *r;
        return {EsitoImportazione::non_versione_2};
    }

    StatoImportazioneV2 stato(scelta);
    db::Archivio::Transazione transazione(archivio);
    Passata passata_linea(stato, archivio, *linea, QFileInfo(scelta.percorso_file_linea).fileName());
    while (auto v = linea->voce_chiave(trattini_generale)) {
        if (auto e = passata_linea.prova(regole_generale(), *v); !e) return rifiuto(e.messaggio);
        if (intestazione_sezione(*v)) break;
    }
    while (auto v = linea->voce_chiave(trattini_altrove))
        if (auto e = passata_linea.prova(regole_linea(), *v); !e) return rifiuto(e.messaggio);
    if (auto r = fermata(*linea, scelta.percorso_file_linea)) return *r;

    auto treno = LettoreV2::apri(scelta.percorso_file_treno);
    if (!treno) return rifiuto(treno.messaggio());
    // A train file without "[generale]" gives no record, and no message.
    if (salta_a_generale(*treno)) {
        Passata passata_treno(stato, archivio, *treno, QFileInfo(scelta.percorso_file_treno).fileName());
        while (auto v = treno->voce_chiave(trattini_altrove))
            if (auto e = passata_treno.prova(regole_treno(), *v); !e) return rifiuto(e.messaggio);
    }
    if (auto r = fermata(*treno, scelta.percorso_file_treno)) return *r;
    using Fine = base::Esito (*)(const StatoImportazioneV2&, db::Archivio&);
    for (Fine fine : {importa_rotabili_rimorchiati, importa_tensione_linea, importa_impostazioni})
        if (auto e = fine(stato, archivio); !e) return rifiuto(e.messaggio);
    if (auto e = transazione.conferma(); !e) return rifiuto(e.messaggio);
    return {EsitoImportazione::effettuata, {}, stato.id_linea_nuova, stato.id_treno_nuovo};
}

EsitoImportazione esegui_importazione(db::Archivio& archivio, base::StatoLavoro& stato, base::Esportazione& esportazione,
                                      base::ServizioDialoghi& dialoghi, const SceltaV2& scelta)
{
    // Refused before any file is read: every row it would store is a change.
    if (archivio.sola_lettura()) {
        dialoghi.messaggio(archivio.messaggio_rifiuto(), QStringLiteral("Importazione scenari 20x"), base::IconaMessaggio::critico);
        return EsitoImportazione::rifiutata;
    }
    // Every row of the import is held open until the compile's result: a refusal takes them all back
    // inside the database, and a kill before it leaves none of them.
    const base::ModificaTrattenuta modifica(esportazione);
    const RisultatoImportazione r = importa_scenario_v2(archivio, scelta);
    if (r.esito == EsitoImportazione::non_versione_2) {
        dialoghi.messaggio(QStringLiteral("Lo scenario scelto non è della versione 2\r\nEffettuare nuovamente la ricerca."),
                           QStringLiteral("Importazione linea"), base::IconaMessaggio::critico);
        return r.esito;
    }
    if (r.esito == EsitoImportazione::rifiutata) {
        dialoghi.messaggio(r.messaggio + QStringLiteral("\r\nL'importazione non è stata effettuata: l'archivio non è cambiato."),
                           QStringLiteral("Importazione scenari 20x"), base::IconaMessaggio::critico);
        return r.esito;
    }
    const base::StatoLavoro prima = stato;
    // The imported train current with its line as just stored, the line's length included: every position is bounded
    // by it. Both rows are this import's own: a database that cannot read them back fails the export's reads as well.
    db::rendi_corrente_treno(archivio, stato, r.id_treno);
    if (esportazione.crea_linea_txt()) {
        dialoghi.messaggio(QStringLiteral("Importazione effettuata"));
        return EsitoImportazione::effettuata;
    }
    // The checkpoint has put the database back as before the import: the working state goes back with it, the
    // previous line whole with its own length, rather than naming a line that is no longer stored.
    stato.treno_corrente(prima.idtreno, prima.treno, prima.idlinea, prima.da, prima.a, prima.lunghezza);
    dialoghi.messaggio(QStringLiteral("Importazione annullata: lo scenario importato non ha superato la compilazione e l'archivio è "
                                      "tornato com'era prima dell'importazione."),
                       QStringLiteral("Editor"), base::IconaMessaggio::avviso);
    return EsitoImportazione::annullata;
}

}  // namespace editors::importazione
