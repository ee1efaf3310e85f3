// One line through the windows: created, given kilometre rows and gradients, copied, changed and deleted, leaving exactly the rows described.
#include "ambiente_linee.h"

#include "editors/frame/finestra_editore.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTableView>

using namespace editors;

namespace {

class VitaLinea : public prova::FinestreLinea {
protected:
    // Every row of the line-keyed tables, with its owner, without the keys.
    QStringList tutto()
    {
        return righe(QStringLiteral("Linea"), QStringLiteral("idlinea, linea_da, linea_a, lunghezza")) +
               righe(QStringLiteral("progressive"), QStringLiteral("id_linea, riga, progressiva_inizio, progressiva_fine, tipo_rs")) +
               righe(QStringLiteral("tabella_oggetti"), QStringLiteral("id_linea, id_treno, numero_oggetto, posizione_oggetto, var_1")) +
               righe(QStringLiteral("planimetria"), QStringLiteral("id_linea"));
    }
};

}  // namespace

TEST_F(VitaLinea, CreataCopiataModificataEliminata)
{
    // Created.
    amb.stato.nuova_linea = true;
    apri("Form_linea");
    scrivi("linea_da", QStringLiteral("Roma"));
    scrivi("lunghezza", QStringLiteral("3000"));
    clic("Command1");
    ASSERT_EQ(amb.stato.idlinea, 1);
    amb.navigazione.chiudi(*w);

    // Its data, entered in the editors of the line.
    linea_corrente(1, QStringLiteral("Roma"), QString(), 3000);
    apri("Form_progressive_chilometriche", 10);
    km("progressiva_inizio", 0)->setText(QStringLiteral("0,000"));
    km("progressiva_fine", 0)->setText(QStringLiteral("3,000"));
    clic("Salva");
    linea_corrente(1, QStringLiteral("Roma"), QString(), 3000);
    for (int i = 0; i <= 200; ++i) amb.percorso.celle[{base::ValoreCella::pendenza, i}] = 0;  // compiled: level
    apri("Form_altimetria", 1020);
    clic("Nuovo");
    premi("Option_salita");
    scrivi("var_1", QStringLiteral("6"));
    premi("Check1");
    clic("Salva");
    amb.navigazione.chiudi(*w);
    EXPECT_TRUE(messaggi().isEmpty());

    // Copied.
    apri("Form_copia_linea");
    ctl<QComboBox>("Combolinea")->setCurrentIndex(0);
    scrivi("var_da", QStringLiteral("Roma"));
    scrivi("var_a", QStringLiteral("Tivoli"));
    clic("Cmd_ok");
    EXPECT_EQ(messaggi(), QStringList{"E' stata creata la linea Roma_Tivoli copia della linea Roma.\n\rSono stati copiati N.4 oggetti."});
    amb.navigazione.chiudi(*w);

    // Changed: the copy gets its own length.
    amb.stato.nuova_linea = false;
    apri("Form_linea");
    ASSERT_EQ(box("linea_da")->text(), QStringLiteral("Roma"));
    ASSERT_EQ(box("linea_a")->text(), QString()) << "the first line by linea_da in the database's order";
    QTest::mouseClick(w->findChild<QTableView*>()->viewport(), Qt::LeftButton, {},
                      w->findChild<QTableView*>()->visualRect(w->findChild<QTableView*>()->model()->index(1, 1)).center());
    ASSERT_EQ(box("linea_a")->text(), QStringLiteral("Tivoli"));
    scrivi("lunghezza", QStringLiteral("3200"));
    clic("Command2");
    EXPECT_EQ(tutto(), (QStringList{"1|Roma||3000", "2|Roma|Tivoli|3200",
                                    "1|1|0|3|0", "2|1|0|3|0",
                                    "1||909|1000|6", "1||909|950|4", "1||909|900|2",
                                    "2||909|1000|6", "2||909|950|4", "2||909|900|2"}));

    // Deleted: the first line with its data; the copy stays whole.
    ASSERT_EQ(box("linea_a")->text(), QString());
    clic("Command3");
    EXPECT_EQ(tutto(), (QStringList{"2|Roma|Tivoli|3200", "2|1|0|3|0", "2||909|1000|6", "2||909|950|4", "2||909|900|2"}));
    EXPECT_EQ(box("linea_a")->text(), QStringLiteral("Tivoli"));
    clic("Command3");
    EXPECT_TRUE(tutto().isEmpty());
    // The modify is exported as a save is, and so taken into the checkpoint by the export's result.
    EXPECT_EQ(amb.ripristino.conferme, 3) << "copy and two deletes";
    EXPECT_EQ(messaggi(), QStringList{});
}
