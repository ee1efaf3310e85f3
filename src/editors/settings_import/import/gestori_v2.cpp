// The handlers that turn the records of a version-2 scenario into rows.
#include "editors/settings_import/import/gestori_v2.h"

#include "db/archivio.h"
#include "editors/line/linea_archivio.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace editors::importazione {
namespace {

using S = StatoImportazioneV2;

QVariant chiave(std::int64_t id) { return QVariant(static_cast<qint64>(id)); }

// The fields of one new row, by name; a later value of a field replaces the earlier one.
class RigaNuova {
public:
    RigaNuova& operator()(const QString& campo, const QVariant& valore)
    {
        for (auto& c : campi_)
            if (c.first == campo) {
                c.second = valore;
                return *this;
            }
        campi_.emplace_back(campo, valore);
        return *this;
    }
    RigaNuova& operator()(const char* campo, const QVariant& valore) { return (*this)(QString::fromLatin1(campo), valore); }

    // The fields not named keep the values the table gives a new row.
    base::Esito inserisci(db::Archivio& archivio, const char* tabella) const
    {
        QStringList nomi, segnaposti;
        db::Parametri valori;
        for (const auto& [campo, valore] : campi_) {
            nomi << campo;
            segnaposti << QStringLiteral("?");
            valori.push_back(valore);
        }
        return archivio.esegui(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(QLatin1String(tabella), nomi.join(QStringLiteral(", ")), segnaposti.join(QStringLiteral(", "))),
                               valori);
    }
    // The same fields written into an existing row.
    base::Esito aggiorna(db::Archivio& archivio, const char* tabella, qint64 rowid) const
    {
        QStringList assegnazioni;
        db::Parametri valori;
        for (const auto& [campo, valore] : campi_) {
            assegnazioni << campo + QStringLiteral(" = ?");
            valori.push_back(valore);
        }
        valori.emplace_back(rowid);
        return archivio.esegui(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(QLatin1String(tabella), assegnazioni.join(QStringLiteral(", "))),
                               valori);
    }

private:
    std::vector<std::pair<QString, QVariant>> campi_;
};

// The row of the train (or line) that a record edits, or none.
base::Risultato<std::optional<qint64>> prima_riga(db::Archivio& archivio, const QString& sql, const db::Parametri& parametri)
{
    using R = base::Risultato<std::optional<qint64>>;
    auto righe = archivio.interroga(sql, parametri);
    if (!righe) return R::errore(righe.messaggio());
    if (righe->empty()) return std::optional<qint64>();
    return std::optional<qint64>(righe->front().intero(u"rowid"));
}

// Adds the row, or edits the one found.
base::Esito aggiungi_o_modifica(db::Archivio& archivio, const char* tabella, const std::optional<qint64>& trovata, RigaNuova riga,
                                const char* campo_chiave, std::int64_t id)
{
    if (trovata) return riga.aggiorna(archivio, tabella, *trovata);
    return riga(campo_chiave, chiave(id)).inserisci(archivio, tabella);
}

// A text with a comma would be split in two items when the source file is read back.
base::Esito senza_virgola(const QString& testo)
{
    if (!testo.contains(QLatin1Char(','))) return base::Esito::ok();
    return base::Esito::errore(QStringLiteral("Il testo \"%1\" contiene una virgola, che nei file dello scenario separa i dati.").arg(testo));
}

base::Esito nessuna_azione(S&, db::Archivio&, QStringView) { return base::Esito::ok(); }

base::Esito importa_linea_e_treno(S& s, db::Archivio& a, QStringView)
{
    if (s.dato[1] == 0) return base::Esito::ok();
    auto linea = inserisci_linea(a, s.scelta.linea_da_file, s.scelta.linea_a_file, s.dato[1]);
    if (!linea) return base::Esito::errore(linea.messaggio());
    s.id_linea_nuova = *linea;
    if (s.scelta.linea_da_sostituire) {
        // The stored line of the same names goes with its own rows; its trains, with all
        // that is theirs, move to the new line.
        if (auto e = elimina_linea(a, s.scelta.id_linea_esistente); !e) return e;
        if (auto e = a.esegui(QStringLiteral("UPDATE Treno SET idlinea = ? WHERE idlinea = ?"),
                              {chiave(s.id_linea_nuova), chiave(s.scelta.id_linea_esistente)});
            !e)
            return e;
    }
    // The files name no traction unit: every imported train gets the same one.
    if (auto e = RigaNuova()("n_treno", s.scelta.numero_treno_file)("idlinea", chiave(s.id_linea_nuova))("mezzo_di_trazione",
                                                                                                       QStringLiteral("444R"))
                     .inserisci(a, "Treno");
        !e)
        return e;
    s.id_treno_nuovo = a.ultimo_id();
    return base::Esito::ok();
}

base::Esito importa_progressiva(S& s, db::Archivio& a, QStringView)
{
    if (s.dato[1] == 0 && s.dato[2] == 0 && s.dato[3] == 0) return base::Esito::ok();
    const QString parola = QStringLiteral("progressiva chilometrica tratto");
    auto trovata = prima_riga(a,
                              QStringLiteral("SELECT rowid FROM progressive WHERE id_linea = ? AND parola_chiave = ? AND riga = ? "
                                             "ORDER BY riga, rowid LIMIT 1"),
                              {chiave(s.id_linea_nuova), parola, s.indice_tratto});
    if (!trovata) return base::Esito::errore(trovata.messaggio());
    RigaNuova riga;
    riga("parola_chiave", parola)("riga", s.indice_tratto);
    // The direction tells which of the two values stands at the start of the stretch; kilometres.
    if (s.dato[3] == 0 || s.dato[3] == 1) {
        const double primo = s.dato[1] / 1000.0, secondo = s.dato[2] / 1000.0;
        riga("progressiva_inizio", s.dato[3] == 0 ? primo : secondo)("progressiva_fine", s.dato[3] == 0 ? secondo : primo);
    }
    return aggiungi_o_modifica(a, "progressive", *trovata, riga, "id_linea", s.id_linea_nuova);
}

base::Esito importa_sfondo(S& s, db::Archivio& a, QStringView)
{
    if (s.dato[1] == 0) return base::Esito::ok();
    return RigaNuova()("id_treno", chiave(s.id_treno_nuovo))("numero_oggetto", 316)("posizione_oggetto",
                                                                                      qint64(arrotonda_a_50(s.dato[1])))(
               "var_1", s.indice_tratto)("var_2", 0)("var_3", 0)("var_4", 0)
        .inserisci(a, "tabella_oggetti");
}

base::Esito importa_ripetizione_segnali(S& s, db::Archivio& a, QStringView voce)
{
    // The code system is the digit in the keyword; without one the register keeps its value.
    if (voce.contains(QLatin1Char('4')))
        s.dato[3] = 4;
    else if (voce.contains(QLatin1Char('9')))
        s.dato[3] = 9;
    if (s.dato[1] == 0 && s.dato[2] == 0 && s.dato[3] == 0) return base::Esito::ok();
    return RigaNuova()("id_linea", chiave(s.id_linea_nuova))("parola_chiave", QStringLiteral("ripetizione segnali tratto"))("riga", 1)(
               "progressiva_inizio", s.dato[1])("progressiva_fine", s.dato[2])("tipo_rs", s.dato[3])
        .inserisci(a, "progressive");
}

base::Esito importa_pendenza(S& s, db::Archivio& a, QStringView)
{
    return RigaNuova()("id_linea", chiave(s.id_linea_nuova))("numero_oggetto", 909)("posizione_oggetto", s.dato[1])("var_1", s.dato[2])
        .inserisci(a, "tabella_oggetti");
}

base::Esito importa_curva(S& s, db::Archivio& a, QStringView voce)
{
    for (char cifra = '1'; cifra <= '6'; ++cifra)
        if (voce.contains(QLatin1Char(cifra))) {
            s.dato[3] = cifra - '0';
            break;
        }
    s.testo_letto = (voce.contains(QLatin1Char('s'), Qt::CaseInsensitive) ? QStringLiteral("curvas") : QStringLiteral("curvad")) +
                    QString::number(s.dato[3]);
    const qint64 inizio = s.dato[1], lunghezza = s.dato[2];
    // The track plan editors take the stretch one metre inside each end for their overlap checks.
    return RigaNuova()("id_linea", chiave(s.id_linea_nuova))("parola_chiave", s.testo_letto)("posizione_inizio", inizio)(
               "posizione_fine", inizio + lunghezza)("lunghezza", lunghezza)("inizio_utile", inizio + 1)("fine_utile",
                                                                                                        inizio + lunghezza - 1)
        .inserisci(a, "planimetria");
}

// The tunnel editor's default colours: walls, wall lines, entrance, entrance lines.
constexpr int colori_galleria[] = {130, 0, 0, 40, 40, 40, 70, 60, 60, 40, 40, 40};

base::Esito importa_montagna(S& s, db::Archivio& a, QStringView)
{
    RigaNuova riga;
    riga("id_treno", chiave(s.id_treno_nuovo))("numero_oggetto", 113)("posizione_oggetto", s.dato[15])(
        "var_1", qint64(s.dato[16]) - s.dato[15])("var_2", s.dato[17])("var_3", 1);
    for (int i = 0; i < 12; ++i) riga(QStringLiteral("var_%1").arg(i + 4), colori_galleria[i]);
    return riga.inserisci(a, "tabella_oggetti");
}

base::Esito importa_indicatori_velocita(S& s, db::Archivio& a, QStringView)
{
    RigaNuova riga;
    riga("id_linea", chiave(s.id_linea_nuova))("numero_oggetto", 905)("posizione_oggetto", s.dato[15]);
    for (int i = 1; i <= 8; ++i) riga(QStringLiteral("var_%1").arg(i), s.dato[15 + i]);
    return riga.inserisci(a, "tabella_oggetti");
}

base::Esito importa_cartello_indicatore(S& s, db::Archivio& a, QStringView)
{
    s.testo_riga = dividi_testo_cartello(s.testo_letto);
    RigaNuova riga;
    riga("id_linea", chiave(s.id_linea_nuova))("numero_oggetto", 906)("posizione_oggetto", s.dato[15]);
    for (int i = 0; i < 3; ++i) {
        if (auto e = senza_virgola(s.testo_riga[i]); !e) return e;
        riga(QStringLiteral("testo_%1").arg(i + 1), s.testo_riga[i]);
    }
    return riga.inserisci(a, "tabella_oggetti");
}

base::Esito importa_vetture(S& s, db::Archivio&, QStringView)
{
    s.numero_vetture_letto = s.dato[1];
    return base::Esito::ok();
}

base::Esito oggetto_treno(const S& s, db::Archivio& a, int codice, qint64 posizione, std::initializer_list<std::int32_t> valori)
{
    RigaNuova riga;
    riga("id_treno", chiave(s.id_treno_nuovo))("numero_oggetto", codice)("posizione_oggetto", posizione);
    int n = 0;
    for (std::int32_t v : valori) riga(QStringLiteral("var_%1").arg(++n), v);
    return riga.inserisci(a, "tabella_oggetti");
}

base::Esito importa_velocita(S& s, db::Archivio& a, QStringView)
{
    return oggetto_treno(s, a, 317, arrotonda_a_50(s.dato[14]), {s.dato[15]});
}

base::Esito importa_aderenza(S& s, db::Archivio& a, QStringView)
{
    return oggetto_treno(s, a, 312, arrotonda_a_50(s.dato[17]), {s.dato[18]});
}

base::Esito importa_abbattimento(S& s, db::Archivio& a, QStringView)
{
    // A code above 0 drops the code to that value; otherwise the code is missing for 50 m.
    if (s.dato[2] > 0) return oggetto_treno(s, a, 318, s.dato[1], {s.dato[2]});
    return oggetto_treno(s, a, 302, s.dato[1], {});
}

base::Esito importa_rallentamento(S& s, db::Archivio& a, QStringView)
{
    return oggetto_treno(s, a, 105, s.dato[1], {s.dato[2], s.dato[3], s.dato[4], s.dato[5], s.dato[6]});
}

// The train's one settings row, added when it has none yet.
base::Esito scrivi_impostazioni(const S& s, db::Archivio& a, const RigaNuova& riga)
{
    auto trovata = prima_riga(a, QStringLiteral("SELECT rowid FROM impostazioni WHERE id_treno = ? ORDER BY rowid LIMIT 1"),
                              {chiave(s.id_treno_nuovo)});
    if (!trovata) return base::Esito::errore(trovata.messaggio());
    return aggiungi_o_modifica(a, "impostazioni", *trovata, riga, "id_treno", s.id_treno_nuovo);
}

base::Esito importa_orologio(S& s, db::Archivio& a, QStringView)
{
    s.orologio_letto = true;
    return scrivi_impostazioni(s, a, RigaNuova()("c1", s.dato[1])("d1", s.dato[2])("e1", s.dato[3])("scenario", QString()));
}

base::Esito importa_sabbia(S& s, db::Archivio& a, QStringView)
{
    s.sabbia_letta = true;
    return scrivi_impostazioni(s, a, RigaNuova()("f1", s.dato[1]));
}

// The delay code of a version-2 signal: 200 + n seconds with activation at 300 m,
// 100 + n with activation at 700 m, kept as thousandths.
QVariant ritardo_segnale(std::int32_t codice)
{
    if (codice == 0) return 0;
    if (codice >= 201) return qint64(codice) - 200;
    return (double(codice) - 100) / 1000;
}

base::Esito importa_segnale(S& s, db::Archivio& a, QStringView)
{
    const auto& d = s.dato;
    return RigaNuova()("id_treno", chiave(s.id_treno_nuovo))("posizione_sg", d[1])("tipo_sx_sg", d[2])("disco1_sx_sg", d[3])(
               "disco2_sx_sg", d[4])("disco3_sx_sg", d[5])("rappel_sx_sg", d[6])("tavole_sx_sg", 1)("tipo_dx_sg", d[7])(
               "disco1_dx_sg", d[8])("disco2_dx_sg", d[9])("disco3_dx_sg", d[10])("tavole_dx_sg", 1)("ritardo_sg", ritardo_segnale(d[11]))
        .inserisci(a, "segnali");
}

// A catalogue value that equals the number; a Null matches nothing.
bool vale(const QVariant& v, int numero) { return !v.isNull() && v.toLongLong() == numero; }

base::Esito importa_stazione(S& s, db::Archivio& a, QStringView)
{
    const auto& d = s.dato;
    if (auto e = senza_virgola(s.testo_letto); !e) return e;
    auto tipi = a.interroga(QStringLiteral("SELECT id_stazione, fermata, scambi_60, fabbricato, binari FROM stazioni "
                                           "WHERE n_stazione = ? ORDER BY id_stazione LIMIT 1"),
                            {d[2]});
    if (!tipi) return base::Esito::errore(tipi.messaggio());
    // Without its catalogue row the station has no kind, points or tracks: it cannot be stored.
    if (tipi->empty())
        return base::Esito::errore(QStringLiteral("Il tipo di stazione %1 della stazione \"%2\" non è nell'archivio delle stazioni.")
                                       .arg(d[2])
                                       .arg(s.testo_letto));
    const db::Riga& tipo = tipi->front();
    RigaNuova r;
    r("id_treno", chiave(s.id_treno_nuovo))("numero_oggetto", 200)("posizione_oggetto", d[1])("var_17", d[2])(
        "Combocodicestazione", tipo[u"id_stazione"]);
    // Kind, points and building: one option of each group set, the others cleared.
    struct Scelta {
        const char* campo;
        int valore;
        std::initializer_list<const char*> campi;  // the fields of the group
        std::initializer_list<int> valori;         // what each of them takes
    };
    const Scelta scelte[] = {
        {"fermata", 2, {"option_1", "option_2", "option_3"}, {1, 0, 0}},
        {"fermata", 1, {"option_1", "option_2", "option_3"}, {0, 1, 0}},
        {"fermata", 3, {"option_1", "option_2", "option_3"}, {0, 0, 1}},
        {"scambi_60", 0, {"option_4", "option_5"}, {1, 0}},
        {"scambi_60", 1, {"option_4", "option_5"}, {0, 1}},
        {"fabbricato", 1, {"option_6", "option_7", "var_15"}, {1, 0, 1}},
        {"fabbricato", 0, {"option_6", "option_7", "var_15"}, {0, 1, 0}},
    };
    for (const Scelta& c : scelte) {
        if (!vale(tipo[QString::fromLatin1(c.campo)], c.valore)) continue;
        auto v = c.valori.begin();
        for (const char* campo : c.campi) r(campo, *v++);
    }
    // The tracks beyond the second that the type has: lamps 2, 1, 0 and the dwarf signal 1.
    const QVariant binari = tipo[u"binari"];
    const int ultimo_binario = binari.isNull() ? 0 : std::min<qint64>(binari.toLongLong(), 5);
    for (int b = 3; b <= ultimo_binario; ++b)
        r(QStringLiteral("Combocodice_%1").arg(b * 10 + 1), 2)(QStringLiteral("Combocodice_%1").arg(b * 10 + 2), 1)(
            QStringLiteral("Combocodice_%1").arg(b * 10 + 3), 0)(QStringLiteral("marmotta_%1").arg(b), 1);
    r("var_1", d[3])("var_2", d[4])("var_3", d[5])("var_4", d[6]);
    // Track 1: a lamp-2 code of 0 means the record gives no signal of its own.
    if (d[7] != 0) r("Combocodice_11", 2)("Combocodice_12", d[7])("Combocodice_13", d[8])("marmotta_1", d[7] == 2 ? 1 : 2)("rappel_1", d[9]);
    if (d[10] != 0 && d[11] != 0 && d[12] != 0)
        r("Combocodice_21", d[10])("Combocodice_22", d[11])("Combocodice_23", d[12])(
            "marmotta_2", d[10] == 2 && (d[11] == 1 || d[11] == 2) ? 1 : 2);
    r("var_6", d[13])("var_7", 1)("var_11", d[14])("var_12", d[15])("var_13", d[16])("testo_1", s.testo_letto);
    // A route on the straight track always has its departure signal on track 1.
    if (d[4] == 0) r("Combocodice_11", 2)("marmotta_1", 1);
    return r.inserisci(a, "tabella_stazioni");
}

using FunzioneGestore = base::Esito (*)(S&, db::Archivio&, QStringView);

// By the order of Gestore.
constexpr FunzioneGestore funzioni[] = {
    nessuna_azione,          importa_linea_e_treno, importa_progressiva,         importa_sfondo,   importa_ripetizione_segnali,
    importa_pendenza,        importa_curva,         importa_montagna,            importa_indicatori_velocita,
    importa_cartello_indicatore, importa_vetture,   importa_velocita,            importa_aderenza, importa_orologio,
    importa_sabbia,          importa_segnale,       importa_rallentamento,       importa_abbattimento,
    importa_stazione,
};
static_assert(std::size(funzioni) == static_cast<std::size_t>(Gestore::stazione) + 1);

const QString senza_linea = QStringLiteral(
    "Nel file di linea la lunghezza del percorso manca, è 0 oppure non precede gli altri dati: la linea e il treno non sono stati creati.");

}  // namespace

