// Line signals: the left and right signal of one signal position (posts, lamps on their plates, rappel, side features) and the SCMT balises on the sleepers.
#include "preview/track/segnali/segnale_linea.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/scenery/parti_segnale.h"
#include "preview/track/segnali/caratteristiche_segnale.h"

#include <cmath>

namespace preview::binario {

namespace {

constexpr int tipo_protezione_pl = 103;
// The lamps of a signal head stand this many metres apart.
constexpr double passo_lampade = 0.824;

// Where each side's head stands: lateral offset and height of the lowest lamp (open air),
// and the shift to the head's centre line in metres across the track.
struct Lato {
    double scostamento;
    double verso_scostamento_galleria;  // the head comes 1 m nearer the track in a tunnel
    double spostamento;
};
constexpr Lato lati[2] = {{2.0, 1, -5.75}, {1.85, -1, 5.75}};

}  // namespace

void disegna_segnale(StatoAnteprima& s, StatoTraccia& t, std::int32_t posizione, int colori_1, int colori_2,
                     int colori_3, int codice_segnale) {
    s.distanza_oggetto = posizione - s.posizione_treno;
    const bool galleria = scena::in_galleria(s, scena::cella_di(posizione));
    const int g = galleria ? 1 : 0;
    const int tipi[2] = {(codice_segnale % 10) / 3, (codice_segnale % 10) % 3};
    if (tipi[0] >= 1 || tipi[1] >= 1) disegna_boe_segnale(s, posizione, {0, tipi[0] >= 1 ? 1 : 0, tipi[1] >= 1 ? 1 : 0, 0});
    const int dischi[2][3] = {{colori_1 / 10, colori_2 / 10, colori_3 / 10}, {colori_1 % 10, colori_2 % 10, colori_3 % 10}};
    const long long cella = scena::cella_di(posizione + 40);
    // A level crossing's own protection signal is drawn in its own form, from its top disc alone.
    if (const scenario::OggettoCella* pl = scena::oggetto(s, cella, tipo_protezione_pl)) {
        for (int lato = 0; lato < 2; ++lato) {
            if (tipi[lato] == 0) continue;
            disegna_segnale_protezione_propria_pl(s, t, posizione, galleria, dischi[lato][0], tipi[lato], lato, pl->valore_1);
            if (lato == 0) {
                t.segnale_schermo_y = s.punto_schermo_y;
                t.segnale_schermo_x = s.punto_schermo_x;
                t.segnale_larghezza = s.larghezza_proiettata;
            }
        }
        return;
    }

    const int rappel_sinistro = (codice_segnale / 10) % 10;
    const int rappel_destro = codice_segnale / 200;
    const bool vele_quadrate = (codice_segnale / 100) % 2 != 0;
    for (int lato = 0; lato < 2; ++lato) {
        if (tipi[lato] == 0) continue;
        const Lato& l = lati[lato];
        proietta_punto_binario(s, posizione, l.scostamento + l.verso_scostamento_galleria * g, 4.2 - g / 3.0, -1);
        const double L = s.larghezza_proiettata;
        const double A = s.altezza_proiettata;
        s.punto_schermo_x += l.spostamento * L;
        const double x = s.punto_schermo_x;
        const double y = s.punto_schermo_y;
        SuperficieDisegno& f = *s.superficie;
        f.imposta_riempimento(colore_con_distanza(s, s.colori.colore_segnale_palo_bordo.esterno.colore_attuale,
                                                  s.distanza_oggetto, 0, 2));
        f.imposta_penna(colore_con_distanza(s, s.colori.colore_segnale_palo.esterno.colore_attuale,
                                            s.distanza_oggetto, 0, 2));
        scenografia::disegna_palo_segnale(s, x - std::floor(0.1 * L), y, 0.2 * L, 5.75 * s.altezza_proiettata_ridotta,
                                          galleria, tipi[lato]);
        const int* d = dischi[lato];
        const bool con_rappel = lato == 0 ? rappel_sinistro > 0 : rappel_destro > 0;
        if (con_rappel) {
            int codice = rappel_destro - 1;
            if (lato == 0) {
                // The left rappel follows the lamps: unlit under a red with nothing below it.
                codice = rappel_sinistro;
                if (d[0] == 2 && d[1] < 2)
                    codice = 0;
                else if (rappel_sinistro == 2 && d[1] == 3)
                    codice = 1;
            }
            scenografia::disegna_rappel(s, x, y + 0.75 * A, L, codice, galleria);
        }
        double yl = y;
        for (int k = 2; k >= 0; --k) {
            if (d[k] == 0) continue;
            scenografia::disegna_disco(s, x, yl, L, d[k], galleria, lato == 1 && vele_quadrate);
            if (k > 0) yl -= passo_lampade * A;
        }
        // Back below the head, where the side features hang.
        double sotto = yl + (con_rappel ? 0.7 * A : 0) + 0.4 * A;
        for (int k = 2; k >= 1; --k)
            if (d[k] != 0) sotto += passo_lampade * A;
        s.punto_schermo_x = x;
        s.punto_schermo_y = sotto;
        s.larghezza_proiettata = L;
        disegna_segnale_altre_caratteristiche(s, t, cella, galleria, lato);
        if (lato == 0) {
            t.segnale_schermo_y = s.punto_schermo_y;
            t.segnale_schermo_x = s.punto_schermo_x;
            t.segnale_larghezza = s.larghezza_proiettata;
        }
    }
}

}  // namespace preview::binario
