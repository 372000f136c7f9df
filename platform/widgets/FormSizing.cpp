#include "FormSizing.h"

#include "Application.h"
#include "Form.h"

#include <QMenuBar>

#include <algorithm>
#include <cmath>

namespace platform {

QWidget *FormSizing::Client() { return client_ ? client_ : &form_; }

void FormSizing::SetFrameSize(int width, int height)
{
    pendingFrameSize_ = QSize(width, height);
    ApplyFrameSize();
}

void FormSizing::ApplyFrameSize()
{
    if (!pendingFrameSize_.isValid() || !form_.isVisible())
        return;
    const QSize frame = form_.frameGeometry().size() - form_.size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return; // not framed yet
    const QSize client = pendingFrameSize_ - frame;
    pendingFrameSize_ = QSize();
    form_.resize(client);
}

int FormSizing::MenuBarHeight() const
{
    return menuBar_ ? menuBar_->sizeHint().height() : 0;
}

void FormSizing::LayoutMenuBar()
{
    if (!menuBar_)
        return;
    const int h = MenuBarHeight();
    menuBar_->setGeometry(0, 0, form_.width(), h);
    client_->setGeometry(0, h, form_.width(), form_.height() - h);
}

int FormSizing::ClientWidth() const
{
    return deviceClient_.isValid() ? deviceClient_.width() : form_.width();
}

int FormSizing::ClientHeight() const
{
    return deviceClient_.isValid() ? deviceClient_.height() : form_.height() - MenuBarHeight();
}

QRect FormSizing::ToDevicePixels(const QRect &logical) const
{
    const qreal ratio = form_.devicePixelRatioF();
    if (ratio == 1.0 || logical.isEmpty())
        return logical;
    const int left = int(std::floor(logical.left() * ratio));
    const int top = int(std::floor(logical.top() * ratio));
    const int right = int(std::ceil((logical.right() + 1) * ratio));
    const int bottom = int(std::ceil((logical.bottom() + 1) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void FormSizing::ResizeClient(int width, int height)
{
    // X11 allows no larger window (its coordinates are 16-bit); a larger
    // client shows its top-left part.
    constexpr int kLargestWindow = 32767;
    width = std::min(width, kLargestWindow);
    height = std::min(height, kLargestWindow - MenuBarHeight());
    if (width == ClientWidth() && height == ClientHeight())
        return;
    resizingByCode_ = true;
    const qreal ratio = form_.devicePixelRatioF();
    if (paintsDevicePixels_ && ratio != 1.0) {
        // The smallest logical size that covers the device pixels. Qt keeps
        // a window's device size at its logical size times the ratio, so at
        // a fractional ratio, or an odd size at ratio 2, the window can be
        // up to a pixel larger than asked.
        deviceClient_ = QSize(width, height);
        form_.resize(int(std::ceil(width / ratio)),
                     int(std::ceil(height / ratio)) + MenuBarHeight());
    } else {
        deviceClient_ = QSize();
        form_.resize(width, height + MenuBarHeight());
    }
    resizingByCode_ = false;
    LayoutMenuBar();
    // Qt delivers the resize of a hidden window only when it is shown; the
    // handler runs now either way.
    Guarded(form_.OnResize);
}

void FormSizing::SetFixedClientSize(int width, int height)
{
    form_.setFixedSize(width, height + MenuBarHeight());
    LayoutMenuBar();
}

void FormSizing::SetMenuBar(QMenuBar *bar)
{
    menuBar_ = bar;
    bar->setParent(&form_);
    if (!client_)
        client_ = new QWidget(&form_);
    LayoutMenuBar();
}

} // namespace platform
