// The per-run position tables: diverging-route and slow-down speed stretches, companion files of the scenario, ground colour changes.
#include "preview/engine/paloni/paloni_tabelle.h"

#include "preview/engine/colori/colori_file.h"
#include "preview/engine/motore/errori_anteprima.h"
#include "preview/engine/scena/scena_celle.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace preview {

namespace {

// One rule of the aspect-to-speed table.
struct RegolaVelocita {
    bool (*vale)(int a, int b, int c);
    int velocita;
    bool riduzione;  // the aspect warns early: riduzione_anticipata := 1
};
constexpr RegolaVelocita regole_velocita[] = {
    {[](int a, int b, int c) { return (a == 3 && b < 3) || (a == 2 && b == 3 && c < 3); }, 30, true},
    {[](int a, int b, int c) { return (a == 3 && b == 4) || (a == 2 && b == 3 && c == 4); }, 30, false},
    {[](int a, int b, int c) { return (a == 5 && b == 6) || (a == 2 && b == 5 && c == 6); }, 60, false},
    {[](int a, int b, int c) { return (a == 5 && b == 7) || (a == 2 && b == 5 && c == 7); }, 100, false},
};

// The two signals behind a point: A the nearer, B the one behind it (0 = none).
struct Segnali {
    long long a = 0, b = 0;
};
Segnali cerca_segnali(const StatoAnteprima& s, long long inizio, long long pavimento) {
    Segnali r;
    for (long long c = inizio; c >= pavimento && c >= 5; --c) {
        if (!scena::ha(s, c, scena::tipo::segnale) && !scena::ha(s, c, scena::tipo::stazione)) continue;
        if (r.a == 0) {
            r.a = c;
        } else {
            r.b = c;
            break;
        }
    }
    return r;
}

const scenario::OggettoCella& posto(const StatoAnteprima& s, long long c, int i) {
    return scena::cella(s, c)->oggetti[static_cast<std::size_t>(i)];
}

void velocita_posto(StatoAnteprima& s, long long c) {
    const auto& o = posto(s, c, trova_indice_segnale(s, c));
    velocita_segnale(s, o.valore_1 / 10, o.valore_2 / 10, o.valore_3 / 10);
}

// The speed the signal B announces.
void aspetto_b(StatoAnteprima& s, long long b) {
    s.scena.velocita_deviata = 0;
    s.scena.riduzione_anticipata = 0;
    if (const auto* o = scena::oggetto(s, b, scena::tipo::stazione)) {
        if (const auto* st = scena::stazione(s, o->valore_1)) {
            const auto& t1 = scena::binario(*st, 1);
            const auto& t2 = scena::binario(*st, 2);
            velocita_segnale(s, 2, t1.disco_2, t1.disco_3);
            velocita_segnale(s, t2.disco_1, t2.disco_2, t2.disco_3);
        }
        return;
    }
    velocita_posto(s, b);
}

// The rappel of the signal A; a first disc above yellow gives no diverging speed.
void rappel_a(StatoAnteprima& s, long long a) {
    const auto& o = posto(s, a, trova_indice_segnale(s, a));
    const int r = (o.valore_4 % 100) / 10;
    if (r == 1) s.scena.velocita_deviata = 60;
    if (r == 2) s.scena.velocita_deviata = 100;
    if (o.valore_1 / 10 > 3) s.scena.velocita_deviata = 0;
}

std::uint8_t byte_velocita(double velocita) {
    return static_cast<std::uint8_t>(std::clamp<long>(arrotonda(velocita / 5), 0, 255));
}

void aggiungi(StatoAnteprima& s, int& k, double inizio, double fine) {
    if (k >= numero_tratti_velocita) return;  // at most 100 stretches
    s.scena.tratti_velocita_deviata[static_cast<std::size_t>(k)] = {
        static_cast<std::int32_t>(inizio), static_cast<std::int32_t>(fine), byte_velocita(s.scena.velocita_deviata)};
    ++k;
}

// The number written after a kind word: from the first digit after the word, digits
// with an optional decimal fraction, to the nearest whole number; 0 without a digit.
long numero_dopo(const QString& testo, const QString& parola) {
    const qsizetype da = testo.indexOf(parola, 0, Qt::CaseInsensitive);
    if (da < 0) return 0;
    qsizetype i = da + parola.size();
    while (i < testo.size() && !testo[i].isDigit()) ++i;
    if (i >= testo.size()) return 0;
    qsizetype j = i;
    while (j < testo.size() && testo[j].isDigit()) ++j;
    if (j + 1 < testo.size() && testo[j] == u'.' && testo[j + 1].isDigit()) {
        ++j;
        while (j < testo.size() && testo[j].isDigit()) ++j;
    }
    return arrotonda(testo.mid(i, j - i).toDouble());
}

bool contiene(const QString& testo, const char* parola) {
    return testo.contains(QLatin1String(parola), Qt::CaseInsensitive);
}

}  // namespace

int trova_indice_segnale(const StatoAnteprima& s, long long cella) {
    int i = 0;
    if (scena::oggetto(s, cella, scena::tipo::segnale, &i)) return i;
    if (scena::oggetto(s, cella, scena::tipo::stazione, &i)) return i;
    return 0;
}

