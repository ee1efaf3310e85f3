// The printing of the driver's documents: a whole group in one job, or the document on view after a question; pictures scaled onto an A4 page.
#include "preview/engine/guida/stampa_documenti.h"

#include "base/lettura_file.h"
#include "base/testo_1252.h"
#include "preview/engine/colori/colori_file.h"
#include "preview/engine/motore/errori_anteprima.h"

#include <QFileInfo>
#include <array>

namespace preview::guida {

namespace {

// The kinds tried in this order: the first that exists decides; the last is a text.
constexpr std::array<const char16_t*, 6> estensioni_stampa = {u".bmp", u".rle", u".wmf", u".gif", u".jpg", u".txt"};

constexpr double larghezza_a4 = 210;
constexpr double altezza_a4 = 297;
constexpr double margine = 10;
const QColor giallo_rallentamenti(240, 240, 64);

// The documents of a group and the start of their file names.
struct Gruppo {
    const QString* voci = nullptr;
    std::size_t numero = 0;
    QString prefisso;
};

std::optional<Gruppo> gruppo_di(const StatoAnteprima& s, const StatoGuida& g, std::int32_t gruppo) {
    const QString linea_treno = s.nome_linea_anteprima + u'_' + s.nome_treno_anteprima;
    switch (static_cast<GruppoDocumenti>(gruppo)) {
    case GruppoDocumenti::treno:
        return Gruppo{s.scena.elenco_documenti.data(), s.scena.elenco_documenti.size(), linea_treno + u'_'};
    case GruppoDocumenti::linea:
        return Gruppo{g.elenco_documenti_linea.data(), g.elenco_documenti_linea.size(),
                      s.nome_linea_anteprima + QStringLiteral("_linea")};
    case GruppoDocumenti::dmdt:
        return Gruppo{g.elenco_documenti_dmdt.data(), g.elenco_documenti_dmdt.size(),
                      linea_treno + QStringLiteral("_dmdt")};
    }
    return std::nullopt;
}

void stampa_vista(const VistaDocumento& vista, Stampante& stampante) {
    if (vista.testo_visibile)
        stampante.stampa_testo(vista.testo);
    else if (!vista.immagine.isNull())
        stampante.stampa_immagine(vista.immagine, riquadro_a4(vista.immagine.size()));
}

}  // namespace

QRectF riquadro_a4(QSize immagine) {
    const double r = immagine.width() / (immagine.height() + 1e-9);
    if (r > larghezza_a4 / altezza_a4)
        return {margine, margine, larghezza_a4 - 2 * margine, larghezza_a4 / r - 2 * margine};
    return {margine, margine, r * altezza_a4 - 2 * margine, altezza_a4 - 2 * margine};
}

void stampa_gruppo(StatoAnteprima& s, const StatoGuida& g, std::int32_t numero_gruppo, Stampante& stampante,
                   VistaDocumento& vista) {
    vista.elenco_visibile = false;
    const auto gruppo = gruppo_di(s, g, numero_gruppo);
    if (!gruppo) return;
    const QString cartella = percorso_senza_maiuscole(s.cartella_programma, QStringLiteral("scenari"));
    for (std::size_t i = 0; i < gruppo->numero; ++i) {
        const QString& voce = gruppo->voci[i];
        if (voce.isEmpty()) continue;
        const QString base = gruppo->prefisso + voce;
        QString trovato;
        for (const char16_t* e : estensioni_stampa) {
            const QString percorso = percorso_senza_maiuscole(cartella, base + QString::fromUtf16(e));
            if (base::file_regolare(percorso)) {
                trovato = percorso;
                break;
            }
        }
        if (trovato.isEmpty()) return errore_fatale(s, QStringLiteral(" 13 ") + s.tabella_testi[39][0]);
        if (!trovato.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
            vista.immagine = QImage::fromData(base::leggi_file(trovato).byte);
            vista.testo_visibile = false;
        } else {
            vista.testo = base::decodifica_1252(base::leggi_file(trovato).byte);
            // The notice of speed restrictions is handed out on yellow paper.
            vista.sfondo_testo =
                base.contains(QStringLiteral("rallentament"), Qt::CaseInsensitive) ? giallo_rallentamenti : Qt::white;
            vista.testo_visibile = true;
        }
        stampa_vista(vista, stampante);
        stampante.nuova_pagina();
    }
    stampante.fine_lavoro();
}

void command6_click(StatoAnteprima& s, VistaDocumento& vista, Stampante& stampante) {
    const bool si = s.dialoghi && s.dialoghi->domanda_si_no_predefinito_no(s.tabella_testi[98][0], s.tabella_testi[0][0]);
    vista.elenco_visibile = false;
    if (!si) return;
    stampa_vista(vista, stampante);
    stampante.fine_lavoro();
}

}  // namespace preview::guida
