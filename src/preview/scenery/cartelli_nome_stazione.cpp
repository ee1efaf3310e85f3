// The boards carrying the current station's name: left and right of the track and inside a tunnel station.
#include "preview/scenery/cartelli_nome_stazione.h"

#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/geometria/proiezione.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>

namespace preview::paesaggio {

namespace {

// What the three boards of the family change.
struct FormaCartello {
    double laterale;         // metres from the track centre of the projected point
    double inizio_testo;     // text left edge from the point, metres (-1: n metres to its left)
    double margine;          // each side of the text, metres
    double altezza;          // board, metres
    double altezza_pali;     // posts, metres
    double divisore_carattere;
    bool galleria;
};
constexpr FormaCartello sinistro{-13.0, -1, 0.3, 1.5, 3, 1.5, false};
constexpr FormaCartello destro{0, 13, 0.3, 1.5, 3, 1.5, false};
constexpr FormaCartello in_galleria{-5.5, -1, 0.25, 1, 3.5, 2, true};

constexpr std::uint32_t formato_lettera = 293;  // centred both ways, one line, not clipped

void disegna(StatoAnteprima& s, const FormaCartello& c, std::int32_t metro, double distanza, const QString& nome) {
    SuperficieDisegno& f = *s.superficie;
    proietta_punto_binario(s, metro, c.laterale, 4.5, 1);
    const double w = s.larghezza_proiettata, v = s.altezza_proiettata;
    const double n = nome.size();
    const double x0 = c.inizio_testo < 0 ? s.punto_schermo_x - n * w : s.punto_schermo_x + c.inizio_testo * w;
    s.punto_schermo_x = x0;
    const std::int32_t left = r(x0 - c.margine * w), top = r(s.punto_schermo_y);
    const std::int32_t right = r(x0 + (n + c.margine) * w), bottom = r(s.punto_schermo_y + c.altezza * v);

    const TabellaColori& k = s.colori;
    auto colore = [&](const ColoreScena& e) {
        const VoceColore& voce = c.galleria ? e.galleria : e.esterno;
        return colore_con_distanza(s, voce.colore_attuale, distanza, c.galleria ? 1 : 0, 2);
    };
    f.imposta_riempimento(colore(k.colore_stazione_cartello_fondo));
    f.imposta_penna(colore(k.colore_stazione_cartello_cornice));
    s.esito_api = f.rectangle(std::max(0, left), std::max(0, top), right, bottom);

    const std::int32_t palo = colore(k.colore_stazione_cartello_palo);
    f.imposta_penna(palo);
    f.imposta_riempimento(palo);
    for (double quota : {0.2, 0.8}) {
        const std::int32_t x1 = r(left + quota * (right - left));
        s.esito_api = f.rectangle(x1, bottom, r(x1 + 0.25 * w), r(bottom + c.altezza_pali * v));
    }

    f.imposta_penna(colore(k.colore_stazione_cartello_scritta));
    f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(std::max(1, r(v / c.divisore_carattere))), false});
    // One letter per metre, whatever the font's own widths.
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const Rettangolo cella{r(x0 + static_cast<double>(i) * w), top, r(x0 + static_cast<double>(i + 1) * w), bottom};
        s.esito_api = f.draw_text(nome.mid(i, 1), cella, formato_lettera);
    }
}

const scenario::StazioneScenario* stazione(const StatoAnteprima& s) { return stazione_attuale(s); }

}  // namespace

void disegna_cartello_nome_stazione(StatoAnteprima& s) {
    const auto* st = stazione(s);
    if (!st || s.distanza_in_esame_intera < 31 || st->nome_stazione.isEmpty()) return;
    disegna(s, sinistro, s.metro_in_esame - 20, s.distanza_in_esame - 20, st->nome_stazione);
}

void disegna_cartello_nome_stazione_dx(StatoAnteprima& s) {
    const auto* st = stazione(s);
    if (!st || s.distanza_in_esame_intera < 39 || st->nome_stazione.isEmpty()) return;
    disegna(s, destro, s.metro_in_esame - 20, s.distanza_in_esame - 20, st->nome_stazione);
}

void disegna_cartello_nome_stazione_galleria(StatoAnteprima& s, std::int32_t posizione) {
    const auto* st = stazione(s);
    if (!st || st->binari[4].disco_1 == 0 || posizione - s.posizione_treno < 9.4) return;
    disegna(s, in_galleria, posizione, posizione - s.posizione_treno, st->nome_stazione);
}

}  // namespace preview::paesaggio
