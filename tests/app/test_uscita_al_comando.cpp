// A value a box refuses as the author leaves it is never stored, whichever way the author reaches the store, driven
// through the real program: the bar taken by Alt or F10 and the button clicked, the bar and then another box, another
// window and back, or Tab. The box is left for the store: its own message is told once, and what it refused is not
// written (the store stops, or goes on without it where the box's rule lets the focus go).
#include "editors/frame/navigazione.h"

#include "passi_finestra.h"
#include "programma_con_treno.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// How the author goes from the box to the command button.
enum class Via : std::uint8_t {
    alt,               // a bare Alt puts the bar under the keys, then a click on the button
    f10,               // F10 the same
    alt_altra_casella, // Alt, then a click into another box of the window, then the button
    altra_finestra,    // another window is clicked into, then the button
    tab,               // Tab leaves the box, then the button
};

const char* nome_via(Via v)
{
    switch (v) {
    case Via::alt: return "Alt";
    case Via::f10: return "F10";
    case Via::alt_altra_casella: return "Alt and another box";
    case Via::altra_finestra: return "another window";
    case Via::tab: return "Tab";
    }
    return "";
}

class UscitaAlComando : public prova::ProgrammaAttivoConTreno {
protected:
    editors::Navigazione& navigazione() { return *prova.finestra->contesto().navigazione; }
    QWidget* apri(const char* nome, int vista)
    {
        // The try before stored its object less than 100 m below this view: the walk to it would drop what this try
        // enters.
        navigazione().posizione_obiettivo_anteprima = 0;
        prova.finestra->stato().posizione_da_visualizzare = vista;
        QWidget* w = navigazione().mostra(QLatin1String(nome));
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        return w;
    }
    void premi(Qt::Key tasto)
    {
        QWindow* schermo = prova.finestra->windowHandle();
        QTest::keyPress(schermo, tasto);
        QTest::keyRelease(schermo, tasto);
        QCoreApplication::processEvents();
    }
    int conta(const char* interrogazione, const QString& posizione)
    {
        auto r = prova.finestra->archivio().interroga(QLatin1String(interrogazione), {QVariant(posizione.toInt())});
        return r && !r->empty() ? static_cast<int>(r->front().valore(0).toLongLong()) : -1;
    }
    // From the box being edited towards the command button, as `via` goes; `altra` is a box of `w`, `altra_finestra`
    // the other window the author clicks into. Nothing is told on the way but by Tab.
    void verso_il_comando(Via via, QWidget& w, const char* altra, QWidget* altra_finestra, const std::string& dove)
    {
        switch (via) {
        case Via::alt:
        case Via::f10:
        case Via::alt_altra_casella:
            premi(via == Via::f10 ? Qt::Key_F10 : Qt::Key_Alt);
            EXPECT_EQ(QApplication::focusWidget(), w.findChild<QMenuBar*>()) << dove;
            // The bar takes the keys and no rule runs: nothing is told.
            EXPECT_TRUE(prova.dialoghi.messaggi.isEmpty()) << dove;
            if (via == Via::alt_altra_casella) QTest::mouseClick(w.findChild<QWidget*>(QLatin1String(altra)), Qt::LeftButton);
            break;
        case Via::altra_finestra:
            ASSERT_TRUE(altra_finestra) << dove;
            QTest::mouseClick(altra_finestra->findChild<QWidget*>(QStringLiteral("posizione")), Qt::LeftButton);
            EXPECT_TRUE(prova.dialoghi.messaggi.isEmpty()) << dove;
            break;
        case Via::tab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
        }
    }
};

struct Caso {
    const char* finestra;
    const char* oggetto;        // the steps of a valid object after Nuovo
    bool memorizzato;           // saved first, then changed by Modifica; otherwise a new object for Salva
    const char* casella;        // the box, a line box or a list, the text typed into it
    const char* testo;
    const char* altra;          // another box of the window, clicked into on the way
    const char* messaggio;      // how the box's own message begins
    const char* errate;         // counts the rows at the object's position that hold what the box refused
    const char* scritte = nullptr;  // counts the rows the store goes on to write there, what it refused left out; none: it stops
};

const char* const segnale = "tipo_sx_sg=2;@Combo_colore_sx_1=Rosso;@Combo_colore_sx_2=Spento;@Combo_colore_sx_3=Spento;tipo_dx_sg=1;"
                            "@Combo_colore_dx_1=Rosso;@Combo_colore_dx_2=Spento;@Combo_colore_dx_3=Spento";
const char* const segnale_pl = "tipo_sx_sg=1;@Combo_colore_sx_1=Rosso;tipo_dx_sg=1;@Combo_colore_dx_1=Rosso";
const char* const stazione = "@Combostazione=Stazione di transito 5 binari con scalo merci;var_1=400;testo_1=ALFA;#Option13;var_6=45;#Option16;"
                             "#Command3";

