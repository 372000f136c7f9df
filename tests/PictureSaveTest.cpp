// Opening pictures of other formats in the program, and saving them: the
// format by the name, and a question before Save drops what the opened file
// held beyond 24 bits.

#include "AppTestSupport.h"
#include "QuestionBox.h"

#include "QuestionBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QImageWriter>
#include <QLineEdit>
#include <QMessageBox>

namespace {

using PictureSave = AppFixture;

// Answers the next question box with `yes`, noting its text in `asked`.
void AnswerQuestion(QStringList &asked, bool yes)
{
    WhenModal([&asked, yes](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_TRUE(box) << "not a question box";
        asked << box->text();
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
}

// Answers the save dialog with `typed`.
void AnswerSaveDialog(const QString &typed)
{
    WhenModal([typed](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        ASSERT_TRUE(d);
        for (QAbstractItemView *view : d->findChildren<QAbstractItemView *>())
            if (view->selectionModel())
                view->selectionModel()->clearSelection();
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
        static_cast<QDialog *>(d)->accept();
    });
}

void ExpectEightBitRgbPng(const QByteArray &bytes)
{
    ASSERT_GT(bytes.size(), 26);
    EXPECT_TRUE(bytes.startsWith("\x89PNG"));
    EXPECT_EQ(int(uint8_t(bytes[24])), 8);
    EXPECT_EQ(int(uint8_t(bytes[25])), 2);
}

TEST_F(PictureSave, SaveAsksBeforeDroppingWhatTheFileHeldAndNoWritesNothing)
{
    // Sixteen bits a channel and one pixel half transparent.
    QImage deep(6, 4, QImage::Format_RGBA64);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            deep.setPixelColor(x, y, QColor::fromRgba64(1000 * x + 3, 9000 * y + 1, 40000, 65535));
    deep.setPixelColor(0, 0, QColor::fromRgba64(0, 0, 0, 30000));
    const QString path = Path(QStringLiteral("deep.png"));
    ASSERT_TRUE(QImageWriter(path, "png").write(deep));
    const QByteArray original = FileBytes(path);

    Start({path});
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    EXPECT_EQ(form1->ClientWidth(), 6);
    SetKnobs({20, 0, 0, 0, 0, 0, 0});

    QStringList asked;
    AnswerQuestion(asked, false);
    form4->Save1->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(path)) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(QLatin1String("transparency and more than 8 bits a channel")))
        << asked[0].toStdString();
    EXPECT_EQ(FileBytes(path), original);
    EXPECT_TRUE(errors.empty());

    AnswerQuestion(asked, true);
    form4->Save1->trigger();
    ASSERT_EQ(asked.size(), 2);
    ExpectEightBitRgbPng(FileBytes(path));
    EXPECT_EQ(PixelsOf(*LoadSurface(path)), PixelsOf(*State.WorkingSurface));

    // The file now holds all there is: the next Save just writes. (A stray
    // question would be answered No and counted.)
    form4->ScrollBar1->SetPosition(-40);
    AnswerQuestion(asked, false);
    form4->Save1->trigger();
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(PixelsOf(*LoadSurface(path)), PixelsOf(*State.WorkingSurface));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureSave, SaveAsToAnotherNameLosesNothingAndDoesNotAsk)
{
    QImage clear(5, 5, QImage::Format_ARGB32);
    clear.fill(qRgba(10, 200, 30, 100));
    const QString path = Path(QStringLiteral("clear.png"));
    ASSERT_TRUE(QImageWriter(path, "png").write(clear));
    const QByteArray original = FileBytes(path);
    Start({path});
    ASSERT_TRUE(errors.empty());

    AnswerSaveDialog(Path(QStringLiteral("copy.jpg")));
    form4->SaveAs1->trigger();
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(FileBytes(Path(QStringLiteral("copy.jpg"))).startsWith("\xff\xd8\xff"));
    EXPECT_EQ(FileBytes(path), original);
    EXPECT_EQ(State.FileName, Path(QStringLiteral("copy.jpg")));

    // A name typed without an extension gets the chosen filter's, at first
    // the one of the name's own format.
    AnswerSaveDialog(Path(QStringLiteral("plain")));
    form4->SaveAs1->trigger();
    const QString jpeg = Path(QStringLiteral("plain.jpg"));
    EXPECT_TRUE(FileBytes(jpeg).startsWith("\xff\xd8\xff"));
    EXPECT_EQ(State.FileName, jpeg);
}

TEST_F(PictureSave, AnOpaqueEightBitPictureIsSavedWithoutAQuestion)
{
    QImage plain(4, 3, QImage::Format_RGB32);
    plain.fill(qRgb(1, 2, 3));
    const QString path = Path(QStringLiteral("plain.tif"));
    ASSERT_TRUE(QImageWriter(path, "tiff").write(plain));
    Start({path});
    ASSERT_TRUE(errors.empty());
    SetKnobs({0, 0, 0, 50, 0, 0, 0});
    QStringList asked;
    AnswerQuestion(asked, false);
    form4->Save1->trigger();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(FileBytes(path).startsWith("II*"));
    EXPECT_EQ(PixelsOf(*LoadSurface(path)), PixelsOf(*State.WorkingSurface));
}

TEST_F(PictureSave, ADamagedPictureIsToldOnceAndSaveOverItAsksNamingTheDamage)
{
    // A GIF of two pixels whose second index (3) is beyond its table of two
    // colours: LZW of code size 2, each index a literal after a clear code.
    // Named as a format that is written, so that Save may write over it;
    // it is read by its content.
    const QString path = Path(QStringLiteral("damaged.png"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("GIF89a\x02\0\x01\0\0\0\0"
                           "\x2c\0\0\0\0\x02\0\x01\0\x80"
                           "\xff\0\0\0\0\xff"
                           "\x02\x02\x04\x57\0;",
                           35));
    }
    const QByteArray original = FileBytes(path);
    QStringList told;
    platform::SetTeller([&told](const QString &text) { told << text; });
    Start({path});
    QCoreApplication::processEvents();
    platform::SetTeller({});
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    ASSERT_EQ(told.size(), 1) << "told once, though the file is read twice";
    EXPECT_TRUE(told[0].startsWith(path + QStringLiteral(": "))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(QLatin1String("beyond its colour table"))) << told[0].toStdString();

    QStringList asked;
    AnswerQuestion(asked, false);
    form4->Save1->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(path + QStringLiteral(" is damaged ("))) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(QLatin1String("beyond its colour table"))) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(QLatin1String("other tools may still recover"))) << asked[0].toStdString();
    EXPECT_EQ(FileBytes(path), original);

    // Yes writes the picture as shown.
    AnswerQuestion(asked, true);
    form4->Save1->trigger();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_NE(FileBytes(path), original);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureSave, ADamagedPictureIsReportedWithItsNameAndReason)
{
    const QString path = Path(QStringLiteral("broken.jpg"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11));
    }
    // The open dialog then asks for another picture; cancelled, the program
    // ends.
    AnswerOpenDialogs({QString()});
    Start({path});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].startsWith(path + QStringLiteral(": "))) << errors[0].toStdString();
    EXPECT_FALSE(errors[0].contains(QLatin1String("Bitmap image is not valid")));
    EXPECT_FALSE(form4->isVisible());
    EXPECT_TRUE(platform::Application->Terminated());
}

