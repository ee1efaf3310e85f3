// The three switching rules walked over every entry of the main window's bar, an editor's bar and the checking bar.
#include "doppi.h"

#include "editors/frame/codici_oggetto.h"
#include "editors/frame/membri_finestra.h"
#include "editors/frame/menu_principale.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace editors;

namespace {

const QStringList finestre_con_verifica{"Form_linea", "Form_impostazioni", "Form_treno_modificato"};
const QStringList scelte{"Form_scelta_treno", "Form_scelta_linea"};
constexpr int nessun_codice = 999;  // what cosa_apro holds before an entry runs

// A stand-in for a window: it shows the carried position, carries the bar of its kind,
// and (line, settings and train windows) clears the current ids when it closes.
class FinestraFinta : public QWidget, public MembriFinestra {
public:
    FinestraFinta(Contesto& c, const QString& nome, QStringList* registro) : contesto_(c), registro_(registro)
    {
        setObjectName(nome);
        auto* layout = new QVBoxLayout(this);
        casella_ = new QLineEdit(QString::number(c.stato.posizione_da_visualizzare), this);
        layout->addWidget(casella_);
        if (scelte.contains(nome)) return;
        barra_ = new QMenuBar(this);
        layout->setMenuBar(barra_);
        OpzioniBarra opzioni;
        if (nome == QLatin1String("Form_altimetria")) opzioni.voci_con_verifica = {QStringLiteral("menu_cambia_scenario")};
        if (nome == QLatin1String("Form_esse")) opzioni.cartelli_velocita_prima = true;
        azioni = c.navigazione->installa_barra(*barra_, *this,
                                               finestre_con_verifica.contains(nome) ? RegolaMenu::con_verifica
                                                                                    : RegolaMenu::passa_a_editor,
                                               opzioni);
    }
    bool aggiornagriglia() override { return registra(QStringLiteral(":griglia")); }
    bool posizione_Change() override { return registra(QStringLiteral(":posizione")); }
    QLineEdit* posizione() override { return casella_; }

    std::unordered_map<QString, QAction*> azioni;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (finestre_con_verifica.contains(objectName())) {
            contesto_.stato.idlinea = 0;
            contesto_.stato.idtreno = 0;
        }
        QWidget::closeEvent(e);
    }

private:
    bool registra(const QString& cosa)
    {
        if (registro_) registro_->append(objectName() + cosa);
        return true;
    }
    Contesto& contesto_;
    QStringList* registro_;
    QLineEdit* casella_ = nullptr;
    QMenuBar* barra_ = nullptr;
};

// Every window the menus name gets a stand-in.
void registra_finte(QStringList* registro)
{
    QStringList nomi = finestre_con_verifica + scelte;
    nomi << "Form_copia_linea" << "Form_copia_treno" << "Form_importa";
    for (const auto& c : tabella_codici_oggetto()) nomi << QString::fromLatin1(c.finestra);
    for (const auto& n : nomi)
        registra_finestra(n, [n, registro](Contesto& c) { return new FinestraFinta(c, n, registro); });
}

QAction* azione(QWidget& dove, const char* nome)
{
    for (QAction* a : dove.findChildren<QAction*>(QLatin1String(nome)))
        if (!a->menu()) return a;
    return nullptr;
}

QStringList nomi_aperte(Navigazione& n)
{
    QStringList nomi;
    for (QWidget* f : n.finestre_aperte()) nomi << n.nome_di(*f);
    return nomi;
}

void chiudi_tutte(Navigazione& n)
{
    for (QWidget* f : n.finestre_aperte()) n.chiudi(*f);
}

QString finestra_attesa(const VoceMenu& v, bool treno_scelto, bool linea_scelta, bool* chiede)
{
    if (v.azione == AzioneVoce::finestra) return QString::fromLatin1(v.finestra);
    const auto* c = cerca_codice_oggetto(v.codice);
    const bool di_treno = c->chiave == ChiaveOggetto::treno;
    *chiede = di_treno ? !treno_scelto : !linea_scelta;
    if (*chiede) return di_treno ? QStringLiteral("Form_scelta_treno") : QStringLiteral("Form_scelta_linea");
    return QString::fromLatin1(c->finestra);
}

