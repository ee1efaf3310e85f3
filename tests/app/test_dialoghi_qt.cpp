// The Qt message boxes and questions as the author sees them: line breaks, icons and buttons.
#include "app/dialoghi_qt.h"
#include "app/cursore_occupato.h"
#include "app/traduzioni_qt.h"
#include "../supporto/catture_prova.h"

#include "servizi_prova.h"

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QAccessible>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What an open box showed, read while it waits for the author.
struct BoxVisto {
    QString testo;
    QString titolo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QStringList pulsanti;
    QMessageBox::StandardButton predefinito = QMessageBox::NoButton;  // the button Enter presses
    QString letto;  // the box's name to a screen reader, the one text its braille shows of it
};

// Opens a box with `apri`, reads it and presses the button `premi`; saves its picture when asked (CARTELLA_CATTURE).
BoxVisto guarda_e_premi(const std::function<void()>& apri, QMessageBox::StandardButton premi, const char* cattura = nullptr)
{
    BoxVisto visto;
    QTimer cerca;
    cerca.setInterval(5);
    QObject::connect(&cerca, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        cerca.stop();
        visto.testo = box->text();
        visto.titolo = box->windowTitle();
        visto.icona = box->icon();
        for (QAbstractButton* b : box->buttons()) visto.pulsanti << b->text().remove(QLatin1Char('&'));
        visto.predefinito = box->standardButton(box->defaultButton());
        if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(box)) visto.letto = i->text(QAccessible::Name);
        if (cattura) prova::salva_cattura(*box, QLatin1String(cattura) + QStringLiteral(".png"));
        if (QAbstractButton* b = box->button(premi)) b->click();
        else box->reject();
    });
    cerca.start();
    apri();
    return visto;
}

struct DialoghiQtTest : ::testing::Test {
    void SetUp() override { prova::applicazione(); }
    app::DialoghiQt dialoghi;
};

TEST(TestoDaMostrare, OgniFormaDiACapoDiventaUnaSolaInterruzione)
{
    struct Caso {
        const char* testo;
        const char* mostrato;
    };
    const Caso casi[] = {
        {"a\r\nb", "a\nb"},        // CR LF
        {"a\n\rb", "a\nb"},        // LF CR, as the copy messages write it
        {"a\rb", "a\nb"},          // a lone CR
        {"a\nb", "a\nb"},          // a lone LF
        {"a\r\n\r\nb", "a\n\nb"},  // two CR LF: two breaks
        {"a\n\r\n\rb", "a\n\nb"},  // two LF CR: two breaks
        {"a\r\rb", "a\n\nb"},      // two lone CR
        {"a\n\nb", "a\n\nb"},
        {"a\r", "a\n"},
        {"\n\r", "\n"},
        {"senza interruzioni", "senza interruzioni"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(app::testo_da_mostrare(QString::fromUtf8(c.testo)), QString::fromUtf8(c.mostrato)) << c.testo;
}

TEST_F(DialoghiQtTest, IlMessaggioConUnCrDaSoloVaACapo)
{
    const BoxVisto visto = guarda_e_premi(
        [&] {
            dialoghi.messaggio(QStringLiteral("Non è possibile eliminare questo record !\rCi sono treni associati a questa linea "),
                               QStringLiteral("Elimina record"), base::IconaMessaggio::critico);
        },
        QMessageBox::Ok, "messaggio_cr");
    EXPECT_EQ(visto.testo, QStringLiteral("Non è possibile eliminare questo record !\nCi sono treni associati a questa linea "));
    EXPECT_EQ(visto.titolo, QStringLiteral("Elimina record"));
    EXPECT_EQ(visto.icona, QMessageBox::Critical);

    const BoxVisto copia = guarda_e_premi(
        [&] {
            dialoghi.messaggio(QStringLiteral("Copia terminata. \n\rSono stati copiati 3."), QStringLiteral("Editor"),
                               base::IconaMessaggio::nessuna);
        },
        QMessageBox::Ok);
    EXPECT_EQ(copia.testo, QStringLiteral("Copia terminata. \nSono stati copiati 3."));
    EXPECT_EQ(copia.icona, QMessageBox::NoIcon);
}

TEST_F(DialoghiQtTest, IlPulsantePredefinitoDellaDomanda)
{
    base::ServizioDialoghi& servizio = dialoghi;
    EXPECT_EQ(guarda_e_premi([&] { servizio.domanda_si_no(QStringLiteral("Continuare?")); }, QMessageBox::No).predefinito,
              QMessageBox::Yes);
    EXPECT_EQ(guarda_e_premi([&] { servizio.domanda_si_no_predefinito_no(QStringLiteral("Continuare?")); }, QMessageBox::Yes).predefinito,
              QMessageBox::No)
        << "where a careless Enter must not say Yes";
}

TEST_F(DialoghiQtTest, LaDomandaMostraLIconaDelChiamanteERestituisceLaRisposta)
{
    struct Caso {
        base::IconaMessaggio icona;
        QMessageBox::Icon mostrata;
        QMessageBox::StandardButton premuto;
        bool risposta;
    };
    const Caso casi[] = {
        {base::IconaMessaggio::domanda, QMessageBox::Question, QMessageBox::Yes, true},
        {base::IconaMessaggio::avviso, QMessageBox::Warning, QMessageBox::No, false},
        {base::IconaMessaggio::critico, QMessageBox::Critical, QMessageBox::Yes, true},
        {base::IconaMessaggio::informazione, QMessageBox::Information, QMessageBox::No, false},
        {base::IconaMessaggio::nessuna, QMessageBox::NoIcon, QMessageBox::Yes, true},
    };
    for (const Caso& c : casi) {
        bool risposta = !c.risposta;
        const BoxVisto visto = guarda_e_premi(
            [&] {
                risposta = dialoghi.domanda_si_no(QStringLiteral("Prima riga.\r\nSeconda riga?"), QStringLiteral("Dati Treno"),
                                                  c.icona);
            },
            c.premuto, c.icona == base::IconaMessaggio::avviso ? "domanda_avviso" : nullptr);
        EXPECT_EQ(visto.icona, c.mostrata) << static_cast<int>(c.icona);
        EXPECT_EQ(visto.testo, QStringLiteral("Prima riga.\nSeconda riga?"));
        EXPECT_EQ(visto.titolo, QStringLiteral("Dati Treno"));
        EXPECT_EQ(visto.pulsanti.size(), 2);
        EXPECT_EQ(risposta, c.risposta);
    }

    // Said nothing of the icon: the question mark.
    base::ServizioDialoghi& servizio = dialoghi;
    const BoxVisto predefinita =
        guarda_e_premi([&] { servizio.domanda_si_no(QStringLiteral("Continuare?")); }, QMessageBox::No);
    EXPECT_EQ(predefinita.icona, QMessageBox::Question);
    EXPECT_EQ(predefinita.titolo, QStringLiteral("Editor"));
}

TEST_F(DialoghiQtTest, IPulsantiDiQtSonoInItalianoEUnBoxDuranteLEsportazioneHaLaFreccia)
{
    ASSERT_TRUE(app::installa_traduzioni_qt(*QCoreApplication::instance(), {})) << "Qt's Italian catalogue is not installed";
    const app::CursoreOccupato occupato;
    Qt::CursorShape puntatore = Qt::WaitCursor;
    const BoxVisto domanda = guarda_e_premi(
        [&] {
            dialoghi.domanda_si_no(QStringLiteral("Salvare le modifiche apportate ai dati della linea?"), QStringLiteral("Dati Linea"),
                                   base::IconaMessaggio::avviso);
        },
        QMessageBox::No, "domanda_italiana");
    EXPECT_EQ(domanda.pulsanti, (QStringList{QStringLiteral("Sì"), QStringLiteral("No")}));

    // The input box: its buttons, and the pointer the author answers it with.
    QStringList pulsanti;
    QTimer cerca;
    cerca.setInterval(5);
    QObject::connect(&cerca, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        cerca.stop();
        puntatore = QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        for (QAbstractButton* b : box->findChild<QDialogButtonBox*>()->buttons()) pulsanti << b->text().remove(QLatin1Char('&'));
        box->reject();
    });
    cerca.start();
    EXPECT_FALSE(dialoghi.chiedi_testo(QStringLiteral("Numero del treno"), QStringLiteral("Copia treno"), QString()));
    EXPECT_EQ(pulsanti, (QStringList{QStringLiteral("OK"), QStringLiteral("Annulla")}));
    EXPECT_EQ(puntatore, Qt::ArrowCursor);
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor) << "the busy pointer comes back after the box";
}

