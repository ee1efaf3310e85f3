// The frame's commands that change rows: the checks, save, modify, delete, copy and move, each in one transaction with its companion rows.
#include "editors/frame/finestra_editore.h"

#include "base/nomi_file.h"
#include "base/numeri.h"
#include "editors/frame/campi_editore.h"
#include "editors/frame/codici_oggetto.h"
#include "editors/frame/contesto.h"
#include "editors/frame/generale.h"
#include "editors/frame/guardia_uscita.h"
#include "editors/frame/navigazione.h"
#include "editors/frame/riga_letta.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

namespace editors {
namespace {

const QString a_capo = QStringLiteral("\r\n");

bool dentro(double v, double minimo, double massimo) { return v >= minimo && v <= massimo; }
// Beyond what the simulator's readers hold: the compile would undo the row, or a later step overflow.
bool oltre_32_bit(double v) { return !dentro(v, minimo_campo, massimo_campo); }

// The refusal lines of a box's text, naming the box.
QString riga_non_intero(const QString& campo) { return QStringLiteral("- %1: inserire un numero intero").arg(campo); }
QString riga_difetto_voce(const QString& campo, base::DifettoVoce difetto)
{
    return QStringLiteral("- %1: %2").arg(campo, base::motivo_difetto_voce(difetto));
}
QString riga_caratteri_controllo(const QString& campo) { return riga_difetto_voce(campo, base::DifettoVoce::controllo); }

QString fuori_limiti(const QString& campo, double minimo, double massimo)
{
    // A field with only a maximum: the simulator's lowest whole number means nothing to the author.
    if (minimo <= minimo_campo && massimo < massimo_campo)
        return QStringLiteral("- %1: il valore non deve superare %2").arg(campo, base::testo_numero(massimo));
    return QStringLiteral("- %1: il valore deve essere compreso fra %2 e %3")
        .arg(campo, base::testo_numero(minimo), base::testo_numero(massimo));
}

// A box of digits without bounds of its own holds no number below 0: a refusal names 0 as its least value, not the
// readers' least (a box with a largest value of its own is told only that).
double minimo_della_casella(const QWidget& box, double minimo, double massimo)
{
    return minimo <= minimo_campo && massimo >= massimo_campo && FiltroSoloCifre::installato(box) ? 0 : minimo;
}

}  // namespace

ValoriCampi FinestraEditore::valori() const
{
    QHash<QString, QString> testi;
    testi.insert(QStringLiteral("posizione_oggetto"), posizione_oggetto_->text());
    testi.insert(posizione_oggetto_->objectName(), posizione_oggetto_->text());
    for (const auto& c : controlli_) c->testi(testi);
    return ValoriCampi(std::move(testi));
}

QString FinestraEditore::nome_campo(std::size_t i) const
{
    // The caption the author sees, which a mode may have changed.
    if (const QLabel* l = controlli_[i]->etichetta; l && !l->text().isEmpty()) return l->text();
    const auto& campo = descrittore_.campi[i];
    if (!campo.etichetta.isEmpty()) return campo.etichetta;
    // A box whose caption stands hidden or names another control is named as a screen reader names it.
    const QString accessibile = controlli_[i]->nominato()->accessibleName();
    return accessibile.isEmpty() ? campo.nome : accessibile;
}

bool FinestraEditore::valida(OperazioneRiga operazione)
{
    posizione_rifiutata_ = false;
    errori_.clear();
    for (const auto& c : controlli_) c->normalizza();
    // Read before the checks as the fields are, so that they see the digits ("1500", not "1.500").
    QString righe_intere;
    QWidget* primo_intero = nullptr;
    for (std::size_t i = 0; i < caselle_intere_.size(); ++i)
        if (const QString riga = riga_casella_intera(i); !riga.isEmpty()) {
            righe_intere += riga + a_capo;
            if (!primo_intero) primo_intero = caselle_intere_[i].box;
        }
    // A copy is stored at its answer, never at the box: what the box holds is no position to check, nor to rewrite.
    const bool copia = operazione == OperazioneRiga::copia;
    // Read first, so that the window's own steps and checks see the position's digits ("1500", not "1.500").
    const QString riga_posizione = copia ? QString() : riga_posizione_digitata();
    if (descrittore_.normalizza) descrittore_.normalizza(*this);
    if (descrittore_.prima_dei_controlli && !descrittore_.prima_dei_controlli(*this, operazione)) return false;
    if (posizione_oggetto_->text().isEmpty()) errori_ += descrittore_.riga_posizione_vuota + a_capo;
    const ValoriCampi v = valori();
    // A box the window's own checks refused has had its own bounds named: the frame does not name them again. A
    // check that reads a box and passes still has the line of the box's bounds, for a number beyond the 32-bit range.
    QSet<QString> rifiutate;
    QHash<QString, QString> righe_proprie;
    // The box of the message's first line: the author goes on there once the message is closed.
    QWidget* primo_rifiutato = nullptr;
    const auto nomina = [&](QWidget* box) {
        if (!primo_rifiutato) primo_rifiutato = box;
    };
    const auto controlla = [&](const ControlloCampo& controllo) {
        v.prendi_letti();
        if (!controllo.vale_in(operazione)) return;
        const bool errato = controllo.errato(v);
        const QSet<QString> letti = v.prendi_letti();
        const QString riga = controllo.testo(v);
        if (errato) {
            errori_ += riga + a_capo;
            rifiutate.unite(letti);
            for (std::size_t i = 0; i < controlli_.size(); ++i)
                if (letti.contains(descrittore_.campi[i].nome)) nomina(controlli_[i]->widget());
            if (letti.contains(QStringLiteral("posizione_oggetto"))) nomina(posizione_oggetto_);
            return;
        }
        for (const QString& nome : letti)
            if (!righe_proprie.contains(nome)) righe_proprie.insert(nome, riga);
    };
    if (!errori_.isEmpty()) nomina(posizione_oggetto_);
    for (const auto& controllo : descrittore_.controlli) controlla(controllo);
    if (descrittore_.modi.attivi())
        for (const auto& controllo : descrittore_.modi.modi[modo_].controlli) controlla(controllo);
    // A value the simulator's readers cannot hold is refused here, not truncated later.
    const double minima = descrittore_.collocazione.posizione_minima;
    const qsizetype prima_della_posizione = errori_.size();
    if (!posizione_oggetto_->text().isEmpty() && !copia) {
        if (!riga_posizione.isEmpty()) errori_ += riga_posizione + a_capo;
        else if (const QString fuori = riga_fuori_griglia(); !fuori.isEmpty()) errori_ += fuori + a_capo;
        else if (!dentro(base::val(posizione_oggetto_->text()), minima, massimo_campo))
            errori_ += fuori_limiti(nome_posizione(), minima, massimo_campo) + a_capo;
    }
    if (errori_.size() > prima_della_posizione) nomina(posizione_oggetto_);
    for (std::size_t i = 0; i < controlli_.size(); ++i) {
        const auto& campo = descrittore_.campi[i];
        if (const QString riga = riga_casella(i, rifiutate.contains(campo.nome)); !riga.isEmpty()) {
            errori_ += riga + a_capo;
            nomina(controlli_[i]->widget());
        } else if (!rifiutate.contains(campo.nome))
            if (const QString fuori = riga_limiti(i, righe_proprie.value(campo.nome)); !fuori.isEmpty()) {
                errori_ += fuori + a_capo;
                nomina(controlli_[i]->widget());
            }
    }
    if (primo_intero) nomina(primo_intero);
    errori_ += righe_intere;
    if (descrittore_.rifiuto_proprio && descrittore_.rifiuto_proprio(*this, v)) {
        errori_.clear();
        return false;
    }
    if (errori_.isEmpty()) return true;
    contesto_.dialoghi.messaggio(QStringLiteral("Inserire correttamente i seguenti dati:") + a_capo + errori_,
                                 QStringLiteral("Editor"), base::IconaMessaggio::avviso);
    // A group that takes no focus itself: its first control.
    if (primo_rifiutato && primo_rifiutato->focusPolicy() == Qt::NoFocus) primo_rifiutato = primo_rifiutato->nextInFocusChain();
    if (primo_rifiutato && primo_rifiutato->isVisible() && primo_rifiutato->isEnabled()) primo_rifiutato->setFocus(Qt::OtherFocusReason);
    return false;
}

QString FinestraEditore::nome_posizione() const
{
    const QString& etichetta = descrittore_.etichetta_posizione_oggetto;
    return etichetta.isEmpty() ? QStringLiteral("posizione oggetto") : etichetta;
}

QString FinestraEditore::riga_posizione_digitata()
{
    // A loaded row's position stands as stored. Any other text is read by the one rule, also in a box the author
    // cannot type into: a dropped text or an assistive tool reaches it without the key filter.
    const QString testo = posizione_oggetto_->text();
    if (testo.isEmpty() || testo == posizione_caricata_) return {};
    const auto numero = base::intero_digitato(testo);
    if (!numero) return base::riga_metri_non_interi(nome_posizione());
    if (oltre_32_bit(*numero)) return fuori_limiti(nome_posizione(), descrittore_.collocazione.posizione_minima, massimo_campo);
    // Written back as the digits every later step reads ("1.500" is 1500, not 1.5).
    if (const QString cifre = base::testo_numero(*numero); cifre != testo) posizione_oggetto_->setText(cifre);
    return {};
}

QString FinestraEditore::riga_casella(std::size_t i, bool rifiutata) const
{
    const auto& campo = descrittore_.campi[i];
    if (controlli_[i]->non_intero()) return riga_non_intero(nome_campo(i));
    if (campo.tipo != TipoCampo::casella || campo.numero || campo.proprio) return {};
    // A text box's text is an item of a source file: what its writer, or the compile after it, would refuse is refused
    // here, before it is stored and then undone.
    const base::DifettoVoce difetto = base::difetto_voce(controlli_[i]->testo());
    if (difetto == base::DifettoVoce::nessuno || (difetto == base::DifettoVoce::virgola && rifiutata)) return {};
    return riga_difetto_voce(nome_campo(i), difetto);
}

QString FinestraEditore::riga_limiti(std::size_t i, const QString& riga_propria) const
{
    const auto& campo = descrittore_.campi[i];
    if (campo.tipo != TipoCampo::casella || !campo.numero) return {};
    const double n = base::val(controlli_[i]->testo());
    if (dentro(n, campo.minimo, campo.massimo)) return {};
    const bool limiti_propri = campo.minimo > minimo_campo || campo.massimo < massimo_campo;
    // The window's own line tells the box's bounds; the readers' range would mean nothing to the author.
    if (!riga_propria.isEmpty() && !limiti_propri && oltre_32_bit(n)) return riga_propria;
    return fuori_limiti(nome_campo(i), minimo_della_casella(*controlli_[i]->widget(), campo.minimo, campo.massimo), campo.massimo);
}

void FinestraEditore::aggiungi_casella_intera(QLineEdit& box, QString nome, std::function<QString()> riga_oltre)
{
    caselle_intere_.push_back({&box, std::move(nome), std::move(riga_oltre)});
}

QString FinestraEditore::riga_casella_intera(std::size_t i)
{
    auto& [box, nome, riga_oltre] = caselle_intere_[i];
    const QString testo = box->text();
    if (testo.isEmpty() || !box->isEnabled()) return {};
    if (base::ha_caratteri_controllo(testo)) return riga_caratteri_controllo(nome);
    // "-", "12abc" and "1,5" stand for no whole number: the window would store some other number in their place.
    const auto numero = base::intero_digitato(testo);
    if (!numero) return riga_non_intero(nome);
    if (oltre_32_bit(*numero)) return riga_oltre ? riga_oltre() : fuori_limiti(nome, minimo_della_casella(*box, minimo_campo, massimo_campo), massimo_campo);
    // Every later step reads the leading number: "1.500" would be 1.5 there, "007" is 7 as it stands; blanks around
    // the digits go, as in every box.
    if (const auto cifre = base::cifre_da_mostrare(testo)) box->setText(*cifre);
    return {};
}

bool FinestraEditore::caselle_accettate(bool con_posizione)
{
    QString righe;
    QWidget* fuoco = nullptr;
    QString riga_posizione = con_posizione ? riga_posizione_digitata() : QString();
    if (riga_posizione.isEmpty() && con_posizione && !posizione_oggetto_->text().isEmpty()) riga_posizione = riga_fuori_griglia();
    if (!riga_posizione.isEmpty()) {
        righe += riga_posizione + a_capo;
        fuoco = posizione_oggetto_;
    }
    for (std::size_t i = 0; i < controlli_.size(); ++i) {
        controlli_[i]->cifre_intere();
        // These windows' own steps would store a text that is no number as 0: it is refused instead; and a number
        // beyond the readers' range, which their compile would undo.
        QString riga = controlli_[i]->non_numero() ? riga_non_intero(nome_campo(i)) : riga_casella(i);
        if (riga.isEmpty() && oltre_32_bit(base::val(controlli_[i]->testo()))) riga = riga_limiti(i);
        if (!riga.isEmpty()) {
            righe += riga + a_capo;
            if (!fuoco) fuoco = controlli_[i]->widget();
        }
    }
    for (std::size_t i = 0; i < caselle_intere_.size(); ++i)
        if (const QString riga = riga_casella_intera(i); !riga.isEmpty()) {
            righe += riga + a_capo;
            if (!fuoco) fuoco = caselle_intere_[i].box;
        }
    if (righe.isEmpty()) return true;
    contesto_.dialoghi.messaggio(QStringLiteral("Inserire correttamente i seguenti dati:") + a_capo + righe, QStringLiteral("Editor"),
                                 base::IconaMessaggio::avviso);
    fuoco->setFocus();
    return false;
}

QString FinestraEditore::riga_fuori_griglia() const
{
    // Only a position the author typed can be off the window's places; the window's own, and a loaded row's, stand.
    const auto& c = descrittore_.collocazione;
    const QString testo = posizione_oggetto_->text();
    if (!c.posizione_digitabile || c.posizione_libera || c.al_metro || c.tolleranza > 0 || testo == posizione_caricata_) return {};
    // Off the 50 m grid the window would never find the object again, to change or delete it.
    if (std::fmod(base::val(testo), 50) == 0) return {};
    return QStringLiteral("- %1: inserire un multiplo di 50 metri").arg(nome_posizione());
}

bool FinestraEditore::posizione_ammessa(double posizione)
{
    const bool libera = descrittore_.collocazione.posizione_libera;
    const double minima = libera ? minimo_campo : descrittore_.collocazione.posizione_minima;
    // The line bounds where a copy can stand, as it bounds the view; without a line, or where the copy stands anywhere,
    // what the readers hold. The message names only the bounds kept.
    const int lunghezza = contesto_.stato.lunghezza;
    const double massima = !libera && lunghezza > minima ? std::min<double>(lunghezza, massimo_campo) : massimo_campo;
    if (dentro(posizione, minima, massima)) return true;
    contesto_.dialoghi.messaggio(QStringLiteral("La posizione dove copiare deve essere compresa fra %1 e %2")
                                     .arg(base::testo_numero(minima), base::testo_numero(massima)),
                                 QStringLiteral("Copia oggetto"), base::IconaMessaggio::critico);
    return false;
}

void FinestraEditore::controlla_posizione(double posizione, OperazioneRiga operazione)
{
    if (descrittore_.posizione_consentita && !descrittore_.posizione_consentita(*this, posizione)) posizione_rifiutata_ = true;
    // The row's own place holds only the row itself: a move brought back there by a second press after a refusal too.
    const bool propria_sede = operazione == OperazioneRiga::modifica || operazione == OperazioneRiga::sposta;
    if (propria_sede && posizione_oggetto_->text() == posizione_caricata_) return;
    base::Risultato<db::Righe> righe = base::Risultato<db::Righe>::errore({});
    if (descrittore_.posizione_occupata) {
        righe = descrittore_.posizione_occupata(*this, posizione, operazione);
    } else {
        const auto& a = descrittore_.archivio;
        db::Parametri parametri = parametri_proprietario();
        parametri.push_back(valore_numerico(posizione));
        righe = contesto_.archivio.interroga(seleziona(a.chiave, QStringLiteral(" AND ") + a.posizione + QStringLiteral(" = ?")), parametri);
    }
    if (!righe) {
        // A check that cannot run refuses: nothing is written on an unknown state.
        mostra_errore_archivio(righe.messaggio());
        posizione_rifiutata_ = true;
    } else if (!righe->empty()) {
        contesto_.dialoghi.messaggio(descrittore_.posizione_non_accettata, QStringLiteral("Inserimento dati"),
                                     base::IconaMessaggio::critico);
        posizione_rifiutata_ = true;
        const bool propria = operazione == OperazioneRiga::salva || operazione == OperazioneRiga::modifica;
        const PosizioneNonAccettata dopo = descrittore_.dopo_posizione_non_accettata;
        if (propria && dopo != PosizioneNonAccettata::resta) {
            posizione_oggetto_->clear();
            if (dopo == PosizioneNonAccettata::svuotata_col_fuoco) posizione_oggetto_->setFocus();
        }
    }
}

bool FinestraEditore::in_transazione(EventoRiga evento, const std::function<base::Esito(EventoRiga&)>& scrivi)
{
    db::Archivio::Transazione transazione(contesto_.archivio);
    base::Esito esito = scrivi(evento);
    if (esito && descrittore_.righe_compagne) esito = descrittore_.righe_compagne(*this, evento);
    if (esito) esito = transazione.conferma();
    // Unconfirmed, the transaction takes back the row and whatever companions were written.
    if (!esito) return mostra_errore_archivio(esito.messaggio);
    return true;
}

base::Esito FinestraEditore::scrivi_riga_nuova(double posizione, std::int64_t& id)
{
    QStringList colonne;
    db::Parametri valori;
    campi_della_riga(posizione, colonne, valori);
    QStringList segnaposto;
    for (qsizetype i = 0; i < colonne.size(); ++i) segnaposto << QStringLiteral("?");
    auto esito = contesto_.archivio.esegui(QStringLiteral("INSERT INTO ") + descrittore_.archivio.tabella + QStringLiteral(" (") +
                                               colonne.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                               segnaposto.join(QStringLiteral(", ")) + QStringLiteral(")"),
                                           valori);
    id = contesto_.archivio.ultimo_id();
    return esito;
}

std::optional<std::int64_t> FinestraEditore::inserisci_riga(double posizione, OperazioneRiga operazione)
{
    std::int64_t id = 0;
    const bool riuscito = in_transazione({operazione, 0, posizione, posizione}, [&](EventoRiga& e) {
        auto esito = scrivi_riga_nuova(posizione, id);
        e.id = id;
        return esito;
    });
    if (!riuscito) return std::nullopt;
    return id;
}

std::optional<std::int64_t> FinestraEditore::sposta_riga(double posizione, double precedente)
{
    const auto id = static_cast<std::int64_t>(base::val(id_oggetto_->text()));
    std::int64_t nuovo = 0;
    // The row goes and the moved object comes as a new row, in one transaction: a stop between the two loses neither.
    const bool riuscito = in_transazione({OperazioneRiga::sposta, id, posizione, precedente, id}, [&](EventoRiga& e) {
        if (auto esito = riga_ancora_letta(id); !esito) return esito;
        auto esito = contesto_.archivio.esegui(QStringLiteral("DELETE FROM ") + descrittore_.archivio.tabella + QStringLiteral(" WHERE ") +
                                                   descrittore_.archivio.chiave + QStringLiteral(" = ?"),
                                               {QVariant(static_cast<qint64>(id))});
        if (esito && contesto_.archivio.righe_cambiate() == 0) return base::Esito::errore(testo_riga_mancante);
        if (esito) esito = scrivi_riga_nuova(posizione, nuovo);
        e.id = nuovo;
        return esito;
    });
    if (!riuscito) return std::nullopt;
    return nuovo;
}

bool FinestraEditore::aggiorna_riga(double posizione, double precedente, OperazioneRiga operazione)
{
    QStringList assegnazioni;
    db::Parametri valori;
    campi_della_riga(posizione, assegnazioni, valori);
    for (auto& a : assegnazioni) a += QStringLiteral(" = ?");
    const auto id = static_cast<std::int64_t>(base::val(id_oggetto_->text()));
    valori.push_back(QVariant(static_cast<qint64>(id)));
    // One UPDATE: the row keeps its key, so nothing that refers to it is lost.
    const bool scritta = in_transazione({operazione, id, posizione, precedente}, [&](EventoRiga&) {
        if (auto e = riga_ancora_letta(id); !e) return e;
        auto e = contesto_.archivio.esegui(QStringLiteral("UPDATE ") + descrittore_.archivio.tabella + QStringLiteral(" SET ") +
                                               assegnazioni.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                                               descrittore_.archivio.chiave + QStringLiteral(" = ?"),
                                           valori);
        if (e && contesto_.archivio.righe_cambiate() == 0) return base::Esito::errore(testo_riga_mancante);
        return e;
    });
    if (scritta) ricorda_riga();
    return scritta;
}

base::Esito FinestraEditore::riga_ancora_letta(std::int64_t id)
{
    if (!riga_letta_) return base::Esito::ok();
    const auto& a = descrittore_.archivio;
    return riga_come_letta(contesto_.archivio, a.tabella, a.chiave, QVariant(static_cast<qint64>(id)), *riga_letta_);
}

void FinestraEditore::ricorda_riga()
{
    riga_letta_.reset();
    if (id_oggetto_->text().isEmpty()) return;
    const auto& a = descrittore_.archivio;
    auto riga = leggi_riga(contesto_.archivio, a.tabella, a.chiave, QVariant(static_cast<qint64>(base::val(id_oggetto_->text()))));
    if (riga && *riga) riga_letta_ = **riga;
}

void FinestraEditore::campi_della_riga(double posizione, QStringList& colonne, db::Parametri& valori) const
{
    // The owner key, the window's own code, the position and the kind's fields; nothing else of the row.
    const auto* c = cerca_codice_oggetto(descrittore_.codice);
    const bool linea = c && c->chiave == ChiaveOggetto::linea;
    const auto& a = descrittore_.archivio;
    colonne = {linea ? QStringLiteral("id_linea") : QStringLiteral("id_treno"), a.posizione};
    valori = {id_proprietario(), valore_numerico(posizione)};
    if (a.scrive_codice()) {
        colonne << a.codice;
        valori.push_back(valore_codice());
    }
    for (std::size_t i = 0; i < controlli_.size(); ++i) {
        const auto& campo = descrittore_.campi[i];
        colonne << controlli_[i]->colonne();
        if (descrittore_.valore_campo && campo.tipo == TipoCampo::casella) {
            valori.push_back(descrittore_.valore_campo(campo, controlli_[i]->testo()));
        } else {
            for (auto& v : controlli_[i]->valori()) valori.push_back(std::move(v));
        }
    }
    // The loaded row's own values go into its copy too; a new object, or a row that held NULL, gets the default.
    for (const auto& r : descrittore_.colonne_riportate) {
        colonne << r.colonna;
        const QVariant letto = riga_letta_ ? (*riga_letta_)[r.colonna] : QVariant();
        valori.push_back(letto.isNull() ? r.predefinito : letto);
    }
    if (descrittore_.valori_riga) descrittore_.valori_riga(*this, colonne, valori);
}

bool FinestraEditore::esporta()
{
    const auto* c = cerca_codice_oggetto(descrittore_.codice);
    if (c && c->chiave == ChiaveOggetto::linea) return contesto_.esportazione.crea_linea_txt();
    return contesto_.esportazione.crea_treno_txt();
}

void FinestraEditore::imposta_obiettivo(double posizione)
{
    // From the stored position: the checkpoint's refresh has rewritten the boxes from the view by now. Only the
    // timer moves the view, down to the target from within its reach, or not at all.
    obiettivo_proprio_ = true;
    navigazione_.posizione_obiettivo_anteprima = static_cast<int>(posizione) + descrittore_.scarto_vista - 17;
}

namespace {

// A new object is read from the top: every scroll area round the box that takes the focus shows as much as it can
// of what stands above the box, whatever it was scrolled to for the object before, the box in sight.
void mostra_dall_alto(QWidget& fuoco)
{
    constexpr int margine = 8;  // pixels under the box, as the areas keep round the focus
    for (QWidget* su = fuoco.parentWidget(); su; su = su->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(su);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(&fuoco)) continue;
        const int fondo = fuoco.mapTo(area->widget(), QPoint(0, fuoco.height())).y() + margine;
        area->verticalScrollBar()->setValue(std::max(0, fondo - area->viewport()->height()));
    }
}

}  // namespace

