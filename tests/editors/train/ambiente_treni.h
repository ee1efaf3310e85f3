// The fixture of the train windows: the frame's doubles over the whole schema, a small rolling-stock catalogue, and readers of stored rows.
#pragma once

#include "editors/frame/doppi.h"

#include "db/apertura.h"
#include "db/seme.h"
#include "editors/train/registrazione.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

inline void PrintTo(const QString& testo, std::ostream* uscita) { *uscita << '"' << testo.toStdString() << '"'; }

namespace prova {

inline QVariant id(std::int64_t v) { return QVariant(static_cast<qint64>(v)); }

class FinestreTreno : public ::testing::Test {
protected:
    FinestreTreno()
    {
        editors::registra_editori_treno();
        for (const char* t : {"Linea", "Treno", "tabella_oggetti"})
            amb.archivio.esegui_script(QStringLiteral("DROP TABLE ") + QLatin1String(t));
        EXPECT_TRUE(db::crea_schema(amb.archivio));
        EXPECT_TRUE(db::inserisci_seme(amb.archivio));
        // The traction units the start-up upgrades add.
        for (const char* m : {"642", "645"})
            amb.archivio.esegui(QStringLiteral("INSERT INTO mezzo_trazione (mezzo_trazione) VALUES (?)"), {QString::fromLatin1(m)});
        carro_a = tipo("carro a", 60, 50, "15.6", 100, "A", 10, "C", "carro");
        media_distanza = tipo("media distanza a", 42, 57, "26.5", 160, "B", 50, "D", "vettura");
        tipo("645", 112, 75, "18.5", 120, "A", 40, "C", "m");
        taf = tipo("(Ale+R+R+Ale)", 0, 0, "", 0, "", 0, "", "506");
        ale_sp = tipo("(Ale+Sp)", 0, 0, "", 0, "", 0, "", "642");
    }

    std::int64_t tipo(const char* nome, int massa, int frenata, const char* lunghezza, int velocita, const char* rango, int parametro,
                      const char* dischi, const char* classe)
    {
        amb.archivio.esegui(QStringLiteral("INSERT INTO tipo_mezzi_rimorchiati (mezzo_rimorchiato, massa, massa_frenata, lunghezza, "
                                           "velocita, rango, parametro_freno, disco_ceppi, vettura_carro) VALUES (?,?,?,?,?,?,?,?,?)"),
                            {QString::fromUtf8(nome), massa, frenata, QString::fromLatin1(lunghezza), velocita, QString::fromLatin1(rango),
                             parametro, QString::fromLatin1(dischi), QString::fromLatin1(classe)});
        return amb.archivio.ultimo_id();
    }
    std::int64_t treno(const QString& numero, std::int64_t idlinea, const QString& mezzo)
    {
        amb.archivio.esegui(QStringLiteral("INSERT INTO Treno (n_treno, idlinea, mezzo_di_trazione) VALUES (?, ?, ?)"),
                            {numero, id(idlinea), mezzo});
        return amb.archivio.ultimo_id();
    }
    std::int64_t riga(std::int64_t idtreno, int n, const QString& nome, std::int64_t tipo, int numero)
    {
        amb.archivio.esegui(QStringLiteral("INSERT INTO mezzi_rimorchiati (id_treno, riga_mezzo_rimorchiato, nome_rotabile, "
                                           "id_nome_rotabile, numero_rotabili, massa, massa_frenata, lunghezza, velocita, rango, "
                                           "numero_freno_escluso, viaggiatori, parametro_freno, dischi_ceppi) "
                                           "VALUES (?, ?, ?, ?, ?, '60', '50', '15.6', 100, 'A', 0, 'carro', 10, 'C')"),
                            {id(idtreno), n, nome, id(tipo), numero});
        return amb.archivio.ultimo_id();
    }
    // The rows of a query, each as its values joined by "|".
    QStringList righe(const QString& sql, const db::Parametri& parametri = {})
    {
        return doppi::righe_unite(amb.archivio, sql, parametri);
    }
    int conta(const char* tabella, std::int64_t idtreno)
    {
        return righe(QStringLiteral("SELECT id_treno FROM %1 WHERE id_treno = ?").arg(QLatin1String(tabella)), {id(idtreno)}).size();
    }

    // Picks an entry as the author does from the keyboard: the arrow key onto it.
    static void scegli(QComboBox* combo, const QString& testo)
    {
        const int indice = combo->findText(testo, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(indice, 0) << testo.toStdString();
        combo->setCurrentIndex(indice - 1);
        QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), indice);
    }
    static void scrivi(QLineEdit* box, const QString& testo)
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, testo);
    }

    doppi::Ambiente amb;
    std::int64_t carro_a = 0, media_distanza = 0, taf = 0, ale_sp = 0;
};

}  // namespace prova
