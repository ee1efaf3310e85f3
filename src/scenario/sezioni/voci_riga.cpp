// How a source line is built: the line builder and its comma rule, the items of a row, the sections of a code's rows.
#include "scenario/sezioni/voci_riga.h"

#include "base/nomi_file.h"

#include <charconv>
#include <cmath>

namespace scenario {

RigaSorgente::RigaSorgente(ContestoSezioni& contesto, QString cosa, QString inizio)
    : contesto_(contesto), cosa_(std::move(cosa)), testo_(std::move(inizio))
{
}

RigaSorgente& RigaSorgente::operator()(const QString& testo, QStringView separatore)
{
    controlla(testo, cosa_, testo);
    testo_ += separatore;
    testo_ += testo;
    return *this;
}

RigaSorgente& RigaSorgente::valore(const QVariant& valore, QStringView separatore)
{
    const int tipo = valore.typeId();
    if (tipo != QMetaType::LongLong && tipo != QMetaType::Int)
        return (*this)(db::testo_valore(valore), separatore);
    char cifre[24];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, valore.toLongLong()).ptr;
    testo_ += separatore;
    testo_ += QLatin1StringView(cifre, fine - cifre);
    return *this;
}

RigaSorgente& RigaSorgente::controlla(const QString& testo, const QString& cosa, const QString& scritto)
{
    if (!valida_) return *this;
    // The one rule of the items, which the windows apply as they store: a character without its byte is left to the
    // compile, which refuses the whole line.
    const base::DifettoVoce difetto = base::difetto_voce(testo);
    if (difetto != base::DifettoVoce::virgola && difetto != base::DifettoVoce::controllo) return *this;
    valida_ = false;
    contesto_.rifiuta(QStringLiteral("%1 %2: \"%3\". Correggere il testo.").arg(cosa, base::motivo_difetto_voce(difetto), scritto));
    return *this;
}

RigaSorgente& RigaSorgente::fisso(QStringView testo)
{
    testo_ += testo;
    return *this;
}

RigaSorgente& RigaSorgente::var(const db::Riga& riga, int da, int a, std::initializer_list<int> con_spazio)
{
    for (int n = da; n <= a; ++n) {
        bool spazio = false;
        for (int s : con_spazio)
            spazio = spazio || s == n;
        (*this)(sezioni_b::voce_var(riga, n), spazio ? u", " : u",");
    }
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
    sezioni_b::scrivi_righe(c, codice, parola_chiave, [&](RigaSorgente& riga, const db::Riga& r) {
        riga.fisso(sezioni_b::inizio_riga(parola_chiave, r));
        for (const VoceOggetto& v : voci)
            riga(r.testo(QString::fromLatin1(v.campo)), QString::fromLatin1(v.separatore));
    });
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

namespace scenario::sezioni_b {

QString voce(const db::Riga& riga, QStringView campo)
{
    return testo_voce(riga[campo]);
}

QString voce_var(const db::Riga& riga, int n)
{
    if (n < 0 || n > 99)
        return voce(riga, QStringLiteral("var_%1").arg(n));
    // The name on the stack: the lines of a save look up tens of thousands of them.
    const char16_t nome[] = {u'v', u'a', u'r', u'_', static_cast<char16_t>(u'0' + (n < 10 ? n : n / 10)), static_cast<char16_t>(u'0' + n % 10)};
    return voce(riga, QStringView(nome, n < 10 ? 5 : 6));
}

QString inizio_riga(QStringView parola_chiave, const db::Riga& riga)
{
    return parola_chiave.toString() + campo_posizione(riga.intero(u"posizione_oggetto"));
}

QString inizio_riga_spazi_dopo(QStringView parola_chiave, const db::Riga& riga)
{
    const std::int64_t p = riga.intero(u"posizione_oggetto");
    return parola_chiave.toString() + QLatin1Char(',') + QString::number(p) + QLatin1Char(',') +
           QString(spazi_campo_posizione(p), QLatin1Char(' '));
}

std::int32_t potenza_arrotondata(double valore, double esponente, std::int32_t massimo)
{
    if (!(valore > 0))
        return 0;
    const double r = std::nearbyint(std::pow(valore, esponente));
    return r > massimo ? massimo : static_cast<std::int32_t>(r);
}

bool memorizza_quattro_colori(ModelloPercorso& modello, long long cella, std::uint8_t codice,
                              const std::array<std::int32_t, 12>& colori)
{
    OggettoCella* messi[4] = {};
    for (int n = 0; n < 4; ++n) {
        OggettoCella* posto = posto_libero(modello, cella);
        if (!posto) {
            for (OggettoCella* o : messi)
                if (o)
                    *o = OggettoCella{};
            return false;
        }
        const std::size_t b = static_cast<std::size_t>(n) * 3;
        scrivi_posto(*posto, codice, {colori[b], colori[b + 1], colori[b + 2], 0, n});
        messi[n] = posto;
    }
    return true;
}

void scrivi_righe_var(ContestoSezioni& c, int codice, QStringView parola_chiave, int ultimo_var,
                      std::initializer_list<int> con_spazio)
{
    scrivi_righe(c, codice, parola_chiave, [&](RigaSorgente& riga, const db::Riga& r) {
        riga.fisso(inizio_riga(parola_chiave, r)).var(r, 1, ultimo_var, con_spazio);
    });
}

}  // namespace scenario::sezioni_b
