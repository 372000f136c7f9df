#pragma once
// What the picture window shows, as the screen gets it, and what it must
// show of a picture at a zoom level.

#include "AppTestSupport.h"
#include "Downscale.h"
#include "Form1.h"
#include "Win.h"
#include "ZoomLevel.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QPaintDevice>
#include <QScreen>
#include <cstring>
#include <memory>

// The window's pixels as the screen gets them (the offscreen platform's
// backing store).
inline QImage Shown(QWidget *window)
{
    QCoreApplication::processEvents();
    QBackingStore *store = window->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    return static_cast<QImage *>(device)->convertToFormat(QImage::Format_RGB32);
}

// What the window must show of `picture` at `level`, made by the faithful
// downscale or by plain repetition.
inline std::unique_ptr<TWin> ViewOf(const TWin &picture, ZoomLevel level)
{
    const QSize size = level.ViewSize({picture.width(), picture.height()});
    auto view = std::make_unique<TWin>(size.width(), size.height());
    if (level.out > 1) {
        downscale::BoxDownscaleReference(picture, level.out, *view,
                                         {0, 0, size.width(), size.height()});
        return view;
    }
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            std::memcpy(view->Bits + y * view->Stride + 3 * x,
                        picture.Bits + (y / level.in) * picture.Stride + 3 * (x / level.in), 3);
    return view;
}

// Pixels of the window's on-screen part that differ from `expected`.
inline int DifferingOnScreen(TForm1 *form, const TWin &expected)
{
    const QImage shown = Shown(form);
    const QRect desktop = form->screen()->geometry();
    const QRect area = QRect(form->mapFromGlobal(desktop.topLeft()), desktop.size()) &
                       QRect(0, 0, expected.width(), expected.height()) & shown.rect();
    if (area.isEmpty())
        return -1;
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const uint8_t *p = expected.Bits + intptr_t(y) * expected.Stride + 3 * x;
            if (shown.pixel(x, y) != qRgb(p[2], p[1], p[0]))
                ++differing;
        }
    return differing;
}

// The working picture a knob step at `k` makes of the file, with the noise
// sequence where a fresh program's starts.
inline std::unique_ptr<TWin> RenderOf(const QString &path, const KnobPositions &k)
{
    auto source = LoadSurface(path);
    auto working = LoadSurface(path);
    const uint32_t saved = NoiseGenerator::Seed;
    NoiseGenerator::Seed = 0;
    RenderKnobs(*working, *source, k);
    NoiseGenerator::Seed = saved;
    return working;
}