// The photos of tests/metadata/make-photos.py, made in the test's folder.
void MakePhotos(const QString &folder)
{
    const std::string command = "/usr/bin/python3 " LUMIVANE_SOURCE_DIR
                                "/tests/metadata/make-photos.py '" +
                                folder.toStdString() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

TEST_F(PictureSave, SaveNamesTheMetadataAndProfileThatTheFilesOwnFormatCannotKeep)
{
    MakePhotos(Path(QString()));
    // A BMP that embeds a profile: our BMP writer has no room for one.
    const QString bmp = Path(QStringLiteral("profile-v5.bmp"));
    const QByteArray original = FileBytes(bmp);
    Start({bmp});
    ASSERT_TRUE(errors.empty());
    SetKnobs({0, 0, 0, 30, 0, 0, 0});
    QStringList asked;
    AnswerQuestion(asked, false);
    form4->Save1->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], bmp + QStringLiteral(" holds a colour profile, which the saved picture "
                                             "cannot keep. Save it without them?"));
    EXPECT_EQ(FileBytes(bmp), original);
}

TEST_F(PictureSave, AJpegKeepsAllOfAPhotosAndSaveAsksNothing)
{
    MakePhotos(Path(QString()));
    const QString jpeg = Path(QStringLiteral("photo.jpg"));
    Start({jpeg});
    ASSERT_TRUE(errors.empty());
    SetKnobs({0, 0, 0, 30, 0, 0, 0});
    QStringList asked;
    AnswerQuestion(asked, false);
    form4->Save1->trigger();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(errors.empty());
    EXPECT_NE(FileBytes(jpeg).indexOf("TestCam"), -1);
    EXPECT_NE(FileBytes(jpeg).indexOf("ICC_PROFILE"), -1);
}

TEST_F(PictureSave, AFileWhoseMetadataIsDamagedOpensAndSaysSoOnce)
{
    MakePhotos(Path(QString()));
    const QString path = Path(QStringLiteral("photo.jpg"));
    QByteArray bytes = FileBytes(path);
    const qsizetype exif = bytes.indexOf("Exif");
    ASSERT_GT(exif, 0);
    // IFD0's first entry's value far beyond the block.
    const qsizetype firstEntryValue = exif + 6 + 8 + 2 + 8;
    bytes.replace(firstEntryValue, 4, QByteArray("\x7f\xff\xff\x00", 4));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QStringList told;
    platform::SetTeller([&told](const QString &text) { told << text; });
    Start({path});
    QCoreApplication::processEvents();
    platform::SetTeller({});
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(told, QStringList{path + QStringLiteral(": its EXIF data is damaged and is not kept")});
    EXPECT_TRUE(form4->isVisible());
}

} // namespace
