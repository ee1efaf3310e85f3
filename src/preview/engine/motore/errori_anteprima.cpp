// Failures of the preview and its small shared helpers: fatal data errors, message boxes, pauses, time difference, picture mask.
#include "preview/engine/motore/errori_anteprima.h"

#include <cstdlib>

namespace preview {

namespace {
// Only the first failure of a frame counts: what follows it is a consequence.
void segna_errore(StatoAnteprima& s, const QString& testo, const QString& titolo) {
    if (!s.errore_fotogramma.isEmpty()) return;
    s.errore_fotogramma = testo;
    s.titolo_errore_fotogramma = titolo;
}
}  // namespace

void errore_fatale(StatoAnteprima& s, const QString& testo) {
    segna_errore(s, s.tabella_testi[6][0] + testo, s.tabella_testi[0][0]);
}

void errore_e_termina(StatoAnteprima& s, const QString& testo) {
    segna_errore(s, QStringLiteral(" Errore n. ") + testo, QStringLiteral("Editor"));
}

void messaggio_informazione(StatoAnteprima& s, const QString& testo) {
    if (s.dialoghi) s.dialoghi->messaggio(testo, QStringLiteral("Editor"), base::IconaMessaggio::informazione);
}

void attesa_millisecondi(StatoAnteprima& s, std::int32_t millisecondi) {
    if (s.orologio && millisecondi > 0) s.attesa.avvia(*s.orologio, static_cast<std::uint32_t>(millisecondi));
}

std::int32_t differenza_orari(std::int32_t ora_a, std::int32_t ora_b) {
    std::int32_t a = ora_a % 86400;
    std::int32_t b = ora_b % 86400;
    // Two times on either side of midnight are compared on a clock turned by 43000 s.
    if (std::abs(a - b) > 43000) {
        a = (a + 43000) % 86400;
        b = (b + 43000) % 86400;
    }
    return a <= b ? 0 : a - b;
}

void copia_immagine(const QImage& sorgente, QImage& destinazione) {
    destinazione = sorgente.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < destinazione.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(destinazione.scanLine(y));
        for (int x = 0; x < destinazione.width(); ++x) {
            const QRgb p = riga[x];
            if (!(qRed(p) >= 248 && qGreen(p) >= 248 && qBlue(p) >= 248)) riga[x] = qRgb(0, 0, 0);
        }
    }
}

int conta_occorrenze(const QString& testo, const QString& parola) {
    if (parola.isEmpty()) return 0;
    int conteggio = 0;
    qsizetype da = 0;
    for (;;) {
        const qsizetype trovato = testo.indexOf(parola, da);
        if (trovato < 0) return conteggio;
        ++conteggio;
        da = trovato + 1;
    }
}

void azzera_treno_avanti(StatoAnteprima& s) {
    s.treno_avanti_stato = 1;
    s.treno_avanti_posizione = 0;
}

}  // namespace preview
