#pragma once
// The picture window: the working surface at actual size in a frameless
// window, dragged by any point of the picture, or at a zoom level the user
// chooses. It runs the show-time flow (obtain a name, load, fit, paint,
// bring up the knob panel) and Open's, plays the sound cues, and its
// creation and destruction set up and release the program state.

#include "Cue.h"
#include "ZoomLevel.h"
#include "FastComposite.h"
#include "FileDialogs.h"
#include "Form.h"

#include <QCoreApplication>
#include <QPointF>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <vector>
#include <optional>

class QAction;
class QMenu;
class TVelbrinSystemMenu;
namespace platform {
class MonitorProfiles;
}

class TForm1 final : public platform::TForm {
    Q_DECLARE_TR_FUNCTIONS(PictureWindow)

public:
    TForm1();
    ~TForm1() override;

    void FormCreate();
    void FormShow();
    void FormPaint();
    void FormDestroy();

    // Open: asks for a picture with the open dialog and shows it. A cancel
    // keeps the picture on screen; a picture that fails to load is reported
    // and the dialog asks again.
    void OpenPicture();
    // A file dropped on either window: loaded as Open loads a chosen one.
    void OpenDropped(const QString &name) { LoadUntilShown(name); }
    // Whether a picture has been shown since the start.
    bool PictureShown() const { return pictureShown_; }

    // The part of the working surface the window shows on the screen now,
    // in surface pixels; the whole surface while the window is hidden.
    fastcomposite::PixelRect OnScreenPart() const;

    // The level the window shows the picture at; 100 % after every load.
    ZoomLevel Zoom() const { return zoom_; }
    // Shows the picture at `level`. With a pointer (window pixels) the
    // picture point under it stays under it; without, the top-left corner
    // stays where it is. A window that would end up wholly off the screen
    // keeps its top-left corner on it.
    void SetZoom(ZoomLevel level, std::optional<QPointF> pointer = std::nullopt);
    ZoomLevel StepOutLevel() const;
    void ZoomOutStep() { SetZoom(StepOutLevel()); }
    void ZoomInStep() { SetZoom(StepIn(zoom_)); }
    void ZoomActualSize() { SetZoom({}); }
    void ZoomToFit();
    // While on, the window shows the source surface instead of the working
    // one, at the same level and place.
    void SetComparing(bool on);
    bool Comparing() const { return comparing_; }
    // The knob panel calls this after every render: the scaled view of the
    // working surface is out of date.
    void WorkingPictureChanged()
    {
        workingView_.valid = QRegion();
        workingView_.marked = QRegion();
    }

    void Help1Click();
    void About1Click();
    void BeSilent1Click();
    void NoSounds1Click();
    // J and its popup item: the clipping warning on or off.
    void ClipWarning1Click();
    // H and its popup item: the histogram window shown or hidden.
    void Histogram1Click();
    // The popup's check marks follow the warning and the histogram window.
    void ViewOptionsChanged();

    // Plays the cue unless the sound switch is off.
    void Beeper(Cue cue) { Beeper(static_cast<int32_t>(cue)); }
    // The same by number; a number outside 0 to 7 plays nothing.
    void Beeper(int32_t n);

    QMenu *PopupMenu1 = nullptr;
    QAction *Help1 = nullptr;
    QAction *About1 = nullptr;
    QAction *BeSilent1 = nullptr;
    QAction *NoSounds1 = nullptr;
    QAction *ClipWarning1 = nullptr;
    QAction *Histogram1 = nullptr;
    // Puts PopupMenu1's items at the top of the window's window menu.
    TVelbrinSystemMenu *VelbrinSystemMenu1 = nullptr;
    platform::TSaveDialog SaveDialog1;
    platform::TOpenDialog OpenDialog1;

private:
    // A surface at a level out, made from the full picture as it is
    // painted; `valid` holds its up-to-date view pixels.
    struct ScaledView {
        std::unique_ptr<TWin> surface;
        QRegion valid;
        // Where the view's pixels are clipped, made in the same pass while
        // the clipping warning is on; `marked` holds the up-to-date ones.
        std::vector<uint8_t> marks;
        QRegion marked;
    };
    // Loads `name` (asking for one when it is empty) until a picture is on
    // the screen or the user cancels the dialog; a cancel before any picture
    // was shown ends the program.
    void LoadUntilShown(QString name);
    // Loads `name` into new surfaces, which replace the old ones only once
    // both loads have worked, then fits, renders and shows the picture.
    void LoadAndShow(const QString &name);
    void Describe();
    // Puts the window's top-left corner at `topLeft` after a resize, also
    // where the window manager has just moved the window.
    void HoldPlace(QPoint topLeft);
    // Takes the profile the desktop publishes for the window's monitor now.
    void FollowMonitorProfile();
    // The screen's work area in device pixels.
    QSize WorkArea() const;
    void PaintScaled(TWin &shown, const QRect &painted);
    void PaintEnlarged(TWin &shown, const QRect &painted);
    // The clipping warning over what the paint put on the screen: the last
    // step of a paint, so the marks are drawn as they are, never converted
    // with the picture.
    void PaintClipMarks(TWin &shown);

    ZoomLevel zoom_;
    bool comparing_ = false;
    bool deferPaint_ = false;
    bool pictureShown_ = false;
    ScaledView workingView_, sourceView_;
    platform::MonitorProfiles *monitors_ = nullptr;
    bool followsScreen_ = false;
};
