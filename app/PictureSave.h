#pragma once
// Saving the working picture in the format its name asks for.

#include <QString>

// Writes the working surface to `target` (TWin::SavePictureFile). When that
// replaces `loadedFrom`, the file the picture came from, and that file held
// what the picture cannot keep (transparency, finer channels, more frames,
// or metadata and a colour profile that the file's format, written by us,
// has no room for), asks first; No writes nothing. Returns whether the file was written.
bool SaveWorkingPicture(const QString &target, const QString &loadedFrom);
