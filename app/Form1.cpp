#include "Form1.h"

#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "ProgramState.h"
#include "ViewKeys.h"
#include "SurfaceLoads.h"
#include "VelbrinSystemMenu.h"
#include "Application.h"
#include "Menus.h"
#include "PictureReader.h"
#include "QuestionBox.h"
#include "SoundOutput.h"
#include "Downscale.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {
// How long after the show the surfaces start moving onto large pages.
constexpr int kLargePagesAfterShowMs = 500;
} // namespace

TForm1::TForm1() : TForm(Frame::None, QStringLiteral("Lumivane"))
{
    setWindowRole(QStringLiteral("picture"));
    move(47, 2);
    resize(187, 68);
    SetMoveByClientDrag(true);
    // The picture covers the whole window: no background under it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    SetPaintsDevicePixels(true);

    PopupMenu1 = new QMenu(this);
    Help1 = platform::AddMenuItem(PopupMenu1, QStringLiteral("Help"), [this] { Help1Click(); });
    About1 = platform::AddMenuItem(PopupMenu1, QStringLiteral("About"), [this] { About1Click(); });
    platform::AddMenuItem(PopupMenu1, QStringLiteral("-"));
    // Radio items that no command ever checks, so neither shows a mark.
    BeSilent1 = platform::AddMenuItem(PopupMenu1, QStringLiteral("Be Silent"),
                                      [this] { BeSilent1Click(); });
    NoSounds1 = platform::AddMenuItem(PopupMenu1, QStringLiteral("Make Noise"),
                                      [this] { NoSounds1Click(); });
    platform::SetRadioItem(BeSilent1, true);
    platform::SetRadioItem(NoSounds1, true);
    // Closes the list off from the system's own items once the list is
    // mirrored into the system menu.
    platform::AddMenuItem(PopupMenu1, QStringLiteral("-"));
    PopupMenu1->setSeparatorsCollapsible(false);
    SetPopupMenu(PopupMenu1);

    // As a stored design is read: the position first, while there is no
    // menu to merge yet, then the menu, then the hook once all is set.
    VelbrinSystemMenu1 = new TVelbrinSystemMenu(this);
    VelbrinSystemMenu1->SetPosition(0);
    VelbrinSystemMenu1->SetPopupMenu(PopupMenu1);
    VelbrinSystemMenu1->Loaded();

    SaveDialog1.Title = QStringLiteral("Save New Bitmap");
    SaveDialog1.Filter = QStringLiteral("Bitmap Files|*.bmp");
    SaveDialog1.DefaultExt = QStringLiteral("bmp");
    OpenDialog1.Title = QStringLiteral("Please Choose a Bitmap to Load and Edit");
    OpenDialog1.Filter = QStringLiteral("Bitmap Files|*.bmp|All Pictures|*.") +
                         platform::pictureExtensions().join(QStringLiteral(";*."));

    // The view keys work on the knob panel too, whichever control has the
    // focus; the filter goes with the window.
    qApp->installEventFilter(new TViewKeys(this));

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnPaint = [this] { FormPaint(); };
    OnResize = [this] { FormPaint(); };
    OnDestroy = [this] { FormDestroy(); };
}

void TForm1::FormCreate()
{
    State.Form1 = this;
    State.FileName = platform::Application->ParamStr(1);
    State.SoundSwitch = true;
    State.SourceSurface = std::make_unique<TWin>(32, 32);
    State.WorkingSurface = std::make_unique<TWin>(32, 32);
}

