// The real program started on a shipped program folder with its services recorded, as a new user starts it.
#pragma once

#include "app/finestra_principale.h"
#include "base/orologi.h"
#include "editors/frame/menu_principale.h"

#include "servizi_prova.h"

#include <functional>
#include <memory>

namespace prova {

struct ProgrammaInProva {
    CartellaProgramma programma;
    DialoghiRegistrati dialoghi;
    base::OrologioManuale orologio;
    TerminazioneRegistrata terminazione;
    std::unique_ptr<app::FinestraPrincipale> finestra;

    // The start-up, then the editor libraries' windows (registra) and the menu tree, in main()'s order.
    base::Esito avvia(const std::function<void()>& registra = {})
    {
        applicazione();
        programma.copia_dati();
        finestra = std::make_unique<app::FinestraPrincipale>(app::ServiziFinestra{&dialoghi, &orologio, &terminazione, nullptr});
        app::OpzioniAvvio opzioni;
        opzioni.cartella_programma = programma.percorso();
        if (base::Esito esito = finestra->avvia(opzioni); !esito)
            return esito;
        if (registra)
            registra();
        editors::installa_menu_principale(*finestra, finestra->contesto());
        return base::Esito::ok();
    }
};

}  // namespace prova
