// Start-up, the picture window's show-time flow with its failure paths, and
// shut-down.

#include "AppTestSupport.h"
#include "LargePageSupport.h"
#include "LargePages.h"

#include <QDeadlineTimer>
#include <QThread>

#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

using StartUp = AppFixture;

TEST_F(StartUp, CreatingTheWindowsSetsUpTheProgramStateAndShowsNothing)
{
    struct Case {
        QStringList args;
        QString fileName;
    };
    for (const Case &c : {Case{{}, QString()},
                          Case{{QStringLiteral("first.bmp")}, QStringLiteral("first.bmp")},
                          Case{{QStringLiteral("a.bmp"), QStringLiteral("b.bmp"), QStringLiteral("c")},
                               QStringLiteral("a.bmp")}}) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        platform::Application->ResetForTest();
        State = TProgramState{};
        sink.played.clear();
        CreateForms(c.args);
        EXPECT_EQ(State.FileName, c.fileName);
        EXPECT_TRUE(State.SoundSwitch);
        ASSERT_TRUE(State.SourceSurface && State.WorkingSurface);
        EXPECT_NE(State.SourceSurface.get(), State.WorkingSurface.get());
        for (TWin *w : {State.SourceSurface.get(), State.WorkingSurface.get()}) {
            EXPECT_EQ(w->width(), 32);
            EXPECT_EQ(w->height(), 32);
        }
        EXPECT_EQ(State.MemoryBank, (KnobPositions{}));
        EXPECT_EQ(State.Form1, form1);
        EXPECT_EQ(State.Form2, form2);
        EXPECT_EQ(State.Form3, form3);
        EXPECT_EQ(State.Form4, form4);
        EXPECT_EQ(platform::Application->MainForm(), form1);
        for (QWidget *w : {static_cast<QWidget *>(form1), static_cast<QWidget *>(form2),
                           static_cast<QWidget *>(form3), static_cast<QWidget *>(form4)})
            EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(form4->RenderCount(), 0);
        EXPECT_TRUE(sink.played.empty());
    }
}

TEST_F(StartUp, ShowingWithAValidPictureFitsTheWindowAtTheCornerAndShowsThePanel)
{
    // Odd sizes: the client area must be exactly the picture's.
    const QString path = MakePicture(QStringLiteral("odd.bmp"), 5, 3);
    Start({path});

    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(form1->ClientWidth(), 5);
    EXPECT_EQ(form1->ClientHeight(), 3);
    EXPECT_EQ(form1->Left(), 0);
    EXPECT_EQ(form1->Top(), 0);
    EXPECT_TRUE(form1->isVisible());
    EXPECT_TRUE(form4->isVisible());
    EXPECT_EQ(sink.played, (std::vector<PlayedCue>{{QStringLiteral("RCLICK"), false}}));

    // Two separate surfaces, each holding the picture as loaded.
    ASSERT_NE(State.SourceSurface.get(), State.WorkingSurface.get());
    const auto expected = PixelsOf(*LoadSurface(path));
    EXPECT_EQ(PixelsOf(*State.SourceSurface), expected);
    EXPECT_EQ(PixelsOf(*State.WorkingSurface), expected);
    EXPECT_EQ(form4->RenderCount(), 0);
}

TEST_F(StartUp, ThePaintDrawsTheWorkingSurfaceIntoTheWindow)
{
    const QString path = MakePicture(QStringLiteral("p.bmp"), 9, 6);
    Start({path});
    const QImage shown = form1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(9, 6));
    const TWin &w = *State.WorkingSurface;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 9; ++x) {
            const uint8_t *p = w.Bits + y * w.Stride + 3 * x;
            EXPECT_EQ(shown.pixel(x, y), qRgb(p[2], p[1], p[0])) << x << "," << y;
        }
}

