// The built files: raw little-endian records without header, length field or padding.
#include "scenario/compilati/file_compilati.h"

#include "base/testo_1252.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace scenario {

namespace {

// A double as the simulator reads it: its eight IEEE bytes, little-endian.
void metti_f64(double v, char* dove)
{
    std::uint64_t bit = 0;
    std::memcpy(&bit, &v, sizeof bit);
    qToLittleEndian(bit, dove);
}

// Appends numbers and texts in the simulator's byte form.
class Scrittura {
public:
    explicit Scrittura(QByteArray& destinazione) : d_(destinazione) {}

    void u8(std::uint8_t v) { d_.append(static_cast<char>(v)); }
    void i16(std::int16_t v) { aggiungi(qToLittleEndian(v)); }
    void i32(std::int32_t v) { aggiungi(qToLittleEndian(v)); }
    void f64(double v)
    {
        char byte[sizeof v];
        metti_f64(v, byte);
        d_.append(byte, sizeof byte);
    }
    // A 16-bit unsigned byte count, then the Windows-1252 bytes, no terminator.
    void testo(const QString& t)
    {
        QByteArray b = base::codifica_1252(t);
        if (b.size() > 0xFFFF)
            b.truncate(0xFFFF);
        aggiungi(qToLittleEndian(static_cast<std::uint16_t>(b.size())));
        d_.append(b);
    }
    template <std::size_t N>
    void u8(const std::array<std::uint8_t, N>& v)
    {
        for (std::uint8_t x : v)
            u8(x);
    }

private:
    template <typename T>
    void aggiungi(T v)
    {
        d_.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    QByteArray& d_;
};

void scrivi_stazione(Scrittura& s, const StazioneScenario& st)
{
    s.u8(st.tipo_stazione);
    s.i32(st.inizio_stazione);
    s.i32(st.fine_stazione);
    s.i32(st.posizione_stazione);
    s.u8(st.percorso_in_stazione);
    s.testo(st.nome_stazione);
    for (const BinarioStazione& b : st.binari) {
        s.u8(b.disco_1);
        s.u8(b.disco_2);
        s.u8(b.disco_3);
        s.u8(b.rappel);
        s.u8(b.segnale_dx);
        s.u8(b.marmotta_binario);
    }
    s.u8(st.modo_partenza);
    s.u8(st.fine_marciapiede);
    s.u8(st.tabelle);
    s.i32(st.punto_fermata);
    s.i32(st.orario_partenza);
    s.u8(st.fermata_segnale_aperto);
    s.u8(st.tempo_casuale_min);
    s.u8(st.tempo_casuale_max);
    s.u8(st.prova_freno);
    for (std::uint8_t v : {st.modo_marmotta, st.con_scambi, st.gruppo_scambi, st.gruppo_scambi_basso, st.testa_1, st.testa_2,
                           st.senza_segno_stazione, st.variante_tipo_3_4, st.variante_tipo_25_26, st.fabbricati_viaggiatori,
                           st.lato_porte})
        s.u8(v);
}

void scrivi_rotabile(Scrittura& s, const RotabileRimorchiato& r)
{
    for (const QString* t : {&r.nome_rotabile, &r.numero_rotabili, &r.numero_freno_escluso, &r.lunghezza, &r.massa,
                             &r.massa_frenata, &r.rango, &r.velocita, &r.parametro_freno, &r.dischi_ceppi, &r.viaggiatori})
        s.testo(*t);
}

void scrivi_impostazioni(Scrittura& s, const ImpostazioniScenario& i)
{
    s.u8(i.prova_freno_partenza);
    s.f64(i.velocita_iniziale);
    s.f64(i.posizione_iniziale);
    s.u8(i.batterie_bipolare);
    s.u8(i.riservati_1);
    s.u8(i.batterie_qualita);
    s.u8(i.batterie_carica);
    s.u8(i.freno_mano);
    for (double v : {i.leva_freno_moderabile, i.pressione_primo_alzamento, i.pressione_serbatoi_principali, i.leva_freno_continuo,
                     i.pressione_condotta_generale, i.pressione_riferimento_freno, i.perdite_aria, i.durata_stabilizzazione,
                     i.pressione_capacita_freno})
        s.f64(v);
    for (std::uint8_t v : {i.interruttore_pantografo_1, i.interruttore_pantografo_2, i.interruttore_gruppi_statici,
                           i.interruttore_motoventilatori, i.interruttore_ventilazione_reostato, i.interruttore_circuito_comando,
                           i.interruttore_compressore_1, i.interruttore_compressore_2, i.riservato_2,
                           i.interruttore_compressori_diretti, i.chiave_rec, i.interruttore_ir, i.fari_bassi, i.fari_alti,
                           i.interruttore_3, i.interruttore_4, i.interruttore_5})
        s.u8(v);
    s.f64(i.posizione_avviatore);
    s.f64(i.posizione_maniglia_banco);
    s.i32(i.posizione_invertitore);
    s.f64(i.posizione_ic);
    s.f64(i.corrente_esclusione_reostatica);
    s.u8(i.in_trazione);
    s.i32(i.chiave_rs);
    s.u8(i.rs_75_lampeggiante);
    s.i32(i.rs_lunghezza_massima_sezione);
    s.f64(i.temperatura_reostato);
    s.f64(i.limitazione_corrente_massima);
    s.f64(i.limitazione_combinazione_massima);
    s.u8(i.rubinetto_intercettazione);
    for (double v : i.altre_impostazioni)
        s.f64(v);
}

}  // namespace

QByteArray contenuto_file_tracciato(const ModelloPercorso& m)
{
    QByteArray b(static_cast<qsizetype>(m.punti_tracciato.size()) * byte_per_punto, Qt::Uninitialized);
    char* p = b.data();
    for (const PuntoTracciato& t : m.punti_tracciato) {
        for (double v : {t.x, t.y}) {
            metti_f64(v, p);
            p += sizeof v;
        }
    }
    return b;
}

QByteArray contenuto_file_scenario(const ModelloPercorso& m)
{
    const DatiScenario& d = m.dati_scenario;
    QByteArray b;
    b.reserve(32000);
    Scrittura s(b);
    for (const StazioneScenario& st : d.elenco_stazioni)
        scrivi_stazione(s, st);
    for (const QString& t : d.testi_cartelli)
        s.testo(t);
    for (const TrattoProgressiva& t : d.tratti_progressiva) {
        s.i32(t.posizione_tratto);
        s.i32(t.progressiva_base);
        s.i32(t.decrescente);
    }
    for (const TrattoRipetizioneSegnali& t : d.tratti_ripetizione_segnali) {
        s.i32(t.inizio);
        s.i32(t.fine);
        s.u8(t.tipo_rs);
    }
    s.testo(d.nome_mezzo_trazione);
    for (const RotabileRimorchiato& r : d.rotabili_rimorchiati)
        scrivi_rotabile(s, r);
    for (std::uint8_t v : {d.viaggiatori_treno, d.tipo_porte, d.ritardo_porte_1, d.ritardo_porte_2, d.condotta_principale})
        s.u8(v);
    for (const VariazioneSfondo& v : d.variazioni_sfondo) {
        s.i32(v.posizione);
        s.u8(v.numero_immagine);
        s.i16(v.spostamento_basso);
        s.u8(v.luminosita_bloccata);
    }
    s.i32(d.orientamento_sfondo);
    s.i32(d.orientamento_linea);
    s.testo(d.nome_linea_scenario);
    s.testo(d.nome_treno_scenario);
    for (std::int32_t v : {d.lunghezza_percorso, d.ore_inizio, d.minuti_inizio, d.secondi_inizio, d.sabbia_secondi})
        s.i32(v);
    s.u8(d.tipo_servizio);
    s.i32(d.classe_trazione);
    s.i32(d.riservato);
    s.u8(d.taglio_locomotiva);
    scrivi_impostazioni(s, d.impostazioni_scenario);
    for (const QString& t : d.testi_scenario)
        s.testo(t);
    return b;
}

QByteArray contenuto_file_celle(const ModelloPercorso& m)
{
    QByteArray b(static_cast<qsizetype>(m.celle_percorso.size()) * byte_per_cella, Qt::Uninitialized);
    char* p = b.data();
    for (const CellaPercorso& c : m.celle_percorso) {
        for (const OggettoCella& o : c.oggetti) {
            *p++ = static_cast<char>(o.codice);
            for (std::int16_t v : {o.valore_1, o.valore_2, o.valore_3, o.valore_4}) {
                qToLittleEndian(v, p);
                p += 2;
            }
            *p++ = static_cast<char>(o.valore_5);
        }
        for (std::uint8_t v : {c.galleria, c.velocita_limite, c.pendenza_cella, c.aderenza_cella, c.tensione, c.parametri_tensione})
            *p++ = static_cast<char>(v);
    }
    return b;
}

}  // namespace scenario
