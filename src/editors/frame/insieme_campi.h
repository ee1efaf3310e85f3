// A label of the editor's own that is seen exactly while the object's boxes are.
#pragma once

#include "editors/frame/finestra_editore.h"

#include <QLabel>

namespace editors {

// The hook for mostra_propri: the label `nome` follows the boxes.
inline auto etichetta_con_campi(const char* nome)
{
    return [nome = QString::fromLatin1(nome)](FinestraEditore& f, bool visibili) {
        if (auto* etichetta = f.findChild<QLabel*>(nome)) etichetta->setVisible(visibili);
    };
}

}  // namespace editors
