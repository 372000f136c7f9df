#pragma once
// The one LittleCMS context every profile and transform of the program is
// made in. It carries the hook through which a transform's 8-bit
// matrix-shaper tables are seen (MatrixShaperKernel.h).

#include <lcms2.h>

namespace colour {

cmsContext LcmsContext();

} // namespace colour
