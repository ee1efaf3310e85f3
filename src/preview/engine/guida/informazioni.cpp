// The information rows a driving run writes over the frame picture, and its stop and departure messages.
#include "preview/engine/guida/informazioni.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/guida/cabina.h"
#include "preview/engine/motore/righe_didascalie.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace preview::guida {

namespace {

constexpr std::uint32_t a_sinistra = formato_testo::centro_verticale | formato_testo::riga_singola |
                                     formato_testo::senza_ritaglio;  // 0x124
constexpr std::uint32_t centrato = a_sinistra | formato_testo::centro;  // 0x125
constexpr double in_moto = 0.2;  // m/s: below it the train counts as standing

QString intero(double v) { return QString::number(static_cast<long long>(std::nearbyint(std::clamp(v, -1e15, 1e15)))); }

// A row of a label and, when it has one, a value of the run.
struct RigaSemplice {
    int slot;
    std::int32_t StatoGuida::*mostra;
    int voce;
    std::optional<double> (*valore)(const StatoAnteprima&, const StatoGuida&);
};

const RigaSemplice righe_semplici[] = {
    {0, &StatoGuida::mostra_velocita, 57,
     [](const StatoAnteprima& s, const StatoGuida&) -> std::optional<double> { return std::abs(s.velocita_treno) * 3.6; }},
    {1, &StatoGuida::mostra_valori_logica, 58,
     [](const StatoAnteprima&, const StatoGuida& g) -> std::optional<double> { return g.velocita_massima_treno; }},
    // The sight point of the signal being approached, while there is one.
    {2, &StatoGuida::mostra_valori_logica, 59,
     [](const StatoAnteprima& s, const StatoGuida&) -> std::optional<double> {
         if (s.scena.avvicinamento_segnale != 1) return std::nullopt;
         return s.scena.punto_avvicinamento - s.posizione_treno;
     }},
    {3, &StatoGuida::mostra_valori_logica, 80,
     [](const StatoAnteprima& s, const StatoGuida&) -> std::optional<double> { return s.scena.tempo_sosta; }},
    {5, &StatoGuida::mostra_pressione_condotta, 60, nullptr},
    {6, &StatoGuida::mostra_pressione_cilindri, 61, nullptr},
};

Rettangolo riga(const StatoAnteprima& s, int sinistra, int destra, int n) {
    return {sinistra, s.riga_base_informazioni + 20 * n, destra, s.riga_base_informazioni + 20 * n + 20};
}

void scrivi_riga(StatoAnteprima& s, const QString& testo, const Rettangolo& r, std::uint32_t formato) {
    s.rettangolo_testo = r;
    s.testo_informazione = testo;
    s.superficie->imposta_carattere({QStringLiteral("arial"), 10, true});
    s.esito_api = s.superficie->draw_text(s.testo_informazione, s.rettangolo_testo, formato);
}

}  // namespace

void mt_calcola_d_punto_fermata_stazione(StatoAnteprima& s, std::int32_t numero_rotabili_rimorchiati) {
    s.scena.distanza_punto_fermata = valore_nessuno;
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st) return;
    DatiFermata d;
    d.inizio_stazione = st->inizio_stazione;
    d.fine_stazione = st->fine_stazione;
    d.posizione_stazione = st->posizione_stazione;
    d.fermata_alle_tabelle =
        st->tabelle == 1 && (st->percorso_in_stazione != 0 || st->gruppo_scambi == 3 || st->gruppo_scambi == 4);
    d.scostamento_escluso = st->senza_segno_stazione == 1;
    d.fine_marciapiede = st->fine_marciapiede != 0;
    d.stazione_di_testa = st->testa_2 == 1;
    d.punto_fermata = st->punto_fermata;
    s.scena.distanza_punto_fermata = distanza_punto_fermata(d, s.metro_corrente, std::abs(s.velocita_treno),
                                                            numero_rotabili_rimorchiati, s.lunghezza_treno);
}

