// The real drawing layer: the renderers' calls rasterised straight into the scan lines of a QImage.
#include "preview/engine/superficie/superficie_immagine.h"

#include "preview/engine/superficie/carattere_anteprima.h"
#include "preview/engine/superficie/righe_larghe.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace preview {

namespace {

RIGHE_LARGHE void copia_opaca(std::uint32_t* a, const std::uint32_t* da, int n) {
    for (int i = 0; i < n; ++i) a[i] = da[i] | 0xFF000000u;
}

RIGHE_LARGHE void riempi_pixel(std::uint32_t* a, int n, std::uint32_t pixel) {
    for (int i = 0; i < n; ++i) a[i] = pixel;
}

// Quotient rounded down and remainder (0 <= r < b) of a / b, for b > 0.
void dividi_per_difetto(std::int64_t a, std::int64_t b, std::int64_t& q, std::int64_t& r) {
    q = a / b;
    r = a % b;
    if (r < 0) {
        r += b;
        --q;
    }
}

// Whole number nearest to a / b (halves upwards), for b > 0, without overflow for
// the huge coordinates a projection beside the eye can give.
std::int64_t dividi_arrotondando(__int128 a, std::int64_t b) {
    __int128 n = 2 * a + b;
    __int128 d = 2 * static_cast<__int128>(b);
    __int128 q = n / d;
    if ((n % d != 0) && (n < 0)) --q;
    return static_cast<std::int64_t>(q);
}

std::uint32_t combina(std::uint32_t sorgente, std::uint32_t destinazione, OperazioneRaster operazione) {
    switch (operazione) {
    case OperazioneRaster::srccopy: return sorgente;
    case OperazioneRaster::srcand: return sorgente & destinazione;
    case OperazioneRaster::srcpaint: return sorgente | destinazione;
    case OperazioneRaster::mergepaint: return (~sorgente | destinazione) | 0xFF000000u;
    }
    return sorgente;
}

// Texts remembered by one picture: the labels and captions of a frame with room to spare.
constexpr std::size_t testi_ricordati = 48;

}  // namespace

SuperficieImmagine::SuperficieImmagine(int larghezza, int altezza)
    : propria_(larghezza, altezza, QImage::Format_RGB32), img_(&propria_) {
    propria_.fill(0xFF000000u);
}

SuperficieImmagine::SuperficieImmagine(QImage& esterna) { usa_immagine(esterna); }

void SuperficieImmagine::usa_immagine(QImage& esterna) {
    ultima_polilinea_.clear();
    img_ = &esterna;
    const auto formato = esterna.format();
    if (formato != QImage::Format_RGB32 && formato != QImage::Format_ARGB32 &&
        formato != QImage::Format_ARGB32_Premultiplied)
        esterna = esterna.convertToFormat(QImage::Format_RGB32);
}

const QFont& SuperficieImmagine::font_attuale() {
    if (!font_pronto_ || !(carattere_font_ == carattere_)) {
        font_ = font_anteprima(carattere_);
        carattere_font_ = carattere_;
        font_pronto_ = true;
    }
    return font_;
}

QString SuperficieImmagine::faccia_testi() { return QFontInfo(font_attuale()).family(); }

void SuperficieImmagine::cancella(ColoreGdi colore) {
    ++modifiche_;
    if (righe_vecchie_ > 0) {  // every pixel is drawn: nothing of the stale picture is needed
        righe_vecchie_ = 0;
        lascia_precedente();
    }
    img_->fill(pixel_da_colore(colore));
}

std::uint32_t* SuperficieImmagine::riga(int y) {
    if (y < 0 || y >= img_->height()) return nullptr;
    rinnova(y);
    ++modifiche_;
    return reinterpret_cast<std::uint32_t*>(img_->scanLine(y));
}

const std::uint32_t* SuperficieImmagine::riga(int y) const {
    if (y < 0 || y >= img_->height()) return nullptr;
    rinnova(y);
    return reinterpret_cast<const std::uint32_t*>(img_->constScanLine(y));
}

void SuperficieImmagine::scambia_pixel(QImage& esterna) {
    chiudi_righe();
    ultima_polilinea_.clear();
    img_->swap(esterna);
}

void SuperficieImmagine::riprendi_da(QImage precedente, std::vector<Toppa> toppe) {
    chiudi_righe();
    ultima_polilinea_.clear();
    if (img_->width() <= 0 || img_->height() <= 0) return;
    // A picture of another kind is first made one of this picture's.
    if (precedente.size() != img_->size() || precedente.format() != img_->format())
        precedente = precedente.convertToFormat(img_->format()).copy(img_->rect());
    precedente_ = std::move(precedente);
    toppe_ = std::move(toppe);
    stato_righe_.assign(static_cast<std::size_t>(img_->height()), StatoRiga{0, img_->width()});
    righe_vecchie_ = img_->height();
}

void SuperficieImmagine::chiudi_righe() const {
    if (righe_vecchie_ > 0) rinnova_righe(0, img_->height() - 1);
}

void SuperficieImmagine::riga_intera(int y) const {
    StatoRiga& r = stato_righe_[static_cast<std::size_t>(y)];
    r.da = r.a = 0;
    if (--righe_vecchie_ == 0) lascia_precedente();
}

void SuperficieImmagine::lascia_precedente() const {
    precedente_ = QImage();  // its owner has it alone again
    toppe_libere_ = std::move(toppe_);
    toppe_.clear();
}

void SuperficieImmagine::copre_riga(int y, int xa, int xb) const {
    StatoRiga& r = stato_righe_[static_cast<std::size_t>(y)];
    if (r.da >= r.a) return;
    if (xa <= r.da)
        r.da = std::max(r.da, xb);
    else if (xb >= r.a)
        r.a = std::min(r.a, xa);
    else
        return rinnova_riga(y);
    if (r.da >= r.a) riga_intera(y);
}

void SuperficieImmagine::rinnova_riga(int y) const {
    const StatoRiga r = stato_righe_[static_cast<std::size_t>(y)];
    if (r.da >= r.a) return;
    auto* d = reinterpret_cast<std::uint32_t*>(img_->scanLine(y));
    const auto* s = reinterpret_cast<const std::uint32_t*>(precedente_.constScanLine(y));
    std::memcpy(d + r.da, s + r.da, static_cast<std::size_t>(r.a - r.da) * sizeof(std::uint32_t));
    for (const Toppa& t : toppe_) {
        if (y < t.zona.top() || y > t.zona.bottom()) continue;
        const int xa = std::max(t.zona.left(), r.da);
        const int xb = std::min(t.zona.right() + 1, r.a);
        if (xa >= xb) continue;
        const std::uint32_t* p =
            t.pixel.data() + static_cast<std::size_t>((y - t.zona.top()) * t.zona.width() + xa - t.zona.left());
        std::memcpy(d + xa, p, static_cast<std::size_t>(xb - xa) * sizeof(std::uint32_t));
    }
    riga_intera(y);
}

