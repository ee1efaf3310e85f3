// The slow-down boards: end, start and warning boards with their lamps, and the distance boards with their stripes.
#include "preview/track/cartelli/cartelli_linea.h"

#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/track/aiuti_disegno.h"

#include <algorithm>

namespace preview::binario {

namespace {

// The four boards of the family, with what differs between them in numbers.
enum class Tavola : std::uint8_t { fine, inizio, avviso, distanza };

struct RigaTavola {
    double metri;      // M: the board stands at B − M; also its fading offset
    double palo_da;    // the pole's top below the reference point
    double palo_alto;  // the pole's height
    double palo_distanza;  // the pole's fading offset
    bool abbassa_in_galleria;
};

constexpr RigaTavola tavole[] = {
    {47, 6.45, 1.5, 47, true},
    {50, 6.5, 1.5, 50, true},
    {43, 6.5, 1.5, 50, true},
    {43, 7.5, 0.5, 43, false},
};

// The stripes of the distance boards by their number (other numbers: those of board 2).
struct StrisceTavola {
    int numero;
    double altezze[4];
};
constexpr StrisceTavola strisce_tavole[] = {
    {1, {0.65}}, {2, {0.55, 0.8}}, {3, {0.65, 0.35, 0.95}}, {4, {0.55, 0.8, 0.3, 1.05}},
};

// The reference point, the tunnel and the pole shared by the family.
struct Riferimento {
    double x = 0, y = 0, l = 0, a = 0, d = 0;
    bool galleria = false;
};

Riferimento riferimento(StatoAnteprima& s, std::int32_t cella, int lato, Tavola tavola) {
    const RigaTavola& t = tavole[static_cast<int>(tavola)];
    const bool destra = lato == 1;
    const std::int32_t metro = 50 * cella - static_cast<std::int32_t>(t.metri);
    if (destra)
        proietta_punto_binario(s, metro, 2.35, 8.0, 1);
    else
        proietta_punto_binario(s, metro, 1.5, 8.0, -1);
    Riferimento r0;
    r0.l = s.larghezza_proiettata;
    r0.a = s.altezza_proiettata;
    r0.x = s.punto_schermo_x + (destra ? 3.5 : -6.0) * r0.l;
    r0.y = s.punto_schermo_y;
    r0.d = s.distanza_in_esame - t.metri;
    r0.galleria = scena::in_galleria(s, cella - 1);
    if (r0.galleria) {
        if (t.abbassa_in_galleria) r0.y += 0.7 * r0.a;
        return r0;
    }
    // Where the preview also draws a kilometre post, end and start boards make room.
    if (tavola == Tavola::fine || tavola == Tavola::inizio) {
        calcola_progressiva_chilometrica(s);
        const std::int32_t resto = s.progressiva_chilometrica % 1000;
        if ((s.progressiva_decrescente == 0 && resto == 50) || (s.progressiva_decrescente == 1 && resto == 950)) {
            const double sposta = tavola == Tavola::fine ? (destra ? -0.2 : 0.37) : (destra ? 0.2 : -0.27);
            r0.x += sposta * r0.l;
        }
    }
    SuperficieDisegno& f = *s.superficie;
    colore_pieno(f, colore_sfumato(s, s.colori.colore_rallentamento_palo, s.distanza_in_esame - t.palo_distanza, false));
    // The pole's width and height run from its stored left and top.
    const std::int32_t left = r(r0.x + 1.25 * r0.l), top = r(r0.y + t.palo_da * r0.a);
    s.rettangolo_figura = {left, top, r(left + 0.1 * r0.l), r(top + t.palo_alto * r0.a)};
    s.esito_api = rettangolo_positivo(f, s.rettangolo_figura);
    return r0;
}

// A lamp: fill lit only by the fog, a dark rim when near. A lamp gives its own light, so
// inside a tunnel it shines as outside (its key has no tunnel entry). Its bottom lies sotto
// pixels below its stored top.
void lampada(StatoAnteprima& s, const Riferimento& q, const ColoreScena& chiave, double left, double top, double right,
             double sotto) {
    const std::int32_t luce = chiave.esterno.colore_attuale;
    const long metri = arrotonda(q.d);
    SuperficieDisegno& f = *s.superficie;
    f.imposta_riempimento(colore_con_nebbia(s, luce, metri));
    f.imposta_penna(colore_con_nebbia(s, miscela_colori(luce, 0, (q.l - 10) / 20), metri));
    const std::int32_t alto = r(top);
    s.rettangolo_figura = {r(left), alto, r(right), r(alto + sotto)};
    s.esito_api = f.ellipse(s.rettangolo_figura.left, s.rettangolo_figura.top, s.rettangolo_figura.right,
                            s.rettangolo_figura.bottom);
}

// The framed panel of the end and start boards, 0.8 m wide and 1 m tall, with its inner face.
void pannello(StatoAnteprima& s, const Riferimento& q, std::int32_t cornice, std::int32_t bordo, std::int32_t fondo,
              double rientro_x, double rientro_y) {
    SuperficieDisegno& f = *s.superficie;
    Rettangolo& p = s.rettangolo_figura;
    p.left = r(q.x + 0.9 * q.l);
    p.top = r(q.y + 5.5 * q.a);
    p.right = r(q.x + 1.7 * q.l);
    p.bottom = r(p.top + q.a);
    f.imposta_riempimento(cornice);
    f.imposta_penna(bordo);
    s.esito_api = rettangolo_positivo(f, p);
    s.rettangolo_testo = {r(p.left + rientro_x), r(p.top + rientro_y), r(p.right - rientro_x), r(p.bottom - rientro_y)};
    colore_pieno(f, fondo);
    s.esito_api = rettangolo_positivo(f, s.rettangolo_testo);
}

}  // namespace

void disegna_rallentamento_fine(StatoAnteprima& s, std::int32_t cella, int lato) {
    const Riferimento q = riferimento(s, cella, lato, Tavola::fine);
    const TabellaColori& k = s.colori;
    std::int32_t cornice, bordo, fondo;
    if (q.galleria) {
        cornice = colore_sfumato(s, k.colore_rallentamento_fine_cornice, q.d, true);
        bordo = 0;
        fondo = colore_sfumato(s, k.colore_rallentamento_fine_fondo, q.d, true);
    } else {
        // Far off the frame merges into the face and its outline into the frame.
        const std::int32_t f0 = k.colore_rallentamento_fine_fondo.esterno.colore_attuale;
        cornice = colore_con_distanza(s, miscela_colori(f0, k.colore_rallentamento_fine_cornice.esterno.colore_attuale, (q.l - 7.5) * 0.2),
                                      q.d, 0, 1);
        bordo = colore_con_distanza(
            s, miscela_colori(cornice, k.colore_rallentamento_fine_cornice_bordo.esterno.colore_attuale, (q.l - 17) * 0.05), q.d, 0, 1);
        fondo = colore_con_distanza(s, f0, q.d, 0, 1);
    }
    const double rientro = 0.11 * q.l + 0.4;
    pannello(s, q, cornice, bordo, fondo, rientro, rientro);
    const double top = q.y + 5.905 * q.a;
    lampada(s, q, k.colore_rallentamento_fine_luci, q.x + 1.2 * q.l - 0.95, top, q.x + 1.39 * q.l + 0.95, 0.145 * q.a + 1.9);
}

void disegna_rallentamento_inizio(StatoAnteprima& s, std::int32_t cella, int lato) {
    const Riferimento q = riferimento(s, cella, lato, Tavola::inizio);
    const TabellaColori& k = s.colori;
    const std::int32_t cornice = colore_sfumato(s, k.colore_rallentamento_inizio_cornice, q.d, q.galleria);
    const std::int32_t bordo = q.galleria ? 0 : colore_sfumato(s, k.colore_rallentamento_inizio_cornice_bordo, q.d, false);
    const std::int32_t fondo = colore_sfumato(s, k.colore_rallentamento_inizio_fondo, q.d, q.galleria);
    pannello(s, q, cornice, bordo, fondo, 0.12 * q.l, 0.1 * q.a);
    const double top = q.y + 5.905 * q.a;
    for (double da : {1.05, 1.35})
        lampada(s, q, k.colore_rallentamento_inizio_luci, q.x + da * q.l - 0.9, top, q.x + (da + 0.19) * q.l + 0.9,
                0.145 * q.a + 1.8);
}

void disegna_rallentamento_avviso(StatoAnteprima& s, StatoTraccia& t, std::int32_t cella, int lato, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    const Riferimento q = riferimento(s, cella, lato, Tavola::avviso);
    const TabellaColori& k = s.colori;
    const double l = q.l, a = q.a, x = q.x, y = q.y;
    const std::int32_t cornice = colore_sfumato(s, k.colore_rallentamento_avviso_cornice, q.d, q.galleria);
    const std::int32_t bordo = q.galleria ? 0 : colore_sfumato(s, k.colore_rallentamento_avviso_cornice_bordo, q.d, false);
    const std::int32_t fondo = colore_sfumato(s, k.colore_rallentamento_avviso_fondo, q.d, q.galleria);
    SuperficieDisegno& f = *s.superficie;
    PuntoGdi* p = s.punti_poligono.data();
    const double xc = x + 1.3 * l;
    const double e[6][2] = {{xc - 0.43 * l, y + 5.7 * a}, {xc, y + 5.5 * a},       {xc + 0.43 * l, y + 5.7 * a},
                            {xc + 0.43 * l, y + 6.4 * a}, {xc, y + 6.6 * a},       {xc - 0.43 * l, y + 6.4 * a}};
    for (int i = 0; i < 6; ++i) p[i] = {r(e[i][0]), r(e[i][1])};
    f.imposta_riempimento(cornice);
    f.imposta_penna(bordo);
    s.esito_api = f.polygon(p, 6);
    if (l > 5) {
        // Moved inward from the outer points as stored.
        const PuntoGdi o0 = p[0], o1 = p[1], o2 = p[2], o3 = p[3], o4 = p[4];
        const std::int32_t x0 = r(o0.x + 0.1 * l), y0 = r(o0.y + 0.05 * a), x2 = r(o2.x - 0.1 * l), y3 = r(o3.y - 0.05 * a);
        p[0] = {x0, y0};
        p[1] = {o1.x, r(o1.y + 0.1 * a)};
        p[2] = {x2, y0};
        p[3] = {x2, y3};
        p[4] = {o4.x, r(o4.y - 0.1 * a)};
        p[5] = {x0, y3};
        colore_pieno(f, fondo);
        s.esito_api = f.polygon(p, 6);
    }
    const double t1 = y + 5.83 * a, t2 = y + 6.13 * a - 0.7;
    lampada(s, q, k.colore_rallentamento_avviso_luci, x + 1.04 * l - 0.2, t1, x + 1.23 * l + 1.2, 0.145 * a + 1.4);
    lampada(s, q, k.colore_rallentamento_avviso_luci, x + 1.4 * l - 0.7, t2, x + 1.59 * l + 0.7, 0.145 * a + 1.4);
    // The speed plate below, faded toward black even in daylight.
    const double xr = x + 1.78 * l, tp = y + 6.7 * a;
    s.rettangolo_figura = {r(xr - l), r(tp), r(xr), r(tp + 0.45 * a)};
    if (q.galleria) {
        f.imposta_riempimento(colore_sfumato(s, k.colore_rallentamento_tabella_vmax_fondo, q.d, true));
        f.imposta_penna(0);
    } else {
        f.imposta_riempimento(colore_con_distanza(s, k.colore_rallentamento_tabella_vmax_fondo.esterno.colore_attuale, q.d, 1, 1));
        f.imposta_penna(colore_con_distanza(s, k.colore_rallentamento_tabella_vmax_bordo.esterno.colore_attuale, q.d, 1, 1));
    }
    s.esito_api = rettangolo_positivo(f, s.rettangolo_figura);
    f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(std::max(1, r(a / 3.9))), false});
    f.imposta_penna(colore_sfumato(s, k.colore_rallentamento_scritte, q.d, q.galleria));
    t.testo_velocita.setNum(lato == 1 ? o.valore_2 : o.valore_1);
    s.esito_api = f.draw_text(t.testo_velocita, s.rettangolo_figura, testo_centrato);
}

