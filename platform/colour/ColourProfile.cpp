#include "ColourProfile.h"

#include "LcmsContext.h"

#include <cmath>

namespace colour {

namespace {

std::shared_ptr<void> Own(cmsHPROFILE h)
{
    return h ? std::shared_ptr<void>(h, [](void *p) { cmsCloseProfile(p); }) : nullptr;
}

QByteArray Save(cmsHPROFILE h)
{
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(h, nullptr, &size) || size == 0)
        return {};
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (!cmsSaveProfileToMem(h, bytes.data(), &size))
        return {};
    return bytes;
}

const cmsCIExyY kD65{0.3127, 0.3290, 1.0};
const cmsCIExyYTRIPLE kSrgbPrimaries{{0.64, 0.33, 1.0}, {0.30, 0.60, 1.0}, {0.15, 0.06, 1.0}};

cmsToneCurve *SrgbCurve(cmsContext ctx)
{
    const cmsFloat64Number p[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    return cmsBuildParametricToneCurve(ctx, 4, p);
}

// A profile made here is used as its saved bytes read back, so that it is
// exactly the profile those bytes describe: LittleCMS keeps a new profile's
// colorants in full precision until it writes them.
std::shared_ptr<void> Reopened(cmsHPROFILE made, QByteArray &bytes)
{
    if (!made)
        return nullptr;
    bytes = Save(made);
    cmsCloseProfile(made);
    if (bytes.isEmpty())
        return nullptr;
    return Own(cmsOpenProfileFromMemTHR(LcmsContext(), bytes.constData(), cmsUInt32Number(bytes.size())));
}

cmsHPROFILE RgbProfile(const cmsCIExyY &white, const cmsCIExyYTRIPLE &primaries, cmsToneCurve *curve)
{
    cmsToneCurve *curves[3] = {curve, curve, curve};
    return cmsCreateRGBProfileTHR(LcmsContext(), &white, &primaries, curves);
}

// A matrix-shaper profile with sRGB's colorants, white and curve: an sRGB
// profile, whoever wrote it. The tolerances are well below what an 8-bit
// value can show and well above the rounding of the profiles' own number
// formats.
bool IsSrgb(cmsHPROFILE h)
{
    static const cmsHPROFILE reference = cmsCreate_sRGBProfileTHR(LcmsContext());
    if (cmsGetColorSpace(h) != cmsSigRgbData || !cmsIsMatrixShaper(h))
        return false;
    const cmsTagSignature colorants[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag,
                                          cmsSigBlueColorantTag};
    const cmsTagSignature curves[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    for (int c = 0; c < 3; ++c) {
        const auto *a = static_cast<const cmsCIEXYZ *>(cmsReadTag(h, colorants[c]));
        const auto *b = static_cast<const cmsCIEXYZ *>(cmsReadTag(reference, colorants[c]));
        if (!a || !b || std::fabs(a->X - b->X) > 2e-3 || std::fabs(a->Y - b->Y) > 2e-3 ||
            std::fabs(a->Z - b->Z) > 2e-3)
            return false;
        const auto *ca = static_cast<const cmsToneCurve *>(cmsReadTag(h, curves[c]));
        const auto *cb = static_cast<const cmsToneCurve *>(cmsReadTag(reference, curves[c]));
        if (!ca || !cb)
            return false;
        for (int i = 0; i < 256; ++i) {
            const float v = float(i / 255.0);
            if (std::fabs(cmsEvalToneCurveFloat(ca, v) - cmsEvalToneCurveFloat(cb, v)) > 0.5f / 255)
                return false;
        }
    }
    return true;
}

// Whether pictures can be shown through `h`: a transform from it to sRGB
// can be made. LittleCMS reads tags only when it needs them, so a damaged
// tag shows only here.
bool Usable(cmsHPROFILE h)
{
    static const cmsHPROFILE srgb = cmsCreate_sRGBProfileTHR(LcmsContext());
    cmsHTRANSFORM t = cmsCreateTransformTHR(LcmsContext(), h, TYPE_BGRA_8, srgb, TYPE_BGRA_8,
                                            INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
    if (!t)
        return false;
    cmsDeleteTransform(t);
    return true;
}

} // namespace

Profile::Profile(std::shared_ptr<void> handle, QByteArray bytes, bool srgb)
    : handle_(std::move(handle)), bytes_(std::move(bytes)), srgb_(srgb)
{
}

Profile Profile::Srgb()
{
    static const Profile srgb = [] {
        QByteArray bytes;
        std::shared_ptr<void> h = Reopened(cmsCreate_sRGBProfileTHR(LcmsContext()), bytes);
        return Profile(std::move(h), bytes, true);
    }();
    return srgb;
}

Profile Profile::FromIcc(const QByteArray &icc)
{
    if (icc.isEmpty())
        return {};
    std::shared_ptr<void> h =
        Own(cmsOpenProfileFromMemTHR(LcmsContext(), icc.constData(), cmsUInt32Number(icc.size())));
    if (!h)
        return {};
    switch (cmsGetDeviceClass(h.get())) {
    case cmsSigInputClass:
    case cmsSigDisplayClass:
    case cmsSigOutputClass:
    case cmsSigColorSpaceClass:
        break;
    default: // device links, abstract and named-colour profiles describe no picture
        return {};
    }
    if (cmsGetColorSpace(h.get()) == cmsSigGrayData) {
        const auto *grey = static_cast<const cmsToneCurve *>(cmsReadTag(h.get(), cmsSigGrayTRCTag));
        if (!grey)
            return {};
        cmsToneCurve *curve = cmsDupToneCurve(grey);
        QByteArray rgbBytes;
        std::shared_ptr<void> rgb = Reopened(RgbProfile(kD65, kSrgbPrimaries, curve), rgbBytes);
        cmsFreeToneCurve(curve);
        if (!rgb || !Usable(rgb.get()))
            return {};
        // The grey profile's own bytes name it: the same grey file is the
        // same profile.
        return Profile(std::move(rgb), icc, false);
    }
    if (cmsGetColorSpace(h.get()) != cmsSigRgbData || !Usable(h.get()))
        return {};
    const bool srgb = IsSrgb(h.get());
    return Profile(std::move(h), icc, srgb);
}

Profile Profile::FromPngChunks(std::optional<uint32_t> gamma,
                               std::optional<std::array<uint32_t, 8>> chromaticities)
{
    if (!gamma && !chromaticities)
        return Srgb();
    cmsCIExyY white = kD65;
    cmsCIExyYTRIPLE primaries = kSrgbPrimaries;
    if (chromaticities) {
        const auto &v = *chromaticities;
        white = {v[0] / 100000.0, v[1] / 100000.0, 1.0};
        primaries = {{v[2] / 100000.0, v[3] / 100000.0, 1.0},
                     {v[4] / 100000.0, v[5] / 100000.0, 1.0},
                     {v[6] / 100000.0, v[7] / 100000.0, 1.0}};
    }
    cmsToneCurve *curve = nullptr;
    if (gamma) {
        if (*gamma == 0)
            return {};
        // gAMA holds the encoding exponent; the values decode by its inverse.
        curve = cmsBuildGamma(LcmsContext(), 100000.0 / *gamma);
    } else {
        curve = SrgbCurve(LcmsContext());
    }
    if (!curve)
        return {};
    QByteArray bytes;
    std::shared_ptr<void> h = Reopened(RgbProfile(white, primaries, curve), bytes);
    cmsFreeToneCurve(curve);
    if (!h || !Usable(h.get()))
        return {};
    const bool srgb = IsSrgb(h.get());
    return Profile(std::move(h), bytes, srgb);
}

Profile Profile::FromNamedColours(const double white[2], const double red[2], const double green[2],
                                  const double blue[2], int transfer, double gamma)
{
    cmsToneCurve *curve = nullptr;
    switch (transfer) {
    case 1: // BT.709, and BT.601 and BT.2020, which share its curve
    case 6:
    case 14:
    case 15: {
        const cmsFloat64Number p[5] = {1 / 0.45, 1 / 1.099, 0.099 / 1.099, 1 / 4.5, 0.081};
        curve = cmsBuildParametricToneCurve(LcmsContext(), 4, p);
        break;
    }
    case 2: // unspecified: what an unmanaged screen would show
    case 13:
        curve = SrgbCurve(LcmsContext());
        break;
    case 4:
        curve = cmsBuildGamma(LcmsContext(), 2.2);
        break;
    case 5:
        curve = cmsBuildGamma(LcmsContext(), 2.8);
        break;
    case 8:
        curve = cmsBuildGamma(LcmsContext(), 1.0);
        break;
    case -1: // a power curve; the file gives the exponent it encoded with
        if (gamma > 0 && gamma <= 1)
            curve = cmsBuildGamma(LcmsContext(), 1.0 / gamma);
        break;
    default: // PQ, HLG and the rest describe no standard-range screen
        break;
    }
    if (!curve)
        return {};
    QByteArray bytes;
    std::shared_ptr<void> h = Reopened(RgbProfile({white[0], white[1], 1.0},
                                                  {{red[0], red[1], 1.0},
                                                   {green[0], green[1], 1.0},
                                                   {blue[0], blue[1], 1.0}},
                                                  curve),
                                       bytes);
    cmsFreeToneCurve(curve);
    if (!h || !Usable(h.get()))
        return {};
    const bool srgb = IsSrgb(h.get());
    return Profile(std::move(h), bytes, srgb);
}

bool SameColours(const Profile &a, const Profile &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return (a.srgb_ && b.srgb_) || a.bytes_ == b.bytes_;
}

} // namespace colour
