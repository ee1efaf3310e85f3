// The line's boards: line speed boards, indication boards with their texts, catenary mast changes; written and read back.
#include "scenario/sezioni/sezioni_linea.h"

#include "base/numeri.h"
#include "scenario/modello/posti_cella.h"
#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/sezioni/voci_riga.h"

#include <algorithm>
#include <cmath>

namespace scenario {

namespace {

constexpr int massimo_testi_cartelli = numero_testi_cartelli - 1;  // the last text belongs to "carica scenario"
const QString troppi_oggetti = QStringLiteral("Troppi oggetti alla posizione ");

// Both sides' speeds of one rank in one value: the first side in 5 km/h steps x 100 plus the other's.
std::int32_t velocita_lati(std::int32_t primo_lato, std::int32_t altro_lato)
{
    return base::avvolgi_16(static_cast<std::int64_t>(std::nearbyint(altro_lato / 5.0 + primo_lato * 20.0)));
}

// The free slot of a cell for the reader's own stores, or the message.
QString posto_per(ModelloPercorso& m, long long cella, std::int32_t posizione, int& posto)
{
    if (cella < 0)
        return messaggio_prima_inizio(troppi_oggetti, posizione);
    posto = primo_posto_libero(m, cella);
    if (posto < 0)
        return troppi_oggetti + QString::number(posizione);
    return {};
}

}  // namespace

QString memorizza_indicatori_vmax(ModelloPercorso& m, std::int32_t p, const std::int32_t (&var)[8])
{
    const MessaggiOggetto messaggi{
        QStringLiteral("Posizione cartelli velocità linea oltre la fine del percorso"),
        QStringLiteral("Non si può memorizzare il cartello velocità linea. Troppi oggetti alla posizione ")};
    const ValoriOggetto valori{velocita_lati(var[0], var[4]), velocita_lati(var[1], var[5]), velocita_lati(var[2], var[6]),
                               base::avvolgi_16(var[3] * 10 + var[7]), 0};
    return memorizza_oggetto_cella(m, p, 6, 1, valori, messaggi);
}

EsitoRamo ramo_indicatori_vmax(ContestoLettura& c, QStringView)
{
    const std::int32_t p = c.voci->leggi_long();
    std::int32_t var[8];
    for (auto& v : var)
        v = c.voci->leggi_long();
    return memorizza_indicatori_vmax(c.modello, p, var);
}

EsitoRamo ramo_cartello_indicatore(ContestoLettura& c, QStringView)
{
    const std::int32_t p = c.voci->leggi_long();
    const QString testo = c.voci->leggi_testo();
    if (oltre_fine_percorso(c.modello, p))
        return QStringLiteral(" Posizione di un cartello indicatore oltre la lunghezza del perocorso");
    const long long cella = cella_di(p, 1);
    int posto = -1;
    QString r = posto_per(c.modello, cella, p, posto);
    if (!r.isEmpty())
        return r;
    if (c.linea.numero_testi_cartelli >= massimo_testi_cartelli)
        return QStringLiteral("Raggiunto il numero massimo di cartelli indicazioni");
    const int indice = c.linea.numero_testi_cartelli++;
    scrivi_posto(c.modello.celle_percorso[static_cast<std::size_t>(cella)].oggetti[static_cast<std::size_t>(posto)], 14,
                 {indice, 0, 0, 0, 0});
    c.modello.dati_scenario.testi_cartelli[static_cast<std::size_t>(indice)] = testo;
    return {};
}

EsitoRamo ramo_paloni(ContestoLettura& c, QStringView)
{
    std::int32_t p = c.voci->leggi_long();
    const std::int32_t tipo = c.voci->leggi_long();
    if (tipo == 0)
        p += 50;
    if (p == 0)
        p = 50;
    if (oltre_fine_percorso(c.modello, p))
        return QStringLiteral(" Posizione del punto di variazione tipo di paloni oltre la lunghezza del perocorso");
    const long long cella = cella_di(p);
    int posto = -1;
    QString r = posto_per(c.modello, cella, p, posto);
    if (!r.isEmpty())
        return r;
    scrivi_posto(c.modello.celle_percorso[static_cast<std::size_t>(cella)].oggetti[static_cast<std::size_t>(posto)], 130,
                 {tipo, 0, 0, 0, 0});
    return {};
}

void scrivi_indicatori_vmax(ContestoSezioni& c)
{
    const auto righe = c.oggetti_linea(905, "posizione_oggetto, var_1, var_2, var_3, var_4, var_5, var_6, var_7, var_8");
    if (!righe)
        return;
    const Colonne campi(*righe, {u"posizione_oggetto", u"var_1", u"var_2", u"var_3", u"var_4", u"var_5", u"var_6", u"var_7", u"var_8"});
    QStringList testo;
    for (const db::Riga& r : *righe) {
        RigaSorgente riga(c, QStringLiteral("Un valore di \"indicatori_vmax\""),
                          QStringLiteral("indicatori_vmax") + campo_posizione(campi.intero(r, 0)));
        for (std::size_t i = 1; i <= 8; ++i)
            riga.valore(campi.valore(r, i));
        riga.aggiungi_a(testo);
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
        // The board's three texts make one item.
        const QString cosa = QStringLiteral("Il testo del cartello indicatore");
        RigaSorgente riga(c, cosa, QStringLiteral("cartello indicatore") + campo_posizione(campi.intero(r, 0)));
        for (std::size_t k = 1; k <= 3; ++k)
            riga.controlla(campi.testo(r, k), cosa, campi.testo(r, k));
        QString r1, r2, r3;
        pareggia_testi_cartello(campi.testo(r, 1), campi.testo(r, 2), campi.testo(r, 3), r1, r2, r3);
        riga(QLatin1Char('(') + r1 + QStringLiteral(")(") + r2 + QStringLiteral(")(") + r3 + QLatin1Char(')'));
        riga.aggiungi_a(testo);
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
        RigaSorgente(c, QStringLiteral("Un valore di \"paloni\""), QStringLiteral("paloni") + campo_posizione(campi.intero(r, 0)))
            .valore(campi.valore(r, 1))
            .aggiungi_a(testo);
    c.scrivi_sezione(testo, !righe->empty());
}

}  // namespace scenario
