// The train copy window driven through its widgets: the copy and its count, a number the line has, a number that cannot name a file.
#include "ambiente_treni.h"

#include "editors/train/copia_treno.h"
#include "editors/train/treno_archivio.h"

#include <QAction>
#include <QApplication>

namespace prova {
namespace {

TEST_F(FinestreTreno, CopiaTrenoContaLeRigheERifiutaIDoppioni)
{
    const auto linea = amb.aggiungi_linea("Firenze", "", 10000);
    editors::CaselleTreno c;
    c.treno = QStringLiteral("286");
    c.id_linea = QString::number(linea);
    c.mezzo = QStringLiteral("E444");
    c.id_mezzo = QStringLiteral("1");
    auto sorgente = editors::salva_nuovo_treno(amb.archivio, c);
    ASSERT_TRUE(sorgente);
    riga(*sorgente, 1, "carro a", carro_a, 3);

    auto* f = amb.navigazione.mostra(QStringLiteral("Form_copia_treno"));
    ASSERT_TRUE(f);
    auto* combotreno = f->findChild<QComboBox*>(QStringLiteral("Combotreno"));
    auto* n_treno = f->findChild<QLineEdit*>(QStringLiteral("n_treno"));
    auto* ok = f->findChild<QPushButton*>(QStringLiteral("Cmd_ok"));
    ASSERT_TRUE(combotreno && n_treno && ok);
    scegli(combotreno, QStringLiteral("Firenze__286"));
    // The choice alone makes no train current: its number and line would stand beside no train's id.
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(amb.stato.treno, QStringLiteral("0"));
    EXPECT_EQ(amb.stato.lunghezza, 0);

    scrivi(n_treno, QStringLiteral("38:4"));
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_TRUE(amb.dialoghi.messaggi[0].testo.startsWith(QStringLiteral("Inserire correttamente i seguenti dati:")));
    EXPECT_EQ(righe(QStringLiteral("SELECT idtreno FROM Treno")).size(), 1);

    scrivi(n_treno, QStringLiteral("384"));
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 2u);
    // 2 stations, settings, voltage, speed and adhesion, and the towed row.
    EXPECT_EQ(amb.dialoghi.messaggi[1].testo,
              QStringLiteral("E' stato creato il treno 384 copia del treno Firenze__286.\n\rSono stati copiati N.7 oggetti."));
    EXPECT_EQ(amb.dialoghi.messaggi[1].titolo, QStringLiteral("Copia Treno"));
    EXPECT_EQ(amb.stato.idtreno, *sorgente);
    EXPECT_EQ(amb.stato.treno, QStringLiteral("286"));
    EXPECT_EQ(amb.stato.idlinea, linea);
    EXPECT_EQ(amb.stato.prefisso_linea(), QStringLiteral("Firenze"));
    EXPECT_EQ(amb.stato.lunghezza, 10000);
    EXPECT_EQ(amb.ripristino.conferme, 1);
    EXPECT_EQ(amb.esportazione.treno, 0);
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno, mezzo_di_trazione FROM Treno ORDER BY idtreno")), (QStringList{"286|E444", "384|E444"}));

    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo, QStringLiteral("Attenzione treno già presente in Archivio !"));
    EXPECT_EQ(n_treno->text(), QString());
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(amb.stato.treno, QStringLiteral("0"));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo, QStringLiteral("Scegliere un treno !"));
    EXPECT_EQ(righe(QStringLiteral("SELECT idtreno FROM Treno")).size(), 2);

    amb.stato.idtreno = 5;
    amb.stato.treno = QStringLiteral("286");
    f->findChild<QAction*>(QStringLiteral("menu_uscita_scelta_treno"))->trigger();
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(amb.stato.treno, QStringLiteral("0"));
    EXPECT_EQ(amb.stato.cosa_apro, 0);
}

