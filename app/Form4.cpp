#include "Form4.h"

#include "Form1.h"
#include "FileDrops.h"
#include "PictureSave.h"
#include "ProgramState.h"
#include "Knobs.h"
#include "Application.h"
#include "Menus.h"
#include "QuestionBox.h"
#include "PictureFormat.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// Where each knob's slider stands, in slider order; captions and ranges
// come from the knob table. Neighbours overlap by one pixel: each is 17
// high, 16 apart.
constexpr int kSliderTops[] = {0, 16, 32, 48, 64, 80, 96};
// Each knob's slider and caption.
constexpr platform::TScrollBar *TForm4::*kSliderMembers[] = {
    &TForm4::ScrollBar1, &TForm4::ScrollBar2, &TForm4::ScrollBar3, &TForm4::ScrollBar4,
    &TForm4::ScrollBar5, &TForm4::ScrollBar6, &TForm4::ScrollBar7};
constexpr QLabel *TForm4::*kLabelMembers[] = {&TForm4::Label1, &TForm4::Label2, &TForm4::Label3,
                                              &TForm4::Label4, &TForm4::Label5, &TForm4::Label6,
                                              &TForm4::Label7};
static_assert(std::size(kSliderTops) == kKnobCount && std::size(kSliderMembers) == kKnobCount &&
                  std::size(kLabelMembers) == kKnobCount,
              "a slider, a caption and a place for every knob");

} // namespace