void SuperficieImmagine::rinnova_righe(int prima, int ultima) const {
    if (righe_vecchie_ <= 0) return;
    prima = std::max(prima, 0);
    ultima = std::min(ultima, img_->height() - 1);
    for (int y = prima; y <= ultima && righe_vecchie_ > 0; ++y) rinnova_riga(y);
}

void SuperficieImmagine::apri_righe() {
    ++modifiche_;
    // A picture that is still this surface's alone, where and as large as at the last call,
    // keeps its rows where they were: a frame opens them thousands of times.
    if (bits_ && img_->isDetached() && img_->constBits() == bits_ && img_->width() == larghezza_aperta_ &&
        img_->height() == altezza_aperta_)
        return;
    bits_ = img_->bits();
    byte_riga_ = img_->bytesPerLine();
    larghezza_aperta_ = img_->width();
    altezza_aperta_ = img_->height();
}

namespace {

// Pixels xa .. xb - 1 of a row: the short spans of narrow shapes cost less than the call to the wide loop.
inline __attribute__((always_inline)) void riempi_tratto(std::uint32_t* r, int xa, int xb, std::uint32_t pixel) {
    if (xb - xa < 16) {
        for (int x = xa; x < xb; ++x) r[x] = pixel;
        return;
    }
    riempi_pixel(r + xa, xb - xa, pixel);
}

}  // namespace

inline __attribute__((always_inline)) void SuperficieImmagine::campata(int y, int xa, int xb, std::uint32_t pixel) {
    if (y < 0 || y >= altezza_aperta_) return;
    xa = std::max(xa, 0);
    xb = std::min(xb, larghezza_aperta_);
    if (xa >= xb) return;
    copre(y, xa, xb);
    riempi_tratto(riga_aperta(y), xa, xb, pixel);
}

inline __attribute__((always_inline)) void SuperficieImmagine::campata_segmento(const PuntoGdi& a, const PuntoGdi& b,
                                                                           std::uint32_t pixel) {
    if (b.x > a.x)
        campata(a.y, a.x, b.x, pixel);
    else if (b.x < a.x)
        campata(a.y, b.x + 1, a.x + 1, pixel);
}

namespace {

bool entro(int x, int y, int w, int h) { return x >= 0 && x < w && y >= 0 && y < h; }

// The steps of a line between two points inside the picture, not on one row: n steps
// along the long axis, and the offset q of step t on the other, floor((2 t altro + n) / 2n),
// moved on as quotient and remainder.
struct Passi {
    bool lungo_x;
    int n, passo;
    int q = 0, r, d, dq, dr;
    Passi(int x0, int y0, int x1, int y1) {
        const int dx = x1 - x0, dy = y1 - y0;
        lungo_x = std::abs(dx) >= std::abs(dy);
        n = lungo_x ? std::abs(dx) : std::abs(dy);
        const int altro = lungo_x ? dy : dx;
        passo = (lungo_x ? dx : dy) > 0 ? 1 : -1;
        d = 2 * n;
        r = n;
        const int doppio = 2 * altro;
        dq = doppio >= d ? 1 : (doppio < 0 ? -1 : 0);
        dr = doppio - dq * d;
    }
    void avanza() {
        q += dq;
        r += dr;
        const bool riporto = r >= d;
        r -= riporto ? d : 0;
        q += riporto ? 1 : 0;
    }
};

// The pixels of a line whose ends both lie inside the picture, not on one row, over rows
// that hold no stale pixels. The offset of step t on the short axis, floor((2 t altro + n) / 2n),
// moves by one where e, n plus 2 |altro| a step less 2n at each move, reaches 2n (for a
// negative altro, passes it): the same whole numbers as Passi gives, for less work a step, as
// the short segments of outlines and thickened rails need.
inline __attribute__((always_inline)) void traccia_dentro(uchar* bits, qsizetype byte_riga, int x0, int y0, int x1,
                                                          int y1, std::uint32_t pixel) {
    const int dx = x1 - x0, dy = y1 - y0;
    const int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    uchar* riga = bits + static_cast<qsizetype>(y0) * byte_riga;
    if (ax >= ay) {
        // Along the row, down or up a row at each move.
        const int passo = dx > 0 ? 1 : -1;
        const int d = 2 * ax, a = 2 * ay, soglia = dy >= 0 ? d : d + 1;
        const qsizetype salto = dy >= 0 ? byte_riga : -byte_riga;
        int e = ax;
        for (int x = x0; x != x1; x += passo) {
            reinterpret_cast<std::uint32_t*>(riga)[x] = pixel;
            e += a;
            const bool sposta = e >= soglia;
            e -= sposta ? d : 0;
            riga += sposta ? salto : 0;
        }
        return;
    }
    // One pixel a row: the row's start moves by a whole row each step.
    const int n = ay;
    const qsizetype passo_riga = dy > 0 ? byte_riga : -byte_riga;
    if (dx == 0) {  // the walls of boxes and sections
        for (int t = 0; t < n; ++t, riga += passo_riga) reinterpret_cast<std::uint32_t*>(riga)[x0] = pixel;
        return;
    }
    const int d = 2 * n, a = 2 * ax, soglia = dx >= 0 ? d : d + 1, verso = dx > 0 ? 1 : -1;
    int e = n, x = x0;
    for (int t = 0; t < n; ++t, riga += passo_riga) {
        reinterpret_cast<std::uint32_t*>(riga)[x] = pixel;
        e += a;
        const bool sposta = e >= soglia;
        e -= sposta ? d : 0;
        x += sposta ? verso : 0;
    }
}

}  // namespace

void SuperficieImmagine::segmenti(const PuntoGdi* punti, int numero, bool chiuso, std::uint32_t pixel,
                                  const PuntoGdi* gia) {
    const auto w = static_cast<unsigned>(larghezza_aperta_);
    const auto h = static_cast<unsigned>(altezza_aperta_);
    const auto dentro = [w, h](const PuntoGdi& p) { return static_cast<unsigned>(p.x) < w && static_cast<unsigned>(p.y) < h; };
    const bool fresche = righe_vecchie_ == 0;
    const int ultimo = chiuso ? numero : numero - 1;
    for (int i = 0; i < ultimo; ++i) {
        const int j = i + 1 < numero ? i + 1 : 0;
        const PuntoGdi& a = punti[i];
        const PuntoGdi& b = punti[j];
        if (gia && a == gia[i] && b == gia[j]) continue;
        if (a.y == b.y) {  // a span of one row, as fills drawn row by row are
            campata_segmento(a, b, pixel);
            continue;
        }
        // Most segments of outlines lie inside the picture, off its rows' stale pixels.
        if (fresche && dentro(a) && dentro(b))
            traccia_dentro(bits_, byte_riga_, a.x, a.y, b.x, b.y, pixel);
        else
            segmento(a.x, a.y, b.x, b.y, pixel);
    }
}

