// The signboard windows: new, save, modify, copy and delete with the exported line, the message lines, and the placing.
#include "flusso_comune.h"

#include "editors/signboards/cartelli.h"

#include <QAbstractButton>
#include <QAction>
#include <QTableView>

using namespace banco;
using namespace editors;

namespace {

const Flusso flussi[] = {
    {103, "Cartelli cantiere fischio squadra", 1037, 1000, "var_1=3;var_2=2", "var_1, var_2", "1000|3|2", "var_1=2", "1000|2|2",
     "cartello cfs", "cartello cfs,     1000,2,2"},
    {103, "Esegui programma", 1037, 1000, "var_1=3;var_2=2", "var_1, var_2", "1000|3|2", "var_1=2", "1000|2|2",
     "cartello cfs", "cartello cfs,     1000,2,2", nome_esegui_programma},
    {107, "Cartelli ripetizione segnali", 1033, 1000, "var_1=5", "var_1", "1000|5", "var_1=4", "1000|4", "cartello rs",
     "cartello rs,     1000,4"},
    {108, "Tabella gialla passaggi a livello", 1069, 1000, "var_1=1", "var_1, var_2", "1000|1|0", "var_2=1", "1000|1|1",
     "tabella plad", "tabella plad,     1000,1,1"},
    {111, "Tabella termine itinerario di partenza", 1074, 1000, "", "var_1", "1000|0", "", "1000|0", "cartello tip",
     "cartello tip,     1000"},
    {112, "Tabelle orientamento fermata", 1041, 1000, "var_2=2", "var_1, var_2", "1000|0|2", "var_1=2", "1000|2|2",
     "tabella fermata", "tabella fermata,     1000,2,2"},
};

struct Caso {
    int codice;
    const char* caselle;  // "var_1=...;var_2=..."; "posizione_oggetto=" empties the position
    std::initializer_list<const char*> righe;
};

const Caso casi[] = {
    {103, "var_1=3;var_2=2", {}},
    {103, "var_1=4", {"- tipo cartello (valori ammessi 0,1,2,3)"}},
    {103, "var_2=3", {"- sx/dx (valori ammessi 0,1,2)"}},
    {103, "posizione_oggetto=;var_1=5;var_2=7",
     {"- posizione oggetto", "- tipo cartello (valori ammessi 0,1,2,3)", "- sx/dx (valori ammessi 0,1,2)"}},
    {107, "var_1=6", {"- tipo cartello (valori ammessi 0,1,2,3,4,5)"}},
    {107, "var_1=", {}},
    {107, "posizione_oggetto=;var_1=7", {"- posizione cartello", "- tipo cartello (valori ammessi 0,1,2,3,4,5)"}},
    {108, "var_1=1;var_2=1", {}},
    {108, "var_1=2;var_2=3", {"- tabella a sx (valori ammessi 0,1)", "- tabella a dx (valori ammessi 0,1)"}},
    {111, "", {}},
    {111, "posizione_oggetto=", {"- posizione oggetto"}},
    {112, "var_1=2;var_2=2", {}},
    {112, "posizione_oggetto=;var_1=5;var_2=9",
     {"- posizione oggetto", "- numero strisce bianche (valori ammessi 0,1,2)", "- sinistra/destra (valori ammessi 0,1,2)"}},
};

// What the author sees of a window, one line a thing: its name and caption, every control, every menu entry, the grid
// and the Tab walk.
QStringList aspetto(QWidget& f)
{
    QStringList righe{QStringLiteral("nome ") + f.objectName(), QStringLiteral("titolo ") + f.windowTitle()};
    for (QWidget* w : f.findChildren<QWidget*>()) {
        QString testo;
        if (auto* l = qobject_cast<QLabel*>(w)) testo = l->text();
        else if (auto* p = qobject_cast<QAbstractButton*>(w)) testo = p->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w)) testo = e->text();
        // A hidden control's size is nothing the author sees.
        const bool vista = w->isVisibleTo(&f);
        righe << QStringLiteral("%1 %2 [%3] %4 %5 %6 %7 %8")
                     .arg(QLatin1String(w->metaObject()->className()), w->objectName(), testo, w->toolTip(), w->accessibleName())
                     .arg(vista)
                     .arg(w->isEnabled())
                     .arg(vista ? QStringLiteral("%1x%2").arg(w->width()).arg(w->height()) : QString());
    }
    for (QAction* a : f.findChildren<QAction*>())
        righe << QStringLiteral("voce %1 [%2] %3").arg(a->objectName(), a->text()).arg(a->isEnabled());
    const QAbstractItemModel* m = f.findChild<QTableView*>()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) righe << QStringLiteral("griglia %1 %2 ").arg(r).arg(c) + m->index(r, c).data().toString();
    QStringList giro;
    for (QWidget* w = f.nextInFocusChain(); w && w != &f; w = w->nextInFocusChain())
        if (f.isAncestorOf(w) && w->focusPolicy() & Qt::TabFocus) giro << w->objectName();
    return righe << QStringLiteral("tab ") + giro.join(QLatin1Char(' '));
}

// Where two pictures of the windows differ, line by line.
QStringList differenze(const QStringList& a, const QStringList& b)
{
    QStringList d;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i)) d << a.value(i) + QStringLiteral(" | ") + b.value(i);
    return d;
}

}  // namespace

