// The main window: the multiple-document area, the program-wide objects and the actions every menu reaches.
#include "app/finestra_principale.h"

#include "app/anteprima_programma.h"
#include "app/attesa_copie.h"
#include "app/dialoghi_qt.h"
#include "app/esportazione_programma.h"
#include "app/file_da_ricostruire.h"
#include "app/punto_ripristino.h"
#include "app/servizi_sistema.h"
#include "app/unita_disco.h"
#include "base/nomi_file.h"
#include "base/orologi.h"
#include "db/stato_corrente.h"
#include "editors/frame/elenco_accessibile.h"
#include "editors/frame/lettura_modello.h"
#include "editors/frame/posti_controlli.h"
#include "preview/anteprima_scenario.h"
#include "preview/engine/guida/finestra.h"
#include "scenario/lettura/compilatore.h"
#include "scenario/modello/modello_percorso.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace app {

namespace {

// The prefix of the scenario files of a line row (its linea_da and linea_a), as the working state makes it.
QString prefisso(const db::Riga& r)
{
    base::StatoLavoro s;
    s.da = r.testo(u"linea_da");
    s.a = r.testo(u"linea_a");
    return s.prefisso_linea();
}

constexpr int altezza_banda_twips = 615;  // the band of the drive list across the main window's top
constexpr int margine_banda = 6;          // pixels between the band's left edge and the drive list

template <typename Interfaccia, typename Reale, typename... Argomenti>
Interfaccia* scegli(Interfaccia* dato, std::unique_ptr<Interfaccia>& proprio, Argomenti&&... argomenti)
{
    if (dato)
        return dato;
    proprio = std::make_unique<Reale>(std::forward<Argomenti>(argomenti)...);
    return proprio.get();
}

}  // namespace

// The refresh after every export goes to the window registry of the menus once it
// exists; before that no editor window can be open.
class AggiornamentoDelContesto : public base::AggiornamentoFinestre {
public:
    explicit AggiornamentoDelContesto(std::unique_ptr<editors::Contesto>& contesto) : contesto_(contesto) {}
    void aggiorna_finestre_aperte() override
    {
        if (contesto_ && contesto_->finestre_aperte)
            contesto_->finestre_aperte->aggiorna_finestre_aperte();
    }
    void scrivi_posizione_finestre(const QString& testo) override
    {
        if (contesto_ && contesto_->finestre_aperte)
            contesto_->finestre_aperte->scrivi_posizione_finestre(testo);
    }

private:
    std::unique_ptr<editors::Contesto>& contesto_;
};

QString testo_file_scenari()
{
    return QStringLiteral("Gli scenari realizzati sono inseriti nella cartella 'Scenari' dell'editor. ")
        + QStringLiteral("Questa impostazione predefinita può essere cambiata, ad esempio per inviare ")
        + QStringLiteral("gli scenari al simulatore.") + QStringLiteral("\r\n")
        + QStringLiteral("Sul manuale, nel capitolo '1.2 Files che compongono lo scenario' nel paragrafo ")
        + QStringLiteral("'File generati dall'editor', ci sono le informazioni.");
}

