#pragma once
// How the picture window's values become the monitor's colours: converted
// from the picture's colour profile to the monitor's, or shown as they are
// where the two are the same. Only the screen is converted; the knobs,
// Save and the renderer work on the file's own values.

#include "ColourConversion.h"
#include "ColourProfile.h"
#include "PictureMetadata.h"
#include "PixelRows.h"

#include <QByteArray>
#include <memory>

class TDisplayColours {
public:
    // Where the monitor's profile comes from: what the desktop publishes
    // (the default), a profile given by hand, or none at all, which shows
    // the raw values whatever the picture's profile says.
    enum class MonitorSource { Desktop, Given, RawValues };
    void SetMonitorSource(MonitorSource source, const colour::Profile &given = {});
    MonitorSource Source() const { return source_; }

    // The profile the desktop publishes for the picture window's monitor;
    // empty where there is none, which means sRGB. Ignored unless the
    // source is the desktop.
    void SetPublishedMonitorProfile(const QByteArray &icc);

    // The newly loaded picture's profile. False when the file held one that
    // cannot be used: the picture is then shown as sRGB.
    bool SetPicture(const platform::PictureMetadata &metadata);

    // The conversion for the window's copies; empty when the values go to
    // the screen as they are.
    platform::RowConversion RowConversion() const;
    const colour::Conversion *Conversion() const { return conversion_.get(); }

private:
    void Relink();

    MonitorSource source_ = MonitorSource::Desktop;
    colour::Profile picture_ = colour::Profile::Srgb();
    colour::Profile monitor_ = colour::Profile::Srgb();
    QByteArray published_;
    std::shared_ptr<const colour::Conversion> conversion_;
};
