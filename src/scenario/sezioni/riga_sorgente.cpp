// Helpers shared by the train sections of sound, stock, settings, profile, signals, crossings, restrictions and SCMT.
#include "scenario/sezioni/sezioni_treno.h"

#include "scenario/sezioni/formato_sorgente.h"
#include "scenario/sezioni/voci_riga.h"

namespace scenario {

RigaSorgente::RigaSorgente(ContestoSezioni& contesto, QString cosa, QString inizio)
    : contesto_(contesto), cosa_(std::move(cosa)), testo_(std::move(inizio))
{
}

RigaSorgente& RigaSorgente::operator()(const QString& testo, QStringView separatore)
{
    if (valida_ && sezioni_b::testo_con_virgola(testo)) {
        valida_ = false;
        contesto_.rifiuta(sezioni_b::messaggio_virgola(cosa_, testo));
    }
    testo_ += separatore;
    testo_ += testo;
    return *this;
}

void RigaSorgente::aggiungi_a(QStringList& righe) const
{
    if (valida_)
        righe << testo_;
}

void scrivi_oggetti_treno(ContestoSezioni& c, int codice, const QString& parola_chiave,
                          std::initializer_list<VoceOggetto> voci)
{
    const auto righe = c.oggetti_treno(codice);
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        RigaSorgente riga(c, QStringLiteral("Un valore di \"%1\"").arg(parola_chiave),
                          sezioni_b::inizio_riga(parola_chiave, r));
        for (const VoceOggetto& v : voci)
            riga(r.testo(QString::fromLatin1(v.campo)), QString::fromLatin1(v.separatore));
        riga.aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, !righe->empty());
}

std::int32_t impacchettato(std::int64_t valore)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(valore)));
}

QString con_zeri(const QString& testo, int larghezza)
{
    return testo.size() >= larghezza ? testo : QString(larghezza - testo.size(), QLatin1Char('0')) + testo;
}

}  // namespace scenario
