// Faults injected while saving: a folder that cannot be written, a full file
// system (for a replaced file and for one written in place), a write cut
// short by the file size limit, a directory where the file should go, a
// name too long, a folder that has vanished, a file the system will not
// let be replaced, no name.
// In every case the surface's save and the renderer's command line report a
// clear message (an exception; stderr and exit status 1), the file on disk is
// exactly as before, no temporary file is left behind, and saving elsewhere
// still works.
//
// Some faults need root (mounting a small or read-only file system, making
// a file immutable); without it, or where the system refuses, the case is
// skipped with a message saying why.

#include "Win.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testing_support::ShellQuote;

int Shell(const std::string &cmd)
{
    const int status = std::system((cmd + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a path holds: a file's bytes, a folder's names, or nothing.
std::string Contents(const fs::path &p)
{
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
        std::string names = "<folder>";
        for (const auto &e : fs::directory_iterator(p, ec))
            names += " " + e.path().filename().string();
        return names;
    }
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return "<nothing>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> Listing(const fs::path &dir)
{
    std::set<std::string> names;
    std::error_code ec;
    for (const auto &e : fs::directory_iterator(dir, ec))
        names.insert(e.path().filename().string());
    return names;
}

std::unique_ptr<TWin> Picture(int w, int h)
{
    auto win = std::make_unique<TWin>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 3 * w; ++x)
            win->Bits[y * win->Stride + x] = uint8_t(x * 7 + y * 13);
    return win;
}

// A refusal names what failed: the file could not be made, or not written.
bool Clear(const std::string &message)
{
    return message.rfind("Cannot create file ", 0) == 0 || message.rfind("Cannot write file ", 0) == 0;
}

class SaveFaults : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp_.isValid());
        base_ = tmp_.path().toStdString();
        good_ = base_ / "good.bmp";
        // Larger than a memory page, so that a file written in place on a
        // full disk must grow past the block it already has.
        Picture(60, 40)->SaveBitmapFile(good_.string());
    }

    void TearDown() override
    {
        for (auto it = undo_.rbegin(); it != undo_.rend(); ++it)
            Shell(*it);
    }

    // Runs `cmd` as a set-up step; `undo` reverses it when the test ends.
    bool Step(const std::string &cmd, const std::string &undo = "")
    {
        if (Shell(cmd) != 0)
            return false;
        if (!undo.empty())
            undo_.push_back(undo);
        return true;
    }

    bool Mount(const std::string &options, const fs::path &where, const std::string &source)
    {
        return Step("mount " + options + " " + source + " " + ShellQuote(where.string()),
                    "umount -l " + ShellQuote(where.string()));
    }

    // Saves through the surface and through the command line, and checks
    // the refusal and that nothing on disk changed. Gives the surface's
    // message.
    std::string ExpectRefusedAndNothingLost(const fs::path &target, const fs::path &watched)
    {
        SCOPED_TRACE(target.string());
        const std::string before = Contents(target);
        const std::set<std::string> listing = Listing(watched);

        std::string message;
        try {
            Picture(60, 40)->SaveBitmapFile(target.string());
        } catch (const std::runtime_error &e) {
            message = e.what();
        }
        EXPECT_TRUE(Clear(message)) << "message: '" << message << "'";
        EXPECT_NE(message.find(target.string()), std::string::npos) << message;
        EXPECT_EQ(Contents(target), before);
        EXPECT_EQ(Listing(watched), listing);

        const fs::path err = fs::path(scratch_.path().toStdString()) / "stderr.txt";
        const std::string cmd = std::string(LUMIVANE_RENDER_PATH) + " adjust --red 50 " +
                                ShellQuote(good_.string()) + " " + ShellQuote(target.string()) + " 2>" +
                                ShellQuote(err.string());
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        const std::string said = Contents(err);
        EXPECT_TRUE(said.rfind("lumivane-render: ", 0) == 0 && Clear(said.substr(17))) << said;
        EXPECT_NE(said.find(target.string()), std::string::npos) << said;
        EXPECT_EQ(Contents(target), before);
        EXPECT_EQ(Listing(watched), listing);
        fs::remove(err);

        // The same picture saves elsewhere afterwards.
        const fs::path elsewhere = fs::path(scratch_.path().toStdString()) / "elsewhere.bmp";
        auto picture = Picture(40, 30);
        EXPECT_NO_THROW(picture->SaveBitmapFile(elsewhere.string()));
        std::unique_ptr<TWin> back;
        EXPECT_NO_THROW(TWin::LoadBitmapFile(back, elsewhere.string()));
        EXPECT_TRUE(back && back->width() == 40 && back->height() == 30 &&
                    std::memcmp(back->Bits, picture->Bits, size_t(picture->Stride) * 30) == 0);
        fs::remove(elsewhere);
        ++faults_;
        return message;
    }

    static void TearDownTestSuite()
    {
        std::printf("[          ] %d save faults injected\n", faults_);
    }

    QTemporaryDir tmp_;
    QTemporaryDir scratch_; // outside every watched folder
    fs::path base_, good_;
    std::vector<std::string> undo_;
    static int faults_;
};

