// Background picture: change point in force, loading with fallback, star files, band copy with wrap-around, brightness sweep.
#include "preview/engine/colori/sfondo.h"

#include "base/lettura_file.h"
#include "base/numeri.h"
#include "preview/engine/colori/colori_file.h"
#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/colori/luce.h"

#include <QDir>
#include <QSaveFile>
#include <QFileInfo>
#include <algorithm>

namespace preview {

namespace {


// The picture path without extension for a picture number.
QString percorso_per_numero(const ContestoSfondo& c, long numero)
{
    if (numero <= 100)
        return percorso_senza_maiuscole(percorso_senza_maiuscole(c.cartella_programma, QStringLiteral("bmp")),
                                        QStringLiteral("sfondo%1.bmp").arg(numero))
            .chopped(4);
    if (!nome_file_sicuro(c.nome_linea_anteprima))
        return {};
    return percorso_senza_maiuscole(percorso_senza_maiuscole(c.cartella_programma, QStringLiteral("scenari")),
                                    c.nome_linea_anteprima + QStringLiteral("_sfondo%1.bmp").arg(numero - 100))
        .chopped(4);
}

// A plain sky when not even the default picture is there: the preview still draws.
QImage cielo_semplice()
{
    QImage cielo(larghezza_panorama, 240, QImage::Format_RGB32);
    for (int y = 0; y < cielo.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(cielo.scanLine(y));
        std::fill(riga, riga + cielo.width(), qRgb(120 + y / 4, 160 + y / 5, 215));
    }
    return cielo;
}

}  // namespace

long scostamento_per_angolo(double& angolo)
{
    // One turn either way brings every heading the view and the orientations give into range.
    if (angolo > 3.1415)
        angolo -= 6.283;
    else if (angolo < -3.1415)
        angolo += 6.283;
    return arrotonda(1350 - angolo * 525.45);
}

void disegna_sfondo(SuperficieDisegno& fotogramma, StatoSfondo& s, std::span<const scenario::VariazioneSfondo> variazioni,
                    double posizione_treno, double angolo_vista, ContestoSfondo& contesto)
{
    const long ultimo = static_cast<long>(variazioni.size()) - 1;
    if (ultimo < 0)
        return;
    s.indice_sfondo = std::clamp(s.indice_sfondo, 0L, ultimo);
    if (s.indice_sfondo > 0 && variazioni[static_cast<std::size_t>(s.indice_sfondo)].posizione == 0)
        s.indice_sfondo = 0;
    while (s.indice_sfondo < ultimo && variazioni[static_cast<std::size_t>(s.indice_sfondo + 1)].posizione > 0 &&
           variazioni[static_cast<std::size_t>(s.indice_sfondo + 1)].posizione < posizione_treno)
        ++s.indice_sfondo;
    while (s.indice_sfondo > 0 && variazioni[static_cast<std::size_t>(s.indice_sfondo)].posizione > posizione_treno)
        --s.indice_sfondo;
    const scenario::VariazioneSfondo& v = variazioni[static_cast<std::size_t>(s.indice_sfondo)];
    const long numero = v.numero_immagine == 0 ? 1 : v.numero_immagine;

    if (s.numero_sfondo_caricato == 0 || s.numero_sfondo_caricato != numero ||
        s.blocco_sfondo_caricato != v.luminosita_bloccata || !s.immagine_mostrata) {
        carica_immagini_sfondo(s, numero, v.luminosita_bloccata != 0, contesto);
        s.numero_sfondo_caricato = numero;
        s.blocco_sfondo_caricato = v.luminosita_bloccata;
    }

    const double orientamento = contesto.orientamento_sfondo ? contesto.orientamento_sfondo(s.indice_sfondo) : 0;
    s.angolo_sfondo = angolo_vista - 3.1415 / 2 + orientamento * 3.1415 / 180;
    const long x = scostamento_per_angolo(s.angolo_sfondo);
    s.scostamento_sfondo = x;

    // The panorama closes on itself: a band across its seam is copied in two pieces.
    const int ys = 46 - v.spostamento_basso;
    const SuperficieDisegno& sorgente = *s.immagine_mostrata;
    const int h = altezza_fascia_sfondo;
    if (x >= 0 && x <= 2700) {
        fotogramma.bit_blt(0, 0, 600, h, sorgente, static_cast<int>(x), ys, OperazioneRaster::srccopy);
    } else if (x > 2700) {
        fotogramma.bit_blt(0, 0, static_cast<int>(larghezza_panorama - x), h, sorgente, static_cast<int>(x), ys,
                           OperazioneRaster::srccopy);
        fotogramma.bit_blt(static_cast<int>(larghezza_panorama - x), 0, static_cast<int>(x - 2700), h, sorgente, 0, ys,
                           OperazioneRaster::srccopy);
    } else {
        fotogramma.bit_blt(static_cast<int>(-x), 0, static_cast<int>(600 - x), h, sorgente, 0, ys,
                           OperazioneRaster::srccopy);
        fotogramma.bit_blt(0, 0, static_cast<int>(-x), h, sorgente, static_cast<int>(larghezza_panorama + x), ys,
                           OperazioneRaster::srccopy);
    }
}

long carica_immagini_sfondo(StatoSfondo& s, long numero, bool bloccato, ContestoSfondo& c)
{
    QString percorso = percorso_per_numero(c, numero);
    // Anything but a plain file at the name is a missing background, never opened to wait on.
    if (percorso.isEmpty() || !base::file_regolare(percorso + QStringLiteral(".bmp"))) {
        const QString inizio = numero <= 100
                                   ? QStringLiteral("Non esiste il file con il numero dello sfondo impostato dallo scenario, il simulatore ")
                                   : QStringLiteral("Non esiste il file dello sfondo impostato dallo scenario, il simulatore ");
        c.dialoghi.messaggio(inizio + QStringLiteral("non funziona senza tale file. ") + QStringLiteral("\r\n") +
                                 QStringLiteral("L'editor utilizzerà lo sfondo predefinito numero 1"),
                             QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        percorso = percorso_per_numero(c, 1);
    }
    s.percorso_sfondo = percorso;
    QImage immagine = QImage::fromData(base::leggi_file(percorso + QStringLiteral(".bmp")).byte);
    if (immagine.isNull()) {
        c.dialoghi.messaggio(QStringLiteral("Non si riesce a leggere lo sfondo predefinito ") +
                                 QDir::toNativeSeparators(percorso + QStringLiteral(".bmp")) +
                                 QStringLiteral(": l'editor mostra un cielo senza paesaggio."),
                             QStringLiteral("Editor"), base::IconaMessaggio::avviso);
        immagine = cielo_semplice();
    }
    immagine = immagine.convertToFormat(QImage::Format_RGB32);
    QImage copia = immagine.copy();
    s.immagine_caricata = std::make_unique<SuperficieImmagine>(immagine.width(), immagine.height());
    s.immagine_caricata->immagine_modificabile() = immagine;
    s.immagine_mostrata = std::make_unique<SuperficieImmagine>(copia.width(), copia.height());
    s.immagine_mostrata->immagine_modificabile() = copia;
    // A new copy: the sweep in progress did not write its rows.
    s.fattore_copia.reset();
    s.passata_pulita = false;
    s.modifiche_copia = s.immagine_mostrata->modifiche();

    const QString file_stelle = percorso + QStringLiteral(".txt");
    // Only a name where nothing stands gets a new star file; anything but a plain file there gives no stars.
    if (!QFileInfo::exists(file_stelle) && !QFileInfo(file_stelle).isSymLink()) {
        const std::vector<Stella> nuove = genera_stelle(copia, c.casuale);
        if (!scrivi_file_stelle(file_stelle, nuove))
            s.stelle = nuove;  // a read-only folder: the stars live for this run only
    }
    if (base::file_regolare(file_stelle))
        s.stelle = leggi_file_stelle(file_stelle);
    s.numero_stelle = static_cast<long>(s.stelle.size());

    if (!bloccato)
        stabilizza_luminosita_sfondo(s, bloccato, c);
    return numero;
}

void luminosita_sfondo_varia(StatoSfondo& s, double luce_diurna)
{
    if (!s.immagine_caricata || !s.immagine_mostrata)
        return;
    SuperficieImmagine& mostrata = *s.immagine_mostrata;
    // Another drawing on the shown copy (the stars) since the sweep's last look: its rows
    // no longer follow from the factor alone.
    if (mostrata.modifiche() != s.modifiche_copia) {
        s.fattore_copia.reset();
        s.passata_pulita = false;
    }
    long& r = s.riga_luminosita_sfondo;
    const int h = s.immagine_caricata->altezza();
    if (r == 0) {
        s.luce_sfondo = luce_diurna;
        s.passata_pulita = true;
    }
    if (r > h) {
        // Four interleaved passes: rows 0, 4, 8 ..., then 2, 6 ..., then 1, 5 ..., then 3, 7 ...
        switch (r % 4) {
        case 0: r = -2; break;
        case 2: r = -3; break;
        case 1: r = -1; break;
        default:
            s.luce_sfondo_applicata = s.luce_sfondo;
            // A sweep that wrote every row with one factor and met no other drawing leaves the
            // whole copy at that factor: the next sweeps of the same light have nothing to do.
            if (s.passata_pulita)
                s.fattore_copia = s.luce_sfondo;
            r = 0;
            return;
        }
    }
    const bool gia_fatta = s.fattore_copia && *s.fattore_copia == s.luce_sfondo;
    if (r >= 0 && r < h && !gia_fatta) {
        s.fattore_copia.reset();  // from this row on the copy holds two factors
        const double k = s.luce_sfondo;
        if (s.fattore_canali != k) {
            for (int c = 0; c < 256; ++c)
                s.canali_fattore[static_cast<std::size_t>(c)] = std::min(255L, arrotonda(c * k));
            s.fattore_canali = k;
        }
        const int y = h - 1 - static_cast<int>(r);  // scan lines count from the bottom
        const std::uint32_t* da = s.immagine_caricata->riga(y);
        std::uint32_t* a = mostrata.riga(y);
        const int larghezza = std::min(s.immagine_caricata->larghezza(), mostrata.larghezza());
        const auto canale = [&s](int c) { return s.canali_fattore[static_cast<std::size_t>(c)]; };
        for (int x = 0; x < larghezza; ++x) {
            const ColoreGdi c = colore_da_pixel(da[x]);
            a[x] = pixel_da_colore(rgb(canale(rosso_di(c)), canale(verde_di(c)), canale(blu_di(c))));
        }
    }
    s.modifiche_copia = mostrata.modifiche();
    r += 4;
}

void stabilizza_luminosita_sfondo(StatoSfondo& s, bool bloccato, ContestoSfondo& c)
{
    c.luce.luce_diurna_precedente = 2;  // the colours are recomputed
    luminosita_orario(c.luce, c.luminosita_meteo, c.colori);
    s.luce_sfondo_applicata = s.luce_sfondo = c.luce.luce_diurna;
    const double luce = c.luce.luce_diurna;
    if (!bloccato && c.disegna_stelle) {
        // Daylight held above 1 lets the star pass settle at once.
        c.luce.luce_diurna = 10;
        for (int passo = 0; passo < 51; ++passo)
            c.disegna_stelle();
    }
    c.luce.luce_diurna = luce;
    if (!bloccato) {
        // The sweep starts again at the first row: one in progress has written some rows with
        // the light before the jump, which the calls below would not reach again.
        s.riga_luminosita_sfondo = 0;
        const long altezza = s.immagine_mostrata ? s.immagine_mostrata->altezza() : 0;
        for (long k = 0; k < altezza + 5; ++k)
            luminosita_sfondo_varia(s, c.luce.luce_diurna);
        if (c.disegna_stelle)
            c.disegna_stelle();
    }
}

std::vector<Stella> genera_stelle(const QImage& immagine, Casuale& casuale)
{
    std::vector<Stella> stelle;
    stelle.reserve(stelle_generate);
    const int w = immagine.width();
    const int h = immagine.height();
    for (int n = 0; n < stelle_generate; ++n) {
        long x = 0, y = 0;
        for (int prova = 0; prova < 30; ++prova) {
            x = arrotonda(casuale.rnd() * w);
            y = arrotonda(casuale.rnd() * (h - 5));
            // Stars only on the sky: a pixel outside the picture is no sky.
            if (x >= 0 && x < w && y >= 0 && y < h && qBlue(immagine.pixel(static_cast<int>(x), static_cast<int>(y))) >= 121)
                break;
        }
        const double caso = casuale.rnd();
        const auto luminosita = static_cast<std::uint8_t>(std::floor(caso * caso * caso * caso * caso * 10));
        stelle.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), luminosita});
    }
    return stelle;
}

bool scrivi_file_stelle(const QString& percorso, const std::vector<Stella>& stelle)
{
    // Written beside and renamed into place: whatever took the name meanwhile is never written into.
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray testo;
    for (const Stella& s : stelle)
        testo += QByteArray::number(s.x) + ',' + QByteArray::number(s.y) + ',' + QByteArray::number(s.luminosita) + "\r\n";
    return file.write(testo) == testo.size() && file.commit();
}

std::vector<Stella> leggi_file_stelle(const QString& percorso)
{
    const base::FileLetto file = base::leggi_file(percorso);
    if (!file.letto())
        return {};
    const std::vector<QString> voci = elementi_testo(testo_windows_1252(file.byte));
    std::vector<Stella> stelle;
    for (std::size_t k = 0; k + 2 < voci.size() && stelle.size() < numero_massimo_stelle; k += 3)
        stelle.push_back({static_cast<std::int16_t>(arrotonda(base::val(voci[k]))),
                          static_cast<std::int16_t>(arrotonda(base::val(voci[k + 1]))),
                          static_cast<std::uint8_t>(arrotonda(base::val(voci[k + 2])) & 0xFF)});
    return stelle;
}

}  // namespace preview
