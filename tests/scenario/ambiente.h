// Test fixtures of the scenario layer: a program folder in a temporary directory, source texts and a compile of them.
#pragma once

#include "base/testo_1252.h"
#include "scenario/lettura/compilazione.h"
#include "scenario/lettura/lettura_scenario.h"
#include "scenario/modello/modello_percorso.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace scenario::test {

// A program folder with its two scenario folders.
class Cartelle {
public:
    Cartelle()
    {
        QDir(radice.path()).mkpath(QStringLiteral("Scenari sorgenti"));
        QDir(radice.path()).mkpath(QStringLiteral("Scenari"));
    }
    QString programma() const { return radice.path() + QLatin1Char('/'); }
    QString sorgenti() const { return programma() + QStringLiteral("Scenari sorgenti/"); }
    QString destinazione() const { return programma() + QStringLiteral("Scenari/"); }

    static QByteArray leggi(const QString& percorso)
    {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void scrivi(const QString& percorso, const QByteArray& byte)
    {
        QFile f(percorso);
        f.open(QIODevice::WriteOnly);
        f.write(byte);
    }

    QTemporaryDir radice;
};

// Lines joined with CR LF, each line ended by it.
inline QByteArray righe_crlf(const QStringList& righe)
{
    QByteArray b;
    for (const QString& r : righe)
        b += base::codifica_1252(r) + "\r\n";
    return b;
}

// Compiles a line text and a train text of a line "L" and the train "1".
struct Compilazione {
    Cartelle cartelle;
    ModelloPercorso modello;

    base::EsitoCompilazione compila(const QStringList& linea, const QStringList& treno = {}, const QString& numero = QStringLiteral("1"))
    {
        Cartelle::scrivi(cartelle.sorgenti() + QStringLiteral("L_linea.txt"), righe_crlf(linea));
        if (numero != QLatin1String("xxxx"))
            Cartelle::scrivi(cartelle.sorgenti() + QStringLiteral("L_") + numero + QStringLiteral("-.txt"), righe_crlf(treno));
        return compila_scenario(modello, QStringLiteral("L"), numero, cartelle.sorgenti(), cartelle.destinazione());
    }
    // The reader alone, without the compile driver's own steps.
    QString leggi(const QStringList& linea, const QStringList& treno = {})
    {
        Cartelle::scrivi(cartelle.sorgenti() + QStringLiteral("L_linea.txt"), righe_crlf(linea));
        Cartelle::scrivi(cartelle.sorgenti() + QStringLiteral("L_1-.txt"), righe_crlf(treno));
        modello.azzera();
        return leggi_file_scenario(modello, QStringLiteral("L"), QStringLiteral("1"), cartelle.sorgenti());
    }
    const CellaPercorso& cella(int i) const { return modello.celle_percorso.at(static_cast<std::size_t>(i)); }
};

}  // namespace scenario::test
