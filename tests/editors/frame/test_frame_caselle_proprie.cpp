// The frame's options for editors with boxes of their own: a second column of boxes under headings, a
// control of the editor's own, checks per operation and before the list, values that depend on other boxes, the
// help and note labels, the menu entries an editor handles and the refusal of a taken position.
#include "banco_frame.h"

#include "base/numeri.h"
#include "editors/frame/campi_editore.h"
#include "editors/frame/insieme_campi.h"

#include <QAccessible>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>

using namespace editors;

namespace {

// A box whose text is stored doubled: a control of the editor's own kind.
class Doppio : public ControlloValore {
public:
    Doppio(QWidget* genitore, const CampoEditore& c) : ControlloValore(c), box_(new QLineEdit(genitore)) { box_->setObjectName(c.nome); }
    QWidget* widget() const override { return box_; }
    QLineEdit* casella() const override { return box_; }
    QString testo() const override { return box_->text(); }
    void imposta_testo(const QString& t) override { box_->setText(t); }
    QStringList colonne() const override { return {campo_.colonna_o_nome()}; }
    void carica(const db::Riga& r) override { box_->setText(QString::number(r.numero(campo_.colonna_o_nome()) / 2)); }
    std::vector<QVariant> valori() const override { return {box_->text().toInt() * 2}; }

private:
    QLineEdit* box_;
};

// A list shown inside a container of its own, as a pair of lists is.
class ListaInContenitore : public ControlloValore {
public:
    ListaInContenitore(QWidget* genitore, const CampoEditore& c)
        : ControlloValore(c), contenitore_(new QWidget(genitore)), lista_(new QComboBox(contenitore_))
    {
        (new QHBoxLayout(contenitore_))->addWidget(lista_);
        lista_->setObjectName(c.nome);
        auto* l = new QLabel(genitore);
        l->setBuddy(lista_);
        etichetta = l;
    }
    QWidget* widget() const override { return contenitore_; }
    QWidget* nominato() const override { return lista_; }
    QString testo() const override { return lista_->currentText(); }
    void imposta_testo(const QString&) override {}
    QStringList colonne() const override { return {campo_.colonna_o_nome()}; }
    void carica(const db::Riga&) override {}
    std::vector<QVariant> valori() const override { return {0}; }

private:
    QWidget* contenitore_;
    QComboBox* lista_;
};

class CaselleProprie : public BancoFrame {
protected:
    DescrittoreEditore descrittore()
    {
        DescrittoreEditore d;
        d.codice = 115;
        d.intestazioni_campi = {{QStringLiteral("Testa_sx"), QStringLiteral("SX")}, {QStringLiteral("Testa_dx"), QStringLiteral("DX")}};
        d.campi = {{QStringLiteral("var_1"), QStringLiteral("Tipo"), {}, {}}, {QStringLiteral("var_2"), QStringLiteral("Tipo dx"), {}, {}}};
        d.campi[1].affianca = true;
        CampoEditore doppio{QStringLiteral("var_3"), QStringLiteral("Doppio"), {}, QStringLiteral("0")};
        doppio.proprio = [](QWidget* g, const CampoEditore& c, db::Archivio&) { return std::make_unique<Doppio>(g, c); };
        d.campi.push_back(doppio);
        d.controlli = {{[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) > 5; }, QStringLiteral("- salva"),
                        {OperazioneRiga::salva}},
                       {[](const ValoriCampi& v) { return v.numero(QStringLiteral("var_1")) > 5; }, QStringLiteral("- copia"),
                        {OperazioneRiga::copia}}};
        d.prima_dei_controlli = [this](FinestraEditore&, OperazioneRiga o) {
            operazioni.push_back(static_cast<int>(o));
            return !ferma;
        };
        // The second box is stored only beside a first one.
        d.valori_riga = [](const FinestraEditore& f, const QStringList& colonne, std::vector<QVariant>& v) {
            if (base::val(f.casella(QStringLiteral("var_1"))->text()) == 0) v[static_cast<std::size_t>(colonne.indexOf(QStringLiteral("var_2")))] = 0;
        };
        d.posizione_non_accettata = QStringLiteral("Posizione occupata");
        d.dopo_posizione_non_accettata = PosizioneNonAccettata::svuotata_col_fuoco;
        d.nome_aiuto = QStringLiteral("Label6");
        d.aiuto = QStringLiteral("Aiuto");
        d.mostra_propri = etichetta_con_campi("Label6");
        d.nota = QStringLiteral("Nessun oggetto");
        d.voce_propria = [this](FinestraEditore&, QStringView voce) { voci << voce.toString(); };
        return d;
    }
    QStringList oggetti() { return righe("SELECT posizione_oggetto, var_1, var_2, var_3 FROM tabella_oggetti ORDER BY posizione_oggetto"); }
    std::vector<int> operazioni;
    bool ferma = false;
    QStringList voci;
};

