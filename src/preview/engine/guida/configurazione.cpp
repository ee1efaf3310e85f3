// The train configuration panel of a driving run as data: the four towed rows kept consistent, and the train values recomputed from the catalogue.
#include "preview/engine/guida/configurazione.h"

#include "base/numeri.h"
#include "preview/engine/motore/errori_anteprima.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace preview::guida {

namespace {

// The towed type of a row's selection (nullptr for the empty type or one the catalogue lacks).
const db::RigaCatalogo* tipo_di(const ConfigurazioneTreno& c, int tipo) {
    if (!c.catalogo || tipo <= 0 || tipo > static_cast<int>(c.catalogo->rimorchiati.size())) return nullptr;
    return &c.catalogo->rimorchiati[static_cast<std::size_t>(tipo - 1)];
}

// The type a row shows: the one of the scenario added to its lists, or the catalogue's.
const db::RigaCatalogo* tipo_di(const ConfigurazioneTreno& c, const RigaRotabili& r) {
    if (r.tipo_aggiunto && r.tipo > 0) return &*r.tipo_aggiunto;
    return tipo_di(c, r.tipo);
}

const db::RigaCatalogo* mezzo_di(const ConfigurazioneTreno& c) {
    if (!c.catalogo || c.mezzo < 0 || c.mezzo >= static_cast<int>(c.catalogo->mezzi_trazione.size())) return nullptr;
    return &c.catalogo->mezzi_trazione[static_cast<std::size_t>(c.mezzo)];
}

double numero_di(const QString& testo) { return base::val(testo); }

bool vettura(const db::RigaCatalogo* t) {
    return t && t->vettura_carro.contains(QStringLiteral("vettur"), Qt::CaseInsensitive);
}

void ricalcola(ConfigurazioneTreno& c) {
    if (!c.configurazione_bloccata) configurazione_treno_aggiorna(c);
}

bool vettura_in_uso(const ConfigurazioneTreno& c) {
    return std::any_of(c.righe.begin(), c.righe.end(),
                       [&](const RigaRotabili& r) { return r.numero > 0 && vettura(tipo_di(c, r)); });
}

// The air of the main pipe of the volume it has, and the second pipe, which follows the
// train's length.
void aria_condotte(ValoriTreno& v) {
    v.aria_condotta_principale = (v.pressione_condotta_principale + 1) * v.volume_condotta_principale;
    v.volume_condotta_ausiliaria = 0.8 * v.lunghezza_treno + 60;
    v.aria_condotta_ausiliaria = (v.pressione_ausiliaria + 1) * v.volume_condotta_ausiliaria;
}

// The pipes follow the train's length; a main pipe out of use holds at most 5.
void condotte(ValoriTreno& v, bool condotta_principale) {
    v.volume_condotta_principale = 4 * v.lunghezza_treno + 30;
    if (!condotta_principale) v.pressione_condotta_principale = std::min(v.pressione_condotta_principale, 5.0);
    aria_condotte(v);
}

}  // namespace

void carica_catalogo(ConfigurazioneTreno& c, const db::CatalogoRotabili& catalogo) {
    c.configurazione_bloccata = true;
    c.catalogo = &catalogo;
    c.mezzo = 0;
    c.disco_ceppi_mezzo.clear();
    c.composizione = -1;
    // Selecting the empty type of each freshly filled row runs the row housekeeping:
    // no vehicles, lists disabled, the passenger service noted again (none).
    for (RigaRotabili& r : c.righe) r = RigaRotabili{};
    c.viaggiatori = false;
    c.valori.servizio_viaggiatori = 0;
    c.selezione_642 = catalogo.composizioni_642.isEmpty() ? -1 : 0;
    c.selezione_taf = catalogo.composizioni_taf.isEmpty() ? -1 : 0;
    c.carrelli_esclusi = {};
}

void configurazione_treno_inizializza(StatoAnteprima& s, ConfigurazioneTreno& c) {
    c.configurazione_bloccata = true;
    c.stato = &s;
    auto catalogo = db::leggi_catalogo(std::filesystem::path(s.cartella_programma.toStdU16String()));
    if (!catalogo) return errore_fatale(s, catalogo.messaggio());
    c.elenchi = std::make_shared<const db::CatalogoRotabili>(std::move(*catalogo));
    carica_catalogo(c, *c.elenchi);
}

