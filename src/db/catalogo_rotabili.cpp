// Reader of the rolling-stock catalogue help/treno.dat: its integrity value, its sections and its record lines.
#include "db/catalogo_rotabili.h"

#include "base/lettura_file.h"
#include "base/testo_1252.h"


#include <array>

namespace db {

namespace {

const QByteArray marcatore_controllo = QByteArrayLiteral("[controllo]");

// One step of a line's check value: when the running value is divisible by the
// modulus it is multiplied and increased by the first pair, otherwise by the second.
// The stamping tool and the reader share this table, so they always agree.
struct PassoControllo {
    std::uint32_t modulo;
    std::uint32_t moltiplica_se_divisibile;
    std::uint32_t aggiungi_se_divisibile;
    std::uint32_t moltiplica_altrimenti;
    std::uint32_t aggiungi_altrimenti;
};

constexpr std::array<PassoControllo, 3> passi_controllo{{
    {3, 7, 5, 13, 1},
    {5, 17, 3, 19, 23},
    {7, 29, 11, 31, 2},
}};

// Lines of the file as byte ranges, line end (LF, CR LF) excluded.
struct RigaGrezza {
    qsizetype inizio;
    QByteArrayView testo;
};

std::vector<RigaGrezza> dividi_righe(QByteArrayView contenuto)
{
    std::vector<RigaGrezza> righe;
    qsizetype inizio = 0;
    while (inizio < contenuto.size()) {
        qsizetype fine = contenuto.indexOf('\n', inizio);
        const qsizetype successivo = fine < 0 ? contenuto.size() : fine + 1;
        if (fine < 0)
            fine = contenuto.size();
        qsizetype lunghezza = fine - inizio;
        if (lunghezza > 0 && contenuto[inizio + lunghezza - 1] == '\r')
            --lunghezza;
        righe.push_back({inizio, contenuto.sliced(inizio, lunghezza)});
        inizio = successivo;
    }
    return righe;
}

// Where the check line starts and where its stored value starts (both -1 when
// there is none), and the total of the lines before it.
struct RigaControllo {
    qsizetype inizio_riga = -1;
    qsizetype valore = -1;
    std::int32_t totale = 0;
};

RigaControllo cerca_riga_controllo(QByteArrayView contenuto)
{
    std::uint32_t somma = 0;
    for (const RigaGrezza& riga : dividi_righe(contenuto)) {
        const qsizetype trovato = riga.testo.toByteArray().toLower().indexOf(marcatore_controllo);
        if (trovato >= 0)
            return {riga.inizio, riga.inizio + trovato + marcatore_controllo.size(), static_cast<std::int32_t>(somma)};
        somma += static_cast<std::uint32_t>(valore_controllo_riga(riga.testo));
    }
    return {-1, -1, static_cast<std::int32_t>(somma)};
}

QString errore_controllo()
{
    return QStringLiteral("22378:  errore nel file treno.dat");
}

QString errore_sezione(const char* marcatore)
{
    return QStringLiteral("Il file treno.dat è incompleto: manca la riga \"%1\".").arg(QLatin1String(marcatore));
}

bool e_intestazione_taf(const QString& riga)
{
    return riga.toUpper().contains(QLatin1String("TAF")) || riga.contains(QLatin1String("506"))
        || riga.contains(QLatin1String("426"));
}

}  // namespace

RigaCatalogo dividi_parametri(QStringView riga)
{
    QString senza_tab = riga.toString();
    senza_tab.remove(QLatin1Char('\t'));
    const QStringList campi = senza_tab.split(QLatin1Char(','));
    std::array<QString, 9> valori;
    for (std::size_t i = 0; i < valori.size() && i < static_cast<std::size_t>(campi.size()); ++i)
        valori[i] = campi[static_cast<qsizetype>(i)].trimmed();
    return {valori[0], valori[1], valori[2], valori[3], valori[4], valori[5], valori[6], valori[7], valori[8]};
}

std::optional<RigaImportazione> taglia_riga_importazione(QStringView riga)
{
    std::array<qsizetype, 8> virgole{};
    qsizetype da = 0;
    for (qsizetype& virgola : virgole) {
        virgola = riga.indexOf(QLatin1Char(','), da);
        if (virgola < 0)
            return std::nullopt;
        da = virgola + 1;
    }
    const auto tra = [&](qsizetype inizio, qsizetype fine) { return riga.sliced(inizio, fine - inizio).toString(); };
    // A text field starts after the first tab that follows its comma; a field without
    // that tab before its end starts right after the comma, so the cuts stay in order.
    const auto dopo_tab = [&](qsizetype virgola, qsizetype fine) {
        const qsizetype tab = riga.indexOf(QLatin1Char('\t'), virgola + 1);
        const qsizetype inizio = tab >= 0 && tab < fine ? tab + 1 : virgola + 1;
        return tra(inizio, fine);
    };
    RigaImportazione letta;
    letta.nome_letto = tra(0, virgole[0]);
    RigaCatalogo& campi = letta.campi;
    campi.nome = letta.nome_letto;
    campi.nome.replace(QLatin1Char('\t'), QLatin1Char(' '));
    campi.massa = tra(virgole[0] + 1, virgole[1]);
    campi.massa_frenata = tra(virgole[1] + 1, virgole[2]);
    campi.lunghezza = dopo_tab(virgole[2], virgole[3]);
    campi.velocita = tra(virgole[3] + 1, virgole[4]);
    campi.rango = dopo_tab(virgole[4], virgole[5]);
    campi.parametro_freno = tra(virgole[5] + 1, virgole[6]);
    campi.disco_ceppi = dopo_tab(virgole[6], virgole[7]);
    campi.vettura_carro = dopo_tab(virgole[7], riga.size());
    return letta;
}

std::int32_t valore_controllo_riga(QByteArrayView riga)
{
    std::uint32_t somma = 0;
    for (char c : riga)
        somma += static_cast<unsigned char>(c);
    // Scaling by the size of the sum, then the divisibility steps; unsigned
    // arithmetic gives the wrap-around the 32-bit total needs.
    std::uint32_t valore = somma < 128 ? somma * 257u : somma * 61u + 4099u;
    for (const PassoControllo& passo : passi_controllo) {
        if (valore % passo.modulo == 0)
            valore = valore * passo.moltiplica_se_divisibile + passo.aggiungi_se_divisibile;
        else
            valore = valore * passo.moltiplica_altrimenti + passo.aggiungi_altrimenti;
    }
    return static_cast<std::int32_t>(valore);
}

std::int32_t totale_controllo(QByteArrayView contenuto)
{
    return cerca_riga_controllo(contenuto).totale;
}

QByteArray timbra_catalogo(QByteArrayView contenuto)
{
    QByteArray testo = contenuto.toByteArray();
    const RigaControllo controllo = cerca_riga_controllo(contenuto);
    if (controllo.inizio_riga >= 0)
        testo.truncate(controllo.inizio_riga);
    else if (!testo.isEmpty() && !testo.endsWith('\n'))
        testo += "\r\n";
    const auto totale = static_cast<std::uint32_t>(totale_controllo(testo));
    testo += marcatore_controllo;
    for (int i = 0; i < 4; ++i)
        testo += static_cast<char>((totale >> (8 * i)) & 0xFFu);
    testo += "\r\n";
    return testo;
}

base::Risultato<CatalogoRotabili> interpreta_catalogo(const QByteArray& contenuto)
{
    const RigaControllo controllo = cerca_riga_controllo(contenuto);
    const qsizetype valore = controllo.valore;
    if (valore < 0 || valore + 4 > contenuto.size())
        return base::Risultato<CatalogoRotabili>::errore(errore_controllo());
    std::uint32_t memorizzato = 0;
    for (int i = 0; i < 4; ++i)
        memorizzato |= static_cast<std::uint32_t>(static_cast<unsigned char>(contenuto[valore + i])) << (8 * i);
    if (static_cast<std::int32_t>(memorizzato) != controllo.totale)
        return base::Risultato<CatalogoRotabili>::errore(errore_controllo());

    // Only the lines before the check line are text; its stored value may hold any byte.
    const QByteArrayView testo = QByteArrayView(contenuto).first(controllo.inizio_riga);
    QStringList righe;
    for (const RigaGrezza& riga : dividi_righe(testo))
        righe.append(base::decodifica_1252(riga.testo));

    CatalogoRotabili catalogo;
    catalogo.righe_importazione = righe_importazione(testo);
    qsizetype i = 0;
    const auto avanza_fino_a = [&](const char* marcatore) {
        while (i < righe.size() && !righe[i].contains(QLatin1String(marcatore), Qt::CaseInsensitive))
            ++i;
        return i < righe.size();
    };

    if (!avanza_fino_a("trazione"))
        return base::Risultato<CatalogoRotabili>::errore(errore_sezione("trazione"));
    for (++i; i < righe.size() && !righe[i].contains(QLatin1String("[rotabili]"), Qt::CaseInsensitive); ++i) {
        if (!righe[i].isEmpty())
            catalogo.mezzi_trazione.push_back(dividi_parametri(righe[i]));
    }
    if (i == righe.size())
        return base::Risultato<CatalogoRotabili>::errore(errore_sezione("[rotabili]"));
    for (++i; i < righe.size() && !righe[i].contains(QLatin1String("[642]"), Qt::CaseInsensitive); ++i) {
        if (!righe[i].trimmed().isEmpty())
            catalogo.rimorchiati.push_back(dividi_parametri(righe[i]));
    }
    if (i == righe.size())
        return base::Risultato<CatalogoRotabili>::errore(errore_sezione("[642]"));
    // The two composition lists end at their header or at the check line.
    for (++i; i < righe.size() && !e_intestazione_taf(righe[i]); ++i)
        catalogo.composizioni_642.append(righe[i]);
    for (++i; i < righe.size(); ++i)
        catalogo.composizioni_taf.append(righe[i]);
    return catalogo;
}

std::filesystem::path percorso_catalogo(const std::filesystem::path& cartella_programma)
{
    return cartella_programma / "help" / "treno.dat";
}

std::vector<RigaImportazione> righe_importazione(QByteArrayView contenuto)
{
    std::vector<RigaImportazione> lette;
    for (const RigaGrezza& riga : dividi_righe(contenuto)) {
        if (std::optional<RigaImportazione> letta = taglia_riga_importazione(base::decodifica_1252(riga.testo)))
            lette.push_back(*std::move(letta));
    }
    return lette;
}

base::Risultato<QByteArray> leggi_file_catalogo(const std::filesystem::path& cartella_programma)
{
    const std::filesystem::path percorso = percorso_catalogo(cartella_programma);
    const QString nome = QString::fromStdString(percorso.string());
    // Anything but a plain file at the name is never opened to read: it is told as no catalogue.
    base::FileLetto file = base::leggi_file(percorso);
    switch (file.stato) {
    case base::StatoFileLetto::letto:
        return std::move(file.byte);
    case base::StatoFileLetto::mancante:
        return base::Risultato<QByteArray>::errore(QStringLiteral("Il catalogo dei rotabili %1 non è stato trovato.").arg(nome));
    case base::StatoFileLetto::non_regolare:
        return base::Risultato<QByteArray>::errore(
            QStringLiteral("Impossibile leggere il catalogo dei rotabili %1: non è un file").arg(nome));
    case base::StatoFileLetto::illeggibile:
        break;
    }
    return base::Risultato<QByteArray>::errore(
        QStringLiteral("Impossibile leggere il catalogo dei rotabili %1: il file non si lascia leggere").arg(nome));
}

base::Risultato<CatalogoRotabili> leggi_catalogo(const std::filesystem::path& cartella_programma)
{
    auto contenuto = leggi_file_catalogo(cartella_programma);
    if (!contenuto)
        return base::Risultato<CatalogoRotabili>::errore(contenuto.messaggio());
    return interpreta_catalogo(*contenuto);
}

}  // namespace db
