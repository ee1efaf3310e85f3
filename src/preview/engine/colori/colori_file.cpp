// Reader of the colour files into the colour table, and the scenario colour file at the observer's cell.
#include "preview/engine/colori/colori_file.h"

#include "base/lettura_file.h"
#include "base/numeri.h"
#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/colori/luce.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <vector>

namespace preview {

std::vector<QString> elementi_testo(const QString& testo)
{
    std::vector<QString> uscita;
    const qsizetype n = testo.size();
    qsizetype i = 0;
    auto fine_riga = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    while (i < n) {
        while (i < n && (testo[i] == QLatin1Char(' ') || testo[i] == QLatin1Char('\t')))
            ++i;
        if (i >= n)
            break;
        if (fine_riga(testo[i])) {  // an empty line holds no item
            ++i;
            continue;
        }
        QString voce;
        if (testo[i] == QLatin1Char('"')) {
            ++i;
            while (i < n && testo[i] != QLatin1Char('"') && !fine_riga(testo[i]))
                voce += testo[i++];
            if (i < n && testo[i] == QLatin1Char('"'))
                ++i;
            while (i < n && testo[i] != QLatin1Char(',') && !fine_riga(testo[i]))
                ++i;
        } else {
            while (i < n && testo[i] != QLatin1Char(',') && !fine_riga(testo[i]))
                voce += testo[i++];
            voce = voce.trimmed();
        }
        uscita.push_back(voce);
        if (i < n && testo[i] == QLatin1Char(','))
            ++i;
    }
    return uscita;
}

QString testo_windows_1252(const QByteArray& byte)
{
    QStringDecoder decodifica("Windows-1252");
    if (!decodifica.isValid())
        return QString::fromLatin1(byte);
    return decodifica(byte);
}

namespace {

// A number item kept in one byte: its low eight bits (300 is 44, -1 is 255); a decimal
// number is rounded first, a text without a number counts 0.
std::uint8_t byte_di(const QString& voce)
{
    return static_cast<std::uint8_t>(arrotonda(base::val(voce)) & 0xFF);
}


}  // namespace

LetturaColori carica_testo_colori(const QString& testo, TabellaColori& tabella)
{
    const std::vector<QString> voci = elementi_testo(testo);
    if (voci.size() % 6 != 0)
        return LetturaColori::troncata;
    struct Record {
        const ChiaveColore* chiave;
        VoceColore valori;
    };
    std::vector<Record> letti;
    for (std::size_t k = 0; k < voci.size(); k += 6) {
        const QByteArray chiave = voci[k].toLatin1();
        const ChiaveColore* c = trova_chiave_colore(std::string_view(chiave.constData(), chiave.size()));
        if (!c)
            continue;
        VoceColore v;
        v.r = byte_di(voci[k + 1]);
        v.g = byte_di(voci[k + 2]);
        v.b = byte_di(voci[k + 3]);
        v.luminosita_propria = byte_di(voci[k + 4]);
        v.rifrangenza = byte_di(voci[k + 5]);
        letti.push_back({c, v});
    }
    for (const Record& r : letti) {
        VoceColore& voce = voce_della_chiave(tabella, *r.chiave);
        const std::int32_t attuale = voce.colore_attuale;  // the lighting owns the lit colour
        voce = r.valori;
        voce.colore_attuale = attuale;
    }
    return LetturaColori::completa;
}

LetturaColori carica_file_colori(const QString& percorso, TabellaColori& tabella)
{
    // Anything but a plain file at the name is a missing file, never opened to wait on.
    const base::FileLetto file = base::leggi_file(percorso);
    if (!file.letto())
        return LetturaColori::mancante;
    return carica_testo_colori(testo_windows_1252(file.byte), tabella);
}

bool nome_file_sicuro(const QString& nome)
{
    return !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')) && !nome.contains(QLatin1String(".."));
}

QString percorso_senza_maiuscole(const QString& cartella, const QString& nome)
{
    const QString esatto = QDir(cartella).filePath(nome);
    if (QFileInfo::exists(esatto))
        return esatto;
    const QStringList presenti = QDir(cartella).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& p : presenti)
        if (p.compare(nome, Qt::CaseInsensitive) == 0)
            return QDir(cartella).filePath(p);
    return esatto;
}

