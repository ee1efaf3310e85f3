// The keyword tables of the version-2 files.
#include "editors/settings_import/import/regole_v2.h"

#include <QString>

namespace editors::importazione {
namespace {

using G = Gestore;
constexpr bool esatte = true;
constexpr bool libere = false;

// The general section: the length, then the stretch keywords, which take their words in lower case only.
constexpr RegolaV2 generale[] = {
    {"percorso", "lunghezza", libere, 1, 1, false, 0, G::linea_e_treno},
    {"tre", "progressiva", esatte, 1, 3, false, 3, G::progressiva},
    {"due", "progressiva", esatte, 1, 3, false, 2, G::progressiva},
    {"uno", "progressiva", esatte, 1, 3, false, 1, G::progressiva},
    {"sfondo", "uno", esatte, 1, 1, false, 1, G::sfondo},
    {"sfondo", "due", esatte, 1, 1, false, 2, G::sfondo},
    {"sfondo", "tre", esatte, 1, 1, false, 3, G::sfondo},
    {"segnali", "ripetizione", esatte, 1, 2, false, 0, G::ripetizione_segnali},
};

constexpr RegolaV2 linea[] = {
    {"pendenza", nullptr, libere, 1, 2, false, 0, G::pendenza},
    {"curva", nullptr, libere, 1, 2, false, 0, G::curva},
    {"montagna", nullptr, libere, 15, 3, false, 0, G::montagna},
    {"indicatori_v", nullptr, libere, 15, 9, false, 0, G::indicatori_velocita},
    {"indicat", "cartello", libere, 15, 1, true, 0, G::cartello_indicatore},
};

constexpr RegolaV2 treno[] = {
    {"frenata", "massa", libere, 1, 1, false, 0, G::nessuno},
    {"vetture", nullptr, libere, 1, 1, false, 0, G::vetture},
    {"velocit", nullptr, libere, 14, 2, false, 0, G::velocita},
    {"aderenza", nullptr, libere, 17, 2, false, 0, G::aderenza},
    {"orologio", nullptr, libere, 1, 3, false, 0, G::orologio},
    {"sabbia", nullptr, libere, 1, 1, false, 0, G::sabbia},
    {"segnale", nullptr, libere, 1, 11, false, 0, G::segnale},
    {"rallentamento", nullptr, libere, 1, 6, false, 0, G::rallentamento},
    {"abbattimento", nullptr, libere, 1, 2, false, 0, G::abbattimento},
    {"stazione", nullptr, libere, 1, 16, true, 0, G::stazione},
};

bool contiene(QStringView voce, const char* parola, bool maiuscole_esatte)
{
    return voce.contains(QLatin1String(parola), maiuscole_esatte ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

}  // namespace

std::span<const RegolaV2> regole_generale() { return generale; }
std::span<const RegolaV2> regole_linea() { return linea; }
std::span<const RegolaV2> regole_treno() { return treno; }

bool regola_vale(const RegolaV2& regola, QStringView voce)
{
    return contiene(voce, regola.parola_1, regola.maiuscole_esatte) &&
           (!regola.parola_2 || contiene(voce, regola.parola_2, regola.maiuscole_esatte));
}

bool contiene_generale(QStringView voce) { return contiene(voce, "[generale]", false); }

bool intestazione_sezione(QStringView voce)
{
    const QStringView t = voce.trimmed();
    return !t.startsWith(QLatin1Char('-')) && t.contains(QLatin1Char('[')) && t.contains(QLatin1Char(']'));
}

}  // namespace editors::importazione
