// What one connection wrote into its database file, block by block, recorded by a thin file layer under the engine.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_file;

namespace db {

// The blocks are those the copies compare: every page of the engine (a multiple of 512
// bytes at a multiple of its size) that is at least this long covers whole blocks.
constexpr int blocco_registro = 4096;

std::uint64_t impronta_blocco(std::string_view byte);

class RegistroScritture {
public:
    struct Scrittura {
        std::uint64_t impronta;          // of the bytes last written into the block
        std::uint64_t generazione;       // the generation they were written in
        std::uint64_t prima_generazione; // the generation of the connection's first write of it
    };

    explicit RegistroScritture(std::int64_t lunghezza) : lunghezza_(lunghezza) {}

    // A copy starts a generation: what it reads holds every write of the generations up to
    // the one returned, and no later one.
    std::uint64_t chiudi_generazione() { return generazione_++; }

    // The last write of a block; none when the connection never wrote it.
    const Scrittura* scrittura(std::int64_t blocco) const;
    // The generation of the last write whose bytes are not known block by block (a write
    // that failed, or one of part of a block); 0 when there was none.
    std::uint64_t ultima_ignota() const { return ultima_ignota_; }
    // The length the file has after this connection's writes and cuts.
    std::int64_t lunghezza() const { return lunghezza_; }
    // The generation in which a block about to be written was found not as this connection
    // last wrote it: the file was changed under it, and the engine may have written back what
    // it read of the change. 0 when it never was.
    std::uint64_t ultima_estranea() const { return ultima_estranea_; }
    // What a block held before this connection first wrote it; none when it was beyond the
    // end of the file, or never written.
    const std::uint64_t* originale(std::int64_t blocco) const;

    // A whole block as the file holds it just before the connection writes it.
    void prima_di_scrivere(std::int64_t blocco, std::string_view byte);
    void scritto(const void* byte, int n, std::int64_t dove, bool riuscito);
    void troncato(std::int64_t lunghezza, bool riuscito);

private:
    std::unordered_map<std::int64_t, Scrittura> blocchi_;
    std::unordered_map<std::int64_t, std::uint64_t> originali_;
    std::uint64_t ultima_estranea_ = 0;
    std::uint64_t generazione_ = 1;
    std::uint64_t ultima_ignota_ = 0;
    std::int64_t lunghezza_;
};

// The name of the engine's file layer that records the writes into a main database file;
// registered once, on first use. It passes every call on to the system's own layer.
const char* nome_vfs_registrato();
// Records from now on the writes of the connection (opened with that layer) into its main file.
bool collega_registro(sqlite3* db, RegistroScritture* registro);
// Told every read of a connection's main file through that layer, on the connection's thread.
class OsservatoreLetture {
public:
    virtual void letto(const void* byte, int n, std::int64_t dove) = 0;

protected:
    ~OsservatoreLetture() = default;
};
// Tells from now on the reads of the connection (opened with that layer) from its main file; null stops it.
bool collega_letture(sqlite3* db, OsservatoreLetture* osservatore);
// The system's own file under one of that layer, for reads the record need not see (a
// copy's); any other file as it is.
sqlite3_file* file_di_sistema(sqlite3_file* file);

}  // namespace db
