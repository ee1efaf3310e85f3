// The line form of the scenario source files.
#include "scenario/formato_sorgente.h"

#include "db/archivio.h"

namespace scenario {

namespace {

// Blanks before the position by the length of its text, lengths 1 to 5; every other length gets 3.
constexpr int spazi_per_lunghezza[] = {8, 7, 6, 5, 4};

}  // namespace

int spazi_campo_posizione(std::int64_t posizione)
{
    const qsizetype l = QString::number(posizione).size();
    return l >= 1 && l <= 5 ? spazi_per_lunghezza[l - 1] : 3;
}

QString campo_posizione(std::int64_t posizione)
{
    return QLatin1Char(',') + QString(spazi_campo_posizione(posizione), QLatin1Char(' ')) + QString::number(posizione);
}

QString testo_voce(const QVariant& valore)
{
    // db::testo_valore never uses the locale: a comma would split the item in two.
    return db::testo_valore(valore);
}

QString voci(std::initializer_list<QString> elenco)
{
    QString testo;
    for (const QString& v : elenco)
        testo += QLatin1Char(',') + v;
    return testo;
}

}  // namespace scenario