const Caso casi[] = {
    {"Form_segnali", segnale, true, "tipo_dx_sg", "5", "numero_sx_sg", "I valori ammessi sono:", "SELECT count(*) FROM segnali WHERE tipo_dx_sg = 5 AND posizione_sg = ?"},
    {"Form_segnali", segnale, true, "rappel_sx_sg", "9", "numero_sx_sg", "I valori ammessi sono:",
     "SELECT count(*) FROM segnali WHERE rappel_sx_sg = 9 AND posizione_sg = ?"},
    {"Form_segnali", segnale, true, "itinerario_sx", "25", "numero_sx_sg", "I valori ammessi sono:",
     "SELECT count(*) FROM segnali_uc WHERE itinerario_sg = 25 AND posizione_sg_uc = ?"},
    {"Form_segnali", segnale, true, "avvio_dx", "7", "numero_sx_sg", "I valori ammessi sono:",
     "SELECT count(*) FROM segnali_uc WHERE avvio_sg = 7 AND posizione_sg_uc = ?"},
    {"Form_segnali", segnale, true, "numero_sx_sg", "12345", "tipo_sx_sg", "In questo campo sono consentiti max 3 caratteri",
     "SELECT count(*) FROM segnali_uc WHERE numero_sg = 12345 AND posizione_sg_uc = ?",
     "SELECT count(*) FROM segnali_uc WHERE numero_sg = 123 AND posizione_sg_uc = ?"},
    // A list shows what is stored, or the store is refused: the lamp shown before stays stored.
    {"Form_segnali", segnale, true, "Combo_colore_sx_2", "Viola", "numero_sx_sg", "Inserire o selezionare un colore valido per il disco 2 sx",
     "SELECT count(*) FROM segnali WHERE disco2_sx_sg <> (SELECT id_colore_disco FROM colore_disco WHERE colore_disco = 'Spento') "
     "AND posizione_sg = ?"},
    // The permissive, inverted-V and board lists tell the text and store no choice: the side has nothing else for a row.
    {"Form_segnali", segnale, false, "Combo_permissivo_sx", "Forse", "numero_sx_sg", "Inserire o selezionare un permissivo valido",
     "SELECT count(*) FROM segnali_uc WHERE posizione_sg_uc = ?", "SELECT count(*) FROM segnali WHERE posizione_sg = ?"},
    {"Form_segnali_pl", segnale_pl, false, "tipo_dx_sg", "5", "pl_prot_sx", "I valori ammessi sono:",
     "SELECT count(*) FROM segnali_pl WHERE tipo_dx_sg = 5 AND posizione_sg = ?"},
    {"Form_segnali_pl", segnale_pl, false, "tavole_dx_sg", "7", "pl_prot_sx", "I valori ammessi sono:",
     "SELECT count(*) FROM segnali_pl WHERE tavole_dx_sg = 7 AND posizione_sg = ?"},
    {"Form_segnali_pl", segnale_pl, true, "tipo_dx_sg", "5", "pl_prot_sx", "I valori ammessi sono:",
     "SELECT count(*) FROM segnali_pl WHERE tipo_dx_sg = 5 AND posizione_sg = ?"},
    {"Form_stazioni", stazione, false, "Combo_permissivo(2)", "Forse", "var_1", "Inserire o selezionare un permissivo valido",
     "SELECT count(*) FROM tabella_stazioni WHERE posizione_oggetto = ?"},
};

}  // namespace

