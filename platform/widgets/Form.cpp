#include "Form.h"

#include "Application.h"
#include "WindowManagerHints.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPushButton>
#include <QWindow>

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
    if (frame == Frame::None)
        commands_.OpenMenuByKey();
}

TForm::~TForm() = default;

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    owner_.OwnerWindowEvent(watched, event);
    // Asked again before painting: restoring the kept position moves the
    // window.
    const auto exposedNow = [&] {
        return watched == windowHandle() && event->type() == QEvent::Expose &&
               windowHandle()->isExposed();
    };
    if (exposedNow())
        placement_.WindowExposed();
    if (exposedNow())
        exposure_.WindowExposed();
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
    if (commands_.Message(event))
        return true;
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
        if (placement_.CentersThisShow()) {
            placement_.CenterBeforeShow();
            QWidget::setVisible(true);
            placement_.RecenterWithFrame();
            return;
        }
    }
    QWidget::setVisible(visible);
}

void TForm::DescribeToWindowManager()
{
    // A tool window of fixed size has nothing to offer but closing.
    if ((windowFlags() & Qt::WindowType_Mask) == Qt::Tool && minimumSize() == maximumSize())
        AskForCloseButtonOnly(windowHandle());
    if (TForm *owner = owner_.Get()) {
        owner->create();
        owner_.Attach();
    }
}

void TForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    exposure_.PaintUncovered();
    placement_.RecenterWithFrame();
    sizing_.ApplyFrameSize();
}

void TForm::SetLeft(int left) { move(left, y()); }

void TForm::SetTop(int top) { move(x(), top); }

void TForm::SetStayOnTop(bool on)
{
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

void TForm::paintEvent(QPaintEvent *event)
{
    exposure_.Paint(*event, sizing_.PaintsDevicePixels());
}

void TForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    sizing_.LayoutMenuBar();
    sizing_.ApplyFrameSize();
    if (!sizing_.ResizingByCode())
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
    if (!drag_.Press(event))
        QWidget::mousePressEvent(event);
}

void TForm::mouseMoveEvent(QMouseEvent *event)
{
    if (!drag_.Move(event))
        QWidget::mouseMoveEvent(event);
}

void TForm::mouseReleaseEvent(QMouseEvent *event)
{
    if (!drag_.Release(event))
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
