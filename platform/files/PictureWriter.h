#pragma once
// Pictures encoded in memory by Qt's image writers, ready to go to a file
// (FileWrite.h) or a stream in one piece.

#include "PictureMetadata.h"

#include <QByteArray>
#include <QImage>
#include <string>

namespace platform {

// Encodes `picture` (8 bits a channel, no alpha) as `format`, a format's
// name in the writers' table of PictureWriter.cpp, whose row says which
// encoder writes it and whether it takes `quality` (1 to 100) and a
// compression. Throws std::runtime_error "Cannot write file <name>:
// <reason>" when no row names the format or the writer refuses the
// picture. The formats with encoders of their own (PictureEncoders.h) put
// `metadata` into the file themselves; for the others it is
// embedPictureMetadata's to add.
QByteArray encodePicture(const QImage &picture, const char *format, int quality,
                         const std::string &name, const PictureMetadata *metadata = nullptr);

} // namespace platform