void controlla_flag(const VoceMenu& v, const base::StatoLavoro& s)
{
    switch (v.flag) {
    case FlagVoce::nuova_linea_si: EXPECT_TRUE(s.nuova_linea) << v.nome; break;
    case FlagVoce::nuova_linea_no: EXPECT_FALSE(s.nuova_linea) << v.nome; break;
    case FlagVoce::nuovo_treno_si: EXPECT_TRUE(s.nuovo_treno) << v.nome; break;
    case FlagVoce::nuovo_treno_no: EXPECT_FALSE(s.nuovo_treno) << v.nome; break;
    case FlagVoce::nessuno: break;
    }
}

// The flag opposite to what the entry writes, so that the write shows.
void prepara_flag(const VoceMenu& v, base::StatoLavoro& s)
{
    s.nuova_linea = v.flag != FlagVoce::nuova_linea_si;
    s.nuovo_treno = v.flag != FlagVoce::nuovo_treno_si;
}

class MenuPrincipale : public ::testing::Test {
protected:
    MenuPrincipale()
    {
        registra_finte(&registro);
        finestra.setCentralWidget(area);
        amb.contesto.area = area;
        installa_menu_principale(finestra, amb.contesto);
        finestra.show();
    }
    Navigazione& nav() { return *amb.contesto.navigazione; }

    doppi::Ambiente amb;
    QStringList registro;
    QMainWindow finestra;
    QMdiArea* area = new QMdiArea;
};

}  // namespace

// Needed id at 0: the code is stored and the chooser opens; otherwise the editor opens and cosa_apro is left alone.
TEST_F(MenuPrincipale, OgniVoceApreLEditoreOLaSceltaCheChiedePrima)
{
    struct Scelti {
        std::int64_t idtreno, idlinea;
    };
    int voci = 0;
    for (Scelti s : {Scelti{0, 0}, Scelti{5, 0}, Scelti{0, 7}, Scelti{5, 7}}) {
        for (const VoceMenu* v : voci_della_barra(barra_principale)) {
            if (v->azione != AzioneVoce::editore && v->azione != AzioneVoce::finestra) continue;
            ++voci;
            chiudi_tutte(nav());
            amb.stato.idtreno = s.idtreno;
            amb.stato.idlinea = s.idlinea;
            amb.stato.cosa_apro = nessun_codice;
            prepara_flag(*v, amb.stato);
            QAction* a = azione(*finestra.menuBar(), v->nome);
            ASSERT_NE(a, nullptr) << v->nome;
            ASSERT_TRUE(a->isEnabled()) << v->nome;
            a->trigger();
            bool chiede = false;
            const QString attesa = finestra_attesa(*v, s.idtreno != 0, s.idlinea != 0, &chiede);
            EXPECT_EQ(nomi_aperte(nav()), QStringList{attesa}) << v->nome;
            EXPECT_EQ(amb.stato.cosa_apro, chiede ? v->codice : nessun_codice) << v->nome;
            controlla_flag(*v, amb.stato);
            EXPECT_TRUE(finestra.menuBar()->isHidden()) << "the child's bar stands in place of the main one";
        }
    }
    EXPECT_EQ(voci, 4 * (58 + 8));
    chiudi_tutte(nav());
    EXPECT_FALSE(finestra.menuBar()->isHidden());
}

TEST_F(MenuPrincipale, CasiCheContano)
{
    struct Caso {
        const char* voce;
        std::int64_t idtreno, idlinea;
        const char* apre;
        int cosa_apro;
    };
    const Caso casi[] = {
        {"menu_tensione_linea", 0, 0, "Form_scelta_treno", 0},            // line voltage asks for a train with code 0
        {"menu_curve", 5, 0, "Form_scelta_linea", 901},                   // a train alone does not name a line
        {"menu_curve", 5, 7, "Form_curve", nessun_codice},
        {"menu_scmt_approccio_tronchino", 0, 0, "Form_scelta_treno", 500},
        {"menu_scmt_boe", 0, 0, "Form_scelta_treno", 501},
        {"menu_scmt_impostazioni_varie", 0, 0, "Form_scelta_treno", 502},
        {"menu_linea_dati_generali", 0, 0, "Form_linea", nessun_codice},  // no line needed
        {"menu_copia_linea", 0, 0, "Form_copia_linea", nessun_codice},
    };
    for (const auto& c : casi) {
        chiudi_tutte(nav());
        amb.stato.idtreno = c.idtreno;
        amb.stato.idlinea = c.idlinea;
        amb.stato.cosa_apro = nessun_codice;
        azione(*finestra.menuBar(), c.voce)->trigger();
        EXPECT_EQ(nomi_aperte(nav()), QStringList{c.apre}) << c.voce;
        EXPECT_EQ(amb.stato.cosa_apro, c.cosa_apro) << c.voce;
    }
}

