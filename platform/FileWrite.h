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
// Throws std::runtime_error: "Cannot create file <name>: <reason>" when the
// file cannot be made under that name (no name, a folder, no permission, a
// read-only or missing folder, a name too long), "Cannot write file <name>:
// <reason>" when its contents cannot be written (a full disk, an I/O error).
void writeWholeFile(const std::string &fileName, std::vector<iovec> &buffers);

// The same for one buffer.
void writeWholeFile(const std::string &fileName, const void *data, size_t size);

} // namespace platform
