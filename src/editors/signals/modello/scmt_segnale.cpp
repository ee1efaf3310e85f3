// The SCMT row of a signal in segnali_uc: its fields, and the writers that keep at most one row per train, position and kind.
#include "editors/signals/modello/scmt_segnale.h"

#include "editors/signals/modello/valori_db.h"

namespace segnali {

bool distanza_scmt_ammessa(double metri) { return metri >= distanza_scmt_minima && metri <= distanza_scmt_massima; }

QString messaggio_distanza_scmt()
{
    return QStringLiteral("- Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)\r\n");
}

ImpostazioniScmt scmt_da_riga(const db::Riga& riga)
{
    return {static_cast<int>(riga.intero(u"numero_sg")), static_cast<int>(riga.intero(u"scritta_d_sg")),
            static_cast<int>(riga.intero(u"lettera_p_sg")), static_cast<int>(riga.intero(u"itinerario_sg"))};
}

namespace {

const QString dove = QStringLiteral(" WHERE id_treno = ? AND posizione_sg_uc = ? AND sx_dx = ?");

db::Parametri chiave(std::int64_t id_treno, double posizione, int sx_dx) { return {intero(id_treno), numero(posizione), sx_dx}; }

}  // namespace

base::Risultato<std::optional<ImpostazioniScmt>> leggi_scmt(db::Archivio& archivio, std::int64_t id_treno, double posizione, int sx_dx)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT * FROM segnali_uc") + dove + QStringLiteral(" ORDER BY rowid"),
                                    chiave(id_treno, posizione, sx_dx));
    if (!righe) return base::Risultato<std::optional<ImpostazioniScmt>>::errore(righe.messaggio());
    if (righe->empty()) return std::optional<ImpostazioniScmt>{};
    return std::optional<ImpostazioniScmt>{scmt_da_riga(righe->front())};
}

base::Esito scrivi_scmt(db::Archivio& archivio, std::int64_t id_treno, double posizione, int sx_dx, const ImpostazioniScmt& s)
{
    auto trovata = archivio.interroga(QStringLiteral("SELECT min(rowid) AS riga FROM segnali_uc") + dove, chiave(id_treno, posizione, sx_dx));
    if (!trovata) return base::Esito::errore(trovata.messaggio());
    const db::Parametri valori{s.non_attrezzato, s.infill, s.approccio, s.distanza};
    if (trovata->empty() || trovata->front()[u"riga"].isNull()) {
        db::Parametri p = chiave(id_treno, posizione, sx_dx);
        p.insert(p.end(), valori.begin(), valori.end());
        return archivio.esegui(QStringLiteral("INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx, numero_sg, scritta_d_sg, "
                                              "lettera_p_sg, itinerario_sg) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                               p);
    }
    db::Parametri p = valori;
    p.push_back(trovata->front()[u"riga"]);
    return archivio.esegui(
        QStringLiteral("UPDATE segnali_uc SET numero_sg = ?, scritta_d_sg = ?, lettera_p_sg = ?, itinerario_sg = ? WHERE rowid = ?"), p);
}

base::Esito azzera_scmt(db::Archivio& archivio, std::int64_t id_treno, double posizione, int sx_dx)
{
    return archivio.esegui(QStringLiteral("UPDATE segnali_uc SET numero_sg = 0, scritta_d_sg = 0, lettera_p_sg = 0, itinerario_sg = 0") +
                               dove,
                           chiave(id_treno, posizione, sx_dx));
}

base::Esito sposta_scmt(db::Archivio& archivio, std::int64_t id_treno, double da, double a, int sx_dx)
{
    if (da == a) return base::Esito::ok();
    // Rows already at the new place have no signal of their own there: the moved signal's take their place.
    if (auto e = elimina_scmt(archivio, id_treno, a, sx_dx); !e) return e;
    db::Parametri p{numero(a)};
    const auto k = chiave(id_treno, da, sx_dx);
    p.insert(p.end(), k.begin(), k.end());
    return archivio.esegui(QStringLiteral("UPDATE segnali_uc SET posizione_sg_uc = ?") + dove, p);
}

base::Esito elimina_scmt(db::Archivio& archivio, std::int64_t id_treno, double posizione, int sx_dx)
{
    return archivio.esegui(QStringLiteral("DELETE FROM segnali_uc") + dove, chiave(id_treno, posizione, sx_dx));
}

}  // namespace segnali
