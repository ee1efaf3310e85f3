// The driver's cab-signal buttons of a driving run (brake re-arm, pre-acknowledgement, acknowledgement) and the message bands written over the frame.
#include "preview/engine/guida/cabina.h"

#include "base/lettura_file.h"

#include "preview/engine/colori/colori_file.h"
#include "preview/engine/scena/effetti_timer.h"

#include <QImage>

namespace preview::guida {

namespace {

constexpr std::uint32_t centrato = formato_testo::centro | formato_testo::centro_verticale |
                                   formato_testo::riga_singola | formato_testo::senza_ritaglio;  // 0x125

void scrivi_fascia(StatoAnteprima& s, const QString& testo, std::int32_t dimensione, int da, int a) {
    if (!s.superficie) return;
    s.superficie->imposta_penna(s.colori.colore_finestra_scritta.esterno.colore_attuale);
    s.superficie->imposta_carattere({QStringLiteral("Arial"), double(dimensione), true});
    s.esito_api = s.superficie->draw_text(
        testo, {0, s.riga_base_informazioni + da, larghezza_fotogramma, s.riga_base_informazioni + a}, centrato);
}

}  // namespace

bool mostra_informazioni_fermata_partenza(const StatoAnteprima& s) {
    return s.scena.fine_manovra <= 0.5 && s.aggancio.aggancio_in_vista == 0;
}

void p_riarmo_freno(StatoAnteprima& s) {
    StatoScena& z = s.scena;
    if (z.frenatura_ritardata == 2) {
        z.frenatura_ritardata = 0;
        // Under a code 120 the braking deadline runs again from now.
        z.scadenza_frenatura = z.codice_cabina == 120 ? s.ora_scenario : valore_nessuno;
    }
    if (z.frenatura_seconda == 2) {
        z.frenatura_seconda = 0;
        if (z.timer) z.timer->disabilita(TimerScena::ritardo_ac_frenatura);
        z.scadenza_riconoscimento = valore_nessuno;
    }
}

void p_prericonoscimento(StatoAnteprima& s, StatoGuida& g) {
    StatoScena& z = s.scena;
    if (g.prericonoscimento_in_attesa == 1 || s.ora_scenario > z.scadenza_riconoscimento) {
        z.scadenza_riconoscimento = s.ora_scenario;
        g.prericonoscimento_in_attesa = 0;
    }
    if (s.segnali.codice_ripetizione == 180) g.ora_codice_180 = s.ora_scenario;
}

void p_riconoscimento(StatoAnteprima& s) {
    StatoScena& z = s.scena;
    if (z.stato_riconoscimento == 2 && z.frenatura_ritardata == 0) {
        z.stato_riconoscimento = 0;
        z.riconoscimento_richiesto = 0;
    }
}

void scrivi_finestra_centro(StatoAnteprima& s, const QString& testo, std::int32_t dimensione) {
    scrivi_fascia(s, testo, dimensione, 140, 240);
}

void scrivi_finestra_basso(StatoAnteprima& s, const QString& testo, std::int32_t dimensione) {
    scrivi_fascia(s, testo, dimensione, 190, 290);
}

void carica_immagine_iniziale(StatoAnteprima& s, SuperficieDisegno& finestra, const QString& testo,
                              std::int32_t dimensione) {
    const ColoreGdi fondo = s.colori.colore_schermo_cancellato.esterno.colore_attuale;
    finestra.imposta_penna(fondo);
    finestra.imposta_riempimento(fondo);
    s.esito_api = finestra.rectangle(0, 0, finestra.larghezza() + 2, finestra.altezza() + 2);
    const QString percorso = percorso_senza_maiuscole(percorso_senza_maiuscole(s.cartella_programma, QStringLiteral("bmp")),
                                                      QStringLiteral("immagine_attesa.bmp"));
    const QImage attesa = QImage::fromData(base::leggi_file(percorso).byte);
    if (attesa.isNull()) {
        finestra.imposta_penna(s.colori.colore_finestra_scritta.esterno.colore_attuale);
        finestra.imposta_carattere({QStringLiteral("Arial"), double(dimensione), true});
        s.esito_api = finestra.draw_text(testo, {0, 0, finestra.larghezza(), finestra.altezza()}, centrato);
        return;
    }
    // The picture stands at the window's top left corner, as a window picture does.
    for (int y = 0; y < std::min(attesa.height(), finestra.altezza()); ++y)
        for (int x = 0; x < std::min(attesa.width(), finestra.larghezza()); ++x) {
            const QRgb p = attesa.pixel(x, y);
            finestra.set_pixel(x, y, qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
        }
}

}  // namespace preview::guida
