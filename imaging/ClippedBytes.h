#pragma once
// Byte tests eight at a time, for finding channels at 0 or 255 quickly: in
// most of a photo there are none, and whole words of bytes are passed over.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace clippedbytes {

// Whether any byte of `v` is 0 (exact: no false hits).
inline bool HasZeroByte(uint64_t v)
{
    return ((v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull) != 0;
}

// 2 when any of the `n` bytes at `p` is 255, plus 1 when any is 0.
inline uint8_t Flags(const uint8_t *p, size_t n)
{
    bool high = false, low = false;
    if (n < 8) {
        for (size_t i = 0; i < n; ++i) {
            high |= p[i] == 255;
            low |= p[i] == 0;
        }
        return uint8_t((high ? 2 : 0) | (low ? 1 : 0));
    }
    const auto test = [&](const uint8_t *at) {
        uint64_t w;
        std::memcpy(&w, at, 8);
        high |= HasZeroByte(~w);
        low |= HasZeroByte(w);
    };
    size_t i = 0;
    for (; i + 8 <= n; i += 8)
        test(p + i);
    // The last word overlaps the one before: its bytes are the block's own.
    if (i < n)
        test(p + n - 8);
    return uint8_t((high ? 2 : 0) | (low ? 1 : 0));
}

// The OR of the `n` bytes at `p`, a word at a time; 8 bytes past them may
// be read.
inline uint8_t OrOfBytes(const uint8_t *p, size_t n)
{
    uint64_t all = 0, w;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::memcpy(&w, p + i, 8);
        all |= w;
    }
    if (i < n) {
        std::memcpy(&w, p + i, 8);
        all |= w & (~uint64_t(0) >> (64 - 8 * (n - i)));
    }
    all |= all >> 32;
    all |= all >> 16;
    all |= all >> 8;
    return uint8_t(all);
}

// The first byte in [p, end) that is not 0, or end.
inline const uint8_t *NextNonZero(const uint8_t *p, const uint8_t *end)
{
    uint64_t w;
    for (; p + 8 <= end; p += 8) {
        std::memcpy(&w, p, 8);
        if (w != 0)
            return p + __builtin_ctzll(w) / 8;
    }
    while (p < end && *p == 0)
        ++p;
    return p;
}

} // namespace clippedbytes
