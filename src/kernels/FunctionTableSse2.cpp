// The sse2 table of the correctly rounded functions' array forms: crmath/LaneFunctions.h
// on the F64x2Sse2 lane type. Compiled for that instruction set (cmake/fp-flags.cmake) and
// used only when the CPU has it.
#include "detail/FloatGuard.h"
#include "kernels/FunctionKernels.h"

#if defined(ORVIX_MATH_ISA_TABLES_X86) && !defined(ORVIX_MATH_NO_SIMD)
#  include "kernels/LanesDoubleSse2.h"
#  include "crmath/LaneFunctions.h"

namespace Orvix::detail {

const FunctionKernels Sse2Functions = MakeFunctionTable<F64x2Sse2>("sse2");

} // namespace Orvix::detail
#endif
