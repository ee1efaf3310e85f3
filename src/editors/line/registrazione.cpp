// The factories of the choosers and of the line data editors.
#include "editors/line/registrazione.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/line/linea_registrazione.h"
#include "editors/line/scelta.h"
#include "editors/line/velocita_limite.h"

namespace editors {

void registra_editori_linea()
{
    registra_finestra(QStringLiteral("Form_scelta_treno"), [](Contesto& c) { return new FinestraScelta(c, Scelta::treno); });
    registra_finestra(QStringLiteral("Form_scelta_linea"), [](Contesto& c) { return new FinestraScelta(c, Scelta::linea); });
    registra_editor(317, [](Contesto& c) { return new FinestraEditore(c, descrittore_velocita_limite()); });
    registra_editori_dati_linea();
}

}  // namespace editors
