// The settings window's test fixture: two lines, three trains (one without a settings row), the window opened by
// the navigation, and the clicks and keys the tests drive it with.
#pragma once

#include "editors/frame/doppi.h"
#include "editors/settings_import/finestra_impostazioni.h"
#include "editors/settings_import/registrazione.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace editors::prova_impostazioni {

// Answers the file dialog from a queue; a cancelled dialog when it is empty.
class SceltaFileProva : public base::SceltaFile {
public:
    QString scegli_file(const QString& filtro) override
    {
        filtri << filtro;
        if (risposte.isEmpty()) return {};
        return risposte.takeFirst();
    }
    QStringList risposte;
    QStringList filtri;
};

class Impostazioni : public ::testing::Test {
protected:
    Impostazioni()
    {
        registra_editori_impostazioni_importazione();
        doppi::crea_tabella_schema(amb.archivio, "impostazioni");
        const auto roma = amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 20000);
        const auto ancona = amb.aggiungi_linea(QStringLiteral("Ancona"), QStringLiteral("Pescara"), 15000);
        roma_2345 = amb.aggiungi_treno(QStringLiteral("2345"), roma);
        ancona_12 = amb.aggiungi_treno(QStringLiteral("12"), ancona);
        roma_99 = amb.aggiungi_treno(QStringLiteral("99"), roma);  // without a settings row
        idlinea_ancona = ancona;
        for (auto t : {roma_2345, ancona_12}) aggiungi_impostazioni(t);
        amb.contesto.scelta_file = &scelta;
        // A train of Roma is current before the window opens.
        amb.stato.idtreno = roma_2345;
        amb.stato.idlinea = roma;
    }
    void aggiungi_impostazioni(std::int64_t idtreno)
    {
        QStringList colonne{QStringLiteral("id_treno")}, segni{QStringLiteral("?")};
        db::Parametri valori{QVariant(static_cast<qint64>(idtreno))};
        for (int k = 0; k < numero_impostazioni; ++k) {
            colonne << campo_impostazione(k);
            segni << QStringLiteral("?");
            valori.emplace_back(impostazioni_treno()[k].nuovo_treno);
        }
        ASSERT_TRUE(amb.archivio.esegui(QStringLiteral("INSERT INTO impostazioni (%1) VALUES (%2)")
                                            .arg(colonne.join(QLatin1Char(',')), segni.join(QLatin1Char(','))),
                                        valori));
    }
    void apri()
    {
        f = static_cast<FinestraImpostazioni*>(amb.navigazione.mostra(QStringLiteral("Form_impostazioni")));
        ASSERT_TRUE(f);
    }
    QLineEdit* box(int k) { return f->casella(k); }
    QLineEdit* testo(const char* nome) { return f->findChild<QLineEdit*>(QLatin1String(nome)); }
    QPushButton* bottone(const QString& nome) { return f->findChild<QPushButton*>(nome); }
    void clic(const QString& nome) { QTest::mouseClick(bottone(nome), Qt::LeftButton); }
    void scrivi(int k, const QString& t)
    {
        box(k)->clear();
        QTest::keyClicks(box(k), t);
    }
    // A click on the grid row of a train.
    void scegli(std::int64_t idtreno)
    {
        QTableView* g = f->griglia();
        for (int r = 0; r < g->model()->rowCount(); ++r)
            if (g->model()->index(r, 0).data().toLongLong() == idtreno)
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(r, 1)).center());
    }
    QString riga_di(std::int64_t idtreno, const char* colonne)
    {
        const auto r = doppi::righe_unite(amb.archivio, QStringLiteral("SELECT %1 FROM impostazioni WHERE id_treno = ?").arg(QLatin1String(colonne)),
                                          {QVariant(static_cast<qint64>(idtreno))});
        return r.value(0);
    }
    int caselle_visibili()
    {
        int n = 0;
        for (int k = 0; k < numero_impostazioni; ++k) n += box(k)->isVisibleTo(f) && f->etichetta(k)->isVisibleTo(f);
        return n;
    }

    doppi::Ambiente amb;
    SceltaFileProva scelta;
    std::int64_t roma_2345 = 0, ancona_12 = 0, roma_99 = 0, idlinea_ancona = 0;
    FinestraImpostazioni* f = nullptr;
};

}  // namespace editors::prova_impostazioni
