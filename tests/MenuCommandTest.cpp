// The menu commands of both menus, the sound cues they play, and saving.

#include "AppTestSupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <tuple>

namespace {

using Cues = AppFixture;

// Beeper maps 0 through 7 to eight cues in order, and the twelve calls below must yield exactly
// those eight entries. So -1, 8 and the two int32 limits must each play nothing. Only 7 plays RAIR
// with its flag set; 6 plays the same sound without it.
TEST_F(Cues, BeeperPlaysEachCueByNameAndOnlyCueSevenWaits)
{
    CreateForms({});
    // One entry for each number from 0 to 7, in call order. Entries 6 and 7 differ only in the
    // flag.
    const std::vector<PlayedCue> expected = {
        {QStringLiteral("RSTART"), false}, {QStringLiteral("RCLICK"), false},
        {QStringLiteral("RTICK"), false},  {QStringLiteral("RPOP"), false},
        {QStringLiteral("RSTRUM"), false}, {QStringLiteral("REXIT"), false},
        {QStringLiteral("RAIR"), false},   {QStringLiteral("RAIR"), true},
    };
    // The outliers sit just past each end of the range and at the int32 limits. Because expected
    // holds eight entries, any sound from them would lengthen the list and fail the check.
    for (int32_t n : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, INT32_MIN, INT32_MAX})
        form1->Beeper(n);
    EXPECT_EQ(sink.played, expected);

    // With the switch off nothing plays, the closing cue included.
    sink.played.clear();
    // SoundSwitch lives in the shared State, so every later Beeper call in this test reads it off.
    State.SoundSwitch = false;
    for (int32_t n = 0; n <= 7; ++n)
        form1->Beeper(n);
    EXPECT_TRUE(sink.played.empty());
}

// Each named cue carries the number its sound was given.
TEST_F(Cues, EachNamedCuePlaysItsOwnSound)
{
    // The forms are built without a picture; Beeper needs nothing more.
    CreateForms({});
    // Pairs each Cue value with the single entry its call must record.
    const struct {
        Cue cue;
        PlayedCue played;
    } cases[] = {
        {Cue::Start, {QStringLiteral("RSTART"), false}},
        {Cue::Click, {QStringLiteral("RCLICK"), false}},
        {Cue::Tick, {QStringLiteral("RTICK"), false}},
        {Cue::Pop, {QStringLiteral("RPOP"), false}},
        {Cue::Strum, {QStringLiteral("RSTRUM"), false}},
        {Cue::Exit, {QStringLiteral("REXIT"), false}},
        {Cue::Air, {QStringLiteral("RAIR"), false}},
        {Cue::AirToEnd, {QStringLiteral("RAIR"), true}},
    };
    for (const auto &c : cases) {
        // Cleared on each round, so each comparison sees only this call's entry.
        sink.played.clear();
        form1->Beeper(c.cue);
        // The cue's integer value goes into the failure message to name the failing case.
        EXPECT_EQ(sink.played, std::vector<PlayedCue>{c.played}) << static_cast<int32_t>(c.cue);
    }
}

