// The settings table as data, and the small functions that read it, normalise, check, load and save a row.
#include "editors/settings_import/modello/impostazioni_treno.h"

#include "base/numeri.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace editors {
namespace {

constexpr bool V = true;   // shown
constexpr bool N = false;  // never shown, still loaded, saved and exported

// Columns: shown, new-train value, bound (-1 none), label, refusal line, preset 'alzato', preset stazionato.
// The bound of the exclusions switch (box 90) is the one its label lists, 0 to 3; the CEA switch (box 88)
// lists 0 and 1 and has none. The desk-key line names its values as its label and both presets read them.
// Box 47 is the one value both presets write: a preset sets its boxes in box order, 47 among them.
constexpr Impostazione tabella[] = {
    {V, 0, 2, "0=Treno, 1=Manovra,2=Manovra senza scritte 'ord...", "- Treno o manovra (valori ammessi 0,1,2)", nullptr, nullptr,
     "0 = treno, 1 = manovra, 2 = manovra senza le scritte degli ordini"},  // 0 a1
    {V, 0, 2, "Viaggiatori (0=secondo la composizione,1=no, 2=si)", "- Servizio merci o viaggiatori (valori ammessi 0,1,2)", nullptr, nullptr},  // 1 b1
    {V, 12, 23, "Ore", "- Ore (valore max 23)", nullptr, nullptr},  // 2 c1
    {V, 0, 59, "Minuti", "- Minuti (valore max 59)", nullptr, nullptr},  // 3 d1
    {V, 0, 59, "Secondi", "- Secondi (valore max 59)", nullptr, nullptr},  // 4 e1
    {V, 200, -1, "Quantità di sabbia in secondi", nullptr, nullptr, nullptr},  // 5 f1
    {V, 3, 5, "Tipo porte, valori da 0 a 5", "- Tipo porte (valore max 5)", nullptr, nullptr},  // 6 g1
    {V, 6, -1, "Porte ritardo 1", nullptr, nullptr, nullptr},  // 7 h1
    {V, 6, -1, "Porte ritardo 2", nullptr, nullptr, nullptr},  // 8 i1
    {V, 1, -1, "Condotta principale (1= con condotta, 0 senza)", nullptr, nullptr, nullptr},  // 9 l1
    {V, 0, -1, "Prova freno prima della partenza (0= no,1= si)", nullptr, nullptr, nullptr},  // 10 m1
    {V, 0, -1, "Velocità iniziale treno in Km/h", nullptr, nullptr, nullptr},  // 11 n1
    {V, 0, -1, "Posizione iniziale treno in metri", nullptr, nullptr, nullptr},  // 12 o1
    {V, 0, 1, "Freno a mano o a molla (0=sfrenato,1=frenato)", "- Freno a mano (valori ammessi 0,1)", "0", "1"},  // 13 p1
    {V, 0, 100, "Posizione leva freno moderabile (da 0 a 100)", "- Posizione moderabile (valore max 100)", nullptr, nullptr},  // 14 q1
    {V, 5, -1, "Posizione leva freno continuo (da 2.5 a 5.4)", nullptr, "5", "2,5"},  // 15 r1
    {V, 0, -1, "Posiz.rubinetto intercettazione (non disponibile)", nullptr, nullptr, nullptr},  // 16 s1
    {V, 0, -1, "Pressione capacità primo alzamento (da 0 a 7)", nullptr, "5", "0"},  // 17 t1
    {V, 0, -1, "Pressione serbatoi principali (da 0 a 10)", nullptr, "8,5", "0"},  // 18 u1
    {V, 0, -1, "Pressione condotta generale (da 0 a 5.4)", nullptr, "5", "0"},  // 19 v1
    {V, 0, -1, "Pressione di riferimento freno (da 0 a 5.4)", nullptr, "5", "0"},  // 20 a2
    {V, 0, -1, "Pressione capacità freno (da 0 a 7)", nullptr, "5", "0"},  // 21 b2
    {V, 50, -1, "Perdite aria (da 0 a 100)", nullptr, nullptr, nullptr},  // 22 c2
    {V, 20, -1, "Stabilizza le varie pressioni (durata in secondi)", nullptr, nullptr, nullptr},  // 23 d2
    {V, 0, -1, "Batterie (1=bipolare on 0= bipolare off)", nullptr, "1", "0"},  // 24 e2
    {V, 50, -1, "Batterie qualità (da 0 a 100)", nullptr, nullptr, nullptr},  // 25 f2
    {V, 50, -1, "Batterie carica (da 0 a 100)", nullptr, nullptr, nullptr},  // 26 g2
    {V, 0, -1, "Interruttorte pantografo 1 (0=off,1=on)", nullptr, nullptr, nullptr},  // 27 h2
    {V, 0, -1, "Interruttorte pantografo 2 (0=off,1=on)", nullptr, "1", "0"},  // 28 i2
    {V, 0, -1, "Interruttorte gruppi statici (0=off,1=on)", nullptr, "1", "0"},  // 29 l2
    {V, 0, -1, "Chiave (interruttorte) REC (0=off,1=on)", nullptr, "1", "0"},  // 30 m2
    {V, 0, -1, "IR (1=chiuso,0=aperto)", nullptr, "1", "0"},  // 31 n2
    {V, 0, 1, "Interruttore fari bassi (0=off,1=on)", "- Interruttore 1 (valori ammessi 0,1)", nullptr, nullptr},  // 32 o2
    {V, 0, 1, "Interruttore fari alti (0=off,1=on)", "- Interruttore 2 (valori ammessi 0,1)", nullptr, nullptr},  // 33 p2
    {N, 0, -1, "Interruttore 3(0=off,1=on)", nullptr, nullptr, nullptr},  // 34 q2
    {N, 0, -1, "Interruttore 4(0=off,1=on)", nullptr, nullptr, nullptr},  // 35 r2
    {N, 0, -1, "Interruttore 5(0=off,1=on)", nullptr, nullptr, nullptr},  // 36 s2
    {V, 0, 100, "Posizione maniglia di banco o LCM (da 0 a 100)", "- Posizione maniglia di banco o LCM (valore max 100)", nullptr, nullptr},  // 37 t2
    {V, 0, -1, "Posizione invertitore (-1=indietro, 0= centro, 1=avanti)", nullptr, "1", "0"},  // 38 u2
    {V, 0, -1, "Posizione ic (da 0 al massimo previsto)", nullptr, nullptr, nullptr},  // 39 v2
    {V, 0, -1, "Posizione avviatore o roncola (0= non imposta la posizione)", nullptr, nullptr, nullptr},  // 40 a3
    {V, 0, -1, "Corrente di esclusione reostatica", nullptr, nullptr, nullptr},  // 41 b3
    {V, 0, -1, "In trazione (se=1) o fuori trazione (se=0)", nullptr, nullptr, nullptr},  // 42 c3
    {V, 0, -1, "Ripetizione segnali, chiave rs (0=off,1=on,2=supero rosso)", nullptr, nullptr, nullptr},  // 43 d3
    {V, 1, -1, "Ripetizione segnali, 75 lampeggiante (0=fisso,1=lampegg.) ", nullptr, nullptr, nullptr},  // 44 e3
    {V, 2500, -1, "Ripetizione segnali, massima lunghezza sezione in metri", nullptr, nullptr, nullptr},  // 45 f3
    {V, 1, -1, "Interruttore circuito di comando (0=off,1=on)", nullptr, "1", nullptr},  // 46 g3
    {V, 1, -1, "Interruttore compressori diretti (0=off,1=on)", nullptr, "0", "0"},  // 47 h3
    {V, 0, -1, "Interruttore ventilazione reostato diretta (0=off,1=on)", nullptr, nullptr, nullptr},  // 48 i3
    {V, 20, -1, "Temperatura reostato", nullptr, nullptr, nullptr},  // 49 l3
    {V, 0, -1, "Limitazione corrente massima (0=nessuna limitazione)", nullptr, nullptr, nullptr},  // 50 m3
    {V, 0, 5, "Limitazione combinazione massima (0=nessuna limitazione)", "- Limitazione combinazione massima (valori ammessi 0,1,2,3,4,5)", nullptr, nullptr},  // 51 n3
    {V, 0, 1, "A fine scenario 'taglio' locomotiva", "- Taglio quando termina lo scenario (valori ammessi 0,1)", nullptr, nullptr},  // 52 o3
    {V, 0, -1, "Scenario a seguito: avanzamento orologio in secondi", nullptr, nullptr, nullptr},  // 53 p3
    {V, 0, 1, "Scenario a seguito: reset stress", "- Reset stress (valori ammessi 0,1)", nullptr, nullptr},  // 54 q3
    {V, 0, 1, "A fine scenario stazionamento mezzo di trazione", "- Stazionamento mezzo di trazione (valori ammessi 0,1)", nullptr, nullptr},  // 55 r3
    {V, 0, -1, "Rumore tachigrafo", nullptr, nullptr, nullptr},  // 56 s3
    {V, 0, -1, "646 con g.s. (se=1 646 con g.s.) (non disponibile)", nullptr, nullptr, nullptr},  // 57 t3
    {V, 0, -1, "Pulsante apertura porte sx schiacciato", nullptr, nullptr, nullptr},  // 58 u3
    {V, 0, -1, "Pulsante apertura porte dx schiacciato", nullptr, nullptr, nullptr},  // 59 v3
    {V, 0, 1, "A fine scenario cambio banco", "- Cambio banco (valori ammessi 0,1)", nullptr, nullptr},  // 60 a4
    {V, 0, -1, "Carrelli esclusi dal freno continuo", nullptr, nullptr, nullptr},  // 61 b4
    {V, 0, -1, "Carrelli esclusi dal freno continuo", nullptr, nullptr, nullptr},  // 62 c4
    {V, 0, -1, "Carrelli esclusi dal freno continuo", nullptr, nullptr, nullptr},  // 63 d4
    {V, 0, -1, "Carrelli esclusi da freno elettrico", nullptr, nullptr, nullptr},  // 64 e4
    {V, 0, -1, "Velocità impostata in Km/h", nullptr, nullptr, nullptr},  // 65 f4
    {V, 0, 1, "Chiave banco (0=off,1=on)", "- Chiave banco (valori ammessi 0=chiave OFF,1=chiave ON)", "1", "0"},  // 66 g4
    {V, 0, 3, "Corrente massima impostata", "- Corrente massima impostata (valori ammessi 0,1,2,3)", nullptr, nullptr},  // 67 h4
    {V, 0, -1, "Blocco azionamento tempo (tempo minimo)", nullptr, nullptr, nullptr},  // 68 i4
    {V, 0, -1, "Blocco azionamento durata (tempo massimo)", nullptr, nullptr, nullptr},  // 69 l4
    {V, 0, -1, "Batterie (TAF e assimilabili) (0=off,1=on)", nullptr, "1", "0"},  // 70 m4
    {V, 34, -1, "Velocità disattivazione frenatura elettrica", nullptr, nullptr, nullptr},  // 71 n4
    {V, 36, -1, "Velocità attivazione frenatura elettrica", nullptr, nullptr, nullptr},  // 72 o4
    {V, 0, 4, "Motori esclusi (0=tutti i motori inclusi) ", "- Motori esclusi (valori ammessi 0,1,2,3,4)", nullptr, nullptr},  // 73 p4
    {V, 0, 100, "Posizione leva LCA (da 0 a 100)", "- Posizione leva LCA (valore max 100)", nullptr, nullptr},  // 74 q4
    {V, 0, -1, "Zona inserita (0=non inserita,1=inserita)", nullptr, nullptr, nullptr},  // 75 r4
    {V, 7, -1, "Velocità disattivazione f.e. se treno frenato penumaticamente", nullptr, nullptr, nullptr},  // 76 s4
    {V, 0, -1, "Interruttore motoventilatori (0=off,1=on)", nullptr, "1", "0"},  // 77 t4
    {V, 0, -1, "Interruttore compressore 1 (0=off,1=on)", nullptr, "1", "0"},  // 78 u4
    {V, 0, -1, "Interruttore compressore 2 (0=off,1=on)", nullptr, "1", "0"},  // 79 v4
    {V, 0, 1, "A fine scenario non assegna punteggio per orario arrivo", "- Non assegna punteggio orario arrivo (valori ammessi 0,1)", nullptr, nullptr},  // 80 a5
    {V, 0, -1, "Ripetizione segnali, percentuale di massa frenata impostata", nullptr, nullptr, nullptr},  // 81 b5
    {V, 0, -1, "Scenario a seguito: se=1 visualizza avviso", nullptr, nullptr, nullptr},  // 82 c5
    {V, 0, -1, "Interruttore porte (0=off,1=on)", nullptr, "1", "0"},  // 83 d5
    {V, 0, -1, "Visualizza subito l'ordine di partenza (0=off,1=on)", nullptr, nullptr, nullptr},  // 84 e5
    {V, 0, 7, "SCMT inseritore e funzionamento (0=off, da 1 a 7 on)", "- valori ammessi da 0 a 7", "2", "0"},  // 85 f5
    {V, 0, -1, "Inclinazione: coordinata x del punto di rotazione", nullptr, nullptr, nullptr},  // 86 g5
    {V, 0, -1, "Inclinazione: coordinata y del punto di rotazione", nullptr, nullptr, nullptr},  // 87 h5
    {V, 0, -1, "SCMT interruttore CEA (0=sistema incluso, 1=escluso)", nullptr, nullptr, nullptr},  // 88 i5
    {V, 0, -1, "SCMT interruttore EVIG (0=vigilante escluso, 1=incluso)", nullptr, nullptr, nullptr},  // 89 l5
    {V, 0, 3, "SCMT RS esclusioni SCMT/RS (0=i/i, 1=i/e, 2=e/i, 3=e/e)", "- valori ammessi da 0 a 3", nullptr, nullptr},  // 90 m5
    {N, 0, -1, nullptr, nullptr, nullptr, nullptr},  // 91 n5
    {N, 0, -1, nullptr, nullptr, nullptr, nullptr},  // 92 o5
    {N, 0, -1, nullptr, nullptr, nullptr, nullptr},  // 93 p5
    {N, 0, -1, nullptr, nullptr, nullptr, nullptr},  // 94 q5
    {N, 0, -1, nullptr, nullptr, nullptr, nullptr},  // 95 r5
    {N, 0, -1, nullptr, nullptr, nullptr, nullptr},  // 96 s5
    {N, 0, -1, nullptr, nullptr, nullptr, nullptr},  // 97 t5
    {N, 0, -1, nullptr, nullptr, nullptr, nullptr},  // 98 u5
    {N, 0, -1, nullptr, nullptr, nullptr, nullptr},  // 99 v5
};
static_assert(std::size(tabella) == numero_impostazioni);

constexpr const char lettere[] = "abcdefghilmnopqrstuv";  // no j, no k

QVariant valore_da_salvare(const QString& testo)
{
    const double v = base::numero_da_casella(testo);
    // Whole numbers stay whole in the row, as the train editor writes them; fractions keep their decimals.
    if (std::floor(v) == v && std::fabs(v) < 9.0e15) return QVariant(static_cast<qint64>(v));
    return QVariant(v);
}

// A stored value as its box shows it: a fraction with its decimal comma.
QString testo_da_valore(const QVariant& valore)
{
    if (valore.typeId() == QMetaType::Double) return base::testo_casella(valore.toDouble());
    return db::testo_valore(valore);
}

}  // namespace

