// Tests of the train configuration panel: the towed rows kept consistent and the train values recomputed.
#include "percorso_di_prova.h"

#include "preview/engine/guida/configurazione.h"
#include "preview/engine/scena/scena_anteprima.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace preview;
using namespace preview::guida;

namespace {

db::RigaCatalogo riga(const char* nome, const char* massa, const char* frenata, const char* lunghezza,
                      const char* parametro, const char* disco, const char* classe) {
    db::RigaCatalogo r;
    r.nome = QString::fromUtf8(nome);
    r.massa = QString::fromUtf8(massa);
    r.massa_frenata = QString::fromUtf8(frenata);
    r.lunghezza = QString::fromUtf8(lunghezza);
    r.velocita = QStringLiteral("160");
    r.rango = QStringLiteral("A");
    r.parametro_freno = QString::fromUtf8(parametro);
    r.disco_ceppi = QString::fromUtf8(disco);
    r.vettura_carro = QString::fromUtf8(classe);
    return r;
}

db::CatalogoRotabili catalogo() {
    db::CatalogoRotabili c;
    c.mezzi_trazione = {riga("444R", "80", "100", "18.2", "100", "D", "loco"),
                        riga("646", "110", "99", "18.9", "85", "C", "loco"),
                        riga("TAF", "240", "288", "104", "100", "D", "vettura"),
                        riga("E656", "120", "100", "18.2", "100", "C", "loco"),
                        riga("646", "0", "0", "0", "0", "C", "loco"),
                        riga("642", "120", "140", "40", "100", "D", "vettura")};
    c.composizioni_642 = {QStringLiteral("(2 casse)")};
    c.composizioni_taf = {QStringLiteral("(4 casse)")};
    c.rimorchiati = {riga("UIC-X", "45", "60", "26.4", "90", "C", "Vettura"),
                     riga("Gabs", "20", "15", "14", "70", "C", "carro"),
                     riga("Z1", "50", "70", "26.4", "100", "D", "vettura")};
    return c;
}

// The texts of the panel's fatal messages, each naming its entry and text.
void testi_fatali(StatoAnteprima& s) {
    for (std::size_t voce = 285; voce <= 288; ++voce)
        for (std::size_t k = 0; k < 2; ++k) s.tabella_testi[voce][k] = QStringLiteral("T%1.%2").arg(voce).arg(k);
}

}  // namespace

TEST(ConfigurazioneTreno, RigheCoerenti) {
    const auto cat = catalogo();
    struct Passo {
        char cosa;  // 't' type, 'n' count, 'x' cut-out count
        int valore;
        int tipo, numero, freno_escluso;
        bool abilitata;
    };
    const Passo passi[] = {
        {'t', 1, 1, 1, 0, true},    // a type on an empty row: one vehicle
        {'n', 10, 1, 10, 0, true},
        {'x', 6, 1, 10, 6, true},
        {'x', 12, 1, 10, 10, true},  // never more cut out than vehicles
        {'x', 6, 1, 10, 6, true},
        {'n', 4, 1, 4, 4, true},     // a lower count lowers the cut-out count
        {'n', 8, 1, 8, 4, true},     // a higher one keeps it
        {'t', 2, 2, 8, 4, true},
        {'n', 0, 0, 0, 0, false},    // no vehicles: the empty type, lists disabled
        {'t', 3, 3, 1, 0, true},
        {'t', 0, 0, 0, 0, false},    // the empty type: no vehicles, lists disabled
    };
    for (bool bloccata : {true, false}) {
        ConfigurazioneTreno c;
        c.catalogo = &cat;
        c.configurazione_bloccata = bloccata;
        for (const auto& p : passi) {
            if (p.cosa == 't') seleziona_tipo(c, 2, p.valore);
            if (p.cosa == 'n') seleziona_numero(c, 2, p.valore);
            if (p.cosa == 'x') seleziona_freno_escluso(c, 2, p.valore);
            const RigaRotabili& r = c.righe[2];
            EXPECT_EQ(r.tipo, p.tipo) << p.cosa << p.valore;
            EXPECT_EQ(r.numero, p.numero) << p.cosa << p.valore;
            EXPECT_EQ(r.freno_escluso, p.freno_escluso) << p.cosa << p.valore;
            EXPECT_EQ(r.abilitata, p.abilitata) << p.cosa << p.valore;
        }
        // With the guard set nothing is recomputed: the length keeps its 22 m.
        if (bloccata) {
            EXPECT_DOUBLE_EQ(c.valori.lunghezza_treno, 22.0);
        }
        EXPECT_EQ(c.configurazione_bloccata, bloccata);
    }
}