namespace {

// The lists of one record field, by the suffix of their control names.
struct CampoElenco {
    const char16_t* suffisso;
    QString db::RigaCatalogo::*campo;
};
constexpr CampoElenco campi_elenco[] = {
    {u"tipo", &db::RigaCatalogo::nome},          {u"m", &db::RigaCatalogo::massa},
    {u"mf", &db::RigaCatalogo::massa_frenata},   {u"l", &db::RigaCatalogo::lunghezza},
    {u"vmax", &db::RigaCatalogo::velocita},      {u"r", &db::RigaCatalogo::rango},
    {u"f", &db::RigaCatalogo::parametro_freno},  {u"ft", &db::RigaCatalogo::disco_ceppi},
    {u"viaggiatori", &db::RigaCatalogo::vettura_carro},
};

// " 0" to " n": the count lists write a blank before each number.
QStringList conteggi(int n) {
    QStringList voci;
    for (int i = 0; i <= n; ++i) voci << u' ' + QString::number(i);
    return voci;
}

}  // namespace

QStringList voci_elenco(const ConfigurazioneTreno& c, QStringView elenco, int riga) {
    if (elenco == u"Combo_rotabili_numero") return conteggi(numero_massimo_rotabili);
    if (elenco == u"Combo_rotabili_freno_escluso")
        return conteggi(c.righe.at(static_cast<std::size_t>(std::clamp(riga, 0, 3))).numero);
    if (elenco == u"Combo3") return conteggi(0);
    if (!c.catalogo) return {};
    if (elenco == u"Combo_642") return c.catalogo->composizioni_642;
    if (elenco == u"Combo_taf") return c.catalogo->composizioni_taf;
    const auto campo = [&](QStringView prefisso) -> QString db::RigaCatalogo::* {
        if (!elenco.startsWith(prefisso)) return nullptr;
        for (const auto& f : campi_elenco)
            if (elenco.mid(prefisso.size()) == f.suffisso) return f.campo;
        return nullptr;
    };
    QStringList voci;
    if (elenco == u"Combo_mezzo_di_trazione") {
        for (const auto& m : c.catalogo->mezzi_trazione) voci << m.nome;
    } else if (const auto f = campo(u"Combo_loc_")) {
        for (const auto& m : c.catalogo->mezzi_trazione) voci << m.*f;
    } else if (const auto f = campo(u"Combo_rotabili_")) {
        // Item 0 is the empty type; a type of the scenario the catalogue lacks comes last.
        voci << QString();
        for (const auto& r : c.catalogo->rimorchiati) voci << r.*f;
        const RigaRotabili& r = c.righe.at(static_cast<std::size_t>(std::clamp(riga, 0, 3)));
        if (r.tipo_aggiunto) voci << (*r.tipo_aggiunto).*f;
    }
    return voci;
}

void cancella_frame_configurazione(ConfigurazioneTreno& c) { c.pagine = {}; }

void option1_click(ConfigurazioneTreno& c, int indice) {
    if (indice < 0 || indice >= static_cast<int>(c.porte_abilitate.size())) return;
    c.opzione_porte = indice;
    c.valori.modo_porte = indice;
}

void seleziona_numero(ConfigurazioneTreno& c, int riga, int numero) {
    RigaRotabili& r = c.righe.at(static_cast<std::size_t>(riga));
    numero = std::clamp(numero, 0, numero_massimo_rotabili);
    if (numero == r.numero) return;
    r.numero = numero;
    r.memoria_freno_escluso = r.freno_escluso;
    r.freno_escluso = std::min(r.memoria_freno_escluso, numero);
    if (numero == 0) seleziona_tipo(c, riga, 0);
    ricalcola(c);
}

void seleziona_freno_escluso(ConfigurazioneTreno& c, int riga, int freno_escluso) {
    RigaRotabili& r = c.righe.at(static_cast<std::size_t>(riga));
    freno_escluso = std::clamp(freno_escluso, 0, r.numero);
    if (freno_escluso == r.freno_escluso) return;
    r.freno_escluso = freno_escluso;
    ricalcola(c);
}

