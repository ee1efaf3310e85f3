// Tests of the preview driver: clamps, preparation rule, frame order, copy, captions, event labels and failures shown once.
#include "percorso_di_prova.h"
#include "../../supporto/catture_prova.h"

#include "preview/engine/motore/errori_anteprima.h"
#include "preview/engine/motore/etichette_eventi.h"
#include "preview/engine/motore/motore_anteprima.h"
#include "preview/engine/geometria/proiezione.h"
#include "preview/engine/meteo/passi_colori_meteo.h"
#include "preview/engine/superficie/superficie_registrata.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

using namespace preview;

namespace {

// An engine over a straight test line, with services of its own.
struct MotoreDiProva {
    std::unique_ptr<scenario::ModelloPercorso> modello = prova::percorso_dritto();
    prova::DialoghiRegistrati dialoghi;
    OrologioManuale orologio;
    CasualeRiproducibile casuale;
    std::unique_ptr<MotoreAnteprima> motore = std::make_unique<MotoreAnteprima>(
        *modello, ServiziMotore{&dialoghi, &orologio, &casuale, prova::cartella_dati()});
};

struct Banco : MotoreDiProva {
    SuperficieRegistrata* registro = nullptr;
    QStringList passi;
    int stabilizzazioni = 0;
    QImage editor = QImage(600, 378, QImage::Format_RGB32);

    Banco() {
        auto r = std::make_unique<SuperficieRegistrata>(600, 378);
        registro = r.get();
        motore->usa_superficie(std::move(r));
        PassiAnteprima& p = motore->passi();
        auto segna = [this](const char* nome) {
            return [this, nome](StatoAnteprima&) {
                passi << QString::fromLatin1(nome);
                registro->annota(QString::fromLatin1(nome));
            };
        };
        p.disegna_sfondo = segna("sfondo");
        p.aggiorna_stato_scena = segna("stato_scena");
        p.oggetti_vari = segna("oggetti_vari");
        p.disegna_nebbia = segna("nebbia");
        p.disegna_montagne_lontane = segna("montagne");
        p.disegna_aggancio_estensione_disegno = segna("aggancio");
        const char* letti[] = {"letto_linea", "letto_7", "letto_24", "letto_460", "letto_23", "letto_bu2", "letto_bu1"};
        for (int i = 0; i < numero_letti; ++i) p.letti[static_cast<std::size_t>(i)] = segna(letti[i]);
        const char* paloni[] = {"paloni_linea", "paloni_7", "paloni_24", "paloni_760", "paloni_460",
                                "paloni_23", "paloni_2360", "paloni_bu2", "paloni_bu260", "paloni_bu1"};
        for (int i = 0; i < numero_paloni; ++i) p.paloni[static_cast<std::size_t>(i)] = segna(paloni[i]);
        p.scenario_stabilizza = [this](StatoAnteprima&) { ++stabilizzazioni; };
    }

    void disegna(const QString& posizione, int primo = 0, int opzioni = 15) {
        passi.clear();
        registro->azzera();
        motore->aggiorna_anteprima(editor, posizione, 0, primo, opzioni);
    }
    StatoAnteprima& s() { return motore->stato(); }

    // A station whose layout code the logic pass makes current.
    void stazione_corrente(int codice, int testa = 0) {
        auto& st = modello->dati_scenario.elenco_stazioni[1];
        st.tipo_stazione = static_cast<std::uint8_t>(codice);
        st.inizio_stazione = 1000;
        st.fine_stazione = 2000;
        st.posizione_stazione = 1500;
        st.testa_2 = static_cast<std::uint8_t>(testa);
        motore->passi().aggiorna_stato_scena = [this](StatoAnteprima& s) {
            passi << QStringLiteral("stato_scena");
            s.stazione_corrente = 1;
        };
    }
};

}  // namespace

TEST(Motore, NienteSenzaScenarioCompilato) {
    Banco b;
    b.modello->dati_scenario.nome_treno_scenario.clear();
    b.editor.fill(Qt::red);
    b.disegna(QStringLiteral("1000"), 1);
    EXPECT_TRUE(b.passi.isEmpty());
    EXPECT_FALSE(b.s().anteprima_inizializzata);
    EXPECT_EQ(b.editor.pixel(10, 10), qRgb(255, 0, 0));
}

