// The plan view: the track around the position as dots, the curve under it, tunnels, junctions, stations and a marker, zoomed and turned.
#include "preview/engine/planimetria/planimetria.h"

#include "scenario/modello/modello_percorso.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace preview {

void cerca_curva_alla_posizione(const std::vector<CurvaPlanimetria>& curve, std::int32_t posizione,
                                std::int32_t& inizio, std::int32_t& fine) {
    // The elements come ordered by their start: the first covering one counts.
    for (const auto& c : curve) {
        if (c.posizione_inizio <= posizione && c.posizione_fine > posizione) {
            inizio = c.posizione_inizio;
            fine = c.posizione_fine;
            return;
        }
    }
    inizio = fine = posizione;
}

void ruota_punto(double angolo, double cx, double cy, double px, double py, double& rx, double& ry) {
    const double r = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
    double dx = px - cx;
    if (dx == 0) dx = 0.0000000001;
    double a = std::atan((py - cy) / dx);
    if (dx < 0) a += 3.1415;
    rx = cx + r * std::cos(a + angolo);
    ry = cy + r * std::sin(a + angolo);
}

Planimetria calcola_planimetria(const scenario::ModelloPercorso& modello, const std::vector<CurvaPlanimetria>& curve,
                                const QString& testo_posizione, int& zoom, int orientamento, int larghezza_immagine,
                                int altezza_immagine) {
    Planimetria pianta;
    if (testo_posizione.size() > 10 || modello.punti_tracciato.empty()) return pianta;
    const auto& punti = modello.punti_tracciato;
    const long long limite = static_cast<long long>(punti.size()) - 1;
    long long p = std::llrint(testo_posizione.trimmed().toDouble());
    p = std::clamp<long long>(p, 0, std::max<long long>(limite - 20, 0));
    zoom = std::clamp(zoom, 0, 10);
    const double s = std::pow(2.0, zoom - 5);
    const double s4 = s <= 1.1 ? s : s / 4;
    const long long passo = std::max<long long>(1, 2 * static_cast<long long>(std::floor(16 * s)));
    const double theta = orientamento * 3.1415 / 50;
    const double x0 = punti[static_cast<std::size_t>(p)].x;
    const double y0 = punti[static_cast<std::size_t>(p)].y;
    const double mezza_altezza =
        5000 * s * altezza_immagine / std::max(1, larghezza_immagine);
    pianta.sinistra = x0 - 5000 * s;
    pianta.destra = x0 + 5000 * s;
    pianta.alto = y0 + mezza_altezza;
    pianta.basso = y0 - mezza_altezza;
    std::int32_t cs = 0, ce = 0;
    cerca_curva_alla_posizione(curve, static_cast<std::int32_t>(p), cs, ce);

    auto ruotato = [&](double x, double y) {
        double rx = 0, ry = 0;
        ruota_punto(theta, x0, y0, x, y, rx, ry);
        return std::pair<double, double>{rx, ry};
    };
    auto ruotato_indice = [&](long long i) {
        const auto& q = punti[static_cast<std::size_t>(std::clamp<long long>(i, 0, limite))];
        return ruotato(q.x, q.y);
    };
    auto fuori = [&](std::pair<double, double> r) {
        return r.first < pianta.sinistra || r.first > pianta.destra || r.second > pianta.alto || r.second < pianta.basso;
    };
    // A tick across the track at route metre i, half-length l.
    auto tacca = [&](long long i, double l, std::int32_t colore, int spessore) {
        const auto r = ruotato_indice(i);
        const auto r1 = ruotato_indice(i + 1);
        const double nx = r1.second - r.second;
        const double ny = -(r1.first - r.first);
        pianta.segni.push_back({SegnoPlanimetria::Tipo::linea, r.first - l * nx, r.second - l * ny, r.first + l * nx,
                                r.second + l * ny, 0, colore, spessore});
    };
    auto punto_traccia = [&](long long i) {
        const auto r = ruotato_indice(i);
        const long long cella = i / 50;
        if (modello.cella_valida(cella) && modello.celle_percorso[static_cast<std::size_t>(cella)].galleria != 0 &&
            s < 4.1) {
            tacca(i, 200 * s4, colore_galleria_planimetria, 4);
        } else {
            const bool in_curva = cs <= i && i <= ce;
            pianta.segni.push_back({SegnoPlanimetria::Tipo::punto, r.first, r.second, 0, 0, 0,
                                    in_curva ? colore_curva_planimetria : 0, 2});
        }
        return r;
    };

    long long ultimo = p;
    for (long long i = p;; i += passo) {
        const auto r = punto_traccia(i);
        ultimo = i;
        if (i + passo > limite || fuori(r)) break;
    }
    const long long fine_vista = ultimo - passo;
    for (long long i = p;; i -= passo) {
        const auto r = punto_traccia(i);
        ultimo = i;
        if (i - passo < 1 || fuori(r)) break;
    }
    const long long inizio_vista = std::max<long long>(ultimo - passo, 1);

    // Junction branches, in use or not, within 10 km of the centre.
    for (int b = 0; b < scenario::numero_bivi_calcolati; ++b) {
        const auto& record = modello.bivi_calcolati[b];
        for (long long k = 0; k <= 1300; k += passo) {
            const auto& q = record.punti_ramo[static_cast<std::size_t>(k + 1)];
            if (std::abs(q.x - x0) < 10000 && std::abs(q.y - y0) < 10000) {
                const auto r = ruotato(q.x, q.y);
                pianta.segni.push_back({SegnoPlanimetria::Tipo::punto, r.first, r.second, 0, 0, 0, 0, 1});
            }
        }
    }

    // Tunnel marks (kind 11) at the nearer zooms.
    if (s < 1.1) {
        const int spessore = s < 0.5 ? 4 : 2;
        const long long da = std::llrint(inizio_vista / 50.0);
        const long long a = std::llrint(std::min<double>(fine_vista / 50.0, modello.ultima_cella()));
        for (long long c = da; c <= a; ++c) {
            if (!modello.cella_valida(c)) continue;
            const auto& oggetti = modello.celle_percorso[static_cast<std::size_t>(c)].oggetti;
            if (std::none_of(oggetti.begin(), oggetti.end(), [](const auto& o) { return o.codice == 11; })) continue;
            const auto r = ruotato_indice(c * 50);
            const auto r1 = ruotato_indice(c * 50 + 1);
            const double nx = r1.second - r.second;
            const double ny = -(r1.first - r.first);
            const double l = 180 * s4;
            for (double verso : {-1.0, 1.0})
                pianta.segni.push_back({SegnoPlanimetria::Tipo::punto, r.first + verso * l * nx,
                                        r.second + verso * l * ny, 0, 0, 0, 0, spessore});
        }
    }

    // Station areas: records 1 to 80.
    const auto& stazioni = modello.dati_scenario.elenco_stazioni;
    for (int n = 1; n <= 80 && n < static_cast<int>(stazioni.size()); ++n) {
        const auto& st = stazioni[static_cast<std::size_t>(n)];
        if (!(st.fine_stazione > 0 && st.inizio_stazione < fine_vista && st.fine_stazione > inizio_vista)) continue;
        long long e = st.fine_stazione;
        if (st.tipo_stazione == 5 || st.tipo_stazione == 6) e -= 150;
        for (long long i = std::max<long long>(st.inizio_stazione, 0); i <= e; i += passo) tacca(i, 100 * s, 0, 4);
    }

    // The marker in the middle of the window.
    const double w = pianta.destra - pianta.sinistra;
    const double hh = pianta.alto - pianta.basso;
    pianta.segni.push_back({SegnoPlanimetria::Tipo::cerchio, x0, y0, 0, 0, w / 22, 0, 1});
    pianta.segni.push_back({SegnoPlanimetria::Tipo::linea, x0 - w / 22, y0, x0 + w / 22, y0, 0, 0, 1});
    pianta.segni.push_back({SegnoPlanimetria::Tipo::linea, x0, y0 + hh / 22, x0, y0 - hh / 22, 0, 0, 1});
    return pianta;
}

