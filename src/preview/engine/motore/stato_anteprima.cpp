// The presets of the preview state: ground rows, band buffers, vertex counts, mountain models and fog tables.
#include "preview/engine/motore/stato_anteprima.h"

#include "preview/engine/colori/colori_rgb.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

// Ground distances in tenths of a metre, from the farthest sample to the nearest.
constexpr std::int16_t distanze_suolo[85] = {
    9814, 4884, 3256, 2442, 1954, 1628, 1394, 1220, 1084, 976, 888, 814, 750, 696, 650, 610, 574,
    542,  514,  488,  464,  444,  424,  406,  390,  374,  360, 348, 336, 324, 314, 304, 296, 286,
    278,  270,  264,  256,  250,  244,  238,  232,  226,  222, 216, 212, 206, 202, 198, 194, 190,
    186,  182,  178,  176,  172,  168,  164,  160,  156,  152, 150, 148, 144, 142, 140, 138, 136,
    134,  132,  130,  128,  126,  124,  122,  120,  118,  116, 114, 112, 110, 108, 106, 104, 102};

// Rows of the 39 nearest samples (the first 46 rows run from 192 in steps of 2).
constexpr std::int16_t righe_vicine_suolo[39] = {285, 287, 289, 291, 293, 295, 297, 300, 301, 304,
                                                 306, 309, 312, 315, 319, 320, 322, 326, 328, 330,
                                                 332, 334, 336, 338, 340, 343, 345, 348, 350, 353,
                                                 356, 358, 361, 364, 368, 371, 374, 378, 382};

constexpr Punto3d modello_montagna_1[18] = {
    {0, 0, 0},      {-8, 0, 0},       {-85, -300, 0},   {-370, -240, 0},  {-535, -120, 0}, {470, 150, 0},
    {120, -180, 0}, {40, -150, 0},    {20, 0, 0},       {48, 30, 60},     {-44, 30, 50},   {-220, 40, 250},
    {-360, 100, 275}, {-390, 110, 270}, {253, 180, 170}, {195, 140, 178}, {72, 45, 110},   {0, 0, 0}};
constexpr Punto3d modello_montagna_2[10] = {{0, 0, 0},   {-90, 70, 0}, {-20, 0, 0}, {20, 0, 0},   {70, 56, 0},
                                            {28, 33, 45}, {5, 10, 48},  {-5, 10, 50}, {-22, 30, 55}, {0, 0, 0}};
constexpr Punto3d modello_montagna_3[10] = {{0, 0, 0},       {-55, -145, 0}, {-8, 0, 0},   {12, 0, 0},
                                            {57, -145, 0},   {57, -145, 60}, {35, 20, 70}, {-35, 20, 70},
                                            {-55, -145, 70}, {0, 0, 0}};
constexpr Punto3d modello_montagna_4[10] = {{0, 0, 0},   {-140, 70, 0}, {-24, 0, 0}, {30, 0, 0},   {120, 77, 0},
                                            {32, 23, 20}, {13, 7, 19},   {-7, 2, 16}, {-32, 9, 14}, {0, 0, 0}};

constexpr double misure_testa[7] = {46.2, 33.8, 29.1, 17, 12.8, 4.52, 0.23};
constexpr double classi_montagna[5] = {150, 150, 400, 1000, 1600};

