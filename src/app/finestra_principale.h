// The main window: the multiple-document area, the program-wide objects and the actions every menu reaches.
#pragma once

#include "app/avvio.h"
#include "app/file_da_ricostruire.h"
#include "app/finestra_manuale.h"
#include "base/esito.h"
#include "editors/frame/contesto.h"

#include <QMainWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <memory>
#include <optional>

class QComboBox;
class QMdiArea;

namespace scenario {
class Compilatore;
class ModelloPercorso;
}  // namespace scenario

namespace app {

class AnteprimaProgramma;
class PuntoRipristinoArchivio;
class EsportazioneProgramma;

// The services a test answers or drives by hand; each one left null is the real one.
struct ServiziFinestra {
    base::ServizioDialoghi* dialoghi = nullptr;
    base::Orologio* orologio = nullptr;
    base::Terminazione* terminazione = nullptr;
    base::AggiornamentoFinestre* aggiornamento = nullptr;
};

class FinestraPrincipale : public QMainWindow, public editors::AzioniPrincipali {
    Q_OBJECT
public:
    explicit FinestraPrincipale(ServiziFinestra servizi = {}, QWidget* genitore = nullptr);
    ~FinestraPrincipale() override;

    // The start-up; then the compiler of the program folder and the first checkpoint,
    // so that a change rejected before any successful export has a state to go back to.
    base::Esito avvia(const OpzioniAvvio& opzioni);

    editors::Contesto& contesto() { return *contesto_; }
    base::StatoLavoro& stato() { return stato_; }
    db::Archivio& archivio() { return archivio_; }
    base::PuntoDiRipristino& ripristino();
    scenario::ModelloPercorso& modello() { return *modello_; }
    QMdiArea* area() const { return area_; }
    const ValoriProgramma& valori() const { return valori_; }
    FinestraManuale* manuale() const { return manuale_; }
    const GeometriaManuale& geometria_manuale() const { return geometria_manuale_; }

    void mostra_informazioni() override;
    void mostra_istruzioni() override;
    void mostra_file_scenari() override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool focusNextPrevChild(bool avanti) override;

private:
    // The band `Picture1` across the top with the drive list `Drive1`.
    QWidget* costruisci_banda(QWidget* genitore);
    // The title says whether the database refuses every change, for as long as it does.
    void aggiorna_titolo();
    // The folder of its own, outside the program folder, that a run refusing changes compiles into; made at the first call.
    std::filesystem::path cartella_a_parte();
    // The note a kill or a run left, read as the start finds it: nothing of it is acted on yet.
    void leggi_nota_all_avvio();
    // The rebuild of the note's compiles once the start's full check has passed, as soon as no command is under way.
    void ricostruisci_quando_libero();
    // The scenario files a kill left half way through a compile are rebuilt from the database, with those of every
    // compile made before the start's full check had passed.
    void ricostruisci_file_interrotti();
    // Before a compile writes: whether the database's file is still at its name, which a window's load, writing
    // nothing of the database, would not find otherwise. Found replaced, it is told once the compile's result is.
    void guarda_il_nome_dell_archivio();
    void di_la_sostituzione();
    // The current line and train read back from the database by their ids: false when it holds no such line.
    bool stato_dall_archivio();
    // Notes the compile about to run, every file it writes to be written beside its name until put there; false when the
    // note could not be written, and the compile is then to write nothing at its names.
    bool segna_compilazione();
    // The compile whose note could not be written: the views' scene from the database, and the note's file not written.
    base::EsitoCompilazione compila_senza_nota();
    // The current line and train compiled from the database, every file written beside its name and put there once
    // compiled: the start's rebuild, and the rebuild after a refusal.
    base::EsitoCompilazione ricompila_a_parte();
    // Removes the files the compiles noted made under a name the database does not hold, of a name one
    // of them writes, still as they wrote them; dalla_nota: as a note read at the start names them. Returns
    // those of the program's that may still stand, to stay noted.
    std::vector<FileDaRicostruire::FileNuovo> togli_file_senza_archivio(const std::vector<FileDaRicostruire::FileNuovo>& nuovi,
                                                                       const std::vector<FileDaRicostruire::Compilazione>& compilazioni,
                                                                       bool dalla_nota);
    // The working state's line, and its train when stored under the compile's train number, of the
    // line the database holds under the compile's line prefix: false when it holds none.
    bool linea_dal_nome(const FileDaRicostruire::Compilazione& compilazione);

private:
    base::StatoLavoro stato_;
    db::Archivio archivio_;
    ValoriProgramma valori_;
    QMdiArea* area_;
    QComboBox* drive1_ = nullptr;
    std::unique_ptr<base::ServizioDialoghi> dialoghi_propri_;
    std::unique_ptr<base::Orologio> orologio_proprio_;
    std::unique_ptr<base::Terminazione> terminazione_propria_;
    std::unique_ptr<base::AggiornamentoFinestre> aggiornamento_proprio_;
    base::ServizioDialoghi* dialoghi_;
    base::Orologio* orologio_;
    base::Terminazione* terminazione_;
    base::AggiornamentoFinestre* aggiornamento_;
    std::unique_ptr<scenario::ModelloPercorso> modello_;
    std::unique_ptr<QTemporaryDir> cartella_provvisoria_;  // the scenario files of a run refusing changes
    std::unique_ptr<scenario::Compilatore> compilatore_;  // made once the program folder is known
    std::unique_ptr<FileDaRicostruire> da_ricostruire_;  // none in a read-only run, which writes no file of the folder
    std::unique_ptr<PuntoRipristinoArchivio> ripristino_;
    std::unique_ptr<EsportazioneProgramma> esportazione_;
    std::unique_ptr<AnteprimaProgramma> anteprima_;
    std::unique_ptr<base::LetturaPercorso> lettura_percorso_;
    std::unique_ptr<editors::Contesto> contesto_;
    GeometriaManuale geometria_manuale_;
    QPointer<FinestraManuale> manuale_;
    bool in_chiusura_ = false;  // the close is waiting for the copies
    bool chiusa_ = false;       // closed: nothing waits any longer to be done in this run
    bool sostituzione_da_dire_ = false;  // the database's file found replaced before a compile, not yet told
    std::optional<FileDaRicostruire::Segnati> nota_avvio_;  // the note as the start read it
    bool ricostruzione_fatta_ = false;  // the start's rebuild is done: a compile's note may go with its result
};

// The "File scenari" message.
QString testo_file_scenari();

}  // namespace app