void velocita_segnale(StatoAnteprima& s, int a, int b, int c) {
    for (const auto& r : regole_velocita)
        if (r.vale(a, b, c)) {
            s.scena.velocita_deviata = r.velocita;
            if (r.riduzione) s.scena.riduzione_anticipata = 1;
            return;
        }
}

void memorizza_velocita_deviate(StatoAnteprima& s) {
    StatoScena& z = s.scena;
    z.tratti_velocita_deviata = {};
    if (!s.modello) return;
    const double lunghezza = s.lunghezza_treno;
    int k = 1;
    for (int i = 1; i < scenario::numero_stazioni_scenario; ++i) {
        const auto& st = *scena::stazione(s, i);
        if (st.tipo_stazione == 0) break;
        if (st.con_scambi == 0 && st.gruppo_scambi == 0) continue;
        const Segnali g = cerca_segnali(s, scena::cella_di(st.inizio_stazione), scena::cella_di(st.inizio_stazione - 4000.0));
        // Entry stretch.
        if (g.a != 0 && g.b != 0 && !scena::ha(s, g.a, scena::tipo::stazione)) {
            aspetto_b(s, g.b);
            rappel_a(s, g.a);
            const double inizio = z.riduzione_anticipata == 1 ? st.inizio_stazione - 196.0 : g.a * 50.0 - 39;
            if (z.velocita_deviata > 0) {
                const double fine = st.percorso_in_stazione != 0 ? st.fine_stazione
                                                                  : static_cast<double>(arrotonda(st.inizio_stazione + 20 + lunghezza));
                aggiungi(s, k, inizio, fine);
            }
        }
        // Exit stretch.
        z.velocita_deviata = 0;
        bool dall_inizio = false;
        if (g.a != 0)
            velocita_posto(s, g.a);
        else if (st.percorso_in_stazione != 0)
            dall_inizio = true;
        const int t = st.percorso_in_stazione != 0 ? 1 : 2;
        const auto& binario = scena::binario(st, t);
        long long triangolo = 0;
        if (const auto* o = scena::oggetto(s, cella_arrotondata(st.posizione_stazione / 50.0 + t), scena::tipo::binario_stazione)) {
            triangolo = scena::intero(std::abs(o->valore_2 / 20.0)) % 3;
            if (triangolo == 2) z.velocita_deviata = 60;
        }
        if (binario.rappel == 1) z.velocita_deviata = 60;
        if (binario.rappel == 2) z.velocita_deviata = 100;
        z.velocita_deviata = std::max(z.velocita_deviata, 30);
        if (binario.disco_1 < 3 && binario.disco_2 < 3) z.velocita_deviata = 30;
        if (st.percorso_in_stazione == 0 && scena::binario(st, 2).disco_1 >= 3 && triangolo == 0) continue;
        const double inizio = dall_inizio ? std::max(st.inizio_stazione, 1) : st.fine_stazione - 49;
        aggiungi(s, k, inizio, static_cast<double>(arrotonda(st.fine_stazione + 172 + lunghezza)));
    }
    for (long long c = 1; c <= s.modello->ultima_cella(); ++c) {
        const auto* bivio = scena::oggetto(s, c, scena::tipo::bivio);
        const auto* binari = scena::oggetto(s, c, scena::tipo::numero_binari);
        if (!(bivio && bivio->valore_4 == 0) && !binari) continue;
        // Each junction starts from no speed: a junction without signals gives no stretch.
        z.velocita_deviata = 0;
        z.riduzione_anticipata = 0;
        const Segnali g = cerca_segnali(s, c, cella_arrotondata(c - 80.0));
        if (g.a != 0 && g.b != 0 && !scena::ha(s, g.a, scena::tipo::stazione)) {
            aspetto_b(s, g.b);
            // A warning-only aspect gives no junction stretch.
            if (z.velocita_deviata == 30 && z.riduzione_anticipata == 1) z.velocita_deviata = z.riduzione_anticipata = 0;
            rappel_a(s, g.a);
        }
        double inizio;
        if (z.riduzione_anticipata != 0) {
            inizio = c * 50.0;
            if (bivio && bivio->valore_1 == 1) inizio -= 70;
            if (binari && binari->valore_1 == 1) inizio -= 70;
        } else {
            inizio = g.a * 50.0 - 39;
        }
        if (z.velocita_deviata > 0) {
            double fine = static_cast<double>(arrotonda(c * 50.0 + lunghezza));
            if (bivio && bivio->valore_1 != 1) fine += 70;
            if (binari && binari->valore_1 != 1) fine += 70;
            aggiungi(s, k, inizio, fine);
        }
    }
    // Route order; empty records never move in front of filled ones.
    auto& t = z.tratti_velocita_deviata;
    for (bool scambio = true; scambio;) {
        scambio = false;
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            if (t[i].inizio > t[i + 1].inizio && t[i + 1].inizio != 0) {
                std::swap(t[i], t[i + 1]);
                scambio = true;
            }
    }
}