void prepara_classi_montagne(StatoAnteprima& s) {
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 5; ++i) {
            const int v = 5 * j + i;
            auto p = [&](int n) -> Punto3d& { return s.montagne_classi[static_cast<std::size_t>(25 * n + v)]; };
            for (int n = 0; n < 18; ++n) p(n) = {modello_montagna_1[n].x, modello_montagna_1[n].y, 0};
            const double di = classi_montagna[i];
            const double dj = classi_montagna[j];
            const double base_destra = di * 60 / 1000 * 1.62;
            p(9).z = base_destra;
            p(14).z = di * 170 / 1000 * 1.62;
            p(15).z = di * 178 / 1000 * 1.62;
            p(16).z = di * 110 / 1000 * 1.62;
            p(10).z = dj * 50 / 1000;
            p(11).z = dj * 250 / 1000;
            p(12).z = dj * 275 / 1000;
            p(13).z = dj * 270 / 1000;
            if (i >= 3 || j >= 3) {
                p(9).z = base_destra * 1.5;
                p(10).z = dj * 50 / 1000 * 2.5;
            }
            if (j == 0) {
                p(10).z = 1.0;
                p(9).z = std::max(47.0, base_destra);
                p(9).y = p(10).y = 24;
                p(10).x = -44;
            }
            if (i == 0) {
                p(9).z = 1.0;
                p(10).z = std::max(47.0, base_destra);
                p(9).y = p(10).y = 24;
                p(9).x = 48;
            }
            if (j > 0) p(10).z = std::max(49.0, base_destra);
            if (i > 0) p(9).z = std::max(46.0, base_destra);
        }
    }
}

}  // namespace

double numero_testo(const StatoAnteprima& stato, int voce) {
    if (voce < 0 || voce >= static_cast<int>(stato.tabella_testi.size())) return 0;
    bool ok = false;
    const double v = stato.tabella_testi[static_cast<std::size_t>(voce)][1].trimmed().toDouble(&ok);
    return ok ? v : 0;
}

