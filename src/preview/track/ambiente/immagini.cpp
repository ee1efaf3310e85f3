// Scenario pictures beside the line: placement on the ground, the cache of loaded pictures, the recolouring and the masked copy onto the frame.
#include "preview/track/ambiente/immagini.h"

#include "base/lettura_file.h"

#include "preview/engine/colori/colori_aritmetica.h"
#include "preview/engine/colori/colori_file.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/motore/errori_anteprima.h"
#include "preview/engine/scena/effetti_oggetti.h"
#include "preview/engine/scena/scena_celle.h"

#include <algorithm>
#include <cmath>

namespace preview::binario {

namespace {

// What stands in for a missing picture when even the program's own is missing: a small
// grey panel, so that the slot still holds something to draw.
QImage immagine_sostitutiva() {
    QImage q(16, 16, QImage::Format_RGB32);
    q.fill(QColor(128, 128, 128));
    return q;
}

// The picture file of a number: in the program's "scenari" folder, named after the line,
// the train and the scan of the companion files; empty when it would leave the folder.
QString percorso_immagine(const StatoAnteprima& s, int numero) {
    if (numero < 1 || numero >= static_cast<int>(s.scena.file_immagini.size())) return {};
    const QString& resto = s.scena.file_immagini[static_cast<std::size_t>(numero)];
    if (resto.isEmpty()) return {};
    const QString nome = s.nome_linea_anteprima + u'_' + s.nome_treno_anteprima + u'_' + resto;
    if (!nome_file_sicuro(nome)) return {};
    return percorso_senza_maiuscole(percorso_senza_maiuscole(s.cartella_programma, QStringLiteral("scenari")), nome);
}

// Loads the picture of a number into slot k with its mask; a missing one is told once and
// replaced by the program's missing-picture picture.
void carica(StatoAnteprima& s, CacheImmagini& c, int k, int numero) {
    const QString percorso = percorso_immagine(s, numero);
    QImage q = leggi_immagine(percorso);
    if (q.isNull()) {
        const QString chiave = percorso.isEmpty() ? QStringLiteral("#%1").arg(numero) : percorso;
        if (!c.mancanti_segnalati.contains(chiave)) {
            c.mancanti_segnalati.insert(chiave);
            s.avviso_fotogramma = testo_immagine_mancante();
        }
        q = leggi_immagine(percorso_senza_maiuscole(percorso_senza_maiuscole(s.cartella_programma, QStringLiteral("bmp")),
                                                    QStringLiteral("immagine_mancanza_file_immagine.bmp")));
        if (q.isNull()) q = immagine_sostitutiva();
    }
    const auto i = static_cast<std::size_t>(k);
    carica_con_maschera(q, c.immagini[i], c.maschere[i]);
    disegna_immagine_aggiorna(s, c, 0, k);
}

// The first kind-71 slot of the cell that belongs to the picture (the same first value).
int compagno(const scenario::CellaPercorso& cp, std::int16_t valore_1) {
    for (int i = 0; i < scenario::numero_posti_cella; ++i) {
        const auto& o = cp.oggetti[static_cast<std::size_t>(i)];
        if (o.codice == scena::tipo::immagine && o.valore_1 == valore_1) return i;
    }
    return 0;
}

}  // namespace

QString testo_immagine_mancante() {
    return QStringLiteral("Non esiste il file di una immagine da visualizzare, il simulatore ") +
           QStringLiteral("non funziona senza tale file. ") + QStringLiteral("\r\n") +
           QStringLiteral("L'editor mostrerà una immagine predefinita");
}

QImage leggi_immagine(const QString& percorso) {
    // Read only from a plain file: anything else at the name is a missing picture, never waited on.
    if (percorso.isEmpty()) return {};
    const QImage q = QImage::fromData(base::leggi_file(percorso).byte);
    if (q.isNull() || q.width() <= 0 || q.height() <= 0) return {};
    return q.convertToFormat(QImage::Format_RGB32);
}

void carica_con_maschera(const QImage& q, std::shared_ptr<SuperficieImmagine>& immagine,
                         std::shared_ptr<SuperficieImmagine>& maschera) {
    immagine = std::make_shared<SuperficieImmagine>(q.width(), q.height());
    immagine->immagine_modificabile() = q;
    QImage m;
    copia_immagine(q, m);
    maschera = std::make_shared<SuperficieImmagine>(m.width(), m.height());
    maschera->immagine_modificabile() = m.convertToFormat(QImage::Format_RGB32);
}

void ricolora_immagine(const StatoAnteprima& s, const QImage& sorgente, QImage& destinazione, double fattore,
                       std::int32_t posizione, double distanza, bool rosso_arrotondato, UltimoRicolore* ultimo) {
    const double luce = s.luce.luce_diurna;
    const bool galleria = scena::in_galleria(s, scena::cella_di(posizione));
    double bersaglio[3];  // red, green, blue
    const double grigio = galleria ? 0 : static_cast<double>(arrotonda(luce * 119));
    bersaglio[0] = bersaglio[1] = bersaglio[2] = grigio;
    double t = distanza > 0 ? std::clamp((posizione - s.posizione_treno) / distanza, 0.0, 1.0) : 1.0;
    if (s.visibilita_nebbia > 0) {
        bersaglio[0] = s.colore_nebbia & 0xFF;
        bersaglio[1] = (s.colore_nebbia >> 8) & 0xFF;
        bersaglio[2] = (s.colore_nebbia >> 16) & 0xFF;
        double vis = s.visibilita_nebbia;
        if (s.riga_nebbia < 190) {
            const double kk = (190 - s.riga_nebbia) / 100.0;
            for (double& b : bersaglio) b = static_cast<double>(arrotonda(b - (b - luce * 119) * kk));
            vis = std::max(vis, kk * 400);
        }
        t = std::clamp(nebbia_alla_posizione(s, posizione) / vis, 0.0, 1.0);
    }
    // Each channel comes out of its own value alone: the 256 answers of each, worked out once a
    // call, stand for the arithmetic of every pixel.
    std::array<std::uint32_t, 3 * 256> tabelle;
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 256; ++c) {
            // A scene picture keeps its red scaled unrounded, as those were always lit.
            const double p = i == 0 && !rosso_arrotondato ? c * fattore : static_cast<double>(arrotonda(c * fattore));
            const long v = std::clamp<long>(arrotonda((bersaglio[i] - p) * t + p), 0, 255);
            tabelle[static_cast<std::size_t>(256 * i + c)] = static_cast<std::uint32_t>(v) << (16 - 8 * i);
        }
    if (ultimo && ultimo->valido && ultimo->sorgente == sorgente.cacheKey() &&
        ultimo->destinazione == destinazione.cacheKey() && ultimo->tabelle == tabelle)
        return;
    const std::uint32_t* rosso = tabelle.data();
    const std::uint32_t* verde = rosso + 256;
    const std::uint32_t* blu = verde + 256;
    const int w = std::min(sorgente.width(), destinazione.width());
    const int h = std::min(sorgente.height(), destinazione.height());
    for (int y = 0; y < h; ++y) {
        const auto* da = reinterpret_cast<const std::uint32_t*>(sorgente.constScanLine(y));
        auto* a = reinterpret_cast<std::uint32_t*>(destinazione.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::uint32_t px = da[x] | 0xFF000000u;
            // Pure white stays white, so it leaves the scene unchanged through the mask.
            a[x] = px == 0xFFFFFFFFu ? px
                                     : 0xFF000000u | rosso[(px >> 16) & 0xFF] | verde[(px >> 8) & 0xFF] | blu[px & 0xFF];
        }
    }
    if (ultimo) {
        ultimo->valido = true;
        ultimo->sorgente = sorgente.cacheKey();
        ultimo->destinazione = destinazione.cacheKey();
        ultimo->tabelle = tabelle;
    }
}