FinestraPrincipale::FinestraPrincipale(ServiziFinestra servizi, QWidget* genitore)
    : QMainWindow(genitore), area_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Editor"));
    area_->setObjectName(QStringLiteral("area_documenti"));
    area_->setAccessibleName(QStringLiteral("Finestre dell'editor"));
    // The band with the drive list across the top; the windows take the room under it.
    auto* centro = new QWidget(this);
    auto* colonna = new QVBoxLayout(centro);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->setSpacing(0);
    colonna->addWidget(costruisci_banda(centro));
    colonna->addWidget(area_, 1);
    setCentralWidget(centro);

    dialoghi_ = scegli<base::ServizioDialoghi, DialoghiQt>(servizi.dialoghi, dialoghi_propri_, this);
    orologio_ = scegli<base::Orologio, base::OrologioSistema>(servizi.orologio, orologio_proprio_);
    terminazione_ = scegli<base::Terminazione, TerminazioneProgramma>(servizi.terminazione, terminazione_propria_);
    aggiornamento_ = scegli<base::AggiornamentoFinestre, AggiornamentoDelContesto>(servizi.aggiornamento, aggiornamento_proprio_, contesto_);

    // Before the start-up has named the program folder there is nothing to compile.
    const Compilazione linea_e_treno = [this] {
        if (!compilatore_)
            return base::EsitoCompilazione::ok();
        if (!segna_compilazione())
            return compila_senza_nota();
        return compilatore_->crea_linea_txt();
    };
    // The train's compile reads its line's source file: a line made by a copy has none until
    // something writes it, so the first train export on it writes the line file first.
    const Compilazione solo_treno = [this] {
        if (!compilatore_)
            return base::EsitoCompilazione::ok();
        if (!segna_compilazione())
            return compila_senza_nota();
        if (!QFileInfo::exists(compilatore_->cartella_sorgenti() + stato_.prefisso_linea() + QStringLiteral("_linea.txt")))
            return compilatore_->crea_linea_txt();
        return compilatore_->crea_treno_txt();
    };
    // After a refusal the working state may still name what the refused command wrote (a train moved to
    // another line, a line renamed, a train or line that is no longer stored): the rebuild, and every
    // window after it, go by what the database holds.
    const Ricostruzione ricostruisci = [this] {
        if (!compilatore_)
            return base::EsitoCompilazione::ok();
        if (!stato_dall_archivio()) {
            // No line stored to compile: the refused scene is no longer drawn.
            modello_->azzera();
            return base::EsitoCompilazione::ok();
        }
        return ricompila_a_parte();
    };
    modello_ = std::make_unique<scenario::ModelloPercorso>();
    ripristino_ = std::make_unique<PuntoRipristinoArchivio>(archivio_, *dialoghi_, *orologio_, *aggiornamento_, ricostruisci);
    esportazione_ = std::make_unique<EsportazioneProgramma>(*ripristino_, *dialoghi_, linea_e_treno, solo_treno);
    anteprima_ = std::make_unique<AnteprimaProgramma>();
    lettura_percorso_ = std::make_unique<editors::LetturaModello>(*modello_);
    contesto_ = std::make_unique<editors::Contesto>(editors::Contesto{
        stato_, archivio_, *dialoghi_, *orologio_, *esportazione_, *ripristino_, *anteprima_, *this, {}, area_});
    contesto_->percorso = lettura_percorso_.get();
}

QWidget* FinestraPrincipale::costruisci_banda(QWidget* genitore)
{
    // Before the list is built: a list met once keeps the reading it was first given.
    editors::nomina_gli_elenchi_per_quello_che_sono();
    auto* banda = new QWidget(genitore);
    banda->setObjectName(QStringLiteral("Picture1"));
    banda->setAccessibleName(QStringLiteral("Barra delle unità"));
    banda->setAutoFillBackground(true);
    banda->setFixedHeight(altezza_banda_twips / editors::twips_per_pixel);
    drive1_ = new QComboBox(banda);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    drive1_->setAccessibleName(QStringLiteral("Unità disco"));
    drive1_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // At start the file system of the current folder, as the compaction reads it.
    const ElencoUnita elenco = elenco_unita(QDir::currentPath());
    for (const UnitaDisco& u : elenco.unita) drive1_->addItem(u.testo, u.radice);
    drive1_->setCurrentIndex(elenco.scelta);
    auto* riga = new QHBoxLayout(banda);
    riga->setContentsMargins(margine_banda, 0, margine_banda, 0);
    riga->addWidget(drive1_, 0, Qt::AlignVCenter);
    riga->addStretch(1);
    return banda;
}

FinestraPrincipale::~FinestraPrincipale()
{
    delete manuale_.data();
    // The child windows hold references to the context and the database, which are
    // members and go before the base class deletes its children: the windows go first.
    for (QMdiSubWindow* sotto : area_->subWindowList())
        delete sotto;
}

base::PuntoDiRipristino& FinestraPrincipale::ripristino()
{
    return *ripristino_;
}

