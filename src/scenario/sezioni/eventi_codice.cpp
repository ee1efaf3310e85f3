// The cab-signal code and signal event sections: permission to pass, sudden code absence, sudden closing, code drops.
#include "scenario/sezioni/sezioni_treno.h"

#include "base/numeri.h"
#include "scenario/sezioni/voci_riga.h"

namespace scenario {

using namespace sezioni_b;

namespace {

// A delay kept as round(s ^ 0.6666) so that 500 s fits a byte.
constexpr double esponente_ritardi = 0.6666;

}  // namespace

void scrivi_consenso_superamento(ContestoSezioni& c)
{
    scrivi_righe(c, 301, [](const db::Riga& r) { return inizio_riga_spazi_dopo(u"consenso superamento", r) + voce_var(r, 1); });
}

void scrivi_assenza_codice_improvvisa(ContestoSezioni& c)
{
    scrivi_righe(c, 302, [](const db::Riga& r) {
        return QStringLiteral("assenza codice improvvisa, ") + voce(r, u"posizione_oggetto");
    });
}

void scrivi_improvvisa_chiusura(ContestoSezioni& c)
{
    scrivi_righe_var(c, 315, u"improvvisa chiusura", 8, {4, 7});
}

void scrivi_abbattimento_codice(ContestoSezioni& c)
{
    scrivi_righe(c, 318, [](const db::Riga& r) { return inizio_riga_spazi_dopo(u"abbattimento codice", r) + voce_var(r, 1); });
}

EsitoRamo ramo_consenso_superamento(ContestoLettura& c, QStringView)
{
    const auto [p, obbligo] = leggi_interi<2>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    return memorizza_oggetto_cella(
        c.modello, p, 42, 0, {obbligo, 0, 0, 0, 0},
        {QStringLiteral("Posizione consenso superamento segnale oltre la fine del percorso"),
         QStringLiteral("Non si può memorizzare il consenso superamento segnale. Troppi oggetti alla posizione ")});
}

EsitoRamo ramo_assenza_codice_improvvisa(ContestoLettura& c, QStringView)
{
    const std::int32_t p = c.voci->leggi_long();
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    return memorizza_oggetto_cella(
        c.modello, p, 13, 0, {},
        {QStringLiteral("Posizione assenza codice improvvisa oltre la lunghezza del percorso"),
         QStringLiteral("Non si può memorizzare assenza codice improvvisa . Troppi oggetti alla posizione ")});
}

EsitoRamo ramo_improvvisa_chiusura(ContestoLettura& c, QStringView)
{
    const auto [p, v1, v2, v3, v4, v5, v6, v7, v8] = leggi_interi<9>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    // Window height and message numbers, then the two document numbers, packed in base
    // 40: the simulator reads the wrapped 16-bit values.
    const ValoriOggetto valori{v8, base::avvolgi_16((static_cast<std::int64_t>(v5) * 40 + v3) * 40 + v4),
                               base::avvolgi_16(static_cast<std::int64_t>(v1) * 40 + v2),
                               potenza_arrotondata(v6, esponente_ritardi, 32767),
                               potenza_arrotondata(v7, esponente_ritardi, 255)};
    return memorizza_oggetto_cella(c.modello, p, 40, 0, valori,
                                   {QStringLiteral("Posizione improvvisa chiusura oltre la fine del percorso"),
                                    QStringLiteral("Non si può memorizzare improvvisa chiusura. Troppi oggetti alla posizione ")});
}

EsitoRamo ramo_abbattimento_codice(ContestoLettura& c, QStringView)
{
    const auto [p, codice] = leggi_interi<2>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    return memorizza_oggetto_cella(
        c.modello, p, 12, 0, {codice, 0, 0, 0, 0},
        {QStringLiteral("Posizione abbattimeto codice oltre la lunghezza del percorso"),
         QStringLiteral("Non si può memorizzare l' abbattimeto codice. Troppi oggetti alla posizione ")});
}

}  // namespace scenario
