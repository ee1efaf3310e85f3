// The line voltage editor: its own table tensione_linea, and two modes that give the five boxes their meanings.
#include "editors/electrification/descrittori.h"

#include "base/numeri.h"
#include "db/archivio.h"
#include "editors/frame/contesto.h"
#include "editors/frame/controlli_campo.h"
#include "editors/frame/finestra_editore.h"

#include <QLineEdit>

namespace editors {
namespace {

// The compile keeps the voltage as a count of 25 V steps in one byte.
constexpr double passo_tensione = 25;
constexpr double tensione_massima = 6375;
// A mode-2 point is marked by this value in `e`.
constexpr const char* segno_modo_2 = "100";

const QString tensione = QStringLiteral("tensione_tensione_linea");
const QString resistenza = QStringLiteral("resistenza_tensione_linea");
const QString res_tens = QStringLiteral("res_tens_tensione_linea");
const QString variazione = QStringLiteral("variazione_tensione_linea");
const QString scatti = QStringLiteral("scatti_tensione_linea");

ControlloCampo oltre(const QString& nome, double massimo, const char* riga)
{
    return fuori_intervallo(nome, minimo_campo, massimo, QString::fromUtf8(riga));
}

ModoEditore modo_1()
{
    ModoEditore m{QStringLiteral("Option1"), QStringLiteral("Modalità 1"), QStringLiteral("Tensione linea modalità 1")};
    m.campi = {{tensione, QStringLiteral("Tensione (volts)"), QStringLiteral("In volts, valori multipli di 25"), QStringLiteral("3500")},
               {resistenza, QStringLiteral("Resistenza"), QStringLiteral("Valori da 0 a 7"), QStringLiteral("2")},
               {res_tens, QStringLiteral("Resistenza tensione"), QStringLiteral("Valori ammessi 0,1"), QStringLiteral("0")},
               {variazione, QStringLiteral("Variazione tensione"), QStringLiteral("Valori ammessi 0,1"), QStringLiteral("1")},
               {scatti, QStringLiteral("Scatti"), QStringLiteral("Valori ammessi 0,1,2,3"), QStringLiteral("0")}};
    m.controlli = {oltre(tensione, tensione_massima, "- tensione linea (valore massimo 6375 Volt)"),
                   oltre(resistenza, 7, "- resistenza tensione linea (valori da 0 a 7)"),
                   oltre(res_tens, 1, "- variazione resistenza (valori ammessi 0,1)"),
                   oltre(variazione, 1, "- variazione tensione (valori ammessi 0,1)"),
                   oltre(scatti, 3, "- scatti (valori ammessi 0,1,2,3)")};
    return m;
}

ModoEditore modo_2()
{
    ModoEditore m{QStringLiteral("Option2"), QStringLiteral("Modalità 2"), QStringLiteral("Tensione linea modalità 2")};
    // The steps box follows the quality box: the hidden boxes leave no gap.
    m.campi = {{tensione, QStringLiteral("Variazioni"), QStringLiteral("Valori da 0 a 7"), QStringLiteral("4")},
               {resistenza, QStringLiteral("Qualità"), QStringLiteral("Valori da 0 a 3"), QStringLiteral("1")},
               {scatti, QStringLiteral("Scatti"), QStringLiteral("Valori ammessi 0,1,2,3"), QStringLiteral("1")}};
    m.nascosti = {{res_tens, QStringLiteral("0")}, {variazione, QString::fromLatin1(segno_modo_2)}};
    m.controlli = {oltre(tensione, 7, "- variazioni tensione linea (valori da 0 a 7)"),
                   oltre(resistenza, 3, "- qualità tensione linea (valori ammessi 0,1,2,3)"),
                   oltre(scatti, 3, "- scatti (valori ammessi 0,1,2,3)")};
    return m;
}

}  // namespace

DescrittoreEditore descrittore_tensione_linea()
{
    DescrittoreEditore d;
    d.codice = 0;  // selects this editor only: no row holds it
    d.scarto_vista = d.scarto_arrotondamento = 1;
    d.intestazione = QStringLiteral("Tensione di linea");
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione");
    d.collocazione.segue_copia = true;
    d.archivio.tabella = QStringLiteral("tensione_linea");
    d.archivio.chiave = QStringLiteral("id_tensione_linea");
    d.archivio.posizione = QStringLiteral("a");
    d.archivio.filtra_codice = false;
    d.archivio.intestazioni = {QStringLiteral("id_tensione_linea"), QStringLiteral("Posizione")};
    const char* colonne[] = {"b", "c", "d", "e", "f"};
    int i = 0;
    for (const QString& nome : {tensione, resistenza, res_tens, variazione, scatti})
        d.campi.push_back({.nome = nome, .colonna = QLatin1String(colonne[i++])});
    d.modi.modi = {modo_1(), modo_2()};
    d.modi.della_riga = [](const db::Riga& r) { return r.testo(u"e") == QLatin1String(segno_modo_2) ? std::size_t{1} : std::size_t{0}; };
    d.modi.cambiato = [](FinestraEditore& f, std::size_t modo) { f.contesto().stato.tensione_modo_1 = modo == 0; };
    // Mode 1 keeps the voltage a whole number of steps, without a message, also when a later check fails.
    d.normalizza = [](FinestraEditore& f) {
        QLineEdit* box = f.casella(tensione);
        const double v = base::numero_digitato(box->text()).value_or(0);
        if (f.modo() == 0 && v != 0) box->setText(base::testo_numero(base::parte_intera(v / passo_tensione) * passo_tensione));
    };
    d.controlli_uscita = {uscita_oltre(scatti, 3, QStringLiteral("Valori ammessi 0,1,2,3"), QStringLiteral("Inserimento scatti tensione linea")),
                          uscita_oltre(variazione, 1, QStringLiteral("Valori ammessi 0,1"),
                                       QStringLiteral("Inserimento tipo di variazione tensione"))};
    d.posizione_non_accettata = QStringLiteral("Il punto di modifica della tensione linea non può essere accettato !");
    // Emptied, the box is refused by the next store for want of a position rather than taken for a point at 0.
    d.dopo_posizione_non_accettata = PosizioneNonAccettata::svuotata;
    d.domanda_elimina = QStringLiteral("Sei sicuro di voler eliminare questo punto di modifica tensione linea?");
    d.aiuto = QStringLiteral("Modalità 1 e modalità 2 sono due diversi sistemi per impostare la tensione "
                             "di linea, con ognuno dei quali si può realizzare una simulazione adeguata.\r\n"
                             "Una modalità può essere preferibile rispetto all'altra, secondo il tipo di "
                             "caratteristiche che si desidera simulare.");
    // The hidden key box bears this table's key name.
    d.prepara = [](FinestraEditore& f) {
        f.casella(QStringLiteral("id_oggetto"))->setObjectName(QStringLiteral("id_tensione_linea"));
        f.casella(QStringLiteral("id_oggetto"))->setAccessibleName(QStringLiteral("id_tensione_linea"));
    };
    return d;
}

}  // namespace editors
