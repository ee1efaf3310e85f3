// The light signal sections of the train file: "segnale" and "segnale uc", their store steps and the signal token.
#include "scenario/sezioni/sezioni_treno.h"

#include "base/numeri.h"
#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/sezioni/voci_riga.h"

#include <cmath>
#include <map>

namespace scenario {

namespace {

using L = std::int64_t;

constexpr std::uint8_t tipo_segnale = 1;
constexpr std::uint8_t tipo_tavola_segnale = 100;
constexpr std::uint8_t tipo_lato_sinistro = 101;
constexpr std::uint8_t tipo_lato_destro = 102;
constexpr std::uint8_t tipo_infill = 133;
constexpr std::uint8_t tipo_approccio_segnale = 134;
constexpr std::uint8_t tipo_non_attrezzato = 136;
constexpr int celle_ricerca_segnale = 30;

// Items of a "segnale" line after the position.
enum VoceSegnale : std::uint8_t {
    tipo_sx, disco1_sx, disco2_sx, disco3_sx, rappel_sx, tavole_sx, striscia_sx,
    tipo_dx, disco1_dx, disco2_dx, disco3_dx, rappel_dx, tavole_dx, striscia_dx, vela_dx, codice_ritardo,
};

// Items of a "segnale uc" line after the position.
enum VoceUc : std::uint8_t {
    lato, numero, scritta_d, lettera_p, itinerario, triangolo, avanzamento, avvio, colore_pp, scritta_pp,
    prog_km, prog_m, scritta_rossa, scritta_km, pl_protetti, bis_ter, non_attrezzato, infill, distanza_approccio,
};

// The right rappel's code in the main object: 1 -> 2, 2 -> 3, 3 -> 1.
std::int32_t rappel_destro(std::int32_t r)
{
    constexpr std::int32_t tradotto[] = {0, 2, 3, 1};
    return r >= 0 && r <= 3 ? tradotto[r] : r;
}


// The segnali_uc fields of a side line, items 3 to 17, with the width of their zero padding.
struct CampoUc {
    const char* campo;
    int larghezza;  // 0: as stored
};
constexpr CampoUc campi_lato[] = {
    {"numero_sg", 3}, {"scritta_d_sg", 0}, {"lettera_p_sg", 2}, {"itinerario_sg", 2}, {"triangolo_sg", 0},
    {"avanzamento_sg", 0}, {"avvio_sg", 0}, {"colore_tabella_pp_sg", 0}, {"scritta_tabella_pp_sg", 0},
    {"prog_km_sg", 3}, {"prog_m_sg", 3}, {"scritta_rossa_sg", 0}, {"scritta_km_sg", 0}, {"pl_protetti_sg", 0},
    {"scritta_bis_ter_sg", 0},
};
// A crossing signal's SCMT row stands for a left side without features.
constexpr const char* voci_lato_vuoto[] = {"0", "000", "0", "000", "000", "0", "0", "0", "0", "0", "000", "000", "0", "0", "0", "0"};

QString voce_lato(const db::Riga& r, const CampoUc& campo)
{
    const QString t = r.testo(QString::fromLatin1(campo.campo));
    // The permissive indication -1 (none chosen) is written as two zeros.
    if (t == u"-1" && qstrcmp(campo.campo, "lettera_p_sg") == 0)
        return QStringLiteral("00");
    return campo.larghezza > 0 ? con_zeri(t, campo.larghezza) : t;
}

// The SCMT markers of a side line near its signal (the first light signal within
// thirty cells). Every cell a marker needs is checked before any is written; two
// markers that fall into one cell need a free slot each.
QString scrivi_marcatori(ModelloPercorso& m, long long c, OggettoCella& lato_posto, const VociSegnaleUc& v)
{
    const QString fallimento = troppi_uc + QString::number(c * 50 - 50);
    long long k = -1;
    for (long long i = c; i <= c + celle_ricerca_segnale && m.cella_valida(i); ++i)
        if (cerca_oggetto_in_cella(m, i, tipo_segnale) >= 0) {
            k = i;
            break;
        }
    if (k < 0)
        return fallimento;

    struct Marcatore {
        std::uint8_t tipo;
        long long cella;
        ValoriOggetto valori;
    };
    Marcatore marcatori[3];
    int n = 0;
    bool manca_posto = false;
    if (v[non_attrezzato] == 1) {
        long long a = -1;
        for (long long cand : {k, k - 1, k + 1})
            if (a < 0 && primo_posto_libero(m, cand) >= 0)
                a = cand;
        manca_posto = manca_posto || a < 0;
        // The two side lines of one signal carry the same items: one marker serves both.
        if (a >= 0 && conta_in_cella(m, a - 1, tipo_non_attrezzato) + conta_in_cella(m, a, tipo_non_attrezzato) +
                              conta_in_cella(m, a + 1, tipo_non_attrezzato) == 0)
            marcatori[n++] = {tipo_non_attrezzato, a, {}};
    }
    if (v[infill] == 1) {
        manca_posto = manca_posto || primo_posto_libero(m, k) < 0;
        if (cerca_oggetto_in_cella(m, k, tipo_infill) < 0)
            marcatori[n++] = {tipo_infill, k, {}};
    }
    if (v[distanza_approccio] > 0) {
        const std::int64_t y = k * 50 - static_cast<std::int64_t>(v[distanza_approccio]) - 40;
        const long long b = std::max(1LL, cella_di(static_cast<double>(y - 24), -0.01));
        manca_posto = manca_posto || primo_posto_libero(m, b) < 0;
        if (cerca_oggetto_in_cella(m, b, tipo_approccio_segnale) < 0)
            marcatori[n++] = {tipo_approccio_segnale, b, {0, 0, 0, static_cast<std::int32_t>(y % 50), 0}};
    }
    for (int i = 0; i < n && !manca_posto; ++i) {
        int servono = 0;
        for (int j = 0; j < n; ++j)
            servono += marcatori[j].cella == marcatori[i].cella ? 1 : 0;
        manca_posto = conta_in_cella(m, marcatori[i].cella, 0) < servono;
    }
    if (manca_posto) {
        lato_posto = OggettoCella{};
        return fallimento;
    }
    for (int i = 0; i < n; ++i)
        metti_in_cella(m, marcatori[i].cella, marcatori[i].tipo, marcatori[i].valori);
    return {};
}

// The "segnale uc" lines of the side rows (0 and 1) of the light signals, or of the
// SCMT rows (2) of the level-crossing protection signals; whether the query returned rows.
bool righe_segnale_uc(ContestoSezioni& c, bool passaggi_a_livello, QStringList& testo)
{
    const QVariant treno = QVariant::fromValue(c.stato.idtreno);
    const auto righe = c.interroga(passaggi_a_livello
                                       ? QStringLiteral("select * from segnali_uc where id_treno = ? and sx_dx = 2 "
                                                        "order by posizione_sg_uc")
                                       : QStringLiteral("select * from segnali_uc where id_treno = ? and sx_dx < 2 "
                                                        "order by posizione_sg_uc, sx_dx"),
                                   {treno});
    if (!righe)
        return false;
    // The SCMT settings of the side signals (row 3), read once: the first row at each
    // position (storing order among equal positions) belongs to the signals there.
    std::map<double, db::Riga> scmt_per_posizione;
    if (!passaggi_a_livello && !righe->empty())
        if (auto s = c.interroga(QStringLiteral("select * from segnali_uc where id_treno = ? and sx_dx = 3 "
                                                "order by posizione_sg_uc, rowid"),
                                 {treno}))
            for (db::Riga& r : *s)
                scmt_per_posizione.try_emplace(r.numero(u"posizione_sg_uc"), std::move(r));
    for (const db::Riga& r : *righe) {
        RigaSorgente riga(c, QStringLiteral("Un valore del segnale"),
                          QStringLiteral("segnale uc") + campo_posizione(r.intero(u"posizione_sg_uc")));
        const db::Riga* scmt = &r;
        if (passaggi_a_livello) {
            for (const char* v : voci_lato_vuoto)
                riga(QString::fromLatin1(v));
        } else {
            riga(r.testo(u"sx_dx"));
            for (const CampoUc& campo : campi_lato)
                riga(voce_lato(r, campo));
            // The SCMT settings of the signal at the same position, if any.
            const auto trovata = scmt_per_posizione.find(r.numero(u"posizione_sg_uc"));
            scmt = trovata == scmt_per_posizione.end() ? nullptr : &trovata->second;
        }
        for (const char* f : {"numero_sg", "scritta_d_sg", "itinerario_sg"})
            riga(scmt ? scmt->testo(QString::fromLatin1(f)) : QStringLiteral("0"));
        riga.aggiungi_a(testo);
    }
    return !righe->empty();
}

}  // namespace

std::int32_t codice_ritardo_segnale(double ritardo)
{
    // No real power of a negative delay: the editor stores none, it counts as no delay.
    if (!(ritardo > 0))
        return 0;
    if (ritardo < 1)
        return static_cast<std::int32_t>(base::parte_intera(std::pow(ritardo * 1000, 0.666666) + 100));
    return static_cast<std::int32_t>(base::parte_intera(std::pow(ritardo, 0.666666) + 200));
}

void scrivi_segnale(ContestoSezioni& c)
{
    const auto righe = c.interroga(QStringLiteral("select * from segnali where id_treno = ? order by posizione_sg"),
                                   {QVariant::fromValue(c.stato.idtreno)});
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        RigaSorgente riga(c, QStringLiteral("Un valore del segnale"),
                          QStringLiteral("segnale") + campo_posizione(r.intero(u"posizione_sg")));
        for (const char* f : {"tipo_sx_sg", "disco1_sx_sg", "disco2_sx_sg", "disco3_sx_sg", "rappel_sx_sg", "tavole_sx_sg",
                              "striscia_sx_sg"})
            riga(r.testo(QString::fromLatin1(f)));
        riga(r.testo(u"tipo_dx_sg"), u",  ");
        for (const char* f : {"disco1_dx_sg", "disco2_dx_sg", "disco3_dx_sg", "rappel_dx_sg", "tavole_dx_sg", "striscia_dx_sg",
                              "vela_dx_sg"})
            riga(r.testo(QString::fromLatin1(f)));
        riga(QString::number(codice_ritardo_segnale(r.numero(u"ritardo_sg"))));
        riga.aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, !righe->empty());
}

