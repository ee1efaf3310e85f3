// The table of the single-object stores: items, kind, cell shift, values and the two messages of each keyword.
#include "scenario/lettura/oggetti_singoli.h"

#include "base/numeri.h"
#include "scenario/modello/posti_cella.h"
#include "scenario/sezioni/voci_riga.h"

#include <array>

namespace scenario {

namespace {

using Voci = std::array<std::int32_t, 8>;  // the items after the position, in file order

// Durations as round(s ^ 0.6666), the simulator's time scale of these events.
constexpr double esponente_durate = 0.6666;

// Window height and message numbers, then the two document numbers, packed in base 40:
// the simulator reads the wrapped 16-bit values.
ValoriOggetto valori_improvvisa_chiusura(const Voci& v)
{
    return {v[7], base::avvolgi_16((static_cast<std::int64_t>(v[4]) * 40 + v[2]) * 40 + v[3]),
            base::avvolgi_16(static_cast<std::int64_t>(v[0]) * 40 + v[1]),
            sezioni_b::potenza_arrotondata(v[5], esponente_durate, 32767), sezioni_b::potenza_arrotondata(v[6], esponente_durate, 255)};
}

// The shortest and longest duration: 32000 s fits as 1007.
ValoriOggetto valori_mancanza_tensione(const Voci& v)
{
    return {sezioni_b::potenza_arrotondata(v[0], esponente_durate, 32767), sezioni_b::potenza_arrotondata(v[1], esponente_durate, 32767),
            0, 0, 0};
}

// The display time of a message or a new form: 500 s fits the byte as 63.
ValoriOggetto valori_messaggio(const Voci& v)
{
    return {v[0], v[1], v[2], v[3], sezioni_b::potenza_arrotondata(v[4], esponente_durate, 255)};
}

struct RigaOggetto {
    OggettoSingolo oggetto;
    int numero_voci;     // items after the position
    std::uint8_t codice;
    double spostamento;  // 1: the cell after the one that holds the position
    const char* oltre_fine;
    const char* affollamento;  // the position follows it
    ValoriOggetto (*valori)(const Voci&);  // nullptr: the items in order, the rest 0
};

constexpr RigaOggetto righe_oggetti[] = {
    {OggettoSingolo::pioggia, 2, 81, 1, "Posizione pioggia oltre la fine del percorso",
     "Non si può memorizzare la pioggia. Troppi oggetti alla posizione ", nullptr},
    {OggettoSingolo::colori, 1, 92, 1, "Posizione per caricameto file colori oltre la fine del percorso",
     "Non si può memorizzare il caricamento del file colori. Troppi oggetti alla posizione ", nullptr},
    {OggettoSingolo::consenso_superamento, 1, 42, 0, "Posizione consenso superamento segnale oltre la fine del percorso",
     "Non si può memorizzare il consenso superamento segnale. Troppi oggetti alla posizione ", nullptr},
    {OggettoSingolo::assenza_codice_improvvisa, 0, 13, 0, "Posizione assenza codice improvvisa oltre la lunghezza del percorso",
     "Non si può memorizzare assenza codice improvvisa . Troppi oggetti alla posizione ", nullptr},
    {OggettoSingolo::improvvisa_chiusura, 8, 40, 0, "Posizione improvvisa chiusura oltre la fine del percorso",
     "Non si può memorizzare improvvisa chiusura. Troppi oggetti alla posizione ", valori_improvvisa_chiusura},
    {OggettoSingolo::abbattimento_codice, 1, 12, 0, "Posizione abbattimeto codice oltre la lunghezza del percorso",
     "Non si può memorizzare l' abbattimeto codice. Troppi oggetti alla posizione ", nullptr},
    {OggettoSingolo::mancanza_tensione, 2, 31, 0, "Posizione punto mancanza tensione oltre la fine del percorso",
     "Non si può memorizzare il punto di mancanza tensione. Troppi oggetti alla posizione ", valori_mancanza_tensione},
    {OggettoSingolo::difficolta_derivazione_corrente, 1, 32, 0,
     "Posizione punto difficoltà di derivazione della corrente oltre la fine del percorso",
     "Non si può memorizzare il punto di difficoltà di derivazione della corrente. Troppi oggetti alla posizione ", nullptr},
    {OggettoSingolo::messaggio, 5, 45, 0, "Posizione messaggio oltre la fine del percorso",
     "Non si può memorizzare il messaggio. Troppi oggetti alla posizione ", valori_messaggio},
    {OggettoSingolo::nuovo_modulo, 5, 44, 0, "Posizione nuovo modulo oltre la fine del percorso",
     "Non si può memorizzare il nuovo modulo. Troppi oggetti alla posizione ", valori_messaggio},
    {OggettoSingolo::prova_freno, 2, 46, 0, "Posizione prova freno oltre la fine del percorso",
     "Non si può memorizzare la prova freno. Troppi oggetti alla posizione ", nullptr},
};

}  // namespace

EsitoRamo leggi_oggetto_singolo(ContestoLettura& c, OggettoSingolo oggetto)
{
    const RigaOggetto& riga = righe_oggetti[static_cast<std::size_t>(oggetto)];
    const std::int32_t p = c.voci->leggi_long();
    Voci v{};
    for (int i = 0; i < riga.numero_voci; ++i)
        v[static_cast<std::size_t>(i)] = c.voci->leggi_long();
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    const ValoriOggetto valori = riga.valori ? riga.valori(v) : ValoriOggetto{v[0], v[1], v[2], v[3], v[4]};
    return memorizza_oggetto_cella(c.modello, p, riga.codice, riga.spostamento, valori,
                                   {QString::fromUtf8(riga.oltre_fine), QString::fromUtf8(riga.affollamento)});
}

}  // namespace scenario
