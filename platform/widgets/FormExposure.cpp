#include "FormExposure.h"

#include "Application.h"
#include "DrawingContext.h"
#include "Form.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace platform {

QRect FormExposure::VisibleArea() const
{
    QRect area = form_.rect();
    if (const QScreen *s = form_.screen()) {
        const QRect desktop = s->virtualGeometry();
        area &= QRect(form_.mapFromGlobal(desktop.topLeft()), desktop.size());
    }
    return area;
}

void FormExposure::PaintNow()
{
    if (!form_.isVisible())
        return;
    unpainted_ = QRegion(form_.rect());
    const QRect area = VisibleArea();
    if (!area.isEmpty())
        form_.repaint(area);
}

void FormExposure::PaintUncovered()
{
    if (unpainted_.isEmpty() || !form_.isVisible())
        return;
    const QRegion due = unpainted_ & VisibleArea();
    if (!due.isEmpty())
        form_.repaint(due);
}

void FormExposure::WindowExposed()
{
    // Qt shows its stored copy of an exposed part; a part never painted
    // since the picture changed must be painted first.
    PaintUncovered();
    if (form_.OnWindowPaint)
        Guarded(form_.OnWindowPaint);
}

void FormExposure::Paint(const QPaintEvent &event, bool devicePixels)
{
    if (!form_.OnPaint)
        return;
    const QRegion clip = event.region() & VisibleArea();
    // What is left out now is painted when it comes into view.
    unpainted_ |= event.region() - clip;
    unpainted_ -= clip;
    if (clip.isEmpty())
        return;
    paintRegion_ = clip;
    QPainter painter(&form_);
    // An explicit clip, so that block copies convert only what is kept.
    painter.setClipRegion(clip);
    PainterContext context(painter);
    context.setDevicePixels(devicePixels);
    canvas_ = &context;
    try {
        form_.OnPaint();
    } catch (...) {
        // No box inside a paint: it would run a loop that paints again.
        canvas_ = nullptr;
        paintRegion_ = QRegion();
        const QString message = CurrentExceptionText();
        QMetaObject::invokeMethod(
            qApp, [message] { if (Application) Application->ShowException(message); },
            Qt::QueuedConnection);
    }
    canvas_ = nullptr;
    paintRegion_ = QRegion();
}

} // namespace platform
