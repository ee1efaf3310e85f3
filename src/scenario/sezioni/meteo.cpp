// The scene sections: rain, fog, ground colours, pictures beside the track and changes of the colour file.
#include "scenario/sezioni/sezioni_treno.h"

#include "scenario/lettura/oggetti_singoli.h"
#include "base/numeri.h"
#include "scenario/sezioni/voci_riga.h"

#include <cmath>

namespace scenario {

using namespace sezioni_b;

namespace {

// Fog and ground colours below 50 m are taken at 50 m.
std::int32_t almeno_50(std::int32_t p)
{
    return p < 50 ? 50 : p;
}

// Shift, height and width of a picture through the power law that fits them into 16 bits.
std::int32_t compressa_immagine(std::int32_t centimetri)
{
    return potenza_arrotondata(centimetri, 0.8333, 32767);
}

}  // namespace

void scrivi_pioggia(ContestoSezioni& c) { scrivi_righe_var(c, 117, u"pioggia", 2); }
void scrivi_nebbia(ContestoSezioni& c) { scrivi_righe_var(c, 118, u"nebbia", 4); }
void scrivi_colori(ContestoSezioni& c) { scrivi_righe_var(c, 314, u"colori", 1); }
void scrivi_disegna_immagine(ContestoSezioni& c) { scrivi_righe_var(c, 304, u"disegna immagine", 12, {4, 7, 10}); }

void scrivi_suolo(ContestoSezioni& c)
{
    scrivi_righe(c, 114, u"suolo", [](RigaSorgente& riga, const db::Riga& r) {
        riga.fisso(inizio_riga_spazi_dopo(u"suolo", r))(voce_var(r, 1), {}).var(r, 2, 12, {4, 7, 10});
    });
}

EsitoRamo ramo_pioggia(ContestoLettura& c, QStringView) { return leggi_oggetto_singolo(c, OggettoSingolo::pioggia); }

EsitoRamo ramo_nebbia(ContestoLettura& c, QStringView)
{
    const auto [p, v, r, g, b] = leggi_interi<5>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    // The colour takes valore_3 to valore_5; valore_2 stays empty.
    return memorizza_oggetto_cella(c.modello, almeno_50(p), 80, 1, {v, 0, r, g, b},
                                   {QStringLiteral("Posizione nebbia oltre la fine del percorso"),
                                    QStringLiteral("Non si può memorizzare la nebbia. Troppi oggetti alla posizione ")});
}

EsitoRamo ramo_colori(ContestoLettura& c, QStringView) { return leggi_oggetto_singolo(c, OggettoSingolo::colori); }

EsitoRamo ramo_suolo(ContestoLettura& c, QStringView)
{
    const std::int32_t p = c.voci->leggi_long();
    const auto colori = leggi_interi<12>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    ModelloPercorso& m = c.modello;
    if (oltre_fine_percorso(m, p))
        return QStringLiteral("Posizione suolo oltre la fine del percorso");
    const std::int32_t q = almeno_50(p);
    // The four strips (left, centre left, centre right, right) are stored all or none.
    if (!memorizza_quattro_colori(m, cella_di(q), 85, colori))
        return QStringLiteral("Non si può memorizzare il colore del suolo. Troppi oggetti alla posizione ") + QString::number(q);
    return {};
}

EsitoRamo ramo_disegna_immagine(ContestoLettura& c, QStringView)
{
    auto [p, n, sl, sr, h, w, d, modo, a, v, s, lu, rf] = leggi_interi<13>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    ModelloPercorso& m = c.modello;
    if ((p + 76) / 50.0 > m.ultima_cella())
        return QStringLiteral("Posizione punto disegno immagine oltre la fine del percorso");
    const QString affollata =
        QStringLiteral("Non si può memorizzare il punto disegno immagine. Troppi oggetti alla posizione ") + QString::number(p);
    const long long cella = cella_di(p - 24, 0.99);
    const std::int32_t metro = p % 50;
    OggettoCella* primo = posto_libero(m, cella);
    if (!primo)
        return affollata;
    // The key packs the metre within the 50 m and the picture number: 16 bits, as the simulator reads it.
    const std::int16_t chiave = base::avvolgi_16(static_cast<std::int64_t>(metro) * 500 + n);
    for (const OggettoCella& o : m.celle_percorso[static_cast<std::size_t>(cella)].oggetti)
        if (o.codice == 70 && o.valore_1 == chiave)
            return QStringLiteral("Non si può memorizzare l'immagine. Non si possono memorizzare due immagini uguali "
                                  "nella stessa posizione ") +
                   QString::number(p);
    if (s == 0)
        s = 999;
    if (modo == 0)
        modo = 1;
    if (d == 0)
        d = 15;
    // A picture with no shift at all counts as shifted 0 cm to the right.
    const bool sinistra = sl != 0;
    const std::int32_t lato = sinistra ? modo : modo + 5;
    scrivi_posto(*primo, 70,
                 {chiave, compressa_immagine(sinistra ? sl : sr), compressa_immagine(h), compressa_immagine(w),
                  base::avvolgi_8(static_cast<std::int64_t>(lato) * 20 + d)});
    OggettoCella* secondo = posto_libero(m, cella);
    if (!secondo) {
        *primo = OggettoCella{};
        return affollata;
    }
    scrivi_posto(*secondo, 71,
                 {chiave, base::avvolgi_16(static_cast<std::int64_t>(rf) * 1000 + a), v,
                  base::avvolgi_16(static_cast<std::int64_t>(std::nearbyint(s / 2.0 + lu * 1000.0))), 0});
    return {};
}

}  // namespace scenario