bool righe_segnale_uc_passaggi_a_livello(ContestoSezioni& c, QStringList& testo)
{
    return righe_segnale_uc(c, true, testo);
}

void scrivi_segnale_uc(ContestoSezioni& c)
{
    QStringList testo;
    const bool righe_lette = righe_segnale_uc(c, false, testo);
    c.scrivi_sezione(testo, righe_lette);
}

QString memorizza_segnale(ModelloPercorso& m, std::int32_t p, const VociSegnale& v)
{
    const std::int32_t r_dx = rappel_destro(v[rappel_dx]);
    if (oltre_fine_percorso(m, p))
        return QStringLiteral("Posizione segnale oltre la fine del percorso");
    // The signal goes into the cell after the one that holds its position.
    const long long c = cella_di(p, 1);
    const QString posizione = QString::number(c * 50 - 50);
    if (c < 0)
        return messaggio_prima_inizio(QStringLiteral("Non si può memorizzare il segnale. Troppi oggetti alla posizione "), p);
    if (cerca_oggetto_in_cella(m, c, tipo_segnale) >= 0)
        return QStringLiteral("Non si può memorizzare il segnale alla posizione ") + posizione;
    std::int32_t ritardo = v[codice_ritardo];
    // Codes 1 to 100 would read as distances: the slowest seconds code stands for them.
    if (ritardo >= 1 && ritardo <= 100)
        ritardo = 101;
    OggettoCella* segnale = metti_in_cella(
        m, c, tipo_segnale,
        {impacchettato(L{v[disco1_sx]} * 10 + v[disco1_dx]), impacchettato(L{v[disco2_sx]} * 10 + v[disco2_dx]),
         impacchettato(L{v[disco3_sx]} * 10 + v[disco3_dx]),
         impacchettato(((L{r_dx} * 2 + v[vela_dx]) * 10 + v[rappel_sx]) * 10 + L{v[tipo_sx]} * 3 + v[tipo_dx]),
         v[tipo_sx] == 2 ? ritardo : 0});
    if (!segnale)
        return QStringLiteral("Non si può memorizzare il segnale. Troppi oggetti alla posizione ") + posizione;

    // A side without boards counts as no signal on the boards.
    const std::int32_t t_sx = v[tavole_sx] == 0 ? 0 : v[tipo_sx];
    const std::int32_t t_dx = v[tavole_dx] == 0 ? 0 : v[tipo_dx];
    if (v[tavole_sx] == 0 && v[tavole_dx] == 0)
        return {};
    for (int i = 1; i <= 4; ++i) {
        const long long b = c - 2 * i;
        if (b <= 2) {
            avvisa_parti_prima_inizio(m, QStringLiteral("Il segnale"), p, QStringLiteral("le tavole di orientamento"));
            return {};
        }
        if (primo_posto_libero(m, b) < 0) {
            *segnale = OggettoCella{};
            return QStringLiteral("Non si può memorizzare il segnale perché non si possono memorizzare le tavole di "
                                  "orientamento. Troppi oggetti alla posizione ") +
                   QString::number(b * 50);
        }
    }
    for (int i = 1; i <= 4; ++i)
        metti_in_cella(m, c - 2 * i, tipo_tavola_segnale,
                       {impacchettato((L{t_sx} * 3 + t_dx) * 10 + i), v[striscia_sx], v[tavole_sx] == 2 ? 1 : 0, v[striscia_dx],
                        v[tavole_dx] == 2 ? 1 : 0});
    return {};
}

