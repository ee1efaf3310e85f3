// Reader of the rolling-stock catalogue help/treno.dat: its integrity value, its sections and its record lines.
//
// The file is plain Windows-1252 text with CR LF line ends, in this order: a preamble
// ended by the first line holding "trazione"; traction records up to "[rotabili]";
// towed records up to "[642]"; the 642 compositions up to the TAF header (a line
// holding "TAF" in capitals, "506" or "426"); the TAF compositions up to the check
// line. The check line starts with "[controllo]" and the 4 bytes after it hold the
// sum of the values of every earlier line, a 32-bit signed integer, least
// significant byte first. Markers are found anywhere in a line, case ignored.
#pragma once

#include "base/esito.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace db {

// One record line: nine fields, all texts as written (numbers use ".").
struct RigaCatalogo {
    QString nome;             // designation of the unit or type
    QString massa;            // tonnes
    QString massa_frenata;    // tonnes
    QString lunghezza;        // metres
    QString velocita;         // km/h
    QString rango;            // "A", "B" or "C"
    QString parametro_freno;  // at most 100
    QString disco_ceppi;      // "D" disc or "C" block
    QString vettura_carro;    // "vettura", "carro" or another class
};

// A line as the database import cuts it: the name up to the first comma, the numbers
// between commas, and each of the four texts after the first tab that follows its comma
// (the ninth runs to the end of the line). Texts are kept as written.
struct RigaImportazione {
    QString nome_letto;  // the name with its tabs, as the presence test compares it
    RigaCatalogo campi;  // the name with each tab turned into a blank, as it is stored
};

struct CatalogoRotabili {
    std::vector<RigaCatalogo> mezzi_trazione;
    std::vector<RigaCatalogo> rimorchiati;
    QStringList composizioni_642;  // kept exactly as read
    QStringList composizioni_taf;  // kept exactly as read
    // Every line before the check line with at least eight commas, whatever its
    // section: traction lines are imported as towed types too.
    std::vector<RigaImportazione> righe_importazione;
};

// Splits a record line: every tab removed, cut at the commas, each field trimmed;
// missing fields are empty, a tenth field and beyond are ignored.
RigaCatalogo dividi_parametri(QStringView riga);

// Cuts a line for the database import; no value when it holds fewer than eight commas.
std::optional<RigaImportazione> taglia_riga_importazione(QStringView riga);

// The value one line adds to the total: it depends only on the sum of its byte codes.
std::int32_t valore_controllo_riga(QByteArrayView riga);

// The total of every line before the check line (all of them when there is none).
std::int32_t totale_controllo(QByteArrayView contenuto);

// The file content with its check line (replaced if present) stamped to match.
QByteArray timbra_catalogo(QByteArrayView contenuto);

// The data-file check, then the sections. Fails with the author's message when the
// stored value does not match or a section marker is missing.
base::Risultato<CatalogoRotabili> interpreta_catalogo(const QByteArray& contenuto);

// Every line of the content with at least eight commas, cut for the database import,
// whatever its section, the check line and its value not looked at.
std::vector<RigaImportazione> righe_importazione(QByteArrayView contenuto);

// The bytes of help/treno.dat of the program folder; fails with the author's message
// when the file is missing or cannot be read.
base::Risultato<QByteArray> leggi_file_catalogo(const std::filesystem::path& cartella_programma);

// Reads help/treno.dat of the program folder, with the data-file check.
base::Risultato<CatalogoRotabili> leggi_catalogo(const std::filesystem::path& cartella_programma);

// help/treno.dat under the program folder.
std::filesystem::path percorso_catalogo(const std::filesystem::path& cartella_programma);

}  // namespace db
