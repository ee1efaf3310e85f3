// The speed recorder of a driving run: the samples file, the sampler every two seconds and the chart drawn over a template picture.
#include "preview/engine/guida/zona.h"

#include "base/lettura_file.h"
#include "base/nomi_file.h"
#include "preview/engine/colori/colori_file.h"
#include "preview/engine/colori/colori_rgb.h"
#include "preview/engine/superficie/carattere_anteprima.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace preview::guida {

namespace {

struct TipiZona {
    std::array<const char16_t*, 3> tipi;
    ScalaZona scala;
};

// The two chart templates; their printed scale lines lie on these base lines.
constexpr std::array<TipiZona, 2> scale_zona = {{
    {{u"444R", nullptr, nullptr}, {u"Zona220.bmp", 377, 1.05, 225, 133}},
    {{u"646", u"TAF", u"642"}, {u"Zona180.bmp", 375, 1.25, 185, 135}},
}};

constexpr double inizio_striscia = 55.0;
constexpr double passo_campione = 10.0 / 13.0;  // pixel per sample
constexpr double pixel_per_distanza = 0.16;
constexpr int margine_allargamento = 30;

// Whole numbers as the chart rounds them: the nearest, halves to the even one.
int arrotonda(double v) { return static_cast<int>(std::nearbyint(std::clamp(v, -1e9, 1e9))); }

std::int16_t a_16_bit(double v) {
    return static_cast<std::int16_t>(std::clamp(v, -32768.0, 32767.0));
}

// The folder of the program folder whose name matches regardless of letter case.
QString cartella_di(const QString& programma, const QString& nome) { return percorso_senza_maiuscole(programma, nome); }

QString file_campioni(const QString& programma) {
    return percorso_senza_maiuscole(cartella_di(programma, QStringLiteral("Scenari")), QStringLiteral("zona.tmp"));
}

QString cartella_zone(const QString& programma) { return cartella_di(programma, QStringLiteral("Zone")); }

QString grafico_fresco(const QString& programma) {
    return percorso_senza_maiuscole(percorso_senza_maiuscole(cartella_zone(programma), QStringLiteral("temp")),
                                    QStringLiteral("temp.bmp"));
}

// The y of the four indication lines for a sample's bits (the later test wins).
std::array<int, 4> righe_indicatori(std::uint8_t bit) {
    const int riga_1 = (bit & 2) ? 408 : (bit & 1) ? 392 : 400;
    const int riga_2 = (bit & 8) ? 434 : (bit & 4) ? 418 : 426;
    const int riga_3 = (bit & 16) ? 444 : 452;
    return {riga_1, riga_2, riga_3, 478};
}

// The hour as a label turned a quarter turn clockwise, centred on x, rows 20 to 40.
void disegna_ora(QImage& zona, int ora, double x, std::int32_t colore) {
    QImage appunti(20, 20, QImage::Format_RGB32);
    appunti.fill(Qt::white);
    {
        QPainter p(&appunti);
        QFont carattere = font_anteprima({QStringLiteral("Arial"), 10, false});
        carattere.setPointSize(10);
        carattere.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
        p.setFont(carattere);
        p.setPen(qcolor_di(colore));
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter | Qt::TextDontClip | Qt::TextSingleLine,
                   QString::number(ora));
    }
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) {
            const QRgb c = appunti.pixel(i, j);
            if (qRed(c) >= 248 && qGreen(c) >= 248 && qBlue(c) >= 248) continue;
            const int xd = arrotonda(x + 10 - j);
            const int yd = 20 + i;
            if (zona.rect().contains(xd, yd)) zona.setPixel(xd, yd, c);
        }
}

}  // namespace

const ScalaZona* scala_zona(const QString& tipo_mezzo_trazione) {
    for (const auto& riga : scale_zona)
        for (const char16_t* tipo : riga.tipi)
            if (tipo && tipo_mezzo_trazione == QStringView(tipo)) return &riga.scala;
    return nullptr;
}

QByteArray codifica_campione(const CampioneZona& c) {
    const auto v = static_cast<std::uint16_t>(c.velocita_centesimi);
    const auto d = static_cast<std::uint16_t>(c.traccia_distanza);
    const char byte[byte_campione_zona] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8),
                                           static_cast<char>(d & 0xFF), static_cast<char>(d >> 8),
                                           static_cast<char>(c.ora),    static_cast<char>(c.indicatori)};
    return QByteArray(byte, byte_campione_zona);
}

CampioneZona decodifica_campione(QByteArrayView byte) {
    const auto u = [&](int i) { return static_cast<std::uint8_t>(byte[i]); };
    CampioneZona c;
    c.velocita_centesimi = static_cast<std::int16_t>(static_cast<std::uint16_t>(u(0) | (u(1) << 8)));
    c.traccia_distanza = static_cast<std::int16_t>(static_cast<std::uint16_t>(u(2) | (u(3) << 8)));
    c.ora = u(4);
    c.indicatori = u(5);
    return c;
}

