#include "RenderJob.h"

#include "Win.h"
#include "RenderStreams.h"

#include <cstring>
#include <ostream>
#include <stdexcept>

namespace render {

namespace {

// A file's load whose refusal names the file, whatever reader refused it.
void LoadNamed(std::unique_ptr<TWin> &win, const std::string &name)
{
    try {
        TWin::LoadBitmapFile(win, name);
    } catch (const std::exception &e) {
        throw std::runtime_error(Named(name, e.what()));
    }
}

void LoadInput(std::unique_ptr<TWin> &win, const std::string &name, std::ostream &err)
{
    if (name == "-")
        TWin::LoadPictureBytes(win, ReadStandardInput(), kStdinName);
    else
        LoadNamed(win, name);
    TellWarnings(*win, err);
}

} // namespace

std::string Named(const std::string &name, const std::string &error)
{
    return error.find(name) != std::string::npos ? error : name + ": " + error;
}

void TellWarnings(const TWin &win, std::ostream &err)
{
    for (const std::string &warning : win.Extras.warnings)
        err << "lumivane-render: " << warning << "\n";
}

std::unique_ptr<TWin> CopyOf(const TWin &picture, std::unique_ptr<TWin> spare)
{
    std::unique_ptr<TWin> copy;
    if (spare && !spare->empty() && spare->width() == picture.width() &&
        spare->height() == picture.height() && spare->Stride == picture.Stride) {
        copy = std::move(spare);
    } else {
        spare.reset(); // before the new picture, so that both are never held
        copy = std::make_unique<TWin>(picture.width(), picture.height());
    }
    if (picture.empty())
        return copy;
    if (copy->empty())
        throw std::runtime_error("Not enough memory to open a picture of " +
                                 std::to_string(picture.width()) + " x " +
                                 std::to_string(picture.height()) + " pixels");
    std::memcpy(copy->Bits, picture.Bits, size_t(picture.Stride) * size_t(picture.height()));
    copy->Metadata = picture.Metadata;
    copy->Extras = {};
    return copy;
}

void Draw(const RenderRequest &r, TWin &dest, TWin &source)
{
    if (r.knobs) {
        RenderKnobs(dest, source, *r.knobs);
        return;
    }
    CompositeArgs args = r.args;
    if (!r.centerGiven) {
        args.CenterX = source.width() / 2;
        args.CenterY = source.height() / 2;
    }
    for (int32_t i = 0; i < r.repeat; ++i)
        dest.Composite(source, args);
}

void SaveOutput(TWin &picture, const std::string &out, const RenderRequest &a)
{
    if (a.strip)
        picture.Metadata = {};
    if (out == "-") {
        WriteStandardOutput(
            picture.EncodePicture(a.format.value_or(PictureFormat::Bmp), a.quality, "standard output"));
        return;
    }
    picture.SavePictureFile(out, a.format.value_or(PictureFormatForName(out)), a.quality);
}

void Run(const RenderRequest &a, std::ostream &err)
{
    std::unique_ptr<TWin> dest, source;
    if (a.knobs) {
        // The knob panel renders a working copy of the picture as loaded.
        LoadInput(source, a.source, err);
        dest = CopyOf(*source);
    } else {
        LoadNamed(dest, a.dest);
        TellWarnings(*dest, err);
        LoadNamed(source, a.source);
        TellWarnings(*source, err);
    }
    Draw(a, *dest, *source);
    SaveOutput(*dest, a.out, a);
}

} // namespace render
