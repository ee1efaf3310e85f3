// The kilometre text rules and the checks of the kilometre-post rows.
#include "editors/line/progressive_controlli.h"

#include "base/numeri.h"

#include <functional>

namespace editors {
namespace {

constexpr double km_massimo = 10000;
const QString a_capo_progressive = QStringLiteral("\r\n");

bool qualcuno_km(const RigaProgressiva& r) { return legge_come_km(r.inizio) || legge_come_km(r.fine); }
bool entrambi_km(const RigaProgressiva& r) { return legge_come_km(r.inizio) && legge_come_km(r.fine); }

// A box that holds text which is no kilometre value and not a text of several
// commas (those have a check of their own): pasted letters would be stored as 0.
bool testo_estraneo(const QString& t) { return !t.isEmpty() && !legge_come_km(t) && conta_punti(t) <= 1; }

QString n(int indice) { return QString::number(indice + 1); }

// One check: the line it gives for the row of that index, or none.
using Controllo = std::function<QString(const RigaProgressiva&, int indice, bool dopo_vuota)>;

const Controllo controlli[] = {
    [](const RigaProgressiva& r, int i, bool) {
        const bool uno_solo = legge_come_km(r.inizio) != legge_come_km(r.fine);
        return uno_solo || testo_estraneo(r.inizio) || testo_estraneo(r.fine)
                   ? QStringLiteral("- inserire correttamente i dati nella riga ") + n(i)
                   : QString();
    },
    [](const RigaProgressiva& r, int i, bool) {
        return qualcuno_km(r) && (conta_punti(r.inizio) == 0 || conta_punti(r.fine) == 0)
                   ? QStringLiteral("- errore nella riga ") + n(i) +
                         QStringLiteral(": inserire sempre l'indicazione dei metri anche se il valore è zero ")
                   : QString();
    },
    // Also a row whose texts hold several commas and so read as no number at all: the export could not read them.
    [](const RigaProgressiva& r, int i, bool) {
        return conta_punti(r.inizio) > 1 || conta_punti(r.fine) > 1
                   ? QStringLiteral("- errore nella riga ") + n(i) + QStringLiteral(": ci sono troppi punti ")
                   : QString();
    },
    [](const RigaProgressiva& r, int i, bool) {
        return entrambi_km(r) && r.inizio == r.fine ? QStringLiteral("- il valore inizio e fine sono uguali nella riga ") + n(i)
                                                    : QString();
    },
    [](const RigaProgressiva& r, int, bool dopo_vuota) {
        return dopo_vuota && qualcuno_km(r)
                   ? QStringLiteral("- i dati dei vari tratti di progressive devono essere raggruppati (non si possono saltare le righe) ")
                   : QString();
    },
    [](const RigaProgressiva& r, int, bool) {
        const auto km = [](const QString& t) { return base::val(elimina_punti(t)); };
        return entrambi_km(r) && (km(r.inizio) > km_massimo || km(r.fine) > km_massimo)
                   ? QStringLiteral("- il valore inizio e fine non possono essere maggiori di 10000 ")
                   : QString();
    },
};

}  // namespace

int conta_punti(QStringView testo) { return static_cast<int>(testo.count(QLatin1Char(','))); }

QString elimina_punti(QStringView testo) { return testo.toString().remove(QLatin1Char('.')); }

bool legge_come_km(QStringView testo)
{
    bool cifra = false, virgola = false;
    for (QChar c : testo) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            cifra = true;
        } else if (c == QLatin1Char(',')) {
            if (virgola) return false;
            virgola = true;
        } else if (c != QLatin1Char('.') || virgola) {
            return false;  // points group the kilometres only, before the comma
        }
    }
    return cifra;
}

double km_da_testo(QStringView testo) { return base::numero_da_casella(testo, true); }

QString testo_km(const QVariant& valore)
{
    if (valore.isNull() || !valore.isValid()) return {};
    if (valore.typeId() == QMetaType::QString) {
        const QString t = valore.toString();
        return legge_come_km(t) ? base::formato_km(km_da_testo(t)) : t;
    }
    return base::formato_km(valore.toDouble());
}

QString controlla_progressive(std::span<const RigaProgressiva> righe)
{
    for (const auto& controllo : controlli) {
        QString trovato;
        bool dopo_vuota = false;
        for (int i = 0; i < static_cast<int>(righe.size()); ++i) {
            const auto& r = righe[static_cast<std::size_t>(i)];
            if (QString riga = controllo(r, i, dopo_vuota); !riga.isEmpty()) trovato = riga;
            if (!qualcuno_km(r)) dopo_vuota = true;
        }
        if (!trovato.isEmpty()) return trovato + a_capo_progressive;
    }
    return {};
}

}  // namespace editors
