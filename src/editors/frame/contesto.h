// What every window of the editor is given: the working state, the open database and the services.
#pragma once

#include "base/interfacce.h"
#include "base/servizi.h"
#include "base/stato_lavoro.h"
#include "db/archivio.h"

#include <filesystem>

class QMdiArea;

namespace editors {

class Navigazione;

// The actions of the main window that menus of every window can reach.
class AzioniPrincipali {
public:
    virtual ~AzioniPrincipali() = default;
    virtual void mostra_informazioni() = 0;  // the about box
    virtual void mostra_istruzioni() = 0;    // the manual viewer
    virtual void mostra_file_scenari() = 0;  // the "File scenari" message
};

// One per program, owned by the main window; windows keep a reference.
struct Contesto {
    base::StatoLavoro& stato;
    db::Archivio& archivio;
    base::ServizioDialoghi& dialoghi;
    base::Orologio& orologio;
    base::Esportazione& esportazione;
    base::PuntoDiRipristino& ripristino;
    base::Anteprima& anteprima;
    AzioniPrincipali& azioni;
    std::filesystem::path cartella_programma;
    QMdiArea* area = nullptr;  // where child windows open; null in tests that show them alone
    // Set by installa_menu_principale: the window registry and switching rules,
    // and the same object as the refresh the checkpoint calls after every export.
    Navigazione* navigazione = nullptr;
    base::AggiornamentoFinestre* finestre_aperte = nullptr;
    // The compiled route model as the editors' position displays read it; null until one exists.
    const base::LetturaPercorso* percorso = nullptr;
    // The open-file dialog; null: the system's own.
    base::SceltaFile* scelta_file = nullptr;
};

}  // namespace editors
