#include "RenderStreams.h"

#include "MessageText.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace render {

std::string StdinName()
{
    //: how messages name the renderer's standard input, in place of a file's name
    return platform::fillIn(QCoreApplication::translate("Renderer", "standard input"));
}

std::string StdoutName()
{
    //: how messages name the renderer's standard output, in place of a file's name
    return platform::fillIn(QCoreApplication::translate("Renderer", "standard output"));
}

QByteArray ReadStandardInput()
{
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            //: %1 is the system's reason
            throw std::runtime_error(platform::fillIn(
                QCoreApplication::translate("Renderer", "Cannot read standard input: %1"),
                {std::strerror(errno)}));
        if (got == 0)
            return bytes;
        bytes.append(buffer, qsizetype(got));
    }
}

void WriteStandardOutput(const QByteArray &bytes)
{
    const char *at = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t put = ::write(STDOUT_FILENO, at, left);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            //: %1 is the system's reason
            throw std::runtime_error(platform::fillIn(
                QCoreApplication::translate("Renderer", "Cannot write standard output: %1"),
                {std::strerror(put < 0 ? errno : EIO)}));
        at += put;
        left -= size_t(put);
    }
}

} // namespace render
