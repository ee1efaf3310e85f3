// Labels on the frame for the scenario events that have no picture of their own, each with an arrow to its spot on the track.
#include "preview/engine/motore/etichette_eventi.h"

#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/geometria/proiezione.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

// Where the arrow of an event points, from the cell start 50 c.
enum class Punto : std::uint8_t {
    inizio_cella,       // 50 c
    valore_4,           // 50 c + valore_4
    valore_4_modulo_50, // 50 c + (valore_4 mod 50)
    meno_24,            // 50 c - 24
};

struct TipoEvento {
    int codici[3];  // slot codes of the kind (unused entries 0)
    const char* testo;
    int riga;
    Punto punto;
};

const TipoEvento tipi_evento[] = {
    {{31, 0, 0}, "Mancanza tensione linea", 1, Punto::inizio_cella},
    {{32, 0, 0}, "difficoltà captazione corrente", 2, Punto::inizio_cella},
    {{40, 0, 0}, "Improvvisa chiusura segnale", 3, Punto::inizio_cella},
    {{42, 0, 0}, "Consenso superamento segnale chiuso", 4, Punto::inizio_cella},
    {{44, 0, 0}, "Consegna modulo", 5, Punto::inizio_cella},
    {{45, 0, 0}, "Messaggio", 6, Punto::inizio_cella},
    {{46, 0, 0}, "Prova freno", 7, Punto::inizio_cella},
    {{47, 0, 0}, "Rumore di fondo", 8, Punto::valore_4},
    {{48, 0, 0}, "Suoni e rumori", 9, Punto::valore_4_modulo_50},
    {{125, 126, 127}, "Treno avanti", 10, Punto::inizio_cella},
    {{51, 0, 0}, "Rumore giunzioni rotaie", 11, Punto::valore_4},
    {{52, 0, 0}, "Rumore stridio rotaie", 12, Punto::valore_4},
    {{50, 0, 0}, "Rumore scambi", 13, Punto::valore_4},
    {{64, 0, 0}, "Punto non superabile", 14, Punto::valore_4},
    {{13, 0, 0}, "Assenza codice improvvisa", 15, Punto::meno_24},
    {{12, 0, 0}, "Abbattimento codice", 15, Punto::meno_24},
    {{106, 0, 0}, "Cambia scenario", 16, Punto::meno_24},
    {{138, 0, 0}, "Approccio tronchino", 17, Punto::valore_4},
    {{137, 0, 0}, "SCMT impostazioni varie", 18, Punto::valore_4},
};

std::int32_t posizione_evento(const TipoEvento& t, long long cella, const scenario::OggettoCella& o) {
    const auto inizio = static_cast<std::int32_t>(50 * cella);
    switch (t.punto) {
    case Punto::inizio_cella: return inizio;
    case Punto::valore_4: return inizio + o.valore_4;
    case Punto::valore_4_modulo_50: return inizio + o.valore_4 % 50;
    case Punto::meno_24: return inizio - 24;
    }
    return inizio;
}

std::int32_t intero(double v) { return static_cast<std::int32_t>(arrotonda(v)); }

}  // namespace

void disegna_etichetta_evento(StatoAnteprima& s, std::int32_t riga_etichetta, std::int32_t posizione_evento,
                              const QString& testo_etichetta) {
    if (posizione_evento < s.posizione_treno + 5) return;
    SuperficieDisegno& f = *s.superficie;
    Rettangolo& r = s.rettangolo_testo;
    r.right = f.larghezza() - 11;
    r.left = r.right - 170;
    r.top = riga_etichetta * 16 + 38;
    r.bottom = r.top + 15;
    f.imposta_riempimento(0xEEEEEE);
    f.imposta_penna(0xEEEEEE);
    s.esito_api = f.rectangle(r.left, r.top, r.right, r.bottom);
    f.imposta_penna(0);
    f.imposta_carattere({QStringLiteral("arial"), 8, false});
    r.left += 3;
    s.esito_api = f.draw_text(testo_etichetta, r, 0x124);
    const int sinistra = r.left - 3;

    PuntoGdi* p = s.punti_poligono.data();
    p[0] = {sinistra, r.top};
    p[1] = {sinistra, r.bottom - 1};
    p[2] = {sinistra, r.top + 7};
    // The arrow points where the track renderers would stand a picture at the event.
    if (!s.posizione_immagine) return;
    s.posizione_immagine(s, posizione_evento);
    const double l = s.larghezza_proiettata;
    p[3] = {intero(l * 0.45 + s.punto_schermo_x), intero(s.punto_schermo_y)};
    p[5] = p[3];
    // A plain arctangent of the ratio: for an event right of the box the wings open away from it.
    const double a = std::atan(static_cast<double>(p[2].y - p[3].y) / ((p[2].x - p[3].x) + 0.000000000001));
    p[4] = {intero(l * 0.4 * std::cos(a + 0.4) + p[3].x), intero(l * 0.4 * std::sin(a + 0.4) + p[3].y)};
    p[6] = {intero(l * 0.4 * std::cos(a - 0.4) + p[3].x), intero(l * 0.4 * std::sin(a - 0.4) + p[3].y)};
    f.imposta_penna(0xFFFFFF);
    s.esito_api = f.polyline(p, 7);
}

void disegna_elenco_eventi(StatoAnteprima& s, const std::vector<std::int32_t>& posizioni_tensione) {
    const long long prima = cella_arrotondata((s.posizione_treno - 20) / 50);
    const long long ultima = cella_arrotondata((s.posizione_treno + 200) / 50);
    for (long long c = ultima; c >= prima; --c) {
        const auto inizio = static_cast<std::int32_t>(50 * c);
        if (std::binary_search(posizioni_tensione.begin(), posizioni_tensione.end(), inizio))
            disegna_etichetta_evento(s, 0, inizio, QStringLiteral("Tensione linea"));
        if (!s.modello->cella_valida(c)) continue;
        const auto& oggetti = s.modello->celle_percorso[static_cast<std::size_t>(c)].oggetti;
        for (const auto& o : oggetti) {
            if (o.codice == 0) continue;
            for (const auto& t : tipi_evento) {
                if (std::find(std::begin(t.codici), std::end(t.codici), o.codice) == std::end(t.codici)) continue;
                disegna_etichetta_evento(s, t.riga, posizione_evento(t, c, o), QString::fromUtf8(t.testo));
            }
        }
    }
}

}  // namespace preview
