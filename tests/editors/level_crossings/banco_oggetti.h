// A window of an object editor over a small database, driven through its widgets, and the train file lines its rows make.
#pragma once

#include "editors/frame/doppi.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/codici_oggetto.h"
#include "scenario/sezioni/contesto_sezioni.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace banco {

inline const QString& titolo_dati = doppi::intestazione_dati;

class BancoOggetti {
public:
    BancoOggetti()
    {
        idlinea = amb.aggiungi_linea(QStringLiteral("Roma"), QStringLiteral("Napoli"), 5000);
        idtreno = amb.aggiungi_treno(QStringLiteral("2301"), idlinea);
        amb.stato.idtreno = idtreno;
        amb.stato.treno = QStringLiteral("2301");
        amb.stato.da = QStringLiteral("Roma");
        amb.stato.a = QStringLiteral("Napoli");
        amb.stato.lunghezza = 5000;
    }

    // The window of the code, or the one named `finestra` (a second window of the code).
    editors::FinestraEditore& apri(int codice, int posizione, const QString& finestra = {})
    {
        codice_ = codice;
        const QString nome = finestra.isEmpty() ? QString::fromLatin1(editors::cerca_codice_oggetto(codice)->finestra) : finestra;
        if (QWidget* aperta = amb.navigazione.aperta(nome)) amb.navigazione.chiudi(*aperta);
        amb.stato.posizione_da_visualizzare = posizione;
        f = static_cast<editors::FinestraEditore*>(amb.navigazione.mostra(nome));
        f->timer()->stop();  // ticks are driven by hand
        return *f;
    }
    QLineEdit* box(const QString& nome) { return f->findChild<QLineEdit*>(nome); }
    QPushButton* tasto(const char* nome) { return f->findChild<QPushButton*>(QLatin1String(nome)); }
    void clic(const char* nome) { QTest::mouseClick(tasto(nome), Qt::LeftButton); }
    void scrivi(const QString& nome, const QString& testo)
    {
        box(nome)->clear();
        QTest::keyClicks(box(nome), testo);
    }
    QStringList griglia()
    {
        QStringList righe;
        auto* m = static_cast<QStandardItemModel*>(f->griglia()->model());
        for (int r = 0; r < m->rowCount(); ++r) righe << m->item(r, 1)->text();
        return righe;
    }
    // The stored rows of the window's kind: position and the named columns, joined by "|".
    QStringList righe(const QString& colonne)
    {
        return doppi::righe_unite(amb.archivio,
                                  QStringLiteral("SELECT posizione_oggetto, ") + colonne +
                                      QStringLiteral(" FROM tabella_oggetti WHERE id_treno = ? AND numero_oggetto = ? "
                                                     "ORDER BY posizione_oggetto"),
                                  {QVariant(static_cast<qint64>(idtreno)), codice_});
    }
    // The lines of the train file's section `parola_chiave`, as the export writes them from the database.
    QStringList righe_esportate(const char* parola_chiave)
    {
        QStringList testo;
        scenario::ContestoSezioni c(amb.archivio, amb.stato, testo);
        for (const auto& s : scenario::sezioni_treno())
            if (QByteArrayView(s.parole_chiave) == QByteArrayView(parola_chiave) && s.scrivi) s.scrivi(c);
        return testo;
    }
    // The message after a save of a new object with these box texts at the view `posizione`; empty when it was stored.
    QString messaggio_salva(int posizione, const std::vector<std::pair<QString, QString>>& caselle, bool posizione_vuota = false)
    {
        apri(codice_, posizione);
        amb.dialoghi.messaggi.clear();
        clic("Nuovo");
        if (posizione_vuota) box(QStringLiteral("posizione_oggetto"))->clear();
        for (const auto& [nome, testo] : caselle) scrivi(nome, testo);
        clic("Salva");
        return amb.dialoghi.messaggi.empty() ? QString() : amb.dialoghi.messaggi.back().testo;
    }

    doppi::Ambiente amb;
    std::int64_t idlinea = 0;
    std::int64_t idtreno = 0;
    editors::FinestraEditore* f = nullptr;

private:
    int codice_ = 0;
};

// The lines of a message, each ended by CR LF, after the title of the invalid fields.
inline QString righe_dati(std::initializer_list<const char*> righe)
{
    QString t = titolo_dati;
    for (const char* r : righe) t += QString::fromUtf8(r) + QStringLiteral("\r\n");
    return t;
}

// One save of a new object: its box texts ("var_1=...;var_2=..."; "posizione_oggetto=" empties the position) and the
// lines of the message it gives; no line: the object is stored.
struct CasoMessaggio {
    const char* caselle;
    std::initializer_list<const char*> righe;
};

// Each case saved at its own view position (100 m apart) of a fresh window of the kind `codice`.
inline void verifica_messaggi(int codice, std::initializer_list<CasoMessaggio> casi)
{
    BancoOggetti b;
    int vista = 0;
    b.apri(codice, 0);
    for (const auto& c : casi) {
        vista += 100;
        std::vector<std::pair<QString, QString>> caselle;
        bool posizione_vuota = false;
        for (const QString& v : QString::fromUtf8(c.caselle).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (v == QStringLiteral("posizione_oggetto=")) posizione_vuota = true;
            else caselle.emplace_back(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        }
        const auto prima = b.righe(QStringLiteral("var_1")).size();
        const QString messaggio = b.messaggio_salva(vista, caselle, posizione_vuota);
        if (c.righe.size() == 0) {
            EXPECT_EQ(messaggio.toStdString(), "") << codice << " " << c.caselle;
            EXPECT_EQ(b.righe(QStringLiteral("var_1")).size(), prima + 1) << c.caselle;
        } else {
            EXPECT_EQ(messaggio.toStdString(), righe_dati(c.righe).toStdString()) << codice << " " << c.caselle;
            EXPECT_EQ(b.righe(QStringLiteral("var_1")).size(), prima) << "nothing stored: " << c.caselle;
        }
    }
}

}  // namespace banco
