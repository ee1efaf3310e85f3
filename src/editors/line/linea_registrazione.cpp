// The factories of the line data windows.
#include "editors/line/linea_registrazione.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/navigazione.h"
#include "editors/line/aderenza_editore.h"
#include "editors/line/linea_copia.h"
#include "editors/line/linea_finestra.h"
#include "editors/line/pendenze_editore.h"
#include "editors/line/progressive_editore.h"

namespace editors {

void registra_editori_dati_linea()
{
    registra_finestra(QStringLiteral("Form_linea"), [](Contesto& c) { return new FinestraLinea(c); });
    registra_finestra(QStringLiteral("Form_copia_linea"), [](Contesto& c) { return new FinestraCopiaLinea(c); });
    registra_editor(907, [](Contesto& c) { return new FinestraEditore(c, descrittore_progressive()); });
    registra_editor(909, [](Contesto& c) { return new FinestraEditore(c, descrittore_pendenze()); });
    registra_editor(312, [](Contesto& c) { return new FinestraEditore(c, descrittore_aderenza()); });
}

}  // namespace editors
