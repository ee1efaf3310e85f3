// Every registered window, opened through the registry: each control has its name and a name a screen reader can say.
#include "editors/all/registrazione.h"
#include "editors/frame/codici_oggetto.h"
#include "editors/frame/navigazione.h"
#include "editors/frame/voci_menu.h"

#include "programma_prova.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The controls a user reaches; the scroll bars that views and scroll areas own for themselves are not the window's,
// the controls a scroll area shows are, and so is the edit field an editable list types into.
bool da_controllare(const QWidget* w, const QWidget& finestra)
{
    if (!(qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) || qobject_cast<const QCheckBox*>(w) ||
          qobject_cast<const QRadioButton*>(w) || qobject_cast<const QPushButton*>(w) || qobject_cast<const QSpinBox*>(w) ||
          qobject_cast<const QScrollBar*>(w) || qobject_cast<const QTableView*>(w)))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != &finestra; p = p->parentWidget()) {
        if (const auto* elenco = qobject_cast<const QComboBox*>(p); elenco && elenco->lineEdit() == w) continue;
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p) || qobject_cast<const QSpinBox*>(p))
            return false;
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(p); area && !area->viewport()->isAncestorOf(w)) return false;
    }
    return true;
}

// What a screen reader says: the accessible name, a button's own caption, or the buddy label's text.
bool ha_etichetta(QWidget* w, const QWidget& finestra)
{
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w); i && !i->text(QAccessible::Name).trimmed().isEmpty())
        return true;
    for (const QLabel* l : finestra.findChildren<QLabel*>())
        if (l->buddy() == w && !l->text().isEmpty())
            return true;
    return false;
}

// Every control of the window, as it stands, that has no name or nothing a screen reader can say.
void controlla(QWidget& w, const QString& nome, QStringList& mancanti, int& controllati)
{
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (!da_controllare(c, w))
            continue;
        ++controllati;
        const QString chi = nome + QLatin1Char('/') + c->metaObject()->className() + QLatin1Char(' ') + c->objectName();
        if (c->objectName().isEmpty())
            mancanti << chi + QStringLiteral(": senza nome");
        if (!ha_etichetta(c, w))
            mancanti << chi + QStringLiteral(": senza nome accessibile");
    }
}

