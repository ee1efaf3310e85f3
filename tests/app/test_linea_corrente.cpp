// The working state names one line and one train whole, through the real program: the line copy's list changes
// nothing current, every window that writes the state leaves the names and the length of the rows its ids name (or
// none current), and an editor opened next writes its files only under the prefix of the line whose rows it lists.
#include "editors/all/registrazione.h"

#include "passi_autore.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <map>

inline void PrintTo(const QString& testo, std::ostream* os) { *os << '"' << testo.toStdString() << '"'; }

namespace {

using Foto = std::map<QString, QByteArray>;

// Answers the open-file dialog with the next path of its list.
class SceltaScriptata : public base::SceltaFile {
public:
    QString scegli_file(const QString&) override
    {
        if (risposte.empty()) return {};
        QString r = risposte.front();
        risposte.pop_front();
        return r;
    }
    std::deque<QString> risposte;
};

class LineaCorrente : public ::testing::Test, protected prova::PassiAutore {
protected:
    // Line 1 Milano-Bologna of 20000 m with trains 2101 and 2105, line 2 Firenze-Bologna of 30000 m with train 2103,
    // made as an author makes them; every window closed again.
    void SetUp() override
    {
        ASSERT_TRUE(avvia(editors::registra_tutti_gli_editori));
        finestra->resize(1400, 950);
        finestra->show();
        finestra->activateWindow();
        crea_linea(QStringLiteral("Milano"), QStringLiteral("Bologna"), QStringLiteral("20000"));
        for (const char* numero : {"2101", "2105"}) {
            crea_treno(QLatin1String(numero), QStringLiteral("Milano-Bologna"));
            finestra->contesto().navigazione->chiudi(*w);
        }
        crea_linea(QStringLiteral("Firenze"), QStringLiteral("Bologna"), QStringLiteral("30000"));
        crea_treno(QStringLiteral("2103"), QStringLiteral("Firenze-Bologna"), QStringLiteral("E464"));
        finestra->contesto().navigazione->chiudi(*w);
        ASSERT_EQ(dialoghi.messaggi, QStringList(3, QStringLiteral("Il nuovo treno è stato memorizzato")));
        dialoghi.messaggi.clear();
        finestra->contesto().scelta_file = &scelta_file;
    }

    // An entry of the open window's own bar.
    void voce_della_finestra(const char* nome)
    {
        auto* voce = w->findChild<QAction*>(QLatin1String(nome));
        ASSERT_TRUE(voce) << nome;
        voce->trigger();
        QCoreApplication::processEvents();
    }
    // The open window closed with its frame's close box.
    void chiudi_dal_riquadro()
    {
        auto* ospite = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        ASSERT_TRUE(ospite);
        ospite->close();
        QCoreApplication::processEvents();
    }
    // The focus leaves the list for the next control, by Tab, as the author leaves it.
    void tab_dall_elenco(const char* elenco)
    {
        auto* combo = ctl<QComboBox>(elenco);
        ASSERT_TRUE(combo);
        combo->setFocus();
        QCoreApplication::processEvents();
        ASSERT_TRUE(QApplication::focusWidget() && combo->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }
    // The editor of a main-menu entry through its chooser, with that entry of the list, left by its Uscita.
    void scegli_con_il_selettore(const char* voce, const char* selettore, const char* elenco, const QString& scelta, const char* editore)
    {
        scegli_voce(voce);
        w = aperta(selettore);
        ASSERT_TRUE(w) << selettore;
        scegli(elenco, scelta);
        clic("Cmd_ok");
        w = aperta(editore);
        ASSERT_TRUE(w) << editore;
        voce_della_finestra("menu_uscita");
        ASSERT_FALSE(aperta(editore));
    }
    // A click on the row of the open window's grid whose cell of that column reads the text.
    void clic_riga(int colonna, const QString& testo)
    {
        auto* griglia = w->findChild<QTableView*>();
        ASSERT_TRUE(griglia);
        for (int r = 0; r < griglia->model()->rowCount(); ++r) {
            const QModelIndex cella = griglia->model()->index(r, colonna);
            if (cella.data().toString() != testo) continue;
            griglia->scrollTo(cella);
            QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->visualRect(cella).center());
            QCoreApplication::processEvents();
            return;
        }
        FAIL() << "no row " << testo.toStdString();
    }