TEST_F(UscitaAlComando, IlValoreRifiutatoNonEMaiMemorizzato)
{
    // Each try at a position of its own: a stored object of one stays out of the way of the next.
    int vista = 1492;
    for (const Caso& c : casi)
        for (Via via : {Via::alt, Via::f10, Via::alt_altra_casella, Via::altra_finestra, Via::tab}) {
            const std::string dove = std::string(c.finestra) + ", " + c.casella + " " + c.testo + ", " + nome_via(via);
            // Opened first: a window's opening rebuilds the scenario, and the others show again what is stored.
            QWidget* altra_finestra = via == Via::altra_finestra ? apri("Form_mont", 0) : nullptr;
            QWidget* w = apri(c.finestra, vista);
            vista += 50;
            ASSERT_TRUE(w) << dove;
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Nuovo")), Qt::LeftButton);
            QLineEdit* posizione = w->findChild<QLineEdit*>(QStringLiteral("posizione_oggetto"));
            if (!posizione) posizione = w->findChild<QLineEdit*>(QStringLiteral("posizione_sg"));
            ASSERT_TRUE(posizione) << dove;
            const QString dove_oggetto = posizione->text();
            prova::esegui_passi(*w, c.oggetto, prova::Scrittura::digitata);
            if (c.memorizzato) {
                prova.dialoghi.messaggi.clear();
                QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
                ASSERT_TRUE(prova.dialoghi.messaggi.isEmpty()) << dove << ": " << prova.dialoghi.messaggi.join(u'|').toStdString();
            }
            auto* pulsante = w->findChild<QPushButton*>(QLatin1String(c.memorizzato ? "Modifica" : "Salva"));
            ASSERT_TRUE(pulsante && pulsante->isVisible()) << dove;

            QWidget* casella = w->findChild<QWidget*>(QLatin1String(c.casella));
            ASSERT_TRUE(casella) << dove;
            auto* elenco = qobject_cast<QComboBox*>(casella);
            QLineEdit* riga = elenco ? elenco->lineEdit() : qobject_cast<QLineEdit*>(casella);
            ASSERT_TRUE(riga) << dove;
            casella->setFocus(Qt::TabFocusReason);
            riga->selectAll();
            QTest::keyClicks(riga, QLatin1String(c.testo));
            prova.dialoghi.messaggi.clear();

            verso_il_comando(via, *w, c.altra, altra_finestra, dove);
            const qsizetype prima_del_comando = prova.dialoghi.messaggi.size();
            QTest::mouseClick(pulsante, Qt::LeftButton);
            QCoreApplication::processEvents();

            EXPECT_EQ(conta(c.errate, dove_oggetto), 0) << dove;
            if (c.scritte) {
                EXPECT_EQ(conta(c.scritte, dove_oggetto), 1) << dove;
            }
            const QStringList detti = prova.dialoghi.messaggi;
            ASSERT_FALSE(detti.isEmpty()) << dove;
            EXPECT_TRUE(detti.front().startsWith(QString::fromUtf8(c.messaggio))) << dove << ": " << detti.front().toStdString();
            // Without Tab the box was never left before the command: the command leaves it, and tells its message once.
            if (via != Via::tab) {
                EXPECT_EQ(prima_del_comando, 0) << dove;
                EXPECT_EQ(detti.size(), 1) << dove << ": " << detti.join(u'|').toStdString();
            }
            if (altra_finestra) navigazione().chiudi(*altra_finestra);
            navigazione().chiudi(*w);
            QCoreApplication::processEvents();
        }
}

// A signal number longer than three characters is cut as the box is left, with its message. Left for a store, the
// store goes on: it stores the cut text with the rest, and tells nothing more.
TEST_F(UscitaAlComando, IlTestoTagliatoAlComandoEMemorizzatoComeTagliato)
{
    int vista = 3492;
    for (Via via : {Via::alt, Via::f10, Via::altra_finestra}) {
        const std::string dove = nome_via(via);
        QWidget* altra_finestra = via == Via::altra_finestra ? apri("Form_mont", 0) : nullptr;
        QWidget* w = apri("Form_segnali", vista);
        vista += 50;
        ASSERT_TRUE(w) << dove;
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Nuovo")), Qt::LeftButton);
        auto* posizione = w->findChild<QLineEdit*>(QStringLiteral("posizione_sg"));
        ASSERT_TRUE(posizione) << dove;
        const QString dove_oggetto = posizione->text();
        prova::esegui_passi(*w, segnale, prova::Scrittura::digitata);
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
        auto* modifica = w->findChild<QPushButton*>(QStringLiteral("Modifica"));
        ASSERT_TRUE(modifica && modifica->isVisible()) << dove;

        // A good change of another box first: it is stored with the cut number.
        auto* rappel = w->findChild<QLineEdit*>(QStringLiteral("rappel_dx_sg"));
        auto* numero = w->findChild<QLineEdit*>(QStringLiteral("numero_sx_sg"));
        ASSERT_TRUE(rappel && numero) << dove;
        rappel->setFocus(Qt::TabFocusReason);
        rappel->selectAll();
        QTest::keyClicks(rappel, QStringLiteral("2"));
        numero->setFocus(Qt::TabFocusReason);
        numero->selectAll();
        QTest::keyClicks(numero, QStringLiteral("12345"));
        prova.dialoghi.messaggi.clear();
        verso_il_comando(via, *w, "tipo_sx_sg", altra_finestra, dove);
        QTest::mouseClick(modifica, Qt::LeftButton);
        QCoreApplication::processEvents();

        EXPECT_EQ(prova.dialoghi.messaggi, QStringList{QStringLiteral("In questo campo sono consentiti max 3 caratteri")}) << dove;
        EXPECT_EQ(numero->text(), QStringLiteral("123")) << dove;
        EXPECT_EQ(conta("SELECT count(*) FROM segnali_uc WHERE numero_sg = 123 AND posizione_sg_uc = ?", dove_oggetto), 1) << dove;
        EXPECT_EQ(conta("SELECT count(*) FROM segnali WHERE rappel_dx_sg = 2 AND posizione_sg = ?", dove_oggetto), 1) << dove;
        if (altra_finestra) navigazione().chiudi(*altra_finestra);
        navigazione().chiudi(*w);
        QCoreApplication::processEvents();
    }
}
