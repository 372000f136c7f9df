// Compiled once per CPU target by Highway; the best one the CPU runs is
// chosen at the first call. The portable target is built too, so that the
// tests run here the code that CPUs without vector units run.
#ifndef HWY_COMPILE_ALL_ATTAINABLE
#define HWY_COMPILE_ALL_ATTAINABLE
#endif
#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "MatrixShaperKernel.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

#include "MatrixShaperKernel.h"

HWY_BEFORE_NAMESPACE();
namespace colour {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

// LittleCMS's per-pixel sums, a vector of pixels at a time: the same
// integers (the sums never overflow, SumsFit), so the same bytes.
void BgrToXrgb(const MatrixShaperTables &t, const uint8_t *HWY_RESTRICT src,
               uint8_t *HWY_RESTRICT dst, size_t pixels)
{
    const hn::ScalableTag<int32_t> d;
    const hn::Rebind<uint8_t, decltype(d)> d8;
    const size_t n = hn::Lanes(d);
    const auto zero = hn::Zero(d);
    const auto top = hn::Set(d, 16384);
    const auto opaque = hn::Set(d8, uint8_t(255));
    size_t i = 0;
    for (; i + n <= pixels; i += n) {
        hn::Vec<decltype(d8)> b8, g8, r8;
        hn::LoadInterleaved3(d8, src + 3 * i, b8, g8, r8);
        const auto r = hn::GatherIndex(d, t.firstCurve[0], hn::PromoteTo(d, r8));
        const auto g = hn::GatherIndex(d, t.firstCurve[1], hn::PromoteTo(d, g8));
        const auto b = hn::GatherIndex(d, t.firstCurve[2], hn::PromoteTo(d, b8));
        hn::Vec<decltype(d8)> out[3];
        for (int c = 0; c < 3; ++c) {
            auto sum = hn::Add(hn::Mul(hn::Set(d, t.matrix[c][0]), r), hn::Mul(hn::Set(d, t.matrix[c][1]), g));
            sum = hn::Add(sum, hn::Mul(hn::Set(d, t.matrix[c][2]), b));
            sum = hn::Add(sum, hn::Set(d, t.offset[c] + 0x2000));
            const auto level = hn::Min(hn::Max(hn::ShiftRight<14>(sum), zero), top);
            out[c] = hn::DemoteTo(d8, hn::GatherIndex(d, t.secondCurveWords[c], level));
        }
        hn::StoreInterleaved4(out[2], out[1], out[0], opaque, d8, dst + 4 * i);
    }
    MatrixShaperBgrToXrgbScalar(t, src + 3 * i, dst + 4 * i, pixels - i);
}

int64_t ActiveTarget() { return HWY_TARGET; }

} // namespace HWY_NAMESPACE
} // namespace colour
HWY_AFTER_NAMESPACE();

#if HWY_ONCE

#include "LcmsContext.h"

#include <lcms2_plugin.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace colour {

namespace {

thread_local MatrixShaperCapture *t_capture = nullptr;

// LittleCMS's own roundings, written out: the tables must come out bit for
// bit as it makes them.
int32_t ToFixed14(double x) { return int32_t(std::floor(x * 16384.0 + 0.5)); }

int QuickFloor(double val)
{
    // LittleCMS floors by adding 1.5 * 2^36 and taking the low word's top
    // half, which rounds values within 2^-17 of the next integer up.
    const double magic = 68719476736.0 * 1.5;
    const double sum = val + magic;
    int32_t halves[2];
    std::memcpy(halves, &sum, sizeof halves);
    return halves[0] >> 16;
}

uint16_t QuickSaturateWord(double d)
{
    d += 0.5;
    if (d <= 0)
        return 0;
    if (d >= 65535.0)
        return 0xffff;
    return uint16_t(uint16_t(QuickFloor(d - 32767.0)) + 32767U);
}

uint8_t From16To8(uint16_t w) { return uint8_t(((uint32_t(w) * 65281U + 8388608U) >> 24) & 0xFFU); }

bool CloseToIdentity(const double m[9])
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (std::fabs(m[3 * i + j] - (i == j ? 1.0 : 0.0)) >= 1.0 / 65535.0)
                return false;
    return true;
}

// The bound on every sum the kernel forms stays inside 32 bits, so that its
// arithmetic is LittleCMS's without any wrap-around.
bool SumsFit(const MatrixShaperTables &t)
{
    int64_t largest[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 256; ++i)
            largest[c] = std::max<int64_t>(largest[c], std::llabs(t.firstCurve[c][i]));
    for (int c = 0; c < 3; ++c) {
        int64_t bound = std::llabs(t.offset[c]) + 0x2000;
        for (int j = 0; j < 3; ++j)
            bound += std::llabs(int64_t(t.matrix[c][j])) * largest[j];
        if (bound >= (int64_t(1) << 31))
            return false;
    }
    return true;
}

