// A train with an object of every train kind, every 20 km of its line: for the tests and the save benchmark.
#pragma once

#include "base/stato_lavoro.h"
#include "db/archivio.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace scenario::test {

// A train on the generated line with an object of every train kind, every 20 km: the
// stations, boards, structures, scene and events in the first 15 km of each stretch,
// sounds, signals, crossings, restrictions and SCMT in the last 5 km.
struct OggettoTreno {
    int codice;
    int posizione;  // within its 20 km stretch
    std::initializer_list<std::pair<const char*, int>> valori;
    const char* tabella = "tabella_oggetti";
};

inline const OggettoTreno oggetti_treno[] = {
    {200, 1000, {{"var_17", 1}, {"var_1", 400}, {"var_14", 2}}, "tabella_stazioni"},
    {201, 1000, {{"var_2", 1}, {"var_3", 1}}},
    {103, 1500, {{"var_1", 2}, {"var_2", 1}}}, {106, 2000, {{"var_1", 100}}}, {107, 2500, {{"var_1", 1}}},
    {108, 3000, {{"var_1", 1}, {"var_2", 1}}}, {111, 3500, {}}, {112, 4000, {{"var_1", 1}, {"var_2", 2}}},
    {113, 4500, {{"var_1", 400}, {"var_2", 1}, {"var_3", 1}}}, {115, 2010, {{"var_1", 1}, {"var_2", 20}, {"var_15", 1}}},
    {116, 5500, {{"var_1", 50}}}, {117, 6000, {{"var_1", 50}, {"var_2", 10}}}, {118, 6500, {{"var_1", 200}}},
    {114, 7000, {{"var_1", 10}}}, {119, 7510, {{"var_1", 30}, {"var_3", 1}, {"var_8", 1}}}, {301, 8000, {{"var_1", 1}}},
    {302, 8500, {}}, {303, 9000, {{"var_1", 2}}}, {304, 9500, {{"var_1", 3}, {"var_3", 200}}}, {305, 10000, {{"var_1", 1}}},
    {306, 10500, {{"var_1", 1}}}, {307, 11000, {}}, {308, 11500, {{"var_2", 30}}}, {309, 12000, {{"var_1", 10}, {"var_2", 20}}},
    {310, 12500, {{"var_1", 15000}, {"var_2", 2000}, {"var_3", 100}, {"var_9", 1}}}, {311, 13000, {{"var_1", 60}, {"var_5", 3}}},
    {313, 13500, {{"var_4", 3}, {"var_5", 4}}}, {314, 14000, {{"var_1", 2}}}, {315, 14500, {{"var_8", 3}}},
    {318, 15000, {{"var_1", 75}}},
    {316, 0, {{"var_1", 3}, {"var_4", 90}}}, {317, 0, {{"var_1", 100}}}, {312, 0, {{"var_1", 80}}},
    {401, 15500, {{"var_1", 1}}}, {402, 15600, {{"var_1", 1}, {"var_2", 80}}},
    {403, 15700, {{"var_1", 1}, {"var_2", 100}, {"var_3", 20}, {"var_4", 60}}}, {404, 15800, {{"var_1", 1}}},
    {405, 15900, {{"var_1", 1}, {"var_2", 300}}}, {102, 17000, {{"var_4", 12}, {"var_5", 5}}},
    {109, 18000, {{"var_1", 1}, {"var_3", 300}}}, {105, 18200, {{"var_1", 60}, {"var_2", 300}, {"var_4", 1}}},
    {110, 19000, {{"var_1", 1}}}, {500, 19500, {{"var_1", 30}, {"var_2", 1}}}, {501, 19600, {{"var_1", 1}}},
    {502, 19700, {{"var_1", 1}}},
};
inline constexpr int tratto_treno = 20000;

// Adds the train "1" to the current line of stato and makes it the current train; the
// number of placed objects.
inline int aggiungi_treno_ogni_tipo(db::Archivio& a, base::StatoLavoro& stato, int lunghezza)
{
    int oggetti = 0;
    db::Archivio::Transazione t(a);
    a.esegui(QStringLiteral("INSERT INTO Treno (n_treno, idlinea, mezzo_di_trazione) VALUES ('1', ?, 'E444')"),
             {QVariant::fromValue(stato.idlinea)});
    const QVariant treno = QVariant::fromValue(a.ultimo_id());
    stato.idtreno = a.ultimo_id();
    stato.treno = QStringLiteral("1");
    a.esegui(QStringLiteral("INSERT INTO mezzi_rimorchiati (id_treno, riga_mezzo_rimorchiato, nome_rotabile, massa) VALUES (?, 1, 'Vn', '40')"),
             {treno});
    a.esegui(QStringLiteral("INSERT INTO impostazioni (id_treno, scenario, c1, f3) VALUES (?, 'Seguente', 8, 2600)"), {treno});
    for (int base = 0; base + tratto_treno <= lunghezza; base += tratto_treno) {
        a.esegui(QStringLiteral("INSERT INTO tensione_linea (id_treno, a, b, c, d, e, f) VALUES (?, ?, 3000, 2, 0, 1, 0)"), {treno, base});
        const int s = base + 16500;
        a.esegui(QStringLiteral("INSERT INTO segnali (id_treno, posizione_sg, tipo_sx_sg, disco1_sx_sg, tavole_sx_sg) VALUES (?, ?, 2, 1, 1)"),
                 {treno, s});
        a.esegui(QStringLiteral("INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx, numero_sg) VALUES (?, ?, 0, 12)"), {treno, s});
        a.esegui(QStringLiteral("INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx, numero_sg, scritta_d_sg, itinerario_sg) "
                                "VALUES (?, ?, 3, 1, 1, 100)"),
                 {treno, s});
        a.esegui(QStringLiteral("INSERT INTO segnali_pl (id_treno, posizione_sg, tipo_sx_sg, disco1_sx_sg, pl_protetti_sg) VALUES (?, ?, 2, 1, 1)"),
                 {treno, base + 17500});
        a.esegui(QStringLiteral("INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx, numero_sg) VALUES (?, ?, 2, 1)"), {treno, base + 17500});
        for (const OggettoTreno& o : oggetti_treno) {
            QString campi = QStringLiteral("id_treno, numero_oggetto, posizione_oggetto");
            QString segni = QStringLiteral("?, ?, ?");
            db::Parametri valori{treno, o.codice, base + o.posizione};
            for (const auto& [campo, v] : o.valori) {
                campi += QStringLiteral(", ") + QString::fromLatin1(campo);
                segni += QStringLiteral(", ?");
                valori.push_back(v);
            }
            a.esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QString::fromLatin1(o.tabella), campi, segni), valori);
            ++oggetti;
        }
    }
    a.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1) VALUES (?, 120, ?, 1)"),
             {treno, lunghezza - 1000});
    t.conferma();
    return oggetti;
}

}  // namespace scenario::test
