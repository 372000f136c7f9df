#pragma once
// The surface's side of pictures read by Qt's readers.

#include "Win.h"
#include "PictureMetadata.h"

#include <QImage>
#include <functional>
#include <memory>

// Puts a new surface holding the picture that `read` returns (opaque,
// Format_BGR888) in `win`'s place, with the extras it reports; after a
// failed read `win` holds an empty surface and the error goes on.
void LoadForeignPicture(std::unique_ptr<TWin> &win,
                        const std::function<QImage(platform::PictureExtras *)> &read);

// Gives `win` the metadata its file held and notes in its Extras that a
// save in a format without room for it would lose it.
void AttachMetadata(TWin &win, platform::PictureMetadata metadata);

// Puts a new surface holding the picture in `bytes` in `win`'s place, with
// its extras and metadata: decoded straight into the surface where the
// format allows, otherwise by `read`. After a failure `win` holds an empty
// surface and the error goes on.
void LoadForeignBytes(std::unique_ptr<TWin> &win, const QByteArray &bytes, const std::string &name,
                      const std::function<QImage(platform::PictureExtras *)> &read);
