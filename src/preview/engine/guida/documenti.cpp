// The driver's documents of a run: the train's and the line's lists in the folder "scenari", their order and display names.
#include "preview/engine/guida/documenti.h"

#include "base/lettura_file.h"
#include "base/testo_1252.h"
#include "preview/engine/colori/colori_file.h"
#include "preview/engine/motore/errori_anteprima.h"

#include <QDir>
#include <algorithm>
#include <array>

namespace preview::guida {

namespace {

// The kinds of file a document can be; compared with the exact letters, so that a
// ".BMP" is not a document.
constexpr std::array<const char16_t*, 7> estensioni_documento = {u".bmp", u".txt", u".rle", u".wmf",
                                                                 u".emf", u".gif", u".jpg"};

// The train's names that are companions of the run but not documents (searched
// from the end of the line and train names on, letter case ignored).
constexpr std::array<const char16_t*, 6> esclusi_treno = {u"_note.", u"_colori", u"immagine",
                                                          u"messaggio", u"dmdt", u"consegnarit"};
constexpr std::array<const char16_t*, 2> esclusi_linea = {u"sfondo", u"immagine"};

bool estensione_documento(const QString& nome) {
    const qsizetype punto = nome.indexOf(u'.');
    if (punto < 0) return false;
    const QStringView estensione = QStringView(nome).mid(punto);
    return std::any_of(estensioni_documento.begin(), estensioni_documento.end(),
                       [&](const char16_t* e) { return estensione == QStringView(e); });
}

// The search of a text from a 1-based character position on, as the names are measured.
bool contiene_da(const QString& nome, qsizetype posizione, QStringView parola, Qt::CaseSensitivity c) {
    return nome.indexOf(parola, std::max<qsizetype>(0, posizione - 1), c) >= 0;
}

template <std::size_t N>
bool contiene_uno(const QString& nome, qsizetype posizione, const std::array<const char16_t*, N>& parole) {
    return std::any_of(parole.begin(), parole.end(), [&](const char16_t* p) {
        return contiene_da(nome, posizione, QStringView(p), Qt::CaseInsensitive);
    });
}

// A directory listing by wildcard "prefisso*": hidden, system and read-only files
// too, letter case ignored as the file system does.
QStringList nomi_con_prefisso(const StatoAnteprima& s, const QString& prefisso) {
    const QDir cartella(percorso_senza_maiuscole(s.cartella_programma, QStringLiteral("scenari")));
    QStringList nomi;
    for (const QString& nome : cartella.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort))
        if (nome.startsWith(prefisso, Qt::CaseInsensitive)) nomi.append(nome);
    return nomi;
}

int testo_contiene(const QString& percorso, QStringView marcatore) {
    if (!percorso.contains(QStringLiteral(".txt"), Qt::CaseInsensitive)) return 0;
    const base::FileLetto file = base::leggi_file(percorso);
    if (!file.letto()) return 0;
    return base::decodifica_1252(file.byte).contains(marcatore, Qt::CaseInsensitive) ? 1 : 0;
}

template <std::size_t N>
void ordina(std::array<QString, N>& elenco) {
    // The filled entries come first; the order keeps equal entries as they were found.
    const auto fine = std::find(elenco.begin(), elenco.end(), QString());
    std::stable_sort(elenco.begin(), fine, [](const QString& a, const QString& b) {
        return documento_stringa1_maggiore_stringa2(b, a);
    });
}

// The number value of the leading digits of a text (0 when it starts otherwise).
int valore_numero(QStringView testo) {
    int valore = 0;
    for (const QChar c : testo) {
        if (!c.isDigit() || c.unicode() > u'9') break;
        valore = std::min(valore * 10 + (c.unicode() - u'0'), 1000000);
    }
    return valore;
}

bool lettera_n(QChar c) { return c == u'n' || c == u'N'; }

}  // namespace

