#include "Form1.h"

#include "Form2.h"
#include "Form3.h"
#include "Form4.h"
#include "Form5.h"
#include "ProgramState.h"
#include "ViewKeys.h"
#include "FileDrops.h"
#include "SurfaceLoads.h"
#include "VelbrinSystemMenu.h"
#include "Application.h"
#include "Menus.h"
#include "PictureFormat.h"
#include "PictureReader.h"
#include "QuestionBox.h"
#include "SoundOutput.h"
#include "Downscale.h"
#include "ClipMarks.h"
#include "MonitorProfiles.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

namespace {
// How long after the show the surfaces start moving onto large pages.
constexpr int kLargePagesAfterShowMs = 500;

// The formats the readers open, as the open dialog offers them one by one.
struct ReadFormat {
    const char *title;
    const char *patterns;
};
constexpr ReadFormat kReadFormats[] = {
    {"BMP", "*.bmp;*.dib"},
    {"PNG", "*.png"},
    {"JPEG", "*.jpg;*.jpeg;*.jpe;*.jfif;*.jif"},
    {"TIFF", "*.tif;*.tiff"},
    {"WebP", "*.webp"},
    {"GIF", "*.gif"},
    {"PPM, PGM, PBM", "*.ppm;*.pgm;*.pbm;*.pnm"},
    {"TGA", "*.tga"},
    {"HEIF, HEIC", "*.heic;*.heif;*.hif"},
    {"AVIF", "*.avif"},
    {"JPEG XL", "*.jxl"},
};

// Every picture the readers open, then each format, then every file. The
// formats' titles are their names, the same in every language.
QString ReadPicturesFilter()
{
    //: the open dialog's file type that shows every picture Lumivane can open
    QString filter = QCoreApplication::translate("FileDialogs", "All Pictures") +
                     QStringLiteral("|*.") +
                     platform::pictureExtensions().join(QStringLiteral(";*."));
    for (const ReadFormat &f : kReadFormats)
        filter += QStringLiteral("|%1|%2").arg(QLatin1String(f.title), QLatin1String(f.patterns));
    //: the open dialog's file type that shows every file, pictures or not
    return filter + QLatin1Char('|') + QCoreApplication::translate("FileDialogs", "All files") +
           QStringLiteral("|*");
}

// Each format a picture is saved in, BMP first.
QString WrittenPicturesFilter()
{
    QStringList parts;
    for (const std::string &name : PictureFormatNames()) {
        const PictureFormat format = *PictureFormatNamed(name);
        QStringList patterns;
        for (const std::string &e : PictureFormatExtensionsOf(format))
            patterns << QStringLiteral("*.") + QString::fromStdString(e);
        parts << QString::fromLatin1(PictureFormatTitle(format)) << patterns.join(QLatin1Char(';'));
    }
    return parts.join(QLatin1Char('|'));
}
} // namespace

// The window's title is the program's name, as its window list shows it.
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
    //: popup menu item: shows the help window
    Help1 = platform::AddMenuItem(PopupMenu1, tr("Help"), [this] { Help1Click(); });
    // Shown in the popup; the key itself works on both windows through the
    // knob panel's Help.
    platform::SetStandardShortcut(Help1, QKeySequence::HelpContents, Qt::WidgetShortcut);
    //: popup menu item: shows the about window with the terms of use
    About1 = platform::AddMenuItem(PopupMenu1, tr("About"), [this] { About1Click(); });
    platform::AddMenuItem(PopupMenu1, QStringLiteral("-"));
    // Radio items that no command ever checks, so neither shows a mark.
    //: popup menu item: turns the program's sounds off
    BeSilent1 = platform::AddMenuItem(PopupMenu1, tr("Be Silent"), [this] { BeSilent1Click(); });
    //: popup menu item: turns the program's sounds back on
    NoSounds1 = platform::AddMenuItem(PopupMenu1, tr("Make Noise"), [this] { NoSounds1Click(); });
    platform::SetRadioItem(BeSilent1, true);
    platform::SetRadioItem(NoSounds1, true);
    // Closes the list off from the system's own items once the list is
    // mirrored into the system menu.
    platform::AddMenuItem(PopupMenu1, QStringLiteral("-"));
    //: popup menu item with a check mark: marks the picture's clipped
    //: pixels, those at their brightest red and those at their darkest blue
    ClipWarning1 = platform::AddMenuItem(PopupMenu1, tr("Clipping Warning"),
                                         [this] { ClipWarning1Click(); });
    //: popup menu item with a check mark: shows or hides the histogram window
    Histogram1 = platform::AddMenuItem(PopupMenu1, tr("Histogram"),
                                       [this] { Histogram1Click(); });
    ClipWarning1->setCheckable(true);
    Histogram1->setCheckable(true);
    platform::AddMenuItem(PopupMenu1, QStringLiteral("-"));
    PopupMenu1->setSeparatorsCollapsible(false);
    SetPopupMenu(PopupMenu1);

    // As a stored design is read: the position first, while there is no
    // menu to merge yet, then the menu, then the hook once all is set.
    VelbrinSystemMenu1 = new TVelbrinSystemMenu(this);
    VelbrinSystemMenu1->SetPosition(0);
    VelbrinSystemMenu1->SetPopupMenu(PopupMenu1);
    VelbrinSystemMenu1->Loaded();

    //: the title of SaveAs's dialog; "Bitmap" means any picture here
    SaveDialog1.Title = QCoreApplication::translate("FileDialogs", "Save New Bitmap");
    SaveDialog1.Filter = WrittenPicturesFilter();
    SaveDialog1.DefaultExt = QStringLiteral("bmp");
    //: the title of Open's dialog; "Bitmap" means any picture here
    OpenDialog1.Title =
        QCoreApplication::translate("FileDialogs", "Please Choose a Bitmap to Load and Edit");
    OpenDialog1.Filter = ReadPicturesFilter();

    // The view keys work on the knob panel too, whichever control has the
    // focus; the filter goes with the window.
    qApp->installEventFilter(new TViewKeys(this));
    new TFileDrops(this, [this](const QString &name) { OpenDropped(name); });

    // A monitor profile set or changed while the program runs is shown at once.
    monitors_ = new platform::MonitorProfiles(this);
    monitors_->OnChanged = [this] {
        FollowMonitorProfile();
        if (isVisible())
            PaintNow();
    };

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

