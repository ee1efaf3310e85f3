// The coupling scene: the screen point of the vehicles, their side walls, the front picture loaded once per number, checked first, recoloured and laid with its mask.
#include "preview/track/ambiente/aggancio.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/colori/colori_file.h"
#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/scena/scena_celle.h"
#include "preview/track/aiuti_disegno.h"
#include "preview/track/ambiente/immagini.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace preview::binario {

namespace {

// The vehicles' left edge in each station case: 2 m and more left of the picture's
// point, so that the 3.2 m wide front stands over the track.
constexpr CasiPuntoATerra casi_aggancio = {
    {{0.5, false, 2.11}, {0, false, 0}, {-9.54, false, 1.37}, {0.465, true, 2.1}, {1.45, true, 2.08}}};

// The values of one projected metre of the vehicles.
struct PuntoVeicolo {
    double x = 0, y = 0;
    double l = 0;  // pixels per metre across
    double h = 0;  // reduced pixels per metre of height
};

PuntoVeicolo punto_veicolo(StatoAnteprima& s, std::int32_t metro) {
    disegna_aggancio_calcola_posizione(s, metro);
    return {s.punto_schermo_x, s.punto_schermo_y, s.larghezza_proiettata, s.altezza_proiettata_ridotta};
}

// Wall and outline colours of a record for walls whose near end is at metre vicino:
// lit by the daylight, at least by the reflected light, never below a fifth.
void colori_pareti(StatoAnteprima& s, const scenario::OggettoCella& o, std::int32_t vicino) {
    const bool galleria = scena::in_galleria(s, scena::cella_di(vicino));
    const double riflessa = 0.3 * s.luce.luce_riflessa;
    const double k = std::max(0.2, galleria ? riflessa : std::max(s.luce.luce_diurna, riflessa));
    const CanaleAggancio c[3] = {decodifica_canale_aggancio(o.valore_2), decodifica_canale_aggancio(o.valore_3),
                                 decodifica_canale_aggancio(o.valore_4)};
    auto scala = [k](int v) { return std::clamp<long>(arrotonda(k * v), 0, 255); };
    const std::int32_t parete = rgb(scala(c[0].parete), scala(c[1].parete), scala(c[2].parete));
    const std::int32_t bordo = rgb(scala(c[0].bordo), scala(c[1].bordo), scala(c[2].bordo));
    const double distanza = vicino - s.posizione_treno;
    const long al_nero = galleria ? 1 : 0;
    SuperficieDisegno& f = *s.superficie;
    f.imposta_riempimento(colore_con_distanza(s, parete, distanza, al_nero, 1.0));
    f.imposta_penna(colore_con_distanza(s, bordo, distanza, al_nero, 1.0));
}

// The two side walls of one vehicle between its far and near ends, the near end's left
// edge moved in by rientro; the wall on the side the scene lies toward comes last.
void disegna_pareti(StatoAnteprima& s, const ScenaAggancio& a, const scenario::OggettoCella& o, std::int32_t vicino,
                    const PuntoVeicolo& pf, const PuntoVeicolo& pv, double rientro) {
    colori_pareti(s, o, vicino);
    const double alta = a.altezza_parete_alta, bassa = a.altezza_parete_bassa;
    const double destra_f = pf.x + r(3.2 * pf.l) - 1, destra_v = pv.x + r(3.2 * pv.l) - 1;
    PuntoGdi prima[4], seconda[4];
    quadrilatero(prima, {r(pv.x + rientro), r(pv.y + alta * pv.l)}, {r(pf.x), r(pf.y + alta * pf.l)},
                 {r(pf.x), r(pf.y + bassa * pf.h)}, {r(pv.x), r(pv.y + bassa * pv.h)});
    quadrilatero(seconda, {r(destra_f), r(pf.y + alta * pf.l)}, {r(destra_v - rientro), r(pv.y + alta * pv.l)},
                 {r(destra_v), r(pv.y + bassa * pv.h)}, {r(destra_f), r(pf.y + bassa * pf.h)});
    SuperficieDisegno& f = *s.superficie;
    const bool prima_per_prima = pv.l * 1.6 + pv.x >= 300;
    s.esito_api = f.polygon(prima_per_prima ? prima : seconda, 4);
    s.esito_api = f.polygon(prima_per_prima ? seconda : prima, 4);
}

// The front picture of a number, loaded when it differs from the one loaded: a file that
// is missing or unreadable (or a number no picture has) leaves no picture, told once.
void carica_immagine_aggancio(StatoAnteprima& s, ScenaAggancio& a, std::int32_t numero) {
    if (numero == a.immagine_aggancio_corrente && (a.aggancio || a.mancanti_segnalati.contains(numero))) return;
    a.immagine_aggancio_corrente = numero;
    a.aggancio.reset();
    a.agganciom.reset();
    a.pixel_aggancio = QImage();
    a.larghezza_immagine_aggancio = a.altezza_immagine_aggancio = 0;
    const QString nome = QStringLiteral("aggancio%1.bmp").arg(numero);
    // Numbers start at 1: imported data may carry a 0, which names no picture.
    const QImage q =
        numero >= 1 ? leggi_immagine(percorso_senza_maiuscole(
                          percorso_senza_maiuscole(s.cartella_programma, QStringLiteral("bmp")), nome))
                    : QImage();
    if (q.isNull()) {
        if (!a.mancanti_segnalati.contains(numero)) {
            a.mancanti_segnalati.insert(numero);
            s.avviso_fotogramma = testo_immagine_aggancio_mancante(nome);
        }
        return;
    }
    carica_con_maschera(q, a.aggancio, a.agganciom);
    a.larghezza_immagine_aggancio = q.width();
    a.altezza_immagine_aggancio = q.height();
    disegna_aggancio_memorizza_immagine(a);
}

}  // namespace