void FinestraEditore::menu_nuovo()
{
    // New empties the boxes and stores nothing: what a box holds is not checked.
    mostra_campi(true);
    pulisci_campi();
    if (descrittore_.modi.attivi()) scegli_modo(descrittore_.modi.al_nuovo, false);
    posizione_oggetto_->setText(QString::number(arrotonda_posizione_oggetto(posizione_->text())));
    if (QWidget* fuoco = descrittore_.fuoco_nuovo.isEmpty() ? nullptr : fuoco_proprio()) {
        mostra_dall_alto(*fuoco);
        fuoco->setFocus();
    }
    else if (QWidget* primo = descrittore_.nuovo_lascia_fuoco ? nullptr : primo_campo()) {
        mostra_dall_alto(*primo);
        primo->setFocus();
    }
    stato_maschera_ = QStringLiteral("salva");
    aggiorna_pulsanti();
    if (guardia_) guardia_->ricorda_mostrati();
}

void FinestraEditore::dopo_scrittura_propria(const EsitoRiga& esito, bool leggi_id)
{
    if (leggi_id) id_oggetto_->setText(QString::number(esito.id));
    ricorda_riga();
    if (descrittore_.dopo_memorizzazione) descrittore_.dopo_memorizzazione(*this, esito.posizione);
    posizione_caricata_ = posizione_oggetto_->text();
    stato_maschera_ = QStringLiteral("modifica");
    aggiorna_pulsanti();
    aggiornagriglia();
}

