#pragma once
// Writing a whole file so that a failure never leaves a damaged or partly
// written file under the user's name.

#include <cstddef>
#include <string>
#include <sys/uio.h>
#include <vector>

namespace platform {

// Writes the buffers of `buffers`, in order, as the whole new content of
// `fileName`; the old content survives any failure and no temporary file is
// left behind. The buffers' bookkeeping is consumed by the write.
//
// How the content gets there depends on what the name holds:
// - nothing, or a regular file with one link that the new file can fully
//   stand in for (same owner, group and mode, no extended attributes, and
//   the folder lets a temporary file be made): a temporary file beside it,
//   synced, renamed over it (under a DeferredSync its bytes are written out
//   before the rename, and the rest of the sync is the DeferredSync's);
// - any other regular file the user may write (more than one link, another
//   owner, access lists or other extended attributes, a folder that allows
//   no new file): written in place, its old bytes kept in memory and put
//   back if anything fails;
// - a file the user may not write: refused, "Permission denied", even where
//   the folder would allow replacing it;
// - a pipe or a character device (a terminal, /dev/null, /dev/stdout): written
//   into, never replaced; a pipe with no reader is refused at once instead
//   of waiting for one;
// - a folder, a block device or a socket: refused.
// A symbolic link is followed and stays a link, also one that leads to a
// file not made yet.
//
// Throws std::runtime_error: "Cannot create file <name>: <reason>" when the
// file cannot be made or opened under that name (no name, a folder, no
// permission, a read-only or missing folder, a name too long), "Cannot write
// file <name>: <reason>" when its contents cannot be written (a full disk, an
// I/O error, a pipe nobody reads).
void writeWholeFile(const std::string &fileName, std::vector<iovec> &buffers);

// The same for one buffer.
void writeWholeFile(const std::string &fileName, const void *data, size_t size);

} // namespace platform
