// What a save does to whatever already stands under the target's name: a
// regular file is replaced whole or written in place, a link is followed
// and kept, a pipe or a device is written into, a file the user may not
// write is refused. Each case saves through the renderer's command line (the
// same write the program's Save uses) and then checks the kind, owner, mode,
// inode and content of what is there, that every other name of the file
// shows the same, and that no temporary file was left.
//
// Permissions mean nothing to root, so the cases about them run the
// renderer as the unprivileged user "nobody" when the test runs as root,
// and as the test's own user otherwise; a case that needs a file owned by
// somebody else is skipped without root.

#include "Win.h"
#include "FileWrite.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <poll.h>
#include <pwd.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using testing_support::ShellQuote;

std::string Bytes(const fs::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> Listing(const fs::path &dir)
{
    std::set<std::string> names;
    for (const auto &e : fs::directory_iterator(dir))
        names.insert(e.path().filename().string());
    return names;
}

struct stat Lstat(const fs::path &p)
{
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st;
}

struct stat Stat(const fs::path &p)
{
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st;
}

// The names of a file's extended attributes, NUL-separated.
std::string AttributeNames(const fs::path &p)
{
    std::string names(4096, '\0');
    const ssize_t size = ::listxattr(p.c_str(), names.data(), names.size());
    names.resize(size > 0 ? size_t(size) : 0);
    return names;
}

// The unprivileged user the permission cases run as, when running as root.
struct Nobody {
    uid_t uid = 0;
    gid_t gid = 0;
    bool found = false;
};

Nobody FindNobody()
{
    Nobody n;
    if (const passwd *pw = ::getpwnam("nobody")) {
        n.uid = pw->pw_uid;
        n.gid = pw->pw_gid;
        n.found = true;
    }
    return n;
}

// The result of one save through the renderer.
struct Saved {
    int status = -1;
    std::string said; // standard error
    std::string piped; // what came out of a pipe, for the pipe cases
};

enum class Then {
    NewPicture,  // the file now holds the new picture
    Refused,     // exit 1 with a message; everything as it was
    WrittenInto, // a pipe or device took the bytes; nothing replaced
};

enum class Inode { Kept, Replaced, Whatever };

class SaveRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp_.isValid());
        base_ = tmp_.path().toStdString();
        // Reachable by the unprivileged user, whose own folder is `mine_`.
        fs::permissions(base_, fs::perms(0755));
        mine_ = base_ / "mine";
        fs::create_directory(mine_);
        fs::permissions(mine_, fs::perms(0755));
        if (root_) {
            ASSERT_TRUE(nobody_.found) << "no user \"nobody\" to drop privileges to";
            ASSERT_EQ(::chown(mine_.c_str(), nobody_.uid, nobody_.gid), 0);
        }
        // A copy of the renderer the unprivileged user can run, wherever
        // the build folder is.
        render_ = base_ / "lumivane-render";
        fs::copy_file(LUMIVANE_RENDER_PATH, render_);
        fs::permissions(render_, fs::perms(0755));
        input_ = base_ / "in.bmp";
        Picture(40, 30)->SaveBitmapFile(input_.string());
        fs::permissions(input_, fs::perms(0644));
        // What every successful save must produce.
        const fs::path expected = base_ / "expected.bmp";
        ASSERT_EQ(Save(expected, false).status, 0);
        expected_ = Bytes(expected);
        fs::remove(expected);
        ASSERT_GT(expected_.size(), 1000u);
    }

    void TearDown() override
    {
        // Lets the temporary folder go, locked folders included.
        std::error_code ec;
        for (const auto &e : fs::recursive_directory_iterator(base_, ec))
            if (!e.is_symlink(ec) && e.is_directory(ec))
                fs::permissions(e.path(), fs::perms(0755), ec);
    }

    static std::unique_ptr<TWin> Picture(int w, int h, int seed = 0)
    {
        auto win = std::make_unique<TWin>(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 3 * w; ++x)
                win->Bits[y * win->Stride + x] = uint8_t(x * 7 + y * 13 + seed);
        return win;
    }

    // A small old picture of the user's, mode `mode`, owned by the
    // unprivileged user when running as root (or by root when `theirs`).
    fs::path OldFile(const fs::path &where, mode_t mode, bool theirs = false)
    {
        Picture(3, 2, 99)->SaveBitmapFile(where.string());
        fs::permissions(where, fs::perms(mode));
        if (root_ && !theirs) {
            EXPECT_EQ(::chown(where.c_str(), nobody_.uid, nobody_.gid), 0);
        }
        return where;
    }

    // A node for the kernel's memory device `minor` (3 null, 7 full).
    static fs::path Device(const fs::path &where, unsigned minor)
    {
        EXPECT_EQ(::mknod(where.c_str(), S_IFCHR | 0666, makedev(1, minor)), 0) << where;
        return where;
    }

    // A leak checker's suppressions file (sanitizer builds) moved where the
    // unprivileged user can read it: the checker ends the program when it
    // cannot.
    std::string UnprivilegedEnvironment()
    {
        const char *options = std::getenv("LSAN_OPTIONS");
        const std::string key = "suppressions=";
        std::string value = options ? options : "";
        const size_t at = value.find(key);
        if (at == std::string::npos)
            return "";
        const size_t from = at + key.size();
        const size_t end = value.find(':', from);
        const fs::path copy = base_ / "lsan.supp";
        std::error_code ec;
        fs::copy_file(value.substr(from, end - from), copy, fs::copy_options::overwrite_existing, ec);
        fs::permissions(copy, fs::perms(0644), ec);
        value.replace(from, end == std::string::npos ? std::string::npos : end - from, copy.string());
        return "env LSAN_OPTIONS=" + ShellQuote(value) + " ";
    }

    // Runs `lumivane-render adjust --red 50 IN OUT`, unprivileged if asked,
    // after the shell lines in `before` (limits for the fault cases).
    Saved Save(const fs::path &out, bool unprivileged, const std::string &before = "",
               const fs::path &input = {})
    {
        const fs::path err = scratch() / "stderr.txt";
        std::string cmd = before + "exec ";
        if (unprivileged && root_)
            cmd += UnprivilegedEnvironment() + "setpriv --reuid=nobody --regid=nogroup --clear-groups -- ";
        cmd += ShellQuote(render_.string()) + " adjust --red 50 " +
               ShellQuote((input.empty() ? input_ : input).string()) + " " + ShellQuote(out.string()) + " 2>" +
               ShellQuote(err.string());
        const int status = std::system(("bash -c " + ShellQuote(cmd)).c_str());
        Saved s;
        s.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        s.said = Bytes(err);
        fs::remove(err);
        return s;
    }

    // The same, with this test reading the pipe `fifo` for as long as the
    // save runs.
    Saved SaveIntoPipe(const fs::path &fifo)
    {
        // Open before the writer comes, without waiting for one.
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        std::atomic<bool> done{false};
        Saved s;
        std::string piped;
        std::thread saver([&] {
            s = Save(fifo, false);
            done = true;
        });
        char buffer[65536];
        for (;;) {
            const bool finished = done;
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 50);
            ssize_t got;
            while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
                piped.append(buffer, size_t(got));
            if (finished)
                break;
        }
        saver.join();
        ::close(fd);
        s.piped = piped;
        return s;
    }

    fs::path scratch() const { return scratch_.path().toStdString(); }

    const bool root_ = ::geteuid() == 0;
    const Nobody nobody_ = FindNobody();
    // In /tmp, which every user may pass through, wherever TMPDIR points.
    QTemporaryDir tmp_{QStringLiteral("/tmp/lumivane-save-rules-XXXXXX")};
    QTemporaryDir scratch_;
    fs::path base_, mine_, input_, render_;
    std::string expected_;
};

