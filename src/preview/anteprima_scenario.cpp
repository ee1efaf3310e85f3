// The preview of the editors: the engine with the scene logic and the three renderer libraries, and the database look-ups cached per train, line and compile.
#include "preview/anteprima_scenario.h"

#include "db/archivio.h"
#include "preview/engine/motore/installazione.h"
#include "preview/scenery/installa_paesaggio.h"
#include "preview/stations/installa_stazioni.h"
#include "preview/track/installa_binario.h"
#include "scenario/modello/modello_percorso.h"

#include <QDateTime>
#include <cmath>

namespace preview {

namespace {
ServiziMotore completa(ServiziMotore s, std::unique_ptr<base::Orologio>& orologio, std::unique_ptr<Casuale>& casuale) {
    if (!s.orologio) {
        orologio = std::make_unique<OrologioSistema>();
        s.orologio = orologio.get();
    }
    if (!s.casuale) {
        casuale = std::make_unique<CasualeRiproducibile>(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
        s.casuale = casuale.get();
    }
    return s;
}

QString testo_posizione(double posizione) { return QString::number(std::llround(posizione)); }
}  // namespace

AnteprimaScenario::AnteprimaScenario(scenario::ModelloPercorso& modello, const base::StatoLavoro& stato_lavoro,
                                     db::Archivio* archivio, ServiziMotore servizi)
    : modello_(modello), stato_lavoro_(stato_lavoro), archivio_(archivio),
      motore_(modello, completa(std::move(servizi), orologio_proprio_, casuale_proprio_)),
      scena_(motore_.stato(), temporizzatori_) {
    // The scene logic first: the renderers' resets and list entries run after its own.
    scena_.installa(motore_.passi());
    Installazione in{modello_, motore_.stato(), motore_.passi(), scena_.disegnatori(), scena_.collegamenti()};
    binario::installa_binario(in);
    stazioni::installa_stazioni(in);
    paesaggio::installa_paesaggio(in);
}

AnteprimaScenario::~AnteprimaScenario() = default;

const std::vector<std::int32_t>& AnteprimaScenario::posizioni_tensione() {
    const Chiave chiave{stato_lavoro_.idtreno, modello_.numero_compilazione};
    if (chiave == chiave_tensione_) return posizioni_tensione_;
    chiave_tensione_ = chiave;
    posizioni_tensione_.clear();
    if (archivio_ && archivio_->aperto()) {
        ++interrogazioni_;
        auto righe = archivio_->interroga(QStringLiteral("select a from tensione_linea where id_treno = ? order by a"),
                                          {QVariant::fromValue<qint64>(stato_lavoro_.idtreno)});
        if (righe)
            for (const auto& r : *righe) posizioni_tensione_.push_back(static_cast<std::int32_t>(r.intero(u"a")));
    }
    return posizioni_tensione_;
}

const std::vector<CurvaPlanimetria>& AnteprimaScenario::curve() {
    const Chiave chiave{stato_lavoro_.idlinea, modello_.numero_compilazione};
    if (chiave == chiave_curve_) return curve_;
    chiave_curve_ = chiave;
    curve_.clear();
    if (archivio_ && archivio_->aperto()) {
        ++interrogazioni_;
        // Only curve elements: their keyword starts with "curva".
        auto righe = archivio_->interroga(
            QStringLiteral("select posizione_inizio, posizione_fine from planimetria where id_linea = ? "
                           "and substr(parola_chiave, 1, 5) = 'curva' order by posizione_inizio"),
            {QVariant::fromValue<qint64>(stato_lavoro_.idlinea)});
        if (righe)
            for (const auto& r : *righe)
                curve_.push_back({static_cast<std::int32_t>(r.intero(u"posizione_inizio")),
                                  static_cast<std::int32_t>(r.intero(u"posizione_fine"))});
    }
    return curve_;
}

void AnteprimaScenario::aggiorna_anteprima(QImage& immagine, double posizione) {
    int primo_disegno = 0;
    aggiorna_anteprima_editor(immagine, posizione, primo_disegno, opzioni_anteprima::predefinite);
}

void AnteprimaScenario::aggiorna_anteprima_editor(QImage& immagine, double posizione, int& primo_disegno,
                                                  int opzioni) {
    // What the run's preparation builds from the route model (the mountains, the ground, the weather and light in
    // force, the structures near the view) holds for the content it was built from: the first redraw after a
    // compile that changed the built files prepares the run again, whichever window asks, after whatever change.
    // A compile of the same rows (a window's load rewrites the files) leaves the scene and its states as they are.
    if (motore_.contenuto_preparato() != modello_.numero_contenuto) primo_disegno = 1;
    motore_.imposta_posizioni_tensione(posizioni_tensione());
    motore_.aggiorna_anteprima(immagine, testo_posizione(posizione), 0, primo_disegno, opzioni);
}

void AnteprimaScenario::disegna_planimetria(QImage& immagine, double posizione, int zoom, int orientamento) {
    if (immagine.isNull()) return;
    const Planimetria pianta = calcola_planimetria(modello_, curve(), testo_posizione(posizione), zoom, orientamento,
                                                   immagine.width(), immagine.height());
    disegna_planimetria_su_immagine(pianta, immagine);
}

}  // namespace preview
