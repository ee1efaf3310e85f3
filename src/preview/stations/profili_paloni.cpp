// The station families of the mast-and-object pass as profiles: their constants, their dwarf-signal places and the steps of their own.
#include "preview/stations/profili_paloni.h"

namespace preview::stazioni {

namespace {

// Layout 24: codes 11 and 12 have four tracks; 25 to 28 no signals, 25 and 26 their
// kilometre posts inside the area too.
FormaStazione forma_24(int codice) {
    return {codice == 11 || codice == 12, codice >= 25 && codice <= 28, codice == 25 || codice == 26};
}

constexpr ProfiloPaloni stazione24{
    .forma = forma_24,
    .trave_portale_4 = 26.1,
    .secondo_palo_4 = 22.0,
    .trave_portale_2 = 13.4,
    .secondo_palo_2 = 13.6,
    .destra_testa = 19.0,
    .marmotte_4_corretto = {{{1, 3.0, -11}, {2, -3.4, 0}, {3, 2.6, 0}, {4, 2.5, 5}}},
    .marmotte_4_primo = {{{1, -3.4, -5}, {2, -3.95, 0}, {3, 2.0, 0}, {4, 6.3, 0}}},
    .marmotte_2 = {{{2, -2.95, 0}, {3, 1.7, 0}}},
    .lato_fabbricato = 0,
    .in_galleria = nullptr,
};

}  // namespace

const ProfiloPaloni* profilo_paloni(PaloniOggetti famiglia) {
    switch (famiglia) {
        case PaloniOggetti::stazione24: return &stazione24;
        default: return nullptr;
    }
}

}  // namespace preview::stazioni
