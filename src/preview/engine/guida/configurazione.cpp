// The train configuration panel of a driving run as data: the four towed rows kept consistent, and the train values recomputed from the catalogue.
#include "preview/engine/guida/configurazione.h"

#include "base/numeri.h"

#include <algorithm>
#include <cmath>

namespace preview::guida {

namespace {

// The towed type of a row (nullptr for the empty type or one the catalogue lacks).
const db::RigaCatalogo* tipo_di(const ConfigurazioneTreno& c, int tipo) {
    if (!c.catalogo || tipo <= 0 || tipo > static_cast<int>(c.catalogo->rimorchiati.size())) return nullptr;
    return &c.catalogo->rimorchiati[static_cast<std::size_t>(tipo - 1)];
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
                       [&](const RigaRotabili& r) { return r.numero > 0 && vettura(tipo_di(c, r.tipo)); });
}

// The pipes follow the train's length; a main pipe out of use holds at most 5.
void condotte(ValoriTreno& v, bool condotta_principale) {
    v.volume_condotta_principale = 4 * v.lunghezza_treno + 30;
    if (!condotta_principale) v.pressione_condotta_principale = std::min(v.pressione_condotta_principale, 5.0);
    v.aria_condotta_principale = (v.pressione_condotta_principale + 1) * v.volume_condotta_principale;
    v.volume_condotta_ausiliaria = 0.8 * v.lunghezza_treno + 60;
    v.aria_condotta_ausiliaria = (v.pressione_ausiliaria + 1) * v.volume_condotta_ausiliaria;
}

}  // namespace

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

void configurazione_treno_aggiorna(ConfigurazioneTreno& c) {
    c.configurazione_bloccata = true;
    ValoriTreno& v = c.valori;
    v.composizione_speciale = 0;
    const db::RigaCatalogo* mezzo = mezzo_di(c);
    const QString t = mezzo ? mezzo->nome.trimmed().toUpper() : QString();
    if (t == u"444R" || t == u"646") {
        // The 444R opens its doors only in mode 3 (the guard's own control).
        if (t == u"444R" && c.opzione_porte != 0 && c.opzione_porte != 3) c.opzione_porte = 3;
        v.modo_porte = c.opzione_porte;
        totali_materiale_ordinario(c);
        for (const RigaRotabili& r : c.righe)
            if (r.numero > 0 && !vettura(tipo_di(c, r.tipo))) v.composizione_speciale = 1;
    } else if (t == u"TAF" || t == u"506" || t == u"426" || t == u"642") {
        v.composizione_speciale = 1;
    } else {
        c.errore = QStringLiteral(" 705 ");
    }
    c.configurazione_bloccata = false;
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
    double frenata_ceppi = ceppi(loc) ? frenata : 0;
    double lunghezza = numero_di(loc.lunghezza);
    for (const RigaRotabili& r : c.righe) {
        const db::RigaCatalogo* t = tipo_di(c, r.tipo);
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
    v.lunghezza_treno = lunghezza;
    v.condotta_principale_attiva = c.condotta_principale ? 1 : 0;
    v.servizio_viaggiatori = c.viaggiatori ? 2 : 1;
    condotte(v, c.condotta_principale);
}

void applica_valori_treno(const ValoriTreno& v, StatoAnteprima& s) {
    s.lunghezza_treno = v.lunghezza_treno;
    s.scena.composizione_speciale = v.composizione_speciale;
}

}  // namespace preview::guida
