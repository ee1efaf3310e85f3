// The item stream of a version-2 scenario file.
#include "editors/settings_import/import/lettore_v2.h"

#include "base/lettura_file.h"
#include "base/testo_1252.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace editors::importazione {

base::Risultato<LettoreV2> LettoreV2::apri(const QString& percorso)
{
    const base::FileLetto file = base::leggi_file(percorso);
    if (!file.letto())
        return base::Risultato<LettoreV2>::errore(
            QStringLiteral("Non è stato possibile leggere il file %1.").arg(QFileInfo(percorso).fileName()));
    return LettoreV2(base::decodifica_1252(file.byte));
}

int LettoreV2::riga(qsizetype posizione) const
{
    // CR LF, a lone LF or a lone CR each end a line, as they end an item.
    int n = 1;
    for (qsizetype i = 0; i < posizione && i < testo_.size(); ++i)
        if (testo_[i] == QLatin1Char('\n') || (testo_[i] == QLatin1Char('\r') && (i + 1 >= testo_.size() || testo_[i + 1] != QLatin1Char('\n'))))
            ++n;
    return n;
}

bool LettoreV2::virgolette_chiuse(const QString& di)
{
    const QStringView t(testo_);
    qsizetype p = voci_.posizione();
    while (p < t.size() && (t[p] == QLatin1Char(' ') || t[p] == QLatin1Char('\t')))
        ++p;
    if (p >= t.size() || t[p] != QLatin1Char('"'))
        return true;
    qsizetype q = p + 1;
    while (q < t.size() && t[q] != QLatin1Char('"') && t[q] != QLatin1Char('\r') && t[q] != QLatin1Char('\n'))
        ++q;
    if (q < t.size() && t[q] == QLatin1Char('"'))
        return true;
    // A keyword item has no keyword of its own yet: its first words stand for it.
    const QString nome = !di.isEmpty() ? QStringLiteral("nei dati di \"%1\"").arg(di)
                                       : QStringLiteral("nell'elemento \"%1\"").arg(t.mid(p + 1, std::min<qsizetype>(q - p - 1, 40)).trimmed());
    return fallisci(QStringLiteral("Riga %1, %2: le virgolette aperte non si chiudono sulla stessa riga, "
                                   "e nei file dello scenario ogni testo sta su una riga sola.")
                        .arg(riga(p))
                        .arg(nome));
}

std::optional<QString> LettoreV2::voce()
{
    if (voci_.finito() || !virgolette_chiuse({}))
        return std::nullopt;
    QString v = voci_.leggi_testo();
    if (voci_.finito())
        return std::nullopt;
    return v;
}

std::optional<QString> LettoreV2::voce_chiave(int sostituzioni)
{
    auto v = voce();
    for (int i = 0; v && i < sostituzioni && v->contains(QLatin1Char('-')); ++i)
        v = voce();
    return v;
}

bool LettoreV2::fallisci(const QString& messaggio)
{
    if (errore_.isEmpty())
        errore_ = messaggio;
    return false;
}

bool LettoreV2::testo(QString& valore, const QString& parola)
{
    voci_.imposta_parola_chiave(parola);
    if (!virgolette_chiuse(parola))
        return false;
    valore = voci_.leggi_testo();
    return voci_.errore().isEmpty() || fallisci(voci_.errore());
}

bool LettoreV2::numero(std::int32_t& valore, const QString& parola)
{
    valore = 0;
    QString voce;
    if (!testo(voce, parola))
        return false;
    voce = voce.trimmed();
    if (voce.isEmpty())
        return true;
    // Only a plain decimal number is a value: a word where a number is due would
    // otherwise be stored as 0 and every later value taken from the wrong item.
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!forma.match(voce).hasMatch())
        return fallisci(QStringLiteral("Valore non numerico nei dati di \"%1\": %2").arg(parola, voce));
    const double arrotondato = std::nearbyint(voce.toDouble());
    if (!(arrotondato >= std::numeric_limits<std::int32_t>::min() && arrotondato <= std::numeric_limits<std::int32_t>::max()))
        return fallisci(QStringLiteral("Valore fuori dai limiti nei dati di \"%1\": %2").arg(parola, voce));
    valore = static_cast<std::int32_t>(arrotondato);
    return true;
}

}  // namespace editors::importazione
