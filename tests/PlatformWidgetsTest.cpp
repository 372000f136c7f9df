// The toolkit layer on its own: the error guard, the message hook, forms'
// show, size and drag rules, and the popup menu.

#include "AppTestSupport.h"
#include "Form.h"

#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <stdexcept>

namespace {

using ErrorGuard = AppFixture;

// Posts two queued calls on the application, and the first one throws; one processEvents pass must
// still run the second and report the throw once, so the guard catches the error inside event
// delivery and delivery goes on.
TEST_F(ErrorGuard, AnErrorEscapingAHandlerIsShownAndTheLoopGoesOn)
{
    bool after = false;
    QMetaObject::invokeMethod(qApp, [] { throw std::runtime_error("posted failure"); },
                              Qt::QueuedConnection);
    QMetaObject::invokeMethod(qApp, [&] { after = true; }, Qt::QueuedConnection);
    // Both queued calls are delivered in posting order within this single pass, so after is true
    // only if the throw did not end the pass.
    QCoreApplication::processEvents();
    EXPECT_TRUE(after);
    EXPECT_EQ(errors, std::vector<QString>{QStringLiteral("posted failure")});

    // Also from a button's click and from a non-standard exception.
    errors.clear();
    // Guarded runs the callable at once; an int is not a std::exception, so it carries no message
    // and is reported with the fixed "Unknown error" text.
    platform::Guarded([] { throw 42; });
    EXPECT_EQ(errors, std::vector<QString>{QStringLiteral("Unknown error")});
}

TEST_F(ErrorGuard, TheBoxIsTitledLumivaneAndCarriesTheMessage)
{
    // With no presenter set, errors are shown as modal message boxes, which is what the cast in
    // answer expects.
    platform::Application->SetErrorPresenter(nullptr);
    std::vector<std::pair<QString, QString>> boxes;
    // Records a box's title and text, then accepts it so its modal wait returns; if the widget is
    // not a message box, the assertion ends only this lambda.
    const auto answer = [&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_TRUE(box);
        boxes.emplace_back(box->windowTitle(), box->text());
        box->accept();
    };
    // The second error is raised while the first box is still open and must not open a box yet;
    // once the first is answered, the handler for the next modal box is armed to take it.
    WhenModal([&](QWidget *w) {
        // A second error while the first box is up waits for it.
        platform::Application->ShowException(QStringLiteral("second"));
        EXPECT_EQ(boxes.size(), 0u);
        answer(w);
        WhenModal(answer);
    });
    platform::Guarded([] { throw std::runtime_error("Cannot open file x.bmp"); });
    // Both boxes have been shown and answered by the time Guarded returns, the thrown error's box
    // first.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], (std::pair<QString, QString>{QStringLiteral("Lumivane"),
                                                      QStringLiteral("Cannot open file x.bmp")}));
    EXPECT_EQ(boxes[1].second, QStringLiteral("second"));
    EXPECT_EQ(platform::Application->LastErrorText(), QStringLiteral("second"));
}

TEST_F(ErrorGuard, TheMessageHookSeesEventsFirstAndCanSwallowThem)
{
    int seen = 0;
    struct Counter : QObject {
        int delivered = 0;
        bool event(QEvent *e) override
        {
            if (e->type() == QEvent::User)
                ++delivered;
            return QObject::event(e);
        }
    } counter;
    // The hook sees each event before its receiver does; returning true swallows the event, and
    // false lets it through.
    platform::Application->OnMessage = [&](QObject *r, QEvent *e) {
        if (r != &counter || e->type() != QEvent::User)
            return false;
        // seen counts every User event that reaches the hook, but only the first returns true, so
        // counter receives just the second.
        return ++seen == 1; // the first one is handled here
    };
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&counter);
    // Cleared while counter and seen are still in scope, since the hook captures them by
    // reference.
    platform::Application->OnMessage = nullptr;
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(counter.delivered, 1);
}

class CountingForm final : public platform::TForm {
public:
    CountingForm() : TForm(Frame::Sizeable, QStringLiteral("t"))
    {
        OnShow = [this] {
            ++shows;
            visibleDuringShow = isVisible();
        };
        OnResize = [this] { ++resizes; };
    }
    int shows = 0;
    int resizes = 0;
    // Starts true, so the check below fails unless the handler ran while the window was still
    // hidden.
    bool visibleDuringShow = true;
};

