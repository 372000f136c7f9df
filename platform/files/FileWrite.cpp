#include "FileWrite.h"

#include "DeferredSync.h"
#include "IoVectors.h"
#include "MessageText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// The process's file mode mask, read without changing it: setting it to
// learn it would, between two saves on two threads, leave it at 0 and make
// every later file world-writable. The kernel tells it in /proc; where it
// does not, it is learnt once, the first time a file is made.
mode_t fileModeMask()
{
    if (FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned value = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &value) == 1;
        std::fclose(status);
        if (found)
            return mode_t(value);
    }
    static const mode_t learnt = [] {
        const mode_t old = ::umask(0);
        ::umask(old);
        return old;
    }();
    return learnt;
}

// Writes the buffers of `iov` in order, in as few calls as the system
// allows, resuming after short writes. Returns 0 or the system's error.
int writeAll(int fd, std::vector<iovec> &iov)
{
    size_t first = 0;
    while (first < iov.size()) {
        const int count = int(std::min<size_t>(iov.size() - first, IOV_MAX));
        const ssize_t put = writev(fd, &iov[first], count);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return put < 0 ? errno : EIO;
        ConsumeIoVectors(iov, first, size_t(put));
    }
    return 0;
}

size_t totalSize(const std::vector<iovec> &iov)
{
    size_t size = 0;
    for (const iovec &v : iov)
        size += v.iov_len;
    return size;
}

// What failed, for the message: the file's making or its content.
enum class Step { Create, Write };

[[noreturn]] void cannotSay(Step step, const std::string &fileName, const std::string &reason)
{
    if (step == Step::Create)
        //: %1 is the file's name, %2 why
        throw std::runtime_error(fillIn(
            QCoreApplication::translate("PictureFiles", "Cannot create file %1: %2"),
            {fileName, reason}));
    //: %1 is the file's name, %2 why
    throw std::runtime_error(fillIn(
        QCoreApplication::translate("PictureFiles", "Cannot write file %1: %2"), {fileName, reason}));
}

[[noreturn]] void cannotSay(Step step, const std::string &fileName, const QString &reason)
{
    cannotSay(step, fileName, reason.toStdString());
}

[[noreturn]] void cannot(Step step, const std::string &fileName, int error)
{
    cannotSay(step, fileName, std::string(std::strerror(error)));
}

// The folder part of a path and the name part, as the system splits them.
std::pair<std::string, std::string> splitPath(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// Makes a rename into `folder` durable; the file itself is already synced.
void syncFolder(const std::string &folder)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Holds SIGPIPE back on this thread while it writes into a pipe, so a
// reader that goes away shows up as a failed write (EPIPE) instead of
// ending the program; a signal raised meanwhile is taken and dropped.
class PipeSignalHeld {
public:
    PipeSignalHeld()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &old_);
    }
    ~PipeSignalHeld()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        const timespec now{0, 0};
        while (sigtimedwait(&pipe, nullptr, &now) == SIGPIPE) {
        }
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    PipeSignalHeld(const PipeSignalHeld &) = delete;
    PipeSignalHeld &operator=(const PipeSignalHeld &) = delete;

private:
    sigset_t old_;
};

// A pipe or a character device (a terminal, /dev/null, /dev/full, the
// program's own output) is written into as a stream: it cannot be replaced,
// truncated or read back. `fileName` is opened as given, since links such
// as /dev/stdout lead to objects that have no path of their own.
void writeIntoStream(const std::string &fileName, bool pipe, std::vector<iovec> &iov)
{
    // A pipe nobody reads would block the open for ever: try it without
    // waiting, and say so when there is no reader.
    const int fd = ::open(fileName.c_str(),
                          O_WRONLY | O_CLOEXEC | O_NOCTTY | (pipe ? O_NONBLOCK : 0));
    if (fd < 0) {
        if (pipe && errno == ENXIO)
            cannotSay(Step::Write, fileName,
                      QCoreApplication::translate("PictureFiles",
                                                  "no program is reading from this pipe"));
        cannot(Step::Create, fileName, errno);
    }
    int error = 0;
    if (pipe) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
            error = errno;
    }
    if (!error) {
        const PipeSignalHeld held;
        error = writeAll(fd, iov);
    }
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    if (error)
        cannot(Step::Write, fileName, error);
}

// Reads the whole of `fd` from its start into `bytes`. Returns 0 or the
// system's error.
int readAll(int fd, size_t size, std::vector<char> &bytes)
{
    bytes.resize(size);
    size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size - done, off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break; // shrank meanwhile: what was there is what is kept
        done += size_t(got);
    }
    bytes.resize(done);
    return 0;
}

