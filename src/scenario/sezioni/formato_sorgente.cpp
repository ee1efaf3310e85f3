// The line form of the scenario source files.
#include "scenario/sezioni/formato_sorgente.h"

#include "base/lettura_file.h"
#include "base/numeri.h"
#include "base/testo_1252.h"
#include "db/archivio.h"

#include <QFile>

#include <algorithm>
#include <charconv>

namespace scenario {

namespace {

// Blanks before the position by the length of its text, lengths 1 to 5; every other length gets 3.
constexpr int spazi_per_lunghezza[] = {8, 7, 6, 5, 4};

int spazi_per_testo(qsizetype l) { return l >= 1 && l <= 5 ? spazi_per_lunghezza[l - 1] : 3; }

}  // namespace

int spazi_campo_posizione(std::int64_t posizione) { return spazi_per_testo(base::testo_intero(posizione).size()); }

QString campo_posizione(std::int64_t posizione)
{
    // Built in one piece: a save writes one for every object of the line.
    char cifre[24];
    const qsizetype lunghezza = std::to_chars(cifre, cifre + sizeof cifre, posizione).ptr - cifre;
    const int spazi = spazi_per_testo(lunghezza);
    QString campo(1 + spazi + lunghezza, Qt::Uninitialized);
    QChar* c = campo.data();
    *c++ = QLatin1Char(',');
    c = std::fill_n(c, spazi, QLatin1Char(' '));
    std::transform(cifre, cifre + lunghezza, c, [](char cifra) { return QLatin1Char(cifra); });
    return campo;
}

QString testo_voce(const QVariant& valore)
{
    // db::testo_valore never uses the locale: a comma would split the item in two.
    return db::testo_valore(valore);
}

}  // namespace scenario

namespace scenario {

QByteArray byte_righe_sorgente(const QStringList& righe, bool& completo)
{
    qsizetype lunghezza = 0;
    for (const QString& r : righe)
        lunghezza += r.size() + 2;
    QString testo;
    testo.reserve(lunghezza);
    for (const QString& r : righe) {
        testo += r;
        testo += QStringLiteral("\r\n");
    }
    completo = true;
    return base::codifica_1252(testo, &completo);
}

bool scrivi_file_compilazione(const ScritturaPropria* propria, const QString& percorso, const QByteArray& byte)
{
    if (propria && propria->scrivi)
        if (const std::optional<bool> scritto = propria->scrivi(percorso, byte))
            return *scritto;
    QFile::remove(percorso);
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(byte) == byte.size() && file.flush();
}

QString file_da_leggere(const ScritturaPropria* propria, const QString& percorso)
{
    if (!propria || !propria->dove)
        return percorso;
    QString dove = propria->dove(percorso);
    return dove.isEmpty() ? percorso : dove;
}

base::Esito scrivi_byte_sorgente(const QString& percorso, const QByteArray& byte, const ScritturaPropria* propria)
{
    if (!scrivi_file_compilazione(propria, percorso, byte))
        return base::Esito::errore(QStringLiteral("Impossibile scrivere il file \"%1\".").arg(percorso));
    return base::Esito::ok();
}

base::Esito scrivi_righe_sorgente(const QString& percorso, const QStringList& righe, const ScritturaPropria* propria)
{
    bool completo = true;
    const QByteArray byte = byte_righe_sorgente(righe, completo);
    if (!completo)
        return base::Esito::errore(QStringLiteral("Il file \"%1\" non può contenere un carattere del testo.").arg(percorso));
    return scrivi_byte_sorgente(percorso, byte, propria);
}

qsizetype riga_non_rappresentabile(const QStringList& righe)
{
    if (base::rappresentabile_1252(righe.join(QLatin1Char('\n'))))
        return -1;
    for (qsizetype i = 0; i < righe.size(); ++i)
        if (!base::rappresentabile_1252(righe[i]))
            return i;
    return -1;
}

base::Risultato<QStringList> leggi_righe_sorgente(const QString& percorso)
{
    const base::FileLetto file = base::leggi_file(percorso);
    if (!file.letto())
        return base::Risultato<QStringList>::errore(QStringLiteral("Impossibile leggere il file \"%1\".").arg(percorso));
    const QString testo = base::decodifica_1252(file.byte);
    QStringList righe;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        righe << testo.mid(inizio, i - inizio);
        if (c == QLatin1Char('\r') && i + 1 < testo.size() && testo[i + 1] == QLatin1Char('\n'))
            ++i;
        inizio = i + 1;
    }
    if (inizio < testo.size())
        righe << testo.mid(inizio);
    return righe;
}

}  // namespace scenario