void disegna_immagine_aggiorna(StatoAnteprima& s, CacheImmagini& c, int modo, int casella, int luminosita,
                               int rifrangenza, std::int32_t posizione, std::int32_t distanza) {
    if (casella < 1 || casella > CacheImmagini::numero_caselle) return;
    const auto k = static_cast<std::size_t>(casella);
    if (modo == 2) {
        c.pixel_immagini[k] = QImage();
        return;
    }
    if (!c.immagini[k]) return;
    // A drawing call on the picture since its last recolouring leaves its key as it was.
    UltimoRicolore& ultimo = c.ricolori[k];
    if (c.immagini[k]->modifiche() != ultimo.modifiche) ultimo.valido = false;
    QImage& immagine = c.immagini[k]->immagine_modificabile();
    if (modo == 0) {
        c.pixel_immagini[k] = immagine.copy();
        return;
    }
    if (modo != 1 || c.pixel_immagini[k].isNull()) return;
    const bool galleria = scena::in_galleria(s, scena::cella_di(posizione));
    double f = rifrangenza * 0.1 * s.luce.luce_riflessa;
    if (!galleria) f = std::max(f, s.luce.luce_diurna);
    f = std::max(luminosita / 10.0, f);
    ricolora_immagine(s, c.pixel_immagini[k], immagine, f, posizione, distanza, false, &ultimo);
    ultimo.modifiche = c.immagini[k]->modifiche();
}

