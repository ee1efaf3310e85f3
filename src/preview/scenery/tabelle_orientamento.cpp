// The five orientation boards of a long station, with their numbered yellow, red and white fields.
#include "preview/scenery/tabelle_orientamento.h"

#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/scenery/codici_stazione.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <array>

namespace preview::paesaggio {

namespace {

// Kind k: its offset from the station position and the observer distance it must pass.
struct Tabella {
    std::int32_t dopo_stazione;
    std::int32_t distanza_minima;
};
constexpr Tabella tabelle_orientamento[5] = {{30, 24}, {120, 34}, {157, 47}, {195, 9}, {232, 22}};

constexpr const char* numeri[4] = {"9", "12", "15", "18"};
constexpr std::uint32_t formato_numero = 0x125;  // centred both ways, one line, not clipped

}  // namespace

void disegna_tabelle_orientamento_stazione(StatoAnteprima& s, const ScostamentiTabelle& o) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st || st->tabelle == 0) return;
    for (int k = 0; k < 5; ++k) {
        const std::int32_t posto = st->posizione_stazione + tabelle_orientamento[k].dopo_stazione;
        if (posto < s.metro_in_esame && s.metro_in_esame < posto + 50 &&
            s.distanza_in_esame_intera > tabelle_orientamento[k].distanza_minima)
            disegna_tabella_orientamento(s, k + 1, posto, o);
    }
}

void disegna_tabella_orientamento(StatoAnteprima& s, std::int32_t tipo, std::int32_t posizione,
                                  const ScostamentiTabelle& o) {
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!st || !s.superficie) return;
    SuperficieDisegno& f = *s.superficie;
    const double sb = o.binario_treno;
    double x = 0;
    std::int32_t alto = 0, piede = 0;
    const int classe = classe_stazione(st->tipo_stazione);
    // The boards of the larger stations stand lower and farther out.
    if (classe == 3 || classe == 4) {
        proietta_punto_binario(s, posizione, sb / 800 + 1.5, 8.0, -1);
        const double w = s.larghezza_proiettata, h = s.altezza_proiettata;
        x = s.punto_schermo_x - 6 * w - (sb / 800) * w + 3.1 * w;
        alto = r(s.punto_schermo_y + 5 * h);
        piede = r(alto + 3 * h);
    } else {
        proietta_punto_binario(s, posizione, sb / 1000 + 1.5, 8.0, -1);
        const double w = s.larghezza_proiettata, h = s.altezza_proiettata;
        x = s.punto_schermo_x - 6 * w - (sb / 1000) * w + (o.corretto_tracciato / 1000) * w;
        alto = r(s.punto_schermo_y + 4.5 * h);
        piede = r(alto + 3.5 * h);
    }
    s.punto_schermo_x = x;
    const double w = s.larghezza_proiettata, h = s.altezza_proiettata;
    const std::int32_t palo = r(x - 3.2 * w);

    const double distanza = posizione - s.posizione_treno;
    const TabellaColori& c = s.colori;
    auto sfuma = [&](const ColoreScena& k) { return colore_con_distanza(s, k.esterno.colore_attuale, distanza, 0, 1.0); };
    const std::int32_t colore_palo = sfuma(c.colore_stazione_tabella_orientamento_palo);
    const std::int32_t nero = sfuma(c.colore_stazione_tabella_orientamento_nero);
    const std::int32_t rosso = sfuma(c.colore_stazione_tabella_orientamento_rosso);
    const std::int32_t giallo = sfuma(c.colore_stazione_tabella_orientamento_giallo);
    const std::int32_t bianco = sfuma(c.colore_stazione_tabella_orientamento_bianco);

    f.imposta_penna(colore_palo);
    f.imposta_riempimento(colore_palo);
    s.esito_api = f.rectangle(std::max(0, palo), std::max(0, alto),
                              r(r(palo + 0.06 * w) + valore_massimo(1.0, 0.15 * w)), piede);

    const std::int32_t dimensione = std::max(1, r(h / 4.5));
    f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(dimensione), false});
    const std::int32_t e = r(palo + 0.075 * w), fc = r(alto - 0.42 * h);
    const std::int32_t sinistra = r(e - 0.57 * w), destra = r(e + 0.57 * w);
    const std::int32_t sopra = r(fc - 0.42 * h), sotto = r(fc + 0.42 * h);
    // The four fields overlap the centre lines by one pixel.
    const std::array<Rettangolo, 4> campi = {Rettangolo{sinistra, fc, e, sotto}, Rettangolo{sinistra, sopra, e, fc + 1},
                                             Rettangolo{e - 1, sopra, destra, fc + 1}, Rettangolo{e - 1, fc, destra, sotto}};
    for (int k = 0; k < 4; ++k) {
        const bool e_giallo = tipo == k + 1, e_rosso = tipo == k + 2;
        const std::int32_t fondo = e_giallo ? giallo : e_rosso ? rosso : bianco;
        f.imposta_riempimento(fondo);
        // Small boards show no border.
        f.imposta_penna(dimensione > 5 ? nero : fondo);
        const Rettangolo& q = campi[static_cast<std::size_t>(k)];
        s.esito_api = f.rectangle(std::max(0, q.left), std::max(0, q.top), q.right, q.bottom);
        if (tipo < k + 3) {
            f.imposta_penna(e_rosso ? bianco : nero);
            s.esito_api = f.draw_text(QString::fromLatin1(numeri[k]), q, formato_numero);
        }
    }
}

}  // namespace preview::paesaggio
