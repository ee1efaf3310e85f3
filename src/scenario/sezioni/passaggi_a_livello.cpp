// The level crossing sections of the train file: the crossing, its protection signals, the crossing without barriers.
#include "scenario/sezioni/sezioni_treno.h"

#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/sezioni/voci_riga.h"

namespace scenario {

namespace {

using L = std::int64_t;

constexpr std::uint8_t tipo_passaggio = 57;
constexpr std::uint8_t tipo_tabella_progressiva = 59;
constexpr std::uint8_t tipo_pl_protetti = 103;
constexpr std::uint8_t tipo_protezione = 55;
constexpr std::uint8_t tipo_attenzione = 56;
constexpr std::uint8_t tipo_tavola_attenzione = 99;

// The width a crossing type takes when the row gives none (4 m or less).
constexpr std::int32_t larghezza_predefinita[] = {13, 11, 8};  // full, half, no barriers

const QString troppi_senza_barriere = QStringLiteral(
    "Non si può memorizzare il segnale di protezione dei passaggi a livello senza barriere o il segnale di attenzione o "
    "le tavole di orientamento. Troppi oggetti alla posizione ");

}  // namespace

void scrivi_passaggio_a_livello(ContestoSezioni& c)
{
    const auto righe = c.oggetti_treno(102);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        RigaSorgente riga(c, QStringLiteral("Un valore del passaggio a livello"),
                          sezioni_b::inizio_riga(u"passaggio a livello", r));
        riga(r.testo(u"var_1"))(r.testo(u"var_2"))(r.testo(u"var_3"))(r.testo(u"var_4"));
        // The metres of the kilometre post always take three digits.
        riga(con_zeri(r.testo(u"var_5"), 3));
        riga(r.testo(u"var_6"))(r.testo(u"var_7"))(r.testo(u"var_8"))(r.testo(u"var_9"));
        riga.aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, !righe->empty());
}

void scrivi_segnale_pl(ContestoSezioni& c)
{
    const auto righe = c.interroga(QStringLiteral("select * from segnali_pl where id_treno = ? order by posizione_sg"),
                                   {QVariant::fromValue(c.stato.idtreno)});
    if (!righe)
        return;
    // The layout of a "segnale" line: the zeros stand for the second and third lamps,
    // the rappel, the yellow stripe and the square back plate.
    QStringList testo;
    const QString zero = QStringLiteral("0");
    for (const db::Riga& r : *righe) {
        RigaSorgente riga(c, QStringLiteral("Un valore del segnale del passaggio a livello"),
                          QStringLiteral("segnale pl") + campo_posizione(r.intero(u"posizione_sg")));
        riga(r.testo(u"tipo_sx_sg"))(r.testo(u"disco1_sx_sg"))(zero)(zero)(zero)(r.testo(u"tavole_sx_sg"))(zero);
        riga(r.testo(u"tipo_dx_sg"), u",  ")(r.testo(u"disco1_dx_sg"))(zero)(zero)(zero)(r.testo(u"tavole_dx_sg"))(zero)(zero);
        riga(QString::number(codice_ritardo_segnale(r.numero(u"ritardo_sg"))))(r.testo(u"pl_protetti_sg"));
        riga.aggiungi_a(testo);
    }
    const bool uc_lette = righe_segnale_uc_passaggi_a_livello(c, testo);
    c.scrivi_sezione(testo, !righe->empty() || uc_lette);
}

void scrivi_segnale_pl_senza_barriere(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 110, QStringLiteral("segnale pl senza barriere"), {{"var_1"}, {"var_2"}});
}