TEST_F(StartUp, OnceThePictureIsUpItsSurfacesMoveOntoLargePagesKeepingEveryPixel)
{
    // Only where the system gives large pages on request and not to all.
    if (testing_support::LargePageMode() != "madvise")
        GTEST_SKIP() << "the system's large-page mode is \"" << testing_support::LargePageMode()
                     << "\", not madvise";
    // As the program runs: the picture it opens is mapped with small pages.
    const bool saved = platform::LargePagesAtCreation();
    platform::SetLargePagesAtCreation(false);
    // 4.2 MB a surface: mapped on its own, over at least one whole large page.
    const QString path = MakePicture(QStringLiteral("big.bmp"), 1400, 1000);
    Start({path});
    platform::SetLargePagesAtCreation(saved);

    const auto onLargePages = [] {
        return testing_support::LargePageBytes(State.SourceSurface->Bits) > 0 &&
               testing_support::LargePageBytes(State.WorkingSurface->Bits) > 0;
    };
    EXPECT_FALSE(onLargePages()) << "moved while the start was still under way";
    const QDeadlineTimer deadline(10000);
    while (!onLargePages() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    EXPECT_TRUE(onLargePages());
    const auto expected = PixelsOf(*LoadSurface(path));
    EXPECT_EQ(PixelsOf(*State.SourceSurface), expected);
    EXPECT_EQ(PixelsOf(*State.WorkingSurface), expected);
}

// A picture that cannot be loaded at the start is reported, and the open
// dialog asks for another: there is no window without a way out.
TEST_F(StartUp, AFailedLoadAtTheStartSaysSoThenAsksForAnotherPicture)
{
    const QString notBitmap = Path(QStringLiteral("text.bmp"));
    {
        QFile f(notBitmap);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("this is not a picture");
    }
    const QString empty = Path(QStringLiteral("empty.jpg"));
    {
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString good = MakePicture(QStringLiteral("good.bmp"), 9, 4);
    // A video of 3 GiB (sparse: it takes no room) is refused after its
    // first bytes, never read into memory.
    const QString video = Path(QStringLiteral("clip.mp4"));
    {
        QFile f(video);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\0\0\0\x20" "ftypisom\0\0\x02\0isomiso2avc1mp41", 32));
        ASSERT_TRUE(f.resize(qint64(3) << 30));
    }
    struct Case {
        QString file;
        QString message;
    };
    for (const Case &c :
         {Case{Path(QStringLiteral("missing.bmp")), QStringLiteral("Cannot open file")},
          Case{notBitmap, notBitmap + QStringLiteral(": Bitmap image is not valid")},
          Case{empty, empty + QStringLiteral(": it is empty, not a picture")},
          Case{video, video + QStringLiteral(": not a picture Lumivane can read")}}) {
        SCOPED_TRACE(c.file.toStdString());
        // Cancelled, the program ends: no picture was ever shown.
        platform::Application->ResetForTest();
        State = TProgramState{};
        errors.clear();
        sink.played.clear();
        AnswerOpenDialogs({QString()});
        Start({c.file});
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].startsWith(c.message)) << errors[0].toStdString();
        EXPECT_TRUE(platform::Application->Terminated());
        EXPECT_FALSE(form4->isVisible());
        EXPECT_TRUE(sink.played.empty());

        // Another picture picked: it is shown as any picture would be.
        platform::Application->ResetForTest();
        State = TProgramState{};
        errors.clear();
        sink.played.clear();
        AnswerOpenDialogs({good});
        Start({c.file});
        EXPECT_EQ(errors.size(), 1u);
        EXPECT_FALSE(platform::Application->Terminated());
        EXPECT_EQ(State.FileName, good);
        EXPECT_EQ(form1->ClientWidth(), 9);
        EXPECT_EQ(form1->ClientHeight(), 4);
        EXPECT_EQ(form1->Left(), 0);
        EXPECT_TRUE(form4->isVisible());
        EXPECT_EQ(PixelsOf(*State.WorkingSurface), PixelsOf(*LoadSurface(good)));
        EXPECT_EQ(sink.played, (std::vector<PlayedCue>{{QStringLiteral("RCLICK"), false}}));
    }
}

