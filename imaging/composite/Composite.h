#pragma once
// Composite's dispatcher: sends a decoded call to its drawing path.
// TWin::Composite decodes and dispatches in one; callers that decode first
// (to look at the call before drawing) dispatch with CompositeDecoded.

#include "CompositeCall.h"

// Composite's drawing, after DecodeCompositeCall.
void CompositeDecoded(TWin &dest, TWin &source, const CompositeCall &c, CompositePath path);
