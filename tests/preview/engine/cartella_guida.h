// A program folder for the driving run's document tests: its "scenari" folder, line L1 and train 1234.
#pragma once

#include "preview/engine/guida/stato_guida.h"
#include "preview/engine/motore/stato_anteprima.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace preview::guida::test {

struct CartellaGuida {
    QTemporaryDir dir;
    StatoAnteprima s;
    StatoGuida g;
    CartellaGuida() {
        QDir(dir.path()).mkdir(QStringLiteral("scenari"));
        s.cartella_programma = dir.path();
        s.nome_linea_anteprima = QStringLiteral("L1");
        s.nome_treno_anteprima = QStringLiteral("1234");
    }
    // A file of the scenari folder.
    void file(const QString& nome, const QByteArray& contenuto = "x") {
        QFile f(dir.path() + QStringLiteral("/scenari/") + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
};

}  // namespace preview::guida::test
