// The boards of level crossings: the yellow "PL" board and the crossing's kilometre board, on the left and, when asked, on the right.
#include "preview/track/segnali/passaggio_livello.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/track/aiuti_disegno.h"

#include <algorithm>

namespace preview::binario {

namespace {

struct ColoriCartello {
    std::int32_t bordo, fondo, scritta, palo;
};

// The board's anchor: metre B − 5, left 5.75 m outside the projected point, right as far out.
double punto_cartello(StatoAnteprima& s, std::int32_t cella, bool destra, int g) {
    proietta_punto_binario(s, 50 * cella - 5, destra ? 1.85 - g : 2.0 + g, 4.2 - g / 3.0, -1);
    return s.punto_schermo_x + (destra ? 5.75 : -5.75) * s.larghezza_proiettata;
}

// The post down to rail level and the board, mezzo metres each side of x; the
// board's box stays in rettangolo_figura.
void palo_e_tavola(StatoAnteprima& s, double x, double mezzo, const ColoriCartello& c, bool palo) {
    SuperficieDisegno& f = *s.superficie;
    const double l = s.larghezza_proiettata, a = s.altezza_proiettata_ridotta, y = s.punto_schermo_y;
    if (palo) {
        colore_pieno(f, c.palo);
        const std::int32_t xp = r(x - 0.1 * l);
        s.esito_api = f.rectangle(std::max(0, xp), std::max(0, r(y + 3.7 * a)), r(xp + std::max(1.0, 0.15 * l)),
                                  r(y + 5.75 * a));
    }
    Rettangolo& q = s.rettangolo_figura;
    q.left = r(x - mezzo * l);
    q.top = r(y + 3.5 * a);
    q.right = r(x + mezzo * l);
    q.bottom = r(q.top + 0.9 * a);
    f.imposta_penna(c.bordo);
    f.imposta_riempimento(c.fondo);
    s.esito_api = rettangolo_positivo(f, q);
}

void carattere(SuperficieDisegno& f, int dimensione) {
    f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(std::max(1, dimensione)), false});
}

}  // namespace

void disegna_cartello_giallo_pl(StatoAnteprima& s, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    const bool galleria = cp->galleria != 0;
    const int g = galleria ? 1 : 0;
    const double b = 50.0 * cella;
    const double d = b - 5 - s.posizione_treno;
    const TabellaColori& k = s.colori;
    ColoriCartello c{};
    c.fondo = colore_sfumato(s, k.colore_cartello_giallo_pl_fondo, d, galleria);
    c.scritta = colore_sfumato(s, k.colore_cartello_giallo_pl_scritta, d, galleria);
    // In a tunnel the board hangs on the wall: no post, its border in its own colour.
    c.bordo = galleria ? c.fondo : colore_sfumato(s, k.colore_cartello_giallo_pl_bordo, d, false);
    c.palo = galleria ? 0 : colore_sfumato(s, k.colore_cartello_giallo_pl_palo, d, false);
    SuperficieDisegno& f = *s.superficie;
    for (int lato = 0; lato < 2; ++lato) {
        if (lato == 0 ? o.valore_1 != 1 : (o.valore_2 != 1 || b - 15 < s.posizione_treno)) continue;
        const double x = punto_cartello(s, cella, lato == 1, g);
        palo_e_tavola(s, x, 0.5, c, !galleria);
        carattere(f, r(s.larghezza_proiettata / 2.5));
        f.imposta_penna(c.scritta);
        s.esito_api = f.draw_text(QStringLiteral("PL"), s.rettangolo_figura, testo_centrato);
    }
}

void disegna_cartello_progressiva_pl(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    const double b = 50.0 * cella;
    const double d = s.distanza_in_esame - 5;
    const TabellaColori& k = s.colori;
    const ColoriCartello c{colore_sfumato(s, k.colore_tabella_progressiva_pl_bordo, d, false),
                           colore_sfumato(s, k.colore_tabella_progressiva_pl_fondo, d, false),
                           colore_sfumato(s, k.colore_tabella_progressiva_pl_scritta, d, false),
                           colore_sfumato(s, k.colore_tabella_progressiva_pl_palo, d, false)};
    // A blank, the kilometre, "+" and the metres in three digits.
    // Written into the kept string, so that a frame allocates nothing.
    {
        char16_t cifre[16];
        int n = 0;
        cifre[n++] = u' ';
        const int km = std::clamp<int>(o.valore_1, 0, 99999), metri = std::clamp<int>(o.valore_2, 0, 999);
        char16_t rovescio[8];
        int k = 0;
        for (int v = km; k == 0 || v > 0; v /= 10) rovescio[k++] = static_cast<char16_t>(u'0' + v % 10);
        while (k > 0) cifre[n++] = rovescio[--k];
        cifre[n++] = u'+';
        cifre[n++] = static_cast<char16_t>(u'0' + metri / 100);
        cifre[n++] = static_cast<char16_t>(u'0' + metri / 10 % 10);
        cifre[n++] = static_cast<char16_t>(u'0' + metri % 10);
        t.testo_progressiva_pl.setUnicode(reinterpret_cast<const QChar*>(cifre), n);
    }
    SuperficieDisegno& f = *s.superficie;
    constexpr std::uint32_t in_alto = formato_testo::centro | formato_testo::riga_singola | formato_testo::senza_ritaglio;
    constexpr std::uint32_t in_basso = in_alto | formato_testo::basso;
    for (int lato = 0; lato < 2; ++lato) {
        if (lato == 1 && (o.valore_5 != 1 || b - 15 < s.posizione_treno)) continue;
        const double x = punto_cartello(s, cella, lato == 1, 0);
        palo_e_tavola(s, x, 0.6, c, true);
        const double l = s.larghezza_proiettata, a = s.altezza_proiettata_ridotta;
        Rettangolo& q = s.rettangolo_figura;
        q.top = r(q.top + 0.05 * a);
        q.bottom = r(q.bottom - 0.05 * a);
        f.imposta_penna(c.scritta);
        carattere(f, r(l / 3.9));
        s.esito_api = f.draw_text(QStringLiteral("PL Km"), q, in_alto);
        carattere(f, r(l / 4.8));
        s.esito_api = f.draw_text(t.testo_progressiva_pl, q, in_basso);
    }
}

}  // namespace preview::binario
