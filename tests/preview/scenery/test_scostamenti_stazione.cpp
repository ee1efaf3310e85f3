// The lateral-offset tables of station layouts: every value of every table for every curve class that reaches its row.
#include "preview/scenery/scostamenti_stazione.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace preview::paesaggio;

// One text line per offset of a table: the name, the offset's number, then its value in
// each row ("x": the offset is not written).
const char* const valori_attesi[] = {
    "fnvdingresso_23_b2 1 : 0.01 0.01 0.00 0.00 0.00 0.00 -0.01 0.00 0.00 0.00 0.00 0.00 0.00",
    "fnvdingresso_23_b2 2 : 3.72 3.70 3.69 3.69 3.68 3.68 3.33 3.32 3.33 3.31 3.31 3.31 3.31",
    "fnvdingresso_23_b2 3 : 0.09 0.10 0.10 0.11 0.11 0.12 -0.27 -0.28 -0.28 -0.28 -0.28 -0.28 -0.28",
    "fnvdingresso_23_b2 4 : 3.77 3.76 3.75 3.74 3.74 3.74 3.38 3.38 3.38 3.37 3.38 3.36 3.32",
    "fnvdingresso_23_b1 1 : -0.19 -0.18 -0.16 -0.16 -0.13 -0.15 -0.14 -0.15 -0.15 -0.15 -0.14 -0.11 -0.10",
    "fnvdingresso_23_b1 2 : 4.13 4.11 4.07 4.05 4.04 4.05 3.68 3.65 3.64 3.63 3.60 3.59 3.55",
    "fnvdingresso_23_b1 3 : 0.12 0.12 0.15 0.15 0.15 0.15 -0.24 -0.25 -0.24 -0.24 -0.24 -0.24 -0.24",
    "fnvdingresso_23_b1 4 : x x x x x x x x x x x x x",
    "fnvdingresso_23_2b1 1 : 1.34 1.60 1.75 1.80 1.90 1.87 1.82 1.82 1.82 1.88 1.98 2.18 2.38",
    "fnvdingresso_23_2b1 2 : 0.04 -0.23 -0.34 -0.44 -0.55 -0.70 -0.86 -0.86 -0.86 -0.86 -0.96 -0.96 -0.96",
    "fnvdingresso_23_2b1 3 : -9.41 -9.41 -9.44 -9.45 -9.46 -9.45 -9.88 -9.87 -9.88 -9.88 -9.89 -9.88 -9.91",
    "fnvdingresso_23_2b1 4 : x x x x x x x x x x x x x",
    "fnvdingresso_2360_b2 1 : -0.15 -0.16 -0.16 -0.16 -0.16 -0.16 -0.16 -0.15 -0.15 -0.15 -0.15 -0.15 -0.13",
    "fnvdingresso_2360_b2 2 : 3.72 3.70 3.70 3.68 3.68 3.68 3.34 3.33 3.33 3.33 3.30 3.30 3.30",
    "fnvdingresso_2360_b2 3 : -2.83 -2.85 -2.85 -2.86 -2.86 -2.86 -3.24 -3.20 -3.20 -3.20 -3.20 -3.22 -3.23",
    "fnvdingresso_2360_b2 4 : x x x x x x x x x x x x x",
    "fnvdingresso_2360_b1 1 : -0.09 -0.09 -0.07 -0.07 -0.07 -0.07 -0.07 -0.09 -0.09 -0.09 -0.08 -0.08 -0.05",
    "fnvdingresso_2360_b1 2 : 3.14 3.09 3.04 3.04 3.04 3.04 2.64 2.51 2.50 2.50 2.48 2.43 2.38",
    "fnvdingresso_2360_b1 3 : -3.00 -3.01 -3.01 -3.01 -3.01 -3.01 -3.40 -3.41 -3.42 -3.40 -3.41 -3.41 -3.42",
    "fnvdingresso_2360_b1 4 : x x x x x x x x x x x x x",
    "fnvdingresso_2360_2b1 1 : 0.43 0.51 0.59 0.65 0.68 0.71 0.60 0.62 0.60 0.64 0.73 0.83 0.95",
    "fnvdingresso_2360_2b1 2 : 2.46 2.23 2.00 1.80 1.77 1.73 1.41 1.44 1.43 1.35 1.19 0.99 0.77",
    "fnvdingresso_2360_2b1 3 : -7.27 -7.26 -7.28 -7.26 -7.28 -7.28 -7.68 -7.69 -7.69 -7.68 -7.68 -7.68 -7.71",
    "fnvdingresso_2360_2b1 4 : x x x x x x x x x x x x x",
    "fnvduscita_2360_b1 1 : 1.03 1.02 1.06 1.03 1.05 1.03 0.96 0.95 0.96 0.94 0.98 0.97 1.01",
    "fnvduscita_2360_b1 2 : 4.24 3.93 3.65 3.38 3.43 3.36 2.96 2.91 2.90 2.83 2.65 2.41 2.15",
    "fnvduscita_2360_b1 3 : -7.25 -7.22 -7.22 -7.21 -7.21 -7.20 -7.56 -7.58 -7.58 -7.58 -7.58 -7.59 -7.57",
    "fnvduscita_2360_b1 4 : x x x x x x x x x x x x x",
    "fnvdingressob2 1 : 0.03 0.02 0.02 0.01 0.01 0.02 0.01 0.02 0.02 0.01 0.01 0.02 0.02",
    "fnvdingressob2 2 : 3.75 3.75 3.72 3.71 3.71 3.71 3.37 3.34 3.34 3.35 3.35 3.32 3.30",
    "fnvdingressob2 3 : 0.15 0.17 0.17 0.17 0.17 0.16 -0.23 -0.22 -0.23 -0.23 -0.22 -0.23 -0.24",
    "fnvdingressob2 4 : 3.77 3.76 3.75 3.74 3.74 3.74 3.38 3.38 3.38 3.37 3.38 3.36 3.32",
    "fnvdingressob1 1 : 0.02 0.01 0.01 0.01 0.00 0.01 0.01 0.01 0.02 0.00 0.01 0.01 0.01",
    "fnvdingressob1 2 : 3.77 3.74 3.73 3.71 3.71 3.72 3.37 3.36 3.35 3.35 3.33 3.34 3.33",
    "fnvdingressob1 3 : 0.16 0.17 0.18 0.18 0.18 0.19 -0.22 -0.21 -0.22 -0.22 -0.22 -0.22 -0.22",
    "fnvdingressob1 4 : 3.80 3.78 3.76 3.75 3.75 3.75 3.40 3.39 3.39 3.38 3.38 3.37 3.36",
    "fnvdingresso2b2 1 : 2.46 2.46 2.46 2.46 2.47 2.46 2.47 2.47 2.45 2.45 2.46 2.46 2.48",
    "fnvdingresso2b2 2 : 5.10 5.08 4.98 4.91 4.97 5.10 4.64 4.58 4.55 4.55 4.51 4.43 4.38",
    "fnvdingresso2b2 3 : -5.83 -5.90 -5.94 -5.97 -5.97 -5.98 -6.30 -6.30 -6.29 -6.32 -6.34 -6.39 -6.46",
    "fnvdingresso2b2 4 : 8.60 8.48 8.22 8.22 8.32 8.84 8.00 7.75 7.72 7.72 7.63 7.47 7.25",
    "fnvdingresso2b1 1 : 3.21 3.21 3.24 3.24 3.24 3.24 3.24 3.14 3.14 3.14 3.14 3.16 3.21",
    "fnvdingresso2b1 2 : 4.35 4.25 3.94 3.94 3.94 3.91 3.42 3.46 3.46 3.46 3.46 3.06 2.85",
    "fnvdingresso2b1 3 : -6.57 -6.59 -6.56 -6.56 -6.56 -6.58 -6.58 -6.96 -6.96 -6.96 -6.96 -6.96 -6.97",
    "fnvdingresso2b1 4 : 7.60 7.40 6.86 6.86 6.86 6.81 6.28 6.28 6.28 6.28 6.28 6.28 7.60",
    "fnvdst_23_b2 1 : 0.01 0.01 0.01 0.00 0.00 0.00 0.01 0.00 0.00 0.00 0.00 0.00 0.00",
    "fnvdst_23_b2 2 : 3.83 3.83 3.81 3.80 3.80 3.80 3.59 3.41 3.41 3.40 3.40 3.36 3.37",
    "fnvdst_23_b2 3 : -7.24 -7.41 -7.59 -7.69 -7.74 -7.74 -7.97 -8.10 -8.10 -8.22 -8.22 -8.48 -8.67",
    "fnvdst_23_b2 4 : x x x x x x x x x x x x x",
    "fnvdst_23_b1 1 : 1.42 1.45 1.47 1.57 1.57 1.58 1.54 1.43 1.45 1.55 1.56 1.65 1.73",
    "fnvdst_23_b1 2 : 2.37 2.22 2.11 1.99 1.92 1.88 1.71 1.62 1.62 1.59 1.44 1.31 1.19",
    "fnvdst_23_b1 3 : -9.39 -9.38 -9.37 -9.37 -9.37 -9.37 -9.55 -9.74 -9.73 -9.74 -9.75 -9.72 -9.73",
    "fnvdst_23_b1 4 : x x x x x x x x x x x x x",
    "fnvdstb2 1 : 2.51 2.51 2.48 2.48 2.50 2.48 2.50 2.50 2.49 2.52 2.53 2.50 2.51",
    "fnvdstb2 2 : 5.29 5.32 5.32 5.22 5.15 5.22 4.97 4.82 4.82 4.82 4.65 4.62 4.63",
    "fnvdstb2 3 : -5.99 -6.07 -6.11 -6.17 -6.17 -6.17 -6.33 -6.49 -6.52 -6.52 -6.58 -6.60 -6.70",
    "fnvdstb2 4 : 9.22 9.36 9.19 9.19 9.00 9.19 8.65 8.66 8.57 8.57 8.35 8.11 8.25",
    "fnvdstb1 1 : 3.16 3.16 3.17 3.14 3.15 3.15 3.11 3.05 3.05 3.05 3.05 3.06 3.08",
    "fnvdstb1 2 : 4.73 4.63 4.68 4.48 4.48 4.48 4.25 4.16 4.16 4.03 4.03 3.93 3.60",
    "fnvdstb1 3 : -6.61 -6.61 -6.60 -6.58 -6.59 -6.59 -6.78 -6.97 -6.97 -6.97 -6.97 -6.97 -6.96",
    "fnvdstb1 4 : 8.21 7.86 8.26 7.78 7.66 7.66 7.19 7.30 7.30 7.00 6.90 6.80 6.58",
    "fn301 1 : 5.03 5.01 4.94 4.88 4.87 4.89 4.72 4.60 4.67 4.67 4.58 4.50 4.63",
    "fn401 1 : 0.92 0.90 0.84 0.79 0.81 0.81 0.81 0.81 0.81 0.81 0.78 0.78 0.73",
    "fn302 1 : 0.20 0 -0.10 -0.20 0 0 -0.10 0 0 0 -0.30 -0.40 -0.55",
    "fn402 1 : 0.25 0.10 0.12 -0.27 -0.27 -0.27 -0.27 -0.27 -0.27 0.27 -0.33 -0.60 -0.55",
};