void imposta_superficie_disegno(StatoAnteprima& s) {
    // Row pairs of the ground and bridge segments: rows 192 to 382.
    for (int m = 0; m <= 190; ++m) {
        s.segmenti_righe[static_cast<std::size_t>(2 * m)].y = 192 + m;
        s.segmenti_righe[static_cast<std::size_t>(2 * m + 1)].y = 192 + m;
    }
    // Start points of the near rail-top lines from the text table; the rows preset below
    // overwrite the y of their first 65 points, and a later store wins where i and 2i meet.
    const PuntoGdi pari{static_cast<std::int32_t>(arrotonda(numero_testo(s, 209))),
                        static_cast<std::int32_t>(arrotonda(numero_testo(s, 206)))};
    const PuntoGdi doppi{static_cast<std::int32_t>(arrotonda(numero_testo(s, 210))),
                         static_cast<std::int32_t>(arrotonda(numero_testo(s, 207)))};
    for (std::size_t i = 0; i <= 380; i += 2) {
        s.poligono_righe_vicine[i] = pari;
        s.poligono_righe_vicine[2 * i] = doppi;
    }
    s.punti_riferimento[0].y = static_cast<std::int32_t>(arrotonda(numero_testo(s, 208)));
    s.punti_riferimento[1].x = static_cast<std::int32_t>(arrotonda(numero_testo(s, 211)));
    s.punti_riferimento[1].y = static_cast<std::int32_t>(arrotonda(numero_testo(s, 215)));

    for (int k = 0; k < 85; ++k) {
        s.righe_suolo[static_cast<std::size_t>(k)] = distanze_suolo[k];
        s.righe_suolo[static_cast<std::size_t>(85 + k)] =
            static_cast<std::int16_t>(k < 46 ? 192 + 2 * k : righe_vicine_suolo[k - 46]);
    }
    auto riga = [&](int k) { return static_cast<std::int32_t>(s.righe_suolo[static_cast<std::size_t>(85 + k)]); };

    // Bands: the left edge runs down, the right edge back up.
    auto prepara_fascia = [&](PuntoGdi* p, int punti) {
        for (int k = 0; k < punti / 2; ++k) p[k].y = p[punti - 1 - k].y = riga(k);
    };
    prepara_fascia(s.poligono_fascia.data(), 170);
    for (int n = 0; n < 7; ++n) prepara_fascia(s.poligoni_fascia_a.data() + 170 * n, 170);
    for (int n = 0; n < 14; ++n) prepara_fascia(s.poligoni_fascia_b.data() + 170 * n, 170);
    for (int n = 0; n < 7; ++n) prepara_fascia(s.poligoni_fascia_corti.data() + 88 * n, 88);
    // Every one of the fourteen rail-top lines gets its rows, not only the first.
    for (int n = 0; n < 14; ++n) {
        for (int k = 2; k <= 19; ++k) s.poligono_righe_lontane[static_cast<std::size_t>(18 * n + k - 2)].y = riga(k);
        for (int k = 20; k <= 84; ++k) s.poligono_righe_vicine[static_cast<std::size_t>(65 * n + k - 20)].y = riga(k);
    }

    std::copy(std::begin(modello_montagna_1), std::end(modello_montagna_1), s.montagna_1.begin());
    std::copy(std::begin(modello_montagna_2), std::end(modello_montagna_2), s.montagna_2.begin());
    std::copy(std::begin(modello_montagna_3), std::end(modello_montagna_3), s.montagna_3.begin());
    prepara_classi_montagne(s);
    std::copy(std::begin(modello_montagna_4), std::end(modello_montagna_4), s.montagna_4.begin());
    std::copy(std::begin(misure_testa), std::end(misure_testa), s.misure_testa_stazione.begin());
    s.pendenza_quadrilatero = 0.68;
    s.angolo_quadrilatero = std::atan(0.68);

    s.vertici_quadrilateri.fill(4);
    s.vertici_fasce.fill(65);
    for (int g = 0; g < 7; ++g) {
        s.vertici_testa_stazione[static_cast<std::size_t>(3 * g)] = 8;
        s.vertici_testa_stazione[static_cast<std::size_t>(3 * g + 1)] = 4;
        s.vertici_testa_stazione[static_cast<std::size_t>(3 * g + 2)] = 4;
    }
    s.vertici_segmenti.fill(2);
    s.vertici_12 = {12, 12};
    s.vertici_10_12 = {10, 10, 10, 10, 12, 12};

    s.distanza_disegno = 1500;
    s.distanza_ricerca_stazione = 1250;
    s.mostra_pendenza = s.mostra_progressiva = s.mostra_riga_terza = 0;
    s.mostra_codice_ripetizione = s.mostra_eventi = 0;
    s.centro_schermo_x = 1.5 / 2;
    s.centro_schermo_y = 0.7 / 2;
    s.scala_schermo_x = 600 / 1.5;
    s.scala_schermo_y = 380 / 0.7;
    s.distanza_1200 = 1200.0;

    s.misura_testi_213 = numero_testo(s, 213) - static_cast<double>(arrotonda(numero_testo(s, 211)));
    s.misura_testi_214 = numero_testo(s, 214);
    s.misura_testi_216 = numero_testo(s, 216);
    s.misura_testi_217 = static_cast<std::int32_t>(arrotonda(numero_testo(s, 217)));
    s.misura_testi_218 = static_cast<std::int32_t>(arrotonda(numero_testo(s, 218)));
    s.misura_testi_219 = static_cast<std::int32_t>(arrotonda(numero_testo(s, 219)));
    s.misura_testi_220 = static_cast<std::int32_t>(arrotonda(numero_testo(s, 220)));
    s.misura_testi_221 = static_cast<std::int32_t>(arrotonda(numero_testo(s, 221)));
    s.misura_testi_222 = static_cast<std::int32_t>(arrotonda(numero_testo(s, 222)));

    for (std::size_t n = 0; n < s.onda_nebbia.size(); ++n) {
        const double a = 0.09 * static_cast<double>(n + 1);
        const double b = 0.023 * static_cast<double>(n + 1);
        s.onda_nebbia[n] = static_cast<std::uint8_t>(arrotonda(18 + 5 * std::sin(a) + 13 * std::cos(b)));
    }
    for (std::size_t n = 0; n < s.profilo_nebbia.size(); ++n)
        s.profilo_nebbia[n] =
            static_cast<std::uint8_t>(arrotonda(30 - std::abs(static_cast<double>(n) - 300) / 10));
}

}  // namespace preview
