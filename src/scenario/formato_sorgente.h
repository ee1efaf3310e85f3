// The line form of the scenario source files: the right-aligned position field and the items after it.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <initializer_list>

namespace scenario {

// "," then blanks then the position: one to six digits end nine characters after the
// comma, every longer text (and a negative one of seven characters) gets three blanks.
QString campo_posizione(std::int64_t posizione);

// The number of blanks the position field holds for a position.
int spazi_campo_posizione(std::int64_t posizione);

// The text of a stored value: whole numbers as plain digits, fractions with ".".
QString testo_voce(const QVariant& valore);

// "," + each item, no separator after the last one.
QString voci(std::initializer_list<QString> elenco);

}  // namespace scenario
