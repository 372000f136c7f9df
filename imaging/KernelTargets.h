#pragma once
// The CPU targets every Highway kernel file of imaging/ is compiled for;
// included first, before any Highway header, so that all kernels agree.

// Zen 4 and recent Intel cores also run the AVX-512 target with VBMI.
#ifndef HWY_WANT_AVX3_DL
#define HWY_WANT_AVX3_DL 1
#endif

// The vector kernels use x86 instructions by name; elsewhere only the
// portable fallback is built.
#if !defined(__x86_64__) && !defined(__i386__) && !defined(HWY_COMPILE_ONLY_SCALAR)
#define HWY_COMPILE_ONLY_SCALAR
#endif

// The portable fallback is compiled even when the baseline already has
// vector units (-march), so that the tests run on this machine the code
// that CPUs without them run.
#ifndef HWY_COMPILE_ALL_ATTAINABLE
#define HWY_COMPILE_ALL_ATTAINABLE
#endif
