// Signals of level crossings without barriers: the protection signal (black plate, yellow corners, flashing lamp) and the warning signal (triangle with "PL").
#include "preview/track/segnali/passaggio_livello.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/scenery/parti_segnale.h"
#include "preview/track/aiuti_disegno.h"
#include "preview/track/binario/primitive_binario.h"

#include <algorithm>

namespace preview::binario {

namespace {

// The yellow shapes: filled row by row with their outline, as the track bed's fills.
void riempi(StatoAnteprima& s, const PuntoGdi* q, int n) {
    if (s.riempi_segmenti_linee)
        s.riempi_segmenti_linee(s, q, n);
    else
        riempi_quadrilateri(s, q, n);
}

// The board under the plate with the number of crossings and "PL" (only for two or more);
// the font and the text colour are set in any case.
void tavola_numero(StatoAnteprima& s, StatoTraccia& t, double x, double y, int numero, bool galleria, double d) {
    const double l = s.larghezza_proiettata, a = s.altezza_proiettata_ridotta;
    const TabellaColori& k = s.colori;
    SuperficieDisegno& f = *s.superficie;
    Rettangolo& q = s.rettangolo_figura;
    if (numero > 1) {
        q.left = r(x - 0.58 * l);
        q.top = r(y + 1.8 * a);
        q.right = r(x + 0.58 * l);
        q.bottom = r(q.top + 0.47 * a);
        f.imposta_penna(colore_sfumato(s, k.colore_segnale_pl_tabella_indicazione_pl_bordo, d, galleria));
        f.imposta_riempimento(colore_sfumato(s, k.colore_segnale_pl_tabella_indicazione_pl_fondo, d, galleria));
        s.esito_api = rettangolo_positivo(f, q);
    }
    f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(std::max(1, r(l / 2.8))), true});
    f.imposta_penna(colore_sfumato(s, k.colore_segnale_pl_tabella_indicazione_pl_scritta, d, galleria));
    if (numero > 1) {
        t.testo_velocita.setNum(numero);
        t.testo_velocita.append(QStringLiteral("PL"));
        s.esito_api = f.draw_text(t.testo_velocita, q, testo_centrato);
    }
}

}  // namespace

void disegna_segnale_protezione_pl_senza_barriere(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    const bool galleria = scena::in_galleria(s, cella - 1);
    const int g = galleria ? 1 : 0;
    proietta_punto_binario(s, 50 * cella - 40, 2.0, 4.2 - g / 3.0, -1);
    const double l = s.larghezza_proiettata, a = s.altezza_proiettata_ridotta;
    const double x = s.punto_schermo_x - (5.75 - g / 3.0) * l, y = s.punto_schermo_y;
    const double d = s.distanza_in_esame - 40;
    const TabellaColori& k = s.colori;
    SuperficieDisegno& f = *s.superficie;
    if (!galleria) {
        f.imposta_riempimento(colore_sfumato(s, k.colore_segnale_protezione_pl_senza_barriere_palo, d, false));
        f.imposta_penna(colore_sfumato(s, k.colore_segnale_protezione_pl_senza_barriere_palo_bordo, d, false));
        const std::int32_t xp = r(x - 0.1 * l);
        s.esito_api = f.rectangle(std::max(0, xp), std::max(0, r(y)), r(xp + std::max(1.0, 0.2 * l)), r(y + 5.75 * a));
    }
    const std::int32_t sl = r(x - 0.7 * l), st = r(y), sr = r(x + 0.7 * l), sb = r(y + 1.6 * a);
    s.rettangolo_figura = {sl, st, sr, sb};
    PuntoGdi* p = s.punti_poligono.data();
    quadrilatero(p, {sl, st}, {sr, st}, {sr, sb}, {sl, sb});
    colore_pieno(f, colore_sfumato(s, k.colore_segnale_protezione_pl_senza_barriere_nero, d, galleria));
    s.esito_api = f.polygon(p, 4);
    const double m = std::max(1.0, 0.05 * l), n = std::max(1.0, 0.05 * a);
    quadrilatero(p, {r(sl + m), r(st + n)}, {r(sl + 0.45 * l), r(st + n)}, {r(sl + 0.45 * l), r(st + 0.55 * a)}, {r(sl + m), r(st + 0.55 * a)});
    quadrilatero(p + 4, {r(sr - 0.45 * l), r(st + n)}, {r(sr - m), r(st + n)}, {r(sr - m), r(st + 0.55 * a)},
                 {r(sr - 0.45 * l), r(st + 0.55 * a)});
    quadrilatero(p + 8, {r(sl + m), r(sb - 0.55 * a)}, {r(sl + 0.45 * l), r(sb - 0.55 * a)}, {r(sl + 0.45 * l), r(sb - n)},
                 {r(sl + m), r(sb - n)});
    quadrilatero(p + 12, {r(sr - 0.45 * l), r(sb - 0.55 * a)}, {r(sr - m), r(sb - 0.55 * a)}, {r(sr - m), r(sb - n)},
                 {r(sr - 0.45 * l), r(sb - n)});
    colore_pieno(f, colore_sfumato(s, k.colore_segnale_protezione_pl_senza_barriere_giallo, d, galleria));
    riempi(s, p, 4);
    if (s.distanza_in_esame_intera < 200) {
        // Lit for nine tenths of each 1.6 s, all lit signals in phase.
        const bool accesa = o.valore_2 != 0 && !scenografia::fase_lampeggio(s);
        bool disegna = true;
        if (accesa) {
            const long metri = arrotonda(d);
            f.imposta_penna(colore_con_nebbia(s, k.colore_segnale_protezione_pl_senza_barriere_luce_bordo.esterno.colore_attuale, metri));
            f.imposta_riempimento(colore_con_nebbia(s, k.colore_segnale_protezione_pl_senza_barriere_luce.esterno.colore_attuale, metri));
        } else if (s.distanza_in_esame_intera < 83) {
            colore_pieno(f, colore_sfumato(s, k.colore_segnale_protezione_pl_senza_barriere_luce_spenta, d, galleria));
        } else {
            disegna = false;
        }
        if (disegna) {
            const double cx = x, cy = y + 0.8 * l;
            s.esito_api = f.ellipse(r(cx - 0.2 * l - 1), r(cy - 0.2 * a - 1), r(cx + 0.2 * l + 1), r(cy + 0.2 * a + 1));
        }
    }
    tavola_numero(s, t, x, y, o.valore_1, galleria, d);
}

