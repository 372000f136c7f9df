#pragma once
// Composite's faithful drawing paths, the reference for any faster
// variant. Each takes a call that DecodeCompositeCall has decoded.

#include "CompositeCall.h"

// The one-to-one path: every source pixel lands on one destination pixel.
void CompositeUntransformed(TWin &dest, TWin &source, const CompositeCall &call);
// Rotated, scaled, mirrored or with drifting scales.
void CompositeTransformed(TWin &dest, TWin &source, const CompositeCall &call);
