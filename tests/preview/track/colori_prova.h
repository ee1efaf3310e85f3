// A program folder whose colour file gives every key a colour of its own, fully lit, so that a pixel tells which key painted it.
#pragma once

#include "../../supporto/cartella_dati_prova.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

namespace prova_binario {

// The colour of key number i (its line in the shipped colour file, from 0): no two keys alike.
inline int rosso_chiave(int i) { return i % 256; }
inline int verde_chiave(int i) { return 40 + (i / 256) * 100; }
inline int blu_chiave(int) { return 200; }

struct CartellaColoriDistinti {
    QTemporaryDir cartella;
    QStringList chiavi;
    CartellaColoriDistinti() {
        prova::copia_cartella(qEnvironmentVariable("DATI_PROGRAMMA", QStringLiteral(".")), cartella.path());
        const QString nome = cartella.path() + QStringLiteral("/bmp/colori.txt");
        QFile f(nome);
        f.open(QIODevice::ReadOnly);
        const QStringList righe = QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        f.close();
        QString uscita;
        for (const QString& r : righe) {
            const QString chiave = r.section(u'"', 1, 1);
            const int i = static_cast<int>(chiavi.size());
            chiavi << chiave;
            uscita += QStringLiteral("\"%1\",%2,%3,%4,10,0\r\n")
                          .arg(chiave)
                          .arg(rosso_chiave(i))
                          .arg(verde_chiave(i))
                          .arg(blu_chiave(i));
        }
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(uscita.toLatin1());
    }
    QString percorso() const { return cartella.path(); }
    // The 0xRRGGBB of a key, as QImage::pixel gives it without the alpha byte.
    unsigned rgb(const QString& chiave) const {
        const int i = static_cast<int>(chiavi.indexOf(chiave));
        return static_cast<unsigned>((rosso_chiave(i) << 16) | (verde_chiave(i) << 8) | blu_chiave(i));
    }
};

}  // namespace prova_binario
