#pragma once
// A colour profile opened by LittleCMS: what a picture's or a monitor's
// values mean. Copies share the one opened profile; LittleCMS's types stay
// inside this folder.

#include <QByteArray>
#include <array>
#include <memory>
#include <optional>

namespace colour {

class Profile {
public:
    // No profile: isNull().
    Profile() = default;

    // The sRGB space, which a picture that says nothing and a monitor that
    // publishes nothing are taken to be.
    static Profile Srgb();
    // The profile `icc` holds, or a null one when LittleCMS cannot use it
    // for pictures of three colour channels: damaged, or of another colour
    // space (CMYK, Lab). A grey profile becomes an RGB one whose three
    // channels follow its tone curve, as grey pictures are shown in colour
    // once a knob has moved.
    static Profile FromIcc(const QByteArray &icc);
    // The profile of a PNG's gAMA and cHRM chunks, as browsers make it:
    // `gamma` is gAMA's value (the file gamma times 100000), `chromaticities`
    // cHRM's eight values (white x, y, then red, green, blue, each times
    // 100000). A missing one takes sRGB's. Null when they describe nothing
    // a picture can be shown by (a zero gamma, colinear primaries).
    static Profile FromPngChunks(std::optional<uint32_t> gamma,
                                 std::optional<std::array<uint32_t, 8>> chromaticities);

    // The profile of colours a container names (NamedColours in
    // PictureMetadata.h: white, primaries, an H.273 transfer curve). Null
    // for curves no screen of standard range shows (PQ, HLG) and for
    // primaries that describe no picture.
    static Profile FromNamedColours(const double white[2], const double red[2],
                                    const double green[2], const double blue[2], int transfer,
                                    double gamma);

    bool isNull() const { return !handle_; }
    // LittleCMS's handle (cmsHPROFILE); null for a null profile.
    void *handle() const { return handle_.get(); }
    // The profile's bytes: what makes two profiles the same one.
    const QByteArray &bytes() const { return bytes_; }

    // True when showing values of `a` on `b` needs no conversion: the same
    // bytes, or both sRGB (the same primaries, white and curve, in whatever
    // encoding a maker wrote them).
    friend bool SameColours(const Profile &a, const Profile &b);

private:
    Profile(std::shared_ptr<void> handle, QByteArray bytes, bool srgb);

    std::shared_ptr<void> handle_;
    QByteArray bytes_;
    bool srgb_ = false;
};

} // namespace colour