void FinestraEditore::salva_propria(OperazioneRiga operazione)
{
    const EsitoRiga esito = descrittore_.righe_proprie.scrivi(*this, operazione, {});
    if (!esito.scritta) return;
    dopo_scrittura_propria(esito, true);
    if (descrittore_.prepara_dopo_modifica) prepara_scena_ = true;
    // An undone change has no object to walk to: the refresh already shows what is stored.
    if (!esporta()) return;
    imposta_obiettivo(esito.posizione);
    memorizzato_ = Memorizzato{QString::number(esito.id), {}};
}

void FinestraEditore::menu_salva()
{
    if (!memorizzazione_ammessa()) return;
    // The change is held open until the compile's result: a refusal takes it back inside the database.
    const base::ModificaTrattenuta modifica(contesto_.esportazione);
    if (descrittore_.salva) return descrittore_.salva(*this);
    if (descrittore_.righe_proprie.attive()) return salva_propria(OperazioneRiga::salva);
    if (!valida(OperazioneRiga::salva)) return;
    const double posizione = base::val(posizione_oggetto_->text());
    controlla_posizione(posizione, OperazioneRiga::salva);
    if (posizione_rifiutata_) return;
    const auto id = inserisci_riga(posizione, OperazioneRiga::salva);
    if (!id) return;
    id_oggetto_->setText(QString::number(*id));
    ricorda_riga();
    if (descrittore_.dopo_memorizzazione) descrittore_.dopo_memorizzazione(*this, posizione);
    posizione_caricata_ = posizione_oggetto_->text();
    stato_maschera_ = QStringLiteral("modifica");
    aggiorna_pulsanti();
    aggiornagriglia();
    if (descrittore_.prepara_dopo_modifica) prepara_scena_ = true;
    // An undone change has no object to walk to: the refresh already shows what is stored.
    if (!esporta()) return;
    imposta_obiettivo(posizione);
    memorizzato_ = Memorizzato{QString::number(*id), {}};
}

