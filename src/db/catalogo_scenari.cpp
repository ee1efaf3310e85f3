// The lines and trains of the database as their files are named, and the check of a name the author enters against them.
#include "db/catalogo_scenari.h"

#include <algorithm>

namespace db {

base::Risultato<std::vector<base::LineaScenario>> leggi_catalogo_scenari(Archivio& archivio)
{
    using R = base::Risultato<std::vector<base::LineaScenario>>;
    auto linee = archivio.interroga(QStringLiteral("SELECT idlinea, linea_da, linea_a FROM Linea ORDER BY idlinea"));
    if (!linee)
        return R::errore(linee.messaggio());
    auto treni = archivio.interroga(QStringLiteral("SELECT idtreno, idlinea, n_treno FROM Treno ORDER BY idtreno"));
    if (!treni)
        return R::errore(treni.messaggio());
    std::vector<base::LineaScenario> catalogo;
    for (const Riga& l : *linee)
        catalogo.push_back({l.intero(u"idlinea"), l.testo(u"linea_da"), l.testo(u"linea_a"), {}, false});
    for (const Riga& t : *treni) {
        const std::int64_t idlinea = t.intero(u"idlinea");
        auto linea = std::find_if(catalogo.begin(), catalogo.end(), [&](const auto& l) { return l.idlinea == idlinea; });
        // A train whose line is missing writes no file.
        if (linea != catalogo.end())
            linea->treni.push_back({t.intero(u"idtreno"), t.testo(u"n_treno"), false});
    }
    return catalogo;
}

base::Esito verifica_file_linea(Archivio& archivio, std::int64_t idlinea, const QString& da, const QString& a)
{
    auto catalogo = leggi_catalogo_scenari(archivio);
    if (!catalogo)
        return base::Esito::errore(catalogo.messaggio());
    auto linea = std::find_if(catalogo->begin(), catalogo->end(), [&](const auto& l) { return idlinea != 0 && l.idlinea == idlinea; });
    if (linea == catalogo->end())
        linea = catalogo->insert(catalogo->end(), base::LineaScenario{});
    linea->da = da;
    linea->a = a;
    linea->cambiato = true;
    return base::verifica_file_scenario(*catalogo);
}

base::Esito verifica_file_treno(Archivio& archivio, std::int64_t idtreno, std::int64_t idlinea, const QString& numero)
{
    auto catalogo = leggi_catalogo_scenari(archivio);
    if (!catalogo)
        return base::Esito::errore(catalogo.messaggio());
    base::TrenoScenario treno{idtreno, numero, true};
    // A stored train leaves the place it had, also when it moves to another line.
    for (auto& l : *catalogo)
        std::erase_if(l.treni, [&](const auto& t) { return idtreno != 0 && t.idtreno == idtreno; });
    auto linea = std::find_if(catalogo->begin(), catalogo->end(), [&](const auto& l) { return l.idlinea == idlinea; });
    if (linea == catalogo->end())
        return base::Esito::ok();  // no line: the train writes no file
    linea->treni.push_back(treno);
    return base::verifica_file_scenario(*catalogo);
}

}  // namespace db
