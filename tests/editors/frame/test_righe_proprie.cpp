// The frame over an editor whose rows follow rules of their own: grid, lookup and every change through its hooks, the walk switched off, the grid offset, the fresh preview after a change.
#include "doppi.h"

#include "editors/frame/finestra_editore.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace editors;

namespace {

// What the hooks were asked, and whether they refuse.
struct Registro {
    QStringList operazioni;
    bool rifiuta = false;
};

DescrittoreEditore descrittore(Registro& reg, bool cammino)
{
    DescrittoreEditore d;
    d.codice = 105;
    d.scarto_vista = 25;
    d.scarto_arrotondamento = -5;  // an object at x: Int((x + 30) / 50) * 50
    d.scarto_griglia = -30;
    d.cammino = cammino;
    d.prepara_dopo_modifica = true;
    d.apertura_propria = true;
    d.domanda_elimina = QStringLiteral("Eliminare questa riga?");
    d.icona_elimina = base::IconaMessaggio::avviso;
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("Valore"), {}, QStringLiteral("0")}};
    d.campi[0].colonna = QStringLiteral("valore");
    d.archivio.tabella = QStringLiteral("righe_prova");
    d.archivio.chiave = QStringLiteral("chiave");
    d.archivio.posizione = QStringLiteral("inizio");
    d.archivio.filtra_codice = false;
    d.archivio.intestazioni = {QStringLiteral("chiave"), QStringLiteral("Inizio")};
    // Found near the view: within 100 m after the object position.
    d.righe_proprie.cerca = [](FinestraEditore& f) {
        auto r = f.contesto().archivio.interroga(QStringLiteral("SELECT * FROM righe_prova WHERE inizio >= ? AND inizio < ? + 100"),
                                                 {f.casella(QStringLiteral("posizione_oggetto"))->text().toInt(),
                                                  f.casella(QStringLiteral("posizione_oggetto"))->text().toInt()});
        if (!r) return base::Risultato<std::optional<db::Riga>>::errore(r.messaggio());
        return base::Risultato<std::optional<db::Riga>>(r->empty() ? std::nullopt : std::optional(r->front()));
    };
    d.righe_proprie.scrivi = [&reg](FinestraEditore& f, OperazioneRiga o, const QString& risposta) {
        static const char* nomi[] = {"salva", "modifica", "copia", "elimina"};
        reg.operazioni << QLatin1String(nomi[static_cast<int>(o)]) + QLatin1Char(':') + risposta;
        if (reg.rifiuta) return EsitoRiga{};
        auto& archivio = f.contesto().archivio;
        const int inizio = o == OperazioneRiga::copia ? risposta.toInt() : f.casella(QStringLiteral("posizione_oggetto"))->text().toInt();
        const qint64 id = f.casella(QStringLiteral("id_oggetto"))->text().toLongLong();
        if (o == OperazioneRiga::elimina) archivio.esegui(QStringLiteral("DELETE FROM righe_prova WHERE chiave = ?"), {id});
        if (o == OperazioneRiga::salva || o == OperazioneRiga::copia)
            archivio.esegui(QStringLiteral("INSERT INTO righe_prova (id_treno, inizio, valore) VALUES (1, ?, 7)"), {inizio});
        return EsitoRiga{true, static_cast<double>(inizio), o == OperazioneRiga::salva ? archivio.ultimo_id() : id};
    };
    return d;
}

class GanciRighe : public ::testing::Test {
protected:
    FinestraEditore& apri(bool cammino, int posizione)
    {
        for (QWidget* w : amb.navigazione.finestre_aperte()) amb.navigazione.chiudi(*w);
        registra_editor(105, [this, cammino](Contesto& c) {
            DescrittoreEditore d = descrittore(reg, cammino);
            d.vista_griglia = vista_griglia;
            return new FinestraEditore(c, d);
        });
        amb.stato.lunghezza = 5000;
        amb.stato.posizione_da_visualizzare = posizione;
        // A train's kind: its rows are stored only while a train is current.
        amb.stato.idtreno = 1;
        amb.stato.treno = QStringLiteral("1");
        f = static_cast<FinestraEditore*>(amb.navigazione.mostra(QStringLiteral("Form_rall")));
        f->timer()->stop();
        return *f;
    }
    QStringList griglia()
    {
        QStringList t;
        auto* m = static_cast<QStandardItemModel*>(f->griglia()->model());
        for (int r = 0; r < m->rowCount(); ++r) t << m->item(r, 0)->text() + QLatin1Char(':') + m->item(r, 1)->text();
        return t;
    }

    doppi::Ambiente amb;
    bool tabella = amb.archivio.esegui(QStringLiteral(
                                           "CREATE TABLE righe_prova (chiave INTEGER PRIMARY KEY AUTOINCREMENT, id_treno INTEGER, "
                                           "inizio INTEGER, valore INTEGER)"))
                       .riuscito;
    Registro reg;
    std::function<double(FinestraEditore&, double)> vista_griglia;
    FinestraEditore* f = nullptr;
};

}  // namespace