std::vector<CampioneZona> leggi_campioni(QByteArrayView byte) {
    std::vector<CampioneZona> campioni;
    for (qsizetype i = 0; i + byte_campione_zona <= byte.size(); i += byte_campione_zona)
        campioni.push_back(decodifica_campione(byte.sliced(i, byte_campione_zona)));
    return campioni;
}

void zona_memorizza(const StatoAnteprima& s, StatoGuida& g, QIODevice& file_campioni) {
    if (std::abs(s.ora_scenario - g.ultimo_orario_zona) < 2.0) return;
    g.ultimo_orario_zona += 2.0;
    // After a jump of the clock one sample, then the sampling follows the clock again.
    if (std::abs(s.ora_scenario - g.ultimo_orario_zona) > 2.0) g.ultimo_orario_zona = s.ora_scenario;

    // A short move backwards still advances the distance pen; a jump of the train
    // (20 m or more) leaves it to the run start that made it.
    if (s.posizione_treno < g.ultima_posizione_zona) {
        const double d = g.ultima_posizione_zona - s.posizione_treno;
        if (d < 20.0) {
            g.distanza_zona += 2 * d;
            if (g.distanza_zona > 1000.0) g.distanza_zona -= 1000.0;
        }
    }
    g.ultima_posizione_zona = s.posizione_treno;

    const StatoScena& z = s.scena;
    CampioneZona& c = g.campione_zona_corrente;
    c.velocita_centesimi = a_16_bit(std::nearbyint(std::abs(s.velocita_treno * 100)));
    const double percorso = std::clamp(std::floor(g.distanza_zona + s.posizione_treno), -1e15, 1e15);
    const long long r = static_cast<long long>(percorso) % 1000;
    c.traccia_distanza = static_cast<std::int16_t>(std::llabs(r - 500));
    c.ora = static_cast<std::uint8_t>(g.ora_iniziale & 0xFF);
    const bool evento = g.evento_zona == 1;
    c.indicatori = static_cast<std::uint8_t>(
        (s.impostazione_3_4 == 2 ? 1 : 0) +
        ((z.frenatura_ritardata > 0 || z.frenatura_seconda > 0 || evento) ? 2 : 0) +
        ((z.codice_cabina == 0 || evento) ? 4 : 0) + (z.codice_cabina == 75 ? 8 : 0) +
        (z.codice_cabina == 180 ? 16 : 0));
    g.evento_zona = 0;
    file_campioni.write(codifica_campione(c));
}

void correggi_svolte(std::vector<CampioneZona>& campioni) {
    if (campioni.empty()) return;
    CampioneZona precedente = campioni[0];
    int direzione = 0;
    for (std::size_t i = 1; i < campioni.size(); ++i) {
        const CampioneZona corrente = campioni[i];
        // The pen turned between the two samples: the sample that shows the turn
        // takes the previous record with the pen on the turning line.
        if (direzione == 1 && precedente.traccia_distanza > corrente.traccia_distanza) {
            precedente.traccia_distanza = 500;
            campioni[i] = precedente;
        } else if (direzione == -1 && precedente.traccia_distanza < corrente.traccia_distanza) {
            precedente.traccia_distanza = 0;
            campioni[i] = precedente;
        }
        const int differenza = corrente.traccia_distanza - precedente.traccia_distanza;
        direzione = (differenza > 0) - (differenza < 0);
        precedente = corrente;
    }
}

