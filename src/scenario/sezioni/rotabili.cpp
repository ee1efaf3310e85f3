// The traction unit and towed stock sections of the train file: writers and reader branches.
#include "scenario/sezioni/sezioni_treno.h"

namespace scenario {

namespace {

// The towed-stock fields in the order the line carries them (mass first, counts
// last), each with the separator before it and its field of the route record.
struct CampoRotabile {
    const char* campo;
    const char* separatore;
    QString RotabileRimorchiato::* membro;
};

constexpr CampoRotabile campi_rotabile[] = {
    {"nome_rotabile", ",   ", &RotabileRimorchiato::nome_rotabile},
    {"massa", ",", &RotabileRimorchiato::massa},
    {"massa_frenata", ",", &RotabileRimorchiato::massa_frenata},
    {"lunghezza", ",", &RotabileRimorchiato::lunghezza},
    {"velocita", ", ", &RotabileRimorchiato::velocita},
    {"rango", ",", &RotabileRimorchiato::rango},
    {"parametro_freno", ",", &RotabileRimorchiato::parametro_freno},
    {"dischi_ceppi", ", ", &RotabileRimorchiato::dischi_ceppi},
    {"viaggiatori", ",", &RotabileRimorchiato::viaggiatori},
    {"numero_rotabili", ",", &RotabileRimorchiato::numero_rotabili},
    {"numero_freno_escluso", ", ", &RotabileRimorchiato::numero_freno_escluso},
};

// Units whose name is made from their first towed row ("TAF" and "642" are written
// with the row's vehicle name, or their standard set when they have none).
struct NomeComposto {
    const char* mezzo;
    const char* prefisso;
};
constexpr NomeComposto nomi_composti[] = {{"TAF", "taf "}, {"642", "642 "}};

QString nome_mezzo(ContestoSezioni& c, const QString& mezzo)
{
    for (const NomeComposto& n : nomi_composti) {
        if (mezzo != QLatin1String(n.mezzo))
            continue;
        // Of several towed rows the lowest row number counts as the first.
        const auto righe = c.interroga(
            QStringLiteral("select * from mezzi_rimorchiati where id_treno = ? order by riga_mezzo_rimorchiato"),
            {QVariant::fromValue(c.stato.idtreno)});
        const QString prefisso = QString::fromLatin1(n.prefisso);
        if (!righe || righe->empty())
            return prefisso + QStringLiteral("(Ale+R+R+Ale)");
        return prefisso + righe->front().testo(u"nome_rotabile");
    }
    return mezzo;
}

}  // namespace

void scrivi_mezzo_di_trazione(ContestoSezioni& c)
{
    const auto righe = c.interroga(QStringLiteral("select * from Treno where idtreno = ?"), {QVariant::fromValue(c.stato.idtreno)});
    if (!righe || righe->empty())
        return;
    QStringList testo;
    RigaSorgente riga(c, QStringLiteral("Il nome del mezzo di trazione"), QStringLiteral("mezzo di trazione"));
    riga(nome_mezzo(c, righe->front().testo(u"mezzo_di_trazione")), u",  ");
    riga.aggiungi_a(testo);
    c.scrivi_sezione(testo, !righe->empty());
}

void scrivi_rotabili_rimorchiati(ContestoSezioni& c)
{
    // A row whose mass is the text "0" is an empty composition row.
    const auto righe = c.interroga(QStringLiteral("select * from mezzi_rimorchiati where id_treno = ? and massa <> ? "
                                                  "order by riga_mezzo_rimorchiato"),
                                   {QVariant::fromValue(c.stato.idtreno), QStringLiteral("0")});
    if (!righe)
        return;
    QStringList testo;
    for (const db::Riga& r : *righe) {
        RigaSorgente riga(c, QStringLiteral("Un dato dei rotabili rimorchiati"), QStringLiteral("rotabili rimorchiati"));
        for (const CampoRotabile& campo : campi_rotabile)
            riga(r.testo(QString::fromLatin1(campo.campo)), QString::fromLatin1(campo.separatore));
        riga.aggiungi_a(testo);
    }
    c.scrivi_sezione(testo, !righe->empty());
}

EsitoRamo ramo_mezzo_di_trazione(ContestoLettura& c, QStringView)
{
    c.modello.dati_scenario.nome_mezzo_trazione = c.voci->leggi_testo();
    return {};
}

EsitoRamo ramo_rotabili_rimorchiati(ContestoLettura& c, QStringView)
{
    int& letti = c.treno.numero_rotabili;
    if (letti >= numero_rotabili_rimorchiati)
        return QStringLiteral("Raggiunto il numero massimo di tipi di rotabile rimorchiato");
    RotabileRimorchiato& rotabile = c.modello.dati_scenario.rotabili_rimorchiati[static_cast<std::size_t>(letti)];
    for (const CampoRotabile& campo : campi_rotabile)
        rotabile.*campo.membro = c.voci->leggi_testo();
    ++letti;
    return {};
}

}  // namespace scenario