void FinestraEditore::menu_modifica()
{
    if (!memorizzazione_ammessa()) return;
    if (id_oggetto_->text().isEmpty()) return;
    // The change is held open until the compile's result: a refusal takes it back inside the database.
    const base::ModificaTrattenuta modifica(contesto_.esportazione);
    if (descrittore_.righe_proprie.attive()) return salva_propria(OperazioneRiga::modifica);
    if (!valida(OperazioneRiga::modifica)) return;
    const double posizione = base::val(posizione_oggetto_->text());
    // The kind's own condition holds at the same position too; the taken-position test only after a move.
    if (posizione_oggetto_->text() != posizione_caricata_ || descrittore_.posizione_consentita) {
        controlla_posizione(posizione, OperazioneRiga::modifica);
        if (posizione_rifiutata_) return;
    }
    const QString id = id_oggetto_->text();
    if (!aggiorna_riga(posizione, base::val(posizione_caricata_), OperazioneRiga::modifica)) return;
    // A moved object stands at its new place: a second change is not compared with the object itself.
    posizione_caricata_ = posizione_oggetto_->text();
    if (descrittore_.dopo_memorizzazione) descrittore_.dopo_memorizzazione(*this, posizione);
    stato_maschera_ = QStringLiteral("modifica");
    aggiorna_pulsanti();
    aggiornagriglia();
    if (descrittore_.prepara_dopo_modifica) prepara_scena_ = true;
    // An undone change has no object to walk to: the refresh already shows what is stored.
    if (!esporta()) return;
    imposta_obiettivo(posizione);
    memorizzato_ = Memorizzato{id, {}};
}

