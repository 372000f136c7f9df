#pragma once
// An --out-dir run: every input rendered into the folder, several at once.

#include "RenderRequest.h"

#include <iosfwd>

namespace render {

// Renders every input of `a.batch`; a failure is named and the rest go on.
// Returns the exit code.
int RunBatch(const RenderRequest &a, std::ostream &err);

} // namespace render