// A one-pixel line that leaves out its end point; the pixel of each step of the long
// axis is the one nearest to the exact line.
void SuperficieImmagine::segmento(int x0, int y0, int x1, int y1, std::uint32_t pixel) {
    const std::int64_t dx = static_cast<std::int64_t>(x1) - x0;
    const std::int64_t dy = static_cast<std::int64_t>(y1) - y0;
    if (dx == 0 && dy == 0) return;
    if (dy == 0) {
        if (dx > 0)
            campata(y0, x0, x1, pixel);
        else
            campata(y0, x1 + 1, x0 + 1, pixel);
        return;
    }
    const int w = larghezza_aperta_;
    const int h = altezza_aperta_;
    const bool lungo_x = std::llabs(dx) >= std::llabs(dy);
    if (entro(x0, y0, w, h) && entro(x1, y1, w, h)) {
        // Wholly inside the picture, as most outlines are: every step puts its pixel.
        if (righe_vecchie_ > 0) {  // each pixel tells the stale rows what it covers
            Passi p(x0, y0, x1, y1);
            int lungo = p.lungo_x ? x0 : y0;
            const int base = p.lungo_x ? y0 : x0;
            for (int t = 0; t < p.n; ++t, lungo += p.passo) {
                const int x = p.lungo_x ? lungo : base + p.q;
                const int y = p.lungo_x ? base + p.q : lungo;
                copre(y, x, x + 1);
                riga_aperta(y)[x] = pixel;
                p.avanza();
            }
        } else {
            traccia_dentro(bits_, byte_riga_, x0, y0, x1, y1, pixel);
        }
        return;
    }
    const std::int64_t n = lungo_x ? std::llabs(dx) : std::llabs(dy);
    const int passo = (lungo_x ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t inizio_asse = lungo_x ? x0 : y0;
    const std::int64_t limite = (lungo_x ? w : h) - 1;
    // Steps whose long-axis coordinate lies inside the picture.
    std::int64_t t_min = 0;
    std::int64_t t_max = n - 1;
    if (passo > 0) {
        t_min = std::max<std::int64_t>(t_min, -inizio_asse);
        t_max = std::min<std::int64_t>(t_max, limite - inizio_asse);
    } else {
        t_min = std::max<std::int64_t>(t_min, inizio_asse - limite);
        t_max = std::min<std::int64_t>(t_max, inizio_asse);
    }
    if (t_min > t_max) return;
    const std::int64_t altro = lungo_x ? dy : dx;
    const std::int64_t base = lungo_x ? y0 : x0;
    // Lines of picture size round in 64 bits; only the huge ones beside the eye need 128.
    const bool piccola = n < (std::int64_t{1} << 30) && std::llabs(altro) < (std::int64_t{1} << 30);
    if (!piccola) {
        for (std::int64_t t = t_min; t <= t_max; ++t) {
            const std::int64_t a = inizio_asse + passo * t;
            const std::int64_t b = base + dividi_arrotondando(static_cast<__int128>(t) * altro, n);
            const std::int64_t x = lungo_x ? a : b;
            const std::int64_t y = lungo_x ? b : a;
            if (x >= 0 && x < w && y >= 0 && y < h) {
                copre(static_cast<int>(y), static_cast<int>(x), static_cast<int>(x) + 1);
                riga_aperta(static_cast<int>(y))[x] = pixel;
            }
        }
        return;
    }
    // The offset of step t is the floor of (2 t altro + n) / 2n: kept as quotient and
    // remainder and moved on by 2 altro a step, which gives the very same whole numbers
    // as the division at every step. |altro| <= n, so a step moves the offset by at most one.
    const std::int64_t d = 2 * n;
    std::int64_t q = 0, r = n;
    if (t_min != 0) dividi_per_difetto(2 * t_min * altro + n, d, q, r);
    const std::int64_t doppio = 2 * altro;
    const std::int64_t dq = doppio >= d ? 1 : (doppio < 0 ? -1 : 0);
    const std::int64_t dr = doppio - dq * d;
    std::int64_t lungo = inizio_asse + passo * t_min;
    const std::int64_t limite_altro = lungo_x ? h : w;
    for (std::int64_t t = t_min; t <= t_max; ++t, lungo += passo) {
        const std::int64_t corto = base + q;
        if (static_cast<std::uint64_t>(corto) < static_cast<std::uint64_t>(limite_altro)) {
            const int x = static_cast<int>(lungo_x ? lungo : corto);
            const int y = static_cast<int>(lungo_x ? corto : lungo);
            copre(y, x, x + 1);
            riga_aperta(y)[x] = pixel;
        }
        q += dq;
        r += dr;
        if (r >= d) {
            r -= d;
            ++q;
        }
    }
}

int SuperficieImmagine::polyline(const PuntoGdi* punti, int numero) {
    if (numero < 2) return 0;
    // Straight after a polyline of as many points in the same pen, with no other change
    // between (a rail thickened by moving some of its points a pixel at a time), the
    // segments both share are already in the picture, in that pen.
    const bool dopo_la_stessa = numero == static_cast<int>(ultima_polilinea_.size()) && penna_ == penna_polilinea_ &&
                                modifiche_ == modifiche_polilinea_;
    apri_righe();
    const std::uint32_t pixel = pixel_da_colore(penna_);
    if (!dopo_la_stessa) {
        segmenti(punti, numero, false, pixel);
        ultima_polilinea_.assign(punti, punti + numero);
        penna_polilinea_ = penna_;
    } else {
        // The points from the first that moved to the last that moved, and the segments that
        // reach them; a segment between them whose two ends stayed is left out too.
        PuntoGdi* gia = ultima_polilinea_.data();
        int primo = 0;
        while (primo < numero && punti[primo] == gia[primo]) ++primo;
        if (primo < numero) {
            int ultimo = numero - 1;
            while (ultimo > primo && punti[ultimo] == gia[ultimo]) --ultimo;
            const int da = std::max(primo - 1, 0);
            const int fino = std::min(ultimo + 1, numero - 1);
            segmenti(punti + da, fino - da + 1, false, pixel, gia + da);
            std::copy(punti + primo, punti + ultimo + 1, gia + primo);
        }
    }
    modifiche_polilinea_ = modifiche_;
    return 1;
}

int SuperficieImmagine::poly_polyline(const PuntoGdi* punti, const std::int32_t* conteggi, int numero_linee) {
    // The rows are opened once for all the lines: fills drawn as one line a row pass hundreds.
    const std::uint32_t pixel = pixel_da_colore(penna_);
    bool aperte = false;
    int inizio = 0;
    for (int i = 0; i < numero_linee; ++i) {
        if (conteggi[i] >= 2) {
            if (!aperte) apri_righe();
            aperte = true;
            const PuntoGdi* p = punti + inizio;
            // Most lines of a fill are one span of one row each.
            if (conteggi[i] == 2 && p[0].y == p[1].y)
                campata_segmento(p[0], p[1], pixel);
            else
                segmenti(p, conteggi[i], false, pixel);
        }
        inizio += conteggi[i];
    }
    return numero_linee > 0 ? 1 : 0;
}

void SuperficieImmagine::contorno_chiuso(const PuntoGdi* punti, int numero) {
    segmenti(punti, numero, true, pixel_da_colore(penna_));
}

// Scan-line fill: a pixel is inside when its point lies inside the outlines or on a
// left or top edge (so the right and bottom edges stay out), by the fill mode.
void SuperficieImmagine::riempi_poligoni(const PuntoGdi* punti, const std::int32_t* conteggi, int numero_poligoni) {
    const std::int64_t altezza = altezza_aperta_;
    // Only the edges that cross a row of the picture: the others change no pixel.
    lati_.clear();
    std::int64_t prima = INT64_MAX;
    std::int64_t ultima = INT64_MIN;
    int inizio = 0;
    for (int p = 0; p < numero_poligoni; ++p) {
        const int n = conteggi[p];
        for (int i = 0; i < n; ++i) {
            const PuntoGdi& a = punti[inizio + i];
            const PuntoGdi& b = punti[inizio + (i + 1 < n ? i + 1 : 0)];
            if (a.y == b.y) continue;
            Lato l = a.y < b.y ? Lato{a.x, a.y, b.x, b.y, 1, 0, 0, 0, 0} : Lato{b.x, b.y, a.x, a.y, -1, 0, 0, 0, 0};
            if (l.y1 <= 0 || l.y0 >= altezza) continue;
            prima = std::min(prima, std::max<std::int64_t>(l.y0, 0));
            ultima = std::max(ultima, std::min(l.y1, altezza) - 1);
            lati_.push_back(l);
        }
        inizio += n;
    }
    if (lati_.empty()) return;
    // The edges by the row they come in on (counted from the first row drawn), so that
    // each row takes its new edges without a sort of all of them.
    const auto righe = static_cast<std::size_t>(ultima - prima + 1);
    inizi_riga_.assign(righe + 1, 0);
    for (const Lato& l : lati_) ++inizi_riga_[static_cast<std::size_t>(std::max(l.y0, prima) - prima) + 1];
    for (std::size_t k = 1; k <= righe; ++k) inizi_riga_[k] += inizi_riga_[k - 1];
    ordine_.resize(lati_.size());
    for (std::size_t i = 0; i < lati_.size(); ++i)
        ordine_[inizi_riga_[static_cast<std::size_t>(std::max(lati_[i].y0, prima) - prima)]++] =
            static_cast<std::uint32_t>(i);
    // inizi_riga_[k] now ends row k's edges; row k's start where row k - 1's end.
    const std::uint32_t pixel = pixel_da_colore(riempimento_);
    const bool alternato = modo_riempimento_ == ModoRiempimento::alternato;
    auto& incroci = incroci_;
    auto& attivi = attivi_;
    attivi.clear();
    attivi.reserve(lati_.size());
    incroci.resize(lati_.size());  // room for every edge's crossing on one row
    std::size_t prossimo = 0;
    // Rows below one whose edges all stand upright, down to where an edge comes in or ends, cross
    // those edges where it did: they take its spans again (the walls of boxes and sections).
    auto& campate_riga = campate_riga_;
    std::int64_t uguali_fino = prima;
    const auto riga_campate = [&](std::int64_t y, int xa, int xb) {
        campata(static_cast<int>(y), xa, xb, pixel);
        campate_riga.emplace_back(xa, xb);
    };
    for (std::int64_t y = prima; y <= ultima; ++y) {
        if (y < uguali_fino) {
            for (const auto& [xa, xb] : campate_riga) campata(static_cast<int>(y), xa, xb, pixel);
            continue;
        }
        const std::size_t fine_entrate = inizi_riga_[static_cast<std::size_t>(y - prima)];
        for (; prossimo < fine_entrate; ++prossimo) {
            // An edge's crossing is x0 + ceil((y - y0) dx / dy): worked out once where the
            // edge comes in, then moved on by dx / dy a row as quotient and remainder.
            Lato* l = &lati_[ordine_[prossimo]];
            const std::int64_t dy = l->y1 - l->y0;
            const std::int64_t dx = l->x1 - l->x0;
            if (y == l->y0) {
                l->quoziente = 0;
                l->resto = 0;
            } else {
                const __int128 prodotto = static_cast<__int128>(y - l->y0) * dx;
                __int128 q = prodotto / dy;
                __int128 r = prodotto % dy;
                if (r < 0) {
                    r += dy;
                    --q;
                }
                l->quoziente = static_cast<std::int64_t>(q);
                l->resto = static_cast<std::int64_t>(r);
            }
            if (dx >= 0 && dx < dy) {
                l->passo_quoziente = 0;
                l->passo_resto = dx;
            } else if (dx < 0 && dx >= -dy) {
                l->passo_quoziente = -1;
                l->passo_resto = dx + dy;
            } else {
                dividi_per_difetto(dx, dy, l->passo_quoziente, l->passo_resto);
            }
            attivi.push_back(l);
        }
        const auto incrocio = [](Lato* l) {
            const std::int64_t x = l->x0 + l->quoziente + (l->resto != 0 ? 1 : 0);
            const std::int64_t dy = l->y1 - l->y0;
            l->quoziente += l->passo_quoziente;
            l->resto += l->passo_resto;
            const bool riporto = l->resto >= dy;
            l->resto -= riporto ? dy : 0;
            l->quoziente += riporto ? 1 : 0;
            return x;
        };
        auto limita = [](std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, -1, 1 << 20)); };
        // The edges that still cross this row, each with its crossing, in one pass.
        std::size_t k = 0;
        Incrocio* su_riga = incroci.data();
        bool diritti = true;
        std::int64_t fine_diritti = prossimo < ordine_.size() ? std::max(lati_[ordine_[prossimo]].y0, prima) : ultima + 1;
        for (std::size_t i = 0; i < attivi.size(); ++i) {
            Lato* l = attivi[i];
            if (l->y1 <= y) continue;
            attivi[k] = l;
            su_riga[k++] = {incrocio(l), l->verso};
            diritti = diritti && l->x0 == l->x1;
            fine_diritti = std::min(fine_diritti, l->y1);
        }
        attivi.resize(k);
        campate_riga.clear();
        uguali_fino = diritti ? fine_diritti : y;
        // Most rows of most polygons cross two edges of one outline, of opposite directions:
        // the span between them, in either fill mode.
        if (k == 2) {
            std::int64_t xa = su_riga[0].x;
            std::int64_t xb = su_riga[1].x;
            if (xb < xa) std::swap(xa, xb);
            riga_campate(y, limita(xa), limita(xb));
            continue;
        }
        if (k < 2) continue;
        // Few crossings a row, mostly in the order of the row before: sorted in place.
        if (k <= 16) {
            for (std::size_t i = 1; i < k; ++i) {
                const Incrocio v = su_riga[i];
                std::size_t j = i;
                for (; j > 0 && v < su_riga[j - 1]; --j) su_riga[j] = su_riga[j - 1];
                su_riga[j] = v;
            }
        } else {
            std::sort(su_riga, su_riga + k);
        }
        if (alternato) {
            for (std::size_t i = 0; i + 1 < k; i += 2)
                riga_campate(y, limita(su_riga[i].x), limita(su_riga[i + 1].x));
        } else {
            int avvolgimento = 0;
            std::int64_t da = 0;
            for (std::size_t i = 0; i < k; ++i) {
                const auto [x, verso] = su_riga[i];
                const int prima_di = avvolgimento;
                avvolgimento += verso;
                if (prima_di == 0 && avvolgimento != 0) da = x;
                if (prima_di != 0 && avvolgimento == 0) riga_campate(y, limita(da), limita(x));
            }
        }
    }
}

