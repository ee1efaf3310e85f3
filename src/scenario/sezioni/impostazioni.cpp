// The settings lines "impostazioni varie 1" to "5" and the scenario chaining lines of the train file.
#include "scenario/sezioni/sezioni_treno.h"

#include "base/numeri.h"

#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/sezioni/voci_riga.h"

namespace scenario {

namespace {

// Where one settings field lands: a member of the scenario record, one of its
// settings record, or an element of altre_impostazioni. The item is read as a
// number of its target's type.
struct CampoImpostazione {
    const char* campo;  // the field of impostazioni, a1 .. v5
    std::uint8_t DatiScenario::* dati_byte = nullptr;
    std::int32_t DatiScenario::* dati_long = nullptr;
    std::uint8_t ImpostazioniScenario::* byte = nullptr;
    std::int32_t ImpostazioniScenario::* long_ = nullptr;
    double ImpostazioniScenario::* doppio = nullptr;
    int altra = -1;  // element of altre_impostazioni
};

using D = DatiScenario;
using I = ImpostazioniScenario;

constexpr CampoImpostazione campo(const char* c, std::uint8_t D::* m) { return {c, m}; }
constexpr CampoImpostazione campo(const char* c, std::int32_t D::* m) { return {c, nullptr, m}; }
constexpr CampoImpostazione campo(const char* c, std::uint8_t I::* m) { return {c, nullptr, nullptr, m}; }
constexpr CampoImpostazione campo(const char* c, std::int32_t I::* m) { return {c, nullptr, nullptr, nullptr, m}; }
constexpr CampoImpostazione campo(const char* c, double I::* m) { return {c, nullptr, nullptr, nullptr, nullptr, m}; }
constexpr CampoImpostazione altra(const char* c, int elemento) { return {c, nullptr, nullptr, nullptr, nullptr, nullptr, elemento}; }

// The hundred fields, twenty per line in letter order: row 20 × (N - 1) + k is item k
// of "impostazioni varie N". Members that no field names keep their 0.
constexpr CampoImpostazione campi_impostazioni[] = {
    // impostazioni varie 1
    campo("a1", &D::tipo_servizio), campo("b1", &D::viaggiatori_treno), campo("c1", &D::ore_inizio),
    campo("d1", &D::minuti_inizio), campo("e1", &D::secondi_inizio), campo("f1", &D::sabbia_secondi),
    campo("g1", &D::tipo_porte), campo("h1", &D::ritardo_porte_1), campo("i1", &D::ritardo_porte_2),
    campo("l1", &D::condotta_principale), campo("m1", &I::prova_freno_partenza), campo("n1", &I::velocita_iniziale),
    campo("o1", &I::posizione_iniziale), campo("p1", &I::freno_mano), campo("q1", &I::leva_freno_moderabile),
    campo("r1", &I::leva_freno_continuo), campo("s1", &I::rubinetto_intercettazione),
    campo("t1", &I::pressione_primo_alzamento), campo("u1", &I::pressione_serbatoi_principali),
    campo("v1", &I::pressione_condotta_generale),
    // impostazioni varie 2
    campo("a2", &I::pressione_riferimento_freno), campo("b2", &I::pressione_capacita_freno), campo("c2", &I::perdite_aria),
    campo("d2", &I::durata_stabilizzazione), campo("e2", &I::batterie_bipolare), campo("f2", &I::batterie_qualita),
    campo("g2", &I::batterie_carica), campo("h2", &I::interruttore_pantografo_1), campo("i2", &I::interruttore_pantografo_2),
    campo("l2", &I::interruttore_gruppi_statici), campo("m2", &I::chiave_rec), campo("n2", &I::interruttore_ir),
    campo("o2", &I::fari_bassi), campo("p2", &I::fari_alti), campo("q2", &I::interruttore_3), campo("r2", &I::interruttore_4),
    campo("s2", &I::interruttore_5), campo("t2", &I::posizione_maniglia_banco), campo("u2", &I::posizione_invertitore),
    campo("v2", &I::posizione_ic),
    // impostazioni varie 3
    campo("a3", &I::posizione_avviatore), campo("b3", &I::corrente_esclusione_reostatica), campo("c3", &I::in_trazione),
    campo("d3", &I::chiave_rs), campo("e3", &I::rs_75_lampeggiante), campo("f3", &I::rs_lunghezza_massima_sezione),
    campo("g3", &I::interruttore_circuito_comando), campo("h3", &I::interruttore_compressori_diretti),
    campo("i3", &I::interruttore_ventilazione_reostato), campo("l3", &I::temperatura_reostato),
    campo("m3", &I::limitazione_corrente_massima), campo("n3", &I::limitazione_combinazione_massima),
    campo("o3", &D::taglio_locomotiva), altra("p3", 0), altra("q3", 1), altra("r3", 2), altra("s3", 3), altra("t3", 4),
    altra("u3", 5), altra("v3", 6),
    // impostazioni varie 4
    altra("a4", 7), altra("b4", 8), altra("c4", 9), altra("d4", 10), altra("e4", 11), altra("f4", 12), altra("g4", 13),
    altra("h4", 14), altra("i4", 15), altra("l4", 16), altra("m4", 17), altra("n4", 18), altra("o4", 19), altra("p4", 20),
    altra("q4", 21), altra("r4", 22), altra("s4", 23), campo("t4", &I::interruttore_motoventilatori),
    campo("u4", &I::interruttore_compressore_1), campo("v4", &I::interruttore_compressore_2),
    // impostazioni varie 5
    altra("a5", 24), altra("b5", 25), altra("c5", 26), altra("d5", 27), altra("e5", 50), altra("f5", 51), altra("g5", 52),
    altra("h5", 53), altra("i5", 54), altra("l5", 55), altra("m5", 56), altra("n5", 57), altra("o5", 58), altra("p5", 59),
    altra("q5", 60), altra("r5", 61), altra("s5", 62), altra("t5", 63), altra("u5", 64), altra("v5", 65),
};

constexpr int campi_per_riga = 20;
static_assert(std::size(campi_impostazioni) == 5 * campi_per_riga);

std::span<const CampoImpostazione> campi_riga(int n)
{
    return std::span(campi_impostazioni).subspan(static_cast<std::size_t>((n - 1) * campi_per_riga), campi_per_riga);
}

void leggi_campo(LettoreVoci& voci, const CampoImpostazione& f, DatiScenario& dati)
{
    ImpostazioniScenario& imp = dati.impostazioni_scenario;
    if (f.dati_byte)
        dati.*f.dati_byte = voci.leggi_byte();
    else if (f.dati_long)
        dati.*f.dati_long = voci.leggi_long();
    else if (f.byte)
        imp.*f.byte = voci.leggi_byte();
    else if (f.long_)
        imp.*f.long_ = voci.leggi_long();
    else if (f.doppio)
        imp.*f.doppio = voci.leggi_double();
    else
        imp.altre_impostazioni[static_cast<std::size_t>(f.altra)] = voci.leggi_double();
}

void scrivi_impostazioni(ContestoSezioni& c, int n)
{
    const auto righe = c.interroga(QStringLiteral("select * from impostazioni where id_treno = ?"),
                                   {QVariant::fromValue(c.stato.idtreno)});
    if (!righe)
        return;
    const QString parola = QStringLiteral("impostazioni varie %1").arg(n);
    QStringList testo;
    for (const db::Riga& r : *righe) {
        RigaSorgente riga(c, QStringLiteral("Un valore di \"%1\"").arg(parola), parola);
        QStringView separatore = u",   ";
        for (const CampoImpostazione& f : campi_riga(n)) {
            const QString scritto = r.testo(QString::fromLatin1(f.campo));
            QString valore = scritto;
            // The first comma is the author's decimal sign; the message shows the value as written.
            base::punto_virgola(valore);
            riga.controlla(valore, QStringLiteral("Un valore di \"%1\"").arg(parola), scritto)(valore, separatore);
            separatore = u",";
        }
        riga.aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, !righe->empty());
}

QString leggi_impostazioni(ContestoLettura& c, int n)
{
    for (const CampoImpostazione& f : campi_riga(n))
        leggi_campo(*c.voci, f, c.modello.dati_scenario);
    return {};
}

}  // namespace

void scrivi_impostazioni_varie_1(ContestoSezioni& c) { scrivi_impostazioni(c, 1); }
void scrivi_impostazioni_varie_2(ContestoSezioni& c) { scrivi_impostazioni(c, 2); }
void scrivi_impostazioni_varie_3(ContestoSezioni& c) { scrivi_impostazioni(c, 3); }
void scrivi_impostazioni_varie_4(ContestoSezioni& c) { scrivi_impostazioni(c, 4); }
void scrivi_impostazioni_varie_5(ContestoSezioni& c) { scrivi_impostazioni(c, 5); }

EsitoRamo ramo_impostazioni_varie_1(ContestoLettura& c, QStringView) { return leggi_impostazioni(c, 1); }
EsitoRamo ramo_impostazioni_varie_2(ContestoLettura& c, QStringView) { return leggi_impostazioni(c, 2); }
EsitoRamo ramo_impostazioni_varie_3(ContestoLettura& c, QStringView) { return leggi_impostazioni(c, 3); }
EsitoRamo ramo_impostazioni_varie_4(ContestoLettura& c, QStringView) { return leggi_impostazioni(c, 4); }
EsitoRamo ramo_impostazioni_varie_5(ContestoLettura& c, QStringView) { return leggi_impostazioni(c, 5); }

void scrivi_carica_scenario(ContestoSezioni& c)
{
    const auto righe = c.interroga(QStringLiteral("select * from impostazioni where id_treno = ?"),
                                   {QVariant::fromValue(c.stato.idtreno)});
    if (!righe || righe->empty())
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        const QString scenario = r.testo(u"scenario");
        if (scenario.isEmpty())
            continue;
        RigaSorgente riga(c, QStringLiteral("Il nome dello scenario da caricare"), QStringLiteral("carica scenario"));
        riga(scenario, u", ");
        riga.aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, true);
}