base::Esito esegui_gestore(Gestore gestore, StatoImportazioneV2& stato, db::Archivio& archivio, QStringView voce)
{
    // Every row but the length's own belongs to the new line or train: never to one of another import.
    const bool proprio = gestore == Gestore::nessuno || gestore == Gestore::linea_e_treno || gestore == Gestore::vetture;
    if (!proprio && stato.id_treno_nuovo == 0) return base::Esito::errore(senza_linea);
    return funzioni[static_cast<std::size_t>(gestore)](stato, archivio, voce);
}

base::Esito importa_rotabili_rimorchiati(const StatoImportazioneV2& s, db::Archivio& a)
{
    if (s.id_treno_nuovo == 0) return base::Esito::errore(senza_linea);
    // The catalogue's "vettura intercity" (key 5), as many as the file counted.
    return RigaNuova()("id_treno", chiave(s.id_treno_nuovo))("riga_mezzo_rimorchiato", 1)("nome_rotabile", QStringLiteral("vettura intercity"))(
               "numero_rotabili", s.numero_vetture_letto)("massa", 54)("massa_frenata", 75)("lunghezza", 24)("velocita", 200)(
               "rango", QStringLiteral("C"))("numero_freno_escluso", 0)("viaggiatori", QStringLiteral("vettura"))("parametro_freno", 70)(
               "dischi_ceppi", QStringLiteral("D"))("id_nome_rotabile", 5)
        .inserisci(a, "mezzi_rimorchiati");
}