void FinestraEditore::menu_elimina()
{
    // A deletion stores no box: what a box holds is not checked.
    if (id_oggetto_->text().isEmpty()) return;
    // Taken before the question: while it waits, a tick of the walk may load another object into the boxes.
    const auto id = static_cast<std::int64_t>(base::val(id_oggetto_->text()));
    // The question names the object it will delete: the view may stand far from it.
    const QString dove = posizione_caricata_.isEmpty() ? posizione_oggetto_->text() : posizione_caricata_;
    const bool si = contesto_.dialoghi.domanda_si_no(descrittore_.domanda_elimina + a_capo + QStringLiteral("Posizione dell'oggetto: ") + dove,
                                                       QStringLiteral("Elimina record"), descrittore_.icona_elimina);
    // An answer of either kind prepares the next preview afresh where the editor asks for it.
    if (descrittore_.prepara_dopo_modifica) prepara_scena_ = true;
    if (!si) return;
    // What is told once the row is gone: the row as the grid showed it.
    const QString eliminato = riga_memorizzata(QStringLiteral("Eliminato dalla "), QString::number(id));
    // The change is held open until the compile's result: a refusal takes it back inside the database.
    const base::ModificaTrattenuta modifica(contesto_.esportazione);
    if (descrittore_.righe_proprie.attive()) {
        if (!descrittore_.righe_proprie.scrivi(*this, OperazioneRiga::elimina, {}).scritta) return;
        mostra_campi(false);
        carica_oggetto();
        aggiornagriglia();
        if (esporta()) memorizzato_ = Memorizzato{{}, eliminato};
        return;
    }
    const double posizione = base::val(dove);
    const bool riuscito = in_transazione({OperazioneRiga::elimina, id, posizione, posizione}, [&](EventoRiga&) {
        if (auto e = riga_ancora_letta(id); !e) return e;
        auto e = contesto_.archivio.esegui(QStringLiteral("DELETE FROM ") + descrittore_.archivio.tabella + QStringLiteral(" WHERE ") +
                                               descrittore_.archivio.chiave + QStringLiteral(" = ?"),
                                           {QVariant(static_cast<qint64>(id))});
        if (e && contesto_.archivio.righe_cambiate() == 0) return base::Esito::errore(testo_riga_mancante);
        return e;
    });
    if (!riuscito) return;
    mostra_campi(false);
    carica_oggetto();
    aggiornagriglia();
    if (esporta()) memorizzato_ = Memorizzato{{}, eliminato};
}

