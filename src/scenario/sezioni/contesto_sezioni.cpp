// The common pattern of the section writers: the query, the section's lines and its closing empty line.
#include "scenario/sezioni/contesto_sezioni.h"

namespace scenario {

std::optional<db::Righe> ContestoSezioni::interroga(const QString& sql, const db::Parametri& parametri)
{
    auto righe = archivio.interroga(sql, parametri);
    if (!righe) {
        if (errore_.isEmpty())
            errore_ = righe.messaggio();
        return std::nullopt;
    }
    return std::move(*righe);
}

std::optional<db::Righe> ContestoSezioni::oggetti_linea(int codice)
{
    return interroga(QStringLiteral("select * from tabella_oggetti where id_linea = ? and numero_oggetto = ? "
                                    "order by posizione_oggetto"),
                     {QVariant::fromValue(stato.idlinea), codice});
}

std::optional<db::Righe> ContestoSezioni::oggetti_linea(int codice, const char* colonne)
{
    return interroga(QStringLiteral("select ") + QLatin1String(colonne) +
                         QStringLiteral(" from tabella_oggetti where id_linea = ? and numero_oggetto = ? order by posizione_oggetto"),
                     {QVariant::fromValue(stato.idlinea), codice});
}

std::optional<db::Righe> ContestoSezioni::oggetti_treno(int codice)
{
    return interroga(QStringLiteral("select * from tabella_oggetti where id_treno = ? and numero_oggetto = ? "
                                    "order by posizione_oggetto"),
                     {QVariant::fromValue(stato.idtreno), codice});
}

void ContestoSezioni::scrivi_sezione(const QStringList& righe_sezione, bool righe_lette)
{
    // An export that refused a row writes no file: its sections stay out.
    if (!errore_.isEmpty() || (!righe_lette && righe_sezione.isEmpty()))
        return;
    righe_.append(righe_sezione);
    righe_.append(QString());
}

Colonne::Colonne(const db::Righe& righe, std::initializer_list<QStringView> nomi)
{
    for (QStringView nome : nomi) {
        int trovato = -1;
        if (!righe.empty())
            for (int i = 0; i < righe.front().conta() && trovato < 0; ++i)
                if (righe.front().nome(i).compare(nome, Qt::CaseInsensitive) == 0)
                    trovato = i;
        indici_.push_back(trovato);
    }
}

QString Colonne::testo(const db::Riga& riga, std::size_t k) const
{
    const int i = indici_.at(k);
    return i < 0 ? QString() : db::testo_valore(riga.valore(i));
}

const QVariant& Colonne::valore(const db::Riga& riga, std::size_t k) const
{
    static const QVariant nessuno;
    const int i = indici_.at(k);
    return i < 0 ? nessuno : riga.valore(i);
}

std::int64_t Colonne::intero(const db::Riga& riga, std::size_t k) const
{
    const int i = indici_.at(k);
    return i < 0 ? 0 : riga.valore(i).toLongLong();
}

QStringList righe_treno_predefinite()
{
    return {
        QStringLiteral("impostazioni varie 1,0,0,11,59,30,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"),
        QString(),
        QStringLiteral("impostazioni varie 3,00,000,0,0,0,2600,0,0,0,0,0,0,0,0,0,0,0,0,0,0"),
        QString(),
    };
}

}  // namespace scenario
