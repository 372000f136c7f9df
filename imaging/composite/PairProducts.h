#pragma once
// The unsigned-by-signed byte pair product-sum of SSSE3 (pmaddubsw) built
// from SSE2 alone, for vector targets that lack it: each 16-bit lane is
// a0 * b0 + a1 * b1 with a unsigned and b signed bytes, saturated to 16
// bits. Each product fits 16 bits (255 * -128 = -32640), so only the sum
// saturates, as the instruction does.

#if defined(__x86_64__) || defined(__i386__)
#include <emmintrin.h>

namespace fastcomposite {

inline __m128i MulPairsSse2(__m128i a, __m128i b)
{
    const __m128i lowBytes = _mm_set1_epi16(0x00FF);
    const __m128i aEven = _mm_and_si128(a, lowBytes);
    const __m128i aOdd = _mm_srli_epi16(a, 8);
    const __m128i bEven = _mm_srai_epi16(_mm_slli_epi16(b, 8), 8);
    const __m128i bOdd = _mm_srai_epi16(b, 8);
    return _mm_adds_epi16(_mm_mullo_epi16(aEven, bEven), _mm_mullo_epi16(aOdd, bOdd));
}

} // namespace fastcomposite
#endif