base::Esito FinestraPrincipale::avvia(const OpzioniAvvio& opzioni_date)
{
    // The compaction reads the free space of the file system the drive list shows, where the program folder lies.
    OpzioniAvvio opzioni = opzioni_date;
    opzioni.spazio_libero = [this, misura = opzioni_date.spazio_libero](const std::filesystem::path& cartella) {
        return misura ? misura(cartella_da_misurare(drive1_->currentData().toString(), cartella))
                      : std::optional<std::uintmax_t>();
    };
    base::Esito esito = esegui_avvio(opzioni, stato_, archivio_, *dialoghi_, valori_);
    contesto_->cartella_programma = valori_.cartella_programma;
    if (!esito)
        return esito;
    // Read-only, the scenario files are written to a folder of their own, outside the program
    // folder: the views still have the compiled scenario to draw, and nothing of the folder changes.
    const std::filesystem::path cartella_compilazione = valori_.sola_lettura ? cartella_a_parte() : valori_.cartella_programma;
    compilatore_ = std::make_unique<scenario::Compilatore>(archivio_, stato_, cartella_compilazione, *modello_, dialoghi_);
    // Before the start's own rebuild, which may be what finds the damage.
    archivio_.al_rifiuto([this] {
        // The note stays as it stands, for the next start to rebuild what it names from the database it mends.
        if (da_ricostruire_)
            da_ricostruire_->ferma();
        aggiorna_titolo();
    });
    if (!valori_.sola_lettura) {
        // So too from the moment the work finds the database damaged or its file replaced: the compiles that follow
        // read what the program can no longer trust.
        compilatore_->a_parte_dal_rifiuto([this] { return cartella_a_parte(); });
        da_ricostruire_ = std::make_unique<FileDaRicostruire>(valori_.cartella_programma / "scenario_da_ricostruire.txt");
        // The files of the compile are dealt with once its result is: those of names the database does not
        // hold are removed, and only what could not be is left in the note, for a later cleanup to act on.
        ripristino_->al_esito_file([this](bool allineati) {
            // Nothing of the change waits any longer: what a decision did not put in place goes. What could not be
            // taken away before is tried again, and what still stands stays noted.
            da_ricostruire_->scarta();
            di_la_sostituzione();
            // Refusing changes, the program leaves the files at their names, and the note, to the next start.
            if (archivio_.sola_lettura())
                return;
            std::vector<FileDaRicostruire::FileNuovo> file = da_ricostruire_->nuovi();
            file.insert(file.end(), da_ricostruire_->lasciati().begin(), da_ricostruire_->lasciati().end());
            da_ricostruire_->lascia(togli_file_senza_archivio(file, da_ricostruire_->compilazioni_di_ogni_file(), false));
            // Compiled from a database the start's full check has not yet passed, the files are rebuilt once it has:
            // until then the note keeps the compile, for this run's rebuild or the next start's.
            if (!ricostruzione_fatta_)
                allineati ? da_ricostruire_->tieni_compilazioni() : da_ricostruire_->concludi();
            else if (allineati)
                da_ricostruire_->togli();
            else
                da_ricostruire_->concludi();
        });
        ripristino_->alla_decisione_file([this](bool salvata) {
            if (salvata)
                return da_ricostruire_->metti_al_posto();
            da_ricostruire_->scarta();
            return base::EsitoCompilazione::ok();
        });
        compilatore_->usa_scrittura_propria(
            {[this](const QString& percorso, const QByteArray& byte) { return da_ricostruire_->scrivi_nuovo(percorso, byte); },
             [this](const QString& percorso) {
                 const std::optional<std::filesystem::path> dove = da_ricostruire_->dove(percorso);
                 return dove ? QString::fromStdString(dove->string()) : QString();
             }});
        leggi_nota_all_avvio();
        ripristino_->alla_verifica_superata([this] { ricostruisci_quando_libero(); });
    }
    preview::ServiziMotore servizi_anteprima;
    servizi_anteprima.dialoghi = dialoghi_;
    servizi_anteprima.orologio = orologio_;
    servizi_anteprima.cartella_programma = QString::fromStdString(valori_.cartella_programma.string());
    auto reale = std::make_unique<preview::AnteprimaScenario>(*modello_, stato_, &archivio_, servizi_anteprima);
    // The stop before a terminus shows in every open position box; written after the
    // redraw that found it, so that the boxes' own redraws do not run inside the engine.
    reale->motore().schermo = preview::guida::schermo_principale;
    reale->motore().posizione_fermata = [this](int posizione) {
        QTimer::singleShot(0, this, [this, posizione] {
            aggiornamento_->scrivi_posizione_finestre(QString::number(posizione));
        });
    };
    anteprima_->usa(std::move(reale));
    aggiorna_titolo();
    // A note left by a kill or a run asks for files rebuilt from a database the full check has passed: with one, the
    // check is made before the window shows, as for a file marked damaged, and the rebuild follows it at once.
    if (nota_avvio_)
        ripristino_->prendi_punto_avvio();
    // Otherwise, or when that check could not read the file (another program's lock), the full check before the first
    // copy runs beside the window, which shows without waiting for it.
    ripristino_->usa_filo_principale([this](std::function<void()> compito) {
        QMetaObject::invokeMethod(this, std::move(compito), Qt::QueuedConnection);
    });
    ripristino_->prendi_punto_avvio();
    return esito;
}