// Puts `old` back as the whole content of `fd`. Returns 0 or the system's
// error.
int restore(int fd, const std::vector<char> &old)
{
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return errno;
    std::vector<iovec> iov{{const_cast<char *>(old.data()), old.size()}};
    if (const int error = writeAll(fd, iov))
        return error;
    if (::ftruncate(fd, off_t(old.size())) != 0 || ::fsync(fd) != 0)
        return errno;
    return 0;
}

// The most old content a write in place keeps in memory: more than the
// largest picture the program makes.
constexpr uint64_t kMaxKeptInMemory = uint64_t(2) << 30;

// Writes the new content into the existing file itself, so its inode, its
// other names, owner, mode and any other attributes stay. The old content is
// kept in memory until the new one is on disk, and put back on any failure.
// `examined` is the file as it was looked at: the one opened by its path
// must still be that file.
void writeInPlace(const std::string &fileName, const std::string &target,
                  const struct stat &examined, std::vector<iovec> &iov)
{
    // Read access too: without the old bytes nothing could be put back.
    const int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        cannot(Step::Create, fileName, errno);
    struct stat now {};
    std::vector<char> old;
    int error = ::fstat(fd, &now) != 0 ? errno : 0;
    if (!error && !S_ISREG(now.st_mode)) {
        ::close(fd);
        cannotSay(Step::Create, fileName,
                  QCoreApplication::translate("PictureFiles", "it is no longer a regular file"));
    }
    if (!error && (now.st_dev != examined.st_dev || now.st_ino != examined.st_ino)) {
        ::close(fd);
        cannotSay(Step::Write, fileName,
                  QCoreApplication::translate(
                      "PictureFiles", "another file took its place while it was being saved"));
    }
    if (!error && uint64_t(now.st_size) > kMaxKeptInMemory) {
        ::close(fd);
        cannotSay(Step::Write, fileName,
                  QCoreApplication::translate("PictureFiles",
                                              "it is too large to keep a copy of its old content "
                                              "while it is written in place"));
    }
    if (!error)
        error = readAll(fd, size_t(now.st_size), old);
    if (error) {
        ::close(fd);
        cannot(Step::Write, fileName, error); // nothing was changed yet
    }

    const size_t newSize = totalSize(iov);
    error = writeAll(fd, iov);
    // Shortened only at the end, once the new bytes are all there.
    if (!error && newSize < old.size() && ::ftruncate(fd, off_t(newSize)) != 0)
        error = errno;
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (error) {
        const int lost = restore(fd, old);
        ::close(fd);
        std::string reason = std::strerror(error);
        if (lost)
            //: %1 and %2 are the system's reasons
            reason = fillIn(QCoreApplication::translate(
                                "PictureFiles", "%1; the old content could not be put back either: %2"),
                            {reason, std::strerror(lost)});
        cannotSay(Step::Write, fileName, reason);
    }
    ::close(fd); // synced already: a late close error loses nothing
}

// Whether the file has extended attributes a new file would not get: an
// access list, a user's attribute, capabilities. A security label alone does
// not count, since a new file beside it is given the folder's.
bool hasExtendedAttributes(const std::string &path)
{
    const ssize_t size = ::listxattr(path.c_str(), nullptr, 0);
    if (size <= 0)
        return false;
    std::string names(size_t(size), '\0');
    const ssize_t got = ::listxattr(path.c_str(), names.data(), names.size());
    if (got < 0)
        return true; // changed meanwhile: take the careful way
    for (size_t at = 0; at < size_t(got);) {
        const std::string name(names.c_str() + at);
        if (name != "security.selinux")
            return true;
        at += name.size() + 1;
    }
    return false;
}

enum class Renamed { Done, WriteInPlace };

// Gives `from` the name `to` only while no file has it: a file another
// program made there since the name was found free (after SaveAs asked
// nothing, say) is never replaced. Where the file system cannot do that in
// one step, a second link does the same. Fails with EEXIST.
int renameNoReplace(const char *from, const char *to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    if (::link(from, to) != 0)
        return -1;
    ::unlink(from);
    return 0;
}

