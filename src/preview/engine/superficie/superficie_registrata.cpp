// A drawing layer for tests: it writes down every call, with its arguments, and draws it on a real picture.
#include "preview/engine/superficie/superficie_registrata.h"

namespace preview {

QStringList SuperficieRegistrata::nomi() const {
    QStringList elenco;
    for (const auto& c : chiamate_) elenco << c.nome;
    return elenco;
}

void SuperficieRegistrata::registra(const char* nome, std::vector<std::int64_t> numeri, QString testo) {
    chiamate_.push_back({QString::fromLatin1(nome), std::move(numeri), std::move(testo)});
}

// Counts first, then the points as x, y pairs.
std::vector<std::int64_t> SuperficieRegistrata::punti_e_conteggi(const PuntoGdi* punti, const std::int32_t* conteggi,
                                                                  int numero) {
    std::vector<std::int64_t> numeri;
    int totale = 0;
    for (int i = 0; i < numero; ++i) {
        numeri.push_back(conteggi[i]);
        totale += conteggi[i];
    }
    for (int i = 0; i < totale; ++i) {
        numeri.push_back(punti[i].x);
        numeri.push_back(punti[i].y);
    }
    return numeri;
}

void SuperficieRegistrata::imposta_penna(ColoreGdi colore) {
    registra("penna", {colore});
    reale_.imposta_penna(colore);
}

void SuperficieRegistrata::imposta_riempimento(ColoreGdi colore) {
    registra("riempimento", {colore});
    reale_.imposta_riempimento(colore);
}

void SuperficieRegistrata::imposta_carattere(const CarattereTesto& carattere) {
    registra("carattere", {static_cast<std::int64_t>(carattere.dimensione * 100), carattere.grassetto ? 1 : 0},
             carattere.nome);
    reale_.imposta_carattere(carattere);
}

void SuperficieRegistrata::imposta_modo_riempimento(ModoRiempimento modo) {
    registra("modo_riempimento", {static_cast<std::int64_t>(modo)});
    reale_.imposta_modo_riempimento(modo);
}

void SuperficieRegistrata::imposta_modo_stiramento(ModoStiramento modo) {
    registra("modo_stiramento", {static_cast<std::int64_t>(modo)});
    reale_.imposta_modo_stiramento(modo);
}

void SuperficieRegistrata::cancella(ColoreGdi colore) {
    registra("cancella", {colore});
    reale_.cancella(colore);
}

int SuperficieRegistrata::polygon(const PuntoGdi* punti, int numero) {
    const std::int32_t conteggio = numero;
    auto numeri = punti_e_conteggi(punti, &conteggio, 1);
    numeri.erase(numeri.begin());
    registra("Polygon", std::move(numeri));
    return reale_.polygon(punti, numero);
}

int SuperficieRegistrata::poly_polygon(const PuntoGdi* punti, const std::int32_t* conteggi, int numero_poligoni) {
    registra("PolyPolygon", punti_e_conteggi(punti, conteggi, numero_poligoni));
    return reale_.poly_polygon(punti, conteggi, numero_poligoni);
}

int SuperficieRegistrata::polyline(const PuntoGdi* punti, int numero) {
    const std::int32_t conteggio = numero;
    auto numeri = punti_e_conteggi(punti, &conteggio, 1);
    numeri.erase(numeri.begin());
    registra("Polyline", std::move(numeri));
    return reale_.polyline(punti, numero);
}

int SuperficieRegistrata::poly_polyline(const PuntoGdi* punti, const std::int32_t* conteggi, int numero_linee) {
    registra("PolyPolyline", punti_e_conteggi(punti, conteggi, numero_linee));
    return reale_.poly_polyline(punti, conteggi, numero_linee);
}

int SuperficieRegistrata::rectangle(int left, int top, int right, int bottom) {
    registra("Rectangle", {left, top, right, bottom});
    return reale_.rectangle(left, top, right, bottom);
}

int SuperficieRegistrata::ellipse(int left, int top, int right, int bottom) {
    registra("Ellipse", {left, top, right, bottom});
    return reale_.ellipse(left, top, right, bottom);
}

ColoreGdi SuperficieRegistrata::set_pixel(int x, int y, ColoreGdi colore) {
    registra("SetPixel", {x, y, colore});
    return reale_.set_pixel(x, y, colore);
}

int SuperficieRegistrata::bit_blt(int x, int y, int w, int h, const SuperficieDisegno& sorgente, int xs, int ys,
                                  OperazioneRaster operazione) {
    registra("BitBlt", {x, y, w, h, xs, ys, static_cast<std::int64_t>(operazione)});
    return reale_.bit_blt(x, y, w, h, sorgente, xs, ys, operazione);
}

int SuperficieRegistrata::stretch_blt(int x, int y, int w, int h, const SuperficieDisegno& sorgente, int xs, int ys,
                                      int ws, int hs, OperazioneRaster operazione) {
    registra("StretchBlt", {x, y, w, h, xs, ys, ws, hs, static_cast<std::int64_t>(operazione)});
    return reale_.stretch_blt(x, y, w, h, sorgente, xs, ys, ws, hs, operazione);
}

int SuperficieRegistrata::draw_text(const QString& testo, const Rettangolo& riquadro, std::uint32_t formato) {
    registra("DrawText", {riquadro.left, riquadro.top, riquadro.right, riquadro.bottom, formato}, testo);
    return reale_.draw_text(testo, riquadro, formato);
}

std::uint32_t* SuperficieRegistrata::riga(int y) {
    registra("riga", {y});
    return reale_.riga(y);
}

int SuperficieRegistrata::scrivi_righe_dib(int prima, int numero, const std::uint8_t* dati) {
    registra("SetDIBits", {prima, numero});
    return reale_.scrivi_righe_dib(prima, numero, dati);
}

}  // namespace preview
