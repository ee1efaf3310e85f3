// The speed restriction editor (105): speed, length, whole-train and board flags, and the speed of the right-hand signals.
#include "base/numeri.h"
#include "editors/frame/controlli_campo.h"
#include "editors/frame/finestra_editore.h"
#include "editors/level_crossings/descrittori.h"

#include <QLineEdit>
#include <utility>

namespace editors {
namespace {

// The compiled boards keep their speeds as 16-bit numbers.
constexpr double velocita_massima = 32765;

}  // namespace

DescrittoreEditore descrittore_rallentamento()
{
    DescrittoreEditore d;
    d.codice = 105;
    d.collocazione.posizione_digitabile = true;  // the author may type another position before saving
    d.scarto_vista = d.scarto_arrotondamento = 0;
    d.intestazione = QStringLiteral("Rallentamenti");
    d.nome_intestazione = QStringLiteral("Label5");
    d.nome_aiuto = QStringLiteral("Label4");
    d.aiuto_con_i_campi = true;
    d.etichetta_posizione_oggetto = QStringLiteral("Posizione rallentamento");
    d.campi = {
        {.nome = QStringLiteral("var_1"), .etichetta = QStringLiteral("Limite di velocità rallentamento"),
         .suggerimento = QStringLiteral("velocita' in Km/h (valori multipli di 5)"), .minimo = 0, .massimo = velocita_massima},
        {QStringLiteral("var_2"), QStringLiteral("Lunghezza"), QStringLiteral("lunghezza in metri (minimo 50 metri) "), {}},
        {QStringLiteral("var_3"), QStringLiteral("Intera lunghezza treno"),
         QStringLiteral("se=0 solo con loc se in testa, se =1 con tutto il treno"), {}},
        {QStringLiteral("var_4"), QStringLiteral("Tavole di orientamento in precedenza all'avviso"),
         QStringLiteral("se=0 senza tavole di orientamento in precedenza all'avviso, se=1 con tavole"), {}},
        {.nome = QStringLiteral("var_5"), .etichetta = QStringLiteral("Segnali a destra"),
         .suggerimento = QStringLiteral("per inserire il segnale a destra indicare il valore di velocità (minimo 5 Km/h)"),
         .minimo = 0, .massimo = velocita_massima},
    };
    // Speeds step by 5 km/h and the length by 50 m: a box between steps goes down to its step, in place, so the
    // author sees what is stored, and only then is it checked (62 becomes 60, a pasted 62,5 too, 49 becomes 0 and is refused).
    d.normalizza = [](FinestraEditore& f) {
        for (const auto& [nome, passo] : {std::pair{"var_1", 5}, std::pair{"var_2", 50}, std::pair{"var_5", 5}}) {
            QLineEdit* box = f.casella(QLatin1String(nome));
            box->setText(base::testo_numero(base::parte_intera(base::numero_digitato(box->text()).value_or(0) / passo) * passo));
        }
    };
    d.controlli = {
        fuori_intervallo(QStringLiteral("var_1"), 5, massimo_campo, QStringLiteral("- velocità rallentamento (minimo 5 Km/h)")),
        fuori_intervallo(QStringLiteral("var_2"), 50, massimo_campo, QStringLiteral("- lunghezza rallentamento (minimo 50 metri)")),
        fuori_intervallo(QStringLiteral("var_3"), minimo_campo, 1, QStringLiteral("- intera lunghezza treno (valori ammessi 0,1)")),
        fuori_intervallo(QStringLiteral("var_4"), minimo_campo, 1,
                         QStringLiteral("- tavole di orientamento in precedenza all'avviso (valori ammessi 0,1)")),
    };
    d.aiuto = QStringLiteral("Tutti i segnali riguardanti il rallentamento sono inseriti "
                             "automaticamente: fine, inizio, avviso ed eventualmente le tavole "
                             "di orientamento di tipo distanziometrico che precedono il segnale di avviso.");
    return d;
}

}  // namespace editors
