// The descriptors of the SCMT stub-track approach (500), balise (501) and settings (502) editors.
#pragma once

#include "editors/frame/descrittore_editore.h"

#include <cstdint>

namespace editors {

DescrittoreEditore descrittore_scmt_approccio_tronchino();
DescrittoreEditore descrittore_scmt_boe();
DescrittoreEditore descrittore_scmt_impostazioni_varie();

// The settings of an SCMT setting point as the built scenario carries them: the code the simulator reads.
enum class ImpostazioneScmt : std::uint8_t {
    inizio = 1,          // the SCMT-equipped stretch begins here
    fine = 2,            // it ends here
    supero_rosso = 3,    // the signal that follows is passed at danger only with the red-passing sequence
    senza_boa_anticipata = 4,  // no anticipated balise for the signal that follows
};

}  // namespace editors
