// The sound sections of the train file: background noise, rail-joint noise, rail squeal, switch noise, sounds to play.
#include "scenario/sezioni/sezioni_treno.h"

#include "scenario/sezioni/voci_riga.h"

namespace scenario {

namespace {

// One member of the family: how its position becomes a cell and what a cell may hold.
struct MembroSuono {
    std::uint8_t tipo;          // cell kind
    std::int32_t spostamento;   // metres added to the position before the cell is found
    double correzione;          // added to the shifted position / 50 before rounding
    int limite;                 // objects of the kind a cell may hold; 0 = no limit
    const char* oltre_fine;
    const char* troppo_vicini;
    const char* affollamento;
    bool con_posizione;         // the crowding message ends with the position
};

// The sound objects that follow a position within its cell start 24 m before it:
// round(Q / 50 - 0.01) is the cell that holds the position and (Q + 24) mod 50 the
// metre within it. The background noise change lies two cells further on.
constexpr MembroSuono rumore_fondo{
    47, 76, 0, 0, "Posizione punto di variazione rumore fondo oltre la fine del percorso", "",
    "Non si può memorizzare il nuovo rumore di fondo. Troppi oggetti alla posizione ", true};
constexpr MembroSuono giunzioni{
    51, -24, -0.01, 2, "Posizione punto di rumore rotaie oltre la fine del percorso",
    "Non si può memorizzare il rumore delle rotaie perché ne esistono altri troppo vicini.",
    "Non si può memorizzare il rumore delle rotaie. Troppi oggetti alla posizione ", true};
constexpr MembroSuono stridio{
    52, -24, -0.01, 1, "Posizione punto di rumore rotaie oltre la fine del percorso",
    "Non si può memorizzare il rumore delle rotaie perché ne esistono altri troppo vicini.",
    "Non si può memorizzare il rumore delle rotaie. Troppi oggetti alla posizione ", true};
constexpr MembroSuono scambi{
    50, -24, -0.01, 2, "Posizione punto di rumore scambi la fine del percorso",
    "Non si può memorizzare il rumore degli scambi perché ne esistono altri troppo vicini.",
    "Non si può memorizzare il rumore delgi scambi. Troppi oggetti alla posizione ", true};
constexpr MembroSuono suono{
    48, -24, -0.01, 0, "Posizione punto di riproduzione suono oltre la fine del percorso", "",
    "Non si può memorizzare il punto di riproduzione suono. Troppi oggetti memorizzati vicini fra loro", false};

// valori.valore_4 is added to the metre offset of the position inside its cell.
QString memorizza_suono(ModelloPercorso& m, const MembroSuono& membro, std::int32_t p, ValoriOggetto valori)
{
    const std::int64_t q = static_cast<std::int64_t>(p) + membro.spostamento;
    if (oltre_fine_percorso(m, static_cast<double>(q)))
        return QString::fromUtf8(membro.oltre_fine);
    const long long cella = cella_di(static_cast<double>(q), membro.correzione);
    const QString affollamento = QString::fromUtf8(membro.affollamento);
    const std::int64_t posizione_messaggio = q + 24;
    if (cella < 0)
        return messaggio_prima_inizio(affollamento, posizione_messaggio);
    if (membro.limite > 0 && conta_in_cella(m, cella, membro.tipo) >= membro.limite)
        return QString::fromUtf8(membro.troppo_vicini);
    valori.valore_4 = impacchettato(std::int64_t{valori.valore_4} + (q + 24) % metri_cella);
    if (!metti_in_cella(m, cella, membro.tipo, valori))
        return membro.con_posizione ? affollamento + QString::number(posizione_messaggio) : affollamento;
    return {};
}

}  // namespace

void scrivi_rumore_fondo(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 401, QStringLiteral("rumore fondo"), {{"var_1"}, {"var_2"}, {"var_3"}});
}

