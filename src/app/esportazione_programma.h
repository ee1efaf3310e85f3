// The export entry points of the program: compile the scenario files and hand the result to the checkpoint.
#pragma once

#include "base/esito_compilazione.h"
#include "base/interfacce.h"

#include <functional>

namespace app {

using Compilazione = std::function<base::EsitoCompilazione()>;

class EsportazioneProgramma : public base::Esportazione {
public:
    // linea_e_treno rewrites and compiles the line file and then the train file;
    // solo_treno only the train file. Neither reports to the checkpoint itself.
    EsportazioneProgramma(base::PuntoDiRipristino& ripristino, Compilazione linea_e_treno, Compilazione solo_treno)
        : ripristino_(ripristino), linea_e_treno_(std::move(linea_e_treno)), solo_treno_(std::move(solo_treno))
    {
    }

    void crea_linea_txt() override { ripristino_.copia_ripristina_database(esegui(linea_e_treno_).come_testo()); }
    void crea_treno_txt() override { ripristino_.copia_ripristina_database(esegui(solo_treno_).come_testo()); }

private:
    static base::EsitoCompilazione esegui(const Compilazione& compilazione)
    {
        return compilazione ? compilazione() : base::EsitoCompilazione::ok();
    }

    base::PuntoDiRipristino& ripristino_;
    Compilazione linea_e_treno_;
    Compilazione solo_treno_;
};

}  // namespace app
