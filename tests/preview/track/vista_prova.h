// Fixtures of the track renderer tests: a whole preview with the track renderers installed over a route built in the test, and screenshots.
#pragma once

#include "../engine/percorso_di_prova.h"
#include "../scena/scena_prova.h"
#include "preview/engine/motore/motore_anteprima.h"
#include "preview/engine/scena/scena_anteprima.h"
#include "preview/engine/superficie/superficie_registrata.h"
#include "preview/stations/installa_stazioni.h"
#include "preview/track/installa_binario.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace prova_binario {

using prova_scena::metti;

// The preview of an editor: engine, scene logic, track and station renderers, over a
// recording frame so that a test reads both the calls and the pixels.
struct Vista {
    explicit Vista(std::unique_ptr<scenario::ModelloPercorso> m, const QString& cartella = prova::cartella_dati(), int ora = 12)
        : modello(std::move(m)),
          motore(*modello, preview::ServiziMotore{&dialoghi, &orologio, &casuale, cartella}),
          scena(motore.stato(), tempo) {
        modello->dati_scenario.ore_inizio = ora;
        auto r = std::make_unique<preview::SuperficieRegistrata>(600, 378);
        registro = r.get();
        motore.usa_superficie(std::move(r));
        scena.installa(motore.passi());
        preview::Installazione in{*modello, motore.stato(), motore.passi(), scena.disegnatori(), scena.collegamenti()};
        preview::binario::installa_binario(in);
        preview::stazioni::installa_stazioni(in);
    }
    // One frame at a position (the first one prepares the run).
    void disegna(double posizione) {
        registro->azzera();
        motore.aggiorna_anteprima(editor, QString::number(posizione, 'f', 1), 0, primo, 15);
        primo = 0;
    }
    const QImage& fotogramma() const { return registro->immagine(); }
    preview::StatoAnteprima& s() { return motore.stato(); }

    std::unique_ptr<scenario::ModelloPercorso> modello;
    prova::DialoghiRegistrati dialoghi;
    preview::OrologioManuale orologio;
    preview::CasualeRiproducibile casuale{7};
    preview::FabbricaTemporizzatoriManuale tempo;
    preview::MotoreAnteprima motore;
    preview::ScenaAnteprima scena;
    preview::SuperficieRegistrata* registro = nullptr;
    QImage editor = QImage(600, 378, QImage::Format_RGB32);
    int primo = 1;
};

// Saves a frame into the build folder's screenshots, for a person to look at.
inline QString salva_schermata(const QImage& immagine, const QString& nome) {
    const QString cartella = QCoreApplication::applicationDirPath() + QStringLiteral("/schermate");
    QDir().mkpath(cartella);
    const QString percorso = cartella + u'/' + nome + QStringLiteral(".png");
    immagine.save(percorso);
    return percorso;
}

// A part of a frame enlarged, for looking at small objects.
inline QString salva_ingrandimento(const QImage& immagine, const QRect& parte, int fattore, const QString& nome) {
    return salva_schermata(immagine.copy(parte).scaled(parte.size() * fattore), nome);
}

}  // namespace prova_binario
