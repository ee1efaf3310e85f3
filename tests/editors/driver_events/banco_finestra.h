// The fixture of the tests of one object editor window: a line, a train, the window opened at a view and its boxes.
#pragma once

#include "editors/driver_events/esportate.h"
#include "editors/frame/doppi.h"
#include "editors/frame/finestra_editore.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <array>
#include <span>
#include <vector>

namespace doppi {

class BancoFinestra : public ::testing::Test {
protected:
    // The train 3124 of Livorno - Firenze (20 km), current; `finestra` is the window's name.
    explicit BancoFinestra(const char* finestra) : finestra_(QString::fromLatin1(finestra))
    {
        const auto idlinea = amb.aggiungi_linea(QStringLiteral("Livorno"), QStringLiteral("Firenze"), 20000);
        idtreno = amb.aggiungi_treno(QStringLiteral("3124"), idlinea);
        amb.stato.idtreno = idtreno;
        amb.stato.treno = QStringLiteral("3124");
        amb.stato.da = QStringLiteral("Livorno");
        amb.stato.a = QStringLiteral("Firenze");
        amb.stato.lunghezza = 20000;
    }
    void apri(int posizione)
    {
        if (QWidget* aperta = amb.navigazione.aperta(finestra_)) amb.navigazione.chiudi(*aperta);
        amb.stato.posizione_da_visualizzare = posizione;
        f = static_cast<editors::FinestraEditore*>(amb.navigazione.mostra(finestra_));
        f->timer()->stop();  // ticks are driven by hand
    }
    // The next apri opens this window instead.
    void cambia_finestra(const char* finestra) { finestra_ = QString::fromLatin1(finestra); }
    QLineEdit* box(const QString& nome) { return f->findChild<QLineEdit*>(nome); }
    QLabel* etichetta(const char* nome) { return f->findChild<QLabel*>(QLatin1String(nome)); }
    void clic(const char* nome) { QTest::mouseClick(f->findChild<QPushButton*>(QLatin1String(nome)), Qt::LeftButton); }
    void scrivi(const QString& nome, const QString& testo)
    {
        box(nome)->clear();
        QTest::keyClicks(box(nome), testo);
    }
    // The train's rows of `codice`, the named columns joined by "|", in position order.
    QStringList righe(int codice, const QString& colonne)
    {
        return righe_unite(amb.archivio,
                           QStringLiteral("SELECT ") + colonne +
                               QStringLiteral(" FROM tabella_oggetti WHERE id_treno = ? AND numero_oggetto = ? ORDER BY posizione_oggetto"),
                           {QVariant(static_cast<qint64>(idtreno)), codice});
    }
    QStringList esportate(const char* parola) { return righe_esportate(amb.archivio, amb.stato, QString::fromLatin1(parola)); }
    // Nuovo, the values typed into the named boxes, Salva: the messages shown, joined by "|" (empty: saved).
    QString salva_con(const QStringList& nomi, const QStringList& valori)
    {
        amb.dialoghi.messaggi.clear();
        f->menu_nuovo();
        for (qsizetype i = 0; i < nomi.size(); ++i) scrivi(nomi[i], valori[i]);
        clic("Salva");
        return amb.dialoghi.testi().join(QLatin1Char('|'));
    }
    // Each case typed at views `passo` metres apart: the refusal's lines under the heading, or nothing when saved.
    struct CasoValori {
        const char* valori;  // the boxes' texts, by ","
        const char* righe;   // the lines of the refusal; empty: saved
    };
    void controlla_casi(const QStringList& nomi, std::initializer_list<CasoValori> casi, int prima_vista, int passo = 100)
    {
        int vista = prima_vista;
        for (const CasoValori& c : casi) {
            f->posizione()->setText(QString::number(vista));
            const QString atteso = *c.righe ? intestazione_dati + QString::fromUtf8(c.righe) : QString();
            EXPECT_EQ(salva_con(nomi, QString::fromLatin1(c.valori).split(QLatin1Char(','))), atteso) << c.valori;
            vista += passo;
        }
    }
    // Each case after Nuovo in the window opened again at its view (`prima_vista`, then 100 m further each), its
    // five boxes var_1 .. var_5 typed, Salva: saved without a message, or refused with one message (the heading and
    // the case's lines) and the window still saving. The indices of the saved cases.
    struct CasoCinqueValori {
        std::array<const char*, 5> valori;
        const char* righe;  // the lines of the refusal; empty: saved
    };
    std::vector<std::size_t> controlla_cinque_valori(std::span<const CasoCinqueValori> casi, int prima_vista)
    {
        std::vector<std::size_t> salvati;
        for (std::size_t k = 0; k < casi.size(); ++k) {
            const CasoCinqueValori& c = casi[k];
            apri(prima_vista + 100 * static_cast<int>(k));
            amb.dialoghi.messaggi.clear();
            clic("Nuovo");
            for (int i = 0; i < 5; ++i) scrivi(QStringLiteral("var_%1").arg(i + 1), QString::fromLatin1(c.valori[i]));
            clic("Salva");
            const QString attese = QString::fromUtf8(c.righe);
            if (attese.isEmpty()) {
                EXPECT_TRUE(amb.dialoghi.messaggi.empty()) << c.valori[0] << ": " << amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
                salvati.push_back(k);
            } else {
                EXPECT_EQ(amb.dialoghi.messaggi.size(), 1u) << c.righe;
                if (amb.dialoghi.messaggi.empty()) continue;
                EXPECT_EQ(amb.dialoghi.messaggi[0].testo, intestazione_dati + attese);
                EXPECT_EQ(f->stato_maschera(), QStringLiteral("salva"));
            }
        }
        return salvati;
    }
    // A click on the position cell of a grid row.
    void scegli_riga(int riga)
    {
        auto* g = f->griglia();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(riga, 1)).center());
    }
    // The object table as the real database builds it: a new row's columns take their initial values.
    void usa_tabella_reale()
    {
        amb.archivio.esegui(QStringLiteral("DROP TABLE tabella_oggetti"));
        crea_tabella_schema(amb.archivio, "tabella_oggetti");
    }
    // The values of a row after it was added with its first value.
    void valori(std::int64_t id, const QStringList& colonne, const std::vector<QVariant>& v)
    {
        QStringList assegnazioni;
        for (const QString& c : colonne) assegnazioni << c + QStringLiteral(" = ?");
        std::vector<QVariant> parametri = v;
        parametri.push_back(QVariant(static_cast<qint64>(id)));
        amb.archivio.esegui(QStringLiteral("UPDATE tabella_oggetti SET ") + assegnazioni.join(QStringLiteral(", ")) +
                                QStringLiteral(" WHERE id_oggetto = ?"),
                            parametri);
    }

    Ambiente amb;
    std::int64_t idtreno = 0;
    editors::FinestraEditore* f = nullptr;

private:
    QString finestra_;
};

}  // namespace doppi
