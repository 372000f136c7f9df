// Big bitmaps and large pages: a bitmap asks for them when made only if told
// to, and moving its memory onto them keeps every byte, including bytes
// written while the move runs.

#include "DibSection.h"
#include "LargePages.h"
#include "LargePageSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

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

TEST(LargePages, ABigBitmapAsksForThemWhenMadeOnlyIfTold)
{
    // Only where the system gives large pages on request and not to all.
    if (LargePageMode() != "madvise")
        GTEST_SKIP() << "the system's large-page mode is \"" << LargePageMode() << "\", not madvise";
    CreationGuard guard;
    for (const bool atCreation : {false, true}) {
        SCOPED_TRACE(atCreation ? "at creation" : "not at creation");
        platform::SetLargePagesAtCreation(atCreation);
        const auto bitmap = BigBitmap();
        ASSERT_TRUE(bitmap);
        const platform::MemoryRange memory = bitmap->mappedMemory();
        ASSERT_NE(memory.start, nullptr);
        std::memset(memory.start, 1, memory.bytes);
        if (atCreation)
            EXPECT_GT(LargePageBytes(memory.start), 0);
        else
            EXPECT_EQ(LargePageBytes(memory.start), 0);
    }
}

TEST(LargePages, MovingKeepsEveryByteAndPutsTheMemoryOnThem)
{
    CreationGuard guard;
    platform::SetLargePagesAtCreation(false);
    const auto first = BigBitmap(), second = BigBitmap();
    ASSERT_TRUE(first && second);
    const platform::MemoryRange a = first->mappedMemory(), b = second->mappedMemory();
    ASSERT_GE(a.bytes, size_t(kSide) * kSide * 3);
    FillPattern(a, 1);
    FillPattern(b, 2);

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

TEST(LargePages, AMoveStoppedOrReplacedMidWayLeavesTheMemoryAsItWas)
{
    CreationGuard guard;
    platform::SetLargePagesAtCreation(false);
    const auto first = BigBitmap(), second = BigBitmap();
    ASSERT_TRUE(first && second);
    const platform::MemoryRange a = first->mappedMemory(), b = second->mappedMemory();
    FillPattern(a, 5);
    FillPattern(b, 6);
    {
        platform::LargePageMover mover;
        mover.stop(); // nothing running
        mover.start({a});
        mover.start({b}); // stops the move of a first
        mover.stop();
        mover.start({a, b});
    } // the end stops it too
    EXPECT_TRUE(HoldsPattern(a, 5));
    EXPECT_TRUE(HoldsPattern(b, 6));
}

} // namespace