base::Esito importa_tensione_linea(const StatoImportazioneV2& s, db::Archivio& a)
{
    if (s.id_treno_nuovo == 0) return base::Esito::errore(senza_linea);
    // 3600 V from the start of the line, a point of the first voltage mode.
    return RigaNuova()("id_treno", chiave(s.id_treno_nuovo))("a", 0)("b", 3600)("c", 5)("d", 0)("e", 0)("f", 1).inserisci(a, "tensione_linea");
}

namespace {

struct Impostazione {
    const char* campo;
    int valore;
};
// The starting state of an imported train; c1 and f1 only where the file set neither.
constexpr Impostazione impostazioni_importate[] = {
    {"g1", 3},  {"h1", 6},  {"i1", 6},  {"l1", 1},    {"r1", 5},  {"t1", 5},  {"v1", 5},  {"a2", 5},  {"b2", 5},  {"c2", 50},
    {"d2", 20}, {"e2", 1},  {"f2", 50}, {"g2", 50},   {"i2", 1},  {"l2", 1},  {"m2", 1},  {"n2", 1},  {"u2", 1},  {"f3", 2500},
    {"g3", 1},  {"l3", 20}, {"g4", 1},  {"m4", 1},    {"n4", 34}, {"o4", 36}, {"s4", 7},  {"t4", 1},  {"u4", 1},  {"v4", 1},
    {"v5", 0},
};

}  // namespace