// The curve classes that must fall into each row, by column: the first row takes every
// class above 20, the last every class no other row names.
const std::vector<std::int32_t> classi_per_colonna[13] = {
    {21, 23, 30, 37, 1000, INT_MAX}, {16}, {8}, {3}, {2}, {1}, {0}, {-1}, {-2}, {-3}, {-8}, {-16},
    {20, 4, 15, 9, -4, -20, -23, -30, -37, -17, INT_MIN},
};

const std::map<std::string, TabellaScostamenti> tabelle_quattro = {
    {"fnvdingresso_23_b2", TabellaScostamenti::fnvdingresso_23_b2},
    {"fnvdingresso_23_b1", TabellaScostamenti::fnvdingresso_23_b1},
    {"fnvdingresso_23_2b1", TabellaScostamenti::fnvdingresso_23_2b1},
    {"fnvdingresso_2360_b2", TabellaScostamenti::fnvdingresso_2360_b2},
    {"fnvdingresso_2360_b1", TabellaScostamenti::fnvdingresso_2360_b1},
    {"fnvdingresso_2360_2b1", TabellaScostamenti::fnvdingresso_2360_2b1},
    {"fnvduscita_2360_b1", TabellaScostamenti::fnvduscita_2360_b1},
    {"fnvdingressob2", TabellaScostamenti::fnvdingressob2},
    {"fnvdingressob1", TabellaScostamenti::fnvdingressob1},
    {"fnvdingresso2b2", TabellaScostamenti::fnvdingresso2b2},
    {"fnvdingresso2b1", TabellaScostamenti::fnvdingresso2b1},
    {"fnvdst_23_b2", TabellaScostamenti::fnvdst_23_b2},
    {"fnvdst_23_b1", TabellaScostamenti::fnvdst_23_b1},
    {"fnvdstb2", TabellaScostamenti::fnvdstb2},
    {"fnvdstb1", TabellaScostamenti::fnvdstb1},
};
const std::map<std::string, ScostamentoSingolo> tabelle_singole = {
    {"fn301", ScostamentoSingolo::fn301},
    {"fn302", ScostamentoSingolo::fn302},
    {"fn401", ScostamentoSingolo::fn401},
    {"fn402", ScostamentoSingolo::fn402},
};

