// The pointer shape of the whole program for the length of a scope (the hourglass of an export).
#include "app/cursore_occupato.h"

#include <QCursor>
#include <QGuiApplication>

namespace app {

CursoreOccupato::CursoreOccupato(Qt::CursorShape forma) : attivo_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
{
    if (attivo_) QGuiApplication::setOverrideCursor(QCursor(forma));
}

CursoreOccupato::~CursoreOccupato()
{
    if (attivo_) QGuiApplication::restoreOverrideCursor();
}

}  // namespace app
