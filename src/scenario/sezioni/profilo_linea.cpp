// The line as a whole: route length and orientations, kilometric and cab-signal stretches, gradients: lines written and read back.
#include "scenario/sezioni/sezioni_linea.h"

#include "base/numeri.h"
#include "scenario/modello/posti_cella.h"
#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/sezioni/voci_riga.h"

#include <cmath>
#include <cstdlib>

namespace scenario {

namespace {

// The kilometric values are kilometres in the database and metres in the file.
QString in_metri(const db::Riga& r, QStringView campo)
{
    return testo_voce(r.numero(campo) * 1000);
}

// The stretches of the line: kilometric ones (tipo_rs 0) or cab-signal ones.
std::optional<db::Righe> tratti(ContestoSezioni& c, bool ripetizione)
{
    const QString sql = ripetizione
        ? QStringLiteral("select * from progressive where id_linea = ? and tipo_rs <> 0 order by riga")
        : QStringLiteral("select * from progressive where id_linea = ? and tipo_rs = 0 order by riga");
    return c.interroga(sql, {QVariant::fromValue(c.stato.idlinea)});
}

}  // namespace

EsitoRamo ramo_orientamento_sfondo(ContestoLettura& c, QStringView)
{
    c.modello.dati_scenario.orientamento_sfondo = c.voci->leggi_long();
    return {};
}

EsitoRamo ramo_orientamento_linea(ContestoLettura& c, QStringView)
{
    c.modello.dati_scenario.orientamento_linea = c.voci->leggi_long();
    return {};
}

EsitoRamo ramo_lunghezza_percorso(ContestoLettura& c, QStringView)
{
    const std::int32_t lunghezza = c.voci->leggi_long();
    c.modello.dati_scenario.lunghezza_percorso = lunghezza;
    if (lunghezza > lunghezza_massima_percorso)
        return QStringLiteral("Percorso troppo lungo");
    // A negative length sizes no cells the store could address.
    if (lunghezza < 0)
        return QStringLiteral("Lunghezza del percorso negativa: ") + QString::number(lunghezza);
    c.modello.dimensiona(lunghezza);
    return {};
}

EsitoRamo ramo_progressiva(ContestoLettura& c, QStringView)
{
    if (c.linea.numero_punti_progressive >= numero_tratti)
        return QStringLiteral("Raggiunto il numero massimo di punti di variazione progressive");
    PuntoProgressiva& p = c.modello.punti_progressive[static_cast<std::size_t>(c.linea.numero_punti_progressive)];
    p.inizio = c.voci->leggi_long();
    p.fine = c.voci->leggi_long();
    // The kilometric values count in whole cells.
    p.inizio = static_cast<std::int32_t>(50 * std::nearbyint(p.inizio / 50.0));
    p.fine = static_cast<std::int32_t>(50 * std::nearbyint(p.fine / 50.0));
    ++c.linea.numero_punti_progressive;
    return {};
}

EsitoRamo ramo_ripetizione_segnali(ContestoLettura& c, QStringView)
{
    if (c.linea.numero_tratti_ripetizione >= numero_tratti)
        return QStringLiteral("Raggiunto il numero massimo di tratti ripetizione segnali");
    TrattoRipetizioneSegnali& t =
        c.modello.dati_scenario.tratti_ripetizione_segnali[static_cast<std::size_t>(c.linea.numero_tratti_ripetizione)];
    t.inizio = c.voci->leggi_long();
    t.fine = c.voci->leggi_long();
    t.tipo_rs = c.voci->leggi_byte();
    if (t.inizio < 26)
        t.inizio = 26;
    ++c.linea.numero_tratti_ripetizione;
    return {};
}

void calcola_tratti_progressiva(ModelloPercorso& m)
{
    auto& tratti = m.dati_scenario.tratti_progressiva;
    const auto& punti = m.punti_progressive;
    tratti[0].posizione_tratto = 0;
    for (int i = 0; i < numero_tratti; ++i) {
        const PuntoProgressiva& p = punti[static_cast<std::size_t>(i)];
        TrattoProgressiva& t = tratti[static_cast<std::size_t>(i)];
        // After the thirtieth stretch its end position has no record: it is dropped.
        if (i + 1 < numero_tratti)
            tratti[static_cast<std::size_t>(i + 1)].posizione_tratto =
                t.posizione_tratto + std::abs(p.fine - p.inizio);
        if (p.fine >= p.inizio) {
            t.progressiva_base = p.inizio - t.posizione_tratto;
            t.decrescente = 0;
        } else {
            t.progressiva_base = p.inizio + t.posizione_tratto;
            t.decrescente = 1;
        }
        if (i + 1 >= numero_tratti)
            break;
        const PuntoProgressiva& dopo = punti[static_cast<std::size_t>(i + 1)];
        if (dopo.inizio == 0 && dopo.fine == 0)
            break;
    }
}

void ordina_tratti_ripetizione_segnali(ModelloPercorso& m)
{
    auto& t = m.dati_scenario.tratti_ripetizione_segnali;
    bool scambiato = true;
    while (scambiato) {
        scambiato = false;
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i].inizio > t[i + 1].inizio && t[i].tipo_rs != 0 && t[i + 1].tipo_rs != 0) {
                std::swap(t[i], t[i + 1]);
                scambiato = true;
            }
    }
}

