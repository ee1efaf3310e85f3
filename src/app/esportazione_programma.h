// The export entry points of the program: compile the scenario files and hand the result to the checkpoint.
#pragma once

#include "base/esito_compilazione.h"
#include "base/interfacce.h"
#include "base/servizi.h"

#include <QStringList>
#include <functional>

namespace app {

using Compilazione = std::function<base::EsitoCompilazione()>;

class EsportazioneProgramma : public base::Esportazione {
public:
    // linea_e_treno rewrites and compiles the line file and then the train file;
    // solo_treno only the train file. Neither reports to the checkpoint itself.
    EsportazioneProgramma(base::PuntoDiRipristino& ripristino, base::ServizioDialoghi& dialoghi, Compilazione linea_e_treno,
                          Compilazione solo_treno);

    bool crea_linea_txt() override;
    bool crea_treno_txt() override;
    void apri_modifica() override { ripristino_.apri_modifica(); }
    void chiudi_modifica() override { ripristino_.chiudi_modifica(); }

private:
    bool esporta(const Compilazione& compilazione);

    base::PuntoDiRipristino& ripristino_;
    base::ServizioDialoghi& dialoghi_;
    Compilazione linea_e_treno_;
    Compilazione solo_treno_;
    QStringList avvisi_mostrati_;  // the warnings of the last compile, already told
};

}  // namespace app
