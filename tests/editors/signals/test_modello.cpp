// The light-signal model: the codecs, boxes to rows to boxes for every encoding, the repository's transactions, the exported lines.
#include "banco_modello.h"

#include "editors/signals/modello/codifiche.h"
#include "scenario/sezioni/contesto_sezioni.h"

using namespace segnali;

TEST(CodificheSegnale, RitardoPermissivoTabellaEDischi)
{
    struct CasoRitardo {
        double stored;
        Ritardo shown;
    };
    for (const auto& c : std::initializer_list<CasoRitardo>{{0, {0, Attivazione::nessuna}},
                                                            {0.25, {250, Attivazione::a_700}},
                                                            {0.98, {980, Attivazione::a_700}},
                                                            {0.0025, {2, Attivazione::a_700}},  // a half to the even second
                                                            {0.0035, {4, Attivazione::a_700}},
                                                            {1, {1, Attivazione::a_300}},
                                                            {120, {120, Attivazione::a_300}}}) {
        EXPECT_EQ(decodifica_ritardo(c.stored), c.shown) << c.stored;
        // Thousands of seconds that are not whole seconds come back rounded, so only whole ones are stored as they were.
        if (c.stored != 0.0025 && c.stored != 0.0035) { EXPECT_DOUBLE_EQ(codifica_ritardo(c.shown, true), c.stored) << c.stored; }
    }
    EXPECT_EQ(codifica_ritardo({120, Attivazione::a_300}, false), 0) << "no delay without the left signal";

    struct CasoPermissivo {
        int p, v, stored;
    };
    for (const auto& c : std::initializer_list<CasoPermissivo>{{15, 14, 0}, {15, 12, 12}, {2, 12, 2}, {2, -1, 2}, {-1, 14, -1}})
        EXPECT_EQ(codifica_permissivo(c.p, c.v), c.stored) << c.p << "," << c.v;
    EXPECT_EQ(decodifica_permissivo(0, true), (SceltaPermissivo{15, 14}));
    EXPECT_EQ(decodifica_permissivo(12, true), (SceltaPermissivo{15, 12}));
    EXPECT_EQ(decodifica_permissivo(3, true), (SceltaPermissivo{3, -1}));
    EXPECT_EQ(decodifica_permissivo(-1, false), (SceltaPermissivo{-1, -1}));

    for (const auto& [codice, colore, scritta] : std::initializer_list<std::tuple<int, int, int>>{
             {1, 1, 0}, {2, 1, 1}, {6, 1, 5}, {7, 2, 0}, {10, 2, 3}, {12, 2, 5}}) {
        EXPECT_EQ(codifica_tabella(codice), std::pair(colore, scritta)) << codice;
        EXPECT_EQ(decodifica_tabella(colore, scritta), codice) << codice;
    }
    EXPECT_EQ(codifica_tabella(-1), std::pair(0, 0));
    EXPECT_EQ(codifica_tabella(13), std::pair(0, 0));
    EXPECT_EQ(decodifica_tabella(1, 7), -1);
    EXPECT_EQ(decodifica_tabella(0, 0), -1);
    EXPECT_EQ(testo_tabella(10), QStringLiteral("Part.interna 2"));
    EXPECT_EQ(codifica_disco(8), 0);
    EXPECT_EQ(codifica_disco(5), 5);
}