void punto_a_terra_per_caso(StatoAnteprima& s, std::int32_t posizione, const CasiPuntoATerra& casi, double abbassamento) {
    // The station case: inside the current station's area by its layout.
    int caso = 0;
    if (const scenario::StazioneScenario* st = stazione_attuale(s);
        st && st->inizio_stazione < posizione && posizione < st->fine_stazione) {
        const bool deviato = st->percorso_in_stazione != 0;
        if (st->gruppo_scambi_basso == 1) caso = deviato ? 4 : 3;
        if (st->gruppo_scambi == 3 || st->gruppo_scambi == 4) caso = deviato ? 2 : 0;
    }
    const CasoPuntoATerra& c = casi[static_cast<std::size_t>(caso)];
    const double laterale = c.scostamento + (c.con_riferimento ? s.linea_aerea.scostamento_riferimento / 1000 : 0);
    proietta_punto_binario(s, posizione, laterale, 8.0, -1);
    const double l = s.larghezza_proiettata;
    s.punto_schermo_x = s.punto_schermo_x - c.fattore * l + 1;
    if (caso == 2 && l > 40) s.punto_schermo_x -= 0.9 * (l - 40);
    // The point was taken 8 m up: bring it down to the ground.
    s.punto_schermo_y = s.punto_schermo_y + abbassamento * s.altezza_proiettata_ridotta + 2;
}

void disegna_immagine_calcola_posizione(StatoAnteprima& s, std::int32_t posizione) {
    static constexpr CasiPuntoATerra casi = {{{0.5, false, 0.98}, {0, false, 0}, {-9.54, false, 0.25}, {0.465, true, 0.9},
                                              {1.45, true, 0.9}}};
    punto_a_terra_per_caso(s, posizione, casi, 10.65);
}