QString memorizza_passaggio_a_livello(ModelloPercorso& m, std::int32_t p, const std::array<std::int32_t, 9>& v)
{
    if (oltre_fine_percorso(m, p))
        return QStringLiteral("Posizione passaggio a livello oltre la fine del percorso");
    const long long c = cella_di(p, 1);
    const QString troppi = QStringLiteral("Non si può memorizzare il passaggio a livello. Troppi oggetti alla posizione ");
    if (c < 0)
        return messaggio_prima_inizio(troppi, p);
    if (primo_posto_libero(m, c) < 0)
        return troppi + QString::number(p);
    // The kilometre plate stands in the cell of the crossing's own position.
    const bool tabella = L{v[3]} + v[4] > 0;
    const long long ct = cella_di(p);
    if (tabella && primo_posto_libero(m, ct) < 0)
        return QStringLiteral("Non si può memorizzare la tabella con indicazione della progressiva del passaggio a livello. "
                              "Troppi oggetti alla posizione ") +
               QString::number(L{p} - 50);
    std::int32_t larghezza = v[1];
    if (larghezza <= 4 && v[0] >= 0 && v[0] < static_cast<std::int32_t>(std::size(larghezza_predefinita)))
        larghezza = larghezza_predefinita[v[0]];
    metti_in_cella(m, c, tipo_passaggio,
                   {impacchettato(L{larghezza} * 10 + v[0]), v[2], v[5], 0, impacchettato(L{v[7]} * 10 + v[6])});
    if (tabella)
        metti_in_cella(m, ct, tipo_tabella_progressiva, {v[3], v[4], 0, 0, v[8]});
    return {};
}

QString memorizza_segnale_pl(ModelloPercorso& m, std::int32_t p, const std::array<std::int32_t, 17>& v)
{
    if (oltre_fine_percorso(m, p))
        return QStringLiteral("Posizione segnale oltre la fine del percorso");
    const long long c = cella_di(p, 1);
    if (c < 0)
        return messaggio_prima_inizio(troppi_uc, p);
    OggettoCella* etichetta = metti_in_cella(m, c, tipo_pl_protetti, {v[16], 0, 0, 0, 0});
    if (!etichetta)
        return troppi_uc + QString::number(p);
    // The signal itself needs a second slot in the same cell.
    if (primo_posto_libero(m, c) < 0) {
        *etichetta = OggettoCella{};
        return troppi_uc + QString::number(p);
    }
    VociSegnale segnale{};
    std::copy(v.begin(), v.begin() + segnale.size(), segnale.begin());
    return memorizza_segnale(m, p, segnale);
}

QString memorizza_segnale_pl_senza_barriere(ModelloPercorso& m, std::int32_t p, std::int32_t v1, std::int32_t v2)
{
    if (oltre_fine_percorso(m, p))
        return QStringLiteral("Posizione segnale oltre la fine del percorso");
    const long long c = cella_di(p, 1);
    if (c < 0)
        return messaggio_prima_inizio(troppi_senza_barriere, p);
    OggettoCella* protezione = metti_in_cella(m, c, tipo_protezione, {v1, v2, 0, 0, 0});
    if (!protezione)
        return troppi_senza_barriere + QString::number(p);

    // The warning signal stands 200 m before, its boards 50 to 350 m before that.
    const std::int64_t q = L{p} - 200;
    const auto tralasciato = [&](const char* cosa) {
        avvisa_parti_prima_inizio(m, QStringLiteral("Il segnale di protezione del passaggio a livello senza barriere"), p,
                                  QString::fromUtf8(cosa));
        return QString();
    };
    if (q <= 50)
        return tralasciato("il segnale di attenzione e le sue tavole di orientamento");
    OggettoCella* attenzione = metti_in_cella(m, cella_di(static_cast<double>(q), 1), tipo_attenzione, {v1, 0, 0, 0, 0});
    if (!attenzione) {
        *protezione = OggettoCella{};
        return troppi_senza_barriere + QString::number(q);
    }
    if (q <= 300)
        return tralasciato("le tavole di orientamento del segnale di attenzione");
    for (int i = 0; i <= 3; ++i) {
        const long long b = cella_di(static_cast<double>(q), -2.0 * i);
        if (primo_posto_libero(m, b) < 0) {
            *attenzione = OggettoCella{};
            return troppi_senza_barriere + QString::number(b * 50);
        }
    }
    for (int i = 0; i <= 3; ++i)
        metti_in_cella(m, cella_di(static_cast<double>(q), -2.0 * i), tipo_tavola_attenzione, {});
    return {};
}

EsitoRamo ramo_passaggio_a_livello(ContestoLettura& c, QStringView)
{
    const auto v = sezioni_b::leggi_interi<10>(*c.voci);
    std::array<std::int32_t, 9> voci{};
    std::copy(v.begin() + 1, v.end(), voci.begin());
    return memorizza_passaggio_a_livello(c.modello, v[0], voci);
}

}  // namespace scenario
