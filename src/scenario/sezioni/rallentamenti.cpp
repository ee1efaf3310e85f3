// The speed restriction and dwarf signal sections of the train file: writers, reader branches and store steps.
#include "scenario/sezioni/sezioni_treno.h"

#include "base/numeri.h"
#include "scenario/sezioni/voci_riga.h"

#include <cmath>

namespace scenario {

namespace {

using L = std::int64_t;

constexpr std::uint8_t tipo_fine = 2;
constexpr std::uint8_t tipo_inizio = 3;
constexpr std::uint8_t tipo_avviso = 4;
constexpr std::uint8_t tipo_tavola = 5;
constexpr std::uint8_t tipo_marmotta = 104;

// Restrictions this close to the start have no warning signal (and so no boards).
constexpr std::int32_t inizio_senza_avviso = 1500;
constexpr std::int32_t distanza_avviso = 1200;

}  // namespace

std::int32_t codice_ritardo_marmotta(double ritardo)
{
    if (!(ritardo > 0))
        return 0;
    if (ritardo > 1000)
        return static_cast<std::int32_t>(ritardo - 1000);
    return static_cast<std::int32_t>(base::parte_intera(std::pow(ritardo, 0.6666) + 100));
}

void scrivi_rallentamento(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 105, QStringLiteral("rallentamento"), {{"var_1"}, {"var_2"}, {"var_3"}, {"var_4"}, {"var_5"}});
}

void scrivi_marmotta(ContestoSezioni& c)
{
    const auto righe = c.oggetti_treno(109);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        RigaSorgente riga(c, QStringLiteral("Un valore della marmotta"),
                          sezioni_b::inizio_riga(u"marmotta", r));
        riga(r.testo(u"var_1"))(r.testo(u"var_2"))(QString::number(codice_ritardo_marmotta(r.numero(u"var_3"))));
        riga.aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, !righe->empty());
}

QString memorizza_rallentamento(ModelloPercorso& m, std::int32_t p, std::int32_t velocita, std::int32_t lunghezza,
                                std::int32_t treno_intero, std::int32_t tavole, std::int32_t velocita_destra)
{
    const bool con_avviso = p > inizio_senza_avviso;
    if (!con_avviso && tavole != 0) {
        avvisa(m, QStringLiteral("Il rallentamento alla posizione %1 è memorizzato senza le tavole di orientamento: "
                                 "un rallentamento che inizia entro %2 m non ha il segnale di avviso.")
                      .arg(p)
                      .arg(inizio_senza_avviso));
    }
    const bool con_tavole = con_avviso && tavole != 0;
    if (oltre_fine_percorso(m, p))
        return QStringLiteral("Posizione del rallentamento oltre la lunghezza del percorso");

    const L fine = L{p} + lunghezza;
    const long long cella_fine = cella_di(static_cast<double>(fine), 1);
    const long long cella_inizio = cella_di(p, 1);
    const L avviso = L{p} - distanza_avviso;
    const long long cella_avviso = cella_di(static_cast<double>(avviso), 1);
    // Every cell is checked before anything is written; the end must lie on the route.
    if (oltre_fine_percorso(m, static_cast<double>(fine)) || !m.cella_valida(cella_fine))
        return QStringLiteral("Posizione del segnale di fine rallentamento oltre la lunghezza del percorso: ") +
               QString::number(fine);
    if (!m.cella_valida(cella_inizio))
        return messaggio_prima_inizio(QStringLiteral("Non si può memorizzare il segnale di inizio rallentamento. "
                                                     "Troppi oggetti alla posizione "),
                                      p);
    if (primo_posto_libero(m, cella_fine) < 0)
        return QStringLiteral("Non si può memorizzare il segnale di fine rallentamento. Troppi oggetti alla posizione ") +
               QString::number(fine);
    // A restriction shorter than a cell puts start and end into one cell: two slots then.
    const int liberi_inizio = conta_in_cella(m, cella_inizio, 0);
    if (liberi_inizio < (cella_inizio == cella_fine ? 2 : 1))
        return QStringLiteral("Non si può memorizzare il segnale di inizio rallentamento. Troppi oggetti alla posizione ") +
               QString::number(p);
    if (con_avviso && primo_posto_libero(m, cella_avviso) < 0)
        return QStringLiteral("Non si può memorizzare il segnale di avviso rallentamento. Troppi oggetti alla posizione ") +
               QString::number(avviso);
    if (con_tavole)
        for (int j = 0; j <= 3; ++j)
            if (primo_posto_libero(m, cella_di(static_cast<double>(avviso), -j)) < 0)
                return QStringLiteral("Non si possono memorizzare le tavole di orinetamento del segnale di avviso "
                                      "rallentamento. Troppi oggetti alla posizione ") +
                       QString::number(avviso);

    // Without right-hand signals (speed 0) valore_2 stays 0.
    metti_in_cella(m, cella_fine, tipo_fine, {velocita, velocita_destra, treno_intero, 0, 0});
    metti_in_cella(m, cella_inizio, tipo_inizio, {velocita, velocita_destra, treno_intero, 0, 0});
    if (con_avviso)
        metti_in_cella(m, cella_avviso, tipo_avviso, {velocita, velocita_destra, 0, 0, 0});
    if (con_tavole)
        for (int j = 0; j <= 3; ++j)
            metti_in_cella(m, cella_di(static_cast<double>(avviso), -j), tipo_tavola,
                           {j + 1, velocita_destra != 0 ? j + 1 : 0, 0, 0, 0});
    return {};
}

QString memorizza_marmotta(ModelloPercorso& m, std::int32_t p, std::int32_t sinistra, std::int32_t destra,
                           std::int32_t codice_ritardo)
{
    // The dwarf signal stays in the cell of its own position.
    return memorizza_oggetto_cella(m, p, tipo_marmotta, 0, {sinistra, destra, 0, 0, codice_ritardo},
                                   {QStringLiteral("Posizione marmotta oltre la fine del percorso"),
                                    QStringLiteral("Non si può memorizzare la marmotta. Troppi oggetti alla posizione ")});
}

EsitoRamo ramo_rallentamento(ContestoLettura& c, QStringView)
{
    const auto v = sezioni_b::leggi_interi<6>(*c.voci);
    return memorizza_rallentamento(c.modello, v[0], v[1], v[2], v[3], v[4], v[5]);
}

EsitoRamo ramo_marmotta(ContestoLettura& c, QStringView)
{
    const auto v = sezioni_b::leggi_interi<4>(*c.voci);
    return memorizza_marmotta(c.modello, v[0], v[1], v[2], v[3]);
}

}  // namespace scenario