TEST_F(MenuPrincipale, VociSenzaFinestra)
{
    azione(*finestra.menuBar(), "file_scenari")->trigger();
    azione(*finestra.menuBar(), "istruzioni_")->trigger();
    azione(*finestra.menuBar(), "informazioni_")->trigger();
    EXPECT_EQ(amb.azioni.file_scenari, 1);
    EXPECT_EQ(amb.azioni.istruzioni, 1);
    EXPECT_EQ(amb.azioni.informazioni, 1);
    amb.stato.idtreno = 5;
    azione(*finestra.menuBar(), "menu_sg")->trigger();
    // The bar hidden, its entry still closes the program's window when called.
    azione(*finestra.menuBar(), "menuuscita")->trigger();
    EXPECT_FALSE(finestra.isVisible());
}

TEST_F(MenuPrincipale, UnaFinestraApertaVieneSoloPortataAvanti)
{
    amb.stato.idtreno = 5;
    amb.stato.posizione_da_visualizzare = 300;
    azione(*finestra.menuBar(), "menu_sg")->trigger();
    QWidget* prima = nav().aperta(QStringLiteral("Form_segnali"));
    amb.stato.posizione_da_visualizzare = 900;
    nav().mostra(QStringLiteral("Form_segnali"));
    EXPECT_EQ(nav().aperta(QStringLiteral("Form_segnali")), prima);
    EXPECT_EQ(nav().finestre_aperte().size(), 1u);
    EXPECT_EQ(dynamic_cast<MembriFinestra*>(prima)->posizione()->text(), QStringLiteral("300"));
}

