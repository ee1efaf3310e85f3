// Each window through new, save, modify, copy and delete, with the line the export writes for its row.
#include "flusso_comune.h"

#include "editors/level_crossings/registrazione.h"

using namespace banco;
using namespace editors;

namespace {

const Flusso flussi[] = {
    {102, "Passaggi a livello", 1037, 1000, "var_1=1;var_3=30;var_4=12;var_5=7;var_6=2;var_7=3;var_8=1;var_9=1",
     "var_1, var_2, var_3, var_4, var_5, var_6, var_7, var_8, var_9", "1000|1|0|30|12|7|2|3|1|1", "var_2=9",
     "1000|1|9|30|12|7|2|3|1|1", "passaggio a livello", "passaggio a livello,     1000,1,9,30,12,007,2,3,1,1"},
    // Speeds are rounded down to their 5 km/h and the length to its 50 m before they are stored.
    {105, "Rallentamenti", 1024, 1000, "var_1=62;var_2=1049;var_3=1;var_4=1;var_5=43", "var_1, var_2, var_3, var_4, var_5",
     "1000|60|1000|1|1|40", "var_1=34", "1000|30|1000|1|1|40", "rallentamento", "rallentamento,     1000,30,1000,1,1,40"},
    {110, "Segnali per passaggi a livello senza barriere", 1010, 1000, "var_1=2", "var_1, var_2", "1000|2|0", "var_2=1",
     "1000|2|1", "segnale pl senza barriere", "segnale pl senza barriere,     1000,2,1"},
};

}  // namespace

TEST(EditoriPassaggiLivello, NuovoSalvaModificaCopiaElimina)
{
    registra_editori_passaggi_livello();
    for (const auto& c : flussi) {
        BancoOggetti b;
        percorri(b, c);
    }
}

// Which windows ask the preview to prepare the route and the scene afresh as they open, and which draw from what the
// preview has prepared.
TEST(EditoriPassaggiLivello, PreparazioneDellAnteprimaAllApertura)
{
    registra_editori_passaggi_livello();
    BancoOggetti b;
    for (const char* t : {"segnali_pl", "segnali_uc", "colore_disco"}) doppi::crea_tabella_schema(b.amb.archivio, t);
    const struct {
        int codice;
        int prepara;  // the preparation flag of the load's drawing
    } casi[] = {{102, 1}, {104, 0}, {105, 1}, {110, 0}};
    for (const auto& c : casi) {
        b.amb.anteprima.primi_disegni.clear();
        b.apri(c.codice, 1000);
        EXPECT_EQ(b.amb.anteprima.primi_disegni, std::vector<int>{c.prepara}) << c.codice;
    }
}