std::span<const Impostazione> impostazioni_treno() { return tabella; }

QString campo_impostazione(int casella)
{
    return QLatin1Char(lettere[casella % 20]) + QString::number(casella / 20 + 1);
}

std::optional<QString> valore_preimpostato(Preimpostazione quale, int casella)
{
    const Impostazione& i = tabella[casella];
    const char* testo = quale == Preimpostazione::stazionato ? i.stazionato : i.alzato;
    if (!testo) return std::nullopt;
    return QString::fromLatin1(testo);
}

QString normalizza_impostazione(const QString& testo)
{
    return base::is_numeric(testo) ? testo : QStringLiteral("0");
}

QString controlla_impostazioni(const CaselleImpostazioni& caselle)
{
    QString errori;
    for (int k = 0; k < numero_impostazioni; ++k) {
        const Impostazione& i = tabella[k];
        if (i.ha_limite() && base::numero_da_casella(caselle[static_cast<std::size_t>(k)]) > i.limite)
            errori += QString::fromUtf8(i.riga) + QStringLiteral("\r\n");
    }
    return errori;
}

base::Risultato<std::optional<RigaImpostazioni>> leggi_impostazioni(db::Archivio& archivio, std::int64_t id_treno)
{
    using R = base::Risultato<std::optional<RigaImpostazioni>>;
    auto righe = archivio.interroga(QStringLiteral("SELECT * FROM impostazioni WHERE id_treno = ?"),
                                    {QVariant(static_cast<qint64>(id_treno))});
    if (!righe) return R::errore(righe.messaggio());
    if (righe->empty()) return std::optional<RigaImpostazioni>();
    const db::Riga& r = righe->front();
    RigaImpostazioni riga;
    riga.id_treno = r.intero(u"id_treno");
    for (int k = 0; k < numero_impostazioni; ++k)
        riga.valori[static_cast<std::size_t>(k)] = testo_da_valore(r[campo_impostazione(k)]);
    riga.scenario = r.testo(u"scenario");
    riga.check1 = r.intero(u"Check1") != 0;
    return std::optional<RigaImpostazioni>(std::move(riga));
}

