// The electrification event sections: neutral sections with their pantograph boards, voltage drops, difficult current collection.
#include "scenario/sezioni/sezioni_treno.h"

#include "scenario/lettura/oggetti_singoli.h"
#include "base/numeri.h"
#include "scenario/sezioni/voci_riga.h"

#include <cmath>
#include <vector>

namespace scenario {

using namespace sezioni_b;

namespace {

// Type 2: the pantographs are lowered where the overhead line is missing.
constexpr std::int32_t senza_linea_aerea = 2;


// The pantograph boards of one stretch: raise after the end, lower before the start,
// warning 800 m before it; every board inside the cells.
QString memorizza_cartelli_abbassamento_archetti(ModelloPercorso& m, std::int64_t inizio, std::int64_t fine,
                                                 std::int32_t tracce)
{
    struct Cartello {
        long long cella;
        std::int32_t valore;
        const char* messaggio;
    };
    const long long preavviso = cella_di(static_cast<double>(inizio - 800));
    std::vector<Cartello> cartelli = {
        {cella_intera(fine) + 1, 2, "Non si può memorizzare il segnale di alzamento archetti. Troppi oggetti alla posizione "},
        {cella_intera(inizio) - 1, 1, "Non si può memorizzare il segnale di abbassamento archetti. Troppi oggetti alla posizione "},
    };
    if (preavviso > 2)
        cartelli.push_back({preavviso, 0,
                            "Non si può memorizzare il segnale di preavviso abbassamento archetti. Troppi oggetti alla posizione "});
    for (const Cartello& c : cartelli) {
        if (!m.cella_valida(c.cella))
            return QStringLiteral("Il cartello di %1 archetti cadrebbe fuori dal percorso: spostare il tratto neutro. "
                                  "Posizione ")
                       .arg(c.valore == 2 ? QStringLiteral("alzamento") : QStringLiteral("abbassamento")) +
                   QString::number(inizio);
        if (!metti_in_cella(m, c.cella, 33, {c.valore, 0, 0, tracce, 0}))
            return QString::fromUtf8(c.messaggio) + QString::number(50 * c.cella);
    }
    return {};
}

}  // namespace

void scrivi_abbassamento_archetti(ContestoSezioni& c)
{
    scrivi_righe(c, 119, u"abbassamento archetti tratto neutro", [](RigaSorgente& riga, const db::Riga& r) {
        riga.fisso(inizio_riga_spazi_dopo(u"abbassamento archetti tratto neutro", r))(voce_var(r, 1), {}).var(r, 2, 8, {4, 7});
    });
}

void scrivi_difficolta_derivazione_corrente(ContestoSezioni& c)
{
    scrivi_righe(c, 303, u"difficoltà derivazione corrente", [](RigaSorgente& riga, const db::Riga& r) {
        riga.fisso(inizio_riga_spazi_dopo(u"difficoltà derivazione corrente", r))(voce_var(r, 1), {});
    });
}

void scrivi_mancanza_tensione(ContestoSezioni& c)
{
    scrivi_righe_var(c, 309, u"mancanza tensione", 2);
}

EsitoRamo ramo_abbassamento_archetti(ContestoLettura& c, QStringView)
{
    const auto v = leggi_interi<9>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    ModelloPercorso& m = c.modello;
    std::int64_t p = v[0];
    std::int64_t l = v[1];
    const std::int32_t tipo = v[2];
    if (tipo == senza_linea_aerea) {
        // Whole cells, from the first metre of the start cell to the last of the end cell.
        p = cella_intera(p) * 50;
        l = cella_intera(l) * 50 + 49;
    } else if (p % 50 == 0 || (p + l) % 50 == 0) {
        return QStringLiteral("L'inizio o la fine del tratto neutro con linea aerea non può essere multiplo di 50. Posizione ") +
               QString::number(p);
    }
    const std::int64_t e = p + l;
    if (e / 50.0 > m.ultima_cella())
        return QStringLiteral("Posizione tratto neutro o abbassamento archetti oltre la lunghezza del percorso. Posizione ") +
               QString::number(p);
    const long long prima = cella_di(p - 24.9);
    const long long ultima = cella_di(e - 24.9);
    // A stretch must cover at least one cell inside the route model.
    if (prima < 0 || ultima < prima)
        return QStringLiteral("Il tratto neutro o l'abbassamento archetti deve iniziare nel percorso e avere una lunghezza "
                              "maggiore di zero. Posizione ") +
               QString::number(p);
    // The four track flags as decimal digits.
    const std::int32_t tracce =
        base::avvolgi_16(static_cast<std::int64_t>(v[3]) + 10LL * v[4] + 100LL * v[5] + 1000LL * v[6]);
    if (v[8] == 1) {
        QString esito = memorizza_cartelli_abbassamento_archetti(m, p, e, tracce);
        if (!esito.isEmpty())
            return esito;
    }
    for (long long n = prima; n <= ultima; ++n)
        if (cerca_oggetto_in_cella(m, n, 30) >= 0)
            return QStringLiteral("Non si può memorizzare il tratto neutro o l'abbassamento archetti perché è troppo vicino o "
                                  "sovrapposto ad un altro già esistente.");
    // Offsets of the first and last metre inside their cells; -1 for a whole-cell stretch.
    const std::int32_t offset_inizio = tipo == senza_linea_aerea ? -1 : static_cast<std::int32_t>(p % 50);
    const std::int32_t offset_fine = tipo == senza_linea_aerea ? -1 : static_cast<std::int32_t>(e % 50);
    OggettoCella* posto = nullptr;
    for (long long n = prima; n <= ultima; ++n) {
        posto = posto_libero(m, n);
        if (!posto)
            return QStringLiteral("Non si può memorizzare il tratto neutro o l'abbassamento archetti.Troppi oggetti alla "
                                  "posizione ") +
                   QString::number(p);
        scrivi_posto(*posto, 30, {n == prima ? offset_inizio : 0, 0, tipo, tracce, v[7]});
    }
    posto->valore_2 = base::avvolgi_16(offset_fine);
    return {};
}

EsitoRamo ramo_mancanza_tensione(ContestoLettura& c, QStringView) { return leggi_oggetto_singolo(c, OggettoSingolo::mancanza_tensione); }

EsitoRamo ramo_difficolta_derivazione_corrente(ContestoLettura& c, QStringView) { return leggi_oggetto_singolo(c, OggettoSingolo::difficolta_derivazione_corrente); }

}  // namespace scenario