TEST(EditoriCartelli, EseguiProgrammaECantiereSalvoNomeETitolo)
{
    registra_editori_cartelli();
    BancoOggetti b;
    b.amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, var_1, var_2) "
                                         "VALUES (?, 103, 1000, 2, 1)"),
                          {QVariant(static_cast<qint64>(b.idtreno))});
    // On the stored board, then after New.
    const auto vista = [&b](const QString& finestra) {
        b.amb.stato.cosa_apro = 901;
        auto& f = b.apri(103, 996, finestra);
        f.resize(1100, 800);
        QStringList righe = aspetto(f) << QStringLiteral("cosa_apro %1").arg(b.amb.stato.cosa_apro.value_or(0));
        b.clic("Nuovo");
        righe += aspetto(f);
        b.amb.navigazione.chiudi(f);
        return righe;
    };
    const QStringList cantiere = vista({});
    const QStringList esegui = vista(QString::fromLatin1(nome_esegui_programma));
    const QString nomi = QStringLiteral("nome Form_cartelli_cantiere | nome Form_esegui_programma");
    const QString titoli = QStringLiteral("titolo Cartelli cantiere fischio squadra | titolo Esegui programma");
    const QStringList d = differenze(cantiere, esegui);
    ASSERT_EQ(d.size(), 6) << d.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(d[0], nomi);
    EXPECT_EQ(d[1], titoli);
    EXPECT_TRUE(d[2].startsWith(QStringLiteral("QLabel Label4 [Cartelli cantiere fischio squadra]"))) << d[2].toStdString();
    EXPECT_TRUE(d[2].contains(QStringLiteral(" | QLabel Label4 [Esegui programma]"))) << d[2].toStdString();
    EXPECT_EQ(d.mid(3, 3), d.mid(0, 3)) << "after New the same";
    EXPECT_EQ(cerca_finestra_oggetto(u"Form_esegui_programma"), nullptr) << "no object code leads to it";
}

TEST(EditoriCartelli, NuovoSalvaModificaCopiaElimina)
{
    registra_editori_cartelli();
    for (const auto& c : flussi) {
        BancoOggetti b;
        percorri(b, c);
    }
}

TEST(EditoriCartelli, RigheDelMessaggio)
{
    registra_editori_cartelli();
    BancoOggetti b;
    int vista = 0;
    for (const auto& c : casi) {
        vista += 100;
        b.apri(c.codice, vista);
        std::vector<std::pair<QString, QString>> caselle;
        bool posizione_vuota = false;
        for (const QString& v : QString::fromUtf8(c.caselle).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (v == QStringLiteral("posizione_oggetto=")) posizione_vuota = true;
            else caselle.emplace_back(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
        }
        const QString messaggio = b.messaggio_salva(vista, caselle, posizione_vuota);
        EXPECT_EQ(messaggio, c.righe.size() ? righe_dati(c.righe) : QString()) << c.codice << " " << c.caselle;
    }
}

// The values of var_1 .. var_9 that no box of the kind shows stay with a board: its copy carries them, a change keeps
// them; a new board stores 0 in them.
TEST(EditoriCartelli, LeColonneNascostePassanoAllaCopia)
{
    registra_editori_cartelli();
    const struct {
        int codice;
        int k;  // the view p + k - 17 shows the board at p
    } casi[] = {{103, 13}, {107, 9}, {108, 45}, {111, 50}, {112, 17}};
    const QString colonne = QStringLiteral("var_1, var_2, var_3, var_4, var_5, var_6, var_7, var_8, var_9");
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codice);
        BancoOggetti b;
        b.amb.archivio.esegui(QStringLiteral("INSERT INTO tabella_oggetti (id_treno, numero_oggetto, posizione_oggetto, ") + colonne +
                                  QStringLiteral(") VALUES (?, ?, 1000, 1, 1, 3, 4, 5, 6, 7, 8, 9.5)"),
                              {QVariant(static_cast<qint64>(b.idtreno)), c.codice});
        b.apri(c.codice, 1000 + c.k - 17);
        ASSERT_EQ(b.f->stato_maschera(), QStringLiteral("modifica"));
        b.amb.dialoghi.risposte_testo = {QStringLiteral("2000")};
        b.clic("Copia");
        b.clic("Modifica");
        b.f->posizione()->setText(QString::number(3000 + c.k - 17));
        b.clic("Nuovo");
        b.clic("Salva");
        EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(b.righe(colonne), (QStringList{"1000|1|1|3|4|5|6|7|8|9.5", "2000|1|1|3|4|5|6|7|8|9.5", "3000|0|0|0|0|0|0|0|0|0"}));
    }
}

// New places the board by the window's own constant; near the start of the line a board can stand at -50.
TEST(EditoriCartelli, PosizioneProposta)
{
    registra_editori_cartelli();
    const struct {
        int codice, vista, oggetto;
    } casi[] = {
        {103, 1038, 1050}, {103, 987, 950}, {107, 1034, 1050}, {107, 0, 0},   {108, 1070, 1050}, {108, 20, 0},
        {108, 19, -50},    {111, 1024, 950}, {111, 1025, 1000}, {111, 24, -50}, {112, 1042, 1050}, {112, 1, 0},
    };
    BancoOggetti b;
    for (const auto& c : casi) {
        b.apri(c.codice, c.vista);
        b.clic("Nuovo");
        EXPECT_EQ(b.box(QStringLiteral("posizione_oggetto"))->text(), QString::number(c.oggetto)) << c.codice << " " << c.vista;
    }
    // A board saved at -50 is kept.
    b.apri(111, 10);
    b.clic("Nuovo");
    b.clic("Salva");
    EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(b.righe(QStringLiteral("var_1")), QStringList{QStringLiteral("-50|0")}) << "the board has no box: its value is 0";
}