base::Esito scrivi_impostazioni(db::Archivio& archivio, const RigaImpostazioni& riga)
{
    QStringList assegnazioni;
    db::Parametri valori;
    for (int k = 0; k < numero_impostazioni; ++k) {
        assegnazioni << campo_impostazione(k) + QStringLiteral(" = ?");
        valori.push_back(valore_da_salvare(riga.valori[static_cast<std::size_t>(k)]));
    }
    assegnazioni << QStringLiteral("scenario = ?") << QStringLiteral("Check1 = ?");
    valori.emplace_back(riga.scenario);
    valori.emplace_back(riga.check1 ? 1 : 0);
    valori.emplace_back(static_cast<qint64>(riga.id_treno));
    if (auto e = archivio.esegui(QStringLiteral("UPDATE impostazioni SET ") + assegnazioni.join(QStringLiteral(", ")) +
                                     QStringLiteral(" WHERE id_treno = ?"),
                                 valori);
        !e)
        return e;
    if (archivio.righe_cambiate() == 0)
        return base::Esito::errore(QStringLiteral("Il treno non ha impostazioni nell'archivio: nulla è stato salvato."));
    return base::Esito::ok();
}

std::optional<QString> scenario_da_percorso(const QString& percorso)
{
    // Only the file's own name counts: a "-.txt" in a folder's name names no train.
    const QString nome = percorso.mid(std::max(percorso.lastIndexOf(QLatin1Char('\\')), percorso.lastIndexOf(QLatin1Char('/'))) + 1);
    const qsizetype fine = nome.indexOf(QLatin1String("-.txt"));
    if (fine < 0) return std::nullopt;
    return nome.left(fine);
}

}  // namespace editors