namespace {


struct CasoGiro {
    const char* nome;
    const char* caselle;  // typed into the boxes of a new signal at 1000
    const char* segnale;  // id_treno|posizione|tipo_sx|disco1..3_sx|tipo_dx|disco1_dx|vela|ritardo
    const char* uc;       // the segnali_uc rows, ";" between them
    const char* mostrate; // boxes that show the stored signal again
};

const CasoGiro casi_giro[] = {
    {"only a right signal: the left side and the delay store zeros",
     "tipo_sx_sg=0;Combocodice_colore_sx_1=8;Combocodice_colore_sx_2=8;Combocodice_colore_sx_3=8;rappel_sx_sg=2;ritardo_sg=120;"
     "Option2=1;tipo_dx_sg=1;Combocodice_colore_dx_1=2;Combocodice_colore_dx_2=1;Combocodice_colore_dx_3=1;Check_vela_quadra_sd=1",
     "7|1000|0|0|0|0|1|2|1|0", "",
     "tipo_sx_sg=0;rappel_sx_sg=0;Combo_colore_sx_1=Nessuna luce;Combocodice_colore_sx_1=0;Combo_colore_dx_1=Rosso;"
     "Combocodice_colore_dx_1=2;Combo_colore_dx_2=Spento;Check_vela_quadra_sd=1;ritardo_sg=0;Option3=1;Option2=0"},
    {"a 700 m delay, a permissive letter, a board and a kilometre",
     "tipo_sx_sg=2;Combocodice_colore_sx_1=2;Combocodice_colore_sx_2=3;Combocodice_colore_sx_3=0;tipo_dx_sg=0;ritardo_sg=980;Option1=1;"
     "numero_sx_sg=12;Combocodice_permissivo_sx=3;Combocodice_v_sx=14;Combocodice_tabella_sx=12;prog_km_sg_sx=7",
     "7|1000|2|2|3|0|0|0|0|0.98", "7|1000|0|12|0|3|0|2|5|7|0|0",
     "ritardo_sg=980;Option1=1;numero_sx_sg=12;Combo_permissivo_sx=P accesa;Combocodice_permissivo_sx=3;Combo_v_sx=Assente;"
     "Combocodice_v_sx=-1;Combo_tabella_sx=Part.interna 4;Combocodice_tabella_sx=12;prog_km_sg_sx=7;Combo_colore_sx_3=Nessuna luce"},
    {"No Permissivo with an inverted V stores the V",
     "tipo_sx_sg=0;tipo_dx_sg=2;Combocodice_colore_dx_1=4;Combocodice_colore_dx_2=1;Combocodice_colore_dx_3=1;"
     "Combocodice_permissivo_dx=15;Combocodice_v_dx=12",
     "7|1000|0|0|0|0|2|4|0|0", "7|1000|1|0|0|12|0|0|0|0|0|0",
     "Combo_permissivo_dx=No Permissivo;Combocodice_permissivo_dx=15;Combo_v_dx=V rovesciata accesa;Combocodice_v_dx=12"},
    {"No Permissivo with Assente stores 0 and shows both again",
     "tipo_sx_sg=1;Combocodice_colore_sx_1=3;Combocodice_colore_sx_2=1;Combocodice_colore_sx_3=1;tipo_dx_sg=0;"
     "Combocodice_permissivo_sx=15;Combocodice_v_sx=14",
     "7|1000|1|3|1|1|0|0|0|0", "7|1000|0|0|0|0|0|0|0|0|0|0",
     "Combo_permissivo_sx=No Permissivo;Combocodice_permissivo_sx=15;Combo_v_sx=Assente;Combocodice_v_sx=14"},
    {"a side whose only extras are its metres, Km and letter d keeps them",
     "tipo_sx_sg=0;tipo_dx_sg=1;Combocodice_colore_dx_1=2;Combocodice_colore_dx_2=1;Combocodice_colore_dx_3=1;prog_m_sg_dx=250;"
     "Check_scritta_km_dx=1;Check_lettera_d=1",
     "7|1000|0|0|0|0|1|2|0|0", "7|1000|1|0|1|-1|0|0|0|0|250|1",
     "prog_m_sg_dx=250;Check_scritta_km_dx=1;Check_lettera_d=1;Combo_permissivo_dx=;Combocodice_permissivo_dx=-1"},
    {"SCMT on a right signal alone brings its side row, where the export finds it",
     "tipo_sx_sg=0;tipo_dx_sg=1;Combocodice_colore_dx_1=2;Combocodice_colore_dx_2=1;Combocodice_colore_dx_3=1;Check1(1)=1",
     "7|1000|0|0|0|0|1|2|0|0", "7|1000|1|0|0|-1|0|0|0|0|0|0;7|1000|3|0|1|0|0|0|0|0|0|0", "Check1(1)=1;Check1(0)=0;Text1="},
    {"the reduced-speed approach with its distance brings the left row",
     "tipo_sx_sg=1;Combocodice_colore_sx_1=3;Combocodice_colore_sx_2=1;Combocodice_colore_sx_3=1;tipo_dx_sg=0;Check1(2)=1;Text1=150",
     "7|1000|1|3|1|1|0|0|0|0", "7|1000|0|0|0|-1|0|0|0|0|0|0;7|1000|3|0|0|1|150|0|0|0|0|0", "Check1(2)=1;Text1=150"},
};

}  // namespace

