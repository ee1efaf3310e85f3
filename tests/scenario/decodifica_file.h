// A reader of the built scenario files, used only by the tests to read back what the compile wrote.
#pragma once

#include "base/testo_1252.h"
#include "scenario/modello/modello_percorso.h"

#include <QByteArray>
#include <QtEndian>
#include <cstring>
#include <vector>

namespace scenario::test {

class Decodifica {
public:
    explicit Decodifica(QByteArray byte) : b_(std::move(byte)) {}

    bool finito() const { return pos_ == b_.size(); }
    bool fuori() const { return fuori_; }
    qsizetype posizione() const { return pos_; }

    std::uint8_t u8() { return leggi<std::uint8_t>(); }
    std::int16_t i16() { return leggi<std::int16_t>(); }
    std::int32_t i32() { return leggi<std::int32_t>(); }
    double f64()
    {
        const auto bit = leggi<std::uint64_t>();
        double v = 0;
        std::memcpy(&v, &bit, sizeof v);
        return v;
    }
    QString testo()
    {
        const auto n = leggi<std::uint16_t>();
        if (pos_ + n > b_.size()) {
            fuori_ = true;
            return {};
        }
        const QString t = base::decodifica_1252(QByteArrayView(b_.constData() + pos_, n));
        pos_ += n;
        return t;
    }

private:
    template <typename T>
    T leggi()
    {
        if (pos_ + static_cast<qsizetype>(sizeof(T)) > b_.size()) {
            fuori_ = true;
            return T{};
        }
        const T v = qFromLittleEndian<T>(b_.constData() + pos_);
        pos_ += sizeof(T);
        return v;
    }
    QByteArray b_;
    qsizetype pos_ = 0;
    bool fuori_ = false;
};

inline std::vector<PuntoTracciato> decodifica_tracciato(const QByteArray& b)
{
    Decodifica d(b);
    std::vector<PuntoTracciato> punti;
    while (!d.finito() && !d.fuori()) {
        const double x = d.f64();
        const double y = d.f64();
        punti.push_back({x, y});
    }
    return punti;
}

inline std::vector<CellaPercorso> decodifica_celle(const QByteArray& b)
{
    Decodifica d(b);
    std::vector<CellaPercorso> celle;
    while (!d.finito() && !d.fuori()) {
        CellaPercorso c;
        for (OggettoCella& o : c.oggetti) {
            o.codice = d.u8();
            o.valore_1 = d.i16();
            o.valore_2 = d.i16();
            o.valore_3 = d.i16();
            o.valore_4 = d.i16();
            o.valore_5 = d.u8();
        }
        c.galleria = d.u8();
        c.velocita_limite = d.u8();
        c.pendenza_cella = d.u8();
        c.aderenza_cella = d.u8();
        c.tensione = d.u8();
        c.parametri_tensione = d.u8();
        celle.push_back(c);
    }
    return celle;
}

// The scenario record; the members the tests look at, every byte consumed in order.
struct ScenarioDecodificato {
    DatiScenario dati;
    int numero_testi = 0;
    qsizetype byte_testi = 0;
    bool completo = false;  // every byte read, none missing
};

inline ScenarioDecodificato decodifica_scenario(const QByteArray& b)
{
    Decodifica d(b);
    ScenarioDecodificato r;
    DatiScenario& s = r.dati;
    auto testo = [&] {
        QString t = d.testo();
        ++r.numero_testi;
        r.byte_testi += base::codifica_1252(t).size();
        return t;
    };
    for (StazioneScenario& st : s.elenco_stazioni) {
        st.tipo_stazione = d.u8();
        st.inizio_stazione = d.i32();
        st.fine_stazione = d.i32();
        st.posizione_stazione = d.i32();
        st.percorso_in_stazione = d.u8();
        st.nome_stazione = testo();
        for (int i = 0; i < 30 + 3; ++i)
            d.u8();
        st.punto_fermata = d.i32();
        st.orario_partenza = d.i32();
        for (int i = 0; i < 3 + 6 + 11; ++i)
            d.u8();
    }
    for (QString& t : s.testi_cartelli)
        t = testo();
    for (TrattoProgressiva& t : s.tratti_progressiva) {
        t.posizione_tratto = d.i32();
        t.progressiva_base = d.i32();
        t.decrescente = d.i32();
    }
    for (TrattoRipetizioneSegnali& t : s.tratti_ripetizione_segnali) {
        t.inizio = d.i32();
        t.fine = d.i32();
        t.tipo_rs = d.u8();
    }
    s.nome_mezzo_trazione = testo();
    for (RotabileRimorchiato& rr : s.rotabili_rimorchiati) {
        rr.nome_rotabile = testo();
        for (int i = 0; i < 10; ++i)
            testo();
    }
    for (int i = 0; i < 5; ++i)
        d.u8();
    for (VariazioneSfondo& v : s.variazioni_sfondo) {
        v.posizione = d.i32();
        v.numero_immagine = d.u8();
        v.spostamento_basso = d.i16();
        v.luminosita_bloccata = d.u8();
    }
    s.orientamento_sfondo = d.i32();
    s.orientamento_linea = d.i32();
    s.nome_linea_scenario = testo();
    s.nome_treno_scenario = testo();
    s.lunghezza_percorso = d.i32();
    s.ore_inizio = d.i32();
    s.minuti_inizio = d.i32();
    s.secondi_inizio = d.i32();
    s.sabbia_secondi = d.i32();
    s.tipo_servizio = d.u8();
    s.classe_trazione = d.i32();
    s.riservato = d.i32();
    s.taglio_locomotiva = d.u8();
    // The settings record: 1 + 26 + 89 + 37 + 5 + 29 bytes, then 251 doubles.
    for (int i = 0; i < 1 + 26 + 89 + 37 + 5 + 29; ++i)
        d.u8();
    for (double& v : s.impostazioni_scenario.altre_impostazioni)
        v = d.f64();
    for (QString& t : s.testi_scenario)
        t = testo();
    r.completo = d.finito() && !d.fuori();
    return r;
}

}  // namespace scenario::test