TEST_F(CaselleProprie, NomiColonneEControlliPropri)
{
    auto& f = apri(descrittore(), 1000);
    // Beside the first box, under the second heading, without a label of its own.
    EXPECT_EQ(f.findChild<QLabel*>(QStringLiteral("Lab_var_2")), nullptr);
    EXPECT_EQ(f.casella(QStringLiteral("var_2"))->accessibleName(), QStringLiteral("Tipo dx"));
    EXPECT_TRUE(f.findChild<QLabel*>(QStringLiteral("Testa_dx"))->isHidden()) << "headings hide with the boxes";
    EXPECT_FALSE(f.findChild<QLabel*>(QStringLiteral("Label7"))->isHidden()) << "the note while no object is shown";
    EXPECT_TRUE(f.findChild<QLabel*>(QStringLiteral("Label6"))->isHidden()) << "the help only with the boxes";

    nuovo_e_salva(f, {{"var_1", QStringLiteral("0")}, {"var_2", QStringLiteral("4")}, {"var_3", QStringLiteral("21")}});
    EXPECT_EQ(oggetti(), QStringList{QStringLiteral("1000|0|0|42")}) << "values hooked, own control stored its way";
    EXPECT_FALSE(f.findChild<QLabel*>(QStringLiteral("Testa_dx"))->isHidden());
    EXPECT_FALSE(f.findChild<QLabel*>(QStringLiteral("Label6"))->isHidden());
    EXPECT_TRUE(f.findChild<QLabel*>(QStringLiteral("Label7"))->isHidden());
    EXPECT_EQ(f.casella(QStringLiteral("var_3"))->text(), QStringLiteral("21"));

    // A check of the save's does not run in a copy, and the other way round.
    f.casella(QStringLiteral("var_1"))->setText(QStringLiteral("9"));
    amb.dialoghi.risposte_testo = {QStringLiteral("2000")};
    QTest::mouseClick(f.Copia(), Qt::LeftButton);
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo, QStringLiteral("Inserire correttamente i seguenti dati:\r\n- copia\r\n"));
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    EXPECT_EQ(oggetti(), QStringList{QStringLiteral("1000|9|4|42")}) << "the modify has neither line";
    EXPECT_EQ(operazioni, (std::vector<int>{0, 2, 1}));

    // A stop before the list writes nothing and shows nothing of the frame's.
    ferma = true;
    const auto messaggi = amb.dialoghi.messaggi.size();
    f.casella(QStringLiteral("var_1"))->setText(QStringLiteral("1"));
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    EXPECT_EQ(oggetti(), QStringList{QStringLiteral("1000|9|4|42")});
    EXPECT_EQ(amb.dialoghi.messaggi.size(), messaggi);
}

TEST_F(CaselleProprie, PosizioneOccupataSpostamentiEVoci)
{
    auto& f = apri(descrittore(), 1000);
    nuovo_e_salva(f, {{"var_1", QStringLiteral("1")}});
    f.casella(QStringLiteral("posizione"))->setText(QStringLiteral("2000"));
    nuovo_e_salva(f, {{"var_1", QStringLiteral("2")}});
    ASSERT_EQ(oggetti().size(), 2);
    // Moved by its box, then changed again: the moved object is not compared with itself.
    f.casella(QStringLiteral("posizione_oggetto"))->setText(QStringLiteral("2100"));
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    f.casella(QStringLiteral("var_1"))->setText(QStringLiteral("3"));
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    EXPECT_EQ(oggetti(), (QStringList{QStringLiteral("1000|1|0|0"), QStringLiteral("2100|3|0|0")}));
    EXPECT_TRUE(amb.dialoghi.messaggi.empty());
    // Onto the other object: the editor's own refusal, and the box emptied.
    f.casella(QStringLiteral("posizione_oggetto"))->setText(QStringLiteral("1000"));
    QTest::mouseClick(f.Modifica(), Qt::LeftButton);
    ASSERT_FALSE(amb.dialoghi.messaggi.empty());
    EXPECT_EQ(amb.dialoghi.messaggi.back().testo, QStringLiteral("Posizione occupata"));
    EXPECT_EQ(f.casella(QStringLiteral("posizione_oggetto"))->text(), QString());
    EXPECT_EQ(oggetti(), (QStringList{QStringLiteral("1000|1|0|0"), QStringLiteral("2100|3|0|0")}));

    // The edit entries of the window's bar go to the editor.
    f.azione_menu(QStringLiteral("menu_elimina"))->trigger();
    EXPECT_EQ(voci, QStringList{QStringLiteral("menu_elimina")});
}

TEST_F(CaselleProprie, UnaListaInContenitoreAccantoAdAltraHaIlNomeDellaSuaDidascalia)
{
    DescrittoreEditore d;
    d.codice = 115;
    CampoEditore lista{QStringLiteral("var_2"), QStringLiteral("Colore dx"), {}, {}};
    lista.affianca = true;
    lista.proprio = [](QWidget* g, const CampoEditore& c, db::Archivio&) { return std::make_unique<ListaInContenitore>(g, c); };
    d.campi = {{QStringLiteral("var_1"), QStringLiteral("Colore"), {}, {}}, lista};
    auto& f = apri(std::move(d), 1000);
    auto* l = f.findChild<QComboBox*>(QStringLiteral("var_2"));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name), QStringLiteral("Colore dx"));
}

}  // namespace
