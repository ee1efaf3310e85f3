// A program folder for tests: a private copy of the shipped data, so that files the
// program writes beside its data (star files, copies) never land in the repository.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace prova {

inline void copia_cartella(const QString& da, const QString& a)
{
    QDir().mkpath(a);
    const QDir origine(da);
    for (const QString& nome : origine.entryList(QDir::Files))
        QFile::copy(da + u'/' + nome, a + u'/' + nome);
    for (const QString& nome : origine.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copia_cartella(da + u'/' + nome, a + u'/' + nome);
}

// One copy per test program, made at the first call and removed when the program ends.
inline QString cartella_dati_privata()
{
    static QTemporaryDir cartella;
    static const bool copiata = [] {
        copia_cartella(qEnvironmentVariable("DATI_PROGRAMMA", QStringLiteral(".")), cartella.path());
        return true;
    }();
    (void)copiata;
    return cartella.path();
}

}  // namespace prova
