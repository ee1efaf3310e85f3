// Pictures that tests save for a person to look at: only into the folder CARTELLA_CATTURE names, never where a test runs.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>

namespace prova {

// The folder CARTELLA_CATTURE names; empty when the developer named none, and then no picture is saved.
inline QString cartella_catture() { return qEnvironmentVariable("CARTELLA_CATTURE"); }

// Saves the picture as `nome` (a ".png" path under the folder, which is made when missing).
inline void salva_cattura(const QImage& immagine, const QString& nome)
{
    const QString cartella = cartella_catture();
    if (cartella.isEmpty()) return;
    const QString percorso = cartella + u'/' + nome;
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    immagine.save(percorso);
}

// A widget's picture, taken only when it is to be saved (a template, so that tests without widgets need no widget header).
template <class Finestra>
    requires requires(Finestra& f) { f.grab(); }
void salva_cattura(Finestra& finestra, const QString& nome)
{
    if (!cartella_catture().isEmpty()) salva_cattura(finestra.grab().toImage(), nome);
}

}  // namespace prova
