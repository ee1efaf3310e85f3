// The real program driven through its windows as an author drives them: an entry of the main bar, a box typed over,
// a button clicked, a list item chosen by key, and the line and the train made in their catalogues.
#pragma once

#include "editors/frame/navigazione.h"
#include "../supporto/catture_prova.h"

#include "programma_prova.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace prova {

class PassiAutore : protected ProgrammaInProva {
protected:
    QWidget* w = nullptr;  // the window the steps act in

    // An entry of the main window's own bar, as the author picks it.
    void scegli_voce(const char* nome)
    {
        auto* voce = finestra->menuBar()->findChild<QAction*>(QLatin1String(nome));
        ASSERT_TRUE(voce) << nome;
        voce->trigger();
        QCoreApplication::processEvents();
    }
    QWidget* aperta(const char* nome) { return finestra->contesto().navigazione->aperta(QLatin1String(nome)); }
    template <typename T = QLineEdit>
    T* ctl(const char* nome) const
    {
        return w->findChild<T*>(QLatin1String(nome));
    }
    void scrivi(const char* nome, const QString& testo)
    {
        auto* box = ctl(nome);
        ASSERT_TRUE(box) << nome;
        box->selectAll();
        QTest::keyClicks(box, testo);
    }
    void clic(const char* nome)
    {
        auto* b = ctl<QAbstractButton>(nome);
        ASSERT_TRUE(b) << nome;
        QCoreApplication::processEvents();
        // A radio button answers only on its mark and caption, at its left.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // Picks an entry as the author does from the keyboard: the arrow key onto it.
    void scegli(const char* nome, const QString& testo)
    {
        auto* combo = ctl<QComboBox>(nome);
        ASSERT_TRUE(combo) << nome;
        const int indice = combo->findText(testo, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_GE(indice, 0) << testo.toStdString();
        combo->setCurrentIndex(indice - 1);
        QTest::keyClick(combo, Qt::Key_Down);
    }
    // A line from the line catalogue, its window closed again.
    void crea_linea(const QString& da, const QString& a, const QString& lunghezza)
    {
        scegli_voce("menu_linea_nuova");
        w = aperta("Form_linea");
        ASSERT_TRUE(w);
        scrivi("linea_da", da);
        scrivi("linea_a", a);
        scrivi("lunghezza", lunghezza);
        clic("Command1");
        EXPECT_GT(finestra->stato().idlinea, 0);
        cattura("linea");
        finestra->contesto().navigazione->chiudi(*w);
    }
    // A new train from the train window, saved with Salva; the window stays open.
    void crea_treno(const QString& numero, const QString& linea, const QString& mezzo = QStringLiteral("E444"))
    {
        scegli_voce("menu_nuovo_treno");
        w = aperta("Form_treno_modificato");
        ASSERT_TRUE(w);
        scrivi("treno", numero);
        scegli("Combolinea", linea);
        scegli("Combo1", mezzo);
        clic("Command1");
    }
    // Saves the window's picture where the developer asked for it (CARTELLA_CATTURE), to look at by eye.
    void cattura(const char* nome) { salva_cattura(*finestra, QLatin1String(nome) + QStringLiteral(".png")); }
};

}  // namespace prova