TEST(Motore, LimitiDellaPosizione) {
    const double fine = 10000 + 7000 - 2000;  // last centre-line point minus 2000 m
    struct Caso {
        const char* testo;
        double attesa;
        const char* regola;
    } casi[] = {
        {"0", 1.0001, "at least 1 m, plus the tenth of a millimetre"},
        {"1", 1.0001, "1 m"},
        {"2500", 2500.0001, "a plain position"},
        {"9999999999", 2500.0001, "a text of 10 characters keeps the previous position"},
        {"99999", fine + 0.0001, "at most 2000 m before the end of the centre line"},
    };
    Banco b;
    for (const auto& c : casi) {
        b.disegna(QString::fromLatin1(c.testo));
        EXPECT_NEAR(b.s().posizione_treno, c.attesa, 1e-9) << c.regola;
        EXPECT_NEAR(b.modello->posizione_treno, c.attesa, 1e-9) << "the model shares the position";
    }
}

TEST(Motore, PreparazioneDellaScenaOltre200Metri) {
    Banco b;
    b.disegna(QStringLiteral("1000"), 1);
    EXPECT_EQ(b.stabilizzazioni, 2) << "first drawing beyond 200 m: prepared in both steps";
    b.disegna(QStringLiteral("1150"));
    EXPECT_EQ(b.stabilizzazioni, 2) << "150 m from the previous call";
    b.disegna(QStringLiteral("1300"));
    EXPECT_EQ(b.stabilizzazioni, 2) << "steps compare with the previous call, not the last preparation";
    b.disegna(QStringLiteral("1501"));
    EXPECT_EQ(b.stabilizzazioni, 3) << "201 m";
    EXPECT_TRUE(b.modello->bivi_calcolati[0].posizione == 0);
}

TEST(Motore, OrdineDelFotogrammaPerFamiglia) {
    struct Caso {
        int codice;  // 0 = open line
        QStringList attesi;
    } casi[] = {
        {0, {"sfondo", "stato_scena", "oggetti_vari", "letto_linea", "nebbia", "montagne", "paloni_linea", "aggancio"}},
        {7, {"sfondo", "stato_scena", "oggetti_vari", "letto_7", "nebbia", "montagne", "paloni_7", "aggancio"}},
        {45, {"sfondo", "stato_scena", "oggetti_vari", "letto_7", "nebbia", "montagne", "paloni_760", "aggancio"}},
        {86, {"sfondo", "stato_scena", "oggetti_vari", "letto_23", "nebbia", "montagne", "paloni_2360", "aggancio"}},
        {120, {"sfondo", "stato_scena", "oggetti_vari", "letto_bu1", "nebbia", "montagne", "paloni_bu1", "aggancio"}},
        {30, {"sfondo", "stato_scena", "oggetti_vari", "aggancio"}},
    };
    for (const auto& c : casi) {
        Banco b;
        if (c.codice) b.stazione_corrente(c.codice);
        b.disegna(QStringLiteral("1500"), 0, 31);  // the first drawing of the run also prepares it
        b.disegna(QStringLiteral("1500"), 0, 31);
        EXPECT_EQ(b.passi.join(u','), c.attesi.join(u',')) << "layout code " << c.codice;
    }
}

