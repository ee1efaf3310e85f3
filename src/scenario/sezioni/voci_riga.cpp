// Helpers shared by the train sections of stations, boards, structures, scene, events and train ahead.
#include "scenario/sezioni/voci_riga.h"

#include <cmath>

namespace scenario::sezioni_b {

QString voce(const db::Riga& riga, QStringView campo)
{
    return testo_voce(riga[campo]);
}

QString voce_var(const db::Riga& riga, int n)
{
    return voce(riga, QStringLiteral("var_%1").arg(n));
}

QString inizio_riga(QStringView parola_chiave, const db::Riga& riga)
{
    return parola_chiave.toString() + campo_posizione(riga.intero(u"posizione_oggetto"));
}

QString inizio_riga_spazi_dopo(QStringView parola_chiave, const db::Riga& riga)
{
    const std::int64_t p = riga.intero(u"posizione_oggetto");
    return parola_chiave.toString() + QLatin1Char(',') + QString::number(p) + QLatin1Char(',') +
           QString(spazi_campo_posizione(p), QLatin1Char(' '));
}

QString campi_var(const db::Riga& riga, int da, int a, std::initializer_list<int> con_spazio)
{
    QString testo;
    for (int n = da; n <= a; ++n) {
        bool spazio = false;
        for (int s : con_spazio)
            spazio = spazio || s == n;
        testo += spazio ? QStringLiteral(", ") : QStringLiteral(",");
        testo += voce_var(riga, n);
    }
    return testo;
}

bool testo_con_virgola(QStringView testo)
{
    return testo.contains(QLatin1Char(','));
}

QString messaggio_virgola(QStringView cosa, QStringView testo)
{
    return QStringLiteral("%1 non può contenere la virgola: \"%2\". Correggere il testo.").arg(cosa, testo);
}

std::int32_t potenza_arrotondata(double valore, double esponente, std::int32_t massimo)
{
    if (!(valore > 0))
        return 0;
    const double r = std::nearbyint(std::pow(valore, esponente));
    return r > massimo ? massimo : static_cast<std::int32_t>(r);
}

bool memorizza_quattro_colori(ModelloPercorso& modello, long long cella, std::uint8_t codice,
                              const std::array<std::int32_t, 12>& colori)
{
    OggettoCella* messi[4] = {};
    for (int n = 0; n < 4; ++n) {
        OggettoCella* posto = posto_libero(modello, cella);
        if (!posto) {
            for (OggettoCella* o : messi)
                if (o)
                    *o = OggettoCella{};
            return false;
        }
        const std::size_t b = static_cast<std::size_t>(n) * 3;
        scrivi_posto(*posto, codice, {colori[b], colori[b + 1], colori[b + 2], 0, n});
        messi[n] = posto;
    }
    return true;
}

void scrivi_righe_var(ContestoSezioni& c, int codice, QStringView parola_chiave, int ultimo_var,
                      std::initializer_list<int> con_spazio)
{
    scrivi_righe(c, codice, [&](const db::Riga& r) { return inizio_riga(parola_chiave, r) + campi_var(r, 1, ultimo_var, con_spazio); });
}

}  // namespace scenario::sezioni_b
