// Fuzz target of the version-2 import: a line file and a train file into a new line and train, then the exported source files read back.
#include "ambiente_fuzz.h"

#include "base/stato_lavoro.h"
#include "db/apertura.h"
#include "db/archivio.h"
#include "editors/settings_import/import/importazione_v2.h"
#include "editors/settings_import/import/scelta_v2.h"
#include "scenario/lettura/compilatore.h"
#include "scenario/lettura/lettore_voci.h"
#include "scenario/modello/modello_percorso.h"

#include <QStringList>
#include <cstdio>
#include <vector>

namespace {

// One database for the whole run, as the program creates it; every input's rows are rolled back.
db::Archivio& archivio()
{
    static db::Archivio* a = [] {
        auto* nuovo = new db::Archivio;
        const std::filesystem::path file = (fuzz::cartella_lavoro() + QStringLiteral("database.mdb")).toStdString();
        if (!db::apri_database(*nuovo, file, QStringLiteral("prova")))
            std::abort();
        return nuovo;
    }();
    return *a;
}

[[noreturn]] void difetto(const char* cosa, const QString& riga)
{
    std::fprintf(stderr, "%s: %s\n", cosa, qPrintable(riga));
    std::abort();
}

// The items of a text as the scenario reader takes them.
QStringList voci(const QString& testo)
{
    QStringList risultato;
    scenario::LettoreVoci lettore(testo);
    while (!lettore.finito())
        risultato.append(lettore.leggi_testo());
    return risultato;
}

// Each line of an exported file is one record: no line break inside it, and the whole file
// read as the compile reads it gives exactly the items of its lines one after the other, so
// that no record runs into the next one or swallows the ones after it.
void controlla_righe(const QStringList& righe)
{
    QStringList attese;
    for (const QString& riga : righe) {
        if (riga.contains(QLatin1Char('\r')) || riga.contains(QLatin1Char('\n')))
            difetto("record spezzato su due righe", riga);
        attese += voci(riga + QStringLiteral("\r\n"));
    }
    if (voci(righe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")) != attese)
        difetto("record persi o uniti rileggendo il file", righe.join(QLatin1Char('|')));
}

// Whether every quoted item of a file closes on the line where it opens, items cut as the
// reader cuts them. One that does not would swallow the records after it: an import that
// succeeds on such a file has lost them.
bool virgolette_su_una_riga(const QByteArray& file)
{
    const auto fine_riga = [](char c) { return c == '\r' || c == '\n'; };
    qsizetype i = 0;
    while (i < file.size()) {
        while (i < file.size() && (file[i] == ' ' || file[i] == '\t'))
            ++i;
        if (i < file.size() && file[i] == '"') {
            ++i;
            while (i < file.size() && file[i] != '"' && !fine_riga(file[i]))
                ++i;
            if (i >= file.size() || file[i] != '"')
                return false;
        }
        while (i < file.size() && file[i] != ',' && !fine_riga(file[i]))
            ++i;
        ++i;  // the separator
    }
    return true;
}

}  // namespace

// The input is the line file, then a NUL byte, then the train file (no NUL: the train file is empty).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    const QByteArray ingresso = fuzz::byte_di(dati, dimensione);
    const qsizetype separatore = ingresso.indexOf('\0');
    const QByteArray file_linea = separatore < 0 ? ingresso : ingresso.left(separatore);
    const QByteArray file_treno = separatore < 0 ? QByteArray() : ingresso.mid(separatore + 1);
    fuzz::scrivi(QStringLiteral("v2/L_linea.txt"), file_linea);
    auto scelta = editors::importazione::analizza_percorso_treno(fuzz::scrivi(QStringLiteral("v2/L_1-.txt"), file_treno));
    if (!scelta)
        std::abort();

    db::Archivio& a = archivio();
    const db::Archivio::Transazione annullata_alla_fine(a);
    const auto r = editors::importazione::importa_scenario_v2(a, *scelta);
    if (r.esito != editors::importazione::EsitoImportazione::effettuata)
        return 0;
    for (const QByteArray* file : {&file_linea, &file_treno})
        if (!virgolette_su_una_riga(*file))
            difetto("importazione riuscita con record inghiottiti da virgolette aperte", QString::fromLatin1(file->left(200)));
    base::StatoLavoro stato;
    stato.da = scelta->linea_da_file;
    stato.treno = scelta->numero_treno_file;
    stato.idlinea = r.id_linea;
    stato.idtreno = r.id_treno;
    scenario::ModelloPercorso modello;
    scenario::Compilatore compilatore(a, stato, fuzz::cartella_lavoro().toStdString(), modello);
    for (const auto& testo : {compilatore.testo_file_linea(), compilatore.testo_file_treno()})
        if (testo)
            controlla_righe(*testo);
    return 0;
}
