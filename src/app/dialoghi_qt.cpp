// The message boxes, questions and input boxes of the program, shown with Qt widgets.
#include "app/dialoghi_qt.h"

#include "app/cursore_occupato.h"

#include <QInputDialog>
#include <QMessageBox>

#include <array>

namespace app {

namespace {

struct IconaQt {
    base::IconaMessaggio icona;
    QMessageBox::Icon qt;
};

constexpr std::array<IconaQt, 5> icone{{
    {base::IconaMessaggio::nessuna, QMessageBox::NoIcon},
    {base::IconaMessaggio::informazione, QMessageBox::Information},
    {base::IconaMessaggio::avviso, QMessageBox::Warning},
    {base::IconaMessaggio::critico, QMessageBox::Critical},
    {base::IconaMessaggio::domanda, QMessageBox::Question},
}};

QMessageBox::Icon icona_qt(base::IconaMessaggio icona)
{
    for (const IconaQt& voce : icone) {
        if (voce.icona == icona)
            return voce.qt;
    }
    return QMessageBox::NoIcon;
}

// A screen reader's braille shows of a message box only its name and "alert", while its speech reads the text apart:
// named by its title and its text, the box puts the text on braille too, and a screen reader that finds the text in
// the name does not speak it twice. What the author sees keeps the title alone.
void leggibile_in_braille(QMessageBox& box)
{
    box.setAccessibleName(box.windowTitle().isEmpty() ? box.text() : box.windowTitle() + QStringLiteral(": ") + box.text());
}

}  // namespace

QString testo_da_mostrare(const QString& testo)
{
    const QChar cr(u'\r');
    const QChar lf(u'\n');
    QString risultato;
    risultato.reserve(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c != cr && c != lf) {
            risultato.append(c);
            continue;
        }
        risultato.append(lf);
        // The other character of a CR LF or LF CR pair belongs to the same break.
        const QChar compagno = c == cr ? lf : cr;
        if (i + 1 < testo.size() && testo.at(i + 1) == compagno)
            ++i;
    }
    return risultato;
}

void DialoghiQt::messaggio(const QString& testo, const QString& titolo, base::IconaMessaggio icona)
{
    QMessageBox box(icona_qt(icona), titolo, testo_da_mostrare(testo), QMessageBox::Ok, genitore_);
    box.setTextFormat(Qt::PlainText);
    leggibile_in_braille(box);
    const CursoreOccupato freccia(Qt::ArrowCursor);  // a box shown during an export waits for the author
    box.exec();
}

bool DialoghiQt::domanda_si_no(const QString& testo, const QString& titolo, base::IconaMessaggio icona)
{
    return domanda(testo, titolo, icona, QMessageBox::Yes);
}

bool DialoghiQt::domanda_si_no_predefinito_no(const QString& testo, const QString& titolo, base::IconaMessaggio icona)
{
    return domanda(testo, titolo, icona, QMessageBox::No);
}

bool DialoghiQt::domanda(const QString& testo, const QString& titolo, base::IconaMessaggio icona, int predefinito)
{
    QMessageBox box(icona_qt(icona), titolo, testo_da_mostrare(testo), QMessageBox::Yes | QMessageBox::No, genitore_);
    box.setTextFormat(Qt::PlainText);
    leggibile_in_braille(box);
    box.setDefaultButton(static_cast<QMessageBox::StandardButton>(predefinito));
    const CursoreOccupato freccia(Qt::ArrowCursor);
    return box.exec() == QMessageBox::Yes;
}

std::optional<QString> DialoghiQt::chiedi_testo(const QString& richiesta, const QString& titolo, const QString& predefinito)
{
    bool confermato = false;
    const CursoreOccupato freccia(Qt::ArrowCursor);
    const QString risposta = QInputDialog::getText(genitore_, titolo, testo_da_mostrare(richiesta), QLineEdit::Normal,
                                                   predefinito, &confermato);
    if (!confermato)
        return std::nullopt;
    return risposta;
}

}  // namespace app
