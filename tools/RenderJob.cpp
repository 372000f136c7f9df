/*
 * Carries out one render: LoadInput or LoadNamed reads pictures, TellWarnings reports what each
 * load found, CopyOf makes a copy to draw on, Draw applies either the knob panel or Composite, and
 * SaveOutput converts, strips and writes the result. Run chains these for one output. Load
 * failures leave as std::runtime_error whose message names the file, through Named. Standard input
 * is read only for adjust's source, while composite loads both of its files by name.
 */
#include "RenderJob.h"

#include "Win.h"
#include "MessageText.h"
#include "PictureFile.h"
#include "RenderStreams.h"
#include "SrgbCopy.h"

#include <cstring>
#include <ostream>
#include <stdexcept>

namespace render {

namespace {

// A file's load whose refusal names the file, whatever reader refused it.
void LoadNamed(std::unique_ptr<TWin> &win, const std::string &name)
{
    // Any std::exception from a reader is rethrown as std::runtime_error, so callers catch one
    // type and the message names the file.
    try {
        TWin::LoadBitmapFile(win, name);
    } catch (const std::exception &e) {
        throw std::runtime_error(Named(name, e.what()));
    }
}

} // namespace

void LoadInput(std::unique_ptr<TWin> &win, const std::string &name, std::ostream &err)
{
    if (name == "-")
        TWin::LoadPictureBytes(win, ReadStandardInput(), StdinName());
    else
        LoadNamed(win, name);
    // Warnings are told under the same name the load used, so '-' shows as StdinName().
    TellWarnings(*win, name == "-" ? StdinName() : name, err);
}

std::string Named(const std::string &name, const std::string &error)
{
    // A message that already contains the name is returned unchanged, so a reader that names the
    // file is not named twice.
    return error.find(name) != std::string::npos ? error : platform::namedMessage(name, error);
}

void TellWarnings(const TWin &win, const std::string &name, std::ostream &err)
{
    for (const std::string &warning : win.Extras.warnings)
        err << "lumivane-render: " << warning << "\n";
    // The program asks before its Save drops the finer values; the
    // renderer, which asks nothing, tells it.
    if (win.Extras.deepChannels)
        err << "lumivane-render: "
            << platform::fillIn(
                   //: %1 is the file's name, %2 its bits per channel (10, 12, 16...)
                   QCoreApplication::translate("Renderer",
                                               "%1: it has %2 bits per channel; written with 8"),
                   {name, std::to_string(win.Extras.channelBits)})
            << "\n";
}

std::unique_ptr<TWin> CopyOf(const TWin &picture, std::unique_ptr<TWin> spare)
{
    std::unique_ptr<TWin> copy;
    // A spare is reused only when width, height and Stride all match, so the memcpy below fills it
    // exactly.
    if (spare && !spare->empty() && spare->width() == picture.width() &&
        spare->height() == picture.height() && spare->Stride == picture.Stride) {
        copy = std::move(spare);
    } else {
        spare.reset(); // before the new picture, so that both are never held
        copy = std::make_unique<TWin>(picture.width(), picture.height());
    }
    // An empty picture returns the copy as allocated, with nothing copied and no memory error.
    if (picture.empty())
        return copy;
    // A picture with pixels whose new copy came out empty means the allocation failed.
    if (copy->empty())
        throw std::runtime_error(NotEnoughMemory(picture.width(), picture.height()));
    // The casts make the row-bytes-times-rows product in size_t rather than in the narrower type.
    std::memcpy(copy->Bits, picture.Bits, size_t(picture.Stride) * size_t(picture.height()));
    copy->Metadata = picture.Metadata;
    // Extras describe a load, not a copy, so they are cleared; Run's one-read case sets them again
    // for the source.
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
    // Without --center, the source's middle is used, by integer division: a 101×50 source centres
    // at (50, 25).
    if (!r.centerGiven) {
        args.CenterX = source.width() / 2;
        args.CenterY = source.height() / 2;
    }
    // A repeat of 0 draws nothing, so the destination is saved as loaded.
    for (int32_t i = 0; i < r.repeat; ++i)
        dest.Composite(source, args);
}

void SaveOutput(TWin &picture, const std::string &out, const RenderRequest &a)
{
    if (a.toSrgb)
        ConvertToSrgb(picture, (a.knobs ? a.source : a.dest).c_str());
    if (a.strip)
        picture.Metadata = {};
    if (out == "-") {
        // Standard output has no name to take a format from, so it is BMP unless --format says
        // otherwise.
        WriteStandardOutput(
            picture.EncodePicture(a.format.value_or(PictureFormat::Bmp), a.quality, StdoutName()));
        return;
    }
    // For a file, the output name decides the format when --format is absent.
    picture.SavePictureFile(out, a.format ? *a.format : PictureFormatForName(out), a.quality);
}

void Run(const RenderRequest &a, std::ostream &err)
{
    std::unique_ptr<TWin> dest, source;
    if (a.knobs) {
        // The knob panel renders a working copy of the picture as loaded.
        LoadInput(source, a.source, err);
        dest = CopyOf(*source);
    } else {
        // The destination is loaded and its warnings are told before the source is read.
        LoadNamed(dest, a.dest);
        TellWarnings(*dest, a.dest, err);
        if (a.source == a.dest) {
            // One read of one file.
            source = CopyOf(*dest);
            // CopyOf cleared Extras; copying them back gives the source what its load found, while
            // its warnings, already told for dest, are not told twice.
            source->Extras = dest->Extras;
        } else {
            LoadNamed(source, a.source);
            TellWarnings(*source, a.source, err);
        }
    }
    Draw(a, *dest, *source);
    SaveOutput(*dest, a.out, a);
}

} // namespace render