void disegna_planimetria_su_immagine(const Planimetria& pianta, QImage& immagine) {
    immagine.fill(Qt::white);
    if (pianta.segni.empty() || pianta.destra <= pianta.sinistra || pianta.alto <= pianta.basso) return;
    QPainter pittore(&immagine);
    const double kx = immagine.width() / (pianta.destra - pianta.sinistra);
    const double ky = immagine.height() / (pianta.alto - pianta.basso);
    auto px = [&](double x) { return (x - pianta.sinistra) * kx; };
    auto py = [&](double y) { return (pianta.alto - y) * ky; };
    for (const auto& segno : pianta.segni) {
        const QColor colore = qcolor_di(segno.colore);
        switch (segno.tipo) {
        case SegnoPlanimetria::Tipo::punto: {
            // A dot as wide as the line width, centred on the point.
            const double mezzo = segno.spessore / 2.0;
            pittore.fillRect(QRectF(px(segno.x1) - mezzo, py(segno.y1) - mezzo, segno.spessore, segno.spessore), colore);
            break;
        }
        case SegnoPlanimetria::Tipo::linea:
            pittore.setPen(QPen(colore, segno.spessore));
            pittore.drawLine(QPointF(px(segno.x1), py(segno.y1)), QPointF(px(segno.x2), py(segno.y2)));
            break;
        case SegnoPlanimetria::Tipo::cerchio:
            pittore.setPen(QPen(colore, segno.spessore));
            pittore.setBrush(Qt::NoBrush);
            pittore.drawEllipse(QPointF(px(segno.x1), py(segno.y1)), segno.r * kx, segno.r * ky);
            break;
        }
    }
}

}  // namespace preview
