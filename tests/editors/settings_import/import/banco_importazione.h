// The fixture of the import tests: a database as the program creates it, a folder of version-2 files written by the test, and the rows read back.
#pragma once

#include "base/testo_1252.h"
#include "db/apertura.h"
#include "db/seme.h"
#include "editors/frame/doppi.h"
#include "editors/settings_import/import/importazione_v2.h"
#include "editors/settings_import/import/scelta_v2.h"

#include <QDir>
#include <QFile>

// Texts in the failures of the tests as the author would read them.
inline void PrintTo(const QString& testo, std::ostream* uscita) { *uscita << '"' << testo.toStdString() << '"'; }

namespace prova_importazione {

using namespace editors::importazione;

class BancoImportazione : public ::testing::Test {
protected:
    BancoImportazione()
    {
        // The whole schema and the catalogues of a new database, in place of the frame's few tables.
        for (const char* t : {"Linea", "Treno", "tabella_oggetti"}) amb.archivio.esegui(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
        EXPECT_TRUE(db::crea_schema(amb.archivio));
        EXPECT_TRUE(db::inserisci_seme(amb.archivio));
        QDir(amb.cartella.path()).mkpath(QStringLiteral("v2 scenari"));
    }

    QString cartella_file() const { return amb.cartella.path() + QStringLiteral("/v2 scenari/"); }

    // A file of the test, single-byte text with CR LF line ends.
    void scrivi_file(const QString& nome, const QString& testo)
    {
        QFile f(cartella_file() + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QString t = testo;
        t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        f.write(base::codifica_1252(t));
    }
    // The two files of Roma_Napoli_2345; a null text writes no file.
    SceltaV2 scenario(const char* linea, const char* treno, const QString& base = QStringLiteral("Roma_Napoli"))
    {
        if (linea) scrivi_file(base + QStringLiteral("_linea.txt"), QString::fromUtf8(linea));
        if (treno) scrivi_file(base + QStringLiteral("_2345-.txt"), QString::fromUtf8(treno));
        auto s = analizza_percorso_treno(cartella_file() + base + QStringLiteral("_2345-.txt"));
        EXPECT_TRUE(s.riuscito()) << s.messaggio().toStdString();
        return s ? *s : SceltaV2{};
    }
    RisultatoImportazione importa(const char* linea, const char* treno)
    {
        return importa_scenario_v2(amb.archivio, scenario(linea, treno));
    }

    // The rows of a query, values joined by "|".
    QStringList righe(const QString& sql, const db::Parametri& p = {}) { return doppi::righe_unite(amb.archivio, sql, p); }
    QStringList righe(const char* sql, std::int64_t id) { return righe(QString::fromUtf8(sql), {QVariant(qint64(id))}); }

    // How many rows every table of the scenario holds: what an import that failed must leave as it was.
    QStringList conteggi()
    {
        QStringList c;
        for (const char* t : {"Linea", "Treno", "tabella_oggetti", "tabella_stazioni", "segnali", "planimetria", "progressive",
                              "tensione_linea", "impostazioni", "mezzi_rimorchiati"})
            c << QString::fromLatin1(t) + QLatin1Char('=') + righe(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t))).join(QString());
        return c;
    }

    doppi::Ambiente amb;
};

// A line file: a heading, the general section with the length, and what the case adds.
inline QByteArray linea_con(const char* generale, const char* altre = "")
{
    return QByteArray("File di linea\n[generale]\nlunghezza percorso, 20000\n") + generale + "\n[linea]\n" + altre + "\nfine\n";
}
inline QByteArray treno_con(const char* record) { return QByteArray("File del treno\n[generale]\n") + record + "\nfine\n"; }

}  // namespace prova_importazione
