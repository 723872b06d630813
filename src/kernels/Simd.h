#pragma once

// Which vector instructions the library's sources may use, chosen at compile time: SSE2
// on x86, NEON on AArch64, none elsewhere. Every vector path computes exactly the
// operations of its scalar formula in the same order per element. ORVIX_MATH_NO_SIMD (set
// by the CMake option ORVIX_MATH_SIMD=OFF) selects the plain-float lanes everywhere.
#if defined(ORVIX_MATH_NO_SIMD)
#elif defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#  define ORVIX_MATH_SIMD_SSE2 1
#elif defined(__aarch64__) || defined(_M_ARM64)
#  define ORVIX_MATH_SIMD_NEON 1
#endif
