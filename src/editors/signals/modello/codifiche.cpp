// The codecs of the light-signal values between what the boxes hold and what the tables store.
#include "editors/signals/modello/codifiche.h"

#include "base/numeri.h"

namespace segnali {

double codifica_ritardo(const Ritardo& r, bool sinistro_presente)
{
    if (!sinistro_presente || r.secondi == 0) return 0;
    return r.attivazione == Attivazione::a_700 ? r.secondi / 1000 : r.secondi;
}

Ritardo decodifica_ritardo(double valore)
{
    if (valore == 0) return {0, Attivazione::nessuna};
    if (valore > 0 && valore < 1) return {base::arrotonda(valore * 1000), Attivazione::a_700};
    return {valore, Attivazione::a_300};
}

int codifica_disco(int codice) { return codice == disco_lato_assente ? 0 : codice; }

int codifica_permissivo(int permissivo, int v)
{
    if (permissivo != permissivo_nessuno) return permissivo;
    return v == v_assente ? 0 : v;
}

SceltaPermissivo decodifica_permissivo(int valore, bool riga_trovata)
{
    if (!riga_trovata) return {};
    if (valore >= v_prima && valore <= v_ultima) return {permissivo_nessuno, valore};
    if (valore == 0) return {permissivo_nessuno, v_assente};
    return {valore, nessuna_scelta};
}

int riga_permissivo(int valore) { return valore == 0 ? permissivo_nessuno : valore; }

namespace {

// The boards in code order: 1-6 protection, 7-12 departure, each "esterna", "interna", "interna 1" to "interna 4".
constexpr const char* tabelle[] = {"Prot.esterna",   "Prot.interna",   "Prot.interna 1", "Prot.interna 2",
                                   "Prot.interna 3", "Prot.interna 4", "Part.esterna",   "Part.interna",
                                   "Part.interna 1", "Part.interna 2", "Part.interna 3", "Part.interna 4"};
constexpr int scritte_per_colore = 6;
constexpr int numero_tabelle = 12;

}  // namespace

std::pair<int, int> codifica_tabella(int codice)
{
    if (codice < 1 || codice > numero_tabelle) return {0, 0};
    return {(codice - 1) / scritte_per_colore + 1, (codice - 1) % scritte_per_colore};
}

int decodifica_tabella(int colore, int scritta)
{
    if (colore < 1 || colore > 2 || scritta < 0 || scritta >= scritte_per_colore) return -1;
    return (colore - 1) * scritte_per_colore + scritta + 1;
}

QString testo_tabella(int codice)
{
    if (codice < 1 || codice > numero_tabelle) return {};
    return QString::fromLatin1(tabelle[codice - 1]);
}

}  // namespace segnali
