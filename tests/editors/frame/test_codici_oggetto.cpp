// The object-code table and the menu table agree, and the route model reads as the position displays expect.
#include "editors/frame/codici_oggetto.h"
#include "editors/frame/lettura_modello.h"
#include "scenario/modello/modello_percorso.h"
#include "editors/frame/voci_menu.h"

#include <gtest/gtest.h>
#include <set>

using namespace editors;

TEST(CodiciOggetto, UnaRigaPerCodiceConLaChiaveDellaFamiglia)
{
    std::set<int> visti;
    for (const auto& c : tabella_codici_oggetto()) {
        EXPECT_TRUE(visti.insert(c.codice).second) << c.codice;
        const bool di_linea = c.codice >= 901 && c.codice <= 910;
        EXPECT_EQ(c.chiave == ChiaveOggetto::linea, di_linea) << c.codice;
    }
    EXPECT_EQ(visti.size(), 59u);
}

TEST(CodiciOggetto, SoloICodiciDiNavigazioneNonSonoMemorizzati)
{
    const std::set<int> navigazione{0, 101, 104, 901, 902, 903, 904, 907, 908};
    for (const auto& c : tabella_codici_oggetto()) EXPECT_EQ(!c.memorizzato, navigazione.count(c.codice) == 1) << c.codice;
}

TEST(CodiciOggetto, OgniVoceEditoreNominaLaVoceDelSuoCodice)
{
    int voci_editore = 0;
    for (BarraMenu barra : {barra_principale, barra_editore}) {
        int in_barra = 0;
        for (const VoceMenu* v : voci_della_barra(barra)) {
            if (v->azione != AzioneVoce::editore) continue;
            ++in_barra;
            const auto* c = cerca_codice_oggetto(v->codice);
            ASSERT_NE(c, nullptr) << v->nome;
            EXPECT_STREQ(c->voce_menu, v->nome);
        }
        EXPECT_EQ(in_barra, 58);
        voci_editore += in_barra;
    }
    EXPECT_EQ(voci_editore, 116);
    // 201 is the one code without an entry.
    for (const auto& c : tabella_codici_oggetto()) EXPECT_EQ(c.voce_menu == nullptr, c.codice == 201) << c.codice;
}

TEST(CodiciOggetto, RicercaPerFinestra)
{
    EXPECT_EQ(cerca_finestra_oggetto(u"Form_stazioni")->codice, 200);
    EXPECT_EQ(cerca_finestra_oggetto(u"Form_velocita_limite")->codice, 317);
    EXPECT_EQ(cerca_finestra_oggetto(u"Form_linea"), nullptr);
    EXPECT_EQ(cerca_codice_oggetto(999), nullptr);
}

TEST(LetturaModello, ValoriDiUnaCella)
{
    scenario::ModelloPercorso modello;
    modello.celle_percorso.resize(3);
    modello.celle_percorso[2].velocita_limite = 18;
    modello.celle_percorso[2].pendenza_cella = 88;
    modello.celle_percorso[2].aderenza_cella = 4;
    const LetturaModello lettura(modello);
    EXPECT_EQ(lettura.valore_cella(base::ValoreCella::velocita, 2), 18.0);
    EXPECT_EQ(lettura.valore_cella(base::ValoreCella::pendenza, 2), -12.0) << "per mille, downhill";
    EXPECT_EQ(lettura.valore_cella(base::ValoreCella::aderenza, 2), 4.0);
    EXPECT_EQ(lettura.valore_cella(base::ValoreCella::velocita, 3), std::nullopt) << "beyond the route";
    EXPECT_EQ(lettura.valore_cella(base::ValoreCella::velocita, -1), std::nullopt);
}