// Runs the commands in a fixed sequence whose state carries over. After the panel Be Silent row,
// Help plays nothing. Each Make Noise row then restores sound and plays RSTART. Reordering the
// rows changes which cues are expected.
TEST_F(Cues, CommandsPlayTheirCuesFromEitherMenu)
{
    Start({MakePicture(QStringLiteral("c.bmp"), 4, 4)});
    struct Case {
        const char *what;
        QAction *item;
        std::vector<QString> cues;
        QWidget *shown;
    };
    // Each row gives the label, the action, the cue names it must play, and the window it must
    // leave visible, or null when it shows none.
    const std::vector<Case> cases = {
        {"panel Help", form4->Help1, {QStringLiteral("REXIT")}, form3},
        {"popup Help", form1->Help1, {QStringLiteral("REXIT")}, form3},
        {"panel About", form4->About1, {QStringLiteral("RSTRUM")}, form2},
        {"popup About", form1->About1, {QStringLiteral("RSTRUM")}, form2},
        {"panel Be Silent", form4->BeSilent1, {}, nullptr},
        {"Help while silent", form4->Help1, {}, form3},
        {"panel Make Noise", form4->MakeNoise1, {QStringLiteral("RSTART")}, nullptr},
        {"popup Be Silent", form1->BeSilent1, {}, nullptr},
        {"popup Make Noise", form1->NoSounds1, {QStringLiteral("RSTART")}, nullptr},
        {"Save", form4->Save1, {}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        sink.played.clear();
        // CueNames is read as soon as trigger returns, so the cue must be played inside the
        // triggered handler.
        c.item->trigger();
        EXPECT_EQ(CueNames(), c.cues);
        // The sound toggles and Save show no window, so visibility is checked only where a window
        // is named.
        if (c.shown) {
            EXPECT_TRUE(c.shown->isVisible());
        }
    }
    // errors gathers what the program reported; the Save row must add nothing.
    EXPECT_TRUE(errors.empty());
    // After the whole sequence, neither popup sound item is left checked. They act as commands,
    // not as check marks.
    EXPECT_FALSE(State.Form1->BeSilent1->isChecked());
    EXPECT_FALSE(State.Form1->NoSounds1->isChecked());
}

// Opens the File menu and closes it again with no item chosen. The click must come from the
// opening alone.
TEST_F(Cues, OpeningTheFileMenuClicksEvenWithoutAChoice)
{
    Start({MakePicture(QStringLiteral("f.bmp"), 4, 4)});
    sink.played.clear();
    // popup() shows the menu without blocking, so hide() can close it at once.
    form4->File1->popup(QPoint(10, 10));
    form4->File1->hide();
    EXPECT_EQ(CueNames(), std::vector<QString>{QStringLiteral("RCLICK")});
}

// Help and About run first so that form3 and form2 are on screen and take part in the minimize
// check.
TEST_F(Cues, MinPlaysItsCueAndTakesEveryWindowOffTheScreen)
{
    Start({MakePicture(QStringLiteral("n.bmp"), 4, 4)});
    form1->Help1Click();
    form1->About1Click();
    // Cleared so that only Min's cue is compared.
    sink.played.clear();
    form4->Minimize1->trigger();
    EXPECT_EQ(CueNames(), std::vector<QString>{QStringLiteral("REXIT")});
    // Each form's window role labels a failure, so the message names which window stayed up.
    for (QWidget *w : {static_cast<QWidget *>(form1), static_cast<QWidget *>(form2),
                       static_cast<QWidget *>(form3), static_cast<QWidget *>(form4)})
        EXPECT_TRUE(w->isMinimized()) << w->windowRole().toStdString();

    // Bringing one back brings back all.
    form4->showNormal();
    // Restoring form4 alone must restore all four forms.
    for (QWidget *w : {static_cast<QWidget *>(form1), static_cast<QWidget *>(form2),
                       static_cast<QWidget *>(form3), static_cast<QWidget *>(form4)})
        EXPECT_FALSE(w->isMinimized()) << w->windowRole().toStdString();
}

// Checks the structure of both menus: captions in order, then which items carry keys.
TEST_F(Cues, TheMenusHoldTheirItemsInOrder)
{
    CreateForms({});
    // Turns each action into its text, or "-" for a separator, so that a whole menu compares as
    // one string list.
    const auto captions = [](const QList<QAction *> &actions) {
        QStringList out;
        for (QAction *a : actions)
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    EXPECT_EQ(captions(form4->MainMenu1->actions()),
              (QStringList{"File", "Help", "About", "Min"}));
    EXPECT_EQ(captions(form4->File1->actions()),
              (QStringList{"Open", "Save", "SaveAs", "-", "Be Silent", "Make Noise", "-", "Exit"}));
    // The popup menu ends with a separator after Histogram.
    EXPECT_EQ(captions(form1->PopupMenu1->actions()),
              (QStringList{"Help", "About", "-", "Be Silent", "Make Noise", "-",
                           "Clipping Warning", "Histogram", "-"}));
    // The desktop's keys, shown in the menus; the rest have none.
    const auto keys = [](QAction *a) { return a->shortcut().toString(); };
    // shortcut().toString() gives the portable text form, such as "Ctrl+Shift+S", whatever the
    // platform's key names.
    EXPECT_EQ(keys(form4->Open1), QStringLiteral("Ctrl+O"));
    EXPECT_EQ(keys(form4->Save1), QStringLiteral("Ctrl+S"));
    EXPECT_EQ(keys(form4->SaveAs1), QStringLiteral("Ctrl+Shift+S"));
    EXPECT_EQ(keys(form4->Exit1), QStringLiteral("Ctrl+Q"));
    EXPECT_EQ(keys(form4->Help1), QStringLiteral("F1"));
    EXPECT_EQ(keys(form1->Help1), QStringLiteral("F1"));
    // These seven items must have no key at all.
    for (QAction *a : {form4->BeSilent1, form4->MakeNoise1, form4->About1, form4->Minimize1,
                       form1->About1, form1->BeSilent1, form1->NoSounds1})
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
}

// The keys work on either window, whichever has the focus, and the focus
// starts on Red Tint, so that the arrows move a knob at once.
TEST_F(Cues, TheFocusStartsOnRedTintAndTheCommandKeysWorkOnBothWindows)
{
    // The path is kept, because Ctrl+S later rewrites this same file.
    const QString path = MakePicture(QStringLiteral("k.bmp"), 6, 4);
    Start({path});
    // Nothing but the start has activated a window.
    const QDeadlineTimer deadline(5000);
    // Focus arrives through event processing once the window activates, so this polls for up to
    // five seconds. qWait lets events run in between.
    while (QApplication::focusWidget() != form4->ScrollBar1 && !deadline.hasExpired())
        QTest::qWait(10);
    ASSERT_EQ(QApplication::focusWidget(), form4->ScrollBar1);
    // One Right press moves ScrollBar1 from its starting position to 1. That proves the knob had
    // the keyboard focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(form4->ScrollBar1->Position(), 1);

    // The same key checks run on form4, then on form1.
    for (QWidget *window : {static_cast<QWidget *>(form4), static_cast<QWidget *>(form1)}) {
        SCOPED_TRACE(window->windowRole().toStdString());
        // The key, with the window active as the user's click makes it.
        const auto press = [window](Qt::Key key, Qt::KeyboardModifiers modifiers) {
            // Activation is waited for before each key, so the shortcut is looked up from the
            // window being tested.
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            // Falls back to the window itself when no widget holds the focus.
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            QTest::keyClick(target, key, modifiers);
        };
        // Each tuple holds a key, its modifiers and the title of the dialog it must open: Ctrl+O
        // opens the loading dialog, Ctrl+Shift+S the save dialog.
        for (const auto &[key, modifiers, title] :
             {std::tuple{Qt::Key_O, Qt::KeyboardModifiers(Qt::ControlModifier),
                         QStringLiteral("Please Choose a Bitmap to Load and Edit")},
              std::tuple{Qt::Key_S, Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier),
                         QStringLiteral("Save New Bitmap")}}) {
            QString seen;
            // The handler is registered before the key is pressed. It records the title and
            // rejects, so the command ends without loading or saving.
            WhenModal([&seen](QWidget *w) {
                seen = w->windowTitle();
                qobject_cast<QDialog *>(w)->reject();
            });
            press(key, modifiers);
            // If no dialog appeared, seen stays empty and this fails.
            EXPECT_EQ(seen, title);
        }

        // Hidden first, so that F1 has something visible to show.
        form3->hide();
        press(Qt::Key_F1, Qt::NoModifier);
        EXPECT_TRUE(form3->isVisible());

        // With the file gone, its reappearance proves that Ctrl+S wrote it.
        ASSERT_TRUE(QFile::remove(path));
        press(Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(QFile::exists(path));
        // The written file holds the working picture's pixels.
        EXPECT_EQ(PixelsOf(*LoadSurface(path)), PixelsOf(*State.WorkingSurface));
        // Ctrl+S, and the dialogs cancelled above, must not end the application.
        EXPECT_FALSE(platform::Application->Terminated());
    }
    form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form1));
    // Ctrl+Q goes last because it ends the application. The test reads the Terminated flag rather
    // than waiting for an exit.
    QTest::keyClick(form1, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(platform::Application->Terminated());
    EXPECT_TRUE(errors.empty());
}

// A picture opened after Min comes back on the screen with its panel.
TEST_F(Cues, OpenAfterMinShowsTheWindowsAgain)
{
    // Min first, so that the open below starts from minimized windows.
    Start({MakePicture(QStringLiteral("m.bmp"), 4, 4)});
    form4->Minimize1->trigger();
    ASSERT_TRUE(form1->isMinimized());
    // Queues the new picture's path as the answer to the next open dialog.
    AnswerOpenDialogs({MakePicture(QStringLiteral("n.bmp"), 8, 3, 2)});
    form4->Open1Click();
    // A client width of 8 shows that the new 8-wide picture was loaded.
    EXPECT_EQ(form1->ClientWidth(), 8);
    EXPECT_TRUE(form1->isVisible());
    EXPECT_FALSE(form1->isMinimized());
    EXPECT_FALSE(form4->isMinimized());
    // The application-wide minimized flag must clear as well as each window's state.
    EXPECT_FALSE(platform::Application->Minimized());
}

// A file dropped on either window opens as Open would; of several, the
// first; other things dropped are not taken.
TEST_F(Cues, AFileDroppedOnEitherWindowOpens)
{
    // Sets the fourth knob to 30, so the comparison below shows the knobs were applied to each
    // dropped picture.
    Start({MakePicture(QStringLiteral("d.bmp"), 4, 4)});
    SetKnobs({0, 0, 0, 30, 0, 0, 0});
    const QString first = MakePicture(QStringLiteral("first.bmp"), 7, 3, 2);
    const QString second = MakePicture(QStringLiteral("second.bmp"), 5, 5, 3);
    // Sends a drag-enter and then a drop straight to the target and lets queued work run. It
    // returns true only if both events were accepted.
    const auto drop = [](QWidget *target, QMimeData &data) {
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        // Lets any work the drop queued finish before the checks.
        QCoreApplication::processEvents();
        return enter.isAccepted() && dropped.isAccepted();
    };
    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    // Plain text is refused and the picture stays 4 wide.
    EXPECT_FALSE(drop(form1, text));
    EXPECT_EQ(State.WorkingSurface->width(), 4);

    struct Case {
        QWidget *target;
        QList<QUrl> urls;
        QString opened;
    };
    // Two URLs on form1 open the first. A single URL on ScrollBar3, a child widget of form4, must
    // still open it.
    for (const Case &c : {Case{form1, {QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)}, first},
                          Case{form4->ScrollBar3, {QUrl::fromLocalFile(second)}, second}}) {
        SCOPED_TRACE(c.opened.toStdString());
        QMimeData files;
        files.setUrls(c.urls);
        EXPECT_TRUE(drop(c.target, files));
        EXPECT_EQ(State.FileName, c.opened);
        // The expected picture is the freshly loaded file rendered through the current knob
        // values, as the working surface should be.
        auto expected = LoadSurface(c.opened);
        RenderKnobs(*expected, *LoadSurface(c.opened), Knobs());
        EXPECT_EQ(PixelsOf(*State.WorkingSurface), PixelsOf(*expected));
        // The title stays the program's name, with no file name.
        EXPECT_EQ(form1->windowTitle(), QStringLiteral("Lumivane"));
    }
    EXPECT_TRUE(errors.empty());
}

