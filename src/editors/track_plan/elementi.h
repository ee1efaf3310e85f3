// The track plan elements: their kinds, the curve classes, the rounding of a start and the ends and stretches each kind derives from it.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>

namespace editors::planimetria {

// The four kinds of planimetria rows; each has its own editor window.
enum class Elemento : std::uint8_t {
    curva,   // parola_chiave "curvas1".."curvas8", "curvad1".."curvad8"
    esse,    // "esse"
    bivio,   // "bivio"
    binari,  // "binari": a change between single and double track
};

// One row of the curve editor's options: the left and right option and their keywords, and the radius caption.
struct ClasseCurva {
    const char* opzione_sinistra;  // s1 .. s8
    const char* parola_sinistra;   // curvas1 .. curvas8
    const char* opzione_destra;    // d1 .. d8
    const char* parola_destra;     // curvad1 .. curvad8
    const char* raggio;            // metres, as the label shows it
};
std::span<const ClasseCurva> classi_curva();

// The texts of an element's boxes, as the window holds them.
struct CampiElemento {
    QString posizione_oggetto;
    std::array<QString, 5> var;  // var_1 .. var_5
    QString parola_curva;        // curves: the keyword of the option that is set; empty when none is
};

// The stretch [inizio, fine] a new element enters the overlap tests with.
struct Tratto {
    int inizio = 0;
    int fine = 0;
};

// What a start gives an element: the stored end and occupied stretch, and the stretches of its tests.
struct Estensione {
    int inizio = 0;        // posizione_inizio
    int fine = 0;          // posizione_fine
    int inizio_utile = 0;
    int fine_utile = 0;
    Tratto prova;          // against rows of its own kind and against junctions
    Tratto tracciato;      // against curves and S-curves
    bool solo_scavalco = false;  // a straight junction: only a row running across it on both sides conflicts
};

// What the editors of a kind say and how they place it.
struct DescrizioneElemento {
    Elemento elemento;
    int codice;                     // the editor's object code
    int costante;                   // K of the rounding: a start is Int((v + 25 − K) / 50) × 50
    const char* riga_posizione;     // the field check's line for an empty position box
    const char* rifiuto;            // the refusal of an overlap test
    const char* domanda_elimina;    // the question before a delete
};
const DescrizioneElemento& descrizione(Elemento elemento);

// The start an element placed at the view position `testo` gets.
int arrotonda_posizione_oggetto(Elemento elemento, QStringView testo);
// A copy's start: the nearest multiple of 50, an exact half to the even one.
int arrotonda_copia(double risposta);

// The ends and stretches of an element starting at `inizio`, from boxes that passed the field checks.
Estensione estendi(Elemento elemento, int inizio, const CampiElemento& campi);

}  // namespace editors::planimetria
