// Another program acting on the file while a save is under way: a file
// replaced between its examination and its write in place is not written,
// and a file made under the name that a new file is to take is not
// replaced. The moments are reached through the system calls the writer
// makes, which this program takes over and passes on.

#include "Win.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Run once, at the next call of the system call it stands for.
std::function<void()> g_beforeAccessCheck;
std::function<void()> g_beforeSync;

void RunOnce(std::function<void()> &hook)
{
    if (hook) {
        const std::function<void()> run = std::move(hook);
        hook = nullptr;
        run();
    }
}

} // namespace

extern "C" int faccessat(int dir, const char *path, int mode, int flags)
{
    RunOnce(g_beforeAccessCheck);
    using Real = int (*)(int, const char *, int, int);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "faccessat"));
    return real(dir, path, mode, flags);
}

extern "C" int fsync(int fd)
{
    RunOnce(g_beforeSync);
    using Real = int (*)(int);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

std::vector<uint8_t> Text(const std::string &text) { return {text.begin(), text.end()}; }

std::string SaveError(TWin &picture, const std::string &file)
{
    try {
        picture.SavePictureFile(file);
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    return {};
}

// A file with two names is written in place; if another file takes its
// name after it was examined, that file is not written into, and neither
// is the old one.
TEST(SaveRaces, AFileReplacedBeforeItsWriteInPlaceIsLeftAlone)
{
    TempDir dir;
    const std::string file = dir.file("shared.bmp"), twin = dir.file("twin.bmp");
    WriteFile(file, Text("old picture"));
    fs::create_hard_link(file, twin);
    WriteFile(dir.file("theirs.bmp"), Text("another program's file"));
    g_beforeAccessCheck = [&] { fs::rename(dir.file("theirs.bmp"), file); };

    auto picture = MakeSurface(4, 3, [](int x, int y) { return Bgr{x * 50, y * 70, 9}; });
    const std::string error = SaveError(*picture, file);
    g_beforeAccessCheck = nullptr;
    EXPECT_EQ(error, "Cannot write file " + file +
                         ": another file took its place while it was being saved");
    EXPECT_EQ(ReadFile(file), Text("another program's file"));
    EXPECT_EQ(ReadFile(twin), Text("old picture"));
}

// A new file takes its name only while nobody else has: a file made there
// meanwhile (after SaveAs found the name free) stays as it is, and no
// temporary file is left.
TEST(SaveRaces, AFileMadeUnderTheNewNameMeanwhileIsNotReplaced)
{
    TempDir dir;
    const std::string file = dir.file("new.bmp");
    g_beforeSync = [&] { WriteFile(file, Text("made meanwhile")); };

    auto picture = MakeSurface(4, 3, [](int x, int y) { return Bgr{x * 50, y * 70, 9}; });
    const std::string error = SaveError(*picture, file);
    g_beforeSync = nullptr;
    EXPECT_EQ(error, "Cannot create file " + file +
                         ": another program made a file of that name meanwhile, which is left "
                         "as it is");
    EXPECT_EQ(ReadFile(file), Text("made meanwhile"));
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"new.bmp"});

    // Without another program, the name is taken as always.
    const std::string fresh = dir.file("fresh.bmp");
    EXPECT_EQ(SaveError(*picture, fresh), "");
    EXPECT_FALSE(ReadFile(fresh).empty());
}

} // namespace
