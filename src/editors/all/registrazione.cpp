// The registration of every editor library's windows, in one list for the program and its tests.
#include "editors/all/registrazione.h"

#include "editors/appearance/aspetto.h"
#include "editors/cab_signal_events/registrazione.h"
#include "editors/driver_events/registrazione.h"
#include "editors/electrification/descrittori.h"
#include "editors/level_crossings/registrazione.h"
#include "editors/line/registrazione.h"
#include "editors/line_boards/cartelli_linea.h"
#include "editors/scmt/registrazione.h"
#include "editors/settings_import/import/registrazione.h"
#include "editors/settings_import/registrazione.h"
#include "editors/signals/registrazione.h"
#include "editors/signboards/cartelli.h"
#include "editors/sounds/registrazione.h"
#include "editors/stations/registrazione.h"
#include "editors/structures/strutture.h"
#include "editors/track_plan/registrazione.h"
#include "editors/train/registrazione.h"
#include "editors/train_ahead/registrazione.h"

namespace editors {

void registra_tutti_gli_editori()
{
    registra_editori_linea();
    registra_editori_impostazioni_importazione();
    registra_editori_planimetria();
    registra_editori_segnali();
    registra_editori_passaggi_livello();
    registra_editori_cartelli();
    registra_editori_treno();
    registra_editori_eventi_macchinista();
    registra_editori_suoni();
    registra_editori_eventi_codice();
    registra_editori_scmt();
    registra_editori_treno_avanti();
    registra_editori_cartelli_linea();
    registra_editori_strutture();
    registra_editori_aspetto();
    registra_editori_stazioni();
    registra_editori_elettrificazione();
    // The import library links the settings library, whose file dialog it shares: its own call.
    registra_importazione_v2();
}

}  // namespace editors
