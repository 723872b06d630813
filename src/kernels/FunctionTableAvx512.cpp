// The avx512 table of the correctly rounded functions' array forms: crmath/LaneFunctions.h
// on the F64x8Avx512 lane type. Compiled for that instruction set (cmake/fp-flags.cmake) and
// used only when the CPU has it.
#include "detail/FloatGuard.h"
#include "kernels/FunctionKernels.h"

#if defined(ORVIX_MATH_ISA_TABLES_AVX) && !defined(ORVIX_MATH_NO_SIMD)
// GCC 12's AVX-512 intrinsics start some results from a deliberately undefined register
// (_mm512_undefined_ps), which its own uninitialised-use warnings then report.
#  if defined(__GNUC__) && !defined(__clang__)
#    pragma GCC diagnostic ignored "-Wuninitialized"
#    pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#  endif
#  include "kernels/LanesDoubleAvx512.h"
#  include "crmath/LaneFunctions.h"

namespace Orvix::detail {

const FunctionKernels Avx512Functions = MakeFunctionTable<F64x8Avx512>("avx512");

} // namespace Orvix::detail
#endif
