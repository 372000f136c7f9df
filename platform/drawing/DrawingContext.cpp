#include "DrawingContext.h"

#include "PixelRows.h"

#include <QPaintEngine>
#include <algorithm>
#include <cmath>

namespace platform {

MemoryContext::~MemoryContext() = default;

void MemoryContext::select(QImage *image)
{
    painter_.reset();
    image_ = image;
}

QPainter &MemoryContext::painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (image_ && !image_->isNull())
            painter_->begin(image_);
    }
    return *painter_;
}

namespace {

// The source of every copy is a memory context; anything else has nothing
// to copy from.
const QImage *sourceImage(DrawingContext &source)
{
    const QImage *image = source.image();
    return image && !image->isNull() ? image : nullptr;
}

QPainter *targetPainter(DrawingContext &target)
{
    QPainter &p = target.painter();
    return p.isActive() ? &p : nullptr;
}

// The part of `to` (logical coordinates) that a paint through `p` can
// change: inside the painter's own clip and inside the system clip, the
// region a window's paint event exposes, which QPainter::hasClipping does
// not report. The system clip is in device pixels, so it is used only where
// logical and device coordinates differ by a whole-pixel offset.
QRect keptPart(QPainter &p, const QRect &to)
{
    QRect kept = to;
    if (p.hasClipping())
        kept &= p.clipBoundingRect().toAlignedRect();
    const QPaintEngine *engine = p.paintEngine();
    const QPaintDevice *device = p.device();
    if (engine && device && !engine->systemClip().isEmpty() && device->devicePixelRatio() == 1.0) {
        const QTransform toDevice = p.deviceTransform();
        const int dx = qRound(toDevice.dx()), dy = qRound(toDevice.dy());
        if (toDevice.type() <= QTransform::TxTranslate && dx == toDevice.dx() && dy == toDevice.dy())
            kept &= engine->systemClip().boundingRect().translated(-dx, -dy);
    }
    return kept;
}

// The image a painter draws on when it paints a window through Qt's raster
// engine (the window's backing store), if it has the screen's 32-bit format.
QImage *RasterTarget(QPainter &p)
{
    QPaintEngine *engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return image;
    default:
        return nullptr;
    }
}

// Copies a 24-bit image into a window's backing store, converting each row
// once, straight into place: no intermediate image and no scaling. `to` is
// the target rectangle in the painter's logical coordinates; with
// `devicePixels`, source pixels land one to one on device pixels from the
// device position of its top-left corner, at any device pixel ratio.
// False when the target is not one this handles.
bool CopyIntoBackingStore(QPainter &p, const QImage &src, const QRect &from, const QRect &to,
                          bool devicePixels, const RowConversion &convert)
{
    if (src.format() != QImage::Format_BGR888)
        return false;
    QImage *target = RasterTarget(p);
    if (!target)
        return false;
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0)
        return false;
    const bool unscaled = t.m11() == 1.0 && t.m22() == 1.0;
    if (!unscaled && !devicePixels)
        return false;
    // The device rectangle the copy covers, and what of it may change: the
    // painter's clip and the region the paint exposes.
    const QPoint origin(int(std::lround(t.map(QPointF(to.topLeft())).x())),
                        int(std::lround(t.map(QPointF(to.topLeft())).y())));
    QRect device(origin, from.size());
    if (p.hasClipping())
        device &= t.mapRect(p.clipBoundingRect()).toAlignedRect();
    const QPaintEngine *engine = p.paintEngine();
    if (!engine->systemClip().isEmpty())
        device &= engine->systemClip().boundingRect();
    device &= target->rect();
    if (device.isEmpty())
        return true;
    const QPoint srcAt = from.topLeft() + (device.topLeft() - origin);
    const QRect srcRect(srcAt, device.size());
    if (!src.rect().contains(srcRect))
        return false;
    const uint8_t *in = src.constScanLine(srcAt.y()) + 3 * size_t(srcAt.x());
    // Through the const view: the backing store's image must not detach.
    auto *out = const_cast<uint8_t *>(target->constScanLine(device.y())) + 4 * size_t(device.x());
    Bgr24ToXrgb32Rows(in, src.bytesPerLine(), out, target->bytesPerLine(), size_t(device.width()),
                      device.height(), convert);
    return true;
}

} // namespace

