// The real drawing layer: the renderers' calls rasterised straight into the scan lines of a QImage.
#pragma once

#include "preview/engine/superficie/superficie_disegno.h"
#include "preview/engine/superficie/testo_su_riga.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <utility>
#include <vector>

namespace preview {

class SuperficieImmagine final : public SuperficieDisegno {
public:
    // An own picture of w × h pixels, black.
    SuperficieImmagine(int larghezza, int altezza);
    // Draws into a picture owned by the caller (an editor's picture); a picture of
    // another pixel format is turned into 32-bit RGB first.
    explicit SuperficieImmagine(QImage& esterna);
    // From now on draws into another picture owned by the caller, as the constructor above;
    // what it remembers of texts stays (each is used only over the same pixels).
    void usa_immagine(QImage& esterna);

    SuperficieImmagine(const SuperficieImmagine&) = delete;
    SuperficieImmagine& operator=(const SuperficieImmagine&) = delete;

    int larghezza() const override { return img_->width(); }
    int altezza() const override { return img_->height(); }
    const QImage& immagine() const override {
        chiudi_righe();
        return *img_;
    }
    QImage& immagine_modificabile() {
        chiudi_righe();
        ++modifiche_;
        return *img_;
    }
    // Grows at every call that may change a pixel: who keeps a picture up to date tells
    // by it whether anyone else drew on the picture since its own last write.
    std::uint64_t modifiche() const { return modifiche_; }

    void imposta_penna(ColoreGdi colore) override { penna_ = colore & 0xFFFFFF; }
    void imposta_riempimento(ColoreGdi colore) override { riempimento_ = colore & 0xFFFFFF; }
    void imposta_carattere(const CarattereTesto& carattere) override { carattere_ = carattere; }
    void imposta_modo_riempimento(ModoRiempimento modo) override { modo_riempimento_ = modo; }
    void imposta_modo_stiramento(ModoStiramento modo) override { modo_stiramento_ = modo; }
    ColoreGdi penna() const override { return penna_; }
    ColoreGdi riempimento() const override { return riempimento_; }

    void cancella(ColoreGdi colore) override;

    int polygon(const PuntoGdi* punti, int numero) override;
    int poly_polygon(const PuntoGdi* punti, const std::int32_t* conteggi, int numero_poligoni) override;
    int polyline(const PuntoGdi* punti, int numero) override;
    int poly_polyline(const PuntoGdi* punti, const std::int32_t* conteggi, int numero_linee) override;
    int rectangle(int left, int top, int right, int bottom) override;
    int ellipse(int left, int top, int right, int bottom) override;
    ColoreGdi set_pixel(int x, int y, ColoreGdi colore) override;
    ColoreGdi get_pixel(int x, int y) const override;
    int bit_blt(int x, int y, int w, int h, const SuperficieDisegno& sorgente, int xs, int ys,
                OperazioneRaster operazione) override;
    int stretch_blt(int x, int y, int w, int h, const SuperficieDisegno& sorgente, int xs, int ys, int ws, int hs,
                    OperazioneRaster operazione) override;
    int draw_text(const QString& testo, const Rettangolo& riquadro, std::uint32_t formato) override;

    std::uint32_t* riga(int y) override;
    const std::uint32_t* riga(int y) const override;
    int leggi_righe_dib(int prima, int numero, std::uint8_t* dati) const override;
    int scrivi_righe_dib(int prima, int numero, const std::uint8_t* dati) override;