constexpr double preimpostato = -777.5;

TEST(ScostamentiStazione, OgniValoreDiOgniTabellaPerOgniClasse) {
    int confronti = 0;
    for (const char* riga : valori_attesi) {
        std::istringstream in(riga);
        std::string nome, due_punti;
        int scostamento = 0;
        in >> nome >> scostamento >> due_punti;
        std::vector<std::string> colonne(13);
        for (auto& c : colonne) in >> c;
        ASSERT_FALSE(in.fail()) << riga;
        for (int col = 0; col < 13; ++col)
            for (std::int32_t classe : classi_per_colonna[col]) {
                SCOPED_TRACE(nome + " offset " + std::to_string(scostamento) + " class " + std::to_string(classe));
                if (auto s = tabelle_singole.find(nome); s != tabelle_singole.end()) {
                    EXPECT_DOUBLE_EQ(scostamento_singolo(s->second, classe), std::stod(colonne[col]));
                    ++confronti;
                    continue;
                }
                double o[4] = {preimpostato, preimpostato, preimpostato, preimpostato};
                scostamenti_sezione(tabelle_quattro.at(nome), classe, o[0], o[1], o[2], o[3]);
                const double atteso = colonne[col] == "x" ? preimpostato : std::stod(colonne[col]);
                EXPECT_DOUBLE_EQ(o[scostamento - 1], atteso);
                ++confronti;
            }
    }
    // 15 tables of four offsets and 4 of one, each over every probe class.
    EXPECT_EQ(std::size(valori_attesi), 15u * 4 + 4);
    std::size_t sonde = 0;
    for (const auto& c : classi_per_colonna) sonde += c.size();
    EXPECT_EQ(static_cast<std::size_t>(confronti), std::size(valori_attesi) * sonde);
}

TEST(ScostamentiStazione, RigheDelleClassiDiConfine) {
    const std::pair<std::int32_t, int> casi[] = {
        {21, 0}, {20, 12}, {16, 1}, {8, 2}, {3, 3}, {2, 4}, {1, 5}, {0, 6}, {-1, 7},
        {-2, 8}, {-3, 9}, {-8, 10}, {-16, 11}, {4, 12}, {15, 12}, {-4, 12}, {-20, 12}, {-37, 12},
    };
    for (auto [classe, riga] : casi) EXPECT_EQ(riga_classe_curva(classe), riga) << classe;
}

TEST(ScostamentiStazione, TabellaDiTreLasciaIlQuartoComeEra) {
    double o1 = 9, o2 = 9, o3 = 9, o4 = 42.25;
    scostamenti_sezione(TabellaScostamenti::fnvdingresso_23_b1, 1, o1, o2, o3, o4);
    EXPECT_DOUBLE_EQ(o1, -0.15);
    EXPECT_DOUBLE_EQ(o2, 4.05);
    EXPECT_DOUBLE_EQ(o3, 0.15);
    EXPECT_DOUBLE_EQ(o4, 42.25);
}

}  // namespace
