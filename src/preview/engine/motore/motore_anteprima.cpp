// The preview driver: set-up, run preparation, position clamps, the frame in painter's order, the copy into the editor's picture and its captions.
#include "preview/engine/motore/motore_anteprima.h"

#include "base/dialoghi_una_volta.h"
#include "base/lettura_file.h"

#include "preview/engine/geometria/aiuti_percorso.h"
#include "preview/engine/colori/colori_file.h"
#include "preview/engine/motore/errori_anteprima.h"
#include "preview/engine/motore/etichette_eventi.h"
#include "preview/engine/motore/righe_didascalie.h"
#include "preview/engine/meteo/passi_colori_meteo.h"
#include "preview/engine/geometria/proiezione.h"
#include "scenario/modello/modello_percorso.h"

#include <QStringDecoder>
#include <algorithm>
#include <utility>
#include <cmath>

namespace preview {

namespace {

struct RigaFamiglia {
    int da, a;  // layout codes, both included
    FamigliaScena famiglia;
};
constexpr RigaFamiglia famiglie_stazione[] = {
    {1, 8, {LettoBinario::stazione7, PaloniOggetti::stazione7}},
    {11, 12, {LettoBinario::stazione24, PaloniOggetti::stazione24}},
    {21, 28, {LettoBinario::stazione24, PaloniOggetti::stazione24}},
    {61, 62, {LettoBinario::stazione24, PaloniOggetti::stazione24}},
    {41, 48, {LettoBinario::stazione7, PaloniOggetti::stazione760}},
    {51, 54, {LettoBinario::stazione460, PaloniOggetti::stazione460}},
    {75, 76, {LettoBinario::stazione23, PaloniOggetti::stazione23}},
    {85, 86, {LettoBinario::stazione23, PaloniOggetti::stazione2360}},
    {91, 92, {LettoBinario::stazionebu2, PaloniOggetti::stazionebu2}},
    {101, 102, {LettoBinario::stazionebu2, PaloniOggetti::stazionebu260}},
    {111, 128, {LettoBinario::stazionebu1, PaloniOggetti::stazionebu1}},
};

// Reads "testi.dat": per entry two texts, each a 16-bit little-endian length and that
// many Windows-1252 bytes. Returns the file length (-1 when missing or unreadable).
qint64 leggi_tabella_testi(const QString& percorso, StatoAnteprima& s) {
    for (auto& voce : s.tabella_testi) voce = {};
    // Anything but a plain file at the name is told as a missing file, never opened to wait on.
    const base::FileLetto file = base::leggi_file(percorso);
    if (!file.letto()) return -1;
    const QByteArray& dati = file.byte;
    QStringDecoder decodifica("windows-1252");
    qsizetype pos = 0;
    for (auto& voce : s.tabella_testi) {
        for (auto& testo : voce) {
            if (pos + 2 > dati.size()) return dati.size();
            const int lunghezza = static_cast<unsigned char>(dati[pos]) | (static_cast<unsigned char>(dati[pos + 1]) << 8);
            pos += 2;
            const qsizetype presi = std::min<qsizetype>(lunghezza, dati.size() - pos);
            testo = decodifica.decode(QByteArrayView(dati.constData() + pos, presi));
            pos += presi;
        }
    }
    return dati.size();
}


}  // namespace

FamigliaScena famiglia_scena(bool in_stazione, int codice_schema) {
    if (!in_stazione) return {LettoBinario::linea, PaloniOggetti::linea};
    for (const auto& r : famiglie_stazione)
        if (codice_schema >= r.da && codice_schema <= r.a) return r.famiglia;
    return {LettoBinario::nessuno, PaloniOggetti::nessuno};
}

MotoreAnteprima::MotoreAnteprima(scenario::ModelloPercorso& modello, ServiziMotore servizi)
    : modello_(modello), servizi_(std::move(servizi)),
      fotogramma_(std::make_unique<SuperficieImmagine>(larghezza_fotogramma, altezza_fotogramma_pixel)) {
    fotogramma_immagine_ = static_cast<SuperficieImmagine*>(fotogramma_.get());
    stato_.modello = &modello_;
    stato_.superficie = fotogramma_.get();
    stato_.dialoghi = servizi_.dialoghi;
    stato_.orologio = servizi_.orologio;
    stato_.casuale = servizi_.casuale;
    stato_.cartella_programma = servizi_.cartella_programma;
    collega_colori_meteo(passi_);
}

void MotoreAnteprima::imposta_posizioni_tensione(std::vector<std::int32_t> posizioni) {
    std::sort(posizioni.begin(), posizioni.end());
    posizioni_tensione_ = std::move(posizioni);
}

void MotoreAnteprima::usa_superficie(std::unique_ptr<SuperficieDisegno> superficie) {
    fotogramma_ = std::move(superficie);
    fotogramma_immagine_ = dynamic_cast<SuperficieImmagine*>(fotogramma_.get());
    stato_.superficie = fotogramma_.get();
}

void MotoreAnteprima::esegui(const Passo& passo) {
    if (passo && stato_.errore_fotogramma.isEmpty()) passo(stato_);
}

void MotoreAnteprima::esegui(const ElencoPassiStato& passi) {
    passi.esegui_finche([this] { return stato_.errore_fotogramma.isEmpty(); }, stato_);
}

bool MotoreAnteprima::gestisci_errore() {
    if (stato_.errore_fotogramma.isEmpty()) return false;
    // A message is shown once per compile: the timer of every open editor redraws
    // the same failing scene many times a second.
    if (compilazione_errori_ != modello_.numero_compilazione) {
        errori_mostrati_.clear();
        compilazione_errori_ = modello_.numero_compilazione;
    }
    if (!errori_mostrati_.contains(stato_.errore_fotogramma)) {
        errori_mostrati_.insert(stato_.errore_fotogramma);
        if (stato_.dialoghi)
            stato_.dialoghi->messaggio(stato_.errore_fotogramma, stato_.titolo_errore_fotogramma,
                                       base::IconaMessaggio::critico);
    }
    stato_.errore_fotogramma.clear();
    return true;
}

void MotoreAnteprima::inizializza_anteprima() {
    StatoAnteprima& s = stato_;
    const QString cartella_help = percorso_senza_maiuscole(s.cartella_programma, QStringLiteral("help"));
    const qint64 lunghezza = leggi_tabella_testi(percorso_senza_maiuscole(cartella_help, QStringLiteral("testi.dat")), s);
    s.tabella_testi[0][0] = QStringLiteral("Durivazuvu didiz");
    // Without the texts the preview still draws: captions and messages lack their words.
    if (lunghezza < 0) errore_fatale(s, QStringLiteral("6: non trovato il file testi.dat"));
    else if (lunghezza == 0) errore_fatale(s, QStringLiteral("6: il file testi.dat è vuoto o danneggiato"));
    gestisci_errore();

    // The drawing surface's window is laid out once, with the texts of its two warnings at hand.
    disposizione_finestra_ = guida::sistema_finestre(s, guida_, schermo ? schermo() : guida::Schermo{});

    const base::Esito colori = carica_colori_predefiniti(s.cartella_programma, s.colori, s.tabella_testi[45][0]);
    if (!colori) errore_fatale(s, colori.messaggio);
    gestisci_errore();

    luminosita_colori(s.colori, s.luce);
    imposta_superficie_disegno(s);
    s.distanza_punto_direzione = 8.0;
    s.riga_base_informazioni = 0;
    s.altezza_fotogramma = altezza_fotogramma_pixel;
    s.luce.luce_riflessa = 0.8;
    s.lunghezza_treno = 22.0;
    s.impostazione_3_4 = 1;
}

void MotoreAnteprima::prepara_anteprima_percorso() {
    StatoAnteprima& s = stato_;
    const auto& dati = modello_.dati_scenario;
    contenuto_preparato_ = modello_.numero_contenuto;
    s.nome_linea_anteprima = dati.nome_linea_scenario;
    s.nome_treno_anteprima = dati.nome_treno_scenario;
    // The junctions the compile of this route model traced stay: the preview would meet
    // only those whose start lies ahead, and a junction just behind the view would vanish.
    if (modello_.bivi_calcolati.compilazione() != modello_.numero_compilazione) modello_.bivi_calcolati.libera_tutti();
    esegui(passi_.configurazione_treno_inizializza);
    // A damaged catalogue is told once, as the texts are; the run is still prepared.
    gestisci_errore();
    s.ora_partenza = dati.ore_inizio;
    s.minuti_partenza = dati.minuti_inizio;
    s.secondi_partenza = dati.secondi_inizio;
    s.ora_scenario = (static_cast<double>(dati.ore_inizio) * 60 + dati.minuti_inizio) * 60 + dati.secondi_inizio;
    s.luce.ora_scenario = s.ora_scenario;
    esegui(passi_.tabelle_percorso);
    s.stazione_corrente = 0;
    s.ora_scenario_iniziale = s.ora_scenario;
    s.traversine_vicine_attive = 1;
    esegui(passi_.azzera_stato_percorso);
}

void MotoreAnteprima::aggiorna_anteprima(QImage& immagine_editor, const QString& testo_posizione, int riduzione,
                                         int& primo_disegno, int opzioni) {
    StatoAnteprima& s = stato_;
    const auto& dati = modello_.dati_scenario;
    if (dati.nome_linea_scenario.isEmpty() || dati.nome_treno_scenario.isEmpty() || modello_.punti_tracciato.empty())
        return;
    // A renderer's pause keeps the last picture without holding the editor.
    if (s.orologio && s.attesa.in_corso(*s.orologio)) return;
    s.errore_fotogramma.clear();
    if (!s.anteprima_inizializzata) {
        s.anteprima_inizializzata = true;
        inizializza_anteprima();
        primo_disegno = 1;
    }
    // A text of 10 characters or more keeps the position (as the compile may have
    // lowered it); a kept position already carries its tenth of a millimetre.
    double posizione = modello_.posizione_treno;
    bool dal_testo = false;
    if (testo_posizione.size() < 10) {
        bool ok = false;
        const double valore = testo_posizione.trimmed().toDouble(&ok);
        if (ok || testo_posizione.trimmed().isEmpty()) {
            posizione = ok ? valore : 0;
            dal_testo = true;
        }
    }
    const double limite = static_cast<double>(modello_.punti_tracciato.size()) - 1 - 2000;
    bool limitata = false;
    if (posizione <= 1.0) {
        posizione = 1.0;
        limitata = true;
    }
    if (posizione > limite) {
        posizione = limite;
        limitata = true;
    }
    // The observer never stands exactly on a metre mark.
    if (dal_testo || limitata) posizione += 0.0001;
    s.posizione_treno = posizione;
    modello_.posizione_treno = s.posizione_treno;

    // The first drawing far from the last prepares the scene twice: what both preparations
    // meet is told once for the drawing, as for one.
    std::optional<base::DialoghiUnaVoltaNelBlocco> dialoghi_delle_preparazioni;
    dialoghi_delle_preparazioni.emplace(s.dialoghi);
    if (primo_disegno == 1) {
        prepara_anteprima_percorso();
        aggiorna_dati_stazione_corrente(s);
        esegui(passi_.disegna_sfondo);
        esegui(passi_.scenario_stabilizza);
        s.sfondo.numero_sfondo_caricato = -1;
    }
    if (opzioni != opzioni_anteprima::mantieni) {
        s.mostra_pendenza = s.mostra_progressiva = s.mostra_riga_terza = 0;
        s.mostra_codice_ripetizione = s.mostra_eventi = 0;
        if (opzioni & opzioni_anteprima::pendenza) s.mostra_pendenza = 1;
        if (opzioni & opzioni_anteprima::progressiva) s.mostra_progressiva = 1;
        if (opzioni & opzioni_anteprima::codice_ripetizione) s.mostra_codice_ripetizione = -1;
        if (!(opzioni & opzioni_anteprima::senza_eventi)) s.mostra_eventi = -1;
    }
    // Inside a terminus area the fog and rain stay as they are.
    const scenario::StazioneScenario* st = stazione_attuale(s);
    if (!(st && st->testa_2 != 0 && st->inizio_stazione <= s.posizione_treno))
        esegui(passi_.scenario_stabilizza_nebbia_pioggia);
    esegui(passi_.stabilizza_per_editor);
    if (std::abs(s.posizione_ultima_preparazione - s.posizione_treno) > 200) esegui(passi_.scenario_stabilizza);
    dialoghi_delle_preparazioni.reset();
    s.posizione_ultima_preparazione = s.posizione_treno;
    s.impostazione_3_6 = dati.impostazioni_scenario.rs_lunghezza_massima_sezione;
    if (s.impostazione_3_6 == 0) s.impostazione_3_6 = 2600;

    st = stazione_attuale(s);
    if (st && st->testa_2 != 0 && st->posizione_stazione - 10 <= s.posizione_treno) {
        s.posizione_treno = st->posizione_stazione - 10;
        modello_.posizione_treno = s.posizione_treno;
        if (posizione_fermata) posizione_fermata(st->posizione_stazione - 10);
    }
    if (gestisci_errore()) return;

    componi_fotogramma();
    // The rows no call drew take the previous frame's pixels (a frame given up keeps them too).
    if (fotogramma_immagine_) fotogramma_immagine_->chiudi_righe();
    if (gestisci_errore()) return;
    if (!s.avviso_fotogramma.isEmpty()) {
        const QString avviso = std::exchange(s.avviso_fotogramma, QString());
        // A warning the editor goes on after bears the application's title: the texts' first entry titles the
        // preview's fatal errors only.
        if (s.dialoghi) s.dialoghi->messaggio(avviso, QStringLiteral("Editor"), base::IconaMessaggio::avviso);
    }

    const int w = immagine_editor.width();
    const int h = immagine_editor.height();
    if (riduzione <= 0 && scambio_pixel_ && fotogramma_immagine_ && w == larghezza_fotogramma &&
        h == altezza_fotogramma_pixel && immagine_editor.format() == QImage::Format_RGB32) {
        // The editor's picture takes the frame's pixels and the frame the picture's: nothing
        // is copied. The frame to draw over next is the picture without its captions, which
        // the frame's rows take from it only where the next frame needs them.
        fotogramma_immagine_->scambia_pixel(immagine_editor);
        s.esito_api = 1;
        std::vector<SuperficieImmagine::Toppa> toppe = fotogramma_immagine_->toppe_libere();
        scrivi_didascalie_anteprima(immagine_editor, &toppe);
        fotogramma_immagine_->riprendi_da(immagine_editor, std::move(toppe));
        return;
    }
    SuperficieImmagine editor(immagine_editor);
    if (riduzione <= 0) {
        const int xs = static_cast<int>(arrotonda((larghezza_fotogramma - w) / 2.0));
        const int ys = static_cast<int>(arrotonda((altezza_fotogramma_pixel - h) / 2.0));
        s.esito_api = editor.bit_blt(0, 0, w, h, *fotogramma_, xs, ys, OperazioneRaster::srccopy);
    } else {
        editor.imposta_modo_stiramento(ModoStiramento::mezzitoni);
        const int ws = static_cast<int>(arrotonda(w + (larghezza_fotogramma - w) * riduzione / 100.0));
        const int hs = static_cast<int>(arrotonda(h + (altezza_fotogramma_pixel - h) * riduzione / 100.0));
        const int xs = static_cast<int>(arrotonda((larghezza_fotogramma - ws) / 2.0));
        const int ys = static_cast<int>(arrotonda((altezza_fotogramma_pixel - hs) / 2.0));
        s.esito_api = editor.stretch_blt(0, 0, w, h, *fotogramma_, xs, ys, ws, hs, OperazioneRaster::srccopy);
    }
    scrivi_didascalie_anteprima(immagine_editor);
}

void MotoreAnteprima::azzera_stato_fotogramma() {
    StatoAnteprima& s = stato_;
    s.stato_galleria_prospettiva = 0;
    s.tipo_oggetto_visto = 0;
    s.stato_parapetto_ponte = 0;
    s.riquadro_cavalcavia = RiquadroCavalcavia{};
    // The rain under an overpass is shortened only in the frame whose overpass set it.
    s.limite_pioggia_cavalcavia = 0;
    s.segnali.segnale_cercato_trovato = 0;
    s.segnali.segnale_cercato_posizione = 0;
    s.nebbia_trovata = 0;
    s.distanza_uscita_galleria = 0;
    esegui(passi_.azzera_stato_fotogramma);
}

void MotoreAnteprima::componi_fotogramma() {
    StatoAnteprima& s = stato_;
    aggiorna_dati_stazione_corrente(s);
    azzera_stato_fotogramma();
    // The background covers the whole previous frame.
    if (passi_.disegna_sfondo)
        esegui(passi_.disegna_sfondo);
    else
        s.superficie->cancella(0);
    esegui(passi_.aggiorna_stato_scena);
    esegui(passi_.oggetti_vari);
    aggiorna_dati_stazione_corrente(s);
    s.stato_galleria_prospettiva = 0;

    QuadroColori& q = s;
    q.percorso = s.modello;
    q.luce_diurna = s.luce.luce_diurna;
    q.visibilita_nebbia = s.meteo.visibilita_nebbia;
    q.riga_nebbia = s.meteo.riga_nebbia;
    q.colore_nebbia = s.colori.colore_nebbia.esterno.colore_attuale;
    q.colore_cavalcavia_cemento = s.colori.colore_cavalcavia_cemento.esterno.colore_attuale;

    const scenario::StazioneScenario* st = stazione_attuale(s);
    const FamigliaScena famiglia = famiglia_scena(st != nullptr, st ? st->tipo_stazione : 0);
    if (famiglia.letto != LettoBinario::nessuno) {
        // Until a track-bed renderer draws the ground, the plain ground stands below the band.
        const Passo& letto = passi_.letti[static_cast<std::size_t>(famiglia.letto)];
        if (letto)
            esegui(letto);
        else if (s.errore_fotogramma.isEmpty())
            disegna_suolo_predefinito(s);
        esegui(passi_.disegna_nebbia);
        esegui(passi_.disegna_montagne_lontane);
        // The mast-and-object renderers draw the rain during their pass; without one the
        // rain over the observer still falls.
        const Passo& paloni = passi_.paloni[static_cast<std::size_t>(famiglia.paloni)];
        if (paloni)
            esegui(paloni);
        else if (s.errore_fotogramma.isEmpty())
            disegna_pioggia_sopra_osservatore(s);
    }
    esegui(passi_.disegna_aggancio_estensione_disegno);
    if (s.mostra_eventi != 0 && s.errore_fotogramma.isEmpty()) disegna_elenco_eventi(s, posizioni_tensione_);
}

int MotoreAnteprima::pendenza_osservatore() const { return preview::pendenza_osservatore(stato_); }

std::vector<std::pair<int, QString>> MotoreAnteprima::righe_didascalie() {
    StatoAnteprima& s = stato_;
    std::vector<std::pair<int, QString>> righe;
    if (s.mostra_pendenza == 1) righe.emplace_back(4, riga_pendenza(s));
    if (s.mostra_progressiva == 1) righe.emplace_back(7, riga_progressiva(s));
    if (s.mostra_codice_ripetizione != 0)
        righe.emplace_back(8, QStringLiteral("  Codice ripetizione segnali ") +
                                  testo_codice_ripetizione(s.segnali.codice_ripetizione));
    return righe;
}

void MotoreAnteprima::scrivi_didascalie_anteprima(QImage& immagine_editor,
                                                  std::vector<SuperficieImmagine::Toppa>* toppe) {
    StatoAnteprima& s = stato_;
    // One surface for the captions of every frame: their font is made once and a caption
    // that comes back is laid out once.
    SuperficieImmagine& editor = didascalie_;
    editor.usa_immagine(immagine_editor);
    editor.imposta_penna(s.colori.colore_informazioni_scritta.esterno.colore_attuale);
    editor.imposta_carattere({QStringLiteral("arial"), 10, true});
    const auto righe = righe_didascalie();
    const auto riquadro = [&s](int slot) {
        return Rettangolo{10, s.riga_base_informazioni + 20 * slot, 180, s.riga_base_informazioni + 20 * slot + 20};
    };
    if (toppe) {
        // What the captions may cover, kept before any is drawn.
        std::vector<std::pair<QString, Rettangolo>> testi;
        for (const auto& [slot, testo] : righe) testi.emplace_back(testo, riquadro(slot));
        *toppe = editor.toppe_testi(testi, 0x124, std::move(*toppe));
    }
    for (const auto& [slot, testo] : righe) {
        s.rettangolo_testo = riquadro(slot);
        s.testo_informazione = testo;
        editor.imposta_carattere({QStringLiteral("arial"), 10, true});
        s.esito_api = editor.draw_text(s.testo_informazione, s.rettangolo_testo, 0x124);
    }
}

}  // namespace preview