TEST(Forms, TheShowHandlerRunsBeforeEachShowingAndAShownWindowIsOnlyRaised)
{
    CountingForm form;
    form.Show();
    EXPECT_EQ(form.shows, 1);
    EXPECT_FALSE(form.visibleDuringShow);
    EXPECT_TRUE(form.isVisible());
    // A second Show on a visible window runs no show handler.
    form.Show();
    EXPECT_EQ(form.shows, 1);
    // After Hide, the next Show counts as a new showing and runs the handler again.
    form.Hide();
    form.Show();
    EXPECT_EQ(form.shows, 2);
}

TEST(Forms, ClientSizeSettersAreExactAndRaiseResizeOnlyOnAChange)
{
    for (bool visible : {false, true}) {
        SCOPED_TRACE(visible);
        CountingForm form;
        // Starts at 100 x 50 so both setters change the size and each must raise exactly one
        // resize.
        form.resize(100, 50);
        if (visible)
            form.Show();
        // Resizes caused by resize() and Show() are left out of the count.
        const int before = form.resizes;
        form.SetClientWidth(5);
        form.SetClientHeight(3);
        EXPECT_EQ(form.ClientWidth(), 5);
        EXPECT_EQ(form.ClientHeight(), 3);
        EXPECT_EQ(form.resizes - before, 2);
        form.SetClientWidth(5);
        EXPECT_EQ(form.resizes - before, 2);
        form.SetLeft(0);
        form.SetTop(0);
        EXPECT_EQ(form.pos(), QPoint(0, 0));
    }
}

using PictureWindow = AppFixture;

TEST_F(PictureWindow, ALeftDragAnywhereMovesTheWindow)
{
    // The offscreen platform has no window manager to move windows, so this
    // is the path that follows the pointer.
    Start({MakePicture(QStringLiteral("d.bmp"), 60, 40)});
    const QPoint start = form1->pos();
    // Press at (10, 10), move to (30, 25) with the left button held, then release: the window must
    // move by the pointer's travel, (20, 15).
    QTest::mousePress(form1, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 25), QPointF(form1->mapToGlobal(QPoint(30, 25))),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form1, &move);
    QTest::mouseRelease(form1, Qt::LeftButton, {}, QPoint(30, 25));
    EXPECT_EQ(form1->pos(), start + QPoint(20, 15));
}

TEST_F(PictureWindow, ARightClickRaisesThePopupMenu)
{
    Start({MakePicture(QStringLiteral("r.bmp"), 60, 40)});
    // A mouse-reason context menu event at (5, 5); the menu is hidden afterwards so it does not
    // stay open.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), form1->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(form1, &click);
    EXPECT_TRUE(form1->PopupMenu1->isVisible());
    form1->PopupMenu1->hide();
}

TEST_F(PictureWindow, TheWindowIsFramelessAndOnTheScreenBeforeAnyPicture)
{
    CreateForms({});
    EXPECT_TRUE(form1->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form1->windowTitle(), QStringLiteral("Lumivane"));
    // Without a picture yet, the window is still a patch wholly on the screen.
    EXPECT_FALSE(form1->size().isEmpty());
    // The whole window rectangle must lie inside the screen's usable area, not just overlap it.
    EXPECT_TRUE(form1->screen()->availableGeometry().contains(form1->geometry()));
    EXPECT_EQ(form2->windowTitle(), QStringLiteral("About Orvantis"));
    EXPECT_EQ(form3->windowTitle(), QStringLiteral("Lumivane Help"));
}

} // namespace

namespace {

TEST(Fonts, TheDesignedFacesResolveToTheirCloseSubstitutes)
{
    struct Case {
        const char *designed;
        QStringList acceptable;
    };
    // Whether this font file is installed decides which families the first designed face may
    // resolve to.
    const bool wineFonts = QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    for (const Case &c :
         {Case{"MS Sans Serif", wineFonts ? QStringList{"Tahoma"}
                                          : QStringList{"Liberation Sans", "DejaVu Sans"}},
          Case{"Arial", {"Liberation Sans"}}, Case{"Verdana", {"DejaVu Sans"}}}) {
        QFont font(QLatin1String(c.designed));
        font.setPixelSize(11);
        // QFontInfo reports the family the font database actually matched, not the one requested.
        const QString resolved = QFontInfo(font).family();
        EXPECT_TRUE(c.acceptable.contains(resolved))
            << c.designed << " resolved to " << resolved.toStdString();
    }
}

} // namespace