    // A part of a picture held apart: its box and its pixels, row after row.
    struct Toppa {
        QRect zona;
        std::vector<std::uint32_t> pixel;
    };
    // Trades pixels with a picture of the same size and format, owned by the caller (not a
    // wrapper of the caller's buffer): each takes the other's, nothing is copied.
    void scambia_pixel(QImage& esterna);
    // From now on the own rows hold stale pixels: the picture is `precedente` with `toppe`
    // laid over it (same size and format). A row takes those pixels the first time a call
    // needs what lies under it, or at chiudi_righe; a row the calls cover whole from its two
    // ends (a blit of whole rows, two halves of a fill) never needs them.
    void riprendi_da(QImage precedente, std::vector<Toppa> toppe);
    // Every row still stale takes its pixels; what it was given is let go.
    void chiudi_righe() const;
    // The parts held apart last time, once no row needs them: their room serves the next ones.
    std::vector<Toppa> toppe_libere() { return std::exchange(toppe_libere_, {}); }
    // Rows a one-line text drawn by draw_text may change, across the picture (every row for
    // one that wraps): the box's rows widened by the font's line height and a margin.
    QRect zona_testo(const Rettangolo& riquadro, std::uint32_t formato);
    // What the one-line text drawn by draw_text in this box changes: the box of the glyphs
    // that lay it, or zona_testo for a text they do not lay.
    QRect zona_del_testo(const QString& testo, const Rettangolo& riquadro, std::uint32_t formato);
    // What one-line texts in their boxes change, kept before any is drawn: their zones,
    // those that meet as one part, each part in the room of one of `libere` while they last.
    std::vector<Toppa> toppe_testi(const std::vector<std::pair<QString, Rettangolo>>& testi, std::uint32_t formato,
                                   std::vector<Toppa> libere);

    // The same one-line text at the same place over the same pixels comes out the same:
    // from its second drawing on, such a text is laid down from its remembered pixels.
    // Off, every text is drawn anew (as a check of the remembered ones).
    void imposta_memoria_testi(bool attiva);
    // How many texts were laid down from remembered pixels (for the checks of the memory).
    std::uint64_t testi_da_memoria() const { return testi_da_memoria_; }
    // The face the texts of the current font are drawn with, as the font system found it.
    QString faccia_testi();

private:
    struct Lato {
        std::int64_t x0, y0, x1, y1;  // y0 < y1
        int verso;                    // +1 downwards in the caller's order, -1 upwards
        // The crossing's offset from x0 on the current row as floor quotient and remainder
        // by y1 - y0, and what one row adds to both.
        std::int64_t quoziente, resto, passo_quoziente, passo_resto;
    };
    struct Incrocio {
        std::int64_t x;
        int verso;
        friend bool operator<(const Incrocio& a, const Incrocio& b) {
            return a.x < b.x || (a.x == b.x && a.verso < b.verso);
        }
    };

    void riempi_poligoni(const PuntoGdi* punti, const std::int32_t* conteggi, int numero_poligoni);
    void contorno_chiuso(const PuntoGdi* punti, int numero);
    void segmento(int x0, int y0, int x1, int y1, std::uint32_t pixel);
    // The segments between consecutive points, and from the last back to the first when closed;
    // with gia, those whose two ends are the same two of gia are left out.
    void segmenti(const PuntoGdi* punti, int numero, bool chiuso, std::uint32_t pixel,
                  const PuntoGdi* gia = nullptr);
    void campata(int y, int xa, int xb, std::uint32_t pixel);  // xa .. xb - 1
    // The segment from a to b on one row, its end left out.
    void campata_segmento(const PuntoGdi& a, const PuntoGdi& b, std::uint32_t pixel);
    // The rows for one drawing call: the picture detached once at its start, then each
    // row found at its offset, not asked of the picture again for every row and pixel.
    // Every call that draws through campata or segmento opens them first.
    void apri_righe();
    std::uint32_t* riga_aperta(int y) const { return reinterpret_cast<std::uint32_t*>(bits_ + y * byte_riga_); }

    // Stale rows: per row, the pixels before da and from a on are drawn in this picture, those
    // between still lie in precedente_ (with toppe_ over it); da >= a once the row is whole.
    struct StatoRiga {
        int da, a;
    };
    // A write of [xa, xb) (inside the picture) on row y; stale pixels around it keep waiting.
    void copre(int y, int xa, int xb) const {
        if (righe_vecchie_ > 0) copre_riga(y, xa, xb);
    }
    void copre_riga(int y, int xa, int xb) const;
    // Row y before a call that reads its pixels or writes where stale pixels lie on both sides.
    void rinnova(int y) const {
        if (righe_vecchie_ > 0) rinnova_riga(y);
    }
    void rinnova_riga(int y) const;
    void rinnova_righe(int prima, int ultima) const;  // ultima included, clipped to the picture
    void riga_intera(int y) const;
    void lascia_precedente() const;  // no row needs the stale picture any more

