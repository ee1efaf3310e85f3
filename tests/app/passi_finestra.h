// Fills a window as an author would from a script of steps, so that tests of different windows share one reading.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

namespace prova {

// The boxes of an object that a save accepts, for the windows whose boxes several tests fill.
inline constexpr const char* passi_stazione =
    "@Combostazione=Stazione di transito 5 binari con scalo merci;var_1=400;testo_1=ALFA;#Option13;var_6=45;#Option16";
inline constexpr const char* passi_segnale =
    "tipo_sx_sg=2;@Combo_colore_sx_1=Rosso;@Combo_colore_sx_2=Giallo;@Combo_colore_sx_3=Spento;tipo_dx_sg=0";
inline constexpr const char* passi_galleria = "var_1=400;var_2=1;var_3=0";

// How a step "box=text" puts its text in the box: typed over what the box holds (the box's own key filters see it),
// or set whole (a text no key filter would let through reaches the window's own checks).
enum class Scrittura { digitata, impostata };

// The steps, by ";": "box=text" fills a box, "#name" clicks a button (near its left edge, where a radio button's
// indicator is), "@list=item" chooses an item by Down, as the keys would.
inline void esegui_passi(QWidget& w, const char* passi, Scrittura scrittura)
{
    for (const QString& passo : QString::fromUtf8(passi).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (passo.startsWith(QLatin1Char('#'))) {
            auto* b = w.findChild<QAbstractButton*>(passo.mid(1));
            ASSERT_TRUE(b) << passo.toStdString();
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            continue;
        }
        const bool elenco = passo.startsWith(QLatin1Char('@'));
        const qsizetype uguale = passo.indexOf(QLatin1Char('='));
        const QString nome = passo.mid(elenco ? 1 : 0, uguale - (elenco ? 1 : 0));
        const QString testo = passo.mid(uguale + 1);
        if (elenco) {
            auto* c = w.findChild<QComboBox*>(nome);
            ASSERT_TRUE(c) << nome.toStdString();
            const int i = c->findText(testo);
            ASSERT_GE(i, 0) << testo.toStdString();
            c->setFocus();
            while (c->currentIndex() < i) QTest::keyClick(c, Qt::Key_Down);
            emit c->activated(i);
            continue;
        }
        auto* b = w.findChild<QLineEdit*>(nome);
        ASSERT_TRUE(b) << nome.toStdString();
        if (scrittura == Scrittura::impostata) {
            b->setText(testo);
            continue;
        }
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, testo);
    }
}

}  // namespace prova
