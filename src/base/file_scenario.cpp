// The names of the files a line and its trains write, and the rules that keep them apart and within the file system.
#include "base/file_scenario.h"

#include <QFile>
#include <QMultiHash>
#include <QRandomGenerator>

#include <algorithm>

namespace base {

namespace {

// The end of every name of its own: the compile's files and the notes alike.
constexpr QLatin1StringView coda_provvisoria(".scrittura");

// One owner of files: a line (its own files) or a train.
struct Proprietario {
    QString descrizione;
    QStringList file;
    bool cambiato;
};

QString nome_linea(const LineaScenario& l)
{
    return l.a.isEmpty() ? l.da : l.da + QLatin1Char('-') + l.a;
}

std::vector<Proprietario> proprietari(const std::vector<LineaScenario>& catalogo)
{
    std::vector<Proprietario> tutti;
    for (const LineaScenario& l : catalogo) {
        const QString prefisso = prefisso_scenario(l.da, l.a);
        const QString linea = nome_linea(l);
        tutti.push_back({QStringLiteral("della linea ") + linea, file_della_linea(prefisso), l.cambiato});
        for (const TrenoScenario& t : l.treni)
            tutti.push_back({QStringLiteral("del treno ") + t.numero + QStringLiteral(" della linea ") + linea,
                             file_del_treno(prefisso, t.numero), l.cambiato || t.cambiato});
    }
    return tutti;
}

}  // namespace

QString prefisso_scenario(const QString& da, const QString& a)
{
    return a.isEmpty() ? da : da + QLatin1Char('_') + a;
}

FileCompilazione file_compilazione(const QString& prefisso, const QString& treno)
{
    const QString nome = prefisso + QLatin1Char('_') + treno;
    FileCompilazione file{prefisso + QStringLiteral("_linea.txt"),
                          nome + QStringLiteral("-.txt"),
                          treno == QLatin1String("xxxx") ? prefisso + QStringLiteral("_xxxx.txt") : QString(),
                          prefisso + QStringLiteral("_linea.da3"),
                          nome + QStringLiteral(".si3"),
                          nome + QStringLiteral(".da3"),
                          {},
                          {}};
    file.sorgenti = {file.linea, file.treno};
    if (!file.predefinito.isEmpty())
        file.sorgenti.append(file.predefinito);
    file.costruiti = {file.tracciato, file.scenario, file.celle};
    return file;
}

QString nome_provvisorio(const QString& nome)
{
    return nome + QLatin1Char('.') + QString::number(QRandomGenerator::system()->generate64(), 16) + coda_provvisoria;
}

bool e_nome_provvisorio(QStringView candidato, QStringView nome)
{
    if (!candidato.startsWith(nome) || !candidato.endsWith(coda_provvisoria))
        return false;
    const QStringView cifre = candidato.sliced(nome.size()).chopped(coda_provvisoria.size());
    if (cifre.size() < 2 || cifre.front() != QLatin1Char('.') || cifre.size() > 17)
        return false;
    return std::all_of(cifre.begin() + 1, cifre.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

QStringList file_della_linea(const QString& prefisso)
{
    const FileCompilazione linea = file_compilazione(prefisso, QStringLiteral("xxxx"));
    return {linea.linea, linea.tracciato, linea.predefinito, linea.scenario, linea.celle};
}

QStringList file_del_treno(const QString& prefisso, const QString& numero)
{
    const FileCompilazione treno = file_compilazione(prefisso, numero);
    return {treno.treno, treno.scenario, treno.celle};
}

Esito verifica_file_scenario(const std::vector<LineaScenario>& catalogo)
{
    const std::vector<Proprietario> tutti = proprietari(catalogo);
    // The bytes of the name as the writers hand it to the file system (QFile's own encoding).
    for (const Proprietario& p : tutti) {
        if (!p.cambiato)
            continue;
        for (const QString& f : p.file) {
            const qsizetype byte = QFile::encodeName(f).size();
            if (byte > lunghezza_massima_nome_file)
                return Esito::errore(QStringLiteral("Il nome è troppo lungo: un file dello scenario avrebbe un nome di %1 byte, oltre i "
                                                    "%2 che il file system ammette. Scegliere un nome più corto.")
                                         .arg(byte)
                                         .arg(lunghezza_massima_nome_file));
        }
    }
    QMultiHash<QString, std::size_t> per_nome;
    for (std::size_t i = 0; i < tutti.size(); ++i)
        for (const QString& f : tutti[i].file) per_nome.insert(f.toCaseFolded(), i);
    for (std::size_t i = 0; i < tutti.size(); ++i) {
        if (!tutti[i].cambiato)
            continue;
        for (const QString& f : tutti[i].file) {
            for (auto it = per_nome.constFind(f.toCaseFolded()); it != per_nome.cend() && it.key() == f.toCaseFolded(); ++it) {
                if (it.value() == i)
                    continue;
                return Esito::errore(QStringLiteral("Il nome non può essere accettato: il file \"%1\" %2 avrebbe lo stesso nome di "
                                                    "un file %3, che sarebbe sovrascritto. Scegliere un altro nome.")
                                         .arg(f, tutti[i].descrizione, tutti[it.value()].descrizione));
            }
        }
    }
    return Esito::ok();
}

}  // namespace base
