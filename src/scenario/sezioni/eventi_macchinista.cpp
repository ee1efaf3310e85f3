// The driver event sections: messages, new forms, obstacles and brake tests.
#include "scenario/sezioni/sezioni_treno.h"

#include "scenario/sezioni/voci_riga.h"

namespace scenario {

using namespace sezioni_b;

namespace {

// "messaggio" and "nuovo modulo" are twins: the same line and values, their own kind and texts.
struct Gemello {
    int numero_oggetto;
    const char* parola_chiave;
    std::uint8_t codice;
    const char* oltre_fine;
    const char* affollamento;
};

constexpr Gemello messaggio{305, "messaggio", 45, "Posizione messaggio oltre la fine del percorso",
                            "Non si può memorizzare il messaggio. Troppi oggetti alla posizione "};
constexpr Gemello nuovo_modulo{306, "nuovo modulo", 44, "Posizione nuovo modulo oltre la fine del percorso",
                               "Non si può memorizzare il nuovo modulo. Troppi oggetti alla posizione "};

QString leggi_gemello(ContestoLettura& c, const Gemello& g)
{
    const auto [p, v1, v2, v3, v4, v5] = leggi_interi<6>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    // The display time as round(s ^ 0.6666): 500 s fits the byte as 63.
    return memorizza_oggetto_cella(c.modello, p, g.codice, 0, {v1, v2, v3, v4, potenza_arrotondata(v5, 0.6666, 255)},
                                   {QString::fromUtf8(g.oltre_fine), QString::fromUtf8(g.affollamento)});
}

}  // namespace

void scrivi_messaggio(ContestoSezioni& c) { scrivi_righe_var(c, messaggio.numero_oggetto, u"messaggio", 5, {4}); }
void scrivi_nuovo_modulo(ContestoSezioni& c) { scrivi_righe_var(c, nuovo_modulo.numero_oggetto, u"nuovo modulo", 5, {4}); }

void scrivi_ostacolo(ContestoSezioni& c)
{
    scrivi_righe(c, 307, [](const db::Riga& r) { return QStringLiteral("ostacolo, ") + voce(r, u"posizione_oggetto") + QStringLiteral(", 0"); });
}

void scrivi_prova_freno(ContestoSezioni& c)
{
    scrivi_righe(c, 308, [](const db::Riga& r) {
        return QStringLiteral("prova freno, ") + voce(r, u"posizione_oggetto") + QStringLiteral(", ") + voce_var(r, 1) +
               QStringLiteral(", ") + voce_var(r, 2);
    });
}

EsitoRamo ramo_messaggio(ContestoLettura& c, QStringView) { return leggi_gemello(c, messaggio); }
EsitoRamo ramo_nuovo_modulo(ContestoLettura& c, QStringView) { return leggi_gemello(c, nuovo_modulo); }

EsitoRamo ramo_prova_freno(ContestoLettura& c, QStringView)
{
    const auto [p, v1, ritardo] = leggi_interi<3>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    return memorizza_oggetto_cella(c.modello, p, 46, 0, {v1, ritardo, 0, 0, 0},
                                   {QStringLiteral("Posizione prova freno oltre la fine del percorso"),
                                    QStringLiteral("Non si può memorizzare la prova freno. Troppi oggetti alla posizione ")});
}

EsitoRamo ramo_ostacolo(ContestoLettura& c, QStringView)
{
    const auto [p, valore] = leggi_interi<2>(*c.voci);
    if (!c.voci->errore().isEmpty())
        return c.voci->errore();
    ModelloPercorso& m = c.modello;
    // An obstacle keeps its metre: it works 24 m back so that round() gives the cell holding p.
    const std::int64_t q = static_cast<std::int64_t>(p) - 24;
    if (oltre_fine_percorso(m, static_cast<double>(q)))
        return QStringLiteral("Posizione per il punto non superabile oltre la fine del percorso");
    const long long cella = cella_di(static_cast<double>(q), -0.01);
    const QString vicino = QStringLiteral("Non si può memorizzare il punto non superabile perché ne esiste un altro troppo vicino.");
    if (cerca_oggetto_in_cella(m, cella, 64) >= 0 || cerca_oggetto_in_cella(m, cella + 1, 64) >= 0 ||
        cerca_oggetto_in_cella(m, cella == 0 ? 0 : cella - 1, 64) >= 0)
        return vicino;
    if (!metti_in_cella(m, cella, 64, {valore, 0, 0, static_cast<std::int32_t>((q + 24) % 50), 0}))
        return QStringLiteral("Non si può memorizzare l'ostacolo. Troppi oggetti alla posizione ") + QString::number(q);
    return {};
}

}  // namespace scenario
