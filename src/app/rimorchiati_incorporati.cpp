// The built-in towed-stock types and compositions that the version-4 upgrade brings into the catalogue.
#include "app/rimorchiati_incorporati.h"

#include <array>

namespace app {

namespace {

using enum AzioneCatalogo;

// A composition carries only its name and class; its numbers are 0 and its texts empty.
constexpr RimorchiatoIncorporato composizione(const char* nome, const char* classe)
{
    return {aggiungi, nome, 0, 0, "", 0, "", 0, "", classe, ""};
}

constexpr std::array<RimorchiatoIncorporato, 44> righe{{
    {aggiungi, "media distanza a", 42, 57, "26.5", 160, "B", 50, "D", "vettura", ""},
    {aggiungi, "media distanza b", 45, 61, "26.5", 160, "B", 50, "D", "vettura", ""},
    {aggiungi, "piano ribassato a", 46, 61, "26.5", 140, "B", 20, "D", "vettura", ""},
    {aggiungi, "piano ribassato b", 48, 56, "26.5", 140, "B", 20, "D", "vettura", ""},
    {aggiungi, "vettura intercity", 54, 75, "24", 200, "C", 70, "D", "vettura", ""},
    {aggiungi, "doppio piano vuota", 43, 53, "24", 140, "B", 60, "D", "vettura", ""},
    {aggiungi, "doppio piano carica", 54, 67, "24", 140, "B", 60, "D", "vettura", ""},
    {aggiungi, "carro a", 60, 50, "15.6", 100, "A", 10, "C", "carro", ""},
    {aggiungi, "carro b", 45, 25, "10.2", 90, "A", 10, "C", "carro", ""},
    {aggiungi, "carro c", 46, 26, "10.3", 95, "A", 7, "C", "carro", ""},
    {aggiungi, "carro d", 60, 60, "15.6", 100, "A", 10, "C", "carro", ""},
    {aggiungi, "carro e", 45, 45, "10.2", 90, "A", 10, "C", "carro", ""},
    {aggiungi, "carro a1", 60, 55, "15.6", 100, "A", 18, "C", "carro", ""},
    {aggiungi, "carro b1", 45, 40, "10.2", 90, "A", 25, "C", "carro", ""},
    {aggiungi, "carro c1", 46, 40, "10.3", 95, "A", 25, "C", "carro", ""},
    {aggiungi, "carro d1", 60, 65, "15.6", 100, "A", 18, "C", "carro", ""},
    {aggiungi, "carro e1", 45, 50, "10.2", 90, "A", 20, "C", "carro", ""},
    {correggi, "444R", 0, 0, "", 0, "", 0, "", "m", ""},
    {correggi, "646", 0, 0, "", 0, "", 0, "", "m", ""},
    {aggiungi, "645", 112, 75, "18.5", 120, "A", 40, "C", "m", ""},
    composizione("(Ale+R+R+Ale)", "506"),
    composizione("(Ale+Sp)", "642"),
    composizione("(Sp+Ale)", "642"),
    composizione("(Ale+R+Sp)", "642"),
    composizione("(Sp+R+Ale)", "642"),
    composizione("(Ale+R+R+Sp)", "642"),
    composizione("(Sp+R+R+Ale)", "642"),
    composizione("(Ale+R+R+R+Sp)", "642"),
    composizione("(Sp+R+R+R+Ale)", "642"),
    composizione("(Ale+R+Ale)", "642"),
    // The 642 twin of the TAF composition of the same name.
    {aggiungi_se_altra, "(Ale+R+R+Ale)", 0, 0, "", 0, "", 0, "", "642", "506"},
    composizione("(Ale+R+R+R+Ale)", "642"),
    composizione("(Ale+Sp)(Sp+Ale)", "642"),
    composizione("(Sp+Ale)(Sp+Ale)", "642"),
    composizione("(Sp+Ale)(Sp+R+Ale)", "642"),
    composizione("(Ale+R+Sp)(Sp+R+Ale)", "642"),
    composizione("(Sp+R+Ale)(Sp+R+Ale)", "642"),
    composizione("(Sp+R+Ale)(Ale+R+R+Sp)", "642"),
    composizione("(Ale+R+Ale)(Sp+R+Ale)", "642"),
    composizione("(Sp+R+R+Ale)(Ale+R+R+Ale)", "642"),
    composizione("(Ale+R+Ale)(Ale+R+R+Ale)", "642"),
    composizione("(Ale+R+R+Ale)(Ale+R+R+Ale)", "642"),
    composizione("(Ale+R+R+R+Ale)(Ale+R+R+Ale)", "642"),
    composizione("(Ale+R+R+R+Ale)(Ale+R+R+R+Ale)", "642"),
}};

}  // namespace

std::span<const RimorchiatoIncorporato> rimorchiati_incorporati()
{
    return righe;
}

}  // namespace app
