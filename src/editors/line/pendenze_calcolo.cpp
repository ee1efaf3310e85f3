// The height, the gradient in force and the smoothing points, computed from the compiled cells.
#include "editors/line/pendenze_calcolo.h"

#include "base/interfacce.h"
#include "base/numeri.h"
#include "scenario/modello/modello_percorso.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace editors {
namespace {

constexpr int livello = 100;           // the cell byte of a level track
constexpr int soglia_smorzamento = 3;  // a change must exceed this many per mille
constexpr int passo_smorzamento = 2;   // per mille between two inserted points
constexpr int metri_passo = 50;        // one inserted point per cell
constexpr int scarto_indice = 4;       // the gradient shown is that of the view 4 m back

int indice_limitato(double indice, int ultima) { return std::clamp(static_cast<int>(indice), 0, ultima); }

}  // namespace

ProfiloPendenze profilo_da_modello(const scenario::ModelloPercorso& modello)
{
    return {modello.ultima_cella(), [&modello](int cella) {
                return static_cast<int>(modello.celle_percorso[static_cast<std::size_t>(cella)].pendenza_cella) - livello;
            }};
}

ProfiloPendenze profilo_da_lettura(const base::LetturaPercorso* lettura)
{
    ProfiloPendenze profilo;
    const auto esiste = [lettura](int cella) {
        return lettura && lettura->valore_cella(base::ValoreCella::pendenza, cella).has_value();
    };
    if (!esiste(0)) return profilo;
    // The last cell: the reader answers for 0..last only.
    int basso = 0, alto = 1;
    while (esiste(alto) && alto < (1 << 24)) basso = alto, alto *= 2;
    while (alto - basso > 1) {
        const int meta = basso + (alto - basso) / 2;
        (esiste(meta) ? basso : alto) = meta;
    }
    profilo.ultima_cella = basso;
    profilo.pendenza = [lettura](int cella) {
        return static_cast<int>(std::lround(*lettura->valore_cella(base::ValoreCella::pendenza, cella)));
    };
    return profilo;
}

AltezzaPosizione calcola_altezza(double altezza_inizio, double posizione, const ProfiloPendenze& profilo)
{
    AltezzaPosizione esito;
    // Whole cells before the one holding the view; nothing of that cell itself.
    const long long ultima_contata =
        std::min<long long>(static_cast<long long>(base::arrotonda(posizione)) / metri_passo - 1, profilo.ultima_cella);
    long long somma = 0;
    for (int i = 0; i <= ultima_contata; ++i) somma += profilo.pendenza(i);
    // Kept in twentieths of a metre (0.05 m per per mille and cell): no drift over long lines.
    esito.altezza = (altezza_inizio * 20 + static_cast<double>(somma)) / 20;
    if (profilo.ultima_cella >= 0)
        esito.pendenza = profilo.pendenza(
            indice_limitato(base::arrotonda((posizione - scarto_indice) / metri_passo), profilo.ultima_cella));
    return esito;
}

QString testo_altezza(double altezza, QChar separatore_decimale)
{
    const double decimi = std::round(altezza * 10);
    QString testo = QString::number(decimi / 10, 'f', 1);
    testo.replace(QLatin1Char('.'), separatore_decimale);
    return testo;
}

std::vector<PuntoPendenza> punti_smorzamento(int posizione, int pendenza_nuova, const ProfiloPendenze& profilo,
                                             const std::function<bool(int)>& esiste)
{
    if (profilo.ultima_cella < 0) return {};
    // The cell that ends where a point on a multiple of 50 m begins; the first cell for a point near the start.
    const int cella_prima =
        indice_limitato(base::arrotonda(static_cast<double>(posizione) / metri_passo - 1), profilo.ultima_cella);
    const int differenza = pendenza_nuova - profilo.pendenza(cella_prima);
    if (std::abs(differenza) <= soglia_smorzamento) return {};
    const int quanti = std::abs(differenza) / passo_smorzamento - 1;
    const int segno = differenza > 0 ? 1 : -1;

    std::vector<PuntoPendenza> punti;
    for (int i = 1; i <= quanti; ++i) {
        const int p = posizione - metri_passo * i;
        if (p < 0) break;  // no point before the start of the line
        if (esiste(p)) return {};
        punti.push_back({p, pendenza_nuova - passo_smorzamento * segno * i});
    }
    return punti;
}

}  // namespace editors
