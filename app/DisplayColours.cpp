/*
 * Keeps the picture's and the monitor's colour profiles and rebuilds the conversion between them
 * whenever either one or the monitor source changes. Each setter stores its input and then calls
 * Relink, which drops the old conversion first. So with the raw-values source, or with two
 * profiles that cannot be linked, there is no conversion and rows reach the screen unconverted.
 */
#include "DisplayColours.h"

#include "PictureProfile.h"

#include <QtGlobal>

void TDisplayColours::SetMonitorSource(MonitorSource source, const colour::Profile &given)
{
    source_ = source;
    if (source == MonitorSource::Given)
        monitor_ = given;
    else if (source == MonitorSource::Desktop)
        SetPublishedMonitorProfile(published_);
    Relink();
}

void TDisplayColours::SetPublishedMonitorProfile(const QByteArray &icc)
{
    published_ = icc;
    if (source_ != MonitorSource::Desktop)
        return;
    colour::Profile monitor = icc.isEmpty() ? colour::Profile::Srgb() : colour::Profile::FromIcc(icc);
    if (monitor.isNull()) {
        qWarning("The monitor's colour profile cannot be used; the monitor is taken to be sRGB");
        monitor = colour::Profile::Srgb();
    }
    // An unchanged monitor profile keeps the current conversion and skips the relink.
    if (monitor.bytes() == monitor_.bytes())
        return;
    monitor_ = monitor;
    Relink();
}

bool TDisplayColours::SetPicture(const platform::PictureMetadata &metadata)
{
    const colour::PictureProfile p = colour::ProfileOfPicture(metadata);
    picture_ = p.profile;
    Relink();
    return !p.unusable;
}

void TDisplayColours::Relink()
{
    conversion_.reset();
    if (source_ == MonitorSource::RawValues)
        return;
    try {
        conversion_ = colour::Conversion::Between(picture_, monitor_);
    } catch (const std::exception &e) {
        // Two usable profiles that still cannot be linked: the raw values
        // are what can be shown.
        qWarning("%s; the picture is shown without colour conversion", e.what());
    }
}

platform::RowConversion TDisplayColours::RowConversion() const
{
    if (!conversion_)
        return nullptr;
    // The conversion lives as long as any copy of it is still converting.
    return [c = conversion_](const uint8_t *src, uint8_t *dst, size_t pixels) {
        c->BgrToXrgb(src, dst, pixels);
    };
}
