// Test doubles of the services an editor window calls, and a small database with the tables the frame reads.
#pragma once

#include "base/interfacce.h"
#include "base/servizi.h"
#include "base/stato_lavoro.h"
#include "db/archivio.h"
#include "db/schema.h"
#include "editors/frame/contesto.h"
#include "editors/frame/navigazione.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <QImage>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace doppi {

// The first line of every refusal of typed values.
inline const QString intestazione_dati = QStringLiteral("Inserire correttamente i seguenti dati:\r\n");

// The one application object of a test program, made on first use and never
// destroyed: Qt's own objects made by QTest must not outlive it at exit.
inline QApplication& applicazione()
{
    static int argc = 1;
    static char nome[] = "test_editori";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = qApp ? nullptr : new QApplication(argc, argv);
    return app ? *app : *static_cast<QApplication*>(QCoreApplication::instance());
}

// Records every box and answers questions and input boxes from queues (Yes and Cancel when empty).
class Dialoghi : public base::ServizioDialoghi {
public:
    struct Messaggio {
        QString testo;
        QString titolo;
        base::IconaMessaggio icona;
    };
    void messaggio(const QString& testo, const QString& titolo, base::IconaMessaggio icona) override
    {
        messaggi.push_back({testo, titolo, icona});
    }
    bool domanda_si_no(const QString& testo, const QString& titolo, base::IconaMessaggio icona) override
    {
        domande.push_back({testo, titolo, icona});
        if (risposte_si_no.empty()) return true;
        const bool r = risposte_si_no.front();
        risposte_si_no.pop_front();
        return r;
    }
    bool domanda_si_no_predefinito_no(const QString& testo, const QString& titolo, base::IconaMessaggio icona) override
    {
        domande_predefinito_no << testo;
        return domanda_si_no(testo, titolo, icona);
    }
    std::optional<QString> chiedi_testo(const QString& richiesta, const QString& titolo, const QString&) override
    {
        richieste.push_back({richiesta, titolo, base::IconaMessaggio::nessuna});
        if (risposte_testo.empty()) return std::nullopt;
        // The text taken out of the optional, not the optional copied: GCC's flow analysis takes
        // a copied optional string for one read before it is set.
        const bool annullata = !risposte_testo.front().has_value();
        const QString r = risposte_testo.front().value_or(QString());
        risposte_testo.pop_front();
        if (annullata) return std::nullopt;
        return r;
    }
    QStringList testi() const
    {
        QStringList t;
        for (const auto& m : messaggi) t << m.testo;
        return t;
    }

    std::vector<Messaggio> messaggi;
    std::vector<Messaggio> domande;
    QStringList domande_predefinito_no;  // the questions asked with "No" as their default button
    std::vector<Messaggio> richieste;
    std::deque<bool> risposte_si_no;
    std::deque<std::optional<QString>> risposte_testo;
};

class Orologio : public base::Orologio {
public:
    QDateTime adesso() const override { return QDateTime(QDate(2026, 1, 1), QTime(12, 0)); }
    std::uint32_t millisecondi() const override { return 0; }
};

// Counts the exports; `dopo` runs inside each one, as the checkpoint does after a compile,
// and each tells `resta`: false plays a change the checkpoint undid.
class Esportazione : public base::Esportazione {
public:
    bool crea_linea_txt() override
    {
        ++linea;
        if (dopo) dopo();
        return resta;
    }
    bool crea_treno_txt() override
    {
        ++treno;
        if (dopo) dopo();
        return resta;
    }
    int linea = 0;
    int treno = 0;
    bool resta = true;
    std::function<void()> dopo;
};

class Ripristino : public base::PuntoDiRipristino {
public:
    using base::PuntoDiRipristino::copia_ripristina_database;
    bool copia_ripristina_database(const base::EsitoCompilazione& esito) override
    {
        esiti.push_back(esito.messaggio);
        return true;
    }
    void conferma_modifica() override { ++conferme; }
    QStringList esiti;
    int conferme = 0;
};

// Records the positions it was asked to draw.
class Anteprima : public base::Anteprima {
public:
    void aggiorna_anteprima(QImage& immagine, double posizione) override { anteprime.push_back(posizione); }
    void aggiorna_anteprima_editor(QImage& immagine, double posizione, int& primo_disegno, int opzioni) override
    {
        primi_disegni.push_back(primo_disegno);
        ultime_opzioni = opzioni;
        aggiorna_anteprima(immagine, posizione);
    }
    std::vector<int> primi_disegni;  // the first-time flag of each editor call
    int ultime_opzioni = -1;
    void disegna_planimetria(QImage& immagine, double posizione, int zoom, int orientamento) override
    {
        planimetrie.push_back(posizione);
        ultimo_zoom = zoom;
        ultimo_orientamento = orientamento;
    }
    std::vector<double> anteprime;
    std::vector<double> planimetrie;
    int ultimo_zoom = -1;
    int ultimo_orientamento = -99;
};

class Azioni : public editors::AzioniPrincipali {
public:
    void mostra_informazioni() override { ++informazioni; }
    void mostra_istruzioni() override { ++istruzioni; }
    void mostra_file_scenari() override { ++file_scenari; }
    int informazioni = 0;
    int istruzioni = 0;
    int file_scenari = 0;
};

// A route model of a few cells.
class Percorso : public base::LetturaPercorso {
public:
    std::optional<double> valore_cella(base::ValoreCella valore, int indice) const override
    {
        auto trovato = celle.find({valore, indice});
        if (trovato == celle.end()) return std::nullopt;
        return trovato->second;
    }
    std::map<std::pair<base::ValoreCella, int>, double> celle;
};

