// Recording stand-ins for the dialogs, the end of the program and the window refresh, and a program folder for tests.
#pragma once

#include "base/interfacce.h"
#include "base/servizi.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <vector>

namespace prova {

// One application for the whole test program, made by the first test that needs it. It is
// never destroyed: at exit Qt's own statics may already be gone.
inline QApplication& applicazione()
{
    static int argc = 1;
    static char nome[] = "test_app";
    static char* argv[] = {nome, nullptr};
    static auto* applicazione = new QApplication(argc, argv);
    return *applicazione;
}

// Runs the event loop until the condition holds or ten seconds have passed: what the program does
// after its window shows (the full check's end, the copies after it) comes through the loop.
inline bool attendi_finche(const std::function<bool()>& condizione)
{
    QElapsedTimer tempo;
    tempo.start();
    while (!condizione()) {
        if (tempo.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

struct DialoghiRegistrati : base::ServizioDialoghi {
    QStringList messaggi;
    std::vector<base::IconaMessaggio> icone;
    std::vector<QString>* sequenza = nullptr;  // shared log of events, when a test follows their order
    std::function<void(const QString&)> al_messaggio;  // run as each box is shown, before the author's OK

    void messaggio(const QString& testo, const QString& titolo, base::IconaMessaggio icona) override
    {
        messaggi.append(testo);
        icone.push_back(icona);
        titoli.append(titolo);
        if (sequenza)
            sequenza->push_back(QStringLiteral("messaggio"));
        if (al_messaggio)
            al_messaggio(testo);
    }
    // Each question is noted and answered from risposte in turn; Yes once they are used up.
    bool domanda_si_no(const QString& testo, const QString&, base::IconaMessaggio) override
    {
        domande.append(testo);
        if (risposte.empty())
            return true;
        const bool risposta = risposte.front();
        risposte.erase(risposte.begin());
        return risposta;
    }
    // Each input box is answered from risposte_testo in turn; Cancel once they are used up.
    std::optional<QString> chiedi_testo(const QString&, const QString&, const QString&) override
    {
        if (risposte_testo.isEmpty()) return std::nullopt;
        return risposte_testo.takeFirst();
    }
    QStringList risposte_testo;
    QStringList titoli;
    QStringList domande;
    std::vector<bool> risposte;
};

struct TerminazioneRegistrata : base::Terminazione {
    std::vector<int> codici;
    void termina(int codice) override { codici.push_back(codice); }
};

struct AggiornamentoRegistrato : base::AggiornamentoFinestre {
    int volte = 0;
    std::vector<QString>* sequenza = nullptr;
    void aggiorna_finestre_aperte() override
    {
        ++volte;
        if (sequenza)
            sequenza->push_back(QStringLiteral("aggiorna"));
    }
};

// The shipped data folder; the compile-time path when the environment does not give it.
inline QString cartella_dati()
{
    const QString ambiente = qEnvironmentVariable("DATI_PROGRAMMA");
    return ambiente.isEmpty() ? QStringLiteral(CARTELLA_DATI_SORGENTE) : ambiente;
}

// A temporary program folder; with_dati copies the shipped help files into it.
struct CartellaProgramma {
    QTemporaryDir cartella;
    std::filesystem::path altrove;  // a folder made by another process, in place of the temporary one
    std::filesystem::path percorso() const { return altrove.empty() ? std::filesystem::path(cartella.path().toStdString()) : altrove; }
    std::filesystem::path file(const char* nome) const { return percorso() / nome; }

    void copia_aiuto(const char* nome) const
    {
        QDir().mkpath(cartella.path() + QStringLiteral("/help"));
        const QString origine = cartella_dati() + QStringLiteral("/help/") + QString::fromUtf8(nome);
        QFile::copy(origine, cartella.path() + QStringLiteral("/help/") + QString::fromUtf8(nome));
    }
    // The program folder as it ships: every data file beside the executable.
    void copia_dati() const
    {
        const QDir origine(cartella_dati());
        QDirIterator it(origine.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString destinazione = cartella.path() + QLatin1Char('/') + origine.relativeFilePath(file);
            QDir().mkpath(QFileInfo(destinazione).path());
            QFile::copy(file, destinazione);
        }
    }
    void scrivi(const char* nome, const QByteArray& contenuto) const
    {
        QFile f(QString::fromStdString(file(nome).string()));
        f.open(QIODevice::WriteOnly);
        f.write(contenuto);
    }
    QByteArray leggi(const char* nome) const
    {
        QFile f(QString::fromStdString(file(nome).string()));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

}  // namespace prova
