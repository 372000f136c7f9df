#pragma once
// The knobs: each one's caption, the renderer's option, its range of
// positions and how a position becomes Composite's arguments. The knob
// panel, the renderer, the tests, the benchmarks and the fuzzers all read
// this table. Every knob's arguments lie within the fast render's bounds,
// checked below at compile time. A new knob is a row here and a slider in
// the panel's design.

#include "CompositeArgs.h"
#include "FastCompositeBounds.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <cstdint>

class TWin;

struct Knob {
    // As the panel shows it, in English: translated where it is shown, in
    // the context "KnobNames".
    const char *caption;
    const char *option;  // the renderer's --option
    int32_t min, max;    // positions, 0 the neutral one
    // Sets this knob's share of Composite's arguments for `position`.
    void (*apply)(CompositeArgs &args, int32_t position);
};

// In slider order.
inline constexpr std::array<Knob, 7> kKnobs{{
    //: the knob that shifts colours towards red, or away from it
    {QT_TRANSLATE_NOOP("KnobNames", "Red Tint"), "red", -255, 255,
     [](CompositeArgs &a, int32_t p) { a.RedTint = p; }},
    //: the knob that shifts colours towards green, or away from it
    {QT_TRANSLATE_NOOP("KnobNames", "Green Tint"), "green", -255, 255,
     [](CompositeArgs &a, int32_t p) { a.GreenTint = p; }},
    //: the knob that shifts colours towards blue, or away from it
    {QT_TRANSLATE_NOOP("KnobNames", "Blue Tint"), "blue", -255, 255,
     [](CompositeArgs &a, int32_t p) { a.BlueTint = p; }},
    //: the knob that makes the picture lighter or darker
    {QT_TRANSLATE_NOOP("KnobNames", "Brightness"), "brightness", -255, 255,
     [](CompositeArgs &a, int32_t p) { a.Brightness = p; }},
    //: the knob for the picture's contrast
    {QT_TRANSLATE_NOOP("KnobNames", "Contrast"), "contrast", -1024, 1024,
     [](CompositeArgs &a, int32_t p) { a.Contrast = float(p) / 512.0f + 1.0f; }},
    //: the knob for the strength of the picture's colours (their saturation)
    {QT_TRANSLATE_NOOP("KnobNames", "Intensity"), "intensity", -2048, 2048,
     [](CompositeArgs &a, int32_t p) { a.Intensity = float(p) / 512.0f; }},
    // Composite's per-pixel effect: the trails, none, noise, invert, black.
    //: the knob that picks an effect on every pixel (trails, noise, invert, black); a
    //: made-up product word, usually kept as it is
    {QT_TRANSLATE_NOOP("KnobNames", "SmoothFX"), "smoothfx", -128, 5,
     [](CompositeArgs &a, int32_t p) { a.Effect = p; }},
}};

inline constexpr size_t kKnobCount = kKnobs.size();

// One position for every knob, in slider order.
using KnobPositions = std::array<int32_t, kKnobCount>;

// Composite's arguments for the knobs at `positions`: the source drawn one
// to one onto a surface of its own size, centred on it.
constexpr CompositeArgs KnobArguments(int32_t sourceWidth, int32_t sourceHeight,
                                      const KnobPositions &positions)
{
    CompositeArgs args;
    args.CenterX = sourceWidth / 2;
    args.CenterY = sourceHeight / 2;
    for (size_t i = 0; i < kKnobCount; ++i)
        kKnobs[i].apply(args, positions[i]);
    return args;
}
CompositeArgs KnobArguments(const TWin &source, const KnobPositions &positions);

// Renders `working` anew from `source` for the knobs at `positions`, as a
// knob movement does.
void RenderKnobs(TWin &working, TWin &source, const KnobPositions &positions);

// Contrast and Intensity times 512 over every position of every knob, the
// others at 0, and whether every one of those values is a whole number.
struct KnobArgumentRanges {
    fastcomposite::ArgumentRange contrast512, intensity512;
    bool whole = true;
};

constexpr KnobArgumentRanges MeasureKnobArguments()
{
    const CompositeArgs neutral;
    KnobArgumentRanges r{{neutral.Contrast * 512.0, neutral.Contrast * 512.0},
                         {neutral.Intensity * 512.0, neutral.Intensity * 512.0},
                         true};
    const auto widen = [](fastcomposite::ArgumentRange &range, double v) {
        range.min = v < range.min ? v : range.min;
        range.max = v > range.max ? v : range.max;
    };
    for (const Knob &knob : kKnobs)
        for (int32_t p = knob.min; p <= knob.max; ++p) {
            CompositeArgs args;
            knob.apply(args, p);
            const double contrast512 = double(args.Contrast) * 512.0;
            const double intensity512 = double(args.Intensity) * 512.0;
            widen(r.contrast512, contrast512);
            widen(r.intensity512, intensity512);
            r.whole = r.whole && contrast512 == double(int64_t(contrast512)) &&
                      intensity512 == double(int64_t(intensity512));
        }
    return r;
}

inline constexpr KnobArgumentRanges kKnobArgumentRanges = MeasureKnobArguments();

// The knob panel's every render takes the fast path: a knob whose arguments
// would leave its bounds stops the build here instead of rendering slowly.
static_assert(fastcomposite::kContrast512.Holds(kKnobArgumentRanges.contrast512),
              "a knob's Contrast lies outside the fast render's bounds");
static_assert(fastcomposite::kIntensity512.Holds(kKnobArgumentRanges.intensity512),
              "a knob's Intensity lies outside the fast render's bounds");
static_assert(kKnobArgumentRanges.whole,
              "a knob's Contrast or Intensity is not a whole multiple of 1/512");
