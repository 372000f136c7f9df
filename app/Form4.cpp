#include "Form4.h"

#include "Form1.h"
#include "PictureSave.h"
#include "ProgramState.h"
#include "Knobs.h"
#include "Application.h"
#include "Menus.h"
#include "QuestionBox.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <stdexcept>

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
    File1 = MainMenu1->addMenu(QStringLiteral("File"));
    connect(File1, &QMenu::aboutToShow, this, [this] { platform::Guarded([this] { File1Click(); }); });
    Open1 = platform::AddMenuItem(File1, QStringLiteral("Open"), [this] { Open1Click(); });
    Save1 = platform::AddMenuItem(File1, QStringLiteral("Save"), [this] { Save1Click(); });
    SaveAs1 = platform::AddMenuItem(File1, QStringLiteral("SaveAs"), [this] { SaveAs1Click(); });
    platform::AddMenuItem(File1, QStringLiteral("-"));
    BeSilent1 = platform::AddMenuItem(File1, QStringLiteral("Be Silent"), [this] { BeSilent1Click(); });
    MakeNoise1 = platform::AddMenuItem(File1, QStringLiteral("Make Noise"), [this] { MakeNoise1Click(); });
    platform::AddMenuItem(File1, QStringLiteral("-"));
    Exit1 = platform::AddMenuItem(File1, QStringLiteral("Exit"), [this] { Exit1Click(); });
    Help1 = platform::AddMenuItem(MainMenu1, QStringLiteral("Help"), [this] { Help1Click(); });
    About1 = platform::AddMenuItem(MainMenu1, QStringLiteral("About"), [this] { About1Click(); });
    Minimize1 = platform::AddMenuItem(MainMenu1, QStringLiteral("Min"), [this] { Minimize1Click(); });
    SetMenuBar(MainMenu1);
    SetFixedClientSize(295, 148);

    QWidget *client = Client();
    for (size_t i = 0; i < kKnobCount; ++i) {
        const Knob &knob = kKnobs[i];
        const int top = kSliderTops[i];
        auto *bar = new platform::TScrollBar(client, 0, top, 233, 17, knob.min, knob.max);
        bar->OnChange = [this] { ScrollBar1Change(); };
        bar->SetCaption(QString::fromLatin1(knob.caption));
        this->*kSliderMembers[i] = bar;
        auto *label = new QLabel(QString::fromLatin1(knob.caption), client);
        // Ties the caption to its slider for assistive technology.
        label->setBuddy(bar);
        label->move(240, top + 4);
        label->adjustSize();
        label->resize(label->width(), 13);
        this->*kLabelMembers[i] = label;
    }
    Button1 = new QPushButton(QStringLiteral("Reset"), client);
    Button1->setGeometry(4, 120, 137, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { platform::Guarded([this] { Button1Click(); }); });
    Button2 = new QPushButton(QStringLiteral("Memory A<>B"), client);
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

void TForm4::Open1Click()
{
    State.FileName.clear();
    State.Form1->Hide();
    State.Form1->Show();
}

void TForm4::Save1Click()
{
    if (State.LoadFailed)
        throw std::runtime_error(
            QStringLiteral("Nothing was loaded from %1, so Save will not write over it. Use "
                           "SaveAs to save the picture under a name.")
                .arg(State.FileName)
                .toStdString());
    if (State.FileName.isEmpty())
        return;
    SaveWorkingPicture(State.FileName, State.FileName);
}

void TForm4::SaveAs1Click()
{
    platform::TSaveDialog &dialog = State.Form1->SaveDialog1;
    dialog.FileName = State.FileName;
    if (!dialog.Execute())
        return;
    const QFileInfo chosen(dialog.FileName);
    if (dialog.FileName.endsWith(QLatin1Char('/')) || chosen.isDir())
        throw std::runtime_error(QStringLiteral("%1 names a folder, not a file. Choose a name for the "
                                                "picture's file in it.")
                                     .arg(dialog.FileName)
                                     .toStdString());
    // One slip of a key must not destroy another picture.
    const bool editedFile = !State.LoadFailed && chosen == QFileInfo(State.FileName);
    if (chosen.exists() && !editedFile &&
        !platform::AskYesNo(QStringLiteral("%1 already exists. Replace it?").arg(chosen.fileName())))
        return;
    const QString previous = State.FileName;
    State.FileName = dialog.FileName;
    // The picture on screen is now meant for this name.
    State.LoadFailed = false;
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
