// The avx2 table of the correctly rounded functions' array forms: crmath/LaneFunctions.h
// on the F64x4Avx2 lane type. Compiled for that instruction set (cmake/fp-flags.cmake) and
// used only when the CPU has it.
#include "detail/FloatGuard.h"
#include "kernels/FunctionKernels.h"

#if defined(ORVIX_MATH_ISA_TABLES_AVX) && !defined(ORVIX_MATH_NO_SIMD)
#  include "kernels/LanesDoubleAvx2.h"
#  include "crmath/LaneFunctions.h"

namespace Orvix::detail {

const FunctionKernels Avx2Functions = MakeFunctionTable<F64x4Avx2>("avx2");

} // namespace Orvix::detail
#endif