void TForm1::FormShow()
{
    if (State.FileName.isEmpty()) {
        OpenDialog1.Execute();
        // After a cancel this is the name last confirmed in the dialog.
        const QString chosen = OpenDialog1.FileName;
        if (chosen.isEmpty()) {
            platform::Application->Terminate();
            return;
        }
        State.FileName = chosen;
    }
    const std::string name = State.FileName.toStdString();
    // The loads replace both surfaces: no render may still be drawing, and
    // no move onto large pages still working on their memory.
    State.CompleteWorkingPicture();
    State.LargePages.stop();
    zoom_ = {};
    comparing_ = false;
    workingView_ = {};
    sourceView_ = {};
    State.LoadFailed = true;
    LoadBothSurfaces(State.SourceSurface, State.WorkingSurface, name);
    State.LoadFailed = false;
    // What assistive technology tells of the picture.
    setAccessibleName(QFileInfo(State.FileName).fileName());
    Describe();

    SetClientWidth(State.WorkingSurface->width());
    SetClientHeight(State.WorkingSurface->height());
    SetLeft(0);
    SetTop(0);
    KeepPositionWhenMapped();
    FormPaint();
    State.Form4->Show();
    // Once the picture is up, its surfaces move onto large pages; not at
    // once, because the windows' mapping and first paints fault in memory of
    // their own, and the move, at the lowest priority, holds the memory map
    // while it copies: started right away it made the start 0.05 s slower.
    QTimer::singleShot(kLargePagesAfterShowMs, this, [] {
        if (State.SourceSurface && State.WorkingSurface)
            State.LargePages.start(
                {State.SourceSurface->PixelMemory(), State.WorkingSurface->PixelMemory()});
    });
    Beeper(Cue::Click);
    // Both loads read the same file: its warnings are told once.
    for (const std::string &warning : State.SourceSurface->Extras.warnings)
        platform::TellLater(QString::fromStdString(warning));
}

void TForm1::FormPaint()
{
    // Nothing to draw once shut-down has freed the surfaces.
    if (!State.WorkingSurface || deferPaint_)
        return;
    platform::DrawingContext *canvas = Canvas();
    if (!canvas) {
        // Outside a paint: paint now, which comes back here with a canvas.
        PaintNow();
        return;
    }
    // After a failed load there may be no source of the working picture's
    // size to compare with.
    const bool compare = comparing_ && State.SourceSurface &&
                         State.SourceSurface->width() == State.WorkingSurface->width() &&
                         State.SourceSurface->height() == State.WorkingSurface->height() &&
                         !State.SourceSurface->empty();
    if (!zoom_.Actual()) {
        TWin &shown = compare ? *State.SourceSurface : *State.WorkingSurface;
        const QRect painted = ToDevicePixels(PaintRegion().boundingRect());
        if (zoom_.out > 1)
            PaintScaled(shown, painted);
        else
            PaintEnlarged(shown, painted);
        return;
    }
    if (compare) {
        // The source is always whole: nothing to wait for.
        TWin &source = *State.SourceSurface;
        source.Draw(*canvas, 0, 0, 0, source.width(), source.height(), ClientWidth(),
                    ClientHeight());
        return;
    }
    TWin &working = *State.WorkingSurface;
    // A part that comes into view may still be waiting for the worker.
    const QRect painted = ToDevicePixels(PaintRegion().boundingRect());
    if (!State.Render.Drawn({painted.left(), painted.top(), painted.right() + 1,
                             painted.bottom() + 1}))
        State.CompleteWorkingPicture();
    // The window's background where the picture does not reach: a window
    // larger than the picture (after a failed load, or by a part of a pixel
    // at a fractional device pixel ratio).
    const qreal ratio = devicePixelRatioF();
    const QRegion outside =
        PaintRegion() - QRect(0, 0, int(working.width() / ratio), int(working.height() / ratio));
    for (const QRect &r : outside)
        canvas->painter().fillRect(r, palette().window());
    working.Draw(*canvas, 0, 0, 0, working.width(), working.height(), ClientWidth(),
                 ClientHeight());
}

TForm1::~TForm1() { State.Form1 = nullptr; }

