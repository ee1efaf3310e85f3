// The check of names that become file names (line ends, train numbers), of texts written into the source files, and the join
// of a folder and a file name.
#include "base/nomi_file.h"

#include "base/testo_1252.h"

#include <QDir>
#include <algorithm>
#include <array>

namespace base {

namespace {

// Device names Windows keeps for itself: a file of that name (any extension) opens the device.
constexpr std::array<const char*, 4> nomi_riservati = {"CON", "PRN", "AUX", "NUL"};
constexpr std::array<const char*, 2> prefissi_numerati = {"COM", "LPT"};

bool e_nome_riservato(QStringView nome)
{
    const qsizetype punto = nome.indexOf(QLatin1Char('.'));
    const QStringView radice = (punto >= 0 ? nome.left(punto) : nome).trimmed();
    const auto uguale = [&](const char* riservato) {
        return radice.compare(QLatin1String(riservato), Qt::CaseInsensitive) == 0;
    };
    if (std::any_of(nomi_riservati.begin(), nomi_riservati.end(), uguale))
        return true;
    return radice.size() == 4 && radice[3] >= QLatin1Char('1') && radice[3] <= QLatin1Char('9') &&
           std::any_of(prefissi_numerati.begin(), prefissi_numerati.end(), [&](const char* prefisso) {
               return radice.left(3).compare(QLatin1String(prefisso), Qt::CaseInsensitive) == 0;
           });
}

Esito rifiuto(QStringView campo, const QString& motivo)
{
    return Esito::errore(QStringLiteral("Il valore di \"%1\" %2").arg(campo.toString(), motivo));
}

}  // namespace

Esito verifica_nome_file(QStringView nome, QStringView campo)
{
    if (nome.isEmpty())
        return rifiuto(campo, QStringLiteral("non può essere vuoto."));
    static const QString vietati = QStringLiteral("<>:\"/\\|?*");
    for (QChar c : nome) {
        if (vietati.contains(c))
            return rifiuto(campo, QStringLiteral("non può contenere il carattere \"%1\".").arg(c));
    }
    if (ha_caratteri_controllo(nome)) return rifiuto(campo, QStringLiteral("non può contenere caratteri di controllo."));
    if (std::all_of(nome.begin(), nome.end(), [](QChar c) { return c == QLatin1Char('.'); }))
        return rifiuto(campo, QStringLiteral("non può essere composto solo da punti."));
    if (nome.endsWith(QLatin1Char(' ')) || nome.endsWith(QLatin1Char('.')))
        return rifiuto(campo, QStringLiteral("non può terminare con uno spazio o con un punto."));
    if (!rappresentabile_1252(nome))
        return rifiuto(campo, QStringLiteral("contiene caratteri che non si possono scrivere nei file dello scenario."));
    if (e_nome_riservato(nome))
        return rifiuto(campo, QStringLiteral("è un nome riservato di Windows e non si può usare come nome di file."));
    return Esito::ok();
}

Esito verifica_nome_scenario(QStringView nome, QStringView campo)
{
    if (Esito file = verifica_nome_file(nome, campo); !file) return file;
    if (nome.contains(QLatin1Char(','))) return rifiuto(campo, QStringLiteral("non può contenere il carattere \",\"."));
    return Esito::ok();
}

bool ha_caratteri_controllo(QStringView testo)
{
    return std::any_of(testo.begin(), testo.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

DifettoVoce difetto_voce(QStringView testo)
{
    bool virgola = false, controllo = false, oltre_ascii = false;
    for (QChar c : testo) {
        virgola = virgola || c == QLatin1Char(',');
        // Below 0x80 the control characters are those before the blank and DEL: no table is asked for them.
        controllo = controllo || (c.unicode() < 0x80 ? c.unicode() < 0x20 || c.unicode() == 0x7F : c.category() == QChar::Other_Control);
        oltre_ascii = oltre_ascii || c.unicode() > 0x7f;
    }
    if (virgola) return DifettoVoce::virgola;
    if (controllo) return DifettoVoce::controllo;
    // Every character below 0x80 has its byte: the converter is asked only about the others, rare in an item.
    if (oltre_ascii && !rappresentabile_1252(testo)) return DifettoVoce::fuori_1252;
    return DifettoVoce::nessuno;
}

QString motivo_difetto_voce(DifettoVoce difetto)
{
    struct Motivo {
        DifettoVoce difetto;
        const char* testo;
    };
    static constexpr Motivo motivi[] = {
        {DifettoVoce::virgola, "non può contenere la virgola"},
        {DifettoVoce::controllo, "non può contenere caratteri di controllo"},
        {DifettoVoce::fuori_1252, "contiene caratteri che non si possono scrivere nei file dello scenario"},
    };
    for (const Motivo& m : motivi)
        if (m.difetto == difetto) return QString::fromUtf8(m.testo);
    return {};
}

Risultato<QString> percorso_in_cartella(const QString& cartella, const QString& nome)
{
    const QString base_cartella = QDir::cleanPath(cartella);
    QString relativo = nome;
    relativo.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const bool con_unita = relativo.size() >= 2 && relativo[1] == QLatin1Char(':');
    const QString percorso = QDir::cleanPath(base_cartella + QLatin1Char('/') + relativo);
    const QString prefisso = base_cartella.endsWith(QLatin1Char('/')) ? base_cartella : base_cartella + QLatin1Char('/');
    if (relativo.trimmed().isEmpty() || QDir::isAbsolutePath(relativo) || con_unita || !percorso.startsWith(prefisso) ||
        percorso.size() == prefisso.size())
        return Risultato<QString>::errore(
            QStringLiteral("Il nome di file \"%1\" non indica un file della cartella \"%2\".").arg(nome, cartella));
    return percorso;
}

}  // namespace base
