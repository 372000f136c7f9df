#include "app/Form1.h"

#include "app/Form2.h"
#include "app/Form3.h"
#include "app/Form4.h"
#include "app/ProgramState.h"
#include "app/SurfaceLoads.h"
#include "controls/VelbrinSystemMenu.h"
#include "platform/Application.h"
#include "platform/Menus.h"
#include "platform/PictureReader.h"
#include "platform/QuestionBox.h"
#include "platform/SoundOutput.h"

#include <QFileInfo>
#include <QMenu>
#include <QPainter>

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
    // The loads replace both surfaces: no render may still be drawing.
    State.CompleteWorkingPicture();
    State.LoadFailed = true;
    LoadBothSurfaces(State.SourceSurface, State.WorkingSurface, name);
    State.LoadFailed = false;
    // What assistive technology tells of the picture.
    setAccessibleName(QFileInfo(State.FileName).fileName());
    setAccessibleDescription(QStringLiteral("%1 \u00d7 %2 pixels")
                                 .arg(State.WorkingSurface->width())
                                 .arg(State.WorkingSurface->height()));

    SetClientWidth(State.WorkingSurface->width());
    SetClientHeight(State.WorkingSurface->height());
    SetLeft(0);
    SetTop(0);
    KeepPositionWhenMapped();
    FormPaint();
    State.Form4->Show();
    Beeper(Cue::Click);
    // Both loads read the same file: its warnings are told once.
    for (const std::string &warning : State.SourceSurface->Extras.warnings)
        platform::TellLater(QString::fromStdString(warning));
}

void TForm1::FormPaint()
{
    // Nothing to draw once shut-down has freed the surfaces.
    if (!State.WorkingSurface)
        return;
    platform::DrawingContext *canvas = Canvas();
    if (!canvas) {
        // Outside a paint: paint now, which comes back here with a canvas.
        PaintNow();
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
    return {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
}

void TForm1::FormDestroy()
{
    // The worker must be gone before the surfaces it draws on.
    State.Render.Abandon();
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