void memorizza_velocita_rallentamenti(StatoAnteprima& s) {
    StatoScena& z = s.scena;
    z.tratti_rallentamento = {};
    if (!s.modello) return;
    int k = 1;
    for (long long c = 1; c <= s.modello->ultima_cella() - 2 && k < numero_tratti_velocita; ++c) {
        auto& r = z.tratti_rallentamento[static_cast<std::size_t>(k)];
        if (const auto* o = scena::oggetto(s, c, scena::tipo::inizio_rallentamento)) {
            r.inizio = static_cast<std::int32_t>(c * 50 - 50);
            r.velocita = byte_velocita(o->valore_1);
        }
        if (const auto* o = scena::oggetto(s, c, scena::tipo::fine_rallentamento)) {
            double fine = c * 50.0 - 48;
            if (o->valore_3 != 0 || z.composizione_speciale != 0) fine = static_cast<double>(arrotonda(fine + s.lunghezza_treno));
            r.fine = static_cast<std::int32_t>(fine);
            ++k;
        }
    }
}

void memorizza_altri_file(StatoAnteprima& s) {
    StatoScena& z = s.scena;
    for (auto* tabella : {&z.file_messaggi, &z.file_suoni, &z.file_immagini})
        for (auto& v : *tabella) v.clear();
    for (auto& v : z.file_moduli) v.clear();
    int conta = 0;
    const QString prefisso = s.nome_linea_anteprima + u'_' + s.nome_treno_anteprima + u'_';
    const QDir cartella(percorso_senza_maiuscole(s.cartella_programma, QStringLiteral("scenari")));
    const QStringList nomi =
        cartella.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    const QString a_capo = QStringLiteral("\r\n");
    for (const QString& nome : nomi) {
        if (!nome.startsWith(prefisso, Qt::CaseInsensitive)) continue;
        const QString resto = nome.mid(nome.indexOf(prefisso, 0, Qt::CaseInsensitive) + prefisso.size());
        if (contiene(resto, "messaggio")) {
            const long n = numero_dopo(resto, QStringLiteral("messaggio"));
            if (n == 0 || n > 99) return errore_fatale(s, QStringLiteral(" 603 ") + a_capo + s.tabella_testi[83][1]);
            z.file_messaggi[static_cast<std::size_t>(n)] = resto;
        }
        if (contiene(resto, "wav") && contiene(resto, "suono")) {
            const long n = numero_dopo(resto, QStringLiteral("suono"));
            if (n == 0 || n > 99) return errore_fatale(s, QStringLiteral(" 604 ") + a_capo + s.tabella_testi[83][1]);
            z.file_suoni[static_cast<std::size_t>(n)] = resto;
        }
        if (contiene(resto, "consegnarit")) {
            const long n = numero_dopo(resto, QStringLiteral("consegnarit"));
            if (n == 0 || n > 59) return errore_fatale(s, QStringLiteral(" 605 ") + a_capo + s.tabella_testi[80][1]);
            z.file_moduli[static_cast<std::size_t>(n)] = resto.left(std::max<qsizetype>(0, resto.size() - 4));
            ++conta;
        }
        if (contiene(resto, "immagine")) {
            const long n = numero_dopo(resto, QStringLiteral("immagine"));
            if (n == 0 || n > 99) return errore_fatale(s, QStringLiteral(" 604 ") + a_capo + s.tabella_testi[83][1]);
            z.file_immagini[static_cast<std::size_t>(n)] = resto;
        }
    }
    for (const auto& d : z.elenco_documenti)
        if (!d.isEmpty()) ++conta;
    if (conta > 59) errore_fatale(s, QStringLiteral(" 606 ") + a_capo + s.tabella_testi[80][1]);
}

void memorizza_suolo(StatoAnteprima& s) {
    for (auto& banda : s.colori_suolo) {
        banda = {};
        banda[0] = {0, 128, 0, 0};
    }
    s.cursore_suolo = {};
    if (!s.modello) return;
    std::array<std::size_t, 4> prossimo{1, 1, 1, 1};
    for (long long c = 1; c <= s.modello->ultima_cella() - 2; ++c) {
        for (const auto& o : scena::cella(s, c)->oggetti) {
            if (o.codice != scena::tipo::colore_suolo || o.valore_5 > 3) continue;
            auto& banda = s.colori_suolo[o.valore_5];
            const std::size_t i = prossimo[o.valore_5];
            if (i >= banda.size()) continue;
            const ColoreSuolo& prima = banda[i - 1];
            if (o.valore_1 == prima.r && o.valore_2 == prima.g && o.valore_3 == prima.b) continue;
            banda[i] = {o.valore_1 & 0xFF, o.valore_2 & 0xFF, o.valore_3 & 0xFF, static_cast<std::int32_t>(c * 50)};
            ++prossimo[o.valore_5];
        }
        // At most 300 change points per band: the build stops after the cell that passed them.
        if (std::any_of(prossimo.begin(), prossimo.end(), [](std::size_t i) { return i > 300; })) break;
    }
}

}  // namespace preview