void disegna_tavole_rallentamento(StatoAnteprima& s, std::int32_t cella, int lato, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    const Riferimento q = riferimento(s, cella, lato, Tavola::distanza);
    const TabellaColori& k = s.colori;
    std::int32_t fondo, bordo, strisce;
    if (q.galleria) {
        fondo = colore_sfumato(s, k.colore_rallentamento_tavole_fondo, q.d, true);
        bordo = fondo;
        strisce = 0;
    } else {
        const std::int32_t f0 = k.colore_rallentamento_tavole_fondo.esterno.colore_attuale;
        fondo = colore_con_distanza(s, f0, q.d, 0, 1);
        bordo = colore_con_distanza(s, miscela_colori(f0, k.colore_rallentamento_tavole_bordo.esterno.colore_attuale, (q.l - 10) / 20),
                                    q.d, 0, 1);
        strisce = colore_sfumato(s, k.colore_rallentamento_tavole_strisce, q.d, false);
    }
    SuperficieDisegno& f = *s.superficie;
    Rettangolo& p = s.rettangolo_figura;
    p.left = r(q.x + 1.1 * q.l);
    p.top = r(q.y + 6.25 * q.a);
    p.right = r(p.left + 0.4 * q.l);
    p.bottom = r(p.top + 1.25 * q.a);
    f.imposta_riempimento(fondo);
    f.imposta_penna(bordo);
    s.esito_api = rettangolo_positivo(f, p);
    if (q.a <= 8) return;
    const StrisceTavola* righe = &strisce_tavole[1];
    for (const StrisceTavola& st : strisce_tavole)
        if (st.numero == o.valore_1) righe = &st;
    strisce_orizzontali(s.punti_poligono.data(), p.left, p.right, p.bottom, q.a, righe->altezze, righe->numero, 0.1);
    colore_pieno(f, strisce);
    s.esito_api = f.poly_polygon(s.punti_poligono.data(), s.vertici_quadrilateri.data(), righe->numero);
}

}  // namespace preview::binario