int SaveFaults::faults_ = 0;


TEST_F(SaveFaults, FolderWithoutWritePermission)
{
    const fs::path dir = base_ / "locked";
    fs::create_directory(dir);
    Picture(3, 2)->SaveBitmapFile((dir / "old.bmp").string());
    if (geteuid() != 0) {
        ASSERT_TRUE(Step("chmod 0555 " + ShellQuote(dir.string()), "chmod 0755 " + ShellQuote(dir.string())));
        // One's own writable file there is written in place instead, with
        // nothing left beside it.
        const std::set<std::string> listing = Listing(dir);
        EXPECT_NO_THROW(Picture(40, 30)->SaveBitmapFile((dir / "old.bmp").string()));
        std::unique_ptr<TWin> back;
        TWin::LoadBitmapFile(back, (dir / "old.bmp").string());
        EXPECT_EQ(back->width(), 40);
        EXPECT_EQ(Listing(dir), listing);
    } else if (!Mount("--bind", dir, ShellQuote(dir.string())) ||
               !Step("mount -o remount,bind,ro " + ShellQuote(dir.string()))) {
        GTEST_SKIP() << "root ignores permission bits, and a read-only bind mount of "
                     << dir << " was refused";
    } else {
        ExpectRefusedAndNothingLost(dir / "old.bmp", dir);
    }
    ExpectRefusedAndNothingLost(dir / "new.bmp", dir);
}

TEST_F(SaveFaults, FullFileSystem)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system to fill needs root";
    const fs::path dir = base_ / "full";
    fs::create_directory(dir);
    if (!Mount("-t tmpfs -o size=128k", dir, "lumivane-full"))
        GTEST_SKIP() << "a small tmpfs could not be mounted on " << dir;
    Picture(3, 2)->SaveBitmapFile((dir / "old.bmp").string());
    // A file with two names is written in place, and its old bytes must
    // come back when the disk fills halfway.
    Picture(3, 2)->SaveBitmapFile((dir / "linked.bmp").string());
    fs::create_hard_link(dir / "linked.bmp", dir / "linked-too.bmp");
    // Fill every block that is left.
    Shell("dd if=/dev/zero of=" + ShellQuote((dir / "filler").string()) + " bs=4096");
    ExpectRefusedAndNothingLost(dir / "old.bmp", dir);
    ExpectRefusedAndNothingLost(dir / "new.bmp", dir);
    ExpectRefusedAndNothingLost(dir / "linked.bmp", dir);
    EXPECT_EQ(Contents(dir / "linked-too.bmp"), Contents(dir / "linked.bmp"));
}

// A batch into a folder that fills up: the files saved before and after
// the one that does not fit are there whole, that one is named, and no
// temporary file is left, though the batch syncs only once at its end.
TEST_F(SaveFaults, BatchOntoAFullFileSystem)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system to fill needs root";
    const fs::path dir = base_ / "full";
    fs::create_directory(dir);
    if (!Mount("-t tmpfs -o size=128k", dir, "lumivane-full"))
        GTEST_SKIP() << "a small tmpfs could not be mounted on " << dir;
    const fs::path in = base_ / "in";
    fs::create_directory(in);
    std::string inputs;
    for (const char *name : {"a.bmp", "big.bmp", "c.bmp"}) {
        const bool big = std::string(name) == "big.bmp";
        Picture(big ? 240 : 5, big ? 240 : 4)->SaveBitmapFile((in / name).string());
        inputs += " " + ShellQuote((in / name).string());
    }
    const fs::path err = fs::path(scratch_.path().toStdString()) / "stderr.txt";
    const std::string cmd = std::string(LUMIVANE_RENDER_PATH) + " adjust --red 50 --out-dir " +
                            ShellQuote(dir.string()) + inputs + " 2>" + ShellQuote(err.string());
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    const std::string said = Contents(err);
    EXPECT_NE(said.find("Cannot write file " + (dir / "big.bmp").string() + ": "), std::string::npos)
        << said;
    EXPECT_EQ(Listing(dir), (std::set<std::string>{"a.bmp", "c.bmp"}));
    for (const char *name : {"a.bmp", "c.bmp"}) {
        std::unique_ptr<TWin> back;
        EXPECT_NO_THROW(TWin::LoadBitmapFile(back, (dir / name).string())) << name;
        EXPECT_TRUE(back && back->width() == 5 && back->height() == 4) << name;
    }
}

