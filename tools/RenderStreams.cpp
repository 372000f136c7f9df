#include "RenderStreams.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace render {

QByteArray ReadStandardInput()
{
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw std::runtime_error(std::string("Cannot read standard input: ") +
                                     std::strerror(errno));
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
            throw std::runtime_error(std::string("Cannot write standard output: ") +
                                     std::strerror(put < 0 ? errno : EIO));
        at += put;
        left -= size_t(put);
    }
}

} // namespace render