TEST(Motore, EtichetteDegliEventiDopoGliAltriPassi) {
    Banco b;
    auto& cella = b.modello->celle_percorso[21].oggetti;  // cell start 1050
    cella[0] = {46, 0, 0, 0, 0, 0};                       // brake test at 1050
    cella[1] = {64, 0, 0, 0, 4, 0};                       // obstacle at 1054
    cella[2] = {13, 0, 0, 0, 0, 0};                       // code absence at 1026
    b.disegna(QStringLiteral("1044"));
    QStringList dopo;
    bool visto = false;
    for (const auto& c : b.registro->chiamate()) {
        if (c.nome == QLatin1String("nota") && c.testo == QLatin1String("aggancio")) visto = true;
        if (visto && c.nome == QLatin1String("Rectangle")) dopo << QString::number(c.numeri[1]);
    }
    // Rows 7 and 14 (1050 and 1054 lie at least 5 m ahead); 1026 lies behind.
    EXPECT_EQ(dopo, (QStringList{"150", "262"}));
    for (const auto& c : b.registro->chiamate())
        if (c.nome == QLatin1String("Rectangle")) {
            EXPECT_EQ(c.numeri[0], 600 - 11 - 170);
            EXPECT_EQ(c.numeri[2], 600 - 11);
            EXPECT_EQ(c.numeri[3] - c.numeri[1], 15);
        }
    b.motore->imposta_posizioni_tensione({1150});
    b.disegna(QStringLiteral("1044"));
    int riga_tensione = 0;
    for (const auto& c : b.registro->chiamate())
        riga_tensione += c.nome == QLatin1String("DrawText") && c.testo == QLatin1String("Tensione linea") &&
                         c.numeri[1] == 38;
    EXPECT_EQ(riga_tensione, 1) << "a voltage point of the train at a cell start 106 m ahead: row 0";
    // The list as the database hands it, in no order.
    b.motore->imposta_posizioni_tensione({9000, 1150, 200});
    b.disegna(QStringLiteral("1044"));
    riga_tensione = 0;
    for (const auto& c : b.registro->chiamate())
        riga_tensione += c.nome == QLatin1String("DrawText") && c.testo == QLatin1String("Tensione linea") &&
                         c.numeri[1] == 38;
    EXPECT_EQ(riga_tensione, 1) << "the voltage point is found in an unsorted list too";
    b.motore->imposta_posizioni_tensione({});
    b.disegna(QStringLiteral("1046"));
    int etichette = 0;
    for (const auto& c : b.registro->chiamate()) etichette += c.nome == QLatin1String("Rectangle");
    EXPECT_EQ(etichette, 1) << "the obstacle 8 m ahead is labelled; the brake test 4 m ahead is not";
    b.disegna(QStringLiteral("1044"), 0, 31);
    EXPECT_FALSE(b.registro->nomi().contains(QStringLiteral("Rectangle"))) << "option bit 16: no labels";
}

TEST(Motore, FermataPrimaDelTronchinoETutteLeFinestre) {
    Banco b;
    b.stazione_corrente(5, 1);
    int mostrata = -1;
    b.motore->posizione_fermata = [&](int p) { mostrata = p; };
    b.disegna(QStringLiteral("1495"));  // the logic pass makes the terminus current
    b.disegna(QStringLiteral("1495"));
    EXPECT_DOUBLE_EQ(b.s().posizione_treno, 1490.0);
    EXPECT_EQ(mostrata, 1490);
}

TEST(Motore, CopiaAlCentroNellImmagineDellEditor) {
    Banco b;
    b.motore->passi().disegna_sfondo = [](StatoAnteprima& s) {
        s.superficie->cancella(0x202020);
        s.superficie->set_pixel(50, 39, rgb(255, 0, 0));
        s.superficie->set_pixel(0, 0, rgb(0, 255, 0));
    };
    b.disegna(QStringLiteral("1000"), 0, 0);
    EXPECT_EQ(b.editor.pixel(0, 0), qRgb(0, 255, 0)) << "600 x 378 receives the frame unchanged";
    b.editor = QImage(500, 300, QImage::Format_RGB32);
    b.disegna(QStringLiteral("1000"), 0, 0);
    EXPECT_EQ(b.editor.pixel(0, 0), qRgb(255, 0, 0)) << "500 x 300 shows the frame from (50, 39)";
    b.editor = QImage(700, 400, QImage::Format_RGB32);
    b.editor.fill(Qt::blue);
    b.disegna(QStringLiteral("1000"), 0, 0);
    EXPECT_EQ(b.editor.pixel(50, 11), qRgb(0, 255, 0)) << "a larger picture gets the frame centred";
    EXPECT_EQ(b.editor.pixel(10, 10), qRgb(0, 0, 255));
}

TEST(Motore, DidascalieEOpzioni) {
    Banco b;
    for (int c = 0; c < 30; ++c)
        b.modello->celle_percorso[static_cast<std::size_t>(c)].pendenza_cella = c < 15 ? 88 : 112;
    b.modello->dati_scenario.tratti_progressiva[0] = {0, 100000, 0};
    b.s().segnali.codice_ripetizione = 280;
    b.disegna(QStringLiteral("1000"), 0, 15);
    auto righe = b.motore->righe_didascalie();
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0].first, 4);
    EXPECT_TRUE(righe[0].second.endsWith(QStringLiteral("    12"))) << "a rise is shown without sign";
    EXPECT_EQ(righe[1].first, 7);
    EXPECT_TRUE(righe[1].second.endsWith(QStringLiteral("   101.000"))) << righe[1].second.toStdString();
    EXPECT_EQ(righe[2].second, QStringLiteral("  Codice ripetizione segnali 270 *"));
    b.disegna(QStringLiteral("575"), 0, -1);
    EXPECT_EQ(b.motore->righe_didascalie().size(), 3u) << "-1 keeps the rows";
    EXPECT_TRUE(b.motore->righe_didascalie()[0].second.endsWith(QStringLiteral("  - 12")));
    b.disegna(QStringLiteral("1000"), 0, 4);
    EXPECT_EQ(b.motore->righe_didascalie().size(), 1u);
}

