// The bench of the frame's feature tests: a line, a train, the real tables of other kinds, and windows made from descriptors.
#pragma once

#include "doppi.h"

#include "editors/frame/finestra_editore.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace editors {

class BancoFrame : public ::testing::Test {
protected:
    BancoFrame()
    {
        doppi::crea_tabella_schema(amb.archivio, "tensione_linea");
        doppi::crea_tabella_schema(amb.archivio, "planimetria");
        doppi::crea_tabella_schema(amb.archivio, "colore_disco");
        linea = amb.aggiungi_linea(QStringLiteral("Bari"), QString(), 5000);
        treno = amb.aggiungi_treno(QStringLiteral("12"), linea);
        amb.stato.idtreno = treno;
        amb.stato.treno = QStringLiteral("12");
        amb.stato.da = QStringLiteral("Bari");
        amb.stato.lunghezza = 5000;
    }
    ~BancoFrame() override
    {
        for (auto* f : finestre) delete f;
    }
    FinestraEditore& apri(DescrittoreEditore d, int posizione)
    {
        amb.stato.posizione_da_visualizzare = posizione;
        auto* f = new FinestraEditore(amb.contesto, std::move(d));
        f->timer()->stop();
        f->show();
        finestre.push_back(f);
        return *f;
    }
    void nuovo_e_salva(FinestraEditore& f, std::initializer_list<std::pair<const char*, QString>> testi)
    {
        QTest::mouseClick(f.Nuovo(), Qt::LeftButton);
        for (const auto& [nome, testo] : testi) {
            f.casella(QLatin1String(nome))->clear();
            QTest::keyClicks(f.casella(QLatin1String(nome)), testo);
        }
        QTest::mouseClick(f.Salva(), Qt::LeftButton);
    }
    QStringList righe(const char* sql) { return doppi::righe_unite(amb.archivio, QLatin1String(sql)); }
    QStringList griglia(const FinestraEditore& f)
    {
        QStringList t;
        auto* m = static_cast<QStandardItemModel*>(f.griglia()->model());
        t << m->headerData(0, Qt::Horizontal).toString() + QLatin1Char('|') + m->headerData(1, Qt::Horizontal).toString();
        for (int r = 0; r < m->rowCount(); ++r) t << m->item(r, 0)->text() + QLatin1Char('|') + m->item(r, 1)->text();
        return t;
    }

    doppi::Ambiente amb;
    std::int64_t linea = 0, treno = 0;
    std::vector<FinestraEditore*> finestre;
};

}  // namespace editors