bool FinestraPrincipale::stato_dall_archivio()
{
    // A train stored stays the current one, on the line the database gives it; a line stored stays without it.
    const auto corrente = db::rileggi_stato_corrente(archivio_, stato_);
    if (!corrente) stato_.nessuna_linea();
    return corrente && *corrente;
}

void FinestraPrincipale::guarda_il_nome_dell_archivio()
{
    if (!valori_.sola_lettura && !archivio_.sola_lettura() && !archivio_.al_suo_nome())
        sostituzione_da_dire_ = true;
}

void FinestraPrincipale::di_la_sostituzione()
{
    if (!std::exchange(sostituzione_da_dire_, false))
        return;
    // As a save that finds it tells it: what happened, and where the work of the run now is.
    dialoghi_->messaggio(archivio_.messaggio_rifiuto(), QStringLiteral("Editor"), base::IconaMessaggio::critico);
}

bool FinestraPrincipale::segna_compilazione()
{
    guarda_il_nome_dell_archivio();
    // Refusing changes, the compiles write only in their folder of their own.
    if (!da_ricostruire_ || archivio_.sola_lettura())
        return true;
    // Every file of a compile waits beside its name until the compile's result is decided: a change held open until it
    // is stored, a window's load and a rebuild until their compile is done. So a file that cannot be written whole (a
    // full disk) leaves its name holding what it held. The default train file, the program's own, is written at its name
    // as every compile writes it, noted when its name is free.
    const scenario::FileCompilazione file = scenario::file_compilazione(stato_.prefisso_linea(), stato_.treno);
    const QString predefinito = stato_.treno == QLatin1String("xxxx") ? file.sorgenti.back() : QString();
    FileDaRicostruire::Nomi liberi;
    FileDaRicostruire::Nomi a_parte;
    FileDaRicostruire::Nomi fuori;
    const auto annota = [&](FileDaRicostruire::Cartella cartella, const QString& dove, const QStringList& nomi) {
        std::error_code errore;
        // In a folder that is not there (a file at its name, a drive not mounted) the compile makes nothing: what
        // stands at these names once it is back is none of the program's, and they are only files not written.
        const bool manca = !std::filesystem::is_directory(std::filesystem::status(dove.toStdString(), errore));
        for (const QString& nome : nomi) {
            if (manca)
                fuori.emplace_back(cartella, (dove + nome).toStdString());
            else if (nome != predefinito)
                a_parte.emplace_back(cartella, (dove + nome).toStdString());
            // Only a name known free: one the system cannot look at (a folder it may not read) may hold anything.
            else if (std::filesystem::symlink_status((dove + nome).toStdString(), errore).type() == std::filesystem::file_type::not_found)
                liberi.emplace_back(cartella, (dove + nome).toStdString());
        }
    };
    annota(FileDaRicostruire::Cartella::sorgenti, compilatore_->cartella_sorgenti(), file.sorgenti);
    annota(FileDaRicostruire::Cartella::costruiti, compilatore_->cartella_destinazione_senza_avviso(), file.costruiti);
    return da_ricostruire_->segna(stato_, liberi, a_parte, fuori);
}

