// Background picture: the change point in force, the picture and its star file, the band copy and the brightness sweep.
#pragma once

#include "base/servizi.h"
#include "preview/engine/colori/colori_tabella.h"
#include "preview/engine/meteo/meteo_casuale.h"
#include "preview/engine/superficie/superficie_immagine.h"
#include "scenario/modello/modello_percorso.h"

#include <QString>
#include <array>
#include <optional>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace preview {

struct StatoLuce;

// A star of the star file: a pixel of the picture (y from the top) and its brightness class.
struct Stella {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t luminosita = 0;  // 0..9 when generated
};

inline constexpr int numero_massimo_stelle = 10001;
inline constexpr int stelle_generate = 3001;
// The panorama's width around the horizon and the band the frame shows of it.
inline constexpr int larghezza_panorama = 3300;
inline constexpr int altezza_fascia_sfondo = 192;

struct StatoSfondo {
    long indice_sfondo = 0;             // change point in force
    long numero_sfondo_caricato = 0;    // picture last loaded; -1 forces a reload
    long blocco_sfondo_caricato = 0;    // brightness lock of the change point whose picture is loaded
    long scostamento_sfondo = 0;        // panorama x of the frame's left edge
    double angolo_sfondo = 0;           // view heading relative to the picture, radians
    std::unique_ptr<SuperficieImmagine> immagine_mostrata;  // the copy shown, darkened by the sweep
    std::unique_ptr<SuperficieImmagine> immagine_caricata;  // the picture as loaded
    QString percorso_sfondo;            // picture path without extension
    std::vector<Stella> stelle;
    long numero_stelle = 0;             // stars 0 .. numero_stelle - 1
    double luce_sfondo = 0;             // factor of the running sweep
    double luce_sfondo_applicata = 0;   // factor of the last completed sweep
    long riga_luminosita_sfondo = 0;    // next scan line of the sweep, counted from the bottom

    // What the sweep knows of the shown copy, so that it recomputes a row only when the
    // light changed: with a value, every row is the loaded picture times that factor,
    // as long as the copy's change count is still modifiche_copia (nobody else drew on it).
    std::optional<double> fattore_copia;
    std::uint64_t modifiche_copia = 0;  // the shown copy's change count after the sweep's last look
    bool passata_pulita = false;        // the running sweep wrote every row so far and met no other drawing
    // One channel times the factor of the running sweep, for each value 0..255.
    std::array<long, 256> canali_fattore{};
    double fattore_canali = -1;         // the factor canali_fattore was made for
};

// What the background needs of the rest of the preview.
struct ContestoSfondo {
    QString cartella_programma;
    QString nome_linea_anteprima;
    base::ServizioDialoghi& dialoghi;
    Casuale& casuale;
    StatoLuce& luce;
    TabellaColori& colori;
    double luminosita_meteo = 1;
    // The orientation in degrees of a change point (the background orientation code).
    std::function<double(long indice)> orientamento_sfondo;
    // One step of the star renderer, which reads the daylight of `luce`.
    std::function<void()> disegna_stelle;
};

// Copies the band of the picture in force into the top of the frame, turned with the view.
void disegna_sfondo(SuperficieDisegno& fotogramma, StatoSfondo& sfondo,
                    std::span<const scenario::VariazioneSfondo> variazioni, double posizione_treno,
                    double angolo_vista, ContestoSfondo& contesto);

// The panorama x of the frame's left edge for a heading relative to the picture.
long scostamento_per_angolo(double& angolo_sfondo);

// Loads picture numero (1..100 of the picture folder, above 100 the line's own) with its
// star file, generated beside it when missing; returns numero.
long carica_immagini_sfondo(StatoSfondo& sfondo, long numero, bool bloccato, ContestoSfondo& contesto);

// One scan line of the brightness sweep of the shown copy.
void luminosita_sfondo_varia(StatoSfondo& sfondo, double luce_diurna);

// Brings colours, stars and background to the current light at once.
void stabilizza_luminosita_sfondo(StatoSfondo& sfondo, bool bloccato, ContestoSfondo& contesto);

// Star files: 3001 stars on the sky of a picture (pixels whose blue is at least 121),
// one "x,y,brightness" line each; reading keeps at most 10,001 whole stars.
std::vector<Stella> genera_stelle(const QImage& immagine, Casuale& casuale);
bool scrivi_file_stelle(const QString& percorso, const std::vector<Stella>& stelle);
std::vector<Stella> leggi_file_stelle(const QString& percorso);

}  // namespace preview