QImage disegna_zona(const ScalaZona& scala, const QImage& modello, std::span<const CampioneZona> campioni,
                    std::int32_t colore_pennino, std::int32_t colore_orologio) {
    const QImage striscia = modello.convertToFormat(QImage::Format_RGB32);
    QImage zona = striscia;
    const int w0 = striscia.width();
    if (w0 <= 0) return zona;
    // The six pens (speed, distance, four indication lines); a pen draws from its
    // previous point once it has one (y above 0).
    std::array<QPoint, 6> precedenti;
    precedenti.fill(QPoint(arrotonda(inizio_striscia), 0));
    double x = inizio_striscia;
    int ultima_ora = -1;
    std::optional<QPainter> penna;
    const auto apri = [&] {
        penna.emplace(&zona);
        penna->setPen(QPen(qcolor_di(colore_pennino), 0));
    };
    const auto tratto = [&](std::size_t pennino, QPoint nuovo) {
        if (precedenti[pennino].y() > 0) penna->drawLine(precedenti[pennino], nuovo);
        precedenti[pennino] = nuovo;
    };
    apri();
    for (const CampioneZona& c : campioni) {
        x += passo_campione;
        const int xi = arrotonda(x);
        const double v = c.velocita_centesimi * 3.6 / 100;
        if (precedenti[0].y() <= 0) ultima_ora = c.ora;
        tratto(0, QPoint(xi, arrotonda(scala.base_velocita -
                                        std::min(v, double(scala.velocita_massima)) * scala.pixel_per_kmh)));
        tratto(1, QPoint(xi, arrotonda(scala.base_distanza - c.traccia_distanza * pixel_per_distanza)));
        if (c.ora != ultima_ora) {
            ultima_ora = c.ora;
            penna.reset();
            disegna_ora(zona, c.ora, x, colore_orologio);
            apri();
        }
        const auto righe = righe_indicatori(c.indicatori);
        for (std::size_t k = 0; k < righe.size(); ++k) tratto(2 + k, QPoint(xi, righe[k]));
        // Near the right edge the strip goes on on a fresh copy of the template.
        if (x > zona.width() - margine_allargamento) {
            penna.reset();
            QImage piu_larga(zona.width() + w0, zona.height(), QImage::Format_RGB32);
            QPainter p(&piu_larga);
            p.drawImage(0, 0, zona);
            p.drawImage(QRect(piu_larga.width() - w0, 0, w0, zona.height()), striscia,
                        QRect(0, 0, w0, zona.height()));
            p.end();
            zona = std::move(piu_larga);
            apri();
        }
    }
    penna.reset();
    return zona;
}

base::Esito zona_crea_immagine(const StatoAnteprima& s, StatoGuida& g) {
    const ScalaZona* scala = scala_zona(g.tipo_mezzo_trazione);
    if (!scala) return base::Esito::ok();
    const QString programma = s.cartella_programma;

    std::vector<CampioneZona> campioni;
    QFile file(file_campioni(programma));
    // Read and written back in place only as a plain file: a FIFO opened so would wait on its own end.
    if (base::file_regolare(file.fileName()) && file.open(QIODevice::ReadWrite)) {
        const QByteArray byte = file.readAll();
        campioni = leggi_campioni(byte);
        correggi_svolte(campioni);
        QByteArray corretti;
        for (const auto& c : campioni) corretti += codifica_campione(c);
        file.seek(0);
        file.write(corretti);
        file.close();
    }

    const QString percorso_modello =
        percorso_senza_maiuscole(cartella_di(programma, QStringLiteral("bmp")), QString::fromUtf16(scala->modello));
    const QImage modello = QImage::fromData(base::leggi_file(percorso_modello).byte);
    if (modello.isNull())
        return base::Esito::errore(QStringLiteral("Impossibile leggere il modello del grafico: ") + percorso_modello);
    const QImage zona = disegna_zona(*scala, modello, campioni, s.colori.colore_zona_pennino.esterno.colore_attuale,
                                     s.colori.colore_zona_orologio.esterno.colore_attuale);
    const QString destinazione = grafico_fresco(programma);
    QDir().mkpath(QFileInfo(destinazione).absolutePath());
    if (!zona.save(destinazione, "BMP"))
        return base::Esito::errore(QStringLiteral("Impossibile salvare il grafico: ") + destinazione);
    return base::Esito::ok();
}

void zona_salva_grafico(StatoAnteprima& s, StatoGuida& g) {
    if (g.grafico_zona_da_salvare != 1 || !s.dialoghi) {
        g.grafico_zona_da_salvare = 0;
        return;
    }
    const QString cartella = cartella_zone(s.cartella_programma);
    for (;;) {
        const auto risposta = s.dialoghi->chiedi_testo(s.tabella_testi[275][0], s.tabella_testi[278][0]);
        const QString nome = risposta ? risposta->trimmed() : QString();
        if (nome.isEmpty()) break;
        // The name becomes a file of the folder "Zone": one that would lead out of it
        // or cannot be a file name is asked again.
        const auto valido = base::verifica_nome_file(nome, QStringLiteral("Nome"));
        if (!valido) {
            s.dialoghi->messaggio(valido.messaggio, s.tabella_testi[0][0], base::IconaMessaggio::avviso);
            continue;
        }
        const QStringList stessi =
            QDir(cartella).entryList({nome + QStringLiteral(".*"), nome}, QDir::Files | QDir::Hidden | QDir::System);
        if (!stessi.isEmpty() && !s.dialoghi->domanda_si_no_predefinito_no(s.tabella_testi[276][0], s.tabella_testi[0][0])) continue;
        const QString destinazione = QDir(cartella).filePath(nome + QStringLiteral(".bmp"));
        QFile::remove(destinazione);
        if (QFile::copy(grafico_fresco(s.cartella_programma), destinazione))
            QFile::remove(grafico_fresco(s.cartella_programma));
        break;
    }
    g.grafico_zona_da_salvare = 0;
}

}  // namespace preview::guida
