// Side features of light signals: the boards and indicators that hang under a line signal's or a departure signal's lamps.
#include "preview/track/segnali/caratteristiche_segnale.h"

#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/scenery/parti_segnale.h"
#include "preview/track/aiuti_disegno.h"

#include <algorithm>
#include <cstdlib>

namespace preview::binario {

namespace {

using O = scenario::OggettoCella;
using C = CaratteristicheSegnale;

constexpr int tipo_lato_sinistro = 101;
constexpr int tipo_lato_destro = 102;

// How a feature is read from its value: v Mod m keeping v's sign, or Int(|v / d|) Mod m.
enum class Lettura : std::uint8_t { resto, assoluto };
struct Campo {
    std::int16_t O::*valore;
    int divisore;
    int modulo;
    Lettura lettura;
    int C::*campo;
};
constexpr Campo campi[] = {
    {&O::valore_1, 1, 1000, Lettura::resto, &C::numero_sg},
    {&O::valore_1, 1000, 2, Lettura::assoluto, &C::scritta_d_sg},
    {&O::valore_1, 2000, 14, Lettura::assoluto, &C::lettera_p_sg},
    {&O::valore_2, 1, 20, Lettura::assoluto, &C::itinerario_sg},
    {&O::valore_2, 20, 3, Lettura::assoluto, &C::triangolo_sg},
    {&O::valore_2, 60, 4, Lettura::assoluto, &C::avanzamento_sg},
    {&O::valore_2, 240, 4, Lettura::assoluto, &C::avvio_sg},
    {&O::valore_2, 960, 3, Lettura::assoluto, &C::colore_tabella_pp_sg},
    {&O::valore_2, 2880, 6, Lettura::assoluto, &C::scritta_tabella_pp_sg},
    {&O::valore_3, 1, 1000, Lettura::resto, &C::prog_km_sg},
    {&O::valore_3, 1000, 5, Lettura::assoluto, &C::pl_protetti_sg},
    {&O::valore_3, 5000, 2, Lettura::assoluto, &C::scritta_km_sg},
    {&O::valore_3, 10000, 2, Lettura::assoluto, &C::scritta_rossa_sg},
    {&O::valore_4, 1, 1000, Lettura::resto, &C::prog_m_sg},
    {&O::valore_4, 1000, 3, Lettura::assoluto, &C::scritta_bis_ter_sg},
};

// The inset k and the first row d of the triangle's face, by the scale: the first row
// whose scale L lies above.
struct FacciaTriangolo {
    double sopra;
    int rientro;
    int prima_riga;
};
constexpr FacciaTriangolo facce_triangolo[] = {
    {78, 7, 7}, {71, 6, 6}, {68, 5, 6}, {61, 5, 5}, {56, 5, 4}, {50, 4, 4},
    {47, 4, 3}, {41, 3, 3}, {37, 3, 2}, {30, 2, 2}, {22, 2, 1}, {-1e300, 1, 1},
};

// The permissive letters, three states each (unlit, lit, flashing).
const char* const lettere_permissivo[] = {"P", "A", "D", "/\\"};

// Left, vertical centre, single line, no clipping; and left, bottom.
constexpr std::uint32_t testo_a_sinistra =
    formato_testo::centro_verticale | formato_testo::riga_singola | formato_testo::senza_ritaglio;
constexpr std::uint32_t testo_in_basso =
    formato_testo::basso | formato_testo::riga_singola | formato_testo::senza_ritaglio;

// One stack of features, drawn top down from (X, Y). A departure signal's stack differs
// from a line signal's in the few places that read partenza.
struct Pila {
    StatoAnteprima& s;
    QString& testo;
    const C& c;
    bool galleria;  // tunnel colours, faded toward black
    bool partenza;
    int lato;
    int aspetto_1 = 0;  // a departure signal's lamps 1 and 2
    int aspetto_2 = 0;
    double L = s.larghezza_proiettata;
    double X = s.punto_schermo_x;
    double Y = s.punto_schermo_y;
    SuperficieDisegno& f = *s.superficie;
    Rettangolo& q = s.rettangolo_figura;