QString memorizza_segnale_uc(ModelloPercorso& m, std::int32_t p, const VociSegnaleUc& v)
{
    if (oltre_fine_percorso(m, p))
        return QStringLiteral("Posizione segnale ulteriori caratteristiche oltre la fine del percorso");
    const long long c = cella_di(p, 1);
    if (c < 0)
        return messaggio_prima_inizio(troppi_uc, p);
    OggettoCella* lato_posto = metti_in_cella(
        m, c, v[lato] == 0 ? tipo_lato_sinistro : tipo_lato_destro,
        {impacchettato((L{v[lettera_p]} * 2 + v[scritta_d]) * 1000 + v[numero]),
         impacchettato(((((L{v[scritta_pp]} * 3 + v[colore_pp]) * 4 + v[avvio]) * 4 + v[avanzamento]) * 3 + v[triangolo]) * 20 +
                       v[itinerario]),
         impacchettato(((L{v[scritta_rossa]} * 2 + v[scritta_km]) * 5 + v[pl_protetti]) * 1000 + v[prog_km]),
         impacchettato(L{v[bis_ter]} * 1000 + v[prog_m]), 0});
    if (!lato_posto)
        return troppi_uc + QString::number(c * 50 - 50);
    return scrivi_marcatori(m, c, *lato_posto, v);
}


