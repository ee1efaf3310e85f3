// The question about unsaved changes and the close of a window that keeps data of its own.
#include "editors/frame/finestra_dati.h"

#include "editors/frame/annunci_accessibili.h"
#include "editors/frame/contesto.h"
#include "editors/frame/navigazione.h"

#include <QCloseEvent>
#include <QStandardItemModel>

#include <utility>

namespace editors {

FinestraDati::FinestraDati(Contesto& contesto, QWidget* genitore) : QWidget(genitore), contesto_(contesto) {}

bool FinestraDati::gestisci_voce(QStringView nome)
{
    if (nome != u"menu_uscita") return false;
    menu_uscita();
    return true;
}

void FinestraDati::menu_uscita()
{
    // The save "Sì" makes is heard in the window the author comes back to.
    const DettoDopoLaChiusura detto(*this);
    chiedi_salvataggio();
    if (contesto_.navigazione)
        contesto_.navigazione->chiudi(*this);
    else
        close();
}

void FinestraDati::chiedi_salvataggio()
{
    if (!da_salvare()) return;
    const auto domanda = domanda_salvataggio();
    if (!contesto_.dialoghi.domanda_si_no(domanda.testo, domanda.titolo, base::IconaMessaggio::avviso)) return;
    const bool prima = std::exchange(dalla_domanda_, true);
    menu_modifica();
    dalla_domanda_ = prima;
}

QAction* FinestraDati::azione_menu(const QString& nome) const
{
    auto trovata = azioni_.find(nome);
    return trovata == azioni_.end() ? nullptr : trovata->second;
}

void FinestraDati::installa_barra(QMenuBar& barra)
{
    if (contesto_.navigazione) azioni_ = contesto_.navigazione->installa_barra(barra, *this, RegolaMenu::con_verifica);
}

void FinestraDati::aggiungi_righe(QStandardItemModel& modello, const db::Righe& righe, std::initializer_list<const char16_t*> campi)
{
    for (const auto& r : righe) {
        QList<QStandardItem*> celle;
        for (const char16_t* campo : campi) celle << new QStandardItem(db::testo_valore(r[campo]));
        modello.appendRow(celle);
    }
}

void FinestraDati::closeEvent(QCloseEvent* evento)
{
    // No line current, and its ends and length go with its id: nothing names a line whose rows nothing reads.
    contesto_.stato.nessuna_linea();
    QWidget::closeEvent(evento);
}

}  // namespace editors
