// The track plan windows as data: captions, boxes, key filters and offsets per kind, and the hooks that hand the rows to the track plan rules.
#include "editors/track_plan/finestre_planimetria.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "editors/frame/contesto.h"
#include "editors/frame/finestra_editore.h"
#include "editors/frame/frecce_su_giu.h"
#include "editors/track_plan/archivio_planimetria.h"
#include "editors/track_plan/azioni.h"
#include "editors/track_plan/opzioni_curva.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace editors {
namespace {

using planimetria::Elemento;

// A value box: its caption, tool tip, the text after pulisci_campi, the digit filter, and the column it shows.
struct Casella {
    const char* etichetta;
    const char* suggerimento;
    const char* predefinito;
    bool solo_cifre;
    const char* colonna;
};

// Which of the frame's captions a place is for, where the windows name it apart.
enum class Ruolo : std::uint8_t {
    proprio,                 // the control named in the row
    titolo,                  // the title label
    etichetta_posizione,     // "Posizione", over the view box
    etichetta_zoom,          // "Zoom"
    etichetta_orientamento,  // "Orientamento"
};

// A control's place in the design, in twips of the client area.
struct Posto {
    const char* nome;
    int sinistra, cima, larghezza, altezza;
    Ruolo ruolo = Ruolo::proprio;
    bool centrato = false;  // the caption stands in the middle of its box, clear of the buttons its box spans
};

// The client area and the places the four windows share: the views, grid, stepping and commands at the right, the
// element area left of x = 6600.
constexpr QSize area_finestra{15240, 10710};
constexpr Posto posti_comuni[] = {
    {"treno", 360, 60, 7215, 255},
    {nullptr, 8040, 60, 7125, 255, Ruolo::titolo},
    {"Picture1", 6600, 375, 8715, 4590},
    // The design's 1665 twips cannot hold both headings at this program's font: the grid keeps its top, its right
    // edge beside the plan view and its height, and reaches left into the element area's free band under its boxes
    // (x > 4740 in every window at this height) as far as both headings show whole: in bold with a row chosen, beside
    // the scroll bar of a long list, at the factor a window takes in a main window of 701 pixels' height, under the drive band.
    {"DBGrid1", 4860, 5025, 3405, 4270},
    {nullptr, 10800, 5025, 1890, 315, Ruolo::etichetta_posizione, true},
    {"Command1", 8625, 5100, 1065, 540},
    {"Indietro", 9900, 5100, 1065, 540},
    {"Avanti", 12450, 5100, 1065, 540},
    {"Command2", 13725, 5100, 1065, 540},
    {"posizione", 11175, 5325, 1065, 315},
    {"Nuovo", 9900, 5700, 1065, 390},
    {"Salva", 11175, 5700, 1065, 390},
    // Where the load moves it: on Salva, which is never shown with it.
    {"Modifica", 11175, 5700, 1065, 390},
    {"Elimina", 12450, 5700, 1065, 390},
    {"Copia", 13725, 5700, 1065, 390},
    {"Picture2", 8325, 6150, 6990, 4515},
    {nullptr, 6600, 9330, 1740, 240, Ruolo::etichetta_zoom},
    {"HScroll4", 6750, 9600, 1440, 240},
    {nullptr, 6600, 9925, 1740, 315, Ruolo::etichetta_orientamento},
    {"HScroll1", 6750, 10200, 1440, 240},
};

struct Finestra {
    Elemento elemento;
    const char* titolo;                 // the title label's caption
    const char* nome_titolo;            // and its name
    const char* etichetta_posizione;    // caption of the position box's label
    const char* nome_etichetta_posizione;
    Casella caselle[5];                 // var_1 .. ; an entry without caption ends the list
    Posto posti[13];                    // the element area; an entry without name ends the list
};

constexpr Finestra finestre[] = {
    {Elemento::curva, "Curve", "Label3", "Posizione curva", "Lab_posizione_oggetto",
     {{"Lunghezza della curva", "", "300", true, "lunghezza"}},
     // The boxes where the other windows have their first two; the curve types under them. The up-down stands at
     // the position box's left, the room at its right (135 twips up to its caption) being too narrow for its arrows.
     {{"posizione_oggetto", 375, 450, 840, 315},
      {"UpDown1", 120, 450, 255, 315},
      {"Lab_posizione_oggetto", 1350, 525, 2190, 240},
      {"var_1", 375, 975, 840, 315},
      {"Lab_var_1", 1350, 1050, 3390, 240},
      {"Frame1", 375, 1500, 4365, 3555}}},
    {Elemento::esse, "Curve ad esse", "Label4", "Posizione curva ad esse", "Lab_posizione_oggetto",
     {{"Direzione", "0=destra sinistra, 1=sinistra destra", "0", true, "direzione"},
      {"Tipo", "0=curva stretta, 1=curva ampia", "0", true, "tipo"}},
     {{"posizione_oggetto", 375, 450, 840, 315},
      {"Lab_posizione_oggetto", 1350, 525, 2190, 240},
      {"var_1", 375, 975, 840, 315},
      {"Lab_var_1", 1350, 1050, 3390, 240},
      {"var_2", 375, 1500, 840, 315},
      {"Lab_var_2", 1350, 1575, 3390, 240}}},
    {Elemento::bivio, "Bivi", "Label4", "Posizione Bivio", "Lab_posizione_oggetto",
     {{"Punta o Calcio", "", "0", true, "calcio"},
      {"Sinistra o Destra", "", "0", true, "destra"},
      {"Deviata o Corretto tracciato", "", "0", false, "corretto_tracciato"},
      {"Velocità deviata", "", "0", false, "velocita"},
      {"Distanza palone unico", "", "13", false, "distanza_palone_unico"}},
     {{"posizione_oggetto", 375, 450, 840, 315},
      {"Lab_posizione_oggetto", 1350, 525, 2190, 240},
      {"var_1", 375, 975, 840, 315},
      {"Lab_var_1", 1350, 1050, 3390, 240},
      {"var_2", 375, 1500, 840, 315},
      {"Lab_var_2", 1350, 1575, 3390, 240},
      {"var_3", 360, 2040, 840, 315},
      {"Lab_var_3", 1335, 2115, 3390, 240},
      {"var_4", 360, 2565, 840, 315},
      {"Lab_var_4", 1335, 2640, 3390, 240},
      {"var_5", 360, 3120, 840, 315},
      {"Lab_var_5", 1335, 3195, 3390, 240},
      {"id_oggetto", 3225, 600, 615, 315}}},
    {Elemento::binari, "Doppio binario o binario unico", "Label3", "Posizione variazione numero binari", "Lab_posizione_binari",
     {{"Numero binari", "1=binario unico, 2=doppio binario", "", true, "numero_binari"},
      {"Velocità", "0=30 km/h; 1=60 km/h o 100 km/h", "", false, "velocita"},
      {"Deviata o Corretto tracciato", "0=deviata, 1=corretto tracciato", "", false, "corretto_tracciato"}},
     // Label1, without caption, is a band under the boxes that shows and hides with them.
     {{"posizione_oggetto", 375, 450, 840, 315},
      {"Lab_posizione_binari", 1350, 525, 3165, 315},
      {"var_1", 375, 980, 840, 315},
      {"Lab_var_1", 1350, 1050, 2190, 240},
      {"var_2", 375, 1500, 840, 315},
      {"Lab_var_2", 1350, 1575, 2190, 240},
      {"var_3", 375, 2025, 840, 315},
      {"Lab_var_3", 1350, 2100, 2190, 240},
      {"Label1", 375, 2550, 5790, 1215},
      {"id_oggetto", 4800, 600, 615, 285}}},
};

const Finestra& finestra_di(Elemento e) { return finestre[static_cast<std::size_t>(e)]; }

// The window's design: the places all four share, then its element area.
PostiControlli posti_di(const DescrittoreEditore& d, const Finestra& w)
{
    // The line under the top row, and the one between the line's caption and the title.
    PostiControlli posti{area_finestra, {}, {{QStringLiteral("linea_orizzontale"), QLine(0, 360, area_finestra.width(), 360)},
                                             {QStringLiteral("linea_verticale"), QLine(7800, 0, 7800, 360)}}};
    const auto aggiungi = [&posti](const QString& nome, const Posto& p) {
        posti.posti.push_back({nome, QRect(p.sinistra, p.cima, p.larghezza, p.altezza),
                               p.centrato ? Qt::Alignment(Qt::AlignCenter) : Qt::Alignment()});
    };
    for (const Posto& p : posti_comuni) {
        switch (p.ruolo) {
        case Ruolo::proprio: aggiungi(QLatin1String(p.nome), p); break;
        case Ruolo::titolo: aggiungi(d.nome_intestazione, p); break;
        case Ruolo::etichetta_posizione: aggiungi(d.etichette_frame.posizione, p); break;
        case Ruolo::etichetta_zoom: aggiungi(d.etichette_frame.zoom, p); break;
        case Ruolo::etichetta_orientamento: aggiungi(d.etichette_frame.orientamento, p); break;
        }
    }
    for (const Posto& p : w.posti) {
        if (!p.nome) break;
        aggiungi(QLatin1String(p.nome), p);
    }
    return posti;
}

QString nome_casella(std::size_t i) { return QStringLiteral("var_") + QString::number(i + 1); }

// The boxes as the rules read them.
planimetria::CampiElemento campi_di(FinestraEditore& f, Elemento e)
{
    planimetria::CampiElemento c;
    c.posizione_oggetto = f.casella(QStringLiteral("posizione_oggetto"))->text();
    for (std::size_t i = 0; i < f.descrittore().campi.size(); ++i) c.var[i] = f.casella(nome_casella(i))->text();
    if (e == Elemento::curva) c.parola_curva = parola_curva_scelta(f);
    return c;
}

// What the action left in the boxes is what the author sees.
void rimetti_campi(FinestraEditore& f, const planimetria::CampiElemento& c)
{
    f.casella(QStringLiteral("posizione_oggetto"))->setText(c.posizione_oggetto);
    for (std::size_t i = 0; i < f.descrittore().campi.size(); ++i) f.casella(nome_casella(i))->setText(c.var[i]);
}

void mostra_esito(FinestraEditore& f, const planimetria::EsitoAzione& e)
{
    using planimetria::Riuscita;
    auto& dialoghi = f.contesto().dialoghi;
    switch (e.riuscita) {
    case Riuscita::memorizzato: return;
    case Riuscita::campi_errati: return dialoghi.messaggio(e.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::avviso);
    case Riuscita::rifiutato:
    case Riuscita::fuori_linea:
    case Riuscita::non_numerico:
        return dialoghi.messaggio(e.messaggio, QStringLiteral("Inserimento dati"), base::IconaMessaggio::critico);
    // A row gone or changed elsewhere is told as every editor window tells it.
    case Riuscita::riga_mancante:
    case Riuscita::errore_archivio: return dialoghi.messaggio(e.messaggio, QStringLiteral("Editor"), base::IconaMessaggio::critico);
    }
}

EsitoRiga scrivi(FinestraEditore& f, Elemento e, OperazioneRiga operazione, const QString& risposta)
{
    auto& contesto = f.contesto();
    const std::int64_t id = f.casella(QStringLiteral("id_oggetto"))->text().toLongLong();
    planimetria::EsitoAzione esito;
    if (operazione == OperazioneRiga::elimina) {
        esito = planimetria::elimina(contesto.archivio, id, f.riga_letta());
    } else {
        if (!f.caselle_accettate(operazione != OperazioneRiga::copia)) return {};
        planimetria::Richiesta r{e, contesto.stato.idlinea, contesto.stato.lunghezza, campi_di(f, e),
                                 f.casella(QStringLiteral("posizione"))->text(), f.riga_letta()};
        if (operazione == OperazioneRiga::copia) {
            esito = planimetria::copia_elemento(contesto.archivio, r, risposta);
            // A copy leaves the position box as it was: the window still shows the source.
            r.campi.posizione_oggetto = f.casella(QStringLiteral("posizione_oggetto"))->text();
        } else {
            esito = planimetria::salva_elemento(contesto.archivio, r,
                                                operazione == OperazioneRiga::modifica ? std::optional(id) : std::nullopt);
        }
        rimetti_campi(f, r.campi);
    }
    mostra_esito(f, esito);
    return {esito.riuscita == planimetria::Riuscita::memorizzato, static_cast<double>(esito.inizio), esito.id};
}

// Curves and S-curves are found at the view itself, junctions and track-count points at the rounded position box.
base::Risultato<std::optional<db::Riga>> cerca(FinestraEditore& f, Elemento e)
{
    const bool alla_vista = e == Elemento::curva || e == Elemento::esse;
    const QString testo = alla_vista ? f.vista_oggetto() : f.casella(QStringLiteral("posizione_oggetto"))->text();
    return planimetria::elemento_alla_posizione(f.contesto().archivio, e, f.contesto().stato.idlinea, base::val(testo));
}

}  // namespace

