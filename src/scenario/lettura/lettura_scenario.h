// The reader of the scenario source files into the route model: working copies, passes, keyword dispatch.
#pragma once

#include "base/esito.h"
#include "scenario/lettura/lettore_voci.h"
#include "scenario/modello/modello_percorso.h"
#include "scenario/lettura/stato_lettura_treno.h"
#include "scenario/sezioni/formato_sorgente.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

namespace scenario {

// The running values of the line file's passes.
struct StatoLetturaLinea {
    int numero_punti_progressive = 0;
    int numero_tratti_ripetizione = 0;
    int numero_testi_cartelli = 0;
    // Track centre line.
    long long prossimo_metro = 2;
    double curvatura = 0;
    int numero_binari_precedente = 0;
    long long ultima_variazione_binari = -20000;
    // Gradient fill.
    std::uint8_t pendenza_corrente = 100;
    long long prossima_cella_pendenza = 0;
};

// What a branch works with: the model, the item stream and the running state.
struct ContestoLettura {
    ModelloPercorso& modello;
    LettoreVoci* voci = nullptr;
    StatoLetturaLinea linea;
    StatoLetturaTreno treno;
};

// What a branch gives back: "" or the message that ends the reading, and whether the
// steps after the train file must still run after that failure (a station beyond the
// end of the route leaves the stations read so far to be completed).
struct EsitoRamo {
    QString messaggio;
    bool completa_treno = false;

    EsitoRamo() = default;
    EsitoRamo(QString testo) : messaggio(std::move(testo)) {}
    static EsitoRamo errore_da_completare(QString testo) { return {std::move(testo), true}; }
    operator QString() const { return messaggio; }
    bool riuscito() const { return messaggio.isEmpty(); }

private:
    EsitoRamo(QString testo, bool completa) : messaggio(std::move(testo)), completa_treno(completa) {}
};

// A branch reads its items from the stream and returns its result.
using RamoLettura = EsitoRamo (*)(ContestoLettura& contesto, QStringView parola);

// A warning of the compile: something the author asked for that the compile left out.
void avvisa(ModelloPercorso& modello, const QString& testo);
// The one rule for the parts of an object that would fall before the start of the
// route (boards, a warning signal): the object is stored without them, which is no
// failure, and the author is told which parts were left out.
void avvisa_parti_prima_inizio(ModelloPercorso& modello, const QString& oggetto, std::int64_t posizione, const QString& parti);

// One row of a pass: a token selects it when it contains every one of tutte, at
// least one of una_di (when given) and none of escluse.
struct RigaSmistamento {
    const char* tutte[3];
    const char* una_di[2];
    const char* escluse[1];
    bool maiuscole_esatte;  // letters compared exactly
    RamoLettura ramo;       // nullptr: the row takes no token yet
};

bool riga_accetta(const RigaSmistamento& riga, QStringView parola);

std::span<const RigaSmistamento> passo_1_linea();
std::span<const RigaSmistamento> passo_2_linea();
std::span<const RigaSmistamento> passo_3_linea();
std::span<const RigaSmistamento> passo_4_treno();

// One step run before the train file's pass, or after it; nullptr: nothing yet.
using PassoLettura = void (*)(ContestoLettura& contesto);
std::span<const PassoLettura> passi_prima_del_treno();
std::span<const PassoLettura> passi_dopo_il_treno();

// The lines of a source file without its empty and comment lines ("-" first after
// blanks); a line of blanks only stays. The copy is written (CR LF) to its own file.
base::Risultato<QString> copia_senza_commenti(const QString& sorgente, const QString& copia);

// Reads one pass over a copy: each token tested against the rows in order; "" or the first failure.
EsitoRamo leggi_passo(ContestoLettura& contesto, const QString& testo, std::span<const RigaSmistamento> righe);

// Both files into the model (the model is cleared by the caller); "" or the first failure.
// cartella_sorgenti ends with a separator. propria, when given, says where the compile's own sources stand.
QString leggi_file_scenario(ModelloPercorso& modello, const QString& prefisso_linea, const QString& treno,
                            const QString& cartella_sorgenti, const ScritturaPropria* propria = nullptr);

}  // namespace scenario