base::EsitoCompilazione FinestraPrincipale::compila_senza_nota()
{
    // The views still draw what the database holds, compiled in the folder of its own outside the program folder; the
    // compile's names keep what they hold, as after a full disk. Stored data the compiler refuses is still refused.
    scenario::Compilatore altrove(archivio_, stato_, cartella_a_parte(), *modello_);
    const base::EsitoCompilazione esito = altrove.crea_linea_txt();
    if (esito.tipo == base::TipoEsitoCompilazione::errore_contenuto)
        return esito;
    return base::EsitoCompilazione::uscita_non_scrivibile(QStringLiteral("Impossibile scrivere il file ")
                                                          + QString::fromStdString(da_ricostruire_->file().string()));
}

base::EsitoCompilazione FinestraPrincipale::ricompila_a_parte()
{
    // Put at their names once compiled, there being no change to wait for.
    if (!segna_compilazione())
        return compila_senza_nota();
    base::EsitoCompilazione esito = compilatore_->crea_linea_txt();
    if (!da_ricostruire_)
        return esito;
    // A refusal met during the compile: what it wrote beside the names before it moved goes, and the names keep theirs.
    if (archivio_.sola_lettura())
        da_ricostruire_->scarta();
    else
        esito.aggiungi_posa(da_ricostruire_->metti_al_posto());
    return esito;
}

std::vector<FileDaRicostruire::FileNuovo> FinestraPrincipale::togli_file_senza_archivio(
    const std::vector<FileDaRicostruire::FileNuovo>& nuovi, const std::vector<FileDaRicostruire::Compilazione>& compilazioni, bool dalla_nota)
{
    if (nuovi.empty())
        return {};
    // Only a path the program writes now for one of the noted compiles, in the folders it names now.
    std::vector<FileDaRicostruire::FileNuovo> del_programma = FileDaRicostruire::ai_nomi_del_programma(
        nuovi, compilazioni, compilatore_->cartella_sorgenti(), compilatore_->cartella_destinazione_senza_avviso());
    // The names of every line and train the database holds: their files stay, whoever made them.
    auto linee = archivio_.interroga(QStringLiteral("SELECT linea_da, linea_a FROM Linea"));
    auto treni = archivio_.interroga(QStringLiteral("SELECT Treno.n_treno, Linea.linea_da, Linea.linea_a FROM Treno "
                                                    "INNER JOIN Linea ON Linea.idlinea = Treno.idlinea"));
    // Without the names the database holds nothing is removed: the files stay noted.
    if (!linee || !treni)
        return del_programma;
    using Nomi = QSet<QString>;
    const auto aggiungi = [](Nomi& nomi, const QString& prefisso, const QString& treno) {
        const scenario::FileCompilazione file = scenario::file_compilazione(prefisso, treno);
        for (const QString& nome : file.sorgenti)
            nomi.insert(QLatin1Char(static_cast<char>(FileDaRicostruire::Cartella::sorgenti)) + nome);
        for (const QString& nome : file.costruiti)
            nomi.insert(QLatin1Char(static_cast<char>(FileDaRicostruire::Cartella::costruiti)) + nome);
    };
    Nomi tenuti;
    for (const db::Riga& r : *linee)
        for (const char* treno : {"0", "xxxx"})
            aggiungi(tenuti, prefisso(r), QLatin1String(treno));
    for (const db::Riga& r : *treni)
        aggiungi(tenuti, prefisso(r), r.testo(u"n_treno"));
    std::vector<FileDaRicostruire::FileNuovo> da_togliere;
    // At a name the database holds (a change stored, killed before its files were in place) the file is the
    // database's; only what waited beside it goes.
    std::vector<FileDaRicostruire::FileNuovo> solo_provvisori;
    for (FileDaRicostruire::FileNuovo& f : del_programma) {
        const QString nome = QLatin1Char(static_cast<char>(f.cartella)) + QString::fromStdString(f.percorso.filename().string());
        (tenuti.contains(nome) ? solo_provvisori : da_togliere).push_back(std::move(f));
    }
    std::vector<FileDaRicostruire::FileNuovo> rimasti = FileDaRicostruire::togli_come_scritti(da_togliere, dalla_nota);
    const std::vector<FileDaRicostruire::FileNuovo> provvisori = FileDaRicostruire::togli_provvisori(solo_provvisori);
    rimasti.insert(rimasti.end(), provvisori.begin(), provvisori.end());
    return rimasti;
}

