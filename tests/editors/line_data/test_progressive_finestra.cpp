// The kilometre-post window driven through its widgets: load in display form, the key filter, the save of all rows, the refusals.
#include "ambiente_linee.h"

#include "editors/frame/finestra_editore.h"
#include "editors/frame/schermo_di_prova.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <algorithm>

using namespace editors;

namespace {

// The windows of this program take their size from the free room of a 1366 by 768 screen, its task bar left out.
const bool schermo_impostato = prova::schermo_offscreen(1366, 700);

class Progressive : public prova::FinestreLinea {
protected:
    Progressive()
    {
        idlinea = amb.aggiungi_linea(QStringLiteral("Roma"), QString(), 5000);
        linea_corrente(idlinea, QStringLiteral("Roma"), QString(), 5000);
        amb.stato.treno = QStringLiteral("0");
    }
    FinestraEditore& apri_km(int posizione = 100)
    {
        apri("Form_progressive_chilometriche", posizione);
        return *static_cast<FinestraEditore*>(w);
    }
    void riga(int numero, const QString& inizio, const QString& fine)
    {
        km("progressiva_inizio", numero - 1)->setText(inizio);
        km("progressiva_fine", numero - 1)->setText(fine);
    }
    QStringList tratti(std::int64_t linea, const char* condizione = "tipo_rs = 0")
    {
        QStringList t;
        auto r = amb.archivio.interroga(QStringLiteral("SELECT riga, progressiva_inizio, progressiva_fine, tipo_rs, parola_chiave FROM "
                                                       "progressive WHERE id_linea = ? AND %1 ORDER BY riga").arg(QLatin1String(condizione)),
                                        {QVariant(static_cast<qint64>(linea))});
        for (const auto& x : *r)
            t << db::testo_valore(x[u"riga"]) + ':' + db::testo_valore(x[u"progressiva_inizio"]) + '-' +
                     db::testo_valore(x[u"progressiva_fine"]) + (x.testo(u"tipo_rs") == "0" ? QString() : ' ' + x.testo(u"parola_chiave"));
        return t;
    }
    std::int64_t idlinea = 0;
};

}  // namespace

TEST_F(Progressive, AperturaSenzaGrigliaConLeRigheMemorizzate)
{
    progressiva(idlinea, 1, 12.5, 13);
    progressiva(idlinea, 2, 1234.5, 0);
    progressiva(idlinea, 17, 3, 4);
    progressiva(idlinea, 1, 99, 98, 4);  // a signal-repetition row of the same number
    auto& f = apri_km();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Progressive chilometriche"));
    EXPECT_EQ(amb.stato.cosa_apro, 907);
    EXPECT_TRUE(f.griglia()->isHidden());
    EXPECT_TRUE(f.Nuovo()->isHidden() && f.Modifica()->isHidden() && f.Elimina()->isHidden() && f.Copia()->isHidden());
    EXPECT_EQ(f.Salva()->text(), QStringLiteral("Salva "));
    EXPECT_FALSE(f.Salva()->isHidden());
    EXPECT_FALSE(f.aggiornagriglia()) << "no grid for the checkpoint to refresh";
    EXPECT_EQ(km("progressiva_inizio", 0)->text(), QStringLiteral("12,500"));
    EXPECT_EQ(km("progressiva_fine", 0)->text(), QStringLiteral("13,000"));
    EXPECT_EQ(km("progressiva_inizio", 1)->text(), QStringLiteral("1.234,500"));
    EXPECT_EQ(km("progressiva_fine", 1)->text(), QStringLiteral("0,000"));
    // Row 17 sits in the hidden block until the switch is ticked.
    EXPECT_EQ(km("progressiva_inizio", 16)->text(), QStringLiteral("3,000"));
    EXPECT_FALSE(km("progressiva_inizio", 16)->isVisible());
    premi("Check1");
    EXPECT_TRUE(km("progressiva_inizio", 16)->isVisible());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label5"))->text().section(QStringLiteral("\r\n"), 2, 2),
              QStringLiteral("La posizione di visualizzazione indicata dalla casella 'Posizione' non ha rilevanza nella "
                             "memorizzazione dei dati."));
}

TEST_F(Progressive, TastiDeiChilometri)
{
    apri_km();
    QLineEdit* b = km("progressiva_inizio", 0);
    QTest::keyClicks(b, QStringLiteral("12.5a -"));
    EXPECT_EQ(b->text(), QStringLiteral("12,5"));
    QTest::keyClick(b, Qt::Key_Backspace);
    EXPECT_EQ(b->text(), QStringLiteral("12,"));
}