int SuperficieImmagine::polygon(const PuntoGdi* punti, int numero) {
    if (numero < 2) return 0;
    apri_righe();
    const std::int32_t conteggio = numero;
    riempi_poligoni(punti, &conteggio, 1);
    contorno_chiuso(punti, numero);
    return 1;
}

int SuperficieImmagine::poly_polygon(const PuntoGdi* punti, const std::int32_t* conteggi, int numero_poligoni) {
    if (numero_poligoni <= 0) return 0;
    apri_righe();
    riempi_poligoni(punti, conteggi, numero_poligoni);
    int inizio = 0;
    for (int i = 0; i < numero_poligoni; ++i) {
        if (conteggi[i] >= 2) contorno_chiuso(punti + inizio, conteggi[i]);
        inizio += conteggi[i];
    }
    return 1;
}

// The box covers left .. right - 1 and top .. bottom - 1: a one-pixel outline in the
// pen colour, the inside in the fill colour.
int SuperficieImmagine::rectangle(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (static_cast<std::int64_t>(right) - left < 1 || static_cast<std::int64_t>(bottom) - top < 1) return 0;
    apri_righe();
    const std::uint32_t bordo = pixel_da_colore(penna_);
    const std::uint32_t dentro = pixel_da_colore(riempimento_);
    const int y_da = std::max(top, 0);
    const int y_a = std::min(bottom, altezza_aperta_);
    if (righe_vecchie_ == 0) {
        // Every row the same columns: clipped once, not at each of the three spans of a row.
        const int w = larghezza_aperta_;
        const int xa = std::max(left, 0), xb = std::min(right, w);
        if (xa >= xb) return 1;
        const int da = std::max(left + 1, 0), a = std::min(right - 1, w);
        const bool sinistro = left >= 0, destro = right - 1 < w;
        for (int y = y_da; y < y_a; ++y) {
            std::uint32_t* r = riga_aperta(y);
            if (y == top || y == bottom - 1 || bordo == dentro) {
                riempi_tratto(r, xa, xb, bordo);
                continue;
            }
            if (sinistro) r[left] = bordo;
            riempi_tratto(r, da, a, dentro);
            if (destro) r[right - 1] = bordo;
        }
        return 1;
    }
    for (int y = y_da; y < y_a; ++y) {
        if (y == top || y == bottom - 1 || bordo == dentro) {  // one colour across the row
            campata(y, left, right, bordo);
        } else {
            // Left to right: a box across a row covers it from its start.
            campata(y, left, left + 1, bordo);
            campata(y, left + 1, right - 1, dentro);
            campata(y, right - 1, right, bordo);
        }
    }
    return 1;
}