// The panel's title is the program's name.
TForm4::TForm4() : TForm(Frame::Tool, QStringLiteral("Lumivane"))
{
    setWindowRole(QStringLiteral("knobs"));
    SetStayOnTop(true);
    SetOwner(State.Form1);
    SetCenterOnFirstShow(true);
    // A panel beside the picture: its knobs' tooltips show while the
    // picture window is the active one too.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setPixelSize(11);
    setFont(designFont);

    MainMenu1 = new QMenuBar;
    //: the knob panel's menu
    File1 = MainMenu1->addMenu(tr("File"));
    connect(File1, &QMenu::aboutToShow, this, [this] { platform::Guarded([this] { File1Click(); }); });
    //: File menu item: asks for a picture to open
    Open1 = platform::AddMenuItem(File1, tr("Open"), [this] { Open1Click(); });
    //: File menu item: saves the picture over the file it was opened from
    Save1 = platform::AddMenuItem(File1, tr("Save"), [this] { Save1Click(); });
    //: File menu item: saves the picture under a new name ("Save As"),
    //: written as one word here
    SaveAs1 = platform::AddMenuItem(File1, tr("SaveAs"), [this] { SaveAs1Click(); });
    platform::AddMenuItem(File1, QStringLiteral("-"));
    //: File menu item: turns the program's sounds off
    BeSilent1 = platform::AddMenuItem(File1, tr("Be Silent"), [this] { BeSilent1Click(); });
    //: File menu item: turns the program's sounds back on
    MakeNoise1 = platform::AddMenuItem(File1, tr("Make Noise"), [this] { MakeNoise1Click(); });
    platform::AddMenuItem(File1, QStringLiteral("-"));
    //: File menu item: quits the program
    Exit1 = platform::AddMenuItem(File1, tr("Exit"), [this] { Exit1Click(); });
    //: the knob panel's menu bar item: shows the help window
    Help1 = platform::AddMenuItem(MainMenu1, tr("Help"), [this] { Help1Click(); });
    //: the knob panel's menu bar item: shows the about window
    About1 = platform::AddMenuItem(MainMenu1, tr("About"), [this] { About1Click(); });
    //: the knob panel's menu bar item: minimizes (hides) all of the
    //: program's windows; a short word, like the menu bar's others
    Minimize1 = platform::AddMenuItem(MainMenu1, tr("Min"), [this] { Minimize1Click(); });
    SetMenuBar(MainMenu1);
    // The desktop's keys for these commands, on either window, shown in the
    // menus.
    const std::pair<QAction *, QKeySequence::StandardKey> keys[] = {
        {Open1, QKeySequence::Open}, {Save1, QKeySequence::Save},
        {SaveAs1, QKeySequence::SaveAs}, {Exit1, QKeySequence::Quit},
        {Help1, QKeySequence::HelpContents}};
    for (const auto &[item, key] : keys)
        platform::SetStandardShortcut(item, key, Qt::ApplicationShortcut);
    SetFixedClientSize(295, 148);

    QWidget *client = Client();
    constexpr int kCaptionMargin = 4;
    int captionsRight = 0;
    for (size_t i = 0; i < kKnobCount; ++i) {
        const Knob &knob = kKnobs[i];
        const int top = kSliderTops[i];
        auto *bar = new platform::TScrollBar(client, 0, top, 233, 17, knob.min, knob.max);
        bar->OnChange = [this] { ScrollBar1Change(); };
        const QString caption = QCoreApplication::translate("KnobNames", knob.caption);
        bar->SetCaption(caption);
        this->*kSliderMembers[i] = bar;
        auto *label = new QLabel(caption, client);
        // Ties the caption to its slider for assistive technology.
        label->setBuddy(bar);
        label->move(240, top + 4);
        label->adjustSize();
        label->resize(label->width(), 13);
        this->*kLabelMembers[i] = label;
        captionsRight = std::max(captionsRight, label->geometry().right() + 1);
    }
    // A caption in another language may be longer than the design's column
    // beside the sliders: the panel grows to show it whole.
    if (captionsRight + kCaptionMargin > ClientWidth())
        SetFixedClientSize(captionsRight + kCaptionMargin, ClientHeight());
    //: the knob panel's button: every knob back to 0, and Memory A<>B's
    //: bank emptied
    Button1 = new QPushButton(tr("Reset"), client);
    Button1->setGeometry(4, 120, 137, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { platform::Guarded([this] { Button1Click(); }); });
    //: the knob panel's button: swaps the knobs' positions with the ones it
    //: keeps, so that two settings (A and B) can be compared
    Button2 = new QPushButton(tr("Memory A<>B"), client);
    Button2->setGeometry(144, 120, 137, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { platform::Guarded([this] { Button2Click(); }); });
    // Tab order follows the design: the sliders top to bottom, then the
    // buttons.
    QWidget *previous = ScrollBar1;
    for (QWidget *next : {static_cast<QWidget *>(ScrollBar2), static_cast<QWidget *>(ScrollBar3),
                          static_cast<QWidget *>(ScrollBar4), static_cast<QWidget *>(ScrollBar5),
                          static_cast<QWidget *>(ScrollBar6), static_cast<QWidget *>(ScrollBar7),
                          static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button2)}) {
        setTabOrder(previous, next);
        previous = next;
    }
    // The panel's first activation puts the focus on the first knob; later
    // activations give it back to whichever control last had it.
    ScrollBar1->setFocus(Qt::OtherFocusReason);

    new TFileDrops(this, [](const QString &name) { State.Form1->OpenDropped(name); });

    OnCreate = [this] { State.Form4 = this; };
    OnClose = [this] { FormClose(); };
}

TForm4::~TForm4() { State.Form4 = nullptr; }

std::array<platform::TScrollBar *, kKnobCount> TForm4::ScrollBars() const
{
    std::array<platform::TScrollBar *, kKnobCount> bars;
    for (size_t i = 0; i < kKnobCount; ++i)
        bars[i] = this->*kSliderMembers[i];
    return bars;
}

KnobPositions TForm4::Positions() const
{
    KnobPositions positions;
    const auto bars = ScrollBars();
    for (size_t i = 0; i < kKnobCount; ++i)
        positions[i] = bars[i]->Position();
    return positions;
}

void TForm4::ScrollBar1Change()
{
    ++renderCount_;
    RenderPicture();
}

