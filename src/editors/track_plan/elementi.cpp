// The element kinds as data: the curve classes, the rounding constants and the rules that give each kind its ends.
#include "editors/track_plan/elementi.h"

#include "base/numeri.h"

namespace editors::planimetria {
namespace {

constexpr ClasseCurva classi[] = {
    {"s1", "curvas1", "d1", "curvad1", "10000"}, {"s2", "curvas2", "d2", "curvad2", "5000"},
    {"s3", "curvas3", "d3", "curvad3", "2500"},  {"s4", "curvas4", "d4", "curvad4", "1000"},
    {"s5", "curvas5", "d5", "curvad5", "490"},   {"s6", "curvas6", "d6", "curvad6", "330"},
    {"s7", "curvas7", "d7", "curvad7", "250"},   {"s8", "curvas8", "d8", "curvad8", "200"},
};

constexpr DescrizioneElemento descrizioni[] = {
    {Elemento::curva, 901, 25, "- posizione curva", "La posizione della curva non può essere accettata !",
     "Sei sicuro di voler eliminare questa curva?"},
    {Elemento::esse, 902, 25, "- posizione curva", "La posizione della curva ad esse non può essere accettata !",
     "Sei sicuro di voler eliminare questa curva?"},
    {Elemento::bivio, 903, 18, "- posizione bivio", "La posizione del bivio non può essere accettata !",
     "Sei sicuro di voler eliminare questo bivio?"},
    {Elemento::binari, 904, -5, "- posizione passaggio binario unico/doppio binario",
     "Il punto di variazione del numero di binari non può essere accettato !",
     "Sei sicuro di voler eliminare questo passaggio binario unico/doppio binario?"},
};

double numero(const CampiElemento& c, int i) { return base::numero_da_casella(c.var[static_cast<std::size_t>(i)]); }

// The transition of a junction by the text of its speed box: 30, 60, 100 km/h.
int transizione_bivio(const QString& velocita)
{
    if (velocita == u"1") return 100;
    if (velocita == u"2") return 150;
    return 50;
}

// An element that occupies its whole stretch less a metre at each end.
Estensione dopo(int p, int lunghezza)
{
    return {p, p + lunghezza, p + 1, p + lunghezza - 1, {p, p + lunghezza}, {p, p + lunghezza}, false};
}
Estensione prima(int p, int lunghezza, Tratto prova)
{
    return {p, p, p - lunghezza + 1, p - 1, prova, {p - lunghezza, p}, false};
}
Estensione puntuale(int p, bool solo_scavalco) { return {p, p, p, p, {p, p}, {p, p}, solo_scavalco}; }

}  // namespace

std::span<const ClasseCurva> classi_curva() { return classi; }

const DescrizioneElemento& descrizione(Elemento elemento) { return descrizioni[static_cast<std::size_t>(elemento)]; }

int arrotonda_posizione_oggetto(Elemento elemento, QStringView testo)
{
    const double v = base::val(testo);
    return static_cast<int>(base::parte_intera((v + 25 - descrizione(elemento).costante) / 50) * 50);
}

int arrotonda_copia(double risposta) { return static_cast<int>(base::arrotonda(risposta / 50) * 50); }

Estensione estendi(Elemento elemento, int p, const CampiElemento& c)
{
    switch (elemento) {
    case Elemento::curva:
        return dopo(p, static_cast<int>(numero(c, 0)));
    case Elemento::esse:
        return dopo(p, numero(c, 1) == 0 ? 50 : 100);
    case Elemento::bivio: {
        // Straight route: the position alone; diverging: the transition after the points (facing) or before them (trailing).
        if (numero(c, 2) == 1) return puntuale(p, true);
        const int l = transizione_bivio(c.var[3]);
        if (numero(c, 0) == 0) return dopo(p, l);
        // The junction test looks at the position alone: a junction wholly on the heel side does not conflict.
        return prima(p, l, {p, p});
    }
    case Elemento::binari: {
        const int l = numero(c, 1) == 0 ? 50 : 100;
        if (numero(c, 2) != 0) return puntuale(p, false);
        if (numero(c, 0) == 1) return prima(p, l, {p - l, p});
        return dopo(p, l);
    }
    }
    return puntuale(p, false);
}

}  // namespace editors::planimetria
