// Tests of the run start: the position and clock asked, the reset of the run, the recorder's distance over the jump, the panel's captions and row buttons.
#include "percorso_di_prova.h"

#include "preview/engine/guida/avvio_corsa.h"

#include <gtest/gtest.h>

#include <deque>

using namespace preview;
using namespace preview::guida;

namespace {

class Risposte : public base::ServizioDialoghi {
public:
    void messaggio(const QString&, const QString&, base::IconaMessaggio) override {}
    bool domanda_si_no(const QString& testo, const QString&, base::IconaMessaggio) override {
        domande << testo;
        return si;
    }
    std::optional<QString> chiedi_testo(const QString& richiesta, const QString& titolo, const QString& predefinito) override {
        this->richiesta = richiesta;
        this->titolo = titolo;
        this->predefinito = predefinito;
        return risposta;
    }
    std::optional<QString> risposta;
    bool si = false;
    QStringList domande;
    QString richiesta, titolo, predefinito;
};

class Orario : public QuadroOrario {
public:
    std::pair<QString, QString> conferma_orario(const QString& o, const QString& m) override {
        mostrate = {o, m};
        return battute;
    }
    std::pair<QString, QString> battute, mostrate;
};

}  // namespace

TEST(AvvioCorsa, PosizioneEOrario) {
    struct Caso {
        const char* regola;
        std::optional<QString> risposta;
        bool si;
        std::pair<QString, QString> battute;
        int stazioni;       // stations of the list
        double posizione;   // after
        double ora;         // clock after
        bool posizionato;
    };
    const Caso casi[] = {
        {"cancelled: nothing moves", std::nullopt, false, {}, 3, 1234.7, 3600, false},
        {"the same whole metre: as cancelled", QStringLiteral("1234"), false, {}, 3, 1234.7, 3600, false},
        {"a new position, clock of the last station", QStringLiteral("2500"), false, {}, 3, 2500, 40000, true},
        {"a negative answer counts as its value", QStringLiteral("-2500"), false, {}, 3, 2500, 40000, true},
        {"not a number: position 0", QStringLiteral("abc"), false, {}, 3, 0, 40000, true},
        {"one station: its own time", QStringLiteral("2500"), false, {}, 1, 2500, 20000, true},
        {"the clock typed", QStringLiteral("2500"), true, {QStringLiteral("9"), QStringLiteral("30")}, 3, 2500,
         (9 * 60 + 30) * 60, true},
        {"hours and minutes folded back", QStringLiteral("2500"), true, {QStringLiteral("25"), QStringLiteral("70")},
         3, 2500, (1 * 60 + 10) * 60, true},
        {"texts that are no numbers", QStringLiteral("2500"), true, {QStringLiteral("x"), QString()}, 3, 2500, 0,
         true},
    };
    auto m = prova::percorso_dritto(5000);
    auto& el = m->dati_scenario.elenco_stazioni;
    for (const auto& c : casi) {
        for (std::size_t i = 1; i < el.size(); ++i) el[i] = {};
        for (int i = 1; i <= c.stazioni; ++i) {
            el[static_cast<std::size_t>(i)].tipo_stazione = 1;
            el[static_cast<std::size_t>(i)].inizio_stazione = 1000 * i;
            el[static_cast<std::size_t>(i)].fine_stazione = 1000 * i + 300;
            el[static_cast<std::size_t>(i)].orario_partenza = 10000 * (i + 1);
        }
        StatoAnteprima s = prova::stato_su(*m, 1234.7);
        StatoGuida g;
        Risposte d;
        Orario o;
        d.risposta = c.risposta;
        d.si = c.si;
        o.battute = c.battute;
        s.dialoghi = &d;
        s.ora_scenario = 3600;
        s.tabella_testi[15][0] = QStringLiteral("Posizione attuale:");
        s.tabella_testi[20][0] = QStringLiteral("Nuova posizione?");
        s.tabella_testi[130][0] = QStringLiteral("Cambiare l'orario?");
        s.treno_avanti_stato = 0;
        g.distanza_zona = 300;
        g.prossimo_controllo_velocita = 99;
        g.segnali_restrittivi = 3;
        s.scena.avvicinamento_segnale = 1;
        s.segnali.fase_prova_freno = 3;  // a brake test under way
        bool posizionato = false;
        ServiziAvvio servizi;
        servizi.quadro_orario = &o;
        servizi.posiziona_treno = [&](StatoAnteprima& st, double p, int modo) {
            posizionato = true;
            EXPECT_EQ(modo, 1);
            st.posizione_treno = p;
        };
        avvia_corsa(s, g, servizi);
        EXPECT_EQ(d.richiesta, QStringLiteral("Posizione attuale:  1234\r\n\r\n\r\n\r\n\r\nNuova posizione?")) << c.regola;
        EXPECT_EQ(d.predefinito, QStringLiteral("1234"));
        EXPECT_DOUBLE_EQ(s.posizione_treno, c.posizione) << c.regola;
        EXPECT_DOUBLE_EQ(s.ora_scenario, c.ora) << c.regola;
        EXPECT_EQ(posizionato, c.posizionato) << c.regola;
        EXPECT_EQ(d.domande.size(), c.posizionato ? 1 : 0) << c.regola;
        if (c.si) {
            EXPECT_EQ(o.mostrate, (std::pair{QStringLiteral("11"), QStringLiteral("6")})) << c.regola;  // 40000 s
        }
        // The run's state starts again in every case.
        EXPECT_EQ(s.treno_avanti_stato, 1) << c.regola;
        EXPECT_DOUBLE_EQ(g.prossimo_controllo_velocita, 0) << c.regola;
        EXPECT_EQ(s.scena.ritardo_marmotta_scaduto, 1) << c.regola;
        EXPECT_EQ(g.movimento_in_stazione, 1) << c.regola;
        EXPECT_EQ(g.segnali_restrittivi, 0) << c.regola;  // the two values of the 30 km/h rule
        EXPECT_EQ(s.scena.avvicinamento_segnale, 0) << c.regola;
        EXPECT_EQ(s.segnali.fase_prova_freno, 0) << c.regola << ": the brake test ends with the run";
        // The distance pen goes on over the jump.
        const double atteso = std::fmod(std::nearbyint(300 + 1234.7 - c.posizione), 1000);
        EXPECT_DOUBLE_EQ(g.distanza_zona, atteso) << c.regola;
    }
}