    // A key faded with the signal's distance: its tunnel entry in a tunnel (or, with
    // voce_galleria false, its daylight entry), toward black there.
    std::int32_t sfumato(const ColoreScena& k, bool voce_galleria = true) const {
        const VoceColore& v = galleria && voce_galleria ? k.galleria : k.esterno;
        return colore_con_distanza(s, v.colore_attuale, s.distanza_oggetto, galleria ? 1 : 0, 1.0);
    }
    // A light source: only fog dims it.
    std::int32_t lampada(const ColoreScena& k) const {
        return colore_con_nebbia(s, k.esterno.colore_attuale, arrotonda(s.distanza_oggetto));
    }
    void carattere(double dimensione, bool grassetto, int massimo = 1 << 20) {
        f.imposta_carattere({QStringLiteral("arial"), static_cast<double>(std::max(1, std::min(massimo, r(dimensione)))),
                             grassetto});
    }
    void scrivi(const QString& t, const Rettangolo& riquadro, std::uint32_t formato) {
        s.esito_api = f.draw_text(t, riquadro, formato);
    }
    // A board of height H narrows on both sides once it is taller than 11 pixels.
    double rientro(double H) const { return H > 11 ? (0.525 * L - 12) / 7 : 0; }
    // A board's colours: outline and face, or in a tunnel its face alone.
    void colori_tavola(const ColoreScena& bordo, const ColoreScena& fondo, bool voce_galleria = true) {
        if (galleria) {
            colore_pieno(f, sfumato(fondo, voce_galleria));
            return;
        }
        f.imposta_penna(sfumato(bordo));
        f.imposta_riempimento(sfumato(fondo));
    }
    void tavola(double W, double H) {
        const double k = rientro(H);
        q = {r(X - W + k), r(Y), r(X + W - k), r(Y + H)};
    }

