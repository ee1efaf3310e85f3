// The factory of the import window.
#include "editors/settings_import/import/registrazione.h"

#include "editors/frame/navigazione.h"
#include "editors/settings_import/import/finestra_importa.h"

namespace editors {

void registra_importazione_v2()
{
    registra_finestra(QStringLiteral("Form_importa"), [](Contesto& c) { return new importazione::FinestraImporta(c); });
}

}  // namespace editors