TEST(Motore, PendenzaTraDueCelle) {
    Banco b;
    b.modello->celle_percorso[20].pendenza_cella = 110;  // +10 per mille around 1000
    b.modello->celle_percorso[19].pendenza_cella = 104;  // +4 before it
    b.disegna(QStringLiteral("990"), 0, 1);
    // p = 990: g1 = cell 20 (10), g2 = cell round(980 / 50) = 20: equal.
    EXPECT_EQ(b.motore->pendenza_osservatore(), -10);
    b.disegna(QStringLiteral("978"), 0, 1);
    // g1 = cell round(19.56) = 20 (10), g2 = cell round(19.36) = 19 (4); d = 28 - 24 = 4, e = 7.
    EXPECT_EQ(b.motore->pendenza_osservatore(), static_cast<int>(std::lrint(-(7.0 * 4 + 4.0 * 10) / 11)));
}

TEST(Motore, ErroreDeiDatiMostratoUnaVoltaEUltimaImmagine) {
    Banco b;
    b.disegna(QStringLiteral("1000"), 0, 0);
    const auto messaggi_iniziali = b.dialoghi.messaggi.size();
    b.editor.fill(Qt::yellow);
    b.motore->passi().oggetti_vari = [](StatoAnteprima& s) { errore_fatale(s, QStringLiteral(" 603 \r\nfile")); };
    bool dopo = false;
    b.motore->passi().disegna_nebbia = [&](StatoAnteprima&) { dopo = true; };
    for (int i = 0; i < 3; ++i) b.disegna(QStringLiteral("1000"), 0, 0);
    ASSERT_EQ(b.dialoghi.messaggi.size(), messaggi_iniziali + 1) << "shown once, not on every tick";
    EXPECT_TRUE(b.dialoghi.messaggi.back().testo.endsWith(QStringLiteral(" 603 \r\nfile")));
    EXPECT_FALSE(dopo) << "the frame is given up";
    EXPECT_EQ(b.editor.pixel(5, 5), qRgb(255, 255, 0)) << "the editor keeps its last picture";
    b.motore->passi().oggetti_vari = nullptr;
    b.disegna(QStringLiteral("1000"), 0, 0);
    EXPECT_TRUE(dopo) << "the editor goes on";
}

TEST(Motore, LaPausaNonBloccaETieneLUltimaImmagine) {
    Banco b;
    b.motore->passi().oggetti_vari = [](StatoAnteprima& s) { attesa_millisecondi(s, 2000); };
    b.disegna(QStringLiteral("1000"));
    b.motore->passi().oggetti_vari = nullptr;
    b.disegna(QStringLiteral("1000"));
    EXPECT_TRUE(b.passi.isEmpty()) << "no frame while the pause runs";
    b.orologio.avanza(2000);
    b.disegna(QStringLiteral("1000"));
    EXPECT_FALSE(b.passi.isEmpty());
}

TEST(Motore, IlFotogrammaNonCambiaLoStatoDellOsservatore) {
    Banco b;
    b.disegna(QStringLiteral("1000"));
    const double x = b.s().osservatore_x, y = b.s().osservatore_y, f = b.s().frazione_metro;
    b.motore->componi_fotogramma();
    EXPECT_EQ(b.s().osservatore_x, x);
    EXPECT_EQ(b.s().osservatore_y, y);
    EXPECT_EQ(b.s().frazione_metro, f);
}

