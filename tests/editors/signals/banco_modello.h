// A database with the real schema and seed lookups, one train, and the rows a test reads back as text.
#pragma once

#include "base/stato_lavoro.h"
#include "db/apertura.h"
#include "db/archivio.h"
#include "db/seme.h"
#include "editors/frame/doppi.h"
#include "editors/signals/modello/archivio_segnali.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace banco {

struct BancoModello {
    BancoModello()
    {
        EXPECT_TRUE(archivio.apri(std::filesystem::path(cartella.path().toStdString()) / "database.mdb"));
        EXPECT_TRUE(db::crea_schema(archivio));
        EXPECT_TRUE(db::inserisci_seme(archivio));
        elenchi = *segnali::leggi_elenchi(archivio);
    }
    QStringList righe(const QString& sql) { return doppi::righe_unite(archivio, sql); }
    QStringList righe_uc() { return righe(QStringLiteral("SELECT id_treno, posizione_sg_uc, sx_dx, numero_sg, scritta_d_sg, lettera_p_sg, "
                                                         "itinerario_sg, colore_tabella_pp_sg, scritta_tabella_pp_sg, prog_km_sg, prog_m_sg, "
                                                         "scritta_km_sg FROM segnali_uc ORDER BY id_treno, posizione_sg_uc, sx_dx")); }
    QStringList righe_segnali() { return righe(QStringLiteral("SELECT id_treno, posizione_sg, tipo_sx_sg, disco1_sx_sg, disco2_sx_sg, "
                                                              "disco3_sx_sg, tipo_dx_sg, disco1_dx_sg, vela_dx_sg, ritardo_sg "
                                                              "FROM segnali ORDER BY id_treno, posizione_sg")); }

    QTemporaryDir cartella;
    db::Archivio archivio;
    segnali::TestiElenchi elenchi;
    std::int64_t treno = 7;
};

// The boxes of an empty signal with the texts of "name=text;name=text".
inline segnali::TestiCaselle caselle(const char* assegnate)
{
    segnali::TestiCaselle t = segnali::caselle_vuote();
    for (const QString& a : QString::fromUtf8(assegnate).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        t.insert(a.section(QLatin1Char('='), 0, 0), a.section(QLatin1Char('='), 1));
    return t;
}

}  // namespace banco
