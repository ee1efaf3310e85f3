// Crash trials: the real checkpoint, the start-up compaction and plain transactions killed at random moments, then the database checked as the next start finds it.
//
// prove_crash --tipo punto|compattazione|avvio [--prove N] [--seme S] [--righe R] [--cartella DIR]
//
// Each trial runs the work in a child process, kills it with SIGKILL after a random delay
// and opens database.mdb read-write with the password of the settings, as the editor's next
// start does; it then checks PRAGMA integrity_check, the checkpoint copies beside it, and that
// every row the child had committed (and the checkpoint had kept) is there. The changes of the
// punto trials are held open as the editor's commands hold them (base::ModificaTrattenuta), many
// rows each, through a compile and, for every fourth, its refusal and rollback: kills fall in
// the compile of a held change and in its rollback too, and each change must be found whole or
// absent, a refused one always absent. The trials of
// avvio kill transactions whose pages are in the file already, and run the editor's own
// start-up on what they leave (every third one with both copies deleted): it must open the
// database with no word to the author, every committed row in it and none of a transaction
// cut short. The program folder is kept from trial to trial: each child starts on what the
// last one left.
#include "app/avvio.h"
#include "app/punto_ripristino.h"
#include "base/interfacce.h"
#include "base/stato_lavoro.h"
#include "base/orologi.h"
#include "db/apertura.h"
#include "db/archivio.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

enum class Tipo : std::uint8_t {
    punto,          // a save and its checkpoint, and the undo of a rejected change
    compattazione,  // the start-up compaction
    avvio           // transactions cut short, then the editor's start-up on what they leave
};

struct DatiTipo {
    Tipo tipo;
    const char* nome;    // on the command line
    const char* titolo;  // in the summary
    long long giri;      // the delays span this many rounds of the work
};

// A compaction starts over in every child, a checkpoint child goes on through several saves.
constexpr DatiTipo dati_tipi[] = {
    {Tipo::punto, "punto", "punto di ripristino", 12},
    {Tipo::compattazione, "compattazione", "compattazione all'avvio", 3},
    {Tipo::avvio, "avvio", "avvio dopo una transazione interrotta", 8},
};

const DatiTipo& dati(Tipo tipo)
{
    for (const DatiTipo& d : dati_tipi)
        if (d.tipo == tipo)
            return d;
    return dati_tipi[0];
}

// What a child tells of a row through the pipe: its commit is about to run, or has returned, or
// the author has been told that the change that wrote it is undone; or, for a held change, the
// step it is entering (its compile, or the result that commits or rolls it back).
struct Resoconto {
    std::int64_t numero;
    std::int64_t confermata;  // 0: the commit is about to run; 1: it has returned; 2: told undone; 3, 4, 5: steps
};
constexpr std::int64_t detta_annullata = 2;
constexpr std::int64_t in_compilazione = 3;      // the change's rows are written and held; the compile runs
constexpr std::int64_t in_annullamento = 4;      // the compile refused: the rollback, the box and the rebuild
constexpr std::int64_t in_conferma = 5;          // the compile accepted: the commit and the copies
// The last step a killed child had told, counted over the trials.
struct Passi {
    int compilazione = 0;
    int annullamento = 0;
    int conferma = 0;
};

struct Opzioni {
    Tipo tipo = Tipo::punto;
    int prove = 200;
    unsigned seme = 1;
    int righe = 20000;  // rows of the database before the first trial (about 100 bytes each)
    QString cartella;   // a temporary folder when empty
};

// Rows of the trials are tabella_oggetti rows with this text and their number.
const QString prefisso_riga = QStringLiteral("prova crash ");
const QString riempitivo = QString(80, QLatin1Char('x'));

struct FinestreAssenti : base::AggiornamentoFinestre {
    void aggiorna_finestre_aperte() override {}
};

[[noreturn]] void fallisci(const char* cosa, const QString& messaggio = {})
{
    std::fprintf(stderr, "prove_crash: %s %s\n", cosa, qPrintable(messaggio));
    std::exit(2);
}

