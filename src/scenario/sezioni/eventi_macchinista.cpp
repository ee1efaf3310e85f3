// The driver event sections: messages, new forms, obstacles and brake tests.
#include "scenario/sezioni/sezioni_treno.h"

#include "scenario/lettura/oggetti_singoli.h"
#include "scenario/sezioni/voci_riga.h"

namespace scenario {

using namespace sezioni_b;

void scrivi_messaggio(ContestoSezioni& c) { scrivi_righe_var(c, 305, u"messaggio", 5, {4}); }
void scrivi_nuovo_modulo(ContestoSezioni& c) { scrivi_righe_var(c, 306, u"nuovo modulo", 5, {4}); }

void scrivi_ostacolo(ContestoSezioni& c)
{
    scrivi_righe(c, 307, u"ostacolo", [](RigaSorgente& riga, const db::Riga& r) {
        riga.fisso(u"ostacolo")(voce(r, u"posizione_oggetto"), u", ").fisso(u", 0");
    });
}

void scrivi_prova_freno(ContestoSezioni& c)
{
    scrivi_righe(c, 308, u"prova freno", [](RigaSorgente& riga, const db::Riga& r) {
        riga.fisso(u"prova freno")(voce(r, u"posizione_oggetto"), u", ")(voce_var(r, 1), u", ")(voce_var(r, 2), u", ");
    });
}

EsitoRamo ramo_messaggio(ContestoLettura& c, QStringView) { return leggi_oggetto_singolo(c, OggettoSingolo::messaggio); }
EsitoRamo ramo_nuovo_modulo(ContestoLettura& c, QStringView) { return leggi_oggetto_singolo(c, OggettoSingolo::nuovo_modulo); }

EsitoRamo ramo_prova_freno(ContestoLettura& c, QStringView) { return leggi_oggetto_singolo(c, OggettoSingolo::prova_freno); }

EsitoRamo ramo_ostacolo(ContestoLettura& c, QStringView)
{
    const auto [p, valore] = leggi_interi<2>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    ModelloPercorso& m = c.modello;
    // An obstacle keeps its metre: it works 24 m back so that round() gives the cell holding p.
    const std::int64_t q = static_cast<std::int64_t>(p) - 24;
    if (oltre_fine_percorso(m, static_cast<double>(q)))
        return QStringLiteral("Posizione per il punto non superabile oltre la fine del percorso");
    const long long cella = cella_di(static_cast<double>(q), -0.01);
    const QString vicino = QStringLiteral("Non si può memorizzare il punto non superabile perché ne esiste un altro troppo vicino.");
    if (cerca_oggetto_in_cella(m, cella, 64) >= 0 || cerca_oggetto_in_cella(m, cella + 1, 64) >= 0 ||
        cerca_oggetto_in_cella(m, cella == 0 ? 0 : cella - 1, 64) >= 0)
        return vicino;
    if (!metti_in_cella(m, cella, 64, {valore, 0, 0, static_cast<std::int32_t>((q + 24) % 50), 0}))
        return QStringLiteral("Non si può memorizzare l'ostacolo. Troppi oggetti alla posizione ") + QString::number(q);
    return {};
}

}  // namespace scenario