// A temporary file beside `target`, written, synced and renamed over it: the
// old file stays whole until the new one is complete. Every step is checked
// (Qt's QSaveFile reports success on a full disk and leaves an empty file in
// the old one's place). For an existing file (`old` set) it gives way to a
// write in place where the new file could not be made exactly like the old
// one: no temporary file allowed in the folder, or an owner or group the
// user cannot give it.
Renamed replaceByRename(const std::string &fileName, const std::string &target, const struct stat *old,
                        std::vector<iovec> &iov)
{
    const auto [folder, name] = splitPath(target);
    std::string temp = folder + "/." + name.substr(0, 64) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        if (old)
            return Renamed::WriteInPlace;
        cannot(Step::Create, fileName, errno);
    }
    int error = 0;
    if (old) {
        struct stat made {};
        const bool same = ::fchown(fd, old->st_uid, old->st_gid) == 0 &&
                          ::fchmod(fd, old->st_mode & 07777) == 0 && ::fstat(fd, &made) == 0 &&
                          made.st_uid == old->st_uid && made.st_gid == old->st_gid &&
                          (made.st_mode & 07777) == (old->st_mode & 07777);
        if (!same) {
            ::close(fd);
            ::unlink(temp.c_str());
            return Renamed::WriteInPlace;
        }
    } else {
        if (::fchmod(fd, 0666 & ~fileModeMask()) != 0)
            error = errno;
    }
    Step step = Step::Write; // what failed, for the message
    if (!error)
        error = writeAll(fd, iov);
    // Under a deferred sync only the file's bytes must be on the disk before
    // it takes the name; the journal's commit waits for DeferredSync::Commit.
    DeferredSync *const deferred = DeferredSync::Active();
    if (!error && deferred &&
        ::sync_file_range(fd, 0, 0,
                          SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE |
                              SYNC_FILE_RANGE_WAIT_AFTER) != 0)
        error = errno;
    if (!error && !deferred && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && (old ? ::rename(temp.c_str(), target.c_str())
                       : renameNoReplace(temp.c_str(), target.c_str())) != 0) {
        error = errno;
        step = Step::Create; // the name itself was refused
    }
    if (error) {
        ::unlink(temp.c_str());
        if (!old && error == EEXIST)
            cannotSay(Step::Create, fileName,
                      QCoreApplication::translate("PictureFiles",
                                                  "another program made a file of that name "
                                                  "meanwhile, which is left as it is"));
        cannot(step, fileName, error);
    }
    if (deferred)
        deferred->Wrote(target, folder);
    else
        syncFolder(folder);
    return Renamed::Done;
}

// Where a name that leads to nothing would be created: a link to a file
// not yet made leads to that file, which is made and the link kept.
std::string danglingLinkEnd(const std::string &fileName)
{
    std::string at = fileName;
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at;
        std::string to(size_t(PATH_MAX), '\0');
        const ssize_t size = ::readlink(at.c_str(), to.data(), to.size());
        if (size < 0)
            cannot(Step::Create, fileName, errno);
        to.resize(size_t(size));
        at = to.front() == '/' ? to : splitPath(at).first + "/" + to;
    }
    cannot(Step::Create, fileName, ELOOP);
}

} // namespace

void writeWholeFile(const std::string &fileName, std::vector<iovec> &iov)
{
    if (fileName.empty())
        throw std::runtime_error(fillIn(
            QCoreApplication::translate("PictureFiles", "Cannot create file: no file name was given")));
    struct stat old {};
    if (::stat(fileName.c_str(), &old) != 0) {
        replaceByRename(fileName, danglingLinkEnd(fileName), nullptr, iov);
        return;
    }
    if (S_ISDIR(old.st_mode))
        throw std::runtime_error(fillIn(
            QCoreApplication::translate("PictureFiles", "Cannot create file %1: it is a folder"),
            {fileName}));
    if (S_ISFIFO(old.st_mode) || S_ISCHR(old.st_mode)) {
        writeIntoStream(fileName, S_ISFIFO(old.st_mode), iov);
        return;
    }
    if (!S_ISREG(old.st_mode))
        cannotSay(Step::Create, fileName,
                  QCoreApplication::translate("PictureFiles", "it is a device or socket, not a file"));

    // A link is followed: the file it leads to gets the new content and the
    // link stays.
    std::string target = fileName;
    if (char *real = ::realpath(fileName.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    // Refused as writing into it directly would be, whatever the folder
    // allows: a read-only file is not replaced behind its owner's back.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        cannot(Step::Create, fileName, errno);
    // Every other name of a hard-linked file must show the new picture too,
    // and extended attributes (access lists, labels) a new file would not
    // have stay with the file itself.
    if (old.st_nlink == 1 && !hasExtendedAttributes(target) &&
        replaceByRename(fileName, target, &old, iov) == Renamed::Done)
        return;
    writeInPlace(fileName, target, old, iov);
}

void writeWholeFile(const std::string &fileName, const void *data, size_t size)
{
    std::vector<iovec> iov{{const_cast<void *>(data), size}};
    writeWholeFile(fileName, iov);
}

} // namespace platform
