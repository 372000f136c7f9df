// The picture reader holds back the warnings of Qt's decoders through a
// message handler of its own, installed at its first use. Messages that
// other threads send meanwhile must reach the handler that was there
// before, never a handler not yet known (run under ThreadSanitizer too).

#include "PictureReader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include <atomic>
#include <thread>

namespace {

std::atomic<int> g_received{0};

void Count(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (text == QLatin1String("another thread's message"))
        ++g_received;
}

TEST(ReaderWarnings, OtherThreadsMessagesReachThePreviousHandlerWhileItIsInstalled)
{
    qInstallMessageHandler(Count);
    // A TIFF goes through Qt's readers, whose first use installs the
    // reader's handler.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray tiff;
    QBuffer buffer(&tiff);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "tiff"));

    std::atomic<bool> started{false}, stop{false};
    int sent = 0;
    std::thread other([&] {
        while (!stop) {
            qInfo("another thread's message");
            ++sent;
            started = true;
        }
    });
    while (!started)
        std::this_thread::yield();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(platform::decodePicture(tiff, "cyan.tif", nullptr).width(), 8);
    stop = true;
    other.join();
    EXPECT_EQ(g_received.load(), sent);
}

} // namespace
