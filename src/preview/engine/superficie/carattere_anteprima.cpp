#include "preview/engine/superficie/carattere_anteprima.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace preview {

namespace {

// The face's regular and bold files, in that order.
constexpr const char* file_carattere[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"};

// A range of the face's grid-fitting and smoothing table: sizes up to `fino_a` pixels per em.
struct FasciaLisciatura {
    int fino_a;
    bool grigi;  // smoothed with grey levels; otherwise each pixel is the pen or the ground
};

struct Caricamento {
    base::Esito esito;
    std::vector<FasciaLisciatura> fasce[2];  // regular, bold
};

// The face's own table of which sizes are smoothed: small sizes of the regular face are drawn
// with crisp pixels, as the system's own text drawing reads the same table.
std::vector<FasciaLisciatura> fasce_del_file(const QString& percorso) {
    const QByteArray tabella = QRawFont(percorso, 12).fontTable("gasp");
    const auto parola = [&tabella](qsizetype i) {
        return (static_cast<unsigned char>(tabella[i]) << 8) | static_cast<unsigned char>(tabella[i + 1]);
    };
    std::vector<FasciaLisciatura> fasce;
    if (tabella.size() < 4) return fasce;
    const int quante = parola(2);
    for (int i = 0; i < quante && 8 + 4 * i <= tabella.size(); ++i)
        fasce.push_back({parola(4 + 4 * i), (parola(6 + 4 * i) & 0x2) != 0});
    return fasce;
}

Caricamento carica(const std::filesystem::path& cartella) {
    Caricamento c;
    QStringList mancanti;
    for (std::size_t i = 0; i < std::size(file_carattere); ++i) {
        const QString percorso = QString::fromStdString((cartella / file_carattere[i]).string());
        const int id = QFontDatabase::addApplicationFont(percorso);
        if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(famiglia_anteprima)))
            mancanti << percorso;
        else
            c.fasce[i] = fasce_del_file(percorso);
    }
    if (!mancanti.isEmpty())
        c.esito = base::Esito::errore(
            QStringLiteral("Il carattere dell'anteprima (%1) non è stato caricato: manca o è danneggiato %2.\r\n"
                           "L'anteprima userà un carattere del sistema e i suoi testi potranno apparire diversi.")
                .arg(QLatin1String(famiglia_anteprima), mancanti.join(QStringLiteral(", "))));
    return c;
}

const Caricamento& caricamento() {
    static const Caricamento c = carica(cartella_carattere_anteprima);
    return c;
}

bool e_arial(const QString& nome) { return nome.compare(QLatin1String("arial"), Qt::CaseInsensitive) == 0; }

}  // namespace

base::Esito carica_carattere_anteprima(const std::filesystem::path& cartella) { return carica(cartella).esito; }

const base::Esito& carattere_anteprima_caricato() { return caricamento().esito; }

int pixel_carattere(double punti) { return std::max(1, static_cast<int>(std::lround(punti * 96.0 / 72.0))); }

QFont font_anteprima(const CarattereTesto& carattere) {
    QFont font;
    const int pixel = pixel_carattere(carattere.dimensione);
    bool grigi = true;
    if (e_arial(carattere.nome)) {
        const auto& fasce = caricamento().fasce[carattere.grassetto ? 1 : 0];
        const auto fascia = std::find_if(fasce.begin(), fasce.end(),
                                         [pixel](const FasciaLisciatura& f) { return pixel <= f.fino_a; });
        if (fascia != fasce.end()) grigi = fascia->grigi;
        font.setFamilies({QLatin1String(famiglia_anteprima), carattere.nome});
    } else {
        font.setFamily(carattere.nome);
    }
    font.setPixelSize(pixel);
    font.setBold(carattere.grassetto);
    // Fixed here, so that the machine's font settings change no pixel: no other face's glyphs,
    // no colour fringes.
    font.setHintingPreference(grigi ? QFont::PreferVerticalHinting : QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy((grigi ? QFont::PreferAntialias : QFont::NoAntialias) |
                                               QFont::NoSubpixelAntialias | QFont::NoFontMerging));
    return font;
}

}  // namespace preview
