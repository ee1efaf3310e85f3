// The import window driven offscreen: the file choice answered by the test, the two states of its button, the import and a second one in the same window.
#include "banco_importazione.h"

#include "editors/settings_import/import/finestra_importa.h"
#include "editors/settings_import/scelta_file.h"
#include "supporto/misure_finestra.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QListView>
#include <QLocale>
#include <QTranslator>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <deque>

namespace prova_importazione {
namespace {

// Answers the dialog with the next path of its list (the empty text: cancelled) and keeps the filters asked for.
class SceltaScriptata : public base::SceltaFile {
public:
    QString scegli_file(const QString& filtro) override
    {
        filtri << filtro;
        if (risposte.empty()) return {};
        QString r = risposte.front();
        risposte.pop_front();
        return r;
    }
    std::deque<QString> risposte;
    QStringList filtri;
};

class FinestraImportaProva : public BancoImportazione {
protected:
    FinestraImportaProva() : f((amb.contesto.scelta_file = &scelta, amb.contesto))
    {
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    QPushButton* pulsante(const char* nome) { return f.findChild<QPushButton*>(QLatin1String(nome)); }
    QLabel* etichetta(const char* nome) { return f.findChild<QLabel*>(QLatin1String(nome)); }
    QAction* trova() { return f.findChild<QAction*>(QStringLiteral("menuapri_treno")); }
    // What the author sees: the button shown, and the two labels when shown.
    QString vista()
    {
        QStringList v;
        for (const char* nome : {"Command1", "Command2"})
            if (pulsante(nome)->isVisible()) v << pulsante(nome)->text();
        for (const char* nome : {"Label1", "Label2"})
            if (etichetta(nome)->isVisible()) v << etichetta(nome)->text();
        v << (trova()->isEnabled() ? QStringLiteral("menu acceso") : QStringLiteral("menu spento"));
        return v.join(QLatin1Char('|'));
    }
    void clic(const char* nome) { QTest::mouseClick(pulsante(nome), Qt::LeftButton); }

    SceltaScriptata scelta;
    std::deque<QString>& risposte = scelta.risposte;
    QStringList& filtri = scelta.filtri;
    FinestraImporta f;
};

TEST_F(FinestraImportaProva, SceltaImportazioneESecondaImportazione)
{
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Importazione scenari versione 20x"));
    EXPECT_EQ(vista(), QStringLiteral("Trova Treno|menu acceso"));
    f.grab().save(QStringLiteral(CARTELLA_CATTURE "/form_importa_attesa.png"));
    EXPECT_EQ(pulsante("Command1")->geometry(), pulsante("Command2")->geometry());

    // Cancelled, then a file that is not a train's: nothing changes; the refusal is told.
    risposte = {QString(), cartella_file() + QStringLiteral("Roma_Napoli_linea.txt")};
    clic("Command2");
    EXPECT_TRUE(amb.dialoghi.messaggi.empty());
    trova()->trigger();
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("Il file scelto non è un file di un treno\r\nEffettuare nuovamente la ricerca."));
    EXPECT_EQ(amb.dialoghi.messaggi[0].titolo, QStringLiteral("Importazione treno"));
    EXPECT_EQ(vista(), QStringLiteral("Trova Treno|menu acceso"));
    EXPECT_EQ(filtri, QStringList(2, QStringLiteral("Documenti di testo (*-.txt)")));

    // A scenario of two ends: the labels name it and "Importa" takes the place of "Trova Treno".
    scenario(linea_con("sfondo uno, 500", "pendenza, 0, 4").constData(), treno_con("velocita, 0, 90").constData());
    risposte = {cartella_file() + QStringLiteral("Roma_Napoli_2345-.txt")};
    clic("Command2");
    EXPECT_EQ(vista(), QStringLiteral("Importa|Linea: Roma - Napoli|Treno: 2345|menu spento"));
    f.grab().save(QStringLiteral(CARTELLA_CATTURE "/form_importa.png"));

    amb.dialoghi.messaggi.clear();
    amb.stato.idtreno = 99;
    clic("Command1");
    EXPECT_EQ(amb.dialoghi.testi(), QStringList{"Importazione effettuata"});
    EXPECT_EQ(amb.esportazione.linea, 1);
    EXPECT_EQ(amb.stato.idtreno, 0);
    EXPECT_EQ(amb.stato.treno, QStringLiteral("0"));
    EXPECT_EQ(amb.stato.da, QStringLiteral("Roma"));
    EXPECT_EQ(vista(), QStringLiteral("Trova Treno|menu acceso"));
    const QStringList prima = righe(QStringLiteral("SELECT numero_oggetto, var_1, id_linea IS NULL FROM tabella_oggetti ORDER BY rowid"));
    EXPECT_EQ(prima, (QStringList{"316|1|1", "909|4|0", "317|90|1"}));

