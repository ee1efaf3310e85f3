// The export glue: the compile's result goes to the checkpoint, and its warnings are told once.
#include "app/esportazione_programma.h"

#include "servizi_prova.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

struct PuntoRegistrato : base::PuntoDiRipristino {
    QStringList risultati;
    using base::PuntoDiRipristino::copia_ripristina_database;
    bool copia_ripristina_database(const base::EsitoCompilazione& esito) override
    {
        risultati.append(esito.messaggio);
        return esito.riuscito();
    }
    void conferma_modifica() override {}
    void apri_modifica() override { risultati.append(QStringLiteral("apri")); }
    void chiudi_modifica() override { risultati.append(QStringLiteral("chiudi")); }
};

// A change held through the export's entry points is the checkpoint's hold: opened before the rows,
// ended after the result.
TEST(Esportazione, LaModificaTrattenutaPassaAlPuntoDiRipristino)
{
    PuntoRegistrato punto;
    prova::DialoghiRegistrati dialoghi;
    app::EsportazioneProgramma esportazione(
        punto, dialoghi, [] { return base::EsitoCompilazione::ok(); }, [] { return base::EsitoCompilazione::ok(); });
    {
        const base::ModificaTrattenuta modifica(esportazione);
        esportazione.crea_treno_txt();
    }
    EXPECT_EQ(punto.risultati, (QStringList{QStringLiteral("apri"), QString(), QStringLiteral("chiudi")}));
}

TEST(Esportazione, RisultatoAlPuntoDiRipristinoEAvvisiDettiUnaVolta)
{
    PuntoRegistrato punto;
    prova::DialoghiRegistrati dialoghi;
    base::EsitoCompilazione prossimo;
    int linee = 0;
    app::EsportazioneProgramma esportazione(
        punto, dialoghi, [&] { ++linee; return prossimo; }, [&] { return prossimo; });

    prossimo.avvisi = {QStringLiteral("cartello prima dell'inizio"), QStringLiteral("boa senza stazione")};
    EXPECT_TRUE(esportazione.crea_linea_txt());
    EXPECT_TRUE(esportazione.crea_treno_txt());  // the same warnings again: nothing new to tell
    prossimo.avvisi.append(QStringLiteral("terzo"));
    esportazione.crea_treno_txt();
    prossimo = base::EsitoCompilazione::errore_contenuto(QStringLiteral("Troppi oggetti alla posizione "));
    // What the checkpoint says of the change is what the caller is told.
    EXPECT_FALSE(esportazione.crea_treno_txt());

    EXPECT_EQ(linee, 1);
    EXPECT_EQ(punto.risultati, QStringList({QString(), QString(), QString(), QStringLiteral("Troppi oggetti alla posizione ")}));
    EXPECT_EQ(dialoghi.messaggi, QStringList({QStringLiteral("cartello prima dell'inizio\r\nboa senza stazione"), QStringLiteral("terzo")}));
    EXPECT_EQ(dialoghi.icone.front(), base::IconaMessaggio::informazione);
}

// The pointer seen at a moment: the shape over the program, the arrow when none is set.
Qt::CursorShape puntatore()
{
    return QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
}

struct PuntoCheGuardaIlPuntatore : PuntoRegistrato {
    std::vector<Qt::CursorShape> visti;
    using PuntoRegistrato::copia_ripristina_database;
    bool copia_ripristina_database(const base::EsitoCompilazione& esito) override
    {
        visti.push_back(puntatore());
        return PuntoRegistrato::copia_ripristina_database(esito);
    }
};

TEST(Esportazione, IlPuntatoreOccupatoDuraDallaScritturaAlPuntoDiRipristinoESiTogliePoi)
{
    prova::applicazione();
    PuntoCheGuardaIlPuntatore punto;
    prova::DialoghiRegistrati dialoghi;
    std::vector<Qt::CursorShape> in_compilazione;
    base::EsitoCompilazione prossimo;
    const auto compila = [&] {
        in_compilazione.push_back(puntatore());
        return prossimo;
    };
    app::EsportazioneProgramma esportazione(punto, dialoghi, compila, compila);
    esportazione.crea_linea_txt();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    prossimo = base::EsitoCompilazione::errore_contenuto(QStringLiteral("Troppi oggetti alla posizione 500"));
    esportazione.crea_treno_txt();  // refused: the change is undone, the pointer goes all the same
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(in_compilazione, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
    EXPECT_EQ(punto.visti, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::WaitCursor}));
}

}  // namespace