TEST(Motore, TestiDelProgrammaEFileMancante) {
    Banco b;
    b.disegna(QStringLiteral("1000"), 0, 1);
    EXPECT_EQ(b.s().tabella_testi[0][0], QStringLiteral("Durivazuvu didiz"));
    EXPECT_TRUE(b.motore->righe_didascalie()[0].second.startsWith(QStringLiteral("  Pendenza per mille")));

    QTemporaryDir vuota;
    prova::DialoghiRegistrati dialoghi;
    OrologioManuale orologio;
    MotoreAnteprima motore(*b.modello, ServiziMotore{&dialoghi, &orologio, nullptr, vuota.path()});
    QImage immagine(320, 240, QImage::Format_RGB32);
    int primo = 1;
    for (int i = 0; i < 3; ++i) motore.aggiorna_anteprima(immagine, QStringLiteral("1000"), 0, primo, 15);
    int testi = 0;
    for (const auto& m : dialoghi.messaggi) testi += m.testo.endsWith(QStringLiteral("6: non trovato il file testi.dat"));
    EXPECT_EQ(testi, 1) << "shown once; the preview goes on drawing";

    // A file that is there but empty is not called missing.
    QDir(vuota.path()).mkpath(QStringLiteral("help"));
    QFile vuoto(vuota.path() + QStringLiteral("/help/testi.dat"));
    ASSERT_TRUE(vuoto.open(QIODevice::WriteOnly));
    vuoto.close();
    prova::DialoghiRegistrati dialoghi_vuoto;
    MotoreAnteprima con_file_vuoto(*b.modello, ServiziMotore{&dialoghi_vuoto, &orologio, nullptr, vuota.path()});
    con_file_vuoto.aggiorna_anteprima(immagine, QStringLiteral("1000"), 0, primo, 15);
    QStringList detti;
    for (const auto& m : dialoghi_vuoto.messaggi) detti << m.testo;
    EXPECT_TRUE(detti.filter(QStringLiteral("testi.dat")).join(QString()).endsWith(
        QStringLiteral("6: il file testi.dat è vuoto o danneggiato"))) << detti.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(detti.filter(QStringLiteral("non trovato")).isEmpty());
}

TEST(Motore, LaFrecciaDellEtichettaPuntaDoveLoDiceIlBinario) {
    // The arrow's tip is the point the installed picture placement gives, with or without
    // a placement the label itself is drawn.
    for (const bool con_posa : {true, false}) {
        Banco b;
        b.modello->celle_percorso[21].oggetti[0] = {46, 0, 0, 0, 0, 0};  // brake test at 1050
        std::vector<std::int32_t> posate;
        if (con_posa)
            b.s().posizione_immagine = [&posate](StatoAnteprima& s, std::int32_t posizione) {
                posate.push_back(posizione);
                s.punto_schermo_x = 300;
                s.punto_schermo_y = 250;
                s.larghezza_proiettata = 20;
            };
        b.disegna(QStringLiteral("1000"));
        std::vector<std::vector<std::int64_t>> frecce;
        for (const auto& c : b.registro->chiamate())
            if (c.nome == QLatin1String("Polyline")) frecce.push_back(c.numeri);
        int etichette = 0;
        for (const auto& c : b.registro->chiamate()) etichette += c.nome == QLatin1String("Rectangle");
        EXPECT_EQ(etichette, 1);
        if (!con_posa) {
            EXPECT_TRUE(frecce.empty());
            continue;
        }
        EXPECT_EQ(posate, (std::vector<std::int32_t>{1050}));
        ASSERT_EQ(frecce.size(), 1u);
        ASSERT_GE(frecce[0].size(), 8u);
        EXPECT_EQ(frecce[0][6], 300 + 9) << "the tip: 0.45 of the projected width right of the point";
        EXPECT_EQ(frecce[0][7], 250);
    }
}

// The same line with a left curve.
struct MotoreInCurva : MotoreDiProva {
    MotoreInCurva() { prova::curva_sinistra(*modello, 1200, 3000, 900); }
};

