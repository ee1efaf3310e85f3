// Windows-1252 text with CR LF line ends, read and written byte for byte as the simulator expects.
#include "base/testo_1252.h"

#include "base/lettura_file.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace base {

namespace {

constexpr auto nome_codifica = "windows-1252";

// ASCII is the same in 1252: most texts of a built scenario are only that, and making a converter costs more than
// converting them (more than a thousand a compile), so they take no converter.
bool solo_ascii(QStringView testo)
{
    return std::all_of(testo.begin(), testo.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool solo_ascii(QByteArrayView byte)
{
    return std::all_of(byte.begin(), byte.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

// The bytes of a text, with "?" for each character 1252 lacks, as Windows wrote
// them (the converter itself would put SUB); mancante gets the first such character.
QByteArray codifica(QStringView testo, QString* mancante)
{
    if (solo_ascii(testo))
        return testo.toLatin1();
    QStringEncoder codificatore(nome_codifica);
    QByteArray byte = codificatore.encode(testo);
    if (!codificatore.hasError())
        return byte;
    byte.clear();
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const qsizetype lunghezza = testo[i].isHighSurrogate() && i + 1 < testo.size() ? 2 : 1;
        const QStringView carattere = testo.mid(i, lunghezza);
        QStringEncoder singolo(nome_codifica);
        const QByteArray b = singolo.encode(carattere);
        if (singolo.hasError()) {
            if (mancante->isEmpty())
                *mancante = carattere.toString();
            byte += '?';
        } else {
            byte += b;
        }
        i += lunghezza - 1;
    }
    return byte;
}

}  // namespace

QString decodifica_1252(QByteArrayView byte)
{
    if (solo_ascii(byte))
        return QString::fromLatin1(byte);
    QStringDecoder decodificatore(nome_codifica);
    return decodificatore.decode(byte);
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
    if (solo_ascii(testo))
        return true;
    QStringEncoder codificatore(nome_codifica);
    // The encoder converts only when its result is taken.
    const QByteArray byte = codificatore.encode(testo);
    return !codificatore.hasError();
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
