// The reader of the scenario source files: working copies, the four passes and their keyword tables.
#include "scenario/lettura/lettura_scenario.h"

#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/modello/posti_cella.h"
#include "scenario/sezioni/sezioni_linea.h"
#include "scenario/sezioni/sezioni_treno.h"

#include "base/lettura_file.h"
#include "base/testo_1252.h"

#include <QFileInfo>
#include <unordered_map>
#include <vector>

namespace scenario {

namespace {

constexpr bool esatte = true;
constexpr bool senza_maiuscole = false;

constexpr RigaSmistamento righe_passo_1[] = {
    {{"orientamento", "sfondo"}, {}, {}, esatte, ramo_orientamento_sfondo},
    {{"planimetria", "orientamento"}, {}, {}, esatte, ramo_orientamento_linea},
    {{"percorso", "lunghezza"}, {}, {}, senza_maiuscole, ramo_lunghezza_percorso},
    {{"tratto", "progressiva"}, {}, {}, esatte, ramo_progressiva},
    {{"segnali", "ripetizione", "tratto"}, {}, {}, esatte, ramo_ripetizione_segnali},
};

constexpr RigaSmistamento righe_passo_2[] = {
    {{"pendenza"}, {}, {}, senza_maiuscole, ramo_pendenza},
    {{}, {"curva", "bivio"}, {}, senza_maiuscole, ramo_curva_bivio},
    {{"binari"}, {}, {}, senza_maiuscole, ramo_binari},
    {{"esse"}, {}, {}, senza_maiuscole, ramo_esse},
    {{"indicatori_v"}, {}, {}, senza_maiuscole, ramo_indicatori_vmax},
    {{"indicat", "cartello"}, {}, {}, senza_maiuscole, ramo_cartello_indicatore},
    {{"paloni"}, {}, {}, senza_maiuscole, ramo_paloni},
};

constexpr RigaSmistamento righe_passo_3[] = {
    {{"indicat", "cartello"}, {}, {}, senza_maiuscole, ramo_salta_cartello},
    {{"bivio"}, {}, {}, senza_maiuscole, ramo_memorizza_bivio},
    {{"binari"}, {}, {}, senza_maiuscole, ramo_memorizza_binari},
};

// The train file's rows, in the order they are tested. A row's branch goes in
// place of its nullptr when its family is built; until then the row takes no token.
constexpr RigaSmistamento righe_passo_4[] = {
    {{"sfondo"}, {}, {}, esatte, ramo_sfondo},
    {{"trazione", "mezzo"}, {}, {}, senza_maiuscole, ramo_mezzo_di_trazione},
    {{"rimorchiati", "rotabili"}, {}, {}, senza_maiuscole, ramo_rotabili_rimorchiati},
    {{"varie", "impostazioni", "1"}, {}, {}, senza_maiuscole, ramo_impostazioni_varie_1},
    {{"varie", "impostazioni", "2"}, {}, {}, senza_maiuscole, ramo_impostazioni_varie_2},
    {{"varie", "impostazioni", "3"}, {}, {}, senza_maiuscole, ramo_impostazioni_varie_3},
    {{"varie", "impostazioni", "4"}, {}, {}, senza_maiuscole, ramo_impostazioni_varie_4},
    {{"varie", "impostazioni", "5"}, {}, {}, senza_maiuscole, ramo_impostazioni_varie_5},
    {{"velocit"}, {}, {}, senza_maiuscole, ramo_velocita},
    {{"aderenza"}, {}, {}, senza_maiuscole, ramo_aderenza},
    {{"segnale"}, {}, {"scmt"}, senza_maiuscole, ramo_segnale},
    {{"rallentamento"}, {}, {}, senza_maiuscole, ramo_rallentamento},
    {{"abbattimento"}, {}, {}, senza_maiuscole, ramo_abbattimento_codice},
    {{"improvvis", "assenza"}, {}, {}, senza_maiuscole, ramo_assenza_codice_improvvisa},
    {{"stazione"}, {}, {"uc"}, senza_maiuscole, ramo_stazione},
    {{"stazione", "uc"}, {}, {}, senza_maiuscole, ramo_stazione_uc},
    {{"tratto", "neutro", "archetti"}, {}, {}, senza_maiuscole, ramo_abbassamento_archetti},
    {{"marmotta"}, {}, {}, senza_maiuscole, ramo_marmotta},
    {{"modo", "tensione"}, {}, {}, senza_maiuscole, ramo_tensione_linea},
    {{"mancanza", "tensione"}, {}, {}, senza_maiuscole, ramo_mancanza_tensione},
    {{"derivazione", "difficolt", "corrente"}, {}, {}, senza_maiuscole, ramo_difficolta_derivazione_corrente},
    {{"messaggio"}, {}, {}, senza_maiuscole, ramo_messaggio},
    {{"nuovo", "modulo"}, {}, {}, senza_maiuscole, ramo_nuovo_modulo},
    {{"chiusura", "improvvisa"}, {}, {}, senza_maiuscole, ramo_improvvisa_chiusura},
    {{"superamento", "consenso"}, {}, {}, senza_maiuscole, ramo_consenso_superamento},
    {{"fondo", "rumore"}, {}, {}, senza_maiuscole, ramo_rumore_fondo},
    {{"suono", "riproduci"}, {}, {}, senza_maiuscole, ramo_riproduci_suono},
    {{"scamb", "rumore"}, {}, {}, senza_maiuscole, ramo_rumore_scambi},
    {{"rotai", "rumore"}, {}, {}, senza_maiuscole, ramo_rumore_rotaie},
    {{"livello", "passaggi"}, {}, {}, senza_maiuscole, ramo_passaggio_a_livello},
    {{"plad", "tabella"}, {}, {}, senza_maiuscole, ramo_tabella_plad},
    {{"cartello", "cfs"}, {}, {}, senza_maiuscole, ramo_cartello_cfs},
    {{"cartello", "rs"}, {}, {}, senza_maiuscole, ramo_cartello_rs},
    {{"cartello", "tip"}, {}, {}, senza_maiuscole, ramo_cartello_tip},
    {{"fermata", "tabella"}, {}, {}, senza_maiuscole, ramo_tabella_fermata},
    {{"disegna", "immagine"}, {}, {}, senza_maiuscole, ramo_disegna_immagine},
    {{"aggancio"}, {}, {}, senza_maiuscole, ramo_aggancio},
    {{"carica scenario"}, {}, {}, senza_maiuscole, ramo_carica_scenario},
    {{"freno", "prova"}, {}, {}, senza_maiuscole, ramo_prova_freno},
    {{"nebbia"}, {}, {}, senza_maiuscole, ramo_nebbia},
    {{"pioggia"}, {}, {}, senza_maiuscole, ramo_pioggia},
    {{"suolo"}, {}, {}, senza_maiuscole, ramo_suolo},
    {{"montagna"}, {}, {}, senza_maiuscole, ramo_montagna},
    {{"ponte"}, {}, {}, senza_maiuscole, ramo_ponte},
    {{"strada", "fiume"}, {}, {}, senza_maiuscole, ramo_fiume_strada},
    {{"cavalcavia"}, {}, {}, senza_maiuscole, ramo_cavalcavia},
    {{"colori"}, {}, {}, senza_maiuscole, ramo_colori},
    {{"avanti", "treno"}, {}, {}, senza_maiuscole, ramo_treno_avanti},
    {{"ostacolo"}, {}, {}, senza_maiuscole, ramo_ostacolo},
    {{"scenario", "cambio"}, {}, {}, senza_maiuscole, ramo_cambio_scenario},
    {{"scmt approccio tronchino"}, {}, {}, senza_maiuscole, ramo_scmt_approccio_tronchino},
    {{"scmt boe"}, {}, {}, senza_maiuscole, ramo_scmt_boe},
    {{"scmt impostazioni varie"}, {}, {}, senza_maiuscole, ramo_scmt_impostazioni_varie},
};

static_assert(std::size(righe_passo_4) == 53);

// Before the train file's pass: each family resets its train-side state here
// (tunnel list, background changes, passengers); nullptr rows do nothing.
constexpr PassoLettura prima_del_treno[] = {azzera_montagne, azzera_variazioni_sfondo, azzera_viaggiatori};

// After the train file: the profile bytes of speed, adhesion and voltage, the order
// of the background changes, the order of the slots, the station records.
void ordina_celle(ContestoLettura& c) { ordina_oggetti_celle(c.modello); }
constexpr PassoLettura dopo_il_treno[] = {completa_profili_treno, ordina_variazioni_sfondo, ordina_celle, completa_stazioni};

bool contiene(QStringView parola, const char* parte, Qt::CaseSensitivity maiuscole)
{
    return parola.contains(QLatin1String(parte), maiuscole);
}

// The keys of the rows a token selects, found by the token's own view into the copy.
struct HashParola {
    using is_transparent = void;
    std::size_t operator()(QStringView parola) const noexcept { return qHash(parola); }
};
struct UgualeParola {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};

void esegui(ContestoLettura& c, std::span<const PassoLettura> passi)
{
    for (PassoLettura p : passi)
        if (p)
            p(c);
}

QString file_in(const QString& cartella, const QString& nome)
{
    return cartella + nome;
}

}  // namespace

void avvisa(ModelloPercorso& modello, const QString& testo)
{
    modello.avvisi_compilazione.append(testo);
}

void avvisa_parti_prima_inizio(ModelloPercorso& modello, const QString& oggetto, std::int64_t posizione, const QString& parti)
{
    avvisa(modello, QStringLiteral("%1 alla posizione %2 è memorizzato senza %3, che cadrebbero troppo vicino all'inizio del percorso.")
                        .arg(oggetto)
                        .arg(posizione)
                        .arg(parti));
}

static bool ha_lettere(QStringView parola)
{
    for (QChar c : parola)
        if (c.isLetter())
            return true;
    return false;
}

bool riga_accetta(const RigaSmistamento& riga, QStringView parola)
{
    const auto maiuscole = riga.maiuscole_esatte ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (const char* parte : riga.tutte)
        if (parte && !contiene(parola, parte, maiuscole))
            return false;
    bool una = riga.una_di[0] == nullptr;
    for (const char* parte : riga.una_di)
        if (parte && contiene(parola, parte, maiuscole))
            una = true;
    if (!una)
        return false;
    for (const char* parte : riga.escluse)
        if (parte && contiene(parola, parte, maiuscole))
            return false;
    return true;
}

std::span<const RigaSmistamento> passo_1_linea() { return righe_passo_1; }
std::span<const RigaSmistamento> passo_2_linea() { return righe_passo_2; }
std::span<const RigaSmistamento> passo_3_linea() { return righe_passo_3; }
std::span<const RigaSmistamento> passo_4_treno() { return righe_passo_4; }
std::span<const PassoLettura> passi_prima_del_treno() { return prima_del_treno; }
std::span<const PassoLettura> passi_dopo_il_treno() { return dopo_il_treno; }

base::Risultato<QString> copia_senza_commenti(const QString& sorgente, const QString& copia)
{
    const base::FileLetto file = base::leggi_file(sorgente);
    if (!file.letto())
        return base::Risultato<QString>::errore(QStringLiteral("Impossibile leggere il file \"%1\".").arg(sorgente));
    const QByteArray& byte = file.byte;
    // Every byte of Windows-1252 is one character and back: the lines are kept or dropped as
    // bytes, and the copy holds the very bytes of the kept lines, each ended by CR LF.
    QByteArray tenute;
    tenute.reserve(byte.size() + 2);
    // Kept lines that already end in CR LF, one after the other, are the very bytes of the file: they go
    // into the copy as one stretch, begun at da.
    qsizetype da = 0;
    auto fino_a = [&](qsizetype fine) { tenute.append(byte.constData() + da, fine - da); };
    auto tieni = [&](qsizetype inizio, qsizetype fine, qsizetype dopo) {
        // A line of blanks only is not empty: it stays.
        qsizetype i = inizio;
        while (i < fine && byte[i] == ' ')
            ++i;
        if (fine == inizio || (i < fine && byte[i] == '-')) {
            fino_a(inizio);
            da = dopo;
        } else if (dopo != fine + 2) {
            fino_a(fine);
            tenute.append("\r\n", 2);
            da = dopo;
        }
    };
    // A line ends at CR LF, a lone CR or a lone LF.
    qsizetype inizio = 0;
    for (qsizetype i = 0; i < byte.size(); ++i) {
        const char c = byte[i];
        if (c != '\r' && c != '\n')
            continue;
        const qsizetype fine = i;
        if (c == '\r' && i + 1 < byte.size() && byte[i + 1] == '\n')
            ++i;
        tieni(inizio, fine, i + 1);
        inizio = i + 1;
    }
    if (inizio < byte.size())
        tieni(inizio, byte.size(), byte.size());
    fino_a(byte.size());
    const base::Esito scritta = scrivi_byte_sorgente(copia, tenute);
    if (!scritta)
        return base::Risultato<QString>::errore(scritta.messaggio);
    return base::decodifica_1252(tenute);
}

EsitoRamo leggi_passo(ContestoLettura& c, const QString& testo, std::span<const RigaSmistamento> righe)
{
    LettoreVoci voci(testo);
    c.voci = &voci;
    using Scelte = std::unordered_map<QString, std::vector<const RigaSmistamento*>, HashParola, UgualeParola>;
    Scelte scelte;
    // The lines of a section follow one another: a token is most often the keyword before it.
    const Scelte::value_type* ultima = nullptr;
    EsitoRamo esito;
    while (!voci.finito()) {
        const QStringView letta = voci.leggi_vista();
        // The very last item of the copy is not tested.
        if (voci.finito())
            break;
        // Every row asks for letters: a number read as a token selects none.
        if (!ha_lettere(letta))
            continue;
        // A file repeats few keywords many times: the rows a token selects are found once, and the
        // token becomes a text of its own only then.
        if (!ultima || QStringView(ultima->first) != letta) {
            auto trovate = scelte.find(letta);
            if (trovate == scelte.end()) {
                std::vector<const RigaSmistamento*> accettano;
                for (const RigaSmistamento& riga : righe)
                    if (riga.ramo && riga_accetta(riga, letta))
                        accettano.push_back(&riga);
                trovate = scelte.emplace(letta.toString(), std::move(accettano)).first;
            }
            ultima = &*trovate;
        }
        const QString& parola = ultima->first;
        for (const RigaSmistamento* riga_scelta : ultima->second) {
            const RigaSmistamento& riga = *riga_scelta;
            voci.imposta_parola_chiave(parola);
            esito = riga.ramo(c, parola);
            if (!voci.errore().isEmpty())
                esito.messaggio = voci.errore();
            if (!esito.riuscito())
                break;
        }
        if (!esito.riuscito())
            break;
    }
    c.voci = nullptr;
    return esito;
}

QString leggi_file_scenario(ModelloPercorso& modello, const QString& prefisso_linea, const QString& treno,
                            const QString& cartella_sorgenti, const ScritturaPropria* propria)
{
    // The sources this compile wrote, not what stands at their names: those of a change not yet stored wait beside them.
    const QString file_linea = file_da_leggere(propria, file_in(cartella_sorgenti, prefisso_linea + QStringLiteral("_linea.txt")));
    const QString file_treno = file_da_leggere(propria, treno == QLatin1String("xxxx")
        ? file_in(cartella_sorgenti, prefisso_linea + QStringLiteral("_xxxx.txt"))
        : file_in(cartella_sorgenti, prefisso_linea + QLatin1Char('_') + treno + QStringLiteral("-.txt")));
    const QString copia_linea = file_in(cartella_sorgenti, QStringLiteral("file_linea.txt"));
    const QString copia_treno = file_in(cartella_sorgenti, QStringLiteral("file_treno.txt"));

    DatiScenario& dati = modello.dati_scenario;
    dati.orientamento_sfondo = 0;
    dati.orientamento_linea = 0;
    dati.nome_linea_scenario = prefisso_linea;
    dati.nome_treno_scenario = treno;

    if (!QFileInfo(file_linea).isFile())
        return QStringLiteral("Manca il file della linea");
    auto linea = copia_senza_commenti(file_linea, copia_linea);
    if (!linea)
        return linea.messaggio();

    ContestoLettura c{modello, nullptr, {}, {}};
    QString esito = leggi_passo(c, *linea, passo_1_linea());
    if (!esito.isEmpty())
        return esito;
    // Without a route length there are no cells to place anything in.
    if (modello.celle_percorso.empty() || modello.punti_tracciato.size() < 3)
        return QStringLiteral("Manca la lunghezza del percorso nel file della linea");
    calcola_tratti_progressiva(modello);
    ordina_tratti_ripetizione_segnali(modello);

    inizia_tracciato(c);
    esito = leggi_passo(c, *linea, passo_2_linea());
    if (!esito.isEmpty())
        return esito;
    completa_pendenze(c);
    esito = completa_tracciato(c);
    if (!esito.isEmpty())
        return esito;

    if (!QFileInfo(file_treno).isFile())
        return QStringLiteral("Manca il file del treno");
    auto copia = copia_senza_commenti(file_treno, copia_treno);
    if (!copia)
        return copia.messaggio();

    c.linea.numero_binari_precedente = 0;
    esito = leggi_passo(c, *linea, passo_3_linea());
    if (!esito.isEmpty())
        return esito;

    c.treno = StatoLetturaTreno{};
    esegui(c, passi_prima_del_treno());
    const EsitoRamo treno_letto = leggi_passo(c, *copia, passo_4_treno());
    if (!treno_letto.riuscito() && !treno_letto.completa_treno)
        return treno_letto.messaggio;
    esegui(c, passi_dopo_il_treno());
    return treno_letto.messaggio;
}

}  // namespace scenario
