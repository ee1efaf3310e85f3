// The program: start-up, then the main window and the event loop.
#include "app/finestra_principale.h"
#include "app/stile_fuoco.h"
#include "app/traduzioni_qt.h"
#include "preview/engine/superficie/carattere_anteprima.h"

#include <QApplication>
#include <QScreen>

#include "editors/all/registrazione.h"
#include "editors/frame/menu_principale.h"

int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    // The platform's style, with the focus shown on scroll bars too; the application owns it.
    applicazione.setStyle(new app::StileFuoco);
    app::OpzioniAvvio opzioni;
    // The program folder is the folder of the executable: its data files lie beside it.
    opzioni.cartella_programma = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    // Before any window: each takes the program's locale as it is made. Without the catalogue Qt's buttons stay in
    // English; the program works all the same.
    app::installa_traduzioni_qt(applicazione, opzioni.cartella_programma);
    app::FinestraPrincipale finestra;
    if (base::Esito esito = finestra.avvia(opzioni); !esito) {
        // No message: the author chose to end, answering the start-up's question.
        if (esito.messaggio.isEmpty())
            return 0;
        finestra.contesto().dialoghi.messaggio(esito.messaggio + QStringLiteral("\r\nIl programma sarà chiuso."),
                                               QStringLiteral("Editor"), base::IconaMessaggio::critico);
        return 1;
    }
    // The preview's texts keep their look only with the face the program brings: without it
    // the author is told once, and the preview goes on with the system's face.
    if (const base::Esito& carattere = preview::carattere_anteprima_caricato(); !carattere)
        finestra.contesto().dialoghi.messaggio(carattere.messaggio, QStringLiteral("Editor"),
                                               base::IconaMessaggio::avviso);
    // Each editor library makes its windows known before the first menu entry is chosen.
    editors::registra_tutti_gli_editori();
    editors::installa_menu_principale(finestra, finestra.contesto());
    // A display without a window manager (a virtual one) ignores the maximize: the window
    // is given the whole screen first, which a window manager then maximizes as usual.
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        finestra.setGeometry(schermo->availableGeometry());
    finestra.showMaximized();
    return applicazione.exec();
}
