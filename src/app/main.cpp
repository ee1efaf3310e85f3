// The program: start-up, then the main window and the event loop.
#include "app/finestra_principale.h"
#include "app/traduzioni_qt.h"

#include <QApplication>
#include <QScreen>

#include "editors/appearance/aspetto.h"
#include "editors/cab_signal_events/registrazione.h"
#include "editors/driver_events/registrazione.h"
#include "editors/electrification/descrittori.h"
#include "editors/frame/menu_principale.h"
#include "editors/level_crossings/registrazione.h"
#include "editors/line_boards/cartelli_linea.h"
#include "editors/line/registrazione.h"
#include "editors/scmt/registrazione.h"
#include "editors/settings_import/registrazione.h"
#include "editors/settings_import/import/registrazione.h"
#include "editors/signals/registrazione.h"
#include "editors/signboards/cartelli.h"
#include "editors/sounds/registrazione.h"
#include "editors/stations/registrazione.h"
#include "editors/structures/strutture.h"
#include "editors/track_plan/registrazione.h"
#include "editors/train/registrazione.h"
#include "editors/train_ahead/registrazione.h"

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    app::FinestraPrincipale finestra;
    app::OpzioniAvvio opzioni;
    // The program folder is the folder of the executable: its data files lie beside it.
    opzioni.cartella_programma = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    // Without the catalogue Qt's buttons stay in English; the program works all the same.
    app::installa_traduzioni_qt(applicazione, opzioni.cartella_programma);
    if (base::Esito esito = finestra.avvia(opzioni); !esito) {
        finestra.contesto().dialoghi.messaggio(esito.messaggio + QStringLiteral("\r\nIl programma sarà chiuso."),
                                               QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return 1;
    }
    // Each editor library makes its windows known before the first menu entry is chosen.
    editors::registra_editori_linea();
    editors::registra_editori_impostazioni_importazione();
    editors::registra_editori_planimetria();
    editors::registra_editori_segnali();
    editors::registra_editori_passaggi_livello();
    editors::registra_editori_cartelli();
    editors::registra_editori_treno();
    editors::registra_editori_eventi_macchinista();
    editors::registra_editori_suoni();
    editors::registra_editori_eventi_codice();
    editors::registra_editori_scmt();
    editors::registra_editori_treno_avanti();
    editors::registra_editori_cartelli_linea();
    editors::registra_editori_strutture();
    editors::registra_editori_aspetto();
    editors::registra_editori_stazioni();
    editors::registra_editori_elettrificazione();
    editors::registra_importazione_v2();
    editors::installa_menu_principale(finestra, finestra.contesto());
    // A display without a window manager (a virtual one) ignores the maximize: the window
    // is given the whole screen first, which a window manager then maximizes as usual.
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        finestra.setGeometry(schermo->availableGeometry());
    finestra.showMaximized();
    return applicazione.exec();
}
