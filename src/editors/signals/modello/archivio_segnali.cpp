// The repository of the light signals: every value bound, numbers as numbers, each change in one transaction.
#include "editors/signals/modello/archivio_segnali.h"

#include "base/stato_lavoro.h"
#include "editors/frame/riga_letta.h"
#include "editors/signals/modello/valori_db.h"

#include <QStringList>
#include <functional>

namespace segnali {
namespace {

using Esito = base::Esito;

// The segnali columns after id_treno and posizione_sg, in the order valori_segnale gives them.
const QStringList colonne_segnale{
    QStringLiteral("tipo_sx_sg"),     QStringLiteral("disco1_sx_sg"),   QStringLiteral("disco2_sx_sg"), QStringLiteral("disco3_sx_sg"),
    QStringLiteral("rappel_sx_sg"),   QStringLiteral("tavole_sx_sg"),   QStringLiteral("striscia_sx_sg"),
    QStringLiteral("tipo_dx_sg"),     QStringLiteral("disco1_dx_sg"),   QStringLiteral("disco2_dx_sg"), QStringLiteral("disco3_dx_sg"),
    QStringLiteral("rappel_dx_sg"),   QStringLiteral("tavole_dx_sg"),   QStringLiteral("striscia_dx_sg"),
    QStringLiteral("vela_dx_sg"),     QStringLiteral("ritardo_sg"),
};

db::Parametri valori_lato(const LatoSegnale& l)
{
    return {l.tipo, l.dischi[0], l.dischi[1], l.dischi[2], l.rappel, l.tavole, l.striscia};
}

db::Parametri valori_segnale(const SegnaleLuminoso& s)
{
    db::Parametri v = valori_lato(s.sx);
    const db::Parametri dx = valori_lato(s.dx);
    v.insert(v.end(), dx.begin(), dx.end());
    v.push_back(s.vela_dx);
    v.push_back(numero(s.ritardo));
    return v;
}

LatoSegnale lato_da_riga(const db::Riga& r, const char* lato)
{
    auto campo = [&](const char* f) { return static_cast<int>(r.intero(QString::fromLatin1(f).arg(QLatin1String(lato)))); };
    LatoSegnale l;
    l.tipo = campo("tipo_%1_sg");
    l.dischi = {campo("disco1_%1_sg"), campo("disco2_%1_sg"), campo("disco3_%1_sg")};
    l.rappel = campo("rappel_%1_sg");
    l.tavole = campo("tavole_%1_sg");
    l.striscia = campo("striscia_%1_sg");
    return l;
}

// The side-row fields and the members they come from.
struct CampoUc {
    const char* colonna;
    int ExtraLato::*campo;
};
constexpr CampoUc campi_uc[] = {
    {"numero_sg", &ExtraLato::numero},
    {"scritta_d_sg", &ExtraLato::scritta_d},
    {"lettera_p_sg", &ExtraLato::lettera_p},
    {"itinerario_sg", &ExtraLato::itinerario},
    {"triangolo_sg", &ExtraLato::triangolo},
    {"avanzamento_sg", &ExtraLato::avanzamento},
    {"avvio_sg", &ExtraLato::avvio},
    {"colore_tabella_pp_sg", &ExtraLato::colore_tabella},
    {"scritta_tabella_pp_sg", &ExtraLato::scritta_tabella},
    {"prog_km_sg", &ExtraLato::prog_km},
    {"prog_m_sg", &ExtraLato::prog_m},
    {"scritta_km_sg", &ExtraLato::scritta_km},
    {"scritta_rossa_sg", &ExtraLato::scritta_rossa},
    {"pl_protetti_sg", &ExtraLato::pl_protetti},
    {"scritta_bis_ter_sg", &ExtraLato::scritta_bis_ter},
};

ExtraLato extra_da_riga(const db::Riga& r)
{
    ExtraLato e;
    for (const auto& c : campi_uc) e.*c.campo = static_cast<int>(r.intero(QString::fromLatin1(c.colonna)));
    return e;
}

Esito inserisci(db::Archivio& a, const char* tabella, const QStringList& colonne, const db::Parametri& valori)
{
    QStringList segnaposto;
    for (qsizetype i = 0; i < colonne.size(); ++i) segnaposto << QStringLiteral("?");
    return a.esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(QLatin1String(tabella), colonne.join(QStringLiteral(", ")), segnaposto.join(QStringLiteral(", "))),
                    valori);
}

Esito inserisci_lato(db::Archivio& a, std::int64_t id_treno, double posizione, int sx_dx, const ExtraLato& e)
{
    QStringList colonne{QStringLiteral("id_treno"), QStringLiteral("posizione_sg_uc"), QStringLiteral("sx_dx")};
    db::Parametri valori{intero(id_treno), numero(posizione), sx_dx};
    for (const auto& c : campi_uc) {
        colonne << QString::fromLatin1(c.colonna);
        valori.push_back(e.*c.campo);
    }
    return inserisci(a, "segnali_uc", colonne, valori);
}

Esito elimina_lati(db::Archivio& a, std::int64_t id_treno, double posizione)
{
    return a.esegui(QStringLiteral("DELETE FROM segnali_uc WHERE id_treno = ? AND posizione_sg_uc = ? AND sx_dx IN (0, 1)"),
                    {intero(id_treno), numero(posizione)});
}

Esito scrivi_lati(db::Archivio& a, std::int64_t id_treno, const SegnaleLuminoso& s)
{
    if (s.uc_sx)
        if (Esito e = inserisci_lato(a, id_treno, s.posizione, lato_sinistro, *s.uc_sx); !e) return e;
    if (s.uc_dx)
        if (Esito e = inserisci_lato(a, id_treno, s.posizione, lato_destro, *s.uc_dx); !e) return e;
    return Esito::ok();
}

// The signal's row still stored, and as the window read it when it says how it read it.
Esito segnale_come_letto(db::Archivio& a, std::int64_t id, const std::optional<db::Riga>& letta)
{
    if (!letta) return Esito::ok();
    return editors::riga_come_letta(a, QStringLiteral("segnali"), QStringLiteral("id_sg"), intero(id), *letta);
}

Esito in_transazione(db::Archivio& a, const std::function<Esito()>& passi)
{
    db::Archivio::Transazione t(a);
    Esito e = passi();
    // Unconfirmed, the transaction takes back every row already written.
    return e ? t.conferma() : e;
}

}  // namespace

