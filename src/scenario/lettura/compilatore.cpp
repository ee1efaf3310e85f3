// The export driver: writes the two source files section by section, finds the destination folder, runs the compile.
#include "scenario/lettura/compilatore.h"

#include "base/file_scenario.h"
#include "base/lettura_file.h"
#include "base/nomi_file.h"
#include "base/testo_1252.h"
#include "scenario/lettura/compilazione.h"
#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/lettura/lettore_voci.h"
#include "scenario/sezioni/contesto_sezioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace scenario {

namespace {

QString con_separatore(QString cartella)
{
    if (!cartella.endsWith(QLatin1Char('/')) && !cartella.endsWith(QLatin1Char('\\')))
        cartella += QLatin1Char('/');
    return cartella;
}

base::Risultato<QStringList> scrivi_sezioni(db::Archivio& archivio, const base::StatoLavoro& stato,
                                            std::span<const SezioneSorgente> sezioni)
{
    QStringList righe;
    ContestoSezioni contesto(archivio, stato, righe);
    for (const SezioneSorgente& s : sezioni) {
        if (s.scrivi)
            s.scrivi(contesto);
        if (!contesto.errore().isEmpty())
            return base::Risultato<QStringList>::errore(contesto.errore());
    }
    return righe;
}

}  // namespace

Compilatore::Compilatore(db::Archivio& archivio, const base::StatoLavoro& stato, std::filesystem::path cartella_programma,
                         ModelloPercorso& modello, base::ServizioDialoghi* dialoghi)
    : archivio_(archivio), stato_(stato), cartella_programma_(con_separatore(QString::fromStdString(cartella_programma.string()))),
      modello_(modello), dialoghi_(dialoghi)
{
}

void Compilatore::segui_il_rifiuto()
{
    if (!cartella_del_rifiuto_ || !archivio_.sola_lettura())
        return;
    // What the database gives now may be what its damage left, and the file at its name may not be the one it
    // holds: nothing of the folders the simulator reads, nor of the program's own names beside them, changes.
    cartella_programma_ = con_separatore(QString::fromStdString(std::exchange(cartella_del_rifiuto_, {})().string()));
    propria_ = {};
}

QString Compilatore::cartella_sorgenti()
{
    segui_il_rifiuto();
    return cartella_programma_ + QStringLiteral("Scenari sorgenti/");
}

QString Compilatore::cartella_destinazione_senza_avviso()
{
    base::ServizioDialoghi* dialoghi = std::exchange(dialoghi_, nullptr);
    QString cartella = cartella_destinazione();
    dialoghi_ = dialoghi;
    return cartella;
}

QString Compilatore::cartella_destinazione()
{
    segui_il_rifiuto();
    const QString predefinita = cartella_programma_ + QStringLiteral("Scenari/");
    // Created empty when missing, an existing file left as it is. Anything but a plain file at the
    // name (a FIFO, a folder) is never read, and stands for a file that gives no folder.
    const QString impostazione = cartella_programma_ + QStringLiteral("cartella_destinazione.txt");
    if (!base::crea_se_manca(impostazione))
        return predefinita;
    const base::FileLetto letto = base::leggi_file(impostazione);
    if (!letto.letto())
        return predefinita;
    QString testo;
    if (!letto.byte.isEmpty()) {
        LettoreVoci voci(base::decodifica_1252(letto.byte));
        testo = voci.leggi_testo();
    }
    testo = testo.trimmed();
    if (!testo.endsWith(QLatin1Char('\\')) && !testo.endsWith(QLatin1Char('/')))
        testo += QLatin1Char('/');
    if (testo.size() < 3)
        return predefinita;
    // A relative path is the program folder's, wherever the program was started from.
    if (QFileInfo(testo).isRelative())
        testo = cartella_programma_ + testo;
    if (QFileInfo(testo).isDir())
        return testo;
    if (dialoghi_)
        dialoghi_->messaggio(QStringLiteral("Il file 'cartella_destinazione.txt' dovrebbe contenere il percorso della") +
                                 QStringLiteral(" cartella dove l'editor salva gli scenari, ma il percorso indicato non esiste.") +
                                 QStringLiteral(" Gli scenari saranno salvati nella cartella predefinita."),
                             QStringLiteral("Editor"), base::IconaMessaggio::nessuna);
    return predefinita;
}

base::Risultato<QStringList> Compilatore::testo_file_linea()
{
    return scrivi_sezioni(archivio_, stato_, sezioni_linea());
}

base::Risultato<QStringList> Compilatore::testo_file_treno()
{
    if (!stato_.treno_reale())
        return righe_treno_predefinite();
    return scrivi_sezioni(archivio_, stato_, sezioni_treno());
}

base::EsitoCompilazione Compilatore::scrivi_sorgente(const QString& nome, base::Risultato<QStringList> righe)
{
    if (!righe)
        return base::EsitoCompilazione::errore_contenuto(righe.messaggio());
    // Encoded once: the bytes written, and whether every text has its byte.
    bool completo = true;
    const QByteArray byte = byte_righe_sorgente(*righe, completo);
    if (const qsizetype r = completo ? -1 : riga_non_rappresentabile(*righe); r >= 0)
        return base::EsitoCompilazione::errore_contenuto(
            QStringLiteral("Un testo contiene caratteri che il file dello scenario non può contenere: ") + righe->at(r));
    const QString cartella = cartella_sorgenti();
    if (!QFileInfo(cartella).isDir())
        return base::EsitoCompilazione::uscita_non_scrivibile(QStringLiteral("Manca la cartella degli scenari sorgenti: ") +
                                                               cartella);
    // The names come from the line ends and the train number: never a file outside the folder.
    const auto percorso = base::percorso_in_cartella(cartella, nome);
    if (!percorso || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')))
        return base::EsitoCompilazione::uscita_non_scrivibile(
            percorso ? QStringLiteral("Il nome di file \"%1\" non indica un file della cartella \"%2\".").arg(nome, cartella)
                     : percorso.messaggio());
    const base::Esito scritto = completo
        ? scrivi_byte_sorgente(*percorso, byte, &propria_)
        : base::Esito::errore(QStringLiteral("Il file \"%1\" non può contenere un carattere del testo.").arg(*percorso));
    if (!scritto)
        return base::EsitoCompilazione::uscita_non_scrivibile(scritto.messaggio);
    return base::EsitoCompilazione::ok();
}

base::EsitoCompilazione Compilatore::crea_linea_txt()
{
    const base::EsitoCompilazione scritto =
        scrivi_sorgente(base::file_compilazione(stato_.prefisso_linea(), stato_.treno).linea, testo_file_linea());
    if (!scritto.riuscito())
        return scritto;
    return crea_treno_txt();
}

base::EsitoCompilazione Compilatore::crea_treno_txt()
{
    const QString prefisso = stato_.prefisso_linea();
    const base::FileCompilazione file = base::file_compilazione(prefisso, stato_.treno);
    const bool in_cartella_prima = static_cast<bool>(cartella_del_rifiuto_);
    const base::EsitoCompilazione scritto = scrivi_sorgente(file.treno, testo_file_treno());
    if (!scritto.riuscito())
        return scritto;
    // A refusal met since the line file was written (or before a compile of the train alone) moved the compile to a
    // folder without it: the line file is written there too.
    if (in_cartella_prima && !cartella_del_rifiuto_)
        if (const base::EsitoCompilazione linea = scrivi_sorgente(file.linea, testo_file_linea()); !linea.riuscito())
            return linea;
    return compila_scenario(modello_, prefisso, stato_.treno, cartella_sorgenti(), cartella_destinazione(), &propria_);
}

}  // namespace scenario
