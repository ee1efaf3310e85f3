// The texts of the information rows that the editor's captions and a driving run's rows share: gradient, kilometre value, cab-signal code.
#include "preview/engine/motore/righe_didascalie.h"

#include "preview/engine/geometria/aiuti_percorso.h"
#include "scenario/modello/modello_percorso.h"

#include <cmath>
#include <cstdlib>

namespace preview {

namespace {

// The cab-signal codes the rows show with stars.
struct CodiceMostrato {
    int codice;
    const char* testo;
};
constexpr CodiceMostrato codici_con_stelle[] = {
    {280, "270 *"}, {290, "270 * *"}, {190, "180 *"}, {130, "120 *"}};

QString numero_senza_spazi(long long v) { return QString::number(v); }

}  // namespace

int pendenza_osservatore(const StatoAnteprima& s) {
    const int p = s.metro_corrente;
    const double l = s.distanza_punto_direzione;
    auto pendenza_cella = [&](double posizione) {
        const long long c = cella_arrotondata(posizione / 50);
        return s.modello && s.modello->cella_valida(c)
                   ? s.modello->celle_percorso[static_cast<std::size_t>(c)].pendenza_cella - 100
                   : 0;
    };
    const int g1 = pendenza_cella(p);
    const int g2 = pendenza_cella(p - l - 2);
    if (g1 == g2) return -g1;
    const double d = (p % 50) - 24;
    const double e = static_cast<double>(arrotonda(l + 3 - d));
    return static_cast<int>(arrotonda(-(e * g2 + d * g1) / (l + 3)));
}

QString riga_pendenza(const StatoAnteprima& s) {
    const int v = pendenza_osservatore(s);
    return QStringLiteral("  ") + s.tabella_testi[81][0] + (v > 0 ? QStringLiteral("  - ") : QStringLiteral("    ")) +
           numero_senza_spazi(std::abs(v));
}

QString riga_progressiva(StatoAnteprima& s) {
    s.metro_in_esame = s.metro_corrente;
    calcola_progressiva_chilometrica(s);
    const int km = s.progressiva_chilometrica / 1000;  // towards zero
    const int m = s.progressiva_chilometrica - km * 1000;
    const QString metri = m < 0 ? QStringLiteral("-%1").arg(-m, 3, 10, QLatin1Char('0'))
                                : QStringLiteral("%1").arg(m, 3, 10, QLatin1Char('0'));
    return QStringLiteral("  ") + s.tabella_testi[62][0] + QStringLiteral("   ") + numero_senza_spazi(km) +
           QStringLiteral(".") + metri;
}

QString testo_codice_ripetizione(std::int32_t codice) {
    for (const auto& c : codici_con_stelle)
        if (c.codice == codice) return QString::fromLatin1(c.testo);
    return numero_senza_spazi(codice);
}

}  // namespace preview