base::Esito importa_impostazioni(const StatoImportazioneV2& s, db::Archivio& a)
{
    if (s.id_treno_nuovo == 0) return base::Esito::errore(senza_linea);
    RigaNuova riga;
    if (!s.orologio_letto) riga("c1", 12);
    if (!s.sabbia_letta) riga("f1", 200);
    for (const Impostazione& i : impostazioni_importate) riga(i.campo, i.valore);
    // 8.5 in the decimal comma of the settings boxes.
    riga("u1", QStringLiteral("8,5"))("scenario", QString())("Check1", 0);
    return scrivi_impostazioni(s, a, riga);
}

std::array<QString, 3> dividi_testo_cartello(const QString& testo)
{
    std::array<QString, 3> righe;
    qsizetype aperta = -1, cerca_chiusa = 0;
    for (auto& riga : righe) {
        aperta = testo.indexOf(QLatin1Char('('), aperta + 1);
        if (aperta < 0) break;
        const qsizetype chiusa = testo.indexOf(QLatin1Char(')'), cerca_chiusa);
        // A missing closing parenthesis is missing for every later group too.
        cerca_chiusa = chiusa < 0 ? testo.size() : chiusa + 1;
        if (chiusa < 0)
            riga = testo.mid(aperta + 1);
        else if (chiusa > aperta)
            riga = testo.mid(aperta + 1, chiusa - aperta - 1);
    }
    return righe;
}

std::int64_t arrotonda_a_50(std::int32_t posizione)
{
    return static_cast<std::int64_t>(std::nearbyint(posizione / 50.0)) * 50;
}

}  // namespace editors::importazione