base::Esito carica_colori_predefiniti(const QString& cartella_programma, TabellaColori& tabella, const QString& testo_45)
{
    const QString percorso = percorso_senza_maiuscole(percorso_senza_maiuscole(cartella_programma, QStringLiteral("bmp")),
                                                      QStringLiteral("colori.txt"));
    const LetturaColori esito = carica_file_colori(percorso, tabella);
    if (esito == LetturaColori::completa)
        return base::Esito::ok();
    // The preview cannot draw without colours: the copy built into the program stands in.
    carica_file_colori(QStringLiteral(":/preview/colori.txt"), tabella);
    if (esito == LetturaColori::troncata)
        return base::Esito::errore(QStringLiteral("  1526\r\n") + testo_45 +
                                   QStringLiteral("\r\nL'editor usa i colori predefiniti."));
    return base::Esito::errore(QStringLiteral("Non trovato il file dei colori ") + QDir::toNativeSeparators(percorso) +
                               QStringLiteral(". L'editor usa i colori predefiniti."));
}

base::Esito mt_file_colori(StatoFileColori& stato, double posizione_treno, const scenario::ModelloPercorso& percorso,
                           const ScenarioColori& scenario, TabellaColori& tabella, const StatoLuce& luce,
                           base::ServizioDialoghi& dialoghi)
{
    const long cella = arrotonda(posizione_treno / 50.0);
    const scenario::OggettoCella* oggetto = primo_oggetto_di_tipo(percorso, cella, tipo_file_colori);
    if (!oggetto) {
        stato.file_colori_caricato = false;
        return base::Esito::ok();
    }
    if (stato.file_colori_caricato)
        return base::Esito::ok();  // each file is loaded once per entry into its cell
    stato.file_colori_caricato = true;

    const QString cartella = percorso_senza_maiuscole(scenario.cartella_programma, QStringLiteral("scenari"));
    const QString numero = QString::number(oggetto->valore_1);
    QString trovato;
    if (nome_file_sicuro(scenario.nome_linea_anteprima) && nome_file_sicuro(scenario.nome_treno_anteprima)) {
        // The colour editor has written the number after one or two blanks in older scenarios.
        for (const char* suffisso : {"_colori", "_colori ", "_colori  "}) {
            const QString nome = scenario.nome_linea_anteprima + QLatin1Char('_') + scenario.nome_treno_anteprima +
                                 QLatin1String(suffisso) + numero + QStringLiteral(".txt");
            const QString percorso = percorso_senza_maiuscole(cartella, nome);
            if (base::file_regolare(percorso)) {
                trovato = percorso;
                break;
            }
        }
    }
    if (trovato.isEmpty()) {
        dialoghi.messaggio(QStringLiteral("Lo scenario prevede un file che definisce i colori che non è stato trovato. "
                                          "Il programma prosegue senza il file."),
                           QStringLiteral("Editor"), base::IconaMessaggio::informazione);
        return base::Esito::ok();
    }
    if (carica_file_colori(trovato, tabella) != LetturaColori::completa)
        return base::Esito::errore(QStringLiteral("  1526\r\n") + scenario.testo_45 +
                                   QStringLiteral("\r\nIl file ") + QDir::toNativeSeparators(trovato) +
                                   QStringLiteral(" non è stato applicato."));
    luminosita_colori(tabella, luce);
    return base::Esito::ok();
}

base::Esito colori_ripercorri(StatoFileColori& stato, double posizione_treno, const scenario::ModelloPercorso& percorso,
                              const ScenarioColori& scenario, TabellaColori& tabella, const StatoLuce& luce,
                              base::ServizioDialoghi& dialoghi)
{
    base::Esito esito = carica_colori_predefiniti(scenario.cartella_programma, tabella, scenario.testo_45);
    for (double p = 0; p <= posizione_treno; p += 50) {
        const base::Esito file = mt_file_colori(stato, p, percorso, scenario, tabella, luce, dialoghi);
        if (!file && esito)
            esito = file;
    }
    luminosita_colori(tabella, luce);
    return esito;
}

}  // namespace preview
