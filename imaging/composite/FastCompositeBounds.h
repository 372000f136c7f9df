#pragma once
// The calls the fast one-to-one Composite covers: the ranges of Contrast
// and Intensity within which its integer form is proven exact (the proof
// and its compile-time checks are in FastComposite.cpp). They are what the
// knob panel needs, no more; a caller whose arguments must all take the
// fast path checks its own ranges against them at compile time.

namespace fastcomposite {

// The least and greatest value an argument may take.
struct ArgumentRange {
    double min, max;

    constexpr bool Holds(const ArgumentRange &inner) const
    {
        return inner.min >= min && inner.max <= max;
    }
};

// Contrast and Intensity times 512, which must also be whole numbers.
inline constexpr ArgumentRange kContrast512{-512.0, 1536.0};
inline constexpr ArgumentRange kIntensity512{-2048.0, 2048.0};

} // namespace fastcomposite