// The ellipse inscribed in the box left .. right - 1, top .. bottom - 1: pixels whose
// centres lie inside it, with the outermost ones of each row and column in the pen.
int SuperficieImmagine::ellipse(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const std::int64_t larghezza = static_cast<std::int64_t>(right) - left;
    const std::int64_t righe = static_cast<std::int64_t>(bottom) - top;
    if (larghezza < 1 || righe < 1) return 0;
    apri_righe();
    const double cx = (static_cast<double>(left) + right) / 2.0;
    const double cy = (static_cast<double>(top) + bottom) / 2.0;
    const double a = static_cast<double>(larghezza) / 2.0;
    const double b = static_cast<double>(righe) / 2.0;
    // Only the rows of the picture are drawn, and each asks only its neighbours: the spans
    // of the rows from one above the picture to one below it.
    const std::int64_t i_da = std::max<std::int64_t>(0, -1 - static_cast<std::int64_t>(top));
    const std::int64_t i_a = std::min<std::int64_t>(righe, altezza_aperta_ + 1 - static_cast<std::int64_t>(top));
    if (i_da >= i_a) return 1;
    auto& campate = campate_ellisse_;
    campate.assign(static_cast<std::size_t>(i_a - i_da), {0, -1});
    for (std::int64_t i = i_da; i < i_a; ++i) {
        const double dy = (static_cast<double>(top + i) + 0.5 - cy) / b;
        if (std::abs(dy) > 1.0) continue;
        const double mezza = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
        const int xa = static_cast<int>(std::ceil(cx - mezza - 0.5));
        const int xb = static_cast<int>(std::floor(cx + mezza - 0.5));
        campate[static_cast<std::size_t>(i - i_da)] = {xa, xb};
    }
    const auto campata_riga = [&](std::int64_t i) {
        return i >= i_da && i < i_a ? campate[static_cast<std::size_t>(i - i_da)] : std::pair<int, int>{0, -1};
    };
    const std::uint32_t bordo = pixel_da_colore(penna_);
    const std::uint32_t dentro = pixel_da_colore(riempimento_);
    for (std::int64_t i = i_da; i < i_a; ++i) {
        const auto [xa, xb] = campate[static_cast<std::size_t>(i - i_da)];
        if (xb < xa) continue;
        const std::int64_t y64 = top + i;
        if (y64 < 0 || y64 >= altezza_aperta_) continue;
        const int y = static_cast<int>(y64);
        campata(y, xa, xb + 1, dentro);
        // A pixel belongs to the outline when a neighbour above or below lies outside.
        const auto sopra = campata_riga(i - 1);
        const auto sotto = campata_riga(i + 1);
        const int interno_da = std::max({xa + 1, sopra.first, sotto.first});
        const int interno_a = std::min({xb - 1, sopra.second, sotto.second});
        if (interno_da > interno_a) {
            campata(y, xa, xb + 1, bordo);
        } else {
            campata(y, xa, interno_da, bordo);
            campata(y, interno_a + 1, xb + 1, bordo);
        }
    }
    return 1;
}

ColoreGdi SuperficieImmagine::set_pixel(int x, int y, ColoreGdi colore) {
    if (x < 0 || y < 0 || x >= img_->width() || y >= img_->height()) return colore_non_valido;
    riga(y)[x] = pixel_da_colore(colore);
    return colore & 0xFFFFFF;
}

ColoreGdi SuperficieImmagine::get_pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= img_->width() || y >= img_->height()) return colore_non_valido;
    return colore_da_pixel(riga(y)[x]);
}

