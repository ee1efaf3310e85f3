#include "preview/engine/superficie/testo_su_riga.h"

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace preview {

namespace {

constexpr std::size_t caratteri_tenuti = 8;
constexpr qsizetype forme_tenute = 512;  // texts per font; a position or a time that changes fills it in time

// Each channel of x times a / 255, rounded as the platform's blending rounds it: the
// channels spread apart in 64 bits, two multiplications for the four.
inline std::uint32_t per_copertura(std::uint32_t x, std::uint32_t a) {
    constexpr std::uint64_t canali = 0x00FF00FF00FF00FFull;
    std::uint64_t t = ((static_cast<std::uint64_t>(x) | (static_cast<std::uint64_t>(x) << 24)) & canali) * a;
    t = ((t + ((t >> 8) & canali) + 0x0080008000800080ull) >> 8) & canali;
    return static_cast<std::uint32_t>(t | (t >> 24));
}

}  // namespace

TestoSuRiga::Carattere& TestoSuRiga::carattere(const QFont& font, const CarattereTesto& c) {
    ++usi_;
    if (attuale_ && attuale_->carattere == c) {
        attuale_->ultimo_uso = usi_;
        return *attuale_;
    }
    for (auto& k : caratteri_)
        if (k->carattere == c) {
            attuale_ = k.get();
            attuale_->ultimo_uso = usi_;
            return *attuale_;
        }
    auto nuovo = std::make_unique<Carattere>();
    nuovo->carattere = c;
    nuovo->grezzo = QRawFont::fromFont(font);
    if (nuovo->grezzo.isValid()) {
        nuovo->ascendente = nuovo->grezzo.ascent();
        nuovo->discendente = nuovo->grezzo.descent();
    }
    nuovo->ultimo_uso = usi_;
    if (caratteri_.size() < caratteri_tenuti) {
        caratteri_.push_back(std::move(nuovo));
        attuale_ = caratteri_.back().get();
    } else {
        // The font used longest ago gives way.
        auto& vecchio = *std::min_element(caratteri_.begin(), caratteri_.end(),
                                          [](const auto& a, const auto& b) { return a->ultimo_uso < b->ultimo_uso; });
        vecchio = std::move(nuovo);
        attuale_ = vecchio.get();
    }
    return *attuale_;
}

const TestoSuRiga::Maschera* TestoSuRiga::maschera(Carattere& c, quint32 glifo) {
    auto [posto, nuova] = c.maschere.try_emplace(glifo);
    Maschera& m = posto->second;
    if (!nuova) return m.intera ? &m : nullptr;
    // Drawn white on black, each pixel's red is the glyph's cover of it. The margins hold
    // what a glyph reaches beyond its advance and its line.
    const int linea = static_cast<int>(std::ceil(c.ascendente + c.discendente));
    const int margine = linea + 2;
    const qreal avanzo = c.grezzo.advancesForGlyphIndexes(QList<quint32>{glifo}).value(0).x();
    const int larghezza = static_cast<int>(std::ceil(std::max<qreal>(avanzo, 0))) + 2 * margine;
    const int altezza = linea + 2 * margine;
    if (prova_.width() < larghezza || prova_.height() < altezza)
        prova_ = QImage(std::max(prova_.width(), larghezza), std::max(prova_.height(), altezza), QImage::Format_RGB32);
    prova_.fill(0xFF000000u);
    const QPoint penna(margine, margine + static_cast<int>(std::ceil(c.ascendente)));
    {
        QGlyphRun corsa;
        corsa.setRawFont(c.grezzo);
        corsa.setGlyphIndexes({glifo});
        corsa.setPositions({QPointF(0, 0)});
        QPainter pittore(&prova_);
        pittore.setPen(Qt::white);
        pittore.drawGlyphRun(penna, corsa);
    }
    int x0 = larghezza, y0 = altezza, x1 = -1, y1 = -1;
    for (int y = 0; y < altezza; ++y) {
        const auto* r = reinterpret_cast<const std::uint32_t*>(prova_.constScanLine(y));
        for (int x = 0; x < larghezza; ++x) {
            if ((r[x] & 0xFFFFFFu) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return &m;  // a blank: it only moves the pen
    m.intera = x0 > 0 && y0 > 0 && x1 < larghezza - 1 && y1 < altezza - 1;
    if (!m.intera) return nullptr;
    m.dx = x0 - penna.x();
    m.dy = y0 - penna.y();
    m.larghezza = x1 - x0 + 1;
    m.altezza = y1 - y0 + 1;
    m.copertura.resize(static_cast<std::size_t>(m.larghezza) * static_cast<std::size_t>(m.altezza));
    for (int y = 0; y < m.altezza; ++y) {
        const auto* r = reinterpret_cast<const std::uint32_t*>(prova_.constScanLine(y0 + y)) + x0;
        for (int x = 0; x < m.larghezza; ++x)
            m.copertura[static_cast<std::size_t>(y * m.larghezza + x)] = static_cast<std::uint8_t>((r[x] >> 16) & 0xFFu);
    }
    return &m;
}

const TestoSuRiga::Forma& TestoSuRiga::forma(Carattere& c, const QString& testo) {
    if (const auto trovata = c.forme.constFind(testo); trovata != c.forme.constEnd()) return *trovata;
    if (c.forme.size() >= forme_tenute) c.forme.clear();
    Forma& f = c.forme[testo];
    if (!c.grezzo.isValid()) return f;
    // Control characters, combining marks and characters outside the basic plane ask for shaping.
    for (const QChar ch : testo)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch.isSurrogate() || ch.isMark()) return f;
    const QList<quint32> indici = c.grezzo.glyphIndexesForString(testo);
    if (indici.size() != testo.size()) return f;
    const QList<QPointF> avanzi = c.grezzo.advancesForGlyphIndexes(indici, QRawFont::KernedAdvances);
    for (qsizetype i = 0; i < indici.size(); ++i) {
        // A character the font lacks would be drawn from another font.
        const Maschera* m = indici[i] == 0 ? nullptr : maschera(c, indici[i]);
        if (!m) {
            f.maschere.clear();
            f.avanzi.clear();
            return f;
        }
        f.maschere.push_back(m);
        f.avanzi.push_back(avanzi[i].x());
        f.larghezza += avanzi[i].x();
    }
    f.valida = true;
    return f;
}

const TestoSuRiga::Disposizione& TestoSuRiga::disponi(const QFont& font, const CarattereTesto& car,
                                                      const QString& testo, const QRect& riquadro,
                                                      std::uint32_t formato) {
    Disposizione& d = disposizione_;
    d.valida = false;
    d.altezza = 0;
    d.zona = QRect();
    d.glifi.clear();
    Carattere& c = carattere(font, car);
    if (!c.grezzo.isValid()) return d;
    if (testo.isEmpty()) {  // nothing drawn, no line
        d.valida = true;
        return d;
    }
    const Forma& f = forma(c, testo);
    if (!f.valida) return d;
    qreal x = riquadro.x();
    if (formato & formato_testo::centro)
        x += (riquadro.width() - f.larghezza) / 2;
    else if (formato & formato_testo::destra)
        x += riquadro.width() - f.larghezza;
    const qreal linea = c.ascendente + c.discendente;
    qreal y = riquadro.y();
    if (formato & formato_testo::centro_verticale)
        y += (riquadro.height() - linea) / 2;
    else if (formato & formato_testo::basso)
        y += riquadro.height() - linea;
    d.altezza = static_cast<int>(std::ceil(y + linea) - std::floor(y));
    const int base = static_cast<int>(std::lround(y + c.ascendente));
    for (std::size_t i = 0; i < f.maschere.size(); ++i) {
        const Maschera* m = f.maschere[i];
        if (m->larghezza > 0) {
            const QPoint penna(static_cast<int>(std::lround(x)), base);
            d.glifi.push_back({m, penna});
            d.zona |= QRect(penna.x() + m->dx, penna.y() + m->dy, m->larghezza, m->altezza);
        }
        x += f.avanzi[i];
    }
    d.valida = true;
    return d;
}

void TestoSuRiga::disegna(QImage& immagine, const Disposizione& d, ColoreGdi penna, const QRect& ritaglio) {
    const QRect limiti = ritaglio & immagine.rect() & d.zona;
    if (limiti.isEmpty()) return;
    const std::uint32_t p = pixel_da_colore(penna);
    if (penna != penna_tinte_) {
        for (std::uint32_t a = 0; a < 256; ++a) tinte_[a] = per_copertura(p, a);
        penna_tinte_ = penna;
    }
    uchar* bits = immagine.bits();
    const qsizetype passo = immagine.bytesPerLine();
    for (const Glifo& g : d.glifi) {
        const Maschera& m = *g.maschera;
        const int x0 = g.penna.x() + m.dx;
        const int y0 = g.penna.y() + m.dy;
        const int xa = std::max(x0, limiti.left());
        const int xb = std::min(x0 + m.larghezza, limiti.right() + 1);
        const int ya = std::max(y0, limiti.top());
        const int yb = std::min(y0 + m.altezza, limiti.bottom() + 1);
        for (int y = ya; y < yb; ++y) {
            auto* riga = reinterpret_cast<std::uint32_t*>(bits + y * passo);
            const std::uint8_t* c = m.copertura.data() + static_cast<std::ptrdiff_t>(y - y0) * m.larghezza - x0;
            for (int x = xa; x < xb; ++x) {
                const std::uint32_t a = c[x];
                if (a == 0) continue;
                riga[x] = a == 255 ? p : tinte_[a] + per_copertura(riga[x], 255 - a);
            }
        }
    }
}

}  // namespace preview
