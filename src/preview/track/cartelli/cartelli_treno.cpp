// Boards of the train's scenario: worksite boards (a letter on a small board), the TIP board with its triangle and the stop orientation board.
#include "preview/track/cartelli/cartelli_linea.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/track/aiuti_disegno.h"

#include <algorithm>

namespace preview::binario {

namespace {

// The board's reference: metre m, 4.2 m up less a third in a tunnel, left 5.75 m out
// (1 m nearer in a tunnel), right as far out on the other side.
double riferimento(StatoAnteprima& s, std::int32_t metro, bool destra, int g) {
    proietta_punto_binario(s, metro, destra ? 1.85 - g : 2.0 + g, 4.2 - g / 3.0, -1);
    return s.punto_schermo_x + (destra ? 5.75 : -5.75) * s.larghezza_proiettata;
}

// The letter of each worksite board type: start, end (crossed), whistle, work gang.
constexpr char16_t lettere_cfs[4] = {u'C', u'C', u'F', u'S'};

}  // namespace

void disegna_cartello_cfs(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int lato, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const int tipo = cp->oggetti[static_cast<std::size_t>(posto)].valore_1;
    const bool galleria = scena::in_galleria(s, cella - 1);
    const double x = riferimento(s, 50 * cella - 37, lato != 0, galleria ? 1 : 0);
    const double l = s.larghezza_proiettata, ar = s.altezza_proiettata_ridotta, y = s.punto_schermo_y;
    const double d = s.distanza_in_esame - 37;
    const TabellaColori& k = s.colori;
    const std::int32_t bianco = colore_sfumato(s, k.colore_cartello_cfs_bianco, d, galleria);
    const std::int32_t nero = galleria ? 0 : colore_sfumato(s, k.colore_cartello_cfs_nero, d, false);
    SuperficieDisegno& f = *s.superficie;
    if (!galleria) {
        colore_pieno(f, colore_sfumato(s, k.colore_cartello_cfs_palo, d, false));
        const std::int32_t xp = r(x - 0.1 * l);
        s.esito_api = f.rectangle(std::max(0, xp), std::max(0, r(y + 2.2 * ar)), r(xp + std::max(0.15 * l, 1.0)), r(y + 5.75 * ar));
    }
    Rettangolo& q = s.rettangolo_figura;
    q.left = r(x - 0.39 * l);
    q.top = r(y + 2 * ar);
    q.right = r(x + 0.39 * l);
    q.bottom = r(q.top + ar);
    // In a tunnel only the end-of-worksite board keeps its board; the others show their letter.
    if (!galleria || tipo == 1) {
        colore_pieno(f, nero);
        s.esito_api = rettangolo_positivo(f, q);
        const std::int32_t mx = r(std::max(0.05 * l, 1.0)), my = r(std::max(0.05 * ar, 1.0));
        q = {q.left + mx, q.top + my, q.right - mx, q.bottom - my};
        colore_pieno(f, tipo == 1 ? bianco : nero);
        s.esito_api = rettangolo_positivo(f, q);
    }
    const int dimensione = std::max(1, r(l / 2.1));
    t.testo_velocita = QChar(tipo >= 0 && tipo < 4 ? lettere_cfs[tipo] : u' ');
    f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(dimensione), tipo == 1});
    f.imposta_penna(tipo == 1 ? nero : bianco);
    s.esito_api = f.draw_text(t.testo_velocita, q, testo_centrato);
    if (tipo == 1) {
        f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(std::max(1, r(l / 1.5))), false});
        s.esito_api = f.draw_text(QStringLiteral("/"), q, testo_centrato);
    }
}

void disegna_cartello_tip(StatoAnteprima& s, std::int32_t cella) {
    const bool galleria = scena::in_galleria(s, cella);
    const double x = riferimento(s, 50 * cella, false, galleria ? 1 : 0);
    const double l = s.larghezza_proiettata, y = s.punto_schermo_y;
    const double d = s.distanza_in_esame;
    const TabellaColori& k = s.colori;
    SuperficieDisegno& f = *s.superficie;
    if (galleria) {
        colore_pieno(f, colore_sfumato(s, k.colore_cartello_tip_fondo, d, true));
    } else {
        const std::int32_t fondo = k.colore_cartello_tip_fondo.esterno.colore_attuale;
        f.imposta_riempimento(colore_con_distanza(s, fondo, d, 0, 1));
        f.imposta_penna(colore_con_distanza(s, miscela_colori(fondo, k.colore_cartello_tip_bordo.esterno.colore_attuale, (l - 10) / 20), d, 0, 0.7));
    }
    Rettangolo& q = s.rettangolo_figura;
    q.left = r(x - 1.1 * l);
    q.top = r(y + 2 * l);
    q.right = r(q.left + 1.2 * l);
    q.bottom = r(q.top + l);
    s.esito_api = rettangolo_positivo(f, q);
    // The triangle pointing right: one line a pixel row to the apex.
    f.imposta_penna(colore_sfumato(s, k.colore_cartello_tip_triangolo, d, galleria));
    // The apex row is the panel's middle, a half rounded to the even row.
    const PuntoGdi apice{q.right - 1, r(q.top + (q.bottom - q.top) / 2.0)};
    PuntoGdi* p = s.punti_poligono.data();
    const int capienza = static_cast<int>(s.punti_poligono.size()) / 2;
    int n = 0;
    for (std::int32_t riga = q.top + 1; riga <= q.bottom - 2 && n < capienza; ++riga) {
        p[2 * n] = {q.left + 1, riga};
        p[2 * n + 1] = apice;
        ++n;
    }
    if (n > 0) s.esito_api = f.poly_polyline(p, s.vertici_segmenti.data(), n);
}

