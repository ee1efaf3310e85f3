// The "stazione uc" section: each station track's signal extras in one cell object, and the station's SCMT objects around its mark.
#include "scenario/sezioni/sezioni_treno.h"

#include "base/numeri.h"
#include "scenario/sezioni/voci_riga.h"

#include <vector>

namespace scenario {

using namespace sezioni_b;

namespace {

const QString senza_posto =
    QStringLiteral("Non si possono memorizzare le ulteriori cratteristiche del segnale di una stazione");

// The items after the position, as the writer gives them: a field, or the constant "0".
constexpr const char* voci_riga[] = {nullptr, "var_3", nullptr, "var_4", "var_5", "var_6", "var_7", "var_8", "var_14",
                                     "var_15", "var_10", "var_11", nullptr, nullptr, "var_12", "var_13", "var_2"};

// How far after a track row the station mark is looked for.
constexpr int celle_ricerca_segno = 30;

}  // namespace

void scrivi_stazione_uc(ContestoSezioni& c)
{
    const auto righe = c.interroga(QStringLiteral("select * from tabella_oggetti where id_treno = ? and numero_oggetto = 201 "
                                                  "order by posizione_oggetto, var_2"),
                                   {QVariant::fromValue(c.stato.idtreno)});
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        const QString scmt[] = {r.testo(u"testo_1"), r.testo(u"testo_2"),
                                r.testo(u"testo_3").isEmpty() ? QStringLiteral("0") : r.testo(u"testo_3")};
        const QString cosa = QStringLiteral("Un'impostazione SCMT della stazione");
        RigaSorgente riga(c, QStringLiteral("Un valore di \"stazione uc\""), QStringLiteral("stazione uc,   "));
        for (const QString& t : scmt)
            riga.controlla(t, cosa, t);
        riga(voce(r, u"posizione_oggetto"), {});
        for (const char* campo : voci_riga)
            riga(campo ? voce(r, QString::fromLatin1(campo)) : QStringLiteral("0"));
        for (const QString& t : scmt)
            riga(t);
        riga.aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, !righe->empty());
}

QString memorizza_stazione_uc(ContestoLettura& c, std::int32_t p, const std::array<std::int32_t, 20>& voci)
{
    ModelloPercorso& m = c.modello;
    // i(n) is item n of the line (item 1 is the position).
    auto i = [&voci](int n) -> std::int64_t { return base::avvolgi_16(voci[static_cast<std::size_t>(n - 2)]); };

    if (oltre_fine_percorso(m, p + 200))
        return QStringLiteral("Posizione segnale ulteriori caratteristiche stazione oltre la fine del percorso");
    const long long c0 = cella_di(p);
    OggettoCella* binario = posto_libero(m, c0 + voci[16]);
    if (!binario)
        return senza_posto;
    scrivi_posto(*binario, 110,
                 {static_cast<std::int32_t>(base::avvolgi_16((i(5) * 2 + i(4)) * 1000 + i(3))),
                  static_cast<std::int32_t>(base::avvolgi_16(((((i(11) * 3 + i(10)) * 4 + i(9)) * 4 + i(8)) * 3 + i(7)) * 20 + i(6))),
                  static_cast<std::int32_t>(base::avvolgi_16(((i(14) * 2 + i(15)) * 5 + i(16)) * 1000 + i(12))),
                  static_cast<std::int32_t>(base::avvolgi_16(i(17) * 1000 + i(13))), 0});

    const bool non_attrezzata = voci[17] == 1;
    const std::int32_t infill = voci[18];
    const std::int32_t d = voci[19];
    if (!non_attrezzata && infill <= 0 && d <= 0)
        return {};

    long long k = -1;
    for (long long n = c0; n <= c0 + celle_ricerca_segno && k < 0; ++n)
        if (cerca_oggetto_in_cella(m, n, 10) >= 0)
            k = n;
    if (k < 0) {
        // Every track row of a station carries the same settings: one warning a station.
        const QString avviso = QStringLiteral("Binari della stazione alla posizione %1: nessun segno di stazione entro %2 m, "
                                              "gli oggetti SCMT della stazione non sono stati memorizzati")
                                   .arg(p)
                                   .arg(celle_ricerca_segno * metri_cella + metri_cella);
        if (!m.avvisi_compilazione.contains(avviso))
            avvisa(m, avviso);
        return {};
    }

    // Every SCMT object needs its slot before any is written; the track's object goes
    // again when one is missing.
    auto annulla = [binario]() {
        *binario = OggettoCella{};
        return senza_posto;
    };
    long long a = -1;
    if (non_attrezzata) {
        for (long long n : {k, k - 1, k + 1})
            if (a < 0 && primo_posto_libero(m, n) >= 0)
                a = n;
        if (a < 0)
            return annulla();
    }
    if (infill > 0 && primo_posto_libero(m, k) < 0)
        return annulla();
    const long long punto = k * 50LL - d;
    long long cella_avvicinamento = -1;
    if (d > 0) {
        cella_avvicinamento = std::max(1LL, cella_di(punto - 24, -0.01));
        if (primo_posto_libero(m, cella_avvicinamento) < 0)
            return annulla();
    }

    // Two objects for one cell may find a single free slot: what this line placed goes again.
    std::vector<OggettoCella*> scritti;
    auto scrivi = [&](long long cella, std::uint8_t codice, std::int32_t valore_4) {
        OggettoCella* posto = metti_in_cella(m, cella, codice, {0, 0, 0, valore_4, 0});
        if (!posto)
            return false;
        scritti.push_back(posto);
        return true;
    };
    auto presente = [&m](long long cella, int codice) { return cerca_oggetto_in_cella(m, cella, codice) >= 0; };
    bool ok = true;
    if (non_attrezzata && !presente(a - 1, 136) && !presente(a, 136) && !presente(a + 1, 136))
        ok = scrivi(a, 136, 0);
    if (ok && infill == 1 && !presente(k, 133))
        ok = scrivi(k, 133, 0);
    if (ok && d > 0 && !presente(cella_avvicinamento, 134))
        ok = scrivi(cella_avvicinamento, 134, static_cast<std::int32_t>(punto % 50));
    if (!ok) {
        for (OggettoCella* posto : scritti)
            *posto = OggettoCella{};
        return annulla();
    }
    return {};
}

EsitoRamo ramo_stazione_uc(ContestoLettura& c, QStringView)
{
    const std::int32_t p = c.voci->leggi_long();
    const auto voci = leggi_interi<20>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    return memorizza_stazione_uc(c, p, voci);
}

}  // namespace scenario