void scrivi_rumore_giunzioni_rotaie(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 402, QStringLiteral("rumore giunzioni rotaie"), {{"var_1"}, {"var_2"}});
}

void scrivi_rumore_stridio_rotaie(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 403, QStringLiteral("rumore stridio rotaie"), {{"var_1"}, {"var_2"}, {"var_3"}, {"var_4", ", "}});
}

void scrivi_rumore_scambi(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 404, QStringLiteral("rumore scambi"), {{"var_1"}});
}

void scrivi_riproduci_suono(ContestoSezioni& c)
{
    scrivi_oggetti_treno(c, 405, QStringLiteral("riproduci suono"),
                         {{"var_1"}, {"var_2"}, {"var_3"}, {"var_4", ", "}, {"var_5"}});
}

QString memorizza_rumore_fondo(ModelloPercorso& m, std::int32_t p, std::int32_t v1, std::int32_t v2, std::int32_t v3)
{
    return memorizza_suono(m, rumore_fondo, p, {v1, v2, v3, 0, 0});
}

QString memorizza_rumore_giunzioni_rotaie(ModelloPercorso& m, std::int32_t p, std::int32_t v1, std::int32_t v2)
{
    return memorizza_suono(m, giunzioni, p, {v1, v2, 0, 0, 0});
}

QString memorizza_rumore_stridio_rotaie(ModelloPercorso& m, std::int32_t p, std::int32_t v1, std::int32_t v2,
                                        std::int32_t v3, std::int32_t v4)
{
    // The maximum speed goes into valore_3, the minimum into valore_5.
    return memorizza_suono(m, stridio, p, {v1, v2, v4, 0, v3});
}

QString memorizza_rumore_scambi(ModelloPercorso& m, std::int32_t p, std::int32_t v1)
{
    return memorizza_suono(m, scambi, p, {v1, 0, 0, 0, 0});
}

QString memorizza_riproduci_suono(ModelloPercorso& m, std::int32_t p, std::int32_t v1, std::int32_t v2,
                                  std::int32_t v3, std::int32_t v4, std::int32_t v5)
{
    // The triggering event rides in the hundreds of the metre offset (16 bits, as the simulator reads it).
    return memorizza_suono(m, suono, p, {v1, v2, v3, impacchettato(std::int64_t{v4} * 100), v5});
}

EsitoRamo ramo_rumore_fondo(ContestoLettura& c, QStringView)
{
    const auto v = sezioni_b::leggi_interi<4>(*c.voci);
    return memorizza_rumore_fondo(c.modello, v[0], v[1], v[2], v[3]);
}

EsitoRamo ramo_riproduci_suono(ContestoLettura& c, QStringView)
{
    const auto v = sezioni_b::leggi_interi<6>(*c.voci);
    return memorizza_riproduci_suono(c.modello, v[0], v[1], v[2], v[3], v[4], v[5]);
}

EsitoRamo ramo_rumore_scambi(ContestoLettura& c, QStringView)
{
    const auto v = sezioni_b::leggi_interi<2>(*c.voci);
    return memorizza_rumore_scambi(c.modello, v[0], v[1]);
}

EsitoRamo ramo_rumore_rotaie(ContestoLettura& c, QStringView parola)
{
    // Two tests on the same token, one after the other.
    if (parola.contains(u"giunzio", Qt::CaseInsensitive)) {
        const auto v = sezioni_b::leggi_interi<3>(*c.voci);
        if (QString e = memorizza_rumore_giunzioni_rotaie(c.modello, v[0], v[1], v[2]); !e.isEmpty())
            return e;
    }
    if (parola.contains(u"stridi", Qt::CaseInsensitive)) {
        const auto v = sezioni_b::leggi_interi<5>(*c.voci);
        return memorizza_rumore_stridio_rotaie(c.modello, v[0], v[1], v[2], v[3], v[4]);
    }
    return {};
}

}  // namespace scenario
