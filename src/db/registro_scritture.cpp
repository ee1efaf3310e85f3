// What one connection wrote into its database file, and the file layer under the engine that records it.
#include "db/registro_scritture.h"

#include <sqlite3.h>

#include <cstddef>
#include <functional>

namespace db {

std::uint64_t impronta_blocco(std::string_view byte) { return std::hash<std::string_view>{}(byte); }

const RegistroScritture::Scrittura* RegistroScritture::scrittura(std::int64_t blocco) const
{
    const auto it = blocchi_.find(blocco);
    return it == blocchi_.end() ? nullptr : &it->second;
}

const std::uint64_t* RegistroScritture::originale(std::int64_t blocco) const
{
    const auto it = originali_.find(blocco);
    return it == originali_.end() ? nullptr : &it->second;
}

void RegistroScritture::prima_di_scrivere(std::int64_t blocco, std::string_view byte)
{
    const std::uint64_t impronta = impronta_blocco(byte);
    if (const Scrittura* s = scrittura(blocco)) {
        if (s->impronta != impronta)
            ultima_estranea_ = generazione_;
        return;
    }
    // Before the first write: a copy taken earlier holds the block as it was, and must hold these bytes.
    originali_.try_emplace(blocco, impronta);
}

void RegistroScritture::scritto(const void* byte, int n, std::int64_t dove, bool riuscito)
{
    // What a failed write left in the file, or the rest of a block written in part, is not
    // known: the next copy of every destination is read whole by the engine's check.
    if (!riuscito || dove % blocco_registro != 0 || n % blocco_registro != 0) {
        ultima_ignota_ = generazione_;
        if (riuscito && dove + n > lunghezza_)
            lunghezza_ = dove + n;
        return;
    }
    const auto* dati = static_cast<const char*>(byte);
    for (int p = 0; p < n; p += blocco_registro) {
        const std::uint64_t impronta = impronta_blocco({dati + p, static_cast<std::size_t>(blocco_registro)});
        const auto [it, nuovo] = blocchi_.try_emplace((dove + p) / blocco_registro, Scrittura{impronta, generazione_, generazione_});
        if (!nuovo) {
            it->second.impronta = impronta;
            it->second.generazione = generazione_;
        }
    }
    if (dove + n > lunghezza_)
        lunghezza_ = dove + n;
}

void RegistroScritture::troncato(std::int64_t lunghezza, bool riuscito)
{
    if (!riuscito) {
        ultima_ignota_ = generazione_;
        return;
    }
    lunghezza_ = lunghezza;
}

namespace {

// The engine's file object, then the system layer's own, which every call is passed on to.
struct FileRegistrato {
    sqlite3_file base;
    RegistroScritture* registro;
    OsservatoreLetture* letture;
    sqlite3_file* interno;
};

constexpr int scarto_interno = static_cast<int>((sizeof(FileRegistrato) + 15) / 16 * 16);

sqlite3_file* interno(sqlite3_file* f) { return reinterpret_cast<FileRegistrato*>(f)->interno; }

int chiudi(sqlite3_file* f) { return interno(f)->pMethods->xClose(interno(f)); }
int leggi(sqlite3_file* f, void* dove, int n, sqlite3_int64 da)
{
    const int rc = interno(f)->pMethods->xRead(interno(f), dove, n, da);
    if (OsservatoreLetture* o = reinterpret_cast<FileRegistrato*>(f)->letture; o && rc == SQLITE_OK)
        o->letto(dove, n, da);
    return rc;
}
// The blocks a write is about to cover, as the file holds them: a block the engine writes back
// may hold what it read of a change made under it (a damaged page it changed and wrote back),
// which the bytes written alone would never show.
void prima_di_scrivere(sqlite3_file* f, RegistroScritture& r, int n, sqlite3_int64 dove)
{
    if (dove % blocco_registro != 0 || n % blocco_registro != 0)
        return;  // a write the record cannot follow: the next copies are read whole
    char blocco[blocco_registro];
    for (int p = 0; p < n; p += blocco_registro) {
        // Beyond the end of the file the block holds nothing yet.
        if (interno(f)->pMethods->xRead(interno(f), blocco, blocco_registro, dove + p) != SQLITE_OK)
            break;
        r.prima_di_scrivere((dove + p) / blocco_registro, {blocco, sizeof blocco});
    }
}

int scrivi(sqlite3_file* f, const void* byte, int n, sqlite3_int64 dove)
{
    RegistroScritture* r = reinterpret_cast<FileRegistrato*>(f)->registro;
    if (r)
        prima_di_scrivere(f, *r, n, dove);
    const int rc = interno(f)->pMethods->xWrite(interno(f), byte, n, dove);
    if (r)
        r->scritto(byte, n, dove, rc == SQLITE_OK);
    return rc;
}
int tronca(sqlite3_file* f, sqlite3_int64 lunghezza)
{
    const int rc = interno(f)->pMethods->xTruncate(interno(f), lunghezza);
    if (RegistroScritture* r = reinterpret_cast<FileRegistrato*>(f)->registro)
        r->troncato(lunghezza, rc == SQLITE_OK);
    return rc;
}
int sincronizza(sqlite3_file* f, int modo) { return interno(f)->pMethods->xSync(interno(f), modo); }
int dimensione(sqlite3_file* f, sqlite3_int64* n) { return interno(f)->pMethods->xFileSize(interno(f), n); }
int blocca(sqlite3_file* f, int livello) { return interno(f)->pMethods->xLock(interno(f), livello); }
int sblocca(sqlite3_file* f, int livello) { return interno(f)->pMethods->xUnlock(interno(f), livello); }
int riservato(sqlite3_file* f, int* esito) { return interno(f)->pMethods->xCheckReservedLock(interno(f), esito); }
int controllo(sqlite3_file* f, int operazione, void* argomento)
{
    return interno(f)->pMethods->xFileControl(interno(f), operazione, argomento);
}
int settore(sqlite3_file* f) { return interno(f)->pMethods->xSectorSize(interno(f)); }
int caratteristiche(sqlite3_file* f) { return interno(f)->pMethods->xDeviceCharacteristics(interno(f)); }
int mappa_condivisa(sqlite3_file* f, int regione, int misura, int estendi, void volatile** dove)
{
    return interno(f)->pMethods->xShmMap(interno(f), regione, misura, estendi, dove);
}
int blocca_condivisa(sqlite3_file* f, int da, int n, int modo) { return interno(f)->pMethods->xShmLock(interno(f), da, n, modo); }
void barriera_condivisa(sqlite3_file* f) { interno(f)->pMethods->xShmBarrier(interno(f)); }
int libera_condivisa(sqlite3_file* f, int elimina) { return interno(f)->pMethods->xShmUnmap(interno(f), elimina); }
int prendi_pagina(sqlite3_file* f, sqlite3_int64 da, int n, void** dove) { return interno(f)->pMethods->xFetch(interno(f), da, n, dove); }
int rendi_pagina(sqlite3_file* f, sqlite3_int64 da, void* dove) { return interno(f)->pMethods->xUnfetch(interno(f), da, dove); }

const sqlite3_io_methods metodi_registrati = {
    3,           chiudi,          leggi,           scrivi,           tronca,          sincronizza,        dimensione,
    blocca,      sblocca,         riservato,       controllo,        settore,         caratteristiche,    mappa_condivisa,
    blocca_condivisa, barriera_condivisa, libera_condivisa, prendi_pagina, rendi_pagina,
};

struct VfsRegistrato {
    sqlite3_vfs vfs;
    sqlite3_vfs* sistema;
};

int apri_file(sqlite3_vfs* vfs, const char* nome, sqlite3_file* f, int flags, int* flags_usati)
{
    sqlite3_vfs* sistema = reinterpret_cast<VfsRegistrato*>(vfs)->sistema;
    auto* r = reinterpret_cast<FileRegistrato*>(f);
    r->registro = nullptr;
    r->letture = nullptr;
    r->interno = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + scarto_interno);
    r->interno->pMethods = nullptr;
    const int rc = sistema->xOpen(sistema, nome, r->interno, flags, flags_usati);
    // The system layer of this build has every method of version 3: each is passed on as it is.
    f->pMethods = r->interno->pMethods && r->interno->pMethods->iVersion >= 3 ? &metodi_registrati : nullptr;
    if (r->interno->pMethods && !f->pMethods) {
        r->interno->pMethods->xClose(r->interno);
        return SQLITE_CANTOPEN;
    }
    return rc;
}

VfsRegistrato* vfs_registrato()
{
    // The engine keeps its file layers in a list of its own for the life of the process:
    // this one is made and added once, and holds no state (each connection's record is its own).
    static VfsRegistrato registrato = [] {
        VfsRegistrato v{};
        v.sistema = sqlite3_vfs_find(nullptr);
        v.vfs = *v.sistema;
        v.vfs.pNext = nullptr;
        v.vfs.szOsFile = scarto_interno + v.sistema->szOsFile;
        v.vfs.zName = "editor_registrato";
        v.vfs.xOpen = apri_file;
        return v;
    }();
    static const int fatto = sqlite3_vfs_register(&registrato.vfs, 0);
    (void)fatto;
    return &registrato;
}

}  // namespace

const char* nome_vfs_registrato() { return vfs_registrato()->vfs.zName; }

sqlite3_file* file_di_sistema(sqlite3_file* file)
{
    return file && file->pMethods == &metodi_registrati ? interno(file) : file;
}

namespace {

FileRegistrato* file_registrato(sqlite3* db)
{
    sqlite3_file* f = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &f) != SQLITE_OK || !f || f->pMethods != &metodi_registrati)
        return nullptr;
    return reinterpret_cast<FileRegistrato*>(f);
}

}  // namespace

bool collega_registro(sqlite3* db, RegistroScritture* registro)
{
    FileRegistrato* f = file_registrato(db);
    if (f)
        f->registro = registro;
    return f != nullptr;
}

bool collega_letture(sqlite3* db, OsservatoreLetture* osservatore)
{
    FileRegistrato* f = file_registrato(db);
    if (f)
        f->letture = osservatore;
    return f != nullptr;
}

}  // namespace db
