// The cab-signal code and signal event sections: permission to pass, sudden code absence, sudden closing, code drops.
#include "scenario/sezioni/sezioni_treno.h"

#include "scenario/lettura/oggetti_singoli.h"
#include "base/numeri.h"
#include "scenario/sezioni/voci_riga.h"

namespace scenario {

using namespace sezioni_b;

void scrivi_consenso_superamento(ContestoSezioni& c)
{
    scrivi_righe(c, 301, u"consenso superamento", [](RigaSorgente& riga, const db::Riga& r) {
        riga.fisso(inizio_riga_spazi_dopo(u"consenso superamento", r))(voce_var(r, 1), {});
    });
}

void scrivi_assenza_codice_improvvisa(ContestoSezioni& c)
{
    scrivi_righe(c, 302, u"assenza codice improvvisa", [](RigaSorgente& riga, const db::Riga& r) {
        riga.fisso(u"assenza codice improvvisa")(voce(r, u"posizione_oggetto"), u", ");
    });
}

void scrivi_improvvisa_chiusura(ContestoSezioni& c)
{
    scrivi_righe_var(c, 315, u"improvvisa chiusura", 8, {4, 7});
}

void scrivi_abbattimento_codice(ContestoSezioni& c)
{
    scrivi_righe(c, 318, u"abbattimento codice", [](RigaSorgente& riga, const db::Riga& r) {
        riga.fisso(inizio_riga_spazi_dopo(u"abbattimento codice", r))(voce_var(r, 1), {});
    });
}

EsitoRamo ramo_consenso_superamento(ContestoLettura& c, QStringView) { return leggi_oggetto_singolo(c, OggettoSingolo::consenso_superamento); }

EsitoRamo ramo_assenza_codice_improvvisa(ContestoLettura& c, QStringView) { return leggi_oggetto_singolo(c, OggettoSingolo::assenza_codice_improvvisa); }

EsitoRamo ramo_improvvisa_chiusura(ContestoLettura& c, QStringView) { return leggi_oggetto_singolo(c, OggettoSingolo::improvvisa_chiusura); }

EsitoRamo ramo_abbattimento_codice(ContestoLettura& c, QStringView) { return leggi_oggetto_singolo(c, OggettoSingolo::abbattimento_codice); }

}  // namespace scenario