std::vector<std::pair<int, QString>> righe_informazioni(StatoAnteprima& s, const StatoGuida& g) {
    std::vector<std::pair<int, QString>> righe;
    const auto testo = [&s](int voce) { return s.tabella_testi[static_cast<std::size_t>(voce)][0]; };
    for (const RigaSemplice& r : righe_semplici) {
        if (g.*r.mostra == 0) continue;
        QString t = QStringLiteral("  ") + testo(r.voce);
        if (r.valore)
            if (const auto v = r.valore(s, g)) t += QStringLiteral("  ") + intero(*v);
        righe.emplace_back(r.slot, t);
    }
    if (s.mostra_pendenza == 1) righe.emplace_back(4, riga_pendenza(s));
    if (s.mostra_progressiva == 1) righe.emplace_back(7, riga_progressiva(s));
    if (g.mostra_treno_avanti != 0) {
        const double distanza = s.treno_avanti_posizione - s.posizione_treno;
        righe.emplace_back(8, distanza > 0 ? QStringLiteral("  Distanza del treno avanti  ") + intero(distanza)
                                           : QStringLiteral("  Non ci sono treni avanti "));
    } else if (g.mostra_primo_alzamento != 0) {
        righe.emplace_back(8, QStringLiteral("  Pressione serbatoio primo alzamento ") +
                                  QString::number(g.pressione_primo_alzamento));
    }
    std::sort(righe.begin(), righe.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return righe;
}

void scrivi_informazioni(StatoAnteprima& s, const StatoGuida& g) {
    if (!s.superficie) return;
    s.superficie->imposta_penna(s.colori.colore_informazioni_scritta.esterno.colore_attuale);
    for (const auto& [slot, testo] : righe_informazioni(s, g)) scrivi_riga(s, testo, riga(s, 10, 180, slot), a_sinistra);
}

StatoFermata stato_fermata(const StatoAnteprima& s) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    const double d = s.scena.distanza_punto_fermata;
    if (!st || st->modo_partenza == 0 || d == valore_nessuno) return StatoFermata::nessuna;
    const bool fermo = std::abs(s.velocita_treno) <= in_moto;
    // The brake test holds the train whatever the signal shows.
    const bool consentita = s.segnali.segnale_partenza_assegnato == 1 && s.segnali.fase_prova_freno == 0;
    if (consentita && (fermo || d <= 0)) return StatoFermata::partenza;
    if (!fermo) return StatoFermata::avvicinamento;
    return StatoFermata::attesa;
}

std::vector<QString> righe_fermata_partenza(StatoAnteprima& s, const PorteTreno& porte,
                                            double orologio_sistema) {
    const auto testo = [&s](int voce) { return s.tabella_testi[static_cast<std::size_t>(voce)][0]; };
    switch (stato_fermata(s)) {
    case StatoFermata::nessuna: return {};
    case StatoFermata::avvicinamento:
        return {testo(69) + QStringLiteral("  ") + intero(s.scena.distanza_punto_fermata) + QStringLiteral(" m")};
    case StatoFermata::attesa: return {testo(70), testo(82)};
    case StatoFermata::partenza: {
        // The prompt blinks on the system clock while the train stands, steady once it moves.
        const bool acceso = static_cast<long long>(std::floor(orologio_sistema * 6)) % 12 > 6 ||
                            std::abs(s.velocita_treno) > in_moto;
        return {acceso ? testo(83) : QString(), testo(porte.in_funzione ? 84 : 85)};
    }
    }
    return {};
}

void scrivi_informazioni_fermata_partenza(StatoAnteprima& s, const PorteTreno& porte,
                                          std::int32_t numero_rotabili_rimorchiati, double orologio_sistema) {
    mt_calcola_d_punto_fermata_stazione(s, numero_rotabili_rimorchiati);
    if (!s.superficie || !mostra_informazioni_fermata_partenza(s)) return;
    const auto righe = righe_fermata_partenza(s, porte, orologio_sistema);
    s.superficie->imposta_penna(s.colori.colore_informazioni_scritta.esterno.colore_attuale);
    for (std::size_t n = 0; n < righe.size(); ++n)
        if (!righe[n].isEmpty()) scrivi_riga(s, righe[n], riga(s, 400, 600, static_cast<int>(n)), centrato);
}

}  // namespace preview::guida