// A small window keeps in the area the size it set at load, not the smaller size its layout would take.
TEST_F(MenuPrincipale, UnaFinestraPiccolaApreConLaSuaMisura)
{
    registra_finestra(QStringLiteral("Form_misura"), [](Contesto&) {
        auto* f = new QWidget;
        auto* layout = new QVBoxLayout(f);
        layout->addWidget(new QLineEdit(f));
        f->resize(467, 261);
        return f;
    });
    QWidget* f = nav().mostra(QStringLiteral("Form_misura"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->size(), QSize(467, 261));
}

namespace {

class BarraEditore : public ::testing::Test {
protected:
    BarraEditore() { registra_finte(nullptr); }
    FinestraFinta* apri(const char* nome, int posizione)
    {
        chiudi_tutte(amb.navigazione);
        amb.stato.posizione_da_visualizzare = posizione;
        return static_cast<FinestraFinta*>(amb.navigazione.mostra(QLatin1String(nome)));
    }
    doppi::Ambiente amb;
};

}  // namespace

// The editors' switch carries the position box, closes its window and opens the target; it tests and stores nothing.
TEST_F(BarraEditore, OgniVoceCambiaFinestraPortandoLaPosizione)
{
    int voci = 0;
    for (const VoceMenu* v : voci_della_barra(barra_editore)) {
        if (v->azione != AzioneVoce::editore && v->azione != AzioneVoce::finestra) continue;
        ++voci;
        FinestraFinta* sorgente = apri("Form_pioggia", 0);
        sorgente->posizione()->setText(QStringLiteral("1234"));
        amb.stato.idtreno = 0;  // not tested by this switch
        amb.stato.idlinea = 0;
        amb.stato.cosa_apro = nessun_codice;
        prepara_flag(*v, amb.stato);
        QPointer<QWidget> custode(sorgente);
        sorgente->azioni.at(QString::fromLatin1(v->nome))->trigger();
        const QString attesa = v->azione == AzioneVoce::finestra ? QString::fromLatin1(v->finestra)
                                                                 : QString::fromLatin1(cerca_codice_oggetto(v->codice)->finestra);
        EXPECT_EQ(nomi_aperte(amb.navigazione), QStringList{attesa}) << v->nome;
        EXPECT_NE(amb.navigazione.aperta(attesa), sorgente) << v->nome << ": the own entry loads the window again";
        EXPECT_EQ(amb.stato.posizione_da_visualizzare, 1234) << v->nome;
        EXPECT_EQ(static_cast<FinestraFinta*>(amb.navigazione.aperta(attesa))->posizione()->text(), QStringLiteral("1234"));
        EXPECT_EQ(amb.stato.cosa_apro, nessun_codice) << v->nome;
        controlla_flag(*v, amb.stato);
    }
    EXPECT_EQ(voci, 58 + 5);
}

TEST_F(BarraEditore, ComandiDellaBarra)
{
    FinestraFinta* f = apri("Form_pioggia", 700);
    for (const char* carrier : {"menu_nuovo", "menu_salva", "menu_modifica", "menu_elimina", "menu_copia"})
        EXPECT_FALSE(f->azioni.at(QLatin1String(carrier))->isEnabled()) << carrier;

    f->azioni.at(QStringLiteral("menu_treno"))->trigger();  // change train: same editor after the chooser
    EXPECT_EQ(nomi_aperte(amb.navigazione), QStringList{"Form_scelta_treno"});
    EXPECT_EQ(amb.stato.cosa_apro, 117);
    EXPECT_EQ(amb.stato.posizione_da_visualizzare, 700);

    f = apri("Form_pioggia", 700);
    f->azioni.at(QStringLiteral("menu_uscita"))->trigger();
    EXPECT_TRUE(amb.navigazione.finestre_aperte().empty());
    EXPECT_EQ(amb.stato.posizione_da_visualizzare, 0);
}

TEST_F(BarraEditore, UnBersaglioApertoTieneLaSuaPosizione)
{
    amb.stato.posizione_da_visualizzare = 50;
    auto* nebbia = amb.navigazione.mostra(QStringLiteral("Form_nebbia"));
    amb.stato.posizione_da_visualizzare = 1234;
    auto* pioggia = static_cast<FinestraFinta*>(amb.navigazione.mostra(QStringLiteral("Form_pioggia")));
    pioggia->azioni.at(QStringLiteral("menu_nebbia"))->trigger();
    EXPECT_EQ(nomi_aperte(amb.navigazione), QStringList{"Form_nebbia"});
    EXPECT_EQ(amb.navigazione.aperta(QStringLiteral("Form_nebbia")), nebbia);
    EXPECT_EQ(static_cast<FinestraFinta*>(nebbia)->posizione()->text(), QStringLiteral("50"));
}

TEST_F(BarraEditore, VariantiDiFinestra)
{
    // The gradient editor's "Cambia scenario" checks the train and carries nothing.
    amb.stato.idtreno = 5;
    FinestraFinta* f = apri("Form_altimetria", 77);
    f->posizione()->setText(QStringLiteral("1234"));
    amb.stato.cosa_apro = nessun_codice;
    f->azioni.at(QStringLiteral("menu_cambia_scenario"))->trigger();
    EXPECT_EQ(nomi_aperte(amb.navigazione), QStringList{"Form_cambia_scenario"});
    EXPECT_EQ(amb.stato.cosa_apro, nessun_codice);
    EXPECT_EQ(amb.stato.posizione_da_visualizzare, 77);

    amb.stato.idtreno = 0;
    f = apri("Form_altimetria", 77);
    f->azioni.at(QStringLiteral("menu_cambia_scenario"))->trigger();
    EXPECT_EQ(nomi_aperte(amb.navigazione), QStringList{"Form_scelta_treno"});
    EXPECT_EQ(amb.stato.cosa_apro, 120);

    // The S-curve editor lists the line speed boards before the gradients.
    f = apri("Form_esse", 0);
    auto* linea = f->findChild<QMenu*>(QStringLiteral("menu_linea"));
    QStringList ordine;
    for (QAction* a : linea->actions()) ordine << a->objectName();
    EXPECT_LT(ordine.indexOf("menu_cartelli_velocita"), ordine.indexOf("menu_pendenze"));
}

// The line, settings and train windows close first, then test like the main window.
TEST_F(BarraEditore, LaBarraConVerificaChiedeSemprePrima)
{
    for (const char* nome : {"Form_linea", "Form_impostazioni", "Form_treno_modificato"}) {
        for (const VoceMenu* v : voci_della_barra(barra_editore)) {
            if (v->azione != AzioneVoce::editore && v->azione != AzioneVoce::finestra) continue;
            amb.stato.idtreno = 5;
            amb.stato.idlinea = 7;
            FinestraFinta* f = apri(nome, 400);
            EXPECT_FALSE(f->azioni.at(QStringLiteral("menu_treno"))->isEnabled()) << nome;
            amb.stato.posizione_da_visualizzare = 33;
            amb.stato.cosa_apro = nessun_codice;
            prepara_flag(*v, amb.stato);
            f->azioni.at(QString::fromLatin1(v->nome))->trigger();
            bool chiede = false;
            const QString attesa = finestra_attesa(*v, false, false, &chiede);
            EXPECT_EQ(nomi_aperte(amb.navigazione), QStringList{attesa}) << nome << " " << v->nome;
            EXPECT_EQ(amb.stato.cosa_apro, chiede ? v->codice : nessun_codice) << v->nome;
            EXPECT_EQ(amb.stato.posizione_da_visualizzare, 33) << "no position is carried";
            controlla_flag(*v, amb.stato);
        }
    }
}

TEST_F(BarraEditore, ApriEditoreOggettoDalCodiceInSospeso)
{
    struct Caso {
        std::optional<int> codice;
        const char* apre;  // nullptr: nothing opens
    };
    const Caso casi[] = {
        {0, "Form_tensione_linea"}, {101, "Form_segnali"}, {104, "Form_segnali_pl"}, {200, "Form_stazioni"},
        {317, "Form_velocita_limite"}, {502, "Form_scmt_impostazioni_varie"}, {901, "Form_curve"},
        {908, "Form_ripetizione_segnali"}, {201, nullptr}, {999, nullptr}, {std::nullopt, nullptr},
    };
    for (const auto& c : casi) {
        chiudi_tutte(amb.navigazione);
        amb.stato.cosa_apro = c.codice;
        amb.navigazione.apri_editor_oggetto();
        EXPECT_EQ(nomi_aperte(amb.navigazione), c.apre ? QStringList{c.apre} : QStringList{}) << c.codice.value_or(-1);
    }
}

TEST_F(BarraEditore, FinestraNonDisponibile)
{
    EXPECT_EQ(amb.navigazione.mostra(QStringLiteral("Form_che_non_esiste")), nullptr);
    ASSERT_EQ(amb.dialoghi.messaggi.size(), 1u);
    EXPECT_EQ(amb.dialoghi.messaggi[0].testo, QStringLiteral("Editor non ancora disponibile."));
    EXPECT_EQ(amb.dialoghi.messaggi[0].icona, base::IconaMessaggio::informazione);
}

TEST(AggiornamentoFinestre, InOrdineDiCaricamentoSaltandoChiNonHaIMembri)
{
    doppi::Ambiente amb;
    QStringList registro;
    registra_finte(&registro);
    registra_finestra(QStringLiteral("Form_semplice"), [](Contesto&) { return new QWidget; });
    amb.navigazione.mostra(QStringLiteral("Form_nebbia"));
    amb.navigazione.mostra(QStringLiteral("Form_semplice"));
    amb.navigazione.mostra(QStringLiteral("Form_pioggia"));
    registro.clear();
    amb.contesto.finestre_aperte->aggiorna_finestre_aperte();
    EXPECT_EQ(registro, (QStringList{"Form_nebbia:griglia", "Form_nebbia:posizione", "Form_pioggia:griglia",
                                     "Form_pioggia:posizione"}));
    amb.navigazione.scrivi_posizione_finestre(QStringLiteral("250"));
    auto* nebbia = dynamic_cast<MembriFinestra*>(amb.navigazione.aperta(QStringLiteral("Form_nebbia")));
    EXPECT_EQ(nebbia->posizione()->text(), QStringLiteral("250"));
}