DescrittoreEditore descrittore_planimetria(Elemento e)
{
    const Finestra& w = finestra_di(e);
    const int k = planimetria::descrizione(e).costante;
    DescrittoreEditore d;
    d.codice = planimetria::descrizione(e).codice;
    d.scarto_arrotondamento = k;
    d.scarto_vista = k;           // the walk's target: start + K − 17
    d.scarto_griglia = k - 25;    // a grid row shows the view start − 25 + K
    d.cammino = e != Elemento::curva;
    // A Backspace after a letter typed into the view box leaves the number; only the curve window makes it "0" first.
    d.vista_azzerata_solo_con_invio = e != Elemento::curva;
    d.prepara_dopo_modifica = e == Elemento::binari;
    d.intestazione = QString::fromUtf8(w.titolo);
    d.nome_intestazione = QLatin1String(w.nome_titolo);
    // Where the title is Label3, the view box's caption is named apart.
    if (d.nome_intestazione == d.etichette_frame.posizione) d.etichette_frame.posizione = QStringLiteral("Label_posizione");
    // Where the element area has a Label1 of its own, so is the zoom's.
    if (e == Elemento::binari) d.etichette_frame.zoom = QStringLiteral("Label_zoom");
    // They keep the code the menu or the chooser left pending.
    d.apertura_propria = true;
    // Nor are they centred: they open at the top left corner of the main window's area.
    d.si_centra = false;
    d.disposizione = Disposizione::campi_a_sinistra;
    d.posti = posti_di(d, w);
    d.domanda_elimina = QString::fromUtf8(planimetria::descrizione(e).domanda_elimina);
    d.etichetta_posizione_oggetto = QString::fromUtf8(w.etichetta_posizione);
    d.barra.cartelli_velocita_prima = e == Elemento::esse;
    d.anteprima.barre_decrescenti = true;
    for (const Casella& c : w.caselle) {
        if (!c.etichetta) break;
        CampoEditore campo{nome_casella(d.campi.size()), QString::fromUtf8(c.etichetta), QString::fromUtf8(c.suggerimento),
                           QString::fromLatin1(c.predefinito), c.solo_cifre, {}};
        campo.colonna = QLatin1String(c.colonna);
        // A box without the digit filter holds a whole number all the same: the rules store no other.
        campo.intero = true;
        d.campi.push_back(campo);
    }
    d.archivio.tabella = QStringLiteral("planimetria");
    d.archivio.chiave = QStringLiteral("id_planimetria");
    d.archivio.posizione = QStringLiteral("posizione_inizio");
    d.archivio.condizione_codice = planimetria::condizione_del_tipo(e);
    d.archivio.valore_codice = planimetria::parola_del_tipo(e);
    d.archivio.intestazioni = {QStringLiteral("id_planimetria"), QStringLiteral("Posizione  ")};
    d.righe_proprie.cerca = [e](FinestraEditore& f) { return cerca(f, e); };
    d.righe_proprie.scrivi = [e](FinestraEditore& f, OperazioneRiga o, const QString& risposta) { return scrivi(f, e, o, risposta); };

    d.prepara = [e](FinestraEditore& f) {
        const Finestra& w = finestra_di(e);
        // Only the window writes the element's position; the junction and track-count windows keep the key out of sight.
        f.casella(QStringLiteral("posizione_oggetto"))->setEnabled(false);
        if (e == Elemento::bivio || e == Elemento::binari) f.casella(QStringLiteral("id_oggetto"))->hide();
        f.findChild<QLabel*>(QStringLiteral("Lab_posizione_oggetto"))->setObjectName(QLatin1String(w.nome_etichetta_posizione));
        QWidget* campi = f.casella(QStringLiteral("posizione_oggetto"))->parentWidget();
        if (e == Elemento::curva) {
            aggiungi_opzioni_curva(f);
            auto* frecce = new FrecceSuGiu(campi);
            frecce->setObjectName(QStringLiteral("UpDown1"));
            frecce->setAccessibleName(QStringLiteral("Frecce della posizione curva"));
            // No command of the window moves the position by it: drawn off, as the box it stands beside, it promises
            // no change.
            frecce->setEnabled(false);
        }
        if (e == Elemento::binari) (new QLabel(campi))->setObjectName(QStringLiteral("Label1"));
        // The columns share the grid's width, each heading whole: the key's column as wide as its heading, the
        // positions' the rest. Each heading reads from its start.
        QHeaderView* intestazione = f.griglia()->horizontalHeader();
        intestazione->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        intestazione->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        intestazione->setSectionResizeMode(1, QHeaderView::Stretch);
    };
    if (e == Elemento::curva) {
        d.carica_riga = [](FinestraEditore& f, const db::Riga& r) { scegli_parola_curva(f, r.testo(u"parola_chiave")); };
        d.dopo_pulisci = [](FinestraEditore& f) { scegli_parola_curva(f, {}); };
        d.mostra_propri = [](FinestraEditore& f, bool visibili) {
            mostra_opzioni_curva(f, visibili);
            f.findChild<QWidget*>(QStringLiteral("UpDown1"))->setVisible(visibili);
        };
    }
    if (e == Elemento::binari)
        d.mostra_propri = [](FinestraEditore& f, bool visibili) { f.findChild<QLabel*>(QStringLiteral("Label1"))->setVisible(visibili); };
    if (e == Elemento::bivio) {
        // The distance box shown empty gets its usual value.
        d.mostra_propri = [](FinestraEditore& f, bool visibili) {
            QLineEdit* distanza = f.casella(QStringLiteral("var_5"));
            if (visibili && distanza->text().isEmpty()) distanza->setText(QStringLiteral("13"));
        };
    }
    return d;
}

}  // namespace editors
