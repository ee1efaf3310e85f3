// The line's boards read back: line speed boards, indication boards with their texts, catenary mast changes.
#include "rami_linea.h"

#include "base/numeri.h"
#include "scenario/posti_cella.h"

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

QString ramo_indicatori_vmax(ContestoLettura& c, QStringView)
{
    const std::int32_t p = c.voci->leggi_long();
    std::int32_t var[8];
    for (auto& v : var)
        v = c.voci->leggi_long();
    return memorizza_indicatori_vmax(c.modello, p, var);
}

QString ramo_cartello_indicatore(ContestoLettura& c, QStringView)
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

QString ramo_paloni(ContestoLettura& c, QStringView)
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

}  // namespace scenario
