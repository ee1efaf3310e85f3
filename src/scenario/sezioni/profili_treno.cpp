// The voltage, background, speed and adhesion sections of the train file: change points and the fills of the cells.
#include "scenario/sezioni/sezioni_treno.h"

#include "base/numeri.h"
#include "scenario/sezioni/voci_riga.h"

#include <cmath>

namespace scenario {

namespace {

// Where a fill stores the last point's value in a cell.
using ScriviCella = void (*)(CellaPercorso& cella, const RiempimentoCelle& r);

void scrivi_velocita_cella(CellaPercorso& cella, const RiempimentoCelle& r) { cella.velocita_limite = r.valore; }
void scrivi_aderenza_cella(CellaPercorso& cella, const RiempimentoCelle& r) { cella.aderenza_cella = r.valore; }
void scrivi_tensione_cella(CellaPercorso& cella, const RiempimentoCelle& r)
{
    cella.tensione = r.valore;
    cella.parametri_tensione = r.parametri;
}

void riempi_cella(ModelloPercorso& m, RiempimentoCelle& r, ScriviCella scrivi)
{
    if (m.cella_valida(r.prossima_cella))
        scrivi(m.celle_percorso[static_cast<std::size_t>(r.prossima_cella)], r);
    ++r.prossima_cella;
}

// A change point: the cells up to the point's own cell take the previous value. The
// first cell is stored even when the fill already stands at or past the point's cell;
// the upper bound itself is never filled here. The caller then makes the new value
// the previous one.
QString punto_variazione(ModelloPercorso& m, RiempimentoCelle& r, std::int32_t p, ScriviCella scrivi, const char* oltre)
{
    if (oltre_fine_percorso(m, p))
        return QString::fromUtf8(oltre);
    const long long c = cella_di(p);
    const long long u = m.ultima_cella();
    if (c > 0) {
        do {
            if (r.prossima_cella < u)
                riempi_cella(m, r, scrivi);
            else
                ++r.prossima_cella;
        } while (r.prossima_cella < c);
    }
    return {};
}

// The last value runs on up to the third cell from the end (the first store in any case).
void completa(ModelloPercorso& m, RiempimentoCelle& r, ScriviCella scrivi)
{
    const long long fino_a = m.ultima_cella() - 2;
    do
        riempi_cella(m, r, scrivi);
    while (r.prossima_cella < fino_a);
}

constexpr const char* oltre_velocita = "Punto di variazione velocità limite oltre la lunghezza del percorso";
constexpr const char* oltre_aderenza = "Punto di variazione aderenza oltre la lunghezza del percorso";
constexpr const char* oltre_tensione = "Punto di variazione tensione oltre la lunghezza del percorso";

std::uint8_t quinto_arrotondato(std::int32_t v, int divisore)
{
    return base::avvolgi_8(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(v) / divisore)));
}

}  // namespace

void scrivi_tensione_linea(ContestoSezioni& c)
{
    const auto righe = c.interroga(QStringLiteral("select * from tensione_linea where id_treno = ? order by a"),
                                   {QVariant::fromValue(c.stato.idtreno)});
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        const bool modo_2 = r.intero(u"e") == 100;
        RigaSorgente riga(c, QStringLiteral("Un valore della tensione di linea"),
                          modo_2 ? QStringLiteral("tensione linea modo 2") : QStringLiteral("tensione linea modo 1"));
        riga(r.testo(u"a"), u",   ")(r.testo(u"b"))(r.testo(u"c"));
        if (!modo_2)
            riga(r.testo(u"d"))(r.testo(u"e"));
        riga(r.testo(u"f"));
        riga.aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, !righe->empty());
}

void scrivi_sfondo(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 316, QStringLiteral("sfondo"), {{"var_1"}, {"var_2"}, {"var_3"}, {"var_4", ", "}});
}

void scrivi_velocita(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 317, QStringLiteral("velocita"), {{"var_1", ",   "}});
}

void scrivi_aderenza(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 312, QStringLiteral("aderenza"), {{"var_1", ",   "}});
}

EsitoRamo ramo_velocita(ContestoLettura& c, QStringView)
{
    const auto v = sezioni_b::leggi_interi<2>(*c.voci);
    RiempimentoCelle& r = c.treno.velocita;
    QString esito = punto_variazione(c.modello, r, v[0], scrivi_velocita_cella, oltre_velocita);
    if (esito.isEmpty())
        r.valore = quinto_arrotondato(v[1], 5);
    return esito;
}