    // Every file of the source and built folders, with its bytes.
    Foto foto() const
    {
        Foto f;
        for (const char* cartella : {"Scenari sorgenti", "Scenari"}) {
            const QDir d(QString::fromStdString(programma.file(cartella).string()));
            for (const QString& nome : d.entryList(QDir::Files)) {
                QFile file(d.filePath(nome));
                file.open(QIODevice::ReadOnly);
                f[QLatin1String(cartella) + QLatin1Char('/') + nome] = file.readAll();
            }
        }
        return f;
    }
    // The files made, changed or gone since the picture that are not of the scenario of that line and train ("0" for
    // the line alone): its line's files and its train's.
    static QStringList toccati_fuori_da(const Foto& prima, const Foto& dopo, const QString& prefisso, const QString& treno)
    {
        QStringList fuori;
        const auto nota = [&](const QString& percorso) {
            const QString nome = percorso.section(QLatin1Char('/'), -1);
            // The compile's own copies of the two sources, of one name whatever the scenario.
            if (nome == QLatin1String("file_linea.txt") || nome == QLatin1String("file_treno.txt")) return;
            const QString del_treno = prefisso + QLatin1Char('_') + treno;
            const bool proprio = nome.startsWith(prefisso + QStringLiteral("_linea."))
                || nome.startsWith(del_treno + QLatin1Char('-')) || nome.startsWith(del_treno + QLatin1Char('.'));
            if (!proprio && !fuori.contains(percorso)) fuori << percorso;
        };
        for (const auto& [percorso, byte] : dopo)
            if (auto p = prima.find(percorso); p == prima.end() || p->second != byte) nota(percorso);
        for (const auto& [percorso, byte] : prima)
            if (!dopo.count(percorso)) nota(percorso);
        return fuori;
    }

    // The current line and train as the author would name them, "" when the working state pairs the ids with the
    // names or the length of other rows: "Milano_Bologna 20000", "Milano_Bologna_2101 20000", or "nessuna".
    QString corrente()
    {
        const base::StatoLavoro& s = finestra->stato();
        if (s.idlinea == 0) return s.idtreno == 0 && !s.treno_reale() ? QStringLiteral("nessuna") : QString();
        auto linea = finestra->archivio().interroga(QStringLiteral("SELECT linea_da, linea_a, lunghezza FROM Linea WHERE idlinea = ?"),
                                                    {QVariant(static_cast<qint64>(s.idlinea))});
        if (!linea || linea->size() != 1u) return {};
        const db::Riga& l = linea->front();
        if (l.testo(u"linea_da") != s.da || l.testo(u"linea_a") != s.a || l.intero(u"lunghezza") != s.lunghezza) return {};
        QString nome = s.prefisso_linea();
        if (s.idtreno == 0) return s.treno_reale() ? QString() : nome + QLatin1Char(' ') + QString::number(s.lunghezza);
        auto treno = finestra->archivio().interroga(QStringLiteral("SELECT n_treno, idlinea FROM Treno WHERE idtreno = ?"),
                                                    {QVariant(static_cast<qint64>(s.idtreno))});
        if (!treno || treno->size() != 1u || treno->front().testo(u"n_treno") != s.treno || treno->front().intero(u"idlinea") != s.idlinea)
            return {};
        return nome + QLatin1Char('_') + s.treno + QLatin1Char(' ') + QString::number(s.lunghezza);
    }
    // The state the author reaches through the choosers: a line alone, or a train with its line.
    void rendi_corrente(std::int64_t idlinea, const char* da, int lunghezza, std::int64_t idtreno = 0, const char* treno = "0")
    {
        auto& s = finestra->stato();
        s.idlinea = idlinea;
        s.da = QLatin1String(da);
        s.a = idlinea ? QStringLiteral("Bologna") : QString();
        s.linea = s.prefisso_linea();
        s.lunghezza = lunghezza;
        s.idtreno = idtreno;
        s.treno = QLatin1String(treno);
    }
    int lunghezza_di(std::int64_t idlinea)
    {
        auto r = finestra->archivio().interroga(QStringLiteral("SELECT lunghezza FROM Linea WHERE idlinea = ?"), {QVariant(static_cast<qint64>(idlinea))});
        return r && !r->empty() ? static_cast<int>(r->front().intero(u"lunghezza")) : 0;
    }
    std::int64_t id_treno(const char* numero)
    {
        auto r = finestra->archivio().interroga(QStringLiteral("SELECT idtreno FROM Treno WHERE n_treno = ?"), {QLatin1String(numero)});
        return r && !r->empty() ? r->front().intero(u"idtreno") : 0;
    }