TEST_F(SaveRules, WhatStandsUnderTheNameDecidesHowItIsWritten)
{
    struct Case {
        const char *what;
        // Makes what stands under the name and returns the name.
        std::function<fs::path()> make;
        bool unprivileged;
        Then then;
        Inode inode;
        const char *says = ""; // part of the refusal's message
        const char *before = ""; // shell lines run before the renderer
        bool needsRoot = false;
    };
    // Whether this file system keeps attributes of the user's own.
    const fs::path probe = mine_ / "probe";
    std::ofstream(probe).put('x');
    const bool xattrs = ::setxattr(probe.c_str(), "user.lumivane", "x", 1, 0) == 0;
    fs::remove(probe);
    const std::vector<Case> cases = {
        {"a regular file of one's own",
         [&] { return OldFile(mine_ / "plain.bmp", 0640); }, true, Then::NewPicture, Inode::Replaced},
        // Root may give the new file the old one's owner, so replaces it.
        {"another user's file, saved by root",
         [&] { return OldFile(mine_ / "owned.bmp", 0640); }, false, Then::NewPicture, Inode::Replaced},
        {"a link to a file",
         [&] {
             OldFile(mine_ / "real.bmp", 0600);
             fs::create_symlink("real.bmp", mine_ / "link.bmp");
             return mine_ / "link.bmp";
         },
         true, Then::NewPicture, Inode::Replaced},
        {"a file with a second name",
         [&] {
             OldFile(mine_ / "first.bmp", 0644);
             fs::create_hard_link(mine_ / "first.bmp", mine_ / "second.bmp");
             return mine_ / "first.bmp";
         },
         true, Then::NewPicture, Inode::Kept},
        {"a file with an extended attribute",
         [&] {
             const fs::path file = OldFile(mine_ / "labelled.bmp", 0644);
             if (xattrs) {
                 EXPECT_EQ(::setxattr(file.c_str(), "user.lumivane", "kept", 4, 0), 0);
             }
             return file;
         },
         true, Then::NewPicture, xattrs ? Inode::Kept : Inode::Whatever},
        {"one's own file in a folder one may not write",
         [&] {
             const fs::path locked = mine_ / "locked";
             fs::create_directory(locked);
             const fs::path file = OldFile(locked / "in-place.bmp", 0644);
             fs::permissions(locked, fs::perms(0555));
             if (root_) {
                 EXPECT_EQ(::chown(locked.c_str(), nobody_.uid, nobody_.gid), 0);
             }
             return file;
         },
         true, Then::NewPicture, Inode::Kept},
        {"somebody else's writable file in one's own folder",
         [&] { return OldFile(mine_ / "shared.bmp", 0666, true); }, true, Then::NewPicture,
         Inode::Kept, "", "", true},
        {"a read-only file of one's own",
         [&] { return OldFile(mine_ / "readonly.bmp", 0444); }, true, Then::Refused, Inode::Kept,
         "Permission denied"},
        {"somebody else's file in one's own folder",
         [&] { return OldFile(mine_ / "theirs.bmp", 0644, true); }, true, Then::Refused,
         Inode::Kept, "Permission denied", "", true},
        // Device nodes of its own, never the system's: a save that wrongly
        // replaced one must not take /dev/null away from the machine.
        {"a link to a character device",
         [&] {
             Device(mine_ / "null-device", 3);
             fs::create_symlink("null-device", mine_ / "null.bmp");
             return mine_ / "null.bmp";
         },
         false, Then::WrittenInto, Inode::Kept, "", "", true},
        {"a character device", [&] { return Device(mine_ / "null", 3); }, false, Then::WrittenInto,
         Inode::Kept, "", "", true},
        {"a device that is always full", [&] { return Device(mine_ / "full", 7); }, false,
         Then::Refused, Inode::Kept, "No space left on device", "", true},
        {"a pipe somebody reads",
         [&] {
             EXPECT_EQ(::mkfifo((mine_ / "read").c_str(), 0644), 0);
             return mine_ / "read";
         },
         false, Then::WrittenInto, Inode::Kept},
        {"a pipe nobody reads",
         [&] {
             EXPECT_EQ(::mkfifo((mine_ / "unread").c_str(), 0644), 0);
             return mine_ / "unread";
         },
         false, Then::Refused, Inode::Kept, "no program is reading"},
        // The new picture outgrows the largest file the writer may make
        // after its first bytes are in: the old ones must come back.
        {"a failure halfway through a write in place",
         [&] {
             OldFile(mine_ / "limited.bmp", 0644);
             fs::create_hard_link(mine_ / "limited.bmp", mine_ / "limited-too.bmp");
             return mine_ / "limited.bmp";
         },
         true, Then::Refused, Inode::Kept, "File too large", "trap '' XFSZ; ulimit -f 2; "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !root_) {
            std::printf("[  SKIPPED ] %s: needs root (a device node, another user's file)\n", c.what);
            continue;
        }
        const fs::path target = c.make();
        const fs::path folder = target.parent_path();
        const std::set<std::string> listing = Listing(folder);
        const struct stat link = Lstat(target), file = Stat(target);
        const std::string old = S_ISREG(file.st_mode) ? Bytes(target) : "";
        const std::string attributes = AttributeNames(target);
        // Every other name the file has in its folder.
        std::vector<fs::path> names;
        for (const auto &e : fs::directory_iterator(folder)) {
            if (e.path() != target && !fs::is_symlink(e.path()) && fs::is_regular_file(e.path()) &&
                Stat(e.path()).st_ino == file.st_ino)
                names.push_back(e.path());
        }

        const Saved s = S_ISFIFO(file.st_mode) && c.then != Then::Refused
                            ? SaveIntoPipe(target)
                            : Save(target, c.unprivileged, c.before);

        if (c.then == Then::Refused) {
            EXPECT_EQ(s.status, 1) << s.said;
            EXPECT_NE(s.said.find(target.string()), std::string::npos) << s.said;
            EXPECT_NE(s.said.find(c.says), std::string::npos) << s.said;
        } else {
            EXPECT_EQ(s.status, 0) << s.said;
        }
        const struct stat linkAfter = Lstat(target), fileAfter = Stat(target);
        // Never a different kind of thing, owner or mode.
        EXPECT_EQ(linkAfter.st_mode & S_IFMT, link.st_mode & S_IFMT);
        EXPECT_EQ(fileAfter.st_mode, file.st_mode);
        EXPECT_EQ(fileAfter.st_uid, file.st_uid);
        EXPECT_EQ(fileAfter.st_gid, file.st_gid);
        EXPECT_EQ(fileAfter.st_rdev, file.st_rdev);
        if (c.inode != Inode::Whatever) {
            EXPECT_EQ(fileAfter.st_ino == file.st_ino, c.inode == Inode::Kept);
        }
        EXPECT_EQ(Listing(folder), listing); // no temporary file left
        EXPECT_EQ(AttributeNames(target), attributes);
        if (S_ISREG(file.st_mode)) {
            const std::string now = Bytes(target);
            EXPECT_TRUE(now == (c.then == Then::NewPicture ? expected_ : old))
                << now.size() << " bytes where " << (c.then == Then::NewPicture ? expected_ : old).size()
                << " were expected";
            for (const fs::path &name : names) {
                EXPECT_TRUE(Bytes(name) == now) << name << " shows other bytes";
            }
        }
        if (S_ISFIFO(file.st_mode) && c.then == Then::WrittenInto) {
            EXPECT_TRUE(s.piped == expected_) << s.piped.size() << " bytes came through";
        }
    }
}