void disegna_immagine(StatoAnteprima& s, CacheImmagini& c, std::int32_t cella, int posto) {
    const scenario::CellaPercorso* cp = scena::cella(s, cella);
    if (!cp) return;
    const scenario::OggettoCella& o = cp->oggetti[static_cast<std::size_t>(posto)];
    const std::int32_t posizione = (cella - 1) * 50 + o.valore_1 / 500;
    if (const scenario::StazioneScenario* st = stazione_attuale(s);
        st && st->inizio_stazione < posizione && posizione < st->fine_stazione &&
        (posizione < st->inizio_stazione + 80 || posizione > st->fine_stazione - 80))
        return;
    disegna_immagine_calcola_posizione(s, posizione);
    const double l = s.larghezza_proiettata, rr = s.altezza_proiettata_ridotta;
    const double scostamento = std::pow(static_cast<double>(o.valore_2), 1.2);
    const double altezza = std::pow(static_cast<double>(o.valore_3), 1.2);
    const double larghezza = std::pow(static_cast<double>(o.valore_4), 1.2);
    const bool destra = o.valore_5 / 100 == 1;
    double x = s.punto_schermo_x + (destra ? 1 : -1) * scostamento * l / 100;
    double y = s.punto_schermo_y - altezza * rr / 100;
    const int pc = compagno(*cp, o.valore_1);
    const scenario::OggettoCella& q = cp->oggetti[static_cast<std::size_t>(pc)];
    int k = slot_immagine(s, cella, pc);
    if (k == 0) {
        for (int i = 1; i <= CacheImmagini::numero_caselle && k == 0; ++i)
            if (s.immagini_caricate[static_cast<std::size_t>(i)] == 0) k = i;
        if (k == 0) return;  // every slot held: tried again next frame
        carica(s, c, k, o.valore_1 % 500);
        s.immagini_caricate[static_cast<std::size_t>(k)] = k;
        imposta_slot_immagine(s, cella, pc, static_cast<std::uint8_t>(k));
    }
    SuperficieImmagine* immagine = c.immagini[static_cast<std::size_t>(k)].get();
    SuperficieImmagine* maschera = c.maschere[static_cast<std::size_t>(k)].get();
    if (!immagine || !maschera) return;
    SuperficieDisegno& f = *s.superficie;
    const int modo = std::clamp((o.valore_5 % 100) / 20, 1, 4);
    f.imposta_modo_stiramento(static_cast<ModoStiramento>(modo));
    const int ws = immagine->larghezza(), hs = immagine->altezza();
    // A picture without pixels has no proportions to keep.
    if (ws <= 0 || hs <= 0) return;
    const long w = arrotonda(larghezza * l / 100);
    const long h = arrotonda(static_cast<double>(hs) * w / ws);
    long x0 = arrotonda(x - w * 0.5), y0 = arrotonda(y - h);
    const double v = q.valore_3 / 100.0;
    if (v > 0) {
        const double d = (q.valore_2 % 1000) * 3.1415 / 180;
        const double partenza = (q.valore_4 % 1000) * 2.0;
        if (posizione < s.posizione_treno + partenza) {
            const double dx = std::cos(d) * v * s.passo_tempo_scena, dy = -v * std::sin(d) * s.passo_tempo_scena;
            x0 = arrotonda(l * dx + x0);
            y0 = arrotonda(l * dy + y0);
        }
    }
    if (x0 < -2000 || x0 > 10000 || y0 < -2000 || y0 > 10000 || w < 0 || w > 10000 || h < 0 || h > 10000) return;
    const double misura = (larghezza + larghezza * hs / ws) / 100;
    const std::int32_t distanza = static_cast<std::int32_t>(std::clamp<long>(arrotonda((misura - 2) * 34 + 300), 300, 2000));
    disegna_immagine_aggiorna(s, c, 1, k, q.valore_4 / 1000, q.valore_2 / 1000, posizione + 1, distanza);
    const int xi = static_cast<int>(x0), yi = static_cast<int>(y0), wi = static_cast<int>(w), hi = static_cast<int>(h);
    posa_con_maschera(s, xi, yi, wi, hi, *immagine, *maschera);
}

void posa_con_maschera(StatoAnteprima& s, int x, int y, int w, int h, const SuperficieImmagine& immagine,
                       const SuperficieImmagine& maschera) {
    SuperficieDisegno& f = *s.superficie;
    const int ws = immagine.larghezza(), hs = immagine.altezza();
    // Where the mask is black the scene turns white under the picture; where it is white
    // the scene stays and the picture's white leaves it unchanged.
    s.esito_api = f.stretch_blt(x, y, w, h, maschera, 0, 0, ws, hs, OperazioneRaster::mergepaint);
    s.esito_api = f.stretch_blt(x, y, w, h, immagine, 0, 0, ws, hs, OperazioneRaster::srcand);
}

}  // namespace preview::binario