TEST(ModelloSegnale, CaselleRigheCaselleperOgniCodifica)
{
    for (const auto& c : casi_giro) {
        SCOPED_TRACE(c.nome);
        banco::BancoModello b;
        auto t = banco::caselle(c.caselle);
        t.insert(QStringLiteral("posizione_sg"), QStringLiteral("1000"));
        ASSERT_TRUE(controlla_segnale(t, true)) << controlla_segnale(t, true).messaggio.toStdString();
        const auto id = inserisci_segnale(b.archivio, b.treno, segnale_da_caselle(t));
        ASSERT_TRUE(id.riuscito()) << id.messaggio().toStdString();
        EXPECT_EQ(b.righe_segnali(), QStringList{QString::fromLatin1(c.segnale)});
        EXPECT_EQ(b.righe_uc(), QString::fromLatin1(c.uc).split(QLatin1Char(';'), Qt::SkipEmptyParts));

        const auto letto = leggi_segnale(b.archivio, b.treno, 1000);
        ASSERT_TRUE(letto.riuscito() && letto->has_value());
        EXPECT_EQ((*letto)->id, *id);
        const TestiCaselle mostrate = caselle_da_segnale(**letto, b.elenchi);
        for (const QString& a : QString::fromUtf8(c.mostrate).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            EXPECT_EQ(mostrate.value(a.section(QLatin1Char('='), 0, 0)), a.section(QLatin1Char('='), 1)) << a.toStdString();
        // Shown and stored again, the signal is the same.
        EXPECT_EQ(segnale_da_caselle(mostrate), **letto);
    }
}

TEST(ModelloSegnale, UnaRigaPerTrenoEPosizione)
{
    banco::BancoModello b;
    auto t = banco::caselle("posizione_sg=1500;tipo_sx_sg=1;Combocodice_colore_sx_1=3;Combocodice_colore_sx_2=1;Combocodice_colore_sx_3=1");
    ASSERT_TRUE(inserisci_segnale(b.archivio, b.treno, segnale_da_caselle(t)).riuscito());
    EXPECT_TRUE(*posizione_occupata(b.archivio, b.treno, 1500));
    EXPECT_FALSE(*posizione_occupata(b.archivio, b.treno, 1550));
    EXPECT_FALSE(*posizione_occupata(b.archivio, b.treno + 1, 1500)) << "another train's signal does not block";
    // Values are bound as numbers, never as text.
    EXPECT_EQ(b.righe(QStringLiteral("SELECT typeof(posizione_sg), typeof(tipo_sx_sg), typeof(ritardo_sg) FROM segnali")),
              QStringList{QStringLiteral("integer|integer|integer")});
}

TEST(ModelloSegnale, LaModificaPortaConSeLeRigheEToglieGliExtraSvuotati)
{
    banco::BancoModello b;
    auto t = banco::caselle("posizione_sg=1000;tipo_sx_sg=2;Combocodice_colore_sx_1=2;Combocodice_colore_sx_2=1;Combocodice_colore_sx_3=1;"
                            "numero_sx_sg=5;Check1(0)=1");
    const auto id = inserisci_segnale(b.archivio, b.treno, segnale_da_caselle(t));
    ASSERT_TRUE(id.riuscito());
    // A level-crossing signal's SCMT row at the same place is not the light signal's.
    ASSERT_TRUE(b.archivio.esegui(QStringLiteral("INSERT INTO segnali_uc (id_treno, posizione_sg_uc, sx_dx, numero_sg) VALUES (7, 1000, 2, 1)")));

    // Moved to 1013 with its SCMT box unticked: the rows follow it, the SCMT row stays with its settings at 0.
    t.insert(QStringLiteral("id_sg"), QString::number(*id));
    t.insert(QStringLiteral("posizione_sg"), QStringLiteral("1013"));
    t.insert(QStringLiteral("Check1(0)"), QStringLiteral("0"));
    ASSERT_TRUE(modifica_segnale(b.archivio, b.treno, 1000, segnale_da_caselle(t)));
    EXPECT_EQ(b.righe_segnali(), QStringList{QStringLiteral("7|1013|2|2|1|1|0|0|0|0")});
    EXPECT_EQ(b.righe_uc(), (QStringList{QStringLiteral("7|1000|2|1|0|0|0|0|0|0|0|0"), QStringLiteral("7|1013|0|5|0|-1|0|0|0|0|0|0"),
                                         QStringLiteral("7|1013|3|0|0|0|0|0|0|0|0|0")}));

    // The number emptied: the left row goes, nothing of it is exported any more.
    t.insert(QStringLiteral("numero_sx_sg"), QString());
    ASSERT_TRUE(modifica_segnale(b.archivio, b.treno, 1013, segnale_da_caselle(t)));
    EXPECT_EQ(b.righe_uc(), (QStringList{QStringLiteral("7|1000|2|1|0|0|0|0|0|0|0|0"), QStringLiteral("7|1013|3|0|0|0|0|0|0|0|0|0")}));

    // A signal no longer in the database: refused, nothing written.
    auto perso = segnale_da_caselle(t);
    perso.id = *id + 100;
    perso.posizione = 2000;
    EXPECT_FALSE(modifica_segnale(b.archivio, b.treno, 1013, perso));
    EXPECT_EQ(b.righe_uc().size(), 2);

    ASSERT_TRUE(elimina_segnale(b.archivio, b.treno, *id, 1013));
    EXPECT_TRUE(b.righe_segnali().isEmpty());
    EXPECT_EQ(b.righe_uc(), QStringList{QStringLiteral("7|1000|2|1|0|0|0|0|0|0|0|0")});
}

// With no train current a signal is neither added nor changed: the rows stay with their train and none is train 0's.
TEST(ModelloSegnale, NessunSegnaleSiMemorizzaSenzaTreno)
{
    banco::BancoModello b;
    auto t = banco::caselle("posizione_sg=5000;tipo_sx_sg=2;Combocodice_colore_sx_1=2;Combocodice_colore_sx_2=1;Combocodice_colore_sx_3=1;"
                            "numero_sx_sg=5;Check1(0)=1");
    const auto nuovo = inserisci_segnale(b.archivio, 0, segnale_da_caselle(t));
    ASSERT_FALSE(nuovo.riuscito());
    EXPECT_EQ(nuovo.messaggio(), base::StatoLavoro::testo_nessun_treno());
    const auto id = inserisci_segnale(b.archivio, b.treno, segnale_da_caselle(t));
    ASSERT_TRUE(id.riuscito());
    const QStringList prima = b.righe_segnali() + b.righe_uc();
    t.insert(QStringLiteral("id_sg"), QString::number(*id));
    const base::Esito cambiato = modifica_segnale(b.archivio, 0, 5000, segnale_da_caselle(t));
    EXPECT_FALSE(cambiato);
    EXPECT_EQ(cambiato.messaggio, base::StatoLavoro::testo_nessun_treno());
    EXPECT_EQ(b.righe_segnali() + b.righe_uc(), prima);
}

TEST(ModelloSegnale, IlFileDelTrenoPortaLeRigheDelSegnale)
{
    banco::BancoModello b;
    auto t = banco::caselle("posizione_sg=1000;tipo_sx_sg=2;Combocodice_colore_sx_1=2;Combocodice_colore_sx_2=3;Combocodice_colore_sx_3=1;"
                            "rappel_sx_sg=1;tavole_sx_sg=1;striscia_sx_sg=1;tipo_dx_sg=1;Combocodice_colore_dx_1=3;"
                            "Combocodice_colore_dx_2=1;Combocodice_colore_dx_3=1;Check_vela_quadra_sd=1;ritardo_sg=250;Option1=1;"
                            "numero_sx_sg=12;Combocodice_permissivo_sx=3;Combocodice_tabella_sx=8;prog_km_sg_sx=7;prog_m_sg_sx=45;"
                            "Check1(1)=1;Check1(2)=1;Text1=150");
    ASSERT_TRUE(inserisci_segnale(b.archivio, b.treno, segnale_da_caselle(t)).riuscito());
    base::StatoLavoro stato;
    stato.idtreno = b.treno;
    QStringList testo;
    scenario::ContestoSezioni c(b.archivio, stato, testo);
    for (const auto& s : scenario::sezioni_treno())
        if (s.scrivi && (QByteArrayView(s.parole_chiave) == "segnale" || QByteArrayView(s.parole_chiave) == "segnale uc")) s.scrivi(c);
    EXPECT_EQ(testo, (QStringList{QStringLiteral("segnale,     1000,2,2,3,1,1,1,1,  1,3,1,1,0,0,0,1,139"), QString(),
                                  QStringLiteral("segnale uc,     1000,0,012,0,03,00,0,0,0,2,1,007,045,0,0,0,0,0,1,150"),
                                  QString()}));
}