base::Esito inserisci_riga(db::Archivio& archivio, std::int64_t numero)
{
    return archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (testo_1, testo_2) VALUES (?, ?)"),
                           {prefisso_riga + QString::number(numero), riempitivo});
}

// One of the rows of a change of parti rows: each says how many the change has.
const QString prefisso_parti = QStringLiteral("parti ");
base::Esito inserisci_parte(db::Archivio& archivio, std::int64_t numero, int parti)
{
    return archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (testo_1, testo_2) VALUES (?, ?)"),
                           {prefisso_riga + QString::number(numero), prefisso_parti + QString::number(parti) + QLatin1Char(' ') + riempitivo});
}

// The compile's stand-in: it reads every row, the held ones with them, as the export reads the tables.
void compila(db::Archivio& archivio)
{
    if (!archivio.interroga(QStringLiteral("SELECT count(*), sum(length(testo_2)) FROM tabella_oggetti")))
        std::_Exit(9);
}

bool riporta(int scrittura, std::int64_t numero, std::int64_t passo)
{
    const Resoconto resoconto{numero, passo};
    return write(scrittura, &resoconto, sizeof resoconto) == sizeof resoconto;
}

// The box of a rejected change: its row is told to the pipe as the author reads that it is undone.
struct DialoghiDellAnnullamento final : base::ServizioDialoghi {
    int scrittura = -1;
    std::int64_t numero = 0;  // the row of the change being saved
    void messaggio(const QString& testo, const QString&, base::IconaMessaggio) override
    {
        const Resoconto resoconto{numero, detta_annullata};
        if (testo.endsWith(QStringLiteral(" L'ultima modifica sarà anullata."))
            && write(scrittura, &resoconto, sizeof resoconto) != sizeof resoconto)
            std::_Exit(5);
    }
    bool domanda_si_no(const QString&, const QString&, base::IconaMessaggio) override { return false; }
    std::optional<QString> chiedi_testo(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// The child of a checkpoint trial: the editor's start (open, checkpoint), then changes without
// end, each held open from its first row to the compile's result as a command holds it: 20 to 300
// rows (a refused one ten times as many), the compile, the result. Every fourth change is refused
// by the compile: rolled back, told, and the files rebuilt (another compile). A cache of two pages
// makes the engine write a held
// change's pages into the file long before its result, so that a rollback has them to undo. The
// number of each change that stands is written to the pipe once its result has returned; that of
// a refused one as the author is told it is undone.
[[noreturn]] void figlio_punto(const fs::path& cartella, const QString& password, std::int64_t primo, int scrittura)
{
    db::Archivio archivio;
    if (!db::apri_database(archivio, cartella / "database.mdb", password))
        std::_Exit(3);
    if (!archivio.esegui_script(QStringLiteral("PRAGMA cache_size=2")))
        std::_Exit(3);
    DialoghiDellAnnullamento dialoghi;
    dialoghi.scrittura = scrittura;
    base::OrologioManuale orologio(QDateTime::currentDateTime());
    FinestreAssenti finestre;
    app::PuntoRipristinoArchivio punto(archivio, dialoghi, orologio, finestre, [&archivio] {
        compila(archivio);
        return base::EsitoCompilazione::ok();
    });
    punto.conferma_modifica();
    std::mt19937 casuale(static_cast<unsigned>(primo));
    std::uniform_int_distribution<int> distribuzione_parti(20, 300);
    for (std::int64_t numero = primo;; ++numero) {
        dialoghi.numero = numero;
        // Past the three minutes of the safety copy at every save: both copies are written.
        orologio.avanza(200 * 1000);
        const bool rifiutata = numero % 4 == 3;
        // A refused change is made ten times larger, so that its rollback lasts long enough to be hit.
        const int parti = distribuzione_parti(casuale) * (rifiutata ? 10 : 1);
        const base::ModificaTrattenuta modifica(punto);
        for (int k = 0; k < parti; ++k)
            if (!inserisci_parte(archivio, numero, parti))
                std::_Exit(4);
        if (!riporta(scrittura, numero, in_compilazione))
            std::_Exit(5);
        compila(archivio);
        if (!riporta(scrittura, numero, rifiutata ? in_annullamento : in_conferma))
            std::_Exit(5);
        if (rifiutata) {
            if (punto.copia_ripristina_database(QStringLiteral("Modifica rifiutata dalla prova.")))
                std::_Exit(7);
            continue;
        }
        if (!riporta(scrittura, numero, 0))
            std::_Exit(5);
        if (!punto.copia_ripristina_database(QString()))
            std::_Exit(8);
        if (!riporta(scrittura, numero, 1))
            std::_Exit(5);
    }
}

// One round of a compaction trial: rows of a filler table added and deleted, which leaves
// about half the file free (the start-up compacts only a file with room to give back),
// then the start-up compaction.
bool giro_compattazione(const fs::path& cartella, const QString& password)
{
    {
        db::Archivio archivio;
        if (!db::apri_database(archivio, cartella / "database.mdb", password))
            return false;
        auto righe = archivio.interroga(QStringLiteral("SELECT count(*) FROM tabella_oggetti"));
        if (!righe || !archivio.esegui_script(QStringLiteral("CREATE TABLE IF NOT EXISTS riempitivo_prova (x TEXT)")))
            return false;
        const QString riga = QString(400, QLatin1Char('r'));
        db::Archivio::Transazione transazione(archivio);
        for (qlonglong n = righe->front().valore(0).toLongLong() / 4 + 50; n > 0; --n)
            if (!archivio.esegui(QStringLiteral("INSERT INTO riempitivo_prova (x) VALUES (?)"), {riga}))
                return false;
        if (!transazione.conferma() || !archivio.esegui(QStringLiteral("DELETE FROM riempitivo_prova")))
            return false;
    }
    auto esito = app::compatta_database(cartella, password, app::spazio_libero_disco);
    return esito && *esito == app::EsitoCompattazione::compattato;
}

// The child of a compaction trial: rounds of it again and again.
[[noreturn]] void figlio_compattazione(const fs::path& cartella, const QString& password)
{
    for (;;) {
        if (!giro_compattazione(cartella, password))
            std::_Exit(6);
    }
}

// One transaction of an avvio trial: the tracked row and a few hundred filler rows in place of
// the last ones, every step told to the pipe when there is one (scrittura >= 0). A cache of
// two pages makes the engine write the transaction's pages into the file, and their old
// content into the journal, long before the commit.
bool giro_avvio(db::Archivio& archivio, std::int64_t numero, int riempitive, int scrittura)
{
    const auto riporta = [scrittura, numero](std::int64_t confermata) {
        const Resoconto resoconto{numero, confermata};
        return scrittura < 0 || write(scrittura, &resoconto, sizeof resoconto) == sizeof resoconto;
    };
    if (!archivio.esegui_script(QStringLiteral("PRAGMA cache_size=2; CREATE TABLE IF NOT EXISTS riempitivo_prova (x TEXT)")))
        return false;
    const QString riga = QString(400, QLatin1Char('r'));
    db::Archivio::Transazione transazione(archivio);
    if (!archivio.esegui(QStringLiteral("DELETE FROM riempitivo_prova")) || !inserisci_riga(archivio, numero))
        return false;
    for (int n = riempitive; n > 0; --n)
        if (!archivio.esegui(QStringLiteral("INSERT INTO riempitivo_prova (x) VALUES (?)"), {riga}))
            return false;
    return riporta(0) && transazione.conferma() && riporta(1);
}

// The child of an avvio trial: transactions without end, and only every fourth one followed
// by a checkpoint, so that the database mostly holds rows that DATABASE.bak lacks.
[[noreturn]] void figlio_avvio(const fs::path& cartella, const QString& password, std::int64_t primo, int scrittura)
{
    db::Archivio archivio;
    if (!db::apri_database(archivio, cartella / "database.mdb", password))
        std::_Exit(3);
    std::mt19937 casuale(static_cast<unsigned>(primo));
    std::uniform_int_distribution<int> riempitive(50, 600);
    for (std::int64_t numero = primo;; ++numero) {
        if (!giro_avvio(archivio, numero, riempitive(casuale), scrittura))
            std::_Exit(4);
        if (numero % 4 == 0 && !archivio.copia_in(cartella / "DATABASE.bak"))
            std::_Exit(8);
        if (numero % 8 == 0 && !archivio.copia_in(cartella / "DATABASE_copia di sicurezza.MDB"))
            std::_Exit(8);
    }
}

// The rows of the trials in an open database, after the engine's own check: empty when sound, else
// what is wrong. A change found with fewer or more of its rows than it has is told in parziali.
QString controlla_aperto(db::Archivio& archivio, std::set<std::int64_t>* presenti, std::set<std::int64_t>* parziali = nullptr)
{
    auto integrita = archivio.interroga(QStringLiteral("PRAGMA integrity_check"));
    if (!integrita || integrita->size() != 1 || integrita->front().valore(0).toString() != QLatin1String("ok"))
        return QStringLiteral("integrity_check non riuscito");
    if (presenti) {
        auto righe = archivio.interroga(QStringLiteral("SELECT testo_1, testo_2 FROM tabella_oggetti WHERE testo_1 LIKE ?"),
                                        {prefisso_riga + QLatin1Char('%')});
        if (!righe)
            return righe.messaggio();
        std::map<std::int64_t, std::pair<int, int>> parti;  // rows found, rows the change has
        for (const db::Riga& riga : *righe) {
            const std::int64_t numero = riga.testo(u"testo_1").mid(prefisso_riga.size()).toLongLong();
            presenti->insert(numero);
            const QString testo = riga.testo(u"testo_2");
            if (testo.startsWith(prefisso_parti)) {
                auto& [trovate, attese] = parti[numero];
                ++trovate;
                attese = testo.mid(prefisso_parti.size()).section(QLatin1Char(' '), 0, 0).toInt();
            }
        }
        if (parziali)
            for (const auto& [numero, conto] : parti)
                if (conto.first != conto.second)
                    parziali->insert(numero);
    }
    return {};
}

// What the next start finds in one file: empty when sound, else what is wrong.
QString controlla_file(const fs::path& file, const QString& password, std::set<std::int64_t>* presenti,
                       std::set<std::int64_t>* parziali = nullptr)
{
    db::Archivio archivio;
    if (base::Esito aperto = db::apri_database(archivio, file, password); !aperto)
        return QStringLiteral("non si apre: ") + aperto.messaggio;
    return controlla_aperto(archivio, presenti, parziali);
}

// Every message and question of the start-up; a question is answered No, so that a start
// that would restore a copy ends instead.
struct DialoghiContati final : base::ServizioDialoghi {
    QStringList detti;
    void messaggio(const QString& testo, const QString&, base::IconaMessaggio) override { detti << testo; }
    bool domanda_si_no(const QString& testo, const QString&, base::IconaMessaggio) override
    {
        detti << testo;
        return false;
    }
    std::optional<QString> chiedi_testo(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// The editor's own start-up on the folder: it must open the database read-write with no word
// to the author. Empty when it does and the database is sound, else what is wrong.
QString controlla_avvio(const fs::path& cartella, std::set<std::int64_t>& presenti)
{
    DialoghiContati dialoghi;
    base::StatoLavoro stato;
    db::Archivio archivio;
    app::ValoriProgramma valori;
    app::OpzioniAvvio opzioni;
    opzioni.cartella_programma = cartella;
    const base::Esito esito = app::esegui_avvio(opzioni, stato, archivio, dialoghi, valori);
    if (!dialoghi.detti.isEmpty())
        return QStringLiteral("l'avvio ha detto: ") + dialoghi.detti.join(QStringLiteral(" | "));
    if (!esito)
        return QStringLiteral("l'avvio si è fermato: ") + esito.messaggio;
    if (archivio.sola_lettura())
        return QStringLiteral("l'avvio ha aperto l'archivio in sola lettura");
    return controlla_aperto(archivio, &presenti);
}

Opzioni leggi_opzioni(int argc, char* argv[])
{
    Opzioni o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string nome = argv[i];
        const QString valore = QString::fromLocal8Bit(argv[i + 1]);
        const auto tipo = std::find_if(std::begin(dati_tipi), std::end(dati_tipi),
                                       [&](const DatiTipo& d) { return valore == QLatin1String(d.nome); });
        if (nome == "--tipo" && tipo != std::end(dati_tipi))
            o.tipo = tipo->tipo;
        else if (nome == "--prove")
            o.prove = valore.toInt();
        else if (nome == "--seme")
            o.seme = valore.toUInt();
        else if (nome == "--righe")
            o.righe = valore.toInt();
        else if (nome == "--cartella")
            o.cartella = valore;
        else
            fallisci("opzione sconosciuta", QString::fromStdString(nome));
    }
    if (argc % 2 == 0 || o.prove <= 0 || o.righe < 0)
        fallisci("uso: prove_crash --tipo punto|compattazione|avvio [--prove N] [--seme S] [--righe R] [--cartella DIR]");
    return o;
}

// Runs the child until it is killed after ritardo (or ends by itself); returns what it reported.
// With a step to aim at, the delay counts from the moment the child tells it enters that step
// (the compile of a held change, or the rollback of a refused one), so that kills fall inside it.
std::vector<Resoconto> esegui_figlio(const Opzioni& o, const fs::path& cartella, const QString& password,
                                        std::int64_t primo, std::chrono::microseconds ritardo, bool& finito_da_solo,
                                        std::int64_t passo_mirato = 0)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        fallisci("pipe non riuscita");
    const pid_t figlio = fork();
    if (figlio < 0)
        fallisci("fork non riuscita");
    if (figlio == 0) {
        close(tubo[0]);
        if (o.tipo == Tipo::punto)
            figlio_punto(cartella, password, primo, tubo[1]);
        if (o.tipo == Tipo::avvio)
            figlio_avvio(cartella, password, primo, tubo[1]);
        figlio_compattazione(cartella, password);
    }
    close(tubo[1]);
    std::vector<Resoconto> riportate;
    Resoconto resoconto{};
    if (passo_mirato != 0) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < limite) {
            pollfd attesa{tubo[0], POLLIN, 0};
            if (poll(&attesa, 1, 1000) <= 0)
                continue;
            if (read(tubo[0], &resoconto, sizeof resoconto) != sizeof resoconto)
                break;
            riportate.push_back(resoconto);
            if (resoconto.confermata == passo_mirato)
                break;
        }
    }
    usleep(static_cast<useconds_t>(ritardo.count()));
    kill(figlio, SIGKILL);
    int stato = 0;
    waitpid(figlio, &stato, 0);
    finito_da_solo = !(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL);
    while (read(tubo[0], &resoconto, sizeof resoconto) == sizeof resoconto)
        riportate.push_back(resoconto);
    close(tubo[0]);
    return riportate;
}

}  // namespace