TEST(AvvioCorsa, RigheDelleInformazioni) {
    struct Caso {
        int riga, massima, indice, dopo;
        bool fuoco;
    };
    const Caso casi[] = {
        {5, 0, 0, 4, true}, {0, 0, 0, 0, true}, {5, 0, 1, 0, true},  // the limit stays 0: row 0
        {5, 10, 1, 6, true}, {10, 10, 1, 10, true}, {5, 10, 2, 5, false},
    };
    for (const auto& c : casi) {
        StatoAnteprima s;
        StatoGuida g;
        s.riga_base_informazioni = c.riga;
        g.riga_base_informazioni_massima = c.massima;
        EXPECT_EQ(command17_click(s, g, c.indice), c.fuoco);
        EXPECT_EQ(s.riga_base_informazioni, c.dopo) << c.riga << " " << c.indice;
    }
}

TEST(AvvioCorsa, DidascalieDelPannello) {
    StatoAnteprima s;
    for (std::size_t i = 0; i < s.tabella_testi.size(); ++i) {
        s.tabella_testi[i][0] = QStringLiteral("t%1").arg(i);
        s.tabella_testi[i][1] = QStringLiteral("s%1").arg(i);
    }
    const auto d = testi_messaggi(s);
    const auto trova = [&](const char* controllo, int elemento) {
        for (const auto& x : d)
            if (x.controllo == QString::fromUtf8(controllo) && x.elemento == elemento) return x.testo;
        return QStringLiteral("?");
    };
    struct Caso {
        const char* controllo;
        int elemento;
        const char* testo;
    };
    const Caso casi[] = {
        {"Check3", 2, "t220"},   {"Label33", 15, "t223"},  {"Label33", 9, "t283"}, {"Label6", 0, "t263"},
        {"Label17", 13, "t228"}, {"Label17", 11, "t229"},  {"Label17", 1, "t257"}, {"Option1", 0, "t243"},
        {"Label23", -1, "t235"}, {"Command17", 2, "t272"}, {"Command2", -1, "s91"}, {"Command16", -1, "s98"},
        {"Command20", -1, "s99"},
    };
    for (const auto& c : casi) EXPECT_EQ(trova(c.controllo, c.elemento), QString::fromUtf8(c.testo)) << c.controllo;
    EXPECT_EQ(d.size(), 78u);
}

TEST(AvvioCorsa, LaScenaPosizionaIlTreno) {
    // Without a placing of its own the run start places the train through the scene: the
    // start stays clear of the last station's end, and the events count as long past.
    auto m = prova::percorso_dritto(5000);
    auto& st = m->dati_scenario.elenco_stazioni[1];
    st.tipo_stazione = 1;
    st.inizio_stazione = 1000;
    st.fine_stazione = 1300;
    StatoAnteprima s = prova::stato_su(*m, 1234.7);
    StatoGuida g;
    Risposte d;
    d.risposta = QStringLiteral("4000");
    s.dialoghi = &d;
    avvia_corsa(s, g, ServiziAvvio{});
    EXPECT_DOUBLE_EQ(s.posizione_treno, 1300 - 64);
    EXPECT_EQ(s.scena.treno_riposizionato, -1);
    EXPECT_EQ(s.scena.treno_partito, 1);
    EXPECT_DOUBLE_EQ(s.scena.ora_segnale_700, s.ora_scenario - 300);
}