// A write cut short, as on a full disk, without root: the file size limit
// stops the temporary file after a page. The renderer inherits the limit.
TEST_F(SaveFaults, WriteStoppedByTheFileSizeLimit)
{
    const fs::path target = base_ / "old.bmp";
    Picture(3, 2)->SaveBitmapFile(target.string());
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string message = ExpectRefusedAndNothingLost(target, base_);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    const std::string prefix = "Cannot write file " + target.string() + ": ";
    EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
    EXPECT_GT(message.size(), prefix.size()) << "the system's reason is missing";
}

TEST_F(SaveFaults, TargetReplacedByAFolder)
{
    // An empty folder and one with something in it: neither is replaced.
    const fs::path empty = base_ / "pictures";
    fs::create_directory(empty);
    EXPECT_EQ(ExpectRefusedAndNothingLost(empty, base_),
              "Cannot create file " + empty.string() + ": it is a folder");
    EXPECT_TRUE(fs::is_directory(empty) && fs::is_empty(empty));

    const fs::path target = base_ / "picture.bmp";
    fs::create_directory(target);
    std::ofstream(target / "inside.txt") << "keep me";
    EXPECT_EQ(ExpectRefusedAndNothingLost(target, base_),
              "Cannot create file " + target.string() + ": it is a folder");
    EXPECT_EQ(Contents(target / "inside.txt"), "keep me");
}

TEST_F(SaveFaults, NameTooLong)
{
    // One name longer than any file system allows, and a path past PATH_MAX.
    ExpectRefusedAndNothingLost(base_ / (std::string(300, 'n') + ".bmp"), base_);
    fs::path deep = base_;
    for (int i = 0; i < 20; ++i)
        deep /= std::string(250, char('a' + i));
    ExpectRefusedAndNothingLost(deep / "picture.bmp", base_);
}

TEST_F(SaveFaults, FolderThatHasVanished)
{
    const fs::path dir = base_ / "gone";
    fs::create_directory(dir);
    fs::remove(dir);
    ExpectRefusedAndNothingLost(dir / "picture.bmp", base_);
}

TEST_F(SaveFaults, FileTheSystemWillNotLetBeReplaced)
{
    const fs::path target = base_ / "kept.bmp";
    Picture(3, 2)->SaveBitmapFile(target.string());
    if (!Step("chattr +i " + ShellQuote(target.string()), "chattr -i " + ShellQuote(target.string())))
        GTEST_SKIP() << "this file system or user cannot make " << target << " immutable";
    ExpectRefusedAndNothingLost(target, base_);
}

TEST_F(SaveFaults, NoNameAtAll)
{
    const std::set<std::string> listing = Listing(base_);
    try {
        Picture(2, 2)->SaveBitmapFile("");
        ADD_FAILURE() << "saving to an empty name succeeded";
    } catch (const std::runtime_error &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file: no file name was given");
    }
    const std::string cmd = std::string(LUMIVANE_RENDER_PATH) + " adjust " + ShellQuote(good_.string()) +
                            " '' 2>/dev/null";
    const int status = std::system(cmd.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(Listing(base_), listing);
}

// Not a fault, but what writing through a temporary file must keep: a save
// over a link replaces the file it points to, and the link stays a link.
TEST_F(SaveFaults, SavingThroughALinkReplacesTheLinkedFile)
{
    const fs::path real = base_ / "real.bmp";
    const fs::path link = base_ / "link.bmp";
    Picture(3, 2)->SaveBitmapFile(real.string());
    fs::create_symlink(real, link);
    auto picture = Picture(7, 5);
    picture->SaveBitmapFile(link.string());
    EXPECT_TRUE(fs::is_symlink(link));
    std::unique_ptr<TWin> back;
    TWin::LoadBitmapFile(back, real.string());
    EXPECT_EQ(back->width(), 7);
    EXPECT_EQ(back->height(), 5);
    EXPECT_EQ(Listing(base_), (std::set<std::string>{"good.bmp", "link.bmp", "real.bmp"}));
}

} // namespace
