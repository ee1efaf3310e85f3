// The mounted file systems the main window's drive list shows, and where the start-up's compaction reads the free space.
#include "app/unita_disco.h"

#include <QStorageInfo>
#include <algorithm>

namespace app {

namespace {

UnitaDisco unita_di(const QStorageInfo& volume)
{
    const QString radice = volume.rootPath();
    const QString nome = volume.name();
    return {radice, nome.isEmpty() ? radice : radice + QStringLiteral(" [") + nome + QLatin1Char(']')};
}

}  // namespace

ElencoUnita elenco_unita(const QString& cartella)
{
    ElencoUnita elenco;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) elenco.unita.push_back(unita_di(volume));
    const QStorageInfo della_cartella(cartella);
    const auto stessa_radice = [](const UnitaDisco& a, const UnitaDisco& b) { return a.radice == b.radice; };
    if (della_cartella.isValid()) elenco.unita.push_back(unita_di(della_cartella));
    std::stable_sort(elenco.unita.begin(), elenco.unita.end(),
                     [](const UnitaDisco& a, const UnitaDisco& b) { return a.radice < b.radice; });
    // A file system mounted twice at one place is one entry.
    elenco.unita.erase(std::unique(elenco.unita.begin(), elenco.unita.end(), stessa_radice), elenco.unita.end());
    if (della_cartella.isValid())
        for (std::size_t i = 0; i < elenco.unita.size(); ++i)
            if (elenco.unita[i].radice == della_cartella.rootPath()) elenco.scelta = static_cast<int>(i);
    return elenco;
}

std::filesystem::path cartella_da_misurare(const QString& radice_scelta, const std::filesystem::path& cartella_programma)
{
    const QStorageInfo del_programma(QString::fromStdString(cartella_programma.string()));
    if (!radice_scelta.isEmpty() && del_programma.isValid() && del_programma.rootPath() == radice_scelta)
        return std::filesystem::path(radice_scelta.toStdString());
    return cartella_programma;
}

}  // namespace app
