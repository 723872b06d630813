#pragma once

// The array forms of the correctly rounded functions, one table per instruction set like
// the array kernels (ArrayKernels.h): the scalar table loops over the functions, the wider
// ones evaluate the fast paths in double-precision lanes (crmath/LaneFunctions.h) and redo
// by the scalar function every lane that is special, needs the large-argument reduction or
// lands near a rounding boundary. A correctly rounded function has one result per input,
// so every table gives the scalar function's bits. Dispatch.cpp picks the table of the
// chosen array kernels. Each kernel allows out == in.

#include <cstddef>

namespace Orvix::detail {

struct FunctionKernels {
    const char* name;
    void (*sin)(float* out, const float* in, std::size_t count);
    void (*cos)(float* out, const float* in, std::size_t count);
    void (*tan)(float* out, const float* in, std::size_t count);
    void (*asin)(float* out, const float* in, std::size_t count);
    void (*acos)(float* out, const float* in, std::size_t count);
    void (*atan2)(float* out, const float* y, const float* x, std::size_t count);
};

extern const FunctionKernels ScalarFunctions;
// Built where the array kernels' tables are (the same conditions as in ArrayKernels.h).
#if defined(ORVIX_MATH_ISA_TABLES_X86) && !defined(ORVIX_MATH_NO_SIMD)
extern const FunctionKernels Sse2Functions;
#  if defined(ORVIX_MATH_ISA_TABLES_AVX)
extern const FunctionKernels Avx2Functions;
extern const FunctionKernels Avx512Functions;
#  endif
#elif defined(ORVIX_MATH_ISA_TABLES_NEON) && !defined(ORVIX_MATH_NO_SIMD)
extern const FunctionKernels NeonFunctions;
#endif

// The table of the instruction set Kernels() runs (never null; the scalar one until the
// choice at load time).
const FunctionKernels& Functions();

} // namespace Orvix::detail

namespace Orvix {
class Quaternion;
}

namespace Orvix::detail {

// Quaternion::Slerp's array form through the chosen table (ArrayFunctions.cpp).
void SlerpArray(Quaternion* out, const Quaternion* qua1, const Quaternion* qua2, std::size_t count, float amount);

} // namespace Orvix::detail
