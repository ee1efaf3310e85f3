// The compile driver and its target rule for the built files.
#include "scenario/lettura/compilazione.h"

#include "base/file_scenario.h"
#include "base/nomi_file.h"
#include "scenario/compilati/file_compilati.h"
#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/lettura/lettura_scenario.h"
#include "scenario/modello/posti_cella.h"

#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>

namespace scenario {

namespace {

constexpr std::uint8_t codice_abbattimento = 12;
constexpr std::int32_t codice_abbattimento_rallentamento = 180;
constexpr int indice_impostazione_fissa = 57;

bool contiene_tipo(const ModelloPercorso& m, long long cella, int codice)
{
    return cerca_oggetto_in_cella(m, cella, codice) >= 0;
}

// Where a code drop went: the first cell, the cell before it, or nowhere.
enum class PostoAbbattimento : std::uint8_t {
    prima_cella,    // into c1
    cella_prima,    // into c1 - 1
    nessuno,        // both full: the failure is recorded
};

PostoAbbattimento piazza_abbattimento(ModelloPercorso& m, long long c1, QString& fallimento)
{
    for (long long c : {c1, c1 - 1}) {
        const int s = primo_posto_libero(m, c);
        if (s >= 0) {
            scrivi_posto(m.celle_percorso[static_cast<std::size_t>(c)].oggetti[static_cast<std::size_t>(s)], codice_abbattimento,
                         {codice_abbattimento_rallentamento, 0, 0, 0, 0});
            return c == c1 ? PostoAbbattimento::prima_cella : PostoAbbattimento::cella_prima;
        }
    }
    fallimento = QStringLiteral("Non si possono memorizzare gli abbattimenti codice per il rallentamento. Troppi oggetti alla posizione ") +
                 QString::number(50 * c1);
    return PostoAbbattimento::nessuno;
}

bool classe_3000(const QString& trazione)
{
    for (const char* nome : {"646", "444", "taf"})
        if (trazione.contains(QLatin1String(nome), Qt::CaseInsensitive))
            return true;
    return false;
}

// A hash of a built file's bytes, only to tell within a run whether a compile's files are the last one's: four
// lanes of multiply and rotate, which take megabytes in a fraction of the time a general hash needs.
std::uint64_t impronta_byte(QByteArrayView byte, std::uint64_t seme)
{
    constexpr std::uint64_t k1 = 0x9E3779B185EBCA87ull;
    constexpr std::uint64_t k2 = 0xC2B2AE3D27D4EB4Full;
    std::uint64_t corsie[4] = {seme + k1 + k2, seme + k2, seme, seme - k1};
    const char* p = byte.data();
    const auto n = static_cast<std::size_t>(byte.size());
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32)
        for (std::size_t c = 0; c < 4; ++c) {
            std::uint64_t parola;
            std::memcpy(&parola, p + i + 8 * c, sizeof parola);
            corsie[c] = std::rotl(corsie[c] + parola * k2, 31) * k1;
        }
    std::uint64_t h = std::rotl(corsie[0], 1) + std::rotl(corsie[1], 7) + std::rotl(corsie[2], 12) + std::rotl(corsie[3], 18);
    for (; i < n; ++i)
        h = (h ^ static_cast<unsigned char>(p[i])) * 0x100000001B3ull;
    h ^= n;
    h ^= h >> 33;
    h *= k2;
    h ^= h >> 29;
    return h;
}

// The target rule: a read-only file is not touched; any other is replaced whole.
base::EsitoCompilazione scrivi_file_compilato(const QString& cartella, const QString& nome, const QByteArray& contenuto,
                                              const ScritturaPropria* propria)
{
    const auto percorso = base::percorso_in_cartella(cartella, nome);
    if (!percorso || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')))
        return base::EsitoCompilazione::uscita_non_scrivibile(
            percorso ? QStringLiteral("Il nome di file \"%1\" non indica un file della cartella \"%2\".").arg(nome, cartella)
                     : percorso.messaggio());
    if (!QFileInfo(cartella).isDir())
        return base::EsitoCompilazione::uscita_non_scrivibile(
            QStringLiteral("La cartella di destinazione degli scenari non esiste: ") + cartella);
    if (file_sola_lettura(*percorso))
        return base::EsitoCompilazione::uscita_non_scrivibile(QStringLiteral("Il file è di sola lettura: ") + *percorso);
    if (!scrivi_file_compilazione(propria, *percorso, contenuto))
        return base::EsitoCompilazione::uscita_non_scrivibile(QStringLiteral("Impossibile scrivere il file ") + *percorso);
    return base::EsitoCompilazione::ok();
}

}  // namespace

bool file_sola_lettura(const QString& percorso)
{
    std::error_code e;
    const auto stato = std::filesystem::status(percorso.toStdString(), e);
    if (e || !std::filesystem::exists(stato))
        return false;
    return (stato.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

QStringList righe_treno_xxxx()
{
    return {
        QStringLiteral("mezzo di trazione   , 444R"),
        QStringLiteral("sfondo,    0,      3,0,0, 0"),
        QStringLiteral("stazione,      0, 23, 500,0,0,0,0, 2,0,0,0,0,1,0, 4,1,0,0,0,2,0, 2,1,0,0,0,1,0, 2,0,0,0,0,1,0, "
                       "2,0,0,0,0,1,0,   1,  1, 0,10,20,08,02,00,1, 8, 1, PRIMA STAZIONE"),
        QStringLiteral("impostazioni varie 1, 0,0,11,59,30,0,0,0,0,0,0,0,  0, 0, 00,0,0,0,0,0"),
    };
}

QString passo_rallentamenti(ModelloPercorso& m)
{
    QString fallimento;
    const long long ultima = m.ultima_cella();
    for (long long i = 1; i <= ultima - 2; ++i) {
        if (contiene_tipo(m, i, 4))
            for (long long d = 1; d <= 20 && i - d >= 3; ++d)
                if (contiene_tipo(m, i - d, 1))
                    piazza_abbattimento(m, i - d - 1, fallimento);
        const int s = cerca_oggetto_in_cella(m, i, 3);
        if (s < 0)
            continue;
        if (i > 7)
            piazza_abbattimento(m, i - 5, fallimento);
        if (i > 13)
            piazza_abbattimento(m, i - 11, fallimento);
        if (i > 20)
            piazza_abbattimento(m, i - 20, fallimento);
        if (m.celle_percorso[static_cast<std::size_t>(i)].oggetti[static_cast<std::size_t>(s)].valore_1 >= 110)
            continue;
        long long j = i + 1;
        int n = 0;
        for (;; ++j) {
            ++n;
            if (n == 8) {
                switch (piazza_abbattimento(m, j, fallimento)) {
                case PostoAbbattimento::prima_cella: n = 0; break;
                case PostoAbbattimento::cella_prima: n = 1; break;
                case PostoAbbattimento::nessuno: break;
                }
            }
            if (j > ultima - 2)
                return QStringLiteral("Manca un segnale di fine rallentamento");
            if (contiene_tipo(m, j, 2))
                break;
        }
        for (long long c = j; c <= std::min(j + 12, ultima); ++c)
            if (contiene_tipo(m, c, 1)) {
                if (c - 1 > 0)
                    piazza_abbattimento(m, c - 1, fallimento);
                break;
            }
    }
    return fallimento;
}

base::EsitoCompilazione compila_scenario(ModelloPercorso& m, const QString& prefisso_linea, const QString& treno,
                                         const QString& cartella_sorgenti, const QString& cartella_destinazione,
                                         const ScritturaPropria* propria)
{
    m.azzera();

    const base::FileCompilazione nomi = base::file_compilazione(prefisso_linea, treno);
    if (!nomi.predefinito.isEmpty()) {
        const auto percorso = base::percorso_in_cartella(cartella_sorgenti, nomi.predefinito);
        if (!percorso)
            return base::EsitoCompilazione::uscita_non_scrivibile(percorso.messaggio());
        const base::Esito scritto = scrivi_righe_sorgente(*percorso, righe_treno_xxxx(), propria);
        if (!scritto)
            return base::EsitoCompilazione::uscita_non_scrivibile(scritto.messaggio);
    }
    m.cambio_scenario_presente = 0;

    QString esito = leggi_file_scenario(m, prefisso_linea, treno, cartella_sorgenti, propria);
    // A reading that ended before the route length sized the cells has no last cell to
    // clamp against: the observer position is left as it was.
    if (!m.celle_percorso.empty())
        m.posizione_treno = std::min(m.posizione_treno, 50.0 * (m.ultima_cella() - 2));
    if (!esito.isEmpty())
        return base::EsitoCompilazione::errore_contenuto(esito);

    esito = passo_rallentamenti(m);
    if (!esito.isEmpty())
        return base::EsitoCompilazione::errore_contenuto(esito);

    DatiScenario& d = m.dati_scenario;
    d.classe_trazione = classe_3000(d.nome_mezzo_trazione) ? 3000 : 4000;
    if (m.cambio_scenario_presente == 1)
        d.classe_trazione = 4000;
    d.impostazioni_scenario.altre_impostazioni[indice_impostazione_fissa] = 1;

    const struct {
        QString nome;
        QByteArray (*contenuto)(const ModelloPercorso&);
    } file[] = {
        {nomi.tracciato, contenuto_file_tracciato},
        {nomi.scenario, contenuto_file_scenario},
        {nomi.celle, contenuto_file_celle},
    };
    std::size_t impronta = 0;
    for (const auto& f : file) {
        const QByteArray contenuto = f.contenuto(m);
        impronta = qHashMulti(impronta, f.nome, impronta_byte(contenuto, impronta));
        const base::EsitoCompilazione scritto = scrivi_file_compilato(cartella_destinazione, f.nome, contenuto, propria);
        if (!scritto.riuscito())
            return scritto;
    }
    if (m.numero_contenuto == 0 || impronta != m.impronta_contenuto) {
        m.impronta_contenuto = impronta;
        ++m.numero_contenuto;
    }
    scansione_bivi(m);
    base::EsitoCompilazione riuscita = base::EsitoCompilazione::ok();
    riuscita.avvisi = m.avvisi_compilazione;
    return riuscita;
}

}  // namespace scenario
