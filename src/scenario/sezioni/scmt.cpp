// The SCMT sections of the train file: stub-track approach points, balise drawing and SCMT setting points.
#include "scenario/sezioni/sezioni_treno.h"

#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/sezioni/voci_riga.h"

namespace scenario {

namespace {

constexpr std::uint8_t tipo_approccio = 138;
constexpr std::uint8_t tipo_boe = 135;
constexpr std::uint8_t tipo_impostazione = 137;
constexpr int approcci_per_cella = 2;

// The cell that holds a position to the metre (0 to 49 in cell 0, 50 to 99 in cell 1 ...):
// round((p - 24) / 50 - 0.01); the balises go one cell further.
long long cella_del_metro(std::int64_t p, std::int64_t spostamento)
{
    return cella_di(static_cast<double>(p + spostamento), -0.01);
}

}  // namespace

void scrivi_scmt_approccio_tronchino(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 500, QStringLiteral("scmt approccio tronchino"), {{"var_1"}, {"var_2"}});
}

void scrivi_scmt_boe(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 501, QStringLiteral("scmt boe"), {{"var_1"}, {"var_2"}, {"var_3"}, {"var_4"}});
}

void scrivi_scmt_impostazioni_varie(ContestoSezioni& c)
{
    const auto righe = c.oggetti_treno(502);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        // The position is left-aligned: its field's blanks stand before the value.
        const std::int64_t p = r.intero(u"posizione_oggetto");
        RigaSorgente riga(c, QStringLiteral("Un valore di \"scmt impostazioni varie\""), QStringLiteral("scmt impostazioni varie"));
        riga(QString::number(p))(r.testo(u"var_1"), QLatin1Char(',') + QString(spazi_campo_posizione(p), QLatin1Char(' ')));
        riga.aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, !righe->empty());
}

QString memorizza_scmt_approccio_tronchino(ModelloPercorso& m, std::int32_t p, std::int32_t velocita, std::int32_t tipo)
{
    const std::int64_t q = std::int64_t{p} - 24;
    if (oltre_fine_percorso(m, static_cast<double>(q)))
        return QStringLiteral("Posizione punto di riduzione velocità oltre la fine del percorso");
    const long long cella = cella_del_metro(p, -24);
    const QString troppi = QStringLiteral("Non si può memorizzare il punto di riduzione velocità. Troppi oggetti alla posizione ");
    if (cella < 0)
        return messaggio_prima_inizio(troppi, p);
    if (conta_in_cella(m, cella, tipo_approccio) >= approcci_per_cella)
        return QStringLiteral("Non si può memorizzare il punto di riduzione velocità perché ne esistono altri troppo vicini.");
    if (!metti_in_cella(m, cella, tipo_approccio, {tipo, velocita, 0, p % metri_cella, 0}))
        return troppi + QString::number(p);
    return {};
}

QString memorizza_scmt_boe(ModelloPercorso& m, std::int32_t p, const std::array<std::int32_t, 4>& binari)
{
    if (oltre_fine_percorso(m, static_cast<double>(std::int64_t{p} + 26)))
        return QStringLiteral("Posizione boe oltre la fine del percorso");
    const long long cella = cella_del_metro(p, 26);
    const QString troppi = QStringLiteral("Non si possono memorizzare le boe. Troppi oggetti alla posizione ");
    if (cella < 0)
        return messaggio_prima_inizio(troppi, p);
    if (!metti_in_cella(m, cella, tipo_boe, {binari[0], binari[1], binari[2], binari[3], 0}))
        return troppi + QString::number(p);
    return {};
}

QString memorizza_scmt_impostazioni_varie(ModelloPercorso& m, std::int32_t p, std::int32_t impostazione)
{
    if (oltre_fine_percorso(m, static_cast<double>(std::int64_t{p} - 24)))
        return QStringLiteral("Posizione impostazioni varie SCMT oltre la fine del percorso");
    const long long cella = cella_del_metro(p, -24);
    const QString troppi = QStringLiteral("Non si può memorizzare SCMT impostazioni varie. Troppi oggetti alla posizione ");
    if (cella < 0)
        return messaggio_prima_inizio(troppi, p);
    if (!metti_in_cella(m, cella, tipo_impostazione, {impostazione, 0, 0, p % metri_cella, 0}))
        return troppi + QString::number(p);
    return {};
}

EsitoRamo ramo_scmt_approccio_tronchino(ContestoLettura& c, QStringView)
{
    const auto v = sezioni_b::leggi_interi<3>(*c.voci);
    return memorizza_scmt_approccio_tronchino(c.modello, v[0], v[1], v[2]);
}

EsitoRamo ramo_scmt_boe(ContestoLettura& c, QStringView)
{
    const auto v = sezioni_b::leggi_interi<5>(*c.voci);
    return memorizza_scmt_boe(c.modello, v[0], {v[1], v[2], v[3], v[4]});
}

EsitoRamo ramo_scmt_impostazioni_varie(ContestoLettura& c, QStringView)
{
    const auto v = sezioni_b::leggi_interi<2>(*c.voci);
    return memorizza_scmt_impostazioni_varie(c.modello, v[0], v[1]);
}

}  // namespace scenario
