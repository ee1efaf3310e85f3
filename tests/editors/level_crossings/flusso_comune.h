// One editor window taken through new, save, modify, copy and delete, by the values of a table row.
#pragma once

#include "banco_oggetti.h"
#include "../../supporto/catture_prova.h"

namespace banco {

struct Flusso {
    int codice;
    const char* titolo;
    int vista;            // the view position of New
    int oggetto;          // the object position New offers there
    const char* valori;   // "var_1=...;var_2=..." typed before Salva
    const char* colonne;  // the stored columns read back
    const char* salvata;  // the stored row after Salva: position|columns
    const char* modifica; // "var_n=..." typed before Modifica; empty: Modifica writes the row back
    const char* modificata;
    const char* parola_chiave;  // the train file section
    const char* esportata;      // its line for the modified row
    const char* finestra = nullptr;  // the window's name when it is not the code's
};

inline void percorri(BancoOggetti& b, const Flusso& c)
{
    SCOPED_TRACE(c.codice);
    b.amb.stato.cosa_apro = 901;
    auto& f = b.apri(c.codice, c.vista, QString::fromLatin1(c.finestra));
    EXPECT_EQ(b.amb.stato.cosa_apro, c.codice) << "the window's own code";
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.titolo));
    b.clic("Nuovo");
    EXPECT_EQ(b.box(QStringLiteral("posizione_oggetto"))->text(), QString::number(c.oggetto));
    for (const QString& v : QString::fromUtf8(c.valori).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        b.scrivi(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    b.clic("Salva");
    EXPECT_TRUE(b.amb.dialoghi.messaggi.empty()) << b.amb.dialoghi.testi().join(QLatin1Char('|')).toStdString();
    const QString colonne = QString::fromLatin1(c.colonne);
    EXPECT_EQ(b.righe(colonne), QStringList{QString::fromUtf8(c.salvata)});
    EXPECT_EQ(b.griglia(), QStringList{QString::number(c.oggetto)});
    EXPECT_EQ(f.stato_maschera(), QStringLiteral("modifica"));
    EXPECT_EQ(b.amb.esportazione.treno, 1);
    EXPECT_EQ(b.amb.esportazione.linea, 1) << "the line file only at load";
    // The window's picture where the developer asked for it (CARTELLA_CATTURE), to look at by eye.
    prova::salva_cattura(f, f.objectName() + QStringLiteral(".png"));

    const QString modifica = QString::fromUtf8(c.modifica);
    if (!modifica.isEmpty()) b.scrivi(modifica.section(QLatin1Char('='), 0, 0), modifica.section(QLatin1Char('='), 1));
    b.clic("Modifica");
    EXPECT_EQ(b.righe(colonne), QStringList{QString::fromUtf8(c.modificata)});
    EXPECT_EQ(b.amb.esportazione.treno, 2);
    EXPECT_EQ(b.righe_esportate(c.parola_chiave), (QStringList{QString::fromUtf8(c.esportata), QString()}));

    const int copia = c.oggetto + 1000;
    b.amb.dialoghi.risposte_testo = {QString::number(copia + 10)};
    b.clic("Copia");
    EXPECT_EQ(b.righe(colonne).size(), 2);
    EXPECT_TRUE(b.righe(colonne).last().startsWith(QString::number(copia) + QLatin1Char('|')));
    EXPECT_EQ(b.amb.esportazione.treno, 3);

    b.amb.dialoghi.risposte_si_no = {true};
    b.clic("Elimina");
    ASSERT_EQ(b.righe(colonne).size(), 1);
    EXPECT_TRUE(b.righe(colonne).first().startsWith(QString::number(copia) + QLatin1Char('|'))) << "the copy stays";
    EXPECT_EQ(f.stato_maschera(), QStringLiteral("inizio"));
    EXPECT_EQ(b.amb.esportazione.treno, 4);
    EXPECT_EQ(b.griglia(), QStringList{QString::number(copia)});
    // A row of another kind at the same place is not this window's.
    EXPECT_EQ(b.amb.dialoghi.messaggi.size(), 0u);
}

}  // namespace banco
