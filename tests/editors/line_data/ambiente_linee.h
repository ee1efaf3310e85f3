// The fixture of the line data windows: the frame's doubles plus the line-keyed tables, and helpers to drive and read the windows.
#pragma once

#include "editors/frame/doppi.h"

#include "db/schema.h"
#include "editors/line/registrazione.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// Readable QString values in the failure messages.
inline void PrintTo(const QString& testo, std::ostream* uscita) { *uscita << '"' << testo.toStdString() << '"'; }

namespace prova {

class FinestreLinea : public ::testing::Test {
protected:
    FinestreLinea()
    {
        editors::registra_editori_linea();
        // The tables of the line data as the real schema makes them (names compared without case, the
        // line-keyed tables the frame's small database lacks).
        const QStringList nostre{"Linea", "Treno", "tabella_oggetti", "progressive", "planimetria"};
        for (const auto& t : db::tabelle_schema()) {
            const QString nome = QLatin1String(t.nome);
            if (!nostre.contains(nome)) continue;
            amb.archivio.esegui_script(QStringLiteral("DROP TABLE IF EXISTS ") + nome);
            amb.archivio.esegui_script(db::testo_crea_tabella(t));
        }
    }

    QWidget* apri(const char* finestra, int posizione = 0)
    {
        const QString nome = QLatin1String(finestra);
        if (QWidget* aperta = amb.navigazione.aperta(nome)) amb.navigazione.chiudi(*aperta);
        amb.stato.posizione_da_visualizzare = posizione;
        w = amb.navigazione.mostra(nome);
        return w;
    }
    template <typename T = QLineEdit>
    T* ctl(const char* nome) const
    {
        return w->findChild<T*>(QLatin1String(nome));
    }
    QLineEdit* box(const char* nome) const { return ctl<QLineEdit>(nome); }
    void clic(const char* nome) { QTest::mouseClick(ctl<QAbstractButton>(nome), Qt::LeftButton); }
    // A control just shown gets its place at the next layout pass; a radio button or a
    // check box answers only on its mark and caption, at its left.
    void premi(QAbstractButton* b)
    {
        QCoreApplication::processEvents();
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    void premi(const char* nome) { premi(ctl<QAbstractButton>(nome)); }
    // A box of the kilometre rows by its column and row index.
    QLineEdit* km(const char* colonna, int indice) const
    {
        for (QLineEdit* b : w->findChildren<QLineEdit*>(QLatin1String(colonna)))
            if (b->property("Index").toInt() == indice) return b;
        return nullptr;
    }
    void scrivi(const char* nome, const QString& testo)
    {
        box(nome)->clear();
        QTest::keyClicks(box(nome), testo);
    }
    // The messages shown since the last call, texts only.
    QStringList messaggi()
    {
        QStringList t = amb.dialoghi.testi();
        amb.dialoghi.messaggi.clear();
        return t;
    }
    // Every row of a table, its chosen fields joined by "|", in key order.
    QStringList righe(const QString& tabella, const QString& campi, const QString& ordine = QStringLiteral("rowid"))
    {
        return doppi::righe_unite(amb.archivio, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(campi, tabella, ordine));
    }
    int conta(const QString& tabella) { return static_cast<int>(righe(tabella, QStringLiteral("1")).size()); }
    std::int64_t oggetto_linea(std::int64_t idlinea, int codice, int posizione, double var_1)
    {
        amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1) "
                                           "VALUES (?, ?, ?, ?)"),
                            {QVariant(static_cast<qint64>(idlinea)), codice, posizione, var_1});
        return amb.archivio.ultimo_id();
    }
    void progressiva(std::int64_t idlinea, int riga, double inizio, double fine, int tipo_rs = 0)
    {
        amb.archivio.esegui(QStringLiteral("INSERT INTO progressive (id_linea, parola_chiave, riga, progressiva_inizio, "
                                           "progressiva_fine, tipo_rs) VALUES (?, ?, ?, ?, ?, ?)"),
                            {QVariant(static_cast<qint64>(idlinea)), QStringLiteral("k"), riga, inizio, fine, tipo_rs});
    }
    void planimetria(std::int64_t idlinea, int inizio, int fine)
    {
        amb.archivio.esegui(QStringLiteral("INSERT INTO planimetria (id_linea, parola_chiave, posizione_inizio, posizione_fine) "
                                           "VALUES (?, 'curvas1', ?, ?)"),
                            {QVariant(static_cast<qint64>(idlinea)), inizio, fine});
    }
    // The current line of the working state.
    void linea_corrente(std::int64_t idlinea, const QString& da, const QString& a, int lunghezza)
    {
        amb.stato.idlinea = idlinea;
        amb.stato.da = da;
        amb.stato.a = a;
        amb.stato.lunghezza = lunghezza;
    }

    doppi::Ambiente amb;
    QWidget* w = nullptr;
};

}  // namespace prova
