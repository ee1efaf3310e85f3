#include "preview/engine/superficie/testo_su_riga.h"

#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace preview {

namespace {

// Boards and posts size their texts by distance: a dense frame uses some fifty sizes, plain and bold,
// and a font dropped is laid out and its glyphs drawn again the next frame.
constexpr std::size_t caratteri_tenuti = 64;
constexpr qsizetype forme_tenute = 512;  // texts per font; a position or a time that changes fills it in time

// The pen's pixel p laid over pixels by their covers a: each channel (p a + q (255 - a)) / 255,
// rounded to the nearest; a pixel of cover 0 stays as it is, one of 255 takes the pen. Every
// sum fits 16 bits, so the vector form blends the channels of two pixels at once.
inline std::uint32_t fondi(std::uint32_t p, std::uint32_t q, std::uint32_t a) {
    std::uint32_t r = 0;
    for (int canale = 0; canale < 32; canale += 8) {
        const std::uint32_t t = ((p >> canale) & 0xFFu) * a + ((q >> canale) & 0xFFu) * (255 - a);
        r |= ((t + (t >> 8) + 0x80) >> 8) << canale;
    }
    return r;
}

// The rows [ya, yb) of a glyph between xa and xb, its covers from `c` (a row every `passo_c`).
void fondi_glifo(uchar* bits, qsizetype passo, int xa, int xb, int ya, int yb, const std::uint8_t* c,
                 qsizetype passo_c, std::uint32_t p) {
    const int n = xb - xa;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i penna = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(p)), zero);
    const __m128i pieno = _mm_set1_epi16(255);
    const __m128i mezzo = _mm_set1_epi16(0x80);
    // q: the pixels' channels, a: each pixel's cover in its four lanes; the result packed to bytes.
    const auto mescola = [&](__m128i q, __m128i a) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(penna, a), _mm_mullo_epi16(q, _mm_sub_epi16(pieno, a)));
        t = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), mezzo), 8);
        return _mm_packus_epi16(t, zero);
    };
#endif
    for (int y = ya; y < yb; ++y, c += passo_c) {
        std::uint32_t* d = reinterpret_cast<std::uint32_t*>(bits + y * passo) + xa;
        int i = 0;
#if defined(__SSE2__)
        for (; i + 2 <= n; i += 2) {
            const __m128i q = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(d + i)), zero);
            const __m128i due = _mm_cvtsi32_si128(c[i] | (c[i + 1] << 16));
            const __m128i doppi = _mm_unpacklo_epi16(due, due);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d + i), mescola(q, _mm_unpacklo_epi32(doppi, doppi)));
        }
        if (i < n) {  // the odd last pixel, alone in the low lanes
            const __m128i q = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(d[i])), zero);
            d[i] = static_cast<std::uint32_t>(
                _mm_cvtsi128_si32(mescola(q, _mm_set1_epi16(static_cast<short>(c[i])))));
            ++i;
        }
#endif
        for (; i < n; ++i) d[i] = fondi(p, d[i], c[i]);
    }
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

const TestoSuRiga::GlifoCarattere& TestoSuRiga::glifo(Carattere& c, char16_t carattere) {
    if (const auto trovato = c.glifi.constFind(carattere); trovato != c.glifi.constEnd()) return *trovato;
    GlifoCarattere& g = c.glifi[carattere];
    const QList<quint32> indici = c.grezzo.glyphIndexesForString(QString(QChar(carattere)));
    if (indici.size() != 1 || indici[0] == 0) return g;  // another font would stand in
    g.indice = indici[0];
    g.avanzo = c.grezzo.advancesForGlyphIndexes(indici).value(0).x();
    g.maschera = maschera(c, g.indice);
    return g;
}

// Kerning moves a glyph by its pair with the next one alone, so a text's advances are those of its pairs.
qreal TestoSuRiga::crenatura(Carattere& c, const GlifoCarattere& a, const GlifoCarattere& b) {
    const quint64 chiave = (static_cast<quint64>(a.indice) << 32) | b.indice;
    if (const auto trovata = c.crenature.constFind(chiave); trovata != c.crenature.constEnd()) return *trovata;
    const QList<QPointF> avanzi =
        c.grezzo.advancesForGlyphIndexes(QList<quint32>{a.indice, b.indice}, QRawFont::KernedAdvances);
    const qreal k = avanzi.size() == 2 ? avanzi[0].x() - a.avanzo : 0;
    c.crenature.insert(chiave, k);
    return k;
}

const TestoSuRiga::Forma& TestoSuRiga::forma(Carattere& c, const QString& testo) {
    if (const auto trovata = c.forme.constFind(testo); trovata != c.forme.constEnd()) return *trovata;
    if (c.forme.size() >= forme_tenute) c.forme.clear();
    Forma& f = c.forme[testo];
    if (!c.grezzo.isValid()) return f;
    // Control characters, combining marks and characters outside the basic plane ask for shaping.
    for (const QChar ch : testo)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F || ch.isSurrogate() || ch.isMark()) return f;
    // Copies: a character met for the first time grows the table the others stand in.
    GlifoCarattere prima;
    bool dopo_il_primo = false;
    for (const QChar ch : testo) {
        const GlifoCarattere g = glifo(c, ch.unicode());
        if (!g.maschera) {
            f.maschere.clear();
            f.avanzi.clear();
            f.larghezza = 0;
            return f;
        }
        if (dopo_il_primo) {
            const qreal k = crenatura(c, prima, g);
            f.avanzi.back() += k;
            f.larghezza += k;
        }
        f.maschere.push_back(g.maschera);
        f.avanzi.push_back(g.avanzo);
        f.larghezza += g.avanzo;
        prima = g;
        dopo_il_primo = true;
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
        if (xa >= xb || ya >= yb) continue;
        fondi_glifo(bits, passo, xa, xb, ya, yb,
                    m.copertura.data() + static_cast<std::ptrdiff_t>(ya - y0) * m.larghezza + (xa - x0), m.larghezza, p);
    }
}

}  // namespace preview
