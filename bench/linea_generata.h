// The generated scenario of the benchmarks: a line with 10,000 objects at 300 km, and a database grown by copies of it.
#pragma once

#include "base/stato_lavoro.h"
#include "db/apertura.h"
#include "scenario/modello/modello_percorso.h"

#include <QDir>
#include <QTemporaryDir>

namespace banco {

// A line with 10,000 placed objects: gradients, speed boards, indication boards, mast changes and track plan elements.
// Train objects join when their sections exist; the train is "xxxx" (the default train file).
struct LineaGenerata {
    QTemporaryDir cartella;
    db::Archivio archivio;
    base::StatoLavoro stato;
    scenario::ModelloPercorso modello;
    int oggetti = 0;

    // km kilometres; at 300 km the objects are 10,000.
    explicit LineaGenerata(int km)
    {
        const int lunghezza_linea = km * 1000;
        QDir(cartella.path()).mkpath(QStringLiteral("Scenari sorgenti"));
        QDir(cartella.path()).mkpath(QStringLiteral("Scenari"));
        db::apri_database(archivio, (cartella.path() + QStringLiteral("/database.mdb")).toStdString(), QStringLiteral("prova"));
        db::Archivio::Transazione t(archivio);
        archivio.esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) VALUES ('Nord', 'Sud', ?)"), {lunghezza_linea});
        stato.idlinea = archivio.ultimo_id();
        stato.da = QStringLiteral("Nord");
        stato.a = QStringLiteral("Sud");
        stato.treno = QStringLiteral("xxxx");
        const QVariant l = QVariant::fromValue(stato.idlinea);
        const QString oggetto = QStringLiteral(
            "INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1, var_2, var_3, var_4, var_5, var_6, "
            "var_7, var_8, testo_1, testo_2, testo_3) VALUES (?, ?, ?, ?, 120, 140, 1, 150, 0, 100, 2, 'ROMA', 'TERMINI', 'km 3')");
        for (int p = 0; p < lunghezza_linea; p += 60, ++oggetti)  // 5000 gradient points
            archivio.esegui(oggetto, {l, 909, p, (p / 60) % 21 - 10});
        for (int i = 0; i < 2750 * km / 300; ++i, ++oggetti)  // 2750 speed boards at 300 km
            archivio.esegui(oggetto, {l, 905, 100 + i * 109, 100});
        for (int i = 0; i < 250 * km / 300; ++i, ++oggetti)  // 250 indication boards at 300 km (a scenario holds 299 texts)
            archivio.esegui(oggetto, {l, 906, 125 + i * 1200, 0});
        for (int p = 10; p < lunghezza_linea; p += 300, ++oggetti)  // 1000 mast changes
            archivio.esegui(oggetto, {l, 910, p, (p / 300) % 3});
        // One track plan element every 300 m; the track-count changes lie 1800 m apart.
        const char* ciclo[] = {"curvad3", "curvas3", "esse", "bivio", "curvad2", "binari"};
        const QString elemento = QStringLiteral(
            "INSERT INTO planimetria (id_linea, parola_chiave, posizione_inizio, lunghezza, direzione, tipo, calcio, destra, "
            "corretto_tracciato, velocita, distanza_palone_unico, numero_binari) VALUES (?, ?, ?, 100, ?, 0, 0, 1, ?, 1, 30, ?)");
        for (int i = 0; i < 1000 * km / 300; ++i, ++oggetti) {
            const int p = 150 + 300 * i;
            archivio.esegui(elemento, {l, QString::fromLatin1(ciclo[i % 6]), p, i % 2, (i / 6) % 2, 1 + (i / 6) % 2});
        }
        t.conferma();
    }
};

// Grows the database with other lines, copies of the generated one, until the file holds
// about mb megabytes: the checkpoint copies the whole file, whatever line is saved.
inline void ingrossa(LineaGenerata& linea, int mb)
{
    db::Archivio& a = linea.archivio;
    const QVariant l = QVariant::fromValue(linea.stato.idlinea);
    auto byte_archivio = [&a] {
        auto pagine = a.interroga(QStringLiteral("PRAGMA page_count"));
        auto misura = a.interroga(QStringLiteral("PRAGMA page_size"));
        return pagine->front().valore(0).toLongLong() * misura->front().valore(0).toLongLong();
    };
    db::Archivio::Transazione t(a);
    for (int n = 1; byte_archivio() < static_cast<qint64>(mb) * 1000 * 1000; ++n) {
        a.esegui(QStringLiteral("INSERT INTO Linea (linea_da, linea_a, lunghezza) SELECT linea_da || ?, linea_a, lunghezza FROM Linea WHERE idlinea = ?"),
                 {QString::number(n), l});
        const QVariant altra = QVariant::fromValue(a.ultimo_id());
        a.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_linea, numero_oggetto, posizione_oggetto, var_1, var_2, var_3, var_4, var_5, "
                                "var_6, var_7, var_8, testo_1, testo_2, testo_3) SELECT ?, numero_oggetto, posizione_oggetto, var_1, var_2, "
                                "var_3, var_4, var_5, var_6, var_7, var_8, testo_1, testo_2, testo_3 FROM tabella_oggetti WHERE id_linea = ?"),
                 {altra, l});
        a.esegui(QStringLiteral("INSERT INTO planimetria (id_linea, parola_chiave, posizione_inizio, lunghezza, direzione, tipo, calcio, destra, "
                                "corretto_tracciato, velocita, distanza_palone_unico, numero_binari) SELECT ?, parola_chiave, posizione_inizio, "
                                "lunghezza, direzione, tipo, calcio, destra, corretto_tracciato, velocita, distanza_palone_unico, numero_binari "
                                "FROM planimetria WHERE id_linea = ?"),
                 {altra, l});
    }
    t.conferma();
}

}  // namespace banco
