#pragma once
// A conversion of 8-bit pixel values from one colour profile to another,
// with LittleCMS, rendering intent perceptual (which matrix-shaper profiles
// take as relative colorimetric). Between two matrix-shaper profiles it
// runs an exact kernel of its own (MatrixShaperKernel.h); otherwise
// LittleCMS converts. Either way every pixel comes out as cmsDoTransform
// gives it for blue-green-red-x pixels in and out.

#include "ColourProfile.h"
#include "MatrixShaperKernel.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace colour {

class Conversion {
public:
    // The conversion from `from` to `to`; null when the two show the same
    // colours (SameColours), so that the values go to the screen as they are.
    // Throws std::runtime_error when LittleCMS cannot link them.
    static std::shared_ptr<const Conversion> Between(const Profile &from, const Profile &to);
    ~Conversion();
    Conversion(const Conversion &) = delete;
    Conversion &operator=(const Conversion &) = delete;

    // `pixels` blue-green-red triples at `src` converted and written as
    // blue-green-red-255 quads at `dst`. Safe to call from several threads
    // at once.
    void BgrToXrgb(const uint8_t *src, uint8_t *dst, size_t pixels) const;
    // Converts blue-green-red triples where they are.
    void ConvertBgr(uint8_t *pixels, size_t count) const;

    // Whether the exact kernel runs (for the benchmarks and tests).
    bool UsesKernel() const { return tables_ != nullptr; }

private:
    Conversion() = default;

    void *quads_ = nullptr;   // cmsHTRANSFORM, BGRA_8 to BGRA_8, in place
    void *triples_ = nullptr; // cmsHTRANSFORM, BGR_8 to BGR_8
    std::unique_ptr<MatrixShaperTables> tables_;
    Profile from_, to_;
};

} // namespace colour
