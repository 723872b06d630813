// Included first by every source file of the library. It refuses to compile the sources
// under flags that change their results: the library's CMake build passes the right
// flags itself (cmake/fp-flags.cmake); a build by other means (the sources vendored into
// another build system) must pass the same ones, and gets an error naming the fix where
// it does not, instead of other bits.
#pragma once

#if defined(__FAST_MATH__)
#  error                                                                                                               \
      "OrvixMath: compiled with -ffast-math or -Ofast (__FAST_MATH__ is defined), which changes its results. Compile the library's sources with -fno-fast-math -ffp-contract=off (every flag: cmake/fp-flags.cmake)."
#endif
#if defined(__FINITE_MATH_ONLY__) && __FINITE_MATH_ONLY__ != 0
#  error                                                                                                               \
      "OrvixMath: compiled with -ffinite-math-only (__FINITE_MATH_ONLY__ is 1), under which its NaN and infinity paths fold away. Compile the library's sources with -fno-finite-math-only (every flag: cmake/fp-flags.cmake)."
#endif
#if defined(__ASSOCIATIVE_MATH__)
#  error                                                                                                               \
      "OrvixMath: compiled with -fassociative-math (or -funsafe-math-optimizations), which regroups its sums. Compile the library's sources with -fno-associative-math -fno-unsafe-math-optimizations (every flag: cmake/fp-flags.cmake)."
#endif
#if defined(__RECIPROCAL_MATH__)
#  error                                                                                                               \
      "OrvixMath: compiled with -freciprocal-math (or -funsafe-math-optimizations), which turns divisions into multiplications by reciprocals. Compile the library's sources with -fno-reciprocal-math (every flag: cmake/fp-flags.cmake)."
#endif
#if defined(__NO_SIGNED_ZEROS__)
#  error                                                                                                               \
      "OrvixMath: compiled with -fno-signed-zeros, under which the sign of its zero results is lost. Compile the library's sources with -fsigned-zeros (every flag: cmake/fp-flags.cmake)."
#endif
#if defined(__ROUNDING_MATH__)
#  error                                                                                                               \
      "OrvixMath: compiled with -frounding-math, which assumes a rounding mode the library does not use. Compile the library's sources with -fno-rounding-math (every flag: cmake/fp-flags.cmake)."
#endif
#if defined(_M_FP_FAST)
#  error "OrvixMath: compiled with /fp:fast, which changes its results. Compile the library's sources with /fp:precise."
#endif
#if defined(_M_IX86_FP) && _M_IX86_FP < 2
#  error                                                                                                               \
      "OrvixMath: compiled for x87 arithmetic (/arch:IA32), which rounds to extended precision. Compile the library's sources with /arch:SSE2 or higher."
#endif
// The own functions' argument reductions, two-sum and two-product steps and range tests
// assume every float and double operation is rounded to its own type, precision and
// exponent range. x87 and 68881 arithmetic keep extended precision in registers
// (__FLT_EVAL_METHOD__ 2). The 68040 and 68060 round each result to the precision of its
// type (__FLT_EVAL_METHOD__ 0) but keep the extended exponent range until it is stored,
// so a result in the subnormal range is rounded twice and an overflow is not seen.
#if defined(__HAVE_68881__)
#  error                                                                                                               \
      "OrvixMath: m68k floating-point hardware (68881, 68882, 68040, 68060) keeps an extended exponent range (and on the 68881 and 68882 extended precision) in its registers, which changes the library's results; m68k is not supported (see the README's platform table)."
#elif defined(__FLT_EVAL_METHOD__) && __FLT_EVAL_METHOD__ != 0
#  if defined(__i386__) || defined(__x86_64__)
#    error                                                                                                             \
        "OrvixMath: compiled for x87 arithmetic (__FLT_EVAL_METHOD__ is not 0: -mfpmath=387, or 32-bit x86 without SSE2), which rounds to extended precision and changes its results. Compile the library's sources with -msse2 -mfpmath=sse (32-bit x86 needs a processor with SSE2)."
#  else
#    error                                                                                                             \
        "OrvixMath: this target evaluates float and double arithmetic in a wider precision (__FLT_EVAL_METHOD__ is not 0), which changes the library's results; such targets are not supported (see the README's platform table)."
#  endif
#endif
