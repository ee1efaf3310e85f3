// The main window's bar: the main rows of the menu table under the main window's rule.
#include "editors/frame/menu_principale.h"

#include "editors/frame/contesto.h"
#include "editors/frame/navigazione.h"

#include <QMainWindow>
#include <QMenuBar>

namespace editors {

void installa_menu_principale(QMainWindow& finestra, Contesto& contesto)
{
    auto* navigazione = new Navigazione(contesto, &finestra, &finestra);
    contesto.navigazione = navigazione;
    contesto.finestre_aperte = navigazione;
    QMenuBar* barra = finestra.menuBar();
    barra->setObjectName(QStringLiteral("menu_principale"));
    costruisci_barra(*barra, barra_principale, {}, [navigazione](const VoceMenu& voce) {
        navigazione->esegui_voce(voce, RegolaMenu::principale, nullptr);
    });
}

}  // namespace editors
