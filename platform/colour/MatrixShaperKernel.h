#pragma once
// The exact fast path of a conversion between two matrix-shaper profiles
// in 8 bits: LittleCMS computes such a transform from three tables, a
// first curve per channel (to 1.14 fixed point), a 3 x 3 matrix with an
// offset (in the same fixed point) and a second curve per channel (back to
// 8 bits). The tables are built here the way LittleCMS builds its own,
// from the very stages its optimiser keeps, so the kernel gives its bytes
// with none of its per-pixel overhead. The tests compare the two over
// every one of the 2^24 colours; a conversion also checks a sample of
// colours when it is made and falls back to LittleCMS if they differ.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace colour {

struct MatrixShaperTables {
    int32_t firstCurve[3][256];  // by the profile's channel: red, green, blue
    int32_t matrix[3][3];
    int32_t offset[3];
    uint8_t secondCurve[3][16385];
    // The second curves again, a word an entry, for the vector kernels'
    // gathers.
    int32_t secondCurveWords[3][16385];
};

// Records the matrix-shaper tables of the transforms made on this thread
// while it lives (LittleCMS hands its stages to the hook of LcmsContext()).
class MatrixShaperCapture {
public:
    MatrixShaperCapture();
    ~MatrixShaperCapture();
    MatrixShaperCapture(const MatrixShaperCapture &) = delete;
    MatrixShaperCapture &operator=(const MatrixShaperCapture &) = delete;

    // The tables of the last 8-bit matrix-shaper transform made, or null
    // when LittleCMS optimised it some other way (tables from a CLUT, a
    // pair whose matrix is the identity) or its sums could overflow.
    std::unique_ptr<MatrixShaperTables> take() { return std::move(tables_); }

    // Called by the hook: the pipeline LittleCMS is about to optimise.
    static void Seen(void *pipeline);

private:
    std::unique_ptr<MatrixShaperTables> tables_;
    MatrixShaperCapture *outer_;
};

// `pixels` blue-green-red triples at `src` converted by `t` and written as
// blue-green-red-255 quads at `dst`, the screen's 32-bit format: in vectors
// of the best kind the CPU has (chosen at the first call, by Highway).
void MatrixShaperBgrToXrgb(const MatrixShaperTables &t, const uint8_t *src, uint8_t *dst,
                           size_t pixels);

// The same, one pixel at a time: the vector kernels' tails, and the form
// they are held to.
void MatrixShaperBgrToXrgbScalar(const MatrixShaperTables &t, const uint8_t *src, uint8_t *dst,
                                 size_t pixels);

// For the tests: the CPU targets the vector kernel is built for that this
// CPU runs, best first, and the one a call runs now.
std::vector<int64_t> MatrixShaperTargets();
int64_t MatrixShaperActiveTarget();

} // namespace colour