base::Risultato<std::optional<SegnaleLuminoso>> leggi_segnale(db::Archivio& archivio, std::int64_t id_treno, double posizione)
{
    using R = base::Risultato<std::optional<SegnaleLuminoso>>;
    auto righe = archivio.interroga(QStringLiteral("SELECT * FROM segnali WHERE id_treno = ? AND posizione_sg = ? ORDER BY posizione_sg, id_sg"),
                                    {intero(id_treno), numero(posizione)});
    if (!righe) return R::errore(righe.messaggio());
    if (righe->empty()) return std::optional<SegnaleLuminoso>{};
    const db::Riga& r = righe->front();
    SegnaleLuminoso s;
    s.id = r.intero(u"id_sg");
    s.posizione = r.numero(u"posizione_sg");
    s.sx = lato_da_riga(r, "sx");
    s.dx = lato_da_riga(r, "dx");
    s.vela_dx = static_cast<int>(r.intero(u"vela_dx_sg"));
    s.ritardo = r.numero(u"ritardo_sg");
    auto uc = archivio.interroga(QStringLiteral("SELECT * FROM segnali_uc WHERE id_treno = ? AND posizione_sg_uc = ? ORDER BY rowid"),
                                 {intero(id_treno), numero(posizione)});
    if (!uc) return R::errore(uc.messaggio());
    // The first row of each kind is the signal's; rows of a level-crossing signal (2) are not.
    for (const db::Riga& u : *uc) {
        const auto sx_dx = u.intero(u"sx_dx");
        if (sx_dx == lato_sinistro && !s.uc_sx) s.uc_sx = extra_da_riga(u);
        if (sx_dx == lato_destro && !s.uc_dx) s.uc_dx = extra_da_riga(u);
        if (sx_dx == lato_scmt_segnale && !s.scmt) s.scmt = scmt_da_riga(u);
    }
    return std::optional<SegnaleLuminoso>{s};
}

base::Risultato<bool> posizione_occupata(db::Archivio& archivio, std::int64_t id_treno, double posizione)
{
    auto righe = archivio.interroga(QStringLiteral("SELECT id_sg FROM segnali WHERE id_treno = ? AND posizione_sg = ?"),
                                    {intero(id_treno), numero(posizione)});
    if (!righe) return base::Risultato<bool>::errore(righe.messaggio());
    return !righe->empty();
}