void TForm4::RenderPicture()
{
    TWin &source = *State.SourceSurface;
    // What the picture window shows is drawn and repainted first; the rest
    // follows on a worker.
    State.Render.Composite(*State.WorkingSurface, source, KnobArguments(source, Positions()),
                           State.Form1->OnScreenPart(), false);
    State.Form1->WorkingPictureChanged();
    State.Form1->FormPaint();
    State.Render.StartRest();
}

void TForm4::Button1Click()
{
    State.Form1->Beeper(Cue::Pop);
    for (platform::TScrollBar *bar : ScrollBars())
        bar->SetPosition(0);
    State.MemoryBank = Positions();
}

void TForm4::Button2Click()
{
    State.Form1->Beeper(Cue::Pop);
    const auto bars = ScrollBars();
    for (size_t i = 0; i < bars.size(); ++i) {
        const int32_t scratch = bars[i]->Position();
        bars[i]->SetPosition(State.MemoryBank[i]);
        State.MemoryBank[i] = scratch;
    }
}

void TForm4::FormClose() { platform::Application->Terminate(); }

void TForm4::File1Click() { State.Form1->Beeper(Cue::Click); }

void TForm4::Open1Click() { State.Form1->OpenPicture(); }

void TForm4::Save1Click()
{
    if (State.FileName.isEmpty())
        return;
    try {
        PictureFormatForName(State.FileName.toStdString());
    } catch (const UnwritableName &e) {
        //: after the message that the picture's name is of a format Lumivane
        //: cannot write, which lists the formats it writes; SaveAs is the
        //: File menu item
        throw UnwritableName(
            tr("%1 Use SaveAs to save the picture under a name of one of them.")
                .arg(QString::fromUtf8(e.what()))
                .toStdString());
    }
    SaveWorkingPicture(State.FileName, State.FileName);
}

void TForm4::SaveAs1Click()
{
    platform::TSaveDialog &dialog = State.Form1->SaveDialog1;
    dialog.FileName = State.FileName;
    // A name that cannot be written, or another picture's that the user
    // would rather keep, brings the dialog back for another name.
    for (;;) {
        if (!dialog.Execute())
            return;
        const QFileInfo chosen(dialog.FileName);
        if (dialog.FileName.endsWith(QLatin1Char('/')) || chosen.isDir())
            //: SaveAs's error: %1 is the name chosen in its dialog
            throw std::runtime_error(tr("%1 names a folder, not a file. Choose a name for the "
                                        "picture's file in it.")
                                         .arg(dialog.FileName)
                                         .toStdString());
        try {
            PictureFormatForName(dialog.FileName.toStdString());
        } catch (const UnwritableName &e) {
            platform::Application->ShowException(QString::fromStdString(e.what()));
            if (platform::Application->Terminated())
                return;
            continue;
        }
        // One slip of a key must not destroy another picture.
        const bool editedFile = chosen == QFileInfo(State.FileName);
        if (!chosen.exists() || editedFile ||
            //: asked when the name chosen for SaveAs is another file's; %1
            //: is its name
            platform::AskYesNo(tr("%1 already exists. Replace it?").arg(chosen.fileName())))
            break;
        if (platform::Application->Terminated())
            return;
    }
    const QString previous = State.FileName;
    State.FileName = dialog.FileName;
    if (!State.FileName.isEmpty())
        SaveWorkingPicture(State.FileName, previous);
}

void TForm4::BeSilent1Click() { State.Form1->BeSilent1Click(); }

void TForm4::MakeNoise1Click() { State.Form1->NoSounds1Click(); }

void TForm4::Exit1Click() { platform::Application->Terminate(); }

void TForm4::Help1Click() { State.Form1->Help1Click(); }

void TForm4::About1Click() { State.Form1->About1Click(); }

void TForm4::Minimize1Click()
{
    State.Form1->Beeper(Cue::Exit);
    platform::Application->Minimize();
}