std::unique_ptr<MatrixShaperTables> TablesOf(cmsPipeline *lut)
{
    cmsStage *curves1 = nullptr, *matrix1 = nullptr, *matrix2 = nullptr, *curves2 = nullptr;
    double res[9];
    const double *offset = nullptr;
    if (cmsPipelineCheckAndRetreiveStages(lut, 4, cmsSigCurveSetElemType, cmsSigMatrixElemType,
                                          cmsSigMatrixElemType, cmsSigCurveSetElemType, &curves1,
                                          &matrix1, &matrix2, &curves2)) {
        const auto *a = static_cast<_cmsStageMatrixData *>(cmsStageData(matrix1));
        const auto *b = static_cast<_cmsStageMatrixData *>(cmsStageData(matrix2));
        if (a->Offset)
            return nullptr;
        // The second matrix times the first, summed in LittleCMS's order.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                res[3 * i + j] = b->Double[3 * i + 0] * a->Double[0 * 3 + j] +
                                 b->Double[3 * i + 1] * a->Double[1 * 3 + j] +
                                 b->Double[3 * i + 2] * a->Double[2 * 3 + j];
        offset = b->Offset;
    } else if (cmsPipelineCheckAndRetreiveStages(lut, 3, cmsSigCurveSetElemType,
                                                 cmsSigMatrixElemType, cmsSigCurveSetElemType,
                                                 &curves1, &matrix1, &curves2)) {
        const auto *m = static_cast<_cmsStageMatrixData *>(cmsStageData(matrix1));
        std::memcpy(res, m->Double, sizeof res);
        offset = m->Offset;
    } else {
        return nullptr;
    }
    for (cmsStage *s : {curves1, matrix1, curves2})
        if (cmsStageInputChannels(s) != 3 || cmsStageOutputChannels(s) != 3)
            return nullptr;
    // An identity matrix makes LittleCMS join the curves instead.
    if (CloseToIdentity(res) && !offset)
        return nullptr;

    auto t = std::make_unique<MatrixShaperTables>();
    const auto *first = static_cast<_cmsStageToneCurvesData *>(cmsStageData(curves1));
    const auto *second = static_cast<_cmsStageToneCurvesData *>(cmsStageData(curves2));
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 256; ++i) {
            const float r = float(i / 255.0);
            const float y = cmsEvalToneCurveFloat(first->TheCurves[c], r);
            t->firstCurve[c][i] = y < 131072.0 ? ToFixed14(y) : 0x7fffffff;
        }
        for (int i = 0; i < 16385; ++i) {
            const float r = float(i / 16384.0);
            float v = cmsEvalToneCurveFloat(second->TheCurves[c], r);
            if (v < 0)
                v = 0;
            if (v > 1.0)
                v = 1.0;
            t->secondCurve[c][i] = From16To8(QuickSaturateWord(v * 65535.0));
            t->secondCurveWords[c][i] = t->secondCurve[c][i];
        }
        for (int j = 0; j < 3; ++j)
            t->matrix[c][j] = ToFixed14(res[3 * c + j]);
        t->offset[c] = offset ? ToFixed14(offset[c]) : 0;
    }
    if (!SumsFit(*t))
        return nullptr;
    return t;
}

// LittleCMS's optimiser asks its hooks first; this one only looks and
// declines, so LittleCMS goes on to optimise the pipeline its own way.
cmsBool SeeBeforeOptimising(cmsPipeline **lut, cmsUInt32Number, cmsUInt32Number *inputFormat,
                            cmsUInt32Number *outputFormat, cmsUInt32Number *)
{
    if (T_BYTES(*inputFormat) == 1 && T_BYTES(*outputFormat) == 1 && !T_FLOAT(*inputFormat) &&
        !T_FLOAT(*outputFormat) && T_CHANNELS(*inputFormat) == 3 && T_CHANNELS(*outputFormat) == 3)
        MatrixShaperCapture::Seen(*lut);
    return FALSE;
}

} // namespace

cmsContext LcmsContext()
{
    static cmsPluginOptimization hook = {
        {cmsPluginMagicNumber, LCMS_VERSION, cmsPluginOptimizationSig, nullptr},
        &SeeBeforeOptimising};
    static const cmsContext context = [] {
        cmsContext c = cmsCreateContext(&hook, nullptr);
        // Errors come back as null results, which the callers report.
        cmsSetLogErrorHandlerTHR(c, [](cmsContext, cmsUInt32Number, const char *) {});
        return c;
    }();
    return context;
}

MatrixShaperCapture::MatrixShaperCapture() : outer_(t_capture) { t_capture = this; }

MatrixShaperCapture::~MatrixShaperCapture() { t_capture = outer_; }

void MatrixShaperCapture::Seen(void *pipeline)
{
    if (t_capture)
        t_capture->tables_ = TablesOf(static_cast<cmsPipeline *>(pipeline));
}

void MatrixShaperBgrToXrgbScalar(const MatrixShaperTables &t, const uint8_t *src, uint8_t *dst,
                                 size_t pixels)
{
    for (size_t i = 0; i < pixels; ++i, src += 3, dst += 4) {
        const int32_t r = t.firstCurve[0][src[2]];
        const int32_t g = t.firstCurve[1][src[1]];
        const int32_t b = t.firstCurve[2][src[0]];
        int32_t l[3];
        for (int c = 0; c < 3; ++c) {
            const int32_t v = (t.matrix[c][0] * r + t.matrix[c][1] * g + t.matrix[c][2] * b +
                               t.offset[c] + 0x2000) >> 14;
            l[c] = v < 0 ? 0 : v > 16384 ? 16384 : v;
        }
        dst[0] = t.secondCurve[2][l[2]];
        dst[1] = t.secondCurve[1][l[1]];
        dst[2] = t.secondCurve[0][l[0]];
        dst[3] = 255;
    }
}

HWY_EXPORT(BgrToXrgb);
HWY_EXPORT(ActiveTarget);

void MatrixShaperBgrToXrgb(const MatrixShaperTables &t, const uint8_t *src, uint8_t *dst,
                           size_t pixels)
{
    HWY_DYNAMIC_DISPATCH(BgrToXrgb)(t, src, dst, pixels);
}

std::vector<int64_t> MatrixShaperTargets() { return hwy::SupportedAndGeneratedTargets(); }

int64_t MatrixShaperActiveTarget() { return HWY_DYNAMIC_DISPATCH(ActiveTarget)(); }

} // namespace colour
#endif
