// The quit's wait for the copies of the saves made while the start's full check ran.
#include "app/attesa_copie.h"

#include "app/cursore_occupato.h"
#include "app/punto_ripristino.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QStyle>
#include <QTimer>

#include <chrono>
#include <optional>
#include <thread>

namespace app {

namespace {

// A wait shorter than this is not worth a box that would only flash.
constexpr auto attesa_senza_riquadro = std::chrono::milliseconds(300);

// The box of the wait: no way to close it, as the copies are what the quit waits for; it goes once they are taken.
class RiquadroAttesa : public QProgressDialog {
public:
    explicit RiquadroAttesa(QWidget* genitore) : QProgressDialog(genitore)
    {
        setObjectName(QStringLiteral("attesa_copie"));
        setWindowTitle(QStringLiteral("Editor"));
        setAccessibleName(QStringLiteral("Copie dell'archivio prima della chiusura"));
        setWindowModality(Qt::ApplicationModal);
        setCancelButton(nullptr);
        setAutoClose(false);
        setAutoReset(false);
        setMinimumDuration(0);
        setRange(0, 1000);
        auto* testo = new QLabel(QStringLiteral("Prima della chiusura l'archivio viene verificato, per copiare le ultime modifiche "
                                                "in 'DATABASE.bak' e nella copia di sicurezza.\nIl programma sarà chiuso subito dopo."),
                                 this);
        testo->setObjectName(QStringLiteral("testo_attesa"));
        testo->setWordWrap(true);
        setLabel(testo);
        if (auto* barra = findChild<QProgressBar*>())
            barra->setAccessibleName(QStringLiteral("Verifica dell'archivio"));
        // Its size once, for its one text, wrapped within the box's margins.
        constexpr int larghezza = 480;
        const int margini = 2 * style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this) + 4;
        setFixedSize(larghezza, sizeHint().height() + testo->heightForWidth(larghezza - margini) - testo->sizeHint().height());
    }

protected:
    void keyPressEvent(QKeyEvent* evento) override
    {
        if (evento->key() == Qt::Key_Escape)
            return;
        QProgressDialog::keyPressEvent(evento);
    }
    void closeEvent(QCloseEvent* evento) override { evento->ignore(); }
};

}  // namespace

void attendi_copie_all_uscita(PuntoRipristinoArchivio& punto, QWidget* genitore)
{
    if (!punto.prepara_copie_all_uscita())
        return;
    const auto inizio = std::chrono::steady_clock::now();
    while (punto.verifica_in_lettura() && std::chrono::steady_clock::now() - inizio < attesa_senza_riquadro)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Up until the copies are taken, which follow the check at once.
    std::optional<RiquadroAttesa> riquadro;
    if (punto.verifica_in_lettura()) {
        riquadro.emplace(genitore);
        riquadro->setValue(punto.avanzamento_verifica());
        riquadro->show();
        QEventLoop ciclo;
        QTimer misura;
        QObject::connect(&misura, &QTimer::timeout, &ciclo, [&] {
            riquadro->setValue(punto.avanzamento_verifica());
            if (!punto.verifica_in_lettura())
                ciclo.quit();
        });
        misura.start(50);
        ciclo.exec();
        riquadro->setValue(riquadro->maximum());
    }
    const CursoreOccupato occupato;
    punto.prendi_copie_all_uscita();
}

}  // namespace app