QString testo_immagine_aggancio_mancante(const QString& nome_file) {
    return QStringLiteral("Non esiste o non si può leggere il file dell'immagine dell'aggancio ") + nome_file +
           QStringLiteral(" nella cartella bmp. L'editor mostrerà l'aggancio senza la sua immagine");
}

CanaleAggancio decodifica_canale_aggancio(std::int32_t valore) {
    // The value is outline × 100 + half the wall (0..128), so it may read two ways: an
    // outline o with the half above o hundreds, or o − 1 with a hundred more. The even
    // outline is taken, as the value was always read, unless only the odd one gives
    // components that can be (an odd outline pushed the wall past 255 that way).
    const std::int32_t centinaia = std::max<std::int32_t>(valore, 0) / 100;
    CanaleAggancio c{std::min(2 * (std::max<std::int32_t>(valore, 0) % 100), 255), std::min(centinaia, 255)};
    bool trovato = false;
    for (const std::int32_t bordo : {centinaia, centinaia - 1}) {
        const std::int32_t mezza_parete = valore - 100 * bordo;
        if (bordo < 0 || bordo > 255 || mezza_parete < 0 || mezza_parete > 128) continue;
        if (trovato && bordo % 2 != 0) continue;
        c = {std::min(2 * mezza_parete, 255), bordo};
        trovato = true;
    }
    return c;
}

void disegna_aggancio_calcola_posizione(StatoAnteprima& s, std::int32_t posizione) {
    punto_a_terra_per_caso(s, posizione, casi_aggancio, 2.93);
}

void disegna_aggancio_memorizza_immagine(ScenaAggancio& a) {
    a.pixel_aggancio = a.aggancio ? a.aggancio->immagine().copy() : QImage();
}

void disegna_aggancio_aggiorna_immagine(StatoAnteprima& s, ScenaAggancio& a, std::int32_t posizione) {
    if (!a.aggancio || a.pixel_aggancio.isNull()) return;
    const double riflessa = 0.3 * s.luce.luce_riflessa;
    const bool galleria = scena::in_galleria(s, scena::cella_di(posizione));
    const double f = std::max(0.15, galleria ? riflessa : std::max(s.luce.luce_diurna, riflessa));
    ricolora_immagine(s, a.pixel_aggancio, a.aggancio->immagine_modificabile(), f, posizione, 500, true);
}

void disegna_aggancio(StatoAnteprima& s, ScenaAggancio& a, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp || posto < 0 || posto >= scenario::numero_posti_cella) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    if (50.0 * cella - 597 < s.posizione_treno) s.aggancio.aggancio_in_vista = 1;
    disegna_aggancio_sequenza(s, a, cella, posto);
    const std::int32_t lontano = cella * 50 + 28, vicino = cella * 50 + 3;
    a.altezza_parete_alta = 3.99 - 0.35 * ((o.valore_1 % 1960) / 280);
    a.altezza_parete_bassa = 6.8 - 0.1 * ((o.valore_1 % 280) / 40);
    const PuntoVeicolo pf = punto_veicolo(s, lontano);
    const PuntoVeicolo pv = punto_veicolo(s, vicino);
    disegna_pareti(s, a, o, vicino, pf, pv, 0.4 * pv.l);
    carica_immagine_aggancio(s, a, o.valore_1 % 40);
    if (!a.aggancio || !a.agganciom) return;
    disegna_aggancio_aggiorna_immagine(s, a, vicino);
    s.superficie->imposta_modo_stiramento(static_cast<ModoStiramento>(std::clamp(o.valore_5 % 10, 1, 4)));
    posa_con_maschera(s, r(pv.x), r(pv.y), r(3.2 * pv.l), r(7.64 * pv.h), *a.aggancio, *a.agganciom);
}

void disegna_aggancio_pareti(StatoAnteprima& s, ScenaAggancio& a, std::int32_t cella, int posto) {
    a.viaggiatori_agganciati = 0;
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp || posto < 0 || posto >= scenario::numero_posti_cella) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    for (int k = o.valore_1; k >= 1; --k) {
        const std::int32_t lontano = (k + 2 * cella) * 25 - 22, vicino = lontano - 25;
        const PuntoVeicolo pf = punto_veicolo(s, lontano);
        const PuntoVeicolo pv = punto_veicolo(s, vicino);
        // A vehicle whose near end falls far off the screen ends the record's vehicles.
        if (std::abs(pv.x) > 2000) break;
        disegna_pareti(s, a, o, vicino, pf, pv, 0);
        if (o.valore_5 == 1) a.viaggiatori_agganciati = 1;
    }
}

void disegna_aggancio_estensione_disegno(StatoAnteprima& s, ScenaAggancio& a) {
    a.cella_aggancio = r((s.posizione_treno - 18) / 50);
    int posto = 0;
    if (!cerca_oggetto_in_cella(s, a.cella_aggancio, 75, posto)) return;
    const double b = 50.0 * a.cella_aggancio;
    if (b - 6 < s.posizione_treno && s.posizione_treno < b + 36.5) disegna_aggancio(s, a, a.cella_aggancio, posto);
}

}  // namespace preview::binario
