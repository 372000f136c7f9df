#pragma once
// The surface's side of pictures read by Qt's readers.

#include "Win.h"
#include "PictureMetadata.h"

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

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
// "Not enough memory to open a picture of W x H pixels", when the surface
// for a picture of that size could not be had.
std::string NotEnoughMemory(int64_t width, int64_t height);

// An empty file or stream holds no picture: puts an empty surface in
// `win`'s place and throws "<name>: it is empty, not a picture".
[[noreturn]] void RefuseEmpty(std::unique_ptr<TWin> &win, const std::string &name);
