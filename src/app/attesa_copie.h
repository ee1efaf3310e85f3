// The quit's wait for the copies of the saves made while the start's full check ran.
#pragma once

class QWidget;

namespace app {

class PuntoRipristinoArchivio;

// Lets the full check end and takes the copies its end was to take, before the program ends: while
// the check reads, a box over the window says what the wait is for and how far the check has come.
// A short wait shows nothing. Returns once the copies are taken or the author has been told why not.
void attendi_copie_all_uscita(PuntoRipristinoArchivio& punto, QWidget* genitore);

}  // namespace app