// The frame's drawing layer lays down the event labels it remembers and the captions lay out
// once the texts they meet again: over a curving line, frame after frame, the editor's
// picture is the one of an engine that draws every text anew.
TEST(Motore, EtichetteRicordateComeQuelleDisegnateOgniVolta) {
    struct Motore : MotoreInCurva {
        SuperficieImmagine* superficie = nullptr;
        QImage editor = QImage(600, 378, QImage::Format_RGB32);
        explicit Motore(bool memoria) {
            const int codici[] = {46, 45, 64, 42, 47, 13, 50, 31, 32, 40, 138};
            for (std::size_t c = 0; c < modello->celle_percorso.size(); ++c)
                modello->celle_percorso[c].oggetti[0] = {static_cast<std::uint8_t>(codici[c % 11]), 0, 0, 0, 10, 0};
            // A scene that moves under the labels and under the long ones that run out of their box.
            motore->passi().letti[static_cast<std::size_t>(LettoBinario::linea)] = [](StatoAnteprima& s) {
                disegna_suolo_predefinito(s);
                const int x = s.metro_corrente * 3 % 700 - 50;
                s.superficie->imposta_penna(rgb(200, 30, 30));
                s.superficie->imposta_riempimento(rgb(200, 30, 30));
                s.superficie->rectangle(x, 20, x + 60, 330);
            };
            auto s = std::make_unique<SuperficieImmagine>(600, 378);
            s->imposta_memoria_testi(memoria);
            motore->imposta_memoria_didascalie(memoria);
            superficie = s.get();
            motore->usa_superficie(std::move(s));
            motore->imposta_posizioni_tensione({1500, 2500});
        }
    };
    Motore ricordate(true);
    Motore disegnate(false);
    int primo = 1;
    for (int posizione = 1000; posizione < 3200; posizione += 11) {
        for (Motore* m : {&ricordate, &disegnate}) {
            int p = primo;
            m->motore->aggiorna_anteprima(m->editor, QString::number(posizione), 0, p, opzioni_anteprima::predefinite);
        }
        primo = 0;
        ASSERT_EQ(ricordate.editor, disegnate.editor) << "posizione " << posizione;
    }
    prova::salva_cattura(ricordate.editor, QStringLiteral("etichette_ricordate.png"));
    EXPECT_GT(ricordate.superficie->testi_da_memoria(), 200u);
    EXPECT_EQ(disegnate.superficie->testi_da_memoria(), 0u);
}

// An editor's picture of the frame's size trades its pixels with the frame instead of taking a
// copy: frame after frame, over scenes that leave rows undrawn, read what lies under them,
// write text over the captions' rows and give up, into two editors' pictures in turn, the
// pictures and the frame are those of an engine that copies.
TEST(Motore, IlFotogrammaScambiatoComeQuelloCopiato) {
    struct Motore : MotoreInCurva {
        QImage editor[2] = {QImage(600, 378, QImage::Format_RGB32), QImage(600, 378, QImage::Format_RGB32)};
        int scena = 0;
        explicit Motore(bool scambio) {
            motore->imposta_scambio_pixel(scambio);
            for (QImage& e : editor) e.fill(Qt::magenta);
            PassiAnteprima& p = motore->passi();
            const Passo sfondo = p.disegna_sfondo;
            p.disegna_sfondo = [this, sfondo](StatoAnteprima& s) {
                SuperficieDisegno& f = *s.superficie;
                switch (scena % 5) {
                case 0: sfondo(s); break;  // the whole band
                case 1: break;             // nothing: the previous frame shows through
                case 2:                    // a part of the band
                    f.imposta_penna(rgb(20, 40, 200));
                    f.imposta_riempimento(rgb(20, 40, 200));
                    f.rectangle(120, 30, 400, 150);
                    break;
                case 3: f.cancella(rgb(90, 90, 90)); break;
                default:  // whole rows, then a read and a change of what lies under
                    f.imposta_penna(rgb(200, 200, 0));
                    f.imposta_riempimento(rgb(200, 200, 0));
                    f.rectangle(0, 0, 601, 60);
                    f.set_pixel(30, 100, rgb(f.get_pixel(31, 170) & 0xFF, 255, 0));
                    if (std::uint32_t* r = f.riga(175)) r[300] ^= 0x00FFFFFFu;
                    break;
                }
            };
            p.letti[static_cast<std::size_t>(LettoBinario::linea)] = [this](StatoAnteprima& s) {
                SuperficieDisegno& f = *s.superficie;
                if (scena % 3 != 1) disegna_suolo_predefinito(s);
                const int x = s.metro_corrente * 3 % 500;
                const PuntoGdi punti[] = {{x, 60}, {x + 80, 200}, {x - 30, 330}};
                f.imposta_penna(rgb(200, 30, 30));
                f.imposta_riempimento(rgb(30, 160, 30));
                f.polygon(punti, 3);
                f.imposta_carattere({QStringLiteral("arial"), 12, false});
                f.imposta_penna(rgb(250, 250, 250));
                f.draw_text(QStringLiteral("sopra le didascalie %1").arg(scena), {20, 140, 300, 160}, 0x124);
                if (scena % 7 == 6) errore_fatale(s, QStringLiteral("prova"));  // the frame is given up
            };
        }
        void disegna(int posizione, int primo) {
            int p = primo;
            motore->aggiorna_anteprima(editor[scena % 2], QString::number(posizione), 0, p,
                                       opzioni_anteprima::predefinite);
            ++scena;
        }
    };
    Motore scambiato(true);
    Motore copiato(false);
    int primo = 1;
    for (int posizione = 1000; posizione < 1800; posizione += 13) {
        scambiato.disegna(posizione, primo);
        copiato.disegna(posizione, primo);
        primo = 0;
        for (int k = 0; k < 2; ++k) ASSERT_EQ(scambiato.editor[k], copiato.editor[k]) << "posizione " << posizione;
        // Looking at the frame takes every pixel it still leaves in the picture: seldom, so
        // that most frames are drawn over the traded picture.
        if (scambiato.scena % 11 == 0) {
            ASSERT_EQ(scambiato.motore->fotogramma().immagine(), copiato.motore->fotogramma().immagine())
                << "posizione " << posizione;
        }
    }
}

