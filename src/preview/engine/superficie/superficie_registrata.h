// A drawing layer for tests: it writes down every call, with its arguments, and draws it on a real picture.
#pragma once

#include "preview/engine/superficie/superficie_immagine.h"

#include <QStringList>
#include <vector>

namespace preview {

// One recorded call: its name, the whole numbers it was given (points as x, y pairs,
// counts, boxes, colours) and its text, if any.
struct ChiamataRegistrata {
    QString nome;
    std::vector<std::int64_t> numeri;
    QString testo;
};

class SuperficieRegistrata final : public SuperficieDisegno {
public:
    SuperficieRegistrata(int larghezza, int altezza) : reale_(larghezza, altezza) {}

    const std::vector<ChiamataRegistrata>& chiamate() const { return chiamate_; }
    // The names of the recorded calls, in order.
    QStringList nomi() const;
    void azzera() { chiamate_.clear(); }
    // A mark written by a test between drawing calls (the frame passes use it).
    void annota(const QString& nota) { chiamate_.push_back({QStringLiteral("nota"), {}, nota}); }

    int larghezza() const override { return reale_.larghezza(); }
    int altezza() const override { return reale_.altezza(); }
    const QImage& immagine() const override { return reale_.immagine(); }

    void imposta_penna(ColoreGdi colore) override;
    void imposta_riempimento(ColoreGdi colore) override;
    void imposta_carattere(const CarattereTesto& carattere) override;
    void imposta_modo_riempimento(ModoRiempimento modo) override;
    void imposta_modo_stiramento(ModoStiramento modo) override;
    ColoreGdi penna() const override { return reale_.penna(); }
    ColoreGdi riempimento() const override { return reale_.riempimento(); }
    void cancella(ColoreGdi colore) override;

    int polygon(const PuntoGdi* punti, int numero) override;
    int poly_polygon(const PuntoGdi* punti, const std::int32_t* conteggi, int numero_poligoni) override;
    int polyline(const PuntoGdi* punti, int numero) override;
    int poly_polyline(const PuntoGdi* punti, const std::int32_t* conteggi, int numero_linee) override;
    int rectangle(int left, int top, int right, int bottom) override;
    int ellipse(int left, int top, int right, int bottom) override;
    ColoreGdi set_pixel(int x, int y, ColoreGdi colore) override;
    ColoreGdi get_pixel(int x, int y) const override { return reale_.get_pixel(x, y); }
    int bit_blt(int x, int y, int w, int h, const SuperficieDisegno& sorgente, int xs, int ys,
                OperazioneRaster operazione) override;
    int stretch_blt(int x, int y, int w, int h, const SuperficieDisegno& sorgente, int xs, int ys, int ws, int hs,
                    OperazioneRaster operazione) override;
    int draw_text(const QString& testo, const Rettangolo& riquadro, std::uint32_t formato) override;

    std::uint32_t* riga(int y) override;
    const std::uint32_t* riga(int y) const override { return reale_.riga(y); }
    int leggi_righe_dib(int prima, int numero, std::uint8_t* dati) const override {
        return reale_.leggi_righe_dib(prima, numero, dati);
    }
    int scrivi_righe_dib(int prima, int numero, const std::uint8_t* dati) override;

private:
    void registra(const char* nome, std::vector<std::int64_t> numeri, QString testo = {});
    static std::vector<std::int64_t> punti_e_conteggi(const PuntoGdi* punti, const std::int32_t* conteggi, int numero);

    SuperficieImmagine reale_;
    std::vector<ChiamataRegistrata> chiamate_;
};

}  // namespace preview
