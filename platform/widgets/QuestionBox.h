#pragma once
// A modal question answered Yes or No, above the program's stay-on-top
// windows. Escape and closing the box answer No.

#include <QString>
#include <functional>

namespace platform {

// True when the user answers Yes; No is the default button, so a hasty
// Enter loses nothing.
bool AskYesNo(const QString &text);

// Tells the user something worth knowing that needs no answer, in a box
// with one OK button, after the events now waiting (so after the paint of
// a window just shown). Tests replace the box with `teller`; an empty
// function puts the box back.
void TellLater(const QString &text);
void SetTeller(std::function<void(const QString &)> teller);

} // namespace platform