// The clock of the blinking lights keeps the zone's offset between its readings of the
// zone: what it tells is the local time of a zone three hours ahead of UTC, every reading.
TEST(Motore, LOrologioDiSistemaDaLOraLocale) {
    const QByteArray zona = qgetenv("TZ");
    qputenv("TZ", "PROVA-3");
    OrologioSistema orologio;
    for (int lettura = 0; lettura < 3; ++lettura) {
        const QDateTime letta = orologio.adesso();
        const QDateTime utc = QDateTime::currentDateTimeUtc();
        EXPECT_EQ(letta.offsetFromUtc(), 3 * 3600);
        EXPECT_LE(std::abs(letta.toMSecsSinceEpoch() - utc.toMSecsSinceEpoch()), 1000);
        const int scarto = (letta.time().msecsSinceStartOfDay() - utc.time().msecsSinceStartOfDay() + 86400000) % 86400000;
        EXPECT_NEAR(scarto, 3 * 3600 * 1000, 1000);
    }
    if (zona.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zona);
}

TEST(Motore, LaPrimaPreparazioneDisponeLaFinestraEAvvisaDelloSchermo) {
    struct Caso {
        const char* regola;
        bool con_schermo;
        int larghezza, bit;
        int avvisi;  // of the narrow screen, of the few colours
    };
    const Caso casi[] = {
        {"no screen told: nothing to warn of", false, 0, 0, 0},
        {"a wide, deep screen: no warning", true, 1920, 32, 0},
        {"narrower than 790 pixels: warned once", true, 780, 32, 1},
        {"fewer than 28 bits per pixel: warned once", true, 1024, 16, 1},
        {"both: two warnings", true, 640, 16, 2},
    };
    for (const auto& c : casi) {
        MotoreDiProva b;
        int letture = 0;
        if (c.con_schermo)
            b.motore->schermo = [&] {
                ++letture;
                guida::Schermo s;
                s.larghezza_pixel = c.larghezza;
                s.bit_per_pixel = c.bit;
                return s;
            };
        QImage immagine(600, 378, QImage::Format_RGB32);
        for (int i = 0; i < 3; ++i) {
            int primo = 1;
            b.motore->aggiorna_anteprima(immagine, QStringLiteral("1000"), 0, primo, 15);
        }
        const auto& testi = b.motore->stato().tabella_testi;
        int avvisi = 0;
        for (const auto& m : b.dialoghi.messaggi)
            avvisi += m.testo == testi[24][0] || m.testo == testi[160][1];
        EXPECT_FALSE(testi[24][0].isEmpty());
        EXPECT_EQ(avvisi, c.avvisi) << c.regola;
        EXPECT_EQ(letture, c.con_schermo ? 1 : 0) << c.regola << ": the screen is read by the one set-up";
        EXPECT_EQ(guida::riquadro_di(b.motore->disposizione_finestra(), "Picture2"), QRect(0, 0, 600, 378)) << c.regola;
    }
}
