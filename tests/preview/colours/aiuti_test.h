// Small fixtures of the colour tests: a recording message box, a route of open cells, files in a folder.
#pragma once

#include "base/servizi.h"
#include "scenario/modello/modello_percorso.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace preview_test {

class DialoghiRegistrati : public base::ServizioDialoghi {
public:
    void messaggio(const QString& testo, const QString&, base::IconaMessaggio icona) override
    {
        messaggi << testo;
        icone.push_back(icona);
    }
    bool domanda_si_no(const QString&, const QString&, base::IconaMessaggio) override { return false; }
    std::optional<QString> chiedi_testo(const QString&, const QString&, const QString&) override { return std::nullopt; }
    QStringList messaggi;
    std::vector<base::IconaMessaggio> icone;
};

// A route of open cells, long enough for every look-ahead of the tests.
inline scenario::ModelloPercorso percorso_aperto(int lunghezza = 20000)
{
    scenario::ModelloPercorso m;
    m.dimensiona(lunghezza);
    return m;
}

inline void metti_oggetto(scenario::ModelloPercorso& m, int cella, int slot, int codice, int v1 = 0, int v2 = 0,
                          int v3 = 0, int v4 = 0, int v5 = 0)
{
    scenario::OggettoCella& o = m.celle_percorso[static_cast<std::size_t>(cella)].oggetti[static_cast<std::size_t>(slot)];
    o.codice = static_cast<std::uint8_t>(codice);
    o.valore_1 = static_cast<std::int16_t>(v1);
    o.valore_2 = static_cast<std::int16_t>(v2);
    o.valore_3 = static_cast<std::int16_t>(v3);
    o.valore_4 = static_cast<std::int16_t>(v4);
    o.valore_5 = static_cast<std::uint8_t>(v5);
}

inline void scrivi_file(const QString& percorso, const QByteArray& contenuto)
{
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    f.write(contenuto);
}

// The program folder of the tests: the repository's data folder.
inline QString cartella_dati()
{
    const QString ambiente = QString::fromLocal8Bit(qgetenv("DATI_PROGRAMMA"));
    return ambiente.isEmpty() ? QStringLiteral(CARTELLA_DATI_SORGENTE) : ambiente;
}

}  // namespace preview_test