void FinestraPrincipale::leggi_nota_all_avvio()
{
    da_ricostruire_->togli_copie_lasciate();
    nota_avvio_ = da_ricostruire_->leggi();
    // Its files stay noted as they are: none is removed before the database has passed the full check.
    if (nota_avvio_ && nota_avvio_->affidabile)
        da_ricostruire_->tieni_letti(nota_avvio_->nuovi);
}

void FinestraPrincipale::ricostruisci_quando_libero()
{
    if (chiusa_ || ricostruzione_fatta_ || !da_ricostruire_ || archivio_.sola_lettura())
        return;
    // Between commands only, as the copies are taken: a change held, a result being dealt with, a box up.
    if (ripristino_->comando_in_corso() || QApplication::activeModalWidget()) {
        QTimer::singleShot(100, this, [this] { ricostruisci_quando_libero(); });
        return;
    }
    // The windows open go on drawing the scene they compiled: the rebuild compiles into a model of its own.
    scenario::ModelloPercorso a_parte;
    std::swap(*modello_, a_parte);
    ricostruisci_file_interrotti();
    std::swap(*modello_, a_parte);
    di_la_sostituzione();
}

void FinestraPrincipale::ricostruisci_file_interrotti()
{
    ricostruzione_fatta_ = true;
    const std::vector<FileDaRicostruire::FileNuovo> letti = da_ricostruire_->prendi_letti();
    // No note at the start, and no compile since: nothing to rebuild, and no note to take away.
    if (!nota_avvio_ && da_ricostruire_->compilazioni().empty())
        return;
    const FileDaRicostruire::Segnati senza_nota{.interrotta = false};
    const FileDaRicostruire::Segnati* segnati = nota_avvio_ ? &*nota_avvio_ : &senza_nota;
    // Only a note as this program wrote it here removes a file, and only one still as the compile wrote it. Taken
    // before the rebuild, whose own notes then keep what could not be removed for the next start.
    if (!letti.empty()) {
        std::vector<FileDaRicostruire::FileNuovo> rimasti = togli_file_senza_archivio(letti, segnati->di_ogni_file(), true);
        rimasti.insert(rimasti.end(), da_ricostruire_->lasciati().begin(), da_ricostruire_->lasciati().end());
        da_ricostruire_->lascia(std::move(rimasti));
    }
    // The note's compiles and those this run made before the check passed, each told when it cannot be rebuilt only
    // when the note named it: this run told its own compiles' results as they came.
    // Every file the compiles cut short may have written, whatever its name, is written again from the
    // database: the line and train of their ids (a renaming of the line or train may be what the kill cut
    // short), and those stored under their names (an import that replaced a stored line takes its ids with it).
    // A compile already whole is not rebuilt while its files left stay noted in a folder that is elsewhere; once they
    // are no longer, their folder is back with the names as they were, and it is.
    da_ricostruire_->riprendi_ritrovate();
    da_ricostruire_->ricostruisci_tutte();
    const std::vector<FileDaRicostruire::Compilazione> compilazioni = da_ricostruire_->compilazioni();
    const base::StatoLavoro prima = stato_;
    std::vector<std::pair<std::int64_t, std::int64_t>> ricostruiti;
    bool non_scrivibili = false;
    bool non_ricompilate = false;
    for (const FileDaRicostruire::Compilazione& c : compilazioni) {
        const bool dalla_nota = std::find(segnati->compilazioni.begin(), segnati->compilazioni.end(), c) != segnati->compilazioni.end();
        for (const bool per_nome : {false, true}) {
            if (per_nome && !linea_dal_nome(c))
                continue;
            if (!per_nome) {
                stato_.idlinea = c.idlinea;
                stato_.idtreno = c.idtreno;
            }
            stato_.treno = QStringLiteral("0");
            bool linea = stato_dall_archivio();
            // A train the database keeps on another line (the move the kill cut short) leaves the noted line alone.
            if (!per_nome && linea && stato_.idlinea != c.idlinea) {
                stato_.idlinea = c.idlinea;
                stato_.nessun_treno();
                linea = stato_dall_archivio();
            }
            // A line the database does not have (its creation was cut short) has no files to agree with; a line
            // already rebuilt needs no second compile but for a stored train of its own.
            const std::pair<std::int64_t, std::int64_t> scenario_letto{stato_.idlinea, stato_.idtreno};
            const bool linea_fatta = std::any_of(ricostruiti.begin(), ricostruiti.end(),
                                                 [&](const auto& r) { return r.first == scenario_letto.first; });
            if (!linea || (linea_fatta && scenario_letto.second == 0)
                || std::find(ricostruiti.begin(), ricostruiti.end(), scenario_letto) != ricostruiti.end())
                continue;
            ricostruiti.push_back(scenario_letto);
            const base::EsitoCompilazione esito = ricompila_a_parte();
            non_scrivibili = non_scrivibili || esito.tipo == base::TipoEsitoCompilazione::uscita_non_scrivibile;
            // One of this run's that fails again stays noted, as its own result left it.
            non_ricompilate = non_ricompilate || (!esito.riuscito() && !dalla_nota);
            if (esito.riuscito() || !dalla_nota)
                continue;
            const QString scenario = stato_.treno_reale() ? stato_.prefisso_linea() + QLatin1Char('_') + stato_.treno : stato_.prefisso_linea();
            // Only a compile cut short is told as the editor's close: files a run left unwritten are told as such.
            // Where some were written now, those that were not are named.
            const bool in_parte = !esito.non_scritti.isEmpty();
            const QString perche = segnati->interrotta
                ? (in_parte ? QStringLiteral("L'editor si era chiuso mentre scriveva i file dello scenario '%1': ora sono stati riscritti "
                                             "dall'archivio, ")
                            : QStringLiteral("L'editor si era chiuso mentre scriveva i file dello scenario '%1', che non è stato possibile "
                                             "riscrivere dall'archivio:"))
                : (in_parte ? QStringLiteral("I file dello scenario '%1' non erano stati scritti quando l'editor è stato chiuso: ora sono "
                                             "stati scritti dall'archivio, ")
                            : QStringLiteral("I file dello scenario '%1' non erano stati scritti quando l'editor è stato chiuso, e non è "
                                             "stato possibile scriverli ora dall'archivio:"));
            dialoghi_->messaggio(perche.arg(scenario) + (in_parte ? esito.elenco_non_scritti() : QString()) + QStringLiteral("\r\n")
                                     + esito.messaggio,
                                 QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        }
    }
    stato_ = prima;
    // A content error would come back at every start: told once, and the next change rewrites the files.
    // Files that could not be written stay noted for the next start, which no longer speaks of a kill.
    if (non_scrivibili || non_ricompilate)
        da_ricostruire_->concludi();
    else
        da_ricostruire_->togli();
}

bool FinestraPrincipale::linea_dal_nome(const FileDaRicostruire::Compilazione& compilazione)
{
    if (compilazione.prefisso.isEmpty())
        return false;
    auto linee = archivio_.interroga(QStringLiteral("SELECT idlinea, linea_da, linea_a FROM Linea ORDER BY idlinea"));
    if (!linee)
        return false;
    for (const db::Riga& r : *linee) {
        if (prefisso(r) != compilazione.prefisso)
            continue;
        stato_.idlinea = r.intero(u"idlinea");
        stato_.idtreno = 0;
        if (compilazione.treno != QLatin1String("0") && compilazione.treno != QLatin1String("xxxx")) {
            auto treno = archivio_.interroga(QStringLiteral("SELECT idtreno FROM Treno WHERE idlinea = ? AND n_treno = ?"),
                                             {QVariant(static_cast<qint64>(stato_.idlinea)), compilazione.treno});
            if (treno && !treno->empty())
                stato_.idtreno = treno->front().intero(u"idtreno");
        }
        return true;
    }
    return false;
}

std::filesystem::path FinestraPrincipale::cartella_a_parte()
{
    if (!cartella_provvisoria_) {
        cartella_provvisoria_ = std::make_unique<QTemporaryDir>();
        for (const char* sottocartella : {"Scenari sorgenti", "Scenari"})
            QDir(cartella_provvisoria_->path()).mkpath(QString::fromLatin1(sottocartella));
    }
    return cartella_provvisoria_->path().toStdString();
}

void FinestraPrincipale::aggiorna_titolo()
{
    // Every change refused, the author should not have to try one to learn it.
    setWindowTitle(archivio_.sola_lettura() ? QStringLiteral("Editor (sola lettura)") : QStringLiteral("Editor"));
}

void FinestraPrincipale::mostra_informazioni()
{
    dialoghi_->messaggio(valori_.testo_informazioni, QStringLiteral("Editor"), base::IconaMessaggio::nessuna);
}

void FinestraPrincipale::mostra_file_scenari()
{
    dialoghi_->messaggio(testo_file_scenari(), QStringLiteral("Editor"), base::IconaMessaggio::nessuna);
}

void FinestraPrincipale::mostra_istruzioni()
{
    const bool appena_aperto = !manuale_;
    if (appena_aperto) {
        auto* finestra = new FinestraManuale(geometria_manuale_);
        if (base::Esito esito = finestra->carica(percorso_manuale(valori_.cartella_programma)); !esito) {
            delete finestra;
            dialoghi_->messaggio(esito.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::informazione);
            return;
        }
        manuale_ = finestra;
    }
    if (geometria_manuale_.altezza != 0) {
        if (appena_aperto) {
            // Closed earlier in this run: it comes back where and as large as it was.
            const GeometriaManuale g = geometria_manuale_;
            manuale_->setGeometry(g.sinistra, g.alto, g.larghezza, g.altezza);
            manuale_->show();
            return;
        }
        manuale_->showNormal();
        manuale_->raise();
        manuale_->activateWindow();
        return;
    }
    // First opening of this run: centred, at nine tenths of the screen.
    manuale_->showNormal();
    const QScreen* schermo = manuale_->screen() ? manuale_->screen() : QGuiApplication::primaryScreen();
    const QRect disponibile = schermo->availableGeometry();
    manuale_->resize(disponibile.width() * 9 / 10, disponibile.height() * 9 / 10);
    manuale_->move(disponibile.x() + (disponibile.width() - manuale_->width()) / 2,
                   disponibile.y() + (disponibile.height() - manuale_->height()) / 2);
    manuale_->raise();
}

bool FinestraPrincipale::focusNextPrevChild(bool avanti)
{
    // Tab goes round the controls of the child window that has the focus: where it has no other control to go to,
    // the focus stays there rather than go to the band's list.
    if (const QWidget* fuoco = QApplication::focusWidget(); fuoco && area_->isAncestorOf(fuoco)) return true;
    return QMainWindow::focusNextPrevChild(avanti);
}

void FinestraPrincipale::closeEvent(QCloseEvent* evento)
{
    // A second close asked while the quit waits for the copies is the same quit.
    if (in_chiusura_) {
        evento->ignore();
        return;
    }
    in_chiusura_ = true;
    // Closing the main window closes every window of the program, asking nothing.
    if (manuale_)
        manuale_->close();
    area_->closeAllSubWindows();
    // The last moment the file the program holds can still be written aside, when another has taken its name: the
    // quit looks, as a save does, and writes it, telling where; one that could not be written before is tried again.
    if (!valori_.sola_lettura && archivio_.aperto()) {
        if (archivio_.motivo_rifiuto() == db::MotivoRifiuto::sostituito && archivio_.copia_del_lavoro().empty()) {
            archivio_.scrivi_copia_del_lavoro();
            sostituzione_da_dire_ = true;
        }
        guarda_il_nome_dell_archivio();
        di_la_sostituzione();
    }
    // The copies hold every save once the program has ended: those a save left to the start's
    // check are taken now.
    attendi_copie_all_uscita(*ripristino_, this);
    in_chiusura_ = false;
    chiusa_ = true;
    evento->accept();
}

}  // namespace app