TEST(ConfigurazioneTreno, DopoIlCaricamentoDelCatalogo) {
    const auto cat = catalogo();
    ConfigurazioneTreno c;
    c.righe[1] = {2, 5, 1, 0, true, std::nullopt, {}};
    c.viaggiatori = true;
    c.valori.servizio_viaggiatori = 2;
    carica_catalogo(c, cat);
    for (const auto& r : c.righe) {
        EXPECT_EQ(r.tipo, 0);
        EXPECT_EQ(r.numero, 0);
        EXPECT_FALSE(r.abilitata);
    }
    EXPECT_FALSE(c.viaggiatori);
    EXPECT_EQ(c.valori.servizio_viaggiatori, 0);
    EXPECT_TRUE(c.configurazione_bloccata);
    seleziona_tipo(c, 0, 1);  // with the guard set nothing is recomputed
    EXPECT_DOUBLE_EQ(c.valori.lunghezza_treno, 22.0);
}

TEST(ConfigurazioneTreno, ServizioViaggiatoriDalleRighe) {
    const auto cat = catalogo();
    ConfigurazioneTreno c;
    c.catalogo = &cat;
    c.configurazione_bloccata = true;
    c.valori.servizio_viaggiatori = 2;
    seleziona_tipo(c, 0, 2);  // a wagon
    EXPECT_FALSE(c.viaggiatori);
    EXPECT_EQ(c.valori.servizio_viaggiatori, 0);
    seleziona_tipo(c, 3, 1);  // a coach ("Vettura": letter case ignored)
    EXPECT_TRUE(c.viaggiatori);
    seleziona_tipo(c, 3, 0);
    EXPECT_FALSE(c.viaggiatori);
}

TEST(ConfigurazioneTreno, ValoriRicalcolati) {
    const auto cat = catalogo();
    struct Riga {
        int tipo, numero, escluso;
    };
    struct Caso {
        const char* nome;
        int mezzo;
        std::vector<Riga> righe;
        int rotabili;
        double massa, rimorchiata, frenata, percentuale;
        int arrotondata;
        double parametro;
        const char* ceppi;
        double lunghezza;
        int servizio;
        int speciale;
    };
    const Caso casi[] = {
        {"locomotiva sola", 0, {}, 0, 80000, 0, 100000, 125, 125, 100, "0", 18.2, 1, 0},
        {"vetture", 0, {{1, 5, 1}, {3, 2, 0}}, 7, 405000, 325000, 480000, 480000.0 / 405000 * 100, 115, 95, "0.5",
         18.2 + 7 * 26.4, 2, 0},
        {"carri", 1, {{2, 10, 0}}, 10, 310000, 200000, 249000, 249000.0 / 310000 * 100, 80,
         (99000.0 * 85 + 150000.0 * 70) / 249000, " 1", 18.9 + 140, 1, 1},
        {"tutto escluso", 1, {{1, 3, 3}}, 3, 245000, 135000, 99000, 99000.0 / 245000 * 100, 40, 85, " 1",
         18.9 + 3 * 26.4, 2, 0},
    };
    for (const auto& caso : casi) {
        ConfigurazioneTreno c;
        c.catalogo = &cat;
        c.mezzo = caso.mezzo;
        c.valori.pressione_condotta_principale = 9;
        for (std::size_t i = 0; i < caso.righe.size(); ++i) {
            seleziona_tipo(c, static_cast<int>(i), caso.righe[i].tipo);
            seleziona_numero(c, static_cast<int>(i), caso.righe[i].numero);
            seleziona_freno_escluso(c, static_cast<int>(i), caso.righe[i].escluso);
        }
        c.viaggiatori = c.viaggiatori || caso.servizio == 2;
        configurazione_treno_aggiorna(c);
        const ValoriTreno& v = c.valori;
        EXPECT_EQ(v.numero_rotabili_rimorchiati, caso.rotabili) << caso.nome;
        EXPECT_DOUBLE_EQ(v.massa_treno, caso.massa) << caso.nome;
        EXPECT_DOUBLE_EQ(v.massa_rimorchiata, caso.rimorchiata) << caso.nome;
        EXPECT_DOUBLE_EQ(v.massa_frenata_treno, caso.frenata) << caso.nome;
        EXPECT_NEAR(v.percentuale_massa_frenata, caso.percentuale, 1e-9) << caso.nome;
        EXPECT_EQ(v.percentuale_massa_frenata_arrotondata, caso.arrotondata) << caso.nome;
        EXPECT_NEAR(v.parametro_freno_medio, caso.parametro, 1e-9) << caso.nome;
        EXPECT_EQ(v.quota_ceppi, QString::fromUtf8(caso.ceppi)) << caso.nome;
        EXPECT_NEAR(v.lunghezza_treno, caso.lunghezza, 1e-9) << caso.nome;
        EXPECT_EQ(v.servizio_viaggiatori, caso.servizio) << caso.nome;
        EXPECT_EQ(v.composizione_speciale, caso.speciale) << caso.nome;
        // The pipes follow the length; the main pipe out of use holds at most 5.
        EXPECT_NEAR(v.volume_condotta_principale, 4 * caso.lunghezza + 30, 1e-9) << caso.nome;
        EXPECT_DOUBLE_EQ(v.pressione_condotta_principale, 5) << caso.nome;
        EXPECT_NEAR(v.aria_condotta_principale, 6 * (4 * caso.lunghezza + 30), 1e-6) << caso.nome;
        EXPECT_NEAR(v.volume_condotta_ausiliaria, 0.8 * caso.lunghezza + 60, 1e-9) << caso.nome;
        EXPECT_NEAR(v.aria_condotta_ausiliaria, v.volume_condotta_ausiliaria, 1e-9) << caso.nome;
        EXPECT_FALSE(c.configurazione_bloccata);
    }
}