TEST_F(StartUp, WithoutANameTheOpenDialogAsksAndItsCancelEndsTheProgram)
{
    QString title;
    QStringList filters;
    QString selectedFilter;
    WhenModal([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_TRUE(d);
        title = d->windowTitle();
        filters = d->nameFilters();
        selectedFilter = d->selectedNameFilter();
        d->reject();
    });
    Start({});
    EXPECT_EQ(title, QStringLiteral("Please Choose a Bitmap to Load and Edit"));
    // Every picture the readers open first, then each format, then every
    // file; the formats' filters together cover the first one.
    ASSERT_GE(filters.size(), 3);
    EXPECT_EQ(filters.front(), QStringLiteral("All Pictures (*.bmp *.dib *.png *.jpg *.jpeg *.jpe "
                                              "*.jfif *.jif *.tif *.tiff *.webp *.gif *.ppm *.pgm "
                                              "*.pbm *.pnm *.tga *.heic *.heif *.hif *.avif *.jxl)"));
    EXPECT_EQ(filters.back(), QStringLiteral("All files (*)"));
    EXPECT_EQ(selectedFilter, filters.front());
    QStringList byFormat;
    for (qsizetype i = 1; i + 1 < filters.size(); ++i)
        byFormat += platform::PatternsOf(filters[i]);
    QStringList all = platform::PatternsOf(filters.front());
    byFormat.sort();
    all.sort();
    EXPECT_EQ(byFormat, all);
    EXPECT_TRUE(filters.contains(QStringLiteral("JPEG (*.jpg *.jpeg *.jpe *.jfif *.jif)")));
    EXPECT_TRUE(platform::Application->Terminated());
    EXPECT_FALSE(form4->isVisible());
    EXPECT_TRUE(sink.played.empty());
    EXPECT_EQ(State.SourceSurface->width(), 32);
    EXPECT_EQ(State.WorkingSurface->width(), 32);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartUp, ThePictureChosenInTheDialogIsLoaded)
{
    const QString path = MakePicture(QStringLiteral("chosen.bmp"), 12, 7);
    WhenModal([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_TRUE(d);
        d->selectFile(path);
        static_cast<QDialog *>(d)->accept();
    });
    Start({});
    EXPECT_EQ(State.FileName, path);
    EXPECT_EQ(form1->ClientWidth(), 12);
    EXPECT_EQ(form1->ClientHeight(), 7);
    EXPECT_TRUE(form4->isVisible());
    EXPECT_EQ(sink.played, (std::vector<PlayedCue>{{QStringLiteral("RCLICK"), false}}));
    EXPECT_FALSE(platform::Application->Terminated());
}