fastcomposite::PixelRect TForm1::OnScreenPart() const
{
    const TWin *working = State.WorkingSurface.get();
    if (!working)
        return {};
    if (!isVisible())
        return {0, 0, working->width(), working->height()};
    const QRect area = ToDevicePixels(VisibleArea());
    const fastcomposite::PixelRect view{area.left(), area.top(), area.right() + 1,
                                        area.bottom() + 1};
    if (zoom_.out > 1)
        return downscale::SourceArea(*working, zoom_.out, view);
    if (zoom_.in > 1) {
        const int32_t k = zoom_.in;
        return fastcomposite::Intersect({view.x0 / k, view.y0 / k, (view.x1 + k - 1) / k,
                                         (view.y1 + k - 1) / k},
                                        {0, 0, working->width(), working->height()});
    }
    return view;
}

void TForm1::Describe()
{
    const TWin &working = *State.WorkingSurface;
    QString text =
        QStringLiteral("%1 \u00d7 %2 pixels").arg(working.width()).arg(working.height());
    if (!zoom_.Actual())
        text += QStringLiteral(", shown at %1").arg(zoom_.Name());
    setAccessibleDescription(text);
}

QSize TForm1::WorkArea() const
{
    const QScreen *s = screen();
    if (!s)
        return {};
    const QRect area = s->availableGeometry();
    const qreal ratio = devicePixelRatioF();
    return {int(area.width() * ratio), int(area.height() * ratio)};
}

ZoomLevel TForm1::StepOutLevel() const
{
    const TWin *working = State.WorkingSurface.get();
    if (!working)
        return zoom_;
    return StepOut(zoom_, {working->width(), working->height()}, WorkArea());
}

void TForm1::ZoomToFit()
{
    const TWin *working = State.WorkingSurface.get();
    if (working)
        SetZoom(FitLevel({working->width(), working->height()}, WorkArea()));
}

void TForm1::SetZoom(ZoomLevel level, std::optional<QPointF> pointer)
{
    const TWin *working = State.WorkingSurface.get();
    if (!working || working->empty() || level == zoom_)
        return;
    const qreal ratio = devicePixelRatioF();
    QPoint topLeft(Left(), Top());
    if (pointer) {
        // The picture point under the pointer, then where the window must
        // stand to keep it there at the new level.
        const QPointF picturePoint = *pointer * ratio / zoom_.Scale();
        const QPointF shift = picturePoint * level.Scale() / ratio;
        topLeft = (QPointF(topLeft) + *pointer - shift).toPoint();
    }
    zoom_ = level;
    workingView_ = {};
    sourceView_ = {};
    const QSize view = zoom_.ViewSize({working->width(), working->height()});
    if (const QScreen *s = screen()) {
        // A window wholly off the screen could not be found again.
        const QRect desktop = s->virtualGeometry();
        const QSize logical(int(std::ceil(std::min(view.width(), 32767) / ratio)),
                            int(std::ceil(std::min(view.height(), 32767) / ratio)));
        if (!QRect(topLeft, logical).intersects(desktop))
            topLeft = QPoint(std::clamp(topLeft.x(), desktop.left(), desktop.right()),
                             std::clamp(topLeft.y(), desktop.top(), desktop.bottom()));
    }
    Describe();
    // One paint at the end, not one for each of the steps to the new size.
    deferPaint_ = true;
    // One move: the window system may not yet have told the last one.
    move(topLeft);
    SetClientWidth(view.width());
    SetClientHeight(view.height());
    deferPaint_ = false;
    if (isVisible())
        PaintNow();
}

void TForm1::SetComparing(bool on)
{
    if (on == comparing_)
        return;
    comparing_ = on;
    if (isVisible())
        PaintNow();
}