namespace {

void scrivi_pendenza_cella(ContestoLettura& c)
{
    auto& cella = c.linea.prossima_cella_pendenza;
    if (c.modello.cella_valida(cella))
        c.modello.celle_percorso[static_cast<std::size_t>(cella)].pendenza_cella = c.linea.pendenza_corrente;
    ++cella;
}

}  // namespace

EsitoRamo ramo_pendenza(ContestoLettura& c, QStringView)
{
    const std::int32_t p = c.voci->leggi_long();
    const std::int32_t g = c.voci->leggi_long();
    if (oltre_fine_percorso(c.modello, p))
        return QStringLiteral("Punto di variazione pendenza oltre la lunghezza del percorso");
    const long long e = cella_di(p);
    if (e > 0) {
        do
            scrivi_pendenza_cella(c);
        while (c.linea.prossima_cella_pendenza < e);
    }
    c.linea.pendenza_corrente = base::avvolgi_8(static_cast<std::int64_t>(g) + 100);
    return {};
}

void completa_pendenze(ContestoLettura& c)
{
    // The last three cells keep 0.
    do
        scrivi_pendenza_cella(c);
    while (c.linea.prossima_cella_pendenza < c.modello.ultima_cella() - 2);
}

void scrivi_lunghezza_percorso(ContestoSezioni& c)
{
    const auto righe = c.interroga(QStringLiteral("select * from Linea where idlinea = ?"), {QVariant::fromValue(c.stato.idlinea)});
    if (!righe || righe->empty())
        return;
    QStringList testo;
    RigaSorgente(c, QStringLiteral("La lunghezza della linea"), QStringLiteral("lunghezza percorso"))(righe->front().testo(u"lunghezza"),
                                                                                                      u",   ")
        .aggiungi_a(testo);
    c.scrivi_sezione(testo, true);
}

void scrivi_progressiva_chilometrica(ContestoSezioni& c)
{
    const auto righe = tratti(c, false);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe)
        RigaSorgente(c, QStringLiteral("Un valore di \"progressiva chilometrica tratto\""), QStringLiteral("progressiva chilometrica tratto"))(
            in_metri(r, u"progressiva_inizio"), u",  ")(in_metri(r, u"progressiva_fine"))
            .aggiungi_a(testo);
    c.scrivi_sezione(testo, !righe->empty());
}

void scrivi_ripetizione_segnali(ContestoSezioni& c)
{
    const auto righe = tratti(c, true);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe)
        RigaSorgente(c, QStringLiteral("Un valore di \"ripetizione segnali tratto\""), QStringLiteral("ripetizione segnali tratto"))(
            r.testo(u"progressiva_inizio"), u",  ")(r.testo(u"progressiva_fine"))(r.testo(u"tipo_rs"))
            .aggiungi_a(testo);
    c.scrivi_sezione(testo, !righe->empty());
}

void scrivi_pendenza(ContestoSezioni& c)
{
    const auto righe = c.oggetti_linea(909, "posizione_oggetto, var_1");
    if (!righe)
        return;
    const Colonne campi(*righe, {u"posizione_oggetto", u"var_1"});
    QStringList testo;
    for (const db::Riga& r : *righe)
        RigaSorgente(c, QStringLiteral("Un valore di \"pendenza\""), QStringLiteral("pendenza") + campo_posizione(campi.intero(r, 0)))
            .valore(campi.valore(r, 1))
            .aggiungi_a(testo);
    c.scrivi_sezione(testo, !righe->empty());
}

}  // namespace scenario