int main(int argc, char* argv[])
{
    const Opzioni o = leggi_opzioni(argc, argv);
    QTemporaryDir temporanea;
    const fs::path cartella = (o.cartella.isEmpty() ? temporanea.path() : o.cartella).toStdString();
    fs::create_directories(cartella);
    const QString password = db::ImpostazioniProgramma::leggi(cartella).password_archivio;

    // The database of the first start, with its rows committed and its upgrades done (the
    // start-up of the avvio trials then runs none, and needs no catalogue file).
    std::set<std::int64_t> confermate;
    std::int64_t prossima = 1;
    {
        db::Archivio archivio;
        if (base::Esito e = db::apri_database(archivio, cartella / "database.mdb", password); !e)
            fallisci("archivio non creato", e.messaggio);
        db::Archivio::Transazione transazione(archivio);
        for (const char* marcatore : {"Aggiornamento versione 4", "Aggiornamento versione 402", "Aggiornamento versione 403"})
            if (!archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (testo_1) VALUES (?)"), {QString::fromLatin1(marcatore)}))
                fallisci("marcatore non inserito");
        for (; prossima <= o.righe; ++prossima) {
            if (!inserisci_riga(archivio, prossima))
                fallisci("riga non inserita");
            confermate.insert(prossima);
        }
        if (!transazione.conferma())
            fallisci("righe non confermate");
    }

    // The delays span a few rounds of the work, measured on one round first.
    const auto inizio = std::chrono::steady_clock::now();
    if (o.tipo == Tipo::compattazione) {
        if (!giro_compattazione(cartella, password))
            fallisci("compattazione non riuscita");
    } else if (o.tipo == Tipo::avvio) {
        db::Archivio archivio;
        if (!db::apri_database(archivio, cartella / "database.mdb", password) || !giro_avvio(archivio, prossima, 600, -1))
            fallisci("transazione non riuscita");
        confermate.insert(prossima++);
        archivio.copia_in(cartella / "DATABASE.bak");
        archivio.copia_in(cartella / "DATABASE_copia di sicurezza.MDB");
    } else {
        db::Archivio archivio;
        db::apri_database(archivio, cartella / "database.mdb", password);
        archivio.copia_in(cartella / "DATABASE.bak");
        archivio.copia_in(cartella / "DATABASE_copia di sicurezza.MDB");
    }
    const auto giro = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inizio);
    std::mt19937 casuale(o.seme);
    std::uniform_int_distribution<long long> ritardi(0, dati(o.tipo).giri * giro.count() + 20000);
    std::uniform_int_distribution<long long> ritardi_mirati(0, 3000);
    // Every row a commit was about to take: none other may be in the database after an avvio trial.
    std::set<std::int64_t> annunciate(confermate);
    // Every row of a change the author was told is undone: none may be in the database.
    std::set<std::int64_t> dette_annullate;

    int danneggiate = 0;
    int con_righe_perse = 0;
    long long righe_perse = 0;
    int con_righe_annullate = 0;
    int con_righe_dette_annullate = 0;
    int con_modifiche_parziali = 0;
    int con_rifiutate_presenti = 0;
    int finite_da_sole = 0;
    Passi passi;
    for (int prova = 1; prova <= o.prove; ++prova) {
        bool finito_da_solo = false;
        // A third of the checkpoint trials aim at the compile of a held change, a third at the
        // rollback of a refused one: the kill comes 0 to 3 ms after the child enters the step.
        const std::int64_t mirato = o.tipo != Tipo::punto ? 0 : prova % 3 == 1 ? in_compilazione : prova % 3 == 2 ? in_annullamento : 0;
        const std::chrono::microseconds ritardo(mirato != 0 ? ritardi_mirati(casuale) : ritardi(casuale));
        std::int64_t ultimo_passo = -1;
        for (const Resoconto& r : esegui_figlio(o, cartella, password, prossima, ritardo, finito_da_solo, mirato)) {
            if (r.confermata >= in_compilazione) {
                ultimo_passo = r.confermata;
                continue;
            }
            if (r.confermata == 1 || r.confermata == detta_annullata)
                ultimo_passo = -1;
            if (r.confermata == detta_annullata) {
                dette_annullate.insert(r.numero);
                continue;
            }
            annunciate.insert(r.numero);
            if (r.confermata)
                confermate.insert(r.numero);
        }
        finite_da_sole += finito_da_solo;
        passi.compilazione += ultimo_passo == in_compilazione;
        passi.annullamento += ultimo_passo == in_annullamento;
        passi.conferma += ultimo_passo == in_conferma;
        // The next child numbers its rows after every row a child may have written.
        prossima += 1000000;

        QString danno;
        if (!fs::is_regular_file(cartella / "database.mdb"))
            danno = QStringLiteral("database.mdb mancante");
        std::set<std::int64_t> presenti;
        std::set<std::int64_t> parziali;
        if (o.tipo == Tipo::avvio && prova % 3 == 0)
            for (const char* copia : {"DATABASE.bak", "DATABASE_copia di sicurezza.MDB"})
                fs::remove(cartella / copia);
        if (danno.isEmpty())
            danno = o.tipo == Tipo::avvio ? controlla_avvio(cartella, presenti)
                                          : controlla_file(cartella / "database.mdb", password, &presenti, &parziali);
        // The copies an undo or a recovery would read from must be whole too.
        for (const char* copia : {"DATABASE.bak", "DATABASE_copia di sicurezza.MDB"})
            if (danno.isEmpty() && fs::exists(cartella / copia))
                if (const QString d = controlla_file(cartella / copia, password, nullptr); !d.isEmpty())
                    danno = QString::fromLatin1(copia) + QStringLiteral(": ") + d;
        if (prova % 20 == 0)
            std::fprintf(stderr, "%d prove...\n", prova);
        long long perse = 0;
        for (std::int64_t numero : confermate)
            perse += presenti.count(numero) == 0;
        // A checkpoint child commits each row before it tells of it: only an avvio child
        // tells of every row before its commit runs.
        long long annullate_presenti = 0;
        if (o.tipo == Tipo::avvio)
            for (std::int64_t numero : presenti)
                annullate_presenti += annunciate.count(numero) == 0;
        long long dette_presenti = 0;
        for (std::int64_t numero : presenti)
            dette_presenti += dette_annullate.count(numero);
        // A change the compile refused is never committed: none of its rows may stand, told or not.
        long long rifiutate_presenti = 0;
        if (o.tipo == Tipo::punto)
            for (std::int64_t numero : presenti)
                rifiutate_presenti += numero > o.righe && numero % 4 == 3;
        if (!danno.isEmpty()) {
            ++danneggiate;
            std::printf("prova %d (ritardo %lld us): danneggiato: %s\n", prova, static_cast<long long>(ritardo.count()), qPrintable(danno));
        } else if (perse > 0) {
            ++con_righe_perse;
            righe_perse += perse;
            std::printf("prova %d (ritardo %lld us): %lld righe confermate perse\n", prova, static_cast<long long>(ritardo.count()), perse);
        } else if (!parziali.empty()) {
            ++con_modifiche_parziali;
            std::printf("prova %d (ritardo %lld us): %zu modifiche presenti solo in parte\n", prova,
                        static_cast<long long>(ritardo.count()), parziali.size());
        } else if (rifiutate_presenti > 0) {
            ++con_rifiutate_presenti;
            std::printf("prova %d (ritardo %lld us): %lld righe di modifiche rifiutate presenti\n", prova,
                        static_cast<long long>(ritardo.count()), rifiutate_presenti);
        } else if (dette_presenti > 0) {
            ++con_righe_dette_annullate;
            std::printf("prova %d (ritardo %lld us): %lld righe dette annullate presenti\n", prova,
                        static_cast<long long>(ritardo.count()), dette_presenti);
        } else if (annullate_presenti > 0) {
            ++con_righe_annullate;
            std::printf("prova %d (ritardo %lld us): %lld righe di una transazione interrotta presenti\n", prova,
                        static_cast<long long>(ritardo.count()), annullate_presenti);
        }
    }
    std::printf("%s: %d prove (seme %u, giro %lld ms, %zu righe confermate), %d danneggiate, %d con righe perse (%lld righe), "
                "%d con righe di transazioni interrotte, %d con righe dette annullate, %d con modifiche solo in parte, "
                "%d con righe di modifiche rifiutate, %d figli finiti prima dell'uccisione\n",
                dati(o.tipo).titolo, o.prove, o.seme, static_cast<long long>(giro.count() / 1000), confermate.size(), danneggiate,
                con_righe_perse, righe_perse, con_righe_annullate, con_righe_dette_annullate, con_modifiche_parziali,
                con_rifiutate_presenti, finite_da_sole);
    if (o.tipo == Tipo::punto)
        std::printf("uccisi durante la compilazione di una modifica trattenuta: %d, durante il suo annullamento: %d, "
                    "durante la sua conferma: %d\n",
                    passi.compilazione, passi.annullamento, passi.conferma);
    return danneggiate == 0 && con_righe_perse == 0 && con_righe_annullate == 0 && con_righe_dette_annullate == 0
            && con_modifiche_parziali == 0 && con_rifiutate_presenti == 0 && finite_da_sole == 0
        ? 0
        : 1;
}
