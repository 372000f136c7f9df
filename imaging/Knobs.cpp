/*
 * Turns knob positions into Composite's arguments for a source's size and renders a working
 * surface with them.
 */
#include "Knobs.h"

#include "Win.h"

CompositeArgs KnobArguments(const TWin &source, const KnobPositions &positions)
{
    return KnobArguments(source.width(), source.height(), positions);
}

void RenderKnobs(TWin &working, TWin &source, const KnobPositions &positions)
{
    working.Composite(source, KnobArguments(source, positions));
}
