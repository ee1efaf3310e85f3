// The factories of this folder's windows.
#include "editors/settings_import/registrazione.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/settings_import/cambia_scenario.h"
#include "editors/settings_import/finestra_impostazioni.h"

namespace editors {

void registra_editori_impostazioni_importazione()
{
    registra_editor(120, [](Contesto& c) { return new FinestraEditore(c, descrittore_cambia_scenario()); });
    registra_finestra(QStringLiteral("Form_impostazioni"), [](Contesto& c) { return new FinestraImpostazioni(c); });
}

}  // namespace editors