using Saving = AppFixture;

// Answers the save dialog by typing `typed` into its file field, after
// recording what the dialog was preset with.
struct SaveAnswer {
    // title, preset and suffix record the dialog's title, its first selected file (empty if none)
    // and its default suffix.
    QString title, preset, suffix;
    // The filter list, in the order the dialog shows it.
    QStringList filters;
    // True unless the dialog was given DontConfirmOverwrite.
    bool confirmsOverwrite = true;
    // True when the dialog was still visible after accept, because it took the name as a folder.
    bool stayedOpen = false;
};

// Types `name` into the dialog's file field as a user would.
void TypeName(QFileDialog *d, const QString &name)
{
    // A user's typing drops the preset's selection in the file list; the
    // offscreen field never has the focus that makes it do so.
    for (QAbstractItemView *view : d->findChildren<QAbstractItemView *>())
        if (view->selectionModel())
            view->selectionModel()->clearSelection();
    // Looks up the line edit by the object name of QFileDialog's widget-based layout.
    d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
}

// `question`, when given, answers the question that may follow the dialog.
void AnswerSave(SaveAnswer &seen, const QString &typed,
                std::function<void(QMessageBox *)> question = {})
{
    // seen is captured by reference, so it must outlive the dialog; typed and question are
    // captured by value.
    WhenModal([&seen, typed, question](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_TRUE(d);
        seen.title = d->windowTitle();
        // value(0) gives an empty string when nothing is selected.
        seen.preset = d->selectedFiles().value(0);
        seen.suffix = d->defaultSuffix();
        seen.filters = d->nameFilters();
        seen.confirmsOverwrite = !d->testOption(QFileDialog::DontConfirmOverwrite);
        // A null typed string cancels the dialog; an empty but non-null one would still be typed.
        if (typed.isNull()) {
            d->reject();
            return;
        }
        auto *edit = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(edit);
        // A user's typing drops the preset's selection in the file list;
        // the offscreen field never has the focus that makes it do so.
        for (QAbstractItemView *view : d->findChildren<QAbstractItemView *>())
            if (view->selectionModel())
                view->selectionModel()->clearSelection();
        edit->setText(typed);
        // Registered before accept, because the question may open while accept runs and must find
        // this handler waiting.
        if (question)
            WhenModal([question](QWidget *next) {
                auto *box = qobject_cast<QMessageBox *>(next);
                ASSERT_TRUE(box) << "not a question: " << next->metaObject()->className();
                question(box);
            });
        // accept runs the dialog's own checks on the name, which can keep it open.
        static_cast<QDialog *>(d)->accept();
        // The dialog took the name as a folder to go into and stayed open.
        seen.stayedOpen = d->isVisible();
        // The reject ends the modal loop, so the triggered command can return.
        if (seen.stayedOpen)
            d->reject();
    });
}