    // A second import in the same window, of a line named by its start only, starts from nothing of the first.
    scenario(linea_con("", "").constData(), treno_con("").constData(), QStringLiteral("Roma"));
    risposte = {cartella_file() + QStringLiteral("Roma_2345-.txt")};
    clic("Command2");
    EXPECT_EQ(vista(), QStringLiteral("Importa|Linea: Roma|Treno: 2345|menu spento"));
    // From the keyboard: once the message is closed, the focus is on the button shown in the place of "Importa".
    pulsante("Command1")->setFocus();
    QTest::keyClick(pulsante("Command1"), Qt::Key_Space);
    EXPECT_EQ(f.focusWidget(), pulsante("Command2"));
    EXPECT_EQ(amb.dialoghi.testi(), (QStringList{"Importazione effettuata", "Importazione effettuata"}));
    EXPECT_EQ(righe(QStringLiteral("SELECT numero_oggetto, var_1, id_linea IS NULL FROM tabella_oggetti ORDER BY rowid")), prima);
    EXPECT_EQ(righe(QStringLiteral("SELECT linea_da, linea_a FROM Linea ORDER BY idlinea")), (QStringList{"Roma|Napoli", "Roma|"}));
    EXPECT_EQ(amb.stato.a, QString());
    EXPECT_EQ(vista(), QStringLiteral("Trova Treno|menu acceso"));
}

// The menu bar: "?" reaches the manual and the about box, "Uscita" closes the window.
// Long names of the line's ends are read whole, wrapped in the room the labels have, and nothing moves for them.
TEST_F(FinestraImportaProva, INomiLunghiDellaLineaSiLeggonoInteri)
{
    const auto all_apertura = prova::geometrie(f);
    const QString base = QStringLiteral("Borgo San Pietro in Val di Chiana_Civitavecchia Porto Marittimo");
    scenario(linea_con("", "").constData(), treno_con("").constData(), base);
    risposte = {cartella_file() + base + QStringLiteral("_2345-.txt")};
    clic("Command2");
    EXPECT_EQ(vista(), QStringLiteral("Importa|Linea: Borgo San Pietro in Val di Chiana - Civitavecchia Porto Marittimo|Treno: 2345|menu spento"));
    EXPECT_EQ(prova::testi_tagliati(f).join(u'\n').toStdString(), "");
    EXPECT_EQ(prova::spostati(all_apertura, prova::geometrie(f)).join(u'\n').toStdString(), "");
    f.grab().save(QStringLiteral(CARTELLA_CATTURE "/form_importa_nomi_lunghi.png"));
}

TEST_F(FinestraImportaProva, MenuIstruzioniInformazioniEUscita)
{
    const QStringList voci{"menuapri_treno", "menuuscita", "info_"};
    QStringList trovate;
    for (QAction* a : f.findChild<QMenuBar*>()->actions()) trovate << (a->menu() ? a->menu()->objectName() : a->objectName());
    EXPECT_EQ(trovate, voci);
    f.findChild<QAction*>(QStringLiteral("istruzioni_"))->trigger();
    f.findChild<QAction*>(QStringLiteral("informazioni_"))->trigger();
    EXPECT_EQ(amb.azioni.istruzioni, 1);
    EXPECT_EQ(amb.azioni.informazioni, 1);
    f.findChild<QAction*>(QStringLiteral("menuuscita"))->trigger();
    EXPECT_FALSE(f.isVisible());
}

// The compile undid the import: no "Importazione effettuata", and the window waits for files again.
TEST_F(FinestraImportaProva, ImportazioneAnnullataDallaCompilazione)
{
    scenario(linea_con("").constData(), treno_con("").constData());
    risposte = {cartella_file() + QStringLiteral("Roma_Napoli_2345-.txt")};
    clic("Command2");
    amb.esportazione.resta = false;
    clic("Command1");
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_TRUE(amb.dialoghi.messaggi[0].testo.startsWith(QStringLiteral("Importazione annullata")));
    EXPECT_EQ(vista(), QStringLiteral("Trova Treno|menu acceso"));
}

// The window with the program's own file dialog, as the author meets it.
class DialogoDelTreno : public BancoImportazione {
protected:
    DialogoDelTreno() : f(amb.contesto)
    {
        amb.contesto.cartella_programma = std::filesystem::path(amb.cartella.path().toStdString());
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
    }
    ~DialogoDelTreno() override
    {
        QLocale::setDefault(prima_);
        QDir::setCurrent(corrente_);
    }
    const QLocale prima_;
    const QString corrente_ = QDir::currentPath();
    FinestraImporta f;
};

// "Trova Treno" opens the file dialog in the program folder, whatever folder is current; the dialog writes sizes and
// dates as the program's locale does, each column is as wide as its header ("Dimensione", not "Dimensior") and, save
// the name's, as its value, and the list of places as its names ("Computer").
TEST_F(DialogoDelTreno, SiApreNellaCartellaDelProgrammaConDateEColonneLeggibili)
{
    // The program's start-up: its locale Italian, and Qt's own texts in Italian.
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italiano);
    QTranslator traduttore;
    ASSERT_TRUE(traduttore.load(italiano, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        << "Qt's Italian catalogue is not installed";
    QCoreApplication::installTranslator(&traduttore);
    const QString treno = amb.cartella.path() + QStringLiteral("/Roma_2345-.txt");
    {
        QFile file(treno);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(123456, 'x'));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 19), QTime(8, 53)), QFileDevice::FileModificationTime));
    }
    QTemporaryDir altrove;
    ASSERT_TRUE(QDir::setCurrent(altrove.path()));

    QString cartella;
    QStringList riga, titoli;
    std::vector<std::pair<int, int>> colonne;  // each section's width, and the width its header's text needs
    QTimer cerca;
    cerca.setInterval(5);
    QObject::connect(&cerca, &QTimer::timeout, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        cerca.stop();
        cartella = dialogo->directory().absolutePath();
        auto* vista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (vista) {
            dialogo->setViewMode(QFileDialog::Detail);
            QAbstractItemModel* m = vista->model();
            // The dialog lists the folder on a thread of its own, which a loaded machine may hold up for seconds, and
            // sorts it later still (the import's folder first): the file's row is found by its name.
            int r = 0;
            const auto riga_del_file = [&] {
                for (int i = 0; i < m->rowCount(vista->rootIndex()); ++i)
                    if (m->index(i, 0, vista->rootIndex()).data().toString() == QLatin1String("Roma_2345-.txt")) return i;
                return -1;
            };
            EXPECT_TRUE(QTest::qWaitFor([&] {
                r = riga_del_file();
                return r >= 0 && !m->index(r, 1, vista->rootIndex()).data().toString().isEmpty();
            }, 60000));
            r = std::max(r, 0);
            for (int c = 0; c < m->columnCount(vista->rootIndex()); ++c) {
                riga << m->index(r, c, vista->rootIndex()).data().toString();
                QHeaderView* intestazione = vista->header();
                const QString titolo = m->headerData(c, Qt::Horizontal).toString();
                titoli << titolo;
                const int margine = intestazione->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, intestazione);
                int serve = intestazione->fontMetrics().horizontalAdvance(titolo) + 2 * margine;
                if (c > 0) serve = std::max(serve, vista->fontMetrics().horizontalAdvance(riga.back()));
                colonne.emplace_back(intestazione->sectionSize(c), serve);
            }
            if (auto* luoghi = dialogo->findChild<QListView*>(QStringLiteral("sidebar"))) {
                const QStyleOptionViewItem opzione = editors::opzione_voce(*luoghi);
                for (int r = 0; r < luoghi->model()->rowCount(); ++r) {
                    const QModelIndex voce = luoghi->model()->index(r, 0);
                    titoli << voce.data().toString();
                    colonne.emplace_back(luoghi->viewport()->width(), luoghi->itemDelegateForIndex(voce)->sizeHint(opzione, voce).width());
                }
            }
            if (const QByteArray png = qgetenv("CATTURA_DIALOGO_FILE"); !png.isEmpty()) dialogo->grab().save(QString::fromLocal8Bit(png));
        }
        dialogo->reject();
    });
    cerca.start();
    QTest::mouseClick(f.findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    cerca.stop();
    QCoreApplication::removeTranslator(&traduttore);

    EXPECT_EQ(QFileInfo(cartella).canonicalFilePath(), QFileInfo(amb.cartella.path()).canonicalFilePath());
    ASSERT_EQ(riga.size(), 4);
    EXPECT_EQ(riga[0], QStringLiteral("Roma_2345-.txt"));
    EXPECT_EQ(riga[1], QStringLiteral("120,56 KiB"));
    EXPECT_EQ(riga[3], QLocale().toString(QDateTime(QDate(2026, 12, 19), QTime(8, 53)), QLocale::ShortFormat));
    for (std::size_t c = 0; c < colonne.size(); ++c) EXPECT_GE(colonne[c].first, colonne[c].second) << titoli[int(c)].toStdString();
    // Cancelled: nothing chosen, and the program folder is the current folder again.
    EXPECT_TRUE(amb.dialoghi.messaggi.empty());
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(amb.cartella.path()).canonicalFilePath());
}

}  // namespace
}  // namespace prova_importazione
