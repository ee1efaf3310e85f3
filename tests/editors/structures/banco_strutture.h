// The fixture of the structure editors' tests: the window of one kind over the real object table, and its rows.
#pragma once

#include "editors/driver_events/banco_finestra.h"

#include "editors/structures/strutture.h"

namespace doppi {

class BancoStrutture : public BancoFinestra {
protected:
    BancoStrutture(const char* finestra, int codice) : BancoFinestra(finestra), codice_(codice)
    {
        usa_tabella_reale();
        editors::registra_editori_strutture();
    }
    QStringList righe(const char* colonne) { return BancoFinestra::righe(codice_, QLatin1String(colonne)); }

private:
    int codice_;
};

}  // namespace doppi