void seleziona_tipo(ConfigurazioneTreno& c, int riga, int tipo) {
    RigaRotabili& r = c.righe.at(static_cast<std::size_t>(riga));
    if (tipo == r.tipo) return;
    r.tipo = tipo;
    r.disco_ceppi.clear();  // the list shows the chosen type's own field
    if (r.numero == 0) seleziona_numero(c, riga, 1);
    if (r.tipo == 0) {
        seleziona_numero(c, riga, 0);
        r.abilitata = false;
    } else {
        r.abilitata = true;
    }
    ricalcola(c);
    c.valori.servizio_viaggiatori = 0;
    c.viaggiatori = vettura_in_uso(c);
}

void seleziona_condotta_principale(ConfigurazioneTreno& c, bool attiva) {
    if (attiva == c.condotta_principale) return;
    c.condotta_principale = attiva;
    ValoriTreno& v = c.valori;
    if (!attiva) v.pressione_condotta_principale = std::min(v.pressione_condotta_principale, 5.0);
    v.aria_condotta_principale = (v.pressione_condotta_principale + 1) * v.volume_condotta_principale;
}

namespace {

// Why the train of the scenario cannot be configured.
enum class Guasto : std::uint8_t {
    mezzo_sconosciuto,             // no traction unit of the catalogue matches the scenario's
    senza_composizione,            // a multiple unit named without its composition in brackets
    taf_sconosciuta,               // the composition is not among the TAF ones
    composizione_642_sconosciuta,  // nor among the 642 ones
    mezzo_senza_pagina,            // the chosen traction unit is none the panel can configure
};

// Each failure's code and the entry (and text) of the table of texts that explains it,
// kept beside the panel's other texts.
struct MessaggioFatale {
    const char* codice;
    std::size_t voce;
    std::size_t testo;
};
constexpr MessaggioFatale messaggi_fatali[] = {
    {" 702 ", 285, 0}, {" 702 ", 285, 1}, {" 703 ", 286, 0}, {" 704 ", 287, 0}, {" 705 ", 288, 0},
};

void fatale(ConfigurazioneTreno& c, StatoAnteprima* s, Guasto g) {
    const MessaggioFatale& m = messaggi_fatali[static_cast<std::size_t>(g)];
    if (!s) s = c.stato;
    const QString spiegazione = s ? s->tabella_testi[m.voce][m.testo] : QString();
    c.errore = QString::fromLatin1(m.codice) + QStringLiteral("\r\n") + spiegazione;
    if (s) errore_fatale(*s, c.errore);
}

// The index of the composition equal to the wanted one, or -1.
int composizione_di(const QStringList& composizioni, const QString& voluta) {
    return static_cast<int>(composizioni.indexOf(voluta));
}

// One row of the scenario's towed stock into the panel: its type found in the
// catalogue by name, or added with the scenario's own fields.
void riga_da_scenario(ConfigurazioneTreno& c, RigaRotabili& r, const scenario::RotabileRimorchiato& d) {
    r = RigaRotabili{};
    const QString nome = d.nome_rotabile.trimmed();
    if (!nome.isEmpty()) {
        const auto& tipi = c.catalogo->rimorchiati;
        const auto trovato =
            std::find_if(tipi.begin(), tipi.end(), [&](const db::RigaCatalogo& t) { return t.nome.trimmed() == nome; });
        r.tipo = static_cast<int>(trovato - tipi.begin()) + 1;
        if (trovato == tipi.end())
            r.tipo_aggiunto = db::RigaCatalogo{d.nome_rotabile, d.massa,    d.massa_frenata,   d.lunghezza,
                                               d.velocita,      d.rango,    d.parametro_freno, d.dischi_ceppi,
                                               d.viaggiatori};
    }
    // Counts beyond the lists (or no number at all) are held to what the lists offer.
    const auto conteggio = [](const QString& testo, int massimo) {
        return static_cast<int>(std::clamp(base::val(testo), 0.0, double(massimo)));
    };
    r.numero = conteggio(d.numero_rotabili, numero_massimo_rotabili);
    r.freno_escluso = conteggio(d.numero_freno_escluso, r.numero);
    r.abilitata = r.tipo != 0;
    if (r.tipo == 0) r.numero = r.freno_escluso = 0;
}

void aggiorna(ConfigurazioneTreno& c, const scenario::DatiScenario* dati, StatoAnteprima* s) {
    c.configurazione_bloccata = true;
    c.errore.clear();
    ValoriTreno& v = c.valori;
    v.composizione_speciale = 0;
    QString composizione;
    if (dati && c.catalogo) {
        c.opzione_porte = std::min<int>(dati->tipo_porte, 5);
        v.condotta_principale_attiva = dati->condotta_principale;
        c.condotta_principale = dati->condotta_principale != 0;
        const QString cercato = dati->nome_mezzo_trazione.trimmed();
        const auto& mezzi = c.catalogo->mezzi_trazione;
        int scelto = -1;
        for (std::size_t i = 0; i < mezzi.size() && scelto < 0; ++i) {
            const QString nome = mezzi[i].nome.trimmed();
            if (nome == cercato) {
                scelto = static_cast<int>(i);
            } else if (!nome.isEmpty() && cercato.contains(nome, Qt::CaseInsensitive)) {
                // A multiple unit names its composition after the unit, from "(" on.
                const qsizetype aperta = dati->nome_mezzo_trazione.indexOf(u'(');
                if (aperta < 0) return fatale(c, s, Guasto::senza_composizione);
                composizione = dati->nome_mezzo_trazione.mid(aperta);
                scelto = static_cast<int>(i);
            }
        }
        if (scelto < 0) return fatale(c, s, Guasto::mezzo_sconosciuto);
        if (scelto != c.mezzo) c.disco_ceppi_mezzo.clear();  // the lists show the unit's own fields
        c.mezzo = scelto;
    }
    const db::RigaCatalogo* mezzo = mezzo_di(c);
    const QString t = mezzo ? mezzo->nome.trimmed().toUpper() : QString();
    PagineConfigurazione& p = c.pagine;
    p.vetture_carri = p.pagina_642 = p.pagina_taf = false;
    if (t == u"444R" || t == u"646") {
        if (p.configurazione) p.vetture_carri = true;
        // The 444R works its doors only in mode 3 (or not at all).
        const bool solo_3 = t == u"444R";
        c.porte_abilitate = {true, !solo_3, !solo_3, true, !solo_3, !solo_3};
        c.porte_corrette = solo_3 && !c.porte_abilitate[static_cast<std::size_t>(std::clamp(c.opzione_porte, 0, 5))];
        if (c.porte_corrette) {
            c.opzione_porte = 3;
            if (StatoAnteprima* st = s ? s : c.stato) messaggio_informazione(*st, st->tabella_testi[voce_porte_444r][0]);
        }
        if (dati)
            for (std::size_t i = 0; i < c.righe.size(); ++i) riga_da_scenario(c, c.righe[i], dati->rotabili_rimorchiati[i]);
        v.modo_porte = c.opzione_porte;
        if (dati) {
            // The scenario's passenger byte overrides what the rows suggest.
            c.viaggiatori = vettura_in_uso(c);
            if (dati->viaggiatori_treno == 1) c.viaggiatori = false;
            if (dati->viaggiatori_treno == 2) c.viaggiatori = true;
        }
        totali_materiale_ordinario(c);
        for (const RigaRotabili& r : c.righe)
            if (r.numero > 0 && !vettura(tipo_di(c, r))) v.composizione_speciale = 1;
    } else if (t == u"TAF" || t == u"506" || t == u"426" || t == u"642") {
        v.composizione_speciale = 1;
        const bool taf = t != u"642";
        if (p.configurazione) (taf ? p.pagina_taf : p.pagina_642) = true;
        if (dati) {
            c.composizione = composizione_di(taf ? c.catalogo->composizioni_taf : c.catalogo->composizioni_642,
                                             composizione);
            if (c.composizione < 0)
                return fatale(c, s, taf ? Guasto::taf_sconosciuta : Guasto::composizione_642_sconosciuta);
            (taf ? c.selezione_taf : c.selezione_642) = c.composizione;
        }
    } else {
        return fatale(c, s, Guasto::mezzo_senza_pagina);
    }
    c.configurazione_bloccata = false;
}

}  // namespace

