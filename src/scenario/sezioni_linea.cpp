// The eight sections of the line source file: length, kilometric and cab-signal stretches, track plan, gradients, line boards.
#include "scenario/sezioni.h"

#include "scenario/formato_sorgente.h"

#include <algorithm>

namespace scenario {

namespace {

constexpr SezioneSorgente ordine_linea[] = {
    {"lunghezza percorso", scrivi_lunghezza_percorso},
    {"progressiva chilometrica tratto", scrivi_progressiva_chilometrica},
    {"ripetizione segnali tratto", scrivi_ripetizione_segnali},
    {"curvas1..curvas8, curvad1..curvad8, esse, bivio, binario", scrivi_planimetria},
    {"pendenza", scrivi_pendenza},
    {"indicatori_vmax", scrivi_indicatori_vmax},
    {"cartello indicatore", scrivi_cartello_indicatore},
    {"paloni", scrivi_paloni},
};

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

std::span<const SezioneSorgente> sezioni_linea()
{
    return ordine_linea;
}

void scrivi_lunghezza_percorso(ContestoSezioni& c)
{
    const auto righe = c.interroga(QStringLiteral("select * from Linea where idlinea = ?"), {QVariant::fromValue(c.stato.idlinea)});
    if (!righe || righe->empty())
        return;
    c.scrivi_sezione({QStringLiteral("lunghezza percorso,   ") + righe->front().testo(u"lunghezza")});
}

void scrivi_progressiva_chilometrica(ContestoSezioni& c)
{
    const auto righe = tratti(c, false);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe)
        testo << QStringLiteral("progressiva chilometrica tratto,  ") + in_metri(r, u"progressiva_inizio") + QLatin1Char(',') +
                     in_metri(r, u"progressiva_fine");
    c.scrivi_sezione(testo);
}

void scrivi_ripetizione_segnali(ContestoSezioni& c)
{
    const auto righe = tratti(c, true);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe)
        testo << QStringLiteral("ripetizione segnali tratto,  ") + r.testo(u"progressiva_inizio") +
                     voci({r.testo(u"progressiva_fine"), r.testo(u"tipo_rs")});
    c.scrivi_sezione(testo);
}

void scrivi_planimetria(ContestoSezioni& c)
{
    const auto righe = c.interroga(QStringLiteral("select * from planimetria where id_linea = ? order by posizione_inizio"),
                                   {QVariant::fromValue(c.stato.idlinea)});
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        const QString parola = r.testo(u"parola_chiave");
        const QString tipo = parola.left(4);
        const QString inizio = QStringLiteral(",   ") + r.testo(u"posizione_inizio");
        if (tipo == u"curv")
            testo << parola + inizio + voci({r.testo(u"lunghezza")});
        else if (tipo == u"esse")
            testo << QStringLiteral("esse") + inizio + voci({r.testo(u"direzione"), r.testo(u"tipo")});
        else if (tipo == u"bivi")
            testo << QStringLiteral("bivio") + inizio +
                         voci({r.testo(u"calcio"), r.testo(u"destra"), r.testo(u"corretto_tracciato"), r.testo(u"velocita"),
                               r.testo(u"distanza_palone_unico")});
        else if (tipo == u"bina")
            testo << QStringLiteral("binario") + inizio +
                         voci({r.testo(u"numero_binari"), r.testo(u"velocita"), r.testo(u"corretto_tracciato")});
    }
    c.scrivi_sezione(testo);
}

void scrivi_pendenza(ContestoSezioni& c)
{
    const auto righe = c.oggetti_linea(909);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe)
        testo << QStringLiteral("pendenza") + campo_posizione(r.intero(u"posizione_oggetto")) + voci({r.testo(u"var_1")});
    c.scrivi_sezione(testo);
}

void scrivi_indicatori_vmax(ContestoSezioni& c)
{
    const auto righe = c.oggetti_linea(905);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        QString riga = QStringLiteral("indicatori_vmax") + campo_posizione(r.intero(u"posizione_oggetto"));
        for (int i = 1; i <= 8; ++i)
            riga += QLatin1Char(',') + r.testo(QStringLiteral("var_%1").arg(i));
        testo << riga;
    }
    c.scrivi_sezione(testo);
}

void pareggia_testi_cartello(const QString& testo_1, const QString& testo_2, const QString& testo_3,
                             QString& riga_1, QString& riga_2, QString& riga_3)
{
    const qsizetype m = std::max({testo_1.size(), testo_2.size(), testo_3.size()});
    auto pareggia = [m](const QString& t) {
        if (t.size() >= m)
            return t;
        const QString spazi((m - t.size()) / 2 + 1, QLatin1Char(' '));
        return spazi + t + spazi;
    };
    riga_1 = pareggia(testo_1);
    riga_2 = pareggia(testo_2);
    riga_3 = pareggia(testo_3);
}

void scrivi_cartello_indicatore(ContestoSezioni& c)
{
    const auto righe = c.oggetti_linea(906);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        QString r1, r2, r3;
        pareggia_testi_cartello(r.testo(u"testo_1"), r.testo(u"testo_2"), r.testo(u"testo_3"), r1, r2, r3);
        testo << QStringLiteral("cartello indicatore") + campo_posizione(r.intero(u"posizione_oggetto")) +
                     QStringLiteral(",(") + r1 + QStringLiteral(")(") + r2 + QStringLiteral(")(") + r3 + QLatin1Char(')');
    }
    c.scrivi_sezione(testo);
}

void scrivi_paloni(ContestoSezioni& c)
{
    const auto righe = c.oggetti_linea(910);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe)
        testo << QStringLiteral("paloni") + campo_posizione(r.intero(u"posizione_oggetto")) + voci({r.testo(u"var_1")});
    c.scrivi_sezione(testo);
}

}  // namespace scenario
