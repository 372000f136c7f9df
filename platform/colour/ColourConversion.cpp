/*
 * Builds a conversion between two profiles as two LittleCMS transforms, one on BGRA quads and one
 * on BGR triples, and captures matrix-shaper tables while the quad transform is made. The tables
 * are kept only when their kernel matches LittleCMS on a grid of test colours; otherwise BgrToXrgb
 * falls back to the quad transform.
 */
#include "ColourConversion.h"

#include "LcmsContext.h"

#include <QCoreApplication>

#include <stdexcept>
#include <vector>

namespace colour {

namespace {

cmsHTRANSFORM Make(const Profile &from, const Profile &to, cmsUInt32Number format)
{
    return cmsCreateTransformTHR(LcmsContext(), from.handle(), format, to.handle(), format,
                                 INTENT_PERCEPTUAL, 0);
}

// The kernel against LittleCMS on a spread of colours: the tables are
// LittleCMS's only as long as its way of building them stays the same.
bool KernelAgrees(const MatrixShaperTables &tables, cmsHTRANSFORM quads)
{
    constexpr int kSteps = 17; // 0, 16, ..., 255 on each channel
    // Level 16 would be 256, so it is clamped to 255 and the grid reaches both ends; 17 cubed is
    // 4913 colours.
    std::vector<uint8_t> bgr, expected, got(size_t(kSteps * kSteps * kSteps) * 4);
    for (int r = 0; r < kSteps; ++r)
        for (int g = 0; g < kSteps; ++g)
            for (int b = 0; b < kSteps; ++b) {
                const auto level = [](int i) { return uint8_t(std::min(255, i * 16)); };
                bgr.insert(bgr.end(), {level(b), level(g), level(r)});
                expected.insert(expected.end(), {level(b), level(g), level(r), 255});
            }
    const size_t n = bgr.size() / 3;
    // In place, so `expected` turns into LittleCMS's answer for each quad, which the kernel must
    // then reproduce byte for byte.
    cmsDoTransform(quads, expected.data(), expected.data(), cmsUInt32Number(n));
    MatrixShaperBgrToXrgb(tables, bgr.data(), got.data(), n);
    return got == expected;
}

} // namespace

std::shared_ptr<const Conversion> Conversion::Between(const Profile &from, const Profile &to)
{
    if (SameColours(from, to))
        return nullptr;
    std::shared_ptr<Conversion> c(new Conversion);
    c->from_ = from;
    c->to_ = to;
    {
        // The capture lives only while the quad transform is created, so the triple transform is
        // made after it ends.
        MatrixShaperCapture capture;
        c->quads_ = Make(from, to, TYPE_BGRA_8);
        c->tables_ = capture.take();
    }
    c->triples_ = Make(from, to, TYPE_BGR_8);
    if (!c->quads_ || !c->triples_)
        throw std::runtime_error(
            QCoreApplication::translate("ColourProfiles", "The colour profiles cannot be linked")
                .toStdString());
    // A kernel that differs on any test colour is dropped, and UsesKernel then reports false.
    if (c->tables_ && !KernelAgrees(*c->tables_, c->quads_))
        c->tables_.reset();
    return c;
}

Conversion::~Conversion()
{
    if (quads_)
        cmsDeleteTransform(quads_);
    if (triples_)
        cmsDeleteTransform(triples_);
}

void Conversion::BgrToXrgb(const uint8_t *src, uint8_t *dst, size_t pixels) const
{
    if (tables_) {
        MatrixShaperBgrToXrgb(*tables_, src, dst, pixels);
        return;
    }
    // The triples are spread into quads so that the quad transform can convert `dst` where it
    // stands.
    for (size_t i = 0; i < pixels; ++i) {
        dst[4 * i] = src[3 * i];
        dst[4 * i + 1] = src[3 * i + 1];
        dst[4 * i + 2] = src[3 * i + 2];
        dst[4 * i + 3] = 255;
    }
    // LittleCMS leaves the fourth byte as it is.
    cmsDoTransform(quads_, dst, dst, cmsUInt32Number(pixels));
}

void Conversion::ConvertBgr(uint8_t *pixels, size_t count) const
{
    // cmsDoTransform counts in 32 bits.
    constexpr size_t kChunk = size_t(1) << 24;
    // Each call takes at most 2^24 pixels, so 40,000,000 pixels go as 16,777,216, 16,777,216 and
    // 6,445,568.
    for (size_t done = 0; done < count; done += kChunk)
        cmsDoTransform(triples_, pixels + 3 * done, pixels + 3 * done,
                       cmsUInt32Number(std::min(kChunk, count - done)));
}

} // namespace colour
