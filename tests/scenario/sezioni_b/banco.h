// Test bench of the train sections: rows put into a fresh database, the section written, the line compiled, the built cells read back.
#pragma once

#include "../ambiente.h"
#include "../decodifica_file.h"
#include "db/apertura.h"
#include "scenario/sezioni/contesto_sezioni.h"
#include "scenario/modello/posti_cella.h"
#include "scenario/sezioni/sezioni_treno.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <utility>
#include <vector>

namespace scenario::test {

using Campi = std::vector<std::pair<const char*, QVariant>>;

// A 10000 m line: its cells run from 0 to round(17000 / 50) = 340.
inline const QStringList linea_10000 = {QStringLiteral("lunghezza percorso,   10000"), QString()};
inline constexpr int ultima_cella_10000 = 340;

class Banco {
public:
    Banco()
    {
        EXPECT_TRUE(db::apri_database(archivio, (compilazione.cartelle.programma() + QStringLiteral("database.mdb")).toStdString(),
                                      QStringLiteral("prova")));
        stato.idtreno = 1;
        stato.treno = QStringLiteral("1");
    }

    // One row of the current train; tabella is tabella_oggetti or tabella_stazioni (names of this test only).
    void riga(int codice, int posizione, const Campi& campi, const char* tabella = "tabella_oggetti")
    {
        QString nomi = QStringLiteral("id_treno, numero_oggetto, posizione_oggetto");
        QString segni = QStringLiteral("?, ?, ?");
        db::Parametri valori{1, codice, posizione};
        for (const auto& [nome, valore] : campi) {
            nomi += QStringLiteral(", ") + QString::fromLatin1(nome);
            segni += QStringLiteral(", ?");
            valori.push_back(valore);
        }
        const auto esito = archivio.esegui(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QString::fromLatin1(tabella), nomi, segni), valori);
        EXPECT_TRUE(esito) << esito.messaggio.toStdString();
    }

    // The lines one writer gives; the export's refusal, if any, in errore.
    QStringList scrivi(ScrittoreSezione scrittore)
    {
        QStringList righe;
        ContestoSezioni c(archivio, stato, righe);
        scrittore(c);
        errore = c.errore();
        return righe;
    }

    // Compiles the train lines on the 10000 m line: "" or the compile's message.
    QString compila(const QStringList& treno)
    {
        const auto esito = compilazione.compila(linea_10000, treno);
        avvisi = esito.avvisi;
        if (esito.riuscito())
            celle = decodifica_celle(Cartelle::leggi(compilazione.cartelle.destinazione() + QStringLiteral("L_1.da3")));
        return esito.messaggio;
    }

    // The n-th object of a kind in a built cell (slots are ordered by the compile).
    const OggettoCella* trova(int cella, int codice, int n = 0) const
    {
        if (cella < 0 || cella >= static_cast<int>(celle.size()))
            return nullptr;
        for (const OggettoCella& o : celle[static_cast<std::size_t>(cella)].oggetti)
            if (o.codice == codice && n-- == 0)
                return &o;
        return nullptr;
    }
    int conta(int codice) const
    {
        int n = 0;
        for (const CellaPercorso& c : celle)
            for (const OggettoCella& o : c.oggetti)
                n += o.codice == codice ? 1 : 0;
        return n;
    }
    // Fills a cell of the model up to its last free slot with objects of an unused kind.
    static void riempi(ModelloPercorso& m, int cella, int lasciati_liberi = 0)
    {
        auto& oggetti = m.celle_percorso.at(static_cast<std::size_t>(cella)).oggetti;
        for (std::size_t s = 0; s + static_cast<std::size_t>(lasciati_liberi) < oggetti.size(); ++s)
            oggetti[s].codice = 200;
    }

    Compilazione compilazione;
    db::Archivio archivio;
    base::StatoLavoro stato;
    QString errore;
    QStringList avvisi;  // of the last compile
    std::vector<CellaPercorso> celle;
};

// A model sized for the 10000 m line and a reader context over one line of text, for
// the cases that need a crowded cell or the running state.
class LetturaDiretta {
public:
    explicit LetturaDiretta(std::int32_t lunghezza = 10000) { modello.dimensiona(lunghezza); }

    // Reads the line's keyword as the reader does, then runs the branch over its items.
    QString leggi(RamoLettura ramo, const QString& riga) { return leggi_ramo(ramo, riga).messaggio; }
    // The same with the branch's whole result.
    EsitoRamo leggi_ramo(RamoLettura ramo, const QString& riga)
    {
        LettoreVoci voci(riga + QStringLiteral("\r\n"));
        contesto.voci = &voci;
        const QString parola = voci.leggi_testo();
        voci.imposta_parola_chiave(parola);
        EsitoRamo esito = ramo(contesto, parola);
        contesto.voci = nullptr;
        return esito;
    }
    const CellaPercorso& cella(int i) const { return modello.celle_percorso.at(static_cast<std::size_t>(i)); }
    int conta(int cella_, int codice) const
    {
        int n = 0;
        for (const OggettoCella& o : cella(cella_).oggetti)
            n += o.codice == codice ? 1 : 0;
        return n;
    }

    ModelloPercorso modello;
    ContestoLettura contesto{modello, nullptr, {}, {}};
};

inline bool valori_uguali(const OggettoCella* o, int v1, int v2, int v3, int v4, int v5)
{
    return o && o->valore_1 == v1 && o->valore_2 == v2 && o->valore_3 == v3 && o->valore_4 == v4 && o->valore_5 == v5;
}

}  // namespace scenario::test
