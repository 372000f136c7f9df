#pragma once
// A modal question with Yes and No, for a step that cannot be undone.

#include <QString>

namespace platform {

// Shows `text` titled "Lumivane" with Yes and No, No preselected so that a
// stray Enter destroys nothing; Escape or closing the box answers No.
// True only for Yes.
bool AskYesNo(const QString &text);

} // namespace platform