TEST(Accessibilita, OgniControlloDiOgniFinestraHaNomeENomeAccessibile)
{
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
    app::FinestraPrincipale& finestra = *prova.finestra;
    finestra.show();

    ASSERT_TRUE(prova.aggiungi_linea_e_treno());

    editors::Navigazione& navigazione = *finestra.contesto().navigazione;
    const QStringList nomi = editors::finestre_registrate();
    ASSERT_FALSE(nomi.isEmpty());
    QStringList mancanti;
    int controllati = 0;
    controlla(finestra, finestra.objectName(), mancanti, controllati);
    for (const QString& nome : nomi) {
        prova.scegli_linea_e_treno();
        QWidget* w = navigazione.mostra(nome);
        if (!w) {
            mancanti << nome + QStringLiteral(": non si apre");
            continue;
        }
        controlla(*w, nome, mancanti, controllati);
        // With its boxes shown, as New shows them, and after every choice it offers: each may name its boxes anew.
        if (auto* nuovo = w->findChild<QPushButton*>(QStringLiteral("Nuovo")); nuovo && nuovo->isVisible() && nuovo->isEnabled()) {
            QTest::mouseClick(nuovo, Qt::LeftButton);
            controlla(*w, nome, mancanti, controllati);
        }
        for (auto* scelta : w->findChildren<QAbstractButton*>()) {
            if (!(qobject_cast<QRadioButton*>(scelta) || qobject_cast<QCheckBox*>(scelta)) || !scelta->isVisible() || !scelta->isEnabled())
                continue;
            QTest::mouseClick(scelta, Qt::LeftButton, {}, QPoint(6, scelta->height() / 2));
            controlla(*w, nome + QLatin1Char('_') + scelta->objectName(), mancanti, controllati);
        }
        if (QWidget* ancora = navigazione.aperta(nome))
            navigazione.chiudi(*ancora);
    }
    EXPECT_EQ(mancanti.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(controllati, 100);
    EXPECT_TRUE(prova.terminazione.codici.empty()) << prova.dialoghi.messaggi.join(QLatin1Char('\n')).toStdString();
}

// The title each window's design gives it, in the label its design names.
TEST(Accessibilita, OgniFinestraHaLIntestazioneDelSuoProgetto)
{
    struct Intestazione {
        const char* finestra;
        const char* etichetta;
        const char* testo;
    };
    const Intestazione intestazioni[] = {
        {"Form_messaggio", "Label4", "Messaggio"},
        {"Form_nuovo_modulo", "Label4", "Consegna nuovo modulo"},
        {"Form_ostacolo", "Label1", "Ostacolo"},
        {"Form_prova_freno", "Label4", "Prova freno"},
        {"Form_treno_avanti_impostazioni", "Label4", "Treno avanti (impostazioni)"},
        {"Form_treno_avanti_attivazione", "Label4", "Treno avanti (attivazione)"},
        {"Form_aggancio", "Label4", "Aggancio"},
        {"Form_sfondo", "Label4", "Sfondo"},
        {"Form_colori", "Label4", "Colori esterni"},
        {"Form_abbattimenti_codice", "Label4", "Abbattimenti codice"},
        {"Form_assenza_codice_improvvisa", "Label4", "Assenza codice improvvisa"},
        {"Form_consenso_superamento_segnale", "Label4", "Consenso superamento segnale"},
        {"Form_improvvisa_chiusura", "Label4", "Improvvisa chiusura segnale"},
        {"Form_scmt_approccio_tronchino", "Label1", "SCMT approccio al tronchino"},
        {"Form_scmt_boe", "Label1", "Boe SCMT"},
        {"Form_scmt_impostazioni_varie", "Label1", "SCMT impostazioni varie"},
        {"Form_rumore_di_fondo", "Label4", "Rumore di fondo"},
        {"Form_rumore_rotaie_giunzioni", "Label1", "Rumore rotaie (giunzioni)"},
        {"Form_rumore_rotaie_stridio", "Label1", " Rumore_rotaie (stridio)"},
        {"Form_rumore_scambi", "Label1", "Rumore scambi"},
        {"Form_suoni_rumori", "Label1", "Suoni e rumori"},
        {"Form_curve", "Label3", "Curve"},
        {"Form_esse", "Label4", "Curve ad esse"},
        {"Form_bivi", "Label4", "Bivi"},
        {"Form_binari", "Label3", "Doppio binario o binario unico"},
        {"Form_segnali", "Label4", "Segnali luminosi"},
        {"Form_segnali_pl", "Label4", "Segnali per passaggi a livello"},
        {"Form_marmotta", "Label_titolo", "Segnali bassi luminosi (marmotte)"},
        {"Form_cartelli_cantiere", "Label4", "Cartelli cantiere fischio squadra"},
        {"Form_cartelli_plad", "Label4", "Tabella gialla passaggi a livello"},
        {"Form_cartelli_rs", "Label4", "Cartelli ripetizione segnali"},
        {"Form_cartelli_tip", "Label4", "Tabella termine itinerario di partenza"},
        {"Form_tabelle_fermata", "Label4", "Tabelle orientamento fermata"},
        {"Form_rall", "Label5", "Rallentamenti"},
        {"Form_segnali_pl_sb", "Label5", "Segnali per passaggi a livello senza barriere"},
    };
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
    prova.finestra->show();
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    editors::Navigazione& navigazione = *prova.finestra->contesto().navigazione;
    QStringList mancanti;
    for (const auto& i : intestazioni) {
        prova.scegli_linea_e_treno();
        QWidget* w = navigazione.mostra(QLatin1String(i.finestra));
        if (!w) {
            mancanti << QLatin1String(i.finestra) + QStringLiteral(": non si apre");
            continue;
        }
        bool trovata = false;
        for (const QLabel* l : w->findChildren<QLabel*>(QLatin1String(i.etichetta)))
            trovata = trovata || (l->text() == QString::fromUtf8(i.testo) && l->isVisibleTo(w));
        if (!trovata) mancanti << QLatin1String(i.finestra) + QLatin1Char('/') + QLatin1String(i.etichetta);
        navigazione.chiudi(*w);
    }
    EXPECT_EQ(mancanti.join(QLatin1Char('\n')).toStdString(), "");
}

// The move group's spinner: a short name, the paragraph beside it as its description.
TEST(Accessibilita, LoSpostamentoHaUnNomeBreveELaSpiegazioneComeDescrizione)
{
    prova::ProgrammaInProva prova;
    ASSERT_TRUE(prova.avvia(editors::registra_tutti_gli_editori));
    prova.finestra->show();
    ASSERT_TRUE(prova.aggiungi_linea_e_treno());
    prova.scegli_linea_e_treno();
    QWidget* w = prova.finestra->contesto().navigazione->mostra(QStringLiteral("Form_ostacolo"));
    ASSERT_TRUE(w);
    auto* spin = w->findChild<QSpinBox*>(QStringLiteral("UpDown1"));
    ASSERT_TRUE(spin);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(spin);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->text(QAccessible::Name), QStringLiteral("Spostamento in metri"));
    EXPECT_TRUE(i->text(QAccessible::Description).startsWith(QStringLiteral("Questo oggetto può essere posizionato")));
}

// The loop above reaches every window a menu entry opens only if each is registered.
TEST(Accessibilita, OgniFinestraDeiMenuERegistrata)
{
    editors::registra_tutti_gli_editori();
    const QStringList registrate = editors::finestre_registrate();
    QStringList fuori;
    int voci = 0;
    for (const editors::VoceMenu& v : editors::tabella_voci_menu()) {
        QString finestra;
        if (v.azione == editors::AzioneVoce::finestra) finestra = QString::fromLatin1(v.finestra);
        else if (v.azione == editors::AzioneVoce::editore)
            if (const auto* c = editors::cerca_codice_oggetto(v.codice)) finestra = QString::fromLatin1(c->finestra);
        if (finestra.isEmpty()) continue;
        ++voci;
        if (!registrate.contains(finestra)) fuori << QString::fromLatin1(v.nome) + QStringLiteral(": ") + finestra;
    }
    EXPECT_EQ(fuori.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_GT(voci, 40);
}

}  // namespace