void FinestraEditore::menu_copia()
{
    if (!memorizzazione_ammessa()) return;
    const auto risposta = contesto_.dialoghi.chiedi_testo(
        QStringLiteral("Questa procedura crea una copia dell' oggetto.\nInserire la posizione dove copiare."),
        QStringLiteral("Copia oggetto"));
    const auto numero = risposta ? base::numero_digitato(*risposta) : std::nullopt;
    if (!numero) {
        contesto_.dialoghi.messaggio(QStringLiteral("Inserire un valore numerico"), QStringLiteral("Copia oggetto"),
                                     base::IconaMessaggio::critico);
        return;
    }
    // Positions are whole metres: a window that keeps the answer as it is cannot take a fraction of one.
    if (descrittore_.collocazione.al_metro && *numero != std::floor(*numero)) {
        contesto_.dialoghi.messaggio(QStringLiteral("La posizione dove copiare deve essere un numero intero di metri"),
                                     QStringLiteral("Copia oggetto"), base::IconaMessaggio::critico);
        return;
    }
    posizione_copia_ = *numero;
    // The change is held open until the compile's result: a refusal takes it back inside the database.
    const base::ModificaTrattenuta modifica(contesto_.esportazione);
    if (descrittore_.righe_proprie.attive()) {
        // The window rounds the answer as the frame does: one beyond the readers' range is refused before it.
        const double arrotondata = descrittore_.collocazione.al_metro ? *numero : base::arrotonda(*numero / 50) * 50;
        EsitoRiga esito;
        if (!oltre_32_bit(arrotondata) || posizione_ammessa(arrotondata)) {
            esito = descrittore_.righe_proprie.scrivi(*this, OperazioneRiga::copia, *risposta);
            if (esito.scritta) dopo_scrittura_propria(esito, false);
        }
        if (esporta_copia() && esito.scritta) memorizzato_ = Memorizzato{QString::number(esito.id), {}, QStringLiteral("Copiato nella ")};
        return;
    }
    const std::optional<std::int64_t> copia = [this]() -> std::optional<std::int64_t> {
        if (!valida(OperazioneRiga::copia)) return std::nullopt;
        // The nearest multiple of 50, an exact half to the even one; a window that places to the metre keeps the answer.
        if (!descrittore_.collocazione.al_metro) posizione_copia_ = base::arrotonda(posizione_copia_ / 50) * 50;
        if (!posizione_ammessa(posizione_copia_)) return std::nullopt;
        controlla_posizione(posizione_copia_, OperazioneRiga::copia);
        if (posizione_rifiutata_) return std::nullopt;
        const auto id = inserisci_riga(posizione_copia_, OperazioneRiga::copia);
        if (!id) return std::nullopt;
        if (descrittore_.dopo_memorizzazione) descrittore_.dopo_memorizzazione(*this, posizione_copia_);
        if (descrittore_.collocazione.segue_copia) {
            // The boxes now stand for the copy: a following Modifica edits it, and the view walks to it. To the copy,
            // not to the answer: an answer 26 to 41 m past a multiple of 50 would bring the view to the slot below the
            // copy, which then shows no object, or another one, while the boxes were the copy's.
            id_oggetto_->setText(QString::number(*id));
            ricorda_riga();
            posizione_oggetto_->setText(base::testo_numero(posizione_copia_));
            posizione_caricata_ = posizione_oggetto_->text();
            imposta_obiettivo(posizione_copia_);
        }
        // Otherwise the loaded object stays where it was stored: a position typed before the copy is still a move.
        stato_maschera_ = QStringLiteral("modifica");
        aggiorna_pulsanti();
        aggiornagriglia();
        return id;
    }();
    // The copy's own row is told, wherever the boxes stand after it.
    if (esporta_copia() && copia) memorizzato_ = Memorizzato{QString::number(*copia), {}, QStringLiteral("Copiato nella ")};
}

