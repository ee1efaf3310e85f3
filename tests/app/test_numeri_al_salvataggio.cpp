// Every window reads a whole number set into one of its boxes by one rule at its stores, driven through the real
// program: a text with an exponent or a number beyond what the simulator's readers hold is refused with one line
// naming the box, by the box's own bounds where it has them, and nothing is stored.
#include "editors/all/registrazione.h"
#include "editors/frame/navigazione.h"

#include "programma_con_treno.h"
#include "passi_finestra.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NumeriAlSalvataggio : public prova::ProgrammaConTreno {
protected:
    QWidget* apri(const char* nome, int vista)
    {
        prova.scegli_linea_e_treno();
        prova.finestra->stato().posizione_da_visualizzare = vista;
        QWidget* w = prova.finestra->contesto().navigazione->mostra(QLatin1String(nome));
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
        return w;
    }
    QStringList righe(const char* interrogazione)
    {
        QStringList uscita;
        auto r = prova.finestra->archivio().interroga(QLatin1String(interrogazione));
        if (!r) return {r.messaggio()};
        for (const auto& riga : *r) uscita << riga.testo(u"x");
        return uscita;
    }
};

struct Caso {
    const char* finestra;
    const char* oggetto;    // the steps of a valid object after Nuovo
    const char* casella;    // the box set; empty: Copia of the saved object, the text its answer
    const char* testo;
    const char* riga;       // the refusal: a line of the invalid fields ("- ..."), or a message of its own
    const char* memorizzate;  // the positions of the window's rows after the command, by ","
    const char* interrogazione;
};

const char* const stazione = prova::passi_stazione;
const char* const segnale = prova::passi_segnale;
const char* const gallerie = "SELECT posizione_oggetto AS x FROM tabella_oggetti WHERE numero_oggetto = 113";
const char* const stazioni = "SELECT posizione_oggetto AS x FROM tabella_stazioni";
const char* const segnali = "SELECT posizione_sg AS x FROM segnali ORDER BY posizione_sg";

const Caso casi[] = {
    {"Form_mont", "var_1=100;var_2=1;var_3=0", "posizione_oggetto", "1e400", "- Posizione inizio galleria: inserire un numero intero di metri", "",
     gallerie},
    {"Form_mont", "var_1=100;var_2=1;var_3=0", "posizione_oggetto", " 1.500 ", "", "1500", gallerie},
    {"Form_cartelli_indicazioni_varie", "", "posizione_oggetto", "1e400", "- Posizione cartello: inserire un numero intero di metri", "",
     "SELECT posizione_oggetto AS x FROM tabella_oggetti WHERE numero_oggetto = 906"},
    {"Form_scmt_boe", "", "posizione_oggetto", "1E3", "- Posizione per cancellare o disegnare boe: inserire un numero intero di metri", "",
     "SELECT posizione_oggetto AS x FROM tabella_oggetti WHERE numero_oggetto = 501"},
    {"Form_curve", "#s1", "posizione_oggetto", "99999999999999999999", "- Posizione curva: il valore deve essere compreso fra 0 e 2147483647", "",
     "SELECT posizione_inizio AS x FROM planimetria"},
    {"Form_stazioni", stazione, "posizione_oggetto", "2147483648", "- Posizione stazione: il valore deve essere compreso fra 0 e 2147483647",
     "", stazioni},
    {"Form_stazioni", stazione, "var_1", "2147483648", "- Lunghezza: il valore deve essere compreso fra 100 e 2147483647", "", stazioni},
    {"Form_stazioni", stazione, "var_5", "2147483648", "- Fine marciapiede: il valore deve essere compreso fra 0 e 1", "", stazioni},
    {"Form_rumore_di_fondo", "", "var_1", "2147483648", "- numero del suono (inserire un valore maggiore di 0)", "",
     "SELECT posizione_oggetto AS x FROM tabella_oggetti WHERE numero_oggetto = 401"},
    {"Form_segnali", segnale, "posizione_sg", "2147483648", "- Posizione segnale: il valore deve essere compreso fra 0 e 2147483647", "",
     segnali},
    {"Form_segnali", segnale, "ritardo_sg", "2147483648", "- ritardo segnale (massimo 400s con attivazione a 300 metri)", "", segnali},
    // A signal's copy is compared neither with 0 nor with the line: the message names only what the readers hold.
    {"Form_segnali", segnale, "", "2147483648", "La posizione dove copiare deve essere compresa fra -2147483648 e 2147483647", "1500",
     segnali},
    // The line's length bounds a copy, not what the readers hold.
    {"Form_mont", "var_1=100;var_2=1;var_3=0", "", "5100", "La posizione dove copiare deve essere compresa fra 0 e 5000", "1500,1550",
     gallerie},
    // An answer with a power of ten beyond any number is none, not a copy at 0.
    {"Form_segnali", segnale, "", "1e400", "Inserire un valore numerico", "1500", segnali},
    {"Form_cavalcavia", "var_1=100", "var_3", "-2147483649", "- tipo cavalcavia (valori ammessi 0,1,2)", "",
     "SELECT posizione_oggetto AS x FROM tabella_oggetti WHERE numero_oggetto = 116"},
    {"Form_tensione_linea", "", "tensione_tensione_linea", "-2147483649", "- tensione linea (valore massimo 6375 Volt)", "",
     "SELECT a AS x FROM tensione_linea"},
    {"Form_suoni_rumori", "", "var_2", "-2147483649", "- Durata (valore massimo 6300)", "",
     "SELECT posizione_oggetto AS x FROM tabella_oggetti WHERE numero_oggetto = 405"},
};

}  // namespace

TEST_F(NumeriAlSalvataggio, UnNumeroCheLaCasellaNonTieneERifiutatoNominandola)
{
    for (const Caso& c : casi) {
        QWidget* w = apri(c.finestra, 1492);
        ASSERT_TRUE(w) << c.finestra;
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Nuovo")), Qt::LeftButton);
        prova::esegui_passi(*w, c.oggetto, prova::Scrittura::impostata);
        const bool copia = !*c.casella;
        if (copia) {
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Salva")), Qt::LeftButton);
            prova.dialoghi.risposte_testo = QStringList{QLatin1String(c.testo)};
        } else {
            w->findChild<QLineEdit*>(QLatin1String(c.casella))->setText(QLatin1String(c.testo));
        }
        prova.dialoghi.messaggi.clear();
        QTest::mouseClick(w->findChild<QPushButton*>(QLatin1String(copia ? "Copia" : "Salva")), Qt::LeftButton);
        const QString riga = QString::fromUtf8(c.riga);
        const QString atteso = riga.startsWith(QLatin1Char('-')) ? QStringLiteral("Inserire correttamente i seguenti dati:\r\n") + riga + QStringLiteral("\r\n") : riga;
        EXPECT_EQ(prova.dialoghi.messaggi.join(QLatin1Char('|')).toStdString(), atteso.toStdString()) << c.finestra << " " << c.casella << " " << c.testo;
        EXPECT_EQ(righe(c.interrogazione).join(QLatin1Char(',')).toStdString(), c.memorizzate)
            << c.finestra << " " << c.casella << " " << c.testo;
        prova.finestra->contesto().navigazione->chiudi(*w);
    }
}
