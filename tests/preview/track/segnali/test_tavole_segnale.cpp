// Tests of the signal boards at the masts of a slice: stripes by board number and signal type, tall boards, the article 53 bis board.
#include "../../scena/scena_prova.h"

#include "preview/engine/superficie/superficie_registrata.h"
#include "preview/track/segnali/tavole_segnale.h"

#include <gtest/gtest.h>

using namespace preview;
using prova_scena::metti;

namespace {

struct BancoTavole {
    std::unique_ptr<scenario::ModelloPercorso> m = prova_scena::percorso_dritto();
    prova_scena::Scena z{*m, 1000};
    SuperficieRegistrata r{600, 378};
    BancoTavole() {
        z.s.superficie = &r;
        z.s.metro_in_esame = 1100;
        z.s.distanza_in_esame = 100;
        z.s.tipo_palo = 1;
        z.s.linea_aerea.palo_sinistro_x = 100;
        z.s.linea_aerea.palo_sinistro_y = 150;
        z.s.linea_aerea.palo_sinistro_larghezza = 10;
        z.s.linea_aerea.palo_sinistro_altezza = 40;
        z.s.linea_aerea.palo_destro_x = 400;
        z.s.linea_aerea.palo_destro_y = 150;
        z.s.linea_aerea.palo_destro_larghezza = 10;
        z.s.linea_aerea.palo_destro_altezza = 40;
    }
    const ChiamataRegistrata* prima(const char* nome) const {
        for (const auto& c : r.chiamate())
            if (c.nome == QLatin1String(nome)) return &c;
        return nullptr;
    }
};

TEST(TavoleSegnale, UnaStrisciaInclinataPerIlSegnaleDiPrimaCategoria) {
    BancoTavole b;
    metti(*b.m, 22, 100, 1 + 10 * (3 * 2 + 0));
    binario::disegna_tavola(b.z.s, 22);
    const ChiamataRegistrata* t = b.prima("Rectangle");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->numeri, (std::vector<std::int64_t>{100, 150, 110, 190}));
    const ChiamataRegistrata* p = b.prima("PolyPolyline");
    ASSERT_TRUE(p);
    // One stripe, Int(0.35 × 40 × 0.27) = 3 rows thick (4 lines), rising to the right by the board's width.
    ASSERT_EQ(p->numeri[0], 16);
    const double c = 150 + 0.378 * 40;
    EXPECT_EQ(p->numeri[1], 100);
    EXPECT_EQ(p->numeri[2], static_cast<int>(arrotonda(c + 9)));
    EXPECT_EQ(p->numeri[3], 109);
    EXPECT_EQ(p->numeri[4], static_cast<int>(arrotonda(c)));
}

TEST(TavoleSegnale, StrisceSecondoIlNumeroELaTavolaAlta) {
    struct Caso {
        int numero;
        bool alta;
        int strisce;
    };
    for (const Caso c : {Caso{1, false, 1}, Caso{2, false, 2}, Caso{3, false, 3}, Caso{4, false, 4}, Caso{2, true, 6}}) {
        BancoTavole b;
        metti(*b.m, 22, 100, c.numero + 10 * (3 * 1 + 0), 0, c.alta ? 1 : 0);
        binario::disegna_tavola(b.z.s, 22);
        const ChiamataRegistrata* p = b.prima("PolyPolyline");
        ASSERT_TRUE(p) << c.numero;
        int n = 0, punti = 0;
        while (n < static_cast<int>(p->numeri.size()) && 2 * punti + n < static_cast<int>(p->numeri.size()))
            punti += static_cast<int>(p->numeri[static_cast<std::size_t>(n++)]);
        EXPECT_EQ(n, c.strisce) << c.numero;
    }
}

TEST(TavoleSegnale, NienteSulTrattoDelBivioESolo53bisConEntrambe) {
    BancoTavole b;
    metti(*b.m, 22, 100, 61);
    metti(*b.m, 22, 99);
    binario::disegna_tavola(b.z.s, 22);
    // The article 53 bis board: the board and its four black quarters.
    EXPECT_EQ(b.r.nomi().count(QStringLiteral("PolyPolygon")), 1);
    EXPECT_EQ(b.r.nomi().count(QStringLiteral("PolyPolyline")), 0);
    b.r.azzera();
    b.m->bivi_calcolati[0].posizione = 1050;
    b.m->bivi_calcolati[0].indice_palone_unico = 100;
    binario::disegna_tavola(b.z.s, 22);
    EXPECT_TRUE(b.r.chiamate().empty());
}

}  // namespace