void TForm1::PaintScaled(TWin &shown, const QRect &painted)
{
    const int32_t k = zoom_.out;
    const bool source = &shown == State.SourceSurface.get();
    ScaledView &view = source ? sourceView_ : workingView_;
    const QSize size = zoom_.ViewSize({shown.width(), shown.height()});
    if (!view.surface || view.surface->width() != size.width() ||
        view.surface->height() != size.height()) {
        view.surface = std::make_unique<TWin>(size.width(), size.height());
        view.valid = QRegion();
    }
    const QRegion missing = QRegion(painted & QRect(QPoint(0, 0), size)) - view.valid;
    if (!missing.isEmpty()) {
        const QRect b = missing.boundingRect();
        // The view is made from the full picture: the part it reads must be
        // rendered.
        if (!source && !State.Render.Drawn(downscale::SourceArea(
                           shown, k, {b.left(), b.top(), b.right() + 1, b.bottom() + 1})))
            State.CompleteWorkingPicture();
        for (const QRect &r : missing)
            downscale::BoxDownscale(shown, k, *view.surface,
                                    {r.left(), r.top(), r.right() + 1, r.bottom() + 1},
                                    fastcomposite::Threads());
        view.valid += missing;
    }
    platform::DrawingContext &canvas = *Canvas();
    const qreal ratio = devicePixelRatioF();
    const QRegion outside = PaintRegion() - QRect(0, 0, int(size.width() / ratio),
                                                  int(size.height() / ratio));
    for (const QRect &r : outside)
        canvas.painter().fillRect(r, palette().window());
    view.surface->Draw(canvas, 0, 0, 0, size.width(), size.height(), ClientWidth(),
                       ClientHeight());
}

void TForm1::PaintEnlarged(TWin &shown, const QRect &painted)
{
    const int32_t k = zoom_.in;
    const fastcomposite::PixelRect part = fastcomposite::Intersect(
        {painted.left() / k, painted.top() / k, (painted.right() + k) / k,
         (painted.bottom() + k) / k},
        {0, 0, shown.width(), shown.height()});
    if (part.empty())
        return;
    if (&shown == State.WorkingSurface.get() && !State.Render.Drawn(part))
        State.CompleteWorkingPicture();
    // Each picture pixel as a k x k square of the part's pixels.
    const int32_t w = part.x1 - part.x0, h = part.y1 - part.y0;
    TWin enlarged(w * k, h * k);
    for (int32_t y = 0; y < h * k; ++y) {
        const uint8_t *from = shown.Bits + intptr_t(part.y0 + y / k) * shown.Stride + 3 * intptr_t(part.x0);
        uint8_t *to = enlarged.Bits + intptr_t(y) * enlarged.Stride;
        for (int32_t x = 0; x < w; ++x, from += 3)
            for (int32_t i = 0; i < k; ++i, to += 3) {
                to[0] = from[0];
                to[1] = from[1];
                to[2] = from[2];
            }
    }
    const qreal ratio = devicePixelRatioF();
    enlarged.Draw(*Canvas(), 0, int(part.x0 * k / ratio), int(part.y0 * k / ratio), w * k, h * k,
                  ClientWidth(), ClientHeight());
}

void TForm1::FormDestroy()
{
    // The worker must be gone before the surfaces it draws on.
    State.Render.Abandon();
    State.LargePages.stop();
    State.WorkingSurface.reset();
    State.SourceSurface.reset();
    Beeper(Cue::AirToEnd);
}

void TForm1::Help1Click()
{
    State.Form3->Show();
    Beeper(Cue::Exit);
}

void TForm1::About1Click()
{
    State.Form2->Show();
    Beeper(Cue::Strum);
}

void TForm1::BeSilent1Click() { State.SoundSwitch = false; }

void TForm1::NoSounds1Click()
{
    State.SoundSwitch = true;
    Beeper(Cue::Start);
}

void TForm1::Beeper(int32_t n)
{
    if (!State.SoundSwitch)
        return;
    if (n < 0 || n > 7)
        return;
    switch (n) {
    case 0: platform::PlaySound(QStringLiteral("RSTART"), false); break;
    case 1: platform::PlaySound(QStringLiteral("RCLICK"), false); break;
    case 2: platform::PlaySound(QStringLiteral("RTICK"), false); break;
    case 3: platform::PlaySound(QStringLiteral("RPOP"), false); break;
    case 4: platform::PlaySound(QStringLiteral("RSTRUM"), false); break;
    case 5: platform::PlaySound(QStringLiteral("REXIT"), false); break;
    case 6: platform::PlaySound(QStringLiteral("RAIR"), false); break;
    case 7: platform::PlaySound(QStringLiteral("RAIR"), true); break;
    }
}