base::Risultato<std::int64_t> inserisci_segnale(db::Archivio& archivio, std::int64_t id_treno, const SegnaleLuminoso& s)
{
    if (id_treno == 0) return base::Risultato<std::int64_t>::errore(base::StatoLavoro::testo_nessun_treno());
    std::int64_t id = 0;
    const Esito e = in_transazione(archivio, [&] {
        QStringList colonne = QStringList{QStringLiteral("id_treno"), QStringLiteral("posizione_sg")} + colonne_segnale;
        db::Parametri valori{intero(id_treno), numero(s.posizione)};
        const db::Parametri resto = valori_segnale(s);
        valori.insert(valori.end(), resto.begin(), resto.end());
        if (Esito r = inserisci(archivio, "segnali", colonne, valori); !r) return r;
        id = archivio.ultimo_id();
        // Rows left at a free position by no signal of this train would be read as this one's.
        if (Esito r = elimina_lati(archivio, id_treno, s.posizione); !r) return r;
        if (Esito r = elimina_scmt(archivio, id_treno, s.posizione, lato_scmt_segnale); !r) return r;
        if (Esito r = scrivi_lati(archivio, id_treno, s); !r) return r;
        return s.scmt ? scrivi_scmt(archivio, id_treno, s.posizione, lato_scmt_segnale, *s.scmt) : Esito::ok();
    });
    if (!e) return base::Risultato<std::int64_t>::errore(e.messaggio);
    return id;
}

base::Esito modifica_segnale(db::Archivio& archivio, std::int64_t id_treno, double precedente, const SegnaleLuminoso& s,
                             const std::optional<db::Riga>& letta)
{
    if (id_treno == 0) return Esito::errore(base::StatoLavoro::testo_nessun_treno());
    return in_transazione(archivio, [&] {
        if (Esito r = segnale_come_letto(archivio, s.id, letta); !r) return r;
        QStringList assegnazioni;
        for (const QString& c : QStringList{QStringLiteral("id_treno"), QStringLiteral("posizione_sg")} + colonne_segnale)
            assegnazioni << c + QStringLiteral(" = ?");
        db::Parametri valori{intero(id_treno), numero(s.posizione)};
        const db::Parametri resto = valori_segnale(s);
        valori.insert(valori.end(), resto.begin(), resto.end());
        valori.push_back(intero(s.id));
        if (Esito r = archivio.esegui(QStringLiteral("UPDATE segnali SET ") + assegnazioni.join(QStringLiteral(", ")) +
                                          QStringLiteral(" WHERE id_sg = ?"),
                                      valori);
            !r)
            return r;
        if (archivio.righe_cambiate() == 0) return Esito::errore(editors::testo_riga_mancante);
        // The side rows become what the boxes hold, at the signal's position: none stays behind where it stood.
        if (Esito r = elimina_lati(archivio, id_treno, precedente); !r) return r;
        if (Esito r = elimina_lati(archivio, id_treno, s.posizione); !r) return r;
        if (Esito r = scrivi_lati(archivio, id_treno, s); !r) return r;
        if (Esito r = sposta_scmt(archivio, id_treno, precedente, s.posizione, lato_scmt_segnale); !r) return r;
        return s.scmt ? scrivi_scmt(archivio, id_treno, s.posizione, lato_scmt_segnale, *s.scmt)
                      : azzera_scmt(archivio, id_treno, s.posizione, lato_scmt_segnale);
    });
}

base::Esito elimina_segnale(db::Archivio& archivio, std::int64_t id_treno, std::int64_t id, double posizione,
                            const std::optional<db::Riga>& letta)
{
    return in_transazione(archivio, [&] {
        if (Esito r = segnale_come_letto(archivio, id, letta); !r) return r;
        if (Esito r = archivio.esegui(QStringLiteral("DELETE FROM segnali WHERE id_sg = ?"), {intero(id)}); !r) return r;
        if (archivio.righe_cambiate() == 0) return Esito::errore(editors::testo_riga_mancante);
        if (Esito r = elimina_lati(archivio, id_treno, posizione); !r) return r;
        return elimina_scmt(archivio, id_treno, posizione, lato_scmt_segnale);
    });
}

base::Risultato<TestiElenchi> leggi_elenchi(db::Archivio& archivio)
{
    TestiElenchi t;
    for (auto [tabella, testi] : {std::pair{"colore_disco", &t.colori}, {"permissivo", &t.permissivi}}) {
        const QString nome = QString::fromLatin1(tabella);
        auto righe = archivio.interroga(QStringLiteral("SELECT id_%1, %1 FROM %1 ORDER BY id_%1").arg(nome));
        if (!righe) return base::Risultato<TestiElenchi>::errore(righe.messaggio());
        for (const auto& r : *righe) testi->insert(static_cast<int>(r.valore(0).toLongLong()), r.valore(1).toString());
    }
    return t;
}

}  // namespace segnali
