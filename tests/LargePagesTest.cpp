// Big bitmaps and large pages: a bitmap asks for them when made only if told
// to, and moving its memory onto them keeps every byte, including bytes
// written while the move runs.

#include "DibSection.h"
#include "LargePages.h"
#include "LargePageSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>

namespace {

using namespace testing_support;

// 2000 x 2000 pixels: 12 MB, mapped on its own and spanning whole large pages.
constexpr int kSide = 2000;

std::unique_ptr<platform::DibSection> BigBitmap()
{
    platform::BITMAPINFOHEADER header;
    header.biWidth = kSide;
    header.biHeight = -kSide;
    return platform::DibSection::create(header);
}

struct CreationGuard {
    const bool saved = platform::LargePagesAtCreation();
    ~CreationGuard() { platform::SetLargePagesAtCreation(saved); }
};

void FillPattern(const platform::MemoryRange &r, uint8_t seed)
{
    for (size_t i = 0; i < r.bytes; ++i)
        r.start[i] = uint8_t(i * 131 + (i >> 12) + seed);
}

bool HoldsPattern(const platform::MemoryRange &r, uint8_t seed)
{
    for (size_t i = 0; i < r.bytes; ++i)
        if (r.start[i] != uint8_t(i * 131 + (i >> 12) + seed))
            return false;
    return true;
}

// Two big bitmaps made as the program makes the picture it opens, with
// small pages, each filled with its own pattern.
class LargePages : public testing::Test {
protected:
    void SetUp() override
    {
        platform::SetLargePagesAtCreation(false);
        first_ = BigBitmap();
        second_ = BigBitmap();
        ASSERT_TRUE(first_ && second_);
        a = first_->mappedMemory();
        b = second_->mappedMemory();
        ASSERT_GE(a.bytes, size_t(kSide) * kSide * 3);
        ASSERT_GE(b.bytes, size_t(kSide) * kSide * 3);
        FillPattern(a, 1);
        FillPattern(b, 2);
    }

    CreationGuard guard_;
    std::unique_ptr<platform::DibSection> first_, second_;
    platform::MemoryRange a, b;
};

TEST_F(LargePages, ABigBitmapAsksForThemWhenMadeOnlyIfTold)
{
    // Only where the system gives large pages on request and not to all.
    if (LargePageMode() != "madvise")
        GTEST_SKIP() << "the system's large-page mode is \"" << LargePageMode() << "\", not madvise";
    EXPECT_EQ(LargePageBytes(a.start), 0);
    platform::SetLargePagesAtCreation(true);
    const auto bitmap = BigBitmap();
    ASSERT_TRUE(bitmap);
    const platform::MemoryRange memory = bitmap->mappedMemory();
    ASSERT_NE(memory.start, nullptr);
    std::memset(memory.start, 1, memory.bytes);
    EXPECT_GT(LargePageBytes(memory.start), 0);
}

TEST_F(LargePages, MovingKeepsEveryByteAndPutsTheMemoryOnThem)
{
    // The second half of b is written over while the move runs, as the
    // render does to the working surface.
    const platform::MemoryRange half{b.start + b.bytes / 2, b.bytes - b.bytes / 2};
    platform::LargePageMover mover;
    mover.start({a, {}, b});
    std::thread writer([&] {
        for (uint8_t round = 3; round < 9; ++round)
            FillPattern(half, round);
    });
    writer.join();
    mover.wait();

    EXPECT_TRUE(HoldsPattern(a, 1));
    EXPECT_TRUE(HoldsPattern({b.start, b.bytes / 2}, 2));
    EXPECT_TRUE(HoldsPattern(half, 8));
    if (LargePageMode() != "never" && !LargePageMode().empty()) {
        EXPECT_GT(LargePageBytes(a.start), 0);
        EXPECT_GT(LargePageBytes(b.start), 0);
    }
}

TEST_F(LargePages, AMoveStoppedOrReplacedMidWayLeavesTheMemoryAsItWas)
{
    {
        platform::LargePageMover mover;
        mover.stop(); // nothing running
        mover.start({a});
        mover.start({b}); // stops the move of a first
        mover.stop();
        mover.start({a, b});
    } // the end stops it too
    EXPECT_TRUE(HoldsPattern(a, 1));
    EXPECT_TRUE(HoldsPattern(b, 2));
}

} // namespace
