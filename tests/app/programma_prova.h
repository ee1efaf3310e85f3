// The real program started on a shipped program folder with its services recorded, as a new user starts it.
#pragma once

#include "app/finestra_principale.h"
#include "app/punto_ripristino.h"
#include "base/orologi.h"
#include "editors/frame/menu_principale.h"

#include "servizi_prova.h"

#include <QGuiApplication>
#include <QScreen>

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
        return avvia_finestra(registra);
    }
    // The program started on a folder another process of the test made and left, with the windows of registra.
    base::Esito avvia_in(const std::filesystem::path& cartella, const std::function<void()>& registra = {})
    {
        applicazione();
        programma.altrove = cartella;
        return avvia_finestra(registra);
    }
    // The program closed and started again on the same folder, whose data files are there already;
    // scrivibile answers for the system whether the program may write a path.
    base::Esito riavvia(app::ProvaScrittura scrivibile)
    {
        finestra.reset();
        scrivibile_ = std::move(scrivibile);
        return avvia_finestra({});
    }

private:
    base::Esito avvia_finestra(const std::function<void()>& registra)
    {
        finestra = std::make_unique<app::FinestraPrincipale>(app::ServiziFinestra{&dialoghi, &orologio, &terminazione, nullptr});
        app::OpzioniAvvio opzioni;
        opzioni.cartella_programma = programma.percorso();
        if (scrivibile_)
            opzioni.scrivibile = scrivibile_;
        if (base::Esito esito = finestra->avvia(opzioni); !esito)
            return esito;
        if (registra)
            registra();
        editors::installa_menu_principale(*finestra, finestra->contesto());
        return base::Esito::ok();
    }
    app::ProvaScrittura scrivibile_;

public:

    // The main window maximized on the offscreen screen of that name, as an author's desktop shows it; false when
    // the platform holds no such screen.
    bool massimizza_sullo_schermo(const char* nome)
    {
        QScreen* schermo = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == QLatin1String(nome)) schermo = s;
        if (!schermo) return false;
        finestra->setScreen(schermo);
        finestra->setGeometry(schermo->availableGeometry());
        finestra->show();
        return true;
    }

    // A line and a train, so that every editor opens on its data rather than on its chooser.
    bool aggiungi_linea_e_treno()
    {
        const bool fatto = finestra->archivio().esegui(QStringLiteral(
                               "INSERT INTO Linea (idlinea, linea_da, linea_a, lunghezza) VALUES (1, 'Roma', 'Firenze', 5000)")) &&
                           finestra->archivio().esegui(QStringLiteral(
                               "INSERT INTO Treno (idtreno, n_treno, idlinea, mezzo_di_trazione) VALUES (1, '2345', 1, 'E 464')"));
        finestra->ripristino().conferma_modifica();
        return fatto && attendi_copie();
    }

    // The start's full check passed and the copies that waited for it taken, as a moment after a
    // save finds them: a save while the check runs leaves its copies to the check's end.
    bool attendi_copie()
    {
        return attendi_finche([this] { return static_cast<app::PuntoRipristinoArchivio&>(finestra->ripristino()).verificato(); });
    }

    // Each window opens as its menu entry would after a choice: that line and train current.
    void scegli_linea_e_treno()
    {
        auto& stato = finestra->stato();
        stato.idlinea = 1;
        stato.da = QStringLiteral("Roma");
        stato.a = QStringLiteral("Firenze");
        stato.linea = QStringLiteral("Roma_Firenze");
        stato.lunghezza = 5000;
        stato.idtreno = 1;
        stato.treno = QStringLiteral("2345");
    }
};

}  // namespace prova
