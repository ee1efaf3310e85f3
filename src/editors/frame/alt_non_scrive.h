// Alt held with a letter or a digit types nothing: the program has no access keys, and such a key is no text.
#pragma once

namespace editors {

// From the first call on, for the program's application object: a key pressed with the left Alt held (Alt without
// Ctrl) whose character is a letter or a digit reaches no control. Qt's boxes type the character all the same, so
// that Alt+S put "s" in place of the number a box held, or at the end of a name, and the window then asked to save a
// change the author never made. The characters of AltGr (@ # [ ] €) still type: the window system gives them without
// Alt, or with Ctrl and Alt where AltGr is both. Once per application object; the next calls change nothing.
void alt_con_lettera_non_scrive();

}  // namespace editors