    QImage propria_;
    QImage* img_;
    mutable std::vector<StatoRiga> stato_righe_;
    mutable int righe_vecchie_ = 0;
    mutable QImage precedente_;
    mutable std::vector<Toppa> toppe_;
    mutable std::vector<Toppa> toppe_libere_;
    std::uint64_t modifiche_ = 0;
    uchar* bits_ = nullptr;
    qsizetype byte_riga_ = 0;
    int larghezza_aperta_ = 0;
    int altezza_aperta_ = 0;
    // The last polyline drawn, its pen and the count of changes after it: a polyline of as
    // many points drawn next in that pen finds the pixels of the segments they share there.
    std::vector<PuntoGdi> ultima_polilinea_;
    ColoreGdi penna_polilinea_ = 0;
    std::uint64_t modifiche_polilinea_ = 0;
    ColoreGdi penna_ = 0;
    ColoreGdi riempimento_ = 0;
    CarattereTesto carattere_;
    ModoRiempimento modo_riempimento_ = ModoRiempimento::alternato;
    ModoStiramento modo_stiramento_ = ModoStiramento::nero_su_bianco;
    // Scratch of the polygon fill and the ellipse, kept to avoid allocations.
    std::vector<Lato> lati_;
    std::vector<std::uint32_t> inizi_riga_;      // per row from the first, where its entering edges start in ordine_
    std::vector<std::uint32_t> ordine_;          // the edges by the row they enter on
    std::vector<Incrocio> incroci_;              // crossings of one row
    std::vector<Lato*> attivi_;                  // edges that cross the current row
    std::vector<std::pair<int, int>> campate_riga_;  // the spans of a row whose edges are all upright
    std::vector<std::pair<int, int>> campate_ellisse_;
    std::vector<std::pair<int, int>> colonne_stirate_;  // the source columns of each column a stretch writes

    // One text as drawn: what it was drawn with, the pixels it may change and those
    // pixels before and after its last drawing.
    struct TestoRicordato {
        QString testo;
        std::size_t impronta = 0;  // qHash of testo
        CarattereTesto carattere;
        ColoreGdi penna = 0;
        std::uint32_t formato = 0;
        Rettangolo riquadro{};
        bool zona_nota = false;   // the zone below has been measured
        bool ricordabile = false; // the text stays inside a zone that can be measured
        bool disegnato = false;   // prima and dopo hold a drawing
        QRect zona;               // inside the picture; empty when the text changes no pixel
        int altezza = 0;          // what the drawing call returned
        std::vector<std::uint32_t> prima, dopo;
        std::uint64_t ultimo_uso = 0;
    };
    int disegna_testo(QImage& destinazione, const QString& testo, const QRect& riquadro, std::uint32_t formato);
    // The pixels of the picture laid glyphs change: their zone inside the picture and the clip.
    QRect zona_dei_glifi(const TestoSuRiga::Disposizione& d, const QRect& riquadro, std::uint32_t formato) const;
    // The area around a box that a one-line text drawn in it may reach.
    QRect area_testo(const QString& testo, const QRect& riquadro);
    // The font of the current CarattereTesto, made once per change: a font made anew
    // looks its face up again at every text.
    const QFont& font_attuale();
    void misura_zona(TestoRicordato& t, const QRect& riquadro);
    void copia_zona(const QRect& zona, std::vector<std::uint32_t>& pixel) const;
    bool zona_uguale(const QRect& zona, const std::vector<std::uint32_t>& pixel) const;
    void scrivi_zona(const QRect& zona, const std::vector<std::uint32_t>& pixel);

    QFont font_;
    CarattereTesto carattere_font_;
    bool font_pronto_ = false;
    bool memoria_testi_ = true;
    std::uint64_t testi_da_memoria_ = 0;
    QSize dimensione_testi_;                      // the picture the remembered texts were drawn on
    QImage::Format formato_testi_ = QImage::Format_Invalid;
    std::vector<TestoRicordato> testi_;
    std::uint64_t usi_testi_ = 0;     // a new text takes the slot used longest ago
    QImage prova_testo_[2];           // the measuring pictures, kept to avoid allocations
    TestoSuRiga righe_testo_;         // one-line texts laid from their glyphs
};

}  // namespace preview