void TForm1::FormShow() { LoadUntilShown(State.FileName); }

void TForm1::OpenPicture() { LoadUntilShown(QString()); }

void TForm1::LoadUntilShown(QString name)
{
    for (;;) {
        if (name.isEmpty()) {
            if (!OpenDialog1.Execute()) {
                // With no picture there is nothing to work on or to keep.
                if (!pictureShown_)
                    platform::Application->Terminate();
                return;
            }
            name = OpenDialog1.FileName;
        }
        try {
            LoadAndShow(name);
            return;
        } catch (...) {
            platform::Application->HandleCurrentException();
        }
        if (platform::Application->Terminated())
            return;
        name.clear();
    }
}

void TForm1::LoadAndShow(const QString &name)
{
    std::unique_ptr<TWin> source, working;
    const std::string file = name.toStdString();
    try {
        LoadBothSurfaces(source, working, file);
    } catch (const std::exception &e) {
        // Every refusal names the file it is about.
        if (std::string(e.what()).find(file) != std::string::npos)
            throw;
        //: an error message about a picture file: the file's name, then
        //: what went wrong
        throw std::runtime_error(
            tr("%1: %2").arg(name, QString::fromUtf8(e.what())).toStdString());
    }
    // The new picture takes the old one's place: no render may still be
    // drawing on the old surfaces, and no move onto large pages still
    // working on their memory.
    State.Render.Abandon();
    State.LargePages.stop();
    State.SourceSurface = std::move(source);
    State.WorkingSurface = std::move(working);
    State.FileName = name;
    pictureShown_ = true;
    zoom_ = {};
    comparing_ = false;
    workingView_ = {};
    sourceView_ = {};
    const bool profileUsable = State.DisplayColours.SetPicture(State.SourceSurface->Metadata);
    FollowMonitorProfile();
    // What assistive technology tells of the picture.
    setAccessibleName(QFileInfo(State.FileName).fileName());
    Describe();
    if (State.Form5 && State.Form5->isVisible())
        State.Form5->Recount();

    SetClientWidth(State.WorkingSurface->width());
    SetClientHeight(State.WorkingSurface->height());
    SetLeft(0);
    SetTop(0);
    KeepPositionWhenMapped();
    // The knobs keep their places from picture to picture, and the screen,
    // Save and the sliders agree: the new picture is shown rendered (at 0
    // the render would give the picture as loaded).
    if (State.Form4->Positions() != KnobPositions{})
        State.Form4->RenderPicture();
    else
        FormPaint();
    // A picture opened after Min comes back on the screen with its panel.
    if (isMinimized())
        showNormal();
    platform::Application->Restore();
    State.Form4->Show();
    // The keys go to the knobs from the start: the focus on Red Tint at the
    // panel's first show, later where it was left. Once this window, shown
    // after this flow, has taken the activation a new window gets.
    QTimer::singleShot(0, State.Form4, [] { State.Form4->activateWindow(); });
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
    if (!profileUsable)
        //: told after a picture is opened: %1 is its file; its colours are
        //: shown as if it had no profile
        platform::TellLater(
            tr("%1: its colour profile cannot be used; shown as sRGB").arg(State.FileName));
    // The monitor's profile follows the window from screen to screen.
    if (!followsScreen_ && windowHandle()) {
        followsScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] {
            FollowMonitorProfile();
            if (isVisible())
                PaintNow();
        });
    }
}

