// Small reads of the route's cells and stations shared by the scene logic, the masts and the effects; every read outside the route answers "nothing".
#pragma once

#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/colori/colori_celle.h"
#include "preview/engine/motore/stato_anteprima.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <cmath>

namespace preview::scena {

// The cell kinds the scene logic reads (the kind byte of a slot).
namespace tipo {
inline constexpr int segnale = 1;              // light signal
inline constexpr int fine_rallentamento = 2;
inline constexpr int inizio_rallentamento = 3;
inline constexpr int avviso_rallentamento = 4;
inline constexpr int stazione = 10;            // station reference
inline constexpr int caduta_codice = 12;
inline constexpr int assenza_codice = 13;
inline constexpr int tratto_neutro = 30;
inline constexpr int chiusura_improvvisa = 40;
inline constexpr int consenso = 42;
inline constexpr int ostacolo = 64;
inline constexpr int immagine = 71;            // second slot of a scene picture
inline constexpr int colore_suolo = 85;
inline constexpr int ponte = 86;
inline constexpr int fiume_strada = 87;
inline constexpr int cavalcavia = 88;
inline constexpr int bivio = 95;
inline constexpr int indicatori_segnale = 101;
inline constexpr int marmotta = 104;
inline constexpr int binario_stazione = 110;
inline constexpr int numero_binari = 120;
inline constexpr int paloni = 130;
}  // namespace tipo

// The cell n, null outside the route model.
inline const scenario::CellaPercorso* cella(const StatoAnteprima& s, long long n) {
    if (!s.modello || !s.modello->cella_valida(n)) return nullptr;
    return &s.modello->celle_percorso[static_cast<std::size_t>(n)];
}

// The first slot of kind codice in cell n (a whole index): its number in posto, or null.
inline const scenario::OggettoCella* oggetto(const StatoAnteprima& s, long long n, int codice, int* posto = nullptr) {
    return s.modello ? primo_oggetto_di_tipo(*s.modello, n, codice, posto) : nullptr;
}
inline bool ha(const StatoAnteprima& s, long long n, int codice) { return oggetto(s, n, codice) != nullptr; }

// The cell of a position: position / 50 to the nearest whole number, halves to even.
inline long long cella_di(double posizione) { return cella_arrotondata(posizione / 50.0); }

// A tunnel cell; a cell outside the route counts as open.
inline bool in_galleria(const StatoAnteprima& s, long long n) { return s.modello && cella_in_galleria(*s.modello, n); }

// Station record k (1..299), null for 0 or outside the list.
inline const scenario::StazioneScenario* stazione(const StatoAnteprima& s, long long k) {
    if (!s.modello || k < 1 || k >= scenario::numero_stazioni_scenario) return nullptr;
    return &s.modello->dati_scenario.elenco_stazioni[static_cast<std::size_t>(k)];
}

// Track t (1..5) of a station.
inline const scenario::BinarioStazione& binario(const scenario::StazioneScenario& st, int t) {
    return st.binari[static_cast<std::size_t>(std::clamp(t, 1, 5) - 1)];
}

// x Mod m keeping the sign of x; Int(x) is the largest whole number not above x.
inline long long intero(double x) { return static_cast<long long>(std::floor(x)); }

// A packed signal's left-signal type (0 none, 1 warning, 2 first category) and rappel digit.
inline int tipo_sinistro(const scenario::OggettoCella& o) { return (o.valore_4 % 10) / 3; }
inline int rappel_sinistro(const scenario::OggettoCella& o) { return (o.valore_4 % 100) / 10; }

// The two indicator codes of a side-feature slot (base-4 digits of valore_2): true when
// one of them is lit (2) or flashing (3).
inline bool indicatore_acceso(const scenario::OggettoCella& o) {
    const long long a = intero(o.valore_2 / 60.0) % 4;
    const long long b = intero(o.valore_2 / 240.0) % 4;
    return a == 2 || a == 3 || b == 2 || b == 3;
}

}  // namespace preview::scena