TEST(ConfigurazioneTreno, ElenchiDischiOCeppiDopoITotali) {
    const auto cat = catalogo();
    struct Caso {
        const char* regola;
        int mezzo;
        std::vector<std::pair<int, int>> righe;  // type and count of rows 0, 1, ...
        const char* mezzo_scritto;
        std::array<const char*, 4> righe_scritte;
    };
    const Caso casi[] = {
        {"a disc-braked engine, a shoe-braked and a disc-braked coach", 0, {{1, 5}, {3, 2}}, "Dischi",
         {"Ceppi", "Dischi", "", ""}},
        {"a shoe-braked engine with wagons; an empty row keeps its list", 1, {{0, 0}, {2, 10}}, "Ceppi",
         {"", "Ceppi", "", ""}},
        {"a train without mass stops before the lists", 4, {}, "", {"", "", "", ""}},
    };
    for (const auto& caso : casi) {
        ConfigurazioneTreno c;
        c.catalogo = &cat;
        c.mezzo = caso.mezzo;
        c.configurazione_bloccata = true;
        for (std::size_t i = 0; i < caso.righe.size(); ++i) {
            seleziona_tipo(c, static_cast<int>(i), caso.righe[i].first);
            seleziona_numero(c, static_cast<int>(i), caso.righe[i].second);
        }
        c.configurazione_bloccata = false;
        configurazione_treno_aggiorna(c);
        EXPECT_EQ(c.disco_ceppi_mezzo, QString::fromUtf8(caso.mezzo_scritto)) << caso.regola;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(c.righe[i].disco_ceppi, QString::fromUtf8(caso.righe_scritte[i])) << caso.regola << ' ' << i;
    }
    // Another type chosen: its list shows the type's own field until the next totals.
    ConfigurazioneTreno c;
    c.catalogo = &cat;
    seleziona_tipo(c, 0, 1);
    ASSERT_EQ(c.righe[0].disco_ceppi, QStringLiteral("Ceppi"));
    c.configurazione_bloccata = true;
    seleziona_tipo(c, 0, 3);
    EXPECT_TRUE(c.righe[0].disco_ceppi.isEmpty());
    c.configurazione_bloccata = false;
    configurazione_treno_aggiorna(c);
    EXPECT_EQ(c.righe[0].disco_ceppi, QStringLiteral("Dischi"));
}

