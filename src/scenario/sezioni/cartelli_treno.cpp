// The trackside board sections: worksite, cab-signalling, yellow level-crossing, departure-route and stop boards.
#include "scenario/sezioni/sezioni_treno.h"

#include "scenario/sezioni/voci_riga.h"

namespace scenario {

using namespace sezioni_b;

namespace {

// One member of the family: its rows, its line and the one object it stores in the
// cell after the one of its position.
struct MembroCartelli {
    const char* parola_chiave;
    int numero_oggetto;
    int numero_valori;  // items after the position: var_1 (and var_2)
    std::uint8_t codice;
    const char* oltre_fine;
    const char* affollamento;
};

constexpr MembroCartelli cartello_cfs{"cartello cfs", 103, 2, 60,
                                      "Posizione cartello cantiere fischio o squadra oltre la fine del percorso",
                                      "Non si può memorizzare il cartello cantiere fischio o squadra. Troppi oggetti alla posizione "};
constexpr MembroCartelli cartello_rs{"cartello rs", 107, 1, 61,
                                     "Posizione cartello della ripetizione segnali oltre la fine del percorso",
                                     "Non si può memorizzare il cartello della ripetizione segnali. Troppi oggetti alla posizione "};
constexpr MembroCartelli tabella_plad{"tabella plad", 108, 2, 58,
                                      "Posizione cartello giallo con scritta PL oltre la fine del percorso",
                                      "Non si può memorizzare il cartello giallo con scritta PL. Troppi oggetti alla posizione "};
constexpr MembroCartelli cartello_tip{"cartello tip", 111, 0, 62,
                                      "Posizione cartello termine itinerario di partenza oltre la fine del percorso",
                                      "Non si può memorizzare il cartello termine itinerario di partenza. Troppi oggetti alla posizione "};
constexpr MembroCartelli tabella_fermata{"tabella fermata", 112, 2, 63, "Posizione tabella fermata oltre la fine del percorso",
                                         "Non si può memorizzare la tabella fermata. Troppi oggetti alla posizione "};

void scrivi_cartelli(ContestoSezioni& c, const MembroCartelli& membro)
{
    scrivi_righe_var(c, membro.numero_oggetto, QString::fromUtf8(membro.parola_chiave), membro.numero_valori);
}

QString leggi_cartello(ContestoLettura& c, const MembroCartelli& membro)
{
    const std::int32_t p = c.voci->leggi_long();
    ValoriOggetto valori;
    if (membro.numero_valori >= 1)
        valori.valore_1 = c.voci->leggi_long();
    if (membro.numero_valori >= 2)
        valori.valore_2 = c.voci->leggi_long();
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    return memorizza_oggetto_cella(c.modello, p, membro.codice, 1, valori,
                                   {QString::fromUtf8(membro.oltre_fine), QString::fromUtf8(membro.affollamento)});
}

}  // namespace

void scrivi_cartello_cfs(ContestoSezioni& c) { scrivi_cartelli(c, cartello_cfs); }
void scrivi_cartello_rs(ContestoSezioni& c) { scrivi_cartelli(c, cartello_rs); }
void scrivi_tabella_plad(ContestoSezioni& c) { scrivi_cartelli(c, tabella_plad); }
void scrivi_cartello_tip(ContestoSezioni& c) { scrivi_cartelli(c, cartello_tip); }
void scrivi_tabella_fermata(ContestoSezioni& c) { scrivi_cartelli(c, tabella_fermata); }

EsitoRamo ramo_cartello_cfs(ContestoLettura& c, QStringView) { return leggi_cartello(c, cartello_cfs); }
EsitoRamo ramo_cartello_rs(ContestoLettura& c, QStringView) { return leggi_cartello(c, cartello_rs); }
EsitoRamo ramo_tabella_plad(ContestoLettura& c, QStringView) { return leggi_cartello(c, tabella_plad); }
EsitoRamo ramo_cartello_tip(ContestoLettura& c, QStringView) { return leggi_cartello(c, cartello_tip); }
EsitoRamo ramo_tabella_fermata(ContestoLettura& c, QStringView) { return leggi_cartello(c, tabella_fermata); }

}  // namespace scenario