EsitoRamo ramo_aderenza(ContestoLettura& c, QStringView)
{
    const auto v = sezioni_b::leggi_interi<2>(*c.voci);
    RiempimentoCelle& r = c.treno.aderenza;
    QString esito = punto_variazione(c.modello, r, v[0], scrivi_aderenza_cella, oltre_aderenza);
    if (esito.isEmpty())
        r.valore = base::avvolgi_8(v[1]);
    return esito;
}

EsitoRamo ramo_tensione_linea(ContestoLettura& c, QStringView parola)
{
    RiempimentoCelle& r = c.treno.tensione;
    // Mode 1: voltage / 25 and the bits of c, d, e, f; mode 2 keeps the voltage and
    // packs b, c and f with the mode bit. Two tests on the same token.
    if (parola.contains(u"1")) {
        const auto v = sezioni_b::leggi_interi<6>(*c.voci);
        if (QString e = punto_variazione(c.modello, r, v[0], scrivi_tensione_cella, oltre_tensione); !e.isEmpty())
            return e;
        r.valore = quinto_arrotondato(v[1], 25);
        r.parametri = base::avvolgi_8(2LL * v[2] + 16LL * v[3] + 32LL * v[4] + 64LL * v[5]);
    }
    if (parola.contains(u"2")) {
        const auto v = sezioni_b::leggi_interi<4>(*c.voci);
        if (QString e = punto_variazione(c.modello, r, v[0], scrivi_tensione_cella, oltre_tensione); !e.isEmpty())
            return e;
        r.parametri = base::avvolgi_8(2LL * v[1] + 16LL * v[2] + 64LL * v[3] + 1);
    }
    return {};
}

EsitoRamo ramo_sfondo(ContestoLettura& c, QStringView)
{
    int& letti = c.treno.numero_variazioni_sfondo;
    if (letti >= numero_variazioni_sfondo)
        return QStringLiteral("Raggiunto il numero massimo di punti di variazione sfondo");
    const auto i = static_cast<std::size_t>(letti);
    VariazioneSfondo& v = c.modello.dati_scenario.variazioni_sfondo[i];
    LettoreVoci& voci = *c.voci;
    v.posizione = voci.leggi_long();
    v.numero_immagine = voci.leggi_byte();
    v.spostamento_basso = voci.leggi_integer();
    v.luminosita_bloccata = voci.leggi_byte();
    c.modello.orientamenti_variazioni_sfondo[i] = voci.leggi_integer();
    ++letti;
    return {};
}

void azzera_variazioni_sfondo(ContestoLettura& c)
{
    for (VariazioneSfondo& v : c.modello.dati_scenario.variazioni_sfondo) {
        v.posizione = 0;
        v.numero_immagine = 0;
        v.spostamento_basso = 0;
    }
}

void completa_profili_treno(ContestoLettura& c)
{
    completa(c.modello, c.treno.velocita, scrivi_velocita_cella);
    completa(c.modello, c.treno.aderenza, scrivi_aderenza_cella);
    completa(c.modello, c.treno.tensione, scrivi_tensione_cella);
}

void ordina_variazioni_sfondo(ContestoLettura& c)
{
    auto& punti = c.modello.dati_scenario.variazioni_sfondo;
    auto& orientamenti = c.modello.orientamenti_variazioni_sfondo;
    // Neighbour exchanges, so that an empty point (picture 0) never moves before a
    // used one: the empty points stay behind.
    bool scambiato = true;
    while (scambiato) {
        scambiato = false;
        for (std::size_t i = 0; i + 1 < punti.size(); ++i) {
            if (punti[i].posizione > punti[i + 1].posizione && punti[i + 1].numero_immagine != 0) {
                std::swap(punti[i], punti[i + 1]);
                std::swap(orientamenti[i], orientamenti[i + 1]);
                scambiato = true;
            }
        }
    }
    // One group per point, the orientation + 400 without leading zeros.
    QString testo;
    for (std::int16_t o : orientamenti)
        testo += QString::number(static_cast<int>(o) + 400);
    c.modello.dati_scenario.testi_scenario[0] = testo;
}

}  // namespace scenario
