#pragma once
// The show-time flow's two loads of one file, one into each surface, run at
// the same time on two cores.

#include "Win.h"

#include <memory>
#include <string>

// Loads `name` into `source` and, by a load of its own, into `working`,
// with the outcome of the two loads one after the other: when the first
// fails, `source` holds the empty surface, `working` is untouched and the
// first load's error is thrown; when only the second fails, `working` holds
// the empty surface and its error is thrown.
void LoadBothSurfaces(std::unique_ptr<TWin> &source, std::unique_ptr<TWin> &working,
                      const std::string &name);
