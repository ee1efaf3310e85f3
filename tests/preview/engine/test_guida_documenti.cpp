// Tests of the driver's documents of a run: which files are listed, their order and their display names.
#include "preview/engine/guida/documenti.h"

#include "cartella_guida.h"

#include <gtest/gtest.h>

using namespace preview;
using namespace preview::guida;

namespace {

struct Cartella : test::CartellaGuida {
    Cartella() {
        s.tabella_testi[80][1] = QStringLiteral("troppi documenti del treno");
        s.tabella_testi[81][1] = QStringLiteral("troppi documenti della linea");
    }
    QStringList treno() const { return pieni(s.scena.elenco_documenti); }
    QStringList linea() const { return pieni(g.elenco_documenti_linea); }
    template <std::size_t N>
    static QStringList pieni(const std::array<QString, N>& elenco) {
        QStringList l;
        for (const auto& v : elenco)
            if (!v.isEmpty()) l << v;
        return l;
    }
};

}  // namespace

TEST(DocumentiGuida, QualiFileDelTrenoSonoDocumenti) {
    struct Caso {
        const char* nome;
        QByteArray contenuto;
        const char* voce;  // "" = left out
    };
    const Caso casi[] = {
        {"L1_1234_orario.bmp", "x", "orario"},
        {"L1_1234_orario2.BMP", "x", ""},          // the extension's letter case counts
        {"L1_1234_a.b.txt", "x", ""},              // two dots: no document extension
        {"L1_1234_disegno.emf", "x", "disegno"},
        {"L1_1234_senza_estensione", "x", ""},
        {"L1_1234_rallentamenti.txt", "Nessuna prescrizione oggi", ""},
        {"L1_1234_rallentamento_b.txt", "km 12 a 30 km/h", "rallentamento_b"},
        {"L1_1234_scheda_treno.txt", "Orario: ...................", ""},
        {"L1_1234_scheda_treno2.txt", "Orario: 10.15", "scheda_treno2"},
        {"L1_1234_scheda_treno3.bmp", "...................", "scheda_treno3"},  // a picture is never a form
        {"L1_1234_nota_note.txt", "x", ""},
        {"L1_1234_Immagine3.bmp", "x", ""},
        {"L1_1234_messaggio1.txt", "x", ""},
        {"L1_1234_dmdt1.txt", "x", ""},
        {"L1_1234_consegnarit1.txt", "x", ""},
        {"L1_1234_vuoto-.txt", "x", ""},
        {"L1_1234_x_linea.txt", "x", ""},
        {"l1_1234_minuscolo.jpg", "x", "minuscolo"},  // the listing ignores letter case
        {"L1_9999_altro.bmp", "x", ""},
    };
    Cartella c;
    QStringList attese;
    for (const auto& caso : casi) {
        c.file(QString::fromUtf8(caso.nome), caso.contenuto);
        if (*caso.voce) attese << QString::fromUtf8(caso.voce);
    }
    memorizza_documenti(c.s, c.g);
    QStringList trovate = c.treno();
    std::sort(attese.begin(), attese.end());
    std::sort(trovate.begin(), trovate.end());
    EXPECT_EQ(trovate, attese);
    EXPECT_TRUE(c.s.errore_fotogramma.isEmpty());
}

TEST(DocumentiGuida, ListaDellaLineaSenzaSfondiNeVuoti) {
    Cartella c;
    for (const char* nome : {"L1_linea.bmp", "L1_linea   .txt", "L1_lineaorario.txt", "L1_lineaSfondo1.bmp",
                             "L1_lineaimmagine2.jpg", "L1_lineaavviso.gif", "L1_1234_x.txt"})
        c.file(QString::fromUtf8(nome));
    memorizza_documenti(c.s, c.g);
    EXPECT_EQ(c.linea(), (QStringList{"avviso", "orario"}));
    EXPECT_EQ(c.treno(), QStringList{"x"});
}

TEST(DocumentiGuida, OrdineConSchedeTrenoPrima) {
    struct Caso {
        const char* s1;
        const char* s2;
        bool maggiore;
    };
    const Caso casi[] = {
        {"avviso", "scheda_treno", true},    // the train card gets a leading blank
        {"scheda_treno", "avviso", false},
        {"SCHED_TRENO", "avviso", false},    // letter case ignored in the card test
        {"zeta", "alfa", true},
        {"a b", "ab", false},                // blanks do not count
        {"B", "a", false},                   // character codes: capitals first
        {"orario", "orario", false},
    };
    for (const auto& caso : casi)
        EXPECT_EQ(documento_stringa1_maggiore_stringa2(QString::fromUtf8(caso.s1), QString::fromUtf8(caso.s2)),
                  caso.maggiore)
            << caso.s1 << " / " << caso.s2;

    Cartella c;
    for (const char* nome : {"L1_1234_orario.bmp", "L1_1234_avviso.txt", "L1_1234_scheda_treno.bmp",
                             "L1_1234_b modulo.txt"})
        c.file(QString::fromUtf8(nome));
    memorizza_documenti(c.s, c.g);
    EXPECT_EQ(c.treno(), (QStringList{"scheda_treno", "avviso", "b modulo", "orario"}));
}

TEST(DocumentiGuida, NomeDaMostrare) {
    const std::pair<const char*, const char*> casi[] = {
        {"modulo n 3", "modulo    N° 3"},
        {"foglio n 12", "foglio    N° 12"},
        {"fogliN7", "fogli    N° 7"},
        {"modulo n 0", "modulo n 0"},   // no number above 0: unchanged
        {"orario", "orario"},
        {"n", "n"},
        {"", ""},
    };
    for (const auto& [nome, atteso] : casi)
        EXPECT_EQ(documento_nome(QString::fromUtf8(nome)), QString::fromUtf8(atteso)) << nome;
}

TEST(DocumentiGuida, TroppiDocumentiFermanoLaCorsa) {
    struct Caso {
        const char* formato;
        int quanti;
        bool errore;
        const char* codice;
    };
    const Caso casi[] = {
        {"L1_1234_d%1.txt", 59, false, ""},
        {"L1_1234_d%1.txt", 60, true, " 600 "},
        {"L1_linead%1.txt", 29, false, ""},
        {"L1_linead%1.txt", 30, true, " 601 "},
    };
    for (const auto& caso : casi) {
        Cartella c;
        for (int i = 0; i < caso.quanti; ++i) c.file(QString::fromUtf8(caso.formato).arg(i, 2, 10, QChar(u'0')));
        memorizza_documenti(c.s, c.g);
        EXPECT_EQ(!c.s.errore_fotogramma.isEmpty(), caso.errore) << caso.formato << caso.quanti;
        if (caso.errore) {
            EXPECT_TRUE(c.s.errore_fotogramma.contains(QString::fromUtf8(caso.codice)));
        }
    }
}

TEST(DocumentiGuida, CartellaMancanteDaListeVuote) {
    StatoAnteprima s;
    StatoGuida g;
    s.cartella_programma = QStringLiteral("/non/esiste");
    s.scena.elenco_documenti[0] = QStringLiteral("vecchio");
    g.elenco_documenti_linea[0] = QStringLiteral("vecchio");
    memorizza_documenti(s, g);
    EXPECT_TRUE(s.scena.elenco_documenti[0].isEmpty());
    EXPECT_TRUE(g.elenco_documenti_linea[0].isEmpty());
}
