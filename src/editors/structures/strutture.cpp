// The tunnel, bridge and overpass editors as frame descriptors, and the registration of the four structure editors.
#include "editors/structures/strutture.h"

#include "base/numeri.h"
#include "editors/frame/controlli_campo.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"
#include "scenario/modello/modello_percorso.h"

#include <QLineEdit>

namespace editors {

namespace {

// The four colours of a tunnel: walls, their lines, the portal and its lines; each preset is also the default.
struct ColoreGalleria {
    const char* gruppo;
    const char* titolo;
    int primo;  // the first of its three boxes (Text1...) and columns (var_4...)
    const char* predefinito;
};

const ColoreGalleria colori_galleria[] = {
    {"Frame1", "Colore pareti montagna", 1, "130,0,0"},
    {"Frame2", "Colore righe che deliminano le pareti della montagna", 4, "40,40,40"},
    {"Frame3", "Colore ingresso galleria", 7, "70,60,60"},
    {"Frame4", "Colore righe che deliminano l' ingresso galleria", 10, "40,40,40"},
};

constexpr double lunghezza_pezzo_galleria = 50;

// The rows of one kind of the current train, counted inside the transaction of the row just written.
base::Risultato<std::int64_t> conta_righe(FinestraEditore& f)
{
    auto righe = f.contesto().archivio.interroga(f.seleziona(QStringLiteral("COUNT(*) AS n"), {}), f.parametri_proprietario());
    if (!righe) return base::Risultato<std::int64_t>::errore(righe.messaggio());
    return righe->empty() ? 0 : righe->front().intero(u"n");
}

}  // namespace

DescrittoreEditore descrittore_gallerie()
{
    DescrittoreEditore d;
    d.codice = 113;
    // Four colour groups one under the other are taller than a laptop's screen.
    d.campi_in_due_colonne = true;
    d.titolo = d.intestazione = QStringLiteral("Montagne (gallerie) ");
    d.scarto_vista = d.scarto_arrotondamento = -42;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione inizio galleria");
    d.campi = {casella_campo("var_1", "Lunghezza galleria", "valore minimo 50 metri"),
               casella_campo("var_2", "Tipo di montagna", "valori da 1 a 29, ad esclusione 3 e 5"),
               casella_campo("var_3", "Nicchie", "0= no nicchie, 1= si nicchie")};
    for (const auto& c : colori_galleria) {
        CampoEditore gruppo = casella_campo(c.gruppo, c.titolo, "");
        gruppo.tipo = TipoCampo::colore;
        gruppo.predefinito = QLatin1String(c.predefinito);
        for (int i = 0; i < 3; ++i) {
            gruppo.parti << QStringLiteral("Text%1").arg(c.primo + i);
            gruppo.colonne_parti << QStringLiteral("var_%1").arg(c.primo + 3 + i);
        }
        d.campi.push_back(gruppo);
    }
    // The length is cut down to whole 50 m pieces before it is checked, and the box shows the cut.
    d.normalizza = [](FinestraEditore& f) {
        QLineEdit* lunghezza = f.casella(QStringLiteral("var_1"));
        // Read as every typed number is ("1.249,5" is 1249.5), then cut: a fraction goes down with the pieces. A text
        // that stands for no number stays for the frame to refuse.
        const auto metri = base::numero_digitato(lunghezza->text());
        if (!metri) return;
        lunghezza->setText(base::testo_numero(base::parte_intera(*metri / lunghezza_pezzo_galleria) * lunghezza_pezzo_galleria));
    };
    d.controlli = {
        fuori_intervallo(QStringLiteral("var_1"), lunghezza_pezzo_galleria, massimo_campo, QStringLiteral("- lunghezza galleria (minimo 50 metri)")),
        {[](const ValoriCampi& v) {
             const double t = v.numero(QStringLiteral("var_2"));
             // 3 is the mark the compile gives a tunnel close behind another; 5 is no mountain.
             return t < 1 || t == 3 || t == 5 || t > 29;
         },
         QStringLiteral("- tipo di montagna (valori da 1 a 29, ad esclusione 3 e 5)")},
        fuori_intervallo(QStringLiteral("var_3"), minimo_campo, 1, QStringLiteral("- nicchie (valori ammessi 0,1)")),
    };
    // The compiled scenario holds so many tunnels: one more is refused before it is stored, not by the compile.
    d.righe_compagne = [](FinestraEditore& f, const EventoRiga& e) -> base::Esito {
        if (e.operazione != OperazioneRiga::salva && e.operazione != OperazioneRiga::copia) return base::Esito::ok();
        const auto n = conta_righe(f);
        if (!n) return base::Esito::errore(n.messaggio());
        if (*n > scenario::numero_montagne_massimo)
            return base::Esito::errore(QStringLiteral("Raggiunto il numero massimo di montagne (%1): la galleria non può essere memorizzata.")
                                           .arg(scenario::numero_montagne_massimo));
        return base::Esito::ok();
    };
    return d;
}

DescrittoreEditore descrittore_ponti()
{
    DescrittoreEditore d;
    d.codice = 106;
    d.intestazione = QStringLiteral("Ponti");
    d.scarto_vista = d.scarto_arrotondamento = 5;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione ponte");
    d.campi = {casella_campo("var_1", "Lunghezza ponte", ""), casella_campo("var_2", "Tipo ringhiera", "valori ammessi 0,1")};
    d.colonne_riportate = colonne_var_riportate(d.campi, 1, 9);
    d.controlli = {fuori_intervallo(QStringLiteral("var_2"), minimo_campo, 1, QStringLiteral("- tipo ringhiera (valori ammessi 0,1)"))};
    // The bridge's end, kept with every row written, tells the crossing editor where a bridge spans the track.
    d.righe_compagne = [](FinestraEditore& f, const EventoRiga& e) -> base::Esito {
        if (e.operazione == OperazioneRiga::elimina) return base::Esito::ok();
        return f.contesto().archivio.esegui(
            QStringLiteral("UPDATE tabella_oggetti SET var_15 = posizione_oggetto + COALESCE(var_1, 0) WHERE id_oggetto = ?"),
            {QVariant(static_cast<qint64>(e.id))});
    };
    return d;
}

DescrittoreEditore descrittore_cavalcavia()
{
    DescrittoreEditore d;
    d.codice = 116;
    d.intestazione = QStringLiteral("Cavalcavia");
    d.scarto_vista = d.scarto_arrotondamento = 0;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione cavalcavia");
    d.riga_posizione_vuota = QStringLiteral("- posizione cavalcavia");
    d.campi = {casella_campo("var_1", "Lunghezza cavalcavia", "Lunghezza max 1000 metri"),
               casella_campo("var_3", "Tipo cavalcavia", "Valori ammessi 0,1,2")};
    d.controlli = {
        fuori_intervallo(QStringLiteral("var_1"), 10, massimo_campo, QStringLiteral("- lunghezza cavalcavia (lunghezza min 10 metri)")),
        fuori_intervallo(QStringLiteral("var_1"), minimo_campo, 1000, QStringLiteral("- lunghezza cavalcavia (lunghezza max 1000 metri)")),
        fuori_intervallo(QStringLiteral("var_3"), minimo_campo, 2, QStringLiteral("- tipo cavalcavia (valori ammessi 0,1,2)")),
    };
    return d;
}

void registra_editori_strutture()
{
    registra_descrittori({descrittore_gallerie, descrittore_ponti, descrittore_cavalcavia, descrittore_fiumi});
}

}  // namespace editors