void configurazione_treno_aggiorna(ConfigurazioneTreno& c) { aggiorna(c, nullptr, nullptr); }

void configurazione_treno_aggiorna(ConfigurazioneTreno& c, const scenario::DatiScenario& dati, StatoAnteprima& s) {
    aggiorna(c, &dati, &s);
}

void totali_materiale_ordinario(ConfigurazioneTreno& c) {
    ValoriTreno& v = c.valori;
    const db::RigaCatalogo vuoto;
    const db::RigaCatalogo& loc = mezzo_di(c) ? *mezzo_di(c) : vuoto;
    int rotabili = 0;
    double rimorchiata = 0;
    double frenata = 1000 * numero_di(loc.massa_frenata);
    double parametro = 1000 * numero_di(loc.massa_frenata) * numero_di(loc.parametro_freno);
    const auto ceppi = [](const db::RigaCatalogo& t) { return !t.disco_ceppi.contains(u'd', Qt::CaseInsensitive); };
    const auto scritta = [&](const db::RigaCatalogo& t) {
        return ceppi(t) ? QStringLiteral("Ceppi") : QStringLiteral("Dischi");
    };
    double frenata_ceppi = ceppi(loc) ? frenata : 0;
    double lunghezza = numero_di(loc.lunghezza);
    for (const RigaRotabili& r : c.righe) {
        const db::RigaCatalogo* t = tipo_di(c, r);
        if (!t) continue;
        const double n = r.numero;
        const double frenati = r.numero - r.freno_escluso;
        rotabili += r.numero;
        rimorchiata += n * 1000 * numero_di(t->massa);
        frenata += frenati * 1000 * numero_di(t->massa_frenata);
        if (r.numero > 0) parametro += frenati * 1000 * numero_di(t->massa_frenata) * numero_di(t->parametro_freno);
        if (r.numero > 0 && ceppi(*t)) frenata_ceppi += frenati * 1000 * numero_di(t->massa_frenata);
        lunghezza += n * numero_di(t->lunghezza);
    }
    v.numero_rotabili_rimorchiati = rotabili;
    v.massa_rimorchiata = rimorchiata;
    v.massa_treno = 1000 * numero_di(loc.massa) + rimorchiata;
    v.massa_frenata_treno = frenata;
    // A train without mass keeps its percentage and everything computed after it.
    if (v.massa_treno == 0) return;
    v.percentuale_massa_frenata = frenata / v.massa_treno * 100;
    v.percentuale_massa_frenata_arrotondata = 5 * static_cast<std::int32_t>(std::floor(v.percentuale_massa_frenata / 5));
    // A train without braked mass has no mean parameter or block share to divide out.
    v.parametro_freno_medio = frenata > 0 ? parametro / frenata : 0;
    const double quota = frenata > 0 ? base::arrotonda(frenata_ceppi / frenata, 3) : 0;
    if (quota == 1) {
        v.quota_ceppi = QStringLiteral(" 1");
    } else {
        QString cifre = base::testo_numero(quota);
        if (cifre.startsWith(u'0')) cifre.remove(0, 1);
        v.quota_ceppi = u'0' + cifre;
    }
    // The disc/shoe lists of what brakes then name the kind, as the share reads it.
    if (mezzo_di(c)) c.disco_ceppi_mezzo = scritta(loc);
    for (RigaRotabili& r : c.righe)
        if (const db::RigaCatalogo* t = tipo_di(c, r); t && r.numero > 0) r.disco_ceppi = scritta(*t);
    v.lunghezza_treno = lunghezza;
    v.condotta_principale_attiva = c.condotta_principale ? 1 : 0;
    v.servizio_viaggiatori = c.viaggiatori ? 2 : 1;
    condotte(v, c.condotta_principale);
}

void configurazione_treno_taf_caratteristiche_generalibak(ConfigurazioneTreno& c) {
    ValoriTreno& v = c.valori;
    const QStringList& taf = c.catalogo ? c.catalogo->composizioni_taf : QStringList();
    const QString scelta = c.selezione_taf >= 0 && c.selezione_taf < taf.size() ? taf[c.selezione_taf] : QString();
    const int unita = conta_occorrenze(scelta.toUpper(), QStringLiteral("ALE")) == 2 ? 1 : 2;
    v.lunghezza_treno = 104.0 * unita;
    v.massa_treno = 240000.0 * unita;
    v.volume_condotta_principale = 650.0 * unita;
    v.massa_frenata_treno = 1.2 * v.massa_treno - 18000.0 * c.carrelli_esclusi[0] - 42000.0 * c.carrelli_esclusi[1];
    v.modo_porte = c.opzione_porte;
    aria_condotte(v);
}

void applica_valori_treno(const ValoriTreno& v, StatoAnteprima& s) {
    s.lunghezza_treno = v.lunghezza_treno;
    s.scena.composizione_speciale = v.composizione_speciale;
}

}  // namespace preview::guida