// The program speaks Italian in the texts Qt writes for it: dates ("19 dic 2026", not "19 Dec 2026") and the kind of a
// file in the file dialog ("Cartella", which Qt's own catalogue lacks), whatever the system's language.
TEST_F(DialoghiQtTest, IlProgrammaScriveDateETipiDiFileInItaliano)
{
    const QLocale prima;
    QLocale::setDefault(QLocale::c());
    app::installa_traduzioni_qt(*QCoreApplication::instance(), {});
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 19), QStringLiteral("d MMM yyyy")), QStringLiteral("19 dic 2026"));
    const QAbstractFileIconProvider tipi;
    EXPECT_EQ(tipi.type(QFileInfo(QDir::tempPath())), QStringLiteral("Cartella"));
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Size"), QStringLiteral("Dimensione")) << "Qt's catalogue still answers";
    QLocale::setDefault(prima);
}

}  // namespace

// A message and a question read to a screen reader by a name that holds the title and the text: its braille shows
// the name and "alert" only, and had none of the text. The title the author sees stays as it was.
TEST_F(DialoghiQtTest, IlTestoDelBoxArrivaAlBraille)
{
    const QString titolo = QStringLiteral("Tabella Linea");
    const QString testo = QStringLiteral("Non è possibile inserire un record vuoto !");
    const struct {
        const char* caso;
        std::function<void()> apri;
        QMessageBox::StandardButton premi;
    } casi[] = {
        {"messaggio", [&] { dialoghi.messaggio(testo, titolo, base::IconaMessaggio::critico); }, QMessageBox::Ok},
        {"domanda", [&] { (void)dialoghi.domanda_si_no(testo, titolo, base::IconaMessaggio::domanda); }, QMessageBox::No},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.caso);
        const BoxVisto visto = guarda_e_premi(caso.apri, caso.premi);
        EXPECT_EQ(visto.titolo, titolo);
        EXPECT_EQ(visto.letto.toStdString(), "Tabella Linea: Non è possibile inserire un record vuoto !");
    }
}
