// The export entry points of the program: compile the scenario files and hand the result to the checkpoint.
#include "app/esportazione_programma.h"

#include "app/cursore_occupato.h"

namespace app {

EsportazioneProgramma::EsportazioneProgramma(base::PuntoDiRipristino& ripristino, base::ServizioDialoghi& dialoghi,
                                             Compilazione linea_e_treno, Compilazione solo_treno)
    : ripristino_(ripristino), dialoghi_(dialoghi), linea_e_treno_(std::move(linea_e_treno)), solo_treno_(std::move(solo_treno))
{
}

bool EsportazioneProgramma::crea_linea_txt()
{
    return esporta(linea_e_treno_);
}

bool EsportazioneProgramma::crea_treno_txt()
{
    return esporta(solo_treno_);
}

bool EsportazioneProgramma::esporta(const Compilazione& compilazione)
{
    base::EsitoCompilazione esito;
    bool resta = false;
    {
        // The busy pointer from the first file written to the checkpoint's end, whatever way it ends.
        const CursoreOccupato occupato;
        esito = compilazione ? compilazione() : base::EsitoCompilazione::ok();
        resta = ripristino_.copia_ripristina_database(esito);
    }
    if (!esito.riuscito())
        return resta;
    // What the compile left out is told once: the same warnings after every save of
    // an unrelated object would only hide a new one.
    QStringList nuovi;
    for (const QString& avviso : esito.avvisi) {
        if (!avvisi_mostrati_.contains(avviso))
            nuovi.append(avviso);
    }
    avvisi_mostrati_ = esito.avvisi;
    if (!nuovi.isEmpty())
        dialoghi_.messaggio(nuovi.join(QStringLiteral("\r\n")), QStringLiteral("Editor"), base::IconaMessaggio::informazione);
    return resta;
}

}  // namespace app
