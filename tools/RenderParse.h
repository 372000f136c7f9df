#pragma once
// The renderer's command line read into a request.

#include "RenderRequest.h"

#include <string>
#include <vector>

namespace render {

// The request `args` make, the command first; throws UsageError for a
// command line that is not one.
RenderRequest ParseRequest(const std::vector<std::string> &args);

} // namespace render
