// The engine's result codes in the author's words.
#include "db/errori_sqlite.h"

#include <sqlite3.h>

namespace db {

namespace {

struct TestoCodice {
    int codice;         // an extended code is looked for before its primary one
    const char* testo;  // UTF-8
};

constexpr TestoCodice testi_codici[] = {
    {SQLITE_FULL, "il disco è pieno"},
    {SQLITE_IOERR_NOMEM, "la memoria è esaurita"},
    {SQLITE_IOERR, "errore del disco nella lettura o nella scrittura del file"},
    {SQLITE_CORRUPT, "il file dell'archivio è danneggiato"},
    {SQLITE_NOTADB, "il file è danneggiato o non è un archivio"},
    {SQLITE_BUSY, "il file dell'archivio è bloccato da un altro programma"},
    {SQLITE_LOCKED, "il file dell'archivio è bloccato da un'altra operazione in corso"},
    {SQLITE_PROTOCOL, "il file dell'archivio non si è potuto bloccare"},
    {SQLITE_CANTOPEN, "il file non si può aprire"},
    {SQLITE_PERM, "il sistema non permette al programma di usare il file"},
    {SQLITE_READONLY_DBMOVED, "il file dell'archivio è stato spostato o sostituito"},
    {SQLITE_READONLY, "il file può essere solo letto"},
    {SQLITE_NOLFS, "il file è troppo grande per il sistema"},
    {SQLITE_NOMEM, "la memoria è esaurita"},
    {SQLITE_TOOBIG, "un dato è troppo grande per l'archivio"},
    // The program's own refusal of a row written after the engine ended the change it belonged to.
    {SQLITE_CONSTRAINT_COMMITHOOK, "la modifica in corso era già stata annullata dall'archivio"},
    {SQLITE_CONSTRAINT, "un dato non rispetta un vincolo dell'archivio"},
    {SQLITE_MISMATCH, "un dato non è del tipo che il campo richiede"},
    {SQLITE_RANGE, "un dato non corrisponde alle domande dell'istruzione"},
    {SQLITE_SCHEMA, "la struttura dell'archivio è cambiata durante l'operazione"},
    {SQLITE_INTERRUPT, "l'operazione è stata interrotta"},
    {SQLITE_ABORT, "l'operazione è stata interrotta"},
    {SQLITE_AUTH, "l'operazione non è permessa"},
    {SQLITE_MISUSE, "l'archivio è stato usato in un modo non previsto"},
    // A table or field the file lacks (an older program's database), or a statement at fault.
    {SQLITE_ERROR, "l'istruzione non si può eseguire sull'archivio: una tabella o un campo manca, o l'istruzione è errata"},
};

const TestoCodice* cerca(int codice)
{
    for (const TestoCodice& t : testi_codici)
        if (t.codice == codice)
            return &t;
    return nullptr;
}

}  // namespace

QString testo_codice_sqlite(int codice)
{
    const TestoCodice* t = cerca(codice);
    if (!t)
        t = cerca(codice & 0xff);
    if (!t)
        return QStringLiteral("errore dell'archivio numero %1").arg(codice);
    return QString::fromUtf8(t->testo);
}

}  // namespace db