int SuperficieImmagine::bit_blt(int x, int y, int w, int h, const SuperficieDisegno& sorgente, int xs, int ys,
                                OperazioneRaster operazione) {
    // A copy within one picture reads a snapshot, so overlapping boxes stay right.
    QImage istantanea;
    const QImage* src = &sorgente.immagine();
    if (src == img_) {
        istantanea = img_->copy();
        src = &istantanea;
    }
    const int i_da = std::max({0, -x, -xs});
    const int i_a = std::min({w, img_->width() - x, src->width() - xs});
    if (i_a <= i_da) return 1;
    apri_righe();
    // Only the rows inside both pictures.
    const int j_da = std::max({0, -y, -ys});
    const int j_a = std::min({h, altezza_aperta_ - y, src->height() - ys});
    const uchar* bits_sorgente = src->constBits();
    const qsizetype byte_riga_sorgente = src->bytesPerLine();
    for (int j = j_da; j < j_a; ++j) {
        std::uint32_t* d = riga_aperta(y + j);
        const auto* s = reinterpret_cast<const std::uint32_t*>(bits_sorgente + (ys + j) * byte_riga_sorgente);
        if (operazione == OperazioneRaster::srccopy) {
            // The plain copy only writes its span, a whole row at a time, without a choice per pixel.
            copre(y + j, x + i_da, x + i_a);
            copia_opaca(d + x + i_da, s + xs + i_da, i_a - i_da);
            continue;
        }
        rinnova(y + j);  // the others combine with what lies there
        for (int i = i_da; i < i_a; ++i) d[x + i] = combina(s[xs + i] | 0xFF000000u, d[x + i], operazione);
    }
    return 1;
}

int SuperficieImmagine::stretch_blt(int x, int y, int w, int h, const SuperficieDisegno& sorgente, int xs, int ys,
                                    int ws, int hs, OperazioneRaster operazione) {
    if (w == 0 || h == 0 || ws == 0 || hs == 0) return 0;
    QImage istantanea;
    const QImage* src = &sorgente.immagine();
    if (src == img_) {
        istantanea = img_->copy();
        src = &istantanea;
    }
    bool specchio_x = false;
    bool specchio_y = false;
    if (w < 0) { x += w + 1; w = -w; specchio_x = !specchio_x; }
    if (h < 0) { y += h + 1; h = -h; specchio_y = !specchio_y; }
    if (ws < 0) { xs += ws + 1; ws = -ws; specchio_x = !specchio_x; }
    if (hs < 0) { ys += hs + 1; hs = -hs; specchio_y = !specchio_y; }
    // Source range of destination step i along one axis: [da, a), at least one pixel.
    auto intervallo = [](int i, int lunghezza, int lunghezza_sorgente, bool specchio) {
        int da = static_cast<int>(static_cast<std::int64_t>(i) * lunghezza_sorgente / lunghezza);
        int a = static_cast<int>(static_cast<std::int64_t>(i + 1) * lunghezza_sorgente / lunghezza);
        if (a <= da) a = da + 1;
        if (specchio) {
            const int nda = lunghezza_sorgente - a;
            a = lunghezza_sorgente - da;
            da = nda;
        }
        return std::pair<int, int>{da, a};
    };
    const bool riduce = ws > w || hs > h;
    // The sizes of both pictures, asked once, not at every pixel.
    const int larghezza = img_->width(), altezza = img_->height();
    const int larghezza_sorgente = src->width(), altezza_sorgente = src->height();
    const bool centrale = !riduce || modo_stiramento_ == ModoStiramento::colore_su_colore;
    // The source columns of each destination column inside the picture, the same on every row.
    const int i_da = static_cast<int>(std::clamp<std::int64_t>(-static_cast<std::int64_t>(x), 0, w));
    const int i_a = static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(larghezza) - x, i_da, w));
    auto& colonne = colonne_stirate_;
    colonne.clear();
    for (int i = i_da; i < i_a; ++i) {
        auto c = intervallo(i, w, ws, specchio_x);
        if (centrale) {
            const int centro = static_cast<int>((static_cast<std::int64_t>(2 * i + 1) * ws) / (2 * w));
            c.first = specchio_x ? ws - 1 - centro : centro;
            c.second = c.first + 1;
        }
        colonne.push_back(c);
    }
    const uchar* bits_sorgente = src->constBits();
    const qsizetype byte_riga_sorgente = src->bytesPerLine();
    for (int j = 0; j < h; ++j) {
        const int yd = y + j;
        if (yd < 0 || yd >= altezza) continue;
        auto [vy_da, vy_a] = intervallo(j, h, hs, specchio_y);
        if (centrale) {
            const int centro = static_cast<int>((static_cast<std::int64_t>(2 * j + 1) * hs) / (2 * h));
            vy_da = specchio_y ? hs - 1 - centro : centro;
            vy_a = vy_da + 1;
        }
        std::uint32_t* d = riga(yd);
        for (int i = i_da; i < i_a; ++i) {
            const int xd = x + i;
            const auto [ux_da, ux_a] = colonne[static_cast<std::size_t>(i - i_da)];
            std::uint64_t somma_r = 0, somma_g = 0, somma_b = 0, conteggio = 0;
            std::uint32_t e = 0xFFFFFFFFu, o = 0;
            for (int v = vy_da; v < vy_a; ++v) {
                const int sy = ys + v;
                if (sy < 0 || sy >= altezza_sorgente) continue;
                const auto* s = reinterpret_cast<const std::uint32_t*>(bits_sorgente + sy * byte_riga_sorgente);
                for (int u = ux_da; u < ux_a; ++u) {
                    const int sx = xs + u;
                    if (sx < 0 || sx >= larghezza_sorgente) continue;
                    const std::uint32_t p = s[sx];
                    e &= p;
                    o |= p;
                    somma_r += (p >> 16) & 0xFF;
                    somma_g += (p >> 8) & 0xFF;
                    somma_b += p & 0xFF;
                    ++conteggio;
                }
            }
            if (conteggio == 0) continue;
            std::uint32_t p = 0;
            switch (modo_stiramento_) {
            case ModoStiramento::nero_su_bianco: p = e; break;
            case ModoStiramento::bianco_su_nero: p = o; break;
            case ModoStiramento::colore_su_colore: p = o; break;
            case ModoStiramento::mezzitoni:
                p = static_cast<std::uint32_t>(((somma_r / conteggio) << 16) | ((somma_g / conteggio) << 8) |
                                               (somma_b / conteggio));
                break;
            }
            d[xd] = combina(p | 0xFF000000u, d[xd], operazione);
        }
    }
    return 1;
}

