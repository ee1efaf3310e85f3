// The station families of the mast-and-object pass as profiles: their constants, their dwarf-signal places and the steps of their own.
#include "preview/stations/profili_paloni.h"

namespace preview::stazioni {

namespace {

// Layout 24: codes 11 and 12 have four tracks; 25 to 28 no signals, 25 and 26 their
// kilometre posts inside the area too.
FormaStazione forma_24(int codice) {
    return {codice == 11 || codice == 12, codice >= 25 && codice <= 28, codice == 25 || codice == 26, false};
}

constexpr ProfiloPaloni stazione24{
    .forma = forma_24,
    .trave_portale_4 = 26.1,
    .secondo_palo_4 = 22.0,
    .trave_portale_2 = 13.4,
    .secondo_palo_2 = 13.6,
    .destra_testa = 19.0,
    .marmotte_corretto = {{{1, 3.0, -11}, {2, -3.4, 0}, {3, 2.6, 0}, {4, 2.5, 5}}},
    .marmotte_primo = {{{1, -3.4, -5}, {2, -3.95, 0}, {3, 2.0, 0}, {4, 6.3, 0}}},
    .marmotte_2 = {{{2, -2.95, 0}, {3, 1.7, 0}}},
    .marmotte_2_galleria = {{{2, -2.0, 0}, {3, 1.7, 0}}},
    .forma_galleria = true,
    .segnale_galleria_x = 1.5,
    .segnale_galleria_y = 4.0,
    .segnale_galleria_pixel = 2,
    .dischi_galleria = true,
    .faccia_galleria = 15,
    .retro_galleria = 17.2,
    .limite_galleria = 19,
};

// Layouts 23, 2360, bu2 and bu260: station tracks beside the line's, always with signals.
FormaStazione forma_23(int) { return {true, false, false, true}; }

// Layout bu1 (111-128): from 121 on no signals; 113, 114, 117, 118 and their
// counterparts ten codes on have their boards and building on the right.
FormaStazione forma_bu1(int codice) {
    const int k = (codice - 111) % 10;
    return {false, codice >= 121, false, k == 2 || k == 3 || k == 6 || k == 7};
}

// Through route: the first dwarf signal drawn 11.2 scale units left; first-track route:
// the third one 4 pixels right of 1.2 m.
constexpr PostiMarmotte marmotte_23_corretto{{{1, 2.0, -11.2}, {2, -2.4, 0}, {3, 1.8, 0}}};
constexpr PostiMarmotte marmotte_23_primo{{{1, -4.2, -5.0}, {2, -2.7, 0}, {3, 1.2, 0, 4.0}}};

constexpr ProfiloPaloni profilo_stazione23{
    .forma = forma_23,
    .pali = FormaPali::tre_fili,
    .tre = {-7.4, -0.27, 8.14, 1.4, 8.1, 1.5, 9.7, 9.5, 22.5, false},
    .marmotte_corretto = marmotte_23_corretto,
    .marmotte_primo = marmotte_23_primo,
};

constexpr ProfiloPaloni profilo_stazione2360{
    .forma = forma_23,
    .pali = FormaPali::tre_fili,
    .tre = {-6.58, -0.16, 6.64, 1.9, 6.55, 2.0, 8.7, 8.5, 21.5, true},
    .marmotte_corretto = marmotte_23_corretto,
    .marmotte_primo = marmotte_23_primo,
};

// Single-track layouts bu2 and bu260: two station tracks, the train's on the centre line.
constexpr PostiMarmotte marmotte_bu_corretto{{{1, 2.0, -11.2}, {2, -2.4, 0}}};
constexpr PostiMarmotte marmotte_bu_primo{{{1, -4.2, -5.0}, {2, -2.7, 0}}};

constexpr ProfiloPaloni profilo_stazionebu2{
    .forma = forma_23,
    .pali = FormaPali::tre_fili,
    .tre = {0, 0, 8.14, 1.4, 8.1, 1.5, 0, 0, 0, false, true, {{{0, 0.35, 1.3}, {-9.5, -9.2, 1.3}}}},
    .marmotte_corretto = marmotte_bu_corretto,
    .marmotte_primo = marmotte_bu_primo,
};

constexpr ProfiloPaloni profilo_stazionebu260{
    .forma = forma_23,
    .pali = FormaPali::tre_fili,
    .tre = {0, 0, 6.64, 1.9, 6.55, 2.0, 0, 0, 0, true, true, {{{0.6, 0.9, 1.2}, {-8.0, -7.7, 1.25}}}},
    .marmotte_corretto = marmotte_bu_corretto,
    .marmotte_primo = marmotte_bu_primo,
};

constexpr ProfiloPaloni profilo_stazionebu1{
    .forma = forma_bu1,
    .pali = FormaPali::un_binario,
    .forma_galleria = true,
    .segnale_galleria_x = 1.2,
    .segnale_galleria_y = 4.0,
    .dischi_galleria = false,
    .faccia_galleria = 11.6,
    .retro_galleria = 13.8,
    .limite_galleria = 20,
};

// The wide stations: always their own tracks beside the line's, signals and the left-hand
// boards and building.
FormaStazione forma_7(int) { return {true, false, false, false}; }

constexpr ProfiloPaloni profilo_stazione7{
    .forma = forma_7,
    .pali = FormaPali::sette_binari,
    .sette = {true, false, false},
    .trave_portale_4 = 28.3,
    .secondo_palo_4 = 24.1,
    .destra_testa = 50,
    .marmotte_corretto = stazione24.marmotte_corretto,
    .marmotte_primo = stazione24.marmotte_primo,
};

constexpr ProfiloPaloni profilo_stazione760{
    .forma = forma_7,
    .pali = FormaPali::sette_binari,
    .sette = {true, true, false},
    .trave_portale_4 = 28.3,
    .secondo_palo_4 = 24.1,
    .destra_testa = 50,
    .marmotte_corretto = stazione24.marmotte_corretto,
    .marmotte_primo = stazione24.marmotte_primo,
};

constexpr ProfiloPaloni profilo_stazione460{
    .forma = forma_7,
    .pali = FormaPali::sette_binari,
    .sette = {false, true, true},
    .trave_portale_4 = 26.1,
    .secondo_palo_4 = 22.0,
    .destra_testa = 50,
    .marmotte_corretto = stazione24.marmotte_corretto,
    .marmotte_primo = stazione24.marmotte_primo,
};

}  // namespace

const ProfiloPaloni* profilo_paloni(PaloniOggetti famiglia) {
    switch (famiglia) {
        case PaloniOggetti::stazione24: return &stazione24;
        case PaloniOggetti::stazione23: return &profilo_stazione23;
        case PaloniOggetti::stazione2360: return &profilo_stazione2360;
        case PaloniOggetti::stazionebu2: return &profilo_stazionebu2;
        case PaloniOggetti::stazionebu260: return &profilo_stazionebu260;
        case PaloniOggetti::stazionebu1: return &profilo_stazionebu1;
        case PaloniOggetti::stazione7: return &profilo_stazione7;
        case PaloniOggetti::stazione760: return &profilo_stazione760;
        case PaloniOggetti::stazione460: return &profilo_stazione460;
        default: return nullptr;
    }
}

}  // namespace preview::stazioni