// A link to a file not made yet: the file is made where the link leads and
// the link stays; a link that leads round in a circle is refused.
TEST_F(SaveRules, ALinkToAFileNotYetMadeMakesIt)
{
    fs::create_directory(mine_ / "pictures");
    fs::create_symlink("pictures/new.bmp", mine_ / "ahead.bmp");
    fs::create_symlink("ahead.bmp", mine_ / "two-steps.bmp");
    Saved s = Save(mine_ / "two-steps.bmp", false);
    EXPECT_EQ(s.status, 0) << s.said;
    EXPECT_TRUE(fs::is_symlink(mine_ / "ahead.bmp"));
    EXPECT_TRUE(fs::is_symlink(mine_ / "two-steps.bmp"));
    EXPECT_TRUE(Bytes(mine_ / "pictures" / "new.bmp") == expected_);

    fs::create_symlink("round.bmp", mine_ / "about.bmp");
    fs::create_symlink("about.bmp", mine_ / "round.bmp");
    s = Save(mine_ / "round.bmp", false);
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.said.find("Cannot create file " + (mine_ / "round.bmp").string() +
                          ": Too many levels of symbolic links"),
              std::string::npos)
        << s.said;
    EXPECT_TRUE(fs::is_symlink(mine_ / "round.bmp"));
    EXPECT_TRUE(fs::is_symlink(mine_ / "about.bmp"));
    EXPECT_EQ(Listing(mine_),
              (std::set<std::string>{"pictures", "ahead.bmp", "two-steps.bmp", "about.bmp", "round.bmp"}));
}