namespace {

int allineamento_testo(std::uint32_t formato) {
    int allineamento = 0;
    if (formato & formato_testo::centro)
        allineamento |= Qt::AlignHCenter;
    else if (formato & formato_testo::destra)
        allineamento |= Qt::AlignRight;
    else
        allineamento |= Qt::AlignLeft;
    if (formato & formato_testo::riga_singola) {
        if (formato & formato_testo::centro_verticale)
            allineamento |= Qt::AlignVCenter;
        else if (formato & formato_testo::basso)
            allineamento |= Qt::AlignBottom;
        else
            allineamento |= Qt::AlignTop;
    } else {
        allineamento |= Qt::AlignTop | Qt::TextWordWrap;
    }
    if (formato & formato_testo::senza_ritaglio) allineamento |= Qt::TextDontClip;
    return allineamento;
}

QColor colore_penna(ColoreGdi penna) { return QColor(rosso_di(penna), verde_di(penna), blu_di(penna)); }

QString riga_unica(const QString& testo, std::uint32_t formato) {
    QString una_riga = testo;
    if (formato & formato_testo::riga_singola) una_riga.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return una_riga;
}

}  // namespace

int SuperficieImmagine::disegna_testo(QImage& destinazione, const QString& testo, const QRect& box,
                                      std::uint32_t formato) {
    if (formato & formato_testo::riga_singola) {
        const TestoSuRiga::Disposizione& d =
            righe_testo_.disponi(font_attuale(), carattere_, riga_unica(testo, formato), box, formato);
        if (d.valida) {
            righe_testo_.disegna(destinazione, d, penna_,
                                 (formato & formato_testo::senza_ritaglio) ? destinazione.rect() : box);
            return d.altezza;
        }
    }
    QPainter pittore(&destinazione);
    pittore.setFont(font_attuale());
    pittore.setPen(colore_penna(penna_));
    if (!(formato & formato_testo::senza_ritaglio)) pittore.setClipRect(box);
    QRect occupato;
    pittore.drawText(box, allineamento_testo(formato), riga_unica(testo, formato), &occupato);
    return occupato.height();
}

QRect SuperficieImmagine::area_testo(const QString& testo, const QRect& box) {
    const QFontMetrics misure(font_attuale());
    const int margine = 2 * misure.height() + 8;
    const int avanzo = misure.horizontalAdvance(riga_unica(testo, formato_testo::riga_singola));
    return box.adjusted(-(avanzo + margine), -margine, avanzo + margine, margine);
}

QRect SuperficieImmagine::zona_testo(const Rettangolo& riquadro, std::uint32_t formato) {
    if (!(formato & formato_testo::riga_singola)) return img_->rect();
    const QRect box(riquadro.left, riquadro.top, riquadro.right - riquadro.left, riquadro.bottom - riquadro.top);
    if (!(formato & formato_testo::senza_ritaglio)) return box.normalized() & img_->rect();
    // One line placed in the box's rows (from its top, its middle or its bottom), its glyphs
    // about the font's line: what the line is taller than the box, and a quarter of a line
    // and a few pixels for the glyphs that rise above the line or sink below it.
    const int linea = QFontMetrics(font_attuale()).height();
    const int margine = std::max(0, linea - std::abs(riquadro.bottom - riquadro.top)) + linea / 4 + 4;
    const int sopra = std::min(riquadro.top, riquadro.bottom) - margine;
    const int sotto = std::max(riquadro.top, riquadro.bottom) + margine;
    return QRect(0, sopra, img_->width(), sotto - sopra) & img_->rect();
}

QRect SuperficieImmagine::zona_del_testo(const QString& testo, const Rettangolo& riquadro, std::uint32_t formato) {
    if ((formato & formato_testo::riga_singola) && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QRect box(riquadro.left, riquadro.top, riquadro.right - riquadro.left, riquadro.bottom - riquadro.top);
        const TestoSuRiga::Disposizione& d =
            righe_testo_.disponi(font_attuale(), carattere_, riga_unica(testo, formato), box, formato);
        if (d.valida) return zona_dei_glifi(d, box, formato);
    }
    return zona_testo(riquadro, formato);
}

QRect SuperficieImmagine::zona_dei_glifi(const TestoSuRiga::Disposizione& d, const QRect& box,
                                         std::uint32_t formato) const {
    QRect zona = d.zona & img_->rect();
    if (!(formato & formato_testo::senza_ritaglio)) zona &= box;
    return zona.isEmpty() ? QRect() : zona;
}

std::vector<SuperficieImmagine::Toppa> SuperficieImmagine::toppe_testi(
    const std::vector<std::pair<QString, Rettangolo>>& testi, std::uint32_t formato, std::vector<Toppa> libere) {
    std::vector<QRect> zone;
    for (const auto& [testo, r] : testi) {
        const QRect z = zona_del_testo(testo, r, formato);
        if (z.isEmpty()) continue;
        if (!zone.empty() && z.top() <= zone.back().bottom() + 1)
            zone.back() = zone.back().united(z);
        else
            zone.push_back(z);
    }
    std::vector<Toppa> toppe;
    for (const QRect& z : zone) {
        Toppa t;
        if (!libere.empty()) {
            t = std::move(libere.back());
            libere.pop_back();
        }
        t.zona = z;
        rinnova_righe(z.top(), z.bottom());
        copia_zona(z, t.pixel);
        toppe.push_back(std::move(t));
    }
    return toppe;
}

int SuperficieImmagine::draw_text(const QString& testo, const Rettangolo& riquadro, std::uint32_t formato) {
    // Fonts exist only inside a GUI application; without one there is no text to draw.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    ++modifiche_;
    if (righe_vecchie_ > 0) {  // a text blends with what lies under it
        const QRect zona = zona_testo(riquadro, formato);
        rinnova_righe(zona.top(), zona.bottom());
    }
    const QRect box(riquadro.left, riquadro.top, riquadro.right - riquadro.left, riquadro.bottom - riquadro.top);
    // A wrapped text has no zone that can be told from its box alone.
    if (!memoria_testi_ || !(formato & formato_testo::riga_singola)) return disegna_testo(*img_, testo, box, formato);
    // A picture put in place of the old one (another size or pixel format) keeps none of its texts.
    if (img_->size() != dimensione_testi_ || img_->format() != formato_testi_) {
        testi_.clear();
        dimensione_testi_ = img_->size();
        formato_testi_ = img_->format();
    }
    // A text that changes every frame (a position) notes many in one box: their texts are told apart by a hash first.
    const std::size_t impronta = qHash(testo);
    const auto stesso = [&](const TestoRicordato& t) {
        return t.impronta == impronta && t.formato == formato && t.penna == penna_ && t.riquadro.left == riquadro.left &&
               t.riquadro.top == riquadro.top && t.riquadro.right == riquadro.right &&
               t.riquadro.bottom == riquadro.bottom && t.carattere == carattere_ && t.testo == testo;
    };
    const auto trovato = std::find_if(testi_.begin(), testi_.end(), stesso);
    if (trovato == testi_.end()) {
        // A text met once is only noted: most texts that change (a position, a time) never come back.
        TestoRicordato nuovo;
        nuovo.testo = testo;
        nuovo.impronta = impronta;
        nuovo.carattere = carattere_;
        nuovo.penna = penna_;
        nuovo.formato = formato;
        nuovo.riquadro = riquadro;
        nuovo.ultimo_uso = ++usi_testi_;
        if (testi_.size() < testi_ricordati) {
            testi_.push_back(std::move(nuovo));
        } else {
            // The text used longest ago gives way: those drawn every frame stay.
            *std::min_element(testi_.begin(), testi_.end(), [](const TestoRicordato& a, const TestoRicordato& b) {
                return a.ultimo_uso < b.ultimo_uso;
            }) = std::move(nuovo);
        }
        return disegna_testo(*img_, testo, box, formato);
    }
    TestoRicordato& t = *trovato;
    t.ultimo_uso = ++usi_testi_;
    if (!t.zona_nota) misura_zona(t, box);
    if (!t.ricordabile) return disegna_testo(*img_, testo, box, formato);
    // Each pixel of a text is its colour laid over that pixel by the glyphs' cover, so
    // the same pixels under the zone give the same pixels after it.
    if (t.disegnato && zona_uguale(t.zona, t.prima)) {
        scrivi_zona(t.zona, t.dopo);
        ++testi_da_memoria_;
        return t.altezza;
    }
    copia_zona(t.zona, t.prima);
    t.altezza = disegna_testo(*img_, testo, box, formato);
    copia_zona(t.zona, t.dopo);
    t.disegnato = true;
    return t.altezza;
}

