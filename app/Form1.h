#pragma once
// The picture window: the working surface at actual size in a frameless
// window, dragged by any point of the picture, or at a zoom level the user
// chooses. It runs the show-time flow (obtain a name, load, fit, paint,
// bring up the knob panel), plays the sound cues, and its creation and
// destruction set up and release the program state.

#include "Cue.h"
#include "ZoomLevel.h"
#include "FastComposite.h"
#include "FileDialogs.h"
#include "Form.h"

#include <QPointF>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class TVelbrinSystemMenu;

class TForm1 final : public platform::TForm {
public:
    TForm1();
    ~TForm1() override;

    void FormCreate();
    void FormShow();
    void FormPaint();
    void FormDestroy();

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
    void WorkingPictureChanged() { workingView_.valid = QRegion(); }

    void Help1Click();
    void About1Click();
    void BeSilent1Click();
    void NoSounds1Click();

    // Plays the cue unless the sound switch is off.
    void Beeper(Cue cue) { Beeper(static_cast<int32_t>(cue)); }
    // The same by number; a number outside 0 to 7 plays nothing.
    void Beeper(int32_t n);

    QMenu *PopupMenu1 = nullptr;
    QAction *Help1 = nullptr;
    QAction *About1 = nullptr;
    QAction *BeSilent1 = nullptr;
    QAction *NoSounds1 = nullptr;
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
    };
    void Describe();
    // The screen's work area in device pixels.
    QSize WorkArea() const;
    void PaintScaled(TWin &shown, const QRect &painted);
    void PaintEnlarged(TWin &shown, const QRect &painted);

    ZoomLevel zoom_;
    bool comparing_ = false;
    bool deferPaint_ = false;
    ScaledView workingView_, sourceView_;
};
