// The rows a new database starts with: traction units, station types and the signal lookup lists.
#include "db/seme.h"

#include <span>

namespace db {

namespace {

// One type of the station catalogue.
struct TipoStazione {
    int id_stazione;
    const char* stazione;  // "testa" in the name marks a terminus
    int n_stazione;        // layout code drawn by the station scene
    int fermata;           // 1 halt, 2 station, 3 crossover post
    int fabbricato;        // 1 with a passenger building
    int scambi_60;         // 1 points at 60 km/h (stations only)
    int binari;
    int binario_unico;     // 1 single-track line
};

// Traction units offered for a new train; "642", "645" and "656" come with the
// start-up upgrades. The first name in alphabetical order is a locomotive, so
// the towed-stock lists built at window load are those of a locomotive.
constexpr const char* mezzi_trazione[] = {
    "444R", "646", "D445", "E402B", "E424", "E444", "E464", "E632", "E633", "TAF",
};

// One type per layout code drawn by the station scene. Keys follow the layout
// codes in ascending order from 58, so that key 61 (the stations of a new train)
// is the 5-track through station with a passenger building, layout code 4.
// Odd codes are the types without a passenger building, even ones those with one
// (119 and 120 both without); 41-54, 85, 86, 101 and 102 have points at 60 km/h.
constexpr TipoStazione tipi_stazione[] = {
    {58, "Stazione di transito 5 binari", 1, 2, 0, 0, 5, 0},
    {59, "Stazione di transito 5 binari", 2, 2, 1, 0, 5, 0},
    {60, "Stazione di transito 5 binari con scalo merci", 3, 2, 0, 0, 5, 0},
    {61, "Stazione di transito 5 binari con scalo merci", 4, 2, 1, 0, 5, 0},
    {62, "Stazione di testa di arrivo 5 binari", 5, 2, 0, 0, 5, 0},
    {63, "Stazione di testa di arrivo 5 binari", 6, 2, 1, 0, 5, 0},
    {64, "Stazione di diramazione 5 binari", 7, 2, 0, 0, 5, 0},
    {65, "Stazione di diramazione 5 binari", 8, 2, 1, 0, 5, 0},
    {66, "Stazione di transito 4 binari", 11, 2, 0, 0, 4, 0},
    {67, "Stazione di transito 4 binari", 12, 2, 1, 0, 4, 0},
    {68, "Posto di comunicazione", 21, 3, 0, 0, 2, 0},
    {69, "Posto di comunicazione", 22, 3, 1, 0, 2, 0},
    {70, "Fermata 2 binari", 23, 1, 0, 0, 2, 0},
    {71, "Fermata 2 binari", 24, 1, 1, 0, 2, 0},
    {72, "Fermata 2 binari senza segnali, con cippi", 25, 1, 0, 0, 2, 0},
    {73, "Fermata 2 binari senza segnali, con cippi", 26, 1, 1, 0, 2, 0},
    {74, "Fermata 2 binari senza segnali", 27, 1, 0, 0, 2, 0},
    {75, "Fermata 2 binari senza segnali", 28, 1, 1, 0, 2, 0},
    {76, "Stazione di transito 5 binari", 41, 2, 0, 1, 5, 0},
    {77, "Stazione di transito 5 binari", 42, 2, 1, 1, 5, 0},
    {78, "Stazione di transito 5 binari con scalo merci", 43, 2, 0, 1, 5, 0},
    {79, "Stazione di transito 5 binari con scalo merci", 44, 2, 1, 1, 5, 0},
    {80, "Stazione di testa di arrivo 5 binari", 45, 2, 0, 1, 5, 0},
    {81, "Stazione di testa di arrivo 5 binari", 46, 2, 1, 1, 5, 0},
    {82, "Stazione di diramazione 5 binari", 47, 2, 0, 1, 5, 0},
    {83, "Stazione di diramazione 5 binari", 48, 2, 1, 1, 5, 0},
    {84, "Stazione di transito 4 binari", 51, 2, 0, 1, 4, 0},
    {85, "Stazione di transito 4 binari", 52, 2, 1, 1, 4, 0},
    {86, "Stazione di transito 4 binari con scalo merci", 53, 2, 0, 1, 4, 0},
    {87, "Stazione di transito 4 binari con scalo merci", 54, 2, 1, 1, 4, 0},
    {88, "Stazione di testa di arrivo 2 binari", 61, 2, 0, 0, 2, 0},
    {89, "Stazione di testa di arrivo 2 binari", 62, 2, 1, 0, 2, 0},
    {90, "Stazione di transito 3 binari", 75, 2, 0, 0, 3, 0},
    {91, "Stazione di transito 3 binari", 76, 2, 1, 0, 3, 0},
    {92, "Stazione di transito 3 binari", 85, 2, 0, 1, 3, 0},
    {93, "Stazione di transito 3 binari", 86, 2, 1, 1, 3, 0},
    {94, "Stazione di incrocio su binario unico", 91, 2, 0, 0, 2, 1},
    {95, "Stazione di incrocio su binario unico", 92, 2, 1, 0, 2, 1},
    {96, "Stazione di incrocio su binario unico", 101, 2, 0, 1, 2, 1},
    {97, "Stazione di incrocio su binario unico", 102, 2, 1, 1, 2, 1},
    {98, "Fermata su binario unico, marciapiede a destra", 111, 1, 0, 0, 1, 1},
    {99, "Fermata su binario unico, marciapiede a destra", 112, 1, 1, 0, 1, 1},
    {100, "Fermata su binario unico, marciapiede a sinistra", 113, 1, 0, 0, 1, 1},
    {101, "Fermata su binario unico, marciapiede a sinistra", 114, 1, 1, 0, 1, 1},
    {102, "Fermata su binario unico con pensilina, marciapiede a destra", 115, 1, 0, 0, 1, 1},
    {103, "Fermata su binario unico con pensilina, marciapiede a destra", 116, 1, 1, 0, 1, 1},
    {104, "Fermata su binario unico con pensilina, marciapiede a sinistra", 117, 1, 0, 0, 1, 1},
    {105, "Fermata su binario unico con pensilina, marciapiede a sinistra", 118, 1, 1, 0, 1, 1},
    {106, "Fermata su binario unico, marciapiedi sui due lati", 119, 1, 0, 0, 1, 1},
    {107, "Fermata su binario unico con pensilina, marciapiedi sui due lati", 120, 1, 0, 0, 1, 1},
    {108, "Fermata su binario unico senza segnali, marciapiede a destra", 121, 1, 0, 0, 1, 1},
    {109, "Fermata su binario unico senza segnali, marciapiede a destra", 122, 1, 1, 0, 1, 1},
    {110, "Fermata su binario unico senza segnali, marciapiede a sinistra", 123, 1, 0, 0, 1, 1},
    {111, "Fermata su binario unico senza segnali, marciapiede a sinistra", 124, 1, 1, 0, 1, 1},
    {112, "Fermata su binario unico senza segnali con pensilina, marciapiede a destra", 125, 1, 0, 0, 1, 1},
    {113, "Fermata su binario unico senza segnali con pensilina, marciapiede a destra", 126, 1, 1, 0, 1, 1},
    {114, "Fermata su binario unico senza segnali con pensilina, marciapiede a sinistra", 127, 1, 0, 0, 1, 1},
    {115, "Fermata su binario unico senza segnali con pensilina, marciapiede a sinistra", 128, 1, 1, 0, 1, 1},
};

struct VoceElenco {
    int id;
    const char* testo;
};

// Lamp colours; 0 is the disc without a lamp. No row 8: the station lists offer every row.
constexpr VoceElenco colori_disco[] = {
    {0, "Nessuna luce"},
    {1, "Spento"},
    {2, "Rosso"},
    {3, "Giallo"},
    {4, "Verde"},
    {5, "Giallo lampeggiante"},
    {6, "Verde lampeggiante (fase 1)"},
    {7, "Verde lampeggiante (fase 2)"},
};

// Ten permissive entries below 11, the inverted V at 11-13, then the two "none"
// rows: the signal editor picks entries 10 and 3 of its lists by position.
constexpr VoceElenco permissivi[] = {
    {1, "Tabella P"},
    {2, "P spenta"},
    {3, "P accesa"},
    {4, "P lampeggiante"},
    {5, "A spenta"},
    {6, "A accesa"},
    {7, "A lampeggiante"},
    {8, "D spenta"},
    {9, "D accesa"},
    {10, "D lampeggiante"},
    {11, "V rovesciata spenta"},
    {12, "V rovesciata accesa"},
    {13, "V rovesciata lampeggiante"},
    {14, "Assente"},
    {15, "No Permissivo"},
};

// Boards 1-6 are "Prot." and 7-12 "Part.": saving splits the id into those two groups.
constexpr VoceElenco tabelle_descrittive[] = {
    {1, "Prot.esterna"},   {2, "Prot.interna"},    {3, "Prot.interna 1"},  {4, "Prot.interna 2"},
    {5, "Prot.interna 3"}, {6, "Prot.interna 4"},  {7, "Part.esterna"},    {8, "Part.interna"},
    {9, "Part.interna 1"}, {10, "Part.interna 2"}, {11, "Part.interna 3"}, {12, "Part.interna 4"},
};

// The crossing editor uses the list position: river, road, railway in this order.
constexpr VoceElenco fiumi_strade_ferrovie[] = {
    {1, "Fiume"},
    {2, "Strada"},
    {3, "Ferrovia"},
};

struct ElencoFisso {
    const char* inserimento;
    std::span<const VoceElenco> voci;
};

constexpr ElencoFisso elenchi[] = {
    {"INSERT INTO colore_disco (id_colore_disco, colore_disco) VALUES (?, ?)", colori_disco},
    {"INSERT INTO permissivo (id_permissivo, permissivo) VALUES (?, ?)", permissivi},
    {"INSERT INTO tabella_descrittiva (id_tabella_descrittiva, tabella_descrittiva) VALUES (?, ?)", tabelle_descrittive},
    {"INSERT INTO fiume_strada_ferrovia (id_fiume_strada_ferrovia, fiume_strada_ferrovia) VALUES (?, ?)", fiumi_strade_ferrovie},
};

base::Esito errore_seme(const base::Esito& e)
{
    return base::Esito::errore(QStringLiteral("Impossibile scrivere il contenuto iniziale dell'archivio: ") + e.messaggio);
}

}  // namespace

base::Esito inserisci_seme(Archivio& archivio)
{
    Archivio::Transazione transazione(archivio);
    for (const char* nome : mezzi_trazione)
        if (auto e = archivio.esegui(QStringLiteral("INSERT INTO mezzo_trazione (mezzo_trazione) VALUES (?)"), {QString::fromUtf8(nome)}); !e)
            return errore_seme(e);
    for (const TipoStazione& t : tipi_stazione) {
        const Parametri valori = {t.id_stazione, QString::fromUtf8(t.stazione), t.n_stazione, t.fermata,
                                  t.fabbricato,  t.scambi_60,                   t.binari,     t.binario_unico};
        if (auto e = archivio.esegui(QStringLiteral("INSERT INTO stazioni (id_stazione, stazione, n_stazione, fermata, fabbricato, "
                                                    "scambi_60, binari, binario_unico) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                                     valori);
            !e)
            return errore_seme(e);
    }
    for (const ElencoFisso& elenco : elenchi)
        for (const VoceElenco& voce : elenco.voci)
            if (auto e = archivio.esegui(QString::fromLatin1(elenco.inserimento), {voce.id, QString::fromUtf8(voce.testo)}); !e)
                return errore_seme(e);
    return transazione.conferma();
}

}  // namespace db