EsitoRamo ramo_segnale(ContestoLettura& c, QStringView parola)
{
    LettoreVoci& voci = *c.voci;
    if (parola.contains(u"uc", Qt::CaseInsensitive)) {
        const auto v = sezioni_b::leggi_interi<20>(voci);
        VociSegnaleUc uc{};
        std::copy(v.begin() + 1, v.end(), uc.begin());
        return memorizza_segnale_uc(c.modello, v[0], uc);
    }
    if (parola.contains(u"barriere", Qt::CaseInsensitive)) {
        const auto v = sezioni_b::leggi_interi<3>(voci);
        return memorizza_segnale_pl_senza_barriere(c.modello, v[0], v[1], v[2]);
    }
    if (parola.contains(u"pl", Qt::CaseInsensitive)) {
        const auto v = sezioni_b::leggi_interi<18>(voci);
        std::array<std::int32_t, 17> pl{};
        std::copy(v.begin() + 1, v.end(), pl.begin());
        return memorizza_segnale_pl(c.modello, v[0], pl);
    }
    const auto v = sezioni_b::leggi_interi<17>(voci);
    VociSegnale s{};
    std::copy(v.begin() + 1, v.end(), s.begin());
    return memorizza_segnale(c.modello, v[0], s);
}

}  // namespace scenario
