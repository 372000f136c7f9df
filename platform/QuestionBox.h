#pragma once
// A modal question answered Yes or No, above the program's stay-on-top
// windows. Escape and closing the box answer No.

#include <QString>

namespace platform {

// True when the user answers Yes; No is the default button, so a hasty
// Enter loses nothing.
bool AskYesNo(const QString &text);

} // namespace platform
