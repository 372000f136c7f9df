// The windows in another language: captions, buttons, menu items, titles
// and what screen readers hear come from the translation installed at start.
// (In English, every other test of the windows checks the same texts.)

#include "AppTestSupport.h"
#include "UserLanguage.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class WindowLanguage : public AppFixture, public testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_FALSE(platform::InstallLanguage({QString::fromLatin1(GetParam())}).isEmpty());
    }
    void TearDown() override
    {
        platform::RemoveInstalledLanguage();
        AppFixture::TearDown();
    }
};

struct Shown {
    QString text;        // what the window shows
    const char *context; // where the translation is
    const char *english;
};

TEST_P(WindowLanguage, EveryCaptionTitleAndItemIsTranslated)
{
    CreateForms({});
    const Shown shown[] = {
        {form4->Label1->text(), "KnobNames", "Red Tint"},
        {form4->Label2->text(), "KnobNames", "Green Tint"},
        {form4->Label3->text(), "KnobNames", "Blue Tint"},
        {form4->Label4->text(), "KnobNames", "Brightness"},
        {form4->Label5->text(), "KnobNames", "Contrast"},
        {form4->Label6->text(), "KnobNames", "Intensity"},
        {form4->ScrollBar4->accessibleName(), "KnobNames", "Brightness"},
        {form4->Button1->text(), "KnobPanel", "Reset"},
        {form4->Button2->text(), "KnobPanel", "Memory A<>B"},
        {form4->Open1->text(), "KnobPanel", "Open"},
        {form4->SaveAs1->text(), "KnobPanel", "SaveAs"},
        {form4->Exit1->text(), "KnobPanel", "Exit"},
        {form4->Help1->text(), "KnobPanel", "Help"},
        {form1->About1->text(), "PictureWindow", "About"},
        {form1->ClipWarning1->text(), "PictureWindow", "Clipping Warning"},
        {form1->Histogram1->text(), "PictureWindow", "Histogram"},
        {form3->windowTitle(), "HelpWindow", "Lumivane Help"},
        {form3->Button1->text(), "HelpWindow", "Close Help"},
        {form2->Button1->text(), "AboutWindow", "No. I Don't Agree."},
        {form5->windowTitle(), "HistogramWindow", "Histogram"},
    };
    // Each caption whole, however long the language makes it.
    const QRect client(QPoint(0, 0), QSize(form4->ClientWidth(), form4->ClientHeight()));
    for (QLabel *label : {form4->Label1, form4->Label2, form4->Label3, form4->Label4, form4->Label5,
                          form4->Label6, form4->Label7}) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
        EXPECT_TRUE(client.contains(label->geometry())) << label->text().toStdString();
    }
    for (const Shown &s : shown) {
        SCOPED_TRACE(s.english);
        EXPECT_EQ(s.text, QCoreApplication::translate(s.context, s.english));
        EXPECT_NE(s.text, QLatin1String(s.english)) << "left in English";
    }
}

TEST_P(WindowLanguage, TheHistogramWritesItsPercentagesInTheLanguagesForm)
{
    // The desktop's language gives the numbers' form too.
    const QLocale before;
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    // Half the pixels of this 2 x 1 picture stay white after a step:
    // "50.0" in English.
    const QString path = Path(QStringLiteral("h.bmp"));
    TWin win(2, 1);
    std::fill(win.Bits, win.Bits + 3, uint8_t(255));
    std::fill(win.Bits + 3, win.Bits + 6, uint8_t(128));
    win.SaveBitmapFile(path.toStdString());
    Start({path});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1));
    QTest::keyClick(form4, Qt::Key_H); // the histogram window counts while shown
    SetKnobs({1, 0, 0, 0, 0, 0, 0});
    const QString half = QLocale().toString(50.0, 'f', 1);
    EXPECT_EQ(form5->Label1->text(),
              QCoreApplication::translate("HistogramWindow", "Highlights clipped: %1 %").arg(half));
    if (QLatin1String(GetParam()) != QLatin1String("ja")) {
        EXPECT_TRUE(half.contains(QLatin1Char(','))) << "not the language's decimal comma";
    }
    QLocale::setDefault(before);
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguage, testing::Values("de", "fr", "ja"));

} // namespace