// The rows of a query, each as its values joined by "|"; a failed query fails the test.
inline QStringList righe_unite(db::Archivio& archivio, const QString& sql, const db::Parametri& parametri = {})
{
    QStringList testi;
    auto r = archivio.interroga(sql, parametri);
    EXPECT_TRUE(r.riuscito()) << r.messaggio().toStdString();
    if (!r) return testi;
    for (const auto& riga : *r) {
        QStringList valori;
        for (int i = 0; i < riga.conta(); ++i) valori << db::testo_valore(riga.valore(i));
        testi << valori.join(QLatin1Char('|'));
    }
    return testi;
}

// Tab (or Shift+Tab) pressed on the widget holding the focus until `meta` holds it, at most `volte` times, as the
// author reaches a control with the keys; true when it got there.
inline bool tab_fino_a(const QWidget* meta, bool indietro = false, int volte = 200)
{
    for (int i = 0; i < volte && QApplication::focusWidget() != meta; ++i) {
        QWidget* fuoco = QApplication::focusWidget();
        if (!fuoco) return false;
        QTest::keyClick(fuoco, indietro ? Qt::Key_Backtab : Qt::Key_Tab, indietro ? Qt::ShiftModifier : Qt::NoModifier);
    }
    return QApplication::focusWidget() == meta;
}

// The button reached with Tab and pressed with Space.
inline bool premi(QWidget* pulsante)
{
    if (!tab_fino_a(pulsante)) return false;
    QTest::keyClick(pulsante, Qt::Key_Space);
    return true;
}

// One table of the real schema, as the database builds it.
inline void crea_tabella_schema(db::Archivio& archivio, const char* nome)
{
    for (const auto& t : db::tabelle_schema())
        if (QLatin1String(t.nome) == QLatin1String(nome)) {
            EXPECT_TRUE(archivio.esegui(db::testo_crea_tabella(t)).riuscito) << nome;
        }
}

// The tables the frame and the choosers read, as a rebuilt database holds them.
inline const char* schema_minimo = R"(
CREATE TABLE Linea (idlinea INTEGER PRIMARY KEY AUTOINCREMENT, linea_da TEXT, linea_a TEXT, lunghezza INTEGER);
CREATE TABLE Treno (idtreno INTEGER PRIMARY KEY AUTOINCREMENT, n_treno TEXT, idlinea INTEGER, mezzo_di_trazione TEXT);
CREATE TABLE tabella_oggetti (id_oggetto INTEGER PRIMARY KEY AUTOINCREMENT, id_treno INTEGER, id_linea INTEGER,
  numero_oggetto INTEGER, posizione_oggetto INTEGER,
  var_1 REAL, var_2 REAL, var_3 REAL, var_4 REAL, var_5 REAL, var_6 REAL, var_7 REAL, var_8 REAL, var_9 REAL,
  var_10 REAL, var_11 REAL, var_12 REAL, var_13 REAL, var_14 REAL, var_15 REAL,
  testo_1 TEXT, testo_2 TEXT, testo_3 TEXT);
)";

// Everything a window needs, over a fresh database in a temporary folder.
struct Ambiente {
    Ambiente()
    {
        archivio.apri(std::filesystem::path(cartella.path().toStdString()) / "database.mdb");
        archivio.esegui_script(QString::fromLatin1(schema_minimo));
        contesto.percorso = &percorso;
        contesto.navigazione = &navigazione;
        contesto.finestre_aperte = &navigazione;
    }
    ~Ambiente()
    {
        for (QWidget* f : navigazione.finestre_aperte()) navigazione.chiudi(*f);
    }

    std::int64_t aggiungi_linea(const QString& da, const QString& a, int lunghezza)
    {
        archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES (?, ?, ?)"), {da, a, lunghezza});
        return archivio.ultimo_id();
    }
    std::int64_t aggiungi_treno(const QString& numero, std::int64_t idlinea)
    {
        archivio.esegui(QStringLiteral("INSERT INTO Treno (n_treno, idlinea) VALUES (?, ?)"),
                        {numero, QVariant(static_cast<qint64>(idlinea))});
        return archivio.ultimo_id();
    }
    std::int64_t aggiungi_oggetto(std::int64_t idtreno, int codice, int posizione, double var_1)
    {
        archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1) "
                                       "VALUES (?, ?, ?, ?)"),
                        {QVariant(static_cast<qint64>(idtreno)), codice, posizione, var_1});
        return archivio.ultimo_id();
    }
    // The rows of a kind of a train, as "position:var_1" texts in position order.
    QStringList righe(std::int64_t idtreno, int codice)
    {
        QStringList testi;
        auto r = archivio.interroga(QStringLiteral("SELECT posizione_oggetto, var_1 FROM tabella_oggetti WHERE id_treno = ? AND "
                                                   "numero_oggetto = ? ORDER BY posizione_oggetto"),
                                    {QVariant(static_cast<qint64>(idtreno)), codice});
        for (const auto& riga : *r)
            testi << db::testo_valore(riga[u"posizione_oggetto"]) + QLatin1Char(':') + db::testo_valore(riga[u"var_1"]);
        return testi;
    }

    bool applicazione_pronta = (applicazione(), true);
    QTemporaryDir cartella;
    db::Archivio archivio;
    base::StatoLavoro stato;
    Dialoghi dialoghi;
    Orologio orologio;
    Esportazione esportazione;
    Ripristino ripristino;
    Anteprima anteprima;
    Azioni azioni;
    Percorso percorso;
    editors::Contesto contesto{stato,      archivio,   dialoghi, orologio, esportazione, ripristino, anteprima,
                               azioni,     std::filesystem::path(cartella.path().toStdString())};
    editors::Navigazione navigazione{contesto, nullptr};
};

}  // namespace doppi