void scrivi_cambio_scenario(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 120, QStringLiteral("cambio scenario"), {{"var_1"}});
}

EsitoRamo ramo_carica_scenario(ContestoLettura& c, QStringView)
{
    c.modello.dati_scenario.testi_cartelli[numero_testi_cartelli - 1] = c.voci->leggi_testo();
    return {};
}

QString memorizza_cambio_scenario(ModelloPercorso& m, std::int32_t p, std::int32_t modo)
{
    // The next scenario takes over in the cell after the one that holds the position.
    return memorizza_oggetto_cella(m, p, 106, 1, {modo, 0, 0, 0, 0},
                                   {QStringLiteral("Posizione per cambia scenario oltre la fine del percorso"),
                                    QStringLiteral("Non si può memorizzare il cambio scenario. Troppi oggetti alla posizione ")});
}

EsitoRamo ramo_cambio_scenario(ContestoLettura& c, QStringView)
{
    const auto v = sezioni_b::leggi_interi<2>(*c.voci);
    QString esito = memorizza_cambio_scenario(c.modello, v[0], v[1]);
    if (esito.isEmpty())
        c.modello.cambio_scenario_presente = 1;
    return esito;
}

void azzera_viaggiatori(ContestoLettura& c)
{
    c.modello.dati_scenario.viaggiatori_treno = 0;
}

}  // namespace scenario
