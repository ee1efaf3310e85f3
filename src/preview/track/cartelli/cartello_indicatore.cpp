// Indication boards of the line: a panel on two short posts with up to three lines of text, one character per fixed-width cell.
#include "preview/track/cartelli/cartelli.h"

#include "preview/track/aiuti_disegno.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"

#include <algorithm>
#include <array>

namespace preview::binario {

namespace {

// The bracketed lines of a board text, without copying: start and length in the text.
struct Righe {
    std::array<qsizetype, 3> inizio{};
    std::array<qsizetype, 3> lunghezza{};
    int numero = 0;
};
Righe righe_di(const QString& t) {
    Righe g;
    qsizetype da = 0;
    for (int i = 0; i < 3; ++i) {
        const qsizetype apre = t.indexOf(u'(', da);
        if (apre < 0) break;
        const qsizetype chiude = t.indexOf(u')', apre + 1);
        if (chiude < 0) break;
        g.inizio[static_cast<std::size_t>(i)] = apre + 1;
        g.lunghezza[static_cast<std::size_t>(i)] = chiude - apre - 1;
        ++g.numero;
        da = apre + 1 + g.lunghezza[static_cast<std::size_t>(i)];
    }
    return g;
}

}  // namespace

void disegna_cartello_indicatore(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, const QString& testo) {
    if (s.distanza_in_esame_intera < 21) return;
    const Righe g = righe_di(testo);
    // A text without any bracketed line shows nothing.
    if (g.numero == 0) return;
    proietta_punto_binario(s, 50 * cella - 15, 1.5, 8.0, -1);
    const double l = s.larghezza_proiettata, h = s.altezza_proiettata;
    const double w = l / 2.6;
    const double c1 = static_cast<double>(g.lunghezza[0]);
    const double x = s.punto_schermo_x - 5.0 * l - (c1 + 0.814) * w;
    Rettangolo& q = s.rettangolo_figura;
    q = {r(x - 0.1 * l), r(s.punto_schermo_y + 5.5 * h), r(x + (c1 + 0.3) * w), r(s.punto_schermo_y + 7.0 * h)};
    const int dimensione = std::max(1, r(h / 4.2));
    const bool galleria = scena::in_galleria(s, cella - 1);
    const double distanza = s.distanza_in_esame - 15;
    auto sfumato = [&](std::int32_t c, int al_nero) { return colore_con_distanza(s, c, distanza, al_nero, 1.0); };
    SuperficieDisegno& f = *s.superficie;
    std::int32_t scritta = 0;
    if (!galleria) {
        f.imposta_riempimento(sfumato(s.colori.colore_cartello_indicatore_fondo.esterno.colore_attuale, 0));
        f.imposta_penna(sfumato(s.colori.colore_cartello_indicatore_bordo.esterno.colore_attuale, 0));
        s.esito_api = f.rectangle(std::max(0, q.left), std::max(0, q.top), q.right, q.bottom);
        f.imposta_riempimento(sfumato(s.colori.colore_cartello_indicatore_palo_fondo.esterno.colore_attuale, 0));
        f.imposta_penna(sfumato(s.colori.colore_cartello_indicatore_palo_bordo.esterno.colore_attuale, 0));
        const double largo = q.right - q.left;
        const double pali[2] = {q.left + 0.2 * largo, q.left + 0.8 * largo - 0.2 * l};
        for (double p : pali) {
            s.rettangolo_testo = {r(p), q.bottom, r(p + 0.2 * l), r(q.bottom + h)};
            s.esito_api = f.rectangle(std::max(0, s.rettangolo_testo.left), std::max(0, s.rettangolo_testo.top),
                                      s.rettangolo_testo.right, s.rettangolo_testo.bottom);
        }
        scritta = sfumato(s.colori.colore_cartello_indicatore_scritta.esterno.colore_attuale, 0);
    } else {
        // Only the text fades toward black in a tunnel; the panel fades as outside.
        const std::int32_t fondo = sfumato(s.colori.colore_cartello_indicatore_fondo.galleria.colore_attuale, 0);
        f.imposta_riempimento(fondo);
        f.imposta_penna(fondo);
        s.esito_api = f.rectangle(std::max(0, q.left), std::max(0, q.top), q.right, q.bottom);
        scritta = sfumato(s.colori.colore_cartello_indicatore_scritta.galleria.colore_attuale, 1);
    }
    f.imposta_penna(scritta);
    f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(dimensione), false});
    // Rows 0.8 m tall from the panel's top, by the number of lines.
    static constexpr double righe_da[3][3] = {{0.62, 0, 0}, {0.2, 1.0, 0}, {0, 0.62, 1.24}};
    const double top = q.top;
    for (int i = 0; i < g.numero; ++i) {
        const double y = top + righe_da[g.numero - 1][i] * l;
        for (qsizetype k = 0; k < g.lunghezza[static_cast<std::size_t>(i)]; ++k) {
            s.rettangolo_testo = {r(x + static_cast<double>(k) * w), r(y), r(x + static_cast<double>(k + 1) * w), r(y + 0.8 * l)};
            t.carattere[0] = testo.at(g.inizio[static_cast<std::size_t>(i)] + k);
            s.esito_api = f.draw_text(t.carattere, s.rettangolo_testo, testo_centrato);
        }
    }
}

}  // namespace preview::binario
