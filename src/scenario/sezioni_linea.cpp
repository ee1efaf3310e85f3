// The eight sections of the line source file: length, kilometric and cab-signal stretches, track plan, gradients, line boards.
#include "scenario/sezioni.h"

#include "scenario/formato_sorgente.h"
#include "scenario/sezioni_treno_b_comuni.h"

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
    c.scrivi_sezione({QStringLiteral("lunghezza percorso,   ") + righe->front().testo(u"lunghezza")}, true);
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
    c.scrivi_sezione(testo, !righe->empty());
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
    c.scrivi_sezione(testo, !righe->empty());
}

void scrivi_planimetria(ContestoSezioni& c)
{
    const auto righe = c.interroga(QStringLiteral("select * from planimetria where id_linea = ? order by posizione_inizio"),
                                   {QVariant::fromValue(c.stato.idlinea)});
    if (!righe)
        return;
    enum : std::size_t { parola_chiave, posizione_inizio, lunghezza, direzione, tipo, calcio, destra, corretto_tracciato, velocita,
                         distanza_palone_unico, numero_binari };
    const Colonne campi(*righe, {u"parola_chiave", u"posizione_inizio", u"lunghezza", u"direzione", u"tipo", u"calcio", u"destra",
                                 u"corretto_tracciato", u"velocita", u"distanza_palone_unico", u"numero_binari"});
    QStringList testo;
    for (const db::Riga& r : *righe) {
        auto v = [&](std::size_t k) { return campi.testo(r, k); };
        const QString parola = v(parola_chiave);
        const QString elemento = parola.left(4);
        const QString inizio = QStringLiteral(",   ") + v(posizione_inizio);
        if (elemento == u"curv")
            testo << parola + inizio + voci({v(lunghezza)});
        else if (elemento == u"esse")
            testo << QStringLiteral("esse") + inizio + voci({v(direzione), v(tipo)});
        else if (elemento == u"bivi")
            testo << QStringLiteral("bivio") + inizio +
                         voci({v(calcio), v(destra), v(corretto_tracciato), v(velocita), v(distanza_palone_unico)});
        else if (elemento == u"bina")
            testo << QStringLiteral("binario") + inizio + voci({v(numero_binari), v(velocita), v(corretto_tracciato)});
    }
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
        testo << QStringLiteral("pendenza") + campo_posizione(campi.intero(r, 0)) + voci({campi.testo(r, 1)});
    c.scrivi_sezione(testo, !righe->empty());
}

void scrivi_indicatori_vmax(ContestoSezioni& c)
{
    const auto righe = c.oggetti_linea(905, "posizione_oggetto, var_1, var_2, var_3, var_4, var_5, var_6, var_7, var_8");
    if (!righe)
        return;
    const Colonne campi(*righe, {u"posizione_oggetto", u"var_1", u"var_2", u"var_3", u"var_4", u"var_5", u"var_6", u"var_7", u"var_8"});
    QStringList testo;
    for (const db::Riga& r : *righe) {
        QString riga = QStringLiteral("indicatori_vmax") + campo_posizione(campi.intero(r, 0));
        for (std::size_t i = 1; i <= 8; ++i)
            riga += QLatin1Char(',') + campi.testo(r, i);
        testo << riga;
    }
    c.scrivi_sezione(testo, !righe->empty());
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
    const auto righe = c.oggetti_linea(906, "posizione_oggetto, testo_1, testo_2, testo_3");
    if (!righe)
        return;
    const Colonne campi(*righe, {u"posizione_oggetto", u"testo_1", u"testo_2", u"testo_3"});
    QStringList testo;
    for (const db::Riga& r : *righe) {
        // The board is one item: a comma in a text would split it and have its second
        // half read as a keyword. Such a row is refused, not written.
        bool con_virgola = false;
        for (std::size_t k = 1; k <= 3 && !con_virgola; ++k)
            if (sezioni_b::testo_con_virgola(campi.testo(r, k))) {
                c.rifiuta(sezioni_b::messaggio_virgola(u"Il testo del cartello indicatore", campi.testo(r, k)));
                con_virgola = true;
            }
        if (con_virgola)
            continue;
        QString r1, r2, r3;
        pareggia_testi_cartello(campi.testo(r, 1), campi.testo(r, 2), campi.testo(r, 3), r1, r2, r3);
        testo << QStringLiteral("cartello indicatore") + campo_posizione(campi.intero(r, 0)) +
                     QStringLiteral(",(") + r1 + QStringLiteral(")(") + r2 + QStringLiteral(")(") + r3 + QLatin1Char(')');
    }
    c.scrivi_sezione(testo, !righe->empty());
}

void scrivi_paloni(ContestoSezioni& c)
{
    const auto righe = c.oggetti_linea(910, "posizione_oggetto, var_1");
    if (!righe)
        return;
    const Colonne campi(*righe, {u"posizione_oggetto", u"var_1"});
    QStringList testo;
    for (const db::Riga& r : *righe)
        testo << QStringLiteral("paloni") + campo_posizione(campi.intero(r, 0)) + voci({campi.testo(r, 1)});
    c.scrivi_sezione(testo, !righe->empty());
}

}  // namespace scenario