// A copy numbered "linea" would write its cell file over its line's track file: refused, nothing copied.
TEST_F(FinestreTreno, CopiaTrenoCoiFileDellaSuaLineaERifiutata)
{
    const auto linea = amb.aggiungi_linea("Firenze", "", 10000);
    treno(QStringLiteral("286"), linea, QStringLiteral("E444"));
    auto* f = amb.navigazione.mostra(QStringLiteral("Form_copia_treno"));
    ASSERT_TRUE(f);
    scegli(f->findChild<QComboBox*>(QStringLiteral("Combotreno")), QStringLiteral("Firenze__286"));
    scrivi(f->findChild<QLineEdit*>(QStringLiteral("n_treno")), QStringLiteral("linea"));
    QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Cmd_ok")), Qt::LeftButton);
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo,
              QStringLiteral("Il nome non può essere accettato: il file \"Firenze_linea.da3\" del treno linea della linea Firenze avrebbe lo "
                             "stesso nome di un file della linea Firenze, che sarebbe sovrascritto. Scegliere un altro nome."));
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno FROM Treno")), QStringList{"286"});
    EXPECT_EQ(amb.ripristino.conferme, 0);
}

// The number makes the new scenario's name, which "carica scenario" writes as an item of the train file before it:
// a number holding a comma is refused as the train window refuses it, and nothing is copied.
TEST_F(FinestreTreno, CopiaTrenoRifiutaUnNumeroConLaVirgola)
{
    const auto linea = amb.aggiungi_linea("Firenze", "", 10000);
    treno(QStringLiteral("286"), linea, QStringLiteral("E444"));
    auto* f = amb.navigazione.mostra(QStringLiteral("Form_copia_treno"));
    ASSERT_TRUE(f);
    for (const char* numero : {"9,1", ",", "1.234,5"}) {
        amb.dialoghi.messaggi.clear();
        scegli(f->findChild<QComboBox*>(QStringLiteral("Combotreno")), QStringLiteral("Firenze__286"));
        scrivi(f->findChild<QLineEdit*>(QStringLiteral("n_treno")), QLatin1String(numero));
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Cmd_ok")), Qt::LeftButton);
        EXPECT_EQ(amb.dialoghi.testi(), QStringList{QStringLiteral("Inserire correttamente i seguenti dati:\r\n"
                                                                   "- Il valore di \"Numero nuovo treno\" non può contenere il "
                                                                   "carattere \",\".\r\n")})
            << numero;
    }
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno FROM Treno")), QStringList{"286"});
    EXPECT_EQ(amb.ripristino.conferme, 0);
}

// Leaving the list checks it: an empty text passes silently, a typed text is no train; neither makes a train current.
TEST_F(FinestreTreno, CopiaTrenoControllaLElencoAllUscita)
{
    const auto bari = amb.aggiungi_linea("Bari", "Lecce", 3000);
    const auto roma = amb.aggiungi_linea("Roma", "Napoli", 5000);
    treno(QStringLiteral("88"), bari, QStringLiteral("E444"));
    treno(QStringLiteral("2301"), roma, QStringLiteral("E444"));
    struct Caso {
        const char* testo_elenco;  // typed into the list; nothing selected
        QStringList messaggi;
    };
    const Caso casi[] = {
        {"", {"Scegliere un treno !"}},
        {"Milano", {"Inserire o selezionare un treno valido", "Scegliere un treno !"}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.testo_elenco);
        amb.dialoghi.messaggi.clear();
        amb.stato.treno.clear();
        auto* f = amb.navigazione.mostra(QStringLiteral("Form_copia_treno"));
        ASSERT_TRUE(f);
        auto* combotreno = f->findChild<QComboBox*>(QStringLiteral("Combotreno"));
        QTest::keyClicks(combotreno->lineEdit(), QLatin1String(caso.testo_elenco));
        QTest::mouseClick(f->findChild<QPushButton*>(QStringLiteral("Cmd_ok")), Qt::LeftButton);
        EXPECT_EQ(amb.dialoghi.testi(), caso.messaggi);
        EXPECT_EQ(amb.stato.treno, QString());
        EXPECT_EQ(amb.stato.lunghezza, 0);
        EXPECT_EQ(righe(QStringLiteral("SELECT idtreno FROM Treno")).size(), 2);
        amb.navigazione.chiudi(*f);
    }

    // The focus moving on from the empty list, right after the window opens.
    auto* f = amb.navigazione.mostra(QStringLiteral("Form_copia_treno"));
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f)) GTEST_SKIP() << "no active window on this platform";
    auto* combotreno = f->findChild<QComboBox*>(QStringLiteral("Combotreno"));
    combotreno->setFocus();
    amb.dialoghi.messaggi.clear();
    amb.stato.treno.clear();
    f->findChild<QPushButton*>(QStringLiteral("Cmd_ok"))->setFocus();
    if (QApplication::focusWidget() != f->findChild<QPushButton*>(QStringLiteral("Cmd_ok")))
        GTEST_SKIP() << "no focus changes on this platform";
    EXPECT_TRUE(amb.dialoghi.messaggi.empty());
    EXPECT_EQ(amb.stato.treno, QString());
    EXPECT_EQ(amb.stato.lunghezza, 0);
}

