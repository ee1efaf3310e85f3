// Box texts to stored signal and back, and the checks of a store, by the rules of the light-signal window.
#include "editors/signals/modello/caselle_segnale.h"

#include "base/numeri.h"
#include "editors/signals/modello/codifiche.h"

namespace segnali {

const NomiLato nomi_lati[2] = {
    {"tipo_sx_sg", "rappel_sx_sg", "tavole_sx_sg", "striscia_sx_sg",
     {"Combo_colore_sx_1", "Combo_colore_sx_2", "Combo_colore_sx_3"},
     {"Combocodice_colore_sx_1", "Combocodice_colore_sx_2", "Combocodice_colore_sx_3"},
     "numero_sx_sg", "itinerario_sx", "triangolo_sx", "avanzamento_sx", "avvio_sx", "prog_km_sg_sx", "prog_m_sg_sx",
     "Check_scritta_km", "pl_prot_sx", "scritta_bis_ter_sx", "Check_scritta_rossa_sx", "Combo_permissivo_sx",
     "Combocodice_permissivo_sx", "Combo_v_sx", "Combocodice_v_sx", "Combo_tabella_sx", "Combocodice_tabella_sx", nullptr},
    {"tipo_dx_sg", "rappel_dx_sg", "tavole_dx_sg", "striscia_dx_sg",
     {"Combo_colore_dx_1", "Combo_colore_dx_2", "Combo_colore_dx_3"},
     {"Combocodice_colore_dx_1", "Combocodice_colore_dx_2", "Combocodice_colore_dx_3"},
     "numero_dx_sg", "itinerario_dx", "triangolo_dx", "avanzamento_dx", "avvio_dx", "prog_km_sg_dx", "prog_m_sg_dx",
     "Check_scritta_km_dx", "pl_prot_dx", "scritta_bis_ter_dx", "Check_scritta_rossa_dx", "Combo_permissivo_dx",
     "Combocodice_permissivo_dx", "Combo_v_dx", "Combocodice_v_dx", "Combo_tabella_dx", "Combocodice_tabella_dx",
     "Check_lettera_d"},
};

namespace {

const QString a_capo = QStringLiteral("\r\n");
const QString uno = QStringLiteral("1");
const QString zero = QStringLiteral("0");
const QString nessun_codice = QStringLiteral("-1");

QString nome(const char* n) { return QString::fromLatin1(n); }
QString testo(const TestiCaselle& t, const char* n) { return t.value(nome(n)); }
int intero_di(const TestiCaselle& t, const char* n) { return static_cast<int>(base::val(testo(t, n))); }
bool spuntata(const TestiCaselle& t, const char* n) { return testo(t, n) == uno; }
QString spunta(int v) { return v != 0 ? uno : zero; }
QString numero_testo(double v) { return base::testo_numero(v); }

// The extra text boxes of a side: the number boxes of a side row, in the stored order of their fields.
struct CampoExtra {
    const char* NomiLato::*casella;
    int ExtraLato::*campo;
};
constexpr CampoExtra caselle_extra[] = {
    {&NomiLato::numero, &ExtraLato::numero},           {&NomiLato::itinerario, &ExtraLato::itinerario},
    {&NomiLato::triangolo, &ExtraLato::triangolo},     {&NomiLato::avanzamento, &ExtraLato::avanzamento},
    {&NomiLato::avvio, &ExtraLato::avvio},             {&NomiLato::prog_km, &ExtraLato::prog_km},
    {&NomiLato::prog_m, &ExtraLato::prog_m},           {&NomiLato::pl_protetti, &ExtraLato::pl_protetti},
    {&NomiLato::bis_ter, &ExtraLato::scritta_bis_ter},
};

LatoSegnale leggi_lato(const TestiCaselle& t, const NomiLato& n)
{
    LatoSegnale l;
    l.tipo = intero_di(t, n.tipo);
    // An absent side stores zeros for its lamps and boards, whatever the boxes hold.
    if (l.tipo == 0) return l;
    for (int i = 0; i < 3; ++i) l.dischi[static_cast<std::size_t>(i)] = codifica_disco(intero_di(t, n.codici_dischi[i]));
    l.rappel = intero_di(t, n.rappel);
    l.tavole = intero_di(t, n.tavole);
    l.striscia = spuntata(t, n.striscia) ? 1 : 0;
    return l;
}

ExtraLato leggi_extra(const TestiCaselle& t, const NomiLato& n)
{
    ExtraLato e;
    for (const auto& c : caselle_extra) e.*c.campo = intero_di(t, n.*c.casella);
    e.scritta_d = n.scritta_d && spuntata(t, n.scritta_d) ? 1 : 0;
    e.lettera_p = codifica_permissivo(intero_di(t, n.codice_permissivo), intero_di(t, n.codice_v));
    const auto [colore, scritta] = codifica_tabella(intero_di(t, n.codice_tabella));
    e.colore_tabella = colore;
    e.scritta_tabella = scritta;
    e.scritta_km = spuntata(t, n.scritta_km) ? 1 : 0;
    e.scritta_rossa = spuntata(t, n.scritta_rossa) ? 1 : 0;
    return e;
}

Attivazione attivazione_di(const TestiCaselle& t)
{
    if (spuntata(t, "Option1")) return Attivazione::a_700;
    if (spuntata(t, "Option2")) return Attivazione::a_300;
    return Attivazione::nessuna;
}

// The longest opening delay of each activation, and the line that refuses a longer one.
struct MassimoRitardo {
    Attivazione attivazione;
    double massimo;
    const char* riga;
};
constexpr MassimoRitardo massimi_ritardo[] = {
    {Attivazione::a_700, ritardo_massimo_700, "- ritardo segnale (massimo 980s con attivazione a 700 metri)"},
    {Attivazione::a_300, ritardo_massimo_300, "- ritardo segnale (massimo 400s con attivazione a 300 metri)"},
};
const MassimoRitardo& massimo_ritardo(Attivazione a)
{
    return a == Attivazione::a_700 ? massimi_ritardo[0] : massimi_ritardo[1];
}

void svuota_lato(TestiCaselle& t, const NomiLato& n)
{
    for (const auto& c : caselle_extra) t.insert(nome(n.*c.casella), {});
    for (const char* s : {n.scritta_km, n.scritta_rossa, n.scritta_d})
        if (s) t.insert(nome(s), zero);
    for (auto [elenco, codice] : {std::pair{n.permissivo, n.codice_permissivo}, {n.v, n.codice_v}, {n.tabella, n.codice_tabella}}) {
        t.insert(nome(elenco), {});
        t.insert(nome(codice), nessun_codice);
    }
}

void scrivi_extra(TestiCaselle& t, const NomiLato& n, const ExtraLato& e, const TestiElenchi& elenchi)
{
    for (const auto& c : caselle_extra) t.insert(nome(n.*c.casella), QString::number(e.*c.campo));
    t.insert(nome(n.scritta_km), spunta(e.scritta_km));
    t.insert(nome(n.scritta_rossa), spunta(e.scritta_rossa));
    if (n.scritta_d) t.insert(nome(n.scritta_d), spunta(e.scritta_d));
    const bool trovata = elenchi.permissivi.contains(riga_permissivo(e.lettera_p));
    const SceltaPermissivo scelta = decodifica_permissivo(e.lettera_p, trovata);
    t.insert(nome(n.permissivo), scelta.permissivo == nessuna_scelta ? QString() : elenchi.permissivi.value(riga_permissivo(scelta.permissivo)));
    t.insert(nome(n.codice_permissivo), QString::number(scelta.permissivo));
    // A permissive letter shows the inverted V "Assente", though its code stays unset.
    t.insert(nome(n.v), scelta.v != nessuna_scelta ? elenchi.permissivi.value(scelta.v)
                        : trovata                  ? elenchi.permissivi.value(v_assente)
                                                   : QString());
    t.insert(nome(n.codice_v), QString::number(scelta.v));
    const int tabella = decodifica_tabella(e.colore_tabella, e.scritta_tabella);
    t.insert(nome(n.tabella), testo_tabella(tabella));
    t.insert(nome(n.codice_tabella), QString::number(tabella));
}

}  // namespace

bool servono_extra(const TestiCaselle& t, const NomiLato& n)
{
    for (const auto& c : caselle_extra)
        if (!testo(t, n.*c.casella).isEmpty()) return true;
    for (const char* s : {n.scritta_km, n.scritta_rossa, n.scritta_d})
        if (s && spuntata(t, s)) return true;
    return intero_di(t, n.codice_permissivo) != nessuna_scelta || intero_di(t, n.codice_tabella) != nessuna_scelta;
}

SegnaleLuminoso segnale_da_caselle(const TestiCaselle& t)
{
    SegnaleLuminoso s;
    s.id = static_cast<std::int64_t>(base::val(testo(t, "id_sg")));
    s.posizione = base::val(testo(t, "posizione_sg"));
    s.sx = leggi_lato(t, nomi_lati[lato_sinistro]);
    s.dx = leggi_lato(t, nomi_lati[lato_destro]);
    s.vela_dx = s.dx.tipo != 0 && spuntata(t, "Check_vela_quadra_sd") ? 1 : 0;
    s.ritardo = codifica_ritardo({base::val(testo(t, "ritardo_sg")), attivazione_di(t)}, s.sx.tipo != 0);
    if (s.sx.tipo != 0 && servono_extra(t, nomi_lati[lato_sinistro])) s.uc_sx = leggi_extra(t, nomi_lati[lato_sinistro]);
    if (s.dx.tipo != 0 && servono_extra(t, nomi_lati[lato_destro])) s.uc_dx = leggi_extra(t, nomi_lati[lato_destro]);
    const QString distanza = testo(t, "Text1");
    const ImpostazioniScmt scmt{spuntata(t, "Check1(0)") ? 1 : 0, spuntata(t, "Check1(1)") ? 1 : 0, spuntata(t, "Check1(2)") ? 1 : 0,
                                static_cast<int>(base::intero_digitato(distanza).value_or(0))};
    if (scmt.richieste()) {
        s.scmt = scmt;
        // The export writes the SCMT settings only on a side line of the same position.
        if (s.sx.tipo != 0 && !s.uc_sx) s.uc_sx = leggi_extra(t, nomi_lati[lato_sinistro]);
        else if (s.sx.tipo == 0 && s.dx.tipo != 0 && !s.uc_dx) s.uc_dx = leggi_extra(t, nomi_lati[lato_destro]);
    }
    return s;
}

TestiCaselle caselle_vuote()
{
    TestiCaselle t;
    for (const char* n : {"id_sg", "posizione_sg", "Text1"}) t.insert(nome(n), {});
    t.insert(QStringLiteral("ritardo_sg"), zero);
    for (const char* n : {"Check1(0)", "Check1(1)", "Check1(2)"}) t.insert(nome(n), zero);
    for (const auto& n : nomi_lati) {
        for (const char* c : {n.tipo, n.rappel, n.tavole}) t.insert(nome(c), {});
        t.insert(nome(n.striscia), zero);
        for (int i = 0; i < 3; ++i) {
            t.insert(nome(n.dischi[i]), {});
            t.insert(nome(n.codici_dischi[i]), nessun_codice);
        }
        svuota_lato(t, n);
    }
    return t;
}

TestiCaselle caselle_da_segnale(const SegnaleLuminoso& s, const TestiElenchi& elenchi)
{
    TestiCaselle t = caselle_vuote();
    t.insert(QStringLiteral("id_sg"), QString::number(s.id));
    t.insert(QStringLiteral("posizione_sg"), numero_testo(s.posizione));
    for (int i : {lato_sinistro, lato_destro}) {
        const NomiLato& n = nomi_lati[i];
        const LatoSegnale& l = i == lato_sinistro ? s.sx : s.dx;
        t.insert(nome(n.tipo), QString::number(l.tipo));
        t.insert(nome(n.rappel), QString::number(l.rappel));
        t.insert(nome(n.tavole), QString::number(l.tavole));
        t.insert(nome(n.striscia), spunta(l.striscia));
        for (int d = 0; d < 3; ++d) {
            const int v = l.dischi[static_cast<std::size_t>(d)];
            const bool trovato = elenchi.colori.contains(v);
            t.insert(nome(n.dischi[d]), elenchi.colori.value(v));
            t.insert(nome(n.codici_dischi[d]), trovato ? QString::number(v) : nessun_codice);
        }
        if (const auto& e = i == lato_sinistro ? s.uc_sx : s.uc_dx) scrivi_extra(t, n, *e, elenchi);
    }
    t.insert(QStringLiteral("Check_vela_quadra_sd"), spunta(s.vela_dx));
    const Ritardo r = decodifica_ritardo(s.ritardo);
    t.insert(QStringLiteral("ritardo_sg"), numero_testo(r.secondi));
    t.insert(QStringLiteral("Option1"), spunta(r.attivazione == Attivazione::a_700));
    t.insert(QStringLiteral("Option2"), spunta(r.attivazione == Attivazione::a_300));
    t.insert(QStringLiteral("Option3"), spunta(r.attivazione == Attivazione::nessuna));
    if (s.scmt) {
        t.insert(QStringLiteral("Check1(0)"), spunta(s.scmt->non_attrezzato));
        t.insert(QStringLiteral("Check1(1)"), spunta(s.scmt->infill));
        t.insert(QStringLiteral("Check1(2)"), spunta(s.scmt->approccio));
        t.insert(QStringLiteral("Text1"), s.scmt->distanza == 0 ? QString() : QString::number(s.scmt->distanza));
    }
    return t;
}

EsitoControllo controlla_segnale(TestiCaselle& t, bool con_distanza_scmt)
{
    using R = EsitoControllo::Rifiuto;
    for (const char* n : {"tipo_sx_sg", "rappel_sx_sg", "tavole_sx_sg", "ritardo_sg", "tipo_dx_sg", "rappel_dx_sg", "tavole_dx_sg"})
        if (!base::is_numeric(testo(t, n))) t.insert(nome(n), zero);
    if (con_distanza_scmt && spuntata(t, "Check1(2)")) {
        // Read as every whole number the author types ("1.500" is 1500): a fraction, or anything after the figure,
        // is refused too, since the writers could not store it as typed.
        const auto d = base::intero_digitato(testo(t, "Text1"));
        if (!d || !distanza_scmt_ammessa(*d)) {
            t.insert(QStringLiteral("Text1"), {});
            return {R::distanza_scmt, messaggio_distanza_scmt(), QStringLiteral("Text1")};
        }
    }
    const int tipo_sx = intero_di(t, "tipo_sx_sg");
    const int tipo_dx = intero_di(t, "tipo_dx_sg");
    if (tipo_sx == 0 && tipo_dx == 0) {
        t.insert(QStringLiteral("tipo_sx_sg"), {});
        return {R::nessun_segnale, QStringLiteral("Almeno un segnale deve essere presente"), QStringLiteral("tipo_sx_sg")};
    }
    QString righe;
    if (testo(t, "posizione_sg").isEmpty()) righe += QStringLiteral("- posizione segnale") + a_capo;
    if (tipo_sx > 2) righe += QStringLiteral("- tipo di segnale") + a_capo;
    for (int i : {lato_sinistro, lato_destro}) {
        const NomiLato& n = nomi_lati[i];
        const bool presente = (i == lato_sinistro ? tipo_sx : tipo_dx) != 0;
        for (int d = 0; d < 3; ++d) {
            if (!presente) t.insert(nome(n.codici_dischi[d]), QString::number(disco_lato_assente));
            else if (intero_di(t, n.codici_dischi[d]) == nessuna_scelta)
                righe += QStringLiteral("- colore disco %1 %2").arg(d + 1).arg(i == lato_sinistro ? u"sx" : u"dx") + a_capo;
        }
    }
    const double ritardo = base::val(testo(t, "ritardo_sg"));
    const Attivazione a = attivazione_di(t);
    if (a != Attivazione::nessuna && ritardo > massimo_ritardo(a).massimo) righe += riga_ritardo_massimo(t) + a_capo;
    if (righe.isEmpty()) return {};
    return {R::campi, QStringLiteral("Inserire correttamente i seguenti dati:") + a_capo + righe, {}};
}

QString riga_ritardo_massimo(const TestiCaselle& t) { return QString::fromUtf8(massimo_ritardo(attivazione_di(t)).riga); }

}  // namespace segnali