void disegna_segnale_attenzione_pl_senza_barriere(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    const bool galleria = cp->galleria != 0;
    const int g = galleria ? 1 : 0;
    proietta_punto_binario(s, 50 * cella - 40, 2.0 + g, 4.2 - g / 3.0, -1);
    const double l = s.larghezza_proiettata, a = s.altezza_proiettata_ridotta;
    const double x = s.punto_schermo_x - 5.75 * l, y = s.punto_schermo_y;
    const double d = s.distanza_in_esame - 40;
    const TabellaColori& k = s.colori;
    SuperficieDisegno& f = *s.superficie;
    if (!galleria) {
        f.imposta_riempimento(colore_sfumato(s, k.colore_segnale_attenzione_pl_senza_barriere_palo, d, false));
        f.imposta_penna(colore_sfumato(s, k.colore_segnale_attenzione_pl_senza_barriere_palo_bordo, d, false));
        const std::int32_t xp = r(x - 0.1 * l);
        s.esito_api = f.rectangle(std::max(0, xp), std::max(0, r(y + 0.2 * a)), r(xp + std::max(1.0, 0.15 * l)), r(y + 5.75 * a));
    }
    PuntoGdi* p = s.punti_poligono.data();
    p[0] = {r(x), r(y)};
    p[1] = {r(x + 0.8 * l), r(y + 1.4 * a)};
    p[2] = {r(x - 0.8 * l), r(y + 1.4 * a)};
    colore_pieno(f, colore_sfumato(s, k.colore_segnale_attenzione_pl_senza_barriere_nero, d, galleria));
    s.esito_api = f.polygon(p, 3);
    const std::int32_t base = r(r(y + 1.4 * a) - std::max(1.0, 0.1 * a));
    const PuntoGdi apice{r(x), r(r(y) + std::max(1.0, 0.2 * a))};
    const PuntoGdi destro{r(r(x + 0.8 * l) - std::max(1.0, 0.2 * l)), base};
    const PuntoGdi sinistro{r(r(x - 0.8 * l) + std::max(1.0, 0.2 * l)), base};
    quadrilatero(p, apice, apice, destro, sinistro);
    colore_pieno(f, colore_sfumato(s, k.colore_segnale_attenzione_pl_senza_barriere_giallo, d, galleria));
    riempi(s, p, 1);
    tavola_numero(s, t, x, y, o.valore_1, galleria, d);
    if (s.distanza_in_esame_intera < 130) {
        s.rettangolo_figura = {r(sinistro.x + 0.1 * l), r(apice.y + 0.55 * a), destro.x, base};
        s.esito_api = f.draw_text(QStringLiteral("PL"), s.rettangolo_figura, testo_centrato);
    }
}

}  // namespace preview::binario
