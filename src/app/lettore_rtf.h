// A small reader of Rich Text Format into a text document: paragraphs, bold, italic, underline, sizes, colours, escapes.
#pragma once

#include "base/esito.h"

#include <QByteArrayView>

class QTextDocument;

namespace app {

// Replaces the document's content with the text of the RTF source. Groups that hold
// no visible text (font and style tables, document information, pictures, ignorable
// destinations) are passed over; unknown control words are ignored. Fails only when
// the source does not begin as an RTF document.
base::Esito leggi_rtf(QByteArrayView sorgente, QTextDocument& documento);

}  // namespace app
