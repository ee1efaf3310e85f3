// The current train and line read from their rows into the working state.
#include "db/stato_corrente.h"

namespace db {
namespace {

QVariant chiave(std::int64_t id) { return QVariant(static_cast<qint64>(id)); }

}  // namespace

base::Risultato<bool> rendi_corrente_treno(Archivio& archivio, base::StatoLavoro& stato, std::int64_t idtreno)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT Treno.n_treno, Treno.idlinea, Linea.linea_da, Linea.linea_a, Linea.lunghezza "
                                                   "FROM Treno INNER JOIN Linea ON Linea.idlinea = Treno.idlinea WHERE Treno.idtreno = ?"),
                                    {chiave(idtreno)});
    if (!righe) return base::Risultato<bool>::errore(righe.messaggio());
    if (idtreno == 0 || righe->empty()) {
        stato.nessun_treno();
        return false;
    }
    const Riga& r = righe->front();
    stato.treno_corrente(idtreno, r.testo(u"n_treno"), r.intero(u"idlinea"), r.testo(u"linea_da"), r.testo(u"linea_a"),
                         static_cast<int>(r.intero(u"lunghezza")));
    return true;
}

base::Risultato<bool> rendi_corrente_linea(Archivio& archivio, base::StatoLavoro& stato, std::int64_t idlinea)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT linea_da, linea_a, lunghezza FROM Linea WHERE idlinea = ?"), {chiave(idlinea)});
    if (!righe) return base::Risultato<bool>::errore(righe.messaggio());
    if (idlinea == 0 || righe->empty()) {
        stato.nessuna_linea();
        return false;
    }
    // The train current runs on this line or is current no longer.
    if (stato.idtreno != 0) {
        auto treno = archivio.interroga(QStringLiteral("SELECT idlinea FROM Treno WHERE idtreno = ?"), {chiave(stato.idtreno)});
        if (!treno) return base::Risultato<bool>::errore(treno.messaggio());
        if (treno->empty() || treno->front().intero(u"idlinea") != idlinea) stato.nessun_treno();
    }
    const Riga& r = righe->front();
    stato.linea_corrente(idlinea, r.testo(u"linea_da"), r.testo(u"linea_a"), static_cast<int>(r.intero(u"lunghezza")));
    return true;
}

base::Risultato<bool> rileggi_stato_corrente(Archivio& archivio, base::StatoLavoro& stato)
{
    if (stato.idtreno != 0) {
        auto treno = rendi_corrente_treno(archivio, stato, stato.idtreno);
        if (!treno || *treno) return treno;
    }
    return rendi_corrente_linea(archivio, stato, stato.idlinea);
}

}  // namespace db