    SceltaScriptata scelta_file;
};

// The steps: the line copy's list chosen (or left empty) and the window closed by its box or by Uscita; the
// editor opened next from the main menu lists the rows of the line whose files it writes, bounds its view by that
// line's length, and a save of it lands in its own train's file.
TEST_F(LineaCorrente, DopoLaCopiaLineaLEditoreScriveSoloPerLaSuaLinea)
{
    struct Caso {
        const char* nome;
        bool treno_corrente;     // train 2101 chosen last (after a line editor on Firenze_Bologna), or line 2 alone
        const char* nel_elenco;  // the copy list's entry picked before Tab, "" for none
        bool uscita;             // left by Uscita, else by the close box
        const char* voce;        // the editor opened next from the main menu, at once
        const char* finestra;
        const char* didascalia;  // what it names
        int lunghezza;           // the bound of its view
    };
    const Caso casi[] = {
        {"treno, scelta, riquadro", true, "Firenze_Bologna", false, "menu_velocita", "Form_velocita_limite",
         "Scenario: Milano_Bologna_2101", 20000},
        {"treno, scelta, Uscita", true, "Firenze_Bologna", true, "menu_bivi", "Form_bivi", "Linea: Milano_Bologna", 20000},
        {"linea, nessuna scelta, Uscita", false, "", true, "menu_pendenze", "Form_altimetria", "Linea: Firenze_Bologna", 30000},
        {"linea, nessuna scelta, riquadro", false, "", false, "menu_pendenze", "Form_altimetria", "Linea: Firenze_Bologna", 30000},
        {"linea, scelta, riquadro", false, "Milano_Bologna", false, "menu_bivi", "Form_bivi", "Linea: Firenze_Bologna", 30000},
    };
    // A real train 2101 on line 2 as well, with its files: what a load under line 2's prefix would write over.
    scegli_voce("menu_copia_treno");
    w = aperta("Form_copia_treno");
    ASSERT_TRUE(w);
    scegli("Combotreno", QStringLiteral("Firenze_Bologna_2103"));
    scrivi("n_treno", QStringLiteral("2101"));
    clic("Cmd_ok");
    voce_della_finestra("menu_uscita_scelta_treno");
    rendi_corrente(0, "", 0);
    ASSERT_NO_FATAL_FAILURE(scegli_con_il_selettore("menu_velocita", "Form_scelta_treno", "Combotreno", QStringLiteral("Firenze_Bologna_2101"),
                                                    "Form_velocita_limite"));
    ASSERT_GT(programma.leggi("Scenari sorgenti/Firenze_Bologna_2101-.txt").size(), 100);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        rendi_corrente(0, "", 0);
        if (c.treno_corrente) {
            ASSERT_NO_FATAL_FAILURE(scegli_con_il_selettore("menu_bivi", "Form_scelta_linea", "Combolinea", QStringLiteral("Firenze_Bologna"),
                                                            "Form_bivi"));
            ASSERT_NO_FATAL_FAILURE(scegli_con_il_selettore("menu_velocita", "Form_scelta_treno", "Combotreno",
                                                            QStringLiteral("Milano_Bologna_2101"), "Form_velocita_limite"));
        } else {
            ASSERT_NO_FATAL_FAILURE(scegli_con_il_selettore("menu_pendenze", "Form_scelta_linea", "Combolinea", QStringLiteral("Firenze_Bologna"),
                                                            "Form_altimetria"));
        }
        dialoghi.messaggi.clear();

        scegli_voce("menu_copia_linea");
        w = aperta("Form_copia_linea");
        ASSERT_TRUE(w);
        if (*c.nel_elenco) scegli("Combolinea", QLatin1String(c.nel_elenco));
        ASSERT_NO_FATAL_FAILURE(tab_dall_elenco("Combolinea"));
        // The choice was checked: its length waits in the window.
        EXPECT_EQ(ctl("var_lunghezza")->text(), QLatin1String(*c.nel_elenco == 'M' || !*c.nel_elenco ? "20000" : "30000"));
        if (c.uscita)
            voce_della_finestra("menu_uscita_scelta_treno");
        else
            ASSERT_NO_FATAL_FAILURE(chiudi_dal_riquadro());
        ASSERT_FALSE(aperta("Form_copia_linea"));
        EXPECT_NE(corrente(), QString());

        const Foto prima = foto();
        scegli_voce(c.voce);
        w = aperta(c.finestra);
        ASSERT_TRUE(w) << "a chooser opened: " << (aperta("Form_scelta_linea") || aperta("Form_scelta_treno"));
        EXPECT_EQ(ctl<QLabel>("treno")->text(), QLatin1String(c.didascalia));
        const QString scenario = QString::fromLatin1(c.didascalia).section(QLatin1Char(' '), 1);
        const QString treno = c.treno_corrente && !c.uscita ? scenario.section(QLatin1Char('_'), 2) : QStringLiteral("0");
        EXPECT_EQ(toccati_fuori_da(prima, foto(), scenario.section(QLatin1Char('_'), 0, 1), treno), QStringList{});
        scrivi("posizione", QStringLiteral("99000"));
        EXPECT_EQ(ctl("posizione")->text(), QString::number(c.lunghezza));
        if (c.treno_corrente && !c.uscita) {
            // The save lands in its own train's file, and in no other.
            const Foto prima_del_salvataggio = foto();
            scrivi("posizione", QStringLiteral("5000"));
            clic("Nuovo");
            scrivi("var_1", QStringLiteral("80"));
            clic("Salva");
            EXPECT_EQ(dialoghi.messaggi, QStringList{});
            const QString file = QString::fromUtf8(programma.leggi("Scenari sorgenti/Milano_Bologna_2101-.txt"));
            EXPECT_TRUE(file.contains(QRegularExpression(QStringLiteral("^velocita, *5000,[ ]*80\\r?$"),
                                                         QRegularExpression::MultilineOption)))
                << file.toStdString();
            EXPECT_EQ(toccati_fuori_da(prima_del_salvataggio, foto(), QStringLiteral("Milano_Bologna"), QStringLiteral("2101")), QStringList{});
        }
        EXPECT_EQ(dialoghi.messaggi, QStringList{});
        EXPECT_NE(corrente(), QString());
        finestra->contesto().navigazione->chiudi(*w);
    }
}

