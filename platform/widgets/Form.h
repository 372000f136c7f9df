#pragma once
// A form: one top-level window of the program with its event handlers.
//
// Handlers are plain callables bound by the window's class when it builds
// its design. The show handler runs before the window becomes visible, each
// time it goes from hidden to shown; the paint handler draws through
// Canvas(), which exists only while a paint is under way. Each of the
// window's jobs is a part of its own (FormSizing.h, FormPlacement.h,
// FormOwner.h, FormExposure.h, FormDrag.h, FormSystemCommands.h).

#include "DrawingContext.h"
#include "FormDrag.h"
#include "FormExposure.h"
#include "FormOwner.h"
#include "FormPlacement.h"
#include "FormSizing.h"
#include "FormSystemCommands.h"

#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>

class QMenu;
class QMenuBar;
class QPushButton;

namespace platform {

class TWindowMenu;

class TForm : public QWidget {
public:
    enum class Frame {
        Sizeable, // ordinary frame with a title bar
        None,     // no border, no title bar
        Tool,     // small title bar with a close button only
    };

    TForm(Frame frame, const QString &caption);
    ~TForm() override;

    std::function<void()> OnCreate, OnShow, OnPaint, OnResize, OnDestroy, OnClose;
    // Runs for each paint that the window system asks of the window (shown,
    // uncovered), and not for the repaints of its controls, which the
    // toolkit paints together with the window's own background.
    std::function<void()> OnWindowPaint;

    // Shows the window, running the show handler first when it was hidden;
    // an already visible window is brought to the front.
    void Show();
    void Hide() { hide(); }

    // The client area excludes the menu bar. Setting a different size
    // resizes the window to exactly that client size and raises the resize
    // handler before returning.
    int ClientWidth() const { return sizing_.ClientWidth(); }
    int ClientHeight() const { return sizing_.ClientHeight(); }
    void SetClientWidth(int width) { sizing_.ResizeClient(width, ClientHeight()); }
    void SetClientHeight(int height) { sizing_.ResizeClient(ClientWidth(), height); }
    // A client size the user cannot change.
    void SetFixedClientSize(int width, int height) { sizing_.SetFixedClientSize(width, height); }
    // The window's outer size, frame included. The frame's size is known
    // only once the window manager has framed the window, so the client
    // keeps its size until then and takes the rest at the first show.
    void SetFrameSize(int width, int height) { sizing_.SetFrameSize(width, height); }

    // The window's outer top-left corner on the screen.
    int Left() const { return x(); }
    int Top() const { return y(); }
    void SetLeft(int left);
    void SetTop(int top);

    // A menu bar above the client area; the form takes it over.
    void SetMenuBar(QMenuBar *bar) { sizing_.SetMenuBar(bar); }
    QMenuBar *MenuBar() const { return sizing_.MenuBar(); }
    // The parent of the window's controls, placed at the client origin.
    QWidget *Client() { return sizing_.Client(); }

    // Raised by a right click anywhere on the window.
    void SetPopupMenu(QMenu *menu) { popup_ = menu; }
    // A left press anywhere on the window moves it, like its title bar.
    void SetMoveByClientDrag(bool on) { drag_.SetEnabled(on); }
    void SetStayOnTop(bool on);
    // Makes the window a transient of `owner`, which window managers keep
    // above the owner, also when they take the owner for a full-screen
    // window (a frameless window the size of the screen), which they stack
    // above windows that stay on top.
    void SetOwner(TForm *owner) { owner_.Set(owner); }
    // The position set by code holds once the window is on the screen,
    // should the window manager move the window when it maps it (openbox
    // does so with windows much larger than the screen).
    void KeepPositionWhenMapped() { placement_.KeepPositionWhenMapped(); }
    // Centred on the screen at its first show, then left where it is put.
    void SetCenterOnFirstShow(bool on) { placement_.SetCenterOnFirstShow(on); }

    // The button that Return and Enter press when the control with the
    // focus does not take those keys itself.
    void SetDefaultButton(QPushButton *button) { defaultButton_ = button; }

    // The window's own menu of window commands (see WindowMenu.h), made at
    // the first call. A window without a frame of the window manager opens
    // it with Alt+Space.
    TWindowMenu *WindowMenu() { return commands_.WindowMenu(); }
    void ShowWindowMenu() { commands_.ShowWindowMenu(); }
    // Carries out a standard window command (SC_CLOSE, SC_MINIMIZE, ...);
    // other commands do nothing.
    void SysCommand(uint16_t command) { commands_.SysCommand(command); }

    // Paints copy pixels one to one onto device pixels at any device pixel
    // ratio (a picture at actual size) instead of scaling them, and the
    // client size is counted in device pixels.
    void SetPaintsDevicePixels(bool on) { sizing_.SetPaintsDevicePixels(on); }
    // A window rectangle in device pixels, rounded outwards.
    QRect ToDevicePixels(const QRect &logical) const { return sizing_.ToDevicePixels(logical); }

    // The drawing context of a paint under way, null at any other time.
    DrawingContext *Canvas() const { return exposure_.Canvas(); }
    // Paints the on-screen part of the window now, before returning. The
    // rest of the window is painted as it comes into view.
    void PaintNow() { exposure_.PaintNow(); }
    // The part of the window that lies on the desktop, in window pixels:
    // painting anything beyond it would be wasted.
    QRect VisibleArea() const { return exposure_.VisibleArea(); }
    // The part of the window a paint under way draws, in window pixels.
    const QRegion &PaintRegion() const { return exposure_.PaintRegion(); }

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // What the window manager reads when it maps the window.
    void DescribeToWindowManager();

    FormSizing sizing_{*this};
    FormPlacement placement_{*this};
    FormOwner owner_{*this};
    FormExposure exposure_{*this};
    FormDrag drag_{*this};
    FormSystemCommands commands_{*this};
    QMenu *popup_ = nullptr;
    QPushButton *defaultButton_ = nullptr;
    bool inShowHandler_ = false;
    // The form watches its own native window's exposures, for its
    // placement and its painting.
    bool watchingExposure_ = false;
};

} // namespace platform
