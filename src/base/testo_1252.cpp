// Windows-1252 text with CR LF line ends, read and written byte for byte as the simulator expects.
#include "base/testo_1252.h"

#include "base/lettura_file.h"

#include <QSaveFile>

#include <cstdint>
#include <cstring>

namespace base {

namespace {

// The characters of the bytes 0x80 to 0x9F; the others are the character of the same number, as are
// the five bytes 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D), which keep their control
// characters both ways. One table in both directions, so that a text and its bytes never disagree.
constexpr char16_t caratteri_80_9f[32] = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

// The byte of one UTF-16 unit, or -1 when 1252 has none (a surrogate has none on its own).
int byte_di(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (caratteri_80_9f[i] == c)
            return 0x80 + i;
    return -1;
}

// A high surrogate that ends the text waits for a unit that never comes: it writes nothing and is
// no fault, as a converter left waiting for the rest of a character gives nothing for it.
bool in_attesa(QStringView testo, qsizetype i)
{
    return i + 1 == testo.size() && testo[i].isHighSurrogate();
}

// The bytes of a text, with "?" for each character 1252 lacks, as Windows wrote
// them (the converter itself would put SUB); mancante gets the first such character.
// A high surrogate takes the unit after it as one character, which has no byte.
QByteArray codifica(QStringView testo, QString* mancante)
{
    QByteArray byte(testo.size(), Qt::Uninitialized);
    char* scritto = byte.data();
    qsizetype i = 0;
    for (; i < testo.size(); ++i) {
        const int b = byte_di(testo[i].unicode());
        if (b < 0)
            break;
        scritto[i] = static_cast<char>(b);
    }
    byte.truncate(i);
    for (; i < testo.size(); ++i) {
        if (in_attesa(testo, i))
            break;
        const qsizetype lunghezza = testo[i].isHighSurrogate() && i + 1 < testo.size() ? 2 : 1;
        const int b = lunghezza == 1 ? byte_di(testo[i].unicode()) : -1;
        if (b < 0) {
            if (mancante->isEmpty())
                *mancante = testo.mid(i, lunghezza).toString();
            byte += '?';
        } else {
            byte += static_cast<char>(b);
        }
        i += lunghezza - 1;
    }
    return byte;
}

}  // namespace

QString decodifica_1252(QByteArrayView byte)
{
    // Every byte is first its Latin-1 character; only bytes with the high bit, found eight at a time,
    // are looked at again for those of 0x80 to 0x9F.
    QString testo = QString::fromLatin1(byte);
    QChar* carattere = testo.data();
    const char* p = byte.data();
    const qsizetype n = byte.size();
    auto correggi = [&](qsizetype i) {
        const auto b = static_cast<unsigned char>(p[i]);
        if (b >= 0x80 && b <= 0x9F)
            carattere[i] = QChar(caratteri_80_9f[b - 0x80]);
    };
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t otto;
        std::memcpy(&otto, p + i, sizeof otto);
        if (otto & 0x8080808080808080ull)
            for (qsizetype k = i; k < i + 8; ++k)
                correggi(k);
    }
    for (; i < n; ++i)
        correggi(i);
    return testo;
}

QByteArray codifica_1252(QStringView testo, bool* completo)
{
    QString mancante;
    QByteArray byte = codifica(testo, &mancante);
    if (completo)
        *completo = mancante.isEmpty();
    return byte;
}

bool rappresentabile_1252(QStringView testo)
{
    for (qsizetype i = 0; i < testo.size(); ++i)
        if (byte_di(testo[i].unicode()) < 0 && !in_attesa(testo, i))
            return false;
    return true;
}

Esito scrivi_righe_1252(const QString& percorso, const QStringList& righe)
{
    QByteArray contenuto;
    for (qsizetype n = 0; n < righe.size(); ++n) {
        QString mancante;
        contenuto += codifica(righe[n], &mancante);
        if (!mancante.isEmpty())
            return Esito::errore(QStringLiteral("Il file \"%1\" non può contenere il carattere \"%2\" (riga %3).")
                                     .arg(percorso, mancante, QString::number(n + 1)));
        contenuto += "\r\n";
    }
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(contenuto) != contenuto.size() || !file.commit())
        return Esito::errore(QStringLiteral("Impossibile scrivere il file \"%1\".").arg(percorso));
    return Esito::ok();
}

Risultato<QStringList> leggi_righe_1252(const QString& percorso)
{
    const FileLetto file = leggi_file(percorso);
    if (file.stato == StatoFileLetto::mancante)
        return Risultato<QStringList>::errore(QStringLiteral("Il file \"%1\" non esiste.").arg(percorso));
    if (!file.letto())
        return Risultato<QStringList>::errore(QStringLiteral("Impossibile leggere il file \"%1\".").arg(percorso));
    const QByteArray& contenuto = file.byte;

    QStringList righe;
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < contenuto.size(); ++i) {
        const char c = contenuto[i];
        if (c != '\r' && c != '\n')
            continue;
        righe << decodifica_1252(QByteArrayView(contenuto).sliced(inizio, i - inizio));
        if (c == '\r' && i + 1 < contenuto.size() && contenuto[i + 1] == '\n')
            ++i;
        inizio = i + 1;
    }
    if (inizio < contenuto.size())
        righe << decodifica_1252(QByteArrayView(contenuto).sliced(inizio));
    return righe;
}

}  // namespace base