void disegna_tabella_fermata(StatoAnteprima& s, std::int32_t cella, int lato, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const int strisce = cp->oggetti[static_cast<std::size_t>(posto)].valore_1;
    const bool galleria = scena::in_galleria(s, cella - 1);
    const double x = riferimento(s, 50 * cella - 33, lato != 0, galleria ? 1 : 0);
    const double l = s.larghezza_proiettata, ar = s.altezza_proiettata_ridotta, y = s.punto_schermo_y;
    const double d = s.distanza_in_esame - 33;
    const TabellaColori& k = s.colori;
    const std::int32_t bianco = colore_sfumato(s, k.colore_tabella_orientamento_fermata_bianco, d, galleria);
    const std::int32_t nero =
        colore_con_distanza(s, k.colore_tabella_orientamento_fermata_nero.esterno.colore_attuale, d, galleria ? 1 : 0, 1);
    SuperficieDisegno& f = *s.superficie;
    const double lp = x - 0.09 * l;
    const double tp = r(y + 2.5 * ar) + 1.1 * ar;
    const double rp = lp + std::max(0.18 * l, 1.0);
    PuntoGdi* p = s.punti_poligono.data();
    if (!galleria) {
        colore_pieno(f, nero);
        s.esito_api = f.rectangle(std::max(0, r(lp)), std::max(0, r(tp)), r(rp), r(y + 5.75 * ar));
        // Five white bands falling to the right at 45° on the screen.
        for (int i = 0; i < 5; ++i) {
            const double yi = tp + (0.1 + 0.38 * i) * ar;
            // The right edge's lower corner lies a band's height below its upper corner as stored.
            const std::int32_t destra = r(yi + (rp - lp));
            quadrilatero(p + 4 * i, {r(lp), r(yi)}, {r(rp), destra}, {r(rp), r(destra + 0.14 * ar)}, {r(lp), r(yi + 0.14 * ar)});
        }
        colore_pieno(f, bianco);
        s.esito_api = f.poly_polygon(p, s.vertici_quadrilateri.data(), 5);
    }
    auto positivo = [](Rettangolo q) {
        return Rettangolo{std::max(0, q.left), std::max(0, q.top), std::max(0, q.right), std::max(0, q.bottom)};
    };
    Rettangolo& q = s.rettangolo_figura;
    q.left = r(x - 0.75 * l);
    q.top = r(y + 2.5 * ar);
    q.right = r(x + 0.75 * l);
    q.bottom = r(q.top + 1.1 * ar);
    const Rettangolo tavola = q;
    colore_pieno(f, bianco);
    const Rettangolo qq = positivo(q);
    s.esito_api = f.rectangle(qq.left, qq.top, qq.right, qq.bottom);
    const double mx = std::max(0.08 * l, 1.0), my = std::max(0.08 * ar, 1.0);
    colore_pieno(f, nero);
    for (const Rettangolo pannello : {Rettangolo{r(tavola.left + mx), r(tavola.top + my), r(lp), r(tavola.bottom - my)},
                                      Rettangolo{r(rp), r(tavola.top + my), r(tavola.right - mx), r(tavola.bottom - my)}}) {
        const Rettangolo z = positivo(pannello);
        s.esito_api = f.rectangle(z.left, z.top, z.right, z.bottom);
    }
    if (l > 18) {
        f.imposta_riempimento(bianco);
        f.imposta_penna(nero);
        for (int i = 0; i < 6; ++i) {
            const std::int32_t top = r(tavola.top + (0.08 + 0.165 * i) * ar);
            s.rettangolo_testo = {r(lp + 0.03 * l), top, r(rp - 0.03 * l), r(top + 0.13 * ar)};
            const Rettangolo& b = s.rettangolo_testo;
            if (l > 25.5)
                s.esito_api = f.ellipse(b.left, b.top, b.right, b.bottom);
            else
                f.set_pixel(r((lp + rp) / 2), r((b.top + b.bottom) / 2.0), nero);
        }
    }
    if (strisce == 0) return;
    const Rettangolo sotto{tavola.left, tavola.bottom, tavola.right, r(tavola.bottom + 0.6 * ar)};
    colore_pieno(f, nero);
    const Rettangolo z = positivo(sotto);
    s.esito_api = f.rectangle(z.left, z.top, z.right, z.bottom);
    colore_pieno(f, bianco);
    strisce_diagonali(s, sotto.left, sotto.top, sotto.right, sotto.bottom, strisce == 1);
}

}  // namespace preview::binario