// Every window that writes the working state, chosen or left every way, leaves the names and the length of the rows
// its ids name, or none current; and the junction editor opened next from the main menu writes only its line's files.
TEST_F(LineaCorrente, OgniFinestraLasciaCorrenteUnaLineaInteraONessuna)
{
    QTemporaryDir v2;
    const auto file_v2 = [&](const char* nome, const char* testo) {
        QFile f(v2.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    };
    file_v2("Roma_Napoli_linea.txt", "File di linea\n[generale]\nlunghezza percorso, 40000\n[linea]\npendenza, 0, 5\nfine\n");
    file_v2("Roma_Napoli_2345-.txt", "File del treno\n[generale]\nvetture, 6\n[oggetti]\nfine\n");
    file_v2("Ancona_linea.txt", "File di linea\n[generale]\nlunghezza percorso, 10000\n[linea]\npendenza, 0, 5\nfine\n");
    file_v2("Ancona_77-.txt", "File del treno\n[generale]\nvetture, 6\n[oggetti]\nfine\n");
    // Two stations too close to each other: the compile refuses the import.
    file_v2("Pisa_Lucca_linea.txt", "File di linea\n[generale]\nlunghezza percorso, 5000\n[linea]\npendenza, 0, 5\nfine\n");
    file_v2("Pisa_Lucca_77-.txt", "File del treno\n[generale]\nvetture, 6\n[oggetti]\n"
                                  "stazione, 1000, 1, 500, 0, 1, 0, 3, 0, 1, 2, 1, 0, 60, 8, 15, 0, \"Pisa\"\n"
                                  "stazione, 1100, 1, 500, 0, 1, 0, 3, 0, 1, 2, 1, 0, 60, 8, 15, 0, \"Lucca\"\nfine\n");

    const auto apri = [this](const char* voce, const char* nome) {
        scegli_voce(voce);
        w = aperta(nome);
        ASSERT_TRUE(w) << nome;
    };
    const auto scegli_e_tab = [this](const char* elenco, const char* voce) {
        scegli(elenco, QLatin1String(voce));
        tab_dall_elenco(elenco);
    };
    const auto importa = [&, this](const char* treno) {
        apri("menu_importa", "Form_importa");
        scelta_file.risposte = {v2.filePath(QLatin1String(treno))};
        clic("Command2");
        clic("Command1");
        voce_della_finestra("menuuscita");
    };
    enum class Inizio : std::uint8_t {
        nessuna,     // as at the start
        linea_2,     // Firenze_Bologna alone
        treno_2101,  // train 2101 with its line Milano_Bologna
    };
    struct Caso {
        const char* nome;
        Inizio inizio;
        std::function<void()> passi;  // which leave no window open
        const char* corrente;         // afterwards, as corrente() names it
        const char* durante;          // while the window was still open, "" when not looked at
    };
    QString durante;
    const auto guarda = [&] { durante = corrente(); };
    const Caso casi[] = {
        {"selettore di linea, OK", Inizio::nessuna,
         [&] {
             apri("menu_bivi", "Form_scelta_linea");
             scegli("Combolinea", QStringLiteral("Firenze_Bologna"));
             clic("Cmd_ok");
             w = aperta("Form_bivi");
             voce_della_finestra("menu_uscita");
         },
         "Firenze_Bologna 30000", ""},
        {"selettore di linea, Tab e Uscita", Inizio::nessuna,
         [&] {
             apri("menu_bivi", "Form_scelta_linea");
             scegli_e_tab("Combolinea", "Firenze_Bologna");
             voce_della_finestra("menu_uscita_scelta_linea");
             w = aperta("Form_bivi");
             voce_della_finestra("menu_uscita");
         },
         "Firenze_Bologna 30000", ""},
        {"selettore di linea, Tab e riquadro", Inizio::nessuna,
         [&] {
             apri("menu_bivi", "Form_scelta_linea");
             scegli_e_tab("Combolinea", "Firenze_Bologna");
             chiudi_dal_riquadro();
         },
         "nessuna", ""},
        {"selettore di treno, OK", Inizio::linea_2,
         [&] {
             apri("menu_velocita", "Form_scelta_treno");
             scegli("Combotreno", QStringLiteral("Milano_Bologna_2105"));
             clic("Cmd_ok");
             w = aperta("Form_velocita_limite");
             guarda();
             voce_della_finestra("menu_uscita");
         },
         "Milano_Bologna_2105 20000", "Milano_Bologna_2105 20000"},
        {"selettore di treno, Tab e Uscita", Inizio::linea_2,
         [&] {
             apri("menu_velocita", "Form_scelta_treno");
             scegli_e_tab("Combotreno", "Milano_Bologna_2105");
             voce_della_finestra("menu_uscita_scelta_treno");
         },
         "Firenze_Bologna 30000", ""},
        {"selettore di treno dal comando Treno", Inizio::treno_2101,
         [&] {
             apri("menu_velocita", "Form_velocita_limite");
             voce_della_finestra("menu_treno");
             w = aperta("Form_scelta_treno");
             scegli("Combotreno", QStringLiteral("Firenze_Bologna_2103"));
             clic("Cmd_ok");
             w = aperta("Form_velocita_limite");
             guarda();
             voce_della_finestra("menu_uscita");
         },
         "Firenze_Bologna_2103 30000", "Firenze_Bologna_2103 30000"},
        {"copia linea, scelta e riquadro", Inizio::treno_2101,
         [&] {
             apri("menu_copia_linea", "Form_copia_linea");
             scegli_e_tab("Combolinea", "Firenze_Bologna");
             chiudi_dal_riquadro();
         },
         "Milano_Bologna_2101 20000", ""},
        {"copia linea, scelta e Uscita", Inizio::treno_2101,
         [&] {
             apri("menu_copia_linea", "Form_copia_linea");
             scegli_e_tab("Combolinea", "Firenze_Bologna");
             voce_della_finestra("menu_uscita_scelta_treno");
         },
         "Milano_Bologna 20000", ""},
        {"copia linea, nessuna scelta e Uscita", Inizio::linea_2,
         [&] {
             apri("menu_copia_linea", "Form_copia_linea");
             tab_dall_elenco("Combolinea");
             voce_della_finestra("menu_uscita_scelta_treno");
         },
         "Firenze_Bologna 30000", ""},
        {"copia linea, copia e riquadro", Inizio::linea_2,
         [&] {
             apri("menu_copia_linea", "Form_copia_linea");
             scegli_e_tab("Combolinea", "Milano_Bologna");
             scrivi("var_da", QStringLiteral("Pisa"));
             clic("Cmd_ok");
             chiudi_dal_riquadro();
         },
         "Firenze_Bologna 30000", ""},
        {"copia linea, rifiuto e Uscita", Inizio::linea_2,
         [&] {
             apri("menu_copia_linea", "Form_copia_linea");
             scegli_e_tab("Combolinea", "Milano_Bologna");
             scrivi("var_da", QStringLiteral("Firenze"));
             scrivi("var_a", QStringLiteral("Bologna"));
             clic("Cmd_ok");
             voce_della_finestra("menu_uscita_scelta_treno");
         },
         "Firenze_Bologna 30000", ""},
        {"copia treno, scelta e riquadro", Inizio::linea_2,
         [&] {
             apri("menu_copia_treno", "Form_copia_treno");
             scegli_e_tab("Combotreno", "Milano_Bologna_2101");
             chiudi_dal_riquadro();
         },
         "Firenze_Bologna 30000", ""},
        {"copia treno, copia e riquadro", Inizio::linea_2,
         [&] {
             apri("menu_copia_treno", "Form_copia_treno");
             scegli("Combotreno", QStringLiteral("Milano_Bologna_2105"));
             scrivi("n_treno", QStringLiteral("2107"));
             clic("Cmd_ok");
             chiudi_dal_riquadro();
         },
         "Milano_Bologna_2105 20000", ""},
        {"copia treno, rifiuto e riquadro", Inizio::linea_2,
         [&] {
             apri("menu_copia_treno", "Form_copia_treno");
             scegli("Combotreno", QStringLiteral("Milano_Bologna_2105"));
             scrivi("n_treno", QStringLiteral("2101"));
             clic("Cmd_ok");
             chiudi_dal_riquadro();
         },
         "Milano_Bologna 20000", ""},
        {"Tabella Linea, Modifica", Inizio::treno_2101,
         [&] {
             apri("menu_linea_dati_generali", "Form_linea");
             clic_riga(1, QStringLiteral("Firenze"));
             scrivi("lunghezza", QStringLiteral("31000"));
             clic("Command2");
             guarda();
             clic("Command4");
         },
         "nessuna", "Firenze_Bologna_2103 31000"},
        {"Tabella Linea, Salva", Inizio::treno_2101,
         [&] {
             apri("menu_linea_nuova", "Form_linea");
             scrivi("linea_da", QStringLiteral("Siena"));
             scrivi("linea_a", QStringLiteral("Grosseto"));
             scrivi("lunghezza", QStringLiteral("8000"));
             clic("Command1");
             guarda();
             chiudi_dal_riquadro();
         },
         "nessuna", "Siena_Grosseto 8000"},
        {"Tabella Linea, Elimina", Inizio::treno_2101,
         [&] {
             apri("menu_linea_dati_generali", "Form_linea");
             clic_riga(1, QStringLiteral("Pisa"));
             clic("Command3");
             guarda();
             clic("Command4");
         },
         "nessuna", "Milano_Bologna_2101 20000"},
        {"Tabella Treni, scelta", Inizio::treno_2101,
         [&] {
             apri("menu_treno_dati_generali", "Form_treno_modificato");
             clic_riga(1, QStringLiteral("2103"));
             guarda();
             clic("Command4");
         },
         "nessuna", "Firenze_Bologna_2103 31000"},
        {"Impostazioni, scelta", Inizio::treno_2101,
         [&] {
             apri("menu_impostazioni_generali", "Form_impostazioni");
             clic_riga(1, QStringLiteral("2103"));
             guarda();
             clic("Command4");
         },
         "nessuna", "Firenze_Bologna_2103 31000"},
        {"importazione accettata", Inizio::linea_2, [&] { importa("Roma_Napoli_2345-.txt"); }, "Roma_Napoli 40000", ""},
        {"importazione accettata all'avvio", Inizio::nessuna, [&] { importa("Ancona_77-.txt"); }, "Ancona 10000", ""},
        {"importazione rifiutata", Inizio::linea_2, [&] { importa("Pisa_Lucca_77-.txt"); }, "Firenze_Bologna 31000", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        switch (c.inizio) {
        case Inizio::nessuna: rendi_corrente(0, "", 0); break;
        case Inizio::linea_2: rendi_corrente(2, "Firenze", lunghezza_di(2)); break;
        case Inizio::treno_2101: rendi_corrente(1, "Milano", 20000, id_treno("2101"), "2101"); break;
        }
        durante.clear();
        dialoghi.messaggi.clear();
        c.passi();
        ASSERT_TRUE(finestra->contesto().navigazione->finestre_aperte().empty()) << dialoghi.messaggi.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(durante, QLatin1String(c.durante));
        EXPECT_EQ(corrente(), QLatin1String(c.corrente)) << dialoghi.messaggi.join(QLatin1Char('|')).toStdString();

        // From outside: the junctions from the main menu, on the line current or through the chooser.
        const Foto prima = foto();
        dialoghi.messaggi.clear();
        scegli_voce("menu_bivi");
        if ((w = aperta("Form_scelta_linea"))) {
            EXPECT_EQ(QLatin1String(c.corrente), QLatin1String("nessuna"));
            voce_della_finestra("menu_uscita_scelta_linea");
            continue;
        }
        w = aperta("Form_bivi");
        ASSERT_TRUE(w);
        const QString prefisso = QString::fromLatin1(c.corrente).section(QLatin1Char(' '), 0, 0);
        EXPECT_TRUE(ctl<QLabel>("treno")->text().endsWith(prefisso)) << ctl<QLabel>("treno")->text().toStdString();
        EXPECT_EQ(toccati_fuori_da(prima, foto(), finestra->stato().prefisso_linea(), finestra->stato().treno), QStringList{});
        EXPECT_EQ(dialoghi.messaggi, QStringList{});
        voce_della_finestra("menu_uscita");
    }
}

}  // namespace