void BitBlt(DrawingContext &target, int x, int y, int w, int h,
            DrawingContext &source, int sx, int sy)
{
    if (w <= 0 || h <= 0)
        return;
    const QImage *src = sourceImage(source);
    QPainter *p = targetPainter(target);
    if (!src || !p)
        return;
    QRect from(sx, sy, w, h);
    QRect to(x, y, w, h);
    if (CopyIntoBackingStore(*p, *src, from, to, target.devicePixels(), target.colourConversion()))
        return;
    // Any other target gets the converted colours from a copy.
    QImage converted;
    if (target.colourConversion() && src->format() == QImage::Format_BGR888) {
        const QRect part = from & src->rect();
        if (part.isEmpty())
            return;
        converted = QImage(part.size(), QImage::Format_RGB32);
        if (converted.isNull())
            return;
        Bgr24ToXrgb32Rows(src->constScanLine(part.y()) + 3 * size_t(part.x()), src->bytesPerLine(),
                          converted.bits(), converted.bytesPerLine(), size_t(part.width()),
                          part.height(), target.colourConversion());
        to = QRect(to.topLeft() + (part.topLeft() - from.topLeft()), part.size());
        from = QRect(QPoint(0, 0), part.size());
        src = &converted;
    }
    const QPainter::CompositionMode oldMode = p->compositionMode();
    p->setCompositionMode(QPainter::CompositionMode_Source);
    const qreal scale = p->deviceTransform().m11();
    if (target.devicePixels() && scale != 1.0 && scale > 0) {
        // Drawn at its size in device pixels: the same pixels, told that
        // they are that many to a logical pixel.
        QImage view(src->constBits(), src->width(), src->height(), src->bytesPerLine(),
                    src->format());
        view.setDevicePixelRatio(scale);
        p->drawImage(QPointF(x, y), view, QRectF(from));
        p->setCompositionMode(oldMode);
        target.finishPainting();
        return;
    }
    // Copy only what the target would keep: a clipped paint (a window's
    // visible part) needs no conversion of the pixels outside it.
    const QRect kept = keptPart(*p, to);
    if (kept.isEmpty()) {
        p->setCompositionMode(oldMode);
        return;
    }
    if (kept != to) {
        from.translate(kept.topLeft() - to.topLeft());
        from.setSize(kept.size());
        to = kept;
    }
    p->drawImage(to.topLeft(), *src, from);
    p->setCompositionMode(oldMode);
    target.finishPainting();
}

void StretchBlt(DrawingContext &target, int x, int y, int w, int h,
                DrawingContext &source, int sx, int sy, int sw, int sh)
{
    if (w == 0 || h == 0 || sw <= 0 || sh <= 0)
        return;
    const QImage *src = sourceImage(source);
    QPainter *p = targetPainter(target);
    if (!src || !p)
        return;
    const QPainter::CompositionMode oldMode = p->compositionMode();
    const bool oldSmooth = p->testRenderHint(QPainter::SmoothPixmapTransform);
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->setRenderHint(QPainter::SmoothPixmapTransform, target.smoothStretching());
    p->drawImage(QRectF(x, y, w, h), *src, QRectF(sx, sy, sw, sh));
    p->setRenderHint(QPainter::SmoothPixmapTransform, oldSmooth);
    p->setCompositionMode(oldMode);
    target.finishPainting();
}

void FillDeviceRects(DrawingContext &target, const std::vector<DeviceFill> &fills)
{
    QPainter *p = targetPainter(target);
    if (!p || fills.empty())
        return;
    const QTransform t = p->deviceTransform();
    QImage *image = RasterTarget(*p);
    if (image && t.type() <= QTransform::TxScale) {
        // Where a copy into the backing store writes (CopyIntoBackingStore):
        // the bounding rectangles of the painter's clip and of the paint's
        // region, so that every pixel a copy wrote gets its fill.
        QRect kept = image->rect();
        if (p->hasClipping())
            kept &= t.mapRect(p->clipBoundingRect()).toAlignedRect();
        const QPaintEngine *engine = p->paintEngine();
        if (!engine->systemClip().isEmpty())
            kept &= engine->systemClip().boundingRect();
        for (const DeviceFill &f : fills) {
            const QRect r = f.rect & kept;
            const uint32_t pixel = 0xff000000u | f.colour;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                // Through the const view: the backing store's image must not detach.
                auto *row = reinterpret_cast<uint32_t *>(const_cast<uchar *>(image->constScanLine(y)));
                std::fill(row + r.left(), row + r.left() + r.width(), pixel);
            }
        }
        return;
    }
    p->save();
    p->setWorldTransform(QTransform::fromScale(1 / t.m11(), 1 / t.m22()));
    p->setCompositionMode(QPainter::CompositionMode_Source);
    for (const DeviceFill &f : fills)
        p->fillRect(f.rect, QColor(f.colour));
    p->restore();
    target.finishPainting();
}

} // namespace platform