// A reader that goes away before the picture is through makes a failed
// write with its reason, not a program ended by the signal it raises.
TEST_F(SaveRules, APipeWhoseReaderLeavesEarlyIsReported)
{
    // More than a pipe holds, so the writer is still at it when the reader goes.
    const fs::path large = base_ / "large.bmp";
    Picture(300, 300)->SaveBitmapFile(large.string());
    fs::permissions(large, fs::perms(0644));
    const fs::path fifo = mine_ / "short";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    Saved s;
    std::atomic<bool> done{false};
    std::thread saver([&] {
        s = Save(fifo, false, "", large);
        done = true;
    });
    char head[10];
    ssize_t got = 0;
    while (got <= 0 && !done) {
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, 50);
        got = ::read(fd, head, sizeof head);
    }
    ::close(fd);
    saver.join();
    EXPECT_EQ(s.status, 1) << s.said;
    EXPECT_EQ(s.said, "lumivane-render: Cannot write file " + fifo.string() + ": Broken pipe\n");
    EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st_mode));
}

// A file written in place whose old content is too large to keep a copy of
// is refused before anything is written (a sparse file, so that the test
// itself stays small).
TEST_F(SaveRules, AFileTooLargeToKeepIsNotWrittenInPlace)
{
    const fs::path big = mine_ / "big.bmp";
    const uintmax_t size = uintmax_t(3) << 30;
    {
        std::ofstream(big).put('B');
    }
    fs::resize_file(big, size);
    fs::create_hard_link(big, mine_ / "big-too.bmp");
    const Saved s = Save(big, false);
    EXPECT_EQ(s.status, 1);
    EXPECT_NE(s.said.find(big.string() + ": it is too large to keep a copy of"), std::string::npos) << s.said;
    EXPECT_EQ(fs::file_size(big), size);
    std::ifstream in(big, std::ios::binary);
    EXPECT_EQ(in.get(), 'B');
    EXPECT_EQ(Listing(mine_), (std::set<std::string>{"big.bmp", "big-too.bmp"}));
}

