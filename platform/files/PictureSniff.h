#pragma once
// What a file's first bytes and headers say before its body is read: whether
// it is a picture the readers take at all, and how many bytes and pixels it
// announces. A video or a disc image behind a picture's name is refused
// after a few kilobytes, whatever its size, and a file far larger than the
// picture it announces is never read into memory.

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <string>

namespace platform::decoders {

struct Announced {
    bool picture = false;
    // The picture's size as its header gives it; 0 when it is not where it
    // can be found without reading the body.
    int64_t width = 0, height = 0;
    // The file's length as its container gives it (a WebP's RIFF size); -1
    // when it does not.
    int64_t containerBytes = -1;
    // A format whose further frames or pages repeat the picture's size
    // (GIF, APNG, TIFF), or whose container alone bounds it (an animated
    // WebP).
    bool frames = false;
};

// Bytes of the file at `offset`, at most `length` of them (fewer at its end).
using ReadAt = std::function<QByteArray(int64_t offset, int64_t length)>;

// Looks at `head` (the file's first bytes) and at the few headers `readAt`
// reaches; `suffix` is the name's extension in lower case.
Announced sniffPicture(const QByteArray &head, const QByteArray &suffix, int64_t fileSize,
                       const ReadAt &readAt);

// The most bytes a file announcing `a` can sensibly hold: its pixels at the
// widest encoding with room for metadata, further frames and trailers.
int64_t byteBound(const Announced &a);

} // namespace platform::decoders