TEST(ConfigurazioneTreno, MezziSenzaPaginaOrdinaria) {
    const auto cat = catalogo();
    struct Caso {
        int mezzo;
        int opzione_porte;
        int porte;
        int speciale;
        const char* errore;
    };
    const Caso casi[] = {
        {0, 2, 3, 0, ""},    // the 444R takes door mode 3 in place of 1, 2, 4, 5
        {0, 0, 0, 0, ""},
        {1, 5, 5, 0, ""},
        {2, 5, 0, 1, ""},    // a TAF is a special composition, no ordinary totals
        {3, 0, 0, 0, " 705 \r\nT288.0"},  // an engine the panel has no page for
    };
    for (const auto& caso : casi) {
        StatoAnteprima s;
        testi_fatali(s);
        ConfigurazioneTreno c;
        c.stato = &s;
        c.catalogo = &cat;
        c.mezzo = caso.mezzo;
        c.opzione_porte = caso.opzione_porte;
        configurazione_treno_aggiorna(c);
        EXPECT_EQ(c.valori.modo_porte, caso.porte) << caso.mezzo;
        EXPECT_EQ(c.valori.composizione_speciale, caso.speciale) << caso.mezzo;
        EXPECT_EQ(c.errore, QString::fromUtf8(caso.errore)) << caso.mezzo;
        EXPECT_EQ(s.errore_fotogramma, s.tabella_testi[6][0] + c.errore) << caso.mezzo;
    }
    // A train without mass keeps its percentage and the totals after it.
    ConfigurazioneTreno c;
    c.catalogo = &cat;
    c.mezzo = 4;
    c.valori.percentuale_massa_frenata_arrotondata = 70;
    configurazione_treno_aggiorna(c);
    EXPECT_EQ(c.valori.percentuale_massa_frenata_arrotondata, 70);
    EXPECT_DOUBLE_EQ(c.valori.lunghezza_treno, 22.0);

    StatoAnteprima s;
    c.valori.lunghezza_treno = 150;
    c.valori.composizione_speciale = 1;
    applica_valori_treno(c.valori, s);
    EXPECT_DOUBLE_EQ(s.lunghezza_treno, 150);
    EXPECT_EQ(s.scena.composizione_speciale, 1);
}

TEST(ConfigurazioneTreno, TrenoDelloScenario) {
    const auto cat = catalogo();
    struct Caso {
        const char* mezzo;
        int viaggiatori_byte;
        int mezzo_scelto;
        const char* errore;
        int composizione;
        int servizio;
    };
    const Caso casi[] = {
        {"444R", 0, 0, "", -1, 2},            // a coach in the rows: passengers
        {" 444R ", 1, 0, "", -1, 1},          // the scenario's byte says no passengers
        {"ALn 642 (2 casse)", 0, 5, "", 0, 0},  // a unit named inside, its composition after "("
        {"TAF (2 casse)", 0, 2, " 703 \r\nT286.0", -1, 0},
        {"TAF", 0, 2, " 703 \r\nT286.0", -1, 0},        // an exact name has no composition to find
        {"ALn 642 (9 casse)", 0, 5, " 704 \r\nT287.0", -1, 0},
        {"E.646 nuova", 0, -1, " 702 \r\nT285.1", -1, 0},  // named inside but without a composition
        {"E999", 0, -1, " 702 \r\nT285.0", -1, 0},
    };
    for (const auto& caso : casi) {
        scenario::DatiScenario d;
        d.nome_mezzo_trazione = QString::fromUtf8(caso.mezzo);
        d.tipo_porte = 2;
        d.condotta_principale = 1;
        d.viaggiatori_treno = static_cast<std::uint8_t>(caso.viaggiatori_byte);
        d.rotabili_rimorchiati[0].nome_rotabile = QStringLiteral("UIC-X");
        d.rotabili_rimorchiati[0].numero_rotabili = QStringLiteral("5");
        d.rotabili_rimorchiati[0].numero_freno_escluso = QStringLiteral("1");
        d.rotabili_rimorchiati[1] = {QStringLiteral("Nuovo"), QStringLiteral("2"), QStringLiteral("0"),
                                     QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
                                     QStringLiteral("A"), QStringLiteral("100"), QStringLiteral("80"),
                                     QStringLiteral("D"), QStringLiteral("carro")};
        StatoAnteprima s;
        testi_fatali(s);
        s.tabella_testi[6][0] = QStringLiteral("Errore: ");
        ConfigurazioneTreno c;
        c.catalogo = &cat;
        c.mezzo = -1;
        configurazione_treno_aggiorna(c, d, s);
        EXPECT_EQ(c.errore, QString::fromUtf8(caso.errore)) << caso.mezzo;
        // The message shown: the lead-in, the code, a line break and the text that explains it.
        EXPECT_EQ(s.errore_fotogramma, *caso.errore ? QStringLiteral("Errore: ") + c.errore : QString()) << caso.mezzo;
        if (*caso.errore) continue;
        EXPECT_EQ(c.mezzo, caso.mezzo_scelto) << caso.mezzo;
        EXPECT_EQ(c.composizione, caso.composizione) << caso.mezzo;
        EXPECT_EQ(c.valori.servizio_viaggiatori, caso.servizio) << caso.mezzo;
        if (caso.mezzo_scelto != 0) continue;
        // The 444R takes door mode 3; the rows come from the scenario, the unknown type
        // with its own fields.
        EXPECT_TRUE(c.porte_corrette);
        EXPECT_EQ(c.valori.modo_porte, 3);
        EXPECT_EQ(c.valori.condotta_principale_attiva, 1);
        EXPECT_EQ(c.righe[0].tipo, 1);
        EXPECT_EQ(c.righe[0].freno_escluso, 1);
        ASSERT_TRUE(c.righe[1].tipo_aggiunto.has_value());
        EXPECT_EQ(c.valori.numero_rotabili_rimorchiati, 7);
        EXPECT_DOUBLE_EQ(c.valori.massa_treno, 80000 + 5 * 45000 + 2 * 30000);
        EXPECT_DOUBLE_EQ(c.valori.massa_frenata_treno, 100000 + 4 * 60000 + 2 * 40000);
        EXPECT_NEAR(c.valori.lunghezza_treno, 18.2 + 5 * 26.4 + 2 * 20, 1e-9);
        EXPECT_EQ(c.valori.composizione_speciale, 1);  // a wagon among the coaches
        EXPECT_FALSE(c.configurazione_bloccata);
    }
}