// A link to the program's own output, as /dev/stdout is (made here, so
// that a save which wrongly replaced it harms nothing of the system's):
// whatever the output is, the picture goes there and the link stays.
TEST_F(SaveRules, ALinkToTheProgramsOwnOutputIsWrittenThrough)
{
    const fs::path link = mine_ / "stdout";
    fs::create_symlink("/proc/self/fd/1", link);
    const fs::path out = scratch() / "out.bmp";
    const std::string render = std::string(LUMIVANE_RENDER_PATH) + " adjust --red 50 " +
                               ShellQuote(input_.string()) + " " + ShellQuote(link.string());
    for (const std::string &cmd : {render + " | cat >" + ShellQuote(out.string()), // a pipe
                                   render + " >" + ShellQuote(out.string())}) {  // a file
        SCOPED_TRACE(cmd);
        const int status = std::system(("bash -c " + ShellQuote("set -o pipefail; " + cmd)).c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_TRUE(Bytes(out) == expected_) << Bytes(out).size() << " bytes came out";
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(Listing(mine_), std::set<std::string>{"stdout"});
        fs::remove(out);
    }
}

// Saves on many threads at once: every new file takes the mode the mask
// gives, and the mask itself is as it was.
TEST(SaveRulesThreads, NewFilesTakeTheMasksModeWhateverRunsAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const mode_t previous = ::umask(027);
    std::vector<std::thread> savers;
    for (int t = 0; t < 8; ++t)
        savers.emplace_back([&dir, t] {
            for (int i = 0; i < 40; ++i) {
                const std::string name =
                    dir.filePath(QStringLiteral("f%1-%2").arg(t).arg(i)).toStdString();
                platform::writeWholeFile(name, "picture", 7);
            }
        });
    for (std::thread &t : savers)
        t.join();
    EXPECT_EQ(::umask(previous), mode_t(027));
    int files = 0;
    for (const auto &e : fs::directory_iterator(dir.path().toStdString())) {
        struct stat st {};
        ASSERT_EQ(::stat(e.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u) << e.path();
        ++files;
    }
    EXPECT_EQ(files, 8 * 40);
}

} // namespace