TEST_F(Progressive, SalvaSostituisceSoloLeRigheChilometricheDellaLinea)
{
    const auto altra = amb.aggiungi_linea(QStringLiteral("Bari"), QString(), 100);
    progressiva(idlinea, 1, 1, 2);
    progressiva(idlinea, 2, 2, 3);
    progressiva(idlinea, 1, 100, 900, 4);
    progressiva(altra, 1, 7, 8);
    apri_km();
    riga(1, QStringLiteral("12,5"), QStringLiteral("1.234,500"));
    riga(2, QString(), QString());
    clic("Salva");
    EXPECT_TRUE(messaggi().isEmpty());
    // Stored as kilometres; the boxes show them again in display form.
    EXPECT_EQ(tratti(idlinea), QStringList{"1:12.5-1234.5"});
    EXPECT_EQ(km("progressiva_inizio", 0)->text(), QStringLiteral("12,500"));
    EXPECT_EQ(amb.esportazione.linea, 2) << "at opening and after the save";
    EXPECT_EQ(tratti(idlinea, "tipo_rs <> 0"), QStringList{"1:100-900 k"});
    EXPECT_EQ(tratti(altra), QStringList{"1:7-8"});
}

TEST_F(Progressive, RifiutiETrentaRighe)
{
    apri_km();
    riga(1, QStringLiteral("1,000"), QStringLiteral("2,000"));
    riga(3, QStringLiteral("3,000"), QStringLiteral("4,000"));
    clic("Salva");
    EXPECT_EQ(messaggi(), QStringList{"Inserire correttamente i seguenti dati:\r\n- i dati dei vari tratti di progressive devono essere "
                                      "raggruppati (non si possono saltare le righe) \r\n"});
    EXPECT_EQ(km("progressiva_inizio", 2)->text(), QStringLiteral("3,000")) << "the boxes keep what was typed";
    riga(3, QStringLiteral("1,2,3"), QStringLiteral("4,5,6"));
    clic("Salva");
    EXPECT_EQ(messaggi(), QStringList{"Inserire correttamente i seguenti dati:\r\n- errore nella riga 3: ci sono troppi punti \r\n"});
    EXPECT_TRUE(tratti(idlinea).isEmpty());
    EXPECT_EQ(amb.esportazione.linea, 1) << "only at opening";

    for (int n = 1; n <= 30; ++n) riga(n, QString::number(n) + ",000", QString::number(n) + ",999");
    clic("Salva");
    EXPECT_TRUE(messaggi().isEmpty());
    EXPECT_EQ(tratti(idlinea).size(), 30);
    // All thirty emptied: every kilometre row of the line goes.
    for (int n = 1; n <= 30; ++n) riga(n, QString(), QString());
    clic("Salva");
    EXPECT_TRUE(tratti(idlinea).isEmpty());
}

TEST_F(Progressive, CambiareLaPosizioneRicaricaLeRighe)
{
    progressiva(idlinea, 1, 1, 2);
    apri_km(100);
    riga(1, QStringLiteral("5,000"), QStringLiteral("6,000"));
    box("posizione")->setText(QStringLiteral("150"));
    EXPECT_EQ(km("progressiva_inizio", 0)->text(), QStringLiteral("1,000")) << "unsaved edits are dropped";
    riga(1, QStringLiteral("5,000"), QStringLiteral("6,000"));
    box("posizione")->setText(QStringLiteral("9000"));
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("5000"));
    EXPECT_EQ(km("progressiva_inizio", 0)->text(), QStringLiteral("1,000"));
    // The walk of another editor's target does not move this window.
    amb.navigazione.posizione_obiettivo_anteprima = 4990;
    static_cast<FinestraEditore*>(w)->Timer1_Timer();
    EXPECT_EQ(box("posizione")->text(), QStringLiteral("5000"));
}

TEST_F(Progressive, LaFinestraStaInUnoSchermoDa768)
{
    apri_km();
    premi("Check1");
    QCoreApplication::processEvents();
    // The thirty rows shown together still fit a 1366 by 768 screen, title bar and task bar included.
    EXPECT_LE(w->sizeHint().height(), 700);
    EXPECT_LE(w->minimumSizeHint().height(), 700);
    EXPECT_LE(w->height(), 700);
    EXPECT_LE(w->width(), 1366);
    QLineEdit* ultima = km("progressiva_fine", 29);
    EXPECT_GE(ultima->height(), ultima->sizeHint().height()) << "rows are not squeezed";
}
