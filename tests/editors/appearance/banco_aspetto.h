// The fixture of the appearance editors' tests: the window of one kind over the real object table, and its rows.
#pragma once

#include "editors/driver_events/banco_finestra.h"

#include "editors/appearance/aspetto.h"

namespace doppi {

class BancoAspetto : public BancoFinestra {
protected:
    BancoAspetto(const char* finestra, int codice) : BancoFinestra(finestra), codice_(codice)
    {
        usa_tabella_reale();
        editors::registra_editori_aspetto();
    }
    QStringList righe(const char* colonne) { return BancoFinestra::righe(codice_, QLatin1String(colonne)); }

private:
    int codice_;
};

}  // namespace doppi