// Open renders the new picture with the knobs where they stand, so that
// the screen, Save and the sliders agree; a cancel keeps everything.
TEST_F(StartUp, OpenShowsThePictureAdjustedAndItsCancelKeepsTheWork)
{
    const QString first = MakePicture(QStringLiteral("first.bmp"), 6, 4, 1);
    const QString second = MakePicture(QStringLiteral("second.bmp"), 10, 5, 2);
    Start({first});
    const KnobPositions knobs{30, 0, -12, 40, 300, 0, 0};
    SetKnobs(knobs);
    const int renders = form4->RenderCount();
    AnswerOpenDialogs({second});
    form4->Open1Click();
    EXPECT_EQ(State.FileName, second);
    EXPECT_EQ(form1->ClientWidth(), 10);
    EXPECT_EQ(form1->Left(), 0);
    EXPECT_EQ(Knobs(), knobs);
    auto expected = LoadSurface(second);
    RenderKnobs(*expected, *LoadSurface(second), knobs);
    EXPECT_EQ(PixelsOf(*State.WorkingSurface), PixelsOf(*expected));
    EXPECT_EQ(PixelsOf(*State.SourceSurface), PixelsOf(*LoadSurface(second)));
    // The load's render is no knob change.
    EXPECT_EQ(form4->RenderCount(), renders);

    // Cancelled, whether or not a name was ever chosen in the dialog (the
    // first picture came from the command line): nothing changes.
    for (const bool chosenBefore : {true, false}) {
        SCOPED_TRACE(chosenBefore ? "after a choice" : "after the command line");
        if (!chosenBefore) {
            platform::Application->ResetForTest();
            State = TProgramState{};
            Start({second});
            SetKnobs(knobs);
        }
        // Once the window is on the screen, where it holds the place it was
        // given at its show.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
        form1->SetLeft(17);
        form1->SetTop(9);
        const auto shown = PixelsOf(*State.WorkingSurface);
        const TWin *working = State.WorkingSurface.get();
        sink.played.clear();
        QStringList preset;
        WhenModal([&](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            preset = d->selectedFiles();
            d->reject();
        });
        form4->Open1Click();
        if (chosenBefore) {
            EXPECT_EQ(preset, QStringList{second});
        }
        EXPECT_FALSE(platform::Application->Terminated());
        EXPECT_EQ(State.FileName, second);
        EXPECT_TRUE(form1->isVisible());
        EXPECT_TRUE(form4->isVisible());
        EXPECT_EQ(State.WorkingSurface.get(), working);
        EXPECT_EQ(PixelsOf(*State.WorkingSurface), shown);
        EXPECT_EQ(Knobs(), knobs);
        EXPECT_EQ(form1->Left(), 17);
        EXPECT_EQ(form1->Top(), 9);
        EXPECT_TRUE(sink.played.empty());
    }
    EXPECT_TRUE(errors.empty());
}

// A picture that fails to load at Open is reported and the dialog asks
// again; the picture on screen, its name and the knobs stay.
TEST_F(StartUp, AFailedOpenKeepsThePictureOnScreen)
{
    const QString path = MakePicture(QStringLiteral("kept.bmp"), 7, 5);
    const QString unreadable = Path(QStringLiteral("odd.bmp"));
    {
        QFile f(unreadable);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BM but nothing else of a bitmap");
    }
    const QByteArray unreadableBytes = FileBytes(unreadable);
    Start({path});
    SetKnobs({0, 25, 0, 0, 0, 0, 0});
    const auto shown = PixelsOf(*State.WorkingSurface);
    const auto source = PixelsOf(*State.SourceSurface);
    const QString missing = Path(QStringLiteral("missing.png"));
    AnswerOpenDialogs({unreadable, missing, QString()});
    form4->Open1Click();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].contains(QLatin1String("Bitmap image is not valid"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].startsWith(missing)) << errors[1].toStdString();
    EXPECT_FALSE(platform::Application->Terminated());
    EXPECT_EQ(State.FileName, path);
    EXPECT_EQ(PixelsOf(*State.WorkingSurface), shown);
    EXPECT_EQ(PixelsOf(*State.SourceSurface), source);
    EXPECT_EQ(form1->ClientWidth(), 7);
    EXPECT_EQ(form4->ScrollBar2->Position(), 25);

    // Save still writes the picture on screen to the file it came from.
    errors.clear();
    form4->Save1->trigger();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(PixelsOf(*LoadSurface(path)), shown);
    EXPECT_EQ(FileBytes(unreadable), unreadableBytes);
}

using ShutDown = AppFixture;

