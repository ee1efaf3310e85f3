// The checks of storing a light signal: their order, their messages and what they leave in the boxes.
#include "banco_modello.h"

using namespace segnali;
using R = EsitoControllo::Rifiuto;

namespace {

const char* sinistro = "posizione_sg=1000;tipo_sx_sg=1;Combocodice_colore_sx_1=3;Combocodice_colore_sx_2=1;Combocodice_colore_sx_3=1;";

QString righe(std::initializer_list<const char*> r)
{
    QString t = QStringLiteral("Inserire correttamente i seguenti dati:\r\n");
    for (const char* x : r) t += QString::fromUtf8(x) + QStringLiteral("\r\n");
    return t;
}

}  // namespace

TEST(ControlliSegnale, OrdineEMessaggi)
{
    struct Caso {
        std::string caselle;
        bool distanza;  // the SCMT distance is checked (save, modify), not by a copy
        R rifiuto;
        QString messaggio;
        const char* fuoco;
    };
    const QString scmt = QStringLiteral("- Approccio a velocità ridotta  (valori ammessi da 10 a 200 metri)\r\n");
    const QString nessuno = QStringLiteral("Almeno un segnale deve essere presente");
    const std::string s = sinistro;
    const Caso casi[] = {
        {"posizione_sg=1000", true, R::nessun_segnale, nessuno, "tipo_sx_sg"},
        {"posizione_sg=1000;tipo_sx_sg=0;tipo_dx_sg=", true, R::nessun_segnale, nessuno, "tipo_sx_sg"},
        {"tipo_sx_sg=3;tipo_dx_sg=0", true, R::campi, righe({"- posizione segnale", "- tipo di segnale", "- colore disco 1 sx",
                                                             "- colore disco 2 sx", "- colore disco 3 sx"}), ""},
        {"posizione_sg=5;tipo_sx_sg=0;tipo_dx_sg=3;Combocodice_colore_dx_2=1", true, R::campi,
         righe({"- colore disco 1 dx", "- colore disco 3 dx"}), ""},
        {s + "ritardo_sg=980;Option1=1", true, R::nessuno, {}, ""},
        {s + "ritardo_sg=981;Option1=1", true, R::campi, righe({"- ritardo segnale (massimo 980s con attivazione a 700 metri)"}), ""},
        {s + "ritardo_sg=400;Option2=1", true, R::nessuno, {}, ""},
        {s + "ritardo_sg=401;Option2=1", true, R::campi, righe({"- ritardo segnale (massimo 400s con attivazione a 300 metri)"}), ""},
        {"posizione_sg=1000;tipo_sx_sg=0;tipo_dx_sg=1;ritardo_sg=990;Option1=1;Combocodice_colore_dx_1=2;Combocodice_colore_dx_2=1;"
         "Combocodice_colore_dx_3=1", true, R::campi, righe({"- ritardo segnale (massimo 980s con attivazione a 700 metri)"}), ""},
        {s + "Check1(2)=1;Text1=10", true, R::nessuno, {}, ""},
        {s + "Check1(2)=1;Text1=200", true, R::nessuno, {}, ""},
        {s + "Check1(2)=1;Text1=9", true, R::distanza_scmt, scmt, "Text1"},
        {s + "Check1(2)=1;Text1=201", true, R::distanza_scmt, scmt, "Text1"},
        {s + "Check1(2)=1;Text1=", true, R::distanza_scmt, scmt, "Text1"},
        {s + "Check1(2)=1;Text1=150m", true, R::distanza_scmt, scmt, "Text1"},
        {s + "Check1(2)=0;Text1=500", true, R::nessuno, {}, ""},
        // The distance comes before every other check, and a copy skips it.
        {"Check1(2)=1;Text1=500", true, R::distanza_scmt, scmt, "Text1"},
        {s + "Check1(2)=1;Text1=500", false, R::nessuno, {}, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caselle);
        auto t = banco::caselle(c.caselle.c_str());
        const EsitoControllo e = controlla_segnale(t, c.distanza);
        EXPECT_EQ(e.rifiuto, c.rifiuto);
        EXPECT_EQ(e.messaggio, c.messaggio);
        EXPECT_EQ(e.fuoco, QString::fromLatin1(c.fuoco));
        if (!e.fuoco.isEmpty()) {
            EXPECT_TRUE(t.value(e.fuoco).isEmpty()) << "the refused box is emptied";
        }
    }
}

TEST(ControlliSegnale, CiòCheLasciaNelleCaselle)
{
    auto t = banco::caselle("posizione_sg=1000;tipo_sx_sg=0;tipo_dx_sg=2;rappel_dx_sg=x;ritardo_sg=;Combocodice_colore_dx_1=4;"
                            "Combocodice_colore_dx_2=1;Combocodice_colore_dx_3=1");
    ASSERT_TRUE(controlla_segnale(t, true));
    for (const char* n : {"rappel_dx_sg", "ritardo_sg", "rappel_sx_sg", "tavole_sx_sg", "tavole_dx_sg"})
        EXPECT_EQ(t.value(QLatin1String(n)), QStringLiteral("0")) << n;
    for (const char* n : {"Combocodice_colore_sx_1", "Combocodice_colore_sx_2", "Combocodice_colore_sx_3"})
        EXPECT_EQ(t.value(QLatin1String(n)), QStringLiteral("8")) << "the lamps of an absent side";
    const SegnaleLuminoso s = segnale_da_caselle(t);
    EXPECT_EQ(s.sx.dischi, (std::array<int, 3>{0, 0, 0}));
}
