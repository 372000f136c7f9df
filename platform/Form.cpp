#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/WindowMenu.h"
#include "platform/WindowManagerHints.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <cmath>
#include <algorithm>

namespace platform {

namespace {

Qt::WindowFlags FlagsFor(TForm::Frame frame)
{
    switch (frame) {
    case TForm::Frame::None:
        return Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowSystemMenuHint;
    case TForm::Frame::Tool:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowCloseButtonHint;
    case TForm::Frame::Sizeable:
        break;
    }
    return Qt::Window;
}

// Assistive technology sees each form as a window, not as a bare pane, so
// that screen readers announce it by its name when it comes up.
QAccessibleInterface *FormAccessible(const QString &, QObject *object)
{
    auto *form = dynamic_cast<TForm *>(object);
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace

TForm::TForm(Frame frame, const QString &caption) : QWidget(nullptr, FlagsFor(frame))
{
    static const bool accessibleForms = (QAccessible::installFactory(FormAccessible), true);
    (void)accessibleForms;
    setWindowTitle(caption);
    // Windows are painted in the button-face colour wherever nothing else is.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    // The window manager shows its own window menu for the windows it
    // frames; for one it does not frame, this is the way to its commands.
    if (frame == Frame::None) {
        auto *key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
        connect(key, &QShortcut::activated, this, [this] { ShowWindowMenu(); });
    }
}

TForm::~TForm() = default;

TWindowMenu *TForm::WindowMenu()
{
    if (!windowMenu_)
        windowMenu_ = std::make_unique<TWindowMenu>(this);
    return windowMenu_.get();
}

void TForm::ShowWindowMenu()
{
    // Below the window's top-left corner, where its title bar's menu
    // button would be.
    WindowMenu()->Popup(mapToGlobal(QPoint(0, 0)));
}

void TForm::SysCommand(uint16_t command)
{
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        close();
        break;
    case SC_MINIMIZE:
        // The main window takes the whole program with it.
        if (Application && Application->MainForm() == this)
            Application->Minimize();
        else
            showMinimized();
        break;
    case SC_MAXIMIZE:
        if (!(windowFlags() & Qt::FramelessWindowHint) && minimumSize() != maximumSize())
            showMaximized();
        break;
    case SC_RESTORE:
        showNormal();
        break;
    case SC_MOVE:
        if (windowHandle())
            windowHandle()->startSystemMove();
        break;
    case SC_SIZE:
        if (windowHandle() && !(windowFlags() & Qt::FramelessWindowHint) &&
            minimumSize() != maximumSize())
            windowHandle()->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
        break;
    default:
        break;
    }
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    // The owner is mapped (again): the window manager may not have known
    // it when this window mapped.
    if (owner_ && watched == owner_->windowHandle() && event->type() == QEvent::Expose) {
        const bool exposed = owner_->windowHandle()->isExposed();
        if (exposed && !ownerExposed_ && isVisible())
            AnnounceTransientFor(windowHandle(), owner_->windowHandle());
        ownerExposed_ = exposed;
    }
    // By the first exposure the window manager has placed the window.
    if (keepPositionPending_ && watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        keepPositionPending_ = false;
        if (pos() != keptPosition_)
            RestoreKeptPosition();
    }
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        // Qt shows its stored copy of an exposed part; a part never painted
        // since the picture changed must be painted first.
        PaintUncovered();
        if (OnWindowPaint)
            Guarded(OnWindowPaint);
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm::event(QEvent *event)
{
    // The native window now exists and is not yet shown: what the window
    // manager reads when it maps the window goes on it here.
    if (event->type() == QEvent::WinIdChange && windowHandle())
        DescribeToWindowManager();
    if (event->type() == QEvent::Show && !watchingExposure_ && windowHandle()) {
        watchingExposure_ = true;
        windowHandle()->installEventFilter(this);
    }
    if (event->type() == TMessageEvent::EventType()) {
        const TMsg &msg = static_cast<TMessageEvent *>(event)->Msg;
        if (msg.message == WM_SYSCOMMAND)
            Guarded([&] { SysCommand(uint16_t(msg.wParam)); });
        return true;
    }
    return QWidget::event(event);
}

void TForm::Show()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
}

void TForm::setVisible(bool visible)
{
    if (visible && !isVisible() && !inShowHandler_) {
        inShowHandler_ = true;
        // A failing show handler is reported, and the window still shows.
        Guarded(OnShow);
        inShowHandler_ = false;
        if (centerOnFirstShow_ && !shownOnce_) {
            shownOnce_ = true;
            CenterOnScreen();
            return;
        }
        shownOnce_ = true;
    }
    QWidget::setVisible(visible);
}

void TForm::RestoreKeptPosition()
{
    // Window managers keep part of a window on the screen when the window
    // moves; openbox a tenth of it, which for a window more than ten times
    // the screen's size means a position left of or above the screen. A
    // window that only grows to the right and downwards stays where it is:
    // so it goes to the position at the screen's size first, then grows.
    const QSize full = size();
    QSize step = full;
    if (const QScreen *s = screen())
        step = full.boundedTo(s->geometry().size());
    // The kept position is the frame's; the geometry is the client's.
    setGeometry(QRect(keptPosition_ + (geometry().topLeft() - pos()), step));
    if (step != full)
        resize(full);
}

void TForm::DescribeToWindowManager()
{
    // A tool window of fixed size has nothing to offer but closing.
    if ((windowFlags() & Qt::WindowType_Mask) == Qt::Tool && minimumSize() == maximumSize())
        AskForCloseButtonOnly(windowHandle());
    if (owner_) {
        owner_->create();
        windowHandle()->setTransientParent(owner_->windowHandle());
        if (!watchingOwner_) {
            watchingOwner_ = true;
            owner_->windowHandle()->installEventFilter(this);
        }
    }
}

void TForm::KeepPositionWhenMapped()
{
    keptPosition_ = pos();
    keepPositionPending_ = !isVisible() || !windowHandle() || !windowHandle()->isExposed();
}

void TForm::CenterOnScreen()
{
    QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    centerArea_ = s->availableGeometry();
    // The frame's size is known only once the window manager has framed
    // the window; until then the client area is centred, and the first move
    // that brings the frame's size along centres the whole frame. Nothing
    // is waited for here: a loop run now would let other handlers in.
    move(centerArea_.center() - rect().center());
    centerPending_ = true;
    QWidget::setVisible(true);
    RecenterWithFrame();
}

void TForm::RecenterWithFrame()
{
    if (!centerPending_ || frameGeometry().size() == size())
        return;
    centerPending_ = false;
    move(pos() + centerArea_.center() - frameGeometry().center());
}

void TForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    PaintUncovered();
    RecenterWithFrame();
    ApplyFrameSize();
}

void TForm::SetFrameSize(int width, int height)
{
    pendingFrameSize_ = QSize(width, height);
    ApplyFrameSize();
}

void TForm::ApplyFrameSize()
{
    if (!pendingFrameSize_.isValid() || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return; // not framed yet
    const QSize client = pendingFrameSize_ - frame;
    pendingFrameSize_ = QSize();
    resize(client);
}

int TForm::MenuBarHeight() const
{
    return menuBar_ ? menuBar_->sizeHint().height() : 0;
}

void TForm::LayoutMenuBar()
{
    if (!menuBar_)
        return;
    const int h = MenuBarHeight();
    menuBar_->setGeometry(0, 0, width(), h);
    client_->setGeometry(0, h, width(), height() - h);
}

int TForm::ClientWidth() const
{
    return deviceClient_.isValid() ? deviceClient_.width() : width();
}

int TForm::ClientHeight() const
{
    return deviceClient_.isValid() ? deviceClient_.height() : height() - MenuBarHeight();
}

QRect TForm::ToDevicePixels(const QRect &logical) const
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0 || logical.isEmpty())
        return logical;
    const int left = int(std::floor(logical.left() * ratio));
    const int top = int(std::floor(logical.top() * ratio));
    const int right = int(std::ceil((logical.right() + 1) * ratio));
    const int bottom = int(std::ceil((logical.bottom() + 1) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TForm::ResizeClient(int width, int height)
{
    // X11 allows no larger window (its coordinates are 16-bit); a larger
    // client shows its top-left part.
    constexpr int kLargestWindow = 32767;
    width = std::min(width, kLargestWindow);
    height = std::min(height, kLargestWindow - MenuBarHeight());
    if (width == ClientWidth() && height == ClientHeight())
        return;
    resizingByCode_ = true;
    const qreal ratio = devicePixelRatioF();
    if (paintsDevicePixels_ && ratio != 1.0) {
        // The smallest logical size that covers the device pixels. Qt keeps
        // a window's device size at its logical size times the ratio, so at
        // a fractional ratio, or an odd size at ratio 2, the window can be
        // up to a pixel larger than asked.
        deviceClient_ = QSize(width, height);
        resize(int(std::ceil(width / ratio)), int(std::ceil(height / ratio)) + MenuBarHeight());
    } else {
        deviceClient_ = QSize();
        resize(width, height + MenuBarHeight());
    }
    resizingByCode_ = false;
    LayoutMenuBar();
    // Qt delivers the resize of a hidden window only when it is shown; the
    // handler runs now either way.
    Guarded(OnResize);
}

void TForm::SetClientWidth(int width) { ResizeClient(width, ClientHeight()); }

void TForm::SetClientHeight(int height) { ResizeClient(ClientWidth(), height); }

void TForm::SetFixedClientSize(int width, int height)
{
    setFixedSize(width, height + MenuBarHeight());
    LayoutMenuBar();
}

void TForm::SetLeft(int left) { move(left, y()); }

void TForm::SetTop(int top) { move(x(), top); }

void TForm::SetMenuBar(QMenuBar *bar)
{
    menuBar_ = bar;
    bar->setParent(this);
    if (!client_)
        client_ = new QWidget(this);
    LayoutMenuBar();
}

void TForm::SetStayOnTop(bool on)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

QRect TForm::VisibleArea() const
{
    QRect area = rect();
    if (const QScreen *s = screen()) {
        const QRect desktop = s->virtualGeometry();
        area &= QRect(mapFromGlobal(desktop.topLeft()), desktop.size());
    }
    return area;
}

void TForm::PaintNow()
{
    if (!isVisible())
        return;
    unpainted_ = QRegion(rect());
    const QRect area = VisibleArea();
    if (!area.isEmpty())
        repaint(area);
}

void TForm::PaintUncovered()
{
    if (unpainted_.isEmpty() || !isVisible())
        return;
    const QRegion due = unpainted_ & VisibleArea();
    if (!due.isEmpty())
        repaint(due);
}

void TForm::paintEvent(QPaintEvent *event)
{
    if (!OnPaint)
        return;
    const QRegion clip = event->region() & VisibleArea();
    // What is left out now is painted when it comes into view.
    unpainted_ |= event->region() - clip;
    unpainted_ -= clip;
    if (clip.isEmpty())
        return;
    paintRegion_ = clip;
    QPainter painter(this);
    // An explicit clip, so that block copies convert only what is kept.
    painter.setClipRegion(clip);
    PainterContext context(painter);
    context.setDevicePixels(paintsDevicePixels_);
    canvas_ = &context;
    try {
        OnPaint();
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

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayoutMenuBar();
    ApplyFrameSize();
    if (!resizingByCode_)
        Guarded(OnResize);
}

void TForm::closeEvent(QCloseEvent *event)
{
    Guarded(OnClose);
    // Closing the main window, by whatever means, ends the program.
    if (Application && Application->MainForm() == this)
        Application->Terminate();
    event->accept();
}

void TForm::mousePressEvent(QMouseEvent *event)
{
    if (moveByDrag_ && event->button() == Qt::LeftButton) {
        event->accept();
        if (windowHandle() && windowHandle()->startSystemMove())
            return;
        // No window manager move: follow the pointer while the button is held.
        dragging_ = true;
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TForm::mouseMoveEvent(QMouseEvent *event)
{
    if (dragging_) {
        if (event->buttons() & Qt::LeftButton)
            move(event->globalPosition().toPoint() - dragOffset_);
        else
            dragging_ = false;
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void TForm::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TForm::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == 0 && defaultButton_ &&
        defaultButton_->isVisible() && defaultButton_->isEnabled()) {
        event->accept();
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The program's windows leave the screen together and come back
    // together.
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && Application)
        Application->Restore();
}

void TForm::contextMenuEvent(QContextMenuEvent *event)
{
    if (!popup_) {
        event->ignore();
        return;
    }
    event->accept();
    popup_->popup(event->globalPos());
}

} // namespace platform
