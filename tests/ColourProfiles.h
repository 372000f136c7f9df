#pragma once
#include <cmath>
// Colour profiles the colour tests are made from, written by LittleCMS:
// Display P3 (a matrix-shaper profile), one built on tables (A2B0/B2A0),
// and the free Adobe RGB compatible profile Debian ships.

#include <QByteArray>
#include <QFile>
#include <lcms2.h>

namespace testprofiles {

inline QByteArray Saved(cmsHPROFILE h)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(h, nullptr, &size);
    QByteArray bytes(qsizetype(size), '\0');
    cmsSaveProfileToMem(h, bytes.data(), &size);
    cmsCloseProfile(h);
    return bytes;
}

inline cmsHPROFILE MatrixProfile(const cmsCIExyYTRIPLE &primaries, cmsToneCurve *curve)
{
    const cmsCIExyY d65{0.3127, 0.3290, 1.0};
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE h = cmsCreateRGBProfile(&d65, &primaries, curves);
    cmsFreeToneCurve(curve);
    return h;
}

inline cmsToneCurve *SrgbCurve()
{
    const cmsFloat64Number p[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    return cmsBuildParametricToneCurve(nullptr, 4, p);
}

inline QByteArray DisplayP3()
{
    return Saved(MatrixProfile({{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}}, SrgbCurve()));
}

// Wide primaries and a curve given as a table of 1024 points, as many
// cameras' profiles hold it.
inline QByteArray WideTabulated()
{
    cmsUInt16Number table[1024];
    for (int i = 0; i < 1024; ++i)
        table[i] = cmsUInt16Number(std::lround(65535.0 * std::pow(i / 1023.0, 1.8)));
    return Saved(MatrixProfile({{0.7347, 0.2653, 1}, {0.1596, 0.8404, 1}, {0.0366, 0.0001, 1}},
                               cmsBuildTabulatedToneCurve16(nullptr, 1024, table)));
}

inline QByteArray AdobeRgbCompatible()
{
    QFile f(QStringLiteral("/usr/share/color/icc/compatibleWithAdobeRGB1998.icc"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A display profile built on tables: sRGB through a 17-point CLUT to Lab
// and back, with a twist in the greens so that it is no matrix in disguise.
inline QByteArray TableBased()
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile(), lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_16, lab, TYPE_Lab_16, INTENT_PERCEPTUAL, 0);
    cmsHTRANSFORM fromLab = cmsCreateTransform(lab, TYPE_Lab_16, srgb, TYPE_RGB_16, INTENT_PERCEPTUAL, 0);
    cmsCloseProfile(srgb);
    cmsCloseProfile(lab);
    const auto table = [](cmsHTRANSFORM t, bool twist) {
        cmsPipeline *p = cmsPipelineAlloc(nullptr, 3, 3);
        cmsStage *clut = cmsStageAllocCLut16bit(nullptr, 17, 3, 3, nullptr);
        struct Cargo { cmsHTRANSFORM t; bool twist; } cargo{t, twist};
        cmsStageSampleCLut16bit(
            clut,
            [](const cmsUInt16Number in[], cmsUInt16Number out[], void *c) -> cmsInt32Number {
                const auto *k = static_cast<Cargo *>(c);
                cmsUInt16Number v[3] = {in[0], in[1], in[2]};
                if (k->twist)
                    v[1] = cmsUInt16Number(65535.0 * std::pow(v[1] / 65535.0, 0.8));
                cmsDoTransform(k->t, v, out, 1);
                return TRUE;
            },
            &cargo, 0);
        // Version 4 writes a table with its curves on either side.
        cmsPipelineInsertStage(p, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
        cmsPipelineInsertStage(p, cmsAT_END, clut);
        cmsPipelineInsertStage(p, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
        return p;
    };
    cmsHPROFILE h = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(h, 4.3);
    cmsSetDeviceClass(h, cmsSigDisplayClass);
    cmsSetColorSpace(h, cmsSigRgbData);
    cmsSetPCS(h, cmsSigLabData);
    cmsPipeline *a2b = table(toLab, true), *b2a = table(fromLab, false);
    cmsWriteTag(h, cmsSigAToB0Tag, a2b);
    cmsWriteTag(h, cmsSigBToA0Tag, b2a);
    cmsWriteTag(h, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    cmsPipelineFree(a2b);
    cmsPipelineFree(b2a);
    cmsDeleteTransform(toLab);
    cmsDeleteTransform(fromLab);
    return Saved(h);
}

inline QByteArray Srgb() { return Saved(cmsCreate_sRGBProfile()); }

// LittleCMS's own conversion of `n` pixels in place, blue-green-red-x
// (or `format`), the way the program's conversions promise to match.
inline void Reference(const QByteArray &from, const QByteArray &to, uint8_t *pixels, size_t n,
                      cmsUInt32Number format = TYPE_BGRA_8)
{
    cmsHPROFILE a = cmsOpenProfileFromMem(from.constData(), cmsUInt32Number(from.size()));
    cmsHPROFILE b = cmsOpenProfileFromMem(to.constData(), cmsUInt32Number(to.size()));
    cmsHTRANSFORM t = cmsCreateTransform(a, format, b, format, INTENT_PERCEPTUAL, 0);
    cmsDoTransform(t, pixels, pixels, cmsUInt32Number(n));
    cmsDeleteTransform(t);
    cmsCloseProfile(a);
    cmsCloseProfile(b);
}

} // namespace testprofiles