// Every way of ending runs the same shut-down: the loop returns, the windows
// go in reverse order of creation, the picture window last, freeing both
// surfaces and playing the closing cue to its end.
TEST_F(ShutDown, EveryStopRequestEndsTheLoopAndTheSameShutDownFollows)
{
    struct Case {
        const char *name;
        std::function<void(AppFixture &)> stop;
        bool soundOn;
    };
    const std::vector<Case> cases = {
        {"closing the knob panel", [](AppFixture &) { State.Form4->close(); }, true},
        {"File > Exit", [](AppFixture &) { State.Form4->Exit1->trigger(); }, true},
        {"closing the picture window", [](AppFixture &) { State.Form1->close(); }, true},
        {"Exit with the sound off",
         [](AppFixture &) {
             State.Form1->BeSilent1->trigger();
             State.Form4->Exit1->trigger();
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::Application->ResetForTest();
        State = TProgramState{};
        sink.played.clear();
        CreateForms({MakePicture(QStringLiteral("s.bmp"), 4, 4)});
        std::vector<QString> destroyed;
        for (QWidget *w : {static_cast<QWidget *>(form1), static_cast<QWidget *>(form2),
                           static_cast<QWidget *>(form3), static_cast<QWidget *>(form4)})
            QObject::connect(w, &QObject::destroyed, qApp, [&destroyed, role = w->windowRole()] {
                destroyed.push_back(role);
            });
        bool ranAfterStop = false;
        QTimer::singleShot(0, qApp, [&] {
            c.stop(*this);
            ranAfterStop = true; // the handler goes on after the request
        });
        platform::Application->Run();
        EXPECT_TRUE(ranAfterStop);
        EXPECT_TRUE(platform::Application->Terminated());
        EXPECT_TRUE(State.WorkingSurface && State.SourceSurface); // still alive until shut-down

        platform::Application->DestroyForms();
        EXPECT_EQ(destroyed, (std::vector<QString>{QStringLiteral("knobs"), QStringLiteral("help"),
                                                   QStringLiteral("about"), QStringLiteral("picture")}));
        EXPECT_FALSE(State.WorkingSurface);
        EXPECT_FALSE(State.SourceSurface);
        EXPECT_TRUE(errors.empty());
        ASSERT_FALSE(sink.played.empty());
        if (c.soundOn)
            EXPECT_EQ(sink.played.back(), (PlayedCue{QStringLiteral("RAIR"), true}));
        else
            EXPECT_EQ(sink.played.back().name, QStringLiteral("RCLICK"));
        EXPECT_TRUE(platform::Application->Forms().empty());
    }
}

TEST_F(ShutDown, APaintAfterTheSurfacesAreFreedDrawsNothing)
{
    // The closing cue may wait with the picture window still alive.
    Start({MakePicture(QStringLiteral("late.bmp"), 8, 8)});
    // The window painted over a known colour: whatever it draws shows.
    const QRgb background = qRgb(255, 0, 255);
    const auto painted = [&] {
        QImage canvas(form1->size(), QImage::Format_RGB32);
        canvas.fill(background);
        form1->render(&canvas, QPoint(), QRegion(), QWidget::DrawChildren);
        int changed = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                changed += canvas.pixel(x, y) != background;
        return changed;
    };
    EXPECT_GE(painted(), 8 * 8) << "the picture before shut-down";
    form1->FormDestroy();
    form1->FormPaint();
    EXPECT_EQ(painted(), 0);
}

TEST_F(ShutDown, AStopRequestMadeByTheFirstShowKeepsTheLoopFromRunning)
{
    CreateForms({});
    bool loopRan = false;
    WhenModal([&](QWidget *w) {
        qobject_cast<QFileDialog *>(w)->reject();
        // Runs only if an event loop gets to turn after the dialog.
        QTimer::singleShot(0, qApp, [&] { loopRan = true; });
    });
    platform::Application->Run();
    EXPECT_FALSE(loopRan);
    EXPECT_TRUE(platform::Application->Terminated());
    EXPECT_FALSE(form4->isVisible());
    // Let the pending timer go before the next test.
    QCoreApplication::processEvents();
    EXPECT_TRUE(loopRan);
}

TEST_F(ShutDown, TheStopRequestAlsoEndsAModalLoopThatIsRunning)
{
    Start({MakePicture(QStringLiteral("m.bmp"), 4, 4)});
    bool dialogReturned = false;
    QTimer::singleShot(0, qApp, [&] {
        // A stop request from inside a modal dialog ends both loops.
        WhenModal([](QWidget *) { platform::Application->Terminate(); });
        form4->SaveAs1Click();
        dialogReturned = true;
    });
    platform::Application->Run();
    EXPECT_TRUE(dialogReturned);
    EXPECT_TRUE(errors.empty());
}

} // namespace