// Checks that Save overwrites the opened file with the knob-adjusted pixels.
TEST_F(Saving, SaveWritesTheAdjustedPictureOverTheOpenedFile)
{
    const QString path = MakePicture(QStringLiteral("open.bmp"), 7, 5);
    Start({path});
    SetKnobs({30, 0, 0, -20, 200, 0, 0});
    const auto adjusted = PixelsOf(*State.WorkingSurface);
    // The adjusted pixels must differ from the file, or the later match would prove nothing.
    ASSERT_NE(adjusted, PixelsOf(*LoadSurface(path)));
    form4->Save1->trigger();
    EXPECT_TRUE(errors.empty());
    // Reloading the same path now yields the adjusted pixels.
    EXPECT_EQ(PixelsOf(*LoadSurface(path)), adjusted);
}

TEST_F(Saving, SaveAsAddsTheExtensionAndLaterSavesGoToTheNewName)
{
    const QString path = MakePicture(QStringLiteral("orig.bmp"), 6, 6);
    // The original bytes prove later that the opened file was left alone.
    const QByteArray original = FileBytes(path);
    Start({path});
    SetKnobs({0, 50, 0, 0, 0, 0, 0});

    SaveAnswer seen;
    // A name without an extension; the default suffix turns it into copy.bmp.
    AnswerSave(seen, Path(QStringLiteral("copy")));
    form4->SaveAs1->trigger();
    EXPECT_EQ(seen.title, QStringLiteral("Save New Bitmap"));
    // The dialog is preset with the opened file's path.
    EXPECT_EQ(seen.preset, path);
    EXPECT_EQ(seen.suffix, QStringLiteral("bmp"));
    EXPECT_EQ(seen.filters,
              (QStringList{QStringLiteral("BMP (*.bmp *.dib)"), QStringLiteral("PNG (*.png)"),
                           QStringLiteral("JPEG (*.jpg *.jpeg *.jpe *.jfif *.jif)"),
                           QStringLiteral("TIFF (*.tiff *.tif)"), QStringLiteral("WebP (*.webp)"),
                           QStringLiteral("PPM (*.ppm)"), QStringLiteral("HEIC (*.heic *.heif *.hif)"),
                           QStringLiteral("AVIF (*.avif)"), QStringLiteral("JPEG XL (*.jxl)")}));
    // The dialog's own overwrite check is off; the program asks its own question instead.
    EXPECT_FALSE(seen.confirmsOverwrite);

    const QString copy = Path(QStringLiteral("copy.bmp"));
    EXPECT_EQ(State.FileName, copy);
    EXPECT_EQ(PixelsOf(*LoadSurface(copy)), PixelsOf(*State.WorkingSurface));
    EXPECT_EQ(FileBytes(path), original);

    // Save now writes to the new name.
    form4->ScrollBar3->SetPosition(-70);
    // With FileName now copy.bmp, Save writes there and leaves the original alone.
    form4->Save1->trigger();
    EXPECT_EQ(PixelsOf(*LoadSurface(copy)), PixelsOf(*State.WorkingSurface));
    EXPECT_EQ(FileBytes(path), original);

    // Onto an existing file: replaced once the question is answered Yes.
    form4->ScrollBar3->SetPosition(0);
    QString asked;
    // Typing the original path, an existing file other than the one being edited, brings up the
    // question; Yes replaces the file.
    AnswerSave(seen, path, [&asked](QMessageBox *box) {
        asked = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    form4->SaveAs1->trigger();
    // The question names the file without its folder.
    EXPECT_EQ(asked, QStringLiteral("orig.bmp already exists. Replace it?"));
    EXPECT_EQ(State.FileName, path);
    EXPECT_EQ(PixelsOf(*LoadSurface(path)), PixelsOf(*State.WorkingSurface));
    EXPECT_TRUE(errors.empty());
}

// Checks the program's own replace question for each answer, then saving with no question.
TEST_F(Saving, SaveAsOntoAnotherExistingFileAsksFirst)
{
    const QString edited = MakePicture(QStringLiteral("edited.bmp"), 6, 4);
    struct Case {
        const char *what;
        std::function<void(QMessageBox *)> answer;
        bool replaced;
    };
    // Each answer case gives its label, a callback that answers the box, and whether the file must
    // be replaced.
    const std::vector<Case> cases = {
        {"No", [](QMessageBox *box) { box->button(QMessageBox::No)->click(); }, false},
        {"Escape", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
        {"Enter, which rests on No", [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }, false},
        {"Yes", [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); }, true},
    };
    Start({edited});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // other.bmp is made anew each round, so each case starts from an existing file with known
        // bytes.
        const QString other = MakePicture(QStringLiteral("other.bmp"), 3, 3, 7);
        const QByteArray before = FileBytes(other);
        State.FileName = edited;
        // Nudging ScrollBar2 by 10 gives each save new pixels.
        form4->ScrollBar2->SetPosition(form4->ScrollBar2->Position() + 10);
        SaveAnswer seen;
        QString asked;
        // Any answer but Yes brings the dialog back for another name.
        bool cameBack = false;
        // For answers other than Yes, the handler also registers one for the file dialog that
        // reopens. Closing it ends SaveAs.
        AnswerSave(seen, other, [&](QMessageBox *box) {
            asked = box->text();
            if (!c.replaced)
                WhenModal([&cameBack](QWidget *w) {
                    cameBack = qobject_cast<QFileDialog *>(w) != nullptr;
                    w->close();
                });
            c.answer(box);
        });
        form4->SaveAs1->trigger();
        EXPECT_TRUE(errors.empty());
        // The dialog comes back exactly when the answer was not Yes.
        EXPECT_EQ(cameBack, !c.replaced);
        EXPECT_EQ(asked, QStringLiteral("other.bmp already exists. Replace it?"));
        if (c.replaced) {
            EXPECT_EQ(State.FileName, other);
            EXPECT_EQ(PixelsOf(*LoadSurface(other)), PixelsOf(*State.WorkingSurface));
        } else {
            EXPECT_EQ(State.FileName, edited);
            EXPECT_EQ(FileBytes(other), before);
        }
    }

    // The file being edited is saved again without a question; a new name
    // needs none either.
    for (const QString &name : {edited, Path(QStringLiteral("fresh.bmp"))}) {
        SCOPED_TRACE(name.toStdString());
        State.FileName = edited;
        form4->ScrollBar2->SetPosition(form4->ScrollBar2->Position() + 10);
        SaveAnswer seen;
        bool asked = false;
        // Would answer No if asked; the check below requires that no question came.
        AnswerSave(seen, name, [&asked](QMessageBox *box) {
            asked = true;
            box->button(QMessageBox::No)->click();
        });
        form4->SaveAs1->trigger();
        EXPECT_FALSE(asked);
        EXPECT_EQ(State.FileName, name);
        EXPECT_EQ(PixelsOf(*LoadSurface(name)), PixelsOf(*State.WorkingSurface));
        // Nothing was asked, so the answer still waits: take it away.
        for (QTimer *t : qApp->findChildren<QTimer *>(QStringLiteral("modal-driver")))
            t->deleteLater();
        // Runs the deleteLater calls now. The unused question handlers, found as application-owned
        // timers of that name, are gone before the next round's dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(errors.empty());
}

// Every spelling of a format's extension writes that format; a name
// without one gets the chosen filter's; a name of a format that is not
// written is refused and the dialog asks again.
TEST_F(Saving, SaveAsWritesTheFormatTheNameSaysOrAsksAgain)
{
    // Opening a PNG makes the preset name's filter PNG.
    const QString path = MakePicture(QStringLiteral("photo.png"), 6, 5);
    Start({path});
    SetKnobs({0, 0, 20, 0, 0, 0, 0});
    struct Case {
        QString typed, written;
        const char *signature;
    };
    // Each case gives the typed name, the name that must be written, and the leading bytes the
    // written file must start with.
    const std::vector<Case> cases = {
        {QStringLiteral("a.jfif"), QStringLiteral("a.jfif"), "\xff\xd8\xff"},
        {QStringLiteral("b.JPE"), QStringLiteral("b.JPE"), "\xff\xd8\xff"},
        {QStringLiteral("c.jif"), QStringLiteral("c.jif"), "\xff\xd8\xff"},
        {QStringLiteral("d.tif"), QStringLiteral("d.tif"), "II*"},
        {QStringLiteral("e.dib"), QStringLiteral("e.dib"), "BM"},
        // The preset name's filter (PNG) gives its extension.
        {QStringLiteral("f"), QStringLiteral("f.png"), "\x89PNG"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        State.FileName = path;
        SaveAnswer seen;
        AnswerSave(seen, Path(c.typed));
        form4->SaveAs1->trigger();
        // The message is built only when the check fails, so front() is read only when errors has
        // an entry.
        EXPECT_TRUE(errors.empty()) << errors.front().toStdString();
        EXPECT_EQ(State.FileName, Path(c.written));
        const QByteArray bytes = FileBytes(Path(c.written));
        EXPECT_TRUE(bytes.startsWith(c.signature)) << bytes.left(4).toHex().toStdString();
        // The reloaded file must hold 6 × 5 × 3 = 90 values, so no format changed the picture's
        // size.
        EXPECT_EQ(PixelsOf(*LoadSurface(Path(c.written))).size(), 6u * 5u * 3u);
    }

    // The filter chosen in the dialog gives a bare name its extension.
    State.FileName = path;
    // Chooses the JPEG filter before typing the bare name g. The filter's first pattern gives
    // g.jpg.
    WhenModal([this](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        d->selectNameFilter(QStringLiteral("JPEG (*.jpg *.jpeg *.jpe *.jfif *.jif)"));
        TypeName(d, Path(QStringLiteral("g")));
        static_cast<QDialog *>(d)->accept();
    });
    form4->SaveAs1->trigger();
    EXPECT_EQ(State.FileName, Path(QStringLiteral("g.jpg")));
    EXPECT_TRUE(FileBytes(Path(QStringLiteral("g.jpg"))).startsWith("\xff\xd8\xff"));

    // Refused names: said, nothing written, and the dialog comes back.
    for (const char *refused : {"h.gif", "i.tga", "j.txt"}) {
        SCOPED_TRACE(refused);
        errors.clear();
        State.FileName = path;
        // The folder listing before the attempt shows later that nothing was written.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        bool cameBack = false;
        // Types the refused name and registers a handler for the dialog that reopens, then
        // accepts.
        WhenModal([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            ASSERT_TRUE(d);
            TypeName(d, Path(QString::fromLatin1(refused)));
            // The dialog that comes back after the error: cancelled.
            WhenModal([&cameBack](QWidget *next) {
                cameBack = qobject_cast<QFileDialog *>(next) != nullptr;
                next->close();
            });
            static_cast<QDialog *>(d)->accept();
        });
        form4->SaveAs1->trigger();
        // Exactly one error per refused name.
        ASSERT_EQ(errors.size(), 1u);
        // The error opens with the full path and a colon.
        EXPECT_TRUE(errors[0].startsWith(Path(QString::fromLatin1(refused)) + QStringLiteral(": ")))
            << errors[0].toStdString();
        EXPECT_TRUE(errors[0].endsWith(QStringLiteral("it writes BMP, PNG, JPEG, TIFF, WebP, PPM, HEIC, "
                                                      "AVIF and JPEG XL.")))
            << errors[0].toStdString();
        EXPECT_TRUE(cameBack);
        EXPECT_EQ(State.FileName, path);
        // No file was created or removed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), before);
    }
}

// Save over a file of a format that is read but not written refuses,
// naming the formats written and SaveAs; the file stays as it was.
TEST_F(Saving, SaveOverAFileOfAFormatNotWrittenRefuses)
{
    // The smallest GIF: one white pixel.
    const QString gif = Path(QStringLiteral("g.gif"));
    {
        // The file sits in its own block, so QFile closes it before it is read back.
        QFile f(gif);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c0000"
                                    "0000010001000002024401003b"));
    }
    const QByteArray before = FileBytes(gif);
    Start({gif});
    // The GIF must open with no error, showing that the format is read.
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    // A knob change gives Save something to write.
    SetKnobs({10, 0, 0, 0, 0, 0, 0});
    form4->Save1->trigger();
    ASSERT_EQ(errors.size(), 1u);
    // The message names the format read, the formats written and SaveAs.
    EXPECT_EQ(errors[0], gif + QStringLiteral(": Lumivane reads GIF pictures but cannot write them; it "
                                              "writes BMP, PNG, JPEG, TIFF, WebP, PPM, HEIC, AVIF and "
                                              "JPEG XL. Use SaveAs to save the picture under a name of "
                                              "one of them."));
    // The GIF's bytes are untouched.
    EXPECT_EQ(FileBytes(gif), before);
    EXPECT_EQ(State.FileName, gif);
}

// A trailing slash on a name that does not exist is reported by the program. An existing folder,
// with or without the slash, is entered by the dialog, which stays open.
TEST_F(Saving, SaveAsToAFolderSaysSoAndWritesNothing)
{
    const QString path = MakePicture(QStringLiteral("f.bmp"), 4, 4);
    Start({path});
    ASSERT_TRUE(QDir().mkdir(Path(QStringLiteral("sub"))));
    // Lists folders and hidden entries as well, without . and .., so anything created shows up.
    const auto listing = [this] {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList before = listing();
    struct Case {
        QString typed;
        bool said; // the program says so; otherwise the dialog went into it
    };
    // Each case gives the name to type and whether the program, rather than the dialog, reports
    // it.
    const std::vector<Case> cases = {
        {Path(QStringLiteral("newfolder/")), true},
        {Path(QStringLiteral("sub/")), false},
        {Path(QStringLiteral("sub")), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        errors.clear();
        SaveAnswer seen;
        AnswerSave(seen, c.typed);
        form4->SaveAs1->trigger();
        // The dialog stays open exactly for the names it went into.
        EXPECT_EQ(seen.stayedOpen, !c.said);
        ASSERT_EQ(errors.size(), c.said ? 1u : 0u);
        if (c.said) {
            EXPECT_EQ(errors[0], c.typed + QStringLiteral(" names a folder, not a file. Choose a name "
                                                          "for the picture's file in it."));
        }
        EXPECT_EQ(State.FileName, path);
        EXPECT_EQ(listing(), before);
        // Nothing was written inside sub either.
        EXPECT_TRUE(QDir(Path(QStringLiteral("sub"))).isEmpty());
    }
}

// A null name makes AnswerSave cancel. ScrollBar1 at 99 gives an unsaved change that must not
// reach the file.
TEST_F(Saving, ACancelledSaveAsChangesNothing)
{
    const QString path = MakePicture(QStringLiteral("keep.bmp"), 5, 5);
    const QByteArray original = FileBytes(path);
    Start({path});
    form4->ScrollBar1->SetPosition(99);
    SaveAnswer seen;
    AnswerSave(seen, QString());
    form4->SaveAs1->trigger();
    EXPECT_EQ(State.FileName, path);
    EXPECT_EQ(FileBytes(path), original);
    // keep.bmp remains the only file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.bmp")});
}

TEST_F(Saving, AFailedSaveShowsTheErrorAndLeavesWhatWasThere)
{
    Start({MakePicture(QStringLiteral("w.bmp"), 5, 5)});
    form4->ScrollBar1->SetPosition(12);
    // A folder where the file should be: no write can replace it.
    const QString folder = Path(QStringLiteral("taken.bmp"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // A path whose folders do not exist.
    const QString noFolder = Path(QStringLiteral("no/such/folder/x.bmp"));
    for (const QString &name : {folder, noFolder}) {
        SCOPED_TRACE(name.toStdString());
        errors.clear();
        State.FileName = name; // as a confirmed SaveAs leaves it
        form4->Save1->trigger();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_FALSE(errors[0].isEmpty());
    }
    // The folder is still a folder and still empty.
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
    // The failed write created no folders along the missing path.
    EXPECT_FALSE(QFileInfo::exists(noFolder));
}

// The target lies in a missing folder and has no extension.
TEST_F(Saving, AFailedSaveAsStillTakesTheChosenName)
{
    const QString path = MakePicture(QStringLiteral("a.bmp"), 5, 5);
    Start({path});
    const QString target = Path(QStringLiteral("missing-folder/out"));
    SaveAnswer seen;
    AnswerSave(seen, target);
    form4->SaveAs1->trigger();
    // FileName takes the chosen name with .bmp added, even though the write failed.
    EXPECT_EQ(State.FileName, target + QStringLiteral(".bmp"));
    ASSERT_EQ(errors.size(), 1u);
    // The single error stands and no file exists at the new name.
    EXPECT_FALSE(QFileInfo::exists(State.FileName));
}

} // namespace