// From the keyboard alone: the source train's name typed as the list shows it, Tab to the new number, Tab to the
// button and Space copy that train; the order Tab reads is the window's, from the top, each line from the left.
TEST_F(FinestreTreno, CopiaTrenoDalNomeScrittoConLaTastiera)
{
    const auto bari = amb.aggiungi_linea("Bari", "Lecce", 3000);
    const auto roma = amb.aggiungi_linea("Roma", "Napoli", 5000);
    treno(QStringLiteral("88"), bari, QStringLiteral("E444"));
    treno(QStringLiteral("2301"), roma, QStringLiteral("E464"));
    auto* f = amb.navigazione.mostra(QStringLiteral("Form_copia_treno"));
    ASSERT_TRUE(f);
    f->activateWindow();
    if (!QTest::qWaitForWindowActive(f)) GTEST_SKIP() << "no active window on this platform";
    auto* combotreno = f->findChild<QComboBox*>(QStringLiteral("Combotreno"));
    combotreno->setFocus();
    QTest::keyClicks(combotreno->lineEdit(), QStringLiteral("Roma_Napoli_2301"));
    // The window's keyboard order: the list, the button, the new number.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Cmd_ok"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("n_treno"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Cmd_ok"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{"E' stato creato il treno 99 copia del treno Roma_Napoli_2301.\n\rSono stati copiati N.0 oggetti."});
    EXPECT_EQ(righe(QStringLiteral("SELECT n_treno, idlinea, mezzo_di_trazione FROM Treno ORDER BY idtreno")),
              (QStringList{"88|" + QString::number(bari) + "|E444", "2301|" + QString::number(roma) + "|E464",
                           "99|" + QString::number(roma) + "|E464"}));
}

// The captions and the button show their whole text, and the boxes are as tall as their style draws them.
TEST_F(FinestreTreno, CopiaTrenoDidascalieIntere)
{
    auto* f = amb.navigazione.mostra(QStringLiteral("Form_copia_treno"));
    ASSERT_TRUE(f);
    for (const char* nome : {"Lab_treno", "Lab_n_treno", "Cmd_ok"}) {
        auto* c = f->findChild<QWidget*>(QLatin1String(nome));
        ASSERT_TRUE(c) << nome;
        EXPECT_LE(c->sizeHint().width(), c->width()) << nome;
    }
    for (const char* nome : {"Combotreno", "n_treno", "Cmd_ok"}) {
        auto* c = f->findChild<QWidget*>(QLatin1String(nome));
        ASSERT_TRUE(c) << nome;
        EXPECT_LE(c->minimumSizeHint().height(), c->height()) << nome;
        EXPECT_LE(c->minimumSizeHint().width(), c->width()) << nome;
    }
}

}  // namespace
}  // namespace prova
