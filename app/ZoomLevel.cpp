/*
 * Derives a zoom level's view size and name, and the levels that fitting, stepping out and
 * stepping in produce; every level built here has out or in equal to 1.
 */
#include "ZoomLevel.h"

#include "Downscale.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

namespace {

// The multiples a photographer expects, in order.
constexpr int32_t kStepsIn[] = {1, 2, 3, 4, 8};

int32_t DeepestOut(QSize picture, QSize area)
{
    return std::min(downscale::kMaxFactor,
                    std::max(kShallowestDeepestOut, FitFactor(picture, area)));
}

} // namespace

QSize ZoomLevel::ViewSize(QSize picture) const
{
    if (out > 1)
        return {downscale::ViewSize(picture.width(), out), downscale::ViewSize(picture.height(), out)};
    // Beyond this the window system has no window anyway.
    const auto grow = [this](int side) { return int(std::min<int64_t>(int64_t(side) * in, 1 << 30)); };
    return {grow(picture.width()), grow(picture.height())};
}

QString ZoomLevel::Name() const
{
    if (out > 1)
        //: a zoom level out: the picture shown at 1/%1 of its size ("1/4")
        return QCoreApplication::translate("ZoomLevel", "1/%1").arg(out);
    //: a zoom level: the picture shown at %1 percent of its size ("200 %")
    return QCoreApplication::translate("ZoomLevel", "%1 %").arg(100 * in);
}

int32_t FitFactor(QSize picture, QSize area)
{
    if (area.width() <= 0 || area.height() <= 0)
        return 1;
    int32_t k = 1;
    // The loop stops at downscale::kMaxFactor, so a picture too large to fit even there gets that
    // factor.
    while (k < downscale::kMaxFactor && (downscale::ViewSize(picture.width(), k) > area.width() ||
                                         downscale::ViewSize(picture.height(), k) > area.height()))
        ++k;
    return k;
}

ZoomLevel FitLevel(QSize picture, QSize area) { return {FitFactor(picture, area), 1}; }

ZoomLevel StepOut(ZoomLevel level, QSize picture, QSize area)
{
    if (level.in > 1) {
        const auto *at = std::find(std::begin(kStepsIn), std::end(kStepsIn), level.in);
        // From 3 this gives 2, and from 2 it gives 1; an in that is not in kStepsIn goes to 1.
        return {1, at == std::begin(kStepsIn) || at == std::end(kStepsIn) ? 1 : at[-1]};
    }
    // Example with a deepest level of 8: out 3 gives 4, out 8 stays 8, and an out of 10 reached
    // earlier stays 10 instead of jumping back.
    return {std::min(level.out + 1, std::max(level.out, DeepestOut(picture, area))), 1};
}

ZoomLevel StepIn(ZoomLevel level)
{
    if (level.out > 1)
        return {level.out - 1, 1};
    const auto *at = std::find(std::begin(kStepsIn), std::end(kStepsIn), level.in);
    // From 1 this gives 2 and from 4 it gives 8; at 8, or with an in that is not in kStepsIn, it
    // gives kDeepestIn.
    return {1, at == std::end(kStepsIn) || at + 1 == std::end(kStepsIn) ? kDeepestIn : at[1]};
}