namespace {

// A program folder whose help/treno.dat holds two traction units, two towed types (one
// of them with fewer fields), two 642 and one TAF composition.
struct CartellaCatalogo {
    QTemporaryDir dir;
    StatoAnteprima s;
    explicit CartellaCatalogo(bool danneggiato = false) {
        QDir(dir.path()).mkdir(QStringLiteral("help"));
        QByteArray contenuto = db::timbra_catalogo(QByteArrayLiteral(
            "Catalogo\r\n[Mezzi di TRAZIONE]\r\n444R, 80, 100,\t18.2, 160,\tA, 100,\tD,\tloco\r\n\r\n"
            "646,110,99,\t18.9,150,\tA,85,\tC,\tloco\r\n[ROTABILI]\r\nUIC-X,45,60,\t26.4,160,\tA,90,\tC,\tvettura\r\n"
            "   \r\nGabs,20,15,\t14\r\n[642]\r\n(2 casse)\r\n(3 casse)\r\nTaf\r\n(4 casse)\r\n"));
        if (danneggiato) contenuto[3] = 'X';
        QFile f(dir.path() + QStringLiteral("/help/treno.dat"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        s.cartella_programma = dir.path();
    }
};

}  // namespace

TEST(ConfigurazioneTreno, ElenchiDalFileDelCatalogo) {
    CartellaCatalogo cartella;
    StatoAnteprima& s = cartella.s;
    FabbricaTemporizzatoriManuale fabbrica;
    ScenaAnteprima scena(s, fabbrica);
    PassiAnteprima passi;
    scena.installa(passi);
    ConfigurazioneTreno& c = scena.pannello();
    c.righe[2] = {1, 4, 1, 0, true, std::nullopt, {}};
    for (int volta = 0; volta < 2; ++volta) {  // every run preparation reads the file again
        passi.configurazione_treno_inizializza(s);
        ASSERT_TRUE(s.errore_fotogramma.isEmpty()) << s.errore_fotogramma.toStdString();
        const QStringList vuota_e_tipi{QString(), QStringLiteral("UIC-X"), QStringLiteral("Gabs")};
        struct Caso {
            const char* elenco;
            int riga;
            QStringList voci;
        };
        const Caso casi[] = {
            {"Combo_mezzo_di_trazione", 0, {QStringLiteral("444R"), QStringLiteral("646")}},
            {"Combo_loc_tipo", 0, {QStringLiteral("444R"), QStringLiteral("646")}},
            {"Combo_loc_l", 0, {QStringLiteral("18.2"), QStringLiteral("18.9")}},
            {"Combo_loc_ft", 0, {QStringLiteral("D"), QStringLiteral("C")}},
            {"Combo_rotabili_tipo", 0, vuota_e_tipi},
            {"Combo_rotabili_tipo", 3, vuota_e_tipi},
            {"Combo_rotabili_mf", 1, {QString(), QStringLiteral("60"), QStringLiteral("15")}},
            {"Combo_rotabili_viaggiatori", 2, {QString(), QStringLiteral("vettura"), QString()}},
            {"Combo_rotabili_freno_escluso", 2, {QStringLiteral(" 0")}},
            {"Combo_642", 0, {QStringLiteral("(2 casse)"), QStringLiteral("(3 casse)")}},
            {"Combo_taf", 0, {QStringLiteral("(4 casse)")}},
            {"Combo3", 4, {QStringLiteral(" 0")}},
        };
        for (const auto& k : casi)
            EXPECT_EQ(voci_elenco(c, QString::fromUtf8(k.elenco), k.riga), k.voci) << k.elenco << " " << k.riga;
        const QStringList numeri = voci_elenco(c, u"Combo_rotabili_numero", 1);
        ASSERT_EQ(numeri.size(), 31);
        EXPECT_EQ(numeri.front(), QStringLiteral(" 0"));
        EXPECT_EQ(numeri.back(), QStringLiteral(" 30"));
        for (const auto& r : c.righe) {
            EXPECT_EQ(r.tipo, 0);
            EXPECT_EQ(r.numero, 0);
            EXPECT_FALSE(r.abilitata);
        }
        EXPECT_EQ(c.selezione_642, 0);
        EXPECT_EQ(c.selezione_taf, 0);
        EXPECT_TRUE(c.configurazione_bloccata);
        EXPECT_EQ(c.valori.servizio_viaggiatori, 0);
        EXPECT_EQ(c.stato, &s);
    }
    EXPECT_TRUE(voci_elenco(c, u"Combo_sconosciuta").isEmpty());
}

TEST(ConfigurazioneTreno, CatalogoDanneggiatoNonRiempieNulla) {
    for (bool manca : {false, true}) {
        CartellaCatalogo cartella(true);
        if (manca) QFile::remove(cartella.dir.path() + QStringLiteral("/help/treno.dat"));
        ConfigurazioneTreno c;
        configurazione_treno_inizializza(cartella.s, c);
        EXPECT_FALSE(cartella.s.errore_fotogramma.isEmpty()) << manca;
        if (!manca) {
            EXPECT_TRUE(cartella.s.errore_fotogramma.contains(QStringLiteral("22378:  errore nel file treno.dat")));
        }
        EXPECT_EQ(c.catalogo, nullptr);
        EXPECT_TRUE(voci_elenco(c, u"Combo_mezzo_di_trazione").isEmpty());
        EXPECT_TRUE(c.configurazione_bloccata);
    }
}

TEST(ConfigurazioneTreno, PagineEPorte) {
    const auto cat = catalogo();
    struct Caso {
        const char* regola;
        int mezzo;
        bool principale;
        int porte_prima;
        PagineConfigurazione pagine;
        int porte_dopo;
        std::array<bool, 6> abilitate;
        bool messaggio;
    };
    constexpr std::array<bool, 6> tutte{true, true, true, true, true, true};
    constexpr std::array<bool, 6> solo_0_e_3{true, false, false, true, false, false};
    const Caso casi[] = {
        {"444R: mode 2 becomes 3 and the author is told", 0, true, 2, {true, true, false, false}, 3, solo_0_e_3, true},
        {"444R: mode 5 too", 0, true, 5, {true, true, false, false}, 3, solo_0_e_3, true},
        {"444R: mode 3 stays, nothing told", 0, true, 3, {true, true, false, false}, 3, solo_0_e_3, false},
        {"444R: no doors stays", 0, true, 0, {true, true, false, false}, 0, solo_0_e_3, false},
        {"646: every mode", 1, true, 2, {true, true, false, false}, 2, tutte, false},
        {"TAF page", 2, true, 1, {true, false, false, true}, 1, tutte, false},
        {"642 page", 5, true, 1, {true, false, true, false}, 1, tutte, false},
        {"the main frame hidden shows no page", 0, false, 3, {false, false, false, false}, 3, solo_0_e_3, false},
    };
    for (const auto& k : casi) {
        StatoAnteprima s;
        prova::DialoghiRegistrati d;
        s.dialoghi = &d;
        s.tabella_testi[voce_porte_444r][0] = QStringLiteral("solo modo 3");
        ConfigurazioneTreno c;
        c.catalogo = &cat;
        c.stato = &s;
        c.mezzo = k.mezzo;
        c.pagine = {k.principale, true, true, true};
        c.opzione_porte = k.porte_prima;
        configurazione_treno_aggiorna(c);
        EXPECT_EQ(c.pagine.configurazione, k.pagine.configurazione) << k.regola;
        EXPECT_EQ(c.pagine.vetture_carri, k.pagine.vetture_carri) << k.regola;
        EXPECT_EQ(c.pagine.pagina_642, k.pagine.pagina_642) << k.regola;
        EXPECT_EQ(c.pagine.pagina_taf, k.pagine.pagina_taf) << k.regola;
        EXPECT_EQ(c.opzione_porte, k.porte_dopo) << k.regola;
        EXPECT_EQ(c.porte_abilitate, k.abilitate) << k.regola;
        ASSERT_EQ(d.messaggi.size(), k.messaggio ? 1u : 0u) << k.regola;
        if (k.messaggio) {
            EXPECT_EQ(d.messaggi[0].testo, QStringLiteral("solo modo 3"));
        }
        cancella_frame_configurazione(c);
        EXPECT_FALSE(c.pagine.configurazione || c.pagine.vetture_carri || c.pagine.pagina_642 || c.pagine.pagina_taf);
    }
    // A door option clicked sets the run's door mode; no seventh option exists.
    ConfigurazioneTreno c;
    option1_click(c, 4);
    EXPECT_EQ(c.opzione_porte, 4);
    EXPECT_EQ(c.valori.modo_porte, 4);
    option1_click(c, 6);
    EXPECT_EQ(c.valori.modo_porte, 4);
}

TEST(ConfigurazioneTreno, VecchiTotaliDelTaf) {
    db::CatalogoRotabili cat;
    cat.composizioni_taf = {QStringLiteral("(ale+le+le+ale)"), QStringLiteral("(ALE+LE+LE+ALE) + (ALE+LE+LE+ALE)"),
                            QStringLiteral("(ALE)")};
    struct Caso {
        int selezione, esclusi_0, esclusi_1;
        double lunghezza, massa, frenata, volume;
    };
    const Caso casi[] = {
        {0, 0, 0, 104, 240000, 288000, 650},  // "ALE" twice, letter case ignored: one unit
        {0, 2, 1, 104, 240000, 288000 - 36000 - 42000, 650},
        {1, 0, 0, 208, 480000, 576000, 1300},  // four times: two units
        {2, 0, 0, 208, 480000, 576000, 1300},  // once: two units as well
    };
    for (const auto& k : casi) {
        ConfigurazioneTreno c;
        c.catalogo = &cat;
        c.selezione_taf = k.selezione;
        c.carrelli_esclusi = {k.esclusi_0, k.esclusi_1, 0, 0, 0};
        c.opzione_porte = 4;
        configurazione_treno_taf_caratteristiche_generalibak(c);
        EXPECT_DOUBLE_EQ(c.valori.lunghezza_treno, k.lunghezza) << k.selezione;
        EXPECT_DOUBLE_EQ(c.valori.massa_treno, k.massa) << k.selezione;
        EXPECT_DOUBLE_EQ(c.valori.massa_frenata_treno, k.frenata) << k.selezione;
        EXPECT_DOUBLE_EQ(c.valori.volume_condotta_principale, k.volume) << k.selezione;
        EXPECT_DOUBLE_EQ(c.valori.aria_condotta_principale, k.volume) << k.selezione;  // pressure 0
        EXPECT_DOUBLE_EQ(c.valori.volume_condotta_ausiliaria, 0.8 * k.lunghezza + 60) << k.selezione;
        EXPECT_EQ(c.valori.modo_porte, 4);
    }
}
