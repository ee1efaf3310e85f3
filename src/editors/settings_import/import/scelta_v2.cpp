// The choice of a version-2 scenario.
#include "editors/settings_import/import/scelta_v2.h"

#include "base/nomi_file.h"
#include "base/servizi.h"
#include "db/archivio.h"
#include "editors/line/linea_archivio.h"

#include <QFileInfo>
#include <algorithm>

namespace editors::importazione {
namespace {

const QString di_nuovo = QStringLiteral("Effettuare nuovamente la ricerca.");
const QString a_capo = QStringLiteral("\r\n");

base::Risultato<SceltaV2> rifiuto_scelta(const QString& testo) { return base::Risultato<SceltaV2>::errore(testo + a_capo + di_nuovo); }

}  // namespace

base::Risultato<SceltaV2> analizza_percorso_treno(const QString& p)
{
    const qsizetype t = p.indexOf(QStringLiteral("-.txt"));
    if (t < 0) return rifiuto_scelta(QStringLiteral("Il file scelto non è un file di un treno"));
    // The folder ends at the last separator, "\" or "/": a "_" of the folder is no part of the names.
    const qsizetype s = std::max(p.lastIndexOf(QLatin1Char('\\')), p.lastIndexOf(QLatin1Char('/')));
    const qsizetype u1 = p.indexOf(QLatin1Char('_'), s + 1);
    const qsizetype u2 = u1 < 0 ? -1 : p.indexOf(QLatin1Char('_'), u1 + 1);
    const qsizetype d = u2 < 0 ? -1 : p.indexOf(QLatin1Char('-'), u2 + 1);
    // A name without the shape prefix_number-.txt names no line and no train.
    if (u1 < 0 || t < u1 || (u2 >= 0 && d < 0))
        return rifiuto_scelta(QStringLiteral("Il nome del file scelto non indica la linea e il treno, come in Roma_Napoli_2345-.txt."));
    SceltaV2 scelta;
    scelta.percorso_file_treno = p;
    const QString cartella = p.left(s + 1);
    scelta.linea_da_file = p.mid(s + 1, u1 - s - 1);
    if (u2 < 0) {
        scelta.numero_treno_file = p.mid(u1 + 1, t - u1 - 1);
        scelta.percorso_file_linea = cartella + scelta.linea_da_file + QStringLiteral("_linea.txt");
    } else {
        scelta.linea_a_file = p.mid(u1 + 1, u2 - u1 - 1);
        scelta.numero_treno_file = p.mid(u2 + 1, d - u2 - 1);
        scelta.percorso_file_linea =
            cartella + scelta.linea_da_file + QLatin1Char('_') + scelta.linea_a_file + QStringLiteral("_linea.txt");
    }
    if (auto e = controlla_nomi_linea(scelta.linea_da_file, scelta.linea_a_file); !e) return rifiuto_scelta(e.messaggio);
    if (auto e = base::verifica_nome_scenario(scelta.numero_treno_file, u"Numero treno"); !e) return rifiuto_scelta(e.messaggio);
    return scelta;
}

std::optional<SceltaV2> scegli_file_treno(db::Archivio& archivio, base::ServizioDialoghi& dialoghi, const QString& percorso)
{
    const QString titolo = QString::fromLatin1(titolo_importazione_treno);
    const auto critico = base::IconaMessaggio::critico;
    if (percorso.isEmpty()) return std::nullopt;
    auto scelta = analizza_percorso_treno(percorso);
    if (!scelta) {
        dialoghi.messaggio(scelta.messaggio(), titolo, critico);
        return std::nullopt;
    }
    if (!QFileInfo(scelta->percorso_file_linea).isFile()) {
        dialoghi.messaggio(QStringList{QStringLiteral("Non è stato possibile trovare il file di linea!"),
                                       QStringLiteral("Nella cartella dove si trova il file del treno deve esistere anche il file di linea."),
                                       di_nuovo}
                               .join(a_capo),
                           titolo, critico);
        return std::nullopt;
    }
    auto linee = archivio.interroga(QStringLiteral("SELECT idlinea FROM Linea WHERE linea_da = ? AND linea_a = ? ORDER BY idlinea"),
                                    {scelta->linea_da_file, scelta->linea_a_file});
    if (!linee) {
        dialoghi.messaggio(linee.messaggio(), titolo, critico);
        return std::nullopt;
    }
    if (!linee->empty()) {
        // The train is looked for first: a stored train is refused before any question on the line.
        const db::Riga& linea = linee->front();
        auto treni = archivio.interroga(QStringLiteral("SELECT idtreno FROM Treno WHERE idlinea = ? AND n_treno = ? LIMIT 1"),
                                        {linea[u"idlinea"], scelta->numero_treno_file});
        if (!treni) {
            dialoghi.messaggio(treni.messaggio(), titolo, critico);
            return std::nullopt;
        }
        if (!treni->empty()) {
            dialoghi.messaggio(QStringLiteral("Il treno è già presente in archivio !\r\nL' importazione non potrà essere effettuata."),
                               titolo, critico);
            return std::nullopt;
        }
        if (!dialoghi.domanda_si_no(QStringList{QStringLiteral("La linea è già presente in archivio !"),
                                                QStringLiteral("L' importazione comporterà la cancellazione della linea esistente."),
                                                QStringLiteral("Sei sicuro di voler procedere ?")}
                                        .join(a_capo),
                                    QStringLiteral("Importazione scenari 20x")))
            return std::nullopt;
        scelta->linea_da_sostituire = true;
        scelta->id_linea_esistente = linea.intero(u"idlinea");
    }
    return *scelta;
}

}  // namespace editors::importazione
