// The editor's working state: the current train, line, object code and position that every window reads and writes.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace base {

struct StatoLavoro {
    std::int64_t idtreno = 0;  // Treno.idtreno of the current train; 0 = no train chosen
    QString treno = QStringLiteral("0");  // Treno.n_treno; "0" or "xxxx" = no real train
    QString da;                 // Linea.linea_da of the current line
    QString a;                  // Linea.linea_a, may be empty
    std::int64_t idlinea = 0;   // Linea.idlinea; 0 = no line chosen
    QString linea;              // name of the current line
    int lunghezza = 0;          // line length in metres: upper bound of every position
    std::optional<int> cosa_apro;   // pending object code; no value until a menu names an editor
    int posizione_da_visualizzare = 0;  // position carried from editor to editor
    bool tensione_modo_1 = false;
    bool nuova_linea = false;
    bool nuovo_treno = false;

    // Plan view scroll-bar values, carried from editor to editor.
    int zoom_planimetria = 5;
    int orientamento_planimetria = 0;

    // No train current: the id and the number together, so that no window pairs a train's number with no train,
    // writes that train's files from the rows of none, or takes the line for that train's scenario.
    void nessun_treno()
    {
        idtreno = 0;
        treno = QStringLiteral("0");
    }

    // No line current, and so no train: the start's state, which every chooser and editor menu asks a line for.
    void nessuna_linea()
    {
        nessun_treno();
        idlinea = 0;
        linea.clear();
        da.clear();
        a.clear();
        lunghezza = 0;
    }

    // One line current whole, its id, its ends and its length from one Linea row: the editors name their files by the
    // ends and read their rows by the id. A train of another line cannot stay current beside it.
    void linea_corrente(std::int64_t id, QString linea_da, QString linea_a, int lunghezza_linea)
    {
        if (id != idlinea) nessun_treno();
        idlinea = id;
        da = std::move(linea_da);
        a = std::move(linea_a);
        lunghezza = lunghezza_linea;
        linea = prefisso_linea();
    }

    // One train current whole, its id and number from one Treno row, with its line.
    void treno_corrente(std::int64_t id, QString numero, std::int64_t id_linea, QString linea_da, QString linea_a, int lunghezza_linea)
    {
        linea_corrente(id_linea, std::move(linea_da), std::move(linea_a), lunghezza_linea);
        idtreno = id;
        treno = std::move(numero);
    }

    // What the author is told when an object of a train would be stored while no train is current: a row of train 0
    // is listed for no train and written into no train's file.
    static QString testo_nessun_treno()
    {
        return QStringLiteral("Nessun treno è scelto: l'oggetto non è stato memorizzato.\r\n"
                              "Scegliere il treno dal menu \"Oggetti treno\" della finestra principale.");
    }

    // "0" and "xxxx" name no real train: only line objects are written then.
    bool treno_reale() const { return !treno.isEmpty() && treno != QLatin1String("0") && treno != QLatin1String("xxxx"); }

    // The line prefix that names every source and built file: da, or da_a.
    QString prefisso_linea() const { return a.isEmpty() ? da : da + QLatin1Char('_') + a; }
};

}  // namespace base
