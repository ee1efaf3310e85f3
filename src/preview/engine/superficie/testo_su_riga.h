// One-line texts laid straight into a picture from the coverage of each glyph of their font.
#pragma once

#include "preview/engine/superficie/superficie_disegno.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace preview {

// Each glyph is drawn once per font by the platform's rasteriser at a whole-pixel pen
// position and kept as its coverage; a text is then placed by its kerned advances and
// laid over the picture from those coverages, without shaping and painting it anew (a
// caption that changes every frame, a position or a time, costs a few glyph copies).
class TestoSuRiga {
public:
    struct Maschera {
        int dx = 0, dy = 0;  // top left corner from the pen position on the baseline
        int larghezza = 0, altezza = 0;
        std::vector<std::uint8_t> copertura;  // row after row, 0 (untouched) to 255 (the pen's colour)
        bool intera = true;  // false: the glyph reaches past the picture it was drawn on
    };
    struct Glifo {
        const Maschera* maschera;
        QPoint penna;  // pen position on the baseline
    };
    // Where a text's glyphs stand in its box, one line placed by the format's alignment.
    struct Disposizione {
        bool valida = false;  // false: a text these glyphs do not lay (a character the font lacks, a control character)
        int altezza = 0;      // of the line's box, rounded outwards, as a drawing call reports it
        QRect zona;           // the pixels the glyphs may change, before any clipping
        std::vector<Glifo> glifi;
    };

    // `font` is the font of `carattere`.
    const Disposizione& disponi(const QFont& font, const CarattereTesto& carattere, const QString& testo,
                                const QRect& riquadro, std::uint32_t formato);
    // Lays the glyphs in the pen's colour over the pixels of `immagine` inside `ritaglio`.
    static void disegna(QImage& immagine, const Disposizione& d, ColoreGdi penna, const QRect& ritaglio);

private:
    // A text's glyphs and advances, found once per font.
    struct Forma {
        bool valida = false;
        std::vector<const Maschera*> maschere;
        std::vector<qreal> avanzi;
        qreal larghezza = 0;
    };
    // A character's glyph: its index, unkerned advance and cover (null: one the font lacks or
    // that reaches past its probe).
    struct GlifoCarattere {
        quint32 indice = 0;
        qreal avanzo = 0;
        const Maschera* maschera = nullptr;
    };
    struct Carattere {
        CarattereTesto carattere;
        QRawFont grezzo;
        qreal ascendente = 0, discendente = 0;
        std::unordered_map<quint32, Maschera> maschere;  // a node's address stays while the font is kept
        QHash<char16_t, GlifoCarattere> glifi;
        QHash<quint64, qreal> crenature;  // what kerning adds to the first glyph's advance, by pair
        QHash<QString, Forma> forme;
        std::uint64_t ultimo_uso = 0;
    };
    Carattere& carattere(const QFont& font, const CarattereTesto& c);
    const Forma& forma(Carattere& c, const QString& testo);
    const GlifoCarattere& glifo(Carattere& c, char16_t carattere);
    qreal crenatura(Carattere& c, const GlifoCarattere& a, const GlifoCarattere& b);
    const Maschera* maschera(Carattere& c, quint32 glifo);

    std::vector<std::unique_ptr<Carattere>> caratteri_;  // the fonts used last, a few
    Carattere* attuale_ = nullptr;
    std::uint64_t usi_ = 0;
    Disposizione disposizione_;
    QImage prova_;
};

}  // namespace preview