// The zone a text may change: it is drawn on black and on white around its box, and every
// pixel its glyphs cover comes out different on at least one of the two, since an opaque
// colour laid over black and over white moves each channel by amounts that add up to the cover.
void SuperficieImmagine::misura_zona(TestoRicordato& t, const QRect& box) {
    t.zona_nota = true;
    t.ricordabile = false;
    // A text laid from its glyphs changes only the pixels its glyphs cover.
    const TestoSuRiga::Disposizione& d =
        righe_testo_.disponi(font_attuale(), carattere_, riga_unica(t.testo, t.formato), box, t.formato);
    if (d.valida) {
        t.altezza = d.altezza;
        t.zona = zona_dei_glifi(d, box, t.formato);
        t.ricordabile = true;
        return;
    }
    const QRect area = area_testo(t.testo, box);
    const qint64 pixel_area = static_cast<qint64>(area.width()) * area.height();
    if (area.width() <= 0 || area.height() <= 0 || pixel_area > 4 * static_cast<qint64>(larghezza()) * altezza() + 65536)
        return;
    const std::uint32_t fondi[2] = {0xFF000000u, 0xFFFFFFFFu};
    for (int k = 0; k < 2; ++k) {
        QImage& prova = prova_testo_[k];
        if (prova.width() < area.width() || prova.height() < area.height() || prova.format() != img_->format())
            prova = QImage(std::max(prova.width(), area.width()), std::max(prova.height(), area.height()),
                           img_->format());
        prova.fill(fondi[k]);
        t.altezza = disegna_testo(prova, t.testo, box.translated(-area.topLeft()), t.formato);
    }
    int x0 = area.width(), y0 = area.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < area.height(); ++y) {
        const auto* nero = reinterpret_cast<const std::uint32_t*>(prova_testo_[0].constScanLine(y));
        const auto* bianco = reinterpret_cast<const std::uint32_t*>(prova_testo_[1].constScanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            if (nero[x] == fondi[0] && bianco[x] == fondi[1]) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) {  // nothing drawn
        t.zona = QRect();
        t.ricordabile = true;
        return;
    }
    // Glyphs that reach the edge of the measured area may reach further: such a text is always drawn.
    if (x0 == 0 || y0 == 0 || x1 == area.width() - 1 || y1 == area.height() - 1) return;
    t.zona = QRect(QPoint(x0, y0), QPoint(x1, y1)).translated(area.topLeft()) & img_->rect();
    t.ricordabile = true;
}

void SuperficieImmagine::copia_zona(const QRect& zona, std::vector<std::uint32_t>& pixel) const {
    pixel.resize(static_cast<std::size_t>(zona.width()) * static_cast<std::size_t>(std::max(zona.height(), 0)));
    auto* a = pixel.data();
    for (int y = zona.top(); y <= zona.bottom(); ++y, a += zona.width()) {
        const auto* r = reinterpret_cast<const std::uint32_t*>(img_->constScanLine(y));
        std::copy(r + zona.left(), r + zona.left() + zona.width(), a);
    }
}

bool SuperficieImmagine::zona_uguale(const QRect& zona, const std::vector<std::uint32_t>& pixel) const {
    const auto* a = pixel.data();
    for (int y = zona.top(); y <= zona.bottom(); ++y, a += zona.width()) {
        const auto* r = reinterpret_cast<const std::uint32_t*>(img_->constScanLine(y));
        if (std::memcmp(r + zona.left(), a, static_cast<std::size_t>(zona.width()) * sizeof(std::uint32_t)) != 0)
            return false;
    }
    return true;
}

void SuperficieImmagine::scrivi_zona(const QRect& zona, const std::vector<std::uint32_t>& pixel) {
    if (zona.isEmpty()) return;
    const auto* a = pixel.data();
    uchar* bits = img_->bits();
    const qsizetype passo = img_->bytesPerLine();
    for (int y = zona.top(); y <= zona.bottom(); ++y, a += zona.width())
        std::copy(a, a + zona.width(), reinterpret_cast<std::uint32_t*>(bits + y * passo) + zona.left());
}

void SuperficieImmagine::imposta_memoria_testi(bool attiva) {
    memoria_testi_ = attiva;
    testi_.clear();
}

int SuperficieImmagine::leggi_righe_dib(int prima, int numero, std::uint8_t* dati) const {
    const int w = img_->width();
    int lette = 0;
    for (int s = prima; s < prima + numero; ++s) {
        const std::uint32_t* r = riga(img_->height() - 1 - s);
        if (!r) break;
        std::uint8_t* d = dati + static_cast<std::size_t>(s - prima) * w * 4;
        std::memcpy(d, r, static_cast<std::size_t>(w) * 4);
        for (int i = 0; i < w; ++i) d[4 * i + 3] = 0;
        ++lette;
    }
    return lette;
}

int SuperficieImmagine::scrivi_righe_dib(int prima, int numero, const std::uint8_t* dati) {
    const int w = img_->width();
    int scritte = 0;
    for (int s = prima; s < prima + numero; ++s) {
        std::uint32_t* r = riga(img_->height() - 1 - s);
        if (!r) break;
        const std::uint8_t* sorgente = dati + static_cast<std::size_t>(s - prima) * w * 4;
        std::memcpy(r, sorgente, static_cast<std::size_t>(w) * 4);
        for (int i = 0; i < w; ++i) r[i] |= 0xFF000000u;
        ++scritte;
    }
    return scritte;
}

}  // namespace preview
