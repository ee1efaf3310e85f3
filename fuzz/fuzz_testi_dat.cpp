// Fuzz target of the program texts help/testi.dat: any bytes as the file the preview reads at its first drawing.
#include "ambiente_fuzz.h"

#include "base/orologi.h"
#include "preview/engine/motore/motore_anteprima.h"

#include <QImage>

namespace {

// A straight line of 2 km: the preview draws its captions over it with the texts read.
scenario::ModelloPercorso& percorso()
{
    static scenario::ModelloPercorso* modello = [] {
        auto* m = new scenario::ModelloPercorso;
        m->dimensiona(2000);
        for (std::size_t i = 0; i < m->punti_tracciato.size(); ++i)
            m->punti_tracciato[i] = {0.0, static_cast<double>(i)};
        for (auto& c : m->celle_percorso)
            c.pendenza_cella = 100;
        return m;
    }();
    return *modello;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    fuzz::applicazione_grafica();
    fuzz::scrivi(QStringLiteral("help/testi.dat"), fuzz::byte_di(dati, dimensione));
    fuzz::DialoghiMuti dialoghi;
    base::OrologioManuale orologio;
    preview::MotoreAnteprima motore(percorso(), preview::ServiziMotore{&dialoghi, &orologio, nullptr, fuzz::cartella_lavoro()});
    QImage immagine(600, 378, QImage::Format_RGB32);
    int primo = 1;
    motore.aggiorna_anteprima(immagine, QStringLiteral("1000"), 0, primo, preview::opzioni_anteprima::predefinite);
    return 0;
}
