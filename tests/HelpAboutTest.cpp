// The help page and the about window.

#include "AppTestSupport.h"

#include "Line.h"
#include "Memo.h"

#include <QLabel>
#include <QPushButton>
#include <QExposeEvent>
#include <QTest>
#include <QWindow>

namespace {

using HelpWindow = AppFixture;

// The page as a reader meets it: the notes' words in full, none cut off,
// none lying over another note, the button or the pictures.
TEST_F(HelpWindow, ShowsEveryNoteWholeAndApart)
{
    CreateForms({});
    EXPECT_EQ(form3->windowTitle(), QStringLiteral("Lumivane Help"));
    EXPECT_TRUE(form3->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form3->Button1->text(), QStringLiteral("Close Help"));

    const struct {
        QLabel *label;
        QString text;
    } notes[] = {
        {form3->Label1,
         "Look Ma.  No Scrollbars!  The actual-sized image you are editing appears on the "
         "screen behind the Lumivane Control Panel.  It can be dragged around like a piece of "
         "cardboard with your mouse."},
        {form3->Label2,
         "This allows you to temporarily save the settings in two Memory Banks: A and B.  "
         "Adjust the sliders then press it.  The sliders will return to their respective "
         "initial states.  Then you can change sliders again for bank B."},
        {form3->Label3, "Resets all knobs to zero state and clears all memories."},
        {form3->Label4,
         "These sliders mimic television control knobs and in real-time change a duplicate of "
         "your image.  Nothing is permanent until you save however."},
        {form3->Label5,
         "Keys.  Ctrl+O opens a picture, Ctrl+S saves it, Ctrl+Shift+S saves it under a new "
         "name, Ctrl+Q quits and F1 shows this help.  Ctrl+- and Ctrl++ zoom out and in, Ctrl+0 "
         "goes back to the actual size, F fits the picture to the screen, and Ctrl+wheel zooms "
         "around the pointer.  Hold \\ (backslash) to see the original picture.  J turns the "
         "clipping warning on and off, and H shows the histogram window.  A picture file "
         "dropped on either window opens."},
    };
    const QRect page = form3->Client()->rect();
    std::vector<QWidget *> others = {form3->Button1, form3->Image1, form3->Image2};
    for (const auto &n : notes) {
        SCOPED_TRACE(n.text.left(20).toStdString());
        EXPECT_EQ(n.label->text(), n.text);
        EXPECT_EQ(n.label->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(n.label->font().pixelSize(), 13);
        EXPECT_TRUE(n.label->wordWrap());
        const QRect at = n.label->geometry();
        EXPECT_GE(at.height(), n.label->heightForWidth(at.width())) << "text cut off";
        EXPECT_TRUE(page.contains(at));
        for (size_t i = 0; i < others.size(); ++i)
            EXPECT_FALSE(at.intersects(others[i]->geometry())) << "over widget " << i;
        others.push_back(n.label);
    }
    EXPECT_TRUE(page.contains(form3->Button1->geometry()));
    EXPECT_FALSE(form3->Button1->geometry().intersects(form3->Image1->geometry()));
    EXPECT_FALSE(form3->Button1->geometry().intersects(form3->Image2->geometry()));
}

TEST_F(HelpWindow, TheLinesJoinWhatTheyJoinAndLabelsLieOnTop)
{
    CreateForms({});
    const QImage page = form3->Client()->grab().toImage();
    const auto black = [&](int x, int y) { return page.pixel(x, y) == qRgb(0, 0, 0); };
    // Line4 from the photograph to Label1, over the photograph's edge.
    for (int x = 140; x <= 224; ++x)
        EXPECT_TRUE(black(x, 68)) << x;
    EXPECT_FALSE(black(225, 68));
    // Line1 from the sliders in the panel's picture to Label4.
    for (int x = 296; x <= 475; ++x)
        EXPECT_TRUE(black(x, 216)) << x;
    // Line3: Label3 covers its first pixels.
    const int label3Right = form3->Label3->geometry().right();
    for (int x = 100; x <= label3Right; ++x)
        EXPECT_FALSE(black(x, 296)) << x;
    for (int x = label3Right + 1; x <= 164; ++x)
        EXPECT_TRUE(black(x, 296)) << x;
    // Line2 down from the Memory A<>B button to Label2.
    for (int y = 296; y < 344; ++y)
        EXPECT_TRUE(black(358, y)) << y;
}

TEST_F(HelpWindow, CloseHelpAndTheCloseBoxHideItAndItComesBackWhereItWasLeft)
{
    Start({MakePicture(QStringLiteral("h.bmp"), 8, 8)});
    form1->Help1->trigger();
    form1->Help1->trigger(); // already open: still one window, still open
    ASSERT_TRUE(form3->isVisible());
    form3->move(300, 250);
    QTest::mouseClick(form3->Button1, Qt::LeftButton);
    EXPECT_FALSE(form3->isVisible());
    form4->Help1->trigger();
    EXPECT_TRUE(form3->isVisible());
    EXPECT_EQ(form3->pos(), QPoint(300, 250));
    form3->close();
    EXPECT_FALSE(form3->isVisible());
    EXPECT_FALSE(platform::Application->Terminated());
}

using AboutWindow = AppFixture;

TEST_F(AboutWindow, HoldsTheProductTextsInTheirOrderAndTheTerms)
{
    CreateForms({});
    EXPECT_EQ(form2->windowTitle(), QStringLiteral("About Orvantis"));
    EXPECT_EQ(form2->size(), QSize(474, 447));
    EXPECT_TRUE(form2->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form2->OKButton1->text(), QStringLiteral("Yes I Agree. [OK]"));
    EXPECT_TRUE(form2->OKButton1->isDefault());
    EXPECT_TRUE(form2->OKButton1->font().bold());
    EXPECT_EQ(form2->Button1->text(), QStringLiteral("No. I Don't Agree."));
    EXPECT_TRUE(form2->Memo1->isReadOnly());
    EXPECT_FALSE(form2->Memo1->toolTip().isEmpty());
    EXPECT_EQ(form2->Image1->geometry(), QRect(-4, 0, 481, 133));

    // Top to bottom: family and product, version, freeware, copyright, mail.
    std::vector<QLabel *> texts = {form2->StaticText1, form2->StaticText2, form2->StaticText4,
                                   form2->StaticText3, form2->StaticText5};
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_LT(texts[i - 1]->y(), texts[i]->y());
    EXPECT_EQ(texts[0]->text(), QStringLiteral("Orvantis: Lumivane"));
    EXPECT_TRUE(texts[1]->text().startsWith(QStringLiteral("Version 1.0.0, build ")));
    EXPECT_TRUE(texts[2]->text().contains(QStringLiteral("Freeware")));
    EXPECT_TRUE(texts[3]->text().startsWith(QStringLiteral("Copyright")));
    EXPECT_TRUE(texts[4]->text().contains(QLatin1Char('@')));
    for (QLabel *t : texts)
        EXPECT_EQ(t->font().family(), QStringLiteral("Verdana"));
}

TEST_F(AboutWindow, ShownItHasTheFocusInTheTermsWhichKeepReturn)
{
    Start({MakePicture(QStringLiteral("a.bmp"), 8, 8)});
    form1->About1->trigger();
    ASSERT_TRUE(form2->isVisible());
    // Offscreen, which window is active is not the program's to decide;
    // the end-to-end run checks that the window takes it. Here: the window's
    // focus is in the terms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->focusWidget() == form2->Memo1; }));
    // Return in the terms presses no button; the terms stay as they were.
    const QString terms = form2->Memo1->toPlainText();
    QTest::keyClick(form2->Memo1, Qt::Key_Return);
    QTest::keyClicks(form2->Memo1, QStringLiteral("x"));
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(form2->Memo1->toPlainText(), terms);
    // Return elsewhere presses the default button, which closes the window.
    form2->Image1->setFocusPolicy(Qt::StrongFocus);
    form2->Image1->setFocus();
    QTest::keyClick(form2->Image1, Qt::Key_Return);
    EXPECT_FALSE(form2->isVisible());
    EXPECT_FALSE(platform::Application->Terminated());
}

TEST_F(AboutWindow, ThePaintTakesTheFocusBackIntoTheTerms)
{
    Start({MakePicture(QStringLiteral("p.bmp"), 8, 8)});
    form1->About1->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form2->focusWidget() == form2->Memo1; }));
    form2->Button1->setFocus();
    EXPECT_EQ(form2->focusWidget(), form2->Button1);
    // A control's own repaint leaves the focus where it is (a button being
    // clicked keeps it); the window system's paint takes it back.
    form2->Button1->repaint();
    EXPECT_EQ(form2->focusWidget(), form2->Button1);
    QExposeEvent expose{QRegion(form2->rect())};
    QCoreApplication::sendEvent(form2->windowHandle(), &expose);
    EXPECT_EQ(form2->focusWidget(), form2->Memo1);
}

TEST_F(AboutWindow, DisagreeingEndsTheProgramAndTheCloseBoxOnlyHides)
{
    Start({MakePicture(QStringLiteral("d.bmp"), 8, 8)});
    form1->About1->trigger();
    form2->close();
    EXPECT_FALSE(form2->isVisible());
    EXPECT_FALSE(platform::Application->Terminated());
    form4->About1->trigger();
    ASSERT_TRUE(form2->isVisible());
    QTest::mouseClick(form2->OKButton1, Qt::LeftButton);
    EXPECT_FALSE(form2->isVisible());
    EXPECT_FALSE(platform::Application->Terminated());
    form4->About1->trigger();
    QTest::mouseClick(form2->Button1, Qt::LeftButton);
    EXPECT_TRUE(platform::Application->Terminated());
}

} // namespace