    void triangolo();
    void permissivo();
    void itinerario();
    void indicatore();
    void informazioni();
    void interno_esterno();
    void prova_freno(const scenario::StazioneScenario& st, int binario);
    void testo_chilometri();
    void tutto() {
        triangolo();
        permissivo();
        itinerario();
        indicatore();
        informazioni();
        interno_esterno();
    }
};

void Pila::triangolo() {
    if (c.triangolo_sg <= 0 || L <= 2.4) return;
    const TabellaColori& k = s.colori;
    const double A = 0.67 * L, B = 0.42 * L;
    // One pixel row a segment, the base on row Y and the apex A rows lower.
    PuntoGdi* p = s.punti_poligono.data();
    const int n = std::min(r(A - 1) + 1, static_cast<int>(s.punti_poligono.size() / 2));
    for (int i = 0; i < n; ++i) {
        p[2 * i] = {r(X - (A - i) * B / A), r(Y + i)};
        p[2 * i + 1] = {r(X + (A - i) * B / A), r(Y + i)};
    }
    f.imposta_penna(sfumato(k.colore_segnale_tabella_triangolare_cornice));
    s.esito_api = f.poly_polyline(p, s.vertici_segmenti.data(), n);
    const FacciaTriangolo* faccia = facce_triangolo;
    while (!(L > faccia->sopra)) ++faccia;
    // The face: the frame's rows from row d, narrowed by k a side, down to where they meet.
    PuntoGdi* v = s.punti_poligoni.data();
    int m = 0;
    for (int j = faccia->prima_riga; j < n; ++j) {
        const PuntoGdi a{p[2 * j].x + faccia->rientro, p[2 * j].y};
        const PuntoGdi b{p[2 * j + 1].x - faccia->rientro, p[2 * j + 1].y};
        v[2 * m] = a;
        v[2 * m + 1] = b;
        ++m;
        if (a.x >= b.x - 1) break;
    }
    f.imposta_penna(sfumato(k.colore_segnale_tabella_triangolare_fondo));
    if (m > 0) s.esito_api = f.poly_polyline(v, s.vertici_segmenti.data(), m);
    if (c.triangolo_sg == 2 && L > 8) {
        carattere(L / 4, false);
        f.imposta_penna(partenza ? lampada(k.colore_segnale_tabella_triangolare_scritta)
                                 : sfumato(k.colore_segnale_tabella_triangolare_scritta));
        q.left = r(X - L);
        q.top = r(Y + faccia->prima_riga);
        q.right = r(X + L);
        q.bottom = r(q.top + 0.28 * L);
        scrivi(QStringLiteral("60"), q, testo_centrato);
    }
    Y += 0.65 * L;
}

void Pila::permissivo() {
    if (c.lettera_p_sg < 2) return;
    const TabellaColori& k = s.colori;
    tavola(0.35 * L, 0.73 * L);
    colori_tavola(k.colore_segnale_tabella_permissivi_bordo, k.colore_segnale_tabella_permissivi_fondo);
    s.esito_api = rettangolo_positivo(f, q);
    const int stato = (c.lettera_p_sg - 2) % 3;  // 0 unlit, 1 lit, 2 flashing
    if (stato == 1 || (stato == 2 && scenografia::fase_lampeggio(s))) {
        carattere(L / 1.65, false);
        f.imposta_penna(lampada(k.colore_segnale_tabella_permissivi_scritta));
        testo = QLatin1String(lettere_permissivo[(c.lettera_p_sg - 2) / 3]);
        scrivi(testo, q, testo_centrato);
    }
    Y += 0.73 * L;
}

void Pila::itinerario() {
    if (c.itinerario_sg <= 0) return;
    const TabellaColori& k = s.colori;
    tavola(c.itinerario_sg > 9 ? 0.49 * L : 0.35 * L, 0.73 * L);
    // In a tunnel the board is its daylight face, faded toward black.
    colori_tavola(k.colore_segnale_tabella_itinerario_bordo, k.colore_segnale_tabella_itinerario_fondo, false);
    s.esito_api = rettangolo_positivo(f, q);
    // The number shows while the signal gives its programmed aspect (a left line signal,
    // or a departure signal not at red over nothing brighter).
    const bool aperto = partenza ? !(aspetto_1 == 2 && aspetto_2 <= 2)
                                 : lato == 1 || s.segnali.segnale_aperto != 0;
    if (c.itinerario_sg < 19 && aperto) {
        carattere(L / 1.65, false);
        f.imposta_penna(lampada(k.colore_segnale_tabella_itinerario_scritta));
        testo.setNum(c.itinerario_sg);
        scrivi(testo, q, testo_centrato);
    }
    Y += 0.73 * L;
}

void Pila::indicatore() {
    const int acceso_codici = c.avanzamento_sg + c.avvio_sg;
    // A left line signal without a lit indicator does not report its programmed aspect to
    // the features drawn after it.
    if (!partenza && lato == 0 && acceso_codici <= 1) s.segnali.segnale_aperto = 0;
    if (acceso_codici <= 0) return;
    const TabellaColori& k = s.colori;
    const double D = 0.35 * L, S = 0.45 * L;
    PuntoGdi* p = s.punti_poligono.data();
    const int da = r(0.2 * D);
    const int n = std::clamp(r(0.666 * D) - da + 1, 0, static_cast<int>(s.punti_poligono.size() / 2));
    for (int i = 0; i < n; ++i) {
        p[2 * i] = {r(X + 0.8 * S), r(Y + da + i)};
        p[2 * i + 1] = {r(X - 0.8 * S), r(Y + da + i)};
    }
    const std::int32_t struttura = sfumato(k.colore_segnale_avvio_avanzamento_struttura);
    f.imposta_penna(struttura);
    if (partenza) f.imposta_riempimento(struttura);
    if (n > 0) s.esito_api = f.poly_polyline(p, s.vertici_segmenti.data(), n);
    bool acceso = partenza ? s.segnali.segnale_partenza_assegnato == 1 : lato == 1 || s.segnali.segnale_aperto > 0;
    if ((c.avanzamento_sg == 3 || c.avvio_sg == 3) && scenografia::fase_lampeggio(s)) acceso = false;
    std::int32_t luce = struttura;
    if (acceso) {
        if (c.avanzamento_sg >= 2) luce = lampada(k.colore_segnale_avanzamento_luci);
        if (c.avvio_sg >= 2) luce = lampada(k.colore_segnale_avvio_luci);
    }
    colore_pieno(f, luce);
    // Small lamps grow a little.
    const double e = L <= 16 ? 1.25 : 0;
    const std::int32_t sinistra = r(X - S - e), alto = r(Y - e);
    const std::int32_t basso = r(alto + D + e);
    s.esito_api = f.ellipse(sinistra, alto, r(sinistra + D + e), basso);
    const std::int32_t destra = r(X + S + e);
    s.esito_api = f.ellipse(destra, alto, r(destra - D - e), basso);
    Y += 1.05 * D;
}

void Pila::testo_chilometri() {
    testo = !partenza && c.scritta_km_sg == 1 ? QStringLiteral("Km ") : QStringLiteral(" ");
    testo += QString::number(c.prog_km_sg);
    testo += u'+';
    testo += QStringLiteral("%1").arg(c.prog_m_sg, 3, 10, QLatin1Char('0'));
}

void Pila::informazioni() {
    const TabellaColori& k = s.colori;
    const bool chilometri = c.prog_km_sg + c.prog_m_sg > 0;
    const bool con_p = c.lettera_p_sg == 1;
    // A line signal writes its kilometres beside the "P"; a departure signal on a row of their own.
    const bool riga_chilometri = chilometri && (partenza || !con_p);
    double H = 0, W = partenza ? 0.65 * L : 0.73 * L;
    if (con_p) {
        H += 0.47 * L;
        if (!partenza) W = 0.85 * L;
    }
    if (riga_chilometri) H += 0.25 * L;
    if (c.scritta_bis_ter_sg > 0) {
        if (partenza)
            H += 0.47 * L;
        else
            W = 1.05 * L;
    }
    if (c.numero_sg > 0) H += 0.47 * L;
    if (c.pl_protetti_sg > 0) H += 0.47 * L;
    const double rk = rientro(H);
    q = {r(X - 0.95 * W + rk), r(Y), r(X + W - rk), r(Y + H)};
    colori_tavola(k.colore_segnale_tabella_informazioni_bordo, k.colore_segnale_tabella_informazioni_fondo);
    s.esito_api = rettangolo_positivo(f, q);
    const std::int32_t scritta = sfumato(k.colore_segnale_tabella_informazioni_scritta);
    const std::int32_t scritta_chilometri =
        c.scritta_rossa_sg == 1 ? sfumato(k.colore_segnale_tabella_informazioni_scritta_rossa) : scritta;
    auto riga = [&](double h) {
        q.left = r(X - 0.9 * W + rk);
        q.top = r(Y);
        q.right = r(X + W);
        q.bottom = r(q.top + h);
        Y += h;
    };
    auto riga_grande = [&](const QString& t) {
        riga(0.47 * L);
        carattere(L / 2.8, true);
        f.imposta_penna(scritta);
        scrivi(t, q, testo_a_sinistra);
    };
    if (con_p) {
        if (!partenza && chilometri) {
            riga(0.47 * L);
            const Rettangolo p_riga = q;
            q.right = r(q.left + W);
            carattere(L / 2.8, true);
            f.imposta_penna(scritta);
            scrivi(QStringLiteral("P"), q, testo_a_sinistra);
            q = {r(X - 0.55 * W + rk), p_riga.top, r(X + W), p_riga.bottom};
            carattere(L / 6.55, false, 13);
            f.imposta_penna(scritta_chilometri);
            testo_chilometri();
            scrivi(testo, q, testo_in_basso);
        } else {
            riga_grande(QStringLiteral("P"));
        }
    }
    if (c.numero_sg > 0) {
        testo.setNum(c.numero_sg);
        if (!partenza && c.scritta_bis_ter_sg > 0) testo += c.scritta_bis_ter_sg == 1 ? u"Bis" : u"Ter";
        if (c.scritta_d_sg == 1) testo += u'd';
        riga_grande(testo);
    }
    if (partenza && c.scritta_bis_ter_sg > 0) riga_grande(c.scritta_bis_ter_sg == 1 ? QStringLiteral("Bis") : QStringLiteral("Ter"));
    if (riga_chilometri) {
        riga(0.25 * L);
        carattere(L / (partenza ? 6.1 : 6.4), false, 13);
        // Too small to read: the row keeps its place, empty.
        if (L > (partenza ? 11 : 14.6)) {
            f.imposta_penna(scritta_chilometri);
            testo_chilometri();
            scrivi(testo, q, testo_a_sinistra);
        }
    }
    if (c.pl_protetti_sg > 0) {
        testo = c.pl_protetti_sg == 1 ? QString() : QString::number(c.pl_protetti_sg);
        testo += QStringLiteral("PL");
        riga_grande(testo);
    }
}

void Pila::interno_esterno() {
    if (c.colore_tabella_pp_sg <= 0) return;
    const TabellaColori& k = s.colori;
    const double H = 0.65 * L;
    tavola(0.5 * L, H);
    const bool protezione = c.colore_tabella_pp_sg == 1;
    colori_tavola(protezione ? k.colore_segnale_cartello_interno_esterno_protezione_bordo
                             : k.colore_segnale_cartello_interno_esterno_partenza_bordo,
                  protezione ? k.colore_segnale_cartello_interno_esterno_protezione_fondo
                             : k.colore_segnale_cartello_interno_esterno_partenza_fondo);
    s.esito_api = rettangolo_positivo(f, q);
    carattere(L / 4.9, true);
    f.imposta_penna(sfumato(k.colore_segnale_cartello_interno_esterno_protezione_partenza_scritte));
    const int scritta = c.scritta_tabella_pp_sg;
    if (scritta <= 1) {
        scrivi(scritta == 0 ? QStringLiteral("EST.") : QStringLiteral("INT."), q, testo_centrato);
    } else {
        const Rettangolo tavola_intera = q;
        q.bottom = r(Y + 0.5 * H);
        scrivi(QStringLiteral("INT."), q, testo_centrato);
        q = {tavola_intera.left, r(Y + 0.45 * H), tavola_intera.right, r(Y + H)};
        testo = QStringLiteral("N.");
        testo += QString::number(scritta - 1);
        scrivi(testo, q, testo_centrato);
    }
    Y += 0.65 * L;
}

// The brake-test panel: a lamp at the upper left from phase 3, the lower middle one in
// phase 4, all three once the test is complete; an unlit lamp is not drawn.
void Pila::prova_freno(const scenario::StazioneScenario& st, int binario) {
    if (binario < 1 || binario > 5 || st.prova_freno[static_cast<std::size_t>(binario)] != 1) return;
    const TabellaColori& k = s.colori;
    const double H = 0.75 * L, W = 0.35 * L;
    double R = 0.25 * L;
    if (L > 4) R = std::max(R, 1.7);
    q = {r(X - W), r(Y), r(X + W), r(Y + H)};
    f.imposta_penna(sfumato(k.colore_segnale_luci_prova_freno_bordo));
    f.imposta_riempimento(sfumato(k.colore_segnale_luci_prova_freno_fondo));
    s.esito_api = rettangolo_positivo(f, q);
    const bool completata = s.segnali.prova_freno_completata == 1;
    struct Lampada {
        bool accesa;
        double sinistra;
        double alto;
    };
    const Lampada lampade[] = {
        {s.segnali.fase_prova_freno >= 3 || completata, r(X - W) + 0.1 * W, Y + 0.1 * H},
        {s.segnali.fase_prova_freno == 4 || completata, X - R / 2, Y + 0.5 * H},
        {completata, X + 0.1 * W, Y + 0.1 * H},
    };
    for (const Lampada& l : lampade) {
        if (!l.accesa) continue;
        colore_pieno(f, lampada(k.colore_segnale_luci_prova_freno_luci));
        const std::int32_t sinistra = r(l.sinistra), alto = r(l.alto);
        s.esito_api = f.ellipse(sinistra, alto, r(sinistra + R), r(alto + R));
    }
}

}  // namespace

CaratteristicheSegnale decodifica_caratteristiche(const scenario::OggettoCella& o) {
    CaratteristicheSegnale c;
    for (const Campo& k : campi) {
        const int v = o.*k.valore;
        c.*k.campo = k.lettura == Lettura::resto ? v % k.modulo : std::abs(v) / k.divisore % k.modulo;
    }
    return c;
}

void disegna_segnale_altre_caratteristiche(StatoAnteprima& s, StatoTraccia& t, long long cella, bool galleria,
                                           int lato) {
    const scenario::OggettoCella* o = scena::oggetto(s, cella, lato == 0 ? tipo_lato_sinistro : tipo_lato_destro);
    if (!o || !s.superficie) return;
    const CaratteristicheSegnale c = decodifica_caratteristiche(*o);
    Pila p{s, t.testo_caratteristiche, c, galleria, false, lato};
    p.tutto();
    s.punto_schermo_y = p.Y;
}

void disegna_segnale_partenza_altre_caratteristiche(StatoAnteprima& s, StatoTraccia& t, long long cella,
                                                    int aspetto_1, int aspetto_2) {
    const scenario::OggettoCella* o = scena::oggetto(s, cella, scena::tipo::binario_stazione);
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!o || !st || !s.superficie) return;
    const CaratteristicheSegnale c = decodifica_caratteristiche(*o);
    Pila p{s, t.testo_caratteristiche, c, false, true, 0, aspetto_1, aspetto_2};
    p.tutto();
    p.prova_freno(*st, static_cast<int>(arrotonda(cella - st->posizione_stazione / 50.0)));
    s.punto_schermo_y = p.Y;
}

}  // namespace preview::binario