void memorizza_documenti(StatoAnteprima& s, StatoGuida& g) {
    const QString a_capo = QStringLiteral("\r\n");
    auto& treno = s.scena.elenco_documenti;
    treno.fill(QString());
    g.elenco_documenti_linea.fill(QString());
    const QDir cartella(percorso_senza_maiuscole(s.cartella_programma, QStringLiteral("scenari")));

    const QString prefisso_treno = s.nome_linea_anteprima + u'_' + s.nome_treno_anteprima + u'_';
    const qsizetype p = s.nome_linea_anteprima.size() + s.nome_treno_anteprima.size() - 1;
    std::size_t conteggio = 0;
    for (const QString& nome : nomi_con_prefisso(s, prefisso_treno)) {
        if (!estensione_documento(nome)) continue;
        if (contiene_uno(nome, p, esclusi_treno) || nome.contains(QStringLiteral("_linea.")) ||
            contiene_da(nome, p, u"-.txt", Qt::CaseSensitive))
            continue;
        const QString percorso = cartella.filePath(nome);
        // A train card still showing its blank lines, or a restriction notice with
        // nothing to prescribe, is a form the driver does not need.
        if (contiene_da(nome, p, u"scheda_treno", Qt::CaseSensitive)) {
            if (testa_documento_puntini(percorso) == 1) continue;
        } else if (contiene_da(nome, p, u"rallentament", Qt::CaseSensitive)) {
            if (testa_documento_nessuna_prescrizione(percorso) == 1) continue;
        }
        if (conteggio >= treno.size() - 1) {
            treno[conteggio] = nome.left(nome.size() - 4).mid(prefisso_treno.size());
            return errore_fatale(s, QStringLiteral(" 600 ") + a_capo + s.tabella_testi[80][1]);
        }
        treno[conteggio++] = nome.left(nome.size() - 4).mid(prefisso_treno.size());
    }
    ordina(treno);

    const QString prefisso_linea = s.nome_linea_anteprima + QStringLiteral("_linea");
    const qsizetype l = s.nome_linea_anteprima.size();
    auto& linea = g.elenco_documenti_linea;
    conteggio = 0;
    for (const QString& nome : nomi_con_prefisso(s, prefisso_linea)) {
        if (!estensione_documento(nome) || contiene_uno(nome, l, esclusi_linea)) continue;
        const QString parte = nome.left(nome.size() - 4).mid(prefisso_linea.size());
        if (parte.trimmed().isEmpty()) continue;
        if (conteggio >= linea.size() - 1) {
            linea[conteggio] = parte;
            return errore_fatale(s, QStringLiteral(" 601 ") + a_capo + s.tabella_testi[81][1]);
        }
        linea[conteggio++] = parte;
    }
    ordina(linea);
    memorizza_documenti_mezzi_di_trazione(s, g);
}

void memorizza_documenti_mezzi_di_trazione(StatoAnteprima&, StatoGuida&) {}

bool documento_stringa1_maggiore_stringa2(const QString& s1, const QString& s2) {
    const auto chiave = [](const QString& t) {
        QString k = t;
        k.remove(u' ');
        if (k.contains(QStringLiteral("tren"), Qt::CaseInsensitive) &&
            k.contains(QStringLiteral("sched"), Qt::CaseInsensitive))
            k.prepend(u' ');
        return k;
    };
    return QString::compare(chiave(s1), chiave(s2), Qt::CaseSensitive) > 0;
}

int testa_documento_puntini(const QString& percorso) {
    return testo_contiene(percorso, u"...................");
}

int testa_documento_nessuna_prescrizione(const QString& percorso) {
    return testo_contiene(percorso, u"NESSUNA PRESCRIZIONE");
}

QString documento_nome(const QString& nome) {
    QString c = nome;
    c.remove(u' ');
    const qsizetype n = c.size();
    QString numero;
    if (n >= 2 && lettera_n(c[n - 2]) && valore_numero(QStringView(c).right(1)) > 0)
        numero = c.right(1);
    else if (n >= 3 && lettera_n(c[n - 3]) && valore_numero(QStringView(c).right(2)) > 0)
        numero = c.right(2);
    else
        return nome;
    qsizetype fine = nome.size() - 1;
    while (fine >= 0 && !lettera_n(nome[fine])) --fine;
    --fine;
    while (fine >= 0 && nome[fine] == u' ') --fine;
    return nome.left(fine + 1) + QStringLiteral("    N° ") + numero;
}

}  // namespace preview::guida