TEST_F(GanciRighe, GrigliaRicercaEModificheDaiSuoiGanci)
{
    amb.archivio.esegui(QStringLiteral("INSERT INTO righe_prova (id_treno, inizio, valore) VALUES (1, 1040, 7)"));
    amb.stato.cosa_apro = 902;
    apri(true, 1000);
    EXPECT_EQ(amb.stato.cosa_apro, 902) << "the pending code stays as the menu left it";
    EXPECT_EQ(f->griglia()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("chiave"));
    EXPECT_EQ(griglia(), QStringList{"1:1040"}) << "the row 40 m after the view is found by the hook";
    EXPECT_EQ(f->casella(QStringLiteral("id_oggetto"))->text(), QStringLiteral("1"));
    EXPECT_EQ(f->casella(QStringLiteral("var_1"))->text(), QStringLiteral("7")) << "boxes filled from their columns";
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("modifica"));

    // Save: the key the hook gives, the grid, the export and the walk's target from the written position.
    f->casella(QStringLiteral("posizione"))->setText(QStringLiteral("2000"));
    QTest::mouseClick(f->Nuovo(), Qt::LeftButton);
    const int esportazioni = amb.esportazione.linea + amb.esportazione.treno;
    QTest::mouseClick(f->Salva(), Qt::LeftButton);
    EXPECT_EQ(f->casella(QStringLiteral("id_oggetto"))->text(), QStringLiteral("2"));
    EXPECT_EQ(griglia(), (QStringList{"1:1040", "2:2000"}));
    EXPECT_EQ(amb.esportazione.linea + amb.esportazione.treno, esportazioni + 1);
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 2008);
    // The next tick prepares the preview afresh, the one after does not.
    f->Timer1_Timer();
    f->Timer1_Timer();
    EXPECT_EQ(std::vector<int>(amb.anteprima.primi_disegni.end() - 2, amb.anteprima.primi_disegni.end()), (std::vector<int>{1, 0}));

    // A refused copy still exports; the hook got the answer.
    reg.rifiuta = true;
    amb.dialoghi.risposte_testo.push_back(QStringLiteral("3000"));
    QTest::mouseClick(f->Copia(), Qt::LeftButton);
    EXPECT_EQ(reg.operazioni.back(), QStringLiteral("copia:3000"));
    EXPECT_EQ(amb.esportazione.linea + amb.esportazione.treno, esportazioni + 2);
    EXPECT_EQ(griglia().size(), 2);
    reg.rifiuta = false;

    // A grid row shows the view at its start + the grid offset.
    f->griglia()->clicked(f->griglia()->model()->index(0, 1));
    EXPECT_EQ(f->casella(QStringLiteral("posizione"))->text(), QStringLiteral("1010"));

    // Delete asks the editor's own question, with its own icon.
    QTest::mouseClick(f->Elimina(), Qt::LeftButton);
    ASSERT_FALSE(amb.dialoghi.domande.empty());
    EXPECT_EQ(amb.dialoghi.domande.back().testo,
              QStringLiteral("Eliminare questa riga?\r\nPosizione dell'oggetto: 1040"));
    EXPECT_EQ(amb.dialoghi.domande.back().icona, base::IconaMessaggio::avviso);
    EXPECT_EQ(griglia(), QStringList{"2:2000"});
    EXPECT_EQ(f->stato_maschera(), QStringLiteral("inizio"));
}

TEST_F(GanciRighe, SenzaCamminoLaFinestraTogliePropriObiettivo)
{
    apri(false, 1020);
    QTest::mouseClick(f->Nuovo(), Qt::LeftButton);
    QTest::mouseClick(f->Salva(), Qt::LeftButton);
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 1058);
    f->Timer1_Timer();
    EXPECT_EQ(f->casella(QStringLiteral("posizione"))->text(), QStringLiteral("1020")) << "no walk";
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 0);
    // Closed before its next tick, it takes its target along.
    QTest::mouseClick(f->Modifica(), Qt::LeftButton);
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 1058);
    amb.navigazione.chiudi(*f);
    EXPECT_EQ(amb.navigazione.posizione_obiettivo_anteprima, 0);
}

TEST_F(GanciRighe, LaVistaDiUnaRigaDellaGrigliaEIOpzioniDellAnteprimaDallEditor)
{
    amb.archivio.esegui(QStringLiteral("INSERT INTO righe_prova (id_treno, inizio, valore) VALUES (1, 1500, 7)"));
    std::vector<double> chieste;
    // The editor's own view of a row replaces the fixed offset.
    vista_griglia = [&chieste](FinestraEditore&, double p) {
        chieste.push_back(p);
        return p - 100;
    };
    apri(true, 0);
    f->griglia()->clicked(f->griglia()->model()->index(0, 1));
    EXPECT_EQ(chieste, std::vector<double>{1500});
    EXPECT_EQ(f->casella(QStringLiteral("posizione"))->text(), QStringLiteral("1400"));
    f->imposta_opzioni_anteprima(31);
    f->Timer1_Timer();
    EXPECT_EQ(amb.anteprima.ultime_opzioni, 31);
}