void TForm1::FollowMonitorProfile()
{
    State.DisplayColours.SetPublishedMonitorProfile(monitors_->ProfileOf(screen()));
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
    // What is shown, whatever the level, goes to the screen in the monitor's
    // colours.
    canvas->setColourConversion(State.DisplayColours.RowConversion());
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
        PaintClipMarks(shown);
        return;
    }
    if (compare) {
        // The source is always whole: nothing to wait for.
        TWin &source = *State.SourceSurface;
        source.Draw(*canvas, 0, 0, 0, source.width(), source.height(), ClientWidth(),
                    ClientHeight());
        PaintClipMarks(source);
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
    PaintClipMarks(working);
}

void TForm1::PaintClipMarks(TWin &shown)
{
    if (!State.ClipWarning)
        return;
    const QRect painted = ToDevicePixels(PaintRegion().boundingRect());
    const fastcomposite::PixelRect view{painted.left(), painted.top(), painted.right() + 1,
                                        painted.bottom() + 1};
    // The marks read the picture at full resolution under the part painted.
    if (&shown == State.WorkingSurface.get()) {
        const int32_t in = zoom_.in;
        const fastcomposite::PixelRect part =
            zoom_.out > 1 ? downscale::SourceArea(shown, zoom_.out, view)
                          : fastcomposite::PixelRect{view.x0 / in, view.y0 / in,
                                                     (view.x1 + in - 1) / in,
                                                     (view.y1 + in - 1) / in};
        if (!State.Render.Drawn(part))
            State.CompleteWorkingPicture();
    }
    // At a fraction the paint's downscale has marked what it drew.
    const ScaledView &scaled = &shown == State.SourceSurface.get() ? sourceView_ : workingView_;
    const bool marked =
        zoom_.out > 1 && scaled.surface &&
        (QRegion(painted & QRect(0, 0, scaled.surface->width(), scaled.surface->height())) - scaled.marked)
            .isEmpty();
    const std::vector<ClipRun> runs =
        marked ? ClipRunsOfMarks(scaled.marks.data(), scaled.surface->width(), scaled.surface->width(),
                                 scaled.surface->height(), view)
               : FindClipRuns(shown, zoom_.out, zoom_.in, view, fastcomposite::Threads());
    std::vector<platform::DeviceFill> fills;
    for (const ClipRun &r : runs)
        fills.push_back({QRect(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0),
                         r.mark == ClipMark::Highlight ? qRgb(255, 0, 0) : qRgb(0, 0, 255)});
    platform::FillDeviceRects(*Canvas(), fills);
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
    const QString width = QString::number(working.width());
    const QString height = QString::number(working.height());
    if (zoom_.Actual())
        //: the picture window's description for screen readers: the
        //: picture's width and height in pixels
        setAccessibleDescription(tr("%1 \u00d7 %2 pixels").arg(width, height));
    else
        //: the picture window's description for screen readers: the
        //: picture's width and height in pixels, and the zoom level it is
        //: shown at ("1/4", "200 %")
        setAccessibleDescription(
            tr("%1 \u00d7 %2 pixels, shown at %3").arg(width, height, zoom_.Name()));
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
    SetClientWidth(view.width());
    SetClientHeight(view.height());
    // After the resize: a window manager that keeps a growing window on the
    // screen moves it then (openbox pushes it up from the screen's bottom),
    // and the picture point or corner must stay where it was promised.
    HoldPlace(topLeft);
    deferPaint_ = false;
    if (isVisible())
        PaintNow();
}

void TForm1::HoldPlace(QPoint topLeft)
{
    // Qt takes a move to where it believes the window is as no move at all,
    // though the window manager may have moved it since.
    if (pos() == topLeft)
        move(topLeft + QPoint(0, 1));
    move(topLeft);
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
        view.marked = QRegion();
        view.marks.clear();
    }
    // With the warning on, a part drawn before it was turned on is drawn
    // again for its marks.
    const QRegion onScreen = painted & QRect(QPoint(0, 0), size);
    if (State.ClipWarning) {
        view.valid &= view.marked;
        if (view.marks.empty())
            view.marks.resize(size_t(size.width()) * size_t(size.height()));
    }
    const downscale::MarkPlane marks =
        State.ClipWarning ? downscale::MarkPlane{view.marks.data(), size.width()} : downscale::MarkPlane{};
    const QRegion missing = onScreen - view.valid;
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
                                    fastcomposite::Threads(), marks);
        view.valid += missing;
        if (State.ClipWarning)
            view.marked += missing;
        else
            view.marked -= missing;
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

void TForm1::ClipWarning1Click()
{
    State.ClipWarning = !State.ClipWarning;
    ViewOptionsChanged();
    if (isVisible())
        PaintNow();
}

void TForm1::Histogram1Click()
{
    if (State.Form5)
        State.Form5->Toggle();
}

void TForm1::ViewOptionsChanged()
{
    ClipWarning1->setChecked(State.ClipWarning);
    Histogram1->setChecked(State.Form5 && State.Form5->isVisible());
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