bool FinestraEditore::esporta_copia()
{
    const bool accettata = esporta();
    if (descrittore_.anteprima.prepara_dopo_copia) prepara_scena_ = true;
    return accettata;
}

void FinestraEditore::sposta_oggetto()
{
    if (!memorizzazione_ammessa()) return;
    if (!updown1_ || updown1_->value() == 0 || id_oggetto_->text().isEmpty()) return;
    // The change is held open until the compile's result: a refusal takes it back inside the database.
    const base::ModificaTrattenuta modifica(contesto_.esportazione);
    const double nuova = base::val(posizione_oggetto_->text()) + updown1_->value();
    // A refused move leaves the position it tried in the box and the distance in the spinner: a second press goes on
    // from there, and the row stays where it is stored.
    posizione_oggetto_->setText(base::testo_numero(nuova));
    if (!valida(OperazioneRiga::sposta)) return;
    controlla_posizione(nuova, OperazioneRiga::sposta);
    if (posizione_rifiutata_) return;
    const auto id = sposta_riga(nuova, base::val(posizione_caricata_));
    if (!id) return;
    // The moved object is a new row, as a save makes it: its key from now on.
    id_oggetto_->setText(QString::number(*id));
    ricorda_riga();
    posizione_caricata_ = posizione_oggetto_->text();
    updown1_->setValue(0);
    // A move ends as a save does: the editor's own steps after a stored row run for it too.
    if (descrittore_.dopo_memorizzazione) descrittore_.dopo_memorizzazione(*this, nuova);
    if (descrittore_.prepara_dopo_modifica) prepara_scena_ = true;
    aggiornagriglia();
    if (!esporta()) return;
    // The move ends in its window's Save, after the export's refresh: the target is taken from the object position
    // that refresh left. A window that finds its object only at one exact place ahead of the view no longer finds the
    // moved one there, and its view stays; one that finds it nearby walks to it.
    imposta_obiettivo(base::val(posizione_oggetto_->text()));
    // Told by the key stored: the export's refresh shows what stands at the view, which the moved object may no longer be.
    memorizzato_ = Memorizzato{QString::number(*id), {}, QStringLiteral("Spostato nella ")};
}

}  // namespace editors
