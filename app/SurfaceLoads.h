#pragma once
// The show-time flow's load of one file into both surfaces, from one read.

#include "Win.h"

#include <memory>
#include <string>

// Loads `name` into `source` and a copy of it into `working`: when the
// load fails, `source` holds the empty surface, `working` is untouched and
// the load's error is thrown; when only the copy fails (no memory),
// `working` holds the empty surface and that error is thrown.
void LoadBothSurfaces(std::unique_ptr<TWin> &source, std::unique_ptr<TWin> &working,
                      const std::string &name);
